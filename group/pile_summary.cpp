// Summary over the piles of a 3D group, read back from the pile results scratch file.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "group/group_reports.h"
#include "group/report_layouts.h"
#include "report/layout.h"
#include "report/report_number_writer.h"

namespace tovek8 {

namespace {

// Profile heading. Each title group of 22 columns stands over two 12-column values; each unit
// label ends two columns before the end of its value, like "y-DIR" and "z-DIR" above it.
const Layout kProfileHeadingCapacity{
    R"L((/,7X,"     X    ",2X,"      DEFLECTION      ",2X,"    BENDING MOMENT    ",2X,"      SHEAR FORCE     ",2X,"     SOIL REACTION    ",2X,"   TOTAL  ",2X,"  FLEXURAL RIGIDITY   ",2X,"    DEMAND/CAPACITY   ",/,7X,"          ",2X,"   y-DIR       z-DIR  ",2X,"   z-DIR       y-DIR  ",2X,"   y-DIR       z-DIR  ",2X,"   y-DIR       z-DIR  ",2X,"  STRESS  ",2X,"   z-DIR       y-DIR  ",2X,"  BENDING      SHEAR  "))L"};
const Layout kProfileHeading{
    R"L((/,7X,"     X    ",2X,"      DEFLECTION      ",2X,"    BENDING MOMENT    ",2X,"      SHEAR FORCE     ",2X,"     SOIL REACTION    ",2X,"   TOTAL  ",2X,"  FLEXURAL RIGIDITY   ",/,7X,"          ",2X,"   y-DIR       z-DIR  ",2X,"   z-DIR       y-DIR  ",2X,"   y-DIR       z-DIR  ",2X,"   y-DIR       z-DIR  ",2X,"  STRESS  ",2X,"   z-DIR       y-DIR  "))L"};
const Layout kPileHeadingCapacity{
    R"L((/,7X,"   PILE ",2X,"      DEFLECTION      ",2X,"    BENDING MOMENT    ",2X,"      SHEAR FORCE     ",2X,"     SOIL REACTION    ",2X,"   TOTAL  ",2X,"  FLEXURAL RIGIDITY   ",2X,"    DEMAND/CAPACITY   ",/,7X,"          ",2X,"   y-DIR       z-DIR  ",2X,"   z-DIR       y-DIR  ",2X,"   y-DIR       z-DIR  ",2X,"   y-DIR       z-DIR  ",2X,"  STRESS  ",2X,"   z-DIR       y-DIR  ",2X,"  BENDING      SHEAR  "))L"};
const Layout kPileHeading{
    R"L((/,7X,"   PILE ",2X,"      DEFLECTION      ",2X,"    BENDING MOMENT    ",2X,"      SHEAR FORCE     ",2X,"     SOIL REACTION    ",2X,"   TOTAL  ",2X,"  FLEXURAL RIGIDITY   ",/,7X,"          ",2X,"   y-DIR       z-DIR  ",2X,"   z-DIR       y-DIR  ",2X,"   y-DIR       z-DIR  ",2X,"   y-DIR       z-DIR  ",2X,"  STRESS  ",2X,"   z-DIR       y-DIR  "))L"};
// Units: X, deflections (length), moments (force-length), shears (force), soil reactions
// (force per length), stress (force per area), rigidities (force-length squared).
const Layout kProfileUnits{
    R"L((5X,8X,A2,2X,2(8X,A2,2X),2(4X,A3,A1,A2,2X),2(7X,A3,2X),2(4X,A3,A1,A2,2X),1X,A3,A1,A2,A2,A1,2X,2(1X,A3,A1,A2,A2,A1,2X)))L"};
const Layout kProfileUnderlineCapacity{
    R"L((7X,"**********",4(2X,"**********************"),2X,"**********",2(2X,"**********************")))L"};
const Layout kProfileUnderline{
    R"L((7X,"**********",4(2X,"**********************"),2X,"**********",2X,"**********************"))L"};

const Layout kGlobalSystem{
    R"L((/,/,7X,"THE GLOBAL STRUCTURAL COORDINATE SYSTEM",/,7X,"---------------------------------------",/))L"};
const Layout kLocalSystem{
    R"L((/,/,7X,"THE PILE COORDINATE SYSTEM (LOCAL AXES)",/,7X,"---------------------------------------",/))L"};
const Layout kProfileTitle{R"L((/,7X,"* EFFECTS FOR LATERALLY LOADED PILE *   "))L"};

const Layout kGlobalDisplacementHeading{
    R"L((/,5X," PILE GROUP  "," DISP. X,",A2,3X,"DISP. Y,",A2,3X,"DISP. Z,",A2,3X,"ROT. X,",A3,3X,"ROT. Y,",A3,3X,"ROT. Z,",A3,2X,/,6X,"**********",6(2X,"***********")))L"};
const Layout kGlobalReactionHeading{
    R"L((/,5X," PILE GROUP  "," FOR. X,",A3,3X,"FOR. Y,",A3,3X,"FOR. Z,",A3,1X,"MOM X,",A3,A1,A2,1X,"MOM Y,",A3,A1,A2,1X,"MOM Z,",A3,A1,A2,2X,"STRESS,",A3,A1,A2,A2,A1,/,6X,"**********",6(2X,"***********"),2X,"****************"))L"};
const Layout kLocalDisplacementHeading{
    R"L((/,5X," PILE GROUP  "," DISP. x,",A2,3X,"DISP. y,",A2,3X,"DISP. z,",A2,3X,"ROT. x,",A3,3X,"ROT. y,",A3,3X,"ROT. z,",A3,2X,/,6X,"**********",6(2X,"***********")))L"};
const Layout kLocalReactionHeading{
    R"L((/,5X," PILE GROUP ","  AXIAL,",A3,4X,"LAT. y,",A3,3X,"LAT. z,",A3,1X,"MOM x,",A3,A1,A2,1X,"MOM y,",A3,A1,A2,1X,"MOM z,",A3,A1,A2,2X,"STRESS,",A3,A1,A2,A2,A1,/,6X,"**********",6(2X,"***********"),2X,"****************"))L"};

// A line of five blanks before the minima (written as text: a trailing 5X writes nothing).
const Layout kBlankLine{R"L(("     "))L"};
const Layout kMinimum{R"L((5X,"  MINIMUM  ",$))L"};
const Layout kMaximum{R"L((5X,"  MAXIMUM  ",$))L"};
const Layout kHeadPiles{R"L((5X,"  Pile N. ",4X,6(I6,7X),I7))L"};
const Layout kLocation{R"L((5X,A5,$))L"};
const Layout kProfileMin{R"L((6X,"Min.",$))L"};
const Layout kProfileMax{R"L((6X,"Max.",$))L"};
const Layout kProfilePiles{R"L((3X,"Pile N. ",1X,13(I6,6X),I8))L"};

// v to six significant digits, the precision of a 1P E12.5 record of the pile results.
double record_digits(double v) {
  if (!std::isfinite(v) || v == 0.0) return v;
  char text[32];
  std::snprintf(text, sizeof text, "%.5E", v);
  return std::strtod(text, nullptr);
}

// Extremes over the piles of one column, with the first pile where each occurs.
struct ColumnExtremes {
  double min = 0.0, max = 0.0;
  double min_key = 0.0, max_key = 0.0;  // the extremes to six digits, as compared
  int min_pile = 0, max_pile = 0;
};

// Takes a pile's value into the extremes: the first pile sets them, later piles replace them
// only on a value strictly smaller or greater to six significant digits, so that piles equal
// but for rounding noise (a symmetric group) tie and the first is named. The values
// themselves are kept whole.
void take(ColumnExtremes& e, double value, int pile, bool first) {
  const double key = record_digits(value);
  if (first || key < e.min_key) {
    e.min = value;
    e.min_key = key;
    e.min_pile = pile;
  }
  if (first || key > e.max_key) {
    e.max = value;
    e.max_key = key;
    e.max_pile = pile;
  }
}

// The pile numbers of the extremes with a layout whose integers stop when the list runs out.
void write_piles(ReportTarget& reports, const Layout& layout, std::span<const ColumnExtremes> e,
                 bool maxima) {
  std::vector<LayoutArg> piles;
  for (const ColumnExtremes& c : e) piles.emplace_back(maxima ? c.max_pile : c.min_pile);
  reports.write(kSummaryUnit, layout, std::span<const LayoutArg>(piles));
}

// Reads the eight records of the next pile; false at the end of the file or on an empty record.
bool read_pile(ScratchFile& file, std::array<std::vector<double>, kPileResultRecords>& records) {
  for (auto& record : records)
    if (!file.read_record(record) || record.empty()) return false;
  return true;
}

// One head table: heading, a row per pile from record `which` of each pile, the extremes.
void write_head_table(ReportTarget& reports, ScratchFile& file, int n_piles, int which,
                      int columns) {
  ReportNumberWriter numbers(reports);
  std::array<ColumnExtremes, 7> extremes{};
  std::array<std::vector<double>, kPileResultRecords> records;
  file.rewind();
  int read = 0;
  while (read < n_piles && read_pile(file, records)) {
    const std::vector<double>& r = records[static_cast<std::size_t>(which)];
    const int pile = static_cast<int>(r[0]);
    numbers.write_blanks(kSummaryUnit, 5);
    numbers.write_int(kSummaryUnit, 6, pile);
    numbers.write_blanks(kSummaryUnit, 5);
    for (int c = 0; c < columns; ++c) {
      const double v =
          static_cast<std::size_t>(c + 1) < r.size() ? r[static_cast<std::size_t>(c + 1)] : 0.0;
      numbers.write_real(kSummaryUnit, 13, 4, v);
      take(extremes[static_cast<std::size_t>(c)], v, pile, read == 0);
    }
    numbers.end_line(kSummaryUnit);
    ++read;
  }
  if (read == 0) return;
  const std::span<const ColumnExtremes> used(extremes.data(), static_cast<std::size_t>(columns));
  reports.write(kSummaryUnit, kBlankLine);
  reports.write(kSummaryUnit, kMinimum);
  for (const ColumnExtremes& e : used) numbers.write_real(kSummaryUnit, 13, 4, e.min);
  numbers.end_line(kSummaryUnit);
  write_piles(reports, kHeadPiles, used, false);
  reports.write(kSummaryUnit, kMaximum);
  for (const ColumnExtremes& e : used) numbers.write_real(kSummaryUnit, 13, 4, e.max);
  numbers.end_line(kSummaryUnit);
  write_piles(reports, kHeadPiles, used, true);
}

// One profile table (the piles' minima, or their maxima): a row of values and a row of their
// locations per pile, then the extreme over the piles and the pile where it occurs.
void write_profile_table(ReportTarget& reports, ScratchFile& file, const AnalysisModel& model,
                         int n_piles, bool maxima, bool demand_capacity) {
  ReportNumberWriter numbers(reports);
  const int columns = profile_column_count(demand_capacity);
  const std::array<char, 5> label = location_label(model);
  write_profile_heading(reports, kSummaryUnit, model, demand_capacity, true);
  std::array<ColumnExtremes, kProfileColumns> extremes{};
  std::array<std::vector<double>, kPileResultRecords> records;
  file.rewind();
  int read = 0;
  while (read < n_piles && read_pile(file, records)) {
    const std::vector<double>& values = records[maxima ? 6 : 4];
    const std::vector<double>& where = records[maxima ? 7 : 5];
    const int pile = static_cast<int>(values[0]);
    numbers.write_blanks(kSummaryUnit, 1);
    numbers.write_int(kSummaryUnit, 8, pile);
    numbers.write_blanks(kSummaryUnit, 1);
    for (int c = 0; c < columns; ++c) {
      const auto i = static_cast<std::size_t>(c + 1);
      const double v = i < values.size() ? values[i] : 0.0;
      numbers.write_real(kSummaryUnit, 12, 4, v);
      take(extremes[static_cast<std::size_t>(c)], v, pile, read == 0);
    }
    numbers.end_line(kSummaryUnit);
    reports.write(kSummaryUnit, kLocation, std::string_view(label.data(), label.size()));
    for (int c = 0; c < columns; ++c) {
      const auto i = static_cast<std::size_t>(c);
      numbers.write_real(kSummaryUnit, 12, 4, i < where.size() ? where[i] : 0.0);
    }
    numbers.end_line(kSummaryUnit);
    ++read;
  }
  if (read == 0) return;
  const std::span<const ColumnExtremes> used(extremes.data(), static_cast<std::size_t>(columns));
  reports.write(kSummaryUnit, maxima ? kProfileMax : kProfileMin);
  for (const ColumnExtremes& e : used)
    numbers.write_real(kSummaryUnit, 12, 4, maxima ? e.max : e.min);
  numbers.end_line(kSummaryUnit);
  write_piles(reports, kProfilePiles, used, maxima);
}

}  // namespace

std::array<char, 5> location_label(const AnalysisModel& model) {
  std::array<char, 5> label{'x', '(', ' ', ' ', ')'};
  const std::string_view l2 = model.units.length2;
  for (std::size_t i = 0; i < 2 && i < l2.size(); ++i) label[2 + i] = l2[i];
  return label;
}

void write_profile_heading(ReportTarget& reports, int unit, const AnalysisModel& model,
                           bool demand_capacity, bool pile_column) {
  const UnitLabels& l = model.units;
  if (pile_column)
    reports.write(unit, demand_capacity ? kPileHeadingCapacity : kPileHeading);
  else
    reports.write(unit, demand_capacity ? kProfileHeadingCapacity : kProfileHeading);
  const std::string_view f3 = l.force3, l2 = l.length2;
  // The summary's tables take the profile heading as it stands but for "PILE" in place of
  // "X" in its first line.
  reports.write(unit, kProfileUnits, l2, l2, l2, f3, l.dash, l2, f3, l.dash, l2, f3, f3, f3,
                l.slash, l2, f3, l.slash, l2, f3, l.slash, l2, l.power, l.squared, f3, l.dash, l2,
                l.power, l.squared, f3, l.dash, l2, l.power, l.squared);
  reports.write(unit, demand_capacity ? kProfileUnderlineCapacity : kProfileUnderline);
}

void write_pile_summary(ReportTarget& reports, GroupReportState& state, const AnalysisModel& model,
                        int n_piles, bool demand_capacity) {
  ScratchFile& file = state.pile_results;
  const UnitLabels& l = model.units;
  reports.write(kSummaryUnit, kGlobalSystem);
  reports.write(kSummaryUnit, kGlobalDisplacementHeading, l.length2, l.length2, l.length2,
                l.radians, l.radians, l.radians);
  write_head_table(reports, file, n_piles, 0, 6);
  reports.write(kSummaryUnit, kGlobalReactionHeading, l.force3, l.force3, l.force3, l.force3,
                l.dash, l.length2, l.force3, l.dash, l.length2, l.force3, l.dash, l.length2,
                l.force3, l.slash, l.length2, l.power, l.squared);
  write_head_table(reports, file, n_piles, 1, 7);
  reports.write(kSummaryUnit, kLocalSystem);
  reports.write(kSummaryUnit, kLocalDisplacementHeading, l.length2, l.length2, l.length2, l.radians,
                l.radians, l.radians);
  write_head_table(reports, file, n_piles, 2, 6);
  reports.write(kSummaryUnit, kLocalReactionHeading, l.force3, l.force3, l.force3, l.force3, l.dash,
                l.length2, l.force3, l.dash, l.length2, l.force3, l.dash, l.length2, l.force3,
                l.slash, l.length2, l.power, l.squared);
  write_head_table(reports, file, n_piles, 3, 7);
  reports.write(kSummaryUnit, kProfileTitle);
  write_profile_table(reports, file, model, n_piles, false, demand_capacity);
  write_profile_table(reports, file, model, n_piles, true, demand_capacity);
}

}  // namespace tovek8
