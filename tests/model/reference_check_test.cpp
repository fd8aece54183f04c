// The reference check between the input tables: the example and golden inputs pass, values
// with a meaning of their own stay valid, and one table of bad references with their messages.
#include "model/reference_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/input_reader.h"
#include "platform/fatal_error.h"

#include "tests/test_support.h"

namespace tovek8 {
namespace {

using namespace tovek8::test_support;

struct Outcome {
  int status = 0;  // 0: read and checked without error
  std::string message;
};

// Reads the input (no report unit open) and checks its references.
Outcome check_text(const std::string& text) {
  // A fresh model for each call, so nothing read for one case carries over into the next.
  auto model = std::make_unique<AnalysisModel>();
  ReportChannels reports(nullptr);
  // Reading comes first because check_references inspects only model->input, which read_input_file
  // fills. A FatalRunError from the reader lands in the same catch, so an edit that breaks the
  // syntax shows as a non-zero status with the reader's message, not as a reference error.
  try {
    read_input_file(*model, reports, "input.dat", text);
    check_references(model->input, "input.dat");
  } catch (const FatalRunError& error) {
    // The message is taken whole from the error. The tests below expect it to start with
    // "input.dat, section ", so the file name passed above must stay the same as there.
    return {error.status(), error.what()};
  }
  // Value-initialised: status 0 and an empty message, which is what a passing case compares
  // against.
  return {};
}

// A function-local static, so the file is read once on first use and shared by every case that
// names it. The Case structs below hold a const reference to this string, which static storage
// keeps alive for the whole run.
const std::string& golden_3d() {
  static const std::string text = test_data("echo/golden/echo_full_3d.dat");
  return text;
}
// The example input is used by the one case that needs an input without input p-y curves.
const std::string& example_3d() {
  static const std::string text =
      read_file(std::string(TOVEK8_EXAMPLES_DIR) + "/group3x3/group3x3.dat");
  return text;
}
const std::string& golden_2d() {
  static const std::string text = test_data("echo/golden/echo_2d.dat");
  return text;
}

using Edits = std::vector<std::pair<std::string, std::string>>;

// The text with each piece (unique in it) replaced; an empty string when a piece is missing.
std::string edited(std::string text, const Edits& edits) {
  // Edits apply in order, each to the text the earlier ones have already changed, so a later piece
  // may match text an earlier replacement put in.
  for (const auto& [find, replace] : edits) {
    const std::size_t at = text.find(find);
    // A piece must occur exactly once. The second search starts one character after the first
    // match, so it also finds an overlapping repeat. An empty result marks both a missing and a
    // repeated piece, and the callers stop on it.
    if (at == std::string::npos || text.find(find, at + 1) != std::string::npos) return {};
    // The replacement may have any length, including empty, which deletes whole lines (as in the
    // rows that drop a pile group or a soil layer's points).
    text.replace(at, find.size(), replace);
  }
  return text;
}

TEST(ReferenceCheck, ExampleAndGoldenInputsPass) {
  for (const std::string& path :
       {std::string(TOVEK8_EXAMPLES_DIR) + "/group3x3/group3x3.dat",
        std::string(TOVEK8_EXAMPLES_DIR) + "/group2d/group2d.dat",
        std::string(TOVEK8_EXAMPLES_DIR) + "/embedded_cap/embedded_cap.dat",
        std::string(TOVEK8_TEST_DATA_DIR) + "/echo/golden/echo_full_3d.dat",
        std::string(TOVEK8_TEST_DATA_DIR) + "/echo/golden/echo_2d.dat"}) {
    const std::string text = read_file(path);
    // ASSERT, not EXPECT: the first unreadable or empty file ends the whole test, since checking
    // empty text would say nothing about that path.
    ASSERT_FALSE(text.empty()) << path;
    const Outcome o = check_text(text);
    // The path and the check's message go into the failure text, so a failure names the file and
    // the reference that broke.
    EXPECT_EQ(o.status, 0) << path << ": " << o.message;
  }
}

// Numbers that mean "none", "the same pile" or "a generated curve", and items no pile uses.
TEST(ReferenceCheck, ValuesWithAMeaningOfTheirOwnStayValid) {
  // base is a reference into one of the static texts above; edits are applied to a copy of it by
  // edited().
  struct Case {
    const char* what;
    const std::string& base;
    Edits edits;
  };
  // Each row changes fields of a valid input to values the check must accept. In the first row the
  // distributed load keeps INI_PILE 1 but gets END_PILE 0, INC_PILE 0, SET_Y 0 and SET_Z -2. In
  // the last row an MC block is added to a two-dimensional input while its sections carry set
  // numbers 1 and 7.
  const Case cases[] = {
      {"END_PILE 0, INC_PILE 0, no sets",
       golden_3d(),
       {{" 1 1 1 4 1 1 1.0 2 0.5", " 1 1 1 0 0 0 1.0 -2 0.5"}}},
      {"INI_PILE above END_PILE",
       golden_3d(),
       {{" 1 1 1 4 1 1 1.0 2 0.5", " 1 1 4 1 1 1 1.0 2 0.5"}}},
      {"a negative set is no load",
       golden_3d(),
       {{" 1 2 2 0 0 1 1.0 1 1.0", " 1 2 2 0 0 -7 1.0 -1 1.0"}}},
      {"P-Y CURVE 0 and negative with input p-y curves",
       golden_3d(),
       {{" 2 2 1 -1 1 1", " 2 2 1 0 1 1"}, {" 3 3 2 -1 1 1", " 3 3 2 -9 1 1"}}},
      {"input p-y curves not given: P-Y CURVE is not a set",
       example_3d(),
       {{"\n 2 2 1 -1 0 0\n 0.0 0.0 1.0 1.0 1.0 1.0 1.0\n 0.0 -72.0 -72.0",
         "\n 2 2 1 7 0 0\n 0.0 0.0 1.0 1.0 1.0 1.0 1.0\n 0.0 -72.0 -72.0"}}},
      {"curves generated for the pile's own or another given property",
       golden_3d(),
       {{" 2 2 1 -1 1 1", " 2 2 1 -1 -2 0"}, {"\n 1 1 1 1 2 1\n", "\n 1 1 1 1 0 -1\n"}}},
      {"moment-curvature set 0 keeps the elastic rigidity",
       golden_3d(),
       {{" 0.0 600.0 3 2 2", " 0.0 600.0 3 0 0"}}},
      {"moment-curvature set numbers unread without the option",
       golden_3d(),
       {{" 1 3 1 1 1 1 1 2 1 0 1 0", " 1 3 1 1 1 1 1 2 0 0 1 0"},
        {" 0.0 600.0 3 2 2", " 0.0 600.0 3 9 -9"}}},
      {"a cross section no pile uses may have no diameter",
       golden_3d(),
       {{" 14.4 0 14.585", " 0.0 0 14.585"}}},
      {"SET_Z and SET NLEIz are not used in two dimensions",
       golden_2d(),
       {{" 2 2 0 0 0 0 0 2 0 0 0 0", " 2 2 0 0 0 0 0 2 1 0 0 0"},
        {" 0.0 18.0 1 0 0", " 0.0 18.0 1 1 7"},
        {"SOIL LAYERS\n 0\n", "SOIL LAYERS\n 0\nMC\n 1\n 1 1\n 0.0\n 1 2\n 0 0\n 1 1\n"}}},
  };
  for (const Case& c : cases) {
    const std::string text = edited(c.base, c.edits);
    // This guards the table against golden files that change under it: a piece that no longer
    // occurs exactly once stops the test here, instead of checking unedited text.
    ASSERT_FALSE(text.empty()) << c.what << ": a piece to replace is not in the golden input";
    const Outcome o = check_text(text);
    EXPECT_EQ(o.status, 0) << c.what << ": " << o.message;
  }
}

// One bad reference or unusable value per row, in the golden input of its analysis type.
TEST(ReferenceCheck, BadReferencesEndTheRunWithTheirMessage) {
  // message holds only the part after the fixed prefix; the loop below adds "input.dat, section ".
  struct Case {
    const std::string& base;
    Edits edits;
    // The expected text names the section, the record, the field and its value, then the count
    // given, as in the rows below.
    const char* message;  // after "input.dat, section "
  };
  // Replaces property 2's header and its single section line with a header giving SECTS 0 and no
  // section line. The text that follows in the input is then still read as the next table.
  const std::string no_sections = " 2 0\n 40 600.0 3.6E6 2\n";
  // The rows fix the exact wording. A count of one reads "1 is given" and zero reads "none is
  // given". A negative curve number is reported as the generated curve of the property with that
  // magnitude: L-S CURVE -3 names property 3. For T-R CURVE -2147483648 the row expects property
  // 2147483648, a number beyond the int range, so the message cannot come from negating the int.
  // Reals print as read back, so E -2.9E7 appears as -2.9E+07.
  const Case cases[] = {
      // Distributed loads of a load case.
      {golden_3d(),
       {{" 1 1 1 4 1 1 1.0 2 0.5", " 1 1 0 4 1 1 1.0 2 0.5"}},
       "load cases, distributed load 1 of load case 1: INI_PILE 0 refers to a pile group that "
       "does not exist (4 are given)"},
      {golden_3d(),
       {{" 1 2 2 0 0 1 1.0 1 1.0", " 1 2 5 0 0 1 1.0 1 1.0"}},
       "load cases, distributed load 1 of load case 2: INI_PILE 5 refers to a pile group that "
       "does not exist (4 are given)"},
      {golden_3d(),
       {{" 1 1 1 4 1 1 1.0 2 0.5", " 1 1 1 5 1 1 1.0 2 0.5"}},
       "load cases, distributed load 1 of load case 1: END_PILE 5 refers to a pile group that "
       "does not exist (4 are given)"},
      {golden_3d(),
       {{" 1 1 1 4 1 1 1.0 2 0.5", " 1 1 1 -1 1 1 1.0 2 0.5"}},
       "load cases, distributed load 1 of load case 1: END_PILE -1 refers to a pile group that "
       "does not exist (4 are given)"},
      {golden_3d(),
       {{" 1 1 1 4 1 1 1.0 2 0.5", " 1 1 4 1 -1 1 1.0 2 0.5"}},
       "load cases, distributed load 1 of load case 1: INC_PILE -1 must be 0 or more"},
      {golden_3d(),
       {{" 2 0 3 0 0 2 -2.0 0 0.0", " 2 0 3 0 0 3 -2.0 0 0.0"}},
       "load cases, distributed load 2 of load case 1: SET_Y 3 refers to a distributed-load set "
       "that does not exist (2 are given)"},
      {golden_3d(),
       {{" 1 2 2 0 0 1 1.0 1 1.0", " 1 2 2 0 0 1 1.0 2001 1.0"}},
       "load cases, distributed load 1 of load case 2: SET_Z 2001 refers to a distributed-load "
       "set that does not exist (2 are given)"},
      {golden_2d(),
       {{"PILE GROUPS\n 2\n", "PILE GROUPS\n 1\n"},
        {" 3 4 1 -1 0\n 2.5E4 1.0 0.7 1.1 0.9\n 0.0 0.6 14.036 -0.3\n", ""}},
       "load cases, distributed load 1 of load case 1: INI_PILE 2 refers to a pile group that "
       "does not exist (1 is given)"},
      // Members of a combination.
      {golden_3d(),
       {{" 2 1.5", " 3 1.5"}},
       "load combinations, member 2 of combination 1: LOAD NUMBER 3 refers to a load case that "
       "does not exist (2 are given)"},
      {golden_2d(),
       {{" 1 2.0", " 0 2.0"}},
       "load combinations, member 1 of combination 1: LOAD NUMBER 0 refers to a load case that "
       "does not exist (1 is given)"},
      // Pile groups.
      {golden_3d(),
       {{"\n 1 1 1 1 2 1\n", "\n 1 1 3 1 2 1\n"}},
       "pile groups, group 2: PILE PROP 3 refers to a pile property that does not exist (2 are "
       "given)"},
      {golden_2d(),
       {{" 3 4 1 -1 0", " 3 4 0 -1 0"}},
       "pile groups, group 2: PILE PROP 0 refers to a pile property that does not exist (1 is "
       "given)"},
      {golden_3d(),
       {{"\n 1 1 1 1 2 1\n", "\n 1 1 1 2 2 1\n"}},
       "pile groups, group 2: P-Y CURVE 2 refers to a set of input p-y curves that does not "
       "exist (1 is given)"},
      {golden_3d(),
       {{" 2 1 2 0 2 1", " 2 1 2 0 3 1"}},
       "pile groups, group 4: L-S CURVE 3 refers to a load-settlement curve that does not exist "
       "(2 are given)"},
      {golden_3d(),
       {{" 2 1 2 0 2 1", " 2 1 2 0 -3 1"}},
       "pile groups, group 4: L-S CURVE -3 refers to the curve generated for pile property 3, "
       "which does not exist (2 are given)"},
      {golden_3d(),
       {{" 3 3 2 -1 1 1", " 3 3 2 -1 1 2"}},
       "pile groups, group 3: T-R CURVE 2 refers to a torque-rotation curve that does not exist "
       "(1 is given)"},
      {golden_3d(),
       {{" 3 3 2 -1 1 1", " 3 3 2 -1 1 -2147483648"}},
       "pile groups, group 3: T-R CURVE -2147483648 refers to the curve generated for pile "
       "property 2147483648, which does not exist (2 are given)"},
      {golden_2d(),
       {{" 3 4 1 -1 0", " 3 4 1 -1 1"}},
       "pile groups, group 2: L-S CURVE 1 refers to a load-settlement curve that does not exist "
       "(none is given)"},
      {golden_2d(),
       {{" 2 3 1 -1 0", " 2 0 1 -1 0"}},
       "pile groups, group 1: NO OF PILE 0 must be 1 or more"},
      {golden_2d(),
       {{" 2 2 0 0 0 0 0 2 0 0 0 0", " 2 2 0 0 2 0 0 2 0 0 0 0"}, {" 2 3 1 -1 0", " 2 3 1 1 0"}},
       "pile groups, group 1: P-Y CURVE 1 refers to a set of input p-y curves that does not "
       "exist (none is given)"},
      // Pile properties and their sections.
      {golden_3d(),
       {{" 2 1\n 40 600.0 3.6E6 2\n 0.0 600.0 3 2 2\n", no_sections}},
       "pile properties, property 2: SECTS 0 must be 1 or more"},
      {golden_3d(),
       {{" 40 600.0 3.6E6 2", " 0 600.0 3.6E6 2"}},
       "pile properties, property 2: INC 0 must be 1 or more"},
      {golden_3d(),
       {{" 50 720.0 2.9E7 1", " -5 720.0 2.9E7 1"}},
       "pile properties, property 1: INC -5 must be 1 or more"},
      {golden_3d(),
       {{" 40 600.0 3.6E6 2", " 40 -600.5 3.6E6 2"}},
       "pile properties, property 2: LENGTH -600.5 must be greater than 0"},
      {golden_2d(),
       {{" 40 18.0 2.5E7 2", " 40 0 2.5E7 2"}},
       "pile properties, property 1: LENGTH 0 must be greater than 0"},
      {golden_3d(),
       {{" 40 600.0 3.6E6 2", " 40 600.0 0.0 2"}},
       "pile properties, property 2: E 0 must be greater than 0"},
      {golden_3d(),
       {{" 50 720.0 2.9E7 1", " 50 720.0 -2.9E7 1"}},
       "pile properties, property 1: E -2.9E+07 must be greater than 0"},
      {golden_3d(),
       {{" 0.0 600.0 3 2 2", " 0.0 600.0 6 2 2"}},
       "pile properties, section 1 of property 2: CROSS SECT 6 refers to a cross section that "
       "does not exist (5 are given)"},
      {golden_3d(),
       {{" 240.0 720.0 2 1 2", " 240.0 720.0 0 1 2"}},
       "pile properties, section 2 of property 1: CROSS SECT 0 refers to a cross section that "
       "does not exist (5 are given)"},
      {golden_3d(),
       {{" 0.0 600.0 3 2 2", " 0.0 600.0 3 3 2"}},
       "pile properties, section 1 of property 2: SET NLEIy 3 refers to a moment-curvature set "
       "that does not exist (2 are given)"},
      {golden_3d(),
       {{" 0.0 600.0 3 2 2", " 0.0 600.0 3 2 -1"}},
       "pile properties, section 1 of property 2: SET NLEIz -1 refers to a moment-curvature set "
       "that does not exist (2 are given)"},
      {golden_2d(),
       {{" 2 2 0 0 0 0 0 2 0 0 0 0", " 2 2 0 0 0 0 0 2 1 0 0 0"},
        {" 0.0 18.0 1 0 0", " 0.0 18.0 1 2 1"},
        {"SOIL LAYERS\n 0\n", "SOIL LAYERS\n 0\nMC\n 1\n 1 1\n 0.0\n 1 2\n 0 0\n 1 1\n"}},
       "pile properties, section 1 of property 1: SET_NLEI 2 refers to a moment-curvature set "
       "that does not exist (1 is given)"},
      // The diameter of a cross section a pile uses.
      {golden_3d(),
       {{" 22.57 0 20.0 20.0", " 0 0 20.0 20.0"}},
       "cross sections, cross section 3: EQUIVALENT DIAMETER 0 must be greater than 0 (section "
       "1 of property 2 uses it)"},
      {golden_3d(),
       {{" 24.0 23.0 0 0", " -24.0 23.0 0 0"}},
       "cross sections, cross section 1: EXTERNAL DIAMETER -24 must be greater than 0 (section "
       "1 of property 1 uses it)"},
      {golden_3d(),
       {{" 1.15E7 76.0 4336.0", " 1.15E7 0 4336.0"}},
       "cross sections, cross section 3: AREA 0 must be greater than 0 (section 1 of property 2 "
       "uses it)"},
      {golden_3d(),
       {{" 24.0 23.0 0 0", " 0 23.0 0 0"}, {" 1.15E7 36.91", " 1.15E7 -1.0"}},
       "cross sections, cross section 1: EXTERNAL DIAMETER 0 must be greater than 0 (section "
       "1 of property 1 uses it)"},
      // Soil layers and printed p-y curves.
      {golden_3d(),
       {{" 144.0 288.0\n 2 9\n 0.0289 10.0 0 500.0 0 0.007 0 1.5 0\n", " 144.0 288.0\n 1 9\n"}},
       "soil layers, layer 2: 2 property points are needed (top and bottom), 1 is given"},
      {golden_3d(),
       {{" 480.0 960.0\n 2 9\n 0.05 1000.0 30.0 50.0 1.0E5 5.0E-4 60.0 20.0 500.0\n"
         " 0.05 1200.0 30.0 50.0 1.2E5 5.0E-4 70.0 25.0 600.0\n",
         " 480.0 960.0\n 0 9\n"}},
       "soil layers, layer 4: 2 property points are needed (top and bottom), 0 are given"},
      {golden_3d(),
       {{" 3 200.0", " 5 200.0"}},
       "printed p-y curves, request 2: PILE GROUP 5 refers to a pile group that does not exist "
       "(4 are given)"},
  };
  for (const Case& c : cases) {
    const std::string text = edited(c.base, c.edits);
    // As in the test above, a missing or repeated piece stops the test before a misleading
    // comparison.
    ASSERT_FALSE(text.empty()) << c.message << ": a piece to replace is not in the golden input";
    const Outcome o = check_text(text);
    // Every row must fail with the reference status itself, not just any non-zero status such as a
    // reading error.
    EXPECT_EQ(o.status, kStatusInputReference) << c.message;
    // The full message is compared, so a change in the section name, the record number or the
    // given count fails the row.
    EXPECT_EQ(o.message, std::string("input.dat, section ") + c.message);
  }
}

// A model built by hand with counts beyond the capacities is checked without reading past a
// table: the check bounds every loop, whatever the counts say.
TEST(ReferenceCheck, CountsBeyondTheCapacitiesAreBounded) {
  // Built by hand with no reading, so counts the reader would refuse can be set directly.
  auto model = std::make_unique<AnalysisModel>();
  InputRecords& in = model->input;
  in.control.analysis_type = 3;
  // Group and property counts above their capacities, and a negative load-case count.
  // EXPECT_NO_THROW below shows that these counts are not themselves reported, and that no loop
  // follows them past a table.
  in.n_groups = kMaxPileGroups + 5;
  in.n_properties = kMaxPileProperties + 1;
  in.case_header.n_load_cases = -4;
  // Every group slot, including those beyond any count, points at property 1, so no group
  // reference fails.
  for (PileGroup& g : in.groups) g.property = 1;
  // Every property slot gets values the check accepts (INC, LENGTH and E above zero) and more
  // sections than a property can hold.
  for (PileProperty& p : in.properties) {
    p.n_sections = kMaxSections + 3;
    p.inc = 10;
    p.length = 10.0;
    p.elastic_modulus = 1.0;
    for (PileSection& s : p.sections) s.cross_section = 1;
  }
  in.n_cross_sections = 1;
  // Cross section 1 gets a positive diameter and area, so every section that uses it passes the
  // diameter and area checks.
  in.cross_sections[0].values[kDiameter] = 1.0;
  in.cross_sections[0].values[kArea] = 1.0;
  EXPECT_NO_THROW(check_references(in, "input.dat"));
  // The last section of the last property slot is reached only if the loops run to both
  // capacities. Pointing it at cross section 2, when one is given, must throw. Together with the
  // passing call above, this shows the loops stop exactly at the capacities, neither earlier nor
  // later.
  in.properties[kMaxPileProperties - 1].sections[kMaxSections - 1].cross_section = 2;
  EXPECT_THROW(check_references(in, "input.dat"), FatalRunError);
}

}  // namespace
}  // namespace tovek8
