// Tests of the group result reports: Table L, Table M, profiles, trackers, summary, envelopes.
#include "group/group_reports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "group/group_messages.h"
#include "report/report_buffer.h"
#include "tests/test_support.h"

namespace tovek8 {
namespace {

using test_support::lines_of;
using test_support::read_file;

// Joins the directory given by the TOVEK8_TEST_DATA_DIR macro with group/golden, so every golden
// file of these tests sits in one folder.
std::filesystem::path golden(const std::string& name) {
  return std::filesystem::path(TOVEK8_TEST_DATA_DIR) / "group" / "golden" / name;
}

// Compares the lines with a golden file; TOVEK8_UPDATE_GOLDEN=1 rewrites the file instead
// (to be reviewed line by line against the layouts before it is committed).
void expect_golden(const std::vector<std::string>& lines, const std::string& name) {
  // In update mode the file is rewritten and then read back by the lines below, so the comparison
  // checks only the round trip and passes whatever the lines hold.
  if (std::getenv("TOVEK8_UPDATE_GOLDEN") != nullptr) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    test_support::write_file(golden(name), text);
  }
  const std::vector<std::string> expected = lines_of(read_file(golden(name)));
  // The size check is an ASSERT so that the loop below never indexes `expected` past its end when
  // the counts differ.
  ASSERT_EQ(lines.size(), expected.size()) << name;
  // Messages use i + 1 so the failing line number matches the golden file's own one-based
  // numbering.
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i], expected[i]) << name << " line " << i + 1;
}

// Head values of a pile whose every value is scaled by `s` (distinct per quantity).
PileHeadResult head_of(double s) {
  // Worked example with s = 2: global_displacement[2] = 0.06, local_displacement[2] = -0.12,
  // global_reaction[0] = 2000, local_reaction[0] = -1000, head_stress = 24000. Tests that call
  // this with scale * pile rely on these products.
  PileHeadResult h;
  for (std::size_t i = 0; i < 6; ++i) {
    h.global_displacement[i] = s * (0.01 * static_cast<double>(i + 1));
    h.local_displacement[i] = -s * (0.02 * static_cast<double>(i + 1));
    h.global_reaction[i] = s * (1000.0 * static_cast<double>(i + 1));
    h.local_reaction[i] = -s * (500.0 * static_cast<double>(i + 1));
  }
  h.head_stress = 12000.0 * s;
  return h;
}

// A four-increment profile; column c at node k is scale * (c + 1) * (k - 2), with a zero at
// node 3 and rigidities and capacities that stay positive.
PileProfileTable profile_of(double scale) {
  // Five nodes at h = 10 match the fixture's property of 4 increments over a length of 40, so node
  // k sits at x = 10 * k.
  PileProfileTable p;
  p.n_nodes = 5;
  p.h = 10.0;
  p.iterations = 7;
  for (int c = 0; c < kProfileColumns; ++c)
    for (int k = 0; k < p.n_nodes; ++k)
      p.value[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)] = scale * (c + 1) * (k - 2);
  // These overrides replace the signed pattern for the columns whose values must stay positive. At
  // scale 1, total stress runs from 1000 to 5000.
  for (int k = 0; k < p.n_nodes; ++k) {
    p.value[kTotalStress][static_cast<std::size_t>(k)] = 1000.0 * scale * (k + 1);
    p.value[kRigidityZ][static_cast<std::size_t>(k)] = 2.2e10;
    p.value[kRigidityY][static_cast<std::size_t>(k)] = 1.5e10;
    p.value[kDemandCapacityBending][static_cast<std::size_t>(k)] = 0.1 * (k + 1);
    p.value[kDemandCapacityShear][static_cast<std::size_t>(k)] = 0.05 * (k + 1);
  }
  return p;
}

