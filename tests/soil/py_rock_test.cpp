// Weak rock against Reese's published criterion, and the vuggy limestone line.
#include "soil/py_rock.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/soil/published_py_criteria.h"

namespace tovek8 {
namespace {

TEST(WeakRockCurve, HalfTheStrengthGivesReesesPublishedCurve) {
  // 1.2-m shaft in a weak sandstone: qu 6000 kPa, RQD 30 %, Er 1.5 GPa, KRM 0.0005.
  const published::WeakRock rock{6000.0, 1.2, 30.0, 1.5e6, 0.0005};
  for (double xr : {0.0, 0.9, 3.6, 6.0}) {  // above, at and below 3b
    SCOPED_TRACE(xr);
    const WeakRockCurve curve =
        weak_rock_curve(xr, rock.b, weak_rock_alpha(rock.rqd), rock.qur / 2, rock.emr, rock.krm);
    EXPECT_NEAR(curve.pur, rock.pur(xr), 1e-6 * rock.pur(xr));
    EXPECT_NEAR(curve.kir, rock.kir(xr), 1e-9 * rock.kir(xr));
    EXPECT_DOUBLE_EQ(curve.yrm, 0.0006);
    for (double y : {1e-5, 0.5 * curve.ya, 2 * curve.ya, 0.0006, 0.01, 1.0}) {
      EXPECT_NEAR(curve.p(y), rock.p(xr, y), 1e-5 * rock.pur(xr)) << y;
    }
    // The initial line meets the power branch at ya.
    EXPECT_NEAR(curve.p(curve.ya * (1 - 1e-12)), curve.p(curve.ya), 1e-6 * curve.pur);
  }
}

TEST(WeakRockCurve, BranchesMeetAtThreeDiametersAndRqdReducesTheStrength) {
  EXPECT_DOUBLE_EQ(weak_rock_alpha(0.0), 1.0);
  EXPECT_NEAR(weak_rock_alpha(100.0), 1.0 / 3, 1e-7);
  const double b = 2.0, ar = 0.8, qr = 1000.0, er = 2.0e5;
  const WeakRockCurve at = weak_rock_curve(3 * b, b, ar, qr, er, 0.0005);
  const WeakRockCurve below = weak_rock_curve(3 * b * (1 + 1e-12), b, ar, qr, er, 0.0005);
  EXPECT_NEAR(at.pur, 10.4 * ar * qr * b, 1e-6 * at.pur);
  EXPECT_NEAR(below.pur, 10.4 * ar * qr * b, 1e-6 * at.pur);
  EXPECT_DOUBLE_EQ(at.kir, 500 * er);
  EXPECT_DOUBLE_EQ(below.kir, 500 * er);
}

TEST(WeakRockCurve, ModulusIsKirOnTheInitialLineAndSecantBeyond) {
  const WeakRockCurve c = weak_rock_curve(1.0, 1.0, 1.0, 500.0, 1.0e5, 0.0005);
  EXPECT_EQ(c.modulus(0.0, 0.5, 2.0), c.kir);  // no multipliers on the initial line
  EXPECT_EQ(c.modulus(0.5 * c.ya, 0.5, 2.0), c.kir);
  const double y = 0.01;
  EXPECT_DOUBLE_EQ(c.modulus(y, 0.5, 2.0), c.p(y) * 0.5 / (y * 2.0));
  // No strength and no stiffness: zero resistance, no NaN.
  const WeakRockCurve empty = weak_rock_curve(1.0, 1.0, 1.0, 0.0, 0.0, 0.0005);
  EXPECT_EQ(empty.p(0.01), 0.0);
  EXPECT_EQ(empty.modulus(0.0, 1.0, 1.0), 0.0);
  EXPECT_EQ(empty.modulus(0.01, 1.0, 1.0), 0.0);
}

TEST(WeakRockCurve, PrintedDeflectionsAreMultiplesOfYrm) {
  const ModelDeflections y = weak_rock_deflections(0.0006);
  EXPECT_NEAR(y[0], 0.0006 * 0.0005, 1e-7 * 0.0006 * 0.0005);
  EXPECT_NEAR(y[9], 0.0006 * 0.1, 1e-12);
  EXPECT_DOUBLE_EQ(y[13], 0.0006);
  EXPECT_NEAR(y[16], 0.0072, 1e-15);
  for (int i = 1; i < kModelCurvePoints; ++i) EXPECT_GT(y[i], y[i - 1]);
}

TEST(LayerAverage, TrapezoidalAverageFromTheFirstNode) {
  // Strength rising linearly 10 -> 30 over the layer: the average is the mean of the ends.
  LayerAverage avg;
  EXPECT_EQ(avg.start(5.0, 10.0), 10.0);
  EXPECT_DOUBLE_EQ(avg.add(6.0, 12.0), 11.0);
  EXPECT_DOUBLE_EQ(avg.add(8.0, 16.0), 13.0);
  EXPECT_DOUBLE_EQ(avg.add(15.0, 30.0), 20.0);
  // A new layer starts again.
  EXPECT_EQ(avg.start(15.0, 100.0), 100.0);
  EXPECT_DOUBLE_EQ(avg.add(17.0, 100.0), 100.0);
}

TEST(VuggyLimestoneCurve, ThreePartsMeetAtY1AndY2) {
  const double qu = 2000.0, b = 0.9, pm = 0.7;
  const VuggyLimestoneCurve c = vuggy_limestone_curve(qu, b, pm);
  EXPECT_NEAR(c.y1, 0.0004 * b, 1e-9 * b);
  EXPECT_NEAR(c.y2, 0.0024 * b, 1e-9 * b);
  EXPECT_EQ(c.initial_modulus(), 2000 * qu);
  struct Point {
    double y, p;
  };
  const Point points[] = {
      {0.0, 0.0},
      {0.5 * c.y1, 2000 * qu * 0.5 * c.y1 * pm},
      {c.y1, 0.8 * qu * b * pm},
      {0.5 * (c.y1 + c.y2), 0.9 * qu * b * pm},
      {c.y2, qu * b * pm},
      {10 * c.y2, qu * b * pm},  // the resistance stays at qu b beyond y2
  };
  for (const Point& pt : points) EXPECT_NEAR(c.p(pt.y), pt.p, 1e-6 * qu * b) << pt.y;
  EXPECT_NEAR(c.p(c.y1 * (1 - 1e-12)), c.p(c.y1), 1e-6 * qu * b);
  EXPECT_NEAR(c.p(c.y2 * (1 - 1e-12)), c.p(c.y2), 1e-6 * qu * b);
  const ModelDeflections y = vuggy_limestone_deflections(c.y2);
  EXPECT_EQ(y[0], 0.0);
  EXPECT_DOUBLE_EQ(y[15], c.y2);
  EXPECT_DOUBLE_EQ(y[16], 16 * c.y2 / 15);
}

}  // namespace
}  // namespace tovek8
