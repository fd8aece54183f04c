// Tests of the laterally loaded pile solver on input p-y curves and on soft clay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "pile/pile_solver.h"
#include "report/report_buffer.h"

namespace tovek8 {
namespace {

// A long elastic pile (EI = 3e10, L = 1000, 100 increments, head at X = 0) on input p-y
// curves that are straight lines p = k y, k = 4 EI beta^4 with beta = 0.01 (beta L = 10,
// beta h = 0.1).
constexpr double kEI = 3.0e10;
constexpr double kBeta = 0.01;
constexpr double kModulus = 4.0 * kEI * 1.0e-8;
// Central differences and the trapezoidal head force are off by terms of order
// (beta h)^2 = 1e-2; the fixed head's moment the most (about half of that). See also the
// closed-form test of the kernel.
constexpr double kClosedFormTolerance = 1.0e-2;

struct SolverFixture : ::testing::Test {
  std::unique_ptr<AnalysisModel> model = std::make_unique<AnalysisModel>();
  std::unique_ptr<PileSolverWorkspace> ws = std::make_unique<PileSolverWorkspace>();
  std::unique_ptr<PileProfile> profile = std::make_unique<PileProfile>();
  PileXeqRow xeq{};
  ReportBuffer warnings;
  PileLoadTable loads;

  SolverFixture() {
    set_shared_constants(*model);
    AnalysisModel& m = *model;
    m.input.control.analysis_type = 3;
    m.input.control.py_curves_option = 1;
    m.input.n_properties = 1;
    m.work.n_piles = 1;
    PileData& pile = m.work.piles[0];
    pile.property = 1;
    pile.py_curve = 1;
    pile.connect_y = kPinnedHead;
    pile.connect_z = kPinnedHead;
    PropertyData& prop = m.work.properties[0];
    prop.length = 1000.0;
    prop.inc = 100;
    prop.n_sections = 1;
    SectionProperties& s = prop.sections[0];
    s.diameter = 24.0;
    s.area = 100.0;
    s.Iz = s.Iy = 1.0e4;
    s.EIz = s.EIy = kEI;
    s.Mn = 1.0e7;
    s.Vn = 1.0e5;
    // Two straight-line curves, above the head and below the tip.
    m.work.n_py_curve_sets = 1;
    PyCurveSet& set = m.work.py_curves[0];
    set.n_curves = 2;
    for (int c = 0; c < 2; ++c) {
      InputPyCurve& curve = set.curves[c];
      curve.x = c == 0 ? 0.0 : 2000.0;
      curve.n_points = 2;
      curve.y = {0.0, 1.0e3};
      curve.p = {0.0, kModulus * 1.0e3};
    }
    m.current.tol_deflection = 1.0e-10;
    m.current.max_iter_pile = 50;
    m.current.bending_rf = 1.0;
    m.current.shear_rf = 1.0;
  }

  PileData& pile() { return model->work.piles[0]; }

