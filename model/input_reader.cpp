// Reads the input data file, section by section, into the input records of the model.
#include "model/input_reader.h"

#include <cassert>
#include <cmath>
#include <string>

#include "model/free_format_reader.h"
#include "platform/fatal_error.h"
#include "report/layout.h"

namespace tovek8 {
namespace {

class InputFileReader {
 public:
  // in_ is bound to model.input, so each section is written straight into the model. r_ keeps
  // string_views of the file name and contents, so both must stay alive for as long as reading
  // goes on.
  InputFileReader(AnalysisModel& model, ReportChannels& reports, std::string_view file_name,
                  std::string_view contents)
      : in_(model.input), model_(model), reports_(reports), r_(file_name, contents) {}

  // Reads the sections in the order they follow each other in the file, and that order cannot
  // change: read_control fills the settings that decide the optional flexible-cap record, the 2D
  // or 3D group layout and whether the last five sections are read at all. A FatalRunError thrown
  // midway leaves every section read before it already stored in model.input.
  void read_all() {
    read_title();
    read_control();
    read_pile_cap();
    read_load_cases();
    read_load_combinations();
    read_distributed_load_sets();
    read_pile_groups();
    read_pile_properties();
    read_cross_sections();
    read_soil_layers();
    // This reference is taken only after read_control has filled the settings. Each optional
    // section below is read only when its option equals exactly 1. For example, kpyop of -1 or 0
    // skips the printed p-y requests.
    const ControlSettings& c = in_.control;
    if (c.kpyop == 1) read_printed_py_requests();
    if (c.py_curves_option == 1) read_input_py_curves();
    if (c.ls_curves_option == 1)
      read_user_curves("load-settlement curves", in_.n_ls_curves, in_.ls_curves);
    if (c.tr_curves_option == 1)
      read_user_curves("torque-rotation curves", in_.n_tr_curves, in_.tr_curves);
    if (c.mc_option == 1) read_moment_curvature_sets();
  }

 private:
  // A count of items: above the capacity of its table the run ends; zero or less is no item.
  int checked_count(int& count, int capacity, std::string_view items) {
    // A count equal to the capacity is accepted; one above it ends the run. For example, 101 load
    // cases against kMaxLoadCases of 100 gives "101 load cases exceed the limit of 100".
    if (count > capacity) {
      r_.fail(kStatusInputCapacity, std::to_string(count) + " " + std::string(items) +
                                        " exceed the limit of " + std::to_string(capacity));
    }
    // A negative count is set to zero in the field itself. Every later loop over it then runs no
    // times and no index k - 1 is ever negative. Callers use the field, not the return value.
    if (count < 0) count = 0;
    return count;
  }

  // Starts a section: its label line, logged as read.
  // `count` records of two reals, point i into first[i - 1] and second[i - 1]. The record
  // pattern numbers the point first, then `outer` and, when given, `outermost`.
  template <std::size_t N>
  void read_point_pairs(int count, std::array<double, N>& first, std::array<double, N>& second,
                        std::string_view pattern, int outer, int outermost = 0) {
    // The assert only works in debug builds; the real guard is the checked_count each caller makes
    // on the same count before calling.
    assert(count <= static_cast<int>(N) && "point count checked against its capacity first");
    // Points are numbered from 1 in messages and stored from index 0. For example, point 3 of
    // curve 2 of set 5 goes to index 2 and is reported as "point 3 of curve 2 of set 5".
    for (int i = 1; i <= count; ++i) {
      if (outermost > 0)
        r_.begin_record(pattern, {i, outer, outermost});
      else
        r_.begin_record(pattern, {i, outer});
      r_.read_real(first[i - 1]);
      r_.read_real(second[i - 1]);
      r_.end_record();
    }
  }

  void begin_section(std::string_view section) {
    // Built once, on the first call, and shared by every section label written afterwards.
    static const Layout kReadingLabel{R"((5X,"READING ",A80))"};
    // The section is set before the label line is read, so an end of file on the label itself
    // already names the new section.
    r_.set_section(section);
    const std::string label = r_.read_text_line("label line", {}, kLabelLength);
    reports_.write(kRuntimeUnit, kReadingLabel, label);
  }

