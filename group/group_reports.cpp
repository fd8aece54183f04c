// Result reports of the 3D pile group: Table L, Table M, pile profiles, trackers and envelopes.
#include "group/group_reports.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <span>

#include "group/report_layouts.h"
#include "report/layout.h"
#include "report/report_number_writer.h"

namespace tovek8 {

namespace {

// Table L.
const Layout kTableLTitle{R"L((/,/,/,5X,"* TABLE L *   COMPUTATION ON PILE CAP"))L"};
const Layout kEquivalentTitle{R"L((/,/,5X,"* EQUIVALENT CONC. LOAD AT ORIGIN *"))L"};
const Layout kLoadHeading{
    R"L((/,/,11X,"VERT. LOAD,",A4,4X,"HOR. LOAD Y,",A4,3X,"HOR. LOAD Z,",A4))L"};
const Layout kMomentHeading{
    R"L((/,10X,"MOMENT X ,",A2,A1,A3,4X,"MOMENT Y,",A2,A1,A3,4X,"MOMENT Z,",A2,A1,A3))L"};
const Layout kDisplacementTitle{
    R"L((/,/,5X,"* DISPLACEMENT OF GROUPED PILE ","FOUNDATION AT ORIGIN *"))L"};
const Layout kDisplacementHeading{
    R"L((/,/,10X,"  VERTICAL ,",A2,6X,"HORIZONTAL Y,",A2,5X,"HORIZONTAL Z,",A2))L"};
const Layout kRotationHeading{
    R"L((/,10X,"ANGLE ROT. X,",A3,4X,"ANGLE ROT. Y,",A3,4X,"ANGLE ROT. Z,",A3))L"};
const Layout kIterationsOutput{R"L((/,/,10X,"NUMBER OF GLOBAL ITERATIONS = ",I4))L"};
const Layout kIterationsRuntime{R"L((/,10X,"NUMBER OF GLOBAL ITERATIONS = ",I4,/))L"};
const Layout kTableLResults{R"L((5X,"* TABLE L *   COMPUTATION ON PILE CAP"))L"};
const Layout kEquivalentResults{R"L(("* EQUIVALENT CONC. LOAD AT ORIGIN *"))L"};
const Layout kDisplacementResults{R"L(("* DISPLACEMENT OF PILE CAP AT ORIGIN *"))L"};

// Table M.
const Layout kTableMTitle{R"L((/,/,/,5X,"* TABLE M *   COMPUTATION ON INDIVIDUAL PILE"))L"};
const Layout kTableMResults{R"L(("* TABLE M *   COMPUTATION ON INDIVIDUAL PILE"))L"};
const Layout kPileGroup{R"L((/,/,7X,"* PILE GROUP *",I6))L"};
const Layout kPileTop{R"L((/,/,8X,"* PILE TOP DISPLACEMENTS AND REACTIONS *",/))L"};
const Layout kGlobalSystem{
    R"L((/,7X,"THE GLOBAL STRUCTURAL COORDINATE SYSTEM",/,7X,"---------------------------------------",/))L"};
const Layout kLocalSystem{
    R"L((/,/,7X,"THE PILE COORDINATE SYSTEM (LOCAL AXES)",/,7X,"---------------------------------------",/))L"};
const Layout kGlobalDisplacementHeading{
    R"L((/,5X," DISP. X,",A2,3X,"DISP. Y,",A2,3X,"DISP. Z,",A2,3X,"ROT. X,",A3,3X,"ROT. Y,",A3,3X,"ROT. Z,",A3,2X))L"};
const Layout kGlobalReactionHeading{
    R"L((/,5X," FOR. X,",A3,3X,"FOR. Y,",A3,3X,"FOR. Z,",A3,2X,"MOM X,",A3,A1,A2,1X,"MOM Y,",A3,A1,A2,1X,"MOM Z,",A3,A1,A2))L"};
const Layout kLocalDisplacementHeading{
    R"L((/,5X," DISP. x,",A2,3X,"DISP. y,",A2,3X,"DISP. z,",A2,3X,"ROT. x,",A3,3X,"ROT. y,",A3,3X,"ROT. z,",A3,2X))L"};
const Layout kLocalReactionHeading{
    R"L((/,5X,"  AXIAL,",A3,3X,"LAT. y,",A3,3X,"LAT. z,",A3,2X,"MOM x,",A3,A1,A2,1X,"MOM y,",A3,A1,A2,1X,"MOM z,",A3,A1,A2))L"};
const Layout kStressHeading{R"L((/,5X,"STR,",A3,A1,A2,A2,A1))L"};
const Layout kPileGroupResults{R"L(("* PILE GROUP *",I6))L"};
const Layout kGlobalResults{R"L((7X,"* PILE TOP DISP. AND REACT. GLOBAL"))L"};
const Layout kLocalResults{R"L((7X,"* PILE TOP DISP. AND REACT. LOCAL"))L"};

// Profile.
const Layout kProfileResults{R"L((8X,"* EFFECTS FOR LATERALLY LOADED PILE *   "))L"};
const Layout kProfileTitle{R"L((/,/,8X,"* EFFECTS FOR LATERALLY LOADED PILE *   ",/))L"};
const Layout kIterationsLlpOutput{R"L((/,5X,"NUMBER OF ITERATIONS IN LLP = ",I5))L"};
const Layout kIterationsLlpRuntime{
    R"L((5X,"NUMBER OF ITERATIONS IN LLP = ",I4," (PILE No ",I4,")"))L"};

// Envelopes.
const Layout kCaseEnvelopeHeading{
    R"L((/,/,/,5X,"LOAD CASE ENV : ",A1,/,5X,"CASE NAME     : ",A16))L"};
const Layout kCombinationEnvelopeHeading{
    R"L((/,/,/,5X,"LOAD COMB. ENV : ",A1,/,5X,"COMB. NAME     : ",A16))L"};
const Layout kCaseEnvelopeResults{R"L(("LOAD CASE ENV : ",A1))L"};
const Layout kCombinationEnvelopeResults{R"L(("LOAD COMB. ENV : ",A1))L"};
const Layout kCaseEnvelopeStatus{R"L(("LOAD CASE ENV : ",A1,/,6X,A16))L"};
const Layout kCombinationEnvelopeStatus{R"L(("LOAD COMB. ENV : ",A1,/,6X,A16))L"};
const Layout kCalculatedAndPrinted{R"L(("    1 CALCULATED AND PRINTED"))L"};
const Layout kNotCalculated{R"L(("    2 NOT CALCULATED, NO CASE CONVERGED"))L"};
const Layout kNoEnvelopeWarning{
    R"L((/,/,5X,"** WARNING **  NO ",A,"OF THE SERIES CONVERGED: NO ENVELOPE"))L"};

// Flexible cap.
const Layout kListDirectedIntegers{R"L((3I12))L"};
const Layout kComputationResults{R"L((/,/,/,17X,"*****",5X,"COMPUTATION RESULTS",5X,"*****",/))L"};
const Layout kTableITitle{R"L((/,/,/,5X,"* TABLE I *   COMPUTATION ON INDIVIDUAL PILE"))L"};

// Magnitudes below this are replaced after a printed profile row, so the summaries never
// divide or compare against an exact zero of a printed value.
constexpr double kSmallProfileValue = 1.0e-14;

// Five blanks then the values in (width, digits), then the end of the line.
void write_row(ReportNumberWriter& numbers, int unit, int lead, std::span<const double> values,
               int width, int digits) {
  // The number of leading blanks is given by `lead`, so the same helper serves rows indented by 5
  // and by 3.
  numbers.write_blanks(unit, lead);
  for (const double v : values) numbers.write_real(unit, width, digits, v);
  numbers.end_line(unit);
}

// The nodes of a pile: n_nodes = INC + 1 and h = LENGTH / INC of its property set; 0 nodes when
// the pile or its property is not in the tables.
void pile_nodes(const AnalysisModel& model, int pile, int& n_nodes, double& h) {
  // Both outputs are reset first, so every early return below leaves a pile with no nodes and zero
  // spacing.
  n_nodes = 0;
  h = 0.0;
  if (pile < 1 || pile > kMaxPileGroups) return;
  const int property = model.work.piles[static_cast<std::size_t>(pile - 1)].property;
  if (property < 1 || property > kMaxPileProperties) return;
  const PropertyData& data = model.work.properties[static_cast<std::size_t>(property - 1)];
  if (data.inc < 1) return;
  // The node count uses inc capped at kMaxIncrements, while h divides by the uncapped inc. For
  // example, inc 10 and length 20 give 11 nodes at h = 2.
  n_nodes = std::min(data.inc, kMaxIncrements) + 1;
  h = data.length / data.inc;
}

// One pile's head record to the pile results scratch file: the pile number and the values.
void write_head_record(ScratchFile& file, int pile, std::span<const double> values, double stress,
                       bool with_stress) {
  // Eight slots hold the pile number, six values and the optional stress. The record is 7 values
  // long without stress and 8 with it.
  std::array<double, 8> record{};
  record[0] = pile;
  std::copy(values.begin(), values.end(), record.begin() + 1);
  std::size_t size = 1 + values.size();
  if (with_stress) record[size++] = stress;
  file.write_record(std::span<const double>(record.data(), size));
}

// Both load rows and both displacement rows split the six-value arrays into halves: forces then
// moments for q, translations then rotations for u.
void write_table_l_body(ReportTarget& reports, ReportNumberWriter& numbers, int unit,
                        const AnalysisModel& model, const std::array<double, 6>& q,
                        const std::array<double, 6>& u) {
  const UnitLabels& l = model.units;
  const std::span<const double> qs(q), us(u);
  reports.write(unit, kTableLTitle);
  reports.write(unit, kEquivalentTitle);
  reports.write(unit, kLoadHeading, l.force4, l.force4, l.force4);
  write_row(numbers, unit, 5, qs.first(3), 19, 5);
  reports.write(unit, kMomentHeading, l.length2, l.dash, l.force3, l.length2, l.dash, l.force3,
                l.length2, l.dash, l.force3);
  write_row(numbers, unit, 5, qs.last(3), 19, 5);
  reports.write(unit, kDisplacementTitle);
  reports.write(unit, kDisplacementHeading, l.length2, l.length2, l.length2);
  write_row(numbers, unit, 5, us.first(3), 19, 5);
  reports.write(unit, kRotationHeading, l.radians, l.radians, l.radians);
  write_row(numbers, unit, 5, us.last(3), 19, 5);
}

// Each value as real(18, 8) followed by 5 blanks, on one line of the results table file.
void write_results_row(ReportNumberWriter& numbers, std::span<const double> values) {
  // Each value is followed by 5 blanks, including the last one, before the line ends.
  for (const double v : values) {
    numbers.write_real(kResultsTableUnit, 18, 8, v);
    numbers.write_blanks(kResultsTableUnit, 5);
  }
  numbers.end_line(kResultsTableUnit);
}

// The 13 head values of the results table file: displacements, reactions, stress.
void write_head_results_row(ReportNumberWriter& numbers, const std::array<double, 6>& d,
                            const std::array<double, 6>& r, double stress) {
  // Three blanks, then six displacements, six reactions and the stress, each in real(17, 8).
  numbers.write_blanks(kResultsTableUnit, 3);
  for (const double v : d) numbers.write_real(kResultsTableUnit, 17, 8, v);
  for (const double v : r) numbers.write_real(kResultsTableUnit, 17, 8, v);
  numbers.write_real(kResultsTableUnit, 17, 8, stress);
  numbers.end_line(kResultsTableUnit);
}

// Output-file head block of one axis system: displacements, reactions, stress.
void write_head_system(ReportTarget& reports, ReportNumberWriter& numbers,
                       const AnalysisModel& model, bool local, const std::array<double, 6>& d,
                       const std::array<double, 6>& r, double stress) {
  const UnitLabels& l = model.units;
  reports.write(kOutputUnit, local ? kLocalDisplacementHeading : kGlobalDisplacementHeading,
                l.length2, l.length2, l.length2, l.radians, l.radians, l.radians);
  write_row(numbers, kOutputUnit, 3, d, 13, 4);
  reports.write(kOutputUnit, local ? kLocalReactionHeading : kGlobalReactionHeading, l.force3,
                l.force3, l.force3, l.force3, l.dash, l.length2, l.force3, l.dash, l.length2,
                l.force3, l.dash, l.length2);
  write_row(numbers, kOutputUnit, 3, r, 13, 4);
  reports.write(kOutputUnit, kStressHeading, l.force3, l.slash, l.length2, l.power, l.squared);
  write_row(numbers, kOutputUnit, 3, std::span<const double>(&stress, 1), 13, 4);
}

// Extremes of each column over the real nodes with the X where each occurs; the first node
// sets both, later nodes replace only on a strictly smaller or greater value (ties keep the
// upper node). Written as four records: pile and minima, their X, pile and maxima, their X
// (zeros for a pile without nodes, so every pile keeps its eight records).
void write_profile_records(ScratchFile& file, int pile, const PileProfileTable& profile,
                           int columns) {
  // Slot 0 of the minima and maxima records holds the pile number, so those records are one value
  // longer than the X records.
  std::array<double, kProfileColumns + 1> minima{}, maxima{};
  std::array<double, kProfileColumns> min_x{}, max_x{};
  minima[0] = maxima[0] = pile;
  // With no nodes the loop is skipped. The four records are still written at their full sizes,
  // filled with zeros apart from the pile number.
  for (int c = 0; c < columns && profile.n_nodes > 0; ++c) {
    const auto& values = profile.value[static_cast<std::size_t>(c)];
    double lo = values[0], hi = values[0], x_lo = 0.0, x_hi = 0.0;
    for (int k = 1; k < profile.n_nodes; ++k) {
      const double v = values[static_cast<std::size_t>(k)];
      // The comparison is strict, so ties keep the earlier node. For example, the values {3, 1, 1}
      // give a minimum of 1 at X = h, not at 2h.
      if (v < lo) {
        lo = v;
        x_lo = k * profile.h;
      }
      if (v > hi) {
        hi = v;
        x_hi = k * profile.h;
      }
    }
    minima[static_cast<std::size_t>(c + 1)] = lo;
    maxima[static_cast<std::size_t>(c + 1)] = hi;
    min_x[static_cast<std::size_t>(c)] = x_lo;
    max_x[static_cast<std::size_t>(c)] = x_hi;
  }
  const auto n = static_cast<std::size_t>(columns);
  file.write_record(std::span<const double>(minima.data(), n + 1));
  file.write_record(std::span<const double>(min_x.data(), n));
  file.write_record(std::span<const double>(maxima.data(), n + 1));
  file.write_record(std::span<const double>(max_x.data(), n));
}

// The profile of one pile to every file it goes to. In the printing pass (`printing`) the
// moments are negated first, small values replaced after each printed row and the iteration
// count written; the envelopes print their tracked values as they stand.
void write_profile(ReportTarget& reports, GroupReportState& state, const AnalysisModel& model,
                   int pile, PileProfileTable& profile, int print_option, int print_nodes,
                   bool printing, bool with_iterations) {
  assert(profile.n_nodes >= 0 && profile.n_nodes <= kMaxNodes && "profile node count in range");
  // The clamp keeps the node loops below in range even when assertions are compiled out.
  profile.n_nodes = std::clamp(profile.n_nodes, 0, kMaxNodes);
  ReportNumberWriter numbers(reports);
  const bool demand_capacity = model.current.demand_capacity_switch == 1;
  const int columns = profile_column_count(demand_capacity);
  const int n_nodes = profile.n_nodes;
  // Only the printing pass negates moments. Report_pile_printing_pass tracks the profile after
  // this call, so the trackers store the negated moments, and the envelope pass prints them
  // without a second negation.
  if (printing) {
    for (const int c : {kMomentZ, kMomentY})
      for (int k = 0; k < n_nodes; ++k) {
        double& m = profile.value[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)];
        m = -m;
      }
  }

