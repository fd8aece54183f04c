// Tests of the node placement along a pile and its check against the soil profile.
#include "group/pile_nodes.h"

#include <gtest/gtest.h>

#include <memory>

#include "report/report_buffer.h"

namespace tovek8 {
namespace {

class PileNodes : public ::testing::Test {
 protected:
  PileNodes() {
    model->input.control.analysis_type = 3;
    model->work.n_piles = 1;
    model->work.piles[0].property = 1;
    model->work.piles[0].x = 2.0;
    model->work.properties[0].inc = 10;
    model->work.properties[0].length = 30.0;
    add_layer(0.0, 11.0);
    add_layer(11.0, 40.0);
  }
  void add_layer(double top, double bottom) {
    SoilLayer& l = model->input.layers[model->input.n_layers++];
    l.x_top = top;
    l.x_bottom = bottom;
  }
  std::unique_ptr<AnalysisModel> model = std::make_unique<AnalysisModel>();
  std::unique_ptr<PileNodeArrays> nodes = std::make_unique<PileNodeArrays>();
  ReportBuffer out;
};

// Nodes 3 apart from X = 2: node 4 sits on the boundary at 11 and lies in both layers.
TEST_F(PileNodes, NodesAndTheLayersTheyLieIn) {
  ASSERT_EQ(place_pile_nodes(*model, 1, *nodes, out), 0);
  EXPECT_EQ(nodes->nn, 11);
  EXPECT_EQ(nodes->h, 3.0);
  EXPECT_EQ(nodes->x_at(1), 2.0);
  EXPECT_EQ(nodes->x_at(11), 32.0);
  EXPECT_EQ(nodes->x_at(-1), -4.0);
  EXPECT_EQ(nodes->x_at(13), 38.0);
  EXPECT_EQ(nodes->layer_first[0], 1);
  EXPECT_EQ(nodes->layer_last[0], 4);
  EXPECT_EQ(nodes->layer_first[1], 4);
  EXPECT_EQ(nodes->layer_last[1], 11);
  EXPECT_TRUE(out.empty());
}

// A head above the ground: the nodes above the first layer lie in no layer.
TEST_F(PileNodes, HeadAboveTheFirstLayer) {
  model->work.piles[0].x = -4.5;
  ASSERT_EQ(place_pile_nodes(*model, 1, *nodes, out), 0);
  EXPECT_EQ(nodes->layer_first[0], 3);  // X = 1.5
}

TEST_F(PileNodes, PileBelowTheDeepestLayerIsFatal) {
  model->work.properties[0].length = 38.5;  // tip at 40.5
  EXPECT_EQ(place_pile_nodes(*model, 1, *nodes, out), kStatusPileBelowSoil);
  const auto lines = out.lines_of(kOutputUnit);
  ASSERT_EQ(lines.size(), 6U);
  EXPECT_EQ(lines[3], "     **** FATAL ERROR ****");
  EXPECT_EQ(lines[4], "     THE PILE LENGTH,      38.50(  L), EXTENDS BELOW THE");
  EXPECT_EQ(lines[5], "     BOTTOM OF THE DEEPEST LAYER.");
  EXPECT_EQ(out.lines_of(kRuntimeUnit), lines);
}

// A tip meant to end at the bottom of the profile: 0.1 + 7 * (1.3 / 7) rounds above 1.4.
TEST_F(PileNodes, TipAtTheBottomOfTheProfileDespiteRounding) {
  model->input.n_layers = 0;
  add_layer(0.0, 1.4);
  model->work.piles[0].x = 0.1;
  model->work.properties[0].inc = 7;
  model->work.properties[0].length = 1.3;
  ASSERT_EQ(place_pile_nodes(*model, 1, *nodes, out), 0);
  EXPECT_EQ(nodes->layer_last[0], 8);
}

// Input p-y curves of the pile: no layers recorded, no soil check.
TEST_F(PileNodes, InputPyCurvesSkipTheSoil) {
  model->input.control.py_curves_option = 1;
  model->work.piles[0].py_curve = 2;
  model->work.properties[0].length = 100.0;
  EXPECT_EQ(place_pile_nodes(*model, 1, *nodes, out), 0);
  EXPECT_EQ(nodes->layer_first[0], 0);
  model->work.piles[0].py_curve = -2;  // generated after all
  EXPECT_EQ(place_pile_nodes(*model, 1, *nodes, out), kStatusPileBelowSoil);
}

TEST_F(PileNodes, UnusableIncrementsOrNoSoilAreFatal) {
  for (const int inc : {0, -3, kMaxIncrements + 1}) {
    model->work.properties[0].inc = inc;
    EXPECT_EQ(place_pile_nodes(*model, 1, *nodes, out), kStatusPileBelowSoil) << inc;
  }
  model->work.properties[0].inc = 10;
  model->input.n_layers = 0;
  EXPECT_EQ(place_pile_nodes(*model, 1, *nodes, out), kStatusPileBelowSoil);
}

}  // namespace
}  // namespace tovek8
