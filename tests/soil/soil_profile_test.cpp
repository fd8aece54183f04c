// Tests of the soil profile interpolators, the averaged unit weight and strength, and the
// diameter of a pile at a depth.
#include "soil/soil_profile.h"

#include <gtest/gtest.h>

#include <memory>

#include "report/report_buffer.h"

namespace tovek8 {
namespace {

// Three layers: 0-10 (k 100 -> 200, c 2 -> 4), 10-25 (k 0 -> 600, c 6 -> 9), 25-40 (k 300,
// c 0 -> 12); unit weights 0.05 -> 0.06, 0.07, 0.08 -> 0.1.
class SoilProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const double x[] = {0, 10, 10, 25, 25, 40};
    const double k[] = {100, 200, 0, 600, 300, 300};
    const double c[] = {2, 4, 6, 9, 0, 12};
    const double g[] = {0.05, 0.06, 0.07, 0.07, 0.08, 0.1};
    const double phi[] = {0.5, 0.6, 0.0, 0.0, 0.7, 0.8};
    soil_.ns = 6;
    for (int i = 0; i < 6; ++i) {
      soil_.x[i] = x[i];
      soil_.k[i] = k[i];
      soil_.c[i] = c[i];
      soil_.unit_weight[i] = g[i];
      soil_.phi[i] = phi[i];
      soil_.Er[i] = k[i] * 10;
      soil_.e50[i] = k[i] / 1e4;
      soil_.rqd[i] = k[i] / 10;
    }
  }
  SoilProfile soil_;
  ReportBuffer reports_;
};

TEST_F(SoilProfileTest, ColumnsInterpolateWithTheBoundaryRules) {
  struct Case {
    double x;
    double k;  // also Er / 10, e50 * 1e4, rqd * 10
    double strength;
  };
  const Case cases[] = {
      {5.0, 150.0, 3.0},    // inside layer 1
      {0.0, 100.0, 2.0},    // the ground surface
      {-4.0, 60.0, 1.2},    // above the profile: layer 1's trend extended
      {10.0, 200.0, 6.0},   // boundary, lower k 0: the upper value; strength: the lower
      {25.0, 450.0, 9.0},   // boundary, both given: the mean; lower strength 0: the upper
      {17.5, 300.0, 7.5},   // inside layer 2
      {40.0, 300.0, 12.0},  // the deepest point
      {40.5, 0.0, 0.0},     // below the profile
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_DOUBLE_EQ(profile_k(soil_, c.x), c.k);
    EXPECT_DOUBLE_EQ(profile_er(soil_, c.x), c.k * 10);
    EXPECT_DOUBLE_EQ(profile_e50(soil_, c.x), c.k / 1e4);
    EXPECT_DOUBLE_EQ(profile_rqd(soil_, c.x), c.k / 10);
    int error = 0;
    EXPECT_DOUBLE_EQ(profile_strength(soil_, c.x, error, reports_), c.strength);
  }
  // Upper side 0 at a boundary gives the lower side's value.
  soil_.k[1] = 0.0;
  soil_.k[2] = 40.0;
  EXPECT_DOUBLE_EQ(profile_k(soil_, 10.0), 40.0);
  // Friction angle: the mean at a boundary where both sides are given.
  soil_.phi[3] = 0.9;
  int error = 0;
  EXPECT_DOUBLE_EQ(profile_phi(soil_, 25.0, error, reports_), 0.8);
}

TEST_F(SoilProfileTest, StrengthAndPhiBelowTheProfileWarnAndSetTheirCodes) {
  int error = 0;
  EXPECT_EQ(profile_strength(soil_, 40.31, error, reports_), 0.0);
  EXPECT_EQ(error, kErrorStrengthBeyondProfile);
  error = 0;
  EXPECT_EQ(profile_phi(soil_, 41.0, error, reports_), 0.0);
  EXPECT_EQ(error, kErrorPhiBeyondProfile);
  const std::vector<std::string> expected = {
      "",
      "                             **** WARNING ****",
      "     THE VALUE OF X =     40.3 IS BEYOND THE EXTENT OF",
      "     THE INPUT STRENGTH CURVE",
      "",
      "                             **** WARNING ****",
      "     THE VALUE OF X =     41.0 IS BEYOND THE EXTENT OF",
      "     THE INPUT PHI CURVE"};
  EXPECT_EQ(reports_.lines_of(kOutputUnit), expected);
  EXPECT_EQ(reports_.lines_of(kRuntimeUnit), expected);
  // The others only return 0.
  error = 0;
  EXPECT_EQ(profile_k(soil_, 50.0), 0.0);
  EXPECT_EQ(error, 0);
}

