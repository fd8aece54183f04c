// Tests of the generated load-settlement curves: t-z points and their friction, t-z and q-w
// curves, the solution from the tip up worked by hand, the joined curve, the axial curves file
// and the error codes.
#include "soil/load_settlement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/soil/axial_curve_fixture.h"

namespace tovek8 {
namespace {

constexpr double kPi = 3.1415998935699463;  // the pi of the axial curves, 3.1416

// Soft clay, 60 pcf (0.0347 pci), c = 5 psi, from X = 0 to 600 in.
LayerValues soft_clay(double c = 5.0) {
  LayerValues v;
  v.unit_weight = 0.0347;
  v.c = c;
  v.e50 = 0.01;
  return v;
}

class LoadTransferPoints : public AxialCurveTest {};

TEST_F(LoadTransferPoints, UniformClayDepthsAndAlphaFriction) {
  add_layer(1, 0.0, 600.0, soft_clay());
  const int c = add_property(1, 480.0, 29.0e6, 10, {{480.0, 12.0, 20.0, 1.0e9}});
  add_pile(c, 0.0);
  TzPoints pts;
  int error = -1;
  load_transfer_points(model(), reports_, c, PileType::driven, pts, error);
  ASSERT_EQ(error, 0);
  ASSERT_EQ(pts.npt, 5);
  const double top = 0.10000000149011612;  // 0.1 below the layer top
  const double depths[] = {0.0, 0.0, top, (top + 600.0) / 2.0, 599.0};
  for (int k = 0; k < 5; ++k) EXPECT_DOUBLE_EQ(pts.depth[k], depths[k]) << k;
  // alpha from psi = c / (x gamma): 0.5 psi^-0.25 above psi = 1, 0.5 psi^-0.5 below, at most 1.
  const auto alpha_c = [](double x) {
    const double psi = 5.0 / (x * 0.0347);
    const double a = psi <= 1.0 ? 0.5 / std::sqrt(psi) : 0.5 / std::pow(psi, 0.25);
    return std::min(a, 1.0) * 5.0;
  };
  EXPECT_DOUBLE_EQ(pts.friction[0], 9.999999974752427e-07);  // the first two carry none
  EXPECT_DOUBLE_EQ(pts.friction[1], 9.999999974752427e-07);
  EXPECT_NEAR(pts.friction[2], alpha_c(depths[2]), 1e-12);  // psi 1441: alpha 0.081
  EXPECT_NEAR(pts.friction[3], alpha_c(depths[3]), 1e-12);  // psi 0.48: alpha 0.72
  // psi 0.24 gives alpha 1.02 by the formula: limited to 1.0, so f = c (not above it).
  EXPECT_DOUBLE_EQ(pts.friction[4], 5.0);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(pts.code[k], 1);
}

struct DefaultFrictionCase {
  const char* what;
  int units;
  int pile_type;
  int code;
  LayerValues soil;
  double expected_mid;  // f at the middle t-z point of the layer (X = 300.05)
};

TEST_F(LoadTransferPoints, DefaultFrictionRules) {
  const double x = (0.10000000149011612 + 600.0) / 2.0;
  const double deg = kPi / 180.0;
  LayerValues sand;
  sand.unit_weight = 0.0365;
  sand.phi_degrees = 32.0;
  LayerValues weak_clay = soft_clay(3.0);
  weak_clay.unit_weight = 0.001;  // psi 10: alpha 0.28 < 0.5 with c < 3.47 psi
  LayerValues weak_clay_si = soft_clay(20.0);
  weak_clay_si.unit_weight = 0.001;  // psi 0.067 in SI: alpha would be 1.9, limited to 1
  LayerValues given = soft_clay();
  given.side_friction = 7.0;
  const double phi_rad = 32.0 * kPiAtStart / 180.0;
  const double beta_ft = std::clamp(1.5 - 0.135 * std::sqrt(x / 12.0), 0.25, 1.2);
  const double beta_m = std::clamp(1.5 - 0.135 * std::sqrt(x / 0.30480000376701355), 0.25, 1.2);
  const DefaultFrictionCase cases[] = {
      {"input friction as read", 1, 1, 1, given, 7.0},
      {"driven, small c: alpha 1", 1, 1, 1, weak_clay, 3.0},
      {"driven SI: alpha at most 1", 2, 1, 1, weak_clay_si, 20.0},
      {"driven rock: 0.1 c", 1, 1, 9, soft_clay(), 0.10000000149011612 * 5.0},
      {"driven sand", 1, 1, 4, sand, 0.8 * 0.0365 * x * std::tan(phi_rad - 5.0 * deg)},
      {"drilled clay: 0.55 c", 1, 2, 2, soft_clay(), 0.55 * 5.0},
      {"drilled sand, depth in feet", 1, 2, 8, sand, 0.0365 * beta_ft * x},
      {"drilled sand, generic units as metres", 3, 2, 8, sand, 0.0365 * beta_m * x},
      {"user curves: none", 1, 1, 5, soft_clay(), 0.0},
  };
  for (const DefaultFrictionCase& t : cases) {
    SCOPED_TRACE(t.what);
    SetUp();
    set_units(t.units);
    add_layer(t.code, 0.0, 600.0, t.soil);
    const int c = add_property(t.pile_type, 480.0, 29.0e6, 10, {{480.0, 12.0, 20.0, 1.0e9}});
    TzPoints pts;
    int error = -1;
    load_transfer_points(model(), reports_, c, static_cast<PileType>(t.pile_type), pts, error);
    ASSERT_EQ(error, 0);
    EXPECT_NEAR(pts.friction[3], t.expected_mid, 1e-9 * (1.0 + t.expected_mid));
  }
}

TEST(TzCurves, DrivenSandHyperbolaAndUnits) {
  // phi 30 degrees: K = 6000 + 1333.3 x 2 (per cubic foot), /144 per inch in English units.
  const double k = 6000.0 + 1333.300048828125 * 2.0;
  double f = 2.0;
  TzCurve c = build_tz_curve(PileType::driven, 4, f, 30.0, 12.0, 1);
  EXPECT_DOUBLE_EQ(c.z[3], 0.04);
  EXPECT_NEAR(c.t[3], 0.04 / (0.04 / 2.0 + 144.0 / k), 1e-12);
  EXPECT_DOUBLE_EQ(c.z[9], 2.5);
  // SI: the curve in psf and inches, t back in kPa and z in metres.
  f = 10.0;
  c = build_tz_curve(PileType::driven, 8, f, 30.0, 0.3, 2);
  const double psf = 20.8799991607666;
  EXPECT_NEAR(c.t[3], 0.04 / (0.04 / (psf * 10.0) + 1.0 / k) / psf, 1e-12);
  EXPECT_DOUBLE_EQ(c.z[3], 0.04 * 0.02539999969303608);
  // No friction at all: 0.001 instead, kept for the point.
  f = 0.0;
  c = build_tz_curve(PileType::driven, 7, f, 40.0, 12.0, 1);
  EXPECT_EQ(f, 0.001);
  EXPECT_NEAR(c.t[9], 2.5 / (2.5 / 0.001 + 144.0 / 18000.0), 1e-15);
}

TEST(TzCurves, ClayAndUserAndDrilledCurves) {
  double f = 4.0;
  TzCurve c = build_tz_curve(PileType::driven, 10, f, 0.0, 12.0, 1);
  EXPECT_DOUBLE_EQ(c.z[5], 0.08);
  EXPECT_DOUBLE_EQ(c.t[5], 4.0);  // the peak
  EXPECT_DOUBLE_EQ(c.t[9], 0.93 * 4.0);
  c = build_tz_curve(PileType::driven, 3, f, 0.0, 0.3, 3);  // not English: metres
  EXPECT_DOUBLE_EQ(c.z[9], 10.0 * 0.02539999969303608);
  c = build_tz_curve(PileType::driven, 5, f, 0.0, 20.0, 1);
  EXPECT_DOUBLE_EQ(c.z[6], 0.02 * 20.0);
  EXPECT_DOUBLE_EQ(c.t[6], 0.8 * 4.0);
  // Drilled: code 5 follows the clay ratios up to 1 degree (1 included), the sand ones above.
  c = build_tz_curve(PileType::drilled, 5, f, 1.0, 20.0, 1);
  EXPECT_DOUBLE_EQ(c.t[1], 0.51 * 4.0);
  c = build_tz_curve(PileType::drilled, 5, f, 1.5, 20.0, 1);
  EXPECT_DOUBLE_EQ(c.t[1], 0.335 * 4.0);
  EXPECT_DOUBLE_EQ(c.z[9], 0.1 * 20.0);
  c = build_tz_curve(PileType::drilled, 12, f, 0.0, 20.0, 1);  // an unknown code reads as clay
  EXPECT_DOUBLE_EQ(c.t[9], 0.835 * 4.0);
}

TEST(TipCurves, BearingFactorOfTheSandTip) {
  const std::pair<double, double> cases[] = {{10.0, 8.0},  {20.0, 8.0},  {22.5, 10.0},
                                             {25.0, 12.0}, {30.0, 20.0}, {32.5, 30.0},
                                             {35.0, 40.0}, {40.0, 50.0}, {45.0, 50.0}};
  for (const auto& [phi, nq] : cases) EXPECT_DOUBLE_EQ(bearing_capacity_factor(phi), nq) << phi;
}

TEST(TipCurves, QwReadingAndItsExtrapolationThroughTheOrigin) {
  // A drilled shaft of 12 in in sand: the curve ends at w = 0.1 D = 1.2 in, below the largest
  // assumed tip movement of 2 in, which reads on the line through the origin and the last point.
  QwCurve qw;
  const double ratio[] = {0.0, 0.2, 0.345, 0.485, 0.64, 0.73, 0.83, 1.015, 1.195, 1.46};
  const double w_d[] = {0.0, 0.005, 0.01, 0.015, 0.025, 0.03, 0.04, 0.05, 0.07, 0.1};
  for (int i = 0; i < kQwCurvePoints; ++i) {
    qw.w[i] = w_d[i] * 12.0;
    qw.q[i] = ratio[i] * 1000.0;
  }
  EXPECT_DOUBLE_EQ(assumed_tip_movements(1, 12.0)[8], 2.0);
  EXPECT_DOUBLE_EQ(read_qw_curve(qw, 2.0), 1460.0 * 2.0 / 1.2);
  EXPECT_DOUBLE_EQ(read_qw_curve(qw, 0.12), 345.0);  // on a point
  EXPECT_DOUBLE_EQ(read_qw_curve(qw, 0.09), 200.0 + 145.0 * 0.5);
  // A wide pile's last assumed movement is 0.05 D; SI multiplies every movement by 0.0254.
  EXPECT_DOUBLE_EQ(assumed_tip_movements(1, 60.0)[8], 3.0);
  EXPECT_DOUBLE_EQ(assumed_tip_movements(2, 0.5)[0], 0.0001 * 0.02539999969303608);
  EXPECT_DOUBLE_EQ(assumed_tip_movements(3, 0.5)[8], 2.0);
}

// One pile worked by hand. Soft clay from X = 0 to 1000 in with an input side friction of
// f = 2 psi and c = 10 psi, e50 = 0.01 at the tip; a driven pile of 100 in, D = 10 in,
// area 50 in2, E = 1.0E6 psi (AE = 5.0E7 lb), in 2 segments of 50 in (mid-depths 75 and 25,
// both between the t-z points at 0.1 and 500.05, whose curves are alike).
//
// Tip, pass 2: Q = 9 c A = 4500 lb; w50 = 2 D e50 = 0.2 in, K = 0.5 Q / sqrt(w50) = 5031.153;
// the q-w curve reaches Q at w(9) = 8 D e50 = 0.8 in and stays there to w(10) = 8 in.
//
// Tip movement 1.0 in (point 8): Q_b = 4500. Every local movement is above 0.5 in, where
// t = 0.93 f = 1.86 psi, so dQ = 1.86 x 3.1416 x 10 x 50 = 2921.688 in each segment:
//   segment 1: Q_t = 7421.688, W_t = 1.0 + (4500 + 1460.844) x 50 / 5.0E7 = 1.005960844
//   segment 2: Q_t = 10343.376, W_t = 1.005960844 + (7421.688 + 1460.844) x 1.0E-6
//            = 1.014843376                                   -> curve point 18.
// Tip movement 0.0001 in (point 1): Q_b = 1590.990 x 0.0001 / 0.1 = 1.590990 (w(2) = 0.1 in).
//   segment 1: t = 0.18 f x 0.0001 / 0.01 = 0.0036 psi, dQ = 0.0036 x 1570.8 = 5.654880;
//     the next local movement differs by 1.5E-6 < 1.0E-4: Q_t = 7.245870,
//     W_t = 0.0001 + (1.590990 + 2.827440) x 1.0E-6 = 1.0441843E-4
//   segment 2: t = 0.36 x 1.0441843E-4 / 0.01 = 0.0037590635, dQ = 5.904737:
//     Q_t = 13.150607, W_t = 1.0441843E-4 + (7.245870 + 2.952368) x 1.0E-6 = 1.1461667E-4
//                                                               -> curve point 11.
// Pass 1 (pull-out) has a tip area of 1.0E-4: Q = 9 c 1.0E-4 = 0.009 lb, so at 1.0 in the
// pile carries 0.009 + 2 x 2921.688 = 5843.385 lb with
// W = 1.0 + (0.009 + 1460.844) x 1.0E-6 + (2921.697 + 1460.844) x 1.0E-6 = 1.005843394,
// negated as curve point 2.
class HandWorkedPile : public AxialCurveTest {
 protected:
  void SetUp() override {
    AxialCurveTest::SetUp();
    LayerValues clay;
    clay.unit_weight = 0.0347;
    clay.c = 10.0;
    clay.e50 = 0.01;
    clay.side_friction = 2.0;
    add_layer(1, 0.0, 1000.0, clay);
    property_ = add_property(1, 100.0, 1.0e6, 2, {{100.0, 10.0, 50.0, 1.0e9}});
    add_pile(property_, 0.0);
  }
  int property_ = 0;
};

TEST_F(HandWorkedPile, CurvePointsAgreeWithTheHandSolution) {
  LoadSettlementCurve curve;
  ASSERT_EQ(generate_load_settlement_curves(model(), reports_, property_, curve), 0);
  ASSERT_EQ(curve.n_points, 19);
  EXPECT_NEAR(curve.load[17], 10343.3758020, 1e-6);
  EXPECT_NEAR(curve.settlement[17], 1.0148433758, 1e-9);
  EXPECT_NEAR(curve.load[10], 13.1506068, 1e-6);
  EXPECT_NEAR(curve.settlement[10], 1.14616669e-4, 1e-12);
  EXPECT_NEAR(curve.load[1], -5843.3848020, 1e-6);
  EXPECT_NEAR(curve.settlement[1], -1.0058433938, 1e-9);
}

TEST_F(HandWorkedPile, JoinedCurveRunsFromPullOutThroughTheOriginToCompression) {
  LoadSettlementCurve curve;
  ASSERT_EQ(generate_load_settlement_curves(model(), reports_, property_, curve), 0);
  EXPECT_EQ(curve.load[9], 0.0);
  EXPECT_EQ(curve.settlement[9], 0.0);
  for (int i = 0; i < 9; ++i) {
    EXPECT_LT(curve.load[i], 0.0) << i;
    EXPECT_LT(curve.settlement[i], 0.0) << i;
    EXPECT_GT(curve.load[10 + i], 0.0) << i;
    EXPECT_GT(curve.settlement[10 + i], 0.0) << i;
  }
  for (int i = 1; i < 19; ++i) EXPECT_LT(curve.settlement[i - 1], curve.settlement[i]) << i;
  // Compression carries the tip as well: more load than pull-out at each movement.
  for (int k = 0; k < 9; ++k) EXPECT_GT(curve.load[10 + k], -curve.load[8 - k]) << k;
}

TEST_F(HandWorkedPile, HeadAboveTheFirstTzDepthReadsTheFirstCurve) {
  // The same pile with its head 50 in above X = 0: the upper segment lies above every t-z
  // point and takes the first (no friction) curve, so it carries almost nothing.
  model().work.piles[0].x = -50.0;
  LoadSettlementCurve curve;
  ASSERT_EQ(generate_load_settlement_curves(model(), reports_, property_, curve), 0);
  const double one_segment = 4500.0 + 2921.688;
  EXPECT_NEAR(curve.load[17], one_segment, 0.01);
}

// The error codes, each with its message in the output and the runtime file.
struct ErrorCase {
  const char* what;
  void (*change)(AnalysisModel&);
  int code;
  const char* message;  // the line after the warning heading
};

TEST_F(HandWorkedPile, ErrorsStopTheCurveWithTheirCodes) {
  const ErrorCase cases[] = {
      {"no strain at a driven pile's clay tip", [](AnalysisModel& m) { m.work.soil.e50 = {}; }, 32,
       "     THE VALUE OF E50 AT TIP OF PILE IS EQUAL TO ZERO, LS CURVE"},
      {"no cohesion at a driven pile's clay tip", [](AnalysisModel& m) { m.work.soil.c = {}; }, 33,
       "     THE VALUE OF COHESION AT TIP OF PILE IS EQUAL TO ZERO, LS CURVE"},
      {"a tip below the profile", [](AnalysisModel& m) { m.work.properties[0].length = 1200.0; },
       23, nullptr},
      {"a profile below X = 0",
       [](AnalysisModel& m) {
         m.work.soil.x[0] = m.input.layers[0].x_top = -200.0;
         m.work.soil.x[1] = m.input.layers[0].x_bottom = -10.0;
       },
       25,
       "     THE VALUE OF X =     0.00IS BEYOND THE EXTENT OF/     THE INPUT MAX. LOAD TRANSFER"},
      {"a pile type other than 1 or 2",
       [](AnalysisModel& m) { m.work.properties[0].pile_type = 3; }, kUnknownPileType,
       "     PILE PROPERTY  1: PILE TYPE          3 IS NEITHER 1 (DRIVEN PILE) NOR 2 (DRILLED "
       "SHAFT), LS CURVE"},
  };
  for (const ErrorCase& t : cases) {
    SCOPED_TRACE(t.what);
    SetUp();
    reports_.clear();
    t.change(model());
    LoadSettlementCurve curve;
    EXPECT_EQ(generate_load_settlement_curves(model(), reports_, property_, curve), t.code);
    EXPECT_EQ(curve.n_points, 0);
    if (t.message == nullptr) continue;
    for (int unit : {kOutputUnit, kRuntimeUnit}) {
      const auto out = lines(unit);
      ASSERT_EQ(out.size(), 3u) << unit;
      EXPECT_EQ(out[0], "");
      EXPECT_EQ(out[2], t.message);
    }
  }
}

}  // namespace
}  // namespace tovek8

