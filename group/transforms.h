// Pile-head transforms of the three-dimensional group: the cap-origin-to-head transform T,
// the global-to-pile rotation R, and the small dense products and inversion they need.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "group/group_results.h"

namespace tovek8 {

// T = [[I, S], [0, I]], S = [[0, z, -y], [-z, 0, x], [y, -x, 0]]: head displacement = T u
// (cap translation plus rotation vector crossed with the head position); T' u moves head
// forces to the origin.
Matrix6 cap_to_head_transform(double x, double y, double z);

// R = diag(rho, rho) with rows of rho the pile axes in global components:
// x (sin b, cos a cos b, sin a cos b), y (-cos b, cos a sin b, sin a sin b), z (0, -sin a, cos a).
Matrix6 global_to_local_rotation(double alpha, double beta);

// C = A B for a 6 x 6 A and a 6 x m B, both B and C row-major with m columns.
void multiply_6x6_by_6xm(const Matrix6& a, std::span<const double> b, std::size_t m,
                         std::span<double> c);

// A v (a 6 x 1 product).
Vector6 multiply(const Matrix6& a, const Vector6& v);
// A B (a 6 x 6 product).
Matrix6 multiply(const Matrix6& a, const Matrix6& b);
// A' (the transpose).
Matrix6 transpose(const Matrix6& a);
// A' v.
Vector6 multiply_transposed(const Matrix6& a, const Vector6& v);

// Inverts A in place by Gauss-Jordan elimination with full pivoting: the pivot is the element
// of largest magnitude among the unused rows and columns, scanned row by row, a later equal
// one replacing an earlier one. Returns false (A left partly reduced) when A is singular: a
// pivot of exactly 0 (or none, for non-finite entries), or a column met as pivot column twice.
template <std::size_t N>
bool invert_matrix(std::array<std::array<double, N>, N>& a);

extern template bool invert_matrix<3>(std::array<std::array<double, 3>, 3>&);
extern template bool invert_matrix<6>(std::array<std::array<double, 6>, 6>&);

}  // namespace tovek8
