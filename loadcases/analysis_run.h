// The state of the analyses that lives for one run, owned by the load case driver.
#pragma once

#include "group/group_reports.h"
#include "group/group_results.h"
#include "loadcases/equivalent_load.h"
#include "loadcases/group_pile_loads.h"
#include "soil/py_generation.h"

namespace tovek8 {

// Everything the analyses keep from one load case to the next during a run. Large: the run
// sequence creates one per run on the heap (make_unique value-initialises it) and hands it by
// reference to the load case driver, which passes each subsystem its part.
struct AnalysisRun {
  GroupPileLoads pile_loads;       // distributed loads of the analysis being run, per pile
  CapLoad saved_load{};            // the equivalent load saved before the passes of a case
  GroupRunState group;             // the three-dimensional cap analysis, count of analysed cases
  GroupReportState group_reports;  // envelope trackers and pile results file of the 3D reports
  SoilRunState soil;               // the soil's run state (equivalent depths of layered soil)
};

}  // namespace tovek8
