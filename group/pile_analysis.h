// The per-pile analysis of the three-dimensional group: pile forces on the cap for a cap
// displacement, the tangent stiffness by central differences, and the passive resistance of
// an embedded cap.
#pragma once

#include "group/group_reports.h"
#include "group/group_results.h"
#include "model/analysis_model.h"
#include "report/report_buffer.h"
#include "report/report_channels.h"

namespace tovek8 {

// Perturbations of the central differences, held in single precision: 1.0E-7 for
// translations, 1.0E-12 for rotations.
inline constexpr double kTranslationPerturbation = 1.0000000116860974E-7;
inline constexpr double kRotationPerturbation = 9.999999864239723E-13;

// The forces one pile carries at its head in its own axes: axial force P (compression
// positive), torque, lateral head forces Vy and Vz, head moments Mz (from the y deflection)
// and My (from the z deflection).
struct PileLocalForces {
  double axial = 0.0;
  double torque = 0.0;
  double shear_y = 0.0;
  double shear_z = 0.0;
  double moment_z = 0.0;
  double moment_y = 0.0;
};

// A head displacement outside the pile's load-settlement or torque-rotation curve.
enum class CurveFailure { none, pull_out, bearing, torsion };

// What the evaluations of the piles raise for the cap analysis.
struct PileFailureFlags {
  bool pile_not_converged = false;                  // a lateral solution did not close (sticky)
  CurveFailure curve_failure = CurveFailure::none;  // first one met, with its pile
  int curve_failure_pile = 0;
};

// The soil at the cap that the last pile analysis found: the passive resistance per unit
// length in front of the cap and the ground distance in force.
struct CapSoilState {
  double passive_resistance = 0.0;
  double ground = 0.0;
};

// The response of one pile to a head displacement in its own axes. The production response
// reads the pile's curves and solves the laterally loaded pile; tests use linear springs.
// An implementation writes only its own workspace and the pile's own rows.
class PileResponse {
 public:
  virtual ~PileResponse() = default;
  // Forces of pile `pile` (1-based) for the local head displacement (axial, lateral y,
  // lateral z, twist, rotation about local y, rotation about local z). Warnings go to
  // `warnings`; failures are raised in `flags`. Returns 0 or a status that stops the run.
  virtual int respond(int pile, const Vector6& local, PileLocalForces& forces,
                      PileFailureFlags& flags, ReportTarget& warnings) = 0;
  // Printing pass, right after respond() for the same pile: reports the pile with its head
  // values (head_stress filled in here).
  virtual void print(int /*pile*/, PileHeadResult& /*head*/, ReportTarget& /*reports*/) {}
  // The cap soil state left by the last pile analysed.
  virtual CapSoilState cap_soil() const { return {}; }
};

// One evaluation context of the group: the model, the pile response, the channels, the
// per-pile warning buffer (replayed to the channels in pile order) and the flags.
struct GroupEvaluation {
  GroupEvaluation(const AnalysisModel& m, PileResponse& r, ReportTarget& out)
      : model(m), response(r), reports(out) {}
  const AnalysisModel& model;
  PileResponse& response;
  ReportTarget& reports;
  ReportBuffer warnings;
  PileFailureFlags flags;
  bool printing = false;  // printing pass: every pile is reported after its analysis
};

// F = R' f, f = pile_count (-P, -Vy, -Vz, -Mt, My, -Mz): the forces pile `pile` applies to the
// cap at its head, global axes, for the global head displacement d (R d in the pile's axes).
int pile_forces(GroupEvaluation& eval, int pile, const Vector6& d, Vector6& f);

// F_total = sum over piles 1..n of T' F(T u); stops at the first pile with a nonzero status.
// Clears the curve failure flags first; the first pile with one is kept.
int group_forces(GroupEvaluation& eval, const Vector6& u, Vector6& f_total);

// K(i, j) = (F(d + delta_j e_j)(i) - F(d - delta_j e_j)(i)) / delta_j * 0.5, after one
// evaluation at d: 13 analyses of the pile.
int pile_head_stiffness(GroupEvaluation& eval, int pile, const Vector6& d, Matrix6& k);

// K_total = sum over piles of T' K_pile(T u) T. Curve failures met while perturbing are
// warned of but not kept in the flags.
int group_stiffness(GroupEvaluation& eval, const Vector6& u, Matrix6& k_total);

// Passive resistance of an embedded cap: the soil in front of the cap from the ground to the
// cap base, a = t (p + e) / 2 on the translation's direction, shared by |uY| : |uZ|, with its
// moment about the head of the last pile. Re-evaluates the group at u first.
int cap_passive_force(GroupEvaluation& eval, const Vector6& u, Vector6& f_cap);

// Tangent of cap_passive_force by central differences of u (no evaluation at u itself).
int cap_passive_stiffness(GroupEvaluation& eval, const Vector6& u, Matrix6& k_cap);

}  // namespace tovek8
