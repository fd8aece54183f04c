// Tests of the section tables the preparation builds for the section lookup along a pile.
#include <gtest/gtest.h>

#include <memory>

#include "pile/prepare_properties.h"
#include "pile/section_properties.h"

namespace tovek8 {
namespace {

TEST(PrepareProperties, SectionsKeepTheirStartAndMomentCurvatureSets) {
  auto model = std::make_unique<AnalysisModel>();
  set_shared_constants(*model);
  InputRecords& in = model->input;
  in.n_cross_sections = 2;
  in.cross_sections[0].values[kDiameter] = 24.0;
  in.cross_sections[0].values[kIz] = 2000.0;
  in.cross_sections[1].values[kDiameter] = 18.0;
  in.cross_sections[1].values[kIz] = 800.0;
  in.n_properties = 1;
  PileProperty& prop = in.properties[0];
  prop.n_sections = 2;
  prop.inc = 40;
  prop.length = 600.0;
  prop.elastic_modulus = 3.0e6;
  prop.sections[0] = {0.0, 240.0, 1, 3, 4};
  prop.sections[1] = {240.0, 600.0, 2, 0, 7};
  prepare_property_tables(*model);
  const PropertyData& data = model->work.properties[0];
  EXPECT_EQ(data.sections[1].from, 240.0);
  EXPECT_EQ(data.sections[0].set_nlei_y, 3);
  EXPECT_EQ(data.sections[0].set_nlei_z, 4);
  EXPECT_EQ(data.sections[1].set_nlei_z, 7);
  // The lookup along a pile whose head is at X = -10 finds the second section from X = 230.
  EXPECT_EQ(section_property(data, -10.0, 229.9, SectionColumn::diameter), 24.0);
  EXPECT_EQ(section_property(data, -10.0, 230.0, SectionColumn::diameter), 18.0);
  EXPECT_EQ(section_property(data, -10.0, 230.0, SectionColumn::ei_z), 3.0e6 * 800.0);
}

}  // namespace
}  // namespace tovek8
