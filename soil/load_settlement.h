// Pile-head load-settlement curves of a pile property, generated from t-z curves along the pile
// and a q-w curve at its tip.
#pragma once

#include <array>

#include "soil/axial_soil.h"

namespace tovek8 {

inline constexpr int kQwCurvePoints = 10;

// A q-w curve: tip movement w against tip load Q (force), w(1) = Q(1) = 0.
struct QwCurve {
  std::array<double, kQwCurvePoints> w{};
  std::array<double, kQwCurvePoints> q{};
};

// Q(w): the first point with w(i) >= w, Q(i) when equal, else linear with the point before;
// beyond the last point Q(10) w / w(10) (the line through the origin and the last point).
double read_qw_curve(const QwCurve& curve, double w);

// Bearing capacity factor Nq of a sand tip by friction angle (degrees): 8 up to 20, rising
// linearly through 12 (25), 20 (30), 40 (35), 50 (40), 50 above.
double bearing_capacity_factor(double phi_degrees);

// The 9 assumed tip movements: 0.0001, 0.001, 0.005, 0.01, 0.05, 0.1, 0.5, 1.0 and
// max(2.0, 0.05 D) inches, x 0.0254 for SI (units_system 2).
std::array<double, kHalfCurvePoints> assumed_tip_movements(int units_system, double diameter);

// The t-z points of property c along its pile (X coordinates, not yet shifted to the head):
// 0, the ground surface, and per layer 0.1 below its top, its middle and 1.0 above its bottom,
// with the maximum unit side friction (as given, else the defaults; 1.0E-6 at the first two),
// the friction angle in degrees and the t-z curve. error_code: a profile error, else 0.
void load_transfer_points(const AnalysisModel& model, ReportTarget& reports, int property,
                          PileType type, TzPoints& points, int& error_code);

// One pass of property c (1-based): pass 1 pull-out (tip area 1.0E-4), pass 2 compression.
// Fills the 9 (head load, head settlement) points; writes the t-z curves (pass 1) or the q-w
// curve (pass 2) to the axial curves file and its warnings to the output and runtime files;
// error_code is 0 or the first error met (the points are then not to be used).
void generate_load_settlement_curve(const AnalysisModel& model, ReportTarget& reports, int property,
                                    int pass, HalfCurve& result, int& error_code);

// Passes 1 and 2 of property c joined into its 19-point curve; returns 0 or the error code of
// the pass that failed (the curve is then left empty).
int generate_load_settlement_curves(const AnalysisModel& model, ReportTarget& reports, int property,
                                    LoadSettlementCurve& curve);

}  // namespace tovek8
