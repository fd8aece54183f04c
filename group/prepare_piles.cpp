// Preparation of the per-pile working table and the cap dimensions from the input records.
#include "group/prepare_piles.h"

#include <cassert>
#include <cmath>

namespace tovek8 {

namespace {

// Divides by the model's degrees-per-half-turn constant and uses constants.pi, which
// prepare_pile_table sets before its loop calls this; with 180 per half turn, 30 degrees gives
// about 0.5236.
double to_radians(const AnalysisModel& model, double degrees) {
  return degrees * model.constants.pi / model.constants.degrees_per_half_turn;
}

// The pile's head data, property and curve numbers, common to both analysis types.
PileData pile_data_from_group(const PileGroup& g) {
  // Angles, pile count and multipliers are not copied here; prepare_pile_table fills them per
  // analysis type.
  PileData p;
  p.x = g.x;
  p.y = g.y;
  p.z = g.z;
  p.connect_y = g.connect_y;
  p.connect_z = g.connect_z;
  p.spring_y = g.spring_y;
  p.spring_z = g.spring_z;
  p.ground = g.ground;
  p.property = g.property;
  p.py_curve = g.py_curve;
  p.ls_curve = g.ls_curve;
  p.tr_curve = g.tr_curve;
  p.axial_force_factor = g.axial_force_factor;
  p.spacing = g.spacing;
  return p;
}

}  // namespace

void prepare_cap_dimensions(AnalysisModel& model) {
  const PileCap& cap = model.input.cap;
  // In 3D the diagonal is used: LENGTH 3 and WIDTH 4 give 5.
  model.work.cap_width =
      is_two_dimensional(model)
          ? cap.cap_width
          : std::sqrt(cap.cap_length * cap.cap_length + cap.cap_width * cap.cap_width);
}

void prepare_pile_table(AnalysisModel& model) {
  const InputRecords& in = model.input;
  assert(in.n_groups >= 0 && in.n_groups <= kMaxPileGroups &&
         "group count beyond the capacity of the model");
  WorkingTables& work = model.work;
  work.n_piles = in.n_groups;
  // With no groups pi is left as it was, which is harmless because to_radians is only called
  // inside the loop.
  if (in.n_groups > 0) model.constants.pi = 2.0 * std::asin(1.0);
  const bool two_d = is_two_dimensional(model);
  for (int i = 0; i < in.n_groups; ++i) {
    const PileGroup& g = in.groups[i];
    PileData& p = work.piles[i];
    p = pile_data_from_group(g);
    // The plane pair takes the Y factors in both 2D and 3D.
    work.multipliers.p_plane[i] = g.p_factor_y;
    work.multipliers.y_plane[i] = g.y_factor_y;
    if (two_d) {
      p.slope = to_radians(model, g.slope);
      p.pile_count = static_cast<double>(g.pile_count);
      // Skipping the rest leaves ALPHA, BETA and the y/z multipliers untouched in 2D.
      continue;
    }
    p.alpha = to_radians(model, g.alpha);
    p.beta = to_radians(model, g.beta);
    p.pile_count = 1.0;
    work.multipliers.p_y[i] = g.p_factor_y;
    work.multipliers.y_y[i] = g.y_factor_y;
    work.multipliers.p_z[i] = g.p_factor_z;
    work.multipliers.y_z[i] = g.y_factor_z;
  }
}

}  // namespace tovek8