// Each test gets a fresh model, report buffer, report state and scratch directory, so trackers and
// scratch records never carry over between tests.
class GroupReportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The model sits on the heap and is reached through model_ in every helper and test.
    model_ = std::make_unique<AnalysisModel>();
    set_unit_labels(*model_, 1);
    // The pile results scratch file is placed in the per-test directory so that open_pile_results
    // writes nowhere else.
    model_->files.pile_results_scratch = (dir_ / "pile_results.scr").string();
    model_->work.n_piles = 2;
    // Every pile points at property 1, which the next lines fill through properties[0].
    for (auto& pile : model_->work.piles) pile.property = 1;
    model_->work.properties[0].inc = 4;
    model_->work.properties[0].length = 40.0;
    model_->current.print_option = 2;
    model_->current.print_nodes = 2;
  }

  // The printing pass of one case with the given scale of every value, as the cap analysis runs
  // it: Table L, the piles, the summary, then the next analysed case.
  void analyse_case(double scale) {
    // q and u are indexed 0..5. With scale -2, q[0] = -200 and u[5] = -0.012. The envelope test
    // reads these back as cap[0] and cap[11], so the tracker's cap slots hold q first, then u.
    std::array<double, 6> q{}, u{};
    for (std::size_t i = 0; i < 6; ++i) {
      q[i] = scale * 100.0 * static_cast<double>(i + 1);
      u[i] = scale * 0.001 * static_cast<double>(i + 1);
    }
    write_table_l(out_, *model_, q, u, 3);
    // The tracker receives analysed_cases_ before the increment at the end of this helper, so the
    // first case of a series is seen with the count the test set.
    track_cap_extremes(state_, analysed_cases_, q, u);
    write_table_m_heading(out_, *model_, model_->current.print_option);
    // An ASSERT inside a void helper returns only from the helper, so the calling test carries on
    // after a failed open.
    ASSERT_TRUE(open_pile_results(state_, *model_));
    for (int pile = 1; pile <= model_->work.n_piles; ++pile) {
      // Pile p is built with scale * p, so pile 2's values are twice pile 1's. This lets tests
      // tell piles apart in the trackers and the summary.
      PileProfileTable profile = profile_of(scale * pile);
      report_pile_printing_pass(out_, state_, *model_, analysed_cases_, pile, head_of(scale * pile),
                                profile);
    }
    // The summary's flag follows the demand/capacity switch, which decides 13 rather than 11
    // columns.
    write_pile_summary(out_, state_, *model_, model_->work.n_piles,
                       model_->current.demand_capacity_switch == 1);
    // Counting after the pass makes each later call see one more analysed case. The envelope tests
    // reset this to 1 at the start of every series.
    ++analysed_cases_;
  }

  // Returns the lines the buffer collected for one output unit since the last clear.
  std::vector<std::string> lines(int unit) const { return out_.lines_of(unit); }

  test_support::ScratchDir dir_;
  std::unique_ptr<AnalysisModel> model_;
  ReportBuffer out_;
  GroupReportState state_;
  int analysed_cases_ = 0;  // the count of analysed cases of the series
};

// Mixes signs, zeros, large and tiny magnitudes. The four units are joined under "== unit N"
// markers so one golden file covers all of them.
TEST_F(GroupReportsTest, TableLMatchesItsLayoutInEveryFile) {
  write_table_l(out_, *model_, {1.5, -2.25e3, 0.0, 1.0e7, -3.0, 4.0},
                {0.5, -0.025, 0.0, 1e-4, 0.0, 2e-6}, 12);
  std::vector<std::string> all;
  for (const int unit : {kOutputUnit, kSummaryUnit, kRuntimeUnit, kResultsTableUnit}) {
    all.push_back("== unit " + std::to_string(unit));
    for (const std::string& line : lines(unit)) all.push_back(line);
  }
  expect_golden(all, "table_l.expected");
}

// One case at scale 1 runs the whole printing pass for both piles, and every unit is checked
// against the golden file.
TEST_F(GroupReportsTest, PrintingPassAndSummaryGolden) {
  analyse_case(1.0);
  std::vector<std::string> all;
  for (const int unit : {kOutputUnit, kSummaryUnit, kRuntimeUnit, kResultsTableUnit}) {
    all.push_back("== unit " + std::to_string(unit));
    for (const std::string& line : lines(unit)) all.push_back(line);
  }
  expect_golden(all, "printing_pass.expected");
}

// The lines of `unit` from the first line equal to `from` up to (not including) the next line
// equal to `to` (or the end).
std::vector<std::string> block(const std::vector<std::string>& lines, const std::string& from,
                               const std::string& to, std::size_t skip = 0) {
  // Returns an empty vector when `from` never occurs, because the first loop then leaves i at the
  // end.
  std::vector<std::string> out;
  std::size_t i = 0;
  for (std::size_t found = 0; i < lines.size(); ++i)
    if (lines[i] == from && found++ == skip) break;
  for (; i < lines.size(); ++i) {
    // The !out.empty() guard keeps the `from` line itself even when it equals `to`. With to = "",
    // the block ends at the first empty line after the heading.
    if (!out.empty() && lines[i] == to) break;
    out.push_back(lines[i]);
  }
  return out;
}

