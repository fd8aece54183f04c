// Tests of the printing-pass steps on a pile profile.
#include <gtest/gtest.h>

#include "pile/pile_profile.h"

namespace tovek8 {
namespace {

TEST(PileProfile, NegatingMomentsTouchesRealNodesOfBothDirectionsOnly) {
  PileProfile p;
  p.n_nodes = 3;
  for (int i = 0; i < 4; ++i) {
    p.mz[i] = i + 1.0;
    p.my[i] = -(i + 1.0);
    p.vy[i] = 7.0;
  }
  negate_profile_moments(p);
  EXPECT_EQ(p.mz[0], -1.0);
  EXPECT_EQ(p.mz[2], -3.0);
  EXPECT_EQ(p.my[1], 2.0);
  EXPECT_EQ(p.mz[3], 4.0) << "beyond the real nodes";
  EXPECT_EQ(p.vy[0], 7.0);
}

TEST(PileProfile, PrintedRowFloorsSmallValuesOfThatNodeOnly) {
  PileProfile p;
  p.n_nodes = 2;
  for (auto* column : {&p.y, &p.z, &p.mz, &p.my, &p.vy, &p.vz, &p.py, &p.pz, &p.stress}) {
    (*column)[0] = -5.0e-15;
    (*column)[1] = 0.0;
  }
  p.vz[0] = 2.0e-14;   // not below the floor: kept
  p.pz[0] = -1.0e-14;  // magnitude not below the floor: kept, negative
  floor_printed_row(p, 1);
  for (auto* column : {&p.y, &p.z, &p.mz, &p.my, &p.vy, &p.py}) {
    EXPECT_EQ((*column)[0], 1.0e-14);
    EXPECT_EQ((*column)[1], 0.0) << "another node";
  }
  EXPECT_EQ(p.vz[0], 2.0e-14);
  EXPECT_EQ(p.pz[0], -1.0e-14);
  EXPECT_EQ(p.stress[0], -5.0e-15) << "the stress is not floored";
}

TEST(PileProfile, PrintStepHeldBetweenOneAndTheIncrements) {
  struct Case {
    int print_nodes, n_increments, step;
  };
  for (const Case& c :
       {Case{1, 20, 1}, Case{5, 20, 5}, Case{30, 20, 20}, Case{0, 20, 1}, Case{-3, 20, 1}}) {
    EXPECT_EQ(profile_print_step(c.print_nodes, c.n_increments), c.step)
        << c.print_nodes << " of " << c.n_increments;
  }
}

TEST(PileProfile, LocalHeadReactionsAreTheForcesThePileCarries) {
  PileProfile p;
  p.head.axial = 100.0;
  p.head.torque = 5.0;
  p.forces = {1.0, 2.0, 3.0, 4.0};  // vy, vz, mz, my
  const std::array<double, 6> expected{100.0, 1.0, 2.0, 5.0, -4.0, 3.0};
  EXPECT_EQ(local_head_reactions(p), expected);
}

}  // namespace
}  // namespace tovek8