  // Unlike the other sections, the title has no label line: it is simply the first two lines of
  // the file, each read whole at 80 characters. Only the first title line is echoed to the runtime
  // log.
  void read_title() {
    static const Layout kTitleLine{R"((12X,A80,//))"};
    static const Layout kReadingTitle{R"((5X,"READING * TITLE AND VERSION"))"};
    r_.set_section("title");
    in_.title[0] = r_.read_text_line("title line #", {1}, kTitleLength);
    in_.title[1] = r_.read_text_line("title line #", {2}, kTitleLength);
    reports_.write(kRuntimeUnit, kTitleLine, in_.title[0]);
    reports_.write(kRuntimeUnit, kReadingTitle);
  }

  void read_control() {
    begin_section("control");
    ControlSettings& c = in_.control;
    r_.begin_record("control record");
    r_.read_int(c.units_system);
    r_.read_int(c.analysis_type);
    // Every later section and analysis is chosen by the analysis type: it is checked here, once.
    if (c.analysis_type != static_cast<int>(AnalysisType::two_dimensional) &&
        c.analysis_type != static_cast<int>(AnalysisType::three_dimensional)) {
      // This fails before the rest of the control record is read. The message therefore reports
      // the line on which the analysis type was found.
      r_.fail(kStatusInputReference,
              "analysis type " + std::to_string(c.analysis_type) +
                  " is neither 2 (two-dimensional) nor 3 (three-dimensional)");
    }
    // The ten remaining integers, in the order of the record. A null value leaves a field at what
    // it held before.
    for (int* field : {&c.cap_option, &c.flexible_cap_option, &c.py_curves_option,
                       &c.ls_curves_option, &c.tr_curves_option, &c.reduction_factor_option,
                       &c.mc_option, &c.reserved10, &c.kpyop, &c.reserved12})
      r_.read_int(*field);
    r_.end_record();

    // units_system 1 passes 1, 2 passes -1, and any other value passes 0. For example, 3 (generic)
    // passes 0.
    set_unit_labels(model_, c.units_system == 1 ? 1 : c.units_system == 2 ? -1 : 0);
    DerivedSwitches& s = model_.switches;
    // The load-settlement switch needs the option to be exactly 1, while the p-y switch accepts
    // any option of 1 or more.
    s.ls_curves_given = c.ls_curves_option == 1;
    s.py_curves_given = c.py_curves_option >= 1;
    s.switches_2d = {1, 1, 1, 1};
    model_.current.stiffness_switch = 1;
  }

  // The plate record is read for any flexible_cap_option of 1 or more, 2 included. For zero or a
  // negative option, the FlexibleCap fields are not touched.
  void read_pile_cap() {
    begin_section("pile cap");
    PileCap& cap = in_.cap;
    r_.begin_record("pile cap record");
    r_.read_real(cap.cap_length);
    r_.read_real(cap.cap_width);
    r_.read_real(cap.cap_thickness);
    r_.end_record();
    if (in_.control.flexible_cap_option < 1) return;
    FlexibleCap& plate = in_.flexible_cap;
    r_.begin_record("flexible cap record");
    r_.read_real(plate.plate_y0);
    r_.read_real(plate.plate_z0);
    r_.read_int(plate.plate_divisions_y);
    r_.read_int(plate.plate_divisions_z);
    r_.read_real(plate.plate_young_modulus);
    r_.read_real(plate.plate_poisson_ratio);
    r_.end_record();
  }

  void read_load_cases() {
    begin_section("load cases");
    LoadCaseHeader& h = in_.case_header;
    r_.begin_record("load case header");
    r_.read_int(h.n_load_cases);
    // The count is checked as soon as it is read, so a capacity failure is reported against the
    // line of the count, before the envelope fields are read.
    checked_count(h.n_load_cases, kMaxLoadCases, "load cases");
    r_.read_int(h.case_envelope_option);
    r_.read_int(h.case_envelope_print);
    r_.read_int(h.case_envelope_nodes);
    r_.end_record();
    for (int k = 1; k <= h.n_load_cases; ++k) read_load_case(k, in_.load_cases[k - 1]);
  }

