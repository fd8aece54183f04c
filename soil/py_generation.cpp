// The soil moduli dispatcher: walks the layers of a pile and runs each layer's p-y model.
#include "soil/py_generation.h"

#include <array>
#include <cassert>

#include "report/layout.h"
#include "soil/py_frame.h"
#include "soil/py_models.h"

namespace tovek8 {

namespace {

// The model routine of soil codes 1..11.
constexpr std::array<PyModelRoutine, 11> kModelRoutines{soft_clay_py,
                                                        stiff_clay_below_water_py,
                                                        stiff_clay_above_water_py,
                                                        sand_py,
                                                        layer_input_curves_py,
                                                        vuggy_limestone_py,
                                                        silt_py,
                                                        api_sand_py,
                                                        weak_rock_py,
                                                        stiff_clay_initial_k_py,
                                                        liquefied_sand_py};

const Layout kPlotDepthRecord{R"((1X,1PE15.8))"};

}  // namespace

PyContext::PyContext(const AnalysisModel& model_in, int pile_in, PileNodeArrays& nodes_in,
                     PileXeqRow& xeq_in, ReportTarget& reports_in)
    : model(model_in), nodes(nodes_in), xeq(xeq_in), reports(reports_in), pile(pile_in) {
  assert(pile >= 1 && pile <= kMaxPileGroups && "pile number out of range");
  const PileData& data = model.work.piles[pile - 1];
  property = data.property;
  cyclic = model.current.loading_kind == 0;
  settings.pi = model.constants.pi;
  settings.n_cycles = model.current.n_cycles;
  p_multiplier = model.work.multipliers.p_plane[pile - 1];
  y_multiplier = model.work.multipliers.y_plane[pile - 1];
  ground_in_force = data.ground;
}

PyModelRoutine py_model_routine(int soil_code) {
  if (soil_code < 1 || soil_code > 11) return soft_clay_py;
  return kModelRoutines[soil_code - 1];
}

void write_plot_depth_record(PyContext& ctx, double depth) {
  ctx.reports.write(kPlotUnit, kPlotDepthRecord, depth);
}

void generate_soil_moduli(PyContext& ctx, int& error) {
  const AnalysisModel& model = ctx.model;
  PileNodeArrays& nodes = ctx.nodes;
  const bool ground_follows = ctx.kpyop == 0 || ctx.kpyop == 1;
  if (ground_follows) ctx.ground_in_force = pile_ground(ctx);
  const int n_layers =
      model.input.n_layers < kMaxSoilLayers ? model.input.n_layers : kMaxSoilLayers;
  for (int layer = 1; layer <= n_layers; ++layer) {
    const int first = nodes.layer_first[layer - 1];
    const int last = nodes.layer_last[layer - 1];
    if (first <= 0) continue;
    // During an analysis a layer reached only by the tip leaves the tip to the layer above.
    if (ctx.kpyop == 0 && first == nodes.nn && last == nodes.nn) continue;
    py_model_routine(model.input.layers[layer - 1].soil_model)(ctx, layer, error);
  }
  if (error != 0) return;
  if (ground_follows) ctx.ground_in_force = pile_ground(ctx);
  // Nodes at or above the ground line carry no soil: the ground line lies GROUND below the
  // head, wherever the head is.
  const double head_x = pile_head_x(ctx);
  const int nn = nodes.nn < kMaxNodes ? nodes.nn : kMaxNodes;
  for (int n = 1; n <= nn; ++n)
    if (nodes.x_at(n) - head_x <= ctx.ground_in_force) nodes.es_at(n) = 0.0;
}

}  // namespace tovek8
