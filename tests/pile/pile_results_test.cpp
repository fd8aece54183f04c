// Tests of the pile set-up, the results of a deflected pile and the rigidity updates.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "pile/pile_solver.h"

namespace tovek8 {
namespace {

// One property of two sections: 0..12 (D 2, A 3, Iz 4, Iy 5, Mn 60, Vn 70) and 12..20
// (D 1, A 0.5, Iz 0.25, Iy 0.5, Mn 0, Vn 0: no capacities), E = 1000, 10 increments.
PropertyData two_sections(int inc = 10) {
  PropertyData prop;
  prop.length = 20.0;
  prop.inc = inc;
  prop.elastic_modulus = 1000.0;
  prop.n_sections = 2;
  SectionProperties& a = prop.sections[0];
  a.from = 0.0;
  a.diameter = 2.0;
  a.area = 3.0;
  a.Iz = 4.0;
  a.Iy = 5.0;
  a.Mn = 60.0;
  a.Vn = 70.0;
  SectionProperties& b = prop.sections[1];
  b.from = 12.0;
  b.diameter = 1.0;
  b.area = 0.5;
  b.Iz = 0.25;
  b.Iy = 0.5;
  for (SectionProperties* s : {&a, &b}) {
    s->EIz = prop.elastic_modulus * s->Iz;
    s->EIy = prop.elastic_modulus * s->Iy;
  }
  return prop;
}

TEST(PileSetUp, NodesRigiditiesAndLoadsOfThePile) {
  const PropertyData prop = two_sections();
  PileLoadTable loads;
  loads.n_points = 2;
  loads.x[1] = 20.0;
  loads.wy[0] = 10.0;  // 10 at the head to 0 at the tip, along the pile from its head
  loads.wz[1] = 4.0;
  auto ws = std::make_unique<PileSolverWorkspace>();
  ws->y.fill(3.0);
  ASSERT_TRUE(set_up_pile(prop, -7.0, loads, *ws));
  EXPECT_EQ(ws->n, 10);
  EXPECT_EQ(ws->h, 2.0);
  EXPECT_EQ(ws->nodes.x[node_slot(1)], -7.0);
  EXPECT_EQ(ws->nodes.x[node_slot(11)], 13.0);
  EXPECT_EQ(ws->nodes.x[node_slot(-1)], -11.0);
  EXPECT_EQ(ws->y[node_slot(4)], 0.0) << "cleared";
  // Nodes 1..6 (0..10 along the pile) in section 1, 7..11 (12..20) in section 2.
  for (int k = -1; k <= 13; ++k) {
    const bool upper = k <= 6;
    EXPECT_EQ(ws->eiz[node_slot(k)], upper ? 4000.0 : 250.0) << k;
    EXPECT_EQ(ws->eiy[node_slot(k)], upper ? 5000.0 : 500.0) << k;
  }
  EXPECT_DOUBLE_EQ(ws->wy[node_slot(2)], 9.0);  // 2 along the pile, not at X = 2
  EXPECT_DOUBLE_EQ(ws->wz[node_slot(11)], 4.0);
  EXPECT_EQ(ws->wy[node_slot(12)], 0.0);

  PropertyData bad = prop;
  for (int inc : {0, -3, kMaxIncrements + 1}) {
    bad.inc = inc;
    EXPECT_FALSE(set_up_pile(bad, 0.0, loads, *ws)) << inc;
  }
  bad.inc = kMaxIncrements;
  EXPECT_TRUE(set_up_pile(bad, 0.0, loads, *ws));
  EXPECT_EQ(ws->nodes.x[node_slot(kMaxIncrements + 3)], (kMaxIncrements + 2) * 0.2);
}

// A cubic deflection y = c s^3, z = -2 c s^3 (s = distance from the head): central differences
// of a cubic are exact, so M = -6 EI c s, V = P (3 c s^2 + c h^2) + 6 EI c (the head's
// one-sided difference of a linear M is exact too).
TEST(PileResults, CubicDeflectionGivesExactMomentsShearsAndReactions) {
  const PropertyData prop = two_sections();
  auto ws = std::make_unique<PileSolverWorkspace>();
  ASSERT_TRUE(set_up_pile(prop, 0.0, PileLoadTable{}, *ws));
  const double c = 1.0e-3, h = ws->h, axial = -40.0;
  for (int k = -1; k <= 13; ++k) {
    const double s = (k - 1) * h;
    ws->y[node_slot(k)] = c * s * s * s;
    ws->z[node_slot(k)] = -2.0 * c * s * s * s;
    ws->nodes.es[node_slot(k)] = 3.0;
    ws->wy[node_slot(k)] = k >= 1 && k <= 11 ? 0.5 : 0.0;
  }
  // Uniform EI so the moment is linear everywhere.
  ws->eiz.fill(4000.0);
  ws->eiy.fill(5000.0);
  const PileHeadMotion head{0.0, 0.0, 0.0, 0.0, axial, 9.0};
  auto profile = std::make_unique<PileProfile>();
  compute_pile_results(prop, head, 1.0, 0.5, *ws, *profile);
  ASSERT_EQ(profile->n_nodes, 11);
  for (int k = 1; k <= 11; ++k) {
    const int i = k - 1;
    const double s = i * h;
    EXPECT_DOUBLE_EQ(profile->offset[i], s);
    EXPECT_NEAR(profile->slope_y[i], 3 * c * s * s + c * h * h, 1e-12) << k;
    EXPECT_NEAR(profile->slope_z[i], -2 * (3 * c * s * s + c * h * h), 1e-12) << k;
    EXPECT_NEAR(profile->mz[i], -6 * 4000.0 * c * s, 1e-9) << k;
    EXPECT_NEAR(profile->my[i], 12 * 5000.0 * c * s, 1e-9) << k;
    EXPECT_NEAR(profile->vy[i], axial * (3 * c * s * s + c * h * h) + 6 * 4000.0 * c, 1e-9) << k;
    EXPECT_NEAR(profile->vz[i], -2 * axial * (3 * c * s * s + c * h * h) - 12 * 5000.0 * c, 1e-9)
        << k;
    EXPECT_DOUBLE_EQ(profile->py[i], 3.0 * c * s * s * s);
    EXPECT_DOUBLE_EQ(profile->pz[i], -6.0 * c * s * s * s);
    EXPECT_EQ(profile->eiz[i], 4000.0);
  }
  // Head forces: trapezoid of p minus that of W (0.5 over 20: 10); moments at the head.
  double trapezoid_y = 0.0;
  for (int k = 1; k <= 11; ++k) {
    const double s = (k - 1) * h;
    trapezoid_y += (k == 1 || k == 11 ? 0.5 : 1.0) * h * 3.0 * c * s * s * s;
  }
  EXPECT_NEAR(profile->forces.vy, trapezoid_y - 10.0, 1e-12);
  EXPECT_NEAR(profile->forces.vz, -2.0 * trapezoid_y, 1e-12);
  EXPECT_EQ(profile->forces.mz, profile->mz[0]);
  EXPECT_EQ(profile->forces.my, profile->my[0]);
  EXPECT_EQ(profile->head.torque, 9.0);

  // Node 4 (s = 6) in section 1: stress |P|/A + sqrt(sy^2 + sz^2), sz = Mz D / 2 Iz.
  const int i = 3;
  const double sz = profile->mz[i] * 2.0 / (2 * 4.0);
  const double sy = profile->my[i] * 2.0 / (2 * 5.0);
  EXPECT_NEAR(profile->stress[i], 40.0 / 3.0 + std::sqrt(sy * sy + sz * sz), 1e-12);
  EXPECT_NEAR(profile->bending_dc[i], std::hypot(profile->mz[i], profile->my[i]) / 60.0 / 1.0,
              1e-12);
  EXPECT_NEAR(profile->shear_dc[i], std::hypot(profile->vy[i], profile->vz[i]) / 70.0 / 0.5, 1e-12);
  // Nodes 7..11 lie in the section without capacities: demand/capacity 0, not a division.
  for (int k = 7; k <= 11; ++k) {
    EXPECT_EQ(profile->bending_dc[k - 1], 0.0) << k;
    EXPECT_EQ(profile->shear_dc[k - 1], 0.0) << k;
  }
}

TEST(PileResults, DegenerateSectionsAndFactorsGiveFiniteZeros) {
  PropertyData prop = two_sections();
  // No area and no moments of inertia, but capacities: the stress has no term to add and the
  // resistance factors of 0 and -1 leave the demand/capacity undefined, given as 0.
  for (SectionProperties& s : prop.sections) s = SectionProperties{.Mn = 1.0, .Vn = 1.0};
  prop.sections[1].from = 12.0;
  auto ws = std::make_unique<PileSolverWorkspace>();
  ASSERT_TRUE(set_up_pile(prop, 0.0, PileLoadTable{}, *ws));
  for (int k = -1; k <= 13; ++k) ws->y[node_slot(k)] = 0.01 * k * k;
  ws->eiz.fill(100.0);
  auto profile = std::make_unique<PileProfile>();
  compute_pile_results(prop, PileHeadMotion{0, 0, 0, 0, 50.0, 0}, 0.0, -1.0, *ws, *profile);
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(profile->stress[i], 0.0) << i;
    EXPECT_EQ(profile->bending_dc[i], 0.0) << i;
    EXPECT_EQ(profile->shear_dc[i], 0.0) << i;
  }
}

// Moment-curvature set 1: curve at P = 0 with points (phi, M) (0, 0), (1e-3, 2000),
// (3e-3, 3000). Set 2 has no curve.
std::unique_ptr<AnalysisModel> model_with_sets() {
  auto model = std::make_unique<AnalysisModel>();
  model->input.control.mc_option = 1;
  model->input.n_mc_sets = 2;
  MomentCurvatureCurve& c = model->input.mc_sets[0].curves[0];
  model->input.mc_sets[0].n_curves = 1;
  c.n_points = 3;
  c.curvature = {0.0, 1e-3, 3e-3};
  c.moment = {0.0, 2000.0, 3000.0};
  return model;
}

TEST(RigidityUpdate, SecantRigidityFromTheCurvatureOfEachDirection) {
  const auto model = model_with_sets();
  PropertyData prop = two_sections();
  prop.sections[0].set_nlei_y = 1;  // section 1: y uses set 1, z none
  prop.sections[1].set_nlei_y = 0;  // section 2: y none, z set 1
  prop.sections[1].set_nlei_z = 1;
  auto ws = std::make_unique<PileSolverWorkspace>();
  ASSERT_TRUE(set_up_pile(prop, 0.0, PileLoadTable{}, *ws));
  // y = -1e-3 s^2: |y''| = 2e-3 everywhere, inside the second segment: M = 2500, EI = 1.25e6.
  // z = 1e-17 s^2: curvature below 1.0E-15 counts as 0: the initial stiffness 2e6.
  for (int k = -1; k <= 13; ++k) {
    const double s = (k - 1) * ws->h;
    ws->y[node_slot(k)] = -1e-3 * s * s;
    ws->z[node_slot(k)] = 1e-17 * s * s;
  }
  update_rigidity_y(*model, prop, 0.0, *ws);
  update_rigidity_z(*model, prop, 0.0, *ws);
  for (int k = 1; k <= 11; ++k) {
    const bool upper = k <= 6;
    EXPECT_NEAR(ws->curvature[node_slot(k)], 0.0, 0.0) << "z was updated last";
    EXPECT_NEAR(ws->eiz[node_slot(k)], upper ? 1.25e6 : 250.0, 1e-6) << k;
    EXPECT_NEAR(ws->eiy[node_slot(k)], upper ? 5000.0 : 2.0e6, 1e-6) << k;
  }
  // The imaginary nodes keep their elastic values.
  EXPECT_EQ(ws->eiz[node_slot(0)], 4000.0);
  EXPECT_EQ(ws->eiy[node_slot(12)], 500.0);
  update_rigidity_y(*model, prop, 0.0, *ws);
  EXPECT_NEAR(ws->curvature[node_slot(5)], 2e-3, 1e-12);
}

TEST(RigidityUpdate, SetsWithoutCurvesOrBeyondTheGivenOnesKeepTheRigidity) {
  const auto model = model_with_sets();
  for (int set : {0, 2, 3, 21, 60, -1}) {
    PropertyData prop = two_sections();
    for (SectionProperties& s : prop.sections) s.set_nlei_y = set;
    auto ws = std::make_unique<PileSolverWorkspace>();
    ASSERT_TRUE(set_up_pile(prop, 0.0, PileLoadTable{}, *ws));
    for (int k = -1; k <= 13; ++k) ws->y[node_slot(k)] = 0.1 * k * k;
    update_rigidity_y(*model, prop, 0.0, *ws);
    for (int k = 1; k <= 11; ++k)
      EXPECT_EQ(ws->eiz[node_slot(k)], k <= 6 ? 4000.0 : 250.0) << "set " << set << " node " << k;
  }
}

}  // namespace
}  // namespace tovek8
