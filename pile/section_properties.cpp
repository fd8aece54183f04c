// Section lookup along a pile and secant flexural rigidity from moment-curvature curves.
#include "pile/section_properties.h"

#include <algorithm>
#include <cassert>

namespace tovek8 {

namespace {

const SectionProperties kNoSection{};

}  // namespace

// j = 1; while j < n and r >= FROM_{j+1}: j = j + 1, with r = x - x_head. The table's
// sentinel FROM_{n+1} = 1.2 L only stops the search at section n, which the bound does here.
int section_index(const PropertyData& prop, double x_head, double x) {
  const int n = std::clamp(prop.n_sections, 0, kMaxSections);
  if (n == 0) return -1;
  const double r = x - x_head;
  int j = 0;
  while (j + 1 < n && r >= prop.sections[j + 1].from) ++j;
  return j;
}

// The row of section_index (a zero row for a property without sections).
const SectionProperties& section_at(const PropertyData& prop, double x_head, double x) {
  const int j = section_index(prop, x_head, x);
  return j < 0 ? kNoSection : prop.sections[j];
}

// The requested column of the section row at x.
double section_property(const PropertyData& prop, double x_head, double x, SectionColumn which) {
  const SectionProperties& s = section_at(prop, x_head, x);
  switch (which) {
    case SectionColumn::ei_z:
      return s.EIz;
    case SectionColumn::ei_y:
      return s.EIy;
    case SectionColumn::diameter:
      return s.diameter;
    case SectionColumn::area:
      return s.area;
    case SectionColumn::iz:
      return s.Iz;
    case SectionColumn::iy:
      return s.Iy;
    case SectionColumn::mn:
      return s.Mn;
    case SectionColumn::vn:
      return s.Vn;
  }
  assert(false && "unknown section column");
  return 0.0;
}

// SET NLEIy column of the section row at x.
int section_set_nlei_y(const PropertyData& prop, double x_head, double x) {
  return section_at(prop, x_head, x).set_nlei_y;
}

// SET NLEIz column of the section row at x.
int section_set_nlei_z(const PropertyData& prop, double x_head, double x) {
  return section_at(prop, x_head, x).set_nlei_z;
}

// EI = M(phi) / phi, M interpolated linearly in the curve's points (M held beyond the last).
bool curve_secant_rigidity(const MomentCurvatureCurve& curve, double phi, double& ei) {
  const int m = std::min(curve.n_points, kMaxCurvePoints);
  // The initial stiffness needs the second point; without it (or with a second point at no
  // curvature) the curve defines no rigidity and the present one is kept.
  if (m < 2 || !(curve.curvature[1] > 0.0)) return false;
  if (phi <= curve.curvature[0] || phi <= 0.0) {
    ei = curve.moment[1] / curve.curvature[1];
    return true;
  }
  for (int j = 1; j < m; ++j) {
    if (phi <= curve.curvature[j]) {
      // phi > phi_{j-1} here, so the interval is not empty.
      const double slope =
          (curve.moment[j] - curve.moment[j - 1]) / (curve.curvature[j] - curve.curvature[j - 1]);
      ei = (curve.moment[j - 1] + (phi - curve.curvature[j - 1]) * slope) / phi;
      return true;
    }
  }
  ei = curve.moment[m - 1] / phi;
  return true;
}

// Curve i: 1 when P <= P_1, c when P >= P_c, else P_i <= P < P_{i+1}; interpolated in P
// towards curve i + 1 when P > P_i.
void set_secant_rigidity(const MomentCurvatureSet& set, double axial, double phi, double& ei,
                         int& curve_index) {
  const int c = std::clamp(set.n_curves, 0, kMaxCurvesPerSet);
  if (c == 0) return;  // no curve: the index and the rigidity keep their values
  const auto& curves = set.curves;
  if (axial <= curves[0].axial_load) {
    curve_index = 1;
  } else if (axial >= curves[c - 1].axial_load) {
    curve_index = c;
  } else {
    curve_index = 1;
    while (curve_index < c - 1 && !(axial < curves[curve_index].axial_load)) ++curve_index;
  }
  const int i = curve_index - 1;  // 0-based
  // A curve that defines no rigidity leaves the present value in its place.
  double ei_i = ei;
  curve_secant_rigidity(curves[i], phi, ei_i);
  if (curve_index < c && axial > curves[i].axial_load) {
    const double p_lo = curves[i].axial_load;
    const double p_hi = curves[i + 1].axial_load;
    double ei_next = ei;
    curve_secant_rigidity(curves[i + 1], phi, ei_next);
    curve_index = i + 2;
    if (p_hi > p_lo) {
      ei = ei_next - (ei_next - ei_i) * (p_hi - axial) / (p_hi - p_lo);
      return;
    }
  }
  ei = ei_i;
}

// Sets 1..n_mc_sets of the input; anything else means no set.
const MomentCurvatureSet* moment_curvature_set(const InputRecords& input, int set_number) {
  const int n = std::clamp(input.n_mc_sets, 0, kMaxMomentCurvatureSets);
  if (set_number < 1 || set_number > n) return nullptr;
  return &input.mc_sets[set_number - 1];
}

}  // namespace tovek8
