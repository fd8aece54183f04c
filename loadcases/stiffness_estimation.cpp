// Pile-cap flexibility and stiffness estimated from the cap loaded in one degree of freedom at a
// time.
#include "loadcases/stiffness_estimation.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>

#include "group/transforms.h"
#include "report/layout.h"
#include "report/report_number_writer.h"

namespace tovek8 {

namespace {

const Layout kEstimationHeading{R"L((/,/,5X,A))L"};
const Layout kEstimationPlain{R"L((5X,A))L"};
const Layout kDofTitle{R"L((/,5X,A))L"};
const Layout kDofNotConsidered{
    R"L((/,"             DOF NOT CONSIDERED"," SINCE APPLIED FORCE AT CAP IS ZERO"))L"};
const Layout kDofPointRuntime{R"L((5X,"DOF : ",I5," POINT : ",I5))L"};
const Layout kDofPointStatus{R"L((6X,"DOF : ",I5," POINT : ",I5))L"};
const Layout kSkipped{R"L(("    5 ANALYSIS SKIPPPED APPLIED FORCE AT CAP IS ZERO"))L"};
// Scratch record: the level number, then up to seven E18.8 values, in the form read_dof_records
// parses back.
const Layout kRecord{R"L((5X,I5,2X,1P,7(E18.8,3X)))L"};
// The trailing $ keeps the line open: write_level_row appends the values and then ends the line.
const Layout kRowStart{R"L((5X,I5,2X,$))L"};
// Takes the level number as a positive value, although records mark a non-converged level with a
// negative one.
const Layout kNoConvergence{R"L((5X,I5,5X,"NO CONVERGENCE ON PILE CAP"))L"};
// Titles right-justified over the 14-column values of the rows (each value and 4 blanks).
const Layout kLoadDisplacementHeading{R"L((5X,"    N",7(3X,A15)))L"};
// Each column reads S, row and loaded degree of freedom, one digit each; numbers up to 6 fit.
const Layout kFlexibilityHeading{R"L((/,5X,"    N",3X,6(7X,A1,I1,I1,8X)))L"};
const Layout kFlexibilityUnits{R"L((13X,6(A15,3X)))L"};
const Layout kLevelFactor{R"L((/,4X,"   N:",I5,"  FACTOR :",G10.4))L"};
const Layout kLevelFactorPlain{R"L((4X,"   N:",I5,"  FACTOR :",G10.4))L"};
// Diagonal stiffness columns, K with the degree of freedom repeated.
const Layout kDiagonalHeading{R"L((/,5X,5X,3X,6(7X,"K",I1,I1,8X)))L"};
const Layout kFullHeading{R"L((5X," DOF ",4X,6(I9,9X)))L"};
const Layout kSingular{
    R"L((5X,"STIFFNESS NOT ESTIMATED: THE FLEXIBILITY MATRIX OF THIS LEVEL IS SINGULAR"))L"};

constexpr std::string_view kFlexibilityTitle = "* PILE CAP FLEXIBILITY ESTIMATION *";
constexpr std::string_view kStiffnessTitle = "* PILE CAP STIFFNESS ESTIMATION *";

// Single-precision 1.0E-12: a saved load below it leaves its degree of freedom out.
constexpr double kZeroSavedLoad = 9.999999960041972e-13;

// Indexed by degree of freedom - 1; the 2D tables put the moment at index 2.
constexpr std::array<std::string_view, 6> kDofTitles3d{
    "DOF   : 1 (FORCE X)",  "DOF   : 2 (FORCE Y)",  "DOF   : 3 (FORCE Z)",
    "DOF   : 4 (MOMENT X)", "DOF   : 5 (MOMENT Y)", "DOF   : 6 (MOMENT Z)"};
constexpr std::array<std::string_view, 6> kDofResults3d{
    "CAP FLEX., 1, FORCE X",  "CAP FLEX., 2, FORCE Y",  "CAP FLEX., 3, FORCE Z",
    "CAP FLEX., 4, MOMENT X", "CAP FLEX., 5, MOMENT Y", "CAP FLEX., 6, MOMENT Z"};
constexpr std::array<std::string_view, 3> kDofTitles2d{"DOF   : 1 (FORCE X)", "DOF   : 2 (FORCE Y)",
                                                       "DOF   : 3 (MOMENT Z)"};
constexpr std::array<std::string_view, 3> kDofResults2d{
    "CAP FLEX., 1, FORCE X", "CAP FLEX., 2, FORCE Y", "CAP FLEX., 3, MOMENT Z"};

// The estimation's view of the case: degrees of freedom, levels and the files.
struct Estimation {
  bool two_d = false;
  // Overwritten by estimation_of: 3 in two dimensions.
  int ndof = 6;
  int n_levels = 0;
  // Factors that multiply the saved component of the loaded degree of freedom, one analysis per
  // factor.
  std::array<double, kMaxLoadLevels> levels{};
};

// The level count is clamped to the table size; a negative count clamps to 0 and so also gets the
// defaults.
Estimation estimation_of(const AnalysisModel& model) {
  Estimation e;
  e.two_d = is_two_dimensional(model);
  e.ndof = e.two_d ? 3 : 6;
  e.n_levels = std::clamp(model.current.n_load_levels, 0, kMaxLoadLevels);
  e.levels = model.current.load_levels;
  if (e.n_levels == 0) {  // no levels given: the default ten
    const LoadLevels defaults = default_load_levels();
    e.n_levels = defaults.n;
    e.levels = defaults.level;
  }
  return e;
}

// A degree of freedom (1-based) carries a moment: 4..6 in 3D, 3 in 2D.
bool is_moment(const Estimation& e, int dof) {
  return e.two_d ? dof == 3 : dof >= 4;
}
// Displacement i is a rotation exactly when degree of freedom i carries a moment.
bool is_rotation(const Estimation& e, int i) {
  return is_moment(e, i);
}

// The component of the saved load that degree of freedom d applies (2D: Fx, Fy, Mz).
double saved_component(const Estimation& e, const std::array<double, 6>& saved, int dof) {
  // The saved load keeps the six-slot layout with Mz at index 5; degrees of freedom 1 and 2 read
  // slots 0 and 1 in either mode.
  if (e.two_d && dof == 3) return saved[5];
  return saved[static_cast<std::size_t>(dof - 1)];
}

std::string load_unit(const AnalysisModel& model, const Estimation& e, int dof) {
  const UnitLabels& l = model.units;
  // A moment unit is the force unit, the dash label and the length unit.
  if (is_moment(e, dof))
    return std::string(l.force3) + std::string(l.dash) + std::string(l.length2);
  return std::string(l.force3);
}

std::string displacement_unit(const AnalysisModel& model, const Estimation& e, int i) {
  return std::string(is_rotation(e, i) ? model.units.radians : model.units.length2);
}

void write_both(ReportTarget& reports, const Layout& layout, std::string_view text) {
  reports.write(kOutputUnit, layout, text);
  reports.write(kSummaryUnit, layout, text);
}

// A heading of the estimation: after two empty lines in the output and summary files, plain in
// the results table and runtime files.
void write_estimation_heading(ReportChannels& reports, std::string_view title) {
  write_both(reports, kEstimationHeading, title);
  reports.write(kResultsTableUnit, kEstimationPlain, title);
  reports.write(kRuntimeUnit, kEstimationPlain, title);
  reports.flush_unit(kRuntimeUnit);
}

// (5X,I5,2X), 2 blanks, then each value as (width, digits) followed by 4 blanks.
void write_level_row(ReportTarget& reports, int unit, int level, const double* values, int count,
                     int width, int digits, int lead_blanks = 2) {
  // kRowStart writes 12 characters (5 blanks, the level in 5, 2 blanks), then lead_blanks more;
  // with lead_blanks 0 the values line up under a 12-blank lead.
  ReportNumberWriter numbers(reports);
  reports.write(unit, kRowStart, level);
  numbers.write_blanks(unit, lead_blanks);
  for (int i = 0; i < count; ++i) {
    numbers.write_real(unit, width, digits, values[i]);
    numbers.write_blanks(unit, 4);
  }
  numbers.end_line(unit);
}

// Degree of freedom without load: its message, a skipped status per level and the unit row.
void skip_dof(ReportChannels& reports, const Estimation& e, int dof) {
  // Nothing is analysed for this degree of freedom, but every level still gets a status line, a
  // scratch record and a results row.
  reports.write(kOutputUnit, kDofNotConsidered);
  reports.write(kSummaryUnit, kDofNotConsidered);
  // Column with 1.0 at the unloaded degree of freedom. Its records carry positive level numbers,
  // so the stiffness block finds one record per level and does not mark the level non-converged.
  std::array<double, 6> unit_row{};
  unit_row[static_cast<std::size_t>(dof - 1)] = 1.0;
  const double zero = 0.0;
  for (int n = 1; n <= e.n_levels; ++n) {
    reports.write(kStatusUnit, kDofPointStatus, dof, n);
    reports.write(kStatusUnit, kSkipped);
    reports.write(kScratchUnit11, kRecord, n, unit_row[0], unit_row[1], unit_row[2], unit_row[3],
                  unit_row[4], unit_row[5]);
    // A negative level and a single zero mark each skipped level in the results table.
    write_level_row(reports, kResultsTableUnit, -n, &zero, 1, 18, 8);
  }
}

// The tables of one degree-of-freedom pass from its records: load-displacement (output file;
// every level also to the results table file) and flexibility (output and summary files).
void report_pass(ReportChannels& reports, const AnalysisModel& model, const Estimation& e, int dof,
                 const std::vector<DofRecord>& records) {
  std::vector<LayoutArg> titles;
  std::vector<std::string> texts;
  // First column is the applied force or moment with its unit; the displacement columns follow,
  // one per degree of freedom.
  texts.push_back((is_moment(e, dof) ? "MOMENT," : "FORCE,") + load_unit(model, e, dof));
  const std::array<std::string_view, 6> names3d{"VERT. DISP,",  "HOR. DISP Y,", "HOR. DISP Z,",
                                                "ROTATION X ,", "ROTATION Y,",  "ROTATION Z,"};
  const std::array<std::string_view, 3> names2d{"VERT. DISP,", "HOR. DISP Y,", "ROTATION Z,"};
  for (int i = 1; i <= e.ndof; ++i)
    texts.push_back(std::string(e.two_d ? names2d[static_cast<std::size_t>(i - 1)]
                                        : names3d[static_cast<std::size_t>(i - 1)]) +
                    displacement_unit(model, e, i));
  for (const std::string& t : texts) titles.emplace_back(t);
  reports.write(kOutputUnit, kLoadDisplacementHeading, std::span<const LayoutArg>(titles));

  // Records come in pairs per level: (n, applied, u...) then (n, flexibility column).
  std::vector<const DofRecord*> flexibility;
  // Steps two records at a time; an odd last record has no flexibility partner and adds only its
  // load-displacement row.
  for (std::size_t r = 0; r < records.size(); r += 2) {
    const DofRecord& a = records[r];
    // A negative level is a level whose analysis did not converge; the message shows its number as
    // positive.
    if (a.level < 0)
      reports.write(kOutputUnit, kNoConvergence, -a.level);
    else
      write_level_row(reports, kOutputUnit, a.level, a.value.data(), 1 + e.ndof, 14, 5);
    // Results row: applied load, displacement in the loaded degree of freedom, then every
    // displacement. In 3D with dof 2 that is (P, u2, u1..u6), eight values, which is 2 + ndof.
    std::array<double, 8> results{};
    results[0] = a.value[0];
    results[1] = a.value[static_cast<std::size_t>(dof)];
    for (int i = 1; i <= e.ndof; ++i)
      results[static_cast<std::size_t>(1 + i)] = a.value[static_cast<std::size_t>(i)];
    write_level_row(reports, kResultsTableUnit, a.level, results.data(), 2 + e.ndof, 18, 8);
    if (r + 1 < records.size()) flexibility.push_back(&records[r + 1]);
  }

  std::vector<LayoutArg> heading;
  std::vector<std::string> units;
  for (int i = 1; i <= e.ndof; ++i) {
    // Triple (S, i, dof) per column, matching the A1,I1,I1 groups of kFlexibilityHeading.
    heading.emplace_back("S");
    heading.emplace_back(i);
    heading.emplace_back(dof);
  }
  for (int i = 1; i <= e.ndof; ++i)
    units.push_back(displacement_unit(model, e, i) + std::string(model.units.slash) +
                    load_unit(model, e, dof));
  std::vector<LayoutArg> unit_args(units.begin(), units.end());
  for (const int unit : {kOutputUnit, kSummaryUnit}) {
    reports.write(unit, kFlexibilityHeading, std::span<const LayoutArg>(heading));
    reports.write(unit, kFlexibilityUnits, std::span<const LayoutArg>(unit_args));
    for (const DofRecord* b : flexibility) {
      if (b->level < 0)
        reports.write(unit, kNoConvergence, -b->level);
      else
        write_level_row(reports, unit, b->level, b->value.data(), e.ndof, 14, 5);
    }
  }
}

// One degree-of-freedom pass: the level analyses, then the tables from their records.
int run_dof_pass(AnalysisModel& model, ReportChannels& reports, const Estimation& e,
                 const std::array<double, 6>& saved_load, int dof,
                 const std::function<int()>& analyse) {
  CurrentCaseSettings& current = model.current;
  // Mode 2 and the degree of freedom tell the cap analysis, through model.current, to analyse a
  // load in that degree of freedom alone.
  current.mode_word = 2;
  current.dof = dof;
  const auto d = static_cast<std::size_t>(dof - 1);
  write_both(reports, kDofTitle, e.two_d ? kDofTitles2d[d] : kDofTitles3d[d]);
  reports.write(kResultsTableUnit, kEstimationPlain, e.two_d ? kDofResults2d[d] : kDofResults3d[d]);

  const double saved = saved_component(e, saved_load, dof);
  // An unloaded degree of freedom runs no analysis and never opens unit 12.
  if (std::fabs(saved) < kZeroSavedLoad) {
    skip_dof(reports, e, dof);
    return 0;
  }
  // Unit 12 is closed on every return path below; its file is read back only after the last level
  // has been analysed and the unit closed.
  reports.open(kScratchUnit12, model.files.combination_scratch);
  for (int n = 1; n <= e.n_levels; ++n) {
    const double level = e.levels[static_cast<std::size_t>(n - 1)];
    // Clearing first leaves only this pass's component loaded. With saved Fy 200 and level 0.5,
    // slot 1 gets 100. In 2D the moment goes to slot 2, the slot the 2D analysis reads as its
    // moment.
    current.equivalent_load.fill(0.0);
    current.equivalent_load[d] = saved * level;
    current.level_number = n;
    current.load_level = level;
    reports.write(kRuntimeUnit, kDofPointRuntime, dof, n);
    reports.flush_unit(kRuntimeUnit);
    reports.write(kStatusUnit, kDofPointStatus, dof, n);
    // An empty callback counts as a successful analysis.
    const int status = analyse ? analyse() : 0;
    // The first failing level ends the pass with no tables, and its status goes back to the
    // driver.
    if (status != 0) {
      reports.close(kScratchUnit12);
      return status;
    }
  }
  reports.close(kScratchUnit12);
  report_pass(reports, model, e, dof, read_dof_records(model.files.combination_scratch));
  return 0;
}

// The stiffness block: for each level the flexibility matrix (row d = the flexibility column
// of degree of freedom d, only its diagonal entry with cap_stiffness_mode 1) from the case
// scratch file, inverted and reported. A level with a degree of freedom that did not converge,
// or whose matrix is singular, gets a message in place of meaningless stiffness values.
template <std::size_t N>
void report_stiffness(ReportChannels& reports, const AnalysisModel& model, const Estimation& e,
                      int mode) {
  write_estimation_heading(reports, kStiffnessTitle);
  // Unit 11 was opened on case_scratch in pass 1; it is closed here before that file is read back.
  reports.close(kScratchUnit11);
  const std::vector<DofRecord> records = read_dof_records(model.files.case_scratch);
  ReportNumberWriter numbers(reports);
  const auto levels = static_cast<std::size_t>(e.n_levels);
  for (int n = 1; n <= e.n_levels; ++n) {
    const double level = e.levels[static_cast<std::size_t>(n - 1)];
    std::array<std::array<double, N>, N> matrix{};
    bool converged = true;
    for (std::size_t d = 0; d < N; ++d) {
      // The records are taken as grouped by degree of freedom, n_levels each. With 10 levels,
      // degree of freedom 3 (d = 2) and level 4, the index is 2*10 + 3 = 23.
      const std::size_t index = d * levels + static_cast<std::size_t>(n - 1);
      // A missing record, or one belonging to another level, marks the level non-converged rather
      // than misreading a neighbour.
      if (index >= records.size() || std::abs(records[index].level) != n) {
        converged = false;
        continue;
      }
      const DofRecord& r = records[index];
      // The row is still filled, but the level is later reported as non-converged instead of
      // inverted.
      if (r.level < 0) converged = false;
      // Mode 1 keeps only the diagonal flexibilities, so each stiffness becomes the reciprocal of
      // its flexibility.
      for (std::size_t i = 0; i < N; ++i) matrix[d][i] = (mode == 1 && i != d) ? 0.0 : r.value[i];
    }
    for (const int unit : {kOutputUnit, kSummaryUnit}) reports.write(unit, kLevelFactor, n, level);
    reports.write(kResultsTableUnit, kLevelFactorPlain, n, level);
    if (!converged) {
      for (const int unit : {kOutputUnit, kSummaryUnit, kResultsTableUnit})
        reports.write(unit, kNoConvergence, n);
      continue;
    }
    // invert_matrix works in place; a false return leaves the level with the singular message and
    // no values.
    if (!invert_matrix(matrix)) {
      for (const int unit : {kOutputUnit, kSummaryUnit, kResultsTableUnit})
        reports.write(unit, kSingular);
      continue;
    }
    std::array<double, N> diagonal{};
    for (std::size_t i = 0; i < N; ++i) diagonal[i] = matrix[i][i];
    for (const int unit : {kOutputUnit, kSummaryUnit}) {
      // Mode 1 prints only the diagonal, indented 12 blanks to match the row lead. Other modes
      // print every row, numbered by degree of freedom.
      if (mode == 1) {
        std::vector<LayoutArg> heading;
        for (int i = 1; i <= static_cast<int>(N); ++i) {
          heading.emplace_back(i);
          heading.emplace_back(i);
        }
        reports.write(unit, kDiagonalHeading, std::span<const LayoutArg>(heading));
        numbers.write_blanks(unit, 12);
        for (const double v : diagonal) {
          numbers.write_real(unit, 14, 5, v);
          numbers.write_blanks(unit, 4);
        }
        numbers.end_line(unit);
        continue;
      }
      std::vector<LayoutArg> heading;
      for (int i = 1; i <= static_cast<int>(N); ++i) heading.emplace_back(i);
      reports.write(unit, kFullHeading, std::span<const LayoutArg>(heading));
      for (std::size_t d = 0; d < N; ++d)
        write_level_row(reports, unit, static_cast<int>(d + 1), matrix[d].data(), N, 14, 5, 0);
    }
    // The results table gets both the diagonal and the full matrix whatever the mode, at 18.8.
    numbers.write_blanks(kResultsTableUnit, 12);
    for (const double v : diagonal) {
      numbers.write_real(kResultsTableUnit, 18, 8, v);
      numbers.write_blanks(kResultsTableUnit, 4);
    }
    numbers.end_line(kResultsTableUnit);
    for (std::size_t d = 0; d < N; ++d)
      write_level_row(reports, kResultsTableUnit, static_cast<int>(d + 1), matrix[d].data(), N, 18,
                      8, 0);
  }
}

}  // namespace

std::vector<DofRecord> read_dof_records(const std::string& path) {
  std::vector<DofRecord> records;
  std::ifstream in(path);
  // A file that cannot be opened yields no lines and so an empty vector.
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    DofRecord r;
    // The first line without a leading integer ends the read; any lines after it are ignored.
    if (!(fields >> r.level)) break;
    // At most seven values are kept per record; extra tokens on the line are dropped.
    for (std::string token; r.count < 7 && fields >> token;) {
      // An E18.8 field writes an exponent of three digits without its letter
      // (1.00000000-100): the sign after the mantissa starts the exponent.
      const std::size_t sign = token.find_first_of("+-", 1);
      if (sign != std::string::npos &&
          std::string("EeDd").find(token[sign - 1]) == std::string::npos)
        token.insert(sign, 1, 'E');
      // D exponents become E so that strtod reads them.
      for (char& c : token)
        if (c == 'D' || c == 'd') c = 'E';
      char* end = nullptr;
      const double v = std::strtod(token.c_str(), &end);
      // The first token strtod cannot read ends that record's values.
      if (end == token.c_str()) break;
      r.value[static_cast<std::size_t>(r.count++)] = v;
    }
    records.push_back(r);
  }
  return records;
}

