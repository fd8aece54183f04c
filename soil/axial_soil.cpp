// What the load-settlement and torque-rotation curves share: t-z points and curves along the
// pile, the rigidity table of the sections, the soil profile columns of axial transfer, and the
// solution of a pile from its tip upward.
#include "soil/axial_soil.h"

#include <cassert>
#include <cmath>
#include <cstddef>

#include "report/layout.h"

namespace tovek8 {

namespace {

// Shared by all three profile columns. The final A field names the column that was being read.
const Layout kBeyondProfile{
    R"((/,29X,"**** WARNING ****",/,5X,"THE VALUE OF X =",F9.2,"IS BEYOND THE EXTENT OF/",5X,A))"};

const Layout kPileTypeRefused{
    R"((/,29X,"**** ERROR ****",/,5X,"PILE PROPERTY",I3,": PILE TYPE",I11," IS NEITHER 1 (DRIVEN PILE) NOR 2 (DRILLED SHAFT), ",A," CURVE"))"};

constexpr std::string_view kLoadTransferText = "THE INPUT MAX. LOAD TRANSFER";
constexpr std::string_view kPhiText = "THE INPUT STRENGTH CURVE, BPHI";

// Interpolation in one column of the profile (points 1-based in the comments, 0-based here).
double axial_profile_value(const SoilProfile& soil, const std::array<double, kMaxProfilePoints>& v,
                           double x, int code, std::string_view text, int& error_code,
                           ReportTarget& reports) {
  // The count is clamped so that a larger `ns` cannot index past the arrays.
  const int ns = soil.ns < kMaxProfilePoints ? soil.ns : kMaxProfilePoints;
  int k = 0;  // 1-based point index, 0 when x lies below the profile
  // Picks k, the first point from 2 to ns-1 with x < X(k). With X = 0, 10, 20, 30 (ns = 4): x = 15
  // gives k = 3, which interpolates between 10 and 20. An x below X(1) also stops at k = 2, so it
  // is extrapolated from the first two points.
  for (int i = 2; i <= ns - 1; ++i) {
    if (x < soil.x[i - 1]) {
      k = i;
      break;
    }
  }
  // When no inner point matched, the last span is used as long as x does not pass X(ns). In the
  // example, x = 25 gives k = 4 and x = 35 is refused. A profile with fewer than 2 points refuses
  // every x.
  if (k == 0 && ns >= 2 && x <= soil.x[ns - 1]) k = ns;
  if (k == 0) {
    for (int unit : {kOutputUnit, kRuntimeUnit}) reports.write(unit, kBeyondProfile, x, text);
    error_code = code;
    return 0.0;
  }
  const double x0 = soil.x[k - 2];
  const double x1 = soil.x[k - 1];
  const double v0 = v[k - 2];
  const double v1 = v[k - 1];
  // Two coincident depths would divide by zero, so the mean of their two values is used instead.
  if (x1 - x0 < 1.0e-6) return 0.5 * (v0 + v1);
  return v0 + (v1 - v0) * (x - x0) / (x1 - x0);
}

bool is_one_of(int code, std::initializer_list<int> codes) {
  for (int c : codes)
    if (c == code) return true;
  return false;
}

// Movements of the driven pile curves, inches.
constexpr std::array<double, kTzCurvePoints> kDrivenZInches{0.0,  0.01, 0.02, 0.04, 0.06,
                                                            0.08, 0.12, 0.16, 0.5,  10.0};
constexpr std::array<double, kTzCurvePoints> kDrivenClayRatio{0.0, 0.18, 0.38, 0.79, 0.97,
                                                              1.0, 0.97, 0.93, 0.93, 0.93};
constexpr std::array<double, kTzCurvePoints> kDrivenSandZInches{0.0,  0.01, 0.02, 0.04, 0.06,
                                                                0.08, 0.12, 0.16, 0.5,  2.5};
// Driven pile in a layer of user p-y curves: z / D and t / f.
constexpr std::array<double, kTzCurvePoints> kDrivenUserZOverD{0.0,  0.0016, 0.0031, 0.0057, 0.008,
                                                               0.01, 0.02,   0.03,   0.05,   0.1};
constexpr std::array<double, kTzCurvePoints> kDrivenUserRatio{0.0, 0.3, 0.5, 0.75, 0.9,
                                                              1.0, 0.8, 0.8, 0.8,  0.8};
// Drilled shafts (after the side-resistance curves of O'Neill and Reese): z / D and t / f.
constexpr std::array<double, kTzCurvePoints> kDrilledZOverD{0.0,   0.001, 0.002, 0.003, 0.005,
                                                            0.006, 0.008, 0.012, 0.016, 0.1};
constexpr std::array<double, kTzCurvePoints> kDrilledClayRatio{0.0,   0.51,  0.72,  0.9, 0.925,
                                                               0.945, 0.955, 0.925, 0.9, 0.835};
constexpr std::array<double, kTzCurvePoints> kDrilledSandRatio{0.0,  0.335, 0.58,  0.72, 0.86,
                                                               0.91, 0.95,  0.965, 0.96, 0.95};

// Initial stiffness of the sand t-z curve by friction angle (degrees).
double sand_tz_stiffness(double phi_d) {
  constexpr double kSlope = 1333.300048828125;  // 1333.3
  if (phi_d <= 28.0) return 6000.0;
  if (phi_d <= 31.0) return 6000.0 + kSlope * (phi_d - 28.0);
  if (phi_d <= 32.0) return 10000.0;
  if (phi_d <= 34.0) return 10000.0 + kSlope * (phi_d - 32.0);
  if (phi_d <= 35.0) return 14000.0;
  if (phi_d <= 38.0) return 14000.0 + kSlope * (phi_d - 35.0);
  return 18000.0;
}

// Scales a normalized curve: the movements by `z_scale` (D, or an inch-to-metre factor) and the
// frictions by the maximum friction f.
TzCurve scaled_curve(const std::array<double, kTzCurvePoints>& z, double z_scale,
                     const std::array<double, kTzCurvePoints>& ratio, double f) {
  TzCurve curve;
  for (int i = 0; i < kTzCurvePoints; ++i) {
    curve.z[i] = z[i] * z_scale;
    curve.t[i] = ratio[i] * f;
  }
  return curve;
}

// Unit friction of one curve at movement v.
double read_tz_curve(const TzCurve& curve, double v) {
  for (int i = 0; i < kTzCurvePoints; ++i) {
    if (curve.z[i] < v) continue;
    if (curve.z[i] == v || i == 0) return curve.t[i];
    const double z0 = curve.z[i - 1];
    return curve.t[i - 1] + (curve.t[i] - curve.t[i - 1]) * (v - z0) / (curve.z[i] - z0);
  }
  return curve.t[kTzCurvePoints - 1];
}

}  // namespace

// Any units_system other than 1 gets the SI labels.
AxialUnitLabels set_axial_unit_labels(int units_system) {
  if (units_system == 1) return {"IN.", "LBS", "PSI"};
  return {" M.", "KN.", "KPA"};
}

// These three differ only in the column they read and in the error code and text that a refused x
// reports. The error code is set only on refusal and is never cleared here.
double profile_side_friction(const SoilProfile& soil, double x, int& error_code,
                             ReportTarget& reports) {
  return axial_profile_value(soil, soil.side_friction, x, kSideFrictionBeyondProfile,
                             kLoadTransferText, error_code, reports);
}

double profile_tip_resistance(const SoilProfile& soil, double x, int& error_code,
                              ReportTarget& reports) {
  return axial_profile_value(soil, soil.tip_resistance, x, kTipResistanceBeyondProfile,
                             kLoadTransferText, error_code, reports);
}

double profile_phi_axial(const SoilProfile& soil, double x, int& error_code,
                         ReportTarget& reports) {
  return axial_profile_value(soil, soil.phi, x, kPhiAxialBeyondProfile, kPhiText, error_code,
                             reports);
}

// Used by the t-z, q-w and tip code readers, so every table lookup sees a code from 1 to 11.
int axial_soil_code(int code) {
  return code >= 1 && code <= 11 ? code : 1;
}

TzCurve build_tz_curve(PileType type, int code, double& f, double phi_d, double diameter,
                       int units_system) {
  code = axial_soil_code(code);
  // A drilled shaft always uses the z/D table scaled by the diameter. The soil code only selects
  // the sand or the clay ratios.
  if (type == PileType::drilled) {
    // A user-curve layer follows the sand curve when it carries friction (above 1 degree).
    const bool frictional = is_one_of(code, {4, 7, 8}) || (code == 5 && phi_d > 1.0);
    return scaled_curve(kDrilledZOverD, diameter,
                        frictional ? kDrilledSandRatio : kDrilledClayRatio, f);
  }
  // Code 5 on a driven pile uses the user z/D table. All other codes except 4, 7 and 8 take the
  // clay ratios on fixed movements in inches, converted to metres when units_system is not 1.
  if (code == 5) return scaled_curve(kDrivenUserZOverD, diameter, kDrivenUserRatio, f);
  if (!is_one_of(code, {4, 7, 8})) {
    return scaled_curve(kDrivenZInches, units_system == 1 ? 1.0 : kMetresPerInch, kDrivenClayRatio,
                        f);
  }
  // Sand: hyperbolic in inches and psi (K per inch), converted for other units.
  if (f <= 1.0e-15) f = 0.001;
  const double k = sand_tz_stiffness(phi_d);
  TzCurve curve;
  for (int i = 0; i < kTzCurvePoints; ++i) {
    const double z = kDrivenSandZInches[i];
    if (units_system == 1) {
      // Dividing by 144 square inches per square foot takes K to psi per inch. For example, phi =
      // 28 gives K = 6000 and k_in = 41.67. Then f = 1 psi at z = 0.01 in gives t = 0.01 / (0.01 +
      // 0.024), about 0.29.
      const double k_in = k / 144.0;
      curve.z[i] = z;
      curve.t[i] = z / (z / f + 1.0 / k_in);
    } else {
      // The SI branch works in psf and inches and converts back at the end. The hyperbola
      // therefore has the same shape in both unit systems.
      const double f_psf = kPsfPerKpa * f;
      curve.z[i] = z * kMetresPerInch;
      curve.t[i] = z / (z / f_psf + 1.0 / k) / kPsfPerKpa;
    }
  }
  return curve;
}

// Example with depths 0, 5 and 10, at s = 7: j = 3, and t is the curve at 5 plus 0.4 of the
// difference to the curve at 10. Because j is the first point with s <= P(j), interpolation only
// happens when P(j-1) < s < P(j), so p1 - p0 is never zero there.
double unit_side_friction(const TzPoints& points, double s, double v) {
  const int n = points.npt;
  assert(n >= 1 && n <= kMaxTzPoints && "t-z points beyond the capacity");
  int j = n;  // 1-based: the first point with s <= P(j); n when s lies below them all
  for (int i = 1; i <= n; ++i) {
    if (s <= points.depth[i - 1]) {
      j = i;
      break;
    }
  }
  const double tj = read_tz_curve(points.curves[j - 1], v);
  // Returns a single curve in three cases: at the first point, exactly on a point, or beyond the
  // deepest point (j = n).
  if (j == 1 || s == points.depth[j - 1] || s > points.depth[j - 1]) return tj;
  const double p0 = points.depth[j - 2];
  const double p1 = points.depth[j - 1];
  const double t0 = read_tz_curve(points.curves[j - 2], v);
  return t0 + (tj - t0) * (s - p0) / (p1 - p0);
}

// Builds a step profile, two entries per section. For example, sections ending at 10 and 30 with
// AE 100 and 50 give depths 0, 10, 10, 30 and rigidities 100, 100, 50, 50.
RigidityTable section_rigidity_table(const AnalysisModel& model, int property, bool torsional) {
  assert(property >= 1 && property <= kMaxPileProperties && "pile property beyond the table");
  const PropertyData& p = model.work.properties[static_cast<std::size_t>(property - 1)];
  const PileProperty& in = model.input.properties[static_cast<std::size_t>(property - 1)];
  RigidityTable table;
  // A negative count gives an empty table. A count above kMaxSections is cut to kMaxSections.
  const int n = p.n_sections < 0 ? 0 : (p.n_sections > kMaxSections ? kMaxSections : p.n_sections);
  table.n = 2 * n;
  for (int j = 0; j < n; ++j) {
    const SectionProperties& s = p.sections[j];
    const double r = torsional ? s.GJ : p.elastic_modulus * s.area;
    table.depth[2 * j] = j == 0 ? 0.0 : in.sections[j - 1].to;
    table.depth[2 * j + 1] = in.sections[j].to;
    table.rigidity[2 * j] = r;
    table.rigidity[2 * j + 1] = r;
  }
  return table;
}

// With the table 0, 10, 10, 30 / 100, 100, 50, 50: s = 10 stops at entry 1 and gives 100. s = 20
// skips to entry 3 and gives 50. An s beyond 30 gives the last value, 50.
double rigidity_at(const RigidityTable& table, double s) {
  if (table.n < 1) return 0.0;
  for (int e = 1; e < table.n; ++e) {
    if (table.depth[e] < s) continue;
    const double d0 = table.depth[e - 1];
    const double d1 = table.depth[e];
    // A zero-length step, where two entries share one depth, would divide by zero, so the deeper
    // entry's rigidity is taken.
    if (!(d1 > d0)) return table.rigidity[e];
    return table.rigidity[e - 1] +
           (table.rigidity[e] - table.rigidity[e - 1]) * (s - d0) / (d1 - d0);
  }
  return table.rigidity[table.n - 1];
}

// Works from the tip up. Segment m is centred at s = L - (m - 0.5) delta below the head. For
// example, L = 30 and N = 3 give s = 25, 15 and 5. Each segment's top force and movement become
// the next segment's base values.
HeadPoint solve_from_tip(const PileColumn& pile, double tip_force, double tip_movement) {
  assert(pile.points != nullptr && pile.rigidity != nullptr && "pile column without tables");
  assert(pile.segments >= 1 && "a pile of no segments");
  const double delta = pile.length / pile.segments;
  double qb = tip_force;
  double wb = tip_movement;
  HeadPoint head{qb, wb, 0};
  for (int m = 1; m <= pile.segments; ++m) {
    const double s = pile.length - (m - 0.5) * delta;
    const double r = rigidity_at(*pile.rigidity, s);
    // The local movement starts at the base movement of the segment. After each step it is
    // re-estimated from the new top force, until two estimates differ by at most
    // kMovementTolerance.
    double v = wb;
    double qt = qb;
    double wt = wb;
    bool converged = false;
    for (int iteration = 0; iteration < kMaxSegmentIterations; ++iteration) {
      const double t = unit_side_friction(*pile.points, s, pile.lever * v);
      const double dq = t * kAxialPi * pile.diameter * delta * pile.lever;
      qt = qb + dq;
      wt = wb + (qb + 0.5 * dq) * delta / r;
      const double v_next = wb + (0.5 * (qt + qb) + qb) * delta / (4.0 * r);
      if (std::abs(v_next - v) <= kMovementTolerance) {
        converged = true;
        break;
      }
      v = v_next;
    }
    // After kMaxSegmentIterations, the last qt and wt are kept and the segment is counted. The
    // caller then decides whether to warn.
    if (!converged) ++head.unconverged_segments;
    qb = qt;
    wb = wt;
  }
  head.force = qb;
  head.movement = wb;
  return head;
}

// Layers are searched in input order. Only the count is clamped to kMaxSoilLayers. No layers at
// all gives code 1.
int tip_soil_code(const InputRecords& in, double x_tip) {
  const int n = in.n_layers < kMaxSoilLayers ? in.n_layers : kMaxSoilLayers;
  if (n < 1) return 1;
  for (int l = 0; l < n; ++l)
    if (in.layers[l].x_bottom > x_tip) return axial_soil_code(in.layers[l].soil_model);
  return axial_soil_code(in.layers[n - 1].soil_model);
}

// `type` is written only when the property's type is 1 or 2. On refusal it keeps the caller's
// value.
bool axial_pile_type(const AnalysisModel& model, int property, std::string_view tag,
                     ReportTarget& reports, PileType& type, int& error_code) {
  const int t = model.work.properties[static_cast<std::size_t>(property - 1)].pile_type;
  if (t == 1 || t == 2) {
    type = static_cast<PileType>(t);
    return true;
  }
  for (int unit : {kOutputUnit, kRuntimeUnit})
    reports.write(unit, kPileTypeRefused, property, t, tag);
  error_code = kUnknownPileType;
  return false;
}

// Scans only the first min(n_piles, kMaxPileGroups) piles. When several piles share the property,
// the first pile's head X wins.
double property_head_x(const AnalysisModel& model, int property) {
  const int n = model.work.n_piles < kMaxPileGroups ? model.work.n_piles : kMaxPileGroups;
  for (int i = 0; i < n; ++i)
    if (model.work.piles[i].property == property) return model.work.piles[i].x;
  return 0.0;
}

// With pull-out forces p0..p8 and compression forces c0..c8, force becomes -p8..-p0, then 0, then
// c0..c8. This fills 19 entries, so kGeneratedCurvePoints must be at least 19.
void join_half_curves(const HalfCurve& pull_out, const HalfCurve& compression,
                      std::array<double, kGeneratedCurvePoints>& force,
                      std::array<double, kGeneratedCurvePoints>& movement) {
  for (int i = 0; i < kHalfCurvePoints; ++i) {
    force[i] = -pull_out.force[kHalfCurvePoints - 1 - i];
    movement[i] = -pull_out.movement[kHalfCurvePoints - 1 - i];
    force[kHalfCurvePoints + 1 + i] = compression.force[i];
    movement[kHalfCurvePoints + 1 + i] = compression.movement[i];
  }
  force[kHalfCurvePoints] = 0.0;
  movement[kHalfCurvePoints] = 0.0;
}

// Each of the 9 tip points is solved on its own, with no state carried between them. The
// non-converged counts are summed over the points.
HalfCurve solve_half_curve(const PileColumn& pile,
                           const std::array<double, kHalfCurvePoints>& tip_force,
                           const std::array<double, kHalfCurvePoints>& tip_movement) {
  HalfCurve half;
  for (int k = 0; k < kHalfCurvePoints; ++k) {
    const HeadPoint head = solve_from_tip(pile, tip_force[k], tip_movement[k]);
    half.force[k] = head.force;
    half.movement[k] = head.movement;
    half.unconverged_segments += head.unconverged_segments;
  }
  half.count = kHalfCurvePoints;
  return half;
}

}  // namespace tovek8
