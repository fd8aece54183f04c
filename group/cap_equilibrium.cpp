// Equilibrium of the rigid pile cap in three dimensions: load factor steps, each solved by
// Newton iterations with the tangent stiffness of the group by central differences.
#include "group/cap_equilibrium.h"

#include <cmath>
#include <memory>

#include "group/group_messages.h"
#include "group/reduction_factors.h"
#include "group/soil_pile_response.h"
#include "group/transforms.h"
#include "report/layout.h"

namespace tovek8 {

namespace {

// Thresholds held in single precision.
constexpr double kTinyNorm = 9.999999960041972E-13;  // 1.0E-12
// Applies only from kAbsoluteNormIteration on, as a looser bound on the increment norms.
constexpr double kSmallNorm = 9.99999993922529E-9;   // 1.0E-8, from iteration 41 on
// Setting tcur_ above 1 ends the while loop in run() after a failed step control.
constexpr double kPastLastStep = 1.100000023841858;  // 1.1: ends the stepping
constexpr int kAbsoluteNormIteration = 41;
// A minimum increment factor of 0 or less allows this many halvings of the first increment.
constexpr double kDefaultHalvings = 1024.0;

enum class StepState { running, converged, cut };

// Euclidean norms of the translation part (components 0 to 2) and the rotation part (3 to 5) of a
// six-component vector.
struct Norms {
  double translation = 0.0;
  double rotation = 0.0;
};

Norms norms_of(const Vector6& v) {
  return {std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]),
          std::sqrt(v[3] * v[3] + v[4] * v[4] + v[5] * v[5])};
}

// The increment factors of the case, corrected with a warning when they would not let the
// stepping advance (factor outside (0, 1]) or end (minimum of 0 or less).
struct IncrementFactors {
  double first = 1.0;
  double minimum = 1.0 / kDefaultHalvings;
};

IncrementFactors checked_increment_factors(const CurrentCaseSettings& current,
                                           ReportTarget& reports) {
  static const Layout kBadFactor{
      R"((/,/,5X,"** WARNING **  ","FACTOR TO APPLY THE LOAD IN INCREMENTS ",G12.5,/,5X,"               IS NOT ABOVE 0 AND AT MOST 1: 1.0 IS USED"))"};
  static const Layout kBadMinimum{
      R"((/,/,5X,"** WARNING **  ","MINIMUM FACTOR FOR LOAD INCREMENTS ",G12.5,/,5X,"               IS NOT ABOVE 0:",G12.5," IS USED"))"};
  IncrementFactors f;
  f.first = current.load_increment_factor;
  // Written as a negated range test so that a NaN factor also fails and is replaced by 1.0.
  if (!(f.first > 0.0 && f.first <= 1.0)) {
    // Each warning goes to both the output unit and the runtime unit.
    for (const int unit : {kOutputUnit, kRuntimeUnit})
      reports.write(unit, kBadFactor, current.load_increment_factor);
    f.first = 1.0;
  }
  f.minimum = current.min_increment_factor;
  if (!(f.minimum > 0.0)) {
    // Derived from the corrected first factor. For example, a first factor of 1.0 and a minimum of
    // -1 give 1/1024, about 0.000977.
    f.minimum = f.first / kDefaultHalvings;
    for (const int unit : {kOutputUnit, kRuntimeUnit})
      reports.write(unit, kBadMinimum, current.min_increment_factor, f.minimum);
  }
  return f;
}

// The progress file holds only the latest record: reopened, written from its start, closed.
void write_progress(ReportChannels* channels, const CapAnalysisRequest& request,
                    const CurrentCaseSettings& current, int step, double tcur, int iteration) {
  static const Layout kProgress{
      R"((,"- ANALYSIS FOR LOAD CASE ",I3,"/",I3,/," STEP:",I5," TCUR:",G10.4," ITERATION:",I5,/))"};
  static const Layout kProgressDof{
      R"((,"- ANALYSIS FOR LOAD CASE ",I3,"/",I3,/," DOF:",I3,"/",I3," STEP:",I5," TCUR:",G9.3," ITERATION:",I5,/))"};
  // With no progress channels, no progress record is written.
  if (channels == nullptr) return;
  // Any nonzero mode word uses the record with the degree of freedom and level number; finish
  // instead tests mode 2 alone.
  if (current.mode_word != 0) {
    channels->write_progress(kProgressDof, request.case_number, request.case_count, current.dof,
                             current.level_number, step, tcur, iteration);
  } else {
    channels->write_progress(kProgress, request.case_number, request.case_count, step, tcur,
                             iteration);
  }
  // A host follows the run in the runtime file as well: its trace so far goes out with each
  // progress record.
  channels->flush_unit(kRuntimeUnit);
}

