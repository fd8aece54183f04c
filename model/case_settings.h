// The settings of the load case or combination being analysed, filled by the driver.
#pragma once

#include <array>

#include "model/input_records.h"

namespace tovek8 {

// Settings of the load case or combination being analysed.
struct CurrentCaseSettings {
  int max_iter_pile = 0;
  int max_iter_foundation = 0;
  double tol_reaction = 0.0;
  double tol_deflection = 0.0;
  double load_increment_factor = 0.0;
  double min_increment_factor = 0.0;
  int print_option = 0;
  int print_nodes = 0;
  int loading_kind = 0;
  double n_cycles = 0.0;
  double bending_rf = 1.0;
  double shear_rf = 1.0;
  int stiffness_switch = 0;
  int n_load_levels = 0;
  std::array<double, kMaxLoadLevels> load_levels{};  // the case's levels (defaults when none given)
  double load_level = 0.0;
  // 1: the profiles carry the two demand/capacity columns (13 columns, otherwise 11).
  int demand_capacity_switch = 0;
  // Cap analysis mode: 0 total load; 2 one degree of freedom loaded alone (stiffness
  // estimation), with the degree of freedom (1..6) and the level number (1..n_load_levels).
  int mode_word = 0;
  int dof = 0;
  int level_number = 0;
  std::array<double, 6> equivalent_load{};  // Fx, Fy, Fz, Mx, My, Mz at the origin
  // KPYOP in force for the p-y generator: held at 0 ("P-Y NO") while the load cases run, the
  // value as read (model.input.control.kpyop) when the requested p-y curves are printed.
  int kpyop = 0;
};

}  // namespace tovek8
