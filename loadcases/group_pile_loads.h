// The distributed loads on every pile of the group for the analysis being run.
#pragma once

#include <array>

#include "model/input_records.h"
#include "pile/pile_loads.h"

namespace tovek8 {

// The distributed-load table of every pile (index = group number - 1), with the axial component
// of global distributed loads carried to each pile head. The cap analysis reads `piles`; the
// head axial loads go into the equivalent load at the origin (add_head_axial_loads).
struct GroupPileLoads {
  std::array<PileLoadTable, kMaxPileGroups> piles{};
  std::array<double, kMaxPileGroups> head_axial_load{};  // along the pile axis, at its head
  bool head_axial_given = false;  // a global load of the analysis put axial load on a head
};

}  // namespace tovek8
