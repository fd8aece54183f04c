// Tests of the generated torque-rotation curves: a pile worked by hand, the mirrored halves,
// the friction that does not count, and the errors (tip checks, zero GJ, pile type).
#include "soil/torque_rotation.h"

#include <gtest/gtest.h>

#include "tests/soil/axial_curve_fixture.h"

namespace tovek8 {
namespace {

// Soft clay from X = 0 to 200 in, c = 10 psi, e50 = 0.01, input side friction f (psi).
// A driven pile of 180 in, D = 10 in (r = 5), GJ = 1.0E8 lb-in2, in 2 segments of 90 in.
class TorsionPile : public AxialCurveTest {
 protected:
  void SetUp() override { build(2.0); }
  void build(double f) {
    AxialCurveTest::SetUp();
    LayerValues clay;
    clay.unit_weight = 0.0347;
    clay.c = 10.0;
    clay.e50 = 0.01;
    clay.side_friction = f;
    add_layer(1, 0.0, 200.0, clay);
    property_ = add_property(1, 180.0, 29.0e6, 2, {{180.0, 10.0, 50.0, 1.0e8}});
    add_pile(property_, 0.0);
  }
  TorqueRotationCurve generate(int expected_error = 0) {
    TorqueRotationCurve curve;
    EXPECT_EQ(generate_torque_rotation_curves(model(), reports_, property_, curve), expected_error);
    return curve;
  }
  int property_ = 0;
};

// The t-z points lie at the top (0), the middle (100) and 1.0 above the bottom (199) of the
// layer; the first two carry f = 1.0E-6 instead of 2 psi.
// Tip rotation 2 in / r = 0.4 rad (point 9): every local movement r phi is about 2 in, on the
// plateau t = 0.93 f of the clay curve.
//   segment 1, s = 135: t = 0.93E-6 + (1.86 - 0.93E-6) x 35 / 99 = 0.657576359 psi,
//     dT = t x 3.1416 x 10 x 90 x 5 = 9296.28818 lb-in, phi = 0.4 + (dT / 2) x 90 / 1.0E8
//     = 0.404183330 (the second pass moves the local rotation by less than 1.0E-4)
//   segment 2, s = 45, between the two points without friction: t = 0.93E-6,
//     dT = 0.0131476, T = 9296.30133, phi = 0.404183330 + (9296.28818 + 0.0065738) x 9.0E-7
//     = 0.412549995                                       -> curve point 19.
TEST_F(TorsionPile, CurvePointAgreesWithTheHandSolution) {
  const TorqueRotationCurve curve = generate();
  ASSERT_EQ(curve.n_points, 19);
  EXPECT_NEAR(curve.torque[18], 9296.3013321, 1e-6);
  EXPECT_NEAR(curve.rotation[18], 0.41254999497, 1e-10);
}

TEST_F(TorsionPile, HalvesMirrorEachOtherThroughTheOrigin) {
  const TorqueRotationCurve curve = generate();
  EXPECT_EQ(curve.torque[9], 0.0);
  EXPECT_EQ(curve.rotation[9], 0.0);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(curve.torque[i], -curve.torque[18 - i]) << i;
    EXPECT_EQ(curve.rotation[i], -curve.rotation[18 - i]) << i;
    EXPECT_GT(curve.torque[10 + i], 0.0) << i;
  }
  for (int i = 1; i < 19; ++i) EXPECT_LT(curve.rotation[i - 1], curve.rotation[i]) << i;
}

TEST_F(TorsionPile, NoSideFrictionGivesNoTorque) {
  build(0.0);
  const TorqueRotationCurve curve = generate();
  // Only the 1.0E-6 psi of the top half of the layer remains: at most 1.0E-6 x pi D L r.
  const double bound = 1.0e-6 * 3.1416 * 10.0 * 180.0 * 5.0;
  for (int i = 0; i < 19; ++i) EXPECT_LE(std::abs(curve.torque[i]), bound) << i;
}

TEST_F(TorsionPile, TheTopHalfOfTheFirstLayerCarriesNoFriction) {
  model().work.properties[0].length = 90.0;  // the whole pile above the middle of the layer
  const TorqueRotationCurve curve = generate();
  const double bound = 1.0e-6 * 3.1416 * 10.0 * 90.0 * 5.0;
  EXPECT_LE(curve.torque[18], bound);
  EXPECT_GT(curve.torque[18], 0.0);
}

TEST_F(TorsionPile, EverySectionWithoutGjIsReportedAndTheCurveStops) {
  PropertyData& p = model().work.properties[0];
  p.n_sections = 3;
  model().input.properties[0].sections[0].to = 60.0;
  model().input.properties[0].sections[1].to = 120.0;
  model().input.properties[0].sections[2].to = 180.0;
  p.sections[1] = p.sections[0];
  p.sections[2] = p.sections[0];
  p.sections[0].GJ = 0.0;
  p.sections[2].GJ = 1.0e-6;  // "not above 1.0E-6" counts as none
  const TorqueRotationCurve curve = generate(kZeroTorsionalRigidity);
  EXPECT_EQ(curve.n_points, 0);
  const std::vector<std::string> message = {
      "", "", "       ERROR!!!     GJ(TORSIONAL RIGIDITY) IS ZERO", "", "",
      "", "", "       ERROR!!!     GJ(TORSIONAL RIGIDITY) IS ZERO", "", ""};
  EXPECT_EQ(lines(kOutputUnit), message);
  EXPECT_EQ(lines(kRuntimeUnit), message);
}

TEST_F(TorsionPile, TipChecksAndRefusedPileType) {
  struct Case {
    const char* what;
    void (*change)(AnalysisModel&);
    int code;
    const char* message;
  };
  const Case cases[] = {
      {"no strain at a driven pile's clay tip", [](AnalysisModel& m) { m.work.soil.e50 = {}; }, 34,
       "     THE VALUE OF E50 AT TIP OF PILE IS EQUAL TO ZERO, TR CURVE"},
      {"no cohesion and no tip resistance", [](AnalysisModel& m) { m.work.soil.c = {}; }, 35,
       "     THE VALUE OF COHESION AT TIP OF PILE IS EQUAL TO ZERO, TR CURVE"},
      {"a drilled shaft is not checked",
       [](AnalysisModel& m) {
         m.work.properties[0].pile_type = 2;
         m.work.soil.e50 = {};
       },
       0, nullptr},
      {"a tip below the profile", [](AnalysisModel& m) { m.work.properties[0].length = 250.0; }, 23,
       nullptr},
      {"pile type 0", [](AnalysisModel& m) { m.work.properties[0].pile_type = 0; },
       kUnknownPileType,
       "     PILE PROPERTY  1: PILE TYPE          0 IS NEITHER 1 (DRIVEN PILE) NOR 2 (DRILLED "
       "SHAFT), TR CURVE"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    build(2.0);
    reports_.clear();
    t.change(model());
    generate(t.code);
    if (t.message == nullptr) continue;
    for (int unit : {kOutputUnit, kRuntimeUnit}) {
      const auto out = lines(unit);
      ASSERT_EQ(out.size(), 3u) << unit;
      EXPECT_EQ(out[2], t.message);
    }
  }
}

TEST(TipRotations, RotationsAreMovementsOverTheRadius) {
  const auto english = assumed_tip_rotations(1, 10.0);
  EXPECT_DOUBLE_EQ(english[0], 0.0001 / 5.0);
  EXPECT_DOUBLE_EQ(english[8], 2.0 / 5.0);  // 2 in whatever the diameter
  EXPECT_DOUBLE_EQ(assumed_tip_rotations(1, 100.0)[8], 0.04);
  EXPECT_DOUBLE_EQ(assumed_tip_rotations(2, 0.5)[8], 2.0 / 0.25 * 0.02539999969303608);
}

}  // namespace
}  // namespace tovek8
