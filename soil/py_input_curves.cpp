// User-given p-y curves: the curves of a pile, and of a layer of soil code 5.
#include <cmath>

#include "report/layout.h"
#include "soil/py_frame.h"
#include "soil/py_models.h"

namespace tovek8 {

namespace {

const Layout kPileCurvesTooShort{R"((/,/,"  -  P-Y CURVES DO NOT EXTEND THE LENGTH OF THE PILE"))"};
const Layout kLayerCurvesTooShort{
    R"((/,/,"     P-Y CURVES DO NOT EXTEND THE LENGTH OF THE PILE"))"};

// The input curve set of the context's pile (|P-Y CURVE|), or null when it names none.
const PyCurveSet* pile_curve_set(const PyContext& ctx) {
  const int number = std::abs(ctx.model.work.piles[ctx.pile - 1].py_curve);
  if (number < 1 || number > kMaxPyCurveSets || number > ctx.model.work.n_py_curve_sets)
    return nullptr;
  const PyCurveSet& set = ctx.model.work.py_curves[number - 1];
  if (set.n_curves < 1 || set.n_curves > kMaxCurvesPerSet) return nullptr;
  return &set;
}

// p of one input curve at deflection y: linear between the two points around y (searched from
// the second point), the last point's p beyond the curve.
double curve_resistance(const InputPyCurve& curve, double y) {
  const int n = curve.n_points < kMaxCurvePoints ? curve.n_points : kMaxCurvePoints;
  if (n < 1) return 0.0;
  if (n == 1) return curve.p[0];
  for (int j = 1; j < n; ++j) {
    if (y > curve.y[j]) continue;
    if (y == curve.y[j]) return curve.p[j];
    const double span = curve.y[j] - curve.y[j - 1];
    if (span == 0.0) return curve.p[j];
    return curve.p[j - 1] + (curve.p[j] - curve.p[j - 1]) * (y - curve.y[j - 1]) / span;
  }
  return curve.p[n - 1];
}

// The curves around a depth: `upper` alone (weight 0) or between `upper` and `upper + 1`.
struct Bracket {
  int lower = 0;      // 0-based index of the deeper curve
  double weight = 0;  // of the deeper curve; 1 when it is used alone
  bool past_end = false;
};

// Moves the search index (0-based, starting at the second curve, never moving back) on while
// the curve at it lies above `depth`.
Bracket bracket_curves(const PyCurveSet& set, int& index, double depth) {
  Bracket b;
  while (index < set.n_curves && set.curves[index].x < depth) ++index;
  if (index >= set.n_curves) {
    b.past_end = true;
    return b;
  }
  b.lower = index;
  const double d1 = set.curves[index - 1].x;
  const double d2 = set.curves[index].x;
  if (d2 == depth || d2 == d1) {
    b.weight = 1.0;
    return b;
  }
  b.weight = (depth - d1) / (d2 - d1);
  return b;
}

// A value of the two bracketing curves interpolated in depth.
template <class F>
double in_depth(const PyCurveSet& set, const Bracket& b, F&& value) {
  const double deep = value(set.curves[b.lower]);
  if (b.weight == 1.0) return deep;
  const double shallow = value(set.curves[b.lower - 1]);
  return shallow + b.weight * (deep - shallow);
}

// The deflection used on input curves: |y|, raised to 1.0E-14.
double curve_deflection(double y) {
  const double a = std::fabs(y);
  return a < kSmallestDeflection ? kSmallestDeflection : a;
}

}  // namespace

void pile_input_curves_py(PyContext& ctx) {
  PileNodeArrays& nodes = ctx.nodes;
  const int nn = nodes.nn < kMaxNodes ? nodes.nn : kMaxNodes;
  const PyCurveSet* set = pile_curve_set(ctx);
  if (set == nullptr || set->n_curves < 2) {
    for (int n = 1; n <= nn; ++n) nodes.es_at(n) = 0.0;
    ctx.reports.write(kOutputUnit, kPileCurvesTooShort);
    ctx.pile_failure = 1;
    return;
  }
  const double head_x = pile_head_x(ctx);
  const int cap_option = ctx.model.input.control.cap_option;
  int index = 1;
  for (int pass = cap_option > 0 ? 1 : 2; pass <= 2; ++pass) {
    const int end = pass == 1 ? 1 : nn;
    for (int n = 1; n <= end; ++n) {
      double x = head_x + (n - 1) * nodes.h;
      if (x < 0.0) {
        nodes.es_at(n) = 0.0;
        continue;
      }
      const bool cap = pass == 1 && cap_option == 1;
      double y = nodes.deflection_at(n);
      if (cap) {
        x = sp(0.99) * head_x;
        y = ctx.cap_lateral_deflection;
      }
      const Bracket b = bracket_curves(*set, index, x);
      if (b.past_end) {
        ctx.reports.write(kOutputUnit, kPileCurvesTooShort);
        ctx.pile_failure = 1;
        return;
      }
      const double yy = curve_deflection(y);
      nodes.es_at(n) = in_depth(*set, b, [&](const InputPyCurve& c) {
        return curve_resistance(c, yy) * ctx.p_multiplier / (yy * ctx.y_multiplier);
      });
      if (cap)
        ctx.cap_passive_resistance =
            in_depth(*set, b, [&](const InputPyCurve& c) { return curve_resistance(c, yy); });
    }
  }
}

void layer_input_curves_py(PyContext& ctx, int layer, int& /*error*/) {
  PileNodeArrays& nodes = ctx.nodes;
  const int first = nodes.layer_first[layer - 1];
  const int last = nodes.layer_last[layer - 1];
  if (first <= 0 || last < first || last > kMaxNodes) return;
  const PyCurveSet* set = pile_curve_set(ctx);
  if (set == nullptr) {
    for (int n = first; n <= last; ++n) nodes.es_at(n) = 0.0;
    return;
  }
  if (ctx.kpyop == 0 || ctx.kpyop == 1) ctx.ground_in_force = pile_ground(ctx);
  const int cap_option = ctx.model.input.control.cap_option;
  const double h = nodes.h;
  int index = 1;
  for (int pass = cap_option > 0 ? 1 : 2; pass <= 2; ++pass) {
    if (pass == 1 && first != 1) continue;
    const int end = pass == 1 ? 1 : last;
    for (int n = first; n <= end; ++n) {
      const bool cap = pass == 1 && cap_option == 1;
      const double x = cap ? sp(0.99) * pile_head_x(ctx) : nodes.x_at(n);
      Bracket b;
      if (set->n_curves >= 2) b = bracket_curves(*set, index, x);
      if (set->n_curves < 2 || b.past_end) {
        // A set of one curve ends at it as well: the search starts at the second curve.
        ctx.reports.write(kOutputUnit, kLayerCurvesTooShort);
        b = Bracket{};
        b.lower = set->n_curves - 1;
        b.weight = 1.0;
      }
      const double yy = curve_deflection(nodes.deflection_at(n));
      nodes.es_at(n) = in_depth(*set, b, [&](const InputPyCurve& c) {
        return curve_resistance(c, yy) * ctx.p_multiplier / (yy * ctx.y_multiplier);
      });
      if (cap)
        ctx.cap_passive_resistance =
            in_depth(*set, b, [&](const InputPyCurve& c) { return curve_resistance(c, yy); });
      double& sum = ctx.layer_resistance_sum[layer - 1];
      if (n == first) sum = 0.0;
      sum += h * in_depth(*set, b, [](const InputPyCurve& c) {
               const int np = c.n_points < kMaxCurvePoints ? c.n_points : kMaxCurvePoints;
               return np > 0 ? c.p[np - 1] : 0.0;
             });
    }
  }
}

}  // namespace tovek8
