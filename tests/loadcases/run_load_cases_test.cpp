// The load case driver: the order of analyses, their settings and loads, headings, progress and
// status lines, the stop at a failing analysis, envelopes and the printed-curve request.
#include "loadcases/run_load_cases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loadcases/equivalent_load.h"
#include "tests/loadcases/loadcases_fixture.h"
#include "tests/test_support.h"

namespace tovek8 {
namespace {

using test_support::lines_of;
using test_support::read_file;

// Resizes to `width`, padding with spaces or cutting off, so names and titles match the fixed 80-
// and 32-character fields the driver prints.
std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// What one call from the driver saw.
struct Call {
  std::string what;  // "cap", "pass", "reset", "envelope", "curves"
  int a = 0, b = 0;  // cap: print request; pass: pass and pass count; envelope: family, envelope
  CurrentCaseSettings settings;
  // The load the run has saved at the moment of the call, which during the passes and combinations
  // differs from the loads of the individual cases.
  CapLoad saved_load{};
  // Points in pile 1's load table: zero when no distributed load is applied, 5 when the line load
  // of the tests is on its INC 4 pile.
  int pile1_points = 0;
  bool head_axial_given = false;
  int analysed_cases = 0;
};

// Extends the ten-pile fixture with five report units and a progress path in a scratch folder, and
// runs the driver with recording analyses so each test can check both the call sequence and the
// files written.
class DriverTest : public LoadCaseModelTest {
 protected:
  void SetUp() override {
    LoadCaseModelTest::SetUp();
    // The title is kept at its full 80 characters; the status and results lines are compared
    // against it with the padding in place.
    in().title[0] = padded("PILE GROUP UNDER WIND", 80);
    // ASSERT_TRUE inside SetUp stops the test if any unit fails to open.
    for (int unit : kUnits)
      ASSERT_TRUE(reports_.open(unit, (dir_ / ("unit" + std::to_string(unit))).string()));
    // Only the path is set here; `progress()` reads an empty file when no message was written.
    reports_.set_progress_path((dir_ / "progress").string());
  }

  // Analyses that record what they see; the cap analysis writes a status line as the real one
  // does and returns the status of the analysis numbered in `fail_at` (1-based over all calls).
  LoadCaseAnalyses recorders() {
    LoadCaseAnalyses a;
    a.cap_analysis = [this](AnalysisModel& model, AnalysisRun& run, ReportChannels& reports,
                            const CapCall& call) {
      // For a cap call, `a` records the print request the driver passes.
      record("cap", call.print_request, 0, model, run);
      // Every cap call must number its case from 1 up to the count of its series (cases or
      // combinations).
      EXPECT_GE(call.case_number, 1);
      EXPECT_LE(call.case_number, call.case_count);
      static const Layout kCompleted{R"(("    1 ANALYSIS COMPLETED"))"};
      reports.write(kStatusUnit, kCompleted);
      // `cap_calls_` counts across cases and combinations alike. With `fail_at_` at 0 it can never
      // match, since the count starts at 1, so every analysis succeeds by default.
      ++cap_calls_;
      return cap_calls_ == fail_at_ ? fail_status_ : 0;
    };
    a.stiffness_pass = [this](AnalysisModel& model, AnalysisRun& run, ReportChannels&,
                              const CapCall&, int pass, int n_passes, const CapAnalysis&) {
      // `a` and `b` record the pass number and the total number of passes.
      record("pass", pass, n_passes, model, run);
      return 0;
    };
    a.reset_envelopes = [this](AnalysisModel& model, AnalysisRun& run) {
      record("reset", 0, 0, model, run);
    };
    a.write_envelopes = [this](AnalysisModel& model, AnalysisRun& run, ReportChannels&, int family,
                               int envelope) { record("envelope", family, envelope, model, run); };
    // `analyses_run` is stored as 0 or 1 in `a`. The returned `curves_error_` lets a test feed an
    // error into the run status.
    a.print_py_curves = [this](AnalysisModel& model, AnalysisRun& run, ReportChannels&,
                               bool analyses_run) {
      record("curves", analyses_run, 0, model, run);
      return curves_error_;
    };
    return a;
  }