  int solve(const PileHeadMotion& head, PileHeadForces& forces) {
    PyContext soil(*model, 1, ws->nodes, xeq, warnings);
    return solve_laterally_loaded_pile(soil, head, loads, *ws, *profile, forces);
  }
};

// Head force and moment of the long pile for a head deflection d: free (pinned) head
// V = k d / 2 beta, M = 0; fixed head V = k d / beta, M = k d / 2 beta^2.
struct Closed {
  double v, m;
};
Closed closed_form(int connection, double d, double beta) {
  if (connection == kPinnedHead) return {kModulus * d / (2 * beta), 0.0};
  return {kModulus * d / beta, kModulus * d / (2 * beta * beta)};
}

TEST_F(SolverFixture, LongElasticPileMatchesTheClosedFormsInBothDirections) {
  // Bending in z four times as stiff: beta_z = beta / sqrt(2) (beta_z L = 7, e^-7 ~ 1e-3).
  model->work.properties[0].sections[0].EIy = 4.0 * kEI;
  const double beta_z = kBeta / std::sqrt(2.0);
  const double yt = 0.5, zt = -0.3;
  for (int cy : {kPinnedHead, kFixedHead}) {
    for (int cz : {kPinnedHead, kFixedHead}) {
      pile().connect_y = cy;
      pile().connect_z = cz;
      PileHeadForces forces;
      ASSERT_EQ(solve({yt, 0.0, zt, 0.0, 0.0, 0.0}, forces), 0);
      EXPECT_FALSE(profile->failed);
      // Linear springs: the moduli of the first iteration are final, the second closes.
      EXPECT_EQ(profile->iterations, 2);
      const Closed ey = closed_form(cy, yt, kBeta), ez = closed_form(cz, zt, beta_z);
      const double vy_scale = kModulus * yt / kBeta, my_scale = vy_scale / kBeta;
      const double vz_scale = kModulus * -zt / beta_z, mz_scale = vz_scale / beta_z;
      EXPECT_NEAR(forces.vy, ey.v, kClosedFormTolerance * vy_scale) << cy << cz;
      EXPECT_NEAR(forces.mz, ey.m, kClosedFormTolerance * my_scale) << cy << cz;
      EXPECT_NEAR(forces.vz, ez.v, kClosedFormTolerance * vz_scale) << cy << cz;
      EXPECT_NEAR(forces.my, ez.m, kClosedFormTolerance * mz_scale) << cy << cz;
      EXPECT_EQ(profile->forces.vy, forces.vy);
      EXPECT_EQ(profile->n_nodes, 101);
      EXPECT_EQ(profile->y[0], yt);
      EXPECT_EQ(profile->z[0], zt);
      EXPECT_DOUBLE_EQ(profile->offset[100], 1000.0);
    }
  }
}

TEST_F(SolverFixture, RestrainedHeadBetweenPinnedAndFixed) {
  const PileHeadMotion head{0.4, 1.0e-3, 0.2, -2.0e-3, 0.0, 0.0};
  auto run = [&](int connection, double spring) {
    pile().connect_y = pile().connect_z = connection;
    pile().spring_y = pile().spring_z = spring;
    PileHeadForces forces;
    EXPECT_EQ(solve(head, forces), 0);
    return forces;
  };
  const PileHeadForces pinned = run(kPinnedHead, 0.0);
  const PileHeadForces fixed = run(kFixedHead, 0.0);
  const PileHeadForces free_spring = run(kRestrainedHead, 0.0);
  const PileHeadForces stiff_spring = run(kRestrainedHead, 1.0e22);
  EXPECT_DOUBLE_EQ(free_spring.vy, pinned.vy);
  EXPECT_DOUBLE_EQ(free_spring.vz, pinned.vz);
  EXPECT_NEAR(free_spring.mz, 0.0, 1e-6 * std::abs(fixed.mz));
  for (auto [a, b] : {std::pair{stiff_spring.vy, fixed.vy}, std::pair{stiff_spring.vz, fixed.vz},
                      std::pair{stiff_spring.mz, fixed.mz}, std::pair{stiff_spring.my, fixed.my}}) {
    EXPECT_NEAR(a, b, 1e-6 * std::abs(b));
  }
}

TEST_F(SolverFixture, NoLoadGivesZeroEverywhereAfterTwoIterations) {
  pile().connect_y = kPinnedHead;
  pile().connect_z = kFixedHead;
  PileHeadForces forces{1.0, 2.0, 3.0, 4.0};
  ASSERT_EQ(solve({}, forces), 0);
  EXPECT_EQ(profile->iterations, 2);
  EXPECT_EQ(forces.vy, 0.0);
  EXPECT_EQ(forces.vz, 0.0);
  EXPECT_EQ(forces.mz, 0.0);
  EXPECT_EQ(forces.my, 0.0);
  for (int i = 0; i < 101; ++i) {
    for (auto* column :
         {&profile->y, &profile->z, &profile->mz, &profile->my, &profile->vy, &profile->vz,
          &profile->py, &profile->pz, &profile->stress, &profile->bending_dc, &profile->shear_dc}) {
      EXPECT_EQ((*column)[i], 0.0) << i;
    }
  }
  EXPECT_TRUE(warnings.empty());
}

// A uniform load w with the head held at zero deflection and moment: y = (w/k)(1 - e^(-bx)
// cos bx), so the head must hold V = integral (k y - w) dx = -w / 2 beta.
TEST_F(SolverFixture, UniformDistributedLoadAgainstItsClosedForm) {
  loads.n_points = 101;
  for (int i = 0; i <= 100; ++i) {
    loads.x[i] = 10.0 * i;
    loads.wy[i] = 2.0;
    loads.wz[i] = -1.0;
  }
  PileHeadForces forces;
  ASSERT_EQ(solve({}, forces), 0);
  EXPECT_NEAR(forces.vy, -2.0 / (2 * kBeta), kClosedFormTolerance * 2.0 / (2 * kBeta));
  EXPECT_NEAR(forces.vz, 1.0 / (2 * kBeta), kClosedFormTolerance * 1.0 / (2 * kBeta));
  EXPECT_NEAR(profile->y[100], 2.0 / kModulus, 1e-3 * 2.0 / kModulus);
}

TEST_F(SolverFixture, NoClosureWarnsFlagsAndKeepsTheForces) {
  model->current.max_iter_pile = 1;  // a closure at the first iteration does not count
  PileHeadForces forces{1.0, 2.0, 3.0, 4.0};
  PyContext soil(*model, 1, ws->nodes, xeq, warnings);
  ASSERT_EQ(solve_laterally_loaded_pile(soil, {0.5, 0.0, 0.0, 0.0, 0.0, 0.0}, loads, *ws, *profile,
                                        forces),
            0);
  EXPECT_TRUE(profile->failed);
  EXPECT_EQ(soil.pile_failure, 1);
  EXPECT_EQ(forces.vy, 1.0);
  EXPECT_EQ(forces.my, 4.0);
  const std::vector<std::string> expected{
      "", "",
      "     ** WARNING **  NO CLOSURE OF A LLP AFTER     1  ITERATIONS          PILE GROUP    1"};
  EXPECT_EQ(warnings.lines_of(kOutputUnit), expected);
  EXPECT_EQ(warnings.lines_of(kRuntimeUnit), expected);
}

TEST_F(SolverFixture, IncrementsOutsideTheArraysAreRefusedWithoutTouchingThem) {
  for (int inc : {0, kMaxIncrements + 1}) {
    model->work.properties[0].inc = inc;
    PileHeadForces forces{1.0, 2.0, 3.0, 4.0};
    EXPECT_EQ(solve({0.5, 0.0, 0.0, 0.0, 0.0, 0.0}, forces), 0);
    EXPECT_TRUE(profile->failed) << inc;
    EXPECT_EQ(forces.vy, 1.0);
  }
  pile().property = 7;  // names no property
  PileHeadForces forces;
  EXPECT_EQ(solve({0.5, 0.0, 0.0, 0.0, 0.0, 0.0}, forces), 0);
  EXPECT_TRUE(profile->failed);
}

// A moment-curvature set whose only curve is the straight line M = 2 EI phi: the solution is
// that of an elastic pile of twice the rigidity, but for the imaginary nodes below the tip,
// which keep the elastic value; on a pile of beta L = 10 that changes the head by ~1e-5.
TEST_F(SolverFixture, MomentCurvatureRigidityReplacesTheElasticOne) {
  pile().connect_y = kFixedHead;
  const PileHeadMotion head{0.5, 0.0, 0.2, 0.0, 0.0, 0.0};
  model->work.properties[0].sections[0].EIz *= 2.0;
  model->work.properties[0].sections[0].EIy *= 2.0;
  PileHeadForces stiff;
  ASSERT_EQ(solve(head, stiff), 0);

  model->work.properties[0].sections[0].EIz = kEI;
  model->work.properties[0].sections[0].EIy = kEI;
  model->input.control.mc_option = 1;
  model->input.n_mc_sets = 1;
  model->work.properties[0].sections[0].set_nlei_y = 1;
  model->work.properties[0].sections[0].set_nlei_z = 1;
  MomentCurvatureSet& set = model->input.mc_sets[0];
  set.n_curves = 1;
  set.curves[0].n_points = 2;
  set.curves[0].curvature = {0.0, 1.0};
  set.curves[0].moment = {0.0, 2.0 * kEI};
  PileHeadForces nonlinear;
  ASSERT_EQ(solve(head, nonlinear), 0);
  EXPECT_GT(profile->iterations, 2);
  EXPECT_NEAR(nonlinear.vy, stiff.vy, 1e-4 * std::abs(stiff.vy));
  EXPECT_NEAR(nonlinear.mz, stiff.mz, 1e-4 * std::abs(stiff.mz));
  EXPECT_NEAR(nonlinear.vz, stiff.vz, 1e-4 * std::abs(stiff.vz));
  EXPECT_DOUBLE_EQ(profile->eiz[50], 2.0 * kEI);
}

// Input curves are first read at zero deflection, whatever an earlier call left in the
// workspace: softening curves p = k y up to y = 0.05, then a tenth of that slope.
TEST_F(SolverFixture, InputCurvesStartFromZeroDeflectionInAReusedWorkspace) {
  for (InputPyCurve& curve : model->work.py_curves[0].curves) {
    curve.n_points = 3;
    curve.y = {0.0, 0.05, 100.0};
    curve.p = {0.0, kModulus * 0.05, kModulus * (0.05 + 0.1 * 99.95)};
  }
  const PileHeadMotion head{0.3, 0.0, 0.1, 0.0, 0.0, 0.0};
  PileHeadForces reused, fresh;
  ASSERT_EQ(solve({2.0, 0.0, 2.0, 0.0, 0.0, 0.0}, reused), 0);
  ASSERT_EQ(solve(head, reused), 0);
  const int iterations = profile->iterations;
  ws = std::make_unique<PileSolverWorkspace>();
  ASSERT_EQ(solve(head, fresh), 0);
  EXPECT_EQ(profile->iterations, iterations);
  EXPECT_EQ(reused.vy, fresh.vy);
  EXPECT_EQ(reused.mz, fresh.mz);
}

// A 24-in steel pipe pile (EI = 7.39e10 lb-in2, 100 ft, 100 increments) in one layer of soft
// clay (c = 7 psi, effective unit weight 0.0208 pci, e50 = 0.01), static loading: Matlock's
// curves, generated per node.
struct SoftClayFixture : SolverFixture {
  SoftClayFixture() {
    AnalysisModel& m = *model;
    m.input.control.py_curves_option = 0;
    pile().py_curve = 0;
    PropertyData& prop = m.work.properties[0];
    prop.length = 1200.0;
    SectionProperties& s = prop.sections[0];
    s.EIz = s.EIy = 7.39e10;
    m.input.n_layers = 1;
    m.input.layers[0].soil_model = 1;
    m.input.layers[0].x_top = 0.0;
    m.input.layers[0].x_bottom = 2000.0;
    SoilProfile& soil = m.work.soil;
    soil.ns = 2;
    soil.x[0] = 0.0;
    soil.x[1] = 2000.0;
    for (int i = 0; i < 2; ++i) {
      soil.c[i] = 7.0;
      soil.unit_weight[i] = 0.0208;
      soil.e50[i] = 0.01;
    }
    m.current.loading_kind = 1;
    m.current.tol_deflection = 1.0e-6;
    m.current.max_iter_pile = 100;
    // Every real node lies in the layer (the node placement of the group fills these).
    ws->nodes.layer_first[0] = 1;
    ws->nodes.layer_last[0] = 101;
  }
};

// Soil springs act on the resultant deflection: the pile answers a head deflection d along
// y, along z, or along the diagonal with the same force, turned with the deflection.
TEST_F(SoftClayFixture, NonlinearSoilActsOnTheResultantDeflection) {
  const double d = 0.5;
  PileHeadForces along_y, along_z, diagonal;
  ASSERT_EQ(solve({d, 0.0, 0.0, 0.0, 0.0, 0.0}, along_y), 0);
  EXPECT_FALSE(profile->failed);
  const int iterations = profile->iterations;
  EXPECT_GT(iterations, 2);
  ASSERT_EQ(solve({0.0, 0.0, d, 0.0, 0.0, 0.0}, along_z), 0);
  EXPECT_EQ(profile->iterations, iterations);
  const double c = d / std::sqrt(2.0);
  ASSERT_EQ(solve({c, 0.0, c, 0.0, 0.0, 0.0}, diagonal), 0);
  EXPECT_GT(along_y.vy, 0.0);
  EXPECT_NEAR(along_z.vz, along_y.vy, 1e-9 * along_y.vy);
  EXPECT_NEAR(along_z.vy, 0.0, 1e-9 * along_y.vy);
  // The tolerance on deflections (1e-6 of 0.5) bounds how closely the three agree.
  EXPECT_NEAR(diagonal.vy, along_y.vy / std::sqrt(2.0), 1e-4 * along_y.vy);
  EXPECT_NEAR(diagonal.vz, along_y.vy / std::sqrt(2.0), 1e-4 * along_y.vy);
}

// The converged moduli are those of the soft clay curves at the converged deflections: the
// result is a fixed point of the generator within the tolerance.
TEST_F(SoftClayFixture, ConvergedModuliReproduceTheCurves) {
  PileHeadForces forces;
  ASSERT_EQ(solve({0.8, 0.0, 0.0, 0.0, 0.0, 0.0}, forces), 0);
  const PileSolverWorkspace converged = *ws;
  for (int s = 0; s < kMaxPileNodeSlots; ++s) ws->nodes.deflection[s] = std::abs(ws->y[s]);
  PyContext soil(*model, 1, ws->nodes, xeq, warnings);
  int error = 0;
  generate_soil_moduli(soil, error);
  ASSERT_EQ(error, 0);
  double p_max = 0.0;
  for (int i = 0; i < 101; ++i) p_max = std::max(p_max, std::abs(profile->py[i]));
  ASSERT_GT(p_max, 0.0);
  for (int k = 1; k <= 101; ++k) {
    const int s = node_slot(k);
    // p at the converged deflection, from the moduli of the last update and from the curve.
    const double p_used = converged.nodes.es[s] * converged.y[s];
    const double p_curve = ws->nodes.es[s] * ws->y[s];
    EXPECT_NEAR(p_used, p_curve, 1e-3 * p_max) << k;
  }
}

// A pile analysis depends on nothing a previous call for any pile left in the workspace: a
// workspace that solved another motion first gives the same bits as a fresh one.
TEST_F(SoftClayFixture, EveryCallStartsFromScratch) {
  const PileHeadMotion head{0.5, 0.0, -0.2, 1.0e-3, 2.0e4, 0.0};
  PileHeadForces first, reused, fresh;
  ASSERT_EQ(solve({1.5, 0.0, 0.7, 0.0, 0.0, 0.0}, first), 0);
  ASSERT_EQ(solve(head, reused), 0);
  const int iterations = profile->iterations;
  const PileProfile reused_profile = *profile;

  ws = std::make_unique<PileSolverWorkspace>();
  ws->nodes.layer_first[0] = 1;
  ws->nodes.layer_last[0] = 101;
  profile = std::make_unique<PileProfile>();
  ASSERT_EQ(solve(head, fresh), 0);
  EXPECT_EQ(profile->iterations, iterations);
  EXPECT_EQ(reused.vy, fresh.vy);
  EXPECT_EQ(reused.vz, fresh.vz);
  EXPECT_EQ(reused.mz, fresh.mz);
  EXPECT_EQ(reused.my, fresh.my);
  EXPECT_EQ(reused_profile.y, profile->y);
  EXPECT_EQ(reused_profile.stress, profile->stress);
}

// A soil routine's error stops the analysis at once with its code: here the profile ends at
// X = 600 while the layer's nodes run to the tip at 1200 (the node placement of the group
// refuses such a pile; the solver must still pass the code on).
TEST_F(SoftClayFixture, SoilErrorEndsTheAnalysisWithItsCode) {
  model->work.soil.x[1] = 600.0;
  model->input.layers[0].x_bottom = 600.0;
  PileHeadForces forces{1.0, 2.0, 3.0, 4.0};
  const int error = solve({0.5, 0.0, 0.0, 0.0, 0.0, 0.0}, forces);
  EXPECT_NE(error, 0);
  EXPECT_EQ(forces.vy, 1.0);
  EXPECT_EQ(forces.my, 4.0);
  EXPECT_EQ(profile->iterations, 2) << "the first modulus update failed";
}

}  // namespace
}  // namespace tovek8
