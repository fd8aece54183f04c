// Tests of the pile-cap flexibility and stiffness estimation against a linear elastic cap.
#include "loadcases/stiffness_estimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "group/group_messages.h"
#include "report/report_channels.h"
#include "tests/test_support.h"

namespace tovek8 {
namespace {

using test_support::lines_of;
using test_support::read_file;
using Matrix = std::array<std::array<double, 6>, 6>;

// A coupled, symmetric positive definite cap stiffness, as a group of linear piles gives:
// lateral translation couples with rotation.
Matrix linear_cap_stiffness() {
  Matrix k{};
  const std::array<double, 6> diagonal{4.0e5, 1.5e5, 1.2e5, 8.0e7, 3.0e8, 2.5e8};
  for (std::size_t i = 0; i < 6; ++i) k[i][i] = diagonal[i];
  k[1][5] = k[5][1] = -2.0e6;  // Fy with Mz
  k[2][4] = k[4][2] = 1.8e6;   // Fz with My
  k[0][4] = k[4][0] = 3.0e5;   // Fx with My (a battered row)
  return k;
}

// Solves k u = q by Gaussian elimination with partial pivoting.
std::array<double, 6> solve(Matrix k, std::array<double, 6> q) {
  for (std::size_t c = 0; c < 6; ++c) {
    std::size_t p = c;
    for (std::size_t r = c + 1; r < 6; ++r)
      if (std::fabs(k[r][c]) > std::fabs(k[p][c])) p = r;
    std::swap(k[c], k[p]);
    std::swap(q[c], q[p]);
    for (std::size_t r = c + 1; r < 6; ++r) {
      const double f = k[r][c] / k[c][c];
      for (std::size_t j = c; j < 6; ++j) k[r][j] -= f * k[c][j];
      q[r] -= f * q[c];
    }
  }
  std::array<double, 6> u{};
  for (std::size_t c = 6; c-- > 0;) {
    double s = q[c];
    for (std::size_t j = c + 1; j < 6; ++j) s -= k[c][j] * u[j];
    u[c] = s / k[c][c];
  }
  return u;
}

// Numbers after the first `skip` fields of a line.
std::vector<double> numbers_of(const std::string& line, std::size_t skip = 0) {
  std::istringstream in(line);
  std::vector<double> values;
  std::size_t field = 0;
  for (std::string token; in >> token; ++field) {
    if (field < skip) continue;
    values.push_back(std::strtod(token.c_str(), nullptr));
  }
  return values;
}

class StiffnessEstimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model_ = std::make_unique<AnalysisModel>();
    set_unit_labels(*model_, 1);
    model_->input.control.analysis_type = 3;
    model_->files.case_scratch = (dir_ / "case.scr").string();
    model_->files.combination_scratch = (dir_ / "comb.scr").string();
    for (const int unit : {kOutputUnit, kSummaryUnit, kResultsTableUnit, kRuntimeUnit, kStatusUnit})
      ASSERT_TRUE(reports_.open(unit, path(unit)));
    LoadCase& lc = model_->input.load_cases[0];
    lc.stiffness_option = 1;
    lc.cap_stiffness_option = 1;
    model_->current.n_load_levels = 3;
    model_->current.load_levels = {0.25, 0.5, 1.0};
    saved_ = {1000.0, 200.0, -300.0, 5.0e3, -4.0e4, 6.0e4};
    k_ = linear_cap_stiffness();
  }

  std::string path(int unit) const { return (dir_ / ("unit" + std::to_string(unit))).string(); }

  // The cap analysis in the degree-of-freedom mode for a linear cap: u = K^-1 Q, the piles
  // carry F = -Q. `fail` makes (dof, level) end without convergence, `status` stops the run.
  int analyse() {
    const CurrentCaseSettings& c = model_->current;
    calls_.push_back({c.dof, c.level_number, c.equivalent_load});
    if (c.dof == fail_dof_ && c.level_number == fail_level_) {
      write_dof_records_not_converged(reports_, c.level_number, c.dof);
      write_case_status(reports_, CaseStatus::cap_not_converged);
      return 0;
    }
    if (c.dof == stop_dof_ && c.level_number == stop_level_) return 3;
    const std::array<double, 6> q = c.equivalent_load;
    std::array<double, 6> u = solve(k_, q);
    if (c.dof == zero_dof_) u.fill(0.0);
    const auto j = static_cast<std::size_t>(c.dof - 1);
    write_dof_records(reports_, c.level_number, -q[j], q[j], u);
    write_case_status(reports_, CaseStatus::completed);
    return 0;
  }

