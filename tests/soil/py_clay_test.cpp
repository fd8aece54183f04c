// Tests of the clay p-y curves against Matlock's soft clay criteria and the stiff clay criteria
// of Reese, Cox and Koop and of Welch and Reese, computed here from the published formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/soil/py_test_fixture.h"

namespace tovek8 {
namespace {

constexpr double kB = 12.0;  // pile diameter of the tests

// Decimal constants of the criteria as single-precision values.
constexpr double f(float v) {
  return v;
}

// Matlock (1970): pu = min(3 + g z / c + 0.5 z / b, 9) c b, y50 = 2.5 e50 b,
// p = 0.5 pu (y / y50)^(1/3); static: pu beyond 8 y50; cyclic: 0.72 pu below xr, above it
// 0.72 pu at 3 y50 falling linearly to 0.72 pu z / xr at 15 y50.
double matlock(double c, double g, double z, double e50, double y, bool cyclic) {
  const double pu = std::min(3.0 + g * z / c + 0.5 * z / kB, 9.0) * c * kB;
  const double y50 = 2.5 * e50 * kB;
  const double curve = 0.5 * pu * std::pow(y / y50, f(1.0f / 3.0f));
  if (y <= 3.0 * y50) return curve;
  if (!cyclic) return y <= 8.0 * y50 ? curve : pu;
  const double xr = 6.0 * c * kB / (g * kB + 0.5 * c);
  if (z >= xr) return f(0.72f) * pu;
  const double t = std::min((y - 3.0 * y50) / (12.0 * y50), 1.0);
  return f(0.72f) * pu * (1.0 - t * (1.0 - z / xr));
}

struct SoftClayCase {
  const char* what;
  double c;
  double gamma;
  double x;  // node coordinate (head at 0, ground at the head)
  double y_over_y50;
  bool cyclic;
};

class SoftClayTest : public PyTest {
 protected:
  // One soft clay layer 0-40 of constant c and gamma; pile of 30 increments of 1.
  void build(double c, double gamma, int code = 1) {
    add_layer(code, 0.0, 40.0, {gamma, c, 0, 0, 0, 0.01, 0}, {gamma, c, 0, 0, 0, 0.01, 0});
    add_pile(1, 0.0, 0.0, kB, 30.0, 30);
    place_nodes(1);
  }
};

TEST_F(SoftClayTest, CurveFollowsMatlockAtItsBranchPoints) {
  const SoftClayCase cases[] = {
      {"power law", 2.5, 0.02, 5.0, 0.5, false},
      {"3 y50 on the power law", 2.5, 0.02, 5.0, 3.0, false},
      {"8 y50 still on the power law", 2.5, 0.02, 5.0, 8.0, false},
      {"beyond 8 y50: pu", 2.5, 0.02, 5.0, 8.5, false},
      {"deep: Np capped at 9", 0.5, 0.1, 28.0, 2.0, false},
      {"cyclic, power law", 2.5, 0.02, 20.0, 1.0, true},
      {"cyclic, 3 y50 on the power law", 2.5, 0.02, 20.0, 3.0, true},
      {"cyclic above xr, linear part", 2.5, 0.02, 20.0, 9.0, true},
      {"cyclic above xr, 15 y50 exactly", 2.5, 0.02, 20.0, 15.0, true},
      {"cyclic above xr, residual", 2.5, 0.02, 20.0, 20.0, true},
      {"cyclic below xr: 0.72 pu", 0.2, 0.1, 20.0, 5.0, true},
  };
  for (const SoftClayCase& t : cases) {
    SCOPED_TRACE(t.what);
    SetUp();
    build(t.c, t.gamma);
    model_->current.loading_kind = t.cyclic ? 0 : 1;
    auto ctx = context(1);
    const double y = t.y_over_y50 * (2.5 * 0.01 * kB);
    const int k = static_cast<int>(t.x) + 1;
    const double expected = matlock(t.c, t.gamma, t.x, 0.01, y, t.cyclic) / y;
    EXPECT_NEAR(modulus_at(*ctx, k, y), expected, 1e-12 * expected);
  }
}

TEST_F(SoftClayTest, CodesOutsideTheTableAreSoftClay) {
  for (int code : {0, 12, -3}) {
    SetUp();
    build(2.5, 0.02, code);
    auto ctx = context(1);
    const double y = 0.1;
    EXPECT_NEAR(modulus_at(*ctx, 6, y), matlock(2.5, 0.02, 5.0, 0.01, y, false) / y, 1e-9);
  }
}

TEST_F(SoftClayTest, ZeroDeflectionGivesTheInitialModulusWithoutMultipliers) {
  build(2.5, 0.02);
  auto ctx = context(1);
  ctx->p_multiplier = 0.5;
  ctx->y_multiplier = 2.0;
  const double pu = (3.0 + 0.02 * 5.0 / 2.5 + 0.5 * 5.0 / kB) * 2.5 * kB;
  const double y50 = 2.5 * 0.01 * kB;
  const double initial = 0.5 * pu * std::pow(y50 / 1e-14, f(2.0f / 3.0f)) / y50;
  EXPECT_NEAR(modulus_at(*ctx, 6, 0.0), initial, 1e-9 * initial);
  // Above the smallest deflection both multipliers apply: p pm / y / ym.
  const double y = 0.2;
  EXPECT_NEAR(modulus_at(*ctx, 6, -y), matlock(2.5, 0.02, 5.0, 0.01, y, false) * 0.5 / y / 2.0,
              1e-9);
}

TEST_F(SoftClayTest, ZeroStrengthResistsNothing) {
  build(0.0, 0.02);
  auto ctx = context(1);
  EXPECT_EQ(modulus_at(*ctx, 6, 0.1), 0.0);
  EXPECT_EQ(modulus_at(*ctx, 6, 0.0), 0.0);
  EXPECT_EQ(ctx->layer_resistance_sum[0], 0.0);
}

TEST_F(SoftClayTest, NodesAboveTheGroundLineCarryNoSoil) {
  build(2.5, 0.02);
  model_->work.piles[0].ground = 3.0;
  auto ctx = context(1);
  for (int k : {1, 2, 3, 4}) EXPECT_EQ(modulus_at(*ctx, k, 0.1), 0.0) << k;
  EXPECT_GT(modulus_at(*ctx, 5, 0.1), 0.0);
}

// The equivalent depth of a soft clay under a stiff clay: the depth in the soft clay whose
// integrated resistance equals the stiff clay layer's.
TEST_F(PyTest, EquivalentDepthOfSoftClayUnderStiffClay) {
  add_layer(3, 0.0, 10.0, {0.03, 10.0, 0, 0, 0, 0.005, 0}, {0.03, 10.0, 0, 0, 0, 0.005, 0});
  add_layer(1, 10.0, 40.0, {0.03, 10.0, 0, 0, 0, 0.01, 0}, {0.03, 14.0, 0, 0, 0, 0.01, 0});
  add_pile(1, 0.0, 0.0, kB, 30.0, 30);
  place_nodes(1);
  auto ctx = context(1);
  const double y = 0.3;
  const double es = modulus_at(*ctx, 21, y);

  // Welch and Reese pu = min(3 c b + g b z + 0.5 c z, 9 c b) summed over the nodes 0..10.
  double s = 0.0;
  for (int x = 0; x <= 10; ++x) s += 3.0 * 10 * kB + 0.03 * kB * x + 0.5 * 10 * x;
  EXPECT_NEAR(ctx->layer_resistance_sum[0], s, 1e-9);
  // Below xr the soft clay resistance integrates to a z^2 + B z with a = c/4 + g b/2, B = 3 c b.
  const double a = 0.25 * 10 + 0.5 * 0.03 * kB;
  const double bb = 3.0 * 10 * kB;
  const double xeq = (-bb + std::sqrt(bb * bb + 4 * a * s)) / (2 * a);
  EXPECT_NEAR(run_->xeq[0][1], xeq, 1e-12);
  EXPECT_EQ(run_->xeq[0][0], 0.0);
  // A node of the soft clay works at z = X - top + XEQ.
  const double c20 = 10.0 + 4.0 * 10.0 / 30.0;
  EXPECT_NEAR(es, matlock(c20, 0.03, 20.0 - 10.0 + xeq, 0.01, y, false) / y, 1e-9);
}

TEST_F(PyTest, SoftClayEquivalentDepthBeyondXrAddsTheFullResistance) {
  // A strong stiff clay over a weak soft clay: S exceeds the integral I up to xr.
  add_layer(3, 0.0, 20.0, {0.1, 40.0, 0, 0, 0, 0.005, 0}, {0.1, 40.0, 0, 0, 0, 0.005, 0});
  add_layer(1, 20.0, 40.0, {0.1, 0.5, 0, 0, 0, 0.01, 0}, {0.1, 0.5, 0, 0, 0, 0.01, 0});
  add_pile(1, 0.0, 0.0, kB, 30.0, 30);
  place_nodes(1);
  auto ctx = context(1);
  modulus_at(*ctx, 25, 0.1);
  const double s = ctx->layer_resistance_sum[0];
  const double c = 0.5;
  const double g = 0.1;
  const double xr = 6 * c * kB / (0.5 * c + kB * g);
  const double i = 0.25 * c * xr * xr + 0.5 * kB * g * xr * xr + 3 * c * kB * xr;
  ASSERT_GT(s, i);
  const double xeq = run_->xeq[0][1];
  EXPECT_NEAR(xeq, xr + (s - i) / (9 * c * kB), 1e-9);

  // Kept for the run: a later cyclic case (whose integral differs) reuses it unchanged.
  model_->current.loading_kind = 0;
  model_->current.n_cycles = 10;
  auto cyclic = context(1);
  modulus_at(*cyclic, 25, 0.1);
  EXPECT_EQ(run_->xeq[0][1], xeq);
}

TEST_F(PyTest, HeadBelowTheGroundLineStartsLayerOneWithTheTriangleAbove) {
  add_layer(1, 0.0, 40.0, {0.02, 3.0, 0, 0, 0, 0.01, 0}, {0.02, 3.0, 0, 0, 0, 0.01, 0});
  add_pile(1, 4.0, -4.0, kB, 10.0, 10);
  place_nodes(1);
  auto ctx = context(1);
  modulus_at(*ctx, 1, 0.1);
  // Node k at X = 3 + k, depth below the ground line z = X.
  auto pu = [](double z) { return std::min(3.0 + 0.02 * z / 3.0 + 0.5 * z / kB, 9.0) * 3.0 * kB; };
  double s = -0.5 * pu(4.0) * -4.0;
  for (int k = 1; k <= 11; ++k) s += pu(3.0 + k);
  EXPECT_NEAR(ctx->layer_resistance_sum[0], s, 1e-9);
}

// Reese, Cox and Koop (1975): stiff clay below the water table.
double table(const double* r, const double* v, int n, double x) {
  int i = 0;
  while (i < n - 2 && x >= r[i + 1]) ++i;
  return v[i] + (v[i + 1] - v[i]) * (x - r[i]) / (r[i + 1] - r[i]);
}
double reese_as(double r) {
  const double rs[] = {0, 1, 2, 3, 4, 5};
  const double as[] = {f(0.223f), f(0.46f), f(0.55f), f(0.59f), f(0.6f), f(0.6f)};
  return table(rs, as, 6, r);
}
double reese_ac(double r) {
  const double rs[] = {0, 1, 2, 3};
  const double ac[] = {f(0.2f), f(0.29f), f(0.3f), f(0.3f)};
  return table(rs, ac, 4, r);
}
double reese(double c, double g, double k, double z, double e50, double y, bool cyclic) {
  const double pc = std::min(2 * c * kB + g * kB * z + f(2.83f) * c * z, 11 * c * kB);
  const double y50 = e50 * kB;
  const double as = reese_as(z / kB);
  const double ac = reese_ac(z / kB);
  double p;
  if (!cyclic) {
    const double ya = as * y50;
    const double top = 0.5 * pc * std::sqrt(6 * as) - f(0.411f) * pc;
    if (y <= ya)
      p = 0.5 * pc * std::sqrt(y / y50);
    else if (y <= 6 * ya)
      p = 0.5 * pc * std::sqrt(y / y50) - f(0.055f) * pc * std::pow(y / ya - 1, 1.25);
    else if (y <= 18 * ya)
      p = top - 0.0625 * pc * (y - 6 * ya) / y50;
    else
      p = top - 0.75 * as * pc;
  } else {
    const double yp = f(4.1f) * ac * y50;
    if (y <= f(0.6f) * yp)
      p = ac * pc * (1 - std::pow(std::fabs((y - f(0.45f) * yp) / (f(0.45f) * yp)), 2.5));
    else if (y <= f(1.8f) * yp)
      p = f(0.936f) * ac * pc - f(0.085f) * pc * (y - f(0.6f) * yp) / y50;
    else
      p = f(0.936f) * ac * pc - f(0.102f) * pc * yp / y50;
  }
  return std::min(p, k * z * y);
}

TEST_F(PyTest, StiffClayBelowTheWaterTableFollowsReeseCoxAndKoop) {
  struct Case {
    double x;
    double y;  // in units of As y50 (static) or yp (cyclic)
    bool cyclic;
  };
  const Case cases[] =
      {
          {24, 0.5, false},  {24, 1.0, false},  {24, 3.0, false}, {24, 6.0, false},
          {24, 10.0, false}, {24, 20.0, false}, {13, 2.0, false}, {13, 12.0, false},
          {24, 0.3, true},   {24, 0.45, true},  {24, 1.0, true},  {24, 2.0, true},
          {13, 0.6, true},   {1, 0.5, false},  // at 1: the initial line k z y bounds p
      };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << t.x << " " << t.y << " " << t.cyclic);
    SetUp();
    add_layer(2, 0.0, 40.0, {0.03, 10.0, 0, 500, 0, 0.005, 0}, {0.03, 10.0, 0, 500, 0, 0.005, 0});
    add_pile(1, 0.0, 0.0, kB, 30.0, 30);
    place_nodes(1);
    model_->current.loading_kind = t.cyclic ? 0 : 1;
    auto ctx = context(1);
    const double y50 = 0.005 * kB;
    const double unit = t.cyclic ? f(4.1f) * reese_ac(t.x / kB) * y50 : reese_as(t.x / kB) * y50;
    const double y = t.y * unit;
    const double expected = reese(10.0, 0.03, 500, t.x, 0.005, y, t.cyclic) / y;
    EXPECT_NEAR(modulus_at(*ctx, static_cast<int>(t.x) + 1, y), expected, 1e-11 * expected);
  }
}

