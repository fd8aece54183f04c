// Equilibrium of the rigid pile cap in three dimensions: load stepping with Newton iterations
// on the six cap displacements at the origin.
#pragma once

#include <string_view>

#include "group/group_results.h"
#include "model/analysis_model.h"
#include "report/report_channels.h"

namespace tovek8 {

// What the load case driver tells the cap analysis about the analysis it asks for.
struct CapAnalysisRequest {
  int case_number = 0;  // running number of the case (or combination) in its loop
  int case_count = 0;   // number of cases (or combinations) of the loop
  // 0: analysis of the total load. 2: a degree-of-freedom pass of the stiffness estimation,
  // with the load in degree of freedom `dof` (1..6) at load level number `level`; the result
  // goes as flexibility records to units 12 and 11.
  int mode = 0;
  int dof = 0;
  int level = 0;
  // True while the stiffness estimation runs its degree-of-freedom passes (the progress
  // record then names the degree of freedom and the level).
  bool estimation_pass = false;
  int print_request = 0;  // the saved p-y print request (read only by the 2D analysis)
  // Resolved paths of the progress file (reopened at every global iteration) and of the pile
  // results scratch file (rewritten by the printing pass). Empty: not written.
  std::string_view progress_path;
  std::string_view pile_results_path;
};

// The flexible-cap (plate) analysis, supplied by the layer that owns it; it takes over the
// whole case and returns the status. Null: the plate analysis is not available.
using PlateAnalysisFn = int (*)(AnalysisModel& model, GroupRunState& group, ReportChannels& reports,
                                const CapAnalysisRequest& request);

// Analyses one load case or combination of the three-dimensional analysis with the load
// model.current.equivalent_load at the origin: load factor steps of load_increment_factor,
// each solved by Newton iterations u += K^-1 (-t Q - F(u)) with K by central differences,
// halved when a step does not converge. Writes the case's reports and one status line.
// Returns 0, or the status that must stop the run (3: a pile below the soil profile; a p-y
// input error code).
int solve_cap_equilibrium(AnalysisModel& model, GroupRunState& group, ReportChannels& reports,
                          const CapAnalysisRequest& request, PlateAnalysisFn plate = nullptr);

}  // namespace tovek8
