// The axial curves file of a two-layer profile against its golden listing: the t-z curves of
// pass 1 and the q-w curve of pass 2, in English and SI labels.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "soil/load_settlement.h"
#include "tests/soil/axial_curve_fixture.h"
#include "tests/test_support.h"

namespace tovek8 {
namespace {

// Soft clay (c 3 -> 6 psi, e50 0.02) from X = 0 to 120 in over sand (34 degrees) to 480 in;
// a driven pile of 300 in with its head at X = 12, two sections of 16 and 14 in.
class AxialCurvesFile : public AxialCurveTest {
 protected:
  void build(int units) {
    SetUp();
    set_units(units);
    LayerValues clay_top, clay_bottom, sand;
    clay_top.unit_weight = clay_bottom.unit_weight = 0.0318;
    clay_top.c = 3.0;
    clay_bottom.c = 6.0;
    clay_top.e50 = clay_bottom.e50 = 0.02;
    sand.unit_weight = 0.0365;
    sand.phi_degrees = 34.0;
    add_layer(1, 0.0, 120.0, clay_top, clay_bottom);
    add_layer(4, 120.0, 480.0, sand);
    const int c = add_property(1, 300.0, 29.0e6, 20,
                               {{150.0, 16.0, 25.0, 1.0e10}, {300.0, 14.0, 20.0, 1.0e10}});
    add_pile(c, 12.0);
  }
  std::string listing() {
    LoadSettlementCurve curve;
    EXPECT_EQ(generate_load_settlement_curves(model(), reports_, 1, curve), 0);
    std::ostringstream out;
    for (const std::string& line : lines(kAxialCurvesUnit)) out << line << '\n';
    return out.str();
  }
};

TEST_F(AxialCurvesFile, EnglishListingMatchesTheGoldenFile) {
  build(1);
  EXPECT_EQ(listing(), test_support::test_data("soil/golden/axial_curves_english.expected"));
}

TEST_F(AxialCurvesFile, SiLabelsInTheUnitLines) {
  build(2);
  const std::vector<std::string> out = test_support::lines_of(listing());
  ASSERT_EQ(out.size(), 109u);
  EXPECT_EQ(out[5], std::string(32, ' ') + "( M.)" + std::string(12, ' ') + "(KPA)" +
                        std::string(11, ' ') + "( M.)");
  EXPECT_EQ(out[98], "          (KN.)              ( M.)");
}

}  // namespace
}  // namespace tovek8
