// Liquefied sand p-y kernel: the empirical curve of Rollins and co-workers, in millimetres.
#include "soil/py_liquefied_sand.h"

#include <cmath>

namespace tovek8 {
namespace {

// A decimal constant held in single precision, used widened to double.
constexpr double single(float v) {
  return v;
}

constexpr int kEnglishUnits = 1;

}  // namespace

double LiquefiedSandCurve::unlimited(double y) const {
  const double y_mm = mm_per_length * y;
  const double p = scale * a * std::pow(b * y_mm, c) * pd;
  // Below about 0.23 m the diameter factor turns negative; soil gives no negative resistance.
  if (!(p > 0.0)) return 0.0;
  return std::min(p, limit);
}

double LiquefiedSandCurve::p(double y) const {
  return std::min(unlimited(y), pu);
}

LiquefiedSandCurve liquefied_sand_curve(double depth, double gamma, double b, int units_system) {
  const bool english = units_system == kEnglishUnits;
  const double sigma = depth * gamma;
  const double zr = english ? sigma / single(0.036f) * single(0.0254f) + 1 : sigma / 10 + 1;
  LiquefiedSandCurve curve;
  curve.a = single(3.0e-7f) * std::pow(zr, single(6.05f));
  curve.b = single(2.80f) * std::pow(zr, single(0.11f));
  curve.c = single(2.85f) * std::pow(zr, single(-0.41f));
  const double b_metres = english ? b * single(0.0254f) : b;
  curve.pd = single(3.81f) * std::log(b_metres) + single(5.6f);
  if (english) {
    curve.mm_per_length = single(25.4f);
    curve.scale = single(5.7143f);
    curve.limit = 85.0;
  }
  curve.pu = curve.unlimited(0.5 * b);
  return curve;
}

ModelDeflections liquefied_sand_deflections(int units_system) {
  const double mm_per_length = units_system == kEnglishUnits ? single(25.4f) : 1000.0;
  ModelDeflections y{};
  for (int i = 1; i <= kModelCurvePoints; ++i) {
    y[i - 1] = std::pow(10.0, single(0.12800537f) * i) / mm_per_length;
  }
  return y;
}

}  // namespace tovek8
