// The sand, silt and rock models through the soil moduli dispatcher: moduli against the
// published criteria, layer sums, equivalent depths, run settings and error codes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "model/analysis_model.h"
#include "report/report_buffer.h"
#include "soil/py_frame.h"
#include "soil/py_generation.h"
#include "soil/py_rock.h"
#include "soil/py_sand.h"
#include "soil/py_silt.h"
#include "tests/soil/published_py_criteria.h"

namespace tovek8 {
namespace {

using published::deg;

// Soil properties at the top or the bottom of a layer (friction angle in degrees).
struct Props {
  double gamma = 0.0, c = 0.0, phi = 0.0, k = 0.0, er = 0.0, e50 = 0.0, rqd = 0.0;
};

// One pile (head at X = 0 on the ground line, one section) in a layered profile, SI units.
class PyModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    set_shared_constants(*model_);
    set_unit_labels(*model_, -1);
    model_->constants.pi = 2 * std::asin(1.0);
    model_->input.control.units_system = 2;
    model_->current.loading_kind = 1;  // static
    model_->work.n_piles = 1;
    model_->work.piles[0].property = 1;
    set_pile(0.6, 10.0, 20);
  }

  void set_pile(double diameter, double length, int increments) {
    PropertyData& prop = model_->work.properties[0];
    prop.length = length;
    prop.inc = increments;
    prop.n_sections = 1;
    prop.sections[0].diameter = diameter;
    model_->input.properties[0].n_sections = 1;
    model_->input.properties[0].length = length;
    increments_ = increments;
    length_ = length;
  }

  void add_layer(int code, double top, double bottom, Props at_top, Props at_bottom) {
    InputRecords& in = model_->input;
    SoilLayer& layer = in.layers[in.n_layers++];
    layer.soil_model = code;
    layer.x_top = top;
    layer.x_bottom = bottom;
    SoilProfile& s = model_->work.soil;
    for (const auto& [x, p] : {std::pair{top, at_top}, std::pair{bottom, at_bottom}}) {
      const int i = s.ns++;
      s.x[i] = x;
      s.unit_weight[i] = p.gamma;
      s.c[i] = p.c;
      s.phi[i] = deg(p.phi);
      s.k[i] = p.k;
      s.Er[i] = p.er;
      s.e50[i] = p.e50;
      s.rqd[i] = p.rqd;
    }
  }

  // Places the nodes of the pile, each with deflection y, and finds each layer's nodes.
  void place_nodes(double y) {
    const double h = length_ / increments_;
    nodes_.nn = increments_ + 1;
    nodes_.h = h;
    for (int k = -1; k <= increments_ + 3; ++k) {
      nodes_.x_at(k) = (k - 1) * h;
      nodes_.deflection_at(k) = y;
    }
    for (int l = 0; l < model_->input.n_layers; ++l) {
      const SoilLayer& layer = model_->input.layers[l];
      nodes_.layer_first[l] = nodes_.layer_last[l] = 0;
      for (int n = 1; n <= nodes_.nn; ++n) {
        const double x = nodes_.x_at(n);
        if (x < layer.x_top - 1e-9 || x > layer.x_bottom + 1e-9) continue;
        if (nodes_.layer_first[l] == 0) nodes_.layer_first[l] = n;
        nodes_.layer_last[l] = n;
      }
    }
  }

  int node_at(double x) const { return static_cast<int>(std::lround(x / nodes_.h)) + 1; }

  // One dispatcher call; returns its error code.
  int generate(PyContext& ctx) {
    int error = 0;
    generate_soil_moduli(ctx, error);
    return error;
  }

  PyContext context() { return PyContext(*model_, 1, nodes_, xeq_, reports_); }

  std::unique_ptr<AnalysisModel> model_ = std::make_unique<AnalysisModel>();
  PileNodeArrays nodes_;
  PileXeqRow xeq_{};
  ReportBuffer reports_;
  int increments_ = 0;
  double length_ = 0.0;
};

