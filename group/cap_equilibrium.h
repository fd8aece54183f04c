// Equilibrium of the rigid pile cap in three dimensions: load stepping with Newton iterations
// on the six cap displacements at the origin.
#pragma once

#include <array>

#include "group/group_reports.h"
#include "group/group_results.h"
#include "group/pile_analysis.h"
#include "model/analysis_model.h"
#include "pile/pile_loads.h"
#include "report/report_channels.h"
#include "soil/py_generation.h"

namespace tovek8 {

// What the load case driver tells the cap analysis about the analysis it asks for. The mode
// (0 total load, 2 a degree-of-freedom pass of the stiffness estimation), the degree of
// freedom and the level number come with model.current (mode_word, dof, level_number).
struct CapAnalysisRequest {
  int case_number = 0;    // running number of the case (or combination) in its loop
  int case_count = 0;     // number of cases (or combinations) of the loop
  int print_request = 0;  // the saved p-y print request (read only by the 2D analysis)
};

// The run state the cap analysis reads and writes besides the model, owned by the driver.
struct CapAnalysisRun {
  GroupRunState& group;             // the cap analysis' own state, count of analysed cases
  GroupReportState& group_reports;  // trackers and the pile results file
  SoilRunState& soil;               // the soil models' run state (XEQ rows)
  const std::array<PileLoadTable, kMaxPileGroups>& pile_loads;  // distributed loads per pile
};

// The flexible-cap (plate) analysis, supplied by the layer that owns it; it takes over the
// whole case and returns the status. Null: the plate analysis is not available.
using PlateAnalysisFn = int (*)(AnalysisModel& model, const CapAnalysisRun& run,
                                ReportChannels& reports, const CapAnalysisRequest& request);

// Analyses one load case or combination of the three-dimensional analysis with the load
// model.current.equivalent_load at the origin: load factor steps of load_increment_factor,
// each solved by Newton iterations u += K^-1 (-t Q - F(u)) with K by central differences,
// halved when a step does not converge. Writes the case's reports and one status line.
// Returns 0, or the status that must stop the run (3: a pile below the soil profile; a p-y
// input error code).
int solve_cap_equilibrium(AnalysisModel& model, const CapAnalysisRun& run, ReportChannels& reports,
                          const CapAnalysisRequest& request, PlateAnalysisFn plate = nullptr);

// The same with the response of the piles given: the iteration itself. `progress` (may be
// null) receives the progress record at every global iteration; every other report goes to
// `reports`.
int solve_cap_equilibrium(AnalysisModel& model, const CapAnalysisRun& run, PileResponse& piles,
                          ReportTarget& reports, ReportChannels* progress,
                          const CapAnalysisRequest& request);

}  // namespace tovek8