  // The results table file gets every node whatever the print option is. The output file, below,
  // gets rows only for print_option 2 and above.
  reports.write(kResultsTableUnit, kProfileResults);
  for (int k = 0; k < n_nodes; ++k) {
    numbers.write_blanks(kResultsTableUnit, 6);
    numbers.write_real(kResultsTableUnit, 16, 8, k * profile.h);
    for (int c = 0; c < columns; ++c)
      numbers.write_real(kResultsTableUnit, 16, 8,
                         profile.value[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)]);
    numbers.end_line(kResultsTableUnit);
  }

  if (print_option >= 2 && n_nodes > 0) {
    reports.write(kOutputUnit, kProfileTitle);
    write_profile_heading(reports, kOutputUnit, model, demand_capacity, false);
    // The number of intervals is held at least 1, so a one-node pile still gets a valid step.
    const int step = profile_print_step(print_nodes, std::max(n_nodes - 1, 1));
    for (int k = 0; k < n_nodes; k += step) {
      numbers.write_blanks(kOutputUnit, 5);
      numbers.write_real(kOutputUnit, 12, 4, k * profile.h);
      for (int c = 0; c < columns; ++c)
        numbers.write_real(kOutputUnit, 12, 4,
                           profile.value[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)]);
      numbers.end_line(kOutputUnit);
      // The envelope pass leaves the values it prints untouched.
      if (!printing) continue;
      // The replacement runs after the row is written, so the printed numbers are unchanged. The
      // records and the trackers then see the new values. Only rows printed at this step are
      // changed. For example, both 0 and -1e-15 become +1e-14.
      for (int c = kDeflectionY; c <= kSoilReactionZ; ++c) {
        double& v = profile.value[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)];
        if (std::fabs(v) < kSmallProfileValue) v = kSmallProfileValue;
      }
    }
    if (with_iterations) {
      reports.write(kOutputUnit, kIterationsLlpOutput, profile.iterations);
      reports.write(kRuntimeUnit, kIterationsLlpRuntime, profile.iterations, pile);
    }
  }
  // The records are written last, so in the printing pass they carry the negated moments and the
  // replaced small values.
  write_profile_records(state.pile_results, pile, profile, columns);
}

