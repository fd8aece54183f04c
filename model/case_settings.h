// The settings of the load case or combination being analysed, filled by the driver.
#pragma once

#include <array>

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
  double load_level = 0.0;
  std::array<double, 6> equivalent_load{};  // Fx, Fy, Fz, Mx, My, Mz at the origin
};

}  // namespace tovek8
