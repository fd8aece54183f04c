// The piles of the bundled 3 x 3 group example (soft clay over sand) solved under a range of
// head motions: every solution closes and answers in the direction it is pushed.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "model/input_reader.h"
#include "pile/pile_solver.h"
#include "pile/prepare_properties.h"
#include "report/report_buffer.h"
#include "soil/prepare_soil.h"
#include "tests/test_support.h"

namespace tovek8 {
namespace {

// Builds the example model in a fixed order: shared constants, the input file, the soil profile
// and the property tables, then the pile table copied field by field from the input groups, one
// pile per group.
std::unique_ptr<AnalysisModel> group3x3() {
  auto model = std::make_unique<AnalysisModel>();
  set_shared_constants(*model);
  ReportChannels no_files(nullptr);
  const auto input = std::filesystem::path(TOVEK8_EXAMPLES_DIR) / "group3x3" / "group3x3.dat";
  read_input_file(*model, no_files, "group3x3.dat", test_support::read_file(input));
  prepare_soil_profile(*model);
  prepare_property_tables(*model);
  // The pile table fields the lateral analysis reads (the group's preparation builds them).
  model->work.n_piles = model->input.n_groups;
  for (int p = 0; p < model->input.n_groups; ++p) {
    const PileGroup& g = model->input.groups[p];
    PileData& d = model->work.piles[p];
    d.x = g.x;
    d.ground = g.ground;
    d.property = g.property;
    d.py_curve = g.py_curve;
    d.connect_y = g.connect_y;
    d.connect_z = g.connect_z;
    d.spring_y = g.spring_y;
    d.spring_z = g.spring_z;
  }
  // Deflections must settle within 1e-5 in at most 100 iterations; the bending and shear
  // resistance factors of 1 leave the demand/capacity unscaled.
  model->current.tol_deflection = 1.0e-5;
  model->current.max_iter_pile = 100;
  model->current.bending_rf = 1.0;
  model->current.shear_rf = 1.0;
  return model;
}

// The layers each node lies in, as the group's node placement records them.
void place_layer_nodes(const AnalysisModel& model, int pile, PileNodeArrays& nodes) {
  // Pile and property numbers count from 1, hence the minus one on each.
  const PropertyData& prop = model.work.properties[model.work.piles[pile - 1].property - 1];
  // Node k lies at the pile's x plus (k - 1) h, so node 1 is the head and node inc + 1 the tip.
  const double h = prop.length / prop.inc;
  for (int l = 0; l < model.input.n_layers; ++l) {
    // Zero marks a layer holding no node, since node numbers start at 1.
    nodes.layer_first[l] = nodes.layer_last[l] = 0;
    for (int k = 1; k <= prop.inc + 1; ++k) {
      const double x = model.work.piles[pile - 1].x + (k - 1) * h;
      // Both layer bounds are inclusive, so a node on an interface counts in both layers.
      if (x < model.input.layers[l].x_top || x > model.input.layers[l].x_bottom) continue;
      if (nodes.layer_first[l] == 0) nodes.layer_first[l] = k;
      nodes.layer_last[l] = k;
    }
  }
}

TEST(ExamplePiles, EveryPileClosesUnderStaticAndCyclicLoading) {
  const auto model = group3x3();
  ASSERT_EQ(model->input.n_groups, 9);
  auto ws = std::make_unique<PileSolverWorkspace>();
  auto profile = std::make_unique<PileProfile>();
  PileXeqRow xeq{};
  ReportBuffer warnings;
  const PileLoadTable loads;
  const PileHeadMotion motions[] = {{0.05, 0.0, 0.0, 0.0, 1.0e5, 0.0},
                                    {0.5, 1.0e-3, -0.2, 0.0, 2.0e5, 0.0},
                                    {-2.0, 0.0, 1.0, -4.0e-3, -5.0e4, 0.0}};
  // Kind 1 runs with no cycles, kind 0 with 100 cycles.
  for (int loading_kind : {1, 0}) {
    model->current.loading_kind = loading_kind;
    model->current.n_cycles = loading_kind == 0 ? 100.0 : 0.0;
    for (int pile = 1; pile <= 9; ++pile) {
      place_layer_nodes(*model, pile, ws->nodes);
      for (const PileHeadMotion& head : motions) {
        // A fresh soil context for each motion, built over the node layers just placed for this
        // pile.
        PyContext soil(*model, pile, ws->nodes, xeq, warnings);
        PileHeadForces forces;
        ASSERT_EQ(solve_laterally_loaded_pile(soil, head, loads, *ws, *profile, forces), 0);
        EXPECT_FALSE(profile->failed) << "pile " << pile;
        EXPECT_GE(profile->iterations, 2);
        EXPECT_TRUE(std::isfinite(forces.vy) && std::isfinite(forces.mz));
        // The head shear must share the sign of the imposed deflection; z is checked only where it
        // moves, since a zero product can never be positive.
        EXPECT_GT(forces.vy * head.yt, 0.0) << "pile " << pile;
        if (head.zt != 0.0) {
          EXPECT_GT(forces.vz * head.zt, 0.0) << "pile " << pile;
        }
      }
    }
  }
  // Warnings gather over all 54 solves; none may appear.
  EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace tovek8