// Extremes of one tracked value: the first case of a series sets both, later ones widen them.
void track(Extremes& e, double value, bool first) {
  if (first) {
    e.min = e.max = value;
    return;
  }
  e.min = std::min(e.min, value);
  e.max = std::max(e.max, value);
}

// Grows the per-pile trackers to hold `pile` (outside the cap iteration: the printing pass and
// the reset only).
void ensure_pile_trackers(GroupReportState& state, int pile) {
  // The trackers only grow; shrinking happens only in reset_envelopes_3d. Profile trackers are
  // laid out flat, with kMaxNodes slots per pile.
  if (pile <= state.n_piles) return;
  state.n_piles = pile;
  state.head.resize(static_cast<std::size_t>(pile));
  state.profile.resize(static_cast<std::size_t>(pile) * kMaxNodes);
}

// Tracked head layout: 0-5 global displacement, 6-11 local displacement, 12-17 global reaction, 18
// stress, 19-24 local reaction, and 25 the same stress again. The envelope readback takes the
// stress from slot 18 only.
std::array<double, kTrackedHeadValues> head_values(const PileHeadResult& head) {
  std::array<double, kTrackedHeadValues> v{};
  std::copy(head.global_displacement.begin(), head.global_displacement.end(), v.begin());
  std::copy(head.local_displacement.begin(), head.local_displacement.end(), v.begin() + 6);
  std::copy(head.global_reaction.begin(), head.global_reaction.end(), v.begin() + 12);
  v[18] = head.head_stress;
  std::copy(head.local_reaction.begin(), head.local_reaction.end(), v.begin() + 19);
  v[25] = head.head_stress;
  return v;
}

}  // namespace

