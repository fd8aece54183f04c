// Silt (sand wedge plus clay) and liquefied sand curves, worked out here from their criteria.
#include <gtest/gtest.h>

#include <cmath>

#include "soil/py_liquefied_sand.h"
#include "soil/py_silt.h"
#include "tests/soil/published_py_criteria.h"

namespace tovek8 {
namespace {

constexpr double kPi = 3.141592653589793;

TEST(SiltCurve, AddsTheClayResistanceToTheSandWedge) {
  const double b = 0.6, c = 20.0, gamma = 9.0, z = 1.2, k = 15000.0, phi = 30 * kPi / 180;
  const SandFactors f = sand_factors(phi, kPi, kSandK0);
  const double ps = std::min(gamma * (f.c1 * z * z + f.c2 * b * z), f.c3 * b * gamma * z);
  struct Case {
    double c, pc;
  };
  const Case cases[] = {
      {c, c * b * (3 + gamma * z / c + 0.5 * z / b)},  // shallow: the wedge of the clay
      {1.0, 9 * 1.0 * b},                              // weak clay at depth: 9 c b
      {0.0, 0.0},                                      // no cohesion: the sand part alone
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.c);
    EXPECT_NEAR(silt_clay_resistance(cs.c, gamma, z, b), cs.pc, 1e-9 * (1 + cs.pc));
    const SiltResistance r = silt_resistance(f, cs.c, gamma, z, b, z / b, false);
    EXPECT_NEAR(r.a, 1.48, 1e-6);  // r = 2
    EXPECT_NEAR(r.b, 1.05, 1e-6);
    EXPECT_NEAR(r.pu, 1.48 * ps + cs.pc, 1e-6 * r.pu);
    EXPECT_NEAR(r.pm, 1.5 * ps + 1.5 * cs.pc, 1e-6 * r.pm);
    const SandCurve curve = silt_curve(r, b, k, z);
    EXPECT_TRUE(curve.silt_boundaries);
    EXPECT_DOUBLE_EQ(curve.p(1.0), std::min(r.pu, k * z * 1.0));
    EXPECT_NEAR(curve.p(b / 60), std::min(r.pm, k * z * b / 60), 1e-9 * r.pm);
    EXPECT_NEAR(curve.p(1e-6), k * z * 1e-6, 1e-12);
  }
}

using published::rollins_p;

TEST(LiquefiedSandCurve, FollowsTheEmpiricalCurveInMillimetres) {
  const double depth = 3.0, gamma = 8.0, b = 0.6;
  const LiquefiedSandCurve si = liquefied_sand_curve(depth, gamma, b, 2);
  const double pu = rollins_p(depth, gamma, b, 300.0);
  EXPECT_NEAR(si.pu, pu, 1e-5 * pu);
  for (double y_mm : {1.0, 10.0, 50.0, 150.0, 400.0}) {
    const double expected = std::min(rollins_p(depth, gamma, b, y_mm), pu);
    EXPECT_NEAR(si.p(y_mm / 1000), expected, 1e-5 * pu) << y_mm;
  }
  // The same soil in inches and pounds: p in lb/in is 5.7143 times kN/m.
  const double m_per_in = 0.0254;
  const double gamma_pci = gamma * 0.036 / 9.81 * 9.81 / 10;  // gives the same reference depth
  const LiquefiedSandCurve en = liquefied_sand_curve(depth / m_per_in, gamma_pci, b / m_per_in, 1);
  EXPECT_NEAR(en.p(50.0 / 25.4), 5.7143 * si.p(0.05), 1e-4 * en.pu);
}

TEST(LiquefiedSandCurve, StaysBelowItsLimitsAndItsUltimateResistance) {
  for (double depth : {0.5, 4.0, 12.0}) {
    const LiquefiedSandCurve si = liquefied_sand_curve(depth, 9.0, 2.0, 3);
    for (double y = 1e-4; y < 1.0; y *= 1.7) {
      EXPECT_LE(si.p(y), 15.0);
      EXPECT_LE(si.p(y), si.pu);
      EXPECT_GE(si.p(y), 0.0);
    }
    const LiquefiedSandCurve en = liquefied_sand_curve(depth / 0.0254, 0.03, 80.0, 1);
    for (double y = 1e-3; y < 40.0; y *= 1.7) EXPECT_LE(en.p(y), 85.0);
  }
  // A 0.3-m pile near the surface: the resistance at half the diameter (about 9.2 kN/m, below
  // the 15 kN/m limit) caps the curve beyond it.
  const LiquefiedSandCurve small = liquefied_sand_curve(1.0, 8.0, 0.3, 2);
  const double pu = rollins_p(1.0, 8.0, 0.3, 150.0);
  ASSERT_LT(pu, 15.0);
  EXPECT_NEAR(small.pu, pu, 1e-5 * pu);
  EXPECT_NEAR(small.p(0.3), pu, 1e-5 * pu);
  EXPECT_NEAR(small.p(0.1), rollins_p(1.0, 8.0, 0.3, 100.0), 1e-5 * pu);
  // A slender pile: the diameter factor is negative, the resistance is held at 0.
  const LiquefiedSandCurve thin = liquefied_sand_curve(2.0, 9.0, 0.1, 2);
  EXPECT_EQ(thin.p(0.05), 0.0);
  EXPECT_EQ(liquefied_sand_curve(2.0, 9.0, 0.0, 2).p(0.05), 0.0);
}

TEST(LiquefiedSandCurve, PrintedDeflectionsEndAt150Millimetres) {
  const ModelDeflections si = liquefied_sand_deflections(2);
  EXPECT_NEAR(si[16], 0.150, 1e-6);
  EXPECT_NEAR(si[0], std::pow(10.0, 0.12800537) / 1000, 1e-9);
  const ModelDeflections en = liquefied_sand_deflections(1);
  EXPECT_NEAR(en[16], 150.0 / 25.4, 1e-5);
  for (int i = 1; i < kModelCurvePoints; ++i) EXPECT_GT(si[i], si[i - 1]);
}

}  // namespace
}  // namespace tovek8
