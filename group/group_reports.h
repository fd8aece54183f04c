// Result reports of the 3D pile group: Table L, Table M, pile profiles, trackers, summaries,
// envelopes.
#pragma once

#include <array>
#include <vector>

#include "group/group_results.h"
#include "model/analysis_model.h"
#include "pile/pile_profile.h"
#include "platform/scratch_file.h"
#include "report/report_channels.h"

namespace tovek8 {

// Profile columns, in report order: deflection y, z; bending moment about z (from y), about y
// (from z); shear y, z; soil reaction y, z; total stress; flexural rigidity z, y; bending and
// shear demand/capacity. The last two are printed only with the demand/capacity switch on.
enum ProfileColumn : int {
  kDeflectionY,
  kDeflectionZ,
  kMomentZ,
  kMomentY,
  kShearY,
  kShearZ,
  kSoilReactionY,
  kSoilReactionZ,
  kTotalStress,
  kRigidityZ,
  kRigidityY,
  kDemandCapacityBending,
  kDemandCapacityShear,
};
inline constexpr int kProfileColumns = 13;
inline constexpr int kProfileColumnsWithoutCapacity = 11;
// Resultants of the two directions tracked beside the columns: deflection, moment, shear, soil
// reaction.
inline constexpr int kProfileResultants = 4;
inline constexpr int kTrackedProfileValues = kProfileColumns + kProfileResultants;

// The profile of one pile as the reports take it: real nodes k = 1..n_nodes at X = (k - 1)·h,
// column c of node k at value[c][k - 1]. Moments as the solver leaves them (the profile writer
// negates them before printing).
struct PileProfileTable {
  int n_nodes = 0;
  double h = 0.0;
  int iterations = 0;  // iterations of the pile solution, printed with the profile
  std::array<std::array<double, kMaxNodes>, kProfileColumns> value{};
};

// The report table of a solved pile's profile, moments as the solver left them (the profile
// writer negates them): table = columns of `solved` in report order.
void fill_profile_table(const PileProfile& solved, PileProfileTable& table);

// Minimum and maximum of a tracked value.
struct Extremes {
  double min = 0.0;
  double max = 0.0;
};

// Head values tracked per pile: global displacements, local displacements, global reactions
// with the head stress, local reactions with the head stress.
inline constexpr int kTrackedHeadValues = 26;

// Run-lifetime state of the group reports: the trackers of the current series (load cases or
// combinations) and the pile results scratch file. One per run, owned by the driver's run state and
// passed by reference.
struct GroupReportState {
  std::array<Extremes, 12> cap{};  // loads Q1..Q6, then displacements u1..u6
  int n_piles = 0;
  std::vector<std::array<Extremes, kTrackedHeadValues>> head;  // per pile
  // Per pile and node (kMaxNodes per pile), kTrackedProfileValues each.
  std::vector<std::array<Extremes, kTrackedProfileValues>> profile;
  ScratchFile pile_results;  // pile results scratch file: rewritten per case, read by the summary
  PileProfileTable profile_workspace;  // the profile being reported (printing pass, envelopes)
  bool any_case_tracked = false;       // a case of the series has reached the trackers
};

// Sets every tracker to 0.0 (sized for the model's piles).
void reset_envelopes_3d(GroupReportState& state, const AnalysisModel& model);

// Opens (empties) the pile results scratch file named by Names.dat, before the piles of a
// printing pass are written; false when it cannot be created (the summary then lists no pile).
// The file stays open for write_pile_summary, which reads it from its start.
bool open_pile_results(GroupReportState& state, const AnalysisModel& model);

// Table L: the load Q and displacement u of the cap at the origin, to the output file, the
// summary file and the results table file; the global iteration count to the output file and
// the runtime file (iterations < 0: no count line, as in the envelopes).
void write_table_l(ReportTarget& reports, const AnalysisModel& model,
                   const std::array<double, 6>& q, const std::array<double, 6>& u, int iterations);

// Table M heading of the printing pass: output and summary file when print_option >= 1,
// results table file always.
void write_table_m_heading(ReportTarget& reports, const AnalysisModel& model, int print_option);

// Head displacements and reactions of one pile: output file when print_option >= 1, results
// table file always, four records to the pile results scratch file.
void write_pile_head_block(ReportTarget& reports, GroupReportState& state,
                           const AnalysisModel& model, int pile, const PileHeadResult& head,
                           int print_option);

// Profile of one pile: negates both moment columns (so M = EI·d²y/dx²), writes every node to
// the results table file, every n-th node to the output file when print_option >= 2 (then the
// solver's iteration count to the output and runtime files when `with_iterations`), the column
// minima and maxima with their X to the scratch file, and replaces |y|,|z|,|M|,|V|,|p| below
// 1.0E-14 by 1.0E-14 after each printed row. `profile` is changed in place.
void write_pile_profile(ReportTarget& reports, GroupReportState& state, const AnalysisModel& model,
                        int pile, PileProfileTable& profile, int print_option, int print_nodes,
                        bool with_iterations);

// The trackers, given the count of analysed cases of the series (the driver sets it to 1
// before the first load case and before the first combination, the cap analysis adds 1 after
// each printing pass): while it is 1 (or 0) the case sets both extremes, later cases widen them.
void track_cap_extremes(GroupReportState& state, int analysed_cases, const Vector6& q,
                        const Vector6& u);
void track_pile_head_extremes(GroupReportState& state, int analysed_cases, int pile,
                              const PileHeadResult& head);
void track_profile_extremes(GroupReportState& state, int analysed_cases, int pile,
                            const PileProfileTable& profile);

// The whole printing-pass report of one pile, in order: head block, head trackers, profile,
// profile trackers. Call in pile order after open_pile_results, before write_pile_summary.
void report_pile_printing_pass(ReportTarget& reports, GroupReportState& state,
                               const AnalysisModel& model, int analysed_cases, int pile,
                               const PileHeadResult& head, PileProfileTable& profile);

// The printing-pass report of a solved pile: its profile taken into the state's workspace,
// the head stress set to the stress of the head node, then report_pile_printing_pass.
void report_solved_pile(ReportTarget& reports, GroupReportState& state, const AnalysisModel& model,
                        int analysed_cases, int pile, PileHeadResult& head,
                        const PileProfile& solved);

// Summary over piles to the summary file, from the pile results scratch file: six tables
// (global and local head displacements and reactions, profile minima and maxima), each with
// its extremes over the piles and the first pile where each occurs.
void write_pile_summary(ReportTarget& reports, GroupReportState& state, const AnalysisModel& model,
                        int n_piles, bool demand_capacity);

// Envelope of a series (1 load cases, 2 combinations), kind 1 minimum or 2 maximum: headings,
// Table L and Table M from the trackers, the pile results scratch file, then the summary.
void write_case_envelopes(ReportTarget& reports, GroupReportState& state,
                          const AnalysisModel& model, int series, int kind);

// The flexible-cap entry before the plate analysis: to the plot file the case's stiffness
// switch and (piles, largest INC + 1, units system) as list-directed records (I12 each), then
// the "COMPUTATION RESULTS" banner and the Table I heading to the output and summary files.
void write_flexible_cap_heading(ReportTarget& reports, const AnalysisModel& model);

}  // namespace tovek8
