// The distributed lateral load on one pile for the analysis being run, node by node.
#pragma once

#include <array>

#include "model/input_records.h"

namespace tovek8 {

// Distributed load table of one pile for the current load case or combination, filled by the
// load case driver: n_points = 0 for a pile without distributed load, otherwise one point per
// node (INC + 1) with its distance from the pile head and the load per unit length in the
// pile's local y and z directions.
struct PileLoadTable {
  int n_points = 0;
  std::array<double, kMaxNodes> x{};   // distance along the pile from its head
  std::array<double, kMaxNodes> wy{};  // load per unit length, local y
  std::array<double, kMaxNodes> wz{};  // load per unit length, local z

  void clear() { n_points = 0; }
};

// Distributed load of one pile at a distance from its head.
struct PileLoadAt {
  double wy = 0.0;
  double wz = 0.0;
};

// Linear interpolation of the table at distance s from the head: 0 above the first point and
// below the last; in an interval shorter than 1.0E-5 the mean of its two end values.
PileLoadAt interpolate_pile_load(const PileLoadTable& table, double s);

}  // namespace tovek8