void fill_profile_table(const PileProfile& solved, PileProfileTable& table) {
  table.n_nodes = std::clamp(solved.n_nodes, 0, kMaxNodes);
  table.h = solved.h;
  table.iterations = solved.iterations;
  // The order of this list fixes the column indices (kDeflectionY, kMomentZ, kTotalStress and so
  // on) used by every other function here.
  const std::array<const std::array<double, kMaxNodes>*, kProfileColumns> columns{
      &solved.y,   &solved.z,          &solved.mz,      &solved.my,     &solved.vy,
      &solved.vz,  &solved.py,         &solved.pz,      &solved.stress, &solved.eiz,
      &solved.eiy, &solved.bending_dc, &solved.shear_dc};
  for (std::size_t c = 0; c < columns.size(); ++c) table.value[c] = *columns[c];
}

// Sizes the trackers for the model's pile count and clears the flag that write_case_envelopes
// checks before it reports anything.
void reset_envelopes_3d(GroupReportState& state, const AnalysisModel& model) {
  state.cap.fill(Extremes{});
  state.n_piles = std::clamp(model.work.n_piles, 0, kMaxPileGroups);
  state.head.assign(static_cast<std::size_t>(state.n_piles), {});
  state.profile.assign(static_cast<std::size_t>(state.n_piles) * kMaxNodes, {});
  state.any_case_tracked = false;
}

