// Rock p-y kernels: Reese's weak rock curve and the three-part vuggy limestone line.
#include "soil/py_rock.h"

#include <cassert>
#include <cmath>

namespace tovek8 {
namespace {

// A decimal constant held in single precision, used widened to double.
constexpr double single(float v) {
  return v;
}

// The printed weak rock deflection i is yrm times factor i; the 17 factors run from 0.0005 to 12.
constexpr ModelDeflections kWeakRockFactors{single(0.0005f),
                                            single(0.001f),
                                            single(0.003f),
                                            single(0.006f),
                                            single(0.009f),
                                            single(0.02f),
                                            single(0.04f),
                                            single(0.06f),
                                            single(0.08f),
                                            single(0.1f),
                                            single(0.25f),
                                            0.5,
                                            0.75,
                                            1.0,
                                            4.0,
                                            8.0,
                                            12.0};

// x^0.25 as two square roots (the same value to the last bit or so, several times faster).
double fourth_root(double x) {
  return std::sqrt(std::sqrt(x));
}

}  // namespace

double weak_rock_alpha(double rqd) {
  // Example: RQD 30 gives 1 - 30/150 = 0.8, RQD 0 gives 1, and RQD 100 gives about 0.333.
  return 1 - rqd * single(1.0f / 150.0f);
}

double WeakRockCurve::p(double y) const {
  // ya is where Kir y equals 0.5 pur (y/yrm)^0.25, so the initial line and the curve meet there.
  if (y < ya) return kir * y;
  if (!(pur > 0.0)) return 0.0;  // no strength: no resistance
  // The curve reaches pur where 0.5 (y/yrm)^0.25 = 1, that is at y = 16 yrm, and stays flat
  // beyond.
  return std::min(0.5 * pur * fourth_root(y / yrm), pur);
}

double WeakRockCurve::modulus(double y, double pm, double ym) const {
  // At y = 0 the test returns Kir before p/y could divide by zero; no multiplier is applied on
  // this branch.
  if (y < ya || y <= 0.0) return kir;
  return p(y) * pm / (y * ym);
}

WeakRockCurve weak_rock_curve(double xr, double b, double alpha_r, double qr, double er,
                              double krm) {
  WeakRockCurve c;
  // The two branches agree at xr = 3b: b + 1.4 (3b) = 5.2b, and 100 + 400 = 500.
  if (xr <= 3 * b) {
    c.pur = 2 * alpha_r * qr * (b + single(1.4f) * xr);
    c.kir = er * (100 + 400 * xr / (3 * b));
  } else {
    c.pur = 2 * single(5.2f) * alpha_r * qr * b;
    c.kir = 500 * er;
  }
  c.yrm = krm * b;
  c.ya = std::pow(0.5 * c.pur / (fourth_root(c.yrm) * c.kir), 1.3333333333333333);
  if (std::isnan(c.ya)) c.ya = 0.0;  // no strength and no stiffness
  return c;
}

ModelDeflections weak_rock_deflections(double yrm) {
  ModelDeflections y{};
  for (int i = 0; i < kModelCurvePoints; ++i) y[i] = yrm * kWeakRockFactors[i];
  return y;
}

// start resets the integral, so it must come at each layer's first node, before any add.
double LayerAverage::start(double x, double value) {
  x_first = x;
  x_previous = x;
  value_previous = value;
  integral = 0.0;
  return value;
}

double LayerAverage::add(double x, double value) {
  // Example: start(0, 10) followed by add(2, 20) gives integral 2 × 15 = 30 and an average of 30/2
  // = 15.
  integral += (x - x_previous) * (value_previous + value) / 2;
  x_previous = x;
  value_previous = value;
  if (!(x - x_first > 0.0)) return value;  // a node on the first one: nothing to average yet
  return integral / (x - x_first);
}

double VuggyLimestoneCurve::p(double y) const {
  // The three parts join: Kir y reaches p1 at y1, and the second part reaches qu b at y2. Example:
  // qu = 10 and b = 1 give y1 = 0.0004, p1 = 8 and y2 = 0.0004 + 2/1000 = 0.0024.
  if (y < y1) return 2000 * qu * y * pm;
  if (y < y2) return (p1 + 100 * qu * (y - y1)) * pm;
  return qu * b * pm;
}

VuggyLimestoneCurve vuggy_limestone_curve(double qu, double b, double pm) {
  assert(qu > 0.0 && "vuggy limestone needs a positive compressive strength");
  VuggyLimestoneCurve c;
  c.qu = qu;
  c.b = b;
  c.pm = pm;
  c.y1 = single(0.0004f) * b;
  c.p1 = 2000 * qu * c.y1;
  // qu appears in the divisor; vuggy_limestone_curve asserts qu > 0.
  c.y2 = c.y1 + (qu * b - c.p1) / (100 * qu);
  return c;
}

ModelDeflections vuggy_limestone_deflections(double y2) {
  ModelDeflections y{};
  // The points run from 0 to 16/15 of y2, so the last point lies on the flat part.
  for (int i = 1; i <= kModelCurvePoints; ++i) y[i - 1] = (i - 1) * y2 / 15;
  return y;
}

}  // namespace tovek8
