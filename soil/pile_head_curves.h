// Reading a pile's load-settlement and torque-rotation curves at a pile-head displacement.
#pragma once

#include <span>

#include "model/analysis_model.h"

namespace tovek8 {

// Where a reading fell on the curve. Outside the curve the value is 0: below the first point
// the pile pulls out (axial) or fails in torsion; beyond the last point (or on a curve of fewer
// than two points) it fails in bearing (axial) or in torsion.
enum class CurveReading {
  inside,             // interpolated between two points
  below_first_point,  // pull-out (axial) / torsion failure
  beyond_last_point,  // bearing (axial) / torsion failure
  not_read,           // an axial displacement of exactly 0: the curve is not consulted
};

struct CurveValue {
  double value = 0.0;
  CurveReading reading = CurveReading::inside;
};

// The points of a pile-head curve: displacement (ascending) and force, the same length.
struct CurveView {
  std::span<const double> displacement;
  std::span<const double> force;
};

// F(x) = F(i-1) + (F(i) - F(i-1)) (x - X(i-1)) / (X(i) - X(i-1)), i the first point from the
// second on with x <= X(i); 0 with the outcome when x < X(1) or no such point exists.
CurveValue read_pile_head_curve(CurveView curve, double x);

// The load-settlement curve of pile `pile` (1-based): a positive L-S CURVE selects the user
// curve of that number, zero or negative the curve generated for the pile's property. A curve
// that does not exist reads as an empty curve (beyond its last point).
CurveView load_settlement_curve_of(const AnalysisModel& model, int pile);
// The torque-rotation curve of pile `pile` (1-based), chosen the same way by T-R CURVE.
CurveView torque_rotation_curve_of(const AnalysisModel& model, int pile);

// P = the load of the pile's load-settlement curve at axial displacement ax; P = 0 and
// not_read when ax is exactly 0 (the failure flag then keeps its value).
CurveValue axial_load_at(const AnalysisModel& model, int pile, double ax);
// Mt = the torque of the pile's torque-rotation curve at twist tx (read even at tx = 0).
CurveValue torque_at(const AnalysisModel& model, int pile, double tx);

}  // namespace tovek8
