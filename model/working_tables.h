// The working tables the preparation builds from the input and the analyses read.
#pragma once

#include <array>

#include "model/input_records.h"

namespace tovek8 {

// Per-pile working data built by the preparation (index = group number - 1).
struct PileData {
  double x = 0.0, y = 0.0, z = 0.0;  // head coordinates
  double alpha = 0.0, beta = 0.0;    // batter angles, radians (3D)
  double slope = 0.0;                // batter angle from the vertical, radians (2D)
  int connect_y = 0, connect_z = 0;  // 1 pinned, 2 fixed, 3 elastically restrained
  double spring_y = 0.0, spring_z = 0.0;
  double ground = 0.0;
  int property = 0;
  int py_curve = 0, ls_curve = 0, tr_curve = 0;
  double axial_force_factor = 0.0;
  double pile_count = 1.0;  // NO OF PILE in 2D, 1.0 in 3D
  double spacing = 0.0;     // 2D
};

// The p- and y-multipliers of every pile: plane (2D), y and z directions (3D).
struct PileMultipliers {
  std::array<double, kMaxPileGroups> p_plane{}, y_plane{};
  std::array<double, kMaxPileGroups> p_y{}, y_y{};
  std::array<double, kMaxPileGroups> p_z{}, y_z{};
  void fill(double value) {
    for (auto* t : {&p_plane, &y_plane, &p_y, &y_y, &p_z, &y_z}) t->fill(value);
  }
};

// Derived properties of one section of a pile property.
struct SectionProperties {
  double diameter = 0.0;
  double area = 0.0;
  double Iz = 0.0;
  double Iy = 0.0;
  double EIz = 0.0;
  double EIy = 0.0;
  double GJ = 0.0;
  double Mn = 0.0;
  double Vn = 0.0;
  double from = 0.0;   // FROM: distance from the pile head where the section starts
  int set_nlei_y = 0;  // SET NLEIy: moment-curvature set for bending in y (0 none)
  int set_nlei_z = 0;  // SET NLEIz: moment-curvature set for bending in z (0 none)
};

// Per pile property working data.
struct PropertyData {
  double length = 0.0;
  double elastic_modulus = 0.0;
  int inc = 0;
  int pile_type = 0;
  int n_sections = 0;
  std::array<SectionProperties, kMaxSections> sections{};
};

// The soil property profile: two points per layer (top, then bottom) with the unused columns
// of each soil model zeroed and the friction angle in radians.
struct SoilProfile {
  int ns = 0;  // 2 x number of layers
  std::array<double, kMaxProfilePoints> x{};
  std::array<double, kMaxProfilePoints> unit_weight{};
  std::array<double, kMaxProfilePoints> c{};
  std::array<double, kMaxProfilePoints> phi{};  // radians
  std::array<double, kMaxProfilePoints> k{};
  std::array<double, kMaxProfilePoints> Er{};
  std::array<double, kMaxProfilePoints> e50{};
  std::array<double, kMaxProfilePoints> rqd{};
  std::array<double, kMaxProfilePoints> tip_resistance{};
  std::array<double, kMaxProfilePoints> side_friction{};
};

// A pile-head curve generated for a pile property: 9 pull-out points (negated, in reverse
// order), the origin, and 9 compression points, displacement ascending.
inline constexpr int kGeneratedCurvePoints = 19;
struct LoadSettlementCurve {
  int n_points = 0;  // 0 until generated, then kGeneratedCurvePoints
  std::array<double, kGeneratedCurvePoints> load{};        // force, compression positive
  std::array<double, kGeneratedCurvePoints> settlement{};  // length, downward positive
};
struct TorqueRotationCurve {
  int n_points = 0;  // 0 until generated, then kGeneratedCurvePoints
  std::array<double, kGeneratedCurvePoints> torque{};    // force x length
  std::array<double, kGeneratedCurvePoints> rotation{};  // radians
};

// The foundation-stiffness load levels of one load case.
struct LoadLevels {
  int n = 0;
  std::array<double, kMaxLoadLevels> level{};
};

// The working tables built by the input echo and preparation.
struct WorkingTables {
  int n_piles = 0;
  std::array<PileData, kMaxPileGroups> piles{};
  PileMultipliers multipliers;
  std::array<PropertyData, kMaxPileProperties> properties{};
  int min_increments = 0;  // smallest INC over all properties
  SoilProfile soil;
  int n_py_curve_sets = 0;
  std::array<PyCurveSet, kMaxPyCurveSets> py_curves{};  // input p-y curves, per set and curve
  // Curves generated from the soil profile, per pile property (index = property number - 1);
  // a pile whose ls_curve / tr_curve is -(property number) reads the one of its property.
  std::array<LoadSettlementCurve, kMaxPileProperties> ls_generated{};
  std::array<TorqueRotationCurve, kMaxPileProperties> tr_generated{};
  // The cap width the analyses use: WIDTH,ZZ as read in 2D, the cap diagonal
  // sqrt(LENGTH,YY^2 + WIDTH,ZZ^2) in 3D.
  double cap_width = 0.0;
  // The foundation-stiffness load levels of every load case: as read, or the default levels
  // when a case asks for the stiffness with no levels of its own.
  std::array<LoadLevels, kMaxLoadCases> load_levels{};
};

}  // namespace tovek8