void write_curve_failure_status(ReportTarget& reports, const PileFailureFlags& flags) {
  static const Layout kStatus{R"(("    4 ",A,I5))"};
  // Any failure other than pull-out or bearing prints the torsion text. finish calls this only
  // after a curve failure has been recorded.
  const char* text =
      flags.curve_failure == CurveFailure::pull_out  ? "FAILURE IN PULL OUT, PILE GROUP"
      : flags.curve_failure == CurveFailure::bearing ? "FAILURE IN BEARING, PILE GROUP"
                                                     : "FAILURE IN TORSION, PILE GROUP";
  reports.write(kStatusUnit, kStatus, text, flags.curve_failure_pile);
}

// The iteration and its outcome for one case.
class CapIteration {
 public:
  // current_ binds to model.current, so the case settings are read live from the model and not
  // copied.
  CapIteration(AnalysisModel& model, const CapAnalysisRun& run, PileResponse& piles,
               ReportTarget& reports, ReportChannels* progress, const CapAnalysisRequest& request)
      : model_(model),
        run_(run),
        reports_(reports),
        progress_(progress),
        request_(request),
        eval_(model, piles, reports),
        current_(model.current) {}

  int run() {
    const IncrementFactors factors = checked_increment_factors(current_, reports_);
    // q0_ is the full equivalent load of the case; each step applies tcur_ times it.
    q0_ = current_.equivalent_load;
    q_ = q0_;
    // The first step applies the first increment factor in full.
    tcur_ = dtcur_ = factors.first;
    write_global_iterations_start(reports_);
    while (tcur_ <= 1.0) {
      // A nonzero status from the pile evaluation ends the case at once, without finish's reports.
      if (const int status = run_step(factors.minimum); status != 0) return status;
      if (curve_failure_) break;
    }
    return finish();
  }

 private:
  // One load step: global iterations until it converges or is cut.
  int run_step(double minimum_factor) {
    static const Layout kStep{R"((5X,"STEP ",I5,", TCUR ",G10.4,", DTCUR ",G10.4))"};
    // Incremented for each attempt; control_step decrements it on a cut, so a retried step keeps
    // its number.
    ++step_;
    // Saved at the start of the step because control_step advances tcur_ before the converged
    // factor is reported.
    step_factor_ = tcur_;
    reports_.write(kRuntimeUnit, kStep, step_, tcur_, dtcur_);
    // The increments restart at zero, so du_step_ holds only this step's correction.
    du_ = Vector6{};
    du_step_ = Vector6{};
    iteration_ = 0;
    state_ = StepState::running;
    while (state_ == StepState::running) {
      bool converged = false;
      if (const int status = iterate(converged); status != 0) return status;
      // State stays running here; run() sees curve_failure_ and stops stepping.
      if (curve_failure_) return 0;
      control_step(converged, minimum_factor);
    }
    return 0;
  }

