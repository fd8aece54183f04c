// The one analysis model of a run: input records, working tables, case settings, constants.
#pragma once

#include <string>
#include <string_view>

#include "model/case_settings.h"
#include "model/input_records.h"
#include "model/run_files.h"
#include "model/working_tables.h"

namespace tovek8 {

// Unit texts of the chosen units system, printed in report headings.
struct UnitLabels {
  std::string_view length3 = "  L";  // 3 characters
  std::string_view force4 = "   F";  // 4 characters
  std::string_view length2 = " L";   // 2 characters
  std::string_view force3 = "  F";   // 3 characters
  // Fixed pieces of compound units.
  std::string_view slash = "/";
  std::string_view dash = "-";
  std::string_view power = "**";
  std::string_view squared = "2";
  std::string_view cubed = "3  ";
  std::string_view fourth = "4";
  std::string_view radians = "RAD";
  std::string_view degrees = "DEG";
};

// Switches derived from the control record.
struct DerivedSwitches {
  bool ls_curves_given = false;      // ls_curves_option == 1
  bool py_curves_given = false;      // py_curves_option >= 1
  std::array<int, 4> switches_2d{};  // read only by the two-dimensional analysis
  int pile_head_transform = 0;       // set to 1 by the entry
};

// Shared numeric constants of a run (pi changes during preparation).
struct ModelConstants {
  double pi = 0.0;
  double tolerance_a = 0.0;
  double tolerance_b = 0.0;
  double tolerance_c = 0.0;
  double small_value = kSmallValue;
  double degrees_per_half_turn = kDegreesPerHalfTurn;
};

// All data of one run. Large: create one per run on the heap (make_unique value-initialises
// it, so every table starts at zero).
struct AnalysisModel {
  InputRecords input;
  WorkingTables work;
  CurrentCaseSettings current;
  UnitLabels units;
  DerivedSwitches switches;
  ModelConstants constants;
  RunFiles files;  // the records of Names.dat
};

// True for a two-dimensional analysis (analysis type 2); every other analysis is 3D.
inline bool is_two_dimensional(const AnalysisModel& model) {
  return model.input.control.analysis_type == static_cast<int>(AnalysisType::two_dimensional);
}

// The moment unit printed in headings: force, "-", length (LBS-IN, KN- M, F- L).
std::string moment_label(const UnitLabels& units);

// Sets the unit labels from the sign of `units` (> 0 English, < 0 SI, 0 generic).
void set_unit_labels(AnalysisModel& model, int units);

// The name of a load type code, blank-padded to 32 characters ("Special, Sp" for any other code).
std::string load_type_name(int load_type);

// The name of a units system printed by the echo: "ENGL", "METR", "OPEN", or blanks.
std::string_view units_system_name(int units_system);

// Gives a load case the 10 default foundation-stiffness load levels: 0.1 (held in single
// precision), then log10(2), log10(3), ..., log10(10).
void set_default_load_levels(LoadCase& load_case);

// The 10 default foundation-stiffness load levels: 0.1 (held in single precision), then
// log10(2), log10(3), ..., log10(10).
LoadLevels default_load_levels();

// The load levels of every load case into the working tables: as read, or the default levels
// when a case gives none.
void prepare_load_levels(AnalysisModel& model);

// Sets the shared constants the entry sets before the input is read: pi, the tolerances and
// every multiplier at 1.0.
void set_shared_constants(AnalysisModel& model);

}  // namespace tovek8
