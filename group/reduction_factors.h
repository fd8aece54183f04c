// p-multipliers for closely spaced piles from the spacing of every pile pair, measured in
// pile diameters, along and across the direction of movement.
#pragma once

#include <array>

#include "model/analysis_model.h"
#include "report/report_channels.h"

namespace tovek8 {

// Working list of individual piles (one entry per pile of every group record).
struct ReductionFactorWorkspace {
  static constexpr int kCapacity = kMaxPileGroups;
  int n = 0;
  std::array<double, kCapacity> along{};    // a: offset along the movement / diameter
  std::array<double, kCapacity> across{};   // c: offset across the movement / diameter
  std::array<int, kCapacity> record{};      // group record of the pile (index)
  std::array<double, kCapacity> product{};  // F: product of the pair factors
};

// The pair factor f of pile i with respect to pile j, offsets in diameters (da = a_i - a_j,
// dc = c_i - c_j), d the sign of the movement: side by side min(1, 0.64|dc|^0.34) (1 beyond 5);
// in line leading min(1, 0.7|da|^0.26), trailing min(1, 0.48|da|^0.38) (1 beyond 8); at a skew
// min(1, sqrt((bl cos t)^2 + (bs sin t)^2)) on the spacing s, t = atan(|dc|/|da|) (1 beyond 8).
double pair_reduction_factor(double da, double dc, double direction);

// p-multiplier of every group record for movement along global Y with sign `direction`
// (+1 or -1): the mean over the record's piles of the product of the pair factors; written to
// the plane p-multipliers, the plane y-multipliers set to 1.0.
void compute_reduction_factors_y(AnalysisModel& model, double direction,
                                 ReductionFactorWorkspace& work);

// The same for movement along global Z (a = Z offset, c = Y offset), written to the z pair.
void compute_reduction_factors_z(AnalysisModel& model, double direction,
                                 ReductionFactorWorkspace& work);

// The factors of the input preparation with `reduction_factor_option` 1, for the signs of the
// load of case 1: in 3D along Y with sign_y into the plane and y pairs and along Z with sign_z
// into the z pair; in 2D along the plane with sign_y into the plane pair. Other options keep
// the factors of the group records.
void prepare_reduction_factors(AnalysisModel& model, double sign_y, double sign_z,
                               ReductionFactorWorkspace& work);

// Plane pair = sqrt((cZ pZ)^2 + (cY pY)^2) and sqrt((cZ yZ)^2 + (cY yY)^2), (cY, cZ) the
// direction cosines of the movement, for every group record.
void combine_reduction_factors(AnalysisModel& model, double cos_y, double cos_z);

// Refreshes the multipliers from the cap movement (uY, uZ) or, when both are 0, from the loads
// (QY, QZ): with option 1 both directional tables are recomputed with the signs of uY and uZ;
// then the plane pair is the combination with the direction cosines.
void refresh_reduction_factors(AnalysisModel& model, double u_y, double u_z, double q_y, double q_z,
                               ReductionFactorWorkspace& work);

// The table "REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS, COMBINED Y AND Z DIRECTIONS"
// of the plane pair, to the output file and the output summary file.
void write_reduction_factor_table(const AnalysisModel& model, ReportTarget& reports);

}  // namespace tovek8
