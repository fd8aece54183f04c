// Distributed loads on the pile nodes: pile ranges, load sets, local and global axes.
#include "loadcases/distributed_loads.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "loadcases/equivalent_load.h"
#include "tests/loadcases/loadcases_fixture.h"

namespace tovek8 {
namespace {

using DistributedLoadTest = LoadCaseModelTest;

// The piles of the group table that carry a distributed-load table.
std::vector<int> loaded_piles(const AnalysisRun& run) {
  std::vector<int> piles;
  for (int p = 1; p <= kMaxPileGroups; ++p)
    if (run.pile_loads.piles[p - 1].n_points > 0) piles.push_back(p);
  return piles;
}

TEST_F(DistributedLoadTest, PileRanges) {
  struct Row {
    int ini, end, inc;
    std::vector<int> piles;
  };
  const std::vector<Row> rows = {
      {3, 9, 3, {3, 6, 9}},    {3, 9, 0, {3, 9}},  // no step: the two ends
      {3, 0, 0, {3}},                              // END_PILE 0: INI_PILE alone
      {4, 4, 0, {4}},                              // equal ends
      {5, 2, 0, {2, 5}},                           // ends exchanged
      {5, 2, 1, {2, 3, 4, 5}},                     // exchanged, stepped
      {3, 9, -3, {3, 6, 9}},                       // a negative step steps by its size
      {1, 10, 4, {1, 5, 9}},                       // the last pile is not reached
      {8, 14, 2, {8, 10}},                         // piles past the table are left out
      {-3, 4, 3, {3}},                             // piles before the table are left out
      {0, 0, 0, {}},           {INT_MIN, INT_MAX, 0, {}}, {INT_MAX, INT_MIN, INT_MIN, {}},
  };
  set(1, {{0.0, 1.0}, {8.0, 1.0}});
  for (const Row& row : rows) {
    clear_pile_loads(run_->pile_loads);
    LoadCase& lc = load_case(1);
    lc.n_distributed = 0;
    add_line_load(lc) = {
        .ini_pile = row.ini, .end_pile = row.end, .inc_pile = row.inc, .set_y = 1, .factor_y = 1.0};
    apply_distributed_loads(*model_, run_->pile_loads, 1, 1.0);
    EXPECT_EQ(loaded_piles(*run_), row.piles)
        << "INI_PILE " << row.ini << ", END_PILE " << row.end << ", INC_PILE " << row.inc;
  }
}

TEST_F(DistributedLoadTest, InterpolateLoadSet) {
  set(1, {{0.0, 10.0}, {5.0, 20.0}, {10.0, 4.0}});
  set(2, {{3.0, 7.0}});
  struct Row {
    int set;
    double depth, load;
  };
  const std::vector<Row> rows = {
      {1, 0.0, 10.0},
      {1, 2.5, 15.0},
      {1, 5.0, 20.0},
      {1, 7.5, 12.0},
      {1, 10.0, 4.0},
      {1, 10.0 + 5e-9, 4.0},
      {1, -5e-9, 10.0},
      {1, 10.0 + 1e-6, 0.0},
      {1, 10.5, 0.0},
      {1, -1.0, 0.0},
      {2, 3.0, 0.0},  // one point: nothing
      {0, 5.0, 0.0},
      {-1, 5.0, 0.0},
      {3, 5.0, 0.0},  // no such set
      {kMaxDistributedLoadSets + 1, 5.0, 0.0},
  };
  for (const Row& row : rows)
    EXPECT_DOUBLE_EQ(interpolate_load_set(in(), row.set, row.depth), row.load)
        << "set " << row.set << " at depth " << row.depth;
}

TEST_F(DistributedLoadTest, LocalLoadsOnEveryNodeScaledAndSummed) {
  set(1, {{0.0, 0.0}, {8.0, 16.0}});  // 2 per unit depth
  set(2, {{0.0, 5.0}, {8.0, 5.0}});
  LoadCase& lc = load_case(1);
  lc.scale_factor = 3.0;
  add_line_load(lc) = {.ini_pile = 2, .set_y = 1, .factor_y = 0.5, .set_z = 2, .factor_z = 2.0};
  add_line_load(lc) = {.ini_pile = 2, .set_y = 2, .factor_y = 1.0};
  apply_case_distributed_loads(*model_, run_->pile_loads, 1);

  const PileLoadTable& t = loads_of(2);
  ASSERT_EQ(t.n_points, 5);  // INC 4
  for (int k = 0; k < 5; ++k) {
    const double x = 2.0 * k;
    EXPECT_DOUBLE_EQ(t.x[k], x);
    EXPECT_DOUBLE_EQ(t.wy[k], 3.0 * (0.5 * 2.0 * x + 5.0)) << "node " << k;
    EXPECT_DOUBLE_EQ(t.wz[k], 3.0 * 2.0 * 5.0) << "node " << k;
  }
  EXPECT_FALSE(run_->pile_loads.head_axial_given);  // local loads have no axial component
}

TEST_F(DistributedLoadTest, EachCaseStartsFromCleanPiles) {
  set(1, {{0.0, 1.0}, {8.0, 1.0}});
  add_line_load(load_case(1)) = {.axis = 1, .ini_pile = 3, .set_y = 1, .factor_y = 1.0};
  load_case(1).global_axial_to_head = 1;
  pile(3).beta = 45 * kDegree;
  add_line_load(load_case(2)) = {.ini_pile = 4, .set_y = 1, .factor_y = 1.0};
  apply_case_distributed_loads(*model_, run_->pile_loads, 1);
  ASSERT_TRUE(run_->pile_loads.head_axial_given);
  ASSERT_NE(run_->pile_loads.head_axial_load[2], 0.0);

  apply_case_distributed_loads(*model_, run_->pile_loads, 2);
  EXPECT_EQ(loaded_piles(*run_), std::vector<int>{4});
  EXPECT_EQ(loads_of(3).wy[0], 0.0);
  EXPECT_EQ(run_->pile_loads.head_axial_load[2], 0.0);
  EXPECT_FALSE(run_->pile_loads.head_axial_given);
  EXPECT_DOUBLE_EQ(loads_of(4).wy[2], 1.0);  // not doubled by the earlier case
}

// A global load on a battered pile splits into the pile's local y, local z and axial directions;
// together they give back the global load. Local axes of a pile battered toward alpha at beta
// above the horizontal: axis (sin b, cos a cos b, sin a cos b), y (-cos b, cos a sin b,
// sin a sin b), z (0, -sin a, cos a).
TEST_F(DistributedLoadTest, GlobalLoadOnBatteredPileRotatedIntoLocalAxes) {
  const double a = 30 * kDegree, b = 60 * kDegree;
  pile(5).alpha = a;
  pile(5).beta = b;
  set(1, {{0.0, 0.0}, {8.0, 8.0}});  // qy = depth
  set(2, {{0.0, 4.0}, {8.0, 4.0}});  // qz = 4
  LoadCase& lc = load_case(1);
  lc.global_axial_to_head = 1;
  add_line_load(lc) = {
      .axis = 1, .ini_pile = 5, .set_y = 1, .factor_y = 1.0, .set_z = 2, .factor_z = 1.0};
  apply_case_distributed_loads(*model_, run_->pile_loads, 1);

  const double axis[3] = {std::sin(b), std::cos(a) * std::cos(b), std::sin(a) * std::cos(b)};
  const double ey[3] = {-std::cos(b), std::cos(a) * std::sin(b), std::sin(a) * std::sin(b)};
  const double ez[3] = {0.0, -std::sin(a), std::cos(a)};
  const PileLoadTable& t = loads_of(5);
  ASSERT_EQ(t.n_points, 5);
  for (int k = 0; k < 5; ++k) {
    const double g[3] = {0.0, t.x[k], 4.0};
    const double along_axis = g[1] * axis[1] + g[2] * axis[2];
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(t.wy[k] * ey[i] + t.wz[k] * ez[i] + along_axis * axis[i], g[i], 1e-12)
          << "node " << k << ", direction " << i;
  }
  // The axial part, linear along the pile, integrated exactly by the trapezoid rule:
  // integral of (cos a x + sin a 4) cos b over 0..8.
  const double head = (std::cos(a) * 32.0 + std::sin(a) * 32.0) * std::cos(b);
  ASSERT_TRUE(run_->pile_loads.head_axial_given);
  EXPECT_NEAR(run_->pile_loads.head_axial_load[4], head, 1e-12);

  // The cap then carries it along the pile axis at the head (0, 10, -5).
  model_->current.equivalent_load = {};
  add_head_axial_loads(*model_, run_->pile_loads);
  const CapLoad& q = model_->current.equivalent_load;
  const double f[3] = {head * axis[0], head * axis[1], head * axis[2]};
  const double r[3] = {0.0, 10.0, -5.0};
  EXPECT_NEAR(q[0], f[0], 1e-12);
  EXPECT_NEAR(q[1], f[1], 1e-12);
  EXPECT_NEAR(q[2], f[2], 1e-12);
  EXPECT_NEAR(q[3], r[1] * f[2] - r[2] * f[1], 1e-12);
  EXPECT_NEAR(q[4], r[2] * f[0] - r[0] * f[2], 1e-12);
  EXPECT_NEAR(q[5], r[0] * f[1] - r[1] * f[0], 1e-12);
}

TEST_F(DistributedLoadTest, GlobalAxialStaysOffTheHeadUnlessTheCaseAsks) {
  pile(1).beta = 60 * kDegree;
  set(1, {{0.0, 2.0}, {8.0, 2.0}});
  add_line_load(load_case(1)) = {.axis = 1, .ini_pile = 1, .set_y = 1, .factor_y = 1.0};
  apply_case_distributed_loads(*model_, run_->pile_loads, 1);
  EXPECT_FALSE(run_->pile_loads.head_axial_given);
  EXPECT_EQ(run_->pile_loads.head_axial_load[0], 0.0);
  EXPECT_NEAR(loads_of(1).wy[0], 2.0 * std::sin(60 * kDegree), 1e-12);
}

TEST_F(DistributedLoadTest, TwoDimensionalGlobalLoadOnBatteredRow) {
  two_dimensional();
  const double s = 20 * kDegree;
  pile(2).slope = s;
  set(1, {{0.0, 3.0}, {8.0, 3.0}});
  LoadCase& lc = load_case(1);
  lc.global_axial_to_head = 1;
  add_line_load(lc) = {
      .axis = 1, .ini_pile = 2, .set_y = 1, .factor_y = 1.0, .set_z = 1, .factor_z = 1.0};
  apply_case_distributed_loads(*model_, run_->pile_loads, 1);
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(loads_of(2).wy[k], 3.0 * std::cos(s), 1e-12);
    EXPECT_EQ(loads_of(2).wz[k], 0.0);  // the plane has no z direction
  }
  EXPECT_NEAR(run_->pile_loads.head_axial_load[1], 8.0 * 3.0 * std::sin(s), 1e-12);
}

TEST_F(DistributedLoadTest, CombinationAppliesMemberFactorTimesScaleFactor) {
  set(1, {{0.0, 1.0}, {8.0, 1.0}});
  LoadCase& first = load_case(1);
  first.scale_factor = 2.0;
  add_line_load(first) = {.ini_pile = 1, .set_y = 1, .factor_y = 1.0};
  add_line_load(load_case(2)) = {.ini_pile = 1, .set_z = 1, .factor_z = 1.0};
  combination(1, {{1, 1.5}, {2, 0.25}, {0, 7.0}, {200, 7.0}});
  apply_combination_distributed_loads(*model_, run_->pile_loads, 1);
  EXPECT_DOUBLE_EQ(loads_of(1).wy[3], 3.0);
  EXPECT_DOUBLE_EQ(loads_of(1).wz[3], 0.25);
}

TEST_F(DistributedLoadTest, PilesWithoutUsableNodesAreSkipped) {
  set(1, {{0.0, 1.0}, {8.0, 1.0}});
  pile(1).property = 0;
  pile(2).property = 2;  // only one property is given
  model_->work.properties[0].inc = 0;
  add_line_load(load_case(1)) = {
      .ini_pile = 1, .end_pile = 3, .inc_pile = 1, .set_y = 1, .factor_y = 1.0};
  apply_case_distributed_loads(*model_, run_->pile_loads, 1);
  EXPECT_TRUE(loaded_piles(*run_).empty());

  model_->work.properties[0].inc = kMaxIncrements + 1;
  apply_case_distributed_loads(*model_, run_->pile_loads, 1);
  EXPECT_TRUE(loaded_piles(*run_).empty());
}

TEST_F(DistributedLoadTest, ClearKeepsTheHeadAxialSwitch) {
  run_->pile_loads.head_axial_given = true;
  run_->pile_loads.head_axial_load[7] = 4.0;
  run_->pile_loads.piles[7] = {.n_points = 2, .x = {0.0, 1.0}, .wy = {1.0, 1.0}, .wz = {2.0, 2.0}};
  clear_pile_loads(run_->pile_loads);
  EXPECT_TRUE(run_->pile_loads.head_axial_given);
  EXPECT_EQ(run_->pile_loads.head_axial_load[7], 0.0);
  EXPECT_EQ(run_->pile_loads.piles[7].n_points, 0);
  EXPECT_EQ(run_->pile_loads.piles[7].wy[1], 0.0);
  EXPECT_EQ(run_->pile_loads.piles[7].wz[0], 0.0);
}

}  // namespace
}  // namespace tovek8