  // One global iteration; `converged` when both translations and rotations have converged.
  int iterate(bool& converged) {
    static const Layout kIteration{R"((5X,"ITERATION ",I4,", ErrDsp ",F13.5,", ErrRot ",F13.5))"};
    static const Layout kErr1{R"(("ERR1 ",7F13.5))"};
    static const Layout kErr2{R"(("ERR2 ",7F13.5))"};
    ++iteration_;
    // Cleared on every iteration, so only the failure of the last iteration reaches finish.
    failure_code_ = 0;
    eval_.flags.pile_not_converged = false;
    write_progress(progress_, request_, current_, step_, tcur_, iteration_);
    // The reduction factors are recomputed from the current Y and Z displacements and base loads,
    // so they follow the cap movement.
    if (model_.input.control.reduction_factor_option > 0)
      refresh_reduction_factors(model_, u_[1], u_[2], q0_[1], q0_[2], run_.group.reduction);

    // f_ receives the resisting forces of the group at the trial displacement u_.
    if (const int status = group_forces(eval_, u_, f_); status != 0) return status;
    if (eval_.flags.pile_not_converged) return fail_iteration(1);
    if (eval_.flags.curve_failure != CurveFailure::none) {
      curve_failure_ = true;
      failure_flags_ = eval_.flags;
      return 0;
    }
    // Load applied in this step; for example, tcur_ = 0.5 applies half of each component.
    for (std::size_t i = 0; i < 6; ++i) q_[i] = tcur_ * q0_[i];
    Matrix6 k{};
    if (const int status = group_stiffness(eval_, u_, k); status != 0) return status;
    if (model_.input.control.cap_option == 1) {
      Vector6 f_cap{};
      Matrix6 k_cap{};
      if (const int status = cap_passive_force(eval_, u_, f_cap); status != 0) return status;
      if (const int status = cap_passive_stiffness(eval_, u_, k_cap); status != 0) return status;
      for (std::size_t i = 0; i < 6; ++i) {
        f_[i] += f_cap[i];
        for (std::size_t j = 0; j < 6; ++j) k[i][j] += k_cap[i][j];
      }
    }
    Vector6 r{};
    // The residual vanishes when the resisting forces balance the applied load as f = -q.
    for (std::size_t i = 0; i < 6; ++i) r[i] = -q_[i] - f_[i];
    // Tested again because the stiffness and cap evaluations can also set the pile flag.
    if (eval_.flags.pile_not_converged) return fail_iteration(1);
    // Inverts k in place; a singular matrix ends the iteration with failure code 2.
    if (!invert_matrix(k)) {
      write_singular_stiffness(reports_);
      return fail_iteration(2);
    }
    du_ = multiply(k, r);
    for (std::size_t i = 0; i < 6; ++i) {
      // u_ carries the trial state, while du_step_ sums this step's increments so the step can be
      // committed or discarded as a whole.
      u_[i] += du_[i];
      du_step_[i] += du_[i];
    }
    const Norms d = norms_of(du_), s = norms_of(du_step_);
    // Relative error: the norm of the latest increment over the norm of the step's total. For
    // example, 0.001 against 0.1 gives 0.01. A zero total falls back to the absolute norm.
    const double err_dsp = s.translation != 0.0 ? d.translation / s.translation : d.translation;
    const double err_rot = s.rotation != 0.0 ? d.rotation / s.rotation : d.rotation;
    reports_.write(kRuntimeUnit, kIteration, iteration_, err_dsp, err_rot);
    reports_.write(kRuntimeUnit, kErr1, err_dsp, d.translation, s.translation);
    reports_.write(kRuntimeUnit, kErr2, err_rot, d.rotation, s.rotation);
    // On the first iteration du_ equals du_step_, so the relative error is 1 whenever the
    // increment is nonzero; converged stays false.
    if (iteration_ == 1) return 0;  // the first iteration of a step never decides
    const bool late = iteration_ >= kAbsoluteNormIteration;
    const auto part_converged = [&](double err, double norm_du, double norm_step) {
      // A part converges when its relative error is within tol_reaction or either norm is at most
      // 1e-12. From iteration 41 on, a norm of at most 1e-8 is also enough.
      return err <= current_.tol_reaction || norm_du <= kTinyNorm || norm_step <= kTinyNorm ||
             (late && (norm_du <= kSmallNorm || norm_step <= kSmallNorm));
    };
    converged = part_converged(err_dsp, d.translation, s.translation) &&
                part_converged(err_rot, d.rotation, s.rotation);
    return 0;
  }

  // An iteration that cannot go on: the step is cut at the step control.
  int fail_iteration(int code) {
    failure_code_ = code;
    // Pushing the count past the maximum makes control_step cut the step at once, since converged
    // stays false.
    iteration_ = current_.max_iter_foundation + 1;
    return 0;
  }