// Numbers on a line (whitespace-separated fields that read as numbers).
int count_numbers(const std::string& line) {
  // A field counts only if strtod consumes all of it. "1.5000E+10" counts, while "Max." and "N."
  // do not.
  std::istringstream in(line);
  int n = 0;
  for (std::string field; in >> field;) {
    char* end = nullptr;
    std::strtod(field.c_str(), &end);
    if (end != field.c_str() && *end == '\0') ++n;
  }
  return n;
}

// Heading that starts each pile's results block. The envelope tests cut their comparisons from it.
const std::string kTableMResults = "* TABLE M *   COMPUTATION ON INDIVIDUAL PILE";

// One pile and two cases of opposite sign, scales 1 and -0.5, make each extreme come from a
// different case. The clear before the envelope calls leaves only envelope lines in the golden
// file.
TEST_F(GroupReportsTest, EnvelopeGolden) {
  model_->current.print_option = 0;
  model_->current.demand_capacity_switch = 1;
  model_->input.case_header.case_envelope_print = 2;
  model_->input.case_header.case_envelope_nodes = 3;
  model_->work.n_piles = 1;
  analysed_cases_ = 1;
  // The count is set to 1 before the reset, which starts a fresh series the way the tests below
  // do.
  reset_envelopes_3d(state_, *model_);
  analyse_case(1.0);
  analyse_case(-0.5);
  out_.clear();
  write_case_envelopes(out_, state_, *model_, 1, 1);
  write_case_envelopes(out_, state_, *model_, 1, 2);
  std::vector<std::string> all;
  for (const int unit : {kOutputUnit, kSummaryUnit, kResultsTableUnit, kStatusUnit}) {
    all.push_back("== unit " + std::to_string(unit));
    for (const std::string& line : lines(unit)) all.push_back(line);
  }
  expect_golden(all, "case_envelopes.expected");
}

// With one case, both the minimum (kind 1) and the maximum (kind 2) envelope must reproduce that
// case's own lines.
TEST_F(GroupReportsTest, SingleLoadCaseGivesBothEnvelopesEqualToIt) {
  model_->current.print_option = 1;  // no printed profile rows, so no small values replaced
  model_->input.case_header.case_envelope_print = 1;
  analysed_cases_ = 1;
  reset_envelopes_3d(state_, *model_);
  analyse_case(1.0);
  const std::vector<std::string> case_lines = lines(kResultsTableUnit);
  // `case_block` runs from the Table M heading to the first empty line after it.
  const std::vector<std::string> case_block = block(case_lines, kTableMResults, "");
  for (const int kind : {1, 2}) {
    out_.clear();
    write_case_envelopes(out_, state_, *model_, 1, kind);
    const std::vector<std::string> env = lines(kResultsTableUnit);
    ASSERT_EQ(env.front(), std::string("LOAD CASE ENV : ") + (kind == 1 ? "1" : "2"));
    ASSERT_GE(env.size(), 6U);
    // Table L and every pile block of the envelope repeat the case's own lines.
    EXPECT_EQ(std::vector<std::string>(env.begin() + 1, env.begin() + 6),
              std::vector<std::string>(case_lines.begin(), case_lines.begin() + 5));
    EXPECT_EQ(block(env, kTableMResults, ""), case_block);
  }
}

