// Preparation of the per-pile working table and the cap dimensions from the input records.
#pragma once

#include "model/analysis_model.h"

namespace tovek8 {

// The cap width the analyses use: WIDTH,ZZ in 2D, sqrt(LENGTH,YY^2 + WIDTH,ZZ^2) in 3D.
void prepare_cap_dimensions(AnalysisModel& model);

// The per-pile table from the group records: pi = 2 asin(1) once the group table is not
// empty, head data, angles in radians (ALPHA, BETA in 3D; SLOPE in 2D), the row's pile count
// (1.0 in 3D), and the p- and y-multipliers of the group records.
void prepare_pile_table(AnalysisModel& model);

}  // namespace tovek8
