// Pile-head transforms, the 6 x 6 by 6 x m product and the Gauss-Jordan inversion.
#include "group/transforms.h"

#include <cassert>
#include <cmath>

namespace tovek8 {

// T = [[I, S], [0, I]] with S = [[0, z, -y], [-z, 0, x], [y, -x, 0]].
Matrix6 cap_to_head_transform(double x, double y, double z) {
  Matrix6 t{};
  for (std::size_t i = 0; i < 6; ++i) t[i][i] = 1.0;
  t[0][4] = z;
  t[0][5] = -y;
  t[1][3] = -z;
  t[1][5] = x;
  t[2][3] = y;
  t[2][4] = -x;
  return t;
}

// R = diag(rho, rho), rho rows: local x, y, z axes in global components.
Matrix6 global_to_local_rotation(double alpha, double beta) {
  const double sa = std::sin(alpha), ca = std::cos(alpha);
  const double sb = std::sin(beta), cb = std::cos(beta);
  const std::array<std::array<double, 3>, 3> rho{{
      {sb, ca * cb, sa * cb},
      {-cb, ca * sb, sa * sb},
      {0.0, -sa, ca},
  }};
  Matrix6 r{};
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t j = 0; j < 3; ++j) {
      r[i][j] = rho[i][j];
      r[i + 3][j + 3] = rho[i][j];
    }
  }
  return r;
}

// c(i, k) = sum over j = 1..6 of a(i, j) b(j, k), k = 1..m.
void multiply_6x6_by_6xm(const Matrix6& a, std::span<const double> b, std::size_t m,
                         std::span<double> c) {
  assert(b.size() >= 6 * m && c.size() >= 6 * m && "6 x m operands too small");
  for (std::size_t i = 0; i < 6; ++i) {
    for (std::size_t k = 0; k < m; ++k) {
      double sum = 0.0;
      for (std::size_t j = 0; j < 6; ++j) sum += a[i][j] * b[j * m + k];
      c[i * m + k] = sum;
    }
  }
}

// A v.
Vector6 multiply(const Matrix6& a, const Vector6& v) {
  Vector6 c{};
  multiply_6x6_by_6xm(a, v, 1, c);
  return c;
}

// A B.
Matrix6 multiply(const Matrix6& a, const Matrix6& b) {
  std::array<double, 36> flat_b{}, flat_c{};
  for (std::size_t i = 0; i < 6; ++i)
    for (std::size_t j = 0; j < 6; ++j) flat_b[i * 6 + j] = b[i][j];
  multiply_6x6_by_6xm(a, flat_b, 6, flat_c);
  Matrix6 c{};
  for (std::size_t i = 0; i < 6; ++i)
    for (std::size_t j = 0; j < 6; ++j) c[i][j] = flat_c[i * 6 + j];
  return c;
}

// A'.
Matrix6 transpose(const Matrix6& a) {
  Matrix6 t{};
  for (std::size_t i = 0; i < 6; ++i)
    for (std::size_t j = 0; j < 6; ++j) t[j][i] = a[i][j];
  return t;
}

// A' v.
Vector6 multiply_transposed(const Matrix6& a, const Vector6& v) {
  return multiply(transpose(a), v);
}

// Gauss-Jordan elimination with full pivoting, in place; columns unscrambled at the end.
template <std::size_t N>
bool invert_matrix(std::array<std::array<double, N>, N>& a) {
  std::array<int, N> pivot_uses{};
  std::array<std::size_t, N> pivot_row{}, pivot_col{};
  for (std::size_t i = 0; i < N; ++i) {
    double big = 0.0;
    bool found = false;
    std::size_t irow = 0, icol = 0;
    for (std::size_t j = 0; j < N; ++j) {
      if (pivot_uses[j] == 1) continue;
      for (std::size_t k = 0; k < N; ++k) {
        if (pivot_uses[k] > 1) return false;  // a column used as pivot column twice
        if (pivot_uses[k] != 0) continue;
        if (std::fabs(a[j][k]) >= big) {
          big = std::fabs(a[j][k]);
          irow = j;
          icol = k;
          found = true;
        }
      }
    }
    if (!found) return false;  // no finite candidate left
    ++pivot_uses[icol];
    if (irow != icol) std::swap(a[irow], a[icol]);
    pivot_row[i] = irow;
    pivot_col[i] = icol;
    if (a[icol][icol] == 0.0) return false;
    const double inverse_pivot = 1.0 / a[icol][icol];
    a[icol][icol] = 1.0;
    for (std::size_t l = 0; l < N; ++l) a[icol][l] *= inverse_pivot;
    for (std::size_t ll = 0; ll < N; ++ll) {
      if (ll == icol) continue;
      const double factor = a[ll][icol];
      a[ll][icol] = 0.0;
      for (std::size_t l = 0; l < N; ++l) a[ll][l] -= a[icol][l] * factor;
    }
  }
  for (std::size_t l = N; l-- > 0;) {
    if (pivot_row[l] == pivot_col[l]) continue;
    for (std::size_t k = 0; k < N; ++k) std::swap(a[k][pivot_row[l]], a[k][pivot_col[l]]);
  }
  return true;
}

template bool invert_matrix<3>(std::array<std::array<double, 3>, 3>&);
template bool invert_matrix<6>(std::array<std::array<double, 6>, 6>&);

}  // namespace tovek8