// Series 1 gives "LOAD CASE" headings and series 2 gives "LOAD COMB." headings. Both must print
// the not-converged status, only the heading on the results table, and a trailing warning with no
// TABLE lines.
TEST_F(GroupReportsTest, SeriesWithoutAConvergedCaseHasNoEnvelope) {
  model_->input.case_header.case_envelope_print = 2;
  analysed_cases_ = 1;
  reset_envelopes_3d(state_, *model_);
  analyse_case(1.0);
  // A new series whose cases all failed: nothing reached the trackers since the reset.
  reset_envelopes_3d(state_, *model_);
  for (const int series : {1, 2}) {
    out_.clear();
    write_case_envelopes(out_, state_, *model_, series, 2);
    const std::string heading = series == 1 ? "LOAD CASE ENV : 2" : "LOAD COMB. ENV : 2";
    EXPECT_EQ(lines(kStatusUnit),
              (std::vector<std::string>{heading, "      MAXIMUM ENVELOPE",
                                        "    2 NOT CALCULATED, NO CASE CONVERGED"}));
    EXPECT_EQ(lines(kResultsTableUnit), std::vector<std::string>{heading});
    const std::string warning = std::string("     ** WARNING **  NO ") +
                                (series == 1 ? "LOAD CASE " : "LOAD COMBINATION ") +
                                "OF THE SERIES CONVERGED: NO ENVELOPE";
    for (const int unit : {kOutputUnit, kSummaryUnit}) {
      const std::vector<std::string> text = lines(unit);
      ASSERT_FALSE(text.empty());
      EXPECT_EQ(text.back(), warning) << unit;
      for (const std::string& line : text) EXPECT_EQ(line.find("TABLE"), std::string::npos);
    }
  }
  // A case that reaches the trackers brings the envelope back.
  analyse_case(2.0);
  out_.clear();
  write_case_envelopes(out_, state_, *model_, 1, 1);
  EXPECT_EQ(lines(kStatusUnit).back(), "    1 CALCULATED AND PRINTED");
}

// Three cases at scales 1, -2 and 0.5, then a combination series at 0.25 and 0.75. The checks
// trace single values through the trackers.
TEST_F(GroupReportsTest, EnvelopesTakeEachValueFromItsOwnCaseAndCombinationsStartAfresh) {
  model_->current.print_option = 0;
  analysed_cases_ = 1;
  reset_envelopes_3d(state_, *model_);
  analyse_case(1.0);
  analyse_case(-2.0);
  analyse_case(0.5);
  // q[0] = 100 * scale, so the minimum is -200 from scale -2 and the maximum is 100 from scale 1.
  // cap[11] is u[5] = 0.006 at scale 1.
  EXPECT_DOUBLE_EQ(state_.cap[0].min, -200.0);
  EXPECT_DOUBLE_EQ(state_.cap[0].max, 100.0);
  EXPECT_DOUBLE_EQ(state_.cap[11].max, 0.006);
  // Pile 2, global reaction FOR. X: 2000 * scale; stress 24000 * scale.
  EXPECT_DOUBLE_EQ(state_.head[1][12].min, -4000.0);
  EXPECT_DOUBLE_EQ(state_.head[1][12].max, 2000.0);
  EXPECT_DOUBLE_EQ(state_.head[1][25].max, 24000.0);
  // Pile 1 deflection y at the head: -2 * scale; the moment resultant at the head: |M| of 3, 4.
  EXPECT_DOUBLE_EQ(state_.profile[0][kDeflectionY].min, -2.0);
  EXPECT_DOUBLE_EQ(state_.profile[0][kDeflectionY].max, 4.0);
  // At the head the moment columns hold -6 * scale and -8 * scale, so the resultant is 10 *
  // |scale|. Its maximum, 20, comes from scale -2.
  EXPECT_DOUBLE_EQ(state_.profile[0][kProfileColumns + 1].max, 2.0 * std::hypot(6.0, 8.0));

  // The combinations: reset with the count back to 1; the cases' values are gone.
  analysed_cases_ = 1;
  reset_envelopes_3d(state_, *model_);
  analyse_case(0.25);
  analyse_case(0.75);
  // Only the combination scales count now: q[0] gives 25 and 75, pile 2's reaction gives 2000 *
  // 0.25 = 500, and the deflection minimum is -2 * 0.75.
  EXPECT_DOUBLE_EQ(state_.cap[0].min, 25.0);
  EXPECT_DOUBLE_EQ(state_.cap[0].max, 75.0);
  EXPECT_DOUBLE_EQ(state_.head[1][12].min, 500.0);
  EXPECT_DOUBLE_EQ(state_.profile[0][kDeflectionY].min, -1.5);
  out_.clear();
  write_case_envelopes(out_, state_, *model_, 2, 1);
  const std::vector<std::string> env = lines(kResultsTableUnit);
  EXPECT_EQ(env.front(), "LOAD COMB. ENV : 1");
  EXPECT_NE(env.at(3).find("25.0000000"), std::string::npos) << env.at(3);
  EXPECT_EQ(lines(kStatusUnit),
            (std::vector<std::string>{"LOAD COMB. ENV : 1", "      MINIMUM ENVELOPE",
                                      "    1 CALCULATED AND PRINTED"}));
}

