// Tests of the section lookup along a pile and of the rigidity from moment-curvature curves.
#include <gtest/gtest.h>

#include <memory>

#include "pile/section_properties.h"

namespace tovek8 {
namespace {

// Three sections starting 0, 10 and 25 along a 40-long pile, each column told apart.
PropertyData three_sections() {
  PropertyData prop;
  prop.length = 40.0;
  prop.n_sections = 3;
  const double from[] = {0.0, 10.0, 25.0};
  for (int j = 0; j < 3; ++j) {
    SectionProperties& s = prop.sections[j];
    s.from = from[j];
    s.EIz = 100.0 + j;
    s.EIy = 200.0 + j;
    s.diameter = 300.0 + j;
    s.area = 400.0 + j;
    s.Iz = 500.0 + j;
    s.Iy = 600.0 + j;
    s.Mn = 700.0 + j;
    s.Vn = 800.0 + j;
    s.set_nlei_y = 10 + j;
    s.set_nlei_z = 20 + j;
  }
  return prop;
}

TEST(SectionLookup, SectionByDistanceFromTheHead) {
  const PropertyData prop = three_sections();
  const double head = -5.0;
  struct Case {
    double x;
    int section;  // 0-based
  };
  const Case cases[] = {
      {-20.0, 0},   // above the head
      {-5.0, 0},    // at the head
      {4.999, 0},   // just above the second section
      {5.0, 1},     // exactly on FROM_2: the second section
      {19.999, 1},  // just above the third
      {20.0, 2},    // on FROM_3
      {35.0, 2},    // the tip
      {500.0, 2},   // far below 1.2 x LENGTH: still the last section
  };
  for (const Case& c : cases) {
    EXPECT_EQ(section_index(prop, head, c.x), c.section) << "x = " << c.x;
    EXPECT_EQ(section_set_nlei_y(prop, head, c.x), 10 + c.section);
    EXPECT_EQ(section_set_nlei_z(prop, head, c.x), 20 + c.section);
  }
}

TEST(SectionLookup, EveryColumnOfTheSameRow) {
  const PropertyData prop = three_sections();
  struct Case {
    SectionColumn column;
    double base;
  };
  const Case cases[] = {{SectionColumn::ei_z, 100.0},     {SectionColumn::ei_y, 200.0},
                        {SectionColumn::diameter, 300.0}, {SectionColumn::area, 400.0},
                        {SectionColumn::iz, 500.0},       {SectionColumn::iy, 600.0},
                        {SectionColumn::mn, 700.0},       {SectionColumn::vn, 800.0}};
  for (const Case& c : cases) {
    EXPECT_EQ(section_property(prop, 0.0, 12.0, c.column), c.base + 1.0);
  }
}

TEST(SectionLookup, FirstFromIgnoredNoSectionsAndOverfullCounts) {
  PropertyData prop = three_sections();
  prop.sections[0].from = 3.0;  // a position above FROM_2 is in section 1 whatever FROM_1 is
  EXPECT_EQ(section_index(prop, 0.0, 0.0), 0);
  prop.n_sections = 0;
  EXPECT_EQ(section_index(prop, 0.0, 0.0), -1);
  EXPECT_EQ(section_property(prop, 0.0, 0.0, SectionColumn::ei_z), 0.0);
  prop.n_sections = kMaxSections + 30;  // held to the table
  for (int j = 0; j < kMaxSections; ++j) prop.sections[j].from = j;
  EXPECT_EQ(section_index(prop, 0.0, 1.0e6), kMaxSections - 1);
  prop.n_sections = -4;
  EXPECT_EQ(section_index(prop, 0.0, 1.0), -1);
}

// Points (phi, M): (0, 0), (1e-4, 100), (3e-4, 200), (1e-3, 250), scaled in moment by `scale`.
MomentCurvatureCurve curve(double axial_load, double scale) {
  MomentCurvatureCurve c;
  c.axial_load = axial_load;
  c.n_points = 4;
  const double phi[] = {0.0, 1e-4, 3e-4, 1e-3};
  const double m[] = {0.0, 100.0, 200.0, 250.0};
  for (int j = 0; j < 4; ++j) {
    c.curvature[j] = phi[j];
    c.moment[j] = scale * m[j];
  }
  return c;
}

TEST(MomentCurvature, SecantOfOneCurve) {
  const MomentCurvatureCurve c = curve(0.0, 1.0);
  struct Case {
    double phi, ei;
  };
  const Case cases[] = {
      {0.0, 1.0e6},          // zero curvature: initial stiffness M2/phi2
      {5e-5, 1.0e6},         // on the first segment
      {1e-4, 1.0e6},         // on the second point
      {2e-4, 150.0 / 2e-4},  // inside the second segment
      {1e-3, 250.0 / 1e-3},  // on the last point
      {4e-3, 250.0 / 4e-3},  // beyond: the moment stays at the last point's
  };
  for (const Case& k : cases) {
    double ei = -1.0;
    EXPECT_TRUE(curve_secant_rigidity(c, k.phi, ei));
    EXPECT_DOUBLE_EQ(ei, k.ei) << "phi = " << k.phi;
  }
  MomentCurvatureCurve short_curve = c;
  for (int m : {0, 1}) {
    short_curve.n_points = m;
    double ei = 7.0;
    EXPECT_FALSE(curve_secant_rigidity(short_curve, 2e-4, ei));
    EXPECT_EQ(ei, 7.0);
  }
}

TEST(MomentCurvature, AxialLoadSelectsAndInterpolatesCurves) {
  auto set = std::make_unique<MomentCurvatureSet>();
  set->n_curves = 3;
  set->curves[0] = curve(0.0, 1.0);
  set->curves[1] = curve(1000.0, 2.0);
  set->curves[2] = curve(3000.0, 4.0);
  struct Case {
    double axial;
    double ei;  // at zero curvature, in units of 1e6
    int index_after;
  };
  const Case cases[] = {
      {-500.0, 1.0, 1},                    // below the first curve's load: the first curve alone
      {0.0, 1.0, 1},    {250.0, 1.25, 2},  // a quarter of the way to the second curve
      {1000.0, 2.0, 2},                    // on the second curve
      {2500.0, 3.5, 3}, {3000.0, 4.0, 3},  // on the last
      {9000.0, 4.0, 3},                    // above the last curve's load: the last curve alone
  };
  for (const Case& c : cases) {
    double ei = 0.0;
    int index = 17;
    set_secant_rigidity(*set, c.axial, 0.0, ei, index);
    EXPECT_DOUBLE_EQ(ei, c.ei * 1e6) << "P = " << c.axial;
    EXPECT_EQ(index, c.index_after) << "P = " << c.axial;
  }
  // A set without curves keeps both the rigidity and the index.
  set->n_curves = 0;
  double ei = 42.0;
  int index = 2;
  set_secant_rigidity(*set, 500.0, 1e-4, ei, index);
  EXPECT_EQ(ei, 42.0);
  EXPECT_EQ(index, 2);
}

TEST(MomentCurvature, SetNumbersOutsideTheGivenSetsMeanNone) {
  auto input = std::make_unique<InputRecords>();
  input->n_mc_sets = 22;
  EXPECT_EQ(moment_curvature_set(*input, 1), &input->mc_sets[0]);
  EXPECT_EQ(moment_curvature_set(*input, 22), &input->mc_sets[21]);
  for (int s : {0, -1, 23, kMaxMomentCurvatureSets + 1}) {
    EXPECT_EQ(moment_curvature_set(*input, s), nullptr) << s;
  }
  input->n_mc_sets = kMaxMomentCurvatureSets + 10;  // held to the table
  EXPECT_EQ(moment_curvature_set(*input, kMaxMomentCurvatureSets + 1), nullptr);
}

}  // namespace
}  // namespace tovek8
