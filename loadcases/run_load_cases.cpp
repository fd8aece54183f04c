// The load case and combination driver: every analysis of a run, in input order.
#include "loadcases/run_load_cases.h"

#include <algorithm>
#include <cassert>

#include "group/cap_equilibrium.h"
#include "loadcases/distributed_loads.h"
#include "loadcases/equivalent_load.h"
#include "loadcases/stiffness_estimation.h"
#include "report/layout.h"

namespace tovek8 {

namespace {

const Layout kProceeding{R"((/,/,/,5X,"COMPUTATION IS PROCEEDING......"))"};
const Layout kResultsBanner{
    R"((/,/,/,/,17X,"*****",5X,"COMPUTATION RESULTS",5X,"*****",/,/,/,/,5X,A80))"};
const Layout kResultsPlain{R"(("COMPUTATION RESULTS",/,A80))"};

const Layout kCasesBanner{R"((/,/,/,/,17X,"*****",5X,"LOAD CASES RESULTS ",5X,"*****"))"};
const Layout kCasesPlain{R"(("LOAD CASES RESULTS "))"};
const Layout kCaseHeading{R"((/,/,/,5X,"LOAD CASE : ",I5,/,5X,"CASE NAME : ",A80))"};
const Layout kCaseLoadType{R"((5X,"LOAD TYPE : ",A32))"};
const Layout kCaseNumber{R"(("LOAD CASE : ",I5))"};
const Layout kCaseStarted{R"(("- ANALYSIS FOR LOAD CASE ",I3,"/",I3," STARTED",/,/))"};
const Layout kCaseFinished{R"(("- ANALYSIS FOR LOAD CASE ",I3,"/",I3," FINISHED",/,/))"};
const Layout kCaseFinishedRuntime{R"(("     ANALYSIS FOR LOAD CASE ",I3,"/",I3," FINISHED",/,/))"};

const Layout kCombinationsBanner{
    R"((/,/,/,/,17X,"*****",5X,"LOAD COMBINATIONS RESULTS ",5X,"*****"))"};
const Layout kCombinationsPlain{R"(("LOAD COMBINATIONS RESULTS "))"};
const Layout kCombinationHeading{R"((/,/,/,5X,"LOAD COMB. : ",I5,/,5X,"COMB. NAME : ",A80))"};
const Layout kCombinationNumber{R"(("LOAD COMB. : ",I5))"};
const Layout kCombinationStarted{R"(("- ANALYSIS FOR LOAD COMB. ",I3,"/",I3," STARTED",/,/))"};
const Layout kCombinationFinished{R"(("- ANALYSIS FOR LOAD COMB. ",I3,"/",I3," FINISHED",/,/))"};
const Layout kCombinationFinishedRuntime{
    R"(("     ANALYSIS FOR LOAD COMB. ",I3,"/",I3," FINISHED",/,/))"};

const Layout kTotalLoadRuntime{R"((/,5X,"ANALYSIS DUE TO TOTAL LOAD"))"};
const Layout kTotalLoadStatus{R"((6X,"ANALYSIS DUE TO TOTAL LOAD"))"};
const Layout kTableN{R"((/,/,/,/,/,5X,"* TABLE N *   PRINTED P-Y CURVES"))"};

constexpr int kFamilyLoadCases = 1;
constexpr int kFamilyCombinations = 2;
constexpr int kEnvelopeMinimum = 1;
constexpr int kEnvelopeMaximum = 2;

// Degrees of freedom of the cap: 6 in three dimensions, 3 in two.
int cap_degrees_of_freedom(const AnalysisModel& model) {
  return is_two_dimensional(model) ? 3 : 6;
}

// A progress message replaces the progress file; the runtime file is flushed with it so that a
// host watching both sees the run move.
void progress(ReportChannels& reports, const Layout& message, int number, int count) {
  reports.write_progress(message, number, count);
  reports.flush_unit(kRuntimeUnit);
}

// Headings of the results in the output, summary, runtime, results table and status files.
void write_results_headings(const AnalysisModel& model, ReportChannels& reports) {
  const std::string& title = model.input.title[0];
  reports.write(kRuntimeUnit, kProceeding);
  reports.write(kOutputUnit, kResultsBanner, title);
  reports.write(kSummaryUnit, kResultsBanner, title);
  reports.write(kResultsTableUnit, kResultsPlain, title);
  reports.write(kStatusUnit, kResultsPlain, title);
}

// The start of a series (load cases or combinations): its banner, the count of analysed cases at
// 1 and the envelopes at zero.
void begin_series(AnalysisModel& model, AnalysisRun& run, ReportChannels& reports,
                  const LoadCaseAnalyses& analyses, const Layout& banner, const Layout& plain) {
  reports.write(kOutputUnit, banner);
  reports.write(kSummaryUnit, banner);
  reports.write(kResultsTableUnit, plain);
  reports.write(kStatusUnit, plain);
  run.group.analysed_cases = 1;
  if (analyses.reset_envelopes) analyses.reset_envelopes(model, run);
}

// The minimum and then the maximum envelope of a series.
void write_series_envelopes(AnalysisModel& model, AnalysisRun& run, ReportChannels& reports,
                            const LoadCaseAnalyses& analyses, int family) {
  if (!analyses.write_envelopes) return;
  analyses.write_envelopes(model, run, reports, family, kEnvelopeMinimum);
  analyses.write_envelopes(model, run, reports, family, kEnvelopeMaximum);
}

// The total-load analysis of the case or combination whose equivalent load and distributed loads
// are in place: the load is saved (in two dimensions its third component becomes the moment about
// z, so the 2D analysis reads vertical force, horizontal force and moment as components 1 to 3)
// and given back to the cap analysis in mode 0.
int analyse_total_load(AnalysisModel& model, AnalysisRun& run, ReportChannels& reports,
                       const LoadCaseAnalyses& analyses, const CapCall& call, bool after_passes) {
  CapLoad& load = model.current.equivalent_load;
  run.saved_load = load;
  const bool two_d = is_two_dimensional(model);
  if (two_d) run.saved_load[2] = run.saved_load[5];
  const int n_restored = two_d ? 3 : 6;
  for (int i = 0; i < n_restored; ++i) load[i] = run.saved_load[i];
  model.current.mode_word = 0;
  if (after_passes) {
    reports.write(kRuntimeUnit, kTotalLoadRuntime);
    reports.flush_unit(kRuntimeUnit);
  }
  reports.write(kStatusUnit, kTotalLoadStatus);
  if (!analyses.cap_analysis) return 0;
  return analyses.cap_analysis(model, run, reports, call);
}

// Load case k of n: heading, settings, the stiffness passes it asks for, the total-load analysis.
int run_one_case(AnalysisModel& model, AnalysisRun& run, ReportChannels& reports,
                 const LoadCaseAnalyses& analyses, int k, int n, int print_request) {
  progress(reports, kCaseStarted, k, n);
  if (k == 1) begin_series(model, run, reports, analyses, kCasesBanner, kCasesPlain);

  const LoadCase& lc = model.input.load_cases[k - 1];
  for (int unit : {kOutputUnit, kSummaryUnit, kRuntimeUnit})
    reports.write(unit, kCaseHeading, k, lc.name);
  const std::string type_name = load_type_name(lc.load_type);
  reports.write(kOutputUnit, kCaseLoadType, type_name);
  reports.write(kSummaryUnit, kCaseLoadType, type_name);
  reports.flush_unit(kRuntimeUnit);
  reports.write(kResultsTableUnit, kCaseNumber, k);
  reports.write(kStatusUnit, kCaseNumber, k);

  fill_case_settings(model, k);
  const bool estimate = model.current.stiffness_switch >= 1;
  const int n_passes = estimate ? cap_degrees_of_freedom(model) + 1 : 1;

  // The stiffness passes see only the concentrated load at the cap.
  case_equivalent_load(model, k);
  if (estimate)
    clear_pile_loads(run.pile_loads);
  else
    apply_case_distributed_loads(model, run.pile_loads, k);
  run.saved_load = model.current.equivalent_load;

  // Passes 1..ndof load the cap in one degree of freedom each; the last pass starts with the
  // stiffness block.
  const CapCall call{k, n, print_request};
  for (int pass = 1; estimate && pass <= n_passes; ++pass) {
    if (!analyses.stiffness_pass) break;
    const int status =
        analyses.stiffness_pass(model, run, reports, call, pass, n_passes, analyses.cap_analysis);
    if (status != 0) return status;
  }

  case_equivalent_load(model, k);
  apply_case_distributed_loads(model, run.pile_loads, k);
  add_head_axial_loads(model, run.pile_loads);
  const int status = analyse_total_load(model, run, reports, analyses, call, n_passes >= 2);
  if (status != 0) return status;

  progress(reports, kCaseFinished, k, n);
  reports.write(kRuntimeUnit, kCaseFinishedRuntime, k, n);
  reports.flush_unit(kRuntimeUnit);
  return 0;
}

// Load combination m of n: heading, settings, one total-load analysis.
int run_one_combination(AnalysisModel& model, AnalysisRun& run, ReportChannels& reports,
                        const LoadCaseAnalyses& analyses, int m, int n, int print_request) {
  progress(reports, kCombinationStarted, m, n);
  if (m == 1) begin_series(model, run, reports, analyses, kCombinationsBanner, kCombinationsPlain);

  const LoadCombination& comb = model.input.combinations[m - 1];
  for (int unit : {kOutputUnit, kSummaryUnit, kRuntimeUnit})
    reports.write(unit, kCombinationHeading, m, comb.name);
  reports.flush_unit(kRuntimeUnit);
  reports.write(kResultsTableUnit, kCombinationNumber, m);
  reports.write(kStatusUnit, kCombinationNumber, m);

  fill_combination_settings(model, m);
  combination_equivalent_load(model, m);
  apply_combination_distributed_loads(model, run.pile_loads, m);
  add_head_axial_loads(model, run.pile_loads);
  const int status =
      analyse_total_load(model, run, reports, analyses, {m, n, print_request}, false);
  if (status != 0) return status;

  progress(reports, kCombinationFinished, m, n);
  reports.write(kRuntimeUnit, kCombinationFinishedRuntime, m, n);
  reports.flush_unit(kRuntimeUnit);
  return 0;
}

// The engine's cap analysis of the analysis type.
int engine_cap_analysis(AnalysisModel& model, AnalysisRun& run, ReportChannels& reports,
                        const CapCall& call) {
  if (is_two_dimensional(model)) {
    // NOT YET AVAILABLE: the two-dimensional cap analysis is called here when it lands:
    // return solve_cap_equilibrium_2d(model, run..., reports, call...);
    return 0;
  }
  const CapAnalysisRun cap_run{run.group, run.group_reports, run.soil, run.pile_loads.piles};
  return solve_cap_equilibrium(model, cap_run, reports,
                               {call.case_number, call.case_count, call.print_request});
}

// One pass of the foundation-stiffness estimation; its degree-of-freedom analyses run the cap
// analysis in the mode, degree of freedom and level it sets in model.current.
int engine_stiffness_pass(AnalysisModel& model, AnalysisRun& run, ReportChannels& reports,
                          const CapCall& call, int pass, int n_passes, const CapAnalysis& cap) {
  const CapCall dof_call{call.case_number, call.case_count, 0};
  return estimate_foundation_stiffness(model, reports, run.saved_load, call.case_number, pass,
                                       n_passes,
                                       [&] { return cap(model, run, reports, dof_call); });
}

// The requested p-y curves; the error code of a soil model that failed, else 0.
int engine_print_py_curves(AnalysisModel& model, AnalysisRun& run, ReportChannels& reports,
                           bool analyses_run) {
  int error = 0;
  print_requested_py_curves(model, run.soil, reports, analyses_run, error);
  return error;
}

// The envelope accumulators of the analysis type at zero.
void engine_reset_envelopes(AnalysisModel& model, AnalysisRun& run) {
  if (is_two_dimensional(model)) {
    // NOT YET AVAILABLE: reset_envelopes_2d is called here when the two-dimensional reports land.
    return;
  }
  reset_envelopes_3d(run.group_reports, model);
}

// Envelope report of a series: family 1 load cases, 2 combinations; envelope 1 min, 2 max.
void engine_write_envelopes(AnalysisModel& model, AnalysisRun& run, ReportChannels& reports,
                            int family, int envelope) {
  if (is_two_dimensional(model)) {
    // NOT YET AVAILABLE: write_case_envelopes_2d is called here when the 2D reports land.
    return;
  }
  write_case_envelopes(reports, run.group_reports, model, family, envelope);
}

}  // namespace

LoadCaseAnalyses engine_analyses() {
  LoadCaseAnalyses analyses;
  analyses.cap_analysis = engine_cap_analysis;
  analyses.reset_envelopes = engine_reset_envelopes;
  analyses.write_envelopes = engine_write_envelopes;
  analyses.stiffness_pass = engine_stiffness_pass;
  analyses.print_py_curves = engine_print_py_curves;
  return analyses;
}

void fill_case_settings(AnalysisModel& model, int case_number) {
  assert(case_number >= 1 && case_number <= kMaxLoadCases && "load case number out of range");
  const LoadCase& lc = model.input.load_cases[case_number - 1];
  CurrentCaseSettings& s = model.current;
  s.loading_kind = lc.loading_kind;
  s.n_cycles = lc.n_cycles;
  s.print_option = lc.print_option;
  s.print_nodes = lc.print_nodes;
  s.tol_reaction = lc.tol_reaction;
  s.tol_deflection = lc.tol_deflection;
  s.load_increment_factor = lc.load_increment_factor;
  s.min_increment_factor = lc.min_increment_factor;
  s.max_iter_foundation = lc.max_iter_foundation;
  s.max_iter_pile = lc.max_iter_pile;
  s.bending_rf = 1.0;
  s.shear_rf = 1.0;
  s.stiffness_switch = lc.stiffness_option;
  // The reserved integer of case record 4 set to 1 asks for the demand/capacity columns.
  s.demand_capacity_switch = lc.reserved4 == 1 ? 1 : 0;
  s.n_load_levels = 0;
  s.load_levels.fill(0.0);
  if (lc.stiffness_option < 1) return;
  // The levels as the preparation keeps them: as read, or the ten default levels.
  const LoadLevels& levels = model.work.load_levels[case_number - 1];
  s.n_load_levels = std::clamp(levels.n, 0, kMaxLoadLevels);
  std::copy_n(levels.level.begin(), s.n_load_levels, s.load_levels.begin());
}

void fill_combination_settings(AnalysisModel& model, int combination_number) {
  assert(combination_number >= 1 && combination_number <= kMaxCombinations &&
         "load combination number out of range");
  const LoadCombination& comb = model.input.combinations[combination_number - 1];
  CurrentCaseSettings& s = model.current;
  s.loading_kind = comb.loading_kind;
  s.n_cycles = comb.n_cycles;
  s.print_option = comb.print_option;
  s.print_nodes = comb.print_nodes;
  s.tol_reaction = comb.tol_reaction;
  s.tol_deflection = comb.tol_deflection;
  s.load_increment_factor = comb.load_increment_factor;
  s.min_increment_factor = comb.min_increment_factor;
  s.max_iter_foundation = comb.max_iter_foundation;
  s.max_iter_pile = comb.max_iter_pile;
  s.bending_rf = comb.bending_rf;
  s.shear_rf = comb.shear_rf;
  s.stiffness_switch = 0;
  // The first reserved integer of combination record 4 set to 1 asks for the demand/capacity
  // columns.
  s.demand_capacity_switch = comb.reserved4[0] == 1 ? 1 : 0;
  s.n_load_levels = 0;
  s.load_levels.fill(0.0);
}

int run_load_cases(AnalysisModel& model, AnalysisRun& run, ReportChannels& reports) {
  return run_load_cases(model, run, reports, engine_analyses());
}

int run_load_cases(AnalysisModel& model, AnalysisRun& run, ReportChannels& reports,
                   const LoadCaseAnalyses& analyses) {
  const InputRecords& in = model.input;
  const int print_request = in.control.kpyop;
  model.current.kpyop = 0;
  run.group.analysed_cases = 0;
  write_results_headings(model, reports);

  const int n_cases = std::clamp(in.case_header.n_load_cases, 0, kMaxLoadCases);
  const int n_combinations = std::clamp(in.combination_header.n_combinations, 0, kMaxCombinations);
  const int n_analyses = n_cases + n_combinations;
  // Only the last analysis of a run made of load cases alone or of combinations alone is handed
  // the print request (the two-dimensional analysis prints its input echo with it).
  const auto request_for = [&](int number) { return number == n_analyses ? print_request : 0; };

  for (int k = 1; k <= n_cases; ++k) {
    const int status = run_one_case(model, run, reports, analyses, k, n_cases, request_for(k));
    if (status != 0) return status;
  }
  if (n_cases > 0 && in.case_header.case_envelope_option >= 1)
    write_series_envelopes(model, run, reports, analyses, kFamilyLoadCases);

  for (int m = 1; m <= n_combinations; ++m) {
    const int status =
        run_one_combination(model, run, reports, analyses, m, n_combinations, request_for(m));
    if (status != 0) return status;
  }
  if (n_combinations > 0 && in.combination_header.comb_envelope_option >= 1)
    write_series_envelopes(model, run, reports, analyses, kFamilyCombinations);

  model.current.kpyop = print_request;
  if (print_request != 0) {
    reports.write(kOutputUnit, kTableN);
    const int error = analyses.print_py_curves
                          ? analyses.print_py_curves(model, run, reports, n_analyses > 0)
                          : 0;
    if (model.current.kpyop == 1) model.current.kpyop = 0;
    // A soil model that could not build a requested curve is a failure of the run, not success.
    if (error != 0) return error;
  }
  return 0;
}

}  // namespace tovek8