bool open_pile_results(GroupReportState& state, const AnalysisModel& model) {
  return state.pile_results.open(model.files.pile_results_scratch);
}

void write_table_l(ReportTarget& reports, const AnalysisModel& model,
                   const std::array<double, 6>& q, const std::array<double, 6>& u, int iterations) {
  ReportNumberWriter numbers(reports);
  write_table_l_body(reports, numbers, kOutputUnit, model, q, u);
  write_table_l_body(reports, numbers, kSummaryUnit, model, q, u);
  // A negative count, as the envelopes pass with -1, suppresses both iteration lines.
  if (iterations >= 0) {
    reports.write(kOutputUnit, kIterationsOutput, iterations);
    reports.write(kRuntimeUnit, kIterationsRuntime, iterations);
  }
  reports.write(kResultsTableUnit, kTableLResults);
  reports.write(kResultsTableUnit, kEquivalentResults);
  write_results_row(numbers, q);
  reports.write(kResultsTableUnit, kDisplacementResults);
  write_results_row(numbers, u);
}

void write_table_m_heading(ReportTarget& reports, const AnalysisModel& model, int print_option) {
  (void)model;
  // Titles go to the output and summary files only for print_option 1 and above. The results table
  // always gets its title.
  if (print_option >= 1) {
    reports.write(kOutputUnit, kTableMTitle);
    reports.write(kSummaryUnit, kTableMTitle);
  }
  reports.write(kResultsTableUnit, kTableMResults);
}

