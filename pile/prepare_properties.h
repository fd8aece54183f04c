// Preparation of the per-property working tables: length, E, INC, type and section properties.
#pragma once

#include "model/analysis_model.h"

namespace tovek8 {

// Per property: length, E, INC, pile type and, per section, the diameter, area, Iz and Iy
// (0.0491 D^4 when below the small value), E*Iz, E*Iy, GJ, Mn, Vn of its cross section; and the
// smallest INC over all properties.
void prepare_property_tables(AnalysisModel& model);

}  // namespace tovek8
