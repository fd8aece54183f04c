// Equivalent concentrated load of a load case or combination at the cap origin.
#pragma once

#include <array>

#include "loadcases/group_pile_loads.h"
#include "model/analysis_model.h"

namespace tovek8 {

// Six components at the cap origin: Fx (vertical), Fy, Fz, Mx, My, Mz.
using CapLoad = std::array<double, 6>;

// Case `case_number`'s concentrated loads moved to the origin, times its scale factor:
// 3D Fx += V, Fy += Hy, Fz += Hz, Mx += Mx + Hz*y - Hy*z, My += My + V*z - Hz*x,
// Mz += Mz + Hy*x - V*y; 2D only Fx, Fy and Mz. A case number outside the table gives zero.
CapLoad case_load_at_origin(const AnalysisModel& model, int case_number);

// Sets model.current.equivalent_load = case_load_at_origin(case_number).
void case_equivalent_load(AnalysisModel& model, int case_number);

// Sets model.current.equivalent_load = sum over the members of factor * case_load_at_origin(case);
// members naming a case outside the table add nothing.
void combination_equivalent_load(AnalysisModel& model, int combination_number);

// When a global distributed load put axial load P on a pile head, adds it to the equivalent load
// along the pile axis: 3D F = P (sin b, cos a cos b, sin a cos b) at the head (x, y, z), moments
// (y Fz - z Fy, z Fx - x Fz, x Fy - y Fx); 2D F = P (cos s, sin s), Mz += x Fy - y Fx.
void add_head_axial_loads(AnalysisModel& model, const GroupPileLoads& loads);

}  // namespace tovek8
