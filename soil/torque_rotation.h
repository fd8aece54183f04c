// Pile-head torque-rotation curves of a pile property, generated from the t-z curves along the
// pile read at the tangential movement of the pile surface.
#pragma once

#include <array>

#include "soil/axial_soil.h"

namespace tovek8 {

// The 9 assumed tip rotations w / r (radians), w = 0.0001, 0.001, 0.005, 0.01, 0.05, 0.1, 0.5,
// 1.0, 2.0 inches and r = D / 2, x 0.0254 for SI (units_system 2).
std::array<double, kHalfCurvePoints> assumed_tip_rotations(int units_system, double diameter);

// One pass of property c (1-based), 1 or 2 (the tip carries no torque, so both give the same
// points). Fills the 9 (head torque, head rotation) points; writes only its warnings (output and
// runtime files). error_code is 0 or the first error met: a profile code, 34 or 35 for a
// driven pile's cohesive tip without strain or load, kZeroTorsionalRigidity after the message
// of every section whose GJ is not above 1.0E-6, kUnknownPileType.
void generate_torque_rotation_curve(const AnalysisModel& model, ReportTarget& reports, int property,
                                    int pass, HalfCurve& result, int& error_code);

// Passes 1 and 2 of property c joined into its 19-point curve; returns 0 or the error code of
// the pass that failed (the curve is then left empty).
int generate_torque_rotation_curves(const AnalysisModel& model, ReportTarget& reports, int property,
                                    TorqueRotationCurve& curve);

}  // namespace tovek8
