// The load case and combination driver: every analysis of a run, in input order.
#pragma once

#include <functional>

#include "loadcases/analysis_run.h"
#include "model/analysis_model.h"
#include "report/report_channels.h"

namespace tovek8 {

// Which analysis the driver asks the cap analysis for: the running number of the case (or
// combination) in its loop, the count of that loop, and the printed-curve request (nonzero only
// for the last analysis of a run made of load cases alone or of combinations alone). The mode
// (0 total load, 2 one degree of freedom), the degree of freedom and the level come with
// model.current.
struct CapCall {
  int case_number = 0;
  int case_count = 0;
  int print_request = 0;
};

// The cap analysis of the analysis type for model.current (settings, equivalent load, mode word)
// and run.pile_loads; returns the status (nonzero only for an error that ends the run).
using CapAnalysis = std::function<int(AnalysisModel& model, AnalysisRun& run,
                                      ReportChannels& reports, const CapCall& call)>;

// What the driver hands its work to. engine_analyses() gives the engine's own; a test may put a
// recorder in place of any of them.
struct LoadCaseAnalyses {
  CapAnalysis cap_analysis;
  // Foundation-stiffness estimation of the load case of `call`: called for passes 1..ndof (one
  // degree of freedom each, analysed with `cap`) and for the last pass (the stiffness block
  // before the total-load analysis). Returns the status.
  std::function<int(AnalysisModel& model, AnalysisRun& run, ReportChannels& reports,
                    const CapCall& call, int pass, int n_passes, const CapAnalysis& cap)>
      stiffness_pass;
  // Sets every envelope accumulator of the analysis type to zero.
  std::function<void(AnalysisModel& model, AnalysisRun& run)> reset_envelopes;
  // Envelope report of a series: family 1 load cases, 2 combinations; envelope 1 min, 2 max.
  std::function<void(AnalysisModel& model, AnalysisRun& run, ReportChannels& reports, int family,
                     int envelope)>
      write_envelopes;
  // The printed p-y curves (Table N body) at the depths requested; `analyses_run` false when
  // the run had no case and no combination. Returns the error code of a soil model, else 0.
  std::function<int(AnalysisModel& model, AnalysisRun& run, ReportChannels& reports,
                    bool analyses_run)>
      print_py_curves;
};

// The engine's cap analyses, envelope reports, stiffness estimation and printed p-y curves.
LoadCaseAnalyses engine_analyses();

// Fills model.current from load case `case_number`: its iteration limits, tolerances, increment
// factors, print options, loading and cycles, resistance factors 1.0, stiffness switch and, when
// the switch is on, its load levels; the demand/capacity switch from the reserved integer of
// case record 4 (1: on). A combination takes it from the first reserved integer of its record 4.
void fill_case_settings(AnalysisModel& model, int case_number);

// Fills model.current from combination `combination_number`, with its bending_rf and shear_rf
// and the stiffness switch off.
void fill_combination_settings(AnalysisModel& model, int combination_number);

// Runs every load case, then every combination: headings, progress, settings, equivalent load
// and distributed loads, the cap analysis (after the stiffness passes a case asks for), the
// envelope reports after each series and Table N at the end. The printed-curve request is
// input.control.kpyop; model.current.kpyop reads 0 while the analyses run. Returns 0, or the
// first nonzero status of an analysis, which ends the run at once, or the error code of a soil
// model met while the requested p-y curves were printed.
int run_load_cases(AnalysisModel& model, AnalysisRun& run, ReportChannels& reports);
int run_load_cases(AnalysisModel& model, AnalysisRun& run, ReportChannels& reports,
                   const LoadCaseAnalyses& analyses);

}  // namespace tovek8
