// Pile forces at the cap for a cap displacement, tangent stiffness by central differences,
// and the passive resistance of an embedded cap.
#include "group/pile_analysis.h"

#include <algorithm>
#include <cmath>

#include "group/transforms.h"

namespace tovek8 {

namespace {

// Single-precision thresholds of the embedded cap.
constexpr double kCapBelowGround = -9.999999974752427E-7;   // -1.0E-6
constexpr double kNoLateralMovement = 9.9999998245167E-15;  // 1.0E-14

constexpr double perturbation(std::size_t j) {
  return j < 3 ? kTranslationPerturbation : kRotationPerturbation;
}

int pile_total(const AnalysisModel& model) {
  return std::clamp(model.work.n_piles, 0, kMaxPileGroups);
}

Matrix6 head_transform(const PileData& p) {
  return cap_to_head_transform(p.x, p.y, p.z);
}

// K = 0.5 (F+ - F-) / delta, column by column.
void central_difference(const std::array<Vector6, 6>& plus, const std::array<Vector6, 6>& minus,
                        Matrix6& k) {
  for (std::size_t i = 0; i < 6; ++i)
    for (std::size_t j = 0; j < 6; ++j)
      k[i][j] = (plus[j][i] - minus[j][i]) / perturbation(j) * 0.5;
}

void add_congruent(const Matrix6& t, const Matrix6& k, Matrix6& total) {
  const Matrix6 tkt = multiply(multiply(transpose(t), k), t);
  for (std::size_t i = 0; i < 6; ++i)
    for (std::size_t j = 0; j < 6; ++j) total[i][j] += tkt[i][j];
}

}  // namespace

// F = R' pile_count (-P, -Vy, -Vz, -Mt, My, -Mz) for local displacement R d.
int pile_forces(GroupEvaluation& eval, int pile, const Vector6& d, Vector6& f) {
  const PileData& data = eval.model.work.piles[pile - 1];
  const Matrix6 r = global_to_local_rotation(data.alpha, data.beta);
  const Vector6 local = multiply(r, d);
  PileLocalForces forces;
  const int status = eval.response.respond(pile, local, forces, eval.flags, eval.warnings);
  if (!eval.warnings.empty()) eval.warnings.replay(eval.reports);
  if (status != 0) return status;
  const double n = data.pile_count;
  const Vector6 on_cap{-forces.axial * n,  -forces.shear_y * n, -forces.shear_z * n,
                       -forces.torque * n, forces.moment_y * n, -forces.moment_z * n};
  f = multiply_transposed(r, on_cap);
  if (eval.printing) {
    PileHeadResult head;
    head.global_displacement = d;
    head.local_displacement = local;
    head.local_reaction = {forces.axial,  forces.shear_y,   forces.shear_z,
                           forces.torque, -forces.moment_y, forces.moment_z};
    head.global_reaction = multiply_transposed(r, head.local_reaction);
    eval.response.print(pile, head, eval.reports);
  }
  return 0;
}

// Sum of T' F(T u) over the piles in order.
int group_forces(GroupEvaluation& eval, const Vector6& u, Vector6& f_total) {
  f_total = Vector6{};
  eval.flags.curve_failure = CurveFailure::none;
  eval.flags.curve_failure_pile = 0;
  const int n = pile_total(eval.model);
  for (int pile = 1; pile <= n; ++pile) {
    const Matrix6 t = head_transform(eval.model.work.piles[pile - 1]);
    Vector6 f{};
    const int status = pile_forces(eval, pile, multiply(t, u), f);
    if (status != 0) return status;
    const Vector6 at_origin = multiply_transposed(t, f);
    for (std::size_t i = 0; i < 6; ++i) f_total[i] += at_origin[i];
  }
  return 0;
}

// One evaluation at d, then +delta_j for j = 1..6, then -delta_j for j = 1..6.
int pile_head_stiffness(GroupEvaluation& eval, int pile, const Vector6& d, Matrix6& k) {
  Vector6 unused{};
  if (const int status = pile_forces(eval, pile, d, unused); status != 0) return status;
  std::array<Vector6, 6> plus{}, minus{};
  for (const double sign : {1.0, -1.0}) {
    for (std::size_t j = 0; j < 6; ++j) {
      Vector6 perturbed = d;
      perturbed[j] = d[j] + sign * perturbation(j);
      Vector6& f = sign > 0 ? plus[j] : minus[j];
      if (const int status = pile_forces(eval, pile, perturbed, f); status != 0) return status;
    }
  }
  central_difference(plus, minus, k);
  return 0;
}

// Sum of T' K_pile T; the curve failure flags are those of the forces, not of the perturbations.
int group_stiffness(GroupEvaluation& eval, const Vector6& u, Matrix6& k_total) {
  k_total = Matrix6{};
  const CurveFailure kept = eval.flags.curve_failure;
  const int kept_pile = eval.flags.curve_failure_pile;
  const int n = pile_total(eval.model);
  int status = 0;
  for (int pile = 1; pile <= n && status == 0; ++pile) {
    const Matrix6 t = head_transform(eval.model.work.piles[pile - 1]);
    Matrix6 k{};
    status = pile_head_stiffness(eval, pile, multiply(t, u), k);
    if (status == 0) add_congruent(t, k, k_total);
  }
  eval.flags.curve_failure = kept;
  eval.flags.curve_failure_pile = kept_pile;
  return status;
}

// Resultant a = t (p + e) / 2 of the passive pressure over the embedded depth t, moment b about
// the last pile's head, shared between Y and Z in proportion |uY| : |uZ|, against the movement.
int cap_passive_force(GroupEvaluation& eval, const Vector6& u, Vector6& f_cap) {
  f_cap = Vector6{};
  Vector6 unused{};
  const CurveFailure kept = eval.flags.curve_failure;
  const int kept_pile = eval.flags.curve_failure_pile;
  const int status = group_forces(eval, u, unused);
  eval.flags.curve_failure = kept;
  eval.flags.curve_failure_pile = kept_pile;
  if (status != 0) return status;
  const CapSoilState soil = eval.response.cap_soil();
  if (soil.ground >= kCapBelowGround) return 0;
  const double depth = std::fabs(soil.ground);
  const double p = soil.passive_resistance;
  double t = eval.model.input.cap.cap_thickness;
  double e = 0.0;
  if (depth > t) {
    e = (depth - t) * p / depth;
  } else {
    t = depth;
  }
  const int n = pile_total(eval.model);
  const double x0 = n > 0 ? eval.model.work.piles[n - 1].x : 0.0;
  const double a = 0.5 * t * (p + e);
  const double b = e * t * (t / 2 - x0) + 0.5 * t * (p - e) * (t / 3 - x0);
  const double m = std::fabs(u[1]);
  const double s = std::fabs(u[1]) + std::fabs(u[2]);
  if (!(s > kNoLateralMovement)) return 0;
  const double sign_y = u[1] >= 0.0 ? -1.0 : 1.0;
  const double sign_z = u[2] >= 0.0 ? -1.0 : 1.0;
  f_cap[1] = sign_y * (m / s) * a;
  f_cap[5] = -sign_y * (m / s) * b;
  f_cap[2] = sign_z * (1 - m / s) * a;
  f_cap[4] = sign_z * (1 - m / s) * b;
  return 0;
}

// +delta_j for j = 1..6, then -delta_j; each a group evaluation at the perturbed u followed by
// cap_passive_force there (which evaluates the group again).
int cap_passive_stiffness(GroupEvaluation& eval, const Vector6& u, Matrix6& k_cap) {
  std::array<Vector6, 6> plus{}, minus{};
  const CurveFailure kept = eval.flags.curve_failure;
  const int kept_pile = eval.flags.curve_failure_pile;
  int status = 0;
  for (const double sign : {1.0, -1.0}) {
    for (std::size_t j = 0; j < 6 && status == 0; ++j) {
      Vector6 perturbed = u;
      perturbed[j] = u[j] + sign * perturbation(j);
      Vector6 unused{};
      status = group_forces(eval, perturbed, unused);
      if (status == 0) status = cap_passive_force(eval, perturbed, sign > 0 ? plus[j] : minus[j]);
    }
  }
  eval.flags.curve_failure = kept;
  eval.flags.curve_failure_pile = kept_pile;
  if (status != 0) return status;
  central_difference(plus, minus, k_cap);
  return 0;
}

}  // namespace tovek8