// Output-file blocks are written only for print_option 1 and above, while the results table and
// the four scratch records are always written. Those records are the global displacement (7
// values), the global reaction with stress (8), the local displacement (7) and the local reaction
// with stress (8).
void write_pile_head_block(ReportTarget& reports, GroupReportState& state,
                           const AnalysisModel& model, int pile, const PileHeadResult& head,
                           int print_option) {
  ReportNumberWriter numbers(reports);
  if (print_option >= 1) {
    reports.write(kOutputUnit, kPileGroup, pile);
    reports.write(kOutputUnit, kPileTop);
    reports.write(kOutputUnit, kGlobalSystem);
    write_head_system(reports, numbers, model, false, head.global_displacement,
                      head.global_reaction, head.head_stress);
    reports.write(kOutputUnit, kLocalSystem);
    write_head_system(reports, numbers, model, true, head.local_displacement, head.local_reaction,
                      head.head_stress);
  }
  reports.write(kResultsTableUnit, kPileGroupResults, pile);
  reports.write(kResultsTableUnit, kGlobalResults);
  write_head_results_row(numbers, head.global_displacement, head.global_reaction, head.head_stress);
  reports.write(kResultsTableUnit, kLocalResults);
  write_head_results_row(numbers, head.local_displacement, head.local_reaction, head.head_stress);

  ScratchFile& file = state.pile_results;
  write_head_record(file, pile, head.global_displacement, 0.0, false);
  write_head_record(file, pile, head.global_reaction, head.head_stress, true);
  write_head_record(file, pile, head.local_displacement, 0.0, false);
  write_head_record(file, pile, head.local_reaction, head.head_stress, true);
}

void write_pile_profile(ReportTarget& reports, GroupReportState& state, const AnalysisModel& model,
                        int pile, PileProfileTable& profile, int print_option, int print_nodes,
                        bool with_iterations) {
  write_profile(reports, state, model, pile, profile, print_option, print_nodes, true,
                with_iterations);
}

void track_cap_extremes(GroupReportState& state, int analysed_cases, const Vector6& q,
                        const Vector6& u) {
  // A count of 0 or 1 starts a new series: that case's values overwrite the extremes instead of
  // widening them. Slots 0-5 hold the loads and 6-11 the displacements.
  const bool first = analysed_cases <= 1;
  state.any_case_tracked = true;
  for (std::size_t i = 0; i < 6; ++i) {
    track(state.cap[i], q[i], first);
    track(state.cap[i + 6], u[i], first);
  }
}

void track_pile_head_extremes(GroupReportState& state, int analysed_cases, int pile,
                              const PileHeadResult& head) {
  // The assert checks during development, and the guard below skips an out-of-range pile in
  // release builds.
  assert(pile >= 1 && pile <= kMaxPileGroups && "pile number within the group table");
  if (pile < 1 || pile > kMaxPileGroups) return;
  ensure_pile_trackers(state, pile);
  const bool first = analysed_cases <= 1;
  const auto values = head_values(head);
  auto& tracked = state.head[static_cast<std::size_t>(pile - 1)];
  for (std::size_t i = 0; i < values.size(); ++i) track(tracked[i], values[i], first);
}

