// Equivalent load at the cap origin of load cases, combinations and pile-head axial loads.
#include "loadcases/equivalent_load.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/loadcases/loadcases_fixture.h"

namespace tovek8 {
namespace {

using EquivalentLoadTest = LoadCaseModelTest;

void expect_load(const CapLoad& actual, const CapLoad& expected, const char* what) {
  for (int i = 0; i < 6; ++i)
    EXPECT_NEAR(actual[i], expected[i], 1e-12) << what << ", component " << i + 1;
}

// Loads whose moments about the origin are worked out by hand: a vertical load V at (1, 2, 3)
// gives My = V z and Mz = -V y; Hy at (1, 2, 4) gives Mx = -Hy z, Mz = Hy x; Hz at (2, 3, 6)
// gives Mx = Hz y, My = -Hz x.
ConcentratedLoad vertical_100() {
  return {.vertical = 100, .x = 1, .y = 2, .z = 3};
}
ConcentratedLoad horizontal_y_10() {
  return {.horizontal_y = 10, .x = 1, .y = 2, .z = 4};
}
ConcentratedLoad horizontal_z_5() {
  return {.horizontal_z = 5, .x = 2, .y = 3, .z = 6};
}
ConcentratedLoad moments_789() {
  return {.moment_z = 9, .moment_y = 8, .moment_x = 7, .x = 1, .y = 1, .z = 1};
}

TEST_F(EquivalentLoadTest, CaseLoadsMovedToTheOriginAndScaled) {
  struct Row {
    const char* name;
    bool two_d;
    std::vector<ConcentratedLoad> loads;
    double scale;
    CapLoad expected;
  };
  const std::vector<Row> rows = {
      {"V offset", false, {vertical_100()}, 1.0, {100, 0, 0, 0, 300, -200}},
      {"Hy offset", false, {horizontal_y_10()}, 1.0, {0, 10, 0, -40, 0, 10}},
      {"Hz offset", false, {horizontal_z_5()}, 1.0, {0, 0, 5, 15, -10, 0}},
      {"moments", false, {moments_789()}, 1.0, {0, 0, 0, 7, 8, 9}},
      {"all, scaled",
       false,
       {vertical_100(), horizontal_y_10(), horizontal_z_5(), moments_789()},
       2.0,
       {200, 20, 10, -36, 596, -362}},
      {"2D V offset", true, {vertical_100()}, 1.0, {100, 0, 0, 0, 0, -200}},
      {"2D Hy offset", true, {horizontal_y_10()}, 1.0, {0, 10, 0, 0, 0, 10}},
      {"2D ignores Hz, Mx, My", true, {horizontal_z_5(), moments_789()}, 1.0, {0, 0, 0, 0, 0, 9}},
      {"2D all, scaled",
       true,
       {vertical_100(), horizontal_y_10(), horizontal_z_5(), moments_789()},
       0.5,
       {50, 5, 0, 0, 0, -90.5}},
  };
  for (const Row& row : rows) {
    SetUp();
    if (row.two_d) two_dimensional();
    LoadCase& lc = load_case(2);
    lc.scale_factor = row.scale;
    for (const ConcentratedLoad& c : row.loads) add_point_load(lc) = c;
    model_->current.equivalent_load = {1, 1, 1, 1, 1, 1};  // left over from an earlier case
    case_equivalent_load(*model_, 2);
    expect_load(model_->current.equivalent_load, row.expected, row.name);
  }
}

TEST_F(EquivalentLoadTest, CombinationSumsMemberFactorTimesScaledCase) {
  add_point_load(load_case(1)) = vertical_100();
  LoadCase& second = load_case(2);
  second.scale_factor = 2.0;
  add_point_load(second) = horizontal_y_10();
  // 1.2 x case 1 + 0.5 x (2 x case 2); members naming no case add nothing.
  combination(1, {{1, 1.2}, {2, 0.5}, {0, 9.0}, {101, 9.0}, {-3, 9.0}});
  combination_equivalent_load(*model_, 1);
  expect_load(model_->current.equivalent_load, {120, 10, 0, -40, 360, -230}, "combination");

  // The same case twice counts twice; a combination of no members is zero.
  combination(2, {{2, 1.0}, {2, 1.0}});
  combination_equivalent_load(*model_, 2);
  expect_load(model_->current.equivalent_load, {0, 40, 0, -160, 0, 40}, "case twice");
  combination(3, {});
  combination_equivalent_load(*model_, 3);
  expect_load(model_->current.equivalent_load, {}, "no members");
}

TEST_F(EquivalentLoadTest, HeadAxialLoadActsAlongThePileAxisAtItsHead) {
  struct Row {
    const char* name;
    bool two_d;
    PileData pile;
    CapLoad expected;  // for an axial load of 10 on an unloaded cap
  };
  const std::vector<Row> rows = {
      {"vertical pile",
       false,
       {.x = 0, .y = 2, .z = 3, .beta = 90 * kDegree},
       {10, 0, 0, 0, 30, -20}},
      {"horizontal toward y", false, {.x = 1, .y = 0, .z = 4}, {0, 10, 0, -40, 0, 10}},
      {"horizontal toward z",
       false,
       {.x = 1, .y = 2, .z = 0, .alpha = 90 * kDegree},
       {0, 0, 10, 20, -10, 0}},
      {"2D vertical", true, {.x = 1, .y = 2}, {10, 0, 0, 0, 0, -20}},
      {"2D horizontal", true, {.x = 3, .y = 0, .slope = 90 * kDegree}, {0, 10, 0, 0, 0, 30}},
  };
  for (const Row& row : rows) {
    SetUp();
    if (row.two_d) two_dimensional();
    model_->work.n_piles = 1;
    model_->work.piles[0] = row.pile;
    run_->pile_loads.head_axial_load[0] = 10.0;
    run_->pile_loads.head_axial_given = true;
    model_->current.equivalent_load = {};
    add_head_axial_loads(*model_, run_->pile_loads);
    expect_load(model_->current.equivalent_load, row.expected, row.name);
  }
}

TEST_F(EquivalentLoadTest, HeadAxialLoadsIgnoredWhileTheSwitchIsOff) {
  run_->pile_loads.head_axial_load[0] = 10.0;
  run_->pile_loads.head_axial_given = false;
  model_->current.equivalent_load = {1, 2, 3, 4, 5, 6};
  add_head_axial_loads(*model_, run_->pile_loads);
  expect_load(model_->current.equivalent_load, {1, 2, 3, 4, 5, 6}, "switch off");
}

}  // namespace
}  // namespace tovek8
