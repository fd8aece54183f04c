// Pile-head load-settlement curves of a pile property, generated from t-z curves along the pile
// and a q-w curve at its tip.
#include "soil/load_settlement.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>

#include "report/layout.h"
#include "soil/soil_profile.h"

namespace tovek8 {

namespace {

// Axial curves file.
const Layout kTzTitle{R"((/,/,5X,"T-Z CURVES, PILE PROPERTY:",I3,/))"};
const Layout kTzHeading{R"((10X,"CURVE",3X,"N. POINTS",5X,"DEPTH",11X,"T Value",9X,"Z Value"))"};
const Layout kTzUnits{R"L((10X,5X,3X,9X,5X,"(",A3,")",12X,"(",A3,")",11X,"(",A3,")"))L"};
const Layout kTzCurveLine{R"((8X,I5,I11,F16.4))"};
const Layout kTzPointLine{R"((40X,F17.4,F16.4))"};
const Layout kQwTitle{R"((/,5X,"Q-W CURVE, PILE PROPERTY:",I3,/))"};
const Layout kQwHeading{R"((9X,"Q Value",12X,"W Value"))"};
const Layout kQwUnits{R"L((10X,"(",A3,")",14X,"(",A3,")"))L"};
const Layout kQwPointLine{R"((F18.4,F19.4))"};

// Warnings, to the output file and then the runtime file.
const Layout kTipWarning{R"((/,29X,"**** WARNING ****",/,5X,A))"};
// Written once per pass, with the number of segments summed over all 9 tip points.
const Layout kSegmentsUnconverged{
    R"((/,29X,"**** WARNING ****",/,5X,"THE MOVEMENT OF",I4," PILE SEGMENT(S) DID NOT CONVERGE IN",I4," ITERATIONS, LS CURVE OF PILE PROPERTY",I3))"};

// Every warning goes to the output file first and then to the runtime file.
void warn(ReportTarget& reports, const Layout& layout, const auto&... args) {
  for (int unit : {kOutputUnit, kRuntimeUnit}) reports.write(unit, layout, args...);
}

bool is_one_of(int code, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Movements in inches of the tip q-w curve. build_qw_curve converts them to metres when
// units_system is 2. They are used as they stand for a driven pile: in sand, and in clay before
// the parabola replaces points 2 to 10.
constexpr std::array<double, kQwCurvePoints> kTipMovementInches{0.0, 0.0001, 0.005, 0.01, 0.05,
                                                                0.1, 0.2,    0.4,   0.8,  5.0};
// Drilled shaft tip (after O'Neill and Reese): w / D and Q / Q_ult, points 2 to 10.
constexpr std::array<double, kQwCurvePoints> kDrilledTipWOverD{0.0,  0.005, 0.01, 0.015, 0.025,
                                                               0.03, 0.04,  0.05, 0.07,  0.1};
constexpr std::array<double, kQwCurvePoints> kDrilledSandTipRatio{0.0,  0.2,  0.345, 0.485, 0.64,
                                                                  0.73, 0.83, 1.015, 1.195, 1.46};
constexpr std::array<double, kQwCurvePoints> kDrilledClayTipRatio{0.0, 0.395, 0.56, 0.70, 0.865,
                                                                  0.9, 0.95,  0.97, 0.98, 0.99};
// Driven pile tipped in a layer of user p-y curves.
constexpr std::array<double, kQwCurvePoints> kDrivenUserTipWOverD{0.0, 0.002, 0.013, 0.042, 0.073,
                                                                  0.1, 0.12,  0.15,  0.18,  0.2};
constexpr std::array<double, kQwCurvePoints> kDrivenUserTipRatio{0.0, 0.25, 0.5, 0.75, 0.9,
                                                                 1.0, 1.0,  1.0, 1.0,  1.0};

// Everything one pass reads, and where it writes.
struct Pass {
  const AnalysisModel& model;
  ReportTarget& reports;
  const SoilProfile& soil;
  int property;
  int units;
  PileType type;
  int& error;
};

// Default maximum unit side friction at x when none is given (f < 1.0E-10): alpha c for clays
// (driven piles, alpha from psi = c / (x gamma), at most 1.0), 0.55 c (drilled shafts), 0.1 c
// for rock, 0.8 gamma x tan(phi - 5 deg) (driven) or beta gamma x (drilled) for sands; f stays
// as read in a layer of user curves.
double default_side_friction(const Pass& p, int code, double x, double f) {
  // x = 0 would make psi = c / (x gamma) infinite, so a depth below kSmallValue is read at x = 1.0
  // instead.
  if (x < kSmallValue) x = 1.0;
  const double c = profile_strength(p.soil, x, p.error, p.reports);
  // Each profile read can refuse x. On refusal, f comes back unchanged and the error stops the
  // caller.
  if (p.error != 0) return f;
  const double gamma = average_unit_weight(p.soil, x, p.error, p.reports);
  if (p.error != 0) return f;
  const double phi = profile_phi(p.soil, x, p.error, p.reports);
  if (p.error != 0) return f;
  // For code 5 the three profile reads still run, and can still fail, but the friction stays as
  // given.
  if (code == 5) return f;

  if (p.type == PileType::driven) {
    // Alpha method; a zero unit weight (psi infinite or undefined) does not give a NaN.
    double psi = c / (x * gamma);
    // The negated test also catches a NaN, which compares false, and raises it to kSmallValue
    // together with small ratios.
    if (!(psi >= kSmallValue)) psi = kSmallValue;
    double alpha = psi <= 1.0 ? 0.5 * std::pow(psi, -0.5) : 0.5 * std::pow(psi, -0.25);
    // A soft soil with a low alpha takes alpha = 1.0. The strength limit depends on the unit
    // system, and units_system values other than 1 and 2 skip both lines.
    if (p.units == 1 && alpha < 0.5 && c < 3.47) alpha = 1.0;
    if (p.units == 2 && alpha < 0.5 && c < 24.0) alpha = 1.0;
    // The alpha method limits alpha to 1.0: side friction never exceeds the undrained strength.
    alpha = std::min(alpha, 1.0);
    // phi is in radians here, so 5 degrees is converted before it is subtracted.
    const double sand = 0.8 * gamma * x * std::tan(phi - 5.0 * kAxialPi / 180.0);
    if (is_one_of(code, {1, 2, 3, 10, 11})) return alpha * c;
    if (is_one_of(code, {6, 9})) return kOneTenth * c;
    if (is_one_of(code, {4, 8})) return sand;
    // Codes arrive in 1..11 and code 5 has already returned, so only code 7 reaches this line.
    return alpha * c + sand;  // 7: silt
  }
  // Drilled shaft: beta method with the depth in feet (generic units read as metres).
  double z_ft = p.units == 1 ? x / 12.0 : x / kMetresPerFoot;
  if (z_ft < 1.0e-7) z_ft = 1.0e-7;
  const double beta = std::clamp(1.5 - 0.135 * std::sqrt(z_ft), 0.25, 1.2);
  if (is_one_of(code, {1, 2, 3, 10, 11})) return 0.55 * c;
  if (is_one_of(code, {6, 9})) return kOneTenth * c;
  if (is_one_of(code, {4, 8})) return gamma * beta * x;
  return 0.55 * c + gamma * beta * x;  // 7: silt
}

// t-z points at the X coordinates 0, the ground surface, and per layer 0.1 below its top, its
// middle and 1.0 above its bottom, with their friction, friction angle and curve.
void build_tz_points(const Pass& p, double diameter, TzPoints& pts) {
  // Callers check n_layers >= 1 before calling, since layer 0's top is read in every case.
  const InputRecords& in = p.model.input;
  const int n_layers = std::min(in.n_layers, kMaxSoilLayers);
  pts.npt = 3 * n_layers + 2;
  pts.depth[0] = 0.0;
  pts.depth[1] = in.layers[0].x_top;
  pts.code[0] = pts.code[1] = axial_soil_code(in.layers[0].soil_model);
  for (int l = 0; l < n_layers; ++l) {
    const SoilLayer& layer = in.layers[l];
    // For a layer from 0 to 10, the points are 0.1, 5.05 and 9.0. The two outer points sit just
    // inside the layer's boundaries.
    const double top = layer.x_top + kOneTenth;
    pts.depth[2 + 3 * l] = top;
    pts.depth[3 + 3 * l] = 0.5 * (top + layer.x_bottom);
    pts.depth[4 + 3 * l] = layer.x_bottom - 1.0;
    for (int i = 2; i <= 4; ++i) pts.code[i + 3 * l] = axial_soil_code(layer.soil_model);
  }
  for (int k = 0; k < pts.npt; ++k) {
    const double x = pts.depth[k];
    double f = profile_side_friction(p.soil, x, p.error, p.reports);
    if (p.error != 0) return;
    // The default is used only when the profile gives no friction.
    if (f < kSmallValue) {
      f = default_side_friction(p, pts.code[k], x, f);
      if (p.error != 0) return;
    }
    // The points at X = 0 and at the ground surface carry kSurfaceFriction whatever the profile or
    // default gave. Their reads still run and can still set the error.
    if (k < 2) f = kSurfaceFriction;
    pts.friction[k] = f;
    pts.phi_degrees[k] = profile_phi_axial(p.soil, x, p.error, p.reports) * 180.0 / kAxialPi;
    if (p.error != 0) return;
  }
  // The curves are built only after every friction is known. A driven pile in sand may raise
  // pts.friction[k] through the reference.
  for (int k = 0; k < pts.npt; ++k)
    pts.curves[k] =
        build_tz_curve(p.type, pts.code[k], pts.friction[k], pts.phi_degrees[k], diameter, p.units);
}

// Each point writes its number, the point count and its X coordinate, then one line per curve
// point with t before z.
void print_tz_curves(const Pass& p, const TzPoints& pts) {
  const AxialUnitLabels u = set_axial_unit_labels(p.units);
  ReportTarget& r = p.reports;
  r.write(kAxialCurvesUnit, kTzTitle, p.property);
  r.write(kAxialCurvesUnit, kTzHeading);
  r.write(kAxialCurvesUnit, kTzUnits, u.length, u.stress, u.length);
  for (int k = 0; k < pts.npt; ++k) {
    r.write(kAxialCurvesUnit, kTzCurveLine, k + 1, kTzCurvePoints, pts.depth[k]);
    for (int i = 0; i < kTzCurvePoints; ++i)
      r.write(kAxialCurvesUnit, kTzPointLine, pts.curves[k].t[i], pts.curves[k].z[i]);
  }
}

// Ultimate tip load of the pass (force) and the tip code it settles on.
struct Tip {
  int code = 1;
  double load = 0.0;
  double e50 = 0.0;
  double diameter = 0.0;
};

// The tip code comes from the soil layer at the tip. A cohesive reading, with c above 0.1 and phi
// below 1.0E-4, overrides it to 3.
Tip tip_load(const Pass& p, double x_tip, double tip_diameter, double tip_area) {
  Tip tip;
  tip.diameter = tip_diameter;
  tip.code = tip_soil_code(p.model.input, x_tip);
  tip.e50 = profile_e50(p.soil, x_tip);
  const double c = profile_strength(p.soil, x_tip, p.error, p.reports);
  if (p.error != 0) return tip;
  tip.load = profile_tip_resistance(p.soil, x_tip, p.error, p.reports) * tip_area;
  if (p.error != 0) return tip;
  const double phi = profile_phi(p.soil, x_tip, p.error, p.reports);
  if (p.error != 0) return tip;
  if (c > kOneTenth && phi < kMovementTolerance) tip.code = 3;  // a cohesive tip

  // For frictional codes, a tip resistance given in the profile is kept. Only when it is missing
  // is a default derived: from Nq for a driven pile, or from phi thresholds in radians for a
  // drilled shaft.
  if (is_one_of(tip.code, {4, 5, 6, 7, 8, 9, 11})) {
    const double nq = bearing_capacity_factor(phi * kTipDegreesPerRadian);
    if (tip.load < kSmallValue) {
      if (p.type == PileType::driven) {
        const double gamma = average_unit_weight(p.soil, x_tip, p.error, p.reports);
        if (p.error != 0) return tip;
        tip.load = x_tip * gamma * nq * tip_area;
      } else if (phi < 0.5236) {
        tip.load = kOneTenth;
      } else if (p.units == 1) {
        tip.load = (phi < 0.628 ? 222.2 : 555.56) * tip_area;
      } else if (p.units == 2) {
        tip.load = (phi < 0.628 ? 1530.0 : 3830.0) * tip_area;
      }
    }
  } else if (tip.load < kSmallValue) {
    tip.load = 9.0 * c * tip_area;  // 1, 2, 3, 10: 9 c A
  }
  // Codes 5, 6, 9 and 11 read the profile's tip resistance again and replace any value computed
  // above, falling back to 9 c A. For example, c = 10 and A = 2 give 180.
  if (is_one_of(tip.code, {5, 6, 9, 11})) {
    tip.load = profile_tip_resistance(p.soil, x_tip, p.error, p.reports) * tip_area;
    if (p.error != 0) return tip;
    if (tip.load < kSmallValue) tip.load = 9.0 * c * tip_area;
  }
  return tip;
}

QwCurve scaled_qw(const std::array<double, kQwCurvePoints>& w_over_d, double diameter,
                  const std::array<double, kQwCurvePoints>& ratio, double q) {
  QwCurve curve;
  for (int i = 0; i < kQwCurvePoints; ++i) {
    curve.w[i] = w_over_d[i] * diameter;
    curve.q[i] = ratio[i] * q;
  }
  return curve;
}

// The q-w curve of the tip; a driven pile in a cohesive tip needs its strain and load.
QwCurve build_qw_curve(const Pass& p, const Tip& tip, double diameter, double phi_deepest) {
  QwCurve curve;
  const double scale = p.units == 2 ? kMetresPerInch : 1.0;
  for (int i = 0; i < kQwCurvePoints; ++i) curve.w[i] = kTipMovementInches[i] * scale;
  const double q = tip.load;
  if (is_one_of(tip.code, {4, 7, 8, 9, 11})) {
    if (p.type == PileType::drilled)
      return scaled_qw(kDrilledTipWOverD, diameter, kDrilledSandTipRatio, q);
    // Driven pile in sand: Q (w / 0.05 D)^e, not limited to Q.
    const double e = phi_deepest <= 31.0 ? 0.5 : (phi_deepest <= 38.0 ? 0.333 : 0.25);
    for (int i = 1; i < kQwCurvePoints; ++i)
      curve.q[i] = q * std::pow(curve.w[i] / (0.05 * diameter), e);
    return curve;
  }
  if (p.type == PileType::drilled)
    return scaled_qw(kDrilledTipWOverD, diameter, kDrilledClayTipRatio, q);
  if (tip.code == 5) return scaled_qw(kDrivenUserTipWOverD, diameter, kDrivenUserTipRatio, q);
  // Driven pile in clay: a parabola Q = K sqrt(w) reaching Q at w = 8 D e50 (w50 = 2 D e50).
  if (std::abs(tip.e50) < 1.0e-14) {
    warn(p.reports, kTipWarning, "THE VALUE OF E50 AT TIP OF PILE IS EQUAL TO ZERO, LS CURVE");
    p.error = kZeroTipStrain50Axial;
    return curve;
  }
  // A zero load would make k = 0 and q/k undefined. The error stops the pass.
  if (std::abs(q) < 1.0e-14) {
    warn(p.reports, kTipWarning, "THE VALUE OF COHESION AT TIP OF PILE IS EQUAL TO ZERO, LS CURVE");
    p.error = kZeroTipLoadAxial;
    return curve;
  }
  // A negative strain (not a soil value) is taken by its size rather than giving a NaN.
  const double w50 = 2.0 * tip.diameter * std::abs(tip.e50);
  const double k = 0.5 * q / std::sqrt(w50);
  // Here w(9) = (q/k)^2 = 4 w50. For example, D = 12 and e50 = 0.01 give w50 = 0.24, w(9) = 0.96
  // and w(10) = 9.6. Points 2 to 8 sit at i x 0.12, so w = 0.24 (w50) carries 0.5 q.
  curve.w[8] = (q / k) * (q / k);
  curve.q[8] = q;
  curve.w[9] = 10.0 * curve.w[8];
  curve.q[9] = q;
  for (int i = 1; i <= 7; ++i) {
    curve.w[i] = i * curve.w[8] / 8.0;
    curve.q[i] = k * std::sqrt(curve.w[i]);
  }
  return curve;
}

// The units line shows the force and length labels, in the same order as the q and w columns.
void print_qw_curve(const Pass& p, const QwCurve& curve) {
  const AxialUnitLabels u = set_axial_unit_labels(p.units);
  p.reports.write(kAxialCurvesUnit, kQwTitle, p.property);
  p.reports.write(kAxialCurvesUnit, kQwHeading);
  p.reports.write(kAxialCurvesUnit, kQwUnits, u.force, u.length);
  for (int i = 0; i < kQwCurvePoints; ++i)
    p.reports.write(kAxialCurvesUnit, kQwPointLine, curve.q[i], curve.w[i]);
}

}  // namespace

// Builds the t-z points with the first section's diameter. Nothing is printed, and the depths are
// not shifted below the head, so they stay as X coordinates. No layers gives an empty TzPoints
// with error 0.
void load_transfer_points(const AnalysisModel& model, ReportTarget& reports, int property,
                          PileType type, TzPoints& points, int& error_code) {
  assert(property >= 1 && property <= kMaxPileProperties && "pile property beyond the table");
  error_code = 0;
  points = TzPoints{};
  if (model.input.n_layers < 1) return;
  const PropertyData& prop = model.work.properties[static_cast<std::size_t>(property - 1)];
  Pass p{model, reports,   model.work.soil, property, model.input.control.units_system,
         type,  error_code};
  build_tz_points(p, prop.sections[0].diameter, points);
}

// Works like the t-z reader, except that a w beyond the last point is extrapolated along the line
// through the origin. For example, w = 10 with a last point at w = 5 gives twice the last q. A
// last w that is not positive gives the last q.
double read_qw_curve(const QwCurve& curve, double w) {
  for (int i = 0; i < kQwCurvePoints; ++i) {
    if (curve.w[i] < w) continue;
    if (curve.w[i] == w || i == 0) return curve.q[i];
    const double w0 = curve.w[i - 1];
    return curve.q[i - 1] + (curve.q[i] - curve.q[i - 1]) * (w - w0) / (curve.w[i] - w0);
  }
  const double last = curve.w[kQwCurvePoints - 1];
  if (!(last > 0.0)) return curve.q[kQwCurvePoints - 1];
  return curve.q[kQwCurvePoints - 1] * w / last;
}

// Linear between the tabulated angles. For example, 32 degrees gives 20 + 2 x 20/5 = 28. Angles at
// or below 20 degrees give 8, and angles beyond 40 give 50.
double bearing_capacity_factor(double phi_degrees) {
  if (phi_degrees <= 20.0) return 8.0;
  if (phi_degrees <= 25.0) return 8.0 + (phi_degrees - 20.0) * 4.0 / 5.0;
  if (phi_degrees <= 30.0) return 12.0 + (phi_degrees - 25.0) * 8.0 / 5.0;
  if (phi_degrees <= 35.0) return 20.0 + (phi_degrees - 30.0) * 20.0 / 5.0;
  if (phi_degrees <= 40.0) return 40.0 + (phi_degrees - 35.0) * 10.0 / 5.0;
  return 50.0;
}

// Tip movements in inches, in increasing order. The last is the larger of 2.0 and 0.05 D, taken
// before the SI scaling. Only units_system 2 is converted to metres.
std::array<double, kHalfCurvePoints> assumed_tip_movements(int units_system, double diameter) {
  std::array<double, kHalfCurvePoints> w{
      0.0001, 0.001, 0.005, 0.01, 0.05, 0.1, 0.5, 1.0, std::max(2.0, 0.05 * diameter)};
  if (units_system == 2)
    for (double& v : w) v *= kMetresPerInch;
  return w;
}

// Pass 1 is pull-out: it prints the t-z curves and gives the tip only kPullOutTipArea. Pass 2 is
// compression: it uses the last section's area and prints the q-w curve. Both passes return
// positive values, and join_half_curves negates the pull-out pass.
void generate_load_settlement_curve(const AnalysisModel& model, ReportTarget& reports, int property,
                                    int pass, HalfCurve& result, int& error_code) {
  assert(property >= 1 && property <= kMaxPileProperties && "pile property beyond the table");
  assert((pass == 1 || pass == 2) && "pass 1 (pull-out) or 2 (compression)");
  result = HalfCurve{};
  error_code = 0;
  PileType type = PileType::driven;
  if (!axial_pile_type(model, property, "LS", reports, type, error_code)) return;
  const InputRecords& in = model.input;
  if (in.n_layers < 1) return;  // nothing to generate from (the preparation never asks)

  const PropertyData& prop = model.work.properties[static_cast<std::size_t>(property - 1)];
  // At least one section is read, even when n_sections is zero or negative.
  const int n_sections = std::clamp(prop.n_sections, 1, kMaxSections);
  const double diameter = prop.sections[0].diameter;
  const SectionProperties& last = prop.sections[static_cast<std::size_t>(n_sections - 1)];
  Pass p{model, reports, model.work.soil, property, in.control.units_system, type, error_code};

  TzPoints pts;
  build_tz_points(p, diameter, pts);
  if (error_code != 0) return;
  if (pass == 1) print_tz_curves(p, pts);
  const double head_x = property_head_x(model, property);
  // The depths are shifted only after printing. The t-z listing shows X coordinates, while the
  // solution needs distances below the head, to match the rigidity table.
  for (int k = 0; k < pts.npt; ++k) pts.depth[k] -= head_x;

  // The tip's X is the head X plus the pile length. It is used for the tip soil, strength and
  // resistance.
  const double x_tip = prop.length + head_x;
  const Tip tip = tip_load(p, x_tip, last.diameter, pass == 2 ? last.area : kPullOutTipArea);
  if (error_code != 0) return;
  const QwCurve qw = build_qw_curve(p, tip, diameter, pts.phi_degrees[pts.npt - 1]);
  if (error_code != 0) return;
  if (pass == 2) print_qw_curve(p, qw);

  const RigidityTable rigidity = section_rigidity_table(model, property, false);
  // The segment count is property 1's `inc`, raised to at least 1, whichever property is being
  // generated.
  PileColumn column{&pts,     &rigidity, prop.length, std::max(model.work.properties[0].inc, 1),
                    diameter, 1.0};
  const auto movements = assumed_tip_movements(p.units, diameter);
  std::array<double, kHalfCurvePoints> tip_loads{};
  // Each assumed tip movement is paired with the tip load that the q-w curve gives at it. These
  // pairs are the starting values at the tip for the upward solution.
  for (int k = 0; k < kHalfCurvePoints; ++k) tip_loads[k] = read_qw_curve(qw, movements[k]);
  result = solve_half_curve(column, tip_loads, movements);
  if (result.unconverged_segments > 0)
    warn(reports, kSegmentsUnconverged, result.unconverged_segments, kMaxSegmentIterations,
         property);
}

// Runs pull-out and then compression. An error in either pass returns at once, leaving `curve`
// reset with n_points 0. Only when both passes succeed are they joined into the 19-point curve.
int generate_load_settlement_curves(const AnalysisModel& model, ReportTarget& reports, int property,
                                    LoadSettlementCurve& curve) {
  curve = LoadSettlementCurve{};
  HalfCurve halves[2];
  for (int pass = 1; pass <= 2; ++pass) {
    int error = 0;
    generate_load_settlement_curve(model, reports, property, pass, halves[pass - 1], error);
    if (error != 0) return error;
  }
  join_half_curves(halves[0], halves[1], curve.load, curve.settlement);
  curve.n_points = kGeneratedCurvePoints;
  return 0;
}

}  // namespace tovek8
