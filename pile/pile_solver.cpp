// The laterally loaded pile solver: set-up, rigidity updates, iteration and results.
#include "pile/pile_solver.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "pile/section_properties.h"
#include "report/layout.h"
#include "soil/soil_profile.h"

namespace tovek8 {

namespace {

// Curvatures below this are taken as zero (1.0E-15 held in single precision).
constexpr double kCurvatureFloor = 1.0000000036274937e-15;
// Nominal capacities up to this are taken as absent (1.0E-14 held in single precision).
constexpr double kCapacityFloor = 9.9999998245167e-15;

// The secant rigidities of one direction from its curvatures; `set_of` picks SET NLEIy or
// SET NLEIz of a section.
template <class SetOf>
void update_rigidity(const AnalysisModel& model, const PropertyData& prop, double axial,
                     const PileNodeArray& d, PileNodeArray& ei, PileSolverWorkspace& ws,
                     SetOf set_of) {
  const double h2 = ws.h * ws.h;
  for (int k = 1; k <= ws.n + 1; ++k) {
    const int s = node_slot(k);
    double phi = std::abs((d[s + 1] - 2.0 * d[s] + d[s - 1]) / h2);
    if (phi < kCurvatureFloor) phi = 0.0;
    ws.curvature[s] = phi;
    const SectionProperties& section = section_at(prop, ws.x_head, ws.nodes.x[s]);
    const MomentCurvatureSet* set = moment_curvature_set(model.input, set_of(section));
    if (set == nullptr) continue;
    set_secant_rigidity(*set, axial, phi, ei[s], ws.curve_index);
  }
}

// sum_k weight_k h v_k with weight 1/2 at the head and the tip.
double end_weighted_sum(const std::array<double, kMaxNodes>& v, int n_nodes, double h) {
  double sum = 0.0;
  for (int i = 0; i < n_nodes; ++i) {
    const double weight = (i == 0 || i == n_nodes - 1) ? 0.5 : 1.0;
    sum += weight * h * v[i];
  }
  return sum;
}

// demand / capacity / resistance factor, 0 without a capacity or a factor.
double demand_capacity(double demand, double capacity, double resistance_factor) {
  if (!(capacity > kCapacityFloor) || !(resistance_factor > 0.0)) return 0.0;
  return demand / capacity / resistance_factor;
}

// The pile's property set, or nullptr when its number names none.
const PropertyData* pile_property(const AnalysisModel& model, int property) {
  const int n = std::clamp(model.input.n_properties, 0, kMaxPileProperties);
  if (property < 1 || property > n) return nullptr;
  return &model.work.properties[property - 1];
}

// First-iteration modulus of generated curves: 0 above the top of the first soil layer,
// otherwise k(d) d with d = X - GROUND and k the subgrade modulus profile.
void initial_soil_moduli(const AnalysisModel& model, double ground, PileSolverWorkspace& ws) {
  const SoilProfile& soil = model.work.soil;
  const bool has_layers = soil.ns > 0;
  for (int k = 1; k <= ws.n + 1; ++k) {
    const int s = node_slot(k);
    const double x = ws.nodes.x[s];
    if (!has_layers || x < soil.x[0]) {
      ws.nodes.es[s] = 0.0;
      continue;
    }
    const double d = x - ground;
    ws.nodes.es[s] = profile_k(soil, d) * d;
  }
}

// Every real node moved by less than the tolerance in both directions.
bool deflections_converged(const PileSolverWorkspace& ws, double tolerance) {
  for (int k = 1; k <= ws.n + 1; ++k) {
    const int s = node_slot(k);
    if (!(std::abs(ws.y[s] - ws.y_old[s]) < tolerance)) return false;
    if (!(std::abs(ws.z[s] - ws.z_old[s]) < tolerance)) return false;
  }
  return true;
}

const Layout kNoClosure{
    R"((/,/,5X,"** WARNING **  ","NO CLOSURE OF A LLP AFTER ",I5,2X,"ITERATIONS",10X,"PILE GROUP",I5))"};

}  // namespace

// phi = |y''|, EIz from SET NLEIy.
void update_rigidity_y(const AnalysisModel& model, const PropertyData& prop, double axial,
                       PileSolverWorkspace& ws) {
  update_rigidity(model, prop, axial, ws.y, ws.eiz, ws,
                  [](const SectionProperties& s) { return s.set_nlei_y; });
}

// phi = |z''|, EIy from SET NLEIz.
void update_rigidity_z(const AnalysisModel& model, const PropertyData& prop, double axial,
                       PileSolverWorkspace& ws) {
  update_rigidity(model, prop, axial, ws.z, ws.eiy, ws,
                  [](const SectionProperties& s) { return s.set_nlei_z; });
}

// h = L / N, X_k = x_head + (k - 1) h, EI of the node sections, W at (k - 1) h.
bool set_up_pile(const PropertyData& prop, double x_head, const PileLoadTable& loads,
                 PileSolverWorkspace& ws) {
  const int n = prop.inc;
  if (n < 1 || n > kMaxIncrements) return false;
  ws.n = n;
  ws.h = prop.length / n;
  ws.x_head = x_head;
  for (PileNodeArray* a : {&ws.nodes.x, &ws.nodes.deflection, &ws.nodes.es, &ws.y, &ws.z, &ws.y_old,
                           &ws.z_old, &ws.eiz, &ws.eiy, &ws.wy, &ws.wz, &ws.curvature}) {
    a->fill(0.0);
  }
  for (RecursionCoefficients* r : {&ws.ry, &ws.rz}) {
    r->a.fill(0.0);
    r->b.fill(0.0);
    r->c.fill(0.0);
  }
  ws.nodes.nn = n + 1;
  ws.nodes.h = ws.h;
  for (int k = -1; k <= n + 3; ++k) ws.nodes.x[node_slot(k)] = x_head + (k - 1) * ws.h;
  for (int k = 1; k <= n + 1; ++k) {
    const int s = node_slot(k);
    const SectionProperties& section = section_at(prop, x_head, ws.nodes.x[s]);
    ws.eiz[s] = section.EIz;
    ws.eiy[s] = section.EIy;
    if (loads.n_points != 0) {
      // The load table gives distances from the head, so each node is looked up at its own.
      const PileLoadAt w = interpolate_pile_load(loads, (k - 1) * ws.h);
      ws.wy[s] = w.wy;
      ws.wz[s] = w.wz;
    }
  }
  for (int k : {-1, 0}) {
    ws.eiz[node_slot(k)] = ws.eiz[node_slot(1)];
    ws.eiy[node_slot(k)] = ws.eiy[node_slot(1)];
  }
  for (int k : {n + 2, n + 3}) {
    ws.eiz[node_slot(k)] = ws.eiz[node_slot(n + 1)];
    ws.eiy[node_slot(k)] = ws.eiy[node_slot(n + 1)];
  }
  return true;
}

// Slopes, moments, shears, soil reactions, stresses and demand/capacity of k = 1..N+1.
void compute_pile_results(const PropertyData& prop, const PileHeadMotion& head, double bending_rf,
                          double shear_rf, const PileSolverWorkspace& ws, PileProfile& profile) {
  const int n = ws.n;
  const double h = ws.h;
  const double h2 = h * h;
  const double axial = head.axial;
  profile.n_nodes = n + 1;
  profile.h = h;
  profile.head = head;
  // Moments of nodes 1..N+2: the one of the imaginary node N+2 (tip rigidity) serves only the
  // shear at the tip.
  std::array<double, kMaxNodes + 1> mz{}, my{};
  for (int k = 1; k <= n + 2; ++k) {
    const int s = node_slot(k);
    mz[k - 1] = -ws.eiz[s] * (ws.y[s + 1] - 2.0 * ws.y[s] + ws.y[s - 1]) / h2;
    my[k - 1] = -ws.eiy[s] * (ws.z[s + 1] - 2.0 * ws.z[s] + ws.z[s - 1]) / h2;
  }
  for (int k = 1; k <= n + 1; ++k) {
    const int s = node_slot(k);
    const int i = k - 1;
    profile.offset[i] = (k - 1) * h;
    profile.y[i] = ws.y[s];
    profile.z[i] = ws.z[s];
    profile.slope_y[i] = (ws.y[s + 1] - ws.y[s - 1]) / (2.0 * h);
    profile.slope_z[i] = (ws.z[s + 1] - ws.z[s - 1]) / (2.0 * h);
    profile.mz[i] = mz[i];
    profile.my[i] = my[i];
    if (k == 1) {
      profile.vy[i] = profile.slope_y[i] * axial - (mz[1] - mz[0]) / h;
      profile.vz[i] = profile.slope_z[i] * axial - (my[1] - my[0]) / h;
    } else {
      profile.vy[i] = profile.slope_y[i] * axial - (mz[i + 1] - mz[i - 1]) / (2.0 * h);
      profile.vz[i] = profile.slope_z[i] * axial - (my[i + 1] - my[i - 1]) / (2.0 * h);
    }
    profile.py[i] = ws.nodes.es[s] * ws.y[s];
    profile.pz[i] = ws.nodes.es[s] * ws.z[s];
    profile.eiz[i] = ws.eiz[s];
    profile.eiy[i] = ws.eiy[s];

    const SectionProperties& section = section_at(prop, ws.x_head, ws.nodes.x[s]);
    // A section without area or moment of inertia carries no stress of that kind (rather
    // than an infinite one).
    const double sigma_z = section.Iz != 0.0 ? mz[i] * section.diameter / (2.0 * section.Iz) : 0.0;
    const double sigma_y = section.Iy != 0.0 ? my[i] * section.diameter / (2.0 * section.Iy) : 0.0;
    const double axial_stress = section.area != 0.0 ? std::abs(axial) / section.area : 0.0;
    profile.stress[i] = axial_stress + std::sqrt(sigma_y * sigma_y + sigma_z * sigma_z);
    profile.bending_dc[i] =
        demand_capacity(std::sqrt(my[i] * my[i] + mz[i] * mz[i]), section.Mn, bending_rf);
    profile.shear_dc[i] =
        demand_capacity(std::sqrt(profile.vy[i] * profile.vy[i] + profile.vz[i] * profile.vz[i]),
                        section.Vn, shear_rf);
  }
  // The distributed load is summed with the same end weights as the soil reaction, so that a
  // load w on a pile of length L counts as w L (a full weight at the head and the tip would
  // add one increment's load, w h, to the head force).
  std::array<double, kMaxNodes> wy{}, wz{};
  for (int k = 1; k <= n + 1; ++k) {
    wy[k - 1] = ws.wy[node_slot(k)];
    wz[k - 1] = ws.wz[node_slot(k)];
  }
  profile.forces.vy = end_weighted_sum(profile.py, n + 1, h) - end_weighted_sum(wy, n + 1, h);
  profile.forces.vz = end_weighted_sum(profile.pz, n + 1, h) - end_weighted_sum(wz, n + 1, h);
  profile.forces.mz = mz[0];
  profile.forces.my = my[0];
}

// Set-up, first moduli, then elimination in y and z, rigidity update, convergence test and
// new moduli at the resultant deflection, until closure; then the results.
int solve_laterally_loaded_pile(PyContext& soil, const PileHeadMotion& head,
                                const PileLoadTable& loads, PileSolverWorkspace& ws,
                                PileProfile& profile, PileHeadForces& forces) {
  assert(&soil.nodes == &ws.nodes && "the soil context must evaluate the workspace's nodes");
  assert(soil.pile >= 1 && soil.pile <= kMaxPileGroups && "pile number out of range");
  const AnalysisModel& model = soil.model;
  const int pile = soil.pile;
  const PileData& data = model.work.piles[pile - 1];
  profile.pile = pile;
  profile.failed = false;
  profile.iterations = 1;
  const PropertyData* prop = pile_property(model, data.property);
  if (prop == nullptr || !set_up_pile(*prop, data.x, loads, ws)) {
    // No property, or no increments to lay the pile out on: nothing can be solved.
    profile.failed = true;
    soil.pile_failure = 1;
    return 0;
  }
  const int n = ws.n;
  const double h = ws.h;
  const double axial = head.axial;
  const CurrentCaseSettings& settings = model.current;
  const bool input_curves = model.input.control.py_curves_option == 1 && data.py_curve >= 0;
  const bool nonlinear_ei = model.input.control.mc_option == 1;

  int iterations = 1;
  if (input_curves) {
    pile_input_curves_py(soil);  // at zero deflection: the set-up cleared them
  } else {
    initial_soil_moduli(model, data.ground, ws);
  }
  for (;;) {
    ws.y_old = ws.y;
    ws.z_old = ws.z;
    solve_beam_column(
        n, h, axial, ws.eiz, ws.nodes.es, ws.wy,
        head_recursion(data.connect_y, head.yt, head.sy, data.spring_y, ws.eiz[node_slot(1)], h),
        ws.ry, ws.y);
    solve_beam_column(
        n, h, axial, ws.eiy, ws.nodes.es, ws.wz,
        head_recursion(data.connect_z, head.zt, head.sz, data.spring_z, ws.eiy[node_slot(1)], h),
        ws.rz, ws.z);
    if (nonlinear_ei) {
      update_rigidity_y(model, *prop, axial, ws);
      update_rigidity_z(model, *prop, axial, ws);
    }
    // A closure at the first iteration does not count: two iterations at least.
    if (iterations >= 2 && deflections_converged(ws, settings.tol_deflection)) break;
    ++iterations;
    profile.iterations = iterations;
    if (iterations > settings.max_iter_pile) {
      soil.reports.write(kOutputUnit, kNoClosure, settings.max_iter_pile, pile);
      soil.reports.write(kRuntimeUnit, kNoClosure, settings.max_iter_pile, pile);
      profile.failed = true;
      soil.pile_failure = 1;
      return 0;
    }
    for (int s = 0; s < kMaxPileNodeSlots; ++s)
      ws.nodes.deflection[s] = std::sqrt(ws.z[s] * ws.z[s] + ws.y[s] * ws.y[s]);
    soil.settings.smallest_deflection = kSmallestDeflection;
    if (input_curves) {
      pile_input_curves_py(soil);
    } else {
      int error = 0;
      generate_soil_moduli(soil, error);
      if (error != 0) return error;
    }
  }
  compute_pile_results(*prop, head, settings.bending_rf, settings.shear_rf, ws, profile);
  forces = profile.forces;
  return 0;
}

}  // namespace tovek8
