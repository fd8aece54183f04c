// Tables H and I with the curves generated for the pile properties whose piles name no user
// curve: their order, listing and plot records, the working tables, and the errors that end
// the echo.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "echo/echo_tables.h"
#include "group/prepare_piles.h"
#include "pile/prepare_properties.h"
#include "soil/axial_soil.h"
#include "soil/prepare_soil.h"
#include "tests/echo/echo_test_fixture.h"
#include "tests/test_support.h"

namespace tovek8 {
namespace {

using test_support::lines_of;

// Soft clay to 600 in; property 1 a 300 in pile of 12 in, property 2 a 400 in pile of 16 in;
// piles of properties 2, 1, 2 with curve numbers 0, 0, 0 (pile 3 names user curve 1 when
// `user_third` is set).
class EchoAxialCurves : public EchoTableTest {
 protected:
  void build(int analysis_type, double gj) {
    fresh_model(1);
    ASSERT_TRUE(reports_.open(kPlotUnit, (dir_ / "plot.txt").string()));
    InputRecords& r = in();
    r.control.analysis_type = analysis_type;
    r.control.units_system = 1;
    r.n_layers = 1;
    SoilLayer& clay = r.layers[0];
    clay.soil_model = 1;
    clay.x_top = 0.0;
    clay.x_bottom = 600.0;
    for (auto* v : {&clay.top, &clay.bottom}) {
      (*v)[0] = 0.0347;  // unit weight
      (*v)[1] = 5.0;     // c
      (*v)[5] = 0.01;    // e50
      (*v)[7] = 1.5;     // side friction
    }
    r.n_cross_sections = 2;
    const double diameters[] = {12.0, 16.0};
    for (int s = 0; s < 2; ++s) {
      r.cross_sections[s].values[kDiameter] = diameters[s];
      r.cross_sections[s].values[kArea] = 20.0 + 10.0 * s;
      r.cross_sections[s].values[kGJ] = gj;
    }
    r.n_properties = 2;
    const double lengths[] = {300.0, 400.0};
    for (int p = 0; p < 2; ++p) {
      PileProperty& prop = r.properties[p];
      prop.n_sections = 1;
      prop.inc = 20;
      prop.length = lengths[p];
      prop.elastic_modulus = 29.0e6;
      prop.pile_type = 1;
      prop.sections[0].to = lengths[p];
      prop.sections[0].cross_section = p + 1;
    }
    r.n_groups = 3;
    const int props[] = {2, 1, 2};
    for (int i = 0; i < 3; ++i) r.groups[i].property = props[i];
    prepare_soil_profile(*model_);
    prepare_property_tables(*model_);
    prepare_pile_table(*model_);
  }

