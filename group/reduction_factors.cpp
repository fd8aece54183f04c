// p-multipliers for closely spaced piles: leading, trailing and side-by-side power laws of the
// centre-to-centre spacing in diameters, combined over every other pile of the group.
#include "group/reduction_factors.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "report/layout.h"
#include "report/report_number_writer.h"

namespace tovek8 {

namespace {

// Power laws of the p-multiplier of a pair, constants held in single precision.
constexpr double kLeadingCoefficient = 0.699999988079071;     // 0.7
constexpr double kLeadingExponent = 0.25999999046325684;      // 0.26
constexpr double kTrailingCoefficient = 0.47999998927116394;  // 0.48
constexpr double kTrailingExponent = 0.3799999952316284;      // 0.38
constexpr double kSideCoefficient = 0.6399999856948853;       // 0.64
constexpr double kSideExponent = 0.3400000035762787;          // 0.34
constexpr double kInLineReach = 8.0;  // diameters beyond which piles do not interact
constexpr double kSideReach = 5.0;    // the same for piles side by side
constexpr double kSideTolerance = 9.999999747378752E-6;    // 1.0E-5 on |da|
constexpr double kInLineTolerance = 9.999999974752427E-7;  // 1.0E-6 on |dc|

enum class Axis { y, z };

// The diameter all spacings are measured in: section 1 of pile property 1.
double reference_diameter(const AnalysisModel& model) {
  return model.work.properties[0].sections[0].diameter;
}

// Lateral offset of pile k (1-based) of a row of n piles at spacing s across the row (2D).
double row_offset(int k, int n, double s) {
  if (n % 2 != 0) {
    if (k == 1) return 0.0;
    if (k % 2 == 0) return (k / 2) * s;
    return -((k - 1) / 2) * s;
  }
  if (k == 1) return 0.5 * s;
  if (k == 2) return -0.5 * s;
  if (k % 2 != 0) return (k / 2.0) * s;
  return -(k / 2.0 - 0.5) * s;
}

// Builds the pile list with positions normalised by the reference diameter: along the
// movement a = (coordinate - that of the first pile) / D, across it c = coordinate / D. Piles
// beyond the list's capacity are left out (their record keeps the piles that fit).
void build_pile_list(const AnalysisModel& model, Axis axis, double diameter,
                     ReductionFactorWorkspace& work) {
  const bool two_d = is_two_dimensional(model);
  work.n = 0;
  double first_along = 0.0;
  const int n_records = std::clamp(model.work.n_piles, 0, kMaxPileGroups);
  for (int r = 0; r < n_records; ++r) {
    const PileData& pile = model.work.piles[r];
    const int n_r = two_d ? static_cast<int>(std::clamp(pile.pile_count, 0.0, 1.0e9)) : 1;
    for (int k = 1; k <= n_r && work.n < ReductionFactorWorkspace::kCapacity; ++k) {
      const double offset = two_d ? row_offset(k, n_r, pile.spacing) : pile.z;
      const double along = axis == Axis::y ? pile.y : offset;
      const double across = axis == Axis::y ? offset : pile.y;
      if (work.n == 0) first_along = along;
      work.along[work.n] = (along - first_along) / diameter;
      work.across[work.n] = across / diameter;
      work.record[work.n] = r;
      ++work.n;
    }
  }
}

// F_i = product over j != i of f_ij, then the mean over each record's piles into `p`.
void record_factors(const AnalysisModel& model, double direction, ReductionFactorWorkspace& work,
                    std::array<double, kMaxPileGroups>& p) {
  for (int i = 0; i < work.n; ++i) {
    double product = 1.0;
    for (int j = 0; j < work.n; ++j) {
      if (j == i) continue;
      product *= pair_reduction_factor(work.along[i] - work.along[j],
                                       work.across[i] - work.across[j], direction);
    }
    work.product[i] = product;
  }
  const int n_records = std::clamp(model.work.n_piles, 0, kMaxPileGroups);
  for (int r = 0; r < n_records; ++r) p[r] = 0.0;
  std::array<int, kMaxPileGroups> count{};
  for (int i = 0; i < work.n; ++i) {
    p[work.record[i]] += work.product[i];
    ++count[work.record[i]];
  }
  // A record with no pile in the list (no piles in its row) is not reduced.
  for (int r = 0; r < n_records; ++r) p[r] = count[r] > 0 ? p[r] / count[r] : 1.0;
}

void compute_factors(AnalysisModel& model, Axis axis, double direction,
                     ReductionFactorWorkspace& work, std::array<double, kMaxPileGroups>& p,
                     std::array<double, kMaxPileGroups>& y) {
  const int n_records = std::clamp(model.work.n_piles, 0, kMaxPileGroups);
  const double diameter = reference_diameter(model);
  for (int r = 0; r < n_records; ++r) y[r] = 1.0;
  // Without a positive reference diameter no spacing can be measured: nothing is reduced.
  if (!(diameter > 0.0)) {
    for (int r = 0; r < n_records; ++r) p[r] = 1.0;
    work.n = 0;
    return;
  }
  build_pile_list(model, axis, diameter, work);
  record_factors(model, direction, work, p);
}

}  // namespace

// Side by side, in line (leading or trailing) or at a skew; 1 beyond the reach of each law.
double pair_reduction_factor(double da, double dc, double direction) {
  const double abs_a = std::fabs(da), abs_c = std::fabs(dc);
  if (abs_a < kSideTolerance) {
    if (abs_c > kSideReach) return 1.0;
    return std::min(1.0, kSideCoefficient * std::pow(abs_c, kSideExponent));
  }
  if (abs_c < kInLineTolerance) {
    if (abs_a > kInLineReach) return 1.0;
    if (da * direction > 0.0)
      return std::min(1.0, kLeadingCoefficient * std::pow(abs_a, kLeadingExponent));
    return std::min(1.0, kTrailingCoefficient * std::pow(abs_a, kTrailingExponent));
  }
  const double s = std::sqrt(da * da + dc * dc);
  if (s > kInLineReach) return 1.0;
  const double theta = std::atan(abs_c / abs_a);
  const double side = std::min(1.0, kSideCoefficient * std::pow(s, kSideExponent));
  const double line = da * direction < 0.0
                          ? std::min(1.0, kTrailingCoefficient * std::pow(s, kTrailingExponent))
                          : std::min(1.0, kLeadingCoefficient * std::pow(s, kLeadingExponent));
  const double a = line * std::cos(theta), c = side * std::sin(theta);
  return std::min(1.0, std::sqrt(a * a + c * c));
}

// Mean over each record's piles of the product of pair factors, movement along Y.
void compute_reduction_factors_y(AnalysisModel& model, double direction,
                                 ReductionFactorWorkspace& work) {
  PileMultipliers& m = model.work.multipliers;
  compute_factors(model, Axis::y, direction, work, m.p_plane, m.y_plane);
}

// The same along Z, into the z pair.
void compute_reduction_factors_z(AnalysisModel& model, double direction,
                                 ReductionFactorWorkspace& work) {
  PileMultipliers& m = model.work.multipliers;
  compute_factors(model, Axis::z, direction, work, m.p_z, m.y_z);
}

// Y factors, copied to the y pair, then Z factors (3D); plane factors (2D); option 1 only.
void prepare_reduction_factors(AnalysisModel& model, double sign_y, double sign_z,
                               ReductionFactorWorkspace& work) {
  if (model.input.control.reduction_factor_option != 1) return;
  compute_reduction_factors_y(model, sign_y, work);
  if (is_two_dimensional(model)) return;
  PileMultipliers& m = model.work.multipliers;
  m.p_y = m.p_plane;
  m.y_y = m.y_plane;
  compute_reduction_factors_z(model, sign_z, work);
}

// P = sqrt((cZ pZ)^2 + (cY pY)^2), Y likewise, into the plane pair.
void combine_reduction_factors(AnalysisModel& model, double cos_y, double cos_z) {
  PileMultipliers& m = model.work.multipliers;
  const int n_records = std::clamp(model.work.n_piles, 0, kMaxPileGroups);
  for (int r = 0; r < n_records; ++r) {
    const double pz = cos_z * m.p_z[r], py = cos_y * m.p_y[r];
    const double yz = cos_z * m.y_z[r], yy = cos_y * m.y_y[r];
    m.p_plane[r] = std::sqrt(pz * pz + py * py);
    m.y_plane[r] = std::sqrt(yz * yz + yy * yy);
  }
}

// Direction cosines of (|uY|, |uZ|), else of (|QY|, |QZ|), else (1, 0).
void refresh_reduction_factors(AnalysisModel& model, double u_y, double u_z, double q_y, double q_z,
                               ReductionFactorWorkspace& work) {
  if (model.input.control.reduction_factor_option == 1) {
    compute_reduction_factors_y(model, u_y >= 0.0 ? 1.0 : -1.0, work);
    PileMultipliers& m = model.work.multipliers;
    m.p_y = m.p_plane;
    m.y_y = m.y_plane;
    compute_reduction_factors_z(model, u_z >= 0.0 ? 1.0 : -1.0, work);
  }
  double a = std::fabs(u_y), b = std::fabs(u_z);
  if (a == 0.0 && b == 0.0) {
    a = std::fabs(q_y);
    b = std::fabs(q_z);
  }
  if (a == 0.0 && b == 0.0) a = 1.0;
  const double rho = std::sqrt(a * a + b * b);
  combine_reduction_factors(model, a / rho, b / rho);
}

// Heading, then per record: 12X, I5, 5X, P-FACTOR and Y-FACTOR as real(12, 4) with 1X between.
void write_reduction_factor_table(const AnalysisModel& model, ReportTarget& reports) {
  static const Layout kHeading{
      R"((/,7X,"REDUCTION FACTORS FOR CLOSELY-SPACED PILE",1X,"GROUPS, COMBINED Y AND Z DIRECTIONS",/,7X,"ESTIMATED USING MOVEMENT IN",1X,"THE DIRECTION OF PILE CAP DISPLACEMENTS",/,7X,"                                 ",/,7X,"     GROUP NO     P-FACTOR     Y-FACTOR        ",/))"};
  ReportNumberWriter writer(reports);
  const PileMultipliers& m = model.work.multipliers;
  const int n_records = std::clamp(model.work.n_piles, 0, kMaxPileGroups);
  for (const int unit : {kOutputUnit, kSummaryUnit}) {
    reports.write(unit, kHeading);
    for (int r = 0; r < n_records; ++r) {
      writer.write_blanks(unit, 12);
      writer.write_int(unit, 5, r + 1);
      writer.write_blanks(unit, 5);
      writer.write_real(unit, 12, 4, m.p_plane[r]);
      writer.write_blanks(unit, 1);
      writer.write_real(unit, 12, 4, m.y_plane[r]);
      writer.end_line(unit);
    }
  }
}

}  // namespace tovek8
