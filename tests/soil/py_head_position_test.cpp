// The p-y moduli of a pile do not depend on where its head lies in X: the same pile in the
// same soil, both moved down, gives the same moduli at every node, for every model whose
// tables read the diameter at a depth (a pile of two diameters shows a wrong lookup).
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/soil/py_test_fixture.h"

namespace tovek8 {
namespace {

class HeadPositionTest : public PyTest {
 protected:
  // Moduli of every node of a 30-in pile of 20 increments, 12 in diameter down to 9 in below
  // its head and 48 in below that, its head at head_x on the ground line; the layer of
  // `code` holds the upper 12 in of soil, sand the rest.
  std::vector<double> moduli(int code, double head_x, double y) {
    SetUp();
    const LayerPoint upper{0.04, 10.0, 34.0, 200.0, 0.0, 0.007, 0.0};
    const LayerPoint sand{0.036, 0.0, 36.0, 150.0, 0.0, 0.0, 0.0};
    add_layer(code, head_x, head_x + 12.0, upper, upper);
    add_layer(4, head_x + 12.0, head_x + 200.0, sand, sand);
    add_pile(1, head_x, 0.0, 12.0, 30.0, 20);
    PropertyData& data = model_->work.properties[0];
    data.n_sections = 2;
    data.sections[1].diameter = 48.0;
    model_->input.properties[0].n_sections = 2;
    model_->input.properties[0].sections[1].from = 9.0;
    place_nodes(1);
    auto ctx = context(1);
    for (int n = 1; n <= nodes_->nn; ++n) nodes_->deflection_at(n) = y;
    int error = 0;
    generate_soil_moduli(*ctx, error);
    EXPECT_EQ(error, 0);
    std::vector<double> es;
    for (int n = 1; n <= nodes_->nn; ++n) es.push_back(nodes_->es_at(n));
    return es;
  }
};

TEST_F(HeadPositionTest, MovingThePileAndTheSoilDownLeavesTheModuli) {
  for (const int code : {1, 2, 3, 4, 7, 8}) {
    for (const double y : {0.0, 0.05, 0.6}) {
      SCOPED_TRACE(testing::Message() << "code " << code << ", y " << y);
      const std::vector<double> at_origin = moduli(code, 0.0, y);
      const std::vector<double> moved = moduli(code, 100.0, y);
      ASSERT_EQ(at_origin.size(), moved.size());
      for (std::size_t n = 0; n < moved.size(); ++n)
        EXPECT_NEAR(moved[n], at_origin[n], 1e-9 * (1.0 + at_origin[n])) << "node " << n + 1;
    }
  }
}

}  // namespace
}  // namespace tovek8
