// Benchmark of the soil moduli dispatcher through a layered profile: soft clay, sand, weak rock.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "model/analysis_model.h"
#include "report/report_buffer.h"
#include "soil/py_generation.h"

namespace tovek8 {
namespace {

// One layer of the profile: code, top and bottom X, and its properties at both ends.
struct BenchLayer {
  int code;
  double top, bottom, gamma, c, phi, k, er, e50, rqd;
};

// A 24-in pipe pile of 100 increments (1000 in) through soft clay, sand and weak rock, each
// node deflected a little less than the one above it. `cyclic` picks the loading.
void run_profile(benchmark::State& state, bool cyclic) {
  auto model = std::make_unique<AnalysisModel>();
  set_unit_labels(*model, 1);
  set_shared_constants(*model);
  model->constants.pi = 2 * std::asin(1.0);
  model->input.control.units_system = 1;
  model->current.loading_kind = cyclic ? 0 : 1;
  model->current.n_cycles = cyclic ? 100.0 : 0.0;
  const BenchLayer layers[] = {
      {1, 0.0, 240.0, 0.03, 3.0, 0.0, 0.0, 0.0, 0.02, 0.0},
      {4, 240.0, 720.0, 0.04, 0.0, 36.0, 90.0, 0.0, 0.0, 0.0},
      {9, 720.0, 1500.0, 0.05, 600.0, 0.0, 0.0, 5.0e4, 0.0005, 40.0},
  };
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
      soil.phi[i] = l.phi * model->constants.pi / 180;
      soil.k[i] = l.k;
      soil.Er[i] = l.er;
      soil.e50[i] = l.e50;
      soil.rqd[i] = l.rqd;
    }
  }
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
  for (int k = 1; k <= nodes->nn; ++k) nodes->deflection_at(k) = 2.0 * (1.0 - (k - 1) * 0.0099);
  for (int l = 0; l < in.n_layers; ++l) {
    for (int n = 1; n <= nodes->nn; ++n) {
      const double x = nodes->x_at(n);
      if (x < in.layers[l].x_top || x > in.layers[l].x_bottom) continue;
      if (nodes->layer_first[l] == 0) nodes->layer_first[l] = n;
      nodes->layer_last[l] = n;
    }
  }
  auto run = std::make_unique<SoilRunState>();
  ReportBuffer reports;
  PyContext ctx(*model, 1, *nodes, run->xeq[0], reports);
  int error = 0;
  generate_soil_moduli(ctx, error);  // the equivalent depths, once per run
  if (error != 0) state.SkipWithError("the profile gives a p-y error");
  for (auto _ : state) {
    generate_soil_moduli(ctx, error);
    benchmark::DoNotOptimize(nodes->es.data());
  }
  state.counters["ns_per_node"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * nodes->nn,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_GenerateSoilModuliClaySandRockStatic(benchmark::State& state) {
  run_profile(state, false);
}
BENCHMARK(BM_GenerateSoilModuliClaySandRockStatic);

void BM_GenerateSoilModuliClaySandRockCyclic(benchmark::State& state) {
  run_profile(state, true);
}
BENCHMARK(BM_GenerateSoilModuliClaySandRockCyclic);

}  // namespace
}  // namespace tovek8
