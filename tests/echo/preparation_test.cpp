// The preparation of the working tables on its own, with no report channel open, against the
// tables the echo builds and prints for the same input.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "echo/echo_and_prepare.h"
#include "group/prepare_piles.h"
#include "group/reduction_factors.h"
#include "loadcases/equivalent_load.h"
#include "model/analysis_model.h"
#include "model/input_reader.h"
#include "pile/prepare_properties.h"
#include "report/report_channels.h"
#include "soil/prepare_soil.h"
#include "tests/test_support.h"

namespace tovek8 {
namespace {

using namespace tovek8::test_support;

std::unique_ptr<AnalysisModel> read_example(const std::string& name) {
  auto model = std::make_unique<AnalysisModel>();
  ReportChannels no_files(nullptr);  // nothing open: the reading log is dropped
  set_shared_constants(*model);
  const std::filesystem::path input = std::filesystem::path(TOVEK8_EXAMPLES_DIR) / name;
  read_input_file(*model, no_files, input.filename().string(), read_file(input));
  return model;
}

// The phases of the preparation in the echo's order, without printing anything.
void prepare_only(AnalysisModel& model) {
  prepare_cap_dimensions(model);
  prepare_load_levels(model);
  prepare_pile_table(model);
  prepare_property_tables(model);
  prepare_soil_profile(model);
  prepare_input_py_curves(model);
  // Reduction factors for the directions of the load of case 1.
  if (model.input.case_header.n_load_cases >= 1) case_equivalent_load(model, 1);
  const auto& q = model.current.equivalent_load;
  const auto work = std::make_unique<ReductionFactorWorkspace>();
  prepare_reduction_factors(model, q[1] >= 0.0 ? 1.0 : -1.0, q[2] >= 0.0 ? 1.0 : -1.0, *work);
}

TEST(Preparation, BuildsTheWorkingTablesOfTheExampleWithoutPrinting) {
  auto model = read_example("group3x3/group3x3.dat");
  prepare_only(*model);
  const WorkingTables& w = model->work;
  const double pi = 2.0 * std::asin(1.0);  // set once the group table is not empty

  // Pile 1: head at (0, -72, -72), battered: ALPHA 180, BETA 80.5377 degrees, GROUND 12.
  ASSERT_EQ(w.n_piles, 9);
  EXPECT_EQ(w.piles[0].x, 0.0);
  EXPECT_EQ(w.piles[0].y, -72.0);
  EXPECT_EQ(w.piles[0].z, -72.0);
  EXPECT_DOUBLE_EQ(w.piles[0].beta, 80.5377 * pi / 180.0);
  EXPECT_EQ(w.piles[0].ground, 12.0);
  EXPECT_EQ(w.piles[0].pile_count, 1.0);
  // Property 1, section 1: E = 2.9E7 and Iz = 2549.4 give E*Iz = 7.39326E+10, as Table E prints.
  EXPECT_DOUBLE_EQ(w.properties[0].sections[0].EIz, 2.9e7 * 2549.4);
  EXPECT_EQ(w.properties[0].inc, 80);
  // Soil point 3 is the top of the sand layer at X = 252: k = 60, phi = 34 degrees in radians,
  // the cohesion of a sand zeroed.
  ASSERT_EQ(w.soil.ns, 4);
  EXPECT_EQ(w.soil.x[2], 252.0);
  EXPECT_EQ(w.soil.k[2], 60.0);
  EXPECT_DOUBLE_EQ(w.soil.phi[2], 34.0 * pi / 180.0);
  EXPECT_EQ(w.soil.c[2], 0.0);
  EXPECT_DOUBLE_EQ(w.cap_width, std::sqrt(2.0) * 216.0);
}

// The echo prepares exactly what the preparation alone does, and preparing twice changes
// nothing: the preparation reads the input records and writes only the working tables.
TEST(Preparation, EchoBuildsTheSameTablesAndPreparingTwiceChangesNothing) {
  for (const char* name :
       {"group3x3/group3x3.dat", "group2d/group2d.dat", "embedded_cap/embedded_cap.dat"}) {
    SCOPED_TRACE(name);
    auto alone = read_example(name);
    prepare_only(*alone);
    prepare_only(*alone);

    auto echoed = read_example(name);
    ReportChannels no_files(nullptr);
    int status = 0;
    echo_and_prepare(*echoed, no_files, status);
    ASSERT_EQ(status, 0);

    const WorkingTables& a = alone->work;
    const WorkingTables& b = echoed->work;
    ASSERT_EQ(a.n_piles, b.n_piles);
    for (int i = 0; i < a.n_piles; ++i) {
      EXPECT_EQ(a.piles[i].x, b.piles[i].x);
      EXPECT_EQ(a.piles[i].alpha, b.piles[i].alpha);
      EXPECT_EQ(a.piles[i].slope, b.piles[i].slope);
      EXPECT_EQ(a.piles[i].pile_count, b.piles[i].pile_count);
      EXPECT_EQ(a.multipliers.p_y[i], b.multipliers.p_y[i]);
    }
    EXPECT_EQ(a.properties[0].sections[0].EIz, b.properties[0].sections[0].EIz);
    EXPECT_EQ(a.soil.ns, b.soil.ns);
    for (int k = 0; k < a.soil.ns; ++k) EXPECT_EQ(a.soil.phi[k], b.soil.phi[k]);
    EXPECT_EQ(a.cap_width, b.cap_width);
    EXPECT_EQ(alone->input.cap.cap_width, echoed->input.cap.cap_width);
    EXPECT_EQ(alone->constants.pi, echoed->constants.pi);
  }
}

}  // namespace
}  // namespace tovek8
