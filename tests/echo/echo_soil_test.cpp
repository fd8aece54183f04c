// Tables F to K of the input echo, the soil profile points and the curve working tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "echo/echo_tables.h"
#include "model/analysis_model.h"
#include "report/report_channels.h"

#include "tests/echo/echo_test_fixture.h"
#include "tests/test_support.h"

namespace tovek8 {
namespace {

using namespace tovek8::test_support;

class EchoSoilTest : public EchoTableTest {
 protected:
  // Each test starts from a new three-dimensional model in units system 1. Tests that loop over
  // cases call fresh_model again, so every case gets its own model and a freshly opened output
  // file.
  void SetUp() override { fresh_model(1); }

  // A fresh three-dimensional model.
  void fresh_model(int units) {
    EchoTableTest::fresh_model(units);
    // The analysis type is set after the base call because that call replaces model_ with a new
    // model, and a value set earlier would be lost.
    in().control.analysis_type = 3;
  }

  SoilLayer& add_layer(int code, double x_top, double x_bottom) {
    // Each call takes the slot at index n_layers and then bumps the count, so layers appear in the
    // order they are added.
    SoilLayer& layer = in().layers[in().n_layers++];
    layer.soil_model = code;
    layer.x_top = x_top;
    layer.x_bottom = x_bottom;
    // Each layer gives two profile points, its top and its bottom, which is why the profile checks
    // below expect ns equal to twice the layer count.
    layer.n_points = 2;
    // Every property value is marked present, so each of the nine profile columns is filled from
    // the layer's top and bottom arrays.
    layer.n_values = kMaxPropertyValues;
    return layer;
  }
};

// ---- Soil profile points

// The profile column of property value k (1-based, as the input numbers them).
double profile_column(const SoilProfile& s, int k, int point) {
  // Maps the 1-based value number to its column. Any k outside 1 to 9 returns -1, which none of
  // the expected values in these tests equals, so a wrong index fails the comparison.
  switch (k) {
    case 1:
      return s.unit_weight[point];
    case 2:
      return s.c[point];
    case 3:
      return s.phi[point];
    case 4:
      return s.k[point];
    case 5:
      return s.Er[point];
    case 6:
      return s.e50[point];
    case 7:
      return s.rqd[point];
    case 8:
      return s.side_friction[point];
    case 9:
      return s.tip_resistance[point];
  }
  return -1.0;
}

struct ZeroingCase {
  int code;
  std::vector<int> zeroed;  // property values forced to 0 for the layer
};

TEST_F(EchoSoilTest, ProfileZeroesTheValuesEachSoilModelDoesNotUse) {
  // Each soil model code is paired with the property values its layer must have zeroed. Codes 0
  // and 12 lie outside 1 to 11 and zero nothing.
  const ZeroingCase cases[] = {
      {1, {3, 4, 7}},
      {2, {3, 7}},
      {3, {3, 4, 7}},
      {4, {2, 5, 6, 7}},
      {5, {2, 3, 4, 5, 6, 7}},
      {6, {3, 4, 5, 7}},
      {7, {5, 6}},
      {8, {2, 5, 6, 7}},
      {9, {3, 4}},
      {10, {3, 7}},
      {11, {2, 3, 4, 5, 6, 7}},
      {0, {}},
      {12, {}},
  };
  for (const ZeroingCase& c : cases) {
    fresh_model(1);
    SoilLayer& layer = add_layer(c.code, 10.0, 50.0);
    for (int k = 1; k <= kMaxPropertyValues; ++k) {
      // Top values are k + 0.25 and bottom values are 100 + k, so every column and point is
      // distinct. For example, value 3 has top 3.25 and bottom 103, so a swapped column or point
      // shows as a mismatch.
      layer.top[k - 1] = k + 0.25;
      layer.bottom[k - 1] = 100.0 + k;
    }
    echo_soil(*model_, reports_);
    const SoilProfile& s = model_->work.soil;
    ASSERT_EQ(s.ns, 2);
    EXPECT_EQ(s.x[0], 10.0);
    EXPECT_EQ(s.x[1], 50.0);
    for (int k = 1; k <= kMaxPropertyValues; ++k) {
      const bool zeroed = std::find(c.zeroed.begin(), c.zeroed.end(), k) != c.zeroed.end();
      for (int point = 0; point < 2; ++point) {
        double expected = point == 0 ? k + 0.25 : 100.0 + k;
        // The friction angle (value 3) goes from degrees to radians with the starting pi. For
        // example, the top 3.25 becomes 3.25 * kPiAtStart / 180.
        if (k == 3) expected = expected * kPiAtStart / 180.0;  // no groups: pi of the start
        // Zeroing is applied after the conversion, so a zeroed friction angle is exactly 0.
        if (zeroed) expected = 0.0;
        // This override comes after the zeroing and replaces both inputs. For code 6, value 6 is
        // expected to be that constant whether the input was 6.25 or 106.
        if (c.code == 6 && k == 6) expected = 5.000000237487257e-04;  // 5.0E-4 in single precision
        EXPECT_DOUBLE_EQ(profile_column(s, k, point), expected)
            << "code " << c.code << ", value " << k << ", point " << point + 1;
      }
    }
  }
}

TEST_F(EchoSoilTest, ProfileHasTwoPointsPerLayerAndFrictionWithTheModelPi) {
  // Setting pi to full precision, different from kPiAtStart, shows that the profile converts with
  // model_->constants.pi.
  model_->constants.pi = 2.0 * std::asin(1.0);  // set by the echo of a non-empty group table
  // Codes 4 and 8 both keep value 3, so the friction angle survives. Only the sand top is set
  // here; its bottom stays 0, which gives phi[1] == 0 below.
  add_layer(4, 0.0, 120.0).top[2] = 30.0;
  add_layer(8, 120.0, 300.0).bottom[2] = 40.0;
  echo_soil(*model_, reports_);
  const SoilProfile& s = model_->work.soil;
  // Two layers give four points. The shared boundary X = 120 appears twice, once as the bottom of
  // layer 1 and once as the top of layer 2.
  EXPECT_EQ(s.ns, 4);
  EXPECT_EQ(s.x[1], 120.0);
  EXPECT_EQ(s.x[2], 120.0);
  EXPECT_EQ(s.x[3], 300.0);
  EXPECT_DOUBLE_EQ(s.phi[0], 30.0 * std::acos(-1.0) / 180.0);
  EXPECT_EQ(s.phi[1], 0.0);
  EXPECT_DOUBLE_EQ(s.phi[3], 40.0 * std::acos(-1.0) / 180.0);
}

// ---- Table F and the printed p-y curve requests

TEST_F(EchoSoilTest, SoilTableWithPrintedCurveRequests) {
  // A kpyop of 1 turns on the printed p-y curve request block that follows Table F.
  in().control.kpyop = 1;
  SoilLayer& sand = add_layer(4, 0.0, 120.0);
  sand.top = {0.0361, 5.0, 35.0, 90.0, 1.0, 0.01, 50.0, 0.0, 0.0};
  sand.bottom = {0.0361, 5.0, 36.0, 90.0, 1.0, 0.01, 50.0, 0.0, 0.0};
  SoilLayer& rock = add_layer(9, 120.0, 240.0);
  rock.top = {0.08, 1000.0, 30.0, 500.0, 2.0e5, 5.0e-4, 50.0, 20.0, 300.0};
  rock.bottom = {0.08, 1200.0, 30.0, 500.0, 2.0e5, 5.0e-4, 50.0, 20.0, 300.0};
  SoilLayer& clay = add_layer(10, 240.0, 360.0);
  clay.top = {0.04, 15.0, 10.0, 500.0, 3.0, 0.005, 9.0, 0.0, 0.0};
  clay.bottom = clay.top;
  in().n_py_requests = 2;
  in().py_requests[0].pile_group = 1;
  in().py_requests[0].depth = 36.0;
  in().py_requests[1].pile_group = 2;
  // The second request lies just below the sand-rock boundary at 120.
  in().py_requests[1].depth = 120.5;
  echo_soil(*model_, reports_);
  // The whole output is compared byte for byte with the stored file, so any change in layout needs
  // that file updated too.
  EXPECT_EQ(output(), test_data("echo/data/echo2_table_f.txt"));
}

TEST_F(EchoSoilTest, TenLayersPrintTheCountAsAnAsterisk) {
  // Ten touching layers of model 1, each 10 thick, running from 0 to 100.
  for (int l = 0; l < 10; ++l) add_layer(1, 10.0 * l, 10.0 * (l + 1));
  echo_soil(*model_, reports_);
  const std::string text = output();
  // With ten layers the count prints as a single asterisk, while the per-layer heading still shows
  // the number 10.
  EXPECT_NE(text.find("\n         * LAYER(S) OF SOIL\n"), std::string::npos);
  EXPECT_NE(text.find("\n         LAYER 10\n"), std::string::npos);
  EXPECT_EQ(model_->work.soil.ns, 20);
}

TEST_F(EchoSoilTest, WithoutLayersOnlyTheNoticeIsPrinted) {
  echo_soil(*model_, reports_);
  // With no layers, only the heading and the notice are written, and the profile stays empty.
  EXPECT_EQ(output(), "\n\n\n     * TABLE F *   SOIL DATA\n\n       NO SOIL LAYERS DEFINED\n");
  EXPECT_EQ(model_->work.soil.ns, 0);
}

TEST_F(EchoSoilTest, CurveRequestsArePrintedOnlyForPyYes) {
  struct Case {
    int kpyop;
    int n_requests;
    std::string tail;
  };
  const std::string title = "\n\n     * DATA TO PRINT GENERATED P-Y CURVES *\n";
  // KPYOP 0 and -1 suppress the request block even when there is a request. KPYOP 1 prints its
  // title even when there are no requests.
  for (const Case& c : {Case{0, 1, ""}, Case{-1, 1, ""}, Case{1, 0, title}}) {
    fresh_model(1);
    in().control.kpyop = c.kpyop;
    in().n_py_requests = c.n_requests;
    echo_soil(*model_, reports_);
    EXPECT_EQ(output(),
              "\n\n\n     * TABLE F *   SOIL DATA\n\n       NO SOIL LAYERS DEFINED\n" + c.tail)
        << "KPYOP " << c.kpyop;
  }
}

// ---- Table G

TEST_F(EchoSoilTest, InputPyCurvesArePrintedAndCopied) {
  // Option 1 turns on both the printing and the copy into the working tables. The next test shows
  // that option 2 does neither.
  in().control.py_curves_option = 1;
  in().n_py_curve_sets = 1;
  PyCurveSet& set = in().py_curve_sets[0];
  set.n_curves = 1;
  InputPyCurve& curve = set.curves[0];
  curve.x = 24.0;
  curve.n_points = 3;
  curve.p = {0.0, 150.5, 300.0};
  curve.y = {0.0, 0.25, 1.5};
  echo_input_py_curves(*model_, reports_);
  EXPECT_EQ(output(), test_data("echo/data/echo2_table_g.txt"));
  // The input curves must appear unchanged in the working tables, which is where later stages read
  // them.
  const WorkingTables& w = model_->work;
  EXPECT_EQ(w.n_py_curve_sets, 1);
  EXPECT_EQ(w.py_curves[0].n_curves, 1);
  EXPECT_EQ(w.py_curves[0].curves[0].x, 24.0);
  EXPECT_EQ(w.py_curves[0].curves[0].n_points, 3);
  EXPECT_EQ(w.py_curves[0].curves[0].p[1], 150.5);
  EXPECT_EQ(w.py_curves[0].curves[0].y[2], 1.5);
}

TEST_F(EchoSoilTest, InputPyCurvesNeedTheirOption) {
  in().control.py_curves_option = 2;
  in().n_py_curve_sets = 1;
  in().py_curve_sets[0].n_curves = 1;
  echo_input_py_curves(*model_, reports_);
  EXPECT_EQ(output(), "");
  EXPECT_EQ(model_->work.n_py_curve_sets, 0);
}

// ---- Tables H and I

void one_user_curve(int& n_curves, UserCurve& curve) {
  // Fills one curve of three points running from negative through zero to positive. The same curve
  // is used for both Table H and Table I.
  n_curves = 1;
  curve.n_points = 3;
  curve.force = {-5000.0, 0.0, 12000.0};
  curve.displacement = {-0.25, 0.0, 0.5};
}

TEST_F(EchoSoilTest, UserLoadSettlementCurves) {
  in().control.ls_curves_option = 1;
  one_user_curve(in().n_ls_curves, in().ls_curves[0]);
  // The status is passed by reference. On success the echo returns true and leaves it at 0.
  int status = 0;
  EXPECT_TRUE(echo_load_settlement_curves(*model_, reports_, status));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(output(), test_data("echo/data/echo2_table_h.txt"));
}

TEST_F(EchoSoilTest, UserTorqueRotationCurves) {
  in().control.tr_curves_option = 1;
  one_user_curve(in().n_tr_curves, in().tr_curves[0]);
  int status = 0;
  EXPECT_TRUE(echo_torque_rotation_curves(*model_, reports_, status));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(output(), test_data("echo/data/echo2_table_i.txt"));
}

TEST_F(EchoSoilTest, WithoutUserCurvesOnlyTheTitlesArePrinted) {
  int status = 0;
  EXPECT_TRUE(echo_load_settlement_curves(*model_, reports_, status));
  EXPECT_TRUE(echo_torque_rotation_curves(*model_, reports_, status));
  // With the options off and no curves, both titles are still written, in the order of the two
  // calls.
  EXPECT_EQ(output(),
            "\n\n\n     * TABLE H *   AXIAL LOAD VS SETTLEMENT \n"
            "\n\n\n     * TABLE I *   TORS. MOM. VS ANGLE ROT. \n");
}

// Piles with curve number 0 take the generated curve of their property, -(property), but
// only when the soil has layers; the group records and the working table agree.
TEST_F(EchoSoilTest, PilesWithoutUserCurvesAreMarkedForGeneratedCurves) {
  struct Case {
    int n_layers;
    std::array<int, 3> expected;
  };
  // With one layer, piles with curve 0 get -(property); for example, pile 1 with property 2 gets
  // -2, while pile 2 keeps its curve 1. With no layers nothing changes.
  for (const Case& c : {Case{1, {-2, 1, -3}}, Case{0, {0, 1, 0}}}) {
    fresh_model(1);
    for (int l = 0; l < c.n_layers; ++l) add_layer(1, 0.0, 100.0);
    in().n_groups = 3;
    // The group records and the working pile table are given the same values. The marking must
    // land in the working table only, and the input must stay as read.
    model_->work.n_piles = 3;
    const std::array<int, 3> props{2, 1, 3};
    const std::array<int, 3> curves{0, 1, 0};
    for (int i = 0; i < 3; ++i) {
      in().groups[i].property = props[i];
      in().groups[i].ls_curve = curves[i];
      in().groups[i].tr_curve = curves[i];
      model_->work.piles[i].property = props[i];
      model_->work.piles[i].ls_curve = curves[i];
      model_->work.piles[i].tr_curve = curves[i];
    }
    int status = 0;
    EXPECT_TRUE(echo_load_settlement_curves(*model_, reports_, status));
    EXPECT_TRUE(echo_torque_rotation_curves(*model_, reports_, status));
    EXPECT_EQ(status, 0);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(testing::Message() << c.n_layers << " layers, pile " << i + 1);
      EXPECT_EQ(model_->work.piles[i].ls_curve, c.expected[i]);
      EXPECT_EQ(model_->work.piles[i].tr_curve, c.expected[i]);
      EXPECT_EQ(in().groups[i].ls_curve, curves[i]);  // the input stays as read
      EXPECT_EQ(in().groups[i].tr_curve, curves[i]);
    }
  }
}

// A property number read as the most negative integer has no negative counterpart: the
// marker keeps it rather than overflowing.
TEST_F(EchoSoilTest, MarkingAPileWithTheMostNegativePropertyNumberDoesNotOverflow) {
  add_layer(1, 0.0, 100.0);
  in().n_groups = 1;
  model_->work.n_piles = 1;
  // The negation of INT_MIN does not fit in an int, so the expected curve number stays INT_MIN.
  model_->work.piles[0].property = std::numeric_limits<int>::min();
  int status = 0;
  EXPECT_TRUE(echo_load_settlement_curves(*model_, reports_, status));
  EXPECT_EQ(model_->work.piles[0].ls_curve, std::numeric_limits<int>::min());
}

// ---- Table J

TEST_F(EchoSoilTest, MomentCurvatureSets) {
  // Option 1 turns on Table J. The next test leaves the option at its default and expects no
  // output.
  in().control.mc_option = 1;
  in().n_mc_sets = 1;
  MomentCurvatureSet& set = in().mc_sets[0];
  set.n_curves = 1;
  set.curves[0].axial_load = 1500.0;
  set.curves[0].n_points = 2;
  set.curves[0].moment = {0.0, 2.5e6};
  set.curves[0].curvature = {0.0, 1.0e-4};
  echo_moment_curvature(*model_, reports_);
  EXPECT_EQ(output(), test_data("echo/data/echo2_table_j.txt"));
}

TEST_F(EchoSoilTest, MomentCurvatureNeedsItsOption) {
  in().n_mc_sets = 1;
  echo_moment_curvature(*model_, reports_);
  EXPECT_EQ(output(), "");
}

// ---- Table K

class ReductionFactorsTest : public EchoSoilTest {
 protected:
  // Two piles of diameter 1 in line along Y, 3 diameters apart, with the factors of their
  // group records in force; load case 1 pulls along (hy, hz) when `with_case`.
  void two_piles(int analysis_type, int option, bool with_case, double hy, double hz) {
    // Each call builds a new model, so every loop case in these tests starts clean. The analysis
    // type set by the base fixture is then overridden.
    fresh_model(1);
    in().control.analysis_type = analysis_type;
    in().control.reduction_factor_option = option;
    in().n_groups = 2;
    WorkingTables& w = model_->work;
    w.n_piles = 2;
    // Pile 1 stays at Y = 0 and pile 2 sits at Y = 3. With a diameter of 1 that spacing is 3
    // diameters.
    w.piles[1].y = 3.0;
    w.properties[0].sections[0].diameter = 1.0;
    PileMultipliers& m = w.multipliers;
    // Each pile and direction gets a distinct multiplier, so the given-factor table shows which
    // value lands in which column.
    m.p_y[0] = 0.8;
    m.p_y[1] = 0.7;
    m.p_z[0] = 0.9;
    m.y_z[1] = 0.95;
    m.p_plane[0] = 0.6;
    m.p_plane[1] = 0.5;
    // Without a load case no force direction exists, and DirectionSigns expects (+) for both
    // directions.
    if (!with_case) return;
    in().case_header.n_load_cases = 1;
    LoadCase& lc = in().load_cases[0];
    lc.scale_factor = 1.0;
    lc.n_concentrated = 1;
    // The signs of hy and hz give the printed direction signs, and a zero component counts as (+).
    lc.concentrated[0].horizontal_y = hy;
    lc.concentrated[0].horizontal_z = hz;
  }
};

// Option 1 computes the factors: moving toward -Y the pile at Y = 0 leads (0.7 3^0.26) and the
// one at Y = 3 trails (0.48 3^0.38); along Z they stand side by side (0.64 3^0.34).
TEST_F(ReductionFactorsTest, EstimatedFactorsCarryTheSignsOfLoadCaseOne) {
  two_piles(3, 1, true, -100.0, 50.0);
  echo_reduction_factors(*model_, reports_);
  EXPECT_EQ(output(), test_data("echo/data/echo2_table_k_3d_estimated.txt"));
}

TEST_F(ReductionFactorsTest, DirectionSigns) {
  struct Case {
    bool with_case;
    double hy, hz;
    std::string y_sign, z_sign;
  };
  // Cases: (-100, 50) gives (-) and (+); (0, -1) gives (+) and (-); (20, 0) gives (+) for both;
  // with no load case both are (+).
  for (const Case& c : {Case{true, -100.0, 50.0, "(-)", "(+)"}, Case{true, 0.0, -1.0, "(+)", "(-)"},
                        Case{true, 20.0, 0.0, "(+)", "(+)"}, Case{false, 0.0, 0.0, "(+)", "(+)"}}) {
    two_piles(3, 1, c.with_case, c.hy, c.hz);
    echo_reduction_factors(*model_, reports_);
    const std::string text = output();
    EXPECT_NE(text.find("THE DIRECTION OF Y-FORCE " + c.y_sign + "\n"), std::string::npos)
        << c.hy << ", " << c.hz;
    EXPECT_NE(text.find("THE DIRECTION OF Z-FORCE " + c.z_sign + "\n"), std::string::npos)
        << c.hy << ", " << c.hz;
  }
}

TEST_F(ReductionFactorsTest, GivenFactorsAlongEachDirection) {
  two_piles(3, 2, true, -100.0, 50.0);
  echo_reduction_factors(*model_, reports_);
  EXPECT_EQ(output(), test_data("echo/data/echo2_table_k_3d_given.txt"));
}

TEST_F(ReductionFactorsTest, TwoDimensionalFactorsForAnyNonzeroOption) {
  // In two dimensions, options 2, 3 and -1 print the same table. In three dimensions, options 3
  // and -1 print nothing, as NothingPrintedWithoutTheOption checks.
  for (int option : {2, 3, -1}) {
    two_piles(2, option, true, -100.0, 0.0);
    echo_reduction_factors(*model_, reports_);
    EXPECT_EQ(output(), test_data("echo/data/echo2_table_k_2d.txt")) << "option " << option;
  }
  // Option 1 computes them along the plane with the sign of the Y force: the leading and
  // trailing factors of two piles in line.
  two_piles(2, 1, true, -100.0, 0.0);
  echo_reduction_factors(*model_, reports_);
  const std::string text = output();
  // Pile 1 at Y = 0 leads toward -Y: 0.7 * 3^0.26 = 0.7 * 1.3306 = 0.9314. Pile 2 trails: 0.48 *
  // 3^0.38 = 0.48 * 1.5181 = 0.7287.
  EXPECT_NE(text.find("                1           0.9314       1.0000 \n"), std::string::npos);
  EXPECT_NE(text.find("                2           0.7287       1.0000 \n"), std::string::npos);
}

TEST_F(ReductionFactorsTest, NothingPrintedWithoutTheOption) {
  struct Case {
    int analysis_type, option;
  };
  // Table K is printed only for option 1 or 2 in three dimensions, or any nonzero option in two
  // dimensions. Every other combination must print nothing.
  for (const Case& c : {Case{3, 0}, Case{3, 3}, Case{3, -1}, Case{2, 0}}) {
    two_piles(c.analysis_type, c.option, true, 1.0, 1.0);
    echo_reduction_factors(*model_, reports_);
    EXPECT_EQ(output(), "") << "analysis type " << c.analysis_type << ", option " << c.option;
  }
}

}  // namespace
}  // namespace tovek8
