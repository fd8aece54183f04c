// Tests of the p-multipliers of closely spaced piles.
#include "group/reduction_factors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "report/report_buffer.h"

namespace tovek8 {
namespace {

// A three-dimensional group of vertical piles of diameter 1 at the given (Y, Z) positions.
class ReductionFactors : public ::testing::Test {
 protected:
  void place(std::initializer_list<std::pair<double, double>> positions, double diameter = 1.0) {
    model->input.control.analysis_type = 3;
    model->work.properties[0].sections[0].diameter = diameter;
    model->work.n_piles = 0;
    for (const auto& [y, z] : positions) {
      PileData& p = model->work.piles[model->work.n_piles++];
      p.y = y;
      p.z = z;
      p.pile_count = 1.0;
    }
    model->work.multipliers.fill(1.0);
  }
  double p_plane(int pile) const { return model->work.multipliers.p_plane[pile - 1]; }
  double p_z(int pile) const { return model->work.multipliers.p_z[pile - 1]; }

  std::unique_ptr<AnalysisModel> model = std::make_unique<AnalysisModel>();
  std::unique_ptr<ReductionFactorWorkspace> work = std::make_unique<ReductionFactorWorkspace>();
};

// The worked values of the three laws at 3 diameters.
TEST_F(ReductionFactors, TwoPilesThreeDiametersApart) {
  const double side = 0.6399999856948853 * std::pow(3.0, 0.3400000035762787);
  const double lead = 0.699999988079071 * std::pow(3.0, 0.25999999046325684);
  const double trail = 0.47999998927116394 * std::pow(3.0, 0.3799999952316284);
  EXPECT_NEAR(side, 0.9298, 5e-5);
  EXPECT_NEAR(lead, 0.9314, 5e-5);
  EXPECT_NEAR(trail, 0.7287, 5e-5);

  struct Case {
    const char* name;
    std::pair<double, double> first, second;
    double direction, expect_first, expect_second;
  };
  const Case cases[] = {
      {"side by side", {0, 0}, {0, 3}, 1.0, side, side},
      {"in line, moving toward +Y: the front pile leads", {0, 0}, {3, 0}, 1.0, trail, lead},
      {"in line, moving toward -Y: the roles exchange", {0, 0}, {3, 0}, -1.0, lead, trail},
      {"in line beyond 8 diameters", {0, 0}, {8.01, 0}, 1.0, 1.0, 1.0},
      {"side by side beyond 5 diameters", {0, 0}, {0, 5.01}, 1.0, 1.0, 1.0},
      {"side by side at 4.5 diameters, law above 1", {0, 0}, {0, 4.5}, 1.0, 1.0, 1.0},
  };
  for (const auto& c : cases) {
    place({c.first, c.second});
    compute_reduction_factors_y(*model, c.direction, *work);
    EXPECT_DOUBLE_EQ(p_plane(1), c.expect_first) << c.name;
    EXPECT_DOUBLE_EQ(p_plane(2), c.expect_second) << c.name;
    EXPECT_EQ(model->work.multipliers.y_plane[0], 1.0) << c.name;
  }
}

TEST_F(ReductionFactors, SinglePileIsNotReduced) {
  place({{5, 5}});
  compute_reduction_factors_y(*model, 1.0, *work);
  compute_reduction_factors_z(*model, 1.0, *work);
  EXPECT_EQ(p_plane(1), 1.0);
  EXPECT_EQ(p_z(1), 1.0);
}

// Along Z the roles of Y and Z exchange: piles in line along Z lead and trail.
TEST_F(ReductionFactors, MovementAlongZ) {
  place({{0, 0}, {0, 3}, {3, 0}});
  compute_reduction_factors_z(*model, 1.0, *work);
  const double lead = 0.699999988079071 * std::pow(3.0, 0.25999999046325684);
  const double trail = 0.47999998927116394 * std::pow(3.0, 0.3799999952316284);
  const double side = 0.6399999856948853 * std::pow(3.0, 0.3400000035762787);
  // Pile 1 trails pile 2 and stands beside pile 3; pile 2 leads pile 1 and is at a skew to 3.
  EXPECT_DOUBLE_EQ(p_z(1), trail * side);
  EXPECT_DOUBLE_EQ(p_z(2), lead * pair_reduction_factor(3.0, -3.0, 1.0));
  EXPECT_DOUBLE_EQ(p_z(3), side * pair_reduction_factor(-3.0, 3.0, 1.0));
  EXPECT_EQ(model->work.multipliers.y_z[0], 1.0);
}

// At a skew the law mixes the in-line and side-by-side values with the angle.
TEST(PairReductionFactor, SkewMixesTheLawsByAngle) {
  const double da = 2.0, dc = 1.5, s = 2.5;
  const double theta = std::atan(dc / da);
  const double side = 0.6399999856948853 * std::pow(s, 0.3400000035762787);
  const double lead = 0.699999988079071 * std::pow(s, 0.25999999046325684);
  const double trail = 0.47999998927116394 * std::pow(s, 0.3799999952316284);
  EXPECT_DOUBLE_EQ(pair_reduction_factor(da, dc, 1.0),
                   std::hypot(lead * std::cos(theta), side * std::sin(theta)));
  EXPECT_DOUBLE_EQ(pair_reduction_factor(-da, dc, 1.0),
                   std::hypot(trail * std::cos(theta), side * std::sin(theta)));
  EXPECT_EQ(pair_reduction_factor(6.0, 6.0, 1.0), 1.0);  // 8.49 diameters apart
}

// Two-dimensional rows: the piles of a row sit across it at 0, +s, -s, ... (odd count) or
// +s/2, -s/2, +1.5s, ... (even count), so a row of 2 at 3 diameters is a side-by-side pair.
TEST_F(ReductionFactors, TwoDimensionalRowsSpreadTheirPilesAcross) {
  model->input.control.analysis_type = 2;
  model->work.properties[0].sections[0].diameter = 2.0;
  model->work.n_piles = 2;
  model->work.piles[0] = PileData{};
  model->work.piles[0].y = 0.0;
  model->work.piles[0].pile_count = 2.0;
  model->work.piles[0].spacing = 6.0;
  model->work.piles[1] = PileData{};
  model->work.piles[1].y = 100.0;  // far away in line
  model->work.piles[1].pile_count = 3.0;
  model->work.piles[1].spacing = 6.0;
  compute_reduction_factors_y(*model, 1.0, *work);
  const double side3 = 0.6399999856948853 * std::pow(3.0, 0.3400000035762787);
  const double side6 = 0.6399999856948853 * std::pow(6.0, 0.3400000035762787);
  EXPECT_DOUBLE_EQ(p_plane(1), side3);
  // Row of 3 at 0, +3, -3 diameters: the middle pile has two neighbours at 3, the outer ones
  // one at 3 and one at 6 (beyond 5: no reduction).
  EXPECT_DOUBLE_EQ(p_plane(2), (side3 * side3 + side3 + side3) / 3.0);
  EXPECT_LT(side6, 2.0);  // keeps the reach test meaningful
}

TEST_F(ReductionFactors, NoDiameterNoReduction) {
  place({{0, 0}, {0, 3}}, 0.0);
  model->work.multipliers.p_plane[0] = 0.5;
  compute_reduction_factors_y(*model, 1.0, *work);
  EXPECT_EQ(p_plane(1), 1.0);
  EXPECT_EQ(p_plane(2), 1.0);
}

// Cap movement purely along Y gives the along-Y factors; a movement at 45 degrees combines
// both directions; no movement and no load falls back to Y.
TEST_F(ReductionFactors, RefreshCombinesByDirectionOfMovement) {
  model->input.control.reduction_factor_option = 1;
  place({{0, 0}, {3, 0}});
  const double lead = 0.699999988079071 * std::pow(3.0, 0.25999999046325684);
  const double trail = 0.47999998927116394 * std::pow(3.0, 0.3799999952316284);
  const double side = 0.6399999856948853 * std::pow(3.0, 0.3400000035762787);
  refresh_reduction_factors(*model, 0.5, 0.0, 0.0, 0.0, *work);
  EXPECT_DOUBLE_EQ(p_plane(2), lead);
  refresh_reduction_factors(*model, -0.5, 0.0, 0.0, 0.0, *work);
  EXPECT_DOUBLE_EQ(p_plane(2), trail);
  refresh_reduction_factors(*model, 0.0, 0.0, 0.0, 0.0, *work);
  EXPECT_DOUBLE_EQ(p_plane(2), lead);
  // Load along Z when the cap has not moved yet: the along-Z factor (side by side).
  refresh_reduction_factors(*model, 0.0, 0.0, 0.0, -10.0, *work);
  EXPECT_DOUBLE_EQ(p_plane(2), side);
  const double c = std::sqrt(0.5);
  refresh_reduction_factors(*model, 1.0, 1.0, 0.0, 0.0, *work);
  EXPECT_DOUBLE_EQ(p_plane(1), std::sqrt((c * side) * (c * side) + (c * trail) * (c * trail)));
  EXPECT_DOUBLE_EQ(model->work.multipliers.y_plane[0], 1.0);
}

// With an option other than 1 the directional tables keep the values they were given.
TEST_F(ReductionFactors, OtherOptionsCombineTheGivenFactors) {
  model->input.control.reduction_factor_option = 2;
  place({{0, 0}, {3, 0}});
  model->work.multipliers.p_y[0] = 0.6;
  model->work.multipliers.p_z[0] = 0.8;
  refresh_reduction_factors(*model, 3.0, -4.0, 0.0, 0.0, *work);
  EXPECT_DOUBLE_EQ(p_plane(1), std::sqrt((0.8 * 0.8) * (0.8 * 0.8) + (0.6 * 0.6) * (0.6 * 0.6)));
}

TEST_F(ReductionFactors, PrintedTable) {
  place({{0, 0}, {0, 3}});
  compute_reduction_factors_y(*model, 1.0, *work);
  ReportBuffer out;
  write_reduction_factor_table(*model, out);
  const auto lines = out.lines_of(kOutputUnit);
  ASSERT_EQ(lines.size(), 8U);
  EXPECT_EQ(lines[1],
            "       REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS, COMBINED Y AND Z DIRECTIONS");
  EXPECT_EQ(lines[4], "            GROUP NO     P-FACTOR     Y-FACTOR        ");
  EXPECT_EQ(lines[6], "                1           0.9298       1.0000 ");
  EXPECT_EQ(out.lines_of(kSummaryUnit), lines);
}

}  // namespace
}  // namespace tovek8
