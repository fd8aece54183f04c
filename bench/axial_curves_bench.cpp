// Speed of reading pile-head curves (every pile at every cap evaluation) and of generating the
// load-settlement and torque-rotation curves of a property (once per run).
#include <benchmark/benchmark.h>

#include <memory>

#include "model/analysis_model.h"
#include "report/report_buffer.h"
#include "soil/load_settlement.h"
#include "soil/pile_head_curves.h"
#include "soil/torque_rotation.h"

namespace tovek8 {
namespace {

// Soft clay over sand, a driven pipe pile of 100 increments with one pile using it.
std::unique_ptr<AnalysisModel> clay_over_sand() {
  auto model = std::make_unique<AnalysisModel>();
  InputRecords& in = model->input;
  in.control.units_system = 1;
  in.n_layers = 2;
  // The layer records give layer 1 X from 0 to 240 and layer 2 X from 240 to 1200; the other
  // fields are left as written.
  in.layers[0] = {1, 1, 0.0, 240.0, 2, 9, {}, {}};
  in.layers[1] = {2, 4, 240.0, 1200.0, 2, 9, {}, {}};
  SoilProfile& s = model->work.soil;
  // Four profile points, each layer's top and bottom, so X = 240 appears twice: once with the clay
  // values and once with the sand values.
  s.ns = 4;
  s.x = {0.0, 240.0, 240.0, 1200.0};
  s.unit_weight = {0.0318, 0.0318, 0.0365, 0.0365};
  s.c = {3.0, 6.0, 0.0, 0.0};
  s.phi = {0.0, 0.0, 0.5934, 0.6283};
  s.e50 = {0.02, 0.02, 0.0, 0.0};
  in.n_properties = 1;
  // The input section ends at 960, matching the working length set below.
  in.properties[0].sections[0].to = 960.0;
  PropertyData& p = model->work.properties[0];
  p.length = 960.0;
  p.elastic_modulus = 29.0e6;
  p.inc = 100;
  p.pile_type = 1;
  p.n_sections = 1;
  p.sections[0] = {24.0, 36.9, 2500.0, 2500.0, 0.0, 0.0, 1.0e11, 0.0, 0.0};
  model->work.n_piles = 1;
  model->work.piles[0].property = 1;
  // A curve number of -c marks the pile as using the curve generated for property c, so -1 here
  // asks for property 1's generated curves.
  model->work.piles[0].ls_curve = -1;
  model->work.piles[0].tr_curve = -1;
  return model;
}

void BM_AxialLoadAt(benchmark::State& state) {
  auto model = clay_over_sand();
  ReportBuffer reports;
  // The curve is generated once, before the timed loop, so only the lookup is measured.
  generate_load_settlement_curves(*model, reports, 1, model->work.ls_generated[0]);
  double ax = -0.9;
  for (auto _ : state) {
    benchmark::DoNotOptimize(axial_load_at(*model, 1, ax));
    // The argument sweeps from -0.9 upwards in steps of 0.0137 and wraps to -0.9 once it passes
    // 0.9, so both signs are read, about 132 values per sweep.
    ax = ax > 0.9 ? -0.9 : ax + 0.0137;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AxialLoadAt);

void BM_GenerateLoadSettlementCurve(benchmark::State& state) {
  auto model = clay_over_sand();
  ReportBuffer reports;
  for (auto _ : state) {
    // The generator runs again on every iteration into the same curve slot.
    benchmark::DoNotOptimize(
        generate_load_settlement_curves(*model, reports, 1, model->work.ls_generated[0]));
    // Clearing keeps the report lines of earlier iterations from piling up in the buffer.
    reports.clear();
  }
}
BENCHMARK(BM_GenerateLoadSettlementCurve)->Unit(benchmark::kMillisecond);

void BM_GenerateTorqueRotationCurve(benchmark::State& state) {
  auto model = clay_over_sand();
  ReportBuffer reports;
  for (auto _ : state) {
    // The torque-rotation generator is timed the same way, into property 1's slot.
    benchmark::DoNotOptimize(
        generate_torque_rotation_curves(*model, reports, 1, model->work.tr_generated[0]));
    reports.clear();
  }
}
BENCHMARK(BM_GenerateTorqueRotationCurve)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovek8
