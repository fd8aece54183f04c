// Distributed loads of a load case or combination placed on the nodes of the piles.
#pragma once

#include "loadcases/group_pile_loads.h"
#include "model/analysis_model.h"

namespace tovek8 {

// The piles a distributed load acts on: first, first + step, ... up to last.
struct PileRange {
  int first = 0;
  int last = 0;
  int step = 1;
};

// a = INI_PILE, b = END_PILE (a when 0), exchanged when b < a; step INC_PILE, or when 0,
// b - a (1 when a == b). A negative INC_PILE steps by its magnitude.
PileRange distributed_load_piles(const DistributedLoad& load);

// Load per unit length of distributed-load set `set_number` at `depth` below the pile head:
// q1 or qm within 1.0E-8 of the first or last depth, linear inside [d1, dm], 0 outside, and 0
// for a set number outside the sets given or a set of fewer than 2 points.
double interpolate_load_set(const InputRecords& input, int set_number, double depth);

// Every pile: head axial load 0, no loaded nodes, every node load 0 (head_axial_given is kept).
void clear_pile_loads(GroupPileLoads& loads);

// Adds `factor` times the distributed loads of case `case_number` to the pile nodes: in local
// axes wy += FACTOR_Y f q(SET_Y), wz += FACTOR_Z f q(SET_Z); in global axes (0, qy, qz) is
// rotated into the pile's axes (3D: h = cos a qy + sin a qz, wy += sin b h,
// wz += -sin a qy + cos a qz, axial cos b h; 2D: wy += cos s qy, axial sin s qy) and, when the
// case's global_axial_to_head is 1, the axial load integrated by the trapezoid rule is carried to
// the pile head. Piles outside the group table and piles of an unusable property are skipped.
void apply_distributed_loads(const AnalysisModel& model, GroupPileLoads& loads, int case_number,
                             double factor);

// head_axial_given = false, clear_pile_loads, apply_distributed_loads(k, scale_factor of k).
void apply_case_distributed_loads(const AnalysisModel& model, GroupPileLoads& loads,
                                  int case_number);

// head_axial_given = false, clear_pile_loads, then for each member case c with factor m:
// apply_distributed_loads(c, m * scale_factor of c).
void apply_combination_distributed_loads(const AnalysisModel& model, GroupPileLoads& loads,
                                         int combination_number);

}  // namespace tovek8
