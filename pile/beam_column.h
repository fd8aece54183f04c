// Finite-difference beam-column on Winkler springs: head and tip conditions, forward
// elimination with recursion coefficients and back substitution, for one lateral direction.
#pragma once

#include <array>

#include "model/input_records.h"

namespace tovek8 {

// One value per pile node k = -1 .. N+3 (two imaginary nodes above the head and two below the
// tip), node k at slot k + 1.
using PileNodeArray = std::array<double, kMaxPileNodeSlots>;

// Slot of node k in a PileNodeArray.
constexpr int node_slot(int k) {
  return k + 1;
}

// Pile-head connection codes (CONNECTY, CONNECTZ).
enum HeadConnection : int { kPinnedHead = 1, kFixedHead = 2, kRestrainedHead = 3 };

// The recursion y_k = A_k y_{k+1} + B_k y_{k+2} + C_k of the elimination.
struct RecursionCoefficients {
  PileNodeArray a{}, b{}, c{};
};

// The head of the pile in the recursion: y_1 = yt, y_0 = b0 y_2 + c0.
struct HeadRecursion {
  double yt = 0.0;
  double b0 = 0.0;
  double c0 = 0.0;
};

// Head coefficients by connection: PIN (zero moment) b0 = -1, c0 = 2 yt; FIX (slope s)
// b0 = 1, c0 = 2 h s; RES (rotational spring K, EI_1 y''(0) = K (y'(0) + s)) with u = h K,
// v = 2 EI_1: b0 = (u - v)/(u + v), c0 = (4 EI_1 yt + 2 K h^2 s)/(u + v). Any other code (or
// a spring with u + v = 0) leaves y_0 = 0.
HeadRecursion head_recursion(int connection, double yt, double slope, double spring, double ei_head,
                             double h);

// Solves one direction of the beam-column
//   d2/dx2 (EI d2y/dx2) + P d2y/dx2 + Es y = W
// with n increments of length h (1 <= n <= kMaxIncrements): the head recursion, the forward
// elimination for k = 2..n+2 (a zero pivot gives zero coefficients), the free-tip conditions
// (zero moment, zero shear with the axial term) by Cramer's rule (a zero determinant leaves
// y_{n+2} = y_{n+3} = 0), y_{n+4} = 0, and the back substitution for k = n+1 down to -1.
// ei, es and w are node arrays (the imaginary nodes of ei hold the head and tip values).
void solve_beam_column(int n, double h, double axial, const PileNodeArray& ei,
                       const PileNodeArray& es, const PileNodeArray& w, const HeadRecursion& head,
                       RecursionCoefficients& rc, PileNodeArray& y);

}  // namespace tovek8