  // Runs every pass of the estimation of load case 1; returns the first nonzero status.
  int run_passes() {
    for (int pass = 1; pass <= 7; ++pass) {
      const int status = estimate_foundation_stiffness(*model_, reports_, saved_, 1, pass, 7,
                                                       [this] { return analyse(); });
      if (status != 0) return status;
    }
    return 0;
  }

  std::vector<std::string> lines(int unit) {
    reports_.close(unit);
    return lines_of(read_file(path(unit)));
  }

  // The results-table stiffness of level n: the diagonal row and the six full rows.
  Matrix results_stiffness(const std::vector<std::string>& results, int n,
                           std::array<double, 6>* diagonal = nullptr) {
    std::size_t i = 0;
    const std::string head = "       N:" + std::string(5 - std::to_string(n).size(), ' ') +
                             std::to_string(n) + "  FACTOR :";
    while (i < results.size() && results[i].rfind(head, 0) != 0) ++i;
    EXPECT_LT(i + 7, results.size() + 1) << "level " << n;
    Matrix k{};
    if (i + 7 >= results.size() + 1) return k;
    const std::vector<double> d = numbers_of(results[i + 1]);
    if (diagonal != nullptr)
      for (std::size_t c = 0; c < 6 && c < d.size(); ++c) (*diagonal)[c] = d[c];
    for (std::size_t r = 0; r < 6; ++r) {
      const std::vector<double> row = numbers_of(results[i + 2 + r], 1);
      for (std::size_t c = 0; c < 6 && c < row.size(); ++c) k[r][c] = row[c];
    }
    return k;
  }

  struct Call {
    int dof, level;
    std::array<double, 6> load;
  };
  test_support::ScratchDir dir_;
  std::unique_ptr<AnalysisModel> model_;
  ReportChannels reports_;
  std::array<double, 6> saved_{};
  Matrix k_{};
  std::vector<Call> calls_;
  int fail_dof_ = 0, fail_level_ = 0, stop_dof_ = 0, stop_level_ = 0, zero_dof_ = 0;
};

TEST_F(StiffnessEstimationTest, LinearCapGivesBackItsStiffnessAtEveryLevel) {
  ASSERT_EQ(run_passes(), 0);
  ASSERT_EQ(calls_.size(), 18U);
  // Each analysis loads one degree of freedom with its saved load times the level.
  EXPECT_EQ(calls_[7].dof, 3);
  EXPECT_EQ(calls_[7].level, 2);
  EXPECT_EQ(calls_[7].load, (std::array<double, 6>{0.0, 0.0, -150.0, 0.0, 0.0, 0.0}));
  const std::vector<std::string> results = lines(kResultsTableUnit);
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const Matrix k = results_stiffness(results, n);
    for (std::size_t r = 0; r < 6; ++r)
      for (std::size_t c = 0; c < 6; ++c)
        EXPECT_NEAR(k[r][c], k_[r][c], 1e-6 * std::fabs(k_[r][r]) + 1e-6) << r << "," << c;
  }
}

TEST_F(StiffnessEstimationTest, DiagonalModePrintsTheReciprocalsOfTheDiagonalFlexibilities) {
  model_->input.load_cases[0].cap_stiffness_mode = 1;
  ASSERT_EQ(run_passes(), 0);
  std::array<double, 6> diagonal{};
  results_stiffness(lines(kResultsTableUnit), 2, &diagonal);
  for (std::size_t i = 0; i < 6; ++i) {
    std::array<double, 6> e{};
    e[i] = 1.0;
    const double flexibility = solve(k_, e)[i];
    EXPECT_NEAR(diagonal[i], 1.0 / flexibility, 1e-7 / flexibility) << i;
    if (i == 3) continue;  // every other degree of freedom is coupled: K_ii would be wrong
    EXPECT_GT(std::fabs(diagonal[i] - k_[i][i]), 1e-4 * k_[i][i]) << i;
  }
  // The output prints one heading of K11..K66 and one row per level.
  const std::vector<std::string> output = lines(kOutputUnit);
  int headings = 0;
  for (const std::string& line : output)
    if (line.find("K11") != std::string::npos) ++headings;
  EXPECT_EQ(headings, 3);
}