// The switch is toggled in one test, so the buffer is cleared and the count reset on each pass.
// The trackers are not reset.
TEST_F(GroupReportsTest, DemandCapacitySwitchDecidesElevenOrThirteenColumns) {
  for (const int on : {0, 1}) {
    SCOPED_TRACE(on);
    out_.clear();
    model_->current.demand_capacity_switch = on;
    analysed_cases_ = 1;
    analyse_case(1.0);
    const int columns = on == 1 ? 13 : 11;
    const std::vector<std::string> results = lines(kResultsTableUnit);
    // The profile block runs from the laterally loaded pile heading to pile 2's block, which is
    // one heading plus the five node rows. Each row carries x and then every column.
    const std::vector<std::string> profile =
        block(results, "        * EFFECTS FOR LATERALLY LOADED PILE *   ", "* PILE GROUP *     2");
    ASSERT_EQ(profile.size(), 6U);
    for (std::size_t i = 1; i < profile.size(); ++i)
      EXPECT_EQ(count_numbers(profile[i]), columns + 1) << profile[i];
    // Printed rows in the output file and the summary's Max. row.
    const std::vector<std::string> output = lines(kOutputUnit);
    const std::vector<std::string> printed =
        block(output, "        * EFFECTS FOR LATERALLY LOADED PILE *   ",
              "     NUMBER OF ITERATIONS IN LLP =     7");
    // The printed block's fourth line is its column heading, which names DEMAND/CAPACITY only when
    // the switch is on.
    const bool heading_has_capacity = printed.at(3).find("DEMAND/CAPACITY") != std::string::npos;
    EXPECT_EQ(heading_has_capacity, on == 1);
    EXPECT_EQ(count_numbers(printed.at(7)), columns + 1) << printed.at(7);
    const std::vector<std::string> summary = lines(kSummaryUnit);
    // The summary ends with a Max. row and one further row. Only the column values count as
    // numbers because "Max." is not numeric.
    const std::string& max_row = summary.at(summary.size() - 2);
    ASSERT_EQ(max_row.substr(0, 10), "      Max.");
    EXPECT_EQ(count_numbers(max_row), columns);
    EXPECT_EQ(count_numbers(summary.back()), columns);
    // The scratch records of the profile extremes carry the same number of columns.
    state_.pile_results.rewind();
    std::vector<double> record;
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(state_.pile_results.read_record(record));
    EXPECT_EQ(record.size(), static_cast<std::size_t>(columns + 1));
  }
}

// Values with more digits than any fixed-width field must come back from the scratch file exactly,
// including 2.5e-17 and a 13-digit stress.
TEST_F(GroupReportsTest, PileResultsScratchKeepsEveryValueWhole) {
  model_->work.n_piles = 1;
  ASSERT_TRUE(open_pile_results(state_, *model_));
  PileHeadResult head = head_of(1.0);
  head.global_reaction = {-1.234567890123e9, 2.5e-17, 3.0, 4.0, 5.0, 6.0};
  head.head_stress = 9.87654321012345e12;  // the last column of the reaction record
  PileProfileTable profile = profile_of(1.0);
  profile.value[kRigidityZ][2] = 2.2e10 + 0.125;  // too wide for any fixed record layout
  profile.value[kMomentZ][4] = -3.3e9 - 0.5;
  write_pile_head_block(out_, state_, *model_, 1, head, 0);
  write_pile_profile(out_, state_, *model_, 1, profile, 0, 1, false);
  state_.pile_results.rewind();
  std::vector<double> r;
  ASSERT_TRUE(state_.pile_results.read_record(r));
  ASSERT_TRUE(state_.pile_results.read_record(r));
  // The reaction record is a leading 1.0, the six global reactions, then head stress, which makes
  // eight values.
  EXPECT_EQ(r, (std::vector<double>{1.0, -1.234567890123e9, 2.5e-17, 3.0, 4.0, 5.0, 6.0,
                                    9.87654321012345e12}));
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(state_.pile_results.read_record(r));  // maxima
  // The maxima record also has one leading value, hence the 1 + column offset.
  EXPECT_EQ(r[1 + kRigidityZ], 2.2e10 + 0.125);
  // The stored moment -3.3e9 - 0.5 is negated before tracking, so its maximum is +3.3e9 + 0.5.
  EXPECT_EQ(r[1 + kMomentZ], 3.3e9 + 0.5);  // negated for the report: the largest moment
  ASSERT_TRUE(state_.pile_results.read_record(r));
  // X values are indexed by column without the offset. Node 2 times h = 10 gives 20, and node 4
  // gives 40.
  EXPECT_EQ(r[kRigidityZ], 20.0);  // X of the maximum
  EXPECT_EQ(r[kMomentZ], 40.0);
  // The summary prints the values, not asterisks.
  write_pile_summary(out_, state_, *model_, 1, false);
  for (const std::string& line : lines(kSummaryUnit)) {
    // Underline lines made only of '*' and spaces are allowed. Any other line with "***" would
    // mean a value overflowed its field.
    const bool underline = line.find_first_not_of("* ") == std::string::npos;
    EXPECT_TRUE(underline || line.find("***") == std::string::npos) << line;
  }
}

