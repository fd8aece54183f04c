// Unit labels, load type names and the shared constants of the analysis model.
#include "model/analysis_model.h"

#include <algorithm>
#include <cassert>

#include <cmath>

namespace tovek8 {

// The sign of units picks one of three label sets: positive gives English (IN, LBS), negative
// gives SI (M, KN), and zero gives the generic L and F. The compound-unit pieces after the branch
// are assigned on every call, so all three systems share them.
void set_unit_labels(AnalysisModel& model, int units) {
  UnitLabels& u = model.units;
  if (units > 0) {
    u.length3 = " IN";
    u.force4 = " LBS";
    u.length2 = "IN";
    u.force3 = "LBS";
  } else if (units < 0) {
    u.length3 = "  M";
    u.force4 = "  KN";
    u.length2 = " M";
    u.force3 = " KN";
  } else {
    u.length3 = "  L";
    u.force4 = "   F";
    u.length2 = " L";
    u.force3 = "  F";
  }
  u.slash = "/";
  u.dash = "-";
  u.power = "**";
  u.squared = "2";
  u.cubed = "3  ";
  u.fourth = "4";
  u.radians = "RAD";
  u.degrees = "DEG";
}

// Codes 0 to 11 index the table. For example, 2 gives "Seismic, EQ" and 11 gives "Temperature,
// Tm".
std::string load_type_name(int load_type) {
  static constexpr std::string_view kNames[] = {
      "Dead, DL", "Live, LL",   "Seismic, EQ",   "Impact, IM", "Wind, WN", "Water, WT",
      "Ice, IC",  "Soils, Hsl", "Roof Live, Lr", "Rain, Rn",   "Snow, Sn", "Temperature, Tm"};
  std::string_view name = "Special, Sp";
  // Any code outside 0..11, negative ones included, keeps the fallback "Special, Sp".
  if (load_type >= 0 && load_type < static_cast<int>(std::size(kNames))) name = kNames[load_type];
  std::string padded(name);
  // resize pads the name with blanks to exactly 32 characters. Every listed name is shorter than
  // that, so none is cut.
  padded.resize(32, ' ');
  return padded;
}

std::string_view units_system_name(int units_system) {
  switch (units_system) {
    case 1:
      return "ENGL";
    case 2:
      return "METR";
    case 3:
      return "OPEN";
    default:
      return "    ";
  }
}

LoadLevels default_load_levels() {
  constexpr double kFirstLevel = 0.10000000149011612;  // 0.1 in single precision
  LoadLevels levels;
  levels.n = kMaxLoadLevels;
  levels.level[0] = kFirstLevel;
  // The level at index i-1 is log10(i). For example, index 1 holds log10(2) ≈ 0.301, and the
  // levels rise toward log10(10) = 1, so each level is a fraction of the full load.
  for (int i = 2; i <= kMaxLoadLevels; ++i) levels.level[i - 1] = std::log10(double(i));
  return levels;
}

void set_default_load_levels(LoadCase& load_case) {
  const LoadLevels levels = default_load_levels();
  load_case.n_load_levels = levels.n;
  load_case.load_levels = levels.level;
}

void prepare_load_levels(AnalysisModel& model) {
  // The case count comes from input, so it is clamped to 0..kMaxLoadCases before it indexes the
  // input and working tables. A negative count gives no cases.
  const int n_cases = std::clamp(model.input.case_header.n_load_cases, 0, kMaxLoadCases);
  for (int k = 0; k < n_cases; ++k) {
    const LoadCase& lc = model.input.load_cases[k];
    LoadLevels& levels = model.work.load_levels[k];
    // A case that gives zero or a negative number of levels gets the defaults in its working
    // entry. Its input record is left unchanged.
    if (lc.n_load_levels <= 0) {
      levels = default_load_levels();
      continue;
    }
    assert(lc.n_load_levels <= kMaxLoadLevels && "load levels beyond the capacity of a case");
    levels.n = lc.n_load_levels;
    // The whole level array is copied, including entries past n, so only the first n entries carry
    // meaning.
    levels.level = lc.load_levels;
  }
}

void set_shared_constants(AnalysisModel& model) {
  model.constants.pi = kPiAtStart;
  model.constants.tolerance_a = kToleranceA;
  model.constants.tolerance_b = kToleranceB;
  model.constants.tolerance_c = kToleranceC;
  model.constants.small_value = kSmallValue;
  model.constants.degrees_per_half_turn = kDegreesPerHalfTurn;
  // Every multiplier starts at 1.0, so it scales nothing until something else changes it.
  model.work.multipliers.fill(1.0);
}

// With English labels this builds "LBS" + "-" + "IN" = "LBS-IN". With SI labels it gives " KN- M".
std::string moment_label(const UnitLabels& units) {
  return std::string(units.force3) + std::string(units.dash) + std::string(units.length2);
}

}  // namespace tovek8
