// Tests of the soil moduli dispatcher and its frame: layers visited, boundary and tip nodes,
// the ground distance in force, profile errors, and the user-given p-y curves.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

#include "soil/py_models.h"
#include "tests/soil/py_test_fixture.h"

namespace tovek8 {
namespace {

constexpr double kB = 12.0;
const LayerPoint kSoft{0.02, 2.0, 0, 0, 0, 0.01, 0};
const LayerPoint kFirm{0.02, 6.0, 0, 0, 0, 0.01, 0};

TEST_F(PyTest, RoutinesBySoilCode) {
  EXPECT_EQ(py_model_routine(1), &soft_clay_py);
  EXPECT_EQ(py_model_routine(2), &stiff_clay_below_water_py);
  EXPECT_EQ(py_model_routine(3), &stiff_clay_above_water_py);
  EXPECT_EQ(py_model_routine(4), &sand_py);
  EXPECT_EQ(py_model_routine(5), &layer_input_curves_py);
  EXPECT_EQ(py_model_routine(6), &vuggy_limestone_py);
  EXPECT_EQ(py_model_routine(7), &silt_py);
  EXPECT_EQ(py_model_routine(8), &api_sand_py);
  EXPECT_EQ(py_model_routine(9), &weak_rock_py);
  EXPECT_EQ(py_model_routine(10), &stiff_clay_initial_k_py);
  EXPECT_EQ(py_model_routine(11), &liquefied_sand_py);
  for (int code : {0, -1, 12, 1000}) EXPECT_EQ(py_model_routine(code), &soft_clay_py);
}

// Layer 1 soft (c 2) from 0 to 10, layer 2 firm (c 6) from 10 to 40; pile of 10 increments.
class TwoLayerTest : public PyTest {
 protected:
  void build(double length) {
    add_layer(1, 0.0, 10.0, kSoft, kSoft);
    add_layer(1, 10.0, 40.0, kFirm, kFirm);
    add_pile(1, 0.0, 0.0, kB, length, 10);
    place_nodes(1);
  }
};

TEST_F(TwoLayerTest, TipReachingOnlyTheLowerLayerKeepsTheUpperModulus) {
  build(10.0);  // tip exactly on the boundary
  ASSERT_EQ(nodes_->layer_first[1], 11);
  ASSERT_EQ(nodes_->layer_last[1], 11);
  auto ctx = context(1);
  const double y = 0.05;
  const double es = modulus_at(*ctx, 11, y);
  // Evaluated in layer 1 with its profile values at X = 10 (the lower strength, c = 6), z = 10.
  const double pu = std::min(3.0 + 0.02 * 10 / 6.0 + 0.5 * 10 / kB, 9.0) * 6.0 * kB;
  const double y50 = 2.5 * 0.01 * kB;
  EXPECT_NEAR(es, 0.5 * pu * std::pow(y / y50, double(1.0f / 3.0f)) / y, 1e-9);
  EXPECT_EQ(run_->xeq[0][1], 0.0);  // layer 2 never visited
  // Printing (KPYOP 1) visits a tip-only layer.
  ctx->kpyop = 1;
  int error = 0;
  generate_soil_moduli(*ctx, error);
  EXPECT_NE(nodes_->es_at(11), es);
}

TEST_F(TwoLayerTest, BoundaryNodeTakesTheDeeperLayer) {
  build(20.0);  // nodes 2 apart; node 6 at X = 10
  auto only_upper = context(1);
  const double y = 0.05;
  const double both = modulus_at(*only_upper, 6, y);
  nodes_->layer_first[1] = 0;  // without layer 2, node 6 keeps layer 1's modulus
  auto upper = context(1);
  EXPECT_NE(modulus_at(*upper, 6, y), both);
  // Layer 2's first node works at its equivalent depth: z = XEQ.
  const double xeq = run_->xeq[0][1];
  EXPECT_GT(xeq, 0.0);
  const double pu = std::min(3.0 + 0.02 * xeq / 6.0 + 0.5 * xeq / kB, 9.0) * 6.0 * kB;
  const double y50 = 2.5 * 0.01 * kB;
  EXPECT_NEAR(both, 0.5 * pu * std::pow(y / y50, double(1.0f / 3.0f)) / y, 1e-9);
}

// Vuggy limestone carries the p-multiplier in p itself: the resistance in front of an
// embedded cap is 2000 qu y pm on its first branch (cap width 60, y1 = 0.024).
TEST_F(PyTest, VuggyLimestoneInFrontOfTheCapCarriesThePMultiplier) {
  add_layer(6, 0.0, 100.0, {0.04, 100.0, 0, 0, 0, 0, 0}, {0.04, 100.0, 0, 0, 0, 0, 0});
  add_pile(1, 0.0, -2.0, kB, 60.0, 10);
  place_nodes(1);
  model_->input.control.cap_option = 1;
  model_->work.cap_width = 60.0;
  auto ctx = context(1);
  ctx->p_multiplier = 0.5;
  modulus_at(*ctx, 1, 0.01);
  EXPECT_NEAR(ctx->cap_passive_resistance, 2000.0 * 100.0 * 0.01 * 0.5, 1e-9);
}

TEST_F(TwoLayerTest, EmbeddedCapPassUsesTheCapWidthAtTheHead) {
  build(10.0);
  model_->input.control.cap_option = 1;
  model_->work.cap_width = 60.0;        // the cap width the analyses use
  model_->work.piles[0].ground = -2.0;  // the head 2 below the ground line
  auto ctx = context(1);
  ctx->p_multiplier = 0.5;
  const double y = 0.3;
  const double es = modulus_at(*ctx, 1, y);
  // Matlock at z = 2 with b = 60 for the cap, unscaled; the pile's own diameter for Es.
  auto p = [&](double b) {
    const double pu = std::min(3.0 + 0.02 * 2.0 / 2.0 + 0.5 * 2.0 / b, 9.0) * 2.0 * b;
    return 0.5 * pu * std::pow(y / (2.5 * 0.01 * b), double(1.0f / 3.0f));
  };
  EXPECT_NEAR(ctx->cap_passive_resistance, p(60.0), 1e-9);
  EXPECT_NEAR(es, p(kB) * 0.5 / y, 1e-9);
  // Without the cap option there is no cap pass.
  model_->input.control.cap_option = 0;
  auto plain = context(1);
  modulus_at(*plain, 1, y);
  EXPECT_EQ(plain->cap_passive_resistance, 0.0);
}

TEST_F(TwoLayerTest, LayerWithoutNodesIsSkipped) {
  build(6.0);
  add_layer(1, 40.0, 50.0, kFirm, kFirm);
  auto ctx = context(1);
  modulus_at(*ctx, 1, 0.1);
  EXPECT_EQ(run_->xeq[0][1], 0.0);
  EXPECT_EQ(run_->xeq[0][2], 0.0);
  EXPECT_EQ(ctx->layer_resistance_sum[1], 0.0);
}

TEST_F(TwoLayerTest, GroundInForceFollowsThePileUnlessPyOnly) {
  build(10.0);
  auto ctx = context(1);
  ctx->ground_in_force = 7.0;
  int error = 0;
  generate_soil_moduli(*ctx, error);
  EXPECT_EQ(ctx->ground_in_force, 0.0);
  ctx->kpyop = -1;
  ctx->ground_in_force = 7.0;
  generate_soil_moduli(*ctx, error);
  EXPECT_EQ(ctx->ground_in_force, 7.0);
}

TEST_F(TwoLayerTest, ProfileErrorStopsTheLayerAndIsPassedOn) {
  build(10.0);
  add_layer(1, 40.0, 50.0, kFirm, kFirm);
  model_->work.soil.ns = 2;  // the profile ends at X = 10
  add_pile(2, 0.0, 0.0, kB, 20.0, 10);
  place_nodes(2);
  auto ctx = context(2);
  for (int n = 1; n <= nodes_->nn; ++n) nodes_->es_at(n) = -1.0;
  int error = 0;
  generate_soil_moduli(*ctx, error);
  EXPECT_EQ(error, kErrorStrengthBeyondProfile);
  EXPECT_EQ(nodes_->es_at(7), -1.0);  // X = 12: not computed
  EXPECT_FALSE(reports_.lines_of(kRuntimeUnit).empty());
}

TEST_F(TwoLayerTest, PilesDoNotShareTheirEquivalentDepths) {
  build(20.0);
  add_pile(2, 0.0, 0.0, kB, 20.0, 10);
  auto first = context(1);
  modulus_at(*first, 8, 0.1);
  EXPECT_EQ(run_->xeq[1][1], 0.0);
  place_nodes(2);
  auto second = context(2);
  modulus_at(*second, 8, 0.1);
  EXPECT_EQ(run_->xeq[1][1], run_->xeq[0][1]);
}

// User-given curves: a set of three curves at X = 0, 10 and 20, each through the origin.
class InputCurvesTest : public PyTest {
 protected:
  void SetUp() override {
    PyTest::SetUp();
    model_->work.n_py_curve_sets = 2;
    PyCurveSet& set = model_->work.py_curves[1];
    set.n_curves = 3;
    for (int i = 0; i < 3; ++i) {
      InputPyCurve& c = set.curves[i];
      c.x = 10.0 * i;
      c.n_points = 3;
      c.y[0] = 0.0, c.p[0] = 0.0;
      c.y[1] = 1.0, c.p[1] = 100.0 * (i + 1);
      c.y[2] = 2.0, c.p[2] = 150.0 * (i + 1);
    }
  }
  void pile(double length) {
    add_pile(1, 0.0, 0.0, kB, length, 10);
    model_->work.piles[0].py_curve = -2;  // the set's number, either sign
    place_nodes(1);
  }
};

TEST_F(InputCurvesTest, ModuliInterpolatedBetweenTheCurvesAroundEachNode) {
  pile(20.0);
  auto ctx = context(1);
  ctx->p_multiplier = 0.5;
  const double y[] = {0.5, 1.5, 1.0, 0.0, 3.0, 1.5};
  for (int n = 1; n <= 6; ++n) nodes_->deflection_at(n) = y[n - 1];
  pile_input_curves_py(*ctx);
  EXPECT_EQ(ctx->pile_failure, 0);
  // Node 1, X = 0: between curves 1 and 2 at weight 0 -> curve 1: p(0.5) = 50.
  EXPECT_DOUBLE_EQ(nodes_->es_at(1), 50.0 * 0.5 / 0.5);
  // Node 2, X = 2: moduli 125/1.5 and 250/1.5, weight 0.2.
  EXPECT_DOUBLE_EQ(nodes_->es_at(2), 0.5 * (125.0 + 0.2 * 125.0) / 1.5);
  // Node 3, X = 4 at y = 1 exactly on the second points: 100 and 200, weight 0.4.
  EXPECT_DOUBLE_EQ(nodes_->es_at(3), 0.5 * (100.0 + 0.4 * 100.0));
  // Zero deflection: raised to 1.0E-14, on the first segment.
  EXPECT_NEAR(nodes_->es_at(4), 0.5 * (100.0 + 0.6 * 100.0), 1e-9);
  // Beyond the last point: the last p. Node 5, X = 8, weight 0.8.
  EXPECT_DOUBLE_EQ(nodes_->es_at(5), 0.5 * (150.0 + 0.8 * 150.0) / 3.0);
  // Node 6 at X = 10 exactly on curve 2: that curve alone.
  EXPECT_DOUBLE_EQ(nodes_->es_at(6), 0.5 * 250.0 / 1.5);
}

TEST_F(InputCurvesTest, CurvesEndingAboveThePileTipFailThePile) {
  pile(30.0);
  auto ctx = context(1);
  for (int n = 1; n <= nodes_->nn; ++n) nodes_->deflection_at(n) = 1.0;
  pile_input_curves_py(*ctx);
  EXPECT_EQ(ctx->pile_failure, 1);
  EXPECT_DOUBLE_EQ(nodes_->es_at(7), 280.0);  // X = 18: 200 + 0.8 * 100
  const std::vector<std::string> expected = {
      "", "", "  -  P-Y CURVES DO NOT EXTEND THE LENGTH OF THE PILE"};
  EXPECT_EQ(reports_.lines_of(kOutputUnit), expected);
}

TEST_F(InputCurvesTest, LayerOfASingleCurveUsesItAndSaysTheCurvesEndAtEachNode) {
  model_->work.py_curves[1].n_curves = 1;  // the curve at X = 0 alone
  add_layer(5, 0.0, 40.0, {}, {});
  pile(30.0);
  auto ctx = context(1);
  for (int n = 1; n <= nodes_->nn; ++n) nodes_->deflection_at(n) = 1.0;
  int error = 0;
  generate_soil_moduli(*ctx, error);
  ASSERT_EQ(error, 0);
  // Node 1 lies on the ground line, which carries no soil.
  for (int n = 2; n <= nodes_->nn; ++n) EXPECT_DOUBLE_EQ(nodes_->es_at(n), 100.0) << n;
  const auto lines = reports_.lines_of(kOutputUnit);
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "     P-Y CURVES DO NOT EXTEND THE LENGTH OF THE PILE"),
            nodes_->nn);
}

