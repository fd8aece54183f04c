// The driver over the bundled examples: every case and combination analysed in order with its
// load at the origin, its settings and its status lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "group/prepare_piles.h"
#include "loadcases/run_load_cases.h"
#include "model/input_reader.h"
#include "pile/prepare_properties.h"
#include "tests/test_support.h"

namespace tovek8 {
namespace {

struct Analysed {
  int case_number = 0;
  int case_count = 0;
  CurrentCaseSettings settings;
};

class ExampleDriverTest : public ::testing::Test {
 protected:
  // Reads and prepares an example, then runs the driver with a cap analysis that records what
  // it is given and writes a status line as the real one does.
  int run_example(const std::string& name) {
    const std::string path = std::string(TOVEK8_EXAMPLES_DIR) + "/" + name;
    model_ = std::make_unique<AnalysisModel>();
    run_ = std::make_unique<AnalysisRun>();
    set_shared_constants(*model_);
    read_input_file(*model_, reports_, name, test_support::read_file(path));
    prepare_pile_table(*model_);
    prepare_property_tables(*model_);
    EXPECT_TRUE(reports_.open(kStatusUnit, (dir_ / "status").string()));
    reports_.set_progress_path((dir_ / "progress").string());
    LoadCaseAnalyses analyses;
    analyses.cap_analysis = [this](AnalysisModel& model, AnalysisRun&, ReportChannels& reports,
                                   const CapCall& call) {
      static const Layout kCompleted{R"(("    1 ANALYSIS COMPLETED"))"};
      analysed_.push_back({call.case_number, call.case_count, model.current});
      reports.write(kStatusUnit, kCompleted);
      return 0;
    };
    return run_load_cases(*model_, *run_, reports_, analyses);
  }

  std::vector<std::string> status_lines() {
    reports_.close_all();
    return test_support::lines_of(test_support::read_file(dir_ / "status"));
  }

  static void expect_load(const CapLoad& actual, const CapLoad& expected) {
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6) << "component " << i + 1;
  }

  test_support::ScratchDir dir_;
  ReportChannels reports_{nullptr};
  std::unique_ptr<AnalysisModel> model_;
  std::unique_ptr<AnalysisRun> run_;
  std::vector<Analysed> analysed_;
};

TEST_F(ExampleDriverTest, Group3x3DeadWindAndTheirCombination) {
  ASSERT_EQ(run_example("group3x3/group3x3.dat"), 0);
  ASSERT_EQ(analysed_.size(), 3u);
  // Dead load: 1.5E6 down at the origin. Wind: Hy 1.2E5 and Hz 4.0E4 at x = -120, so
  // My = -Hz x = 4.8E6 and Mz = Hy x = -1.44E7. The combination is 1.2 dead + 1.0 wind.
  expect_load(analysed_[0].settings.equivalent_load, {1.5e6, 0, 0, 0, 0, 0});
  expect_load(analysed_[1].settings.equivalent_load, {0, 1.2e5, 4.0e4, 0, 4.8e6, -1.44e7});
  expect_load(analysed_[2].settings.equivalent_load, {1.8e6, 1.2e5, 4.0e4, 0, 4.8e6, -1.44e7});

  EXPECT_EQ(analysed_[0].settings.loading_kind, 1);  // static
  EXPECT_EQ(analysed_[1].settings.loading_kind, 0);  // cyclic, 100 cycles
  EXPECT_EQ(analysed_[1].settings.n_cycles, 100.0);
  EXPECT_EQ(analysed_[2].settings.bending_rf, 0.9);
  EXPECT_EQ(analysed_[2].settings.shear_rf, 0.9);
  EXPECT_EQ(analysed_[2].settings.load_increment_factor, 0.5);
  EXPECT_EQ(analysed_[1].case_number, 2);
  EXPECT_EQ(analysed_[1].case_count, 2);
  EXPECT_EQ(analysed_[2].case_count, 1);

  const std::string title = model_->input.title[0];
  EXPECT_EQ(status_lines(),
            (std::vector<std::string>{
                "COMPUTATION RESULTS", title, "LOAD CASES RESULTS ", "LOAD CASE :     1",
                "      ANALYSIS DUE TO TOTAL LOAD", "    1 ANALYSIS COMPLETED", "LOAD CASE :     2",
                "      ANALYSIS DUE TO TOTAL LOAD", "    1 ANALYSIS COMPLETED",
                "LOAD COMBINATIONS RESULTS ", "LOAD COMB. :     1",
                "      ANALYSIS DUE TO TOTAL LOAD", "    1 ANALYSIS COMPLETED"}));
  EXPECT_EQ(test_support::read_file(dir_ / "progress"),
            "- ANALYSIS FOR LOAD COMB.   1/  1 FINISHED\n\n\n");
}

TEST_F(ExampleDriverTest, Group2dVerticalHorizontalAndMomentAsComponentsOneToThree) {
  ASSERT_EQ(run_example("group2d/group2d.dat"), 0);
  ASSERT_EQ(analysed_.size(), 1u);
  // 4.0E5 down and 3.0E4 across at x = -60: M = H x = -1.8E6.
  expect_load(analysed_[0].settings.equivalent_load, {4.0e5, 3.0e4, -1.8e6, 0, 0, -1.8e6});
  EXPECT_EQ(status_lines().back(), "    1 ANALYSIS COMPLETED");
}

}  // namespace
}  // namespace tovek8
