// Depth interpolators of the soil property profile, averaged unit weight and strength, and the
// pile diameter at a depth.
#pragma once

#include "model/analysis_model.h"
#include "report/report_channels.h"

namespace tovek8 {

// Error codes of the profile lookups.
inline constexpr int kErrorUnitWeightBeyondProfile = 22;
inline constexpr int kErrorStrengthBeyondProfile = 23;
inline constexpr int kErrorPhiBeyondProfile = 24;

// Below this a profile value counts as "not given" at a layer boundary.
inline constexpr double kProfileZero = 1.0e-20;

// Which column of the profile a lookup reads.
enum class ProfileColumn { k, er, e50, rqd, strength, phi, unit_weight };

// The value of a column at coordinate x: linear between the two profile points around x (the
// first layer's trend extended above the top); on a boundary between layers the mean of both
// sides (the strength: the lower side), a side below 1.0E-20 giving way to the other; 0 below
// the deepest point (`beyond` set true there).
double profile_value(const SoilProfile& soil, ProfileColumn column, double x, bool& beyond);

// Subgrade modulus k(x); 0 below the profile.
double profile_k(const SoilProfile& soil, double x);
// Rock Young modulus Er(x); 0 below the profile.
double profile_er(const SoilProfile& soil, double x);
// Strain at 50% stress (KRM for weak rock) at x; 0 below the profile.
double profile_e50(const SoilProfile& soil, double x);
// RQD (percent) at x; 0 below the profile.
double profile_rqd(const SoilProfile& soil, double x);
// Cohesion or rock compressive strength c(x); below the profile: warning, error 23, result 0.
double profile_strength(const SoilProfile& soil, double x, int& error, ReportTarget& reports);
// Friction angle phi(x) in radians; below the profile: warning, error 24, result 0.
double profile_phi(const SoilProfile& soil, double x, int& error, ReportTarget& reports);

// "GAMMA AVG" = (integral of the unit weight from the ground surface X0 to x) / (x - X0);
// 0 above X0, the first positive unit weight within 1.0E-6 of X0; below the profile: warning,
// error 22, result 0.
double average_unit_weight(const SoilProfile& soil, double x, int& error, ReportTarget& reports);

// CAVG = (integral of c from the ground surface X0 to x) / (x - X0); 0 above X0, c(x) within
// 1.0E-6 of X0; below the profile: a warning and 0.
double average_strength(const SoilProfile& soil, double x, ReportTarget& reports);

// Diameter of the section of pile property `property` (1-based) containing s = x - head_x,
// the sections being found by their FROM distances (the last one reaching 1.2 x the length);
// a diameter below 1.0E-5 gives the last section's. 0 for a property number out of range.
double diameter_at_depth(const AnalysisModel& model, int property, double head_x, double x);

}  // namespace tovek8