  std::vector<std::string> plot() {
    reports_.close(kPlotUnit);
    return lines_of(test_support::read_file(dir_ / "plot.txt"));
  }
};

TEST_F(EchoAxialCurves, EveryMarkedPropertyGetsItsCurveInPropertyOrder) {
  build(3, 1.0e9);
  int status = 0;
  ASSERT_TRUE(echo_load_settlement_curves(*model_, reports_, status));
  EXPECT_EQ(status, 0);
  for (int p = 0; p < 2; ++p) {
    const LoadSettlementCurve& c = model_->work.ls_generated[p];
    ASSERT_EQ(c.n_points, 19);
    EXPECT_EQ(c.load[9], 0.0);
    EXPECT_GT(c.load[18], 0.0);
  }
  // The longer, wider pile of property 2 carries more.
  EXPECT_GT(model_->work.ls_generated[1].load[18], model_->work.ls_generated[0].load[18]);
  EXPECT_EQ(model_->work.piles[0].ls_curve, -2);
  EXPECT_EQ(model_->work.piles[1].ls_curve, -1);

  const std::vector<std::string> out = lines_of(output());
  const std::vector<std::string> head(out.begin(), out.begin() + 11);
  const std::vector<std::string> expected_head = {
      "", "",
      "", "     * TABLE H *   AXIAL LOAD VS SETTLEMENT ",
      "", "     LOAD-SETTLEMENT CURVES GENERATED INTERNALLY ",
      "", "       NUM OF CURVES  2",
      "", "        CURVE  1          NUM OF POINTS 19",
      ""};
  EXPECT_EQ(head, expected_head);
  EXPECT_EQ(out[11], "            POINT        AXIAL LOAD,LBS       SETTLEMENT, IN");
  EXPECT_EQ(out[21], "             10                0.00000              0.00000 ");
  EXPECT_EQ(out[31], "");
  EXPECT_EQ(out[32], "        CURVE  2          NUM OF POINTS 19");
  ASSERT_EQ(out.size(), 54u);

  const std::vector<std::string> p = plot();
  ASSERT_EQ(p.size(), 2u + 2u * 20u);
  EXPECT_EQ(p[0], "     * LOAD-SETTLEMENT CURVES *");
  EXPECT_EQ(p[1], "         2");
  EXPECT_EQ(p[2], "         1    1   19");
  // b10, I5, b11, R15.8, b9, R15.8 and the blank of the line's end.
  EXPECT_EQ(p[12], std::string(13, ' ') + "10" + std::string(16, ' ') + "0.00000000" +
                       std::string(14, ' ') + "0.00000000 ");
  EXPECT_EQ(p[22], "         2    2   19");
}

TEST_F(EchoAxialCurves, PropertiesOfUserCurvePilesOnlyAreNotGenerated) {
  build(3, 1.0e9);
  InputRecords& r = in();
  r.control.ls_curves_option = 1;
  r.n_ls_curves = 1;
  r.ls_curves[0].n_points = 2;
  r.ls_curves[0].displacement = {0.0, 1.0};
  r.ls_curves[0].force = {0.0, 1000.0};
  model_->work.piles[1].ls_curve = 1;  // the only pile of property 1 names a user curve
  int status = 0;
  ASSERT_TRUE(echo_load_settlement_curves(*model_, reports_, status));
  EXPECT_EQ(model_->work.ls_generated[0].n_points, 0);
  EXPECT_EQ(model_->work.ls_generated[1].n_points, 19);
  const std::string text = output();
  EXPECT_NE(text.find("       NUM OF CURVES  1\n\n        CURVE  2 "), std::string::npos);
}

TEST_F(EchoAxialCurves, AGeneratorErrorEndsTheTableWithItsCode) {
  build(3, 1.0e9);
  model_->work.soil.e50 = {};  // a driven pile's clay tip without a strain at 50% stress
  int status = 0;
  EXPECT_FALSE(echo_load_settlement_curves(*model_, reports_, status));
  EXPECT_EQ(status, kZeroTipStrain50Axial);
  const std::string text = output();
  EXPECT_NE(text.find("THE VALUE OF E50 AT TIP OF PILE IS EQUAL TO ZERO, LS CURVE"),
            std::string::npos);
  EXPECT_EQ(text.find("GENERATED INTERNALLY"), std::string::npos);
  EXPECT_TRUE(plot().empty());
}

TEST_F(EchoAxialCurves, TorqueRotationCurvesAndTheirPlotRecords) {
  build(3, 1.0e9);
  int status = 0;
  ASSERT_TRUE(echo_torque_rotation_curves(*model_, reports_, status));
  EXPECT_EQ(model_->work.tr_generated[0].n_points, 19);
  EXPECT_EQ(model_->work.piles[2].tr_curve, -2);
  const std::vector<std::string> out = lines_of(output());
  EXPECT_EQ(out[5], "     TORQUE-ROTATION CURVES GENERATED INTERNALLY ");
  EXPECT_EQ(out[11], "            POINT        TORS.MOMEN,LBS-IN     ROT. ANGLE,Rad.");
  EXPECT_EQ(plot()[0], "     * TORQUE-ROTATION CURVES *");
}

// Without GJ the twist of a pile is undefined: the three-dimensional analysis stops with its
// own code after the message; the plane analysis, which never twists a pile, goes on without
// the curve.
TEST_F(EchoAxialCurves, SectionsWithoutGjStopOnlyTheThreeDimensionalAnalysis) {
  for (const int type : {3, 2}) {
    SCOPED_TRACE(type);
    build(type, 0.0);
    int status = 0;
    EXPECT_EQ(echo_torque_rotation_curves(*model_, reports_, status), type == 2);
    EXPECT_EQ(status, type == 2 ? 0 : kZeroTorsionalRigidity);
    const std::string text = output();
    const auto messages = [&text] {
      int n = 0;
      for (auto at = text.find("GJ(TORSIONAL RIGIDITY) IS ZERO"); at != std::string::npos;
           at = text.find("GJ(TORSIONAL RIGIDITY) IS ZERO", at + 1))
        ++n;
      return n;
    };
    // 3D stops at the first property; 2D reports both and generates neither.
    EXPECT_EQ(messages(), type == 2 ? 2 : 1);
    EXPECT_EQ(text.find("GENERATED INTERNALLY"), std::string::npos);
    EXPECT_EQ(model_->work.tr_generated[0].n_points, 0);
    EXPECT_EQ(model_->work.tr_generated[1].n_points, 0);
    reports_.close(kPlotUnit);
  }
}

}  // namespace
}  // namespace tovek8