  // Records 1 and 2 of a load case or a combination, the same fields in both: reserved
  // integers, loading kind, cycles, iteration limits; tolerances and increment factors.
  template <class CaseOrCombination>
  void read_loading_and_tolerances(CaseOrCombination& c, std::string_view record1,
                                   std::string_view record2, int k) {
    // LoadCase and LoadCombination share these member names, so one template reads both. reserved1
    // takes three integers, since its array length fixes the count.
    r_.begin_record(record1, {k});
    for (int& v : c.reserved1) r_.read_int(v);
    r_.read_int(c.loading_kind);
    r_.read_int(c.n_cycles);
    r_.read_int(c.max_iter_foundation);
    r_.read_int(c.max_iter_pile);
    r_.end_record();

    r_.begin_record(record2, {k});
    r_.read_real(c.tol_reaction);
    r_.read_real(c.tol_deflection);
    r_.read_real(c.load_increment_factor);
    r_.read_real(c.min_increment_factor);
    r_.end_record();
  }

  // Records 1 and 2 come first, then the name. The name is a text line read whole at kNameLength,
  // so quotes, commas and slashes in it are kept as they stand rather than parsed as values.
  void read_load_case(int k, LoadCase& c) {
    read_loading_and_tolerances(c, "record 1 of load case #", "record 2 of load case #", k);

    c.name = r_.read_text_line("name of load case #", {k}, kNameLength);

    r_.begin_record("record 3 of load case #", {k});
    r_.read_int(c.load_type);
    r_.read_int(c.stiffness_option);
    r_.read_int(c.cap_stiffness_option);
    r_.read_int(c.cap_stiffness_mode);
    r_.read_int(c.reserved3[0]);
    r_.read_int(c.reserved3[1]);
    r_.read_int(c.global_axial_to_head);
    r_.end_record();

    r_.begin_record("record 4 of load case #", {k});
    r_.read_int(c.print_option);
    r_.read_int(c.print_nodes);
    r_.read_real(c.scale_factor);
    r_.read_int(c.reserved4);
    r_.end_record();

    r_.begin_record("concentrated load count of load case #", {k});
    r_.read_int(c.n_concentrated);
    checked_count(c.n_concentrated, kMaxConcentratedLoads, "concentrated loads");
    r_.end_record();
    for (int i = 1; i <= c.n_concentrated; ++i) {
      ConcentratedLoad& p = c.concentrated[i - 1];
      r_.begin_record("concentrated load # of load case #", {i, k});
      // Nine reals in the order of the record: the vertical force first, the three coordinates
      // last.
      for (double* field : {&p.vertical, &p.horizontal_y, &p.moment_z, &p.horizontal_z, &p.moment_y,
                            &p.moment_x, &p.x, &p.y, &p.z})
        r_.read_real(*field);
      r_.end_record();
    }

    r_.begin_record("distributed load count of load case #", {k});
    r_.read_int(c.n_distributed);
    checked_count(c.n_distributed, kMaxDistributedLoads, "distributed loads");
    r_.end_record();
    for (int i = 1; i <= c.n_distributed; ++i) {
      DistributedLoad& d = c.distributed[i - 1];
      r_.begin_record("distributed load # of load case #", {i, k});
      r_.read_int(d.load_number);
      r_.read_int(d.axis);
      r_.read_int(d.ini_pile);
      r_.read_int(d.end_pile);
      r_.read_int(d.inc_pile);
      r_.read_int(d.set_y);
      r_.read_real(d.factor_y);
      r_.read_int(d.set_z);
      r_.read_real(d.factor_z);
      r_.end_record();
    }

    r_.begin_record("load level count of load case #", {k});
    r_.read_int(c.n_load_levels);
    checked_count(c.n_load_levels, kMaxLoadLevels, "load levels");
    r_.end_record();
    for (int i = 1; i <= c.n_load_levels; ++i) {
      r_.begin_record("load level # of load case #", {i, k});
      r_.read_real(c.load_levels[i - 1]);
      r_.end_record();
    }
    // Default levels are set only when the stiffness option asks for levels and the file gave
    // none. A count given as negative was set to 0 above and so also gets the defaults.
    if (c.stiffness_option >= 1 && c.n_load_levels == 0) set_default_load_levels(c);
  }

