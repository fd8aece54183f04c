// The response of a pile of the group from its soil: axial force from its load-settlement
// curve, torque from its torque-rotation curve, lateral head forces from the laterally loaded
// pile solver on p-y curves.
#pragma once

#include <array>

#include "group/group_reports.h"
#include "group/pile_analysis.h"
#include "pile/pile_loads.h"
#include "pile/pile_profile.h"
#include "pile/pile_solver.h"
#include "soil/py_generation.h"

namespace tovek8 {

// Everything one pile analysis works in, sized once; one per thread keeps piles independent.
struct PileAnalysisWorkspace {
  PileSolverWorkspace solver;  // with the node arrays the soil evaluates
  PileProfile profile;
  PileProfileTable table;  // the profile as the reports take it (printing pass)
};

// The run state the soil response reads and writes besides the model.
struct SoilPileRun {
  SoilRunState& soil;                                      // XEQ rows, one per pile
  const std::array<PileLoadTable, kMaxPileGroups>& loads;  // distributed loads, one per pile
  GroupReportState& reports;                               // printing pass
  int analysed_cases = 0;                                  // trackers of the printing pass
  // Lateral head forces of each pile's last converged analysis (a pile that does not close
  // keeps them).
  std::array<PileHeadForces, kMaxPileGroups>& last_lateral;
};

class SoilPileResponse : public PileResponse {
 public:
  SoilPileResponse(const AnalysisModel& model, const SoilPileRun& run, PileAnalysisWorkspace& ws)
      : model_(model), run_(run), ws_(ws) {}
  int respond(int pile, const Vector6& local, PileLocalForces& forces, PileFailureFlags& flags,
              ReportTarget& warnings) override;
  void print(int pile, PileHeadResult& head, ReportTarget& reports) override;
  CapSoilState cap_soil() const override { return cap_soil_; }

 private:
  const AnalysisModel& model_;
  const SoilPileRun& run_;
  PileAnalysisWorkspace& ws_;
  CapSoilState cap_soil_;
};

}  // namespace tovek8
