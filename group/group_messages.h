// Warnings, status lines and stiffness-estimation records of the 3D cap analysis.
#pragma once

#include <array>

#include "model/analysis_model.h"
#include "report/report_channels.h"

namespace tovek8 {

// Fatal error of a pile reaching below the deepest soil layer, with the pile's LENGTH:
// output file and runtime file.
void write_pile_length_error(ReportTarget& reports, const AnalysisModel& model, double length);

// A pile whose lateral solution did not close within max_iter_pile iterations: output file and
// runtime file.
void write_pile_no_closure(ReportTarget& reports, int max_iter_pile, int pile);

// Singular tangent stiffness of the cap: output file and runtime file.
void write_singular_stiffness(ReportTarget& reports);

// Load increment cut below the minimum factor: output file and runtime file.
void write_cap_not_converging(ReportTarget& reports, int max_iter_foundation);

// Results for only part of the load (percent = factor of the last step x 100): output file and
// summary file.
void write_partial_solution(ReportTarget& reports, double percent);

// Start of the global iteration trace: runtime file.
void write_global_iterations_start(ReportTarget& reports);

// Outcome of one analysis, one line to the status file.
enum class CaseStatus : int {
  completed = 1,          // "    1 ANALYSIS COMPLETED"
  partial = 2,            // "    2 SOLUTION AT " percent " % OF THE TOTAL LOAD"
  cap_not_converged = 3,  // "    3 NO CONVERGENCE ON PILE CAP"
  piles_not_converged = 6,
  singular_stiffness = 7,
};
void write_case_status(ReportTarget& reports, CaseStatus status, double percent = 0.0);

// Records of one level n of a degree-of-freedom analysis (load in degree of freedom j alone),
// layout (5X,I5,2X,1P,7(E18.8,3X)): the combination scratch unit gets (n, -F_j, u1..u6) and
// the flexibility column (n, -u_i/F_j), which the case scratch unit gets too; when |Q_j| is
// below 1.0E-14 (or F_j is 0) both get (n, u1..u6) instead. F are the pile forces at the
// origin, Q the applied load.
void write_dof_records(ReportTarget& reports, int level, double pile_force_j, double load_j,
                       const std::array<double, 6>& u);

// Records of a level whose analysis did not converge (any cause: cap, piles or a singular
// stiffness): (-n, seven zeros) and (-n, six zeros) to the combination scratch unit, (-n, unit
// row e_j) to the case scratch unit, so the estimation finds one record per level whatever
// happened and reports the level as not converged. Write them before the status line.
void write_dof_records_not_converged(ReportTarget& reports, int level, int dof);

}  // namespace tovek8