// Two identical piles tie on every extreme, and every "Pile N." row must name pile 1. Ten such
// rows are expected for two piles.
TEST_F(GroupReportsTest, SummaryNamesTheFirstOfTwoPilesWithTheSameExtreme) {
  ASSERT_TRUE(open_pile_results(state_, *model_));
  for (int pile = 1; pile <= 2; ++pile) {
    PileProfileTable profile = profile_of(1.0);
    write_pile_head_block(out_, state_, *model_, pile, head_of(1.0), 0);
    write_pile_profile(out_, state_, *model_, pile, profile, 0, 1, false);
  }
  write_pile_summary(out_, state_, *model_, 2, false);
  int pile_rows = 0;
  for (const std::string& line : lines(kSummaryUnit)) {
    if (line.find("Pile N.") == std::string::npos) continue;
    ++pile_rows;
    // Parses the pile numbers after the first '.', which ends the "Pile N." label.
    std::istringstream in(line.substr(line.find('.') + 1));
    for (int pile = 0; in >> pile;) EXPECT_EQ(pile, 1) << line;
  }
  EXPECT_EQ(pile_rows, 4 * 2 + 2);
}

// Piles of a symmetric group carry the same head values up to rounding noise: the summary
// compares them at the six digits a record of the pile results holds, sees them equal and
// names the first pile.
TEST_F(GroupReportsTest, SummaryTiesPilesThatDifferOnlyBeyondTheirRecordDigits) {
  ASSERT_TRUE(open_pile_results(state_, *model_));
  for (int pile = 1; pile <= 2; ++pile) {
    PileHeadResult head = head_of(1.0);
    // Pile 1's reactions are scaled by 1 - 1e-12 and pile 2's by 1 + 1e-12, a difference far below
    // six digits.
    for (double& v : head.global_reaction) v *= pile == 1 ? 1.0 - 1e-12 : 1.0 + 1e-12;
    write_pile_head_block(out_, state_, *model_, pile, head, 0);
    PileProfileTable profile = profile_of(1.0);
    write_pile_profile(out_, state_, *model_, pile, profile, 0, 1, false);
  }
  write_pile_summary(out_, state_, *model_, 2, false);
  const std::vector<std::string> summary = lines(kSummaryUnit);
  const auto heading = std::find_if(summary.begin(), summary.end(), [](const std::string& l) {
    return l.find("FOR. X,") != std::string::npos;
  });
  ASSERT_NE(heading, summary.end());
  const auto minimum = std::find_if(heading, summary.end(), [](const std::string& l) {
    return l.find("MINIMUM") != std::string::npos;
  });
  // The minimum line plus three must exist before minimum[1] and minimum[3] are read.
  ASSERT_LT(minimum + 3, summary.end());
  EXPECT_EQ(minimum[1],
            "       Pile N.          1            1            1            1            1        "
            "    1             1");
  EXPECT_EQ(minimum[3],
            "       Pile N.          1            1            1            1            1        "
            "    1             1");
}