TEST_F(PyTest, StiffClayBelowTheWaterTableHasNoResistanceAtTheGroundLine) {
  add_layer(2, 0.0, 40.0, {0.03, 10.0, 0, 500, 0, 0.005, 0}, {0.03, 10.0, 0, 500, 0, 0.005, 0});
  add_pile(1, 0.0, 0.0, kB, 30.0, 30);
  place_nodes(1);
  auto ctx = context(1);
  for (double y : {1e-6, 0.01, 1.0}) EXPECT_EQ(modulus_at(*ctx, 1, y), 0.0);
  // Initial modulus k z at zero deflection.
  EXPECT_DOUBLE_EQ(modulus_at(*ctx, 5, 0.0), 500.0 * 4.0);
}

// Welch and Reese (1972): stiff clay above the water table.
double welch_reese(double c, double g, double z, double e50, double y, bool cyclic, double n) {
  const double pu = std::min(3 * c * kB + g * kB * z + 0.5 * c * z, 9 * c * kB);
  const double y50 = 2.5 * e50 * kB;
  if (!cyclic) return y > 16 * y50 ? pu : 0.5 * pu * std::pow(y / y50, 0.25);
  const double stretched = y50 * (1 + f(0.6f) * std::log10(n));
  return std::min(pu, 0.5 * pu * std::pow(y / stretched, 0.25));
}