  void read_load_combinations() {
    begin_section("load combinations");
    CombinationHeader& h = in_.combination_header;
    r_.begin_record("load combination header");
    r_.read_int(h.n_combinations);
    checked_count(h.n_combinations, kMaxCombinations, "load combinations");
    r_.read_int(h.comb_envelope_option);
    r_.read_int(h.comb_envelope_print);
    r_.read_int(h.comb_envelope_nodes);
    r_.end_record();
    for (int k = 1; k <= h.n_combinations; ++k) read_combination(k, in_.combinations[k - 1]);
  }

  void read_combination(int k, LoadCombination& c) {
    read_loading_and_tolerances(c, "record 1 of combination #", "record 2 of combination #", k);

    c.name = r_.read_text_line("name of combination #", {k}, kNameLength);

    r_.begin_record("record 3 of combination #", {k});
    r_.read_real(c.bending_rf);
    r_.read_real(c.shear_rf);
    r_.read_int(c.n_members);
    r_.end_record();

    r_.begin_record("record 4 of combination #", {k});
    r_.read_int(c.print_option);
    r_.read_int(c.print_nodes);
    r_.read_int(c.reserved4[0]);
    r_.read_int(c.reserved4[1]);
    r_.end_record();

    // The member count replaces the count of record 3.
    r_.begin_record("member count of combination #", {k});
    r_.read_int(c.n_members);
    // Only this second count is checked against the capacity; the value read in record 3 has been
    // overwritten by now.
    checked_count(c.n_members, kMaxCombinationMembers, "member load cases");
    r_.end_record();
    for (int i = 1; i <= c.n_members; ++i) {
      r_.begin_record("member # of combination #", {i, k});
      // The member's load case number is stored as read; it is not compared here with the number
      // of load cases.
      r_.read_int(c.member_case[i - 1]);
      r_.read_real(c.member_factor[i - 1]);
      r_.end_record();
    }
  }

  void read_distributed_load_sets() {
    begin_section("distributed-load sets");
    r_.begin_record("set count");
    r_.read_int(in_.n_distributed_load_sets);
    checked_count(in_.n_distributed_load_sets, kMaxDistributedLoadSets, "distributed-load sets");
    r_.end_record();
    // Each set is a count record followed by that many (depth, load) records. For example, the
    // second point of set 4 is reported as "point 2 of set 4".
    for (int k = 1; k <= in_.n_distributed_load_sets; ++k) {
      DistributedLoadSet& set = in_.distributed_load_sets[k - 1];
      r_.begin_record("point count of set #", {k});
      r_.read_int(set.n_points);
      checked_count(set.n_points, kMaxSetPoints, "points");
      r_.end_record();
      read_point_pairs(set.n_points, set.depth, set.load, "point # of set #", k);
    }
  }

  void read_pile_groups() {
    begin_section("pile groups");
    // The analysis type was already checked to be 2 or 3, so anything other than 3 here means the
    // two-dimensional layout.
    const bool three_d =
        in_.control.analysis_type == static_cast<int>(AnalysisType::three_dimensional);
    r_.begin_record("group count");
    r_.read_int(in_.n_groups);
    checked_count(in_.n_groups, kMaxPileGroups, "pile groups");
    r_.end_record();
    for (int k = 1; k <= in_.n_groups; ++k) {
      if (three_d) {
        read_group_3d(k, in_.groups[k - 1]);
      } else {
        read_group_2d(k, in_.groups[k - 1]);
      }
    }
  }

