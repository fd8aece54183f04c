// Warnings, status lines and stiffness-estimation records of the 3D cap analysis.
#include "group/group_messages.h"

#include <cmath>

#include "report/layout.h"

namespace tovek8 {

namespace {

// Written to both the output file and the runtime file; the A3 field takes the model's length unit
// label after the pile length.
const Layout kPileLengthError{
    R"L((/,/,/,5X,"**** FATAL ERROR ****",/,5X,"THE PILE LENGTH, ",F10.2,"(",A3,")",", EXTENDS BELOW THE",/,5X,"BOTTOM OF THE DEEPEST LAYER."))L"};
const Layout kPileNoClosure{
    R"L((/,/,5X,"** WARNING **  ","NO CLOSURE OF A LLP AFTER ",I5,2X,"ITERATIONS",10X,"PILE GROUP",I5))L"};
const Layout kSingularStiffness{
    R"L((/,/,5X,"** WARNING **  ","DETERMINANT OF STIFFNESS MATRIX IS ZERO"))L"};
const Layout kCapNotConverging{
    R"L((/,/,5X,"** WARNING **  ","PILE CAP DISPL DOES NOT CONVERGE AFTER,",I5,2X,"ITERATIONS"))L"};
const Layout kPartialSolution{
    R"L((/,5X,"  Warning:",/,5X,"  Tovek could not get a solution for 100% for the load",/,/,5X,"  Results are for ",G8.2,"% of the total load",/))L"};
const Layout kGlobalIterations{R"L((/,"     GLOBAL ITERATIONS"))L"};

const Layout kStatusCompleted{R"L(("    1 ANALYSIS COMPLETED"))L"};
const Layout kStatusPartial{R"L(("    2 SOLUTION AT ",G8.2," % OF THE TOTAL LOAD"))L"};
const Layout kStatusCapNotConverged{R"L(("    3 NO CONVERGENCE ON PILE CAP"))L"};
const Layout kStatusPilesNotConverged{R"L(("    6 NO CONVERGENCE ON PILES   "))L"};
const Layout kStatusSingular{R"L(("    7 SINGULAR STIFFNESS MATRIX "))L"};

const Layout kDofRecord{R"L((5X,I5,2X,1P,7(E18.8,3X)))L"};

// Single-precision 1.0E-14: below it the applied load counts as zero.
constexpr double kZeroLoad = 9.9999998245167e-15;

}  // namespace

void write_pile_length_error(ReportTarget& reports, const AnalysisModel& model, double length) {
  for (const int unit : {kOutputUnit, kRuntimeUnit})
    reports.write(unit, kPileLengthError, length, model.units.length3);
}

void write_pile_no_closure(ReportTarget& reports, int max_iter_pile, int pile) {
  for (const int unit : {kOutputUnit, kRuntimeUnit})
    reports.write(unit, kPileNoClosure, max_iter_pile, pile);
}

void write_singular_stiffness(ReportTarget& reports) {
  for (const int unit : {kOutputUnit, kRuntimeUnit}) reports.write(unit, kSingularStiffness);
}

void write_cap_not_converging(ReportTarget& reports, int max_iter_foundation) {
  for (const int unit : {kOutputUnit, kRuntimeUnit})
    reports.write(unit, kCapNotConverging, max_iter_foundation);
}

void write_partial_solution(ReportTarget& reports, double percent) {
  for (const int unit : {kOutputUnit, kSummaryUnit}) reports.write(unit, kPartialSolution, percent);
}

void write_global_iterations_start(ReportTarget& reports) {
  reports.write(kRuntimeUnit, kGlobalIterations);
}

// Every CaseStatus enumerator has its own case, and each status line starts with the same code
// number as the enumerator's value. A value outside the enumeration writes nothing.
void write_case_status(ReportTarget& reports, CaseStatus status, double percent) {
  switch (status) {
    case CaseStatus::completed:
      reports.write(kStatusUnit, kStatusCompleted);
      return;
    case CaseStatus::partial:
      reports.write(kStatusUnit, kStatusPartial, percent);
      return;
    case CaseStatus::cap_not_converged:
      reports.write(kStatusUnit, kStatusCapNotConverged);
      return;
    case CaseStatus::piles_not_converged:
      reports.write(kStatusUnit, kStatusPilesNotConverged);
      return;
    case CaseStatus::singular_stiffness:
      reports.write(kStatusUnit, kStatusSingular);
      return;
  }
}

// The scratch unit 12 first gets the raw record (level, -F_j, u1..u6). The column written next is
// u scaled by -1/F_j. For example, with F_j = -2 and u1 = 0.01 the first record carries 2 and
// 0.01, and the column carries -0.01 / -2 = 0.005.
void write_dof_records(ReportTarget& reports, int level, double pile_force_j, double load_j,
                       const std::array<double, 6>& u) {
  const double applied = -pile_force_j;
  reports.write(kScratchUnit12, kDofRecord, level, applied, u[0], u[1], u[2], u[3], u[4], u[5]);
  std::array<double, 6> column = u;
  // With a near-zero applied load or a zero pile force the scaling is skipped, so no division by
  // zero happens and the column holds the raw displacements.
  if (std::fabs(load_j) >= kZeroLoad && pile_force_j != 0.0) {
    for (double& c : column) c = -c / pile_force_j;
  }
  for (const int unit : {kScratchUnit12, kScratchUnit11})
    reports.write(unit, kDofRecord, level, column[0], column[1], column[2], column[3], column[4],
                  column[5]);
}

// The negated level marks the level as not converged. Scratch unit 12 gets the same two record
// shapes as a converged level: one with seven values and one with six.
void write_dof_records_not_converged(ReportTarget& reports, int level, int dof) {
  reports.write(kScratchUnit12, kDofRecord, -level, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
  reports.write(kScratchUnit12, kDofRecord, -level, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
  std::array<double, 6> unit_row{};
  // A dof outside 1..6 leaves the row all zeros.
  if (dof >= 1 && dof <= 6) unit_row[static_cast<std::size_t>(dof - 1)] = 1.0;
  reports.write(kScratchUnit11, kDofRecord, -level, unit_row[0], unit_row[1], unit_row[2],
                unit_row[3], unit_row[4], unit_row[5]);
}

}  // namespace tovek8