// Only a head block is written, so the scratch file ends before any profile records. The summary
// must then print no minimum lines.
TEST_F(GroupReportsTest, SummaryOfAnEmptyOrShortScratchFileListsNoPile) {
  ASSERT_TRUE(open_pile_results(state_, *model_));
  write_pile_head_block(out_, state_, *model_, 1, head_of(1.0), 0);  // profile records missing
  out_.clear();
  write_pile_summary(out_, state_, *model_, 2, false);
  for (const std::string& line : lines(kSummaryUnit)) {
    EXPECT_EQ(line.find("MINIMUM"), std::string::npos);
    EXPECT_EQ(line.find("Min."), std::string::npos);
  }
  GroupReportState closed;
  // This state never opened a scratch file. The call must only run through. Nothing is checked on
  // its output.
  write_pile_summary(out_, closed, *model_, 2, true);  // never opened: headings only
}

// Pile 1 has zero nodes, so it writes no profile rows. Pile 2's maxima row must still be found
// with its own values, and the last row must still name pile 2.
TEST_F(GroupReportsTest, PileWithoutNodesKeepsTheSummaryInStep) {
  ASSERT_TRUE(open_pile_results(state_, *model_));
  for (int pile = 1; pile <= 2; ++pile) {
    PileProfileTable profile = profile_of(1.0);
    if (pile == 1) profile.n_nodes = 0;
    write_pile_head_block(out_, state_, *model_, pile, head_of(pile), 0);
    write_pile_profile(out_, state_, *model_, pile, profile, 0, 1, false);
  }
  write_pile_summary(out_, state_, *model_, 2, false);
  const std::vector<std::string> summary = lines(kSummaryUnit);
  // Pile 2's profile is profile_of(1.0). The maxima are (c + 1) * 2 at node 4 for the signed
  // columns, stress 5000, then the two rigidities.
  const std::string pile2_maxima =
      "        2       2.0000      4.0000      6.0000      8.0000      10.000      12.000      "
      "14.000"
      "      16.000      5000.0  2.2000E+10  1.5000E+10 ";
  EXPECT_NE(std::find(summary.begin(), summary.end(), pile2_maxima), summary.end());
  EXPECT_EQ(summary.back().substr(0, 20), "   Pile N.       2  ");
}

TEST_F(GroupReportsTest, PrintedRowsAreFlooredAndMomentsNegatedOnlyInThePrintingPass) {
  ASSERT_TRUE(open_pile_results(state_, *model_));
  PileProfileTable profile = profile_of(1.0);
  // Print arguments 2 and 3 print nodes 1 and 4. Only those rows are negated and floored in place.
  write_pile_profile(out_, state_, *model_, 1, profile, 2, 3, true);
  // Printed nodes 1 and 4 (step 3); node 3 holds zeros but was not printed.
  EXPECT_DOUBLE_EQ(profile.value[kMomentZ][0], 6.0);
  EXPECT_DOUBLE_EQ(profile.value[kMomentY][4], -8.0);
  EXPECT_EQ(profile.value[kDeflectionY][2], 0.0);
  PileProfileTable zero = profile_of(0.0);
  // With step 2 on five nodes, rows 0, 2 and 4 are printed. Their zeros in the floored columns
  // become 1.0E-14, while unprinted row 1 keeps 0.
  write_pile_profile(out_, state_, *model_, 2, zero, 2, 2, true);
  for (int c = kDeflectionY; c <= kSoilReactionZ; ++c) {
    EXPECT_EQ(zero.value[static_cast<std::size_t>(c)][0], 1.0e-14) << c;
    EXPECT_EQ(zero.value[static_cast<std::size_t>(c)][1], 0.0) << c;
    EXPECT_EQ(zero.value[static_cast<std::size_t>(c)][2], 1.0e-14) << c;
  }
  // Total stress is outside the floored range and stays 0.
  EXPECT_EQ(zero.value[kTotalStress][0], 0.0);
  // A tiny negative value is floored to +1.0E-14; a magnitude of 1.0E-14 is kept as it is.
  PileProfileTable tiny = profile_of(0.0);
  tiny.value[kShearY][0] = -5.0e-15;
  tiny.value[kShearZ][0] = -1.0e-14;
  tiny.value[kDeflectionZ][0] = 2.0e-14;
  write_pile_profile(out_, state_, *model_, 3, tiny, 2, 2, true);
  EXPECT_EQ(tiny.value[kShearY][0], 1.0e-14);
  EXPECT_EQ(tiny.value[kShearZ][0], -1.0e-14);
  EXPECT_EQ(tiny.value[kDeflectionZ][0], 2.0e-14);
}