  // Three records: six integers, seven reals, then the six reals of position, angles and ground.
  void read_group_3d(int k, PileGroup& g) {
    r_.begin_record("record 1 of group #", {k});
    for (int* field :
         {&g.connect_y, &g.connect_z, &g.property, &g.py_curve, &g.ls_curve, &g.tr_curve})
      r_.read_int(*field);
    r_.end_record();
    r_.begin_record("record 2 of group #", {k});
    for (double* field : {&g.spring_y, &g.spring_z, &g.p_factor_y, &g.y_factor_y, &g.p_factor_z,
                          &g.y_factor_z, &g.axial_force_factor})
      r_.read_real(*field);
    r_.end_record();
    r_.begin_record("record 3 of group #", {k});
    for (double* field : {&g.x, &g.y, &g.z, &g.alpha, &g.beta, &g.ground}) r_.read_real(*field);
    r_.end_record();
  }

  // A row of identical piles in the plane; its fields share the slots of the 3D record.
  void read_group_2d(int k, PileGroup& g) {
    // The fields the 2D layout lacks (connect_z, tr_curve, spring_z, the z factors, z, alpha,
    // beta) are not touched by this read.
    r_.begin_record("record 1 of group #", {k});
    for (int* field : {&g.connect_y, &g.pile_count, &g.property, &g.py_curve, &g.ls_curve})
      r_.read_int(*field);
    r_.end_record();
    r_.begin_record("record 2 of group #", {k});
    for (double* field :
         {&g.spring_y, &g.spacing, &g.p_factor_y, &g.y_factor_y, &g.axial_force_factor})
      r_.read_real(*field);
    r_.end_record();
    r_.begin_record("record 3 of group #", {k});
    for (double* field : {&g.x, &g.y, &g.slope, &g.ground}) r_.read_real(*field);
    r_.end_record();
  }

  void read_pile_properties() {
    begin_section("pile properties");
    r_.begin_record("property count");
    r_.read_int(in_.n_properties);
    checked_count(in_.n_properties, kMaxPileProperties, "pile properties");
    r_.end_record();
    for (int k = 1; k <= in_.n_properties; ++k) {
      PileProperty& p = in_.properties[k - 1];
      r_.begin_record("record 1 of property #", {k});
      r_.read_int(p.number);
      r_.read_int(p.n_sections);
      // The section count is checked in record 1, so a property with too many sections fails
      // before its record 2 is read.
      checked_count(p.n_sections, kMaxSections, "sections");
      r_.end_record();

      r_.begin_record("record 2 of property #", {k});
      r_.read_int(p.inc);
      // INC is checked right after it is read, before LENGTH, so the error names its line. Only
      // the upper bound is checked: 100 passes, 101 fails.
      if (p.inc > kMaxIncrements) {
        r_.fail(kStatusInputCapacity, "INC " + std::to_string(p.inc) + " exceeds the limit of " +
                                          std::to_string(kMaxIncrements));
      }
      r_.read_real(p.length);
      r_.read_real(p.elastic_modulus);
      r_.read_int(p.pile_type);
      r_.end_record();

      for (int i = 1; i <= p.n_sections; ++i) {
        PileSection& s = p.sections[i - 1];
        r_.begin_record("section # of property #", {i, k});
        r_.read_real(s.from);
        r_.read_real(s.to);
        r_.read_int(s.cross_section);
        r_.read_int(s.set_nlei_y);
        r_.read_int(s.set_nlei_z);
        r_.end_record();
      }
    }
  }

