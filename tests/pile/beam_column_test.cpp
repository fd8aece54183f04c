// Tests of the beam-column kernel: the elimination against a dense solve, the closed forms
// of a long elastic pile on a linear Winkler foundation, head conditions and degenerate rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "pile/beam_column.h"

namespace tovek8 {
namespace {

// The node arrays of one direction of a pile.
struct Pile {
  int n = 0;
  double h = 0.0;
  double axial = 0.0;
  PileNodeArray ei{}, es{}, w{};
};

// Solves A x = b by Gaussian elimination with partial pivoting (A is m x m, row-major).
std::vector<double> dense_solve(std::vector<double> a, std::vector<double> b) {
  const int m = static_cast<int>(b.size());
  for (int col = 0; col < m; ++col) {
    int pivot = col;
    for (int r = col + 1; r < m; ++r)
      if (std::abs(a[r * m + col]) > std::abs(a[pivot * m + col])) pivot = r;
    for (int j = 0; j < m; ++j) std::swap(a[col * m + j], a[pivot * m + j]);
    std::swap(b[col], b[pivot]);
    for (int r = col + 1; r < m; ++r) {
      const double f = a[r * m + col] / a[col * m + col];
      for (int j = col; j < m; ++j) a[r * m + j] -= f * a[col * m + j];
      b[r] -= f * b[col];
    }
  }
  std::vector<double> x(m);
  for (int r = m - 1; r >= 0; --r) {
    double s = b[r];
    for (int j = r + 1; j < m; ++j) s -= a[r * m + j] * x[j];
    x[r] = s / a[r * m + r];
  }
  return x;
}

// The same difference equations written out as one dense system over nodes -1 .. n+3.
std::vector<double> dense_beam_column(const Pile& p, const HeadRecursion& head) {
  const int m = p.n + 5;
  std::vector<double> a(m * m, 0.0), b(m, 0.0);
  auto at = [&](int row, int k) -> double& { return a[row * m + node_slot(k)]; };
  int row = 0;
  at(row, -1) = 1.0;  // y_-1 = 0
  ++row;
  at(row, 0) = 1.0;  // y_0 - b0 y_2 = c0
  at(row, 2) = -head.b0;
  b[row++] = head.c0;
  at(row, 1) = 1.0;  // y_1 = yt
  b[row++] = head.yt;
  const double h2 = p.h * p.h, h4 = h2 * h2;
  for (int k = 2; k <= p.n + 1; ++k, ++row) {
    const double rm = p.ei[node_slot(k - 1)], r = p.ei[node_slot(k)], rp = p.ei[node_slot(k + 1)];
    at(row, k - 2) = rm;
    at(row, k - 1) = -2 * rm - 2 * r + p.axial * h2;
    at(row, k) = rm + 4 * r + rp - 2 * p.axial * h2 + p.es[node_slot(k)] * h4;
    at(row, k + 1) = -2 * r - 2 * rp + p.axial * h2;
    at(row, k + 2) = rp;
    b[row] = h4 * p.w[node_slot(k)];
  }
  const int t = p.n + 1;
  const double q = p.axial * h2 / p.ei[node_slot(t)] - 2.0;
  at(row, t - 1) = 1.0;  // zero moment at the tip
  at(row, t) = -2.0;
  at(row++, t + 1) = 1.0;
  at(row, t + 2) = 1.0;  // zero shear at the tip
  at(row, t + 1) = q;
  at(row, t - 1) = -q;
  at(row++, t - 2) = -1.0;
  EXPECT_EQ(row, m);
  return dense_solve(a, b);
}

// A pile with varying rigidity, soil modulus, load and axial force drawn at random.
Pile random_pile(int n, std::mt19937& gen) {
  std::uniform_real_distribution<double> u(0.0, 1.0);
  Pile p;
  p.n = n;
  p.h = 5.0 + 20.0 * u(gen);
  p.axial = 1.0e4 * (u(gen) - 0.3);
  for (int k = 1; k <= n + 1; ++k) {
    p.ei[node_slot(k)] = 1.0e9 * (0.5 + u(gen));
    p.es[node_slot(k)] = 50.0 * u(gen) * k;
    p.w[node_slot(k)] = 10.0 * (u(gen) - 0.5);
  }
  for (int k : {-1, 0}) p.ei[node_slot(k)] = p.ei[node_slot(1)];
  for (int k : {n + 2, n + 3}) p.ei[node_slot(k)] = p.ei[node_slot(n + 1)];
  return p;
}

TEST(BeamColumn, EliminationAgreesWithADenseSolve) {
  std::mt19937 gen(20261213);
  for (int n : {1, 2, 3, 7, 40, kMaxIncrements}) {
    for (int connection : {kPinnedHead, kFixedHead, kRestrainedHead}) {
      const Pile p = random_pile(n, gen);
      const HeadRecursion head =
          head_recursion(connection, 0.7, -3.0e-3, 4.0e8, p.ei[node_slot(1)], p.h);
      RecursionCoefficients rc;
      PileNodeArray y{};
      solve_beam_column(p.n, p.h, p.axial, p.ei, p.es, p.w, head, rc, y);
      const std::vector<double> expected = dense_beam_column(p, head);
      double scale = 0.0;
      for (double v : expected) scale = std::max(scale, std::abs(v));
      for (int k = -1; k <= n + 3; ++k) {
        // The difference operator of the fourth derivative has a condition number of
        // order n^4 (1e8 at n = 100): both solutions carry rounding of that order.
        EXPECT_NEAR(y[node_slot(k)], expected[node_slot(k)], 1e-8 * scale)
            << "n " << n << " connection " << connection << " node " << k;
      }
    }
  }
}

// A long pile (beta L = 10) with constant EI on a constant Winkler modulus k, no axial force:
// beta = (k / 4 EI)^(1/4). Closed forms for a prescribed head deflection yt:
//   free (pinned) head: y = yt e^(-bx) cos bx,            M = -EI y'' = -2 EI b^2 yt e^(-bx) sin bx
//   fixed head:         y = yt e^(-bx) (cos bx + sin bx), M = 2 EI b^2 yt e^(-bx) (cos bx - sin bx)
// The central differences are off by terms of order (beta h)^2 = 1e-2 (beta h = 0.1 with the
// largest N = 100), the fixed head's moment at the head the most (about half of that); the
// pile end adds e^(-10) ~ 5e-5. Tolerance: (beta h)^2 of the largest deflection and moment.
constexpr double kClosedFormTolerance = 1.0e-2;

struct WinklerPile {
  double ei = 3.0e10;
  double beta = 0.01;
  double k = 4.0 * 3.0e10 * 1.0e-8;  // 4 EI beta^4
  int n = kMaxIncrements;
  double h = 10.0;  // beta L = 10
  Pile pile() const {
    Pile p;
    p.n = n;
    p.h = h;
    p.ei.fill(ei);
    for (int kk = 1; kk <= n + 1; ++kk) p.es[node_slot(kk)] = k;
    return p;
  }
};

TEST(BeamColumn, LongElasticPileMatchesTheClosedFormsForFreeAndFixedHeads) {
  const WinklerPile wp;
  const double yt = 0.5;
  const double b = wp.beta;
  struct HeadCase {
    int connection;
    double (*shape)(double);         // y / yt at bx
    double (*moment_shape)(double);  // M / (2 EI b^2 yt) at bx
  };
  const HeadCase cases[] = {
      {kPinnedHead, [](double s) { return std::exp(-s) * std::cos(s); },
       [](double s) { return -std::exp(-s) * std::sin(s); }},
      {kFixedHead, [](double s) { return std::exp(-s) * (std::cos(s) + std::sin(s)); },
       [](double s) { return std::exp(-s) * (std::cos(s) - std::sin(s)); }},
  };
  for (const HeadCase& c : cases) {
    const Pile p = wp.pile();
    RecursionCoefficients rc;
    PileNodeArray y{};
    solve_beam_column(p.n, p.h, 0.0, p.ei, p.es, p.w,
                      head_recursion(c.connection, yt, 0.0, 0.0, wp.ei, p.h), rc, y);
    const double m_scale = 2.0 * wp.ei * b * b * yt;
    double err_y = 0.0, err_m = 0.0;
    for (int k = 1; k <= p.n + 1; ++k) {
      const double x = (k - 1) * p.h;
      const double moment =
          -wp.ei * (y[node_slot(k + 1)] - 2 * y[node_slot(k)] + y[node_slot(k - 1)]) / (p.h * p.h);
      err_y = std::max(err_y, std::abs(y[node_slot(k)] - yt * c.shape(b * x)) / yt);
      err_m = std::max(err_m, std::abs(moment - m_scale * c.moment_shape(b * x)) / m_scale);
    }
    // Measured: 3.0e-4 and 4.3e-4 (free head), 2.0e-3 and 5.0e-3 (fixed head).
    EXPECT_LT(err_y, kClosedFormTolerance) << "connection " << c.connection;
    EXPECT_LT(err_m, kClosedFormTolerance) << "connection " << c.connection;
  }
}

TEST(BeamColumn, RestrainedHeadSpansPinnedToFixed) {
  const WinklerPile wp;
  const Pile p = wp.pile();
  auto solve = [&](int connection, double spring) {
    RecursionCoefficients rc;
    PileNodeArray y{};
    solve_beam_column(p.n, p.h, 0.0, p.ei, p.es, p.w,
                      head_recursion(connection, 0.4, 2.0e-3, spring, wp.ei, p.h), rc, y);
    return y;
  };
  const PileNodeArray pinned = solve(kPinnedHead, 0.0);
  const PileNodeArray fixed = solve(kFixedHead, 0.0);
  const PileNodeArray res_zero = solve(kRestrainedHead, 0.0);
  const PileNodeArray res_stiff = solve(kRestrainedHead, 1.0e20);
  const PileNodeArray res_mid = solve(kRestrainedHead, 2.0 * wp.ei / p.h);
  for (int k = 0; k <= p.n + 1; ++k) {
    const int s = node_slot(k);
    EXPECT_NEAR(res_zero[s], pinned[s], 1e-12) << k;
    EXPECT_NEAR(res_stiff[s], fixed[s], 1e-8) << k;
  }
  // A spring in between gives a head slope between the pinned and the fixed ones.
  auto slope = [&](const PileNodeArray& y) {
    return (y[node_slot(2)] - y[node_slot(0)]) / (2 * p.h);
  };
  EXPECT_GT(slope(res_mid), std::min(slope(pinned), slope(fixed)));
  EXPECT_LT(slope(res_mid), std::max(slope(pinned), slope(fixed)));
  // The fixed head takes the prescribed slope value s as dy/dx = -s.
  EXPECT_NEAR(slope(fixed), -2.0e-3, 1e-15);
}

TEST(BeamColumn, HeadCoefficientsOfEachConnection) {
  struct Case {
    int connection;
    double spring, b0, c0;
  };
  // yt = 2, slope 0.1, EI_1 = 3, h = 0.5: RES with K = 4: u = 2, v = 6, w = 8,
  // b0 = -4/8, c0 = (4*3*2 + 2*4*0.25*0.1)/8 = 24.2/8.
  const Case cases[] = {{kPinnedHead, 0.0, -1.0, 4.0},
                        {kFixedHead, 0.0, 1.0, 0.1},
                        {kRestrainedHead, 4.0, -0.5, 24.2 / 8.0},
                        {kRestrainedHead, -12.0, 0.0, 0.0},  // u + v = 0: no division
                        {0, 0.0, 0.0, 0.0},                  // unknown code: y_0 = 0
                        {7, 0.0, 0.0, 0.0}};
  for (const Case& c : cases) {
    const HeadRecursion head = head_recursion(c.connection, 2.0, 0.1, c.spring, 3.0, 0.5);
    EXPECT_EQ(head.yt, 2.0);
    EXPECT_DOUBLE_EQ(head.b0, c.b0) << c.connection << " " << c.spring;
    EXPECT_DOUBLE_EQ(head.c0, c.c0) << c.connection << " " << c.spring;
  }
}

TEST(BeamColumn, NoLoadGivesZeroAndSingularRowsGiveNoNaN) {
  const WinklerPile wp;
  Pile p = wp.pile();
  RecursionCoefficients rc;
  PileNodeArray y{};
  y.fill(9.0);
  solve_beam_column(p.n, p.h, 0.0, p.ei, p.es, p.w,
                    head_recursion(kPinnedHead, 0.0, 0.0, 0.0, wp.ei, p.h), rc, y);
  for (int k = -1; k <= p.n + 4; ++k) EXPECT_EQ(y[node_slot(k)], 0.0) << k;

  // No rigidity and no soil: every pivot is zero, the tip system singular.
  p.ei.fill(0.0);
  p.es.fill(0.0);
  p.w.fill(1.0);
  solve_beam_column(p.n, p.h, 0.0, p.ei, p.es, p.w,
                    head_recursion(kFixedHead, 1.0, 0.0, 0.0, 0.0, p.h), rc, y);
  for (int k = -1; k <= p.n + 4; ++k) EXPECT_TRUE(std::isfinite(y[node_slot(k)])) << k;
  EXPECT_EQ(y[node_slot(1)], 1.0);
  EXPECT_EQ(y[node_slot(p.n + 2)], 0.0);
  EXPECT_EQ(y[node_slot(p.n + 3)], 0.0);
}

}  // namespace
}  // namespace tovek8