TEST_F(PyModelTest, SandModuliFollowReeseCoxAndKoop) {
  const Props sand{10.0, 0.0, 35.0, 20000.0};
  add_layer(4, 0.0, 20.0, sand, sand);
  const published::Sand pub{deg(35.0), 10.0, 0.6};
  for (bool cyclic : {false, true}) {
    for (double y : {0.002, 0.008, 0.0125, 0.05}) {  // parabola, straight line, past yu
      SCOPED_TRACE(testing::Message() << "cyclic=" << cyclic << " y=" << y);
      model_->current.loading_kind = cyclic ? 0 : 1;
      place_nodes(y);
      PyContext ctx = context();
      ASSERT_EQ(generate(ctx), 0);
      EXPECT_EQ(nodes_.es_at(1), 0.0);  // the ground line
      for (double z : {0.5, 1.5, 4.0, 7.0}) {
        const double p = published::reese_sand(pub, 20000.0, z, cyclic).p(y);
        EXPECT_NEAR(nodes_.es_at(node_at(z)), p / y, 1e-5 * p / y) << z;
      }
    }
  }
}

TEST_F(PyModelTest, ZeroDeflectionGivesTheInitialModulusWithoutMultipliers) {
  struct Case {
    int code;
    Props props;
    double expected_at_2m;  // Es at X = 2 m for a deflection of 0
  };
  const double b = 0.6;
  const published::WeakRock rock{4000.0, b, 0.0, 2.0e5, 0.0005};
  const Case cases[] = {
      {4, {10.0, 0.0, 35.0, 20000.0}, 20000.0 * 2},
      {8, {10.0, 0.0, 35.0, 20000.0}, 20000.0 * 2},
      {7, {10.0, 10.0, 30.0, 20000.0}, 20000.0 * 2},
      {9, {20.0, 2000.0, 0.0, 0.0, 2.0e5, 0.0005, 0.0}, rock.kir(2.0 + 1e-8)},
      {6, {20.0, 4000.0}, 2000 * 4000.0 / 2.0},  // 2000 qu / ym, ym = 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    model_ = std::make_unique<AnalysisModel>();
    SetUp();
    model_->work.multipliers.p_plane[0] = 0.5;
    model_->work.multipliers.y_plane[0] = 2.0;
    add_layer(c.code, 0.0, 20.0, c.props, c.props);
    place_nodes(0.0);
    PyContext ctx = context();
    ASSERT_EQ(generate(ctx), 0);
    EXPECT_NEAR(nodes_.es_at(node_at(2.0)), c.expected_at_2m, 1e-6 * c.expected_at_2m);
  }
}

TEST_F(PyModelTest, MultipliersScaleTheSecantModulus) {
  const Props sand{10.0, 0.0, 35.0, 20000.0};
  add_layer(8, 0.0, 20.0, sand, sand);
  model_->work.multipliers.p_plane[0] = 0.7;
  model_->work.multipliers.y_plane[0] = 1.5;
  const double y = 0.01;
  place_nodes(y);
  PyContext ctx = context();
  ASSERT_EQ(generate(ctx), 0);
  const published::ApiSand api{deg(35.0), 10.0, 0.6, 20000.0};
  for (double z : {1.0, 3.0, 9.0}) {
    const double expected = api.p(z, y, false) * 0.7 / y / 1.5;
    EXPECT_NEAR(nodes_.es_at(node_at(z)), expected, 1e-6 * expected) << z;
  }
}

TEST_F(PyModelTest, ApiSandCyclicTakesAFactorOfNinetyHundredths) {
  const Props sand{9.0, 0.0, 32.0, 16000.0};
  add_layer(8, 0.0, 20.0, sand, sand);
  model_->current.loading_kind = 0;
  const double y = 0.004;
  place_nodes(y);
  PyContext ctx = context();
  ASSERT_EQ(generate(ctx), 0);
  const published::ApiSand api{deg(32.0), 9.0, 0.6, 16000.0};
  for (double z : {0.5, 2.0, 6.0}) {
    const double expected = api.p(z, y, true) / y;
    EXPECT_NEAR(nodes_.es_at(node_at(z)), expected, 1e-6 * expected) << z;
  }
}

