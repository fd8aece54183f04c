// Results of the three-dimensional group analysis that the case reports print: the cap and
// the pile heads, kept for the run in the group's run state.
#pragma once

#include <array>

#include "group/reduction_factors.h"
#include "model/input_records.h"

namespace tovek8 {

// A six-component cap or pile-head vector: translations X (vertical, positive downward), Y, Z
// and rotations about X, Y, Z; or the forces in the same order (vertical load, horizontal
// loads Y and Z, moments about X, Y and Z).
using Vector6 = std::array<double, 6>;
using Matrix6 = std::array<std::array<double, 6>, 6>;

// The cap of one analysed load case or combination (Table L).
struct CapResult {
  Vector6 load{};            // load at the origin for the reported load factor
  Vector6 displacement{};    // cap displacement at the origin
  int iterations = 0;        // global iterations of the last load step
  double load_factor = 0.0;  // the load factor the results stand for (1.0 for the full load)
};

// The head of one pile in the printing pass (Table M): displacements and reactions in the
// global structural axes and in the pile's own axes. The local reactions are the forces the
// pile carries at its head (axial P, lateral Vy and Vz, torque, -My_head, Mz_head); the global
// ones are the same vectors turned with the transpose of the pile's rotation.
struct PileHeadResult {
  Vector6 global_displacement{};
  Vector6 global_reaction{};
  Vector6 local_displacement{};
  Vector6 local_reaction{};
  double head_stress = 0.0;  // total stress at the head node
};

// Outcome of one cap analysis, as its status line gives it.
enum class CapOutcome {
  none = 0,                     // not analysed (a fatal pile or p-y error returned first)
  completed = 1,                // "    1 ANALYSIS COMPLETED"
  partial = 2,                  // "    2 SOLUTION AT ... % OF THE TOTAL LOAD"
  cap_not_converged = 3,        // "    3 NO CONVERGENCE ON PILE CAP"
  axial_torsional_failure = 4,  // "    4 FAILURE IN ..., PILE GROUP n"
  piles_not_converged = 6,      // "    6 NO CONVERGENCE ON PILES   "
  singular_stiffness = 7,       // "    7 SINGULAR STIFFNESS MATRIX "
  plate_not_available = 8,      // the flexible-cap analysis is not available in this build
};

// Run-lifetime state of the three-dimensional cap analysis: its workspaces and the outcome of
// the last analysis. One per run (large: allocate on the heap), owned by the load case driver.
struct GroupRunState {
  // Count of analysed cases of the current series: the driver sets it to 1 before the load
  // cases and again before the combinations; every case that reaches its printing pass
  // increments it after the pass. The trackers restart when it is 1.
  int analysed_cases = 0;
  CapOutcome outcome = CapOutcome::none;
  CapResult cap;  // the cap of the last analysis that produced reports
  ReductionFactorWorkspace reduction;
};

}  // namespace tovek8
