// Echo of the soil and the curve input (Tables F to K) and the soil profile working points.
#include <cassert>
#include <initializer_list>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "echo/echo_tables.h"
#include "group/reduction_factors.h"
#include "loadcases/equivalent_load.h"
#include "report/layout.h"
#include "report/report_number_writer.h"
#include "soil/prepare_soil.h"

namespace tovek8 {

namespace {

// Table F.
const Layout kTableFTitle{R"((/,/,/,5X,"* TABLE F *   SOIL DATA"))"};
const Layout kSoilsInformation{R"((/,/,5X,"SOILS INFORMATION"))"};
// Ends with $ so that the ground-surface value and its unit, which echo_soil writes next, continue
// this same line.
const Layout kGroundSurface{R"((/,8X," GROUND SURFACE          =",$))"};
const Layout kUnitEnd{R"((" ",A))"};
const Layout kLayerCount{R"((/,9X,I1," LAYER(S) OF SOIL"))"};
const Layout kLayerNumber{R"((/,9X,"LAYER",I3))"};
const Layout kSoilModelLine{R"((9X,A))"};
const Layout kLayerHeading{
    R"((9X,"                              ",15X," TOP OF LAYER    BOTTOM OF LAYER "))"};
// Prints the 31-character label and the 12-character unit text, and ends with $ so that the two
// values echo_layer writes after it stay on the same line.
const Layout kPropertyLabel{R"((8X,A,A,$))"};
const Layout kSoilNote{
    R"((/,5X,"  Note :  Default values will be generated for ",/,5X,"          ULTIMATE UNIT SIDE FRICTION  and ","ULTIMATE UNIT TIP RESISTANCE ",/,5X,"          when input values are 0."))"};
const Layout kNoSoilLayers{R"((/,5X,"  NO SOIL LAYERS DEFINED"))"};

// Printed p-y curve requests.
const Layout kPyRequestsTitle{R"((/,/,5X,"* DATA TO PRINT GENERATED P-Y CURVES *"))"};
const Layout kPyRequestCount{R"((/,5X," NUMBER OF CURVES TO PRINT : ",I5))"};
const Layout kPyRequestHeading{
    R"((/,5X,"  CURVE NUMBER  ","   PILE GROUP   ","      DEPTH (",A,")   "))"};

// Table G.
const Layout kTableGTitle{R"((/,/,/,5X,"* TABLE G *   INPUT P-Y CURVES"))"};
const Layout kSetCount{R"((/,7X,"NUM OF SETS :",I3))"};
const Layout kPySetHeading{R"((/,/,7X,"SET",I3,10X,"NUM OF CURVES",I3,/))"};
// Ends with $: the curve number, the distance label, the X value and its unit are all added to
// this line by echo_input_py_curves.
const Layout kPyCurveLabel{R"((/,8X,"CURVE",$))"};
const Layout kPyCurveDistance{R"L(("DISTANCE FROM ORIGIN (X-COORD.)",$))L"};
const Layout kLengthLabelEnd{R"((A3))"};
const Layout kPyPointHeading{R"((12X,"POINT",13X,"P",A,17X,"Y",A))"};

// Tables H and I.
const Layout kTableHTitle{R"((/,/,/,5X,"* TABLE H *   AXIAL LOAD VS SETTLEMENT "))"};
const Layout kUserLsTitle{R"((/,5X,"USER DEFINED LOAD-SETTLEMENT CURVE"))"};
const Layout kLsPointHeading{R"((12X,"POINT",8X,"AXIAL LOAD,",A,7X,"SETTLEMENT,",A))"};
const Layout kTableITitle{R"((/,/,/,5X,"* TABLE I *   TORS. MOM. VS ANGLE ROT. "))"};
const Layout kUserTrTitle{R"((/,5X,"USER DEFINED TORQUE-ROTATION CURVE"))"};
const Layout kTrPointHeading{R"((12X,"POINT",8X,"TORS.MOMEN,",A,5X,"ROT. ANGLE,","Rad."))"};
const Layout kCurveCount{R"((/,7X,"NUM OF CURVES",I3))"};
const Layout kCurveHeading{R"((/,8X,"CURVE",I3,10X,"NUM OF POINTS",I3,/))"};

// Table J.
const Layout kTableJTitle{R"((/,/,/,5X,"* TABLE J *   MOMENT CURVATURE SETS    "))"};
const Layout kUserMcTitle{R"((/,/,5X,"  USER DEFINED MOMENT CURVATURE"))"};
const Layout kMcSetHeading{R"((/,/,7X,"CURVE SET",I3,10X,"NUM OF CURVES",I3,/))"};
// The axial load goes into an F10.3 field, followed by the force label.
const Layout kMcCurveHeading{R"((/,8X,"CURVE",I3,6X,"        AXIAL LOAD ",3X,F10.3,A,/))"};
const Layout kMcPointHeading{
    R"((12X,"POINT",9X,"MOMENT",13X,"CURVATURE",/,12X,"     ",8X,A,"-",A,13X,"RADIAN/",A))"};

// Table K.
const Layout kTableKTitle{R"((/,/,/,5X,"* TABLE K *   REDUCTION FACTORS        "))"};
const Layout kFactorsHeading{
    R"((/,7X,"REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS",/,7X,"                                 ",/,7X,"     GROUP NO     P-FACTOR     Y-FACTOR        ",/))"};
const Layout kFactorsHeadingAlong{
    R"((/,7X,"REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS",A,/,7X,"                                 ",/,7X,"     GROUP NO     P-FACTOR     Y-FACTOR        ",/))"};
const Layout kFactorsHeadingEstimated{
    R"((/,7X,"REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS",1X,A,/,7X,"ESTIMATED ASSUMING MOVEMENT IN",1X,A,A3,/,7X,"                                 ",/,7X,"     GROUP NO     P-FACTOR     Y-FACTOR        ",/))"};

// Builds a mask with bit c set for each code. For example {6, 9} gives 64 + 512 = 576. Every code
// passed must lie in 0..31 for the shift to be defined, and every code in the tables below does.
constexpr unsigned code_bits(std::initializer_list<int> codes) {
  unsigned bits = 0;
  for (int c : codes) bits |= 1u << c;
  return bits;
}

// The soil models and the text the echo prints under a layer of each.
struct SoilModelRow {
  int code;
  std::string_view text;
};
// Codes 1 to 11 in order. find_soil_model scans the table for an exact match, so its order does
// not affect the lookup.
constexpr SoilModelRow kSoilModels[] = {
    {1, "THE SOIL IS A SOFT CLAY"},
    {2, "THE SOIL IS A STIFF CLAY BELOW THE WATER TABLE"},
    {3, "THE SOIL IS A STIFF CLAY ABOVE THE WATER TABLE"},
    {4, "THE SOIL IS A SAND"},
    {5, "THE SOIL-RESISTANCE CURVES SPECIFIED BY THE USER"},
    {6, "THE LAYER IS A VUGGY LIMESTONE"},
    {7, "THE SOIL IS A SILT"},
    {8, "THE SOIL IS A SAND USING API CRITERIA"},
    {9, "THE LAYER IS A WEAK ROCK"},
    {10, "THE SOIL IS A STIFF CLAY ABOVE THE WATER TABLE USING INITIAL K VALUE"},
    {11, "THE SOIL IS A LIQUEFIED SAND"},
};

// A code outside 1..11 has a blank text and keeps every value.
const SoilModelRow* find_soil_model(int code) {
  // Returns a pointer into the static table, so it stays valid for the whole run. An unknown code
  // gives nullptr, which echo_layer prints as an empty model line.
  for (const SoilModelRow& row : kSoilModels)
    if (row.code == code) return &row;
  return nullptr;
}

// The units a property line of Table F prints between its label and its values.
enum class SoilUnit {
  // soil_unit_text turns each value into its 12-character unit text. kUnitWeight and
  // kForcePerLengthCubed both print as a per-length-cubed unit.
  kLength,
  kUnitWeight,
  kStress,
  kDegrees,
  kForcePerLengthCubed,
  kNone,
  kPercent
};

// One property line of a layer in Table F: printed for the soil codes in `codes`.
struct SoilPropertyLine {
  std::string_view label;  // 31 characters
  SoilUnit unit;
  // Must match one of the cases in profile_value_for_echo; any other position prints 0.0.
  int value;       // property value position; 0 for the X coordinate
  unsigned codes;  // bit per soil code; kAlways for every code, including unknown ones
};
// All bits set. prints_for_code tests for this value before any bit test, so these lines print
// even for codes outside 0..31.
constexpr unsigned kAlways = ~0u;
// Table order is print order. For code 9 the layer prints eight lines: X, unit weight, uniaxial
// compressive strength, Young modulus, KRM, RQD, side friction and tip resistance. Some labels
// share a profile value, such as cohesion with compressive strength and strain at 50% with KRM;
// the soil code decides which label shows.
constexpr SoilPropertyLine kSoilPropertyLines[] = {
    {" X COORDINATE                  ", SoilUnit::kLength, 0, kAlways},
    {" EFFECTIVE UNIT WEIGHT         ", SoilUnit::kUnitWeight, kUnitWeight, kAlways},
    {" UNDRAINED COHESION, C         ", SoilUnit::kStress, kCohesion, code_bits({1, 2, 3, 7, 10})},
    {" UNIAXIAL COMPRESSIVE STRENGTH ", SoilUnit::kStress, kCohesion, code_bits({6, 9})},
    {" FRICTION ANGLE                ", SoilUnit::kDegrees, kFrictionAngle, code_bits({4, 7, 8})},
    {" P-Y SUBGRADE MODULUS          ", SoilUnit::kForcePerLengthCubed, kSubgradeModulus,
     code_bits({2, 4, 7, 8, 10})},
    {" YOUNG MODULUS,ER              ", SoilUnit::kStress, kRockModulus, code_bits({9})},
    {" STRAIN AT 50% STRESS          ", SoilUnit::kNone, kStrain50, code_bits({1, 2, 3, 7, 10})},
    {" KRM                           ", SoilUnit::kNone, kStrain50, code_bits({9})},
    {" RQD                           ", SoilUnit::kPercent, kRqd, code_bits({9})},
    {" ULTIMATE UNIT SIDE FRICTION   ", SoilUnit::kStress, kSideFriction, kAlways},
    {" ULTIMATE UNIT TIP RESISTANCE  ", SoilUnit::kStress, kTipResistance, kAlways},
};

bool prints_for_code(const SoilPropertyLine& line, int code) {
  if (line.codes == kAlways) return true;
  // The range test comes before the shift, so the shift stays defined. A code such as 12, -1 or 40
  // sets no bit in any mask and prints only the four kAlways lines.
  return code >= 0 && code < 32 && (line.codes & (1u << code)) != 0;
}

// The 12-character unit part of a property line, e.g. "(LBS/IN**2) ".
std::string soil_unit_text(const UnitLabels& u, SoilUnit unit) {
  // Builds "(" + force + slash + length + power marker + the given power + ") ". The parts come
  // from the run's UnitLabels, so the total width depends on those labels.
  const auto per_power = [&u](std::string_view power) {
    return "(" + std::string(u.force3) + std::string(u.slash) + std::string(u.length2) +
           std::string(u.power) + std::string(power) + ") ";
  };
  // Every enumerator has a case. The fallback return is reached only by a value outside the enum,
  // and it still yields 12 blanks so the columns stay aligned.
  switch (unit) {
    case SoilUnit::kLength:
      return "       (" + std::string(u.length2) + ") ";
    case SoilUnit::kUnitWeight:
      return per_power("3");
    case SoilUnit::kStress:
      return per_power(u.squared);
    case SoilUnit::kDegrees:
      return "  (DEGREES) ";
    case SoilUnit::kForcePerLengthCubed:
      return per_power("3");
    case SoilUnit::kNone:
      return "            ";
    case SoilUnit::kPercent:
      return "        (%) ";
  }
  return "            ";
}

// Value `position` of the profile at point `i` (0-based); the friction angle in degrees.
double profile_value_for_echo(const AnalysisModel& model, int i, int position) {
  // Reads the working profile that prepare_soil_profile fills. echo_soil therefore calls that
  // preparation before any layer is echoed.
  const SoilProfile& s = model.work.soil;
  switch (position) {
    case 0:
      return s.x[i];
    case kUnitWeight:
      return s.unit_weight[i];
    case kCohesion:
      return s.c[i];
    case kFrictionAngle:
      // The profile holds the friction angle in radians; the shared constants convert it back to
      // degrees for printing.
      return s.phi[i] * model.constants.degrees_per_half_turn / model.constants.pi;
    case kSubgradeModulus:
      return s.k[i];
    case kRockModulus:
      return s.Er[i];
    case kStrain50:
      return s.e50[i];
    case kRqd:
      return s.rqd[i];
    case kSideFriction:
      return s.side_friction[i];
    case kTipResistance:
      return s.tip_resistance[i];
    // Any position not listed prints 0.0 instead of failing.
    default:
      return 0.0;
  }
}

// Layer l (0-based) reads profile points 2l for the top and 2l+1 for the bottom, matching the TOP
// OF LAYER / BOTTOM OF LAYER heading. For example, l = 2 reads points 4 and 5 and prints as LAYER
// 3.
void echo_layer(const AnalysisModel& model, ReportChannels& reports, int l) {
  const SoilLayer& layer = model.input.layers[l];
  const SoilModelRow* row = find_soil_model(layer.soil_model);
  ReportNumberWriter numbers(reports);
  reports.write(kOutputUnit, kLayerNumber, l + 1);
  // An unknown soil code prints a blank model line, and the property lines that follow are only
  // the kAlways ones.
  reports.write(kOutputUnit, kSoilModelLine, row != nullptr ? row->text : std::string_view());
  reports.write(kOutputUnit, kLayerHeading);
  for (const SoilPropertyLine& line : kSoilPropertyLines) {
    if (!prints_for_code(line, layer.soil_model)) continue;
    reports.write(kOutputUnit, kPropertyLabel, line.label, soil_unit_text(model.units, line.unit));
    // Top value in a 14-wide field with 5 decimals, then 4 blanks, then the bottom value in the
    // same format, then the end of the line.
    numbers.write_real(kOutputUnit, 14, 5, profile_value_for_echo(model, 2 * l, line.value));
    numbers.write_blanks(kOutputUnit, 4);
    numbers.write_real(kOutputUnit, 14, 5, profile_value_for_echo(model, 2 * l + 1, line.value));
    numbers.end_line(kOutputUnit);
  }
}

void echo_py_curve_requests(const AnalysisModel& model, ReportChannels& reports) {
  const InputRecords& in = model.input;
  // When kpyop is not 1 nothing is printed, not even the title.
  if (in.control.kpyop != 1) return;
  // The assert guards only debug builds; the loop below reads py_requests up to n_py_requests.
  assert(in.n_py_requests <= kMaxPyCurveRequests && "p-y curve requests beyond the capacity");
  reports.write(kOutputUnit, kPyRequestsTitle);
  // The title is printed even with no requests. The count line and the column heading appear only
  // when there is at least one request.
  if (in.n_py_requests < 1) return;
  ReportNumberWriter numbers(reports);
  reports.write(kOutputUnit, kPyRequestCount, in.n_py_requests);
  reports.write(kOutputUnit, kPyRequestHeading, model.units.length2);
  // Curve numbers are printed 1-based; the group number and depth are printed as given in the
  // input.
  for (int r = 0; r < in.n_py_requests; ++r) {
    const PyCurveRequest& request = in.py_requests[r];
    numbers.write_blanks(kOutputUnit, 5);
    numbers.write_int(kOutputUnit, 8, r + 1);
    numbers.write_blanks(kOutputUnit, 8);
    numbers.write_int(kOutputUnit, 8, request.pile_group);
    numbers.write_blanks(kOutputUnit, 10);
    numbers.write_real(kOutputUnit, 14, 5, request.depth);
    numbers.end_line(kOutputUnit);
  }
}

// A curve point row: b10, I5 point, b11, R12.5, b9, R12.5.
void write_point_row(ReportNumberWriter& numbers, int point, double first, double second) {
  numbers.write_blanks(kOutputUnit, 10);
  numbers.write_int(kOutputUnit, 5, point);
  numbers.write_blanks(kOutputUnit, 11);
  numbers.write_real(kOutputUnit, 12, 5, first);
  numbers.write_blanks(kOutputUnit, 9);
  numbers.write_real(kOutputUnit, 12, 5, second);
  numbers.end_line(kOutputUnit);
}

// The user curves of Table H or I, each with its point heading and rows.
template <class WriteHeading>
void echo_user_curves(ReportChannels& reports, std::span<const UserCurve> curves,
                      const WriteHeading& write_point_heading) {
  // The count line is printed even for an empty span, which shows 0 and no curves.
  ReportNumberWriter numbers(reports);
  reports.write(kOutputUnit, kCurveCount, static_cast<int>(curves.size()));
  for (std::size_t c = 0; c < curves.size(); ++c) {
    const UserCurve& curve = curves[c];
    assert(curve.n_points <= kMaxCurvePoints && "curve points beyond the capacity");
    reports.write(kOutputUnit, kCurveHeading, static_cast<int>(c) + 1, curve.n_points);
    // Called once per curve, so the point heading repeats above each curve's rows.
    write_point_heading();
    // Points are numbered from 1; force goes in the first column and displacement in the second.
    for (int i = 0; i < curve.n_points; ++i)
      write_point_row(numbers, i + 1, curve.force[i], curve.displacement[i]);
  }
}

std::span<const UserCurve> user_curves(const std::array<UserCurve, kMaxUserCurves>& table,
                                       int count, int option) {
  // An option other than 1, or a count below 1, gives an empty span. For example, option 1 with
  // count 3 views the first three table entries without copying them.
  if (option != 1 || count < 1) return {};
  assert(count <= kMaxUserCurves && "user curves beyond the capacity");
  return std::span<const UserCurve>(table.data(), static_cast<std::size_t>(count));
}

// With layers, a pile whose curve number is 0 takes the curve generated for its property,
// marked by -(property number) in the working table. Returns whether any pile was marked.
bool mark_piles_for_generated_curves(AnalysisModel& model, int PileData::*pile_field) {
  // Without soil layers no curves can be generated, so nothing is marked and the generated-curve
  // echo is skipped.
  if (model.input.n_layers < 1) return false;
  bool marked = false;
  for (int i = 0; i < model.work.n_piles; ++i) {
    PileData& p = model.work.piles[i];
    // Piles that already name a user curve keep it; only the 0 entries are replaced.
    if (p.*pile_field != 0) continue;
    // The most negative integer has no negative counterpart; it is kept as it is.
    const int marker = p.property == std::numeric_limits<int>::min() ? p.property : -p.property;
    // For example, a pile of property 3 with curve 0 gets -3. The generated-curve echo then finds
    // the properties to generate curves for by looking for these negative entries.
    p.*pile_field = marker;
    marked = true;
  }
  return marked;
}

// Prints the first n_groups entries of both arrays: a 1-based group number in I5, then the P and Y
// factors, each in a 12-wide field with 4 decimals.
void write_factor_rows(ReportChannels& reports, int n_groups,
                       const std::array<double, kMaxPileGroups>& p,
                       const std::array<double, kMaxPileGroups>& y) {
  ReportNumberWriter numbers(reports);
  for (int i = 0; i < n_groups; ++i) {
    numbers.write_blanks(kOutputUnit, 12);
    numbers.write_int(kOutputUnit, 5, i + 1);
    numbers.write_blanks(kOutputUnit, 5);
    numbers.write_real(kOutputUnit, 12, 4, p[i]);
    numbers.write_blanks(kOutputUnit, 1);
    numbers.write_real(kOutputUnit, 12, 4, y[i]);
    numbers.end_line(kOutputUnit);
  }
}

// +1 when the force is 0 or positive, -1 otherwise.
int direction_sign(double force) {
  // A zero force counts as positive, so a case without a Y or Z load reports (+).
  return force >= 0.0 ? 1 : -1;
}

std::string_view sign_text(int sign) {
  // Only +1 and -1 reach this from direction_sign; any value that is not positive prints (-).
  return sign > 0 ? "(+)" : "(-)";
}

}  // namespace

// Soil profile points (two per layer, unused values zeroed, friction angle in radians),
// Table F and the printed p-y curve requests.
void echo_soil(AnalysisModel& model, ReportChannels& reports) {
  const InputRecords& in = model.input;
  assert(in.n_layers >= 0 && in.n_layers <= kMaxSoilLayers &&
         "layer count beyond the capacity of the model");
  // Runs even when there are no layers, and must come before echo_layer because echo_layer prints
  // from the working profile this fills.
  prepare_soil_profile(model);

  reports.write(kOutputUnit, kTableFTitle);
  // With no layers, Table F shows only its title and the NO SOIL LAYERS line. The p-y curve
  // requests below are still echoed.
  if (in.n_layers < 1) {
    reports.write(kOutputUnit, kNoSoilLayers);
  } else {
    ReportNumberWriter numbers(reports);
    reports.write(kOutputUnit, kSoilsInformation);
    reports.write(kOutputUnit, kGroundSurface);
    // The ground surface printed is the top of the first layer.
    numbers.write_real(kOutputUnit, 13, 5, in.layers[0].x_top);
    reports.write(kOutputUnit, kUnitEnd, model.units.length3);
    reports.write(kOutputUnit, kLayerCount, in.n_layers);
    for (int l = 0; l < in.n_layers; ++l) echo_layer(model, reports, l);
    reports.write(kOutputUnit, kSoilNote);
  }
  // Runs whatever the layer count; its own kpyop test decides whether anything is printed.
  echo_py_curve_requests(model, reports);
}

// Table G; the input p-y curves become the working curve sets.
void echo_input_py_curves(AnalysisModel& model, ReportChannels& reports) {
  const InputRecords& in = model.input;
  // The working curve sets are prepared even when the option is off, so later stages get them
  // whether or not Table G is printed.
  prepare_input_py_curves(model);
  if (in.control.py_curves_option != 1) return;
  // The loop follows the working set count from preparation, while the set-count line below prints
  // the input count.
  const int n_sets = model.work.n_py_curve_sets;

  const UnitLabels& u = model.units;
  ReportNumberWriter numbers(reports);
  reports.write(kOutputUnit, kTableGTitle);
  reports.write(kOutputUnit, kSetCount, in.n_py_curve_sets);
  for (int s = 0; s < n_sets; ++s) {
    const PyCurveSet& set = model.work.py_curves[s];
    assert(set.n_curves <= kMaxCurvesPerSet && "curves beyond the capacity of a set");
    reports.write(kOutputUnit, kPySetHeading, s + 1, set.n_curves);
    for (int c = 0; c < set.n_curves; ++c) {
      const InputPyCurve& curve = set.curves[c];
      assert(curve.n_points <= kMaxCurvePoints && "curve points beyond the capacity");
      reports.write(kOutputUnit, kPyCurveLabel);
      // Together with the two lines before and the two after, this builds one line per curve:
      // CURVE, its 1-based number in I8, 6 blanks, the distance label, 3 blanks, X in a 10.5
      // field, then the length unit.
      numbers.write_int(kOutputUnit, 8, c + 1);
      numbers.write_blanks(kOutputUnit, 6);
      reports.write(kOutputUnit, kPyCurveDistance);
      numbers.write_blanks(kOutputUnit, 3);
      numbers.write_real(kOutputUnit, 10, 5, curve.x);
      reports.write(kOutputUnit, kLengthLabelEnd, u.length3);
      reports.write(kOutputUnit, kPyPointHeading, u.force4, u.length3);
      for (int i = 0; i < curve.n_points; ++i)
        write_point_row(numbers, i + 1, curve.p[i], curve.y[i]);
    }
  }
}

// Table H: the user load-settlement curves; piles with L-S CURVE 0 marked for the curve of
// their property.
bool echo_load_settlement_curves(AnalysisModel& model, ReportChannels& reports, int& status) {
  const InputRecords& in = model.input;
  // The Table H title is printed for every run, even when there are no user curves and no piles
  // are marked.
  reports.write(kOutputUnit, kTableHTitle);
  const auto curves = user_curves(in.ls_curves, in.n_ls_curves, in.control.ls_curves_option);
  // With option 1 but no curves, the user title and a count of 0 are still printed.
  if (in.control.ls_curves_option == 1) {
    reports.write(kOutputUnit, kUserLsTitle);
    echo_user_curves(reports, curves, [&] {
      reports.write(kOutputUnit, kLsPointHeading, model.units.force3, model.units.length3);
    });
  }
  // Marking happens whatever the option. The generated curves are echoed only when at least one
  // pile was marked.
  if (mark_piles_for_generated_curves(model, &PileData::ls_curve)) {
    const int code = echo_generated_load_settlement_curves(model, reports);
    // A zero code leaves status as the caller passed it, so a nonzero status from an earlier
    // section also makes this return false.
    if (code != 0) status = code;
  }
  return status == 0;
}

// Table I: the user torque-rotation curves; piles with T-R CURVE 0 marked for the curve of
// their property.
bool echo_torque_rotation_curves(AnalysisModel& model, ReportChannels& reports, int& status) {
  const InputRecords& in = model.input;
  reports.write(kOutputUnit, kTableITitle);
  const auto curves = user_curves(in.tr_curves, in.n_tr_curves, in.control.tr_curves_option);
  if (in.control.tr_curves_option == 1) {
    reports.write(kOutputUnit, kUserTrTitle);
    // Built once, outside the lambda; the lambda captures it by reference and reuses it for each
    // curve's heading.
    const std::string moment = moment_label(model.units);
    echo_user_curves(reports, curves, [&] { reports.write(kOutputUnit, kTrPointHeading, moment); });
  }
  // Same marking as Table H, but on the T-R curve column; a pile can be marked in both columns.
  if (mark_piles_for_generated_curves(model, &PileData::tr_curve)) {
    const int code = echo_generated_torque_rotation_curves(model, reports);
    if (code != 0) status = code;
  }
  return status == 0;
}

// Table J: the moment-curvature sets (when mc_option is 1).
void echo_moment_curvature(AnalysisModel& model, ReportChannels& reports) {
  const InputRecords& in = model.input;
  if (in.control.mc_option != 1) return;
  const UnitLabels& u = model.units;
  // A negative set count is treated as zero for the loop, while the count line below prints the
  // raw input value.
  const int n_sets = in.n_mc_sets < 0 ? 0 : in.n_mc_sets;
  assert(n_sets <= kMaxMomentCurvatureSets && "moment-curvature sets beyond the capacity");
  ReportNumberWriter numbers(reports);
  reports.write(kOutputUnit, kTableJTitle);
  reports.write(kOutputUnit, kUserMcTitle);
  reports.write(kOutputUnit, kSetCount, in.n_mc_sets);
  for (int s = 0; s < n_sets; ++s) {
    const MomentCurvatureSet& set = in.mc_sets[s];
    assert(set.n_curves <= kMaxCurvesPerSet && "curves beyond the capacity of a set");
    reports.write(kOutputUnit, kMcSetHeading, s + 1, set.n_curves);
    for (int c = 0; c < set.n_curves; ++c) {
      const MomentCurvatureCurve& curve = set.curves[c];
      assert(curve.n_points <= kMaxCurvePoints && "curve points beyond the capacity");
      reports.write(kOutputUnit, kMcCurveHeading, c + 1, curve.axial_load, u.force4);
      // Moment units are force-length; curvature is in radians per length.
      reports.write(kOutputUnit, kMcPointHeading, u.force4, u.length2, u.length2);
      for (int i = 0; i < curve.n_points; ++i)
        write_point_row(numbers, i + 1, curve.moment[i], curve.curvature[i]);
    }
  }
}

// Table K: the p- and y-multipliers in force, with the direction signs of the equivalent load
// of load case 1 (+1 without load cases).
void echo_reduction_factors(AnalysisModel& model, ReportChannels& reports) {
  const int option = model.input.control.reduction_factor_option;
  const bool two_d = is_two_dimensional(model);
  // In two dimensions any nonzero option prints Table K; in three dimensions only options 1 and 2
  // do. For example, option 3 prints the plane factors in 2D and nothing in 3D.
  if (two_d ? option == 0 : (option != 1 && option != 2)) return;

  int sign_y = 1;
  int sign_z = 1;
  if (model.input.case_header.n_load_cases >= 1) {
    // Computes load case 1's equivalent load into model.current, overwriting whatever was there.
    // Components 1 and 2 give the Y and Z signs.
    case_equivalent_load(model, 1);
    sign_y = direction_sign(model.current.equivalent_load[1]);
    sign_z = direction_sign(model.current.equivalent_load[2]);
  }
  if (option == 1) {
    // Only option 1 computes the factors here; the workspace sits on the heap and is freed at the
    // end of this block. Option 2 prints the multipliers as they already stand in the working
    // table.
    const auto work = std::make_unique<ReductionFactorWorkspace>();
    prepare_reduction_factors(model, sign_y, sign_z, *work);
  }
  // The number of factor rows is the working pile count.
  const int n = model.work.n_piles;
  PileMultipliers& m = model.work.multipliers;

  reports.write(kOutputUnit, kTableKTitle);
  if (two_d) {
    // Option 1: the factors computed for movement along the plane with sign_y.
    reports.write(kOutputUnit, kFactorsHeading);
    write_factor_rows(reports, n, m.p_plane, m.y_plane);
    return;
  }
  // Option 2 has no estimated direction, so its headings carry no sign.
  if (option == 2) {
    reports.write(kOutputUnit, kFactorsHeadingAlong, " ALONG Y-DIRECTION");
    write_factor_rows(reports, n, m.p_y, m.y_y);
    reports.write(kOutputUnit, kFactorsHeadingAlong, " ALONG Z-DIRECTION");
    write_factor_rows(reports, n, m.p_z, m.y_z);
    return;
  }
  // Option 1: the factors computed along Y with sign_y and along Z with sign_z.
  reports.write(kOutputUnit, kFactorsHeadingEstimated, "ALONG Y-DIRECTION",
                "THE DIRECTION OF Y-FORCE ", sign_text(sign_y));
  // The Y factors come first, then the Z factors, each under a heading that shows the sign used to
  // estimate them.
  write_factor_rows(reports, n, m.p_y, m.y_y);
  reports.write(kOutputUnit, kFactorsHeadingEstimated, "ALONG Z-DIRECTION",
                "THE DIRECTION OF Z-FORCE ", sign_text(sign_z));
  write_factor_rows(reports, n, m.p_z, m.y_z);
}

}  // namespace tovek8
