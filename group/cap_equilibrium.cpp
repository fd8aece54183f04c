// Equilibrium of the rigid pile cap in three dimensions (being built: the per-pile analysis
// is not connected yet).
#include "group/cap_equilibrium.h"

#include "report/layout.h"

namespace tovek8 {

// Not yet available: writes so to the runtime file and the status file, analyses nothing.
int solve_cap_equilibrium(AnalysisModel& /*model*/, GroupRunState& group, ReportChannels& reports,
                          const CapAnalysisRequest& /*request*/, PlateAnalysisFn /*plate*/) {
  static const Layout kNotYet{R"((5X,"THREE-DIMENSIONAL CAP ANALYSIS NOT YET AVAILABLE"))"};
  reports.write(kRuntimeUnit, kNotYet);
  reports.write(kStatusUnit, kNotYet);
  group.outcome = CapOutcome::none;
  return 0;
}

}  // namespace tovek8
