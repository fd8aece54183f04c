// Depth interpolators of the soil property profile, averaged unit weight and strength, and the
// pile diameter at a depth.
#include "soil/soil_profile.h"

#include "report/layout.h"

namespace tovek8 {

namespace {

// These four warnings each take the coordinate x as their one value. They are written when a
// lookup falls below the deepest profile point: unit weight and average strength check this before
// interpolating, while strength and phi rely on the beyond flag from profile_value.
const Layout kUnitWeightBeyond{
    R"((/,29X,"**** WARNING ****",/,5X,"THE VALUE OF X =",F9.2,"IS BEYOND THE EXTENT OF/",5X,"THE INPUT CURVE FOR UNIT WEIGHT"))"};
const Layout kStrengthBeyond{
    R"((/,29X,"**** WARNING ****",/,5X,"THE VALUE OF X =",F9.1," IS BEYOND THE EXTENT OF",/,5X,"THE INPUT STRENGTH CURVE"))"};
const Layout kPhiBeyond{
    R"((/,29X,"**** WARNING ****",/,5X,"THE VALUE OF X =",F9.1," IS BEYOND THE EXTENT OF",/,5X,"THE INPUT PHI CURVE"))"};
const Layout kAverageStrengthBeyond{
    R"((/,29X,"**** WARNING ****",/,5X,"THE VALUE OF X =",F9.2,"IS BEYOND THE EXTENT OF THE/",5X,"INPUT CURVE FOR STRENGTH"))"};

// Below this a segment of the profile has no length.
constexpr double kSegmentTolerance = 1.0e-6;
// 1.2 held in single precision: the FROM distance closing the last section.
constexpr double kLastSectionFactor = 1.2000000476837158;
// Below this a section diameter counts as not given.
constexpr double kDiameterTolerance = 1.0e-5;

// Returns a reference to one of the profile's arrays, so the result lives as long as soil. The
// return after the switch runs only for a value outside the enum, and it falls back to the k
// column.
const std::array<double, kMaxProfilePoints>& column_of(const SoilProfile& soil,
                                                       ProfileColumn column) {
  switch (column) {
    case ProfileColumn::k:
      return soil.k;
    case ProfileColumn::er:
      return soil.Er;
    case ProfileColumn::e50:
      return soil.e50;
    case ProfileColumn::rqd:
      return soil.rqd;
    case ProfileColumn::strength:
      return soil.c;
    case ProfileColumn::phi:
      return soil.phi;
    case ProfileColumn::unit_weight:
      return soil.unit_weight;
  }
  return soil.k;
}

// Clamps the stored count ns into 0..kMaxProfilePoints so no loop reads past the arrays; a
// negative ns behaves like an empty profile.
int point_count(const SoilProfile& soil) {
  if (soil.ns < 0) return 0;
  return soil.ns < kMaxProfilePoints ? soil.ns : kMaxProfilePoints;
}

// Trapezoidal average of a column from the ground surface X(1) down to x (X(1) < x <= X(NS)):
// segment by segment; a segment shorter than 1.0E-6 containing x ends the sum without it.
double average_from_surface(const SoilProfile& soil, const std::array<double, kMaxProfilePoints>& v,
                            double x) {
  const int ns = point_count(soil);
  const auto& px = soil.x;
  double sum = 0.0;
  for (int i = 1; i < ns; ++i) {
    const double x1 = px[i - 1];
    const double x2 = px[i];
    const double length = x2 - x1;
    // A segment wholly above x adds its full trapezoid. The segment reaching x adds only its part
    // from x1 to x, using the value interpolated at x. Example: X 0,10 with v 100,200 and x 5
    // gives vx 150, sum 0.5*5*250 = 625, average 125.
    if (x > x2) {
      sum += 0.5 * length * (v[i - 1] + v[i]);
      continue;
    }
    if (length < kSegmentTolerance) break;
    const double vx = v[i - 1] + (v[i] - v[i - 1]) * (x - x1) / length;
    sum += 0.5 * (x - x1) * (v[i - 1] + vx);
    break;
  }
  // Callers reach here only when x is at least 1.0E-6 below X(1), so the divisor is never zero.
  return sum / (x - px[0]);
}

}  // namespace

double profile_value(const SoilProfile& soil, ProfileColumn column, double x, bool& beyond) {
  beyond = false;
  const int ns = point_count(soil);
  const auto& px = soil.x;
  const auto& v = column_of(soil, column);
  // k is 1-based and starts at 2, so X(k-1) always exists and x above X(1) extrapolates the first
  // segment. Example: with X 0,10,20 and x 15, k stops at 3.
  int k = 2;
  while (k <= ns && x > px[k - 1]) ++k;
  if (k > ns) {
    beyond = true;
    return 0.0;
  }
  const double xk = px[k - 1];
  const double vk = v[k - 1];
  if (x == xk) {
    // A next point with the same coordinate marks a layer boundary; otherwise the point's own
    // value is exact.
    if (k == ns || px[k] != xk) return vk;
    // A boundary between two layers: k is the upper layer's bottom, k + 1 the lower's top.
    const double upper = vk;
    const double lower = v[k];
    // Strength takes the lower layer's value unless that value is not given.
    if (column == ProfileColumn::strength) return lower < kProfileZero ? upper : lower;
    if (lower < kProfileZero) return upper;
    if (upper < kProfileZero) return lower;
    return 0.5 * (upper + lower);
  }
  const double x0 = px[k - 2];
  // A zero-length segment returns its bottom value instead of dividing by zero. Example: X 10,20
  // with values 100,200 and x 15 gives 150.
  if (xk == x0) return vk;
  return v[k - 2] + (vk - v[k - 2]) * (x - x0) / (xk - x0);
}

// The k, Er, e50 and RQD lookups discard the beyond flag, so below the profile they silently
// return 0.
double profile_k(const SoilProfile& soil, double x) {
  bool beyond;
  return profile_value(soil, ProfileColumn::k, x, beyond);
}

double profile_er(const SoilProfile& soil, double x) {
  bool beyond;
  return profile_value(soil, ProfileColumn::er, x, beyond);
}

double profile_e50(const SoilProfile& soil, double x) {
  bool beyond;
  return profile_value(soil, ProfileColumn::e50, x, beyond);
}

double profile_rqd(const SoilProfile& soil, double x) {
  bool beyond;
  return profile_value(soil, ProfileColumn::rqd, x, beyond);
}

// On success error is left untouched, so an earlier code set by the caller survives.
double profile_strength(const SoilProfile& soil, double x, int& error, ReportTarget& reports) {
  bool beyond;
  const double value = profile_value(soil, ProfileColumn::strength, x, beyond);
  if (!beyond) return value;
  reports.write(kOutputUnit, kStrengthBeyond, x);
  reports.write(kRuntimeUnit, kStrengthBeyond, x);
  error = kErrorStrengthBeyondProfile;
  return 0.0;
}

double profile_phi(const SoilProfile& soil, double x, int& error, ReportTarget& reports) {
  bool beyond;
  const double value = profile_value(soil, ProfileColumn::phi, x, beyond);
  if (!beyond) return value;
  reports.write(kOutputUnit, kPhiBeyond, x);
  reports.write(kRuntimeUnit, kPhiBeyond, x);
  error = kErrorPhiBeyondProfile;
  return 0.0;
}

double average_unit_weight(const SoilProfile& soil, double x, int& error, ReportTarget& reports) {
  const int ns = point_count(soil);
  if (ns < 1 || x > soil.x[ns - 1]) {
    reports.write(kOutputUnit, kUnitWeightBeyond, x);
    reports.write(kRuntimeUnit, kUnitWeightBeyond, x);
    error = kErrorUnitWeightBeyondProfile;
    return 0.0;
  }
  const double x0 = soil.x[0];
  // Above the ground surface nothing lies overhead, so the average is 0.
  if (x < x0) return 0.0;
  // At the surface the integral has no length. The first positive unit weight stands in, or the
  // deepest point's value if none is positive.
  if (x - x0 < kSegmentTolerance) {
    for (int i = 0; i < ns; ++i)
      if (soil.unit_weight[i] > 0.0) return soil.unit_weight[i];
    return soil.unit_weight[ns - 1];
  }
  return average_from_surface(soil, soil.unit_weight, x);
}

double average_strength(const SoilProfile& soil, double x, ReportTarget& reports) {
  const int ns = point_count(soil);
  if (ns < 1 || x > soil.x[ns - 1]) {
    reports.write(kOutputUnit, kAverageStrengthBeyond, x);
    return 0.0;
  }
  const double x0 = soil.x[0];
  if (x < x0) return 0.0;
  if (x - x0 < kSegmentTolerance) {
    int ignored = 0;
    // Here x lies between X(1) and the deepest point, so profile_strength cannot report beyond;
    // its error code goes into ignored.
    return profile_strength(soil, x, ignored, reports);
  }
  return average_from_surface(soil, soil.c, x);
}

double diameter_at_depth(const AnalysisModel& model, int property, double head_x, double x) {
  if (property < 1 || property > kMaxPileProperties) return 0.0;
  const PropertyData& data = model.work.properties[property - 1];
  const PileProperty& input = model.input.properties[property - 1];
  const int n = data.n_sections < kMaxSections ? data.n_sections : kMaxSections;
  if (n < 1) return 0.0;
  // s is the distance along the pile from its head.
  const double s = x - head_x;
  // FROM(i + 1) of section i; FROM(n + 1) closes the last section at 1.2 x the length.
  auto next_from = [&](int i) {
    return i < n ? input.sections[i].from : kLastSectionFactor * data.length;
  };
  int i = 1;
  // next_from(i) is the FROM of section i+1. Example: n 3, FROM 10 and 20 for sections 2 and 3,
  // length 30, s 15: 15 >= 10 moves i to 2, 15 < 20 stops, giving section 2. From s 36 (1.2*30)
  // on, i passes n.
  for (int step = 0; step < n && s >= next_from(i); ++step) ++i;
  if (i > n) return data.sections[n - 1].diameter;
  const double diameter = data.sections[i - 1].diameter;
  return diameter < kDiameterTolerance ? data.sections[n - 1].diameter : diameter;
}

}  // namespace tovek8
