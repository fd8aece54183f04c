// The p-y curves of every soil model are evaluated without allocating: the moduli of a pile's
// nodes are worked out in every iteration of every pile analysis.
#include <gtest/gtest.h>

#include "tests/soil/py_test_fixture.h"

#include "tests/allocation_counter.h"

namespace tovek8 {
namespace {

TEST_F(PyTest, EveryModelEvaluatesItsNodesWithoutAllocating) {
  // gamma, c, phi (degrees), k, Er, e50 (KRM for weak rock), RQD.
  const LayerPoint soil{0.04, 10.0, 34.0, 200.0, 1.0e5, 0.007, 60.0};
  for (int code = 1; code <= 11; ++code) {
    if (code == 5) continue;  // user curves: no soil model
    SCOPED_TRACE(code);
    SetUp();
    add_layer(1, 0.0, 60.0, soil, soil);
    add_layer(code, 60.0, 1000.0, soil, soil);
    add_pile(1, 0.0, 6.0, 24.0, 480.0, 40);
    place_nodes(1);
    auto ctx = context(1);
    for (int n = 1; n <= nodes_->nn; ++n) nodes_->deflection_at(n) = 0.5 / n;
    int error = 0;
    generate_soil_moduli(*ctx, error);  // the first pass solves the equivalent depths
    ASSERT_EQ(error, 0);
    const long allocations = test_support::allocations_during([&] {
      for (int pass = 0; pass < 3; ++pass) {
        for (int n = 1; n <= nodes_->nn; ++n) nodes_->deflection_at(n) = 0.1 * (pass + 1) / n;
        generate_soil_moduli(*ctx, error);
      }
    });
    EXPECT_EQ(error, 0);
    EXPECT_EQ(allocations, 0);
  }
}

}  // namespace
}  // namespace tovek8