TEST_F(PyTest, StiffClayAboveTheWaterTableFollowsWelchAndReese) {
  struct Case {
    int code;
    double y_over_y50;
    bool cyclic;
    double cycles;  // of the case
    double n;       // in the criterion
  };
  const Case cases[] = {
      {3, 2.0, false, 0, 1},
      {3, 16.0, false, 0, 1},
      {3, 20.0, false, 0, 1},
      {3, 2.0, true, 100, 100},
      {3, 60.0, true, 100, 100},
      {3, 2.0, true, 0, 1},  // cyclic with 0 cycles: the static curve, not infinite
      {3, 2.0, true, 1, 1},
      {10, 0.5, false, 0, 1},  // code 10 below the initial line
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << t.code << " " << t.y_over_y50 << " " << t.cyclic);
    SetUp();
    add_layer(t.code, 0.0, 40.0, {0.03, 10.0, 0, 5000, 0, 0.005, 0},
              {0.03, 10.0, 0, 5000, 0, 0.005, 0});
    add_pile(1, 0.0, 0.0, kB, 30.0, 30);
    place_nodes(1);
    model_->current.loading_kind = t.cyclic ? 0 : 1;
    model_->current.n_cycles = t.cycles;
    auto ctx = context(1);
    const double y = t.y_over_y50 * (2.5 * 0.005 * kB);
    const double expected = welch_reese(10.0, 0.03, 6.0, 0.005, y, t.cyclic, t.n) / y;
    EXPECT_NEAR(modulus_at(*ctx, 7, y), expected, 1e-12 * expected);
  }
}