TEST_F(SoilProfileTest, AverageUnitWeightIsTheTrapezoidalMeanFromTheSurface) {
  int error = 0;
  // 0-10: mean 0.055; 10-25 constant 0.07; to 30: 0.08 -> 0.08 + 5/15 * 0.02.
  const double g30 = 0.08 + 0.02 * 5.0 / 15.0;
  const double sum30 = 10 * 0.055 + 15 * 0.07 + 5 * 0.5 * (0.08 + g30);
  EXPECT_NEAR(average_unit_weight(soil_, 30.0, error, reports_), sum30 / 30.0, 1e-15);
  EXPECT_NEAR(average_unit_weight(soil_, 5.0, error, reports_), 0.5 * (0.05 + 0.055), 1e-15);
  EXPECT_NEAR(average_unit_weight(soil_, 10.0, error, reports_), 0.055, 1e-15);
  const double sum40 = 10 * 0.055 + 15 * 0.07 + 15 * 0.09;
  EXPECT_NEAR(average_unit_weight(soil_, 40.0, error, reports_), sum40 / 40.0, 1e-15);
  EXPECT_EQ(error, 0);
  // Above the surface 0; at the surface the first positive unit weight.
  EXPECT_EQ(average_unit_weight(soil_, -1.0, error, reports_), 0.0);
  soil_.unit_weight[0] = 0.0;
  EXPECT_EQ(average_unit_weight(soil_, 0.0, error, reports_), 0.06);
  EXPECT_EQ(error, 0);
  EXPECT_TRUE(reports_.empty());

  EXPECT_EQ(average_unit_weight(soil_, 40.5, error, reports_), 0.0);
  EXPECT_EQ(error, kErrorUnitWeightBeyondProfile);
  const std::vector<std::string> expected = {
      "", "                             **** WARNING ****",
      "     THE VALUE OF X =    40.50IS BEYOND THE EXTENT OF/     THE INPUT CURVE FOR UNIT WEIGHT"};
  EXPECT_EQ(reports_.lines_of(kOutputUnit), expected);
  EXPECT_EQ(reports_.lines_of(kRuntimeUnit), expected);
}

TEST_F(SoilProfileTest, AverageStrength) {
  // 0-10: mean 3; to 20: 6 -> 8.
  EXPECT_NEAR(average_strength(soil_, 20.0, reports_), (10 * 3.0 + 10 * 7.0) / 20.0, 1e-14);
  EXPECT_EQ(average_strength(soil_, -2.0, reports_), 0.0);
  EXPECT_EQ(average_strength(soil_, 0.0, reports_), 2.0);
  EXPECT_TRUE(reports_.empty());
  EXPECT_EQ(average_strength(soil_, 41.0, reports_), 0.0);
  const std::vector<std::string> expected = {
      "", "                             **** WARNING ****",
      "     THE VALUE OF X =    41.00IS BEYOND THE EXTENT OF THE/     INPUT CURVE FOR STRENGTH"};
  EXPECT_EQ(reports_.lines_of(kOutputUnit), expected);
  EXPECT_TRUE(reports_.lines_of(kRuntimeUnit).empty());
}

TEST(DiameterAtDepth, SectionsByTheirFromDistances) {
  auto model = std::make_unique<AnalysisModel>();
  PileProperty& in = model->input.properties[1];
  PropertyData& data = model->work.properties[1];
  data.n_sections = 3;
  data.length = 30.0;
  in.sections[0].from = 0.0;
  in.sections[1].from = 10.0;
  in.sections[2].from = 20.0;
  data.sections[0].diameter = 24.0;
  data.sections[1].diameter = 18.0;
  data.sections[2].diameter = 12.0;
  struct Case {
    double x;
    double diameter;
  };
  // Head at X = 5.
  const Case cases[] = {{5.0, 24.0},  {14.9, 24.0}, {15.0, 18.0}, {25.0, 12.0},
                        {35.0, 12.0}, {0.0, 24.0},  {41.0, 12.0}, {1000.0, 12.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(diameter_at_depth(*model, 2, 5.0, c.x), c.diameter);
  }
  // A section without a diameter gives the last section's.
  data.sections[1].diameter = 0.0;
  EXPECT_EQ(diameter_at_depth(*model, 2, 5.0, 16.0), 12.0);
  // Beyond 1.2 x the length with a full table of sections stays inside it.
  data.n_sections = kMaxSections;
  for (int i = 0; i < kMaxSections; ++i) {
    in.sections[i].from = i;
    data.sections[i].diameter = 1.0 + i;
  }
  EXPECT_EQ(diameter_at_depth(*model, 2, 0.0, 100.0), kMaxSections);
  EXPECT_EQ(diameter_at_depth(*model, 0, 0.0, 1.0), 0.0);
  EXPECT_EQ(diameter_at_depth(*model, kMaxPileProperties + 1, 0.0, 1.0), 0.0);
}

}  // namespace
}  // namespace tovek8
