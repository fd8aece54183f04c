// Speed of the laterally loaded pile solver: a full solve in soft clay and the elimination.
#include <benchmark/benchmark.h>

#include <memory>

#include "pile/pile_solver.h"
#include "report/report_buffer.h"

namespace tovek8 {
namespace {

// A 24-in steel pipe pile (EI = 7.39e10 lb-in2), 100 ft in 100 increments, head at the ground
// surface, in one layer of soft clay (c = 7 psi, 0.0208 pci, e50 = 0.01), static loading.
std::unique_ptr<AnalysisModel> soft_clay_pile() {
  auto model = std::make_unique<AnalysisModel>();
  AnalysisModel& m = *model;
  set_shared_constants(m);
  m.input.control.analysis_type = 3;
  m.input.n_properties = 1;
  m.work.n_piles = 1;
  PileData& pile = m.work.piles[0];
  pile.property = 1;
  pile.connect_y = kFixedHead;
  pile.connect_z = kPinnedHead;
  PropertyData& prop = m.work.properties[0];
  prop.length = 1200.0;
  prop.inc = kMaxIncrements;
  prop.n_sections = 1;
  SectionProperties& s = prop.sections[0];
  s.diameter = 24.0;
  s.area = 36.9;
  s.Iz = s.Iy = 2549.0;
  s.EIz = s.EIy = 2.9e7 * 2549.0;
  s.Mn = 1.0e7;
  s.Vn = 5.0e5;
  m.input.n_layers = 1;
  m.input.layers[0].soil_model = 1;
  m.input.layers[0].x_bottom = 2000.0;
  SoilProfile& soil = m.work.soil;
  soil.ns = 2;
  soil.x[1] = 2000.0;
  for (int i = 0; i < 2; ++i) {
    soil.c[i] = 7.0;
    soil.unit_weight[i] = 0.0208;
    soil.e50[i] = 0.01;
  }
  m.current.loading_kind = 1;
  m.current.tol_deflection = 1.0e-5;
  m.current.max_iter_pile = 100;
  m.current.bending_rf = 1.0;
  m.current.shear_rf = 1.0;
  return model;
}

// One full solve from a fresh start: set-up, first moduli, iterations to closure, results.
void BM_SolveSoftClayPile(benchmark::State& state) {
  const auto model = soft_clay_pile();
  auto ws = std::make_unique<PileSolverWorkspace>();
  ws->nodes.layer_first[0] = 1;
  ws->nodes.layer_last[0] = kMaxIncrements + 1;
  auto profile = std::make_unique<PileProfile>();
  PileXeqRow xeq{};
  ReportBuffer warnings;
  const PileLoadTable loads;
  const PileHeadMotion head{0.5, 0.0, 0.2, 0.0, 1.0e5, 0.0};
  PileHeadForces forces;
  int error = 0;
  for (auto _ : state) {
    PyContext soil(*model, 1, ws->nodes, xeq, warnings);
    error |= solve_laterally_loaded_pile(soil, head, loads, *ws, *profile, forces);
    benchmark::DoNotOptimize(forces);
  }
  if (error != 0 || profile->failed) state.SkipWithError("the pile did not converge");
  state.counters["llp_iterations"] = profile->iterations;
}
BENCHMARK(BM_SolveSoftClayPile);

// Elimination, tip conditions and back substitution of one direction of a 100-increment
// pile; per_node is the time per node.
void BM_EliminationAndBackSubstitution(benchmark::State& state) {
  PileNodeArray ei{}, es{}, w{}, y{};
  RecursionCoefficients rc;
  ei.fill(7.39e10);
  for (int k = 1; k <= kMaxIncrements + 1; ++k) {
    es[node_slot(k)] = 40.0 * k;
    w[node_slot(k)] = k < 20 ? 1.0 : 0.0;
  }
  const HeadRecursion head = head_recursion(kFixedHead, 0.5, 1.0e-3, 0.0, 7.39e10, 12.0);
  for (auto _ : state) {
    solve_beam_column(kMaxIncrements, 12.0, 1.0e5, ei, es, w, head, rc, y);
    benchmark::DoNotOptimize(y.data());
    benchmark::ClobberMemory();
  }
  state.counters["per_node"] =
      benchmark::Counter(kMaxIncrements + 1, benchmark::Counter::kIsIterationInvariantRate |
                                                 benchmark::Counter::kInvert);
}
BENCHMARK(BM_EliminationAndBackSubstitution);

}  // namespace
}  // namespace tovek8
