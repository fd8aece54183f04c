// The laterally loaded pile solver: one pile of the group under a prescribed head motion.
#pragma once

#include "model/analysis_model.h"
#include "pile/beam_column.h"
#include "pile/pile_loads.h"
#include "pile/pile_profile.h"
#include "soil/py_generation.h"

namespace tovek8 {

// Everything one pile analysis works in, sized once for the largest pile (100 increments) and
// passed in: node arrays k = -1 .. N+3 at slot k + 1, the recursion coefficients of both
// directions, the curvature array and the single moment-curvature curve index. Nothing is
// allocated while a pile is solved; one workspace per thread keeps piles independent.
struct PileSolverWorkspace {
  int n = 0;       // increments N
  double h = 0.0;  // increment length
  double x_head = 0.0;
  // X, the deflection handed to the soil (the resultant sqrt(y^2 + z^2)), Es and the layers'
  // first and last nodes, shared with the soil moduli generator.
  PileNodeArrays nodes;
  PileNodeArray y{}, z{};          // deflections
  PileNodeArray y_old{}, z_old{};  // deflections of the previous iteration
  PileNodeArray eiz{}, eiy{};      // rigidities governing y and z
  PileNodeArray wy{}, wz{};        // distributed loads
  RecursionCoefficients ry, rz;
  PileNodeArray curvature{};  // |y''| of the last rigidity update
  int curve_index = 1;        // moment-curvature curve index kept between calls
};

// Curvature phi_k = |(y_{k+1} - 2 y_k + y_{k-1}) / h^2| (0 below 1.0E-15) of the real nodes
// and EIz_k = the secant rigidity of SET NLEIy of the node's section at axial force P; nodes
// whose section has no usable set keep their rigidity.
void update_rigidity_y(const AnalysisModel& model, const PropertyData& prop, double axial,
                       PileSolverWorkspace& ws);

// As update_rigidity_y for the z deflections, SET NLEIz and EIy.
void update_rigidity_z(const AnalysisModel& model, const PropertyData& prop, double axial,
                       PileSolverWorkspace& ws);

// Lays out the pile in the workspace: N = INC, h = LENGTH / N, X_k = x_head + (k - 1) h
// (also in the soil's node arrays, whose layer nodes the caller's node placement keeps), the
// elastic rigidities of the node sections (imaginary nodes take the head and tip values), the
// distributed loads interpolated at the distance (k - 1) h from the head, every other node
// array cleared. Returns false (workspace untouched) when INC is outside 1..100.
bool set_up_pile(const PropertyData& prop, double x_head, const PileLoadTable& loads,
                 PileSolverWorkspace& ws);

// Lateral response of pile `soil.pile` to the prescribed head motion, in local y and z: the
// beam-column solved by elimination and back substitution with secant soil moduli from the
// p-y curves at the resultant deflection, repeated until no real node moves by
// tol_deflection (two iterations at least), then the profile and the head forces.
// `soil` must evaluate ws.nodes. Returns the soil generator's error code (nonzero: the
// analysis stopped at once, nothing else is set). Without closure within max_iter_pile
// iterations: "NO CLOSURE OF A LLP AFTER" to soil.reports, profile.failed and
// soil.pile_failure set, 0 returned and `forces` left as they were. `forces` receives
// (Vy, Vz, Mz_head, My_head) of a converged solution; profile receives every result.
int solve_laterally_loaded_pile(PyContext& soil, const PileHeadMotion& head,
                                const PileLoadTable& loads, PileSolverWorkspace& ws,
                                PileProfile& profile, PileHeadForces& forces);

// Results of the converged deflections in `ws`: slopes (y_{k+1} - y_{k-1}) / 2h, moments
// -EI (y_{k+1} - 2 y_k + y_{k-1}) / h^2, shears slope P - dM/dx, soil reactions Es y, stresses
// |P|/A + sqrt(sigma_y^2 + sigma_z^2) and demand/capacity ratios of every real node, and the
// head forces V = sum w h (p - W) (w = 1/2 at head and tip), M_head = M_1.
void compute_pile_results(const PropertyData& prop, const PileHeadMotion& head, double bending_rf,
                          double shear_rf, const PileSolverWorkspace& ws, PileProfile& profile);

}  // namespace tovek8
