// The laterally loaded pile solver: set-up, rigidity updates, iteration and results.
#include "pile/pile_solver.h"

#include <algorithm>
#include <cmath>

#include "pile/section_properties.h"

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
    const SectionProperties& section = section_at(prop, ws.x_head, ws.x[s]);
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
  for (PileNodeArray* a : {&ws.x, &ws.y, &ws.z, &ws.y_old, &ws.z_old, &ws.eiz, &ws.eiy, &ws.es,
                           &ws.wy, &ws.wz, &ws.resultant, &ws.curvature}) {
    a->fill(0.0);
  }
  for (RecursionCoefficients* r : {&ws.ry, &ws.rz}) {
    r->a.fill(0.0);
    r->b.fill(0.0);
    r->c.fill(0.0);
  }
  for (int k = -1; k <= n + 3; ++k) ws.x[node_slot(k)] = x_head + (k - 1) * ws.h;
  for (int k = 1; k <= n + 1; ++k) {
    const int s = node_slot(k);
    const SectionProperties& section = section_at(prop, x_head, ws.x[s]);
    ws.eiz[s] = section.EIz;
    ws.eiy[s] = section.EIy;
    if (loads.n_points != 0) {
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
    profile.py[i] = ws.es[s] * ws.y[s];
    profile.pz[i] = ws.es[s] * ws.z[s];
    profile.eiz[i] = ws.eiz[s];
    profile.eiy[i] = ws.eiy[s];

    const SectionProperties& section = section_at(prop, ws.x_head, ws.x[s]);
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
  double load_y = 0.0, load_z = 0.0;
  for (int k = 1; k <= n + 1; ++k) {
    load_y += h * ws.wy[node_slot(k)];
    load_z += h * ws.wz[node_slot(k)];
  }
  profile.forces.vy = end_weighted_sum(profile.py, n + 1, h) - load_y;
  profile.forces.vz = end_weighted_sum(profile.pz, n + 1, h) - load_z;
  profile.forces.mz = mz[0];
  profile.forces.my = my[0];
}

}  // namespace tovek8
