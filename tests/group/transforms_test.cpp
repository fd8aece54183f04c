// Tests of the pile-head transforms, the 6 x m product and the Gauss-Jordan inversion.
#include "group/transforms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace tovek8 {
namespace {

constexpr double kHalfPi = std::numbers::pi / 2;

Matrix6 identity() {
  Matrix6 m{};
  for (std::size_t i = 0; i < 6; ++i) m[i][i] = 1.0;
  return m;
}

TEST(PileTransforms, VerticalPileAtTheOriginHasIdentityTransforms) {
  EXPECT_EQ(cap_to_head_transform(0.0, 0.0, 0.0), identity());
  const Matrix6 r = global_to_local_rotation(0.0, kHalfPi);
  for (std::size_t i = 0; i < 6; ++i)
    for (std::size_t j = 0; j < 6; ++j) EXPECT_NEAR(r[i][j], i == j ? 1.0 : 0.0, 1e-15);
}

// The head translation is the cap translation plus the rotation vector crossed with the head
// position; rotations are unchanged.
TEST(PileTransforms, HeadDisplacementIsTranslationPlusRotationCrossPosition) {
  const double x = 2.5, y = -4.0, z = 7.0;
  const Vector6 u{0.1, -0.2, 0.3, 0.01, -0.02, 0.03};
  const Vector6 d = multiply(cap_to_head_transform(x, y, z), u);
  EXPECT_DOUBLE_EQ(d[0], u[0] + (u[4] * z - u[5] * y));
  EXPECT_DOUBLE_EQ(d[1], u[1] + (u[5] * x - u[3] * z));
  EXPECT_DOUBLE_EQ(d[2], u[2] + (u[3] * y - u[4] * x));
  for (std::size_t i = 3; i < 6; ++i) EXPECT_EQ(d[i], u[i]);
  // T' carries a head force to the origin: the moment of a vertical force P at (x, y, z)
  // about the origin is r x F = (y*0 - z*0, z*P - x*0, x*0 - y*P).
  const Vector6 f{100.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  const Vector6 origin = multiply_transposed(cap_to_head_transform(x, y, z), f);
  EXPECT_EQ(origin, (Vector6{100.0, 0.0, 0.0, 0.0, z * 100.0, -y * 100.0}));
}

// The rows of the rotation are the pile's axes: local x runs from head to tip along the
// batter, and the rotation is orthonormal.
TEST(PileTransforms, RotationRowsAreTheOrthonormalPileAxes) {
  const double alpha = 0.4, beta = 1.3;
  const Matrix6 r = global_to_local_rotation(alpha, beta);
  EXPECT_DOUBLE_EQ(r[0][0], std::sin(beta));
  EXPECT_DOUBLE_EQ(r[0][1], std::cos(alpha) * std::cos(beta));
  EXPECT_DOUBLE_EQ(r[0][2], std::sin(alpha) * std::cos(beta));
  EXPECT_DOUBLE_EQ(r[1][0], -std::cos(beta));
  EXPECT_DOUBLE_EQ(r[2][1], -std::sin(alpha));
  const Matrix6 rrt = multiply(r, transpose(r));
  for (std::size_t i = 0; i < 6; ++i)
    for (std::size_t j = 0; j < 6; ++j) EXPECT_NEAR(rrt[i][j], i == j ? 1.0 : 0.0, 1e-15);
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = 0; j < 3; ++j) {
      EXPECT_EQ(r[i][j + 3], 0.0);
      EXPECT_EQ(r[i + 3][j + 3], r[i][j]);
    }
}

// The general product against a 6 x 2 operand worked by hand.
TEST(PileTransforms, SixBySixTimesSixByM) {
  Matrix6 a{};
  for (std::size_t i = 0; i < 6; ++i)
    for (std::size_t j = 0; j < 6; ++j) a[i][j] = static_cast<double>(i * 6 + j);
  const std::array<double, 12> b{1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 2};  // rows of 2
  std::array<double, 12> c{};
  multiply_6x6_by_6xm(a, b, 2, c);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(c[i * 2], a[i][0] + a[i][5]);
    EXPECT_EQ(c[i * 2 + 1], a[i][1] + 2 * a[i][5]);
  }
}

