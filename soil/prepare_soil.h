// Preparation of the soil profile and of the working input p-y curves from the input records.
#pragma once

#include "model/analysis_model.h"

namespace tovek8 {

// Positions (1-based, as the input gives them) of the property values of a soil layer.
enum SoilValue : int {
  kUnitWeight = 1,
  kCohesion = 2,
  kFrictionAngle = 3,
  kSubgradeModulus = 4,
  kRockModulus = 5,
  kStrain50 = 6,
  kRqd = 7,
  kSideFriction = 8,
  kTipResistance = 9,
};

// Two profile points per layer, top then bottom (NS = 2 x layers), each with the layer's
// property values after the zeroing of the values its soil model does not use, vuggy
// limestone's fixed strain at 50% stress, and the friction angle in radians (model pi).
void prepare_soil_profile(AnalysisModel& model);

// The input p-y curve sets as the working curve sets (when py_curves_option is 1).
void prepare_input_py_curves(AnalysisModel& model);

}  // namespace tovek8
