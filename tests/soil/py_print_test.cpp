// Tests of the printed p-y curves report against golden output and plot files.
#include <gtest/gtest.h>

#include <string>

#include "tests/soil/py_test_fixture.h"
#include "tests/test_support.h"

namespace tovek8 {
namespace {

// Appends a newline after every line, including the last, so the text can be compared byte for
// byte with a golden file; an empty vector gives an empty string.
std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Soft clay, stiff clay below and above the water table, stiff clay with initial k and user
// curves, an embedded cap 3 thick; requests at the cap (twice), above the soil, below it, in
// the user layer, and in each clay, two of them asking for 5 points.
class TableNTest : public PyTest {
 protected:
  // Five layers, each 10 thick, run from X = 0 to 50; the codes follow the class comment. Each
  // layer gets two parameter lists, and the user layer (code 5) gets empty ones.
  void build() {
    add_layer(1, 0.0, 10.0, {0.03, 2.0, 0, 0, 0, 0.02, 0}, {0.03, 3.0, 0, 0, 0, 0.02, 0});
    add_layer(2, 10.0, 20.0, {0.04, 8.0, 0, 400, 0, 0.005, 0}, {0.04, 9.0, 0, 500, 0, 0.005, 0});
    add_layer(3, 20.0, 30.0, {0.04, 10.0, 0, 0, 0, 0.005, 0}, {0.04, 12.0, 0, 0, 0, 0.005, 0});
    add_layer(10, 30.0, 40.0, {0.04, 12.0, 0, 900, 0, 0.004, 0}, {0.04, 14.0, 0, 900, 0, 0.004, 0});
    add_layer(5, 40.0, 50.0, {}, {});
    model_->input.control.cap_option = 1;
    model_->input.cap.cap_width = 60.0;
    // The cap width is written to both model_->input and model_->work, so the test does not depend
    // on one being copied into the other.
    model_->work.cap_width = 60.0;
    model_->input.cap.cap_thickness = 3.0;
    add_pile(1, 0.0, 0.0, 12.0, 45.0, 45);
    model_->work.multipliers.p_plane[0] = 0.8;
    add_pile(2, -10.0, 0.0, 18.0, 45.0, 45);
    // Each call fills the next free slot of py_requests and bumps n_py_requests. The deflections
    // are stored in the order given and are not sorted, so 0.01 followed by 0.0 reaches the
    // printer as written.
    auto request = [&](int pile, double depth, int n, std::initializer_list<double> ys) {
      PyCurveRequest& r = model_->input.py_requests[model_->input.n_py_requests++];
      r.pile_group = pile;
      r.depth = depth;
      r.n_curve_points = n;
      int i = 0;
      for (double y : ys) r.deflections[i++] = y;
    };
    // Both depths lie within the cap thickness of 3.
    request(1, 2.0, 0, {});
    request(1, 2.5, 0, {});
    // X = 50 is the base of the last layer.
    request(2, 0.0, 0, {});
    request(2, 50.0, 0, {});
    request(1, 45.0, 0, {});
    // These five deflections are in the soft clay; the request at 15 below uses the same five in
    // the clay with an initial k.
    request(1, 5.0, 5, {0.01, 0.0, 0.1, 0.5, 2.0});
    request(1, 15.0, 5, {0.01, 0.0, 0.1, 0.5, 2.0});
    request(2, 25.0, 0, {});
    request(1, 35.0, 0, {});
    model_->input.control.kpyop = 1;
  }
};

// Every soil model in one profile, each layer 10 thick: clays, user curves, sand, API sand,
// silt, liquefied sand, weak rock, vuggy limestone and an unknown code (soft clay); requests
// at the cap (twice), above the soil, below it, in the user layer and in every other layer.
class EveryModelTableNTest : public TableNTest {
 protected:
  // The first five layers repeat build(). Seven more layers follow to X = 120, ending with code 0,
  // which the class comment says is printed as soft clay.
  void build_every_model() {
    add_layer(1, 0.0, 10.0, {0.03, 2.0, 0, 0, 0, 0.02, 0}, {0.03, 3.0, 0, 0, 0, 0.02, 0});
    add_layer(2, 10.0, 20.0, {0.04, 8.0, 0, 400, 0, 0.005, 0}, {0.04, 9.0, 0, 500, 0, 0.005, 0});
    add_layer(3, 20.0, 30.0, {0.04, 10.0, 0, 0, 0, 0.005, 0}, {0.04, 12.0, 0, 0, 0, 0.005, 0});
    add_layer(10, 30.0, 40.0, {0.04, 12.0, 0, 900, 0, 0.004, 0}, {0.04, 14.0, 0, 900, 0, 0.004, 0});
    add_layer(5, 40.0, 50.0, {}, {});
    add_layer(4, 50.0, 60.0, {0.035, 0, 34.0, 90, 0, 0, 0}, {0.035, 0, 36.0, 90, 0, 0, 0});
    add_layer(8, 60.0, 70.0, {0.036, 0, 32.0, 60, 0, 0, 0}, {0.036, 0, 33.0, 60, 0, 0, 0});
    add_layer(7, 70.0, 80.0, {0.037, 3.0, 28.0, 80, 0, 0, 0}, {0.037, 3.5, 29.0, 80, 0, 0, 0});
    add_layer(11, 80.0, 90.0, {0.035, 0, 0, 0, 0, 0, 0}, {0.035, 0, 0, 0, 0, 0, 0});
    add_layer(9, 90.0, 100.0, {0.05, 500.0, 0, 0, 50000, 0.0005, 40},
              {0.05, 600.0, 0, 0, 60000, 0.0005, 50});
    add_layer(6, 100.0, 110.0, {0.06, 2000.0, 0, 0, 0, 0.0005, 0},
              {0.06, 2000.0, 0, 0, 0, 0.0005, 0});
    add_layer(0, 110.0, 120.0, {0.03, 5.0, 0, 0, 0, 0.01, 0}, {0.03, 6.0, 0, 0, 0, 0.01, 0});
    model_->input.control.cap_option = 1;
    model_->input.cap.cap_width = 60.0;
    model_->work.cap_width = 60.0;
    model_->input.cap.cap_thickness = 3.0;
    add_pile(1, 0.0, 0.0, 12.0, 115.0, 46);
    model_->work.multipliers.p_plane[0] = 0.8;
    // A y multiplier is set as well as a p multiplier, so both scalings show up in the golden
    // output.
    model_->work.multipliers.y_plane[0] = 1.25;
    add_pile(2, -10.0, 0.0, 18.0, 115.0, 46);
    auto request = [&](int pile, double depth, int n) {
      PyCurveRequest& r = model_->input.py_requests[model_->input.n_py_requests++];
      r.pile_group = pile;
      r.depth = depth;
      r.n_curve_points = n;
      // Deflections are 0.05 times 1 to n; n = 5 gives 0.05, 0.10, 0.15, 0.20 and 0.25.
      for (int i = 0; i < n; ++i) r.deflections[i] = 0.05 * (i + 1);
    };
    request(1, 1.0, 0);
    request(2, -9.0, 0);
    request(2, 0.0, 0);
    request(2, 120.0, 0);
    request(1, 44.0, 0);
    // Each of these depths lies 5 below a layer top, so it sits in the middle of each layer other
    // than the user one.
    for (double x : {15.0, 25.0, 35.0, 55.0, 65.0, 75.0, 85.0, 95.0, 105.0, 115.0})
      request(1, x, 0);
    // A second sand request, asking for 5 points.
    request(1, 56.0, 5);
    model_->input.control.kpyop = 1;
  }
};

TEST_F(EveryModelTableNTest, GoldenOutputAndPlotFiles) {
  build_every_model();
  int error = 0;
  // Passing false selects the run without analysis; the cyclic test below shows that this prints
  // static curves.
  print_requested_py_curves(*model_, *run_, reports_, false, error);
  EXPECT_EQ(error, 0);
  const std::string output = joined(reports_.lines_of(kOutputUnit));
  const std::string plot = joined(reports_.lines_of(kPlotUnit));
  const std::string golden = std::string(TOVEK8_TEST_DATA_DIR) + "/soil/golden/table_n_every_model";
  // With TOVEK8_WRITE_GOLDEN set, the golden files are rewritten from this run before the
  // comparison. Use it only to regenerate them, because the checks then pass by construction.
  if (std::getenv("TOVEK8_WRITE_GOLDEN")) {
    test_support::write_file(golden + ".out", output);
    test_support::write_file(golden + ".plot", plot);
  }
  EXPECT_EQ(output, test_support::read_file(golden + ".out"));
  EXPECT_EQ(plot, test_support::read_file(golden + ".plot"));
}

TEST_F(TableNTest, GoldenOutputAndPlotFiles) {
  build();
  int error = 0;
  print_requested_py_curves(*model_, *run_, reports_, false, error);
  EXPECT_EQ(error, 0);
  const std::string output = joined(reports_.lines_of(kOutputUnit));
  const std::string plot = joined(reports_.lines_of(kPlotUnit));
  if (std::getenv("TOVEK8_WRITE_GOLDEN")) {
    test_support::write_file(std::string(TOVEK8_TEST_DATA_DIR) + "/soil/golden/table_n.out",
                             output);
    test_support::write_file(std::string(TOVEK8_TEST_DATA_DIR) + "/soil/golden/table_n.plot", plot);
  }
  EXPECT_EQ(output, test_support::test_data("soil/golden/table_n.out"));
  EXPECT_EQ(plot, test_support::test_data("soil/golden/table_n.plot"));
}

TEST_F(TableNTest, CyclicCurvesOfAnAnalysedRunAndStaticOnesWithoutAnalysis) {
  build();
  // Zero cycles is the edge case here. The cyclic plot must have as many lines as the static one
  // and differ from it, yet it must contain no Inf or NaN text.
  model_->current.loading_kind = 0;  // cyclic, 0 cycles: the zero-filled settings
  model_->current.n_cycles = 0;
  int error = 0;
  print_requested_py_curves(*model_, *run_, reports_, false, error);
  const auto static_lines = reports_.lines_of(kPlotUnit);
  // Without this clear, the second lines_of call would also return the lines of the first run.
  reports_.clear();
  print_requested_py_curves(*model_, *run_, reports_, true, error);
  const auto cyclic_lines = reports_.lines_of(kPlotUnit);
  // The error is checked once, after both calls, and is not reset between them.
  EXPECT_EQ(error, 0);
  ASSERT_EQ(static_lines.size(), cyclic_lines.size());
  EXPECT_NE(static_lines, cyclic_lines);
  for (const std::string& line : cyclic_lines) {
    EXPECT_EQ(line.find("Inf"), std::string::npos) << line;
    EXPECT_EQ(line.find("NaN"), std::string::npos) << line;
  }
}

TEST_F(TableNTest, ModelErrorIsPassedBackAndLaterRequestsStillPrinted) {
  build();
  // With the profile ending at X = 30, the requests at 50, 45 and 35 lie past its end. The error
  // is passed back, and the plot still ends with a line opening with 9 and 1, matching the last
  // request (pile 1, X = 35), so printing went on after the error.
  model_->work.soil.ns = 6;  // the profile ends at X = 30
  int error = 0;
  print_requested_py_curves(*model_, *run_, reports_, false, error);
  EXPECT_EQ(error, kErrorStrengthBeyondProfile);
  const auto plot = reports_.lines_of(kPlotUnit);
  EXPECT_EQ(plot.back().substr(0, 15), "    9    1   17");
}

}  // namespace
}  // namespace tovek8
