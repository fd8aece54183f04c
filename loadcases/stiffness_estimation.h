// Pile-cap flexibility and stiffness estimated from the cap loaded in one degree of freedom at a
// time.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/analysis_model.h"
#include "report/report_channels.h"

namespace tovek8 {

// Pass `pass` (1..n_passes) of the foundation-stiffness estimation of a load case whose
// equivalent load at the origin before the passes was `saved_load`. Pass d < n_passes loads
// the cap in degree of freedom d alone (3D: Fx, Fy, Fz, Mx, My, Mz; 2D: Fx, Fy, Mz) with
// saved_load[d] x level for each load level, calling `analyse` (the cap analysis in mode 2,
// which writes the level's records) and reports the load-displacement and flexibility tables;
// a degree of freedom without load is skipped with its unit flexibility row. Pass 1 first
// writes the heading and opens the case scratch file. The last pass, when the case's
// cap_stiffness_option is 1, inverts the flexibility matrix of each level (only its diagonal
// with cap_stiffness_mode 1) and reports the stiffness. Returns the first nonzero status of
// `analyse`, else 0.
int estimate_foundation_stiffness(AnalysisModel& model, ReportChannels& reports,
                                  const std::array<double, 6>& saved_load, int case_number,
                                  int pass, int n_passes, const std::function<int()>& analyse);

// One record of the stiffness scratch files as read back: the level number (negative when the
// cap did not converge) and up to seven values.
struct DofRecord {
  int level = 0;
  int count = 0;
  std::array<double, 7> value{};
};

// Every record of a stiffness scratch file, read free-format; a line that does not start with
// a level number ends the reading.
std::vector<DofRecord> read_dof_records(const std::string& path);

}  // namespace tovek8
