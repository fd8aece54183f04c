// What the load-settlement and torque-rotation curves share: t-z points and curves along the
// pile, the rigidity table of the sections, the soil profile columns of axial transfer, and the
// solution of a pile from its tip upward.
#pragma once

#include <array>
#include <string_view>

#include "model/analysis_model.h"
#include "report/report_channels.h"

namespace tovek8 {

// Error codes of the curve generation (the status of the run when one stops the preparation).
inline constexpr int kSideFrictionBeyondProfile = 25;
inline constexpr int kTipResistanceBeyondProfile = 26;
inline constexpr int kPhiAxialBeyondProfile = 27;
inline constexpr int kZeroTipStrain50Axial = 32;
inline constexpr int kZeroTipLoadAxial = 33;
inline constexpr int kZeroTipStrain50Torsion = 34;
inline constexpr int kZeroTipLoadTorsion = 35;
inline constexpr int kUnknownPileType = 36;        // PILE TYPE other than 1 or 2
inline constexpr int kZeroTorsionalRigidity = 37;  // a section with GJ <= 1.0E-6

// Decimal constants of the axial and torsional curves, held in single precision and widened.
inline constexpr double kAxialPi = 3.1415998935699463;               // 3.1416
inline constexpr double kTipDegreesPerRadian = 57.29600143432617;    // 57.296
inline constexpr double kQuarterPi = 0.7853999733924866;             // 0.7854
inline constexpr double kMovementTolerance = 9.999999747378752e-05;  // 1.0E-4
inline constexpr double kOneTenth = 0.10000000149011612;             // 0.1
inline constexpr double kMetresPerInch = 0.02539999969303608;        // 0.0254
inline constexpr double kMetresPerFoot = 0.30480000376701355;        // 0.3048
inline constexpr double kPsfPerKpa = 20.8799991607666;               // 20.88
inline constexpr double kSurfaceFriction = 9.999999974752427e-07;    // 1.0E-6
inline constexpr double kPullOutTipArea = 9.999999747378752e-05;     // 1.0E-4

inline constexpr int kMaxTzPoints = 3 * kMaxSoilLayers + 2;
inline constexpr int kTzCurvePoints = 10;
inline constexpr int kHalfCurvePoints = 9;  // assumed tip movements (or rotations) per pass
// Repetitions of the local movement of one segment before the solution moves on with the last
// value (the generator then warns once).
inline constexpr int kMaxSegmentIterations = 100;

enum class PileType { driven = 1, drilled = 2 };

// The 3-character unit labels of the axial curves file.
struct AxialUnitLabels {
  std::string_view length;  // "IN." English, " M." otherwise
  std::string_view force;   // "LBS", "KN."
  std::string_view stress;  // "PSI", "KPA"
};
// Labels of units_system: 1 English, anything else the SI labels.
AxialUnitLabels set_axial_unit_labels(int units_system);

// Side friction, tip resistance and friction angle (radians) of the profile at x: linear
// between points k-1 and k, k the first of 2..NS-1 with x < X(k) (else NS when x <= X(NS)); the
// mean of the two when X(k) - X(k-1) < 1.0E-6. Below the profile: a warning to the output and
// the runtime file, error code 25, 26 or 27, result 0.
double profile_side_friction(const SoilProfile& soil, double x, int& error_code,
                             ReportTarget& reports);
double profile_tip_resistance(const SoilProfile& soil, double x, int& error_code,
                              ReportTarget& reports);
double profile_phi_axial(const SoilProfile& soil, double x, int& error_code, ReportTarget& reports);

// A soil model code as the curves read it: codes outside 1..11 are soft clay (1).
int axial_soil_code(int code);

// A t-z curve: local movement z against unit side friction t, z(1) = t(1) = 0.
struct TzCurve {
  std::array<double, kTzCurvePoints> z{};
  std::array<double, kTzCurvePoints> t{};
};

// The t-z curve of a point with maximum unit side friction f (stress), friction angle phi_d
// (degrees) and soil code, for a driven pile or a drilled shaft of diameter D. A driven pile in
// sand takes the hyperbolic curve t = z / (z/f + 1/K) and raises f <= 1.0E-15 to 0.001 (f is
// updated).
TzCurve build_tz_curve(PileType type, int code, double& f, double phi_d, double diameter,
                       int units_system);

// The t-z points along the pile: depth P(k) (an X coordinate, then a distance below the head
// once shifted), soil code, maximum unit side friction, friction angle in degrees, curve.
struct TzPoints {
  int npt = 0;
  std::array<double, kMaxTzPoints> depth{};
  std::array<int, kMaxTzPoints> code{};
  std::array<double, kMaxTzPoints> friction{};
  std::array<double, kMaxTzPoints> phi_degrees{};
  std::array<TzCurve, kMaxTzPoints> curves{};
};

// t(s, v): each curve read at v (linear between points, the last t beyond the last point),
// then linear in depth between the curves at P(j-1) < s <= P(j); a single curve at s = P(j),
// below the deepest point (the deepest), or above the first (the first).
double unit_side_friction(const TzPoints& points, double s, double v);

// Rigidity along the pile: entries 2j-1 and 2j at depths TO(j-1) and TO(j) below the head,
// both with the rigidity of section j (AE, or GJ for torsion).
struct RigidityTable {
  int n = 0;
  std::array<double, 2 * kMaxSections> depth{};
  std::array<double, 2 * kMaxSections> rigidity{};
};
// The table of property c (1-based) with E x AREA, or with GJ when `torsional`.
RigidityTable section_rigidity_table(const AnalysisModel& model, int property, bool torsional);
// Rigidity at s: linear between the first entry (from the second on) at or below s and the one
// before; the last entry's value below the table.
double rigidity_at(const RigidityTable& table, double s);

// One pile for the solution from the tip upward: N segments of length L / N; friction read at
// lever x movement and summed as t pi D delta x lever (lever 1 for axial load, D/2 for torque).
struct PileColumn {
  const TzPoints* points = nullptr;
  const RigidityTable* rigidity = nullptr;
  double length = 0.0;
  int segments = 0;
  double diameter = 0.0;
  double lever = 1.0;
};
struct HeadPoint {
  double force = 0.0;
  double movement = 0.0;
  int unconverged_segments = 0;  // segments whose local movement hit kMaxSegmentIterations
};
// Per segment from the tip: Q_t = Q_b + dQ, W_t = W_b + (Q_b + dQ/2) delta / R, local movement
// v' = W_b + ((Q_t + Q_b)/2 + Q_b) delta / (4 R) repeated until |v' - v| <= 1.0E-4.
HeadPoint solve_from_tip(const PileColumn& pile, double tip_force, double tip_movement);

// The soil code at a pile tip: that of the first layer whose bottom X exceeds x_tip (the last
// layer's when none), codes outside 1..11 read as 1.
int tip_soil_code(const InputRecords& in, double x_tip);

// The pile type of property c; a type other than 1 or 2 is refused: a message naming the
// property and the curve (tag "LS" or "TR") to the output and the runtime file and error code
// kUnknownPileType.
bool axial_pile_type(const AnalysisModel& model, int property, std::string_view tag,
                     ReportTarget& reports, PileType& type, int& error_code);

// X of the pile head of property c: the head X of the first pile that uses property c (0 when
// no pile does).
double property_head_x(const AnalysisModel& model, int property);

// The 9 results of one pass of a generator: (head force, head movement) per assumed tip
// movement or rotation.
struct HalfCurve {
  int count = 0;
  std::array<double, kHalfCurvePoints> force{};
  std::array<double, kHalfCurvePoints> movement{};
  int unconverged_segments = 0;  // summed over the points
};

// One pass: the head point of every assumed tip movement k from solve_from_tip(pile,
// tip_force[k], tip_movement[k]).
HalfCurve solve_half_curve(const PileColumn& pile,
                           const std::array<double, kHalfCurvePoints>& tip_force,
                           const std::array<double, kHalfCurvePoints>& tip_movement);

// The 19-point curve from the two passes: pull-out reversed and negated, the origin, compression.
void join_half_curves(const HalfCurve& pull_out, const HalfCurve& compression,
                      std::array<double, kGeneratedCurvePoints>& force,
                      std::array<double, kGeneratedCurvePoints>& movement);

}  // namespace tovek8
