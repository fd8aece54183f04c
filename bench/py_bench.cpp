// Benchmark of the soil moduli dispatcher: one call for a pile of 100 increments in soft clay.
#include <benchmark/benchmark.h>

#include <memory>

#include "model/analysis_model.h"
#include "report/report_buffer.h"
#include "soil/py_generation.h"

namespace tovek8 {
namespace {

void BM_GenerateSoilModuliSoftClay(benchmark::State& state) {
  auto model = std::make_unique<AnalysisModel>();
  set_unit_labels(*model, 1);
  set_shared_constants(*model);
  InputRecords& in = model->input;
  in.n_layers = 1;
  in.layers[0].soil_model = 1;
  in.layers[0].x_top = 0.0;
  in.layers[0].x_bottom = 1200.0;
  SoilProfile& soil = model->work.soil;
  soil.ns = 2;
  soil.x = {0.0, 1200.0};
  soil.unit_weight = {0.03, 0.04};
  soil.c = {2.0, 10.0};
  soil.e50 = {0.02, 0.01};
  model->work.n_piles = 1;
  model->work.piles[0].property = 1;
  PropertyData& property = model->work.properties[0];
  property.n_sections = 1;
  property.length = 1000.0;
  property.inc = kMaxIncrements;
  property.sections[0].diameter = 24.0;
  in.properties[0].n_sections = 1;

  auto nodes = std::make_unique<PileNodeArrays>();
  nodes->nn = kMaxIncrements + 1;
  nodes->h = property.length / kMaxIncrements;
  for (int k = -1; k <= kMaxIncrements + 3; ++k) nodes->x_at(k) = (k - 1) * nodes->h;
  for (int k = 1; k <= nodes->nn; ++k) nodes->deflection_at(k) = 2.0 * (1.0 - (k - 1) * 0.01);
  nodes->layer_first[0] = 1;
  nodes->layer_last[0] = nodes->nn;
  auto run = std::make_unique<SoilRunState>();
  ReportBuffer reports;
  PyContext ctx(*model, 1, *nodes, run->xeq[0], reports);
  for (auto _ : state) {
    int error = 0;
    generate_soil_moduli(ctx, error);
    benchmark::DoNotOptimize(nodes->es.data());
  }
  state.counters["ns_per_node"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * nodes->nn,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GenerateSoilModuliSoftClay);

}  // namespace
}  // namespace tovek8