// With print option 0, the output file gets no pile tables. The results table still gets both pile
// blocks, and the summary still gets two x rows each for the minima and the maxima.
TEST_F(GroupReportsTest, PrintOptionZeroLeavesTheOutputFileWithTableLOnly) {
  model_->current.print_option = 0;
  analyse_case(1.0);
  for (const std::string& line : lines(kOutputUnit)) {
    EXPECT_EQ(line.find("TABLE M"), std::string::npos) << line;
    EXPECT_EQ(line.find("PILE GROUP"), std::string::npos) << line;
  }
  int pile_blocks = 0;
  for (const std::string& line : lines(kResultsTableUnit))
    if (line.rfind("* PILE GROUP *", 0) == 0) ++pile_blocks;
  EXPECT_EQ(pile_blocks, 2);
  int summary_rows = 0;
  for (const std::string& line : lines(kSummaryUnit))
    if (line.rfind("     x(IN)", 0) == 0) ++summary_rows;
  EXPECT_EQ(summary_rows, 4);  // two piles in the minima and in the maxima
}

// Each of the 13 columns gets 10 * (c + 1) + k, so every value shows its column and node.
TEST_F(GroupReportsTest, SolvedPileIsReportedColumnByColumn) {
  model_->current.demand_capacity_switch = 1;
  model_->current.print_option = 0;
  auto solved = std::make_unique<PileProfile>();
  solved->n_nodes = 2;
  solved->h = 5.0;
  solved->iterations = 4;
  const std::array<std::array<double, kMaxNodes>*, kProfileColumns> columns{
      &solved->y,   &solved->z,          &solved->mz,      &solved->my,     &solved->vy,
      &solved->vz,  &solved->py,         &solved->pz,      &solved->stress, &solved->eiz,
      &solved->eiy, &solved->bending_dc, &solved->shear_dc};
  for (std::size_t c = 0; c < columns.size(); ++c)
    for (std::size_t k = 0; k < 2; ++k)
      (*columns[c])[k] = 10.0 * static_cast<double>(c + 1) + static_cast<double>(k);
  ASSERT_TRUE(open_pile_results(state_, *model_));
  PileHeadResult head = head_of(1.0);
  report_solved_pile(out_, state_, *model_, 1, 1, head, *solved);
  // Head stress is taken from the stress column's first node: 10 * 9 + 0 = 90.
  EXPECT_EQ(head.head_stress, 90.0);
  const std::vector<std::string> results = lines(kResultsTableUnit);
  ASSERT_FALSE(results.empty());
  std::istringstream row(results.back());
  std::vector<double> values;
  for (double v = 0.0; row >> v;) values.push_back(v);
  // The last row is node 1 at x = 5, followed by 11 + 10c for each column. The two moment columns
  // appear negated as -31 and -41.
  const std::vector<double> expected{5.0,  11.0, 21.0, -31.0, -41.0, 51.0,  61.0,
                                     71.0, 81.0, 91.0, 101.0, 111.0, 121.0, 131.0};
  EXPECT_EQ(values, expected);
  // The tracker sees the negated moments -40 and -41, so its maximum is -41.
  EXPECT_EQ(state_.profile[1][kMomentY].max, -41.0);  // tracked after the negation
}

// Three properties are counted, and a fourth increment count sits beyond that count. The plot unit
// gets two lines, and the output and summary files get the same heading block.
TEST_F(GroupReportsTest, FlexibleCapHeading) {
  model_->current.stiffness_switch = 1;
  model_->input.control.units_system = 2;
  model_->input.n_properties = 3;
  model_->input.properties[0].inc = 10;
  model_->input.properties[1].inc = 40;
  model_->input.properties[2].inc = 25;
  model_->input.properties[3].inc = 90;  // beyond the property count
  write_flexible_cap_heading(out_, *model_);
  EXPECT_EQ(lines(kPlotUnit),
            (std::vector<std::string>{"           1", "           2          41           2"}));
  const std::vector<std::string> expected{
      "", "", "", "                 *****     COMPUTATION RESULTS     *****", "",
      "", "", "", "     * TABLE I *   COMPUTATION ON INDIVIDUAL PILE"};
  EXPECT_EQ(lines(kOutputUnit), expected);
  EXPECT_EQ(lines(kSummaryUnit), expected);
}

}  // namespace
}  // namespace tovek8
