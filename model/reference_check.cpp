// The references between the input tables and the values every analysis relies on, checked
// once after reading and before anything is prepared from them.
#include "model/reference_check.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "platform/fatal_error.h"

namespace tovek8 {
namespace {

// A count of a table as the loops may use it: never below 0 nor above the capacity.
int bounded(int count, int capacity) {
  return std::clamp(count, 0, capacity);
}

// "(none is given)", "(1 is given)", "(4 are given)".
std::string given(int count) {
  if (count <= 0) return "(none is given)";
  if (count == 1) return "(1 is given)";
  return "(" + std::to_string(count) + " are given)";
}

// The shortest text that reads back as the same double, with a capital E (-2.9E+07).
std::string real_text(double value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  std::string text(buffer.data(), result.ptr);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

class ReferenceChecker {
 public:
  ReferenceChecker(const InputRecords& input, std::string_view file_name)
      : in_(input), file_name_(file_name) {}

  void check_all() {
    n_groups_ = bounded(in_.n_groups, kMaxPileGroups);
    n_properties_ = bounded(in_.n_properties, kMaxPileProperties);
    for (int g = 0; g < n_groups_; ++g) {
      const int property = in_.groups[g].property;
      if (property >= 1 && property <= n_properties_) property_used_[property - 1] = true;
    }
    check_load_cases();
    check_combinations();
    check_pile_groups();
    check_pile_properties();
    check_cross_sections();
    check_soil_layers();
    check_printed_py_requests();
  }

 private:
  [[noreturn]] void fail(std::string_view section, const std::string& record,
                         const std::string& what) const {
    throw FatalRunError(kStatusInputReference, std::string(file_name_) + ", section " +
                                                   std::string(section) + ", " + record + ": " +
                                                   what);
  }

  // `number` must name item 1..count of a table; `item` is what it names ("a pile property").
  void require_item(std::string_view section, const std::string& record, std::string_view field,
                    int number, int count, std::string_view item) const {
    if (number >= 1 && number <= count) return;
    fail(section, record,
         std::string(field) + " " + std::to_string(number) + " refers to " + std::string(item) +
             " that does not exist " + given(count));
  }

  void check_load_cases() {
    static constexpr std::string_view kSection = "load cases";
    const bool two_d = in_.control.analysis_type == static_cast<int>(AnalysisType::two_dimensional);
    const int n_sets = bounded(in_.n_distributed_load_sets, kMaxDistributedLoadSets);
    const int n_cases = bounded(in_.case_header.n_load_cases, kMaxLoadCases);
    for (int k = 1; k <= n_cases; ++k) {
      const LoadCase& c = in_.load_cases[k - 1];
      const int n_loads = bounded(c.n_distributed, kMaxDistributedLoads);
      for (int i = 1; i <= n_loads; ++i) {
        const DistributedLoad& d = c.distributed[i - 1];
        const std::string record =
            "distributed load " + std::to_string(i) + " of load case " + std::to_string(k);
        require_item(kSection, record, "INI_PILE", d.ini_pile, n_groups_, "a pile group");
        // END_PILE 0 loads INI_PILE alone; INI_PILE above END_PILE loads the piles between.
        if (d.end_pile != 0)
          require_item(kSection, record, "END_PILE", d.end_pile, n_groups_, "a pile group");
        // A negative step would never reach the last pile.
        if (d.inc_pile < 0)
          fail(kSection, record, "INC_PILE " + std::to_string(d.inc_pile) + " must be 0 or more");
        // A set number of 0 or less is no load.
        if (d.set_y > 0)
          require_item(kSection, record, "SET_Y", d.set_y, n_sets, "a distributed-load set");
        // The two-dimensional analysis has no z direction: its SET_Z is not used.
        if (!two_d && d.set_z > 0)
          require_item(kSection, record, "SET_Z", d.set_z, n_sets, "a distributed-load set");
      }
    }
  }

  void check_combinations() {
    static constexpr std::string_view kSection = "load combinations";
    const int n_cases = bounded(in_.case_header.n_load_cases, kMaxLoadCases);
    const int n_combinations = bounded(in_.combination_header.n_combinations, kMaxCombinations);
    for (int k = 1; k <= n_combinations; ++k) {
      const LoadCombination& c = in_.combinations[k - 1];
      const int n_members = bounded(c.n_members, kMaxCombinationMembers);
      for (int i = 1; i <= n_members; ++i) {
        require_item(kSection,
                     "member " + std::to_string(i) + " of combination " + std::to_string(k),
                     "LOAD NUMBER", c.member_case[i - 1], n_cases, "a load case");
      }
    }
  }

  // A curve number of a pile: positive names a user curve of the table, 0 or negative a curve
  // generated for a pile property (-p: that of property p).
  void check_curve_number(const std::string& record, std::string_view field, int number,
                          int n_user_curves, std::string_view user_curve) const {
    if (number > 0) {
      require_item("pile groups", record, field, number, n_user_curves, user_curve);
      return;
    }
    const long long property = -static_cast<long long>(number);
    if (property <= n_properties_) return;
    fail("pile groups", record,
         std::string(field) + " " + std::to_string(number) +
             " refers to the curve generated for pile property " + std::to_string(property) +
             ", which does not exist " + given(n_properties_));
  }

  void check_pile_groups() {
    static constexpr std::string_view kSection = "pile groups";
    const bool two_d = in_.control.analysis_type == static_cast<int>(AnalysisType::two_dimensional);
    // A pile takes its p-y curves from an input set when the input has them (the option 1; any
    // positive option in the two-dimensional analysis) and its P-Y CURVE is a set number.
    const bool input_py_curves =
        two_d ? in_.control.py_curves_option >= 1 : in_.control.py_curves_option == 1;
    const int n_py_sets =
        in_.control.py_curves_option == 1 ? bounded(in_.n_py_curve_sets, kMaxPyCurveSets) : 0;
    const int n_ls_curves =
        in_.control.ls_curves_option == 1 ? bounded(in_.n_ls_curves, kMaxUserCurves) : 0;
    const int n_tr_curves =
        in_.control.tr_curves_option == 1 ? bounded(in_.n_tr_curves, kMaxUserCurves) : 0;
    for (int k = 1; k <= n_groups_; ++k) {
      const PileGroup& g = in_.groups[k - 1];
      const std::string record = "group " + std::to_string(k);
      if (two_d && g.pile_count < 1)
        fail(kSection, record, "NO OF PILE " + std::to_string(g.pile_count) + " must be 1 or more");
      require_item(kSection, record, "PILE PROP", g.property, n_properties_, "a pile property");
      if (input_py_curves && g.py_curve > 0) {
        require_item(kSection, record, "P-Y CURVE", g.py_curve, n_py_sets,
                     "a set of input p-y curves");
      }
      check_curve_number(record, "L-S CURVE", g.ls_curve, n_ls_curves, "a load-settlement curve");
      if (!two_d)
        check_curve_number(record, "T-R CURVE", g.tr_curve, n_tr_curves, "a torque-rotation curve");
    }
  }

  void check_pile_properties() {
    static constexpr std::string_view kSection = "pile properties";
    const bool two_d = in_.control.analysis_type == static_cast<int>(AnalysisType::two_dimensional);
    const bool mc_sets = in_.control.mc_option == 1;
    const int n_mc_sets = mc_sets ? bounded(in_.n_mc_sets, kMaxMomentCurvatureSets) : 0;
    const int n_cross_sections = bounded(in_.n_cross_sections, kMaxCrossSections);
    for (int k = 1; k <= n_properties_; ++k) {
      const PileProperty& p = in_.properties[k - 1];
      const std::string record = "property " + std::to_string(k);
      if (p.n_sections < 1)
        fail(kSection, record, "SECTS " + std::to_string(p.n_sections) + " must be 1 or more");
      if (p.inc < 1) fail(kSection, record, "INC " + std::to_string(p.inc) + " must be 1 or more");
      if (!(p.length > 0.0))
        fail(kSection, record, "LENGTH " + real_text(p.length) + " must be greater than 0");
      if (!(p.elastic_modulus > 0.0))
        fail(kSection, record, "E " + real_text(p.elastic_modulus) + " must be greater than 0");
      const int n_sections = bounded(p.n_sections, kMaxSections);
      for (int i = 1; i <= n_sections; ++i) {
        const PileSection& s = p.sections[i - 1];
        const std::string section_record = "section " + std::to_string(i) + " of " + record;
        require_item(kSection, section_record, "CROSS SECT", s.cross_section, n_cross_sections,
                     "a cross section");
        if (!mc_sets) continue;
        // Set 0 keeps the elastic rigidity; the two-dimensional analysis uses the first set only.
        if (s.set_nlei_y != 0) {
          require_item(kSection, section_record, two_d ? "SET_NLEI" : "SET NLEIy", s.set_nlei_y,
                       n_mc_sets, "a moment-curvature set");
        }
        if (!two_d && s.set_nlei_z != 0) {
          require_item(kSection, section_record, "SET NLEIz", s.set_nlei_z, n_mc_sets,
                       "a moment-curvature set");
        }
      }
    }
  }

  // The diameter and the area of every cross section that a section of a pile's property
  // uses: the soil resistance scales with the one, the axial shortening and the stress divide
  // by the other.
  void check_cross_sections() {
    static constexpr std::string_view kSection = "cross sections";
    const int n_cross_sections = bounded(in_.n_cross_sections, kMaxCrossSections);
    for (int c = 1; c <= n_cross_sections; ++c) {
      const CrossSection& cs = in_.cross_sections[c - 1];
      const double diameter = cs.values[kDiameter];
      const double area = cs.values[kArea];
      if (diameter > 0.0 && area > 0.0) continue;
      int user_property = 0, user_section = 0;
      find_pile_section_using(c, user_property, user_section);
      if (user_property == 0) continue;
      const char* diameter_label =
          cs.section_type == 1 ? "EXTERNAL DIAMETER" : "EQUIVALENT DIAMETER";
      const std::string fault = diameter > 0.0
                                    ? "AREA " + real_text(area)
                                    : std::string(diameter_label) + " " + real_text(diameter);
      fail(kSection, "cross section " + std::to_string(c),
           fault + " must be greater than 0 (section " + std::to_string(user_section) +
               " of property " + std::to_string(user_property) + " uses it)");
    }
  }

  // The first section (property and section number) of a property some pile has that uses
  // cross section `c`; 0 and 0 when there is none.
  void find_pile_section_using(int c, int& property, int& section) const {
    for (int k = 1; k <= n_properties_; ++k) {
      if (!property_used_[k - 1]) continue;
      const PileProperty& p = in_.properties[k - 1];
      const int n_sections = bounded(p.n_sections, kMaxSections);
      for (int i = 1; i <= n_sections; ++i) {
        if (p.sections[i - 1].cross_section != c) continue;
        property = k;
        section = i;
        return;
      }
    }
  }

  void check_soil_layers() {
    const int n_layers = bounded(in_.n_layers, kMaxSoilLayers);
    for (int k = 1; k <= n_layers; ++k) {
      const int n_points = in_.layers[k - 1].n_points;
      if (n_points >= kMaxLayerPoints) continue;
      fail("soil layers", "layer " + std::to_string(k),
           "2 property points are needed (top and bottom), " + std::to_string(n_points) +
               (n_points == 1 ? " is given" : " are given"));
    }
  }

  void check_printed_py_requests() {
    if (in_.control.kpyop != 1) return;
    const int n_requests = bounded(in_.n_py_requests, kMaxPyCurveRequests);
    for (int k = 1; k <= n_requests; ++k) {
      require_item("printed p-y curves", "request " + std::to_string(k), "PILE GROUP",
                   in_.py_requests[k - 1].pile_group, n_groups_, "a pile group");
    }
  }

  const InputRecords& in_;
  std::string_view file_name_;
  int n_groups_ = 0;
  int n_properties_ = 0;
  std::array<bool, kMaxPileProperties> property_used_{};  // some pile has the property
};

}  // namespace

void check_references(const InputRecords& input, std::string_view file_name) {
  ReferenceChecker(input, file_name).check_all();
}

}  // namespace tovek8