TEST_F(StiffnessEstimationTest, DegreeOfFreedomWithoutLoadIsSkipped) {
  saved_[2] = 0.0;
  ASSERT_EQ(run_passes(), 0);
  for (const Call& c : calls_) EXPECT_NE(c.dof, 3);
  EXPECT_EQ(calls_.size(), 15U);
  const std::vector<std::string> status = lines(kStatusUnit);
  const std::vector<std::string> skipped{
      "      DOF :     3 POINT :     1", "    5 ANALYSIS SKIPPPED APPLIED FORCE AT CAP IS ZERO",
      "      DOF :     3 POINT :     2", "    5 ANALYSIS SKIPPPED APPLIED FORCE AT CAP IS ZERO",
      "      DOF :     3 POINT :     3", "    5 ANALYSIS SKIPPPED APPLIED FORCE AT CAP IS ZERO"};
  // After the six lines of dof 1 and of dof 2 (point and status of three levels each).
  ASSERT_GE(status.size(), 18U);
  EXPECT_EQ(std::vector<std::string>(status.begin() + 12, status.begin() + 18), skipped);
  const std::string output = read_file(path(kOutputUnit)) + read_file(path(kSummaryUnit));
  int messages = 0;
  for (const std::string& line : lines_of(output))
    if (line == "             DOF NOT CONSIDERED SINCE APPLIED FORCE AT CAP IS ZERO") ++messages;
  EXPECT_EQ(messages, 2);
  // The unit row stands for dof 3: row 3 of the stiffness is the unit row too.
  const Matrix k = results_stiffness(lines(kResultsTableUnit), 1);
  EXPECT_EQ(k[2], (std::array<double, 6>{0.0, 0.0, 1.0, 0.0, 0.0, 0.0}));
  EXPECT_NEAR(k[1][1], k_[1][1], 1e-6 * k_[1][1]);
}

TEST_F(StiffnessEstimationTest, NoLevelsGiveTheTenDefaultLevels) {
  model_->current.n_load_levels = 0;
  model_->current.load_levels.fill(0.0);
  ASSERT_EQ(run_passes(), 0);
  ASSERT_EQ(calls_.size(), 60U);
  for (int d = 1; d <= 6; ++d) {
    const Call& first = calls_[static_cast<std::size_t>(10 * (d - 1))];
    const Call& last = calls_[static_cast<std::size_t>(10 * d - 1)];
    EXPECT_EQ(first.dof, d);
    EXPECT_EQ(last.level, 10);
    EXPECT_DOUBLE_EQ(first.load[static_cast<std::size_t>(d - 1)],
                     saved_[static_cast<std::size_t>(d - 1)] * 0.10000000149011612);
    EXPECT_DOUBLE_EQ(last.load[static_cast<std::size_t>(d - 1)],
                     saved_[static_cast<std::size_t>(d - 1)]);
  }
}

TEST_F(StiffnessEstimationTest, LevelThatDidNotConvergeIsReportedAsSuch) {
  fail_dof_ = 2;
  fail_level_ = 2;
  ASSERT_EQ(run_passes(), 0);
  const std::vector<std::string> output = lines(kOutputUnit);
  int no_convergence = 0;
  for (const std::string& line : output)
    if (line == "         2     NO CONVERGENCE ON PILE CAP") ++no_convergence;
  // Load-displacement and flexibility rows of dof 2, and the stiffness of level 2.
  EXPECT_EQ(no_convergence, 3);
  const std::vector<std::string> results = lines(kResultsTableUnit);
  const Matrix k1 = results_stiffness(results, 1);
  const Matrix k3 = results_stiffness(results, 3);
  EXPECT_NEAR(k1[1][1], k_[1][1], 1e-6 * k_[1][1]);
  EXPECT_NEAR(k3[5][1], k_[5][1], 1e-6 * k_[5][5]);
}

TEST_F(StiffnessEstimationTest, SingularFlexibilityGetsAMessageInsteadOfStiffness) {
  zero_dof_ = 4;  // a cap that does not move under the moment about X
  ASSERT_EQ(run_passes(), 0);
  int messages = 0;
  for (const std::string& line : lines(kOutputUnit))
    if (line.find("FLEXIBILITY MATRIX OF THIS LEVEL IS SINGULAR") != std::string::npos) {
      ++messages;
      EXPECT_EQ(line,
                "     STIFFNESS NOT ESTIMATED: THE FLEXIBILITY MATRIX OF THIS LEVEL IS SINGULAR");
    }
  EXPECT_EQ(messages, 3);
}

TEST_F(StiffnessEstimationTest, NonzeroStatusStopsThePasses) {
  stop_dof_ = 1;
  stop_level_ = 2;
  EXPECT_EQ(run_passes(), 3);
  EXPECT_EQ(calls_.size(), 2U);
}

