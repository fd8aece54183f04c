// Placement of a pile's nodes along X and its check against the soil profile.
#pragma once

#include "model/analysis_model.h"
#include "report/report_channels.h"
#include "soil/py_generation.h"

namespace tovek8 {

// Status of a pile that reaches below the deepest soil layer (three-dimensional analysis).
inline constexpr int kStatusPileBelowSoil = 3;

// True when the pile's p-y curves are generated from the soil layers: no input p-y curves, or
// the pile's P-Y CURVE negative.
bool pile_uses_generated_py_curves(const AnalysisModel& model, int pile);

// Places the nodes of pile `pile` (1-based): N = INC of its property, h = LENGTH / N,
// X_k = CorX + (k - 1) h for k = -1 .. N + 3. For generated p-y curves it also records each
// layer's first and last real node (a node on a boundary lies in both layers) and checks the
// pile against the soil: a node below the bottom of the deepest layer writes the fatal pile
// length error to the output and runtime files and returns 3. Returns 0 otherwise.
int place_pile_nodes(const AnalysisModel& model, int pile, PileNodeArrays& nodes,
                     ReportTarget& reports);

}  // namespace tovek8