void track_profile_extremes(GroupReportState& state, int analysed_cases, int pile,
                            const PileProfileTable& profile) {
  assert(pile >= 1 && pile <= kMaxPileGroups && "pile number within the group table");
  if (pile < 1 || pile > kMaxPileGroups) return;
  ensure_pile_trackers(state, pile);
  const bool first = analysed_cases <= 1;
  const int n_nodes = std::clamp(profile.n_nodes, 0, kMaxNodes);
  for (int k = 0; k < n_nodes; ++k) {
    const auto at = [&](int c) {
      return profile.value[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)];
    };
    auto& tracked =
        state.profile[static_cast<std::size_t>(pile - 1) * kMaxNodes + static_cast<std::size_t>(k)];
    for (int c = 0; c < kProfileColumns; ++c)
      track(tracked[static_cast<std::size_t>(c)], at(c), first);
    // The resultants are stored after the kProfileColumns plain columns, and each one is tracked
    // per case in its own right. For example, deflections 3 and 4 give a resultant of 5.
    const std::array<double, kProfileResultants> resultants{
        std::hypot(at(kDeflectionY), at(kDeflectionZ)), std::hypot(at(kMomentZ), at(kMomentY)),
        std::hypot(at(kShearY), at(kShearZ)), std::hypot(at(kSoilReactionY), at(kSoilReactionZ))};
    for (int r = 0; r < kProfileResultants; ++r)
      track(tracked[static_cast<std::size_t>(kProfileColumns + r)],
            resultants[static_cast<std::size_t>(r)], first);
  }
}

// The order matters. Each part is written before it is tracked, so the profile trackers see the
// negated moments and the replaced small values of the printed profile.
void report_pile_printing_pass(ReportTarget& reports, GroupReportState& state,
                               const AnalysisModel& model, int analysed_cases, int pile,
                               const PileHeadResult& head, PileProfileTable& profile) {
  const CurrentCaseSettings& current = model.current;
  write_pile_head_block(reports, state, model, pile, head, current.print_option);
  track_pile_head_extremes(state, analysed_cases, pile, head);
  write_pile_profile(reports, state, model, pile, profile, current.print_option,
                     current.print_nodes, true);
  track_profile_extremes(state, analysed_cases, pile, profile);
}

void report_solved_pile(ReportTarget& reports, GroupReportState& state, const AnalysisModel& model,
                        int analysed_cases, int pile, PileHeadResult& head,
                        const PileProfile& solved) {
  // The workspace is shared with write_case_envelopes, which refills it pile by pile.
  PileProfileTable& table = state.profile_workspace;
  fill_profile_table(solved, table);
  // The head stress is the total stress at node 0; a pile without nodes gets 0.
  head.head_stress = table.n_nodes > 0 ? table.value[kTotalStress][0] : 0.0;
  report_pile_printing_pass(reports, state, model, analysed_cases, pile, head, table);
}

