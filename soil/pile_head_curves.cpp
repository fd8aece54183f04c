// Reading a pile's load-settlement and torque-rotation curves at a pile-head displacement.
#include "soil/pile_head_curves.h"

#include <cassert>
#include <cstddef>

namespace tovek8 {

namespace {

// Reads a pile's pile-head curves at a displacement. The pile's L-S CURVE or T-R CURVE number
// picks a user curve from the input records when positive; when zero or negative it picks the
// curve generated for a property in the working model. The chosen curve comes back as a CurveView:
// spans over the curve's own arrays, cut to its point count, so a view must not outlive the model.
// read_pile_head_curve interpolates in such a view, and axial_load_at and torque_at chain the
// choice with the reading.
template <class Curve>
CurveView generated_view(const Curve& curve, const std::array<double, kGeneratedCurvePoints>& x,
                         const std::array<double, kGeneratedCurvePoints>& f) {
  // A negative point count gives an empty view, which reads as beyond the last point.
  const std::size_t n = curve.n_points < 0 ? 0 : static_cast<std::size_t>(curve.n_points);
  assert(n <= kGeneratedCurvePoints && "generated curve points beyond the capacity");
  return {std::span<const double>(x.data(), n), std::span<const double>(f.data(), n)};
}

CurveView user_view(const UserCurve& curve) {
  const std::size_t n = curve.n_points < 0 ? 0 : static_cast<std::size_t>(curve.n_points);
  assert(n <= kMaxCurvePoints && "user curve points beyond the capacity");
  return {std::span<const double>(curve.displacement.data(), n),
          std::span<const double>(curve.force.data(), n)};
}

const PileData& pile_data(const AnalysisModel& model, int pile) {
  assert(pile >= 1 && pile <= kMaxPileGroups && "pile number beyond the capacity");
  return model.work.piles[static_cast<std::size_t>(pile - 1)];
}

// The property whose generated curve a pile reads: -(curve number) once marked, otherwise the
// pile's own property; 0 when it is not a property of the model's table.
int generated_curve_property(int curve_number, const PileData& pile) {
  // Negation is done in long long so the most negative int cannot overflow. Examples: -3 gives
  // property 3; 0 gives the pile's own property.
  const long long p = curve_number < 0 ? -static_cast<long long>(curve_number) : pile.property;
  return p >= 1 && p <= kMaxPileProperties ? static_cast<int>(p) : 0;
}

}  // namespace

CurveValue read_pile_head_curve(CurveView curve, double x) {
  // Using the shorter span keeps a view of unequal lengths from reading past either array.
  const std::size_t n = curve.displacement.size() < curve.force.size() ? curve.displacement.size()
                                                                       : curve.force.size();
  if (n < 2) return {0.0, CurveReading::beyond_last_point};
  if (x < curve.displacement[0]) return {0.0, CurveReading::below_first_point};
  for (std::size_t i = 1; i < n; ++i) {
    // Written as a negation so that a NaN x matches no point and falls through to
    // beyond_last_point. Example: X {0, 1, 3}, F {0, 10, 20}, x = 2 stops at i = 2, giving 10 + 10
    // * 1 / 2 = 15.
    if (!(x <= curve.displacement[i])) continue;
    const double x0 = curve.displacement[i - 1];
    const double x1 = curve.displacement[i];
    const double f0 = curve.force[i - 1];
    const double f1 = curve.force[i];
    // Two points at one displacement: the later one's force (no division by zero).
    if (!(x1 > x0)) return {f1, CurveReading::inside};
    return {f0 + (f1 - f0) * (x - x0) / (x1 - x0), CurveReading::inside};
  }
  return {0.0, CurveReading::beyond_last_point};
}

CurveView load_settlement_curve_of(const AnalysisModel& model, int pile) {
  const PileData& p = pile_data(model, pile);
  if (p.ls_curve > 0) {
    // A number past the curves read or past the array capacity gives an empty view, not an
    // out-of-range read.
    if (p.ls_curve > model.input.n_ls_curves || p.ls_curve > kMaxUserCurves) return {};
    return user_view(model.input.ls_curves[static_cast<std::size_t>(p.ls_curve - 1)]);
  }
  const int property = generated_curve_property(p.ls_curve, p);
  if (property == 0) return {};
  const LoadSettlementCurve& c = model.work.ls_generated[static_cast<std::size_t>(property - 1)];
  return generated_view(c, c.settlement, c.load);
}

CurveView torque_rotation_curve_of(const AnalysisModel& model, int pile) {
  const PileData& p = pile_data(model, pile);
  if (p.tr_curve > 0) {
    if (p.tr_curve > model.input.n_tr_curves || p.tr_curve > kMaxUserCurves) return {};
    return user_view(model.input.tr_curves[static_cast<std::size_t>(p.tr_curve - 1)]);
  }
  const int property = generated_curve_property(p.tr_curve, p);
  if (property == 0) return {};
  const TorqueRotationCurve& c = model.work.tr_generated[static_cast<std::size_t>(property - 1)];
  return generated_view(c, c.rotation, c.torque);
}

CurveValue axial_load_at(const AnalysisModel& model, int pile, double ax) {
  // Only an exact 0 skips the curve; any tiny nonzero ax is read.
  if (ax == 0.0) return {0.0, CurveReading::not_read};
  return read_pile_head_curve(load_settlement_curve_of(model, pile), ax);
}

CurveValue torque_at(const AnalysisModel& model, int pile, double tx) {
  return read_pile_head_curve(torque_rotation_curve_of(model, pile), tx);
}

}  // namespace tovek8
