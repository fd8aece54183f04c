// Tests of the printing-pass steps on a pile profile.
#include <gtest/gtest.h>

#include "pile/pile_profile.h"

namespace tovek8 {
namespace {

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
