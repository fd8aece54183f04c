// Benchmarks of the soil moduli dispatcher: one call for a pile of 100 increments in soft clay,
// and in a profile of soft clay over sand over weak rock.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "model/analysis_model.h"
#include "report/report_buffer.h"
#include "soil/py_generation.h"

namespace tovek8 {
namespace {

// A layer of `code` from top to bottom with constant properties (phi in radians).
struct BenchLayer {
  int code;
  double top, bottom;
  double gamma, c, phi, k, er, e50, rqd;
};

// A model with the layers and one pile of 100 increments, 1000 long, 24 in diameter.
std::unique_ptr<AnalysisModel> bench_model(std::initializer_list<BenchLayer> layers) {
  auto model = std::make_unique<AnalysisModel>();
  set_unit_labels(*model, 1);
  set_shared_constants(*model);
  model->constants.pi = 2.0 * std::asin(1.0);
  model->current.loading_kind = 1;
  InputRecords& in = model->input;
  SoilProfile& soil = model->work.soil;
  for (const BenchLayer& l : layers) {
    SoilLayer& layer = in.layers[in.n_layers++];
    layer.soil_model = l.code;
    layer.x_top = l.top;
    layer.x_bottom = l.bottom;
    for (double x : {l.top, l.bottom}) {
      const int i = soil.ns++;
      soil.x[i] = x;
      soil.unit_weight[i] = l.gamma;
      soil.c[i] = l.c;
      soil.phi[i] = l.phi;
      soil.k[i] = l.k;
      soil.Er[i] = l.er;
      soil.e50[i] = l.e50;
      soil.rqd[i] = l.rqd;
    }
  }
  model->work.n_piles = 1;
  model->work.piles[0].property = 1;
  model->work.multipliers.fill(1.0);
  PropertyData& property = model->work.properties[0];
  property.n_sections = 1;
  property.length = 1000.0;
  property.inc = kMaxIncrements;
  property.sections[0].diameter = 24.0;
  in.properties[0].n_sections = 1;
  return model;
}

// Nodes of the pile with a deflection falling linearly from the head, and each layer's nodes.
std::unique_ptr<PileNodeArrays> bench_nodes(const AnalysisModel& model) {
  auto nodes = std::make_unique<PileNodeArrays>();
  nodes->nn = kMaxIncrements + 1;
  nodes->h = model.work.properties[0].length / kMaxIncrements;
  for (int k = -1; k <= kMaxIncrements + 3; ++k) nodes->x_at(k) = (k - 1) * nodes->h;
  for (int k = 1; k <= nodes->nn; ++k) nodes->deflection_at(k) = 2.0 * (1.0 - (k - 1) * 0.01);
  for (int l = 0; l < model.input.n_layers; ++l) {
    const SoilLayer& layer = model.input.layers[l];
    for (int k = 1; k <= nodes->nn; ++k) {
      if (nodes->x_at(k) < layer.x_top || nodes->x_at(k) > layer.x_bottom) continue;
      if (nodes->layer_first[l] == 0) nodes->layer_first[l] = k;
      nodes->layer_last[l] = k;
    }
  }
  return nodes;
}

void run_dispatcher(benchmark::State& state, const AnalysisModel& model) {
  auto nodes = bench_nodes(model);
  auto run = std::make_unique<SoilRunState>();
  ReportBuffer reports;
  PyContext ctx(model, 1, *nodes, run->xeq[0], reports);
  int error = 0;
  generate_soil_moduli(ctx, error);  // the equivalent depths, once per run
  for (auto _ : state) {
    ctx.settings.smallest_deflection = kSmallestDeflection;
    generate_soil_moduli(ctx, error);
    benchmark::DoNotOptimize(nodes->es.data());
  }
  if (error != 0) state.SkipWithError("a soil model reported an error");
  state.counters["per_node"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * nodes->nn,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_GenerateSoilModuliSoftClay(benchmark::State& state) {
  auto model = bench_model({{1, 0.0, 1200.0, 0.035, 6.0, 0, 0, 0, 0.01, 0}});
  run_dispatcher(state, *model);
}
BENCHMARK(BM_GenerateSoilModuliSoftClay);

void BM_GenerateSoilModuliClaySandRock(benchmark::State& state) {
  auto model = bench_model({{1, 0.0, 300.0, 0.035, 6.0, 0, 0, 0, 0.01, 0},
                            {4, 300.0, 700.0, 0.036, 0, 0.6, 90.0, 0, 0, 0},
                            {9, 700.0, 1200.0, 0.05, 500.0, 0, 0, 50000.0, 0.0005, 40.0}});
  run_dispatcher(state, *model);
}
BENCHMARK(BM_GenerateSoilModuliClaySandRock);

}  // namespace
}  // namespace tovek8