// Pass 1 writes the heading and opens unit 11. Passes below n_passes and up to ndof each analyse
// one degree of freedom. Pass n_passes writes the stiffness block and closes the unit.
int estimate_foundation_stiffness(AnalysisModel& model, ReportChannels& reports,
                                  const std::array<double, 6>& saved_load, int case_number,
                                  int pass, int n_passes, const std::function<int()>& analyse) {
  assert(case_number >= 1 && case_number <= kMaxLoadCases && "load case number out of range");
  const Estimation e = estimation_of(model);
  if (pass == 1) {
    write_estimation_heading(reports, kFlexibilityTitle);
    reports.open(kScratchUnit11, model.files.case_scratch);
  }
  if (pass < n_passes && pass <= e.ndof)
    return run_dof_pass(model, reports, e, saved_load, pass, analyse);
  // A pass above ndof that is not the last one does nothing.
  if (pass != n_passes) return 0;
  const LoadCase& lc = model.input.load_cases[static_cast<std::size_t>(case_number - 1)];
  // Only cap_stiffness_option 1 reads the flexibility records back; any other value just closes
  // unit 11.
  if (lc.cap_stiffness_option == 1) {
    if (e.two_d)
      report_stiffness<3>(reports, model, e, lc.cap_stiffness_mode);
    else
      report_stiffness<6>(reports, model, e, lc.cap_stiffness_mode);
  }
  reports.close(kScratchUnit11);
  // Leaves model.current in total-load mode for the analysis that follows the passes.
  model.current.mode_word = 0;
  return 0;
}

}  // namespace tovek8
