// Tests of what the axial and torsional curves share: the profile columns of axial transfer,
// reading t-z curves along the pile, the section rigidity table and the segment iteration.
#include "soil/axial_soil.h"

#include <gtest/gtest.h>

#include "tests/soil/axial_curve_fixture.h"

namespace tovek8 {
namespace {

class AxialProfile : public AxialCurveTest {
 protected:
  // Two layers meeting at X = 100: side friction 2 -> 4 in the first, 10 -> 20 in the second.
  void SetUp() override {
    AxialCurveTest::SetUp();
    LayerValues a, b, c, d;
    a.side_friction = 2.0;
    b.side_friction = 4.0;
    c.side_friction = 10.0;
    d.side_friction = 20.0;
    a.tip_resistance = 100.0;
    b.tip_resistance = 100.0;
    add_layer(1, 0.0, 100.0, a, b);
    add_layer(4, 100.0, 300.0, c, d);
  }
};

TEST_F(AxialProfile, TakesTheDeeperLayerOnABoundaryAndExtendsTheFirstAboveTheTop) {
  const std::pair<double, double> cases[] = {
      {50.0, 3.0},    // within layer 1
      {100.0, 10.0},  // on the boundary: the deeper layer's top value
      {200.0, 15.0},  // within layer 2
      {300.0, 20.0},  // the deepest point
      {-50.0, 1.0},   // above the top: layer 1's trend extended
  };
  for (const auto& [x, f] : cases) {
    int error = 0;
    EXPECT_DOUBLE_EQ(profile_side_friction(model().work.soil, x, error, reports_), f) << x;
    EXPECT_EQ(error, 0);
  }
  EXPECT_TRUE(lines(kOutputUnit).empty());
}

TEST_F(AxialProfile, BelowTheProfileWarnsWithTheCodeOfTheColumn) {
  struct Case {
    double (*lookup)(const SoilProfile&, double, int&, ReportTarget&);
    int code;
    const char* text;
  };
  const Case cases[] = {
      {profile_side_friction, 25, "THE INPUT MAX. LOAD TRANSFER"},
      {profile_tip_resistance, 26, "THE INPUT MAX. LOAD TRANSFER"},
      {profile_phi_axial, 27, "THE INPUT STRENGTH CURVE, BPHI"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    reports_.clear();
    int error = 0;
    EXPECT_EQ(c.lookup(model().work.soil, 300.5, error, reports_), 0.0);
    EXPECT_EQ(error, c.code);
    for (int unit : {kOutputUnit, kRuntimeUnit}) {
      const std::vector<std::string> expected = {
          "", "                             **** WARNING ****",
          std::string("     THE VALUE OF X =   300.50IS BEYOND THE EXTENT OF/     ") + c.text};
      EXPECT_EQ(lines(unit), expected);
    }
  }
}

// Two t-z curves at depths 10 and 30 below the head: unit friction 1 and 3 beyond z = 1.
TzPoints two_curves() {
  TzPoints pts;
  pts.npt = 2;
  pts.depth = {10.0, 30.0};
  for (int k = 0; k < 2; ++k) {
    for (int i = 0; i < kTzCurvePoints; ++i) {
      pts.curves[k].z[i] = i;
      pts.curves[k].t[i] = i == 0 ? 0.0 : 2.0 * k + 1.0;
    }
  }
  return pts;
}

TEST(UnitSideFriction, InDepthBetweenCurvesAndAloneAtTheEnds) {
  const TzPoints pts = two_curves();
  const std::pair<double, double> at_full_movement[] = {
      {5.0, 1.0},   // above the first depth: the first curve
      {10.0, 1.0},  // on a depth: that curve alone
      {15.0, 1.5},  // a quarter of the way down
      {30.0, 3.0},  //
      {45.0, 3.0},  // below the deepest: the deepest curve
  };
  for (const auto& [s, t] : at_full_movement) EXPECT_DOUBLE_EQ(unit_side_friction(pts, s, 5.0), t);
  // Along a curve: linear from the origin to the first point, the last t beyond the last z.
  EXPECT_DOUBLE_EQ(unit_side_friction(pts, 30.0, 0.25), 0.75);
  EXPECT_DOUBLE_EQ(unit_side_friction(pts, 30.0, 50.0), 3.0);
  EXPECT_DOUBLE_EQ(unit_side_friction(pts, 20.0, 0.5), 1.0);  // 0.5 x (0.5 + 1.5)
}

TEST_F(AxialProfile, RigidityIsConstantWithinASectionAndTheUpperOneOnTheJoint) {
  const int c = add_property(1, 100.0, 2.0, 4, {{40.0, 10.0, 5.0, 7.0}, {100.0, 8.0, 3.0, 9.0}});
  const RigidityTable axial = section_rigidity_table(model(), c, false);
  const RigidityTable torsion = section_rigidity_table(model(), c, true);
  ASSERT_EQ(axial.n, 4);
  const std::pair<double, double> ae[] = {{0.0, 10.0}, {39.9, 10.0}, {40.0, 10.0},
                                          {40.1, 6.0}, {100.0, 6.0}, {130.0, 6.0}};
  for (const auto& [s, r] : ae) EXPECT_DOUBLE_EQ(rigidity_at(axial, s), r) << s;
  EXPECT_DOUBLE_EQ(rigidity_at(torsion, 20.0), 7.0);
  EXPECT_DOUBLE_EQ(rigidity_at(torsion, 70.0), 9.0);
}

TEST(SolveFromTip, ASegmentThatNeverSettlesStopsAtTheIterationLimit) {
  // A curve that drops to nothing just past its peak: from a tip movement of 1 the first local
  // movement reads t = 10 and the next jumps past the peak to t = 0, then back, for ever.
  TzPoints pts;
  pts.npt = 1;
  pts.curves[0].z = {0.0, 0.5, 1.0, 1.5, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0};
  pts.curves[0].t = {0.0, 0.0, 10.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  RigidityTable rigidity;
  rigidity.n = 2;
  rigidity.depth = {0.0, 10.0};
  rigidity.rigidity = {100.0, 100.0};
  // dQ = 10 x pi x 1 x 10 = 314.16 and v' - 1 = (dQ / 2) x 10 / 400 = 3.9 > 0.5.
  const PileColumn column{&pts, &rigidity, 10.0, 1, 1.0, 1.0};
  const HeadPoint head = solve_from_tip(column, 0.0, 1.0);
  EXPECT_EQ(head.unconverged_segments, 1);
  // A pile that settles does so in one or two passes and says so.
  pts.curves[0].t = {0.0, 0.0, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01};
  EXPECT_EQ(solve_from_tip(column, 0.0, 1.0).unconverged_segments, 0);
}

TEST_F(AxialProfile, HeadXComesFromTheFirstPileOfTheProperty) {
  add_pile(2, -3.0);
  add_pile(1, -7.0);
  add_pile(1, -9.0);
  EXPECT_EQ(property_head_x(model(), 1), -7.0);
  EXPECT_EQ(property_head_x(model(), 2), -3.0);
  EXPECT_EQ(property_head_x(model(), 3), 0.0);  // no pile of property 3
}

}  // namespace
}  // namespace tovek8