  void control_step(bool converged, double minimum_factor) {
    if (converged) {
      state_ = StepState::converged;
      // Commits the whole step's increment. u_ is reset to the committed value, so the two agree
      // at the start of every step.
      for (std::size_t i = 0; i < 6; ++i) u_committed_[i] += du_step_[i];
      u_ = u_committed_;
      converged_factor_ = step_factor_;
      converged_iterations_ = iteration_;
      converged_once_ = true;
      const double previous = tcur_;
      tcur_ += dtcur_;
      // Clamps the final step to exactly 1. For example, 0.75 + 0.5 gives 1.0. When the step just
      // converged at 1.0, tcur_ goes above 1 and the loop ends.
      if (tcur_ > 1.0 && previous < 1.0) tcur_ = 1.0;
      return;
    }
    // Not converged but still within the iteration limit: the step keeps iterating.
    if (iteration_ <= current_.max_iter_foundation) return;
    // Cut: the increment is halved and the trial displacements go back to the last converged
    // state. dtcur_ is never enlarged again after a cut.
    dtcur_ *= 0.5;
    u_ = u_committed_;
    state_ = StepState::cut;
    // Once the halved increment falls below the minimum, the case gives up after a message.
    if (dtcur_ < minimum_factor) {
      write_cap_not_converging(reports_, current_.max_iter_foundation);
      tcur_ = kPastLastStep;
      return;
    }
    --step_;
    // Retries from the last converged factor with the half increment. For example, a step from 0.5
    // to 1.0 that fails is retried at 0.75 with dtcur_ = 0.25.
    tcur_ -= dtcur_;
  }

  // The outcome after the stepping: status line, and the reports of a converged case.
  int finish() {
    // Only mode 2 writes the degree-of-freedom records.
    const bool dof_mode = current_.mode_word == 2;
    GroupRunState& group = run_.group;
    if (curve_failure_) {
      group.outcome = CapOutcome::axial_torsional_failure;
      if (dof_mode) write_dof_records_not_converged(reports_, current_.level_number, current_.dof);
      write_curve_failure_status(reports_, failure_flags_);
      return 0;
    }
    CaseStatus status = CaseStatus::completed;
    // The failure code of the last iteration takes precedence over earlier converged steps.
    if (failure_code_ == 1) {
      status = CaseStatus::piles_not_converged;
      group.outcome = CapOutcome::piles_not_converged;
    } else if (failure_code_ == 2) {
      status = CaseStatus::singular_stiffness;
      group.outcome = CapOutcome::singular_stiffness;
    } else if (!converged_once_) {
      status = CaseStatus::cap_not_converged;
      group.outcome = CapOutcome::cap_not_converged;
    }
    if (status != CaseStatus::completed) {
      if (dof_mode) write_dof_records_not_converged(reports_, current_.level_number, current_.dof);
      write_case_status(reports_, status);
      return 0;
    }
    if (dof_mode) {
      const int j = current_.dof;
      // The records take the j-th components of the resisting force and the applied load, together
      // with the last trial displacements.
      if (j >= 1 && j <= 6)
        write_dof_records(reports_, current_.level_number, f_[j - 1], q_[j - 1], u_);
      group.outcome = CapOutcome::completed;
      write_case_status(reports_, CaseStatus::completed);
      return 0;
    }
    return report_case();
  }

  // Mode 0: reduction factors, Table L, trackers, status line, then the printing pass.
  int report_case() {
    GroupRunState& group = run_.group;
    GroupReportState& state = run_.group_reports;
    if (model_.input.control.reduction_factor_option > 0)
      write_reduction_factor_table(model_, reports_);
    Vector6 q{};
    // The load reported is the last converged factor times the base load. For example, a factor of
    // 0.75 reports a 75 percent partial solution.
    for (std::size_t i = 0; i < 6; ++i) q[i] = converged_factor_ * q0_[i];
    group.cap.load = q;
    group.cap.displacement = u_;
    group.cap.iterations = converged_iterations_;
    group.cap.load_factor = converged_factor_;
    write_table_l(reports_, model_, q, u_, converged_iterations_);
    track_cap_extremes(state, group.analysed_cases, q, u_);
    if (converged_factor_ < 1.0) {
      write_partial_solution(reports_, converged_factor_ * 100.0);
      write_case_status(reports_, CaseStatus::partial, converged_factor_ * 100.0);
      group.outcome = CapOutcome::partial;
    } else {
      write_case_status(reports_, CaseStatus::completed);
      group.outcome = CapOutcome::completed;
    }
    // A second force evaluation at the final displacements, with printing on, writes the per-pile
    // results. The flag is turned off before the status is checked, so it is never left on.
    eval_.printing = true;
    write_table_m_heading(reports_, model_, current_.print_option);
    open_pile_results(state, model_);
    Vector6 f{};
    const int status = group_forces(eval_, u_, f);
    eval_.printing = false;
    if (status != 0) return status;
    // The summary covers at most kMaxPileGroups piles.
    const int n_piles = model_.work.n_piles < kMaxPileGroups ? model_.work.n_piles : kMaxPileGroups;
    write_pile_summary(reports_, state, model_, n_piles, current_.demand_capacity_switch == 1);
    ++group.analysed_cases;
    return 0;
  }

