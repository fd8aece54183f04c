// Distributed loads of a load case or combination placed on the nodes of the piles.
#include "loadcases/distributed_loads.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace tovek8 {

namespace {

// A depth within this distance of a set's first or last depth takes that point's load
// (1.0E-8 held in single precision).
constexpr double kSetEndTolerance = 9.99999993922529e-9;

// Adds one distributed load record, times `factor`, to the nodes of the piles it names.
void apply_one_load(const AnalysisModel& model, GroupPileLoads& loads, const DistributedLoad& load,
                    double factor, bool axial_to_head) {
  const bool three_d = !is_two_dimensional(model);
  const bool global = load.axis != 0;
  const PileRange range = distributed_load_piles(load);
  // The pile count is clamped to [0, kMaxPileGroups] before bounding the range: a range ending at
  // 50 on a 12-pile group stops at pile 12.
  const long long last =
      std::min<long long>(range.last, std::clamp(model.work.n_piles, 0, kMaxPileGroups));
  long long p = range.first;
  // Moves p forward by the smallest whole number of steps that reaches 1, keeping the sequence on
  // first + k·step; for first -5 and step 3, (1 + 5 + 2) / 3 = 2 steps of 3 give p = 1.
  if (p < 1) p += (1 - p + range.step - 1) / range.step * range.step;  // first pile of the table
  for (; p <= last; p += range.step) {
    const PileData& pile = model.work.piles[p - 1];
    if (pile.property < 1 || pile.property > std::min(model.input.n_properties, kMaxPileProperties))
      continue;
    const PropertyData& prop = model.work.properties[pile.property - 1];
    const int n = prop.inc;
    // Also keeps the division for h away from a zero or negative increment count.
    if (n < 1 || n > kMaxIncrements) continue;
    const double h = prop.length / n;
    PileLoadTable& table = loads.piles[p - 1];
    // Nodes sit at k·h for k = 0..n: length 10 with 4 increments gives 0, 2.5, 5, 7.5, 10.
    table.n_points = n + 1;
    double previous_axial = 0.0;
    for (int k = 0; k <= n; ++k) {
      const double x = k * h;
      table.x[k] = x;
      const double qy = load.factor_y * factor * interpolate_load_set(model.input, load.set_y, x);
      const double qz = load.factor_z * factor * interpolate_load_set(model.input, load.set_z, x);
      if (!global) {
        // Loads accumulate with +=, so several records and combination members on one pile add up;
        // in local axes there is no axial part.
        table.wy[k] += qy;
        table.wz[k] += qz;
        continue;
      }
      double axial = 0.0;
      if (three_d) {
        const double ca = std::cos(pile.alpha), sa = std::sin(pile.alpha);
        const double horizontal = ca * qy + sa * qz;
        table.wy[k] += std::sin(pile.beta) * horizontal;
        table.wz[k] += -sa * qy + ca * qz;
        axial = std::cos(pile.beta) * horizontal;
      } else {
        table.wy[k] += std::cos(pile.slope) * qy;
        axial = std::sin(pile.slope) * qy;
      }
      // Each segment from node k-1 to node k adds the mean of its end axial loads times h; axial 2
      // and 4 with h 2.5 add 7.5. Node 0 only seeds previous_axial.
      if (axial_to_head && k > 0) {
        loads.head_axial_load[p - 1] += 0.5 * (axial + previous_axial) * h;
        loads.head_axial_given = true;
      }
      previous_axial = axial;
    }
  }
}

}  // namespace

PileRange distributed_load_piles(const DistributedLoad& load) {
  int a = load.ini_pile;
  // An END_PILE of 0 makes the range the single pile INI_PILE.
  int b = load.end_pile == 0 ? a : load.end_pile;
  if (b < a) std::swap(a, b);
  // Widened: the difference of two extreme pile numbers does not fit an int.
  long long step = load.inc_pile == 0 ? (long long)b - a : std::llabs((long long)load.inc_pile);
  if (step == 0) step = 1;
  // Capping the step at kMaxPileGroups + 1 keeps it within int and still takes the loop past every
  // pile of the table after the first.
  return {a, b, int(std::min<long long>(step, kMaxPileGroups + 1LL))};
}

double interpolate_load_set(const InputRecords& input, int set_number, double depth) {
  if (set_number < 1 ||
      set_number > std::min(input.n_distributed_load_sets, kMaxDistributedLoadSets))
    return 0.0;
  const DistributedLoadSet& set = input.distributed_load_sets[set_number - 1];
  const int m = std::min(set.n_points, kMaxSetPoints);
  if (m < 2) return 0.0;
  const auto& d = set.depth;
  const auto& q = set.load;
  // Both end tolerances are tested before the range test, so a depth just outside [d1, dm] by
  // rounding still takes the end load.
  if (std::abs(depth - d[0]) < kSetEndTolerance) return q[0];
  if (std::abs(depth - d[m - 1]) < kSetEndTolerance) return q[m - 1];
  if (depth < d[0] || depth > d[m - 1]) return 0.0;
  for (int i = 0; i + 1 < m; ++i) {
    // Interpolates on the first segment whose upper depth exceeds the depth: with depths 0, 5, 10,
    // loads 1, 3, 7 and depth 7, segment 1 gives 3 + 4 × 2 / 5 = 4.6.
    if (d[i + 1] <= depth) continue;
    return q[i] + (q[i + 1] - q[i]) * (depth - d[i]) / (d[i + 1] - d[i]);
  }
  return 0.0;
}

void clear_pile_loads(GroupPileLoads& loads) {
  for (PileLoadTable& pile : loads.piles) {
    pile.n_points = 0;
    pile.x.fill(0.0);
    pile.wy.fill(0.0);
    pile.wz.fill(0.0);
  }
  loads.head_axial_load.fill(0.0);
}

void apply_distributed_loads(const AnalysisModel& model, GroupPileLoads& loads, int case_number,
                             double factor) {
  // An out-of-range case adds nothing, while both callers below assert the range instead.
  if (case_number < 1 || case_number > kMaxLoadCases) return;
  const LoadCase& lc = model.input.load_cases[case_number - 1];
  const int n = std::clamp(lc.n_distributed, 0, kMaxDistributedLoads);
  for (int i = 0; i < n; ++i)
    apply_one_load(model, loads, lc.distributed[i], factor, lc.global_axial_to_head == 1);
}

void apply_case_distributed_loads(const AnalysisModel& model, GroupPileLoads& loads,
                                  int case_number) {
  assert(case_number >= 1 && case_number <= kMaxLoadCases && "load case number out of range");
  loads.head_axial_given = false;
  // Clearing first is needed because apply_one_load only adds to the tables.
  clear_pile_loads(loads);
  apply_distributed_loads(model, loads, case_number,
                          model.input.load_cases[case_number - 1].scale_factor);
}

void apply_combination_distributed_loads(const AnalysisModel& model, GroupPileLoads& loads,
                                         int combination_number) {
  assert(combination_number >= 1 && combination_number <= kMaxCombinations &&
         "load combination number out of range");
  loads.head_axial_given = false;
  clear_pile_loads(loads);
  const LoadCombination& comb = model.input.combinations[combination_number - 1];
  const int n = std::clamp(comb.n_members, 0, kMaxCombinationMembers);
  for (int j = 0; j < n; ++j) {
    const int c = comb.member_case[j];
    // Member case numbers outside the case table contribute nothing.
    if (c < 1 || c > kMaxLoadCases) continue;
    apply_distributed_loads(model, loads, c,
                            comb.member_factor[j] * model.input.load_cases[c - 1].scale_factor);
  }
}

}  // namespace tovek8
