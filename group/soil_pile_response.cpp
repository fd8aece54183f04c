// The response of a pile of the group from its soil: its load-settlement and torque-rotation
// curves and the laterally loaded pile solver.
#include "group/soil_pile_response.h"

#include <cmath>

#include "group/pile_nodes.h"
#include "report/layout.h"
#include "soil/pile_head_curves.h"

namespace tovek8 {

namespace {

const Layout kAxialWarning{R"((/,/,5X,"** WARNING **  ",A,I5,2X,"DSP.=",F12.4))"};
const Layout kTorsionWarning{R"((/,/,5X,"** WARNING **  ",A,I5,2X,"ROT.=",F12.4))"};

// The first failure met stays in the flags with its pile.
void raise(PileFailureFlags& flags, CurveFailure failure, int pile) {
  if (flags.curve_failure != CurveFailure::none) return;
  flags.curve_failure = failure;
  flags.curve_failure_pile = pile;
}

// P = axial_force_factor x the load of the pile's load-settlement curve at ax (0 at ax = 0);
// outside the curve P = 0 with the pull-out or bearing warning.
double axial_force(const AnalysisModel& model, int pile, double ax, PileFailureFlags& flags,
                   ReportTarget& warnings) {
  const CurveValue v = axial_load_at(model, pile, ax);
  switch (v.reading) {
    case CurveReading::below_first_point:
      for (const int unit : {kOutputUnit, kRuntimeUnit})
        warnings.write(unit, kAxialWarning, "FAILURE IN PULL OUT     PILE GROUP", pile, ax);
      raise(flags, CurveFailure::pull_out, pile);
      return 0.0;
    case CurveReading::beyond_last_point:
      for (const int unit : {kOutputUnit, kRuntimeUnit})
        warnings.write(unit, kAxialWarning, "FAILURE IN BEARING      PILE GROUP", pile, ax);
      raise(flags, CurveFailure::bearing, pile);
      return 0.0;
    case CurveReading::not_read:
      return 0.0;
    case CurveReading::inside:
      break;
  }
  return model.work.piles[pile - 1].axial_force_factor * v.value;
}

// Mt = the torque of the pile's torque-rotation curve at tx; outside the curve 0 with the
// torsion warning (output and runtime files below the first point, output and summary files
// beyond the last); 0 for a pile pinned in either direction.
double torque(const AnalysisModel& model, int pile, double tx, PileFailureFlags& flags,
              ReportTarget& warnings) {
  const CurveValue v = torque_at(model, pile, tx);
  double mt = v.value;
  if (v.reading == CurveReading::below_first_point ||
      v.reading == CurveReading::beyond_last_point) {
    const int second =
        v.reading == CurveReading::below_first_point ? int{kRuntimeUnit} : int{kSummaryUnit};
    for (const int unit : {int{kOutputUnit}, second})
      warnings.write(unit, kTorsionWarning, "FAILURE IN TORSION     PILE GROUP,", pile, tx);
    raise(flags, CurveFailure::torsion, pile);
    mt = 0.0;
  }
  const PileData& data = model.work.piles[pile - 1];
  if (data.connect_y == 1 || data.connect_z == 1) mt = 0.0;
  return mt;
}

}  // namespace

// Axial, torsion, node placement, then the lateral solution with yt = ly, sy = -rz, zt = lz,
// sz = ry.
int SoilPileResponse::respond(int pile, const Vector6& local, PileLocalForces& forces,
                              PileFailureFlags& flags, ReportTarget& warnings) {
  forces.axial = axial_force(model_, pile, local[0], flags, warnings);
  forces.torque = torque(model_, pile, local[3], flags, warnings);
  if (const int status = place_pile_nodes(model_, pile, ws_.solver.nodes, warnings); status != 0)
    return status;
  PileHeadMotion motion;
  motion.yt = local[1];
  motion.sy = -local[5];
  motion.zt = local[2];
  motion.sz = local[4];
  motion.axial = forces.axial;
  motion.torque = forces.torque;
  PyContext soil(model_, pile, ws_.solver.nodes, run_.soil.xeq[pile - 1], warnings);
  // Input p-y curves read the passive resistance in front of an embedded cap at the lateral
  // displacement of the cap where the pile meets it.
  soil.cap_lateral_deflection = std::hypot(local[1], local[2]);
  PileHeadForces& lateral = run_.last_lateral[pile - 1];
  const int error = solve_laterally_loaded_pile(soil, motion, run_.loads[pile - 1], ws_.solver,
                                                ws_.profile, lateral);
  cap_soil_ = {soil.cap_passive_resistance, soil.ground_in_force};
  if (error != 0) return error;
  if (soil.pile_failure != 0) flags.pile_not_converged = true;
  forces.shear_y = lateral.vy;
  forces.shear_z = lateral.vz;
  forces.moment_z = lateral.mz;
  forces.moment_y = lateral.my;
  return 0;
}

void SoilPileResponse::print(int pile, PileHeadResult& head, ReportTarget& reports) {
  if (ws_.profile.pile == pile && !ws_.profile.failed) {
    head.head_stress = ws_.profile.stress[0];
    fill_profile_table(ws_.profile, ws_.table);
  } else {
    // The pile did not close at this displacement (its warning is written): its head carries
    // the forces it kept, and there is no profile of it to report. The workspace still holds
    // the profile of another pile, which must not appear under this one's number.
    head.head_stress = 0.0;
    ws_.table.n_nodes = 0;
    ws_.table.h = 0.0;
    ws_.table.iterations = ws_.profile.iterations;
  }
  report_pile_printing_pass(reports, run_.reports, model_, run_.analysed_cases, pile, head,
                            ws_.table);
}

}  // namespace tovek8