void write_case_envelopes(ReportTarget& reports, GroupReportState& state,
                          const AnalysisModel& model, int series, int kind) {
  assert((series == 1 || series == 2) && (kind == 1 || kind == 2) &&
         "envelope series 1 or 2, kind 1 or 2");
  // Series 2 selects combinations and any other value selects load cases. Kind 2 selects maxima
  // and any other value selects minima.
  const bool cases = series != 2;
  const bool maximum = kind == 2;
  const char* number = maximum ? "2" : "1";
  const char* name = maximum ? "MAXIMUM ENVELOPE" : "MINIMUM ENVELOPE";
  for (const int unit : {kOutputUnit, kSummaryUnit})
    reports.write(unit, cases ? kCaseEnvelopeHeading : kCombinationEnvelopeHeading, number, name);
  reports.write(kResultsTableUnit, cases ? kCaseEnvelopeResults : kCombinationEnvelopeResults,
                number);
  reports.write(kStatusUnit, cases ? kCaseEnvelopeStatus : kCombinationEnvelopeStatus, number,
                name);
  // A series whose every case ended without a solution has nothing to envelope: its trackers
  // still hold the zeros of the reset, which must not be reported as results.
  if (!state.any_case_tracked) {
    reports.write(kStatusUnit, kNotCalculated);
    for (const int unit : {kOutputUnit, kSummaryUnit})
      reports.write(unit, kNoEnvelopeWarning, cases ? "LOAD CASE " : "LOAD COMBINATION ");
    return;
  }
  reports.write(kStatusUnit, kCalculatedAndPrinted);

  const auto pick = [maximum](const Extremes& e) { return maximum ? e.max : e.min; };
  std::array<double, 6> q{}, u{};
  for (std::size_t i = 0; i < 6; ++i) {
    q[i] = pick(state.cap[i]);
    u[i] = pick(state.cap[i + 6]);
  }
  // Passing -1 keeps the iteration-count lines out of the envelope's Table L.
  write_table_l(reports, model, q, u, -1);

  const int print_option = cases ? model.input.case_header.case_envelope_print
                                 : model.input.combination_header.comb_envelope_print;
  const int print_nodes = cases ? model.input.case_header.case_envelope_nodes
                                : model.input.combination_header.comb_envelope_nodes;
  reports.write(kOutputUnit, kTableMTitle);
  reports.write(kSummaryUnit, kTableMTitle);
  reports.write(kResultsTableUnit, kTableMResults);
  open_pile_results(state, model);
  const int n_piles = std::clamp(model.work.n_piles, 0, kMaxPileGroups);
  // This makes sure every pile of the model has trackers before they are read, even piles that
  // were never tracked.
  ensure_pile_trackers(state, n_piles);
  for (int pile = 1; pile <= n_piles; ++pile) {
    const auto& tracked = state.head[static_cast<std::size_t>(pile - 1)];
    std::array<double, kTrackedHeadValues> v{};
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = pick(tracked[i]);
    PileHeadResult head;
    // The head is rebuilt from the head_values layout; the stress comes from slot 18.
    std::copy(v.begin(), v.begin() + 6, head.global_displacement.begin());
    std::copy(v.begin() + 6, v.begin() + 12, head.local_displacement.begin());
    std::copy(v.begin() + 12, v.begin() + 18, head.global_reaction.begin());
    std::copy(v.begin() + 19, v.begin() + 25, head.local_reaction.begin());
    head.head_stress = v[18];
    write_pile_head_block(reports, state, model, pile, head, print_option);

    PileProfileTable& profile = state.profile_workspace;
    // The node count and spacing come from the property tables, not from the tracked profile.
    // Nodes beyond what was tracked therefore read the zeros of the reset.
    pile_nodes(model, pile, profile.n_nodes, profile.h);
    profile.iterations = 0;
    for (int k = 0; k < profile.n_nodes; ++k) {
      const auto& node = state.profile[static_cast<std::size_t>(pile - 1) * kMaxNodes +
                                       static_cast<std::size_t>(k)];
      for (int c = 0; c < kProfileColumns; ++c)
        profile.value[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)] =
            pick(node[static_cast<std::size_t>(c)]);
    }
    // With printing false, the moments are not negated again, small values are not replaced and no
    // iteration counts are written.
    write_profile(reports, state, model, pile, profile, print_option, print_nodes, false, false);
  }
  write_pile_summary(reports, state, model, n_piles, model.current.demand_capacity_switch == 1);
}

void write_flexible_cap_heading(ReportTarget& reports, const AnalysisModel& model) {
  int largest_inc = 0;
  const int n_properties = std::clamp(model.input.n_properties, 0, kMaxPileProperties);
  for (int p = 0; p < n_properties; ++p)
    largest_inc = std::max(largest_inc, model.input.properties[static_cast<std::size_t>(p)].inc);
  // The plot file gets the stiffness switch, then the pile count, the node count of the most
  // finely divided property (largest inc + 1) and the unit system, each written with the 3I12
  // layout.
  reports.write(kPlotUnit, kListDirectedIntegers, model.current.stiffness_switch);
  reports.write(kPlotUnit, kListDirectedIntegers, model.work.n_piles, largest_inc + 1,
                model.input.control.units_system);
  for (const int unit : {kOutputUnit, kSummaryUnit}) {
    reports.write(unit, kComputationResults);
    reports.write(unit, kTableITitle);
  }
}

}  // namespace tovek8
