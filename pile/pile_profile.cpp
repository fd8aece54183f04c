// The local head reactions of a pile profile and the node step of its printed rows.
#include "pile/pile_profile.h"

#include <algorithm>

namespace tovek8 {

// (P, Vy, Vz, T, -My(head), Mz(head)).
std::array<double, 6> local_head_reactions(const PileProfile& profile) {
  const PileHeadForces& f = profile.forces;
  return {profile.head.axial, f.vy, f.vz, profile.head.torque, -f.my, f.mz};
}

// n = print_nodes, at least 1 and at most N.
int profile_print_step(int print_nodes, int n_increments) {
  return std::max(1, std::min(print_nodes, n_increments));
}

}  // namespace tovek8