TEST_F(PyTest, StiffClayWithInitialKStaysBelowTheInitialLine) {
  add_layer(10, 0.0, 40.0, {0.03, 10.0, 0, 50, 0, 0.005, 0}, {0.03, 10.0, 0, 50, 0, 0.005, 0});
  add_layer(3, 40.0, 50.0, {0.03, 10.0, 0, 0, 0, 0.005, 0}, {0.03, 10.0, 0, 0, 0, 0.005, 0});
  add_pile(1, 0.0, 0.0, kB, 30.0, 30);
  place_nodes(1);
  auto ctx = context(1);
  // k z = 300 at z = 6: p = min(Welch-Reese, 300 y).
  EXPECT_DOUBLE_EQ(modulus_at(*ctx, 7, 0.3), 300.0);
  EXPECT_DOUBLE_EQ(modulus_at(*ctx, 7, 0.0), 300.0);
  // Code 3 at zero deflection: 0.5 pu (y50 / 1.0E-14)^0.75 / y50.
  SetUp();
  add_layer(3, 0.0, 40.0, {0.03, 10.0, 0, 0, 0, 0.005, 0}, {0.03, 10.0, 0, 0, 0, 0.005, 0});
  add_pile(1, 0.0, 0.0, kB, 30.0, 30);
  place_nodes(1);
  auto plain = context(1);
  const double pu = 3 * 10 * kB + 0.03 * kB * 6 + 0.5 * 10 * 6;
  const double y50 = 2.5 * 0.005 * kB;
  const double initial = 0.5 * pu * std::pow(y50 / 1e-14, 0.75) / y50;
  EXPECT_NEAR(modulus_at(*plain, 7, 0.0), initial, 1e-12 * initial);
}