// Solves A x = b by Gaussian elimination with partial pivoting, for comparison.
Vector6 plain_solve(Matrix6 a, Vector6 b) {
  for (std::size_t k = 0; k < 6; ++k) {
    std::size_t p = k;
    for (std::size_t i = k + 1; i < 6; ++i)
      if (std::fabs(a[i][k]) > std::fabs(a[p][k])) p = i;
    std::swap(a[k], a[p]);
    std::swap(b[k], b[p]);
    for (std::size_t i = k + 1; i < 6; ++i) {
      const double f = a[i][k] / a[k][k];
      for (std::size_t j = k; j < 6; ++j) a[i][j] -= f * a[k][j];
      b[i] -= f * b[k];
    }
  }
  Vector6 x{};
  for (std::size_t k = 6; k-- > 0;) {
    double s = b[k];
    for (std::size_t j = k + 1; j < 6; ++j) s -= a[k][j] * x[j];
    x[k] = s / a[k][k];
  }
  return x;
}

TEST(InvertMatrix, MatchesAPlainSolveOnRandomMatrices) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> value(-1.0, 1.0);
  for (int trial = 0; trial < 50; ++trial) {
    Matrix6 a{};
    for (auto& row : a)
      for (double& v : row) v = value(rng);
    // Spread the scales as a pile group does (translations against rotations).
    for (std::size_t j = 0; j < 6; ++j) a[j][j] += 3.0;
    for (std::size_t i = 3; i < 6; ++i)
      for (double& v : a[i]) v *= 1.0e6;
    Vector6 b{};
    for (double& v : b) v = value(rng);
    Matrix6 inverse = a;
    ASSERT_TRUE(invert_matrix(inverse));
    const Vector6 x = multiply(inverse, b);
    const Vector6 expected = plain_solve(a, b);
    for (std::size_t i = 0; i < 6; ++i)
      EXPECT_NEAR(x[i], expected[i], 1e-12 * (1 + std::fabs(expected[i])));
    const Matrix6 product = multiply(a, inverse);
    for (std::size_t i = 0; i < 6; ++i)
      for (std::size_t j = 0; j < 6; ++j) EXPECT_NEAR(product[i][j], i == j ? 1.0 : 0.0, 1e-9);
  }
}

// A permutation needs row and column exchanges and the final unscrambling of the columns.
TEST(InvertMatrix, PermutationInvertsToItsTranspose) {
  Matrix6 p{};
  const std::array<std::size_t, 6> to{3, 0, 5, 1, 4, 2};
  for (std::size_t i = 0; i < 6; ++i) p[i][to[i]] = static_cast<double>(i + 1);
  Matrix6 inverse = p;
  ASSERT_TRUE(invert_matrix(inverse));
  const Matrix6 product = multiply(p, inverse);
  for (std::size_t i = 0; i < 6; ++i)
    for (std::size_t j = 0; j < 6; ++j) EXPECT_DOUBLE_EQ(product[i][j], i == j ? 1.0 : 0.0);
}

TEST(InvertMatrix, ThreeByThree) {
  std::array<std::array<double, 3>, 3> a{{{4, 1, 0}, {1, 3, 1}, {0, 1, 2}}};
  const auto original = a;
  ASSERT_TRUE(invert_matrix(a));
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = 0; j < 3; ++j) {
      double s = 0;
      for (std::size_t k = 0; k < 3; ++k) s += original[i][k] * a[k][j];
      EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-15);
    }
}

struct SingularCase {
  const char* name;
  Matrix6 matrix;
};

Matrix6 with_row_zero(std::size_t row) {
  Matrix6 m = identity();
  m[row][row] = 0.0;
  return m;
}

Matrix6 with_equal_rows() {
  Matrix6 m{};
  for (std::size_t i = 0; i < 6; ++i)
    for (std::size_t j = 0; j < 6; ++j) m[i][j] = 1.0 / (1.0 + i + j);
  m[4] = m[1];
  return m;
}

Matrix6 with_nan() {
  Matrix6 m{};
  for (auto& row : m) row.fill(std::nan(""));
  return m;
}

TEST(InvertMatrix, ReportsSingularMatrices) {
  const SingularCase cases[] = {
      {"zero matrix", Matrix6{}},
      {"a zero diagonal term of the first row", with_row_zero(0)},
      {"a zero rotational row", with_row_zero(5)},
      {"two equal rows", with_equal_rows()},
      {"no finite entry", with_nan()},
  };
  for (const auto& c : cases) {
    Matrix6 m = c.matrix;
    EXPECT_FALSE(invert_matrix(m)) << c.name;
  }
}

}  // namespace
}  // namespace tovek8
