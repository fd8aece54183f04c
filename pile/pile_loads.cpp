// Interpolation of a pile's distributed-load table along the pile.
#include "pile/pile_loads.h"

#include <algorithm>
#include <cmath>

namespace tovek8 {

namespace {
// Intervals shorter than this take the mean of their end values instead of a slope.
constexpr double kShortInterval = 1.0e-5;
}  // namespace

// w(s) = w_a + (s - x_a) (w_b - w_a) / (x_b - x_a) in the interval [x_a, x_b] holding s.
PileLoadAt interpolate_pile_load(const PileLoadTable& table, double s) {
  const int n = std::clamp(table.n_points, 0, kMaxNodes);
  if (n == 0 || s < table.x[0] || s > table.x[n - 1]) return {};
  if (n == 1) {
    // A single point: a degenerate interval of zero length, which takes its (mean) value.
    return {table.wy[0], table.wz[0]};
  }
  int a = 0;
  while (a + 2 < n && s > table.x[a + 1]) ++a;
  const int b = a + 1;
  const double span = table.x[b] - table.x[a];
  if (std::abs(span) < kShortInterval) {
    return {0.5 * (table.wy[a] + table.wy[b]), 0.5 * (table.wz[a] + table.wz[b])};
  }
  const double t = (s - table.x[a]) / span;
  return {table.wy[a] + t * (table.wy[b] - table.wy[a]),
          table.wz[a] + t * (table.wz[b] - table.wz[a])};
}

}  // namespace tovek8
