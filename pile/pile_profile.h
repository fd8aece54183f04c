// Results of the laterally loaded pile analysis of one pile: head forces and the profile.
#pragma once

#include <array>

#include "model/input_records.h"

namespace tovek8 {

// The prescribed pile-head motion in the pile's local axes and the forces that go with it.
// The caller passes sy = -theta_z and sz = +theta_y (theta the head rotations), so that
// dy/dx = theta_z and dz/dx = -theta_y with x running from head to tip.
struct PileHeadMotion {
  double yt = 0.0;      // head deflection, local y
  double sy = 0.0;      // head slope value, y direction
  double zt = 0.0;      // head deflection, local z
  double sz = 0.0;      // head slope value, z direction
  double axial = 0.0;   // axial force P, positive in compression
  double torque = 0.0;  // used only in the printed head reactions
};

// Lateral head forces and head moments of a solved pile.
struct PileHeadForces {
  double vy = 0.0;  // lateral head force, local y
  double vz = 0.0;  // lateral head force, local z
  double mz = 0.0;  // head moment from the y deflection (bending about local z)
  double my = 0.0;  // head moment from the z deflection (bending about local y)
};

// The profile of one pile as left by its last analysis. Node k (1 = head, N + 1 = tip) is at
// index k - 1. Written only by the analysis of this pile, so piles stay independent.
struct PileProfile {
  int pile = 0;         // pile number, 1-based
  int n_nodes = 0;      // N + 1 real nodes
  double h = 0.0;       // increment length
  int iterations = 0;   // iterations of the last analysis
  bool failed = false;  // no closure within the iteration limit: forces below not updated
  PileHeadMotion head;  // the motion the profile was computed for
  PileHeadForces forces;

  std::array<double, kMaxNodes> offset{};  // (k - 1) h from the head
  std::array<double, kMaxNodes> y{}, z{};  // deflections
  std::array<double, kMaxNodes> slope_y{}, slope_z{};
  std::array<double, kMaxNodes> mz{}, my{};  // bending moments, -EI y'' (negated for printing)
  std::array<double, kMaxNodes> vy{}, vz{};  // shears
  std::array<double, kMaxNodes> py{}, pz{};  // soil reactions Es y, Es z
  std::array<double, kMaxNodes> stress{};    // |P|/A + sqrt(sigma_y^2 + sigma_z^2)
  std::array<double, kMaxNodes> eiz{}, eiy{};
  std::array<double, kMaxNodes> bending_dc{}, shear_dc{};  // demand / capacity
};

// The local head reactions printed for the pile: (P, Vy, Vz, torque, -My_head, Mz_head).
std::array<double, 6> local_head_reactions(const PileProfile& profile);

// Node step n of the printed profile rows 1, 1 + n, 1 + 2n, ...: `print_nodes` held to 1..N.
int profile_print_step(int print_nodes, int n_increments);

}  // namespace tovek8