// The layer sum of a layer: h pu at every node, and pu over the rest of the layer below the
// last node. The pile (10 m) ends inside the layer (20 m).
TEST_F(PyModelTest, LayerSumsIntegrateTheUltimateResistance) {
  const Props sand{10.0, 0.0, 35.0, 20000.0};
  add_layer(4, 0.0, 20.0, sand, sand);
  place_nodes(0.01);
  PyContext ctx = context();
  ASSERT_EQ(generate(ctx), 0);
  const published::Sand pub{deg(35.0), 10.0, 0.6};
  double expected = 0.0;
  for (int n = 1; n <= 21; ++n) {
    const double z = (n - 1) * 0.5;
    expected += 0.5 * published::reese_sand(pub, 20000.0, z, false).pu;
  }
  expected += 10.0 * published::reese_sand(pub, 20000.0, 10.0, false).pu;
  EXPECT_NEAR(ctx.layer_resistance_sum[0], expected, 1e-6 * expected);
}

// Each model's layer sum over a 20-m layer holding the whole 10-m pile: the resistance it
// adds at each node, and over the rest of the layer below the tip.
TEST_F(PyModelTest, LayerSumsOfSiltApiSandAndLiquefiedSand) {
  const double b = 0.3, h = 0.5;  // liquefied sand: pu below its 15 kN/m cap near the top
  const published::Sand silt_sand{deg(30.0), 10.0, b};
  const auto silt_pu = [&](double z) {
    const double pc = 15.0 * b * std::min(3 + 10.0 * z / 15.0 + 0.5 * z / b, 9.0);
    return published::reese_factor(z / b, false, true) * silt_sand.ps(z) + pc;
  };
  const published::ApiSand api{deg(35.0), 10.0, b, 20000.0};
  const auto api_pu = [&](double z) { return std::max(3 - 0.8 * z / b, 0.9) * api.pu(z); };
  const auto liquefied_pu = [&](double x) {
    return published::rollins_p(std::max(x, 1e-4), 8.0, b, 1000 * b / 2);
  };
  struct Case {
    int code;
    Props props;
    double expected;
  };
  double silt = 0.0, api_sum = 0.0, liquefied = 0.0;
  for (int n = 1; n <= 21; ++n) {
    const double z = (n - 1) * h;
    if (n > 1) silt += h * silt_pu(z);  // silt adds nothing at the layer's first node
    api_sum += h * api_pu(z);
    if (n > 1) liquefied += 0.5 * (liquefied_pu(z) + liquefied_pu(z - h)) * h;
  }
  const Case cases[] = {
      {7, {10.0, 15.0, 30.0, 20000.0}, silt + 10.0 * silt_pu(10.0)},
      {8, {10.0, 0.0, 35.0, 20000.0}, api_sum + 10.0 * api_pu(10.0)},
      {11, {8.0}, liquefied + 10.0 * liquefied_pu(10.0)},
      {6, {20.0, 3000.0}, 0.0},  // vuggy limestone keeps no layer sum
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    model_ = std::make_unique<AnalysisModel>();
    SetUp();
    set_pile(b, 10.0, 20);
    add_layer(c.code, 0.0, 20.0, c.props, c.props);
    place_nodes(0.01);
    PyContext ctx = context();
    ctx.layer_resistance_sum[0] = 123.0;  // left from another pile: reset at the first node
    ASSERT_EQ(generate(ctx), 0);
    EXPECT_NEAR(ctx.layer_resistance_sum[0], c.expected, 1e-6 * c.expected);
  }
}

