// Sand and API sand curves against the published criteria, worked out here independently.
#include "soil/py_sand.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/soil/published_py_criteria.h"

namespace tovek8 {
namespace {

using published::deg;
using published::kPi;
constexpr double kRelative = 1.0e-6;  // single-precision constants of the engine

TEST(SandFactors, MatchTheApiCoefficientsAndTheWedgeResistance) {
  for (double phi_deg : {25.0, 30.0, 35.0, 40.0}) {
    SCOPED_TRACE(phi_deg);
    const published::ApiSand api{deg(phi_deg), 0.0, 0.0, 0.0};
    const SandFactors f = sand_factors(deg(phi_deg), kPi, kApiSandK0);
    EXPECT_NEAR(f.c1, api.c1(), 1e-12 * api.c1());
    EXPECT_NEAR(f.c2, api.c2(), 1e-12 * api.c2());
    EXPECT_NEAR(f.c3, api.c3(), 1e-12 * api.c3());

    // The wedge is (C1 z^2 + C2 b z) g and the flow-around C3 b g z, as Reese published them.
    const published::Sand sand{deg(phi_deg), 0.04, 24.0};
    const SandFactors fs = sand_factors(deg(phi_deg), kPi, kSandK0);
    for (double z : {12.0, 60.0, 240.0}) {
      const SandResistance r = sand_resistance(fs, 0.04, z, 24.0);
      EXPECT_NEAR(r.pst, sand.pst(z), kRelative * sand.pst(z));
      EXPECT_NEAR(r.psd, sand.psd(z), kRelative * sand.psd(z));
    }
    // The transition depth is where the two meet.
    const double xt = sand_transition_depth(fs, 24.0);
    EXPECT_NEAR(sand.pst(xt), sand.psd(xt), kRelative * sand.psd(xt));
  }
}

struct FactorCase {
  double r;
  bool cyclic;
  double a, b;
};

TEST(SandFactors, TablesOfAAndBInterpolateAndExtendTheirEndSegments) {
  const FactorCase cases[] = {
      {0.0, false, 2.83, 2.14},
      {0.25, false, (2.83 + 2.48) / 2, (2.14 + 1.83) / 2},
      {0.5, false, 2.48, 1.83},  // a tabulated point starts the next segment
      {2.75, false, (1.23 + 1.06) / 2, (0.86 + 0.71) / 2},
      {3.5, false, (1.06 + 0.9) / 2, (0.71 + 0.53) / 2},
      {5.0, false, 0.88, 0.5},
      {9.0, false, 0.88, 0.5},
      {-0.5, false, 2.83 + 0.35, 2.14 + 0.31},  // above the ground line: first segment
      {0.0, true, 0.75, 0.53},
      {1.25, true, (1.07 + 1.11) / 2, (0.83 + 0.86) / 2},
      {4.5, true, (0.9 + 0.88) / 2, 0.55},
      {12.0, true, 0.88, 0.55},
  };
  for (const FactorCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "r=" << c.r << " cyclic=" << c.cyclic);
    EXPECT_NEAR(sand_factor_a(c.r, c.cyclic), c.a, 1e-6);
    EXPECT_NEAR(sand_factor_b(c.r, c.cyclic), c.b, 1e-6);
  }
}

TEST(SandCurve, FollowsReeseCoxAndKoopInEveryBranchAndIsContinuous) {
  // 24-in pile, phi 36 degrees, 0.036 pci, k 90 pci, 60 in below the ground line (r = 2.5).
  const double b = 24.0, z = 60.0, k = 90.0, gamma = 0.036;
  for (bool cyclic : {false, true}) {
    SCOPED_TRACE(cyclic);
    const published::Sand sand{deg(36.0), gamma, b};
    const double ps = std::min(sand.pst(z), sand.psd(z));
    const double a = cyclic ? 0.98 : 1.23, bf = cyclic ? 0.77 : 0.86;
    const published::SandCurve pub{a * ps, bf * ps, b, k * z};

    const SandFactors f = sand_factors(deg(36.0), kPi, kSandK0);
    const double ps_code = sand_resistance(f, gamma, z, b).ps();
    const SandCurve curve = sand_curve(sand_factor_a(z / b, cyclic) * ps_code,
                                       sand_factor_b(z / b, cyclic) * ps_code, b, k, z, false);
    EXPECT_NEAR(curve.initial_modulus(), k * z, 1e-12);
    ASSERT_GT(pub.yk(), 0.0);
    ASSERT_LT(pub.yk(), pub.ym());
    const double ys[] = {0.5 * pub.yk(),
                         0.999 * pub.yk(),
                         1.001 * pub.yk(),
                         0.5 * (pub.yk() + pub.ym()),
                         pub.ym(),
                         0.5 * (pub.ym() + pub.yu()),
                         pub.yu(),
                         2 * pub.yu(),
                         3 * b};
    for (double y : ys) {
      SCOPED_TRACE(y);
      EXPECT_NEAR(curve.p(y), pub.p(y), 1e-5 * pub.pu);
    }
    // Continuous at ym and yu, and at yk the parabola meets the initial line.
    for (double y : {pub.yk(), pub.ym(), pub.yu()}) {
      EXPECT_NEAR(curve.p(y * (1 - 1e-9)), curve.p(y), 1e-6 * pub.pu);
    }
  }
}

TEST(SandCurve, AtTheGroundLineTheResistanceIsZero) {
  const SandFactors f = sand_factors(deg(35.0), kPi, kSandK0);
  const double ps = sand_resistance(f, 0.04, 0.0, 24.0).ps();
  EXPECT_EQ(ps, 0.0);
  const SandCurve curve = sand_curve(2.83 * ps, 2.14 * ps, 24.0, 90.0, 0.0, false);
  EXPECT_EQ(curve.parabola().yk, 48.0);
  for (double y : {0.0, 0.1, 0.4, 0.9, 10.0}) EXPECT_EQ(curve.p(y), 0.0) << y;
  // A soil without weight has no resistance at any depth either (no 0/0 in the parabola).
  const SandCurve weightless = sand_curve(0.0, 0.0, 24.0, 90.0, 36.0, true);
  for (double y : {0.0, 0.1, 0.4, 0.9, 10.0}) EXPECT_EQ(weightless.p(y), 0.0) << y;
}

TEST(SandParabolaCache, OneCacheSharedByCurvesThatDifferInOneValueGivesEachItsOwnResistance) {
  // The reference curve and curves that differ from it in one of the values the parabola
  // depends on: pm (pu and pm scaled, n unchanged), n (through pu), k z and ym (through b, n
  // unchanged), and the silt boundaries. One cache serves them in turn, as a node slot serves
  // pile after pile.
  const SandCurve reference = sand_curve(300.0, 200.0, 24.0, 90.0, 60.0, false);
  const SandCurve curves[] = {
      reference, sand_curve(600.0, 400.0, 24.0, 90.0, 60.0, false),
      reference, sand_curve(320.0, 200.0, 24.0, 90.0, 60.0, false),
      reference, sand_curve(300.0, 200.0, 24.0, 100.0, 60.0, false),
      reference, sand_curve(300.0, 200.0, 48.0, 90.0, 60.0, false),
      reference, sand_curve(300.0, 200.0, 24.0, 90.0, 60.0, true),
  };
  SandParabolaCache cache;
  for (int round = 0; round < 2; ++round) {
    for (const SandCurve& plain : curves) {
      SCOPED_TRACE(testing::Message() << "pm=" << plain.pm << " kz=" << plain.kz
                                      << " ym=" << plain.ym << " n=" << plain.n);
      ASSERT_TRUE(plain.has_parabola);
      ASSERT_LT(plain.parabola().yk, plain.ym);
      for (double y : {0.2 * plain.parabola().yk, 1.05 * plain.parabola().yk,
                       0.5 * (plain.parabola().yk + plain.ym), 0.95 * plain.ym, 2.0 * plain.yu}) {
        SandCurve cached = plain;
        if (cached.needs_parabola(y)) cache.use_for(cached);
        EXPECT_EQ(cached.p(y), plain.p(y)) << y;
      }
    }
  }
}

TEST(SandCurve, PrintedDeflectionsRunToYmThenYuAndBeyond) {
  const ModelDeflections y = sand_deflections(24.0);
  EXPECT_EQ(y[0], 0.0);
  EXPECT_DOUBLE_EQ(y[1], 0.4 / 12);
  EXPECT_DOUBLE_EQ(y[12], 0.4);
  EXPECT_DOUBLE_EQ(y[13], 0.9);
  EXPECT_DOUBLE_EQ(y[14], 24.9);
  EXPECT_DOUBLE_EQ(y[16], 72.9);
}

TEST(ApiSandCurve, FollowsTheTanhFormWithTheAFactor) {
  // 1-m pile, phi 34 degrees, 10 kN/m3, k 20000 kN/m3: one depth in the wedge, one below xt.
  const double b = 1.0, gamma = 10.0, k = 20000.0;
  const published::ApiSand api{deg(34.0), gamma, b, k};
  const SandFactors f = sand_factors(deg(34.0), kPi, kApiSandK0);
  const double xt = sand_transition_depth(f, b);
  for (double z : {1.5, 0.5 * xt, 2.0 * xt}) {
    for (bool cyclic : {false, true}) {
      SCOPED_TRACE(testing::Message() << "z=" << z << " cyclic=" << cyclic);
      const double pus = (api.c1() * z + api.c2() * b) * gamma * z;
      const double pud = api.c3() * b * gamma * z;
      const double a = cyclic ? 0.9 : std::max(3 - 0.8 * z / b, 0.9);
      const double apu = a * std::min(pus, pud);

      const double aps = api_sand_factor_a(z, b, cyclic) * api_sand_resistance(f, gamma, z, z, b);
      EXPECT_NEAR(aps, apu, kRelative * apu);
      const ApiSandCurve curve = api_sand_curve(aps, k, z);
      for (double y : {1e-4, 0.005, 0.02, 0.1}) {
        const double expected = apu * std::tanh(k * z * y / apu);
        EXPECT_NEAR(curve.p(y), expected, kRelative * expected) << y;
      }
      EXPECT_EQ(curve.initial_modulus(), k * z);
    }
  }
}

TEST(ApiSandCurve, AFactorStopsAtNinetyHundredthsAndGroundLineHasNoResistance) {
  EXPECT_NEAR(api_sand_factor_a(0.0, 1.0, false), 3.0, 1e-12);
  EXPECT_NEAR(api_sand_factor_a(1.0, 1.0, false), 2.2, 1e-6);
  EXPECT_NEAR(api_sand_factor_a(2.625, 1.0, false), 0.9, 1e-6);
  EXPECT_NEAR(api_sand_factor_a(10.0, 1.0, false), 0.9, 1e-6);
  EXPECT_NEAR(api_sand_factor_a(0.0, 1.0, true), 0.9, 1e-6);
  const ApiSandCurve at_ground = api_sand_curve(0.0, 20000.0, 0.0);
  EXPECT_EQ(at_ground.p(0.01), 0.0);
  const ApiSandCurve just_below = api_sand_curve(100.0, 20000.0, 5.0e-11);
  EXPECT_EQ(just_below.p(0.01), 0.0);
}

// The ultimate resistance of the lower layer's soil, integrated finely from the ground line.
double integrate(const WedgeLayer& layer, double depth) {
  const int steps = 20000;
  const double h = depth / steps;
  double sum = 0.0;
  for (int i = 0; i < steps; ++i) {
    const double z = (i + 0.5) * h;
    const SandFactors& f = layer.factors;
    double a = 0.0;
    if (layer.soil == WedgeSoil::api_sand) {
      a = layer.cyclic ? 0.9 : std::max(3 - 0.8 * z / layer.b, 0.9);
    } else {
      a = sand_factor_a(z / layer.b, layer.cyclic);
    }
    double p = a * layer.gamma * (f.c1 * z * z + f.c2 * layer.b * z);
    if (layer.soil == WedgeSoil::silt) {
      p += 3 * layer.c * layer.b + layer.gamma * layer.b * z + 0.5 * layer.c * z;
    }
    sum += p * h;
  }
  return sum;
}

TEST(WedgeEquivalentDepth, IntegratesTheLowerSoilUpToTheResistanceAbove) {
  const auto constant_diameter = [](double) { return 24.0; };
  for (WedgeSoil soil : {WedgeSoil::sand, WedgeSoil::api_sand, WedgeSoil::silt}) {
    for (bool cyclic : {false, true}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(soil) << " cyclic=" << cyclic);
      WedgeLayer layer;
      layer.soil = soil;
      layer.factors = sand_factors(deg(34.0), kPi, kSandK0);
      layer.b = 24.0;
      layer.gamma = 0.035;
      layer.c = soil == WedgeSoil::silt ? 2.0 : 0.0;
      layer.z1 = 120.0;
      layer.cyclic = cyclic;
      const double xt = sand_transition_depth(layer.factors, layer.b);
      for (double fraction : {0.2, 0.5, 0.9}) {
        const double depth = fraction * xt;
        const double above = integrate(layer, depth);
        // Steps of xt/50 taking the resistance at their lower end: within one step.
        EXPECT_NEAR(wedge_equivalent_depth(layer, above, constant_diameter), depth, xt / 50)
            << fraction;
      }
      // Past xt the deep resistance carries on linearly.
      const double at_xt = integrate(layer, xt);
      const double deep = 0.88 * layer.gamma * layer.b * layer.factors.c3 * layer.z1 +
                          (soil == WedgeSoil::silt ? 9 * layer.c * layer.b : 0.0);
      const double xeq = wedge_equivalent_depth(layer, 3 * at_xt, constant_diameter);
      EXPECT_NEAR(xeq, xt + 2 * at_xt / deep, 0.03 * (xt + 2 * at_xt / deep));
      EXPECT_GT(xeq, xt);
    }
  }
}

