// Pile-head torque-rotation curves of a pile property, generated from the t-z curves along the
// pile read at the tangential movement of the pile surface.
#include "soil/torque_rotation.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>

#include "report/layout.h"
#include "soil/soil_profile.h"

namespace tovek8 {

namespace {

const Layout kZeroGj{R"((/,/,"       ERROR!!!     GJ(TORSIONAL RIGIDITY) IS ZERO",/,/))"};
const Layout kTipWarning{R"((/,29X,"**** WARNING ****",/,5X,A))"};
const Layout kSegmentsUnconverged{
    R"((/,29X,"**** WARNING ****",/,5X,"THE ROTATION OF",I4," PILE SEGMENT(S) DID NOT CONVERGE IN",I4," ITERATIONS, TR CURVE OF PILE PROPERTY",I3))"};

// Writes the layout with its arguments to both the output and the runtime unit.
void warn(ReportTarget& reports, const Layout& layout, const auto&... args) {
  for (int unit : {kOutputUnit, kRuntimeUnit}) reports.write(unit, layout, args...);
}

bool is_one_of(int code, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// t-z points at the top, middle and 1.0 above the bottom of every layer, with the side friction
// as given (no defaults); the top half of layer 1 carries none.
void build_torsion_points(const AnalysisModel& model, ReportTarget& reports, PileType type,
                          double diameter, TzPoints& pts, int& error) {
  const InputRecords& in = model.input;
  const SoilProfile& soil = model.work.soil;
  const int n_layers = std::min(in.n_layers, kMaxSoilLayers);
  pts.npt = 3 * n_layers;
  for (int l = 0; l < n_layers; ++l) {
    const SoilLayer& layer = in.layers[l];
    pts.depth[3 * l] = layer.x_top;
    pts.depth[3 * l + 1] = 0.5 * (layer.x_top + layer.x_bottom);
    // The third point sits 1.0 above the layer bottom rather than on it.
    pts.depth[3 * l + 2] = layer.x_bottom - 1.0;
    for (int i = 0; i < 3; ++i) pts.code[3 * l + i] = axial_soil_code(layer.soil_model);
  }
  for (int k = 0; k < pts.npt; ++k) {
    const double x = pts.depth[k];
    // The first profile error stops the loop, leaving the friction, phi and curves of the
    // remaining points unset.
    const double f = profile_side_friction(soil, x, error, reports);
    if (error != 0) return;
    // The top and middle points of layer 1 take kSurfaceFriction in place of the profile value.
    pts.friction[k] = k < 2 ? kSurfaceFriction : f;
    pts.phi_degrees[k] = profile_phi_axial(soil, x, error, reports) * 180.0 / kAxialPi;
    if (error != 0) return;
  }
  // Curves are built only after every point has read its friction and phi, because an error above
  // returns first.
  for (int k = 0; k < pts.npt; ++k)
    pts.curves[k] = build_tz_curve(type, pts.code[k], pts.friction[k], pts.phi_degrees[k], diameter,
                                   in.control.units_system);
}

// The tip checks of a driven pile in a cohesive tip: a strain at 50% stress and a tip load.
void check_tip(const AnalysisModel& model, ReportTarget& reports, PileType type, double x_tip,
               double tip_area, int& error) {
  const SoilProfile& soil = model.work.soil;
  const int code = tip_soil_code(model.input, x_tip);
  const double e50 = profile_e50(soil, x_tip);
  const double c = profile_strength(soil, x_tip, error, reports);
  if (error != 0) return;
  const double phi = profile_phi(soil, x_tip, error, reports);
  if (error != 0) return;
  double q = profile_tip_resistance(soil, x_tip, error, reports) * tip_area;
  if (error != 0) return;
  // With no tip resistance in the profile, one is derived: for codes 1,2,3,6,9,10 it is 9c times
  // the area; otherwise it is the bearing x_tip*gamma_avg*Nq times the area, with Nq =
  // tan²(kQuarterPi + phi/2)*exp(kAxialPi*tan phi).
  if (q < kSmallValue) {
    if (is_one_of(code, {1, 2, 3, 6, 9, 10})) {
      q = 9.0 * c * tip_area;
    } else {
      const double gamma = average_unit_weight(soil, x_tip, error, reports);
      if (error != 0) return;
      const double t = std::tan(kQuarterPi + 0.5 * phi);
      const double nq = t * t * std::exp(kAxialPi * std::tan(phi));
      q = x_tip * gamma * nq * tip_area;
    }
  }
  // The zero checks below apply only to driven piles in tip codes 1,2,3,5,6.
  if (type != PileType::driven || !is_one_of(code, {1, 2, 3, 5, 6})) return;
  if (std::abs(e50) < 1.0e-14) {
    warn(reports, kTipWarning, "THE VALUE OF E50 AT TIP OF PILE IS EQUAL TO ZERO, TR CURVE");
    error = kZeroTipStrain50Torsion;
    return;
  }
  if (std::abs(q) < 1.0e-14) {
    warn(reports, kTipWarning, "THE VALUE OF COHESION AT TIP OF PILE IS EQUAL TO ZERO, TR CURVE");
    error = kZeroTipLoadTorsion;
  }
}

}  // namespace

std::array<double, kHalfCurvePoints> assumed_tip_rotations(int units_system, double diameter) {
  const double r = 0.5 * diameter;
  std::array<double, kHalfCurvePoints> theta{0.0001, 0.001, 0.005, 0.01, 0.05, 0.1, 0.5, 1.0, 2.0};
  for (double& t : theta) {
    // Dividing a surface displacement by the radius gives a rotation. Example: D 24 gives r 12, so
    // the first value is 0.0001/12 ≈ 8.3E-6. SI units then multiply by kMetresPerInch.
    t /= r;
    if (units_system == 2) t *= kMetresPerInch;
  }
  return theta;
}

void generate_torque_rotation_curve(const AnalysisModel& model, ReportTarget& reports, int property,
                                    int pass, HalfCurve& result, int& error_code) {
  assert(property >= 1 && property <= kMaxPileProperties && "pile property beyond the table");
  assert((pass == 1 || pass == 2) && "pass 1 or 2");
  // The result is reset first, so every early return leaves an empty curve.
  result = HalfCurve{};
  error_code = 0;
  PileType type = PileType::driven;
  if (!axial_pile_type(model, property, "TR", reports, type, error_code)) return;
  // With no layers, this returns with error 0 and an empty curve.
  if (model.input.n_layers < 1) return;  // nothing to generate from (the preparation never asks)

  const PropertyData& prop = model.work.properties[static_cast<std::size_t>(property - 1)];
  const int n_sections = std::clamp(prop.n_sections, 1, kMaxSections);
  // The t-z curves of every point use the first section's diameter.
  const double diameter = prop.sections[0].diameter;
  TzPoints pts;
  build_torsion_points(model, reports, type, diameter, pts, error_code);
  if (error_code != 0) return;
  const double head_x = property_head_x(model, property);
  // Depths become distances from the pile head, the coordinate the column works in.
  for (int k = 0; k < pts.npt; ++k) pts.depth[k] -= head_x;

  // A section without torsional rigidity leaves the twist of the pile undefined: every such
  // section is reported, then the curve of this property stops.
  bool zero_gj = false;
  // All sections are scanned before stopping, so each one without GJ gets its own message.
  for (int j = 0; j < n_sections; ++j) {
    if (prop.sections[j].GJ > 1.0e-6) continue;
    for (int unit : {kOutputUnit, kRuntimeUnit}) reports.write(unit, kZeroGj);
    zero_gj = true;
  }
  if (zero_gj) {
    error_code = kZeroTorsionalRigidity;
    return;
  }

  const SectionProperties& last = prop.sections[static_cast<std::size_t>(n_sections - 1)];
  // The tip lies at length + head_x in profile coordinates. Pass 2 uses the last section's area,
  // pass 1 kPullOutTipArea.
  check_tip(model, reports, type, prop.length + head_x, pass == 2 ? last.area : kPullOutTipArea,
            error_code);
  if (error_code != 0) return;

  const RigidityTable rigidity = section_rigidity_table(model, property, true);
  // The increment count comes from property 1 and is at least 1.
  const PileColumn column{&pts,        &rigidity,
                          prop.length, std::max(model.work.properties[0].inc, 1),
                          diameter,    0.5 * diameter};
  const auto rotations = assumed_tip_rotations(model.input.control.units_system, diameter);
  // The empty first argument is the tip torque, zero in both passes.
  result = solve_half_curve(column, {}, rotations);  // no torque at the tip
  if (result.unconverged_segments > 0)
    warn(reports, kSegmentsUnconverged, result.unconverged_segments, kMaxSegmentIterations,
         property);
}

int generate_torque_rotation_curves(const AnalysisModel& model, ReportTarget& reports, int property,
                                    TorqueRotationCurve& curve) {
  curve = TorqueRotationCurve{};
  HalfCurve halves[2];
  for (int pass = 1; pass <= 2; ++pass) {
    int error = 0;
    // The first failing pass returns its code and leaves the curve in its reset state.
    generate_torque_rotation_curve(model, reports, property, pass, halves[pass - 1], error);
    if (error != 0) return error;
  }
  // Joins the two 9-point halves into the full curve, whose point count is set to
  // kGeneratedCurvePoints.
  join_half_curves(halves[0], halves[1], curve.torque, curve.rotation);
  curve.n_points = kGeneratedCurvePoints;
  return 0;
}

}  // namespace tovek8