  // Takes a copy of the current settings, saved load and pile 1 load state at the moment of the
  // call, so later changes by the driver do not alter what was seen.
  void record(const char* what, int a, int b, const AnalysisModel& model, const AnalysisRun& run) {
    calls_.push_back({what, a, b, model.current, run.saved_load, run.pile_loads.piles[0].n_points,
                      run.pile_loads.head_axial_given, run.group.analysed_cases});
  }

  // Keeps the calls in the order the driver made them.
  std::vector<Call> calls_of(const std::string& what) const {
    std::vector<Call> out;
    for (const Call& c : calls_)
      if (c.what == what) out.push_back(c);
    return out;
  }

  // Each run gets freshly built recorders, but `calls_` and `cap_calls_` carry over unless a test
  // clears them.
  int run() { return run_load_cases(*model_, *run_, reports_, recorders()); }

  // The lines of a unit's file (the units are closed first).
  std::vector<std::string> file(int unit) {
    // Closing all units first makes buffered writes reach the file before it is read; the same
    // unit can be read several times in one test.
    reports_.close_all();
    return lines_of(read_file(dir_ / ("unit" + std::to_string(unit))));
  }
  std::string progress() { return read_file(dir_ / "progress"); }

  // Load type 4 prints as "Wind, WN". The point load is V = 100 with the given horizontal load in
  // y, at (0, 1, 2).
  LoadCase& wind_case(int k, double horizontal) {
    LoadCase& lc = load_case(k);
    lc.name = padded("WIND " + std::to_string(k), 80);
    lc.load_type = 4;
    add_point_load(lc) = {.vertical = 100.0, .horizontal_y = horizontal, .x = 0, .y = 1, .z = 2};
    return lc;
  }