  void read_cross_sections() {
    begin_section("cross sections");
    r_.begin_record("cross-section count");
    r_.read_int(in_.n_cross_sections);
    checked_count(in_.n_cross_sections, kMaxCrossSections, "cross sections");
    r_.end_record();
    for (int k = 1; k <= in_.n_cross_sections; ++k) {
      CrossSection& s = in_.cross_sections[k - 1];
      // The first two integers are read into the same place: the second one stays.
      r_.begin_record("record 1 of cross section #", {k});
      r_.read_int(s.number);
      r_.read_int(s.number);
      r_.read_int(s.section_type);
      r_.end_record();

      r_.begin_record("name of cross section #", {k});
      // The name is a free-format text value, not a whole line: it must be quoted when it holds
      // blanks, commas or slashes. The resize then pads it with blanks, or cuts it, to exactly 80
      // characters.
      r_.read_text(s.name, kNameLength);
      r_.end_record();
      s.name.resize(kNameLength, ' ');

      r_.begin_record("geometry record of cross section #", {k});
      // Values 1 to 8 of the geometry record go to [0..7], and values 9 to 18 of the property
      // record go to [8..17]. For example, kArea (9) is the second value of the property record.
      for (int i = 0; i < 8; ++i) r_.read_real(s.values[i]);
      r_.end_record();
      r_.begin_record("property record of cross section #", {k});
      for (int i = 8; i < 18; ++i) r_.read_real(s.values[i]);
      r_.end_record();
    }
  }

  void read_soil_layers() {
    begin_section("soil layers");
    r_.begin_record("layer count");
    r_.read_int(in_.n_layers);
    checked_count(in_.n_layers, kMaxSoilLayers, "soil layers");
    r_.end_record();
    for (int k = 1; k <= in_.n_layers; ++k) {
      SoilLayer& l = in_.layers[k - 1];
      r_.begin_record("record 1 of layer #", {k});
      r_.read_int(l.number);
      r_.read_int(l.soil_model);
      r_.end_record();

      r_.begin_record("record 2 of layer #", {k});
      r_.read_real(l.x_top);
      r_.read_real(l.x_bottom);
      r_.end_record();

      r_.begin_record("record 3 of layer #", {k});
      r_.read_int(l.n_points);
      // Both counts are checked before the point records. Since the point count is at most 2, the
      // loop below can only fill top and bottom.
      checked_count(l.n_points, kMaxLayerPoints, "property points");
      r_.read_int(l.n_values);
      checked_count(l.n_values, kMaxPropertyValues, "property values");
      r_.end_record();

      // Point 1 is the top of the layer, point 2 its bottom; a record of no values still
      // takes its line.
      for (int i = 1; i <= l.n_points; ++i) {
        // Any point numbered above 1 goes to bottom; the capacity check keeps that to point 2
        // alone.
        auto& values = i == 1 ? l.top : l.bottom;
        r_.begin_record("point # of layer #", {i, k});
        for (int j = 0; j < l.n_values; ++j) r_.read_real(values[j]);
        r_.end_record();
      }
    }
  }

  void read_printed_py_requests() {
    begin_section("printed p-y curves");
    r_.begin_record("request count");
    r_.read_int(in_.n_py_requests);
    checked_count(in_.n_py_requests, kMaxPyCurveRequests, "printed p-y curve requests");
    r_.end_record();
    for (int k = 1; k <= in_.n_py_requests; ++k) {
      PyCurveRequest& q = in_.py_requests[k - 1];
      r_.begin_record("record 1 of request #", {k});
      r_.read_int(q.pile_group);
      r_.read_real(q.depth);
      r_.end_record();

      r_.begin_record("record 2 of request #", {k});
      r_.read_int(q.n_curve_points);
      checked_count(q.n_curve_points, kMaxRequestedDeflections, "requested deflections");
      r_.end_record();
      // A count of zero, or a negative one set to zero above, means the deflections record is
      // absent from the file. This differs from soil layer points, whose empty records still take
      // a line.
      if (q.n_curve_points < 1) continue;
      r_.begin_record("deflections of request #", {k});
      for (int i = 0; i < q.n_curve_points; ++i) r_.read_real(q.deflections[i]);
      r_.end_record();
    }
  }