// Without a strain at half the strength (e50 0) the stiff clays give the end of their curves
// at every deflection: the limit of the published curve as e50 goes to 0, never no soil.
TEST_F(PyTest, StiffClaysWithoutE50GiveTheEndOfTheirCurves) {
  struct Case {
    int code;
    bool cyclic;
  };
  for (const Case& t :
       {Case{2, false}, Case{2, true}, Case{3, false}, Case{3, true}, Case{10, false}}) {
    SCOPED_TRACE(testing::Message() << t.code << " " << t.cyclic);
    SetUp();
    const double k = t.code == 3 ? 0.0 : 500.0;
    add_layer(t.code, 0.0, 40.0, {0.03, 10.0, 0, k, 0, 0.0, 0}, {0.03, 10.0, 0, k, 0, 0.0, 0});
    add_pile(1, 0.0, 0.0, kB, 30.0, 30);
    place_nodes(1);
    model_->current.loading_kind = t.cyclic ? 0 : 1;
    model_->current.n_cycles = t.cyclic ? 100.0 : 0.0;
    auto ctx = context(1);
    const double z = 24.0;
    for (const double y : {0.01, 0.5, 3.0}) {
      SCOPED_TRACE(y);
      const double limit = t.code == 2
                               ? reese(10.0, 0.03, k, z, 1e-12, y, t.cyclic)
                               : std::min(welch_reese(10.0, 0.03, z, 1e-12, y, t.cyclic, 100.0),
                                          t.code == 10 ? k * z * y : 1e300);
      ASSERT_GT(limit, 0.0);
      EXPECT_NEAR(modulus_at(*ctx, static_cast<int>(z) + 1, y), limit / y, 1e-9 * limit / y);
    }
  }
}

}  // namespace
}  // namespace tovek8

namespace tovek8 {
namespace {

// Layer sums feed the equivalent depths below: a stiff clay below the water table adds
// h F pc per node, with F its residual factor; a lower layer skips its first node.
TEST_F(PyTest, LayerSumsOfTheStiffClays) {
  const LayerPoint below{0.03, 10.0, 0, 500, 0, 0.005, 0};
  const LayerPoint above{0.03, 10.0, 0, 0, 0, 0.005, 0};
  add_layer(2, 0.0, 10.0, below, below);
  add_layer(3, 10.0, 20.0, above, above);
  add_layer(1, 20.0, 40.0, above, above);
  add_pile(1, 0.0, 0.0, kB, 30.0, 30);
  place_nodes(1);
  auto ctx = context(1);
  modulus_at(*ctx, 1, 0.1);

  double s1 = 0.0;
  for (int x = 0; x <= 10; ++x) {
    const double as = reese_as(x / kB);
    const double pc = std::min(2 * 10 * kB + 0.03 * kB * x + f(2.83f) * 10 * x, 11 * 10 * kB);
    s1 += (f(1.225f) * std::sqrt(as) - 0.75 * as - f(0.411f)) * pc;
  }
  EXPECT_NEAR(ctx->layer_resistance_sum[0], s1, 1e-9 * s1);

  const double xeq = run_->xeq[0][1];
  EXPECT_GT(xeq, 0.0);
  double s2 = 0.0;
  for (int x = 11; x <= 20; ++x) {
    const double z = x - 10 + xeq;
    s2 += std::min(3 * 10 * kB + 0.03 * kB * z + 0.5 * 10 * z, 9 * 10 * kB);
  }
  EXPECT_NEAR(ctx->layer_resistance_sum[1], s2, 1e-9 * s2);
}

}  // namespace
}  // namespace tovek8