// The head 1 m below the ground line: sand starts its sum with the triangle of soil above the
// head; API sand and silt replace the sum by half the layer's thickness times the resistance
// at the layer's last node (silt adding 3 c b).
TEST_F(PyModelTest, HeadBelowTheGroundLineChangesTheFirstLayerSum) {
  const double b = 0.6, h = 0.5;
  const published::Sand sand{deg(35.0), 10.0, b};
  const published::ApiSand api{deg(35.0), 10.0, b, 20000.0};
  const published::Sand silt_sand{deg(30.0), 10.0, b};
  double sand_sum = 0.5 * published::reese_sand(sand, 20000.0, 1.0, false).pu * 1.0;
  for (int n = 1; n <= 21; ++n) {
    sand_sum += h * published::reese_sand(sand, 20000.0, (n - 1) * h + 1.0, false).pu;
  }
  sand_sum += 10.0 * published::reese_sand(sand, 20000.0, 11.0, false).pu;
  const double api_last = std::max(3 - 0.8 * 11.0 / b, 0.9) * api.pu(11.0);
  const double silt_last = published::reese_factor(11.0 / b, false, true) * silt_sand.ps(11.0) +
                           15.0 * b * std::min(3 + 10.0 * 11.0 / 15.0 + 0.5 * 11.0 / b, 9.0);
  struct Case {
    int code;
    Props props;
    double expected;
  };
  const Case cases[] = {
      {4, {10.0, 0.0, 35.0, 20000.0}, sand_sum},
      {8, {10.0, 0.0, 35.0, 20000.0}, 0.5 * 21.0 * api_last},
      {7, {10.0, 15.0, 30.0, 20000.0}, 0.5 * 21.0 * (3 * 15.0 * b + silt_last)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    model_ = std::make_unique<AnalysisModel>();
    SetUp();
    model_->work.piles[0].ground = -1.0;
    add_layer(c.code, -1.0, 20.0, c.props, c.props);
    place_nodes(0.01);
    PyContext ctx = context();
    ASSERT_EQ(generate(ctx), 0);
    EXPECT_NEAR(ctx.layer_resistance_sum[0], c.expected, 1e-6 * c.expected);
  }
}

TEST_F(PyModelTest, WeakRockLayerSumSkipsTheFirstNodeAndEndsAtTheLayerBottom) {
  const Props rock{20.0, 3000.0, 0.0, 0.0, 2.0e5, 0.0005, 20.0};
  add_layer(9, 0.0, 12.0, rock, rock);
  place_nodes(0.001);
  PyContext ctx = context();
  ASSERT_EQ(generate(ctx), 0);
  // Layer 1: qr is the strength averaged from the ground surface (constant here).
  const published::WeakRock pub{2 * 3000.0, 0.6, 20.0, 2.0e5, 0.0005};
  double expected = 0.0;
  for (int n = 2; n <= 21; ++n) expected += 0.5 * pub.pur((n - 1) * 0.5 + 1e-8);
  expected += 2.0 * pub.pur(10.0);
  EXPECT_NEAR(ctx.layer_resistance_sum[0], expected, 1e-6 * expected);
}

// A sand under a looser sand: the lower layer's depth is its equivalent depth, at which its
// own soil has integrated the resistance of the layer above.
TEST_F(PyModelTest, LowerSandLayerStartsAtItsEquivalentDepth) {
  for (int code : {4, 8}) {
    SCOPED_TRACE(code);
    model_ = std::make_unique<AnalysisModel>();
    SetUp();
    add_layer(code, 0.0, 3.0, {10.0, 0.0, 30.0, 10000.0}, {10.0, 0.0, 30.0, 10000.0});
    add_layer(code, 3.0, 20.0, {10.0, 0.0, 38.0, 30000.0}, {10.0, 0.0, 38.0, 30000.0});
    place_nodes(0.01);
    PyContext ctx = context();
    ASSERT_EQ(generate(ctx), 0);
    const double xeq = xeq_[1];
    ASSERT_GT(xeq, 0.0);
    // The first node of layer 2 sits on the boundary: its friction angle is the mean, 34.
    const published::Sand first{deg(34.0), 10.0, 0.6};
    const published::ApiSand first_api{deg(34.0), 10.0, 0.6, 0.0};
    // The depth where the integral of the lower soil's resistance reaches the layer above,
    // found by halving; the code steps by xt/50, so it is within one step of it.
    const auto integral = [&](double depth) {
      const int steps = 2000;
      double sum = 0.0;
      for (int i = 0; i < steps; ++i) {
        const double z = (i + 0.5) * depth / steps;
        const double a = code == 4 ? published::reese_factor(z / 0.6, false, true)
                                   : std::max(3 - 0.8 * z / 0.6, 0.9);
        const double wedge =
            code == 4 ? first.pst(z) : (first_api.c1() * z + first_api.c2() * 0.6) * 10.0 * z;
        sum += a * wedge * depth / steps;
      }
      return sum;
    };
    const double above = ctx.layer_resistance_sum[0];
    double lo = 0.0, hi = 20.0;
    for (int i = 0; i < 60; ++i) (integral(0.5 * (lo + hi)) < above ? lo : hi) = 0.5 * (lo + hi);
    const SandFactors f = sand_factors(deg(34.0), published::kPi, kSandK0);
    const double step = sand_transition_depth(f, 0.6) / 50;
    EXPECT_NEAR(xeq, lo, step);
    EXPECT_LT(xeq, lo);  // the steps take the resistance at their lower end
    // Further down layer 2 the curve is the lower sand's at X - 3 + XEQ.
    const double y = 0.01, x = 6.0, z = x - 3.0 + xeq;
    const published::Sand lower{deg(38.0), 10.0, 0.6};
    const published::ApiSand lower_api{deg(38.0), 10.0, 0.6, 30000.0};
    const double p =
        code == 4 ? published::reese_sand(lower, 30000.0, z, false).p(y) : lower_api.p(z, y, false);
    EXPECT_NEAR(nodes_.es_at(node_at(x)), p / y, 1e-5 * p / y);
    // XEQ is kept: a second call (another load case, cyclic now) reuses it.
    model_->current.loading_kind = 0;
    PyContext again = context();
    ASSERT_EQ(generate(again), 0);
    EXPECT_EQ(xeq_[1], xeq);
  }
}

TEST_F(PyModelTest, WeakRockWithHalfTheStrengthGivesReesesCurveBelowAnotherLayer) {
  add_layer(4, 0.0, 3.0, {10.0, 0.0, 35.0, 20000.0}, {10.0, 0.0, 35.0, 20000.0});
  const Props rock{22.0, 2500.0, 0.0, 0.0, 1.0e6, 0.0002, 40.0};
  add_layer(9, 3.0, 20.0, rock, rock);
  model_->work.multipliers.p_plane[0] = 0.8;
  const published::WeakRock pub{5000.0, 0.6, 40.0, 1.0e6, 0.0002};
  for (double y : {1e-6, 1e-4, 0.002}) {
    SCOPED_TRACE(y);
    place_nodes(y);
    PyContext ctx = context();
    ASSERT_EQ(generate(ctx), 0);
    for (double x : {3.5, 4.0, 6.0}) {  // xr at 0.5, 1 and 3 m: above and below 3b = 1.8 m
      const double xr = x - 3.0 + 1e-8;
      const double es = y <= pub.ya(xr) ? pub.kir(xr) : pub.p(xr, y) * 0.8 / y;
      EXPECT_NEAR(nodes_.es_at(node_at(x)), es, 1e-5 * es) << x;
    }
  }
}

TEST_F(PyModelTest, LiquefiedSandFollowsTheEmpiricalCurve) {
  add_layer(11, 0.0, 20.0, {8.0}, {8.0});
  for (double y : {0.0, 0.004, 0.05, 0.4}) {
    SCOPED_TRACE(y);
    place_nodes(y);
    PyContext ctx = context();
    ASSERT_EQ(generate(ctx), 0);
    const double y_used = y == 0.0 ? std::pow(10.0, 0.12800537) / 1000 : y;
    for (double x : {1.0, 3.0, 8.0}) {
      const double pu = published::rollins_p(x, 8.0, 0.6, 300.0);
      const double p = std::min(published::rollins_p(x, 8.0, 0.6, 1000 * y_used), pu);
      EXPECT_NEAR(nodes_.es_at(node_at(x)), p / y_used, 1e-5 * p / y_used) << x;
    }
  }
}

TEST_F(PyModelTest, VuggyLimestoneHoldsItsStrengthBeyondY2) {
  add_layer(6, 0.0, 20.0, {20.0, 5000.0}, {20.0, 5000.0});
  model_->work.multipliers.p_plane[0] = 0.9;
  const double b = 0.6;
  for (double y : {0.0001, 0.001, 0.01}) {  // below y1, between y1 and y2, beyond y2
    place_nodes(y);
    PyContext ctx = context();
    ASSERT_EQ(generate(ctx), 0);
    double p = 5000.0 * b;
    if (y < 0.0004 * b)
      p = 2000 * 5000.0 * y;
    else if (y < 0.0024 * b)
      p = 0.8 * 5000.0 * b + 100 * 5000.0 * (y - 0.0004 * b);
    EXPECT_NEAR(nodes_.es_at(node_at(4.0)), p * 0.9 / y, 1e-5 * p / y) << y;
  }
}

TEST_F(PyModelTest, SiltAddsItsCohesionToTheSand) {
  const Props silt{10.0, 15.0, 30.0, 20000.0};
  add_layer(7, 0.0, 20.0, silt, silt);
  const double y = 0.05;  // beyond yu = 3b/80
  place_nodes(y);
  PyContext ctx = context();
  ASSERT_EQ(generate(ctx), 0);
  const published::Sand sand{deg(30.0), 10.0, 0.6};
  for (double z : {1.0, 4.0}) {
    const double pc = 15.0 * 0.6 * std::min(3 + 10.0 * z / 15.0 + 0.5 * z / 0.6, 9.0);
    const double pu = published::reese_factor(z / 0.6, false, true) * sand.ps(z) + pc;
    EXPECT_NEAR(nodes_.es_at(node_at(z)), std::min(pu, 20000.0 * z * y) / y, 1e-5 * pu / y);
  }
}

// The settings a model changes for the rest of the run live in the pile's context.
TEST_F(PyModelTest, ModelsChangeTheRunSettingsOfTheirContext) {
  struct Case {
    int code;
    Props props;
    double smallest_deflection;
    double cycles;
  };
  const Case cases[] = {
      {11, {8.0}, 2.0e-5 * 0.6, 0.0},
      {9, {20.0, 2000.0, 0.0, 0.0, 2.0e5, 0.0005}, 2.0e-5 * 0.6, 1.0},
      {8, {10.0, 0.0, 35.0, 20000.0}, 1.0e-14, 0.0},
      {6, {20.0, 4000.0}, 1.0e-14, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    model_ = std::make_unique<AnalysisModel>();
    SetUp();
    model_->current.loading_kind = 0;
    model_->current.n_cycles = 0.0;
    add_layer(c.code, 0.0, 20.0, c.props, c.props);
    place_nodes(0.01);
    PyContext ctx = context();
    ctx.settings.pi = kPiAtStart;
    ctx.settings.smallest_deflection = 0.5;
    ASSERT_EQ(generate(ctx), 0);
    EXPECT_NEAR(ctx.settings.smallest_deflection, c.smallest_deflection,
                1e-7 * c.smallest_deflection);
    EXPECT_EQ(ctx.settings.n_cycles, c.cycles);
    EXPECT_EQ(ctx.settings.pi, c.code == 8 ? 4 * std::atan(1.0) : kPiAtStart);
    EXPECT_EQ(model_->current.n_cycles, 0.0);  // the model itself is left alone
  }
}

std::vector<std::string> expected_lines(std::initializer_list<const char*> lines) {
  return {lines.begin(), lines.end()};
}

// Input errors of the models: the code, and the warning in the output and runtime files.
TEST_F(PyModelTest, ModelInputErrorsStopWithTheirCodeAndWarning) {
  const std::vector<std::string> friction_sand = expected_lines({
      "",
      "       --------------------WARNING----------------------",
      "       THE FRICTION ANGLE IS 0 FOR SAND ACCORING TO THE INPUT",
      "       DATA. PLEASE ENTER THE CORRECT VALUE AND RUN IT AGAIN.",
  });
  const std::vector<std::string> friction_silt = expected_lines({
      "",
      "       --------------------WARNING----------------------",
      "       THE FRICTION ANGLE IS 0 FOR SILT ACCORING TO THE INPUT",
      "       DATA. PLEASE ENTER THE CORRECT VALUE AND RUN IT AGAIN.",
  });
  const std::vector<std::string> slope = expected_lines({
      "",
      "",
      "       WARNING-------The Angle of the slope can not",
      "                     be greater than the internal  ",
      "                     friction angle of the silt.   ",
      "",
  });
  const std::vector<std::string> weak_rock = expected_lines({
      "",
      "       --------------------WARNING----------------------",
      "       THE UNIAXIAL COMPRESION STRENGTH IS 0 FOR WEAK ROCK ",
      "       ACCORDING TO THE INPUT DATA.",
      "       PLEASE ENTER THE CORRECT VALUE AND RUN IT AGAIN.",
  });
  const std::vector<std::string> vuggy = expected_lines({
      "",
      "       --------------------WARNING----------------------",
      "       THE UNIAXIAL COMPRESSIVE STRENGTH IS 0 FOR VUGGY LIMESTONE",
      "       ACCORDING TO THE INPUT DATA.",
      "       PLEASE ENTER THE CORRECT VALUE AND RUN IT AGAIN.",
  });
  const std::vector<std::string> none;
  struct Case {
    const char* name;
    int code;
    Props top, bottom;
    int error;
    const std::vector<std::string>* lines;
  };
  const Case cases[] = {
      // The friction angle falls to 0 at the pile tip (the layer's last node).
      {"api sand", 8, {10.0, 0.0, 30.0, 20000.0}, {10.0, 0.0, 0.0, 20000.0}, 30, &friction_sand},
      {"api sand, 0 at the first node only",
       8,
       {10.0, 0.0, 0.0, 20000.0},
       {10.0, 0.0, 30.0, 20000.0},
       0,
       &none},
      {"silt", 7, {10.0, 5.0, 30.0, 20000.0}, {10.0, 5.0, 0.0, 20000.0}, 28, &friction_silt},
      {"silt, 0 at the first node",
       7,
       {10.0, 5.0, 0.0, 20000.0},
       {10.0, 5.0, 0.0, 20000.0},
       29,
       &slope},
      {"weak rock",
       9,
       {20.0, 2000.0, 0.0, 0.0, 2e5, 5e-4},
       {20.0, 0.0, 0.0, 0.0, 2e5, 5e-4},
       21,
       &weak_rock},
      {"weak rock, 0 at the first node only",
       9,
       {20.0, 0.0, 0.0, 0.0, 2e5, 5e-4},
       {20.0, 2000.0, 0.0, 0.0, 2e5, 5e-4},
       0,
       &none},
      {"vuggy limestone, 0 at the first node", 6, {20.0, 0.0}, {20.0, 3000.0}, 31, &vuggy},
      {"vuggy limestone, 0 at the tip", 6, {20.0, 3000.0}, {20.0, 0.0}, 31, &vuggy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model_ = std::make_unique<AnalysisModel>();
    SetUp();
    reports_.clear();
    add_layer(c.code, 0.0, 10.0, c.top, c.bottom);
    place_nodes(0.01);
    PyContext ctx = context();
    EXPECT_EQ(generate(ctx), c.error);
    EXPECT_EQ(reports_.lines_of(kOutputUnit), *c.lines);
    EXPECT_EQ(reports_.lines_of(kRuntimeUnit), *c.lines);
    for (int n = 1; n <= nodes_.nn; ++n) EXPECT_TRUE(std::isfinite(nodes_.es_at(n))) << n;
  }
}

}  // namespace
}  // namespace tovek8

namespace tovek8 {
namespace {

// Curve printing mode: one node at the requested depth, the model's heading and 17 points.
class PyPrintTest : public PyModelTest {
 protected:
  void print_at(double x) {
    nodes_.nn = 1;
    nodes_.x_at(1) = x;
    nodes_.x_at(2) = x + 0.5;
    nodes_.deflection_at(1) = 0.0;
    for (int l = 0; l < model_->input.n_layers; ++l) {
      const SoilLayer& layer = model_->input.layers[l];
      const bool inside = layer.x_top <= x && x <= layer.x_bottom;
      nodes_.layer_first[l] = nodes_.layer_last[l] = inside ? 1 : 0;
    }
  }
  PyContext printing_context() {
    PyContext ctx = context();
    ctx.kpyop = 1;
    ctx.printing = true;
    return ctx;
  }
};

TEST_F(PyPrintTest, EveryModelPrintsItsHeadingAndSeventeenPoints) {
  struct Case {
    int code;
    Props props;
    std::size_t heading_lines;
  };
  const Case cases[] = {
      {4, {10.0, 0.0, 35.0, 20000.0}, 7},
      {8, {10.0, 0.0, 35.0, 20000.0}, 8},
      {7, {10.0, 15.0, 30.0, 20000.0}, 8},
      {11, {8.0}, 12},
      {9, {20.0, 2000.0, 0.0, 0.0, 2.0e5, 0.0005, 30.0}, 7},
      {6, {20.0, 4000.0}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    model_ = std::make_unique<AnalysisModel>();
    SetUp();
    reports_.clear();
    add_layer(c.code, 0.0, 20.0, c.props, c.props);
    print_at(3.0);
    PyContext ctx = printing_context();
    int error = 0;
    generate_soil_moduli(ctx, error);
    ASSERT_EQ(error, 0);
    const auto out = reports_.lines_of(kOutputUnit);
    const auto plot = reports_.lines_of(kPlotUnit);
    EXPECT_EQ(out.size(), c.heading_lines + 17);
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_EQ(plot[0], "  3.00000000E+00");  // the depth record
  }
}

// The sand block at 3 m below the ground line (r = 5: A 0.88, B 0.5), checked column by
// column against its layout; PCT and PCD are Reese's wedge and flow-around resistances.
TEST_F(PyPrintTest, SandBlockFollowsItsLayout) {
  add_layer(4, 0.0, 20.0, {10.0, 0.0, 35.0, 20000.0}, {10.0, 0.0, 35.0, 20000.0});
  print_at(3.0);
  PyContext ctx = printing_context();
  int error = 0;
  generate_soil_moduli(ctx, error);
  ASSERT_EQ(error, 0);
  const published::Sand sand{deg(35.0), 10.0, 0.6};
  char values[160];
  std::snprintf(values, sizeof values,
                "             3.0           0.60       35.         10.00  0.88      0.50           "
                "   %10.2f%10.2f",
                sand.pst(3.0), sand.psd(3.0));
  const std::vector<std::string> expected{
      "",
      "           DEPTH BELOW GS      DIAM      PHI     GAMMA          A         B        "
      "       PCT       PCD",
      "                  M              M              KN/ M**3",
      values,
      "",
      "                                      Y                   P",
      "                                       M                KN/ M",
      "                                 0.00                0.00    ",
  };
  const auto out = reports_.lines_of(kOutputUnit);
  ASSERT_GE(out.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(out[i], expected[i]) << i;
  // The last point: yu + 3b with pu = A ps.
  double y = 0.0, p = 0.0;
  ASSERT_EQ(std::sscanf(reports_.lines_of(kPlotUnit).back().c_str(), "%lf %lf", &y, &p), 2);
  EXPECT_DOUBLE_EQ(y, 3 * 0.6 / 80 + 3 * 0.6);
  EXPECT_NEAR(p, 0.88 * sand.ps(3.0), 1e-6 * p);
}

}  // namespace
}  // namespace tovek8