  static constexpr int kUnits[] = {kOutputUnit, kSummaryUnit, kRuntimeUnit, kStatusUnit,
                                   kResultsTableUnit};
  test_support::ScratchDir dir_;
  ReportChannels reports_{nullptr};
  std::vector<Call> calls_;
  int cap_calls_ = 0;
  int fail_at_ = 0;
  int fail_status_ = 0;
  int curves_error_ = 0;
};

TEST_F(DriverTest, NoCasesNoCombinationsWritesOnlyTheResultHeadings) {
  // The banner indents the title by five spaces on the output and summary units only.
  const std::string title = "     " + in().title[0];
  const std::vector<std::string> banner = {
      "", "", "", "",   "                 *****     COMPUTATION RESULTS     *****",
      "", "", "", title};
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(file(kOutputUnit), banner);
  EXPECT_EQ(file(kSummaryUnit), banner);
  EXPECT_EQ(file(kRuntimeUnit),
            (std::vector<std::string>{"", "", "", "     COMPUTATION IS PROCEEDING......"}));
  const std::vector<std::string> plain = {"COMPUTATION RESULTS", in().title[0]};
  EXPECT_EQ(file(kStatusUnit), plain);
  EXPECT_EQ(file(kResultsTableUnit), plain);
  // An empty string here also shows the file was never created.
  EXPECT_EQ(progress(), "");  // no message: the file is never opened
}

TEST_F(DriverTest, CasesThenCombinationsWithTheirHeadingsAndStatusLines) {
  wind_case(1, 10.0);
  // Load type 99 is printed as "Special, Sp".
  wind_case(2, -20.0).load_type = 99;
  LoadCombination& comb = combination(1, {{1, 1.0}, {2, 0.5}});
  comb.name = padded("SERVICE", 80);
  EXPECT_EQ(run(), 0);

  EXPECT_EQ(file(kStatusUnit), (std::vector<std::string>{
                                   "COMPUTATION RESULTS",
                                   in().title[0],
                                   "LOAD CASES RESULTS ",
                                   "LOAD CASE :     1",
                                   "      ANALYSIS DUE TO TOTAL LOAD",
                                   "    1 ANALYSIS COMPLETED",
                                   "LOAD CASE :     2",
                                   "      ANALYSIS DUE TO TOTAL LOAD",
                                   "    1 ANALYSIS COMPLETED",
                                   "LOAD COMBINATIONS RESULTS ",
                                   "LOAD COMB. :     1",
                                   "      ANALYSIS DUE TO TOTAL LOAD",
                                   "    1 ANALYSIS COMPLETED",
                               }));
  const std::vector<std::string> results = file(kResultsTableUnit);
  // The first two lines of the results table are the heading and title, checked in the test above;
  // what follows gets one line per case and per combination, without status lines.
  EXPECT_EQ(
      std::vector<std::string>(results.begin() + 2, results.end()),
      (std::vector<std::string>{"LOAD CASES RESULTS ", "LOAD CASE :     1", "LOAD CASE :     2",
                                "LOAD COMBINATIONS RESULTS ", "LOAD COMB. :     1"}));

  const std::vector<std::string> output = file(kOutputUnit);
  const std::vector<std::string> expected_tail = {
      "",
      "",
      "",
      "",
      "                 *****     LOAD CASES RESULTS      *****",
      "",
      "",
      "",
      "     LOAD CASE :     1",
      "     CASE NAME : " + padded("WIND 1", 80),
      "     LOAD TYPE : " + padded("Wind, WN", 32),
      "",
      "",
      "",
      "     LOAD CASE :     2",
      "     CASE NAME : " + padded("WIND 2", 80),
      "     LOAD TYPE : " + padded("Special, Sp", 32),
      "",
      "",
      "",
      "",
      "                 *****     LOAD COMBINATIONS RESULTS      *****",
      "",
      "",
      "",
      "     LOAD COMB. :     1",
      "     COMB. NAME : " + padded("SERVICE", 80)};
  // The first 9 lines are the banner checked in the test above.
  ASSERT_EQ(output.size(), 9 + expected_tail.size());
  EXPECT_EQ(std::vector<std::string>(output.begin() + 9, output.end()), expected_tail);
  // The summary unit receives the same lines as the output unit.
  EXPECT_EQ(file(kSummaryUnit), output);

  EXPECT_EQ(file(kRuntimeUnit),
            (std::vector<std::string>{"",
                                      "",
                                      "",
                                      "     COMPUTATION IS PROCEEDING......",
                                      "",
                                      "",
                                      "",
                                      "     LOAD CASE :     1",
                                      "     CASE NAME : " + padded("WIND 1", 80),
                                      "     ANALYSIS FOR LOAD CASE   1/  2 FINISHED",
                                      "",
                                      "",
                                      "",
                                      "",
                                      "",
                                      "     LOAD CASE :     2",
                                      "     CASE NAME : " + padded("WIND 2", 80),
                                      "     ANALYSIS FOR LOAD CASE   2/  2 FINISHED",
                                      "",
                                      "",
                                      "",
                                      "",
                                      "",
                                      "     LOAD COMB. :     1",
                                      "     COMB. NAME : " + padded("SERVICE", 80),
                                      "     ANALYSIS FOR LOAD COMB.   1/  1 FINISHED",
                                      "",
                                      ""}));
  // The progress file holds only the latest message followed by two blank lines, so after the run
  // it shows the last combination.
  EXPECT_EQ(progress(), "- ANALYSIS FOR LOAD COMB.   1/  1 FINISHED\n\n\n");
}

TEST_F(DriverTest, CapAnalysisReceivesTheLoadAtTheOriginAndTheSettings) {
  LoadCase& lc = wind_case(1, 10.0);
  lc.scale_factor = 2.0;
  lc.loading_kind = 1;
  lc.n_cycles = 100;
  lc.max_iter_foundation = 40;
  lc.max_iter_pile = 300;
  lc.tol_reaction = 1e-3;
  lc.tol_deflection = 1e-5;
  lc.load_increment_factor = 0.5;
  lc.min_increment_factor = 0.1;
  lc.print_option = 2;
  lc.print_nodes = 5;
  wind_case(2, -20.0);
  LoadCombination& comb = combination(1, {{1, 1.0}, {2, 0.5}});
  comb.bending_rf = 0.9;
  comb.shear_rf = 0.75;
  comb.n_cycles = 3;
  comb.print_option = 1;
  EXPECT_EQ(run(), 0);

  const std::vector<Call> cap = calls_of("cap");
  ASSERT_EQ(cap.size(), 3u);
  // V = 100 at (0, 1, 2), H = 10 at the same point: Fx, Fy, My = V z, Mz = -V y, Mx = -H z.
  const CapLoad first = {200, 20, 0, -40, 400, -200};
  // Case 2 at scale 1 with H = -20: Mx = -(-20)*2 = 40, My = 100*2 = 200, Mz = -100*1 = -100.
  const CapLoad second = {100, -20, 0, 40, 200, -100};
  for (int i = 0; i < 6; ++i) {
    EXPECT_DOUBLE_EQ(cap[0].settings.equivalent_load[i], first[i]) << i;
    EXPECT_DOUBLE_EQ(cap[1].settings.equivalent_load[i], second[i]) << i;
    // The combination is 1.0*first + 0.5*second = {250, 10, 0, -20, 500, -250}, and the saved load
    // holds the same vector.
    EXPECT_DOUBLE_EQ(cap[2].settings.equivalent_load[i], first[i] + 0.5 * second[i]) << i;
    EXPECT_DOUBLE_EQ(cap[2].saved_load[i], first[i] + 0.5 * second[i]) << i;
  }
  const CurrentCaseSettings& s = cap[0].settings;
  EXPECT_EQ(s.loading_kind, 1);
  EXPECT_EQ(s.n_cycles, 100.0);
  EXPECT_EQ(s.max_iter_foundation, 40);
  EXPECT_EQ(s.max_iter_pile, 300);
  EXPECT_EQ(s.tol_reaction, 1e-3);
  EXPECT_EQ(s.tol_deflection, 1e-5);
  EXPECT_EQ(s.load_increment_factor, 0.5);
  EXPECT_EQ(s.min_increment_factor, 0.1);
  EXPECT_EQ(s.print_option, 2);
  EXPECT_EQ(s.print_nodes, 5);
  // Cases get reduction factors of 1.0; only combinations carry their own.
  EXPECT_EQ(s.bending_rf, 1.0);
  EXPECT_EQ(s.shear_rf, 1.0);
  EXPECT_EQ(s.mode_word, 0);
  const CurrentCaseSettings& c = cap[2].settings;
  EXPECT_EQ(c.bending_rf, 0.9);
  EXPECT_EQ(c.shear_rf, 0.75);
  EXPECT_EQ(c.n_cycles, 3.0);
  EXPECT_EQ(c.print_option, 1);
  // Combination settings start from scratch rather than inheriting the last case's settings.
  EXPECT_EQ(c.max_iter_pile, 0);  // nothing left over from the cases
  EXPECT_EQ(c.stiffness_switch, 0);
}

TEST_F(DriverTest, TwoDimensionalAnalysisReadsVerticalHorizontalMoment) {
  two_dimensional();
  wind_case(1, 10.0);  // V = 100 at y = 1, H = 10 at x = 0: Mz = -100
  ASSERT_EQ(run(), 0);
  const std::vector<Call> cap = calls_of("cap");
  ASSERT_EQ(cap.size(), 1u);
  // In 2D the first three components are V, H and M; the moment is also copied into the sixth
  // component.
  const CapLoad expected = {100, 10, -100, 0, 0, -100};
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(cap[0].settings.equivalent_load[i], expected[i]);
}

TEST_F(DriverTest, GlobalAxialLoadReachesTheCapThroughThePileHead) {
  LoadCase& lc = wind_case(1, 0.0);
  // With this option the global axial line load is added to the cap load through pile 1's head.
  lc.global_axial_to_head = 1;
  pile(1).beta = 30 * kDegree;  // battered toward y, head at (0, 2, -1)
  set(1, {{0.0, 1.0}, {8.0, 1.0}});
  add_line_load(lc) = {.axis = 1, .ini_pile = 1, .set_y = 1, .factor_y = 1.0};
  ASSERT_EQ(run(), 0);
  const std::vector<Call> cap = calls_of("cap");
  ASSERT_EQ(cap.size(), 1u);
  // INC 4 on the 8-long pile gives 5 load points.
  EXPECT_EQ(cap[0].pile1_points, 5);
  // Axial load on the head: 8 x cos 30; along the axis (sin 30, cos 30, 0).
  const double p = 8.0 * std::cos(30 * kDegree);
  // With cos 30 = 0.866, p = 6.928, so fx = 3.464 and fy = 8*0.75 = 6.0.
  const double fx = p * 0.5, fy = p * std::cos(30 * kDegree);
  const CapLoad& q = cap[0].settings.equivalent_load;
  EXPECT_NEAR(q[0], 100.0 + fx, 1e-12);
  EXPECT_NEAR(q[1], fy, 1e-12);
  // Arm at the head (0, 2, -1): Mx = y*Fz - z*Fy = 0 + 6.0, My = 200 - 3.464, Mz = -100 - 2*3.464.
  EXPECT_NEAR(q[3], 2.0 * 0.0 - (-1.0) * fy, 1e-12);
  EXPECT_NEAR(q[4], 200.0 + (-1.0) * fx, 1e-12);
  EXPECT_NEAR(q[5], -100.0 - 2.0 * fx, 1e-12);
}

TEST_F(DriverTest, StiffnessPassesSeeOnlyTheConcentratedLoadThenTheTotalLoadRuns) {
  for (bool two_d : {false, true}) {
    // SetUp runs again for the second pass of the loop, giving a fresh model and run and reopening
    // the units, so the 2D case starts clean.
    SetUp();
    if (two_d) two_dimensional();
    LoadCase& lc = wind_case(1, 10.0);
    lc.stiffness_option = 1;  // no levels of its own: the preparation gives the ten defaults
    prepare_load_levels(*model_);
    set(1, {{0.0, 1.0}, {8.0, 1.0}});
    add_line_load(lc) = {.ini_pile = 1, .set_y = 1, .factor_y = 1.0};
    calls_.clear();
    ASSERT_EQ(run(), 0);

    // One pass per degree of freedom plus one: 6 + 1 in 3D, 3 + 1 in 2D.
    const int n_passes = two_d ? 4 : 7;
    const std::vector<Call> passes = calls_of("pass");
    ASSERT_EQ(passes.size(), std::size_t(n_passes));
    for (int i = 0; i < n_passes; ++i) {
      EXPECT_EQ(passes[i].a, i + 1);
      EXPECT_EQ(passes[i].b, n_passes);
      EXPECT_EQ(passes[i].pile1_points, 0) << "distributed loads cleared for the passes";
      EXPECT_DOUBLE_EQ(passes[i].saved_load[0], 100.0);
      EXPECT_EQ(passes[i].settings.n_load_levels, 10);
      // The default first level is 0.1 held in single precision and widened to double.
      EXPECT_DOUBLE_EQ(passes[i].settings.load_levels[0], 0.10000000149011612);
    }
    const std::vector<Call> cap = calls_of("cap");
    ASSERT_EQ(cap.size(), 1u);
    // The single total-load analysis comes after all the passes.
    EXPECT_EQ(cap[0].pile1_points, 5) << "distributed loads applied again for the total load";
    EXPECT_EQ(calls_.back().what, "cap");

    const std::vector<std::string> runtime = file(kRuntimeUnit);
    const auto total = std::find(runtime.begin(), runtime.end(), "     ANALYSIS DUE TO TOTAL LOAD");
    ASSERT_NE(total, runtime.end());
    // A blank line separates the passes from the total-load heading on the runtime unit.
    EXPECT_EQ(*(total - 1), "");
  }
}

TEST_F(DriverTest, SecondCaseStoppingEndsTheRunWithItsStatus) {
  for (int k = 1; k <= 3; ++k) wind_case(k, 1.0);
  in().case_header.case_envelope_option = 1;
  combination(1, {{1, 1.0}});
  // Envelopes and p-y curves are both requested, so their absence below comes from the stop and
  // not from the settings.
  in().control.kpyop = 1;
  fail_at_ = 2;
  fail_status_ = 3;
  EXPECT_EQ(run(), 3);
  EXPECT_EQ(calls_of("cap").size(), 2u);
  EXPECT_TRUE(calls_of("envelope").empty());
  EXPECT_TRUE(calls_of("curves").empty());
  // The progress file holds the STARTED message of the failing case, because the FINISHED one is
  // never written.
  EXPECT_EQ(progress(), "- ANALYSIS FOR LOAD CASE   2/  3 STARTED\n\n\n");
  const std::vector<std::string> runtime = file(kRuntimeUnit);
  // The runtime unit ends at the case name of the failing case.
  EXPECT_EQ(runtime.back(), "     CASE NAME : " + padded("WIND 2", 80));
  const std::vector<std::string> output = file(kOutputUnit);
  EXPECT_EQ(std::count(output.begin(), output.end(), "     LOAD CASE :     3"), 0);
  EXPECT_EQ(std::count(output.begin(), output.end(), "     * TABLE N *   PRINTED P-Y CURVES"), 0);
}

TEST_F(DriverTest, EnvelopesAfterEachSeriesFromAFreshReset) {
  wind_case(1, 1.0);
  wind_case(2, 2.0);
  combination(1, {{1, 1.0}});
  combination(2, {{2, 1.0}});
  struct Row {
    int case_option, comb_option;
    std::vector<std::string> calls;  // what, with family and envelope
  };
  // Each nonzero option shown gives envelopes 1 and 2 of its family (1 for cases, 2 for
  // combinations) after its series. A reset comes before every series, whatever the options.
  const std::vector<Row> rows = {
      {1,
       1,
       {"reset", "cap", "cap", "envelope 1 1", "envelope 1 2", "reset", "cap", "cap",
        "envelope 2 1", "envelope 2 2"}},
      {0, 2, {"reset", "cap", "cap", "reset", "cap", "cap", "envelope 2 1", "envelope 2 2"}},
      {3, 0, {"reset", "cap", "cap", "envelope 1 1", "envelope 1 2", "reset", "cap", "cap"}},
  };
  for (const Row& row : rows) {
    in().case_header.case_envelope_option = row.case_option;
    in().combination_header.comb_envelope_option = row.comb_option;
    // SetUp is not repeated between rows, so all three rows run on the same two cases and two
    // combinations.
    calls_.clear();
    ASSERT_EQ(run(), 0);
    std::vector<std::string> seen;
    for (const Call& c : calls_) {
      seen.push_back(c.what == "envelope"
                         ? c.what + " " + std::to_string(c.a) + " " + std::to_string(c.b)
                         : c.what);
      if (c.what == "reset") {
        // Every reset sees one analysed case in the group state.
        EXPECT_EQ(c.analysed_cases, 1);
      }
    }
    EXPECT_EQ(seen, row.calls);
  }
}

TEST_F(DriverTest, PrintRequestGoesOnlyToTheLastAnalysisOfASingleSeries) {
  struct Row {
    int n_cases, n_combinations;
    std::vector<int> requests;
  };
  // With only cases or only combinations, the last cap call gets request -1; when both series run,
  // none does.
  const std::vector<Row> rows = {
      {3, 0, {0, 0, -1}},
      {0, 2, {0, -1}},
      {1, 1, {0, 0}},
  };
  for (const Row& row : rows) {
    SetUp();
    in().control.kpyop = -1;
    // The driver must not carry over a KPYOP left in the current settings by an earlier run.
    model_->current.kpyop = -1;  // as an earlier run left it
    for (int k = 1; k <= row.n_cases; ++k) wind_case(k, 1.0);
    for (int m = 1; m <= row.n_combinations; ++m) combination(m, {});
    calls_.clear();
    ASSERT_EQ(run(), 0);
    std::vector<int> requests;
    for (const Call& c : calls_of("cap")) {
      requests.push_back(c.a);
      EXPECT_EQ(c.settings.kpyop, 0) << "the p-y generator sees KPYOP 0 while the cases run";
    }
    EXPECT_EQ(requests, row.requests)
        << row.n_cases << " cases, " << row.n_combinations << " combinations";
  }
}

TEST_F(DriverTest, TableNAtTheEndWithKpyopRestored) {
  struct Row {
    int kpyop;
    bool printed;
    int kpyop_after;
  };
  // KPYOP 0 prints no curves. Any other value prints them, and 1 is left as 0 in the current
  // settings afterwards while -1 and 2 stay as they were.
  for (const Row& row : {Row{1, true, 0}, Row{-1, true, -1}, Row{0, false, 0}, Row{2, true, 2}}) {
    SetUp();
    in().control.kpyop = row.kpyop;
    calls_.clear();
    ASSERT_EQ(run(), 0);
    const std::vector<Call> curves = calls_of("curves");
    ASSERT_EQ(curves.size(), row.printed ? 1u : 0u) << "KPYOP " << row.kpyop;
    if (row.printed) {
      EXPECT_EQ(curves[0].settings.kpyop, row.kpyop);
      // No cases are set up here, so `analyses_run` is false.
      EXPECT_EQ(curves[0].a, 0) << "no analysis ran";
    }
    EXPECT_EQ(model_->current.kpyop, row.kpyop_after);
    const std::vector<std::string> output = file(kOutputUnit);
    const std::vector<std::string> table_n = {"", "", "",
                                              "", "", "     * TABLE N *   PRINTED P-Y CURVES"};
    if (row.printed) {
      // TABLE N ends the output, after five blank lines.
      EXPECT_EQ(std::vector<std::string>(output.end() - 6, output.end()), table_n);
    } else {
      // Without curves the output holds only the nine-line banner.
      EXPECT_EQ(output.size(), 9u);
    }
    EXPECT_EQ(in().control.kpyop, row.kpyop) << "the input keeps KPYOP as read";
  }
}

TEST_F(DriverTest, SoilModelErrorWhilePrintingCurvesIsTheRunStatus) {
  wind_case(1, 1.0);
  in().control.kpyop = 1;
  curves_error_ = 22;
  // An error from the curve printing becomes the driver's return value even though every analysis
  // succeeded.
  EXPECT_EQ(run(), 22);
  const std::vector<Call> curves = calls_of("curves");
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_EQ(curves[0].a, 1) << "after the analyses";
}

TEST_F(DriverTest, ProgressFileThatCannotBeOpenedIsSkipped) {
  // The folder does not exist, so the progress file cannot be opened. The run still analyses the
  // case and returns 0.
  reports_.set_progress_path((dir_ / "no such folder" / "progress").string());
  wind_case(1, 1.0);
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(calls_of("cap").size(), 1u);
  EXPECT_EQ(file(kRuntimeUnit).back(), "");
}

}  // namespace
}  // namespace tovek8
