// Echo of the pile groups and pile properties (Tables D and E) and their working tables.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "echo/echo_tables.h"
#include "group/prepare_piles.h"
#include "pile/prepare_properties.h"
#include "report/layout.h"
#include "report/report_number_writer.h"

namespace tovek8 {

namespace {

// Table D.
const Layout kTableDTitle{R"((/,/,/,5X,"* TABLE D *   ARRANGEMENT OF PILE GROUPS"))"};
const Layout kGroupHeading3d{
    R"((/,7X,"GROUP  CONNECTY CONNECTZ  PILE PROP   ","P-Y CURVE  L-S CURVE  T-R CURVE   "))"};
const Layout kGroupRow3d{R"((5X,I5,6X,A3,6X,A3,5X,I5,6X,I5,6X,I5,6X,I5))"};
const Layout kCoordinateHeading3d{
    R"((/,7X,"GROUP",5X,"CorX,",A,6X,"CorY,",A,6X,"CorZ,",A,4X," ALPHA,","DEG",3X,"  BETA,","DEG",3X,"GROUND,",A,2X,"SPR.y,",A,1X,"SPR.z,",A))"};
const Layout kGroupHeading2d{
    R"((/,7X,"GROUP   CONNECT   NO OF PILE   PILE PROP ","   P-Y CURVE    L-S CURVE"))"};
const Layout kGroupRow2d{R"((5X,I5,7X,A3,5X,I5,8X,I5,7X,I5,8X,I5))"};
const Layout kCoordinateHeading2d{
    R"((/,7X,"GROUP",10X,"VERT,",A,7X,"HOR,",A,4X,"SLOPE,",A,"/",A,3X,"GROUND,",A,2X,"SPRING,",A))"};

// Table E.
const Layout kTableETitle{
    R"((/,/,/,5X,"* TABLE E *   PILE GEOMETRY AND PROPERTIES ",/,5X,"              PILE TYPE = 1 - DRIVEN PILE",/,5X,"                        = 2 - DRILLED SHAFT"))"};
const Layout kPropertyHeading{
    R"((/,7X,"PROP  "," SECTS ","  INC  ","   PILE TYPE",6X,"LENGTH,",A,4X,"    E,",A,"/",A,"**","2"))"};
const Layout kSectionsTitle{R"((/,5X,"* PILE SECTIONS *"))"};
const Layout kSectionHeading{R"((/,7X,"PROP    ","SECT",6X,"FROM,",A,9X,"TO,",A,4X,"CROSS SECT"))"};
const Layout kSectionHeadingSets3d{
    R"((/,7X,"PROP    ","SECT",6X,"FROM,",A,9X,"TO,",A,4X,"CROSS SECT",4X,"SET NLEIy",4X,"SET NLEIz"))"};
const Layout kSectionHeadingSets2d{
    R"((/,7X,"PROP    ","SECT",6X,"FROM,",A,9X,"TO,",A,4X,"CROSS SECT",4X,"SET_NLEI"))"};
const Layout kCrossSectionsTitle{R"((/,5X,"* PILE CROSS SECTIONS *"))"};
const Layout kCrossSectionName{
    R"((/,5X," CROSS SECTION       : ",I5,/,5X," SECTION NAME        : ",A32))"};
const Layout kCrossSectionType{R"((5X," CROSS SECTION TYPE  : ",A))"};
const Layout kGeometryLabel{R"((5X,A,$))"};
const Layout kLengthUnitEnd{R"((" ",A))"};
const Layout kShearModulus{R"((5X," SHEAR MODULUS       : ",1P,E13.5," ",A,"/",A,"**","2"))"};
const Layout kShearModulusRepeatLabel{R"((5X," HEAR MODULUS       : ,",$))"};
const Layout kStressUnitEnd{R"((" ",A,"/",A,"**","2"))"};
const Layout kCrossPropertiesTitle{R"((/,5X,"* PILE CROSS SECTIONS PROPERTIES *"))"};
const Layout kCrossPropertiesHeading3d{
    R"((/,5X,"  SECT",6X,"DIAM,",A,5X,"AREA,",A,"**","2",4X," Iz,",A,"**","4",5X," Iy,",A,"**","4",5X," GJ,",A,"-",A,"**","2",4X," Mn,",A,5X," Vn,",A))"};
const Layout kCrossPropertiesHeading2d{
    R"((/,5X,"  SECT",6X,"DIAM,",A,5X,"AREA,",A,"**","2",4X,"  I,",A,"**","4",4X," Mn,",A,5X," Vn,",A))"};

struct GeometryLine {
  std::string_view label;
  int value;
};

constexpr GeometryLine kGeneralGeometry[] = {{" EQUIVALENT DIAMETER : ", kDiameter}};
constexpr GeometryLine kCircularPipeGeometry[] = {{" EXTERNAL DIAMETER   : ", kDiameter},
                                                  {" INTERNAL DIAMETER   : ", kInternalDiameter}};
constexpr GeometryLine kRectangularPipeGeometry[] = {{" EQUIVALENT DIAMETER : ", kDiameter},
                                                     {" EXTERNAL WIDTH      : ", kExternalWidth},
                                                     {" EXTERNAL DEPTH      : ", kExternalDepth},
                                                     {" INTERNAL WIDTH      : ", kInternalWidth},
                                                     {" INTERNAL DEPTH      : ", kInternalDepth}};
constexpr GeometryLine kFlangedGeometry[] = {{" EQUIVALENT DIAMETER : ", kDiameter},
                                             {" EXTERNAL WIDTH      : ", kExternalWidth},
                                             {" EXTERNAL DEPTH      : ", kExternalDepth},
                                             {" FLANGE THICKNESS    : ", kFlangeThickness},
                                             {" WEB THICKNESS       : ", kWebThickness}};

// "PIN", "FIX", "RES" for connection codes 1, 2, 3; blanks for any other code.
std::string_view connection_text(int code) {
  switch (code) {
    case 1:
      return "PIN";
    case 2:
      return "FIX";
    case 3:
      return "RES";
    default:
      return "   ";
  }
}

// Degrees to radians with the model's pi.

void echo_groups_3d(const AnalysisModel& model, ReportChannels& reports) {
  // Fills Table D for a 3D model in two passes over the same group list: first a row of connection
  // codes and table numbers per group, then a row of coordinates, angles, ground and springs per
  // group, each block under its own heading.
  const InputRecords& in = model.input;
  const UnitLabels& u = model.units;
  ReportNumberWriter numbers(reports);
  // The moment label is built once because both spring columns in the coordinate heading use it.
  const std::string moment = moment_label(u);

  // Each group row prints its 1-based group number, the y and z connection texts in A3 fields, and
  // the property, p-y, l-s and t-r table numbers in I5 fields.
  reports.write(kOutputUnit, kGroupHeading3d);
  for (int i = 0; i < in.n_groups; ++i) {
    const PileGroup& g = in.groups[i];
    reports.write(kOutputUnit, kGroupRow3d, i + 1, connection_text(g.connect_y),
                  connection_text(g.connect_z), g.property, g.py_curve, g.ls_curve, g.tr_curve);
  }
  // The heading has six A fields: four length units for CorX, CorY, CorZ and GROUND, then the
  // moment label for SPR.y and SPR.z.
  reports.write(kOutputUnit, kCoordinateHeading3d, u.length2, u.length2, u.length2, u.length2,
                moment, moment);
  for (int i = 0; i < in.n_groups; ++i) {
    const PileGroup& g = in.groups[i];
    // Row layout: 5 blanks, the group number in width 5, 4 blanks, X in width 11, then seven more
    // values in width 13, all with 5 decimals, so each row is 5+5+4+11+7*13 = 116 characters.
    numbers.write_blanks(kOutputUnit, 5);
    numbers.write_int(kOutputUnit, 5, i + 1);
    numbers.write_blanks(kOutputUnit, 4);
    numbers.write_real(kOutputUnit, 11, 5, g.x);
    for (double v : {g.y, g.z, g.alpha, g.beta, g.ground, g.spring_y, g.spring_z})
      numbers.write_real(kOutputUnit, 13, 5, v);
    numbers.end_line(kOutputUnit);
  }
}

// Fills Table D for a 2D model. It has only one connection column, shows a pile count instead of a
// t-r curve, and has no z coordinate, angles or z spring.
void echo_groups_2d(const AnalysisModel& model, ReportChannels& reports) {
  const InputRecords& in = model.input;
  const UnitLabels& u = model.units;
  ReportNumberWriter numbers(reports);

  reports.write(kOutputUnit, kGroupHeading2d);
  for (int i = 0; i < in.n_groups; ++i) {
    const PileGroup& g = in.groups[i];
    reports.write(kOutputUnit, kGroupRow2d, i + 1, connection_text(g.connect_y), g.pile_count,
                  g.property, g.py_curve, g.ls_curve);
  }
  // The heading has six A fields: five length units for VERT, HOR, both sides of the SLOPE ratio,
  // and GROUND, then the moment label for SPRING.
  reports.write(kOutputUnit, kCoordinateHeading2d, u.length2, u.length2, u.length2, u.length2,
                u.length2, moment_label(u));

  for (int i = 0; i < in.n_groups; ++i) {
    const PileGroup& g = in.groups[i];
    // The slope is read from the working pile table, not from the input group record, so
    // prepare_pile_table must already have run for this index.
    const PileData& p = model.work.piles[i];
    numbers.write_blanks(kOutputUnit, 5);
    numbers.write_int(kOutputUnit, 5, i + 1);
    numbers.write_blanks(kOutputUnit, 8);
    // The slope is stored as an angle in radians and is printed as its tangent, a
    // length-per-length ratio; for example, 0.0997 rad prints as about 0.10000.
    for (double v : {g.x, g.y, std::tan(p.slope), g.ground, g.spring_y})
      numbers.write_real(kOutputUnit, 13, 5, v);
    numbers.end_line(kOutputUnit);
  }
}

// Writes one row per pile property: number, section count, INC, pile type, length and elastic
// modulus. The heading supplies units for LENGTH and for E as force per length squared.
void echo_property_rows(const AnalysisModel& model, ReportChannels& reports) {
  const InputRecords& in = model.input;
  const UnitLabels& u = model.units;
  ReportNumberWriter numbers(reports);
  reports.write(kOutputUnit, kPropertyHeading, u.length2, u.force3, u.length2);
  for (int ip = 0; ip < in.n_properties; ++ip) {
    const PileProperty& prop = in.properties[ip];
    numbers.write_blanks(kOutputUnit, 5);
    numbers.write_int(kOutputUnit, 5, ip + 1);
    numbers.write_int(kOutputUnit, 7, prop.n_sections);
    numbers.write_int(kOutputUnit, 8, prop.inc);
    numbers.write_int(kOutputUnit, 11, prop.pile_type);
    numbers.write_blanks(kOutputUnit, 3);
    // Length and modulus use 4 decimals in widths 16 and 18, unlike the 5-decimal group columns,
    // to fit under the wider LENGTH and E headings.
    numbers.write_real(kOutputUnit, 16, 4, prop.length);
    numbers.write_real(kOutputUnit, 18, 4, prop.elastic_modulus);
    numbers.end_line(kOutputUnit);
  }
}

// Lists every section of every property in property order, with its from/to range and
// cross-section number. The extra set columns appear only when mc_option is 1.
void echo_section_rows(const AnalysisModel& model, ReportChannels& reports) {
  const InputRecords& in = model.input;
  const UnitLabels& u = model.units;
  const bool with_sets = in.control.mc_option == 1;
  const bool two_d = is_two_dimensional(model);
  ReportNumberWriter numbers(reports);

  reports.write(kOutputUnit, kSectionsTitle);
  // There are three cases: without sets, the plain heading; with sets in 2D, one SET_NLEI column;
  // with sets in 3D, separate y and z set columns.
  const Layout& heading =
      !with_sets ? kSectionHeading : (two_d ? kSectionHeadingSets2d : kSectionHeadingSets3d);
  reports.write(kOutputUnit, heading, u.length2, u.length2);
  for (int ip = 0; ip < in.n_properties; ++ip) {
    const PileProperty& prop = in.properties[ip];
    for (int is = 0; is < prop.n_sections; ++is) {
      const PileSection& s = prop.sections[is];
      numbers.write_blanks(kOutputUnit, 5);
      numbers.write_int(kOutputUnit, 5, ip + 1);
      numbers.write_int(kOutputUnit, 8, is + 1);
      numbers.write_blanks(kOutputUnit, 1);
      numbers.write_real(kOutputUnit, 14, 5, s.from);
      numbers.write_real(kOutputUnit, 15, 5, s.to);
      numbers.write_int(kOutputUnit, 8, s.cross_section);
      if (with_sets) {
        numbers.write_int(kOutputUnit, 12, s.set_nlei_y);
        // In 2D only set_nlei_y is printed, matching the single SET_NLEI column of the 2D heading.
        if (!two_d) numbers.write_int(kOutputUnit, 12, s.set_nlei_z);
      }
      numbers.end_line(kOutputUnit);
    }
  }
}

// The type line and geometry lines of one cross section.
void echo_cross_section_geometry(const AnalysisModel& model, ReportChannels& reports,
                                 const CrossSection& cs) {
  std::string_view type_name;
  std::span<const GeometryLine> lines;
  switch (cs.section_type) {
    case 0:
      type_name = "GENERAL SECTION  ";
      lines = kGeneralGeometry;
      break;
    case 1:
      type_name = "CIRCULAR PIPE    ";
      lines = kCircularPipeGeometry;
      break;
    case 2:
      type_name = "RECTANGULAR PIPE ";
      lines = kRectangularPipeGeometry;
      break;
    case 3:
      type_name = "I SECTION        ";
      lines = kFlangedGeometry;
      break;
    default:
      type_name = "H SECTION        ";
      lines = kFlangedGeometry;
      break;
  }
  ReportNumberWriter numbers(reports);
  reports.write(kOutputUnit, kCrossSectionType, type_name);
  // Each geometry line is built from three writes: the label with a $ edit so the line stays open,
  // the value in width 13, and then the length unit, which closes the line.
  for (const GeometryLine& line : lines) {
    reports.write(kOutputUnit, kGeometryLabel, line.label);
    numbers.write_real(kOutputUnit, 13, 5, cs.values[line.value]);
    reports.write(kOutputUnit, kLengthUnitEnd, model.units.length2);
  }
}

// Writes the cross-section block, which gives the name, type, geometry and, for 3D non-general
// sections, the shear modulus for each section, followed by a properties table with one row per
// cross section.
void echo_cross_sections(const AnalysisModel& model, ReportChannels& reports) {
  const InputRecords& in = model.input;
  const UnitLabels& u = model.units;
  const bool two_d = is_two_dimensional(model);
  ReportNumberWriter numbers(reports);

  reports.write(kOutputUnit, kCrossSectionsTitle);
  for (int ic = 0; ic < in.n_cross_sections; ++ic) {
    const CrossSection& cs = in.cross_sections[ic];
    std::string name = cs.name;  // a name of 80 characters, of which 32 are printed
    // resize pads short names with blanks or cuts long ones to kNameLength, so the A32 field
    // always receives a string of the same length.
    name.resize(kNameLength, ' ');
    reports.write(kOutputUnit, kCrossSectionName, ic + 1, name);
    echo_cross_section_geometry(model, reports, cs);
    // The shear modulus is printed only in 3D and only for section types other than 0, because the
    // general section has just an equivalent diameter.
    if (!two_d && cs.section_type != 0) {
      const double g = cs.values[kShearModulusValue];
      // The modulus is written twice, first in 1P,E13.5 scientific form and then in the plain
      // width-13 real field after a separate label.
      reports.write(kOutputUnit, kShearModulus, g, u.force3, u.length2);
      reports.write(kOutputUnit, kShearModulusRepeatLabel);
      numbers.write_real(kOutputUnit, 13, 5, g);
      reports.write(kOutputUnit, kStressUnitEnd, u.force3, u.length2);
    }
  }

  reports.write(kOutputUnit, kCrossPropertiesTitle);
  const std::string moment = moment_label(u);
  // The 2D heading has one moment of inertia column and no GJ. The 3D heading adds Iy and GJ,
  // whose unit is force times length squared.
  if (two_d) {
    reports.write(kOutputUnit, kCrossPropertiesHeading2d, u.length2, u.length2, u.length2, moment,
                  u.force3);
  } else {
    reports.write(kOutputUnit, kCrossPropertiesHeading3d, u.length2, u.length2, u.length2,
                  u.length2, u.force3, u.length2, moment, u.force3);
  }
  for (int ic = 0; ic < in.n_cross_sections; ++ic) {
    const auto& v = in.cross_sections[ic].values;
    numbers.write_blanks(kOutputUnit, 5);
    numbers.write_int(kOutputUnit, 5, ic + 1);
    numbers.write_blanks(kOutputUnit, 1);
    if (two_d) {
      for (int k : {kDiameter, kArea, kIz, kMn, kVn}) numbers.write_real(kOutputUnit, 14, 5, v[k]);
    } else {
      for (int k : {kDiameter, kArea, kIz, kIy}) numbers.write_real(kOutputUnit, 14, 5, v[k]);
      // The two blanks between Iy and GJ move the last three 3D columns right so they line up
      // under the wider GJ heading text.
      numbers.write_blanks(kOutputUnit, 2);
      for (int k : {kGJ, kMn, kVn}) numbers.write_real(kOutputUnit, 14, 5, v[k]);
    }
    numbers.end_line(kOutputUnit);
  }
}

}  // namespace

// Table D; the per-pile working table, multipliers from the group records, angles in radians
// with pi = 2 asin(1) once the group table is not empty.
void echo_pile_groups(AnalysisModel& model, ReportChannels& reports) {
  // These asserts only check in builds without NDEBUG. A count outside the capacity would
  // otherwise index past the group and pile arrays.
  assert(model.input.n_groups >= 0 && model.input.n_groups <= kMaxPileGroups &&
         "group count beyond the capacity of the model");
  // The working pile table is built before anything is printed, because the 2D echo reads slopes
  // from model.work.piles.
  prepare_pile_table(model);
  reports.write(kOutputUnit, kTableDTitle);
  if (is_two_dimensional(model)) {
    echo_groups_2d(model, reports);
  } else {
    echo_groups_3d(model, reports);
  }
}

// Table E; per-section diameter, area, Iz, Iy (0.0491 D^4 below the small value), E*Iz, E*Iy,
// GJ, Mn, Vn, and the smallest INC over all properties.
void echo_pile_properties(AnalysisModel& model, ReportChannels& reports) {
  assert(model.input.n_properties >= 0 && model.input.n_properties <= kMaxPileProperties &&
         "property count beyond the capacity of the model");
  assert(model.input.n_cross_sections >= 0 && model.input.n_cross_sections <= kMaxCrossSections &&
         "cross-section count beyond the capacity of the model");
  reports.write(kOutputUnit, kTableETitle);
  echo_property_rows(model, reports);
  echo_section_rows(model, reports);
  echo_cross_sections(model, reports);
  // The property working tables are built only after all of Table E has been written, so the echo
  // shows the input values and not the values derived from them.
  prepare_property_tables(model);
}

}  // namespace tovek8