  AnalysisModel& model_;
  const CapAnalysisRun& run_;
  ReportTarget& reports_;
  ReportChannels* progress_;
  const CapAnalysisRequest& request_;
  GroupEvaluation eval_;
  const CurrentCaseSettings& current_;

  // Base load, scaled load, trial displacement, last converged displacement, the step's summed
  // increment, the last increment, and the resisting forces.
  Vector6 q0_{}, q_{}, u_{}, u_committed_{}, du_step_{}, du_{}, f_{};
  double tcur_ = 0.0, dtcur_ = 0.0, step_factor_ = 0.0;
  double converged_factor_ = 0.0;
  int converged_iterations_ = 0;
  bool converged_once_ = false;
  int step_ = 0, iteration_ = 0;
  int failure_code_ = 0;
  StepState state_ = StepState::running;
  bool curve_failure_ = false;
  PileFailureFlags failure_flags_;
};

}  // namespace

// The iteration with the given pile response.
int solve_cap_equilibrium(AnalysisModel& model, const CapAnalysisRun& run, PileResponse& piles,
                          ReportTarget& reports, ReportChannels* progress,
                          const CapAnalysisRequest& request) {
  CapIteration iteration(model, run, piles, reports, progress, request);
  return iteration.run();
}

// The flexible cap goes to the plate analysis; the rigid cap is iterated with the piles'
// response from their soil curves and the laterally loaded pile solver.
int solve_cap_equilibrium(AnalysisModel& model, const CapAnalysisRun& run, ReportChannels& reports,
                          const CapAnalysisRequest& request, PlateAnalysisFn plate) {
  static const Layout kNoPlate{
      R"((/,/,5X,"** WARNING **  ","THE FLEXIBLE PILE CAP ANALYSIS IS NOT YET AVAILABLE",/,5X,"               THE LOAD CASE IS NOT ANALYSED"))"};
  static const Layout kNoPlateStatus{R"(("    8 FLEXIBLE CAP ANALYSIS NOT AVAILABLE"))"};
  // A flexible cap is handed to the plate analysis when one is given. Otherwise the case gets a
  // warning, a status line and the plate_not_available outcome, and still returns 0.
  if (model.input.control.flexible_cap_option > 0) {
    if (plate != nullptr) return plate(model, run, reports, request);
    for (const int unit : {kOutputUnit, kRuntimeUnit}) reports.write(unit, kNoPlate);
    reports.write(kStatusUnit, kNoPlateStatus);
    run.group.outcome = CapOutcome::plate_not_available;
    return 0;
  }
  // The piles' workspace and last lateral forces, for this case (large: on the heap).
  struct CaseWork {
    PileAnalysisWorkspace workspace;
    std::array<PileHeadForces, kMaxPileGroups> last_lateral{};
  };
  // On the heap because of its size. It must outlive the SoilPileResponse below, which holds
  // references into it.
  const auto work = std::make_unique<CaseWork>();
  const SoilPileRun soil_run{run.soil, run.pile_loads, run.group_reports, run.group.analysed_cases,
                             work->last_lateral};
  SoilPileResponse piles(model, soil_run, work->workspace);
  // The same channels serve as both the report target and the progress channel.
  return solve_cap_equilibrium(model, run, piles, reports, &reports, request);
}

}  // namespace tovek8