namespace tovek8 {
namespace {

// The ultimate tip load of a sand tip without an input tip resistance, read from the last
// point of the q-w curve in the axial curves file (pass 2). A pile of 500 in, D = 20 in,
// tip area 100 in2, in sand of 0.0365 pci.
struct SandTipCase {
  const char* what;
  int units;
  int pile_type;
  double phi_degrees;
  double expected_last_q;
};

class SandTip : public AxialCurveTest {};

TEST_F(SandTip, DefaultTipLoadByPileTypeFrictionAngleAndUnits) {
  // Driven: Q = x gamma Nq A (Nq 20 at 30 degrees), then Q (5 in / (0.05 D))^0.5 at 5 in.
  // Drilled: 0.1 below 30 degrees, 222.2 A (1530 A in SI) below 36, 555.56 A (3830 A) above,
  // unchanged (0) in generic units; the curve's last point is 1.46 Q.
  const SandTipCase cases[] = {
      {"driven, 30 degrees", 1, 1, 30.0, 500.0 * 0.0365 * 20.0 * 100.0 * std::sqrt(5.0)},
      {"drilled, 25 degrees", 1, 2, 25.0, 1.46 * 0.10000000149011612},
      {"drilled, 33 degrees", 1, 2, 33.0, 1.46 * 222.2 * 100.0},
      {"drilled, 38 degrees", 1, 2, 38.0, 1.46 * 555.56 * 100.0},
      {"drilled, 38 degrees, SI", 2, 2, 38.0, 1.46 * 3830.0 * 100.0},
      {"drilled, 38 degrees, generic", 3, 2, 38.0, 0.0},
  };
  for (const SandTipCase& t : cases) {
    SCOPED_TRACE(t.what);
    SetUp();
    reports_.clear();
    set_units(t.units);
    LayerValues sand;
    sand.unit_weight = 0.0365;
    sand.phi_degrees = t.phi_degrees;
    add_layer(4, 0.0, 1000.0, sand);
    const int c = add_property(t.pile_type, 500.0, 29.0e6, 10, {{500.0, 20.0, 100.0, 1.0e9}});
    add_pile(c, 0.0);
    HalfCurve half;
    int error = -1;
    generate_load_settlement_curve(model(), reports_, c, 2, half, error);
    ASSERT_EQ(error, 0);
    const std::vector<std::string> out = lines(kAxialCurvesUnit);
    ASSERT_EQ(out.size(), 15u);
    const double q = std::stod(out.back().substr(0, 18));
    EXPECT_NEAR(q, t.expected_last_q, 1e-4 * t.expected_last_q + 5e-5);
    // Pass 2 lists the q-w curve only; w of the last point 5 in (driven) or 0.1 D (drilled).
    const double w = std::stod(out.back().substr(18));
    const double in = t.units == 2 ? 0.02539999969303608 : 1.0;
    EXPECT_NEAR(w, t.pile_type == 1 ? 5.0 * in : 2.0, 5e-5);
  }
}

}  // namespace
}  // namespace tovek8