TEST_F(StiffnessEstimationTest, TwoDimensionalCapHasThreeDegreesOfFreedomWithTheMomentThird) {
  model_->input.control.analysis_type = 2;
  k_ = Matrix{};
  k_[0][0] = 3.0e5;
  k_[1][1] = 1.0e5;
  k_[2][2] = 4.0e8;
  k_[1][2] = k_[2][1] = -1.5e6;
  for (std::size_t i = 3; i < 6; ++i) k_[i][i] = 1.0;
  saved_ = {1000.0, 200.0, 0.0, 0.0, 0.0, 6.0e4};  // the moment about Z is the sixth component
  for (int pass = 1; pass <= 4; ++pass)
    ASSERT_EQ(estimate_foundation_stiffness(*model_, reports_, saved_, 1, pass, 4,
                                            [this] { return analyse(); }),
              0);
  ASSERT_EQ(calls_.size(), 9U);
  EXPECT_EQ(calls_[8].dof, 3);
  EXPECT_EQ(calls_[8].load, (std::array<double, 6>{0.0, 0.0, 6.0e4, 0.0, 0.0, 0.0}));
  const std::vector<std::string> results = lines(kResultsTableUnit);
  std::size_t i = 0;
  while (i < results.size() && results[i].rfind("       N:    3", 0) != 0) ++i;
  ASSERT_LT(i + 4, results.size());
  for (std::size_t r = 0; r < 3; ++r) {
    const std::vector<double> row = numbers_of(results[i + 2 + r], 1);
    ASSERT_EQ(row.size(), 3U);
    for (std::size_t c = 0; c < 3; ++c)
      EXPECT_NEAR(row[c], k_[r][c], 1e-6 * k_[r][r]) << r << "," << c;
  }
  const std::vector<std::string> output = lines(kOutputUnit);
  EXPECT_NE(std::find(output.begin(), output.end(), "     DOF   : 3 (MOMENT Z)"), output.end());
}

TEST_F(StiffnessEstimationTest, ReportGolden) {
  model_->current.n_load_levels = 2;
  saved_[5] = 0.0;
  fail_dof_ = 1;
  fail_level_ = 2;
  ASSERT_EQ(run_passes(), 0);
  std::vector<std::string> all;
  for (const int unit : {kOutputUnit, kSummaryUnit, kResultsTableUnit, kRuntimeUnit, kStatusUnit}) {
    all.push_back("== unit " + std::to_string(unit));
    for (const std::string& line : lines(unit)) all.push_back(line);
  }
  all.push_back("== case scratch");
  for (const std::string& line : lines_of(read_file(model_->files.case_scratch)))
    all.push_back(line);
  const auto golden =
      std::filesystem::path(TOVEK8_TEST_DATA_DIR) / "loadcases" / "golden" / "stiffness.expected";
  if (std::getenv("TOVEK8_UPDATE_GOLDEN") != nullptr) {
    std::string text;
    for (const std::string& line : all) text += line + "\n";
    test_support::write_file(golden, text);
  }
  const std::vector<std::string> expected = lines_of(read_file(golden));
  ASSERT_EQ(all.size(), expected.size());
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i], expected[i]) << "line " << i + 1;
}

}  // namespace
}  // namespace tovek8

namespace tovek8 {
namespace {

// The records are read back as the E18.8 fields wrote them, also a value whose exponent has
// three digits and so no letter (1.00000000-120): it must not split into two numbers and
// shift the rest of the record.
TEST(DofRecords, ReadBackAsWrittenWithThreeDigitExponents) {
  test_support::ScratchDir dir;
  const std::string path = (dir / "unit11").string();
  const std::array<double, 6> u{1.0e-120, -2.5e-3, 3.0e105, 0.0, -4.0e-101, 6.0};
  {
    ReportChannels channels(nullptr);
    ASSERT_TRUE(channels.open(kScratchUnit11, path));
    ASSERT_TRUE(channels.open(kScratchUnit12, (dir / "unit12").string()));
    write_dof_records(channels, 3, -2.0, 2.0, u);
    channels.close_all();
  }
  const std::vector<DofRecord> records = read_dof_records(path);
  ASSERT_EQ(records.size(), 1U);
  EXPECT_EQ(records[0].level, 3);
  ASSERT_EQ(records[0].count, 6);
  for (std::size_t i = 0; i < 6; ++i) {
    const double expected = u[i] / 2.0;  // the flexibility column u / F
    EXPECT_NEAR(records[0].value[i], expected, 1e-8 * std::fabs(expected)) << i;
  }
}

}  // namespace
}  // namespace tovek8
