// Tests of reading pile-head curves: interpolation, the outcomes outside a curve, and which
// curve a pile reads.
#include "soil/pile_head_curves.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>

namespace tovek8 {
namespace {

// A three-point curve: pull-out to (-1, -10), the origin, compression to (2, 30).
constexpr std::array<double, 3> kX{-1.0, 0.0, 2.0};
constexpr std::array<double, 3> kF{-10.0, 0.0, 30.0};
CurveView three_points() {
  return {kX, kF};
}

struct ReadingCase {
  double x;
  double value;
  CurveReading reading;
};

TEST(ReadPileHeadCurve, InterpolatesInsideAndGivesZeroWithTheOutcomeOutside) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const ReadingCase cases[] = {
      {-1.0, -10.0, CurveReading::inside},  // the first point itself
      {-0.25, -2.5, CurveReading::inside},
      {0.0, 0.0, CurveReading::inside},
      {0.5, 7.5, CurveReading::inside},
      {2.0, 30.0, CurveReading::inside},  // the last point itself
      {-1.0001, 0.0, CurveReading::below_first_point},
      {2.0001, 0.0, CurveReading::beyond_last_point},
      {nan, 0.0, CurveReading::beyond_last_point},
  };
  for (const ReadingCase& c : cases) {
    SCOPED_TRACE(c.x);
    const CurveValue v = read_pile_head_curve(three_points(), c.x);
    EXPECT_DOUBLE_EQ(v.value, c.value);
    EXPECT_EQ(v.reading, c.reading);
  }
}

TEST(ReadPileHeadCurve, ShortOrDegenerateCurves) {
  const std::array<double, 1> one_x{0.0};
  const std::array<double, 1> one_f{5.0};
  EXPECT_EQ(read_pile_head_curve({one_x, one_f}, 0.0).reading, CurveReading::beyond_last_point);
  EXPECT_EQ(read_pile_head_curve({}, 0.0).reading, CurveReading::beyond_last_point);
  // A vertical step (two points at one displacement) gives the later force, not a NaN.
  const std::array<double, 3> step_x{0.0, 1.0, 1.0};
  const std::array<double, 3> step_f{0.0, 4.0, 9.0};
  const CurveValue v = read_pile_head_curve({step_x, step_f}, 1.0);
  EXPECT_EQ(v.reading, CurveReading::inside);
  EXPECT_DOUBLE_EQ(v.value, 4.0);  // the first point with x <= X(i) is point 2
}

// Two piles of property 2: pile 1 names user curves, pile 2 the generated ones.
class PileCurveChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    model_ = std::make_unique<AnalysisModel>();
    InputRecords& in = model_->input;
    in.n_ls_curves = 1;
    in.ls_curves[0].n_points = 3;
    in.ls_curves[0].displacement = {-1.0, 0.0, 1.0};
    in.ls_curves[0].force = {-100.0, 0.0, 100.0};
    in.n_tr_curves = 1;
    in.tr_curves[0] = in.ls_curves[0];
    WorkingTables& w = model_->work;
    w.n_piles = 2;
    w.piles[0].property = 2;
    w.piles[1].property = 2;
    w.piles[0].ls_curve = 1;
    w.piles[0].tr_curve = 1;
    w.piles[1].ls_curve = -2;
    w.piles[1].tr_curve = -2;
    LoadSettlementCurve& ls = w.ls_generated[1];
    ls.n_points = 3;
    ls.settlement[0] = -2.0;
    ls.settlement[1] = 0.0;
    ls.settlement[2] = 2.0;
    ls.load[0] = -7.0;
    ls.load[2] = 9.0;
    TorqueRotationCurve& tr = w.tr_generated[1];
    tr.n_points = 3;
    tr.rotation[0] = -0.5;
    tr.rotation[2] = 0.5;
    tr.torque[0] = -40.0;
    tr.torque[1] = 4.0;  // a curve that does not pass through the origin shows a reading at 0
    tr.torque[2] = 40.0;
  }
  std::unique_ptr<AnalysisModel> model_;
};

TEST_F(PileCurveChoice, PositiveNumberReadsTheUserCurveAndMarkerTheGeneratedOne) {
  EXPECT_DOUBLE_EQ(axial_load_at(*model_, 1, 0.5).value, 50.0);
  EXPECT_DOUBLE_EQ(axial_load_at(*model_, 2, 1.0).value, 4.5);
  EXPECT_DOUBLE_EQ(torque_at(*model_, 1, -0.5).value, -50.0);
  EXPECT_DOUBLE_EQ(torque_at(*model_, 2, 0.25).value, 22.0);
}

TEST_F(PileCurveChoice, ZeroAxialDisplacementIsNotReadButZeroTwistIs) {
  const CurveValue p = axial_load_at(*model_, 2, 0.0);
  EXPECT_EQ(p.reading, CurveReading::not_read);
  EXPECT_EQ(p.value, 0.0);
  const CurveValue t = torque_at(*model_, 2, 0.0);
  EXPECT_EQ(t.reading, CurveReading::inside);
  EXPECT_DOUBLE_EQ(t.value, 4.0);
}

TEST_F(PileCurveChoice, UnmarkedZeroReadsItsPropertyAndMissingCurvesReadEmpty) {
  WorkingTables& w = model_->work;
  w.piles[1].ls_curve = 0;  // no soil layers: never marked, reads its property's (here given)
  EXPECT_DOUBLE_EQ(axial_load_at(*model_, 2, -1.0).value, -3.5);
  w.ls_generated[1].n_points = 0;  // nothing generated: every reading is a bearing failure
  EXPECT_EQ(axial_load_at(*model_, 2, -1.0).reading, CurveReading::beyond_last_point);
  w.piles[0].ls_curve = 2;  // a user curve that was not given
  EXPECT_EQ(axial_load_at(*model_, 1, 0.5).reading, CurveReading::beyond_last_point);
  w.piles[0].tr_curve = -kMaxPileProperties - 1;  // a marker outside the property table
  EXPECT_EQ(torque_at(*model_, 1, 0.1).reading, CurveReading::beyond_last_point);
}

}  // namespace
}  // namespace tovek8
