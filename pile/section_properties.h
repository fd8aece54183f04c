// Section properties along a pile and the flexural rigidity from moment-curvature curves.
#pragma once

#include <array>

#include "model/input_records.h"
#include "model/working_tables.h"

namespace tovek8 {

// The columns of a section row that `section_property` returns.
enum class SectionColumn { ei_z, ei_y, diameter, area, iz, iy, mn, vn };

// Index (0-based) of the section of `prop` at coordinate x of a pile whose head is at
// x_head: the last section j with x - x_head >= FROM_j, from the second section on (a
// position above FROM_2 is in section 1, one below the tip in the last section). -1 when
// the property has no section.
int section_index(const PropertyData& prop, double x_head, double x);

// The section row at coordinate x (a zero row when the property has no section).
const SectionProperties& section_at(const PropertyData& prop, double x_head, double x);

// One column of the section row at x: E*Iz, E*Iy, D, A, Iz, Iy, Mn or Vn.
double section_property(const PropertyData& prop, double x_head, double x, SectionColumn which);

// SET NLEIy of the section at x (moment-curvature set for bending in y, 0 = none).
int section_set_nlei_y(const PropertyData& prop, double x_head, double x);

// SET NLEIz of the section at x (moment-curvature set for bending in z, 0 = none).
int section_set_nlei_z(const PropertyData& prop, double x_head, double x);

// Secant rigidity M(phi)/phi on one moment-curvature curve: M2/phi2 at phi <= phi1 (the
// initial stiffness), linear in the points inside, M_m/phi beyond the last point. Returns
// false (nothing computed) for a curve of fewer than two points or with phi2 <= 0.
bool curve_secant_rigidity(const MomentCurvatureCurve& curve, double phi, double& ei);

// Rigidity of a moment-curvature set at curvature phi and axial force P:
// EI = EI' - (EI' - EI_i) (P_{i+1} - P) / (P_{i+1} - P_i) between curves i and i + 1 that
// bracket P, the first (last) curve alone below (above) their loads. `curve_index` (1-based)
// is the single curve index kept between calls; `ei` is kept when no curve gives a value.
void set_secant_rigidity(const MomentCurvatureSet& set, double axial, double phi, double& ei,
                         int& curve_index);

// The moment-curvature set a section number refers to, or nullptr for none: set numbers
// outside 1..n_mc_sets (0, negative, or beyond the sets given) keep the elastic rigidity.
const MomentCurvatureSet* moment_curvature_set(const InputRecords& input, int set_number);

}  // namespace tovek8
