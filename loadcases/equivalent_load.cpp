// Equivalent concentrated load of a load case or combination at the cap origin.
#include "loadcases/equivalent_load.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace tovek8 {

// Starts from an all-zero load, so any component the loop does not touch comes back as zero.
CapLoad case_load_at_origin(const AnalysisModel& model, int case_number) {
  CapLoad q{};
  // A case number outside 1..kMaxLoadCases returns the zero load, so a combination member that
  // names such a case adds nothing.
  if (case_number < 1 || case_number > kMaxLoadCases) return q;
  const LoadCase& lc = model.input.load_cases[case_number - 1];
  const bool three_d = !is_two_dimensional(model);
  // A negative count gives no loads, and a count above the table never reads past it.
  const int n = std::clamp(lc.n_concentrated, 0, kMaxConcentratedLoads);
  for (int i = 0; i < n; ++i) {
    const ConcentratedLoad& c = lc.concentrated[i];
    q[0] += c.vertical;
    q[1] += c.horizontal_y;
    // In two dimensions Fz, Mx and My stay zero, and only Fx, Fy and Mz collect load.
    if (three_d) {
      q[2] += c.horizontal_z;
      q[3] += c.moment_x + c.horizontal_z * c.y - c.horizontal_y * c.z;
      q[4] += c.moment_y + c.vertical * c.z - c.horizontal_z * c.x;
    }
    q[5] += c.moment_z + c.horizontal_y * c.x - c.vertical * c.y;
  }
  // The scale factor multiplies the sum, lever-arm moments included: a vertical load 10 at y = 2
  // with factor 1.5 gives Fx 15 and Mz -30.
  for (double& v : q) v *= lc.scale_factor;
  return q;
}

void case_equivalent_load(AnalysisModel& model, int case_number) {
  model.current.equivalent_load = case_load_at_origin(model, case_number);
}

void combination_equivalent_load(AnalysisModel& model, int combination_number) {
  assert(combination_number >= 1 && combination_number <= kMaxCombinations &&
         "load combination number out of range");
  const LoadCombination& comb = model.input.combinations[combination_number - 1];
  CapLoad q{};
  const int n = std::clamp(comb.n_members, 0, kMaxCombinationMembers);
  for (int j = 0; j < n; ++j) {
    // Each member's case load already carries that case's scale factor, so the member factor
    // multiplies on top of it.
    const CapLoad member = case_load_at_origin(model, comb.member_case[j]);
    for (int i = 0; i < 6; ++i) q[i] += comb.member_factor[j] * member[i];
  }
  model.current.equivalent_load = q;
}

void add_head_axial_loads(AnalysisModel& model, const GroupPileLoads& loads) {
  // With no head axial load the equivalent load is left exactly as it was.
  if (!loads.head_axial_given) return;
  CapLoad& q = model.current.equivalent_load;
  const bool three_d = !is_two_dimensional(model);
  const int n_piles = std::clamp(model.work.n_piles, 0, kMaxPileGroups);
  for (int p = 0; p < n_piles; ++p) {
    const double axial = loads.head_axial_load[p];
    const PileData& pile = model.work.piles[p];
    // The three factors form a unit vector, since sin²b + cos²b(cos²a + sin²a) = 1, and the
    // moments are the head position crossed with that force.
    if (three_d) {
      const double fx = axial * std::sin(pile.beta);
      const double fy = axial * std::cos(pile.alpha) * std::cos(pile.beta);
      const double fz = axial * std::sin(pile.alpha) * std::cos(pile.beta);
      q[0] += fx;
      q[1] += fy;
      q[2] += fz;
      q[3] += pile.y * fz - pile.z * fy;
      q[4] += pile.z * fx - pile.x * fz;
      q[5] += pile.x * fy - pile.y * fx;
    } else {
      // With axial 100, slope 0 and the head at y = 1.5, this gives fx 100, fy 0 and Mz -150.
      const double fx = axial * std::cos(pile.slope);
      const double fy = axial * std::sin(pile.slope);
      q[0] += fx;
      q[1] += fy;
      q[5] += pile.x * fy - pile.y * fx;
    }
  }
}

}  // namespace tovek8