  // Each curve has three parts: a depth record, a point-count record, then its (p, y) point
  // records.
  void read_input_py_curves() {
    begin_section("input p-y curves");
    r_.begin_record("set count");
    r_.read_int(in_.n_py_curve_sets);
    checked_count(in_.n_py_curve_sets, kMaxPyCurveSets, "p-y curve sets");
    r_.end_record();
    for (int k = 1; k <= in_.n_py_curve_sets; ++k) {
      PyCurveSet& set = in_.py_curve_sets[k - 1];
      r_.begin_record("record 1 of set #", {k});
      r_.read_int(set.number);
      r_.read_int(set.n_curves);
      checked_count(set.n_curves, kMaxCurvesPerSet, "curves");
      r_.end_record();
      for (int c = 1; c <= set.n_curves; ++c) {
        InputPyCurve& curve = set.curves[c - 1];
        r_.begin_record("depth of curve # of set #", {c, k});
        r_.read_real(curve.x);
        r_.end_record();
        r_.begin_record("point count of curve # of set #", {c, k});
        r_.read_int(curve.n_points);
        checked_count(curve.n_points, kMaxCurvePoints, "points");
        r_.end_record();
        read_point_pairs(curve.n_points, curve.p, curve.y, "point # of curve # of set #", c, k);
      }
    }
  }

  // Sections 13 and 14: curves of (force, displacement) points.
  void read_user_curves(std::string_view section, int& n_curves,
                        std::array<UserCurve, kMaxUserCurves>& curves) {
    // The section name also names the items in a capacity message. For example, 60 curves give "60
    // load-settlement curves exceed the limit of 50".
    begin_section(section);
    r_.begin_record("curve count");
    r_.read_int(n_curves);
    checked_count(n_curves, kMaxUserCurves, section);
    r_.end_record();
    for (int k = 1; k <= n_curves; ++k) {
      UserCurve& curve = curves[k - 1];
      r_.begin_record("record 1 of curve #", {k});
      r_.read_int(curve.number);
      r_.read_int(curve.n_points);
      checked_count(curve.n_points, kMaxCurvePoints, "points");
      r_.end_record();
      // Points are stored as (force, displacement) pairs whether the section holds load-settlement
      // or torque-rotation curves.
      read_point_pairs(curve.n_points, curve.force, curve.displacement, "point # of curve #", k);
    }
  }

  void read_moment_curvature_sets() {
    begin_section("moment-curvature sets");
    r_.begin_record("set count");
    r_.read_int(in_.n_mc_sets);
    checked_count(in_.n_mc_sets, kMaxMomentCurvatureSets, "moment-curvature sets");
    r_.end_record();
    for (int k = 1; k <= in_.n_mc_sets; ++k) {
      MomentCurvatureSet& set = in_.mc_sets[k - 1];
      r_.begin_record("record 1 of set #", {k});
      r_.read_int(set.number);
      r_.read_int(set.n_curves);
      checked_count(set.n_curves, kMaxCurvesPerSet, "curves");
      r_.end_record();
      for (int c = 1; c <= set.n_curves; ++c) {
        MomentCurvatureCurve& curve = set.curves[c - 1];
        r_.begin_record("axial load of curve # of set #", {c, k});
        r_.read_real(curve.axial_load);
        r_.end_record();
        // The curve number and the point count are read into the same place: the second
        // value counts the points.
        r_.begin_record("record 2 of curve # of set #", {c, k});
        r_.read_int(curve.n_points);
        r_.read_int(curve.n_points);
        // The check applies to the second value read, the one that stays in n_points.
        checked_count(curve.n_points, kMaxCurvePoints, "points");
        r_.end_record();
        read_point_pairs(curve.n_points, curve.moment, curve.curvature,
                         "point # of curve # of set #", c, k);
      }
    }
  }

  InputRecords& in_;
  AnalysisModel& model_;
  ReportChannels& reports_;
  FreeFormatReader r_;
};

}  // namespace

// The reader lives only for this call; the model keeps whatever was stored before an error ends
// the run.
void read_input_file(AnalysisModel& model, ReportChannels& reports, std::string_view file_name,
                     std::string_view contents) {
  InputFileReader(model, reports, file_name, contents).read_all();
}

}  // namespace tovek8