TEST_F(InputCurvesTest, LayerOfUserCurvesUsesTheDeepestCurveBelowTheLast) {
  add_layer(5, 0.0, 40.0, {}, {});
  pile(30.0);
  auto ctx = context(1);
  const double es = modulus_at(*ctx, 11, 1.0);  // X = 30, below the curve at 20
  EXPECT_DOUBLE_EQ(es, 300.0);
  EXPECT_EQ(ctx->pile_failure, 0);
  const auto lines = reports_.lines_of(kOutputUnit);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "     P-Y CURVES DO NOT EXTEND THE LENGTH OF THE PILE");
  // The layer sum: h x the last p of the curves around each node.
  double s = 0.0;
  for (int n = 1; n <= 11; ++n) {
    const double x = 3.0 * (n - 1);
    s += 3.0 * (x >= 20.0 ? 450.0 : 150.0 + 150.0 * x / 10.0);
  }
  EXPECT_NEAR(ctx->layer_resistance_sum[0], s, 1e-9);
}

}  // namespace
}  // namespace tovek8

namespace tovek8 {
namespace {

TEST_F(InputCurvesTest, NodesAboveTheOriginAndTheCapPass) {
  add_pile(1, -4.0, 0.0, kB, 20.0, 10);
  model_->work.piles[0].py_curve = 2;
  place_nodes(1);
  model_->input.control.cap_option = 1;
  auto ctx = context(1);
  ctx->cap_lateral_deflection = 1.5;
  for (int n = 1; n <= nodes_->nn; ++n) {
    nodes_->deflection_at(n) = 1.0;
    nodes_->es_at(n) = -1.0;
  }
  pile_input_curves_py(*ctx);
  // Nodes at X = -4 and -2 carry nothing; X = 0 lies on the first curve.
  EXPECT_EQ(nodes_->es_at(1), 0.0);
  EXPECT_EQ(nodes_->es_at(2), 0.0);
  EXPECT_DOUBLE_EQ(nodes_->es_at(3), 100.0);
  EXPECT_EQ(ctx->cap_passive_resistance, 0.0);  // the head lies above the origin

  // A head below the origin: the cap pass reads the curves at 0.99 x the head X with the
  // cap's deflection (0.99 held in single precision): at X = 4.95, p(1.5) = 125 + 0.495 x 125.
  add_pile(1, 5.0, 0.0, kB, 10.0, 10);
  model_->work.piles[0].py_curve = 2;
  place_nodes(1);
  auto below = context(1);
  below->cap_lateral_deflection = 1.5;
  pile_input_curves_py(*below);
  const double weight = double(0.99f) * 5.0 / 10.0;
  EXPECT_NEAR(below->cap_passive_resistance, 125.0 + weight * 125.0, 1e-12);
}

}  // namespace
}  // namespace tovek8
