// The printed p-y curves of the sand, silt and rock models through Table N, against golden files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/soil/py_test_fixture.h"
#include "tests/test_support.h"

namespace tovek8 {
namespace {

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// A 24-in pile (p-multiplier 0.8, y-multiplier 1.25) through sand, API sand, silt, liquefied
// sand, weak rock and vuggy limestone in English units; one request in each layer, the one in
// sand asking for 5 points (the sand prints its own 17).
TEST_F(PyTest, TableNOfTheSandSiltAndRockModels) {
  model_->input.control.units_system = 1;
  add_layer(4, 0.0, 100.0, {0.04, 0, 36, 90}, {0.04, 0, 36, 90});
  add_layer(8, 100.0, 200.0, {0.038, 0, 34, 60}, {0.038, 0, 34, 60});
  add_layer(7, 200.0, 300.0, {0.035, 4.0, 28, 50}, {0.035, 5.0, 30, 50});
  add_layer(11, 300.0, 400.0, {0.03}, {0.03});
  add_layer(9, 400.0, 500.0, {0.05, 1000.0, 0, 0, 5.0e4, 0.0005, 40},
            {0.05, 1200.0, 0, 0, 5.0e4, 0.0005, 40});
  add_layer(6, 500.0, 600.0, {0.06, 3000.0, 0, 0, 0, 0.0005, 0},
            {0.06, 3000.0, 0, 0, 0, 0.0005, 0});
  add_pile(1, 0.0, 0.0, 24.0, 580.0, 58);
  model_->work.multipliers.p_plane[0] = 0.8;
  model_->work.multipliers.y_plane[0] = 1.25;
  for (double depth : {50.0, 150.0, 250.0, 350.0, 450.0, 550.0}) {
    PyCurveRequest& r = model_->input.py_requests[model_->input.n_py_requests++];
    r.pile_group = 1;
    r.depth = depth;
    r.n_curve_points = depth == 50.0 ? 5 : 0;
    r.deflections[0] = 0.1;
  }
  model_->input.control.kpyop = 1;
  int error = 0;
  print_requested_py_curves(*model_, *run_, reports_, true, error);
  EXPECT_EQ(error, 0);
  const std::string output = joined(reports_.lines_of(kOutputUnit));
  const std::string plot = joined(reports_.lines_of(kPlotUnit));
  const std::string golden = std::string(TOVEK8_TEST_DATA_DIR) + "/soil/golden/table_n_models";
  if (std::getenv("TOVEK8_WRITE_GOLDEN")) {
    test_support::write_file(golden + ".out", output);
    test_support::write_file(golden + ".plot", plot);
  }
  EXPECT_EQ(output, test_support::test_data("soil/golden/table_n_models.out"));
  EXPECT_EQ(plot, test_support::test_data("soil/golden/table_n_models.plot"));
}

}  // namespace
}  // namespace tovek8
