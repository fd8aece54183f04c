// Tests of the interpolation of a pile's distributed-load table.
#include <gtest/gtest.h>

#include "pile/pile_loads.h"

namespace tovek8 {
namespace {

// Four points: 0 -> (10, -4), 5 -> (20, 0), 5 + 5e-6 -> (30, 8), 15 -> (0, 8).
PileLoadTable sample_table() {
  PileLoadTable t;
  t.n_points = 4;
  const double x[] = {0.0, 5.0, 5.0 + 5.0e-6, 15.0};
  const double wy[] = {10.0, 20.0, 30.0, 0.0};
  const double wz[] = {-4.0, 0.0, 8.0, 8.0};
  for (int i = 0; i < 4; ++i) {
    t.x[i] = x[i];
    t.wy[i] = wy[i];
    t.wz[i] = wz[i];
  }
  return t;
}

TEST(PileLoads, InterpolatesInsideAndGivesZeroOutside) {
  const PileLoadTable t = sample_table();
  struct Case {
    double s, wy, wz;
  };
  const Case cases[] = {
      {-1.0e-9, 0.0, 0.0},         // above the first point
      {0.0, 10.0, -4.0},           // on the first point
      {2.5, 15.0, -2.0},           // inside the first interval
      {5.0, 20.0, 0.0},            // on an inner point
      {5.0 + 2.0e-6, 25.0, 4.0},   // inside an interval shorter than 1.0E-5: the mean
      {10.0 + 2.5e-6, 15.0, 8.0},  // halfway along the last interval
      {15.0, 0.0, 8.0},            // on the last point
      {15.0 + 1.0e-9, 0.0, 0.0},   // below the last point
  };
  for (const Case& c : cases) {
    const PileLoadAt w = interpolate_pile_load(t, c.s);
    EXPECT_NEAR(w.wy, c.wy, 1e-9) << "s = " << c.s;
    EXPECT_NEAR(w.wz, c.wz, 1e-9) << "s = " << c.s;
  }
}

TEST(PileLoads, EmptyOneAndOverfullTables) {
  PileLoadTable t = sample_table();
  t.n_points = 0;
  EXPECT_EQ(interpolate_pile_load(t, 0.0).wy, 0.0);
  t.n_points = 1;
  EXPECT_EQ(interpolate_pile_load(t, 0.0).wy, 10.0);
  EXPECT_EQ(interpolate_pile_load(t, 1.0).wy, 0.0);
  // A count beyond the table is held to its capacity, never read past it.
  t.n_points = kMaxNodes + 50;
  for (int i = 0; i < kMaxNodes; ++i) t.x[i] = i;
  EXPECT_EQ(interpolate_pile_load(t, kMaxNodes + 10.0).wy, 0.0);
  EXPECT_NO_FATAL_FAILURE(interpolate_pile_load(t, kMaxNodes - 1.0));
}

}  // namespace
}  // namespace tovek8
