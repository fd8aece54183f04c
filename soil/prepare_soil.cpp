// Preparation of the soil profile and of the working input p-y curves from the input records.
#include "soil/prepare_soil.h"

#include <cassert>
#include <initializer_list>

namespace tovek8 {

namespace {

constexpr unsigned value_bits(std::initializer_list<int> positions) {
  unsigned bits = 0;
  for (int p : positions) bits |= 1u << p;
  return bits;
}

// The property values each soil model does not use (bit k for value k), zeroed for the
// layer's two points; index = soil model code, 1..11. Other codes keep every value.
constexpr unsigned kZeroedValues[] = {
    0,
    value_bits({kFrictionAngle, kSubgradeModulus, kRqd}),                   // 1 soft clay
    value_bits({kFrictionAngle, kRqd}),                                     // 2 stiff clay, below
    value_bits({kFrictionAngle, kSubgradeModulus, kRqd}),                   // 3 stiff clay, above
    value_bits({kCohesion, kRockModulus, kStrain50, kRqd}),                 // 4 sand
    value_bits({kCohesion, kFrictionAngle, kSubgradeModulus, kRockModulus,  // 5 user curves
                kStrain50, kRqd}),
    value_bits({kFrictionAngle, kSubgradeModulus, kRockModulus, kRqd}),     // 6 vuggy limestone
    value_bits({kRockModulus, kStrain50}),                                  // 7 silt
    value_bits({kCohesion, kRockModulus, kStrain50, kRqd}),                 // 8 API sand
    value_bits({kFrictionAngle, kSubgradeModulus}),                         // 9 weak rock
    value_bits({kFrictionAngle, kRqd}),                                     // 10 stiff clay, k
    value_bits({kCohesion, kFrictionAngle, kSubgradeModulus, kRockModulus,  // 11 liquefied sand
                kStrain50, kRqd}),
};
// Vuggy limestone carries a fixed strain at 50% stress, 5.0E-4 held in single precision.
constexpr int kVuggyLimestone = 6;
constexpr double kVuggyLimestoneStrain50 = static_cast<double>(5.0e-4F);

// One profile point from a layer's property values after the zeroing of its soil model.
void set_profile_point(AnalysisModel& model, int i, double x, int code,
                       const std::array<double, kMaxPropertyValues>& input) {
  std::array<double, kMaxPropertyValues + 1> v{};  // 1-based
  for (int k = 1; k <= kMaxPropertyValues; ++k) v[k] = input[k - 1];
  if (code >= 1 && code <= 11) {
    for (int k = 1; k <= kMaxPropertyValues; ++k)
      if ((kZeroedValues[code] & (1u << k)) != 0) v[k] = 0.0;
  }
  if (code == kVuggyLimestone) v[kStrain50] = kVuggyLimestoneStrain50;

  SoilProfile& s = model.work.soil;
  s.x[i] = x;
  s.unit_weight[i] = v[kUnitWeight];
  s.c[i] = v[kCohesion];
  s.phi[i] = v[kFrictionAngle] * model.constants.pi / model.constants.degrees_per_half_turn;
  s.k[i] = v[kSubgradeModulus];
  s.Er[i] = v[kRockModulus];
  s.e50[i] = v[kStrain50];
  s.rqd[i] = v[kRqd];
  s.side_friction[i] = v[kSideFriction];
  s.tip_resistance[i] = v[kTipResistance];
}

}  // namespace

void prepare_soil_profile(AnalysisModel& model) {
  const InputRecords& in = model.input;
  assert(in.n_layers >= 0 && in.n_layers <= kMaxSoilLayers &&
         "layer count beyond the capacity of the model");
  model.work.soil = SoilProfile{};
  model.work.soil.ns = 2 * in.n_layers;
  for (int l = 0; l < in.n_layers; ++l) {
    const SoilLayer& layer = in.layers[l];
    set_profile_point(model, 2 * l, layer.x_top, layer.soil_model, layer.top);
    set_profile_point(model, 2 * l + 1, layer.x_bottom, layer.soil_model, layer.bottom);
  }
}

void prepare_input_py_curves(AnalysisModel& model) {
  const InputRecords& in = model.input;
  model.work.n_py_curve_sets = 0;
  if (in.control.py_curves_option != 1) return;
  const int n_sets = in.n_py_curve_sets < 0 ? 0 : in.n_py_curve_sets;
  assert(n_sets <= kMaxPyCurveSets && "p-y curve sets beyond the capacity");
  model.work.n_py_curve_sets = n_sets;
  for (int s = 0; s < n_sets; ++s) model.work.py_curves[s] = in.py_curve_sets[s];
}

}  // namespace tovek8