// Inside the step where the running total passes the resistance above, the depth is
// interpolated linearly between the step's ends.
TEST(WedgeEquivalentDepth, InterpolatesInsideTheStepThatPassesTheResistanceAbove) {
  WedgeLayer layer;
  layer.soil = WedgeSoil::api_sand;  // A from the depth alone: the totals are easy to rebuild
  layer.factors = sand_factors(deg(32.0), kPi, kApiSandK0);
  layer.b = 1.0;
  layer.gamma = 9.0;
  layer.z1 = 5.0;
  const double xt = sand_transition_depth(layer.factors, layer.b);
  const double d = xt / 50;
  const published::ApiSand api{deg(32.0), 9.0, 1.0, 0.0};
  double before = 0.0, total = 0.0;
  for (int k = 1; k <= 7; ++k) {
    const double z = k * d;
    before = total;
    total += std::max(3 - 0.8 * z, 0.9) * 9.0 * (api.c1() * z * z + api.c2() * z) * d;
  }
  const auto diameter = [](double) { return 1.0; };
  EXPECT_NEAR(wedge_equivalent_depth(layer, 0.75 * before + 0.25 * total, diameter), 6.25 * d,
              1e-6 * d);
  EXPECT_NEAR(wedge_equivalent_depth(layer, total, diameter), 7 * d, 1e-6 * d);
}

TEST(WedgeEquivalentDepth, DegenerateSoilsGiveFiniteDepths) {
  const auto constant_diameter = [](double) { return 24.0; };
  WedgeLayer layer;
  layer.factors = sand_factors(0.0, kPi, kSandK0);  // no friction: no transition depth
  layer.b = 24.0;
  layer.gamma = 0.035;
  layer.z1 = 120.0;
  EXPECT_EQ(wedge_equivalent_depth(layer, 1000.0, constant_diameter), 0.0);
  layer.factors = sand_factors(deg(30.0), kPi, kSandK0);
  layer.gamma = 0.0;  // weightless sand: no resistance to match
  const double xt = sand_transition_depth(layer.factors, layer.b);
  EXPECT_EQ(wedge_equivalent_depth(layer, 1000.0, constant_diameter), xt);
}

}  // namespace
}  // namespace tovek8
