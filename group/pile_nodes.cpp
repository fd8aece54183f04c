// Placement of a pile's nodes along X, the layers each node lies in, and the soil check.
#include "group/pile_nodes.h"

#include <algorithm>
#include <cmath>

#include "group/group_messages.h"

namespace tovek8 {

namespace {

// Nodes meant to lie on a layer boundary (or at the bottom of the profile) may miss it by the
// rounding of CorX + (k - 1) LENGTH / N: positions are compared with this relative allowance.
constexpr double kPositionAllowance = 1.0e-9;

}  // namespace

bool pile_uses_generated_py_curves(const AnalysisModel& model, int pile) {
  return model.input.control.py_curves_option != 1 || model.work.piles[pile - 1].py_curve < 0;
}

// X_k = CorX + (k - 1) h; layer L holds the nodes with top_L <= X_k <= bottom_L.
int place_pile_nodes(const AnalysisModel& model, int pile, PileNodeArrays& nodes,
                     ReportTarget& reports) {
  const PileData& data = model.work.piles[pile - 1];
  const int property = data.property;
  const double length = property >= 1 && property <= kMaxPileProperties
                            ? model.work.properties[property - 1].length
                            : 0.0;
  const int n =
      property >= 1 && property <= kMaxPileProperties ? model.work.properties[property - 1].inc : 0;
  nodes.layer_first.fill(0);
  nodes.layer_last.fill(0);
  // A pile without a usable number of increments cannot be laid out in the soil.
  if (n < 1 || n > kMaxIncrements) {
    nodes.nn = 0;
    write_pile_length_error(reports, model, length);
    return kStatusPileBelowSoil;
  }
  nodes.nn = n + 1;
  nodes.h = length / n;
  for (int k = -1; k <= n + 3; ++k) nodes.x_at(k) = data.x + (k - 1) * nodes.h;
  if (!pile_uses_generated_py_curves(model, pile)) return 0;

  const int n_layers = std::clamp(model.input.n_layers, 0, kMaxSoilLayers);
  double deepest = -HUGE_VAL;
  for (int l = 0; l < n_layers; ++l) deepest = std::max(deepest, model.input.layers[l].x_bottom);
  const double allowance = kPositionAllowance * (std::fabs(data.x) + std::fabs(length) + 1.0);
  for (int k = 1; k <= nodes.nn; ++k) {
    const double x = nodes.x_at(k);
    if (n_layers == 0 || x > deepest + allowance) {
      write_pile_length_error(reports, model, length);
      return kStatusPileBelowSoil;
    }
    for (int l = 0; l < n_layers; ++l) {
      const SoilLayer& layer = model.input.layers[l];
      if (x < layer.x_top - allowance || x > layer.x_bottom + allowance) continue;
      if (nodes.layer_first[l] == 0) nodes.layer_first[l] = k;
      nodes.layer_last[l] = k;
    }
  }
  return 0;
}

}  // namespace tovek8
