// The printing-pass steps that change a pile profile, and its local head reactions.
#include "pile/pile_profile.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace tovek8 {

namespace {
// Values below this magnitude are written back as +1.0E-14 after their row is printed.
constexpr double kPrintedFloor = 1.0e-14;

void floor_value(double& v) {
  if (std::abs(v) < kPrintedFloor) v = kPrintedFloor;
}
}  // namespace

// (P, Vy, Vz, T, -My(head), Mz(head)).
std::array<double, 6> local_head_reactions(const PileProfile& profile) {
  const PileHeadForces& f = profile.forces;
  return {profile.head.axial, f.vy, f.vz, profile.head.torque, -f.my, f.mz};
}

// M_k := -M_k for k = 1..N+1, both directions.
void negate_profile_moments(PileProfile& profile) {
  const int n = std::clamp(profile.n_nodes, 0, kMaxNodes);
  for (int i = 0; i < n; ++i) {
    profile.mz[i] = -profile.mz[i];
    profile.my[i] = -profile.my[i];
  }
}

// v := +1.0E-14 where |v| < 1.0E-14, for the eight printed values of one node.
void floor_printed_row(PileProfile& profile, int node) {
  assert(node >= 1 && node <= profile.n_nodes && node <= kMaxNodes && "node outside the profile");
  if (node < 1 || node > std::min(profile.n_nodes, kMaxNodes)) return;
  const int i = node - 1;
  for (auto* column : {&profile.y, &profile.z, &profile.mz, &profile.my, &profile.vy, &profile.vz,
                       &profile.py, &profile.pz}) {
    floor_value((*column)[i]);
  }
}

// n = print_nodes, at least 1 and at most N.
int profile_print_step(int print_nodes, int n_increments) {
  return std::max(1, std::min(print_nodes, n_increments));
}

}  // namespace tovek8
