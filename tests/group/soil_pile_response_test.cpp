// Tests of a pile's response from its soil: axial and torsional curve lookups with their
// warnings and failures, and the lateral head forces of the pile solver.
#include "group/soil_pile_response.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "group/cap_equilibrium.h"
#include "group/prepare_piles.h"
#include "model/input_reader.h"
#include "pile/prepare_properties.h"
#include "report/report_buffer.h"
#include "soil/prepare_soil.h"

#include "tests/allocation_counter.h"

namespace tovek8 {
namespace {

// Two piles of one property in soft clay with a user load-settlement curve (2 in of settlement
// at 8.0E5) and a torque-rotation curve (1.0E7 at 1 rad); pile 2 is pinned in y.
constexpr const char* kInput = R"(Response of single piles
test
CONTROL
 1 3 0 0 0 1 1 0 0 0 0 0
CAP
 100.0 100.0 30.0
LOAD CASES
 0 0 0 0
LOAD COMBINATIONS
 0 0 0 0
SETS
 0
PILE GROUPS
 2
 2 2 1 -1 1 1
 0.0 0.0 1.0 1.0 1.0 1.0 0.5
 0.0 0.0 0.0 0.0 90.0 0.0
 1 2 1 -1 1 1
 0.0 0.0 1.0 1.0 1.0 1.0 1.0
 0.0 50.0 0.0 0.0 90.0 0.0
PILE PROPERTIES
 1
 1 1
 20 400.0 2.9E7 1
 0.0 400.0 1 0 0
CROSS SECTIONS
 1
 1 1 1
 "PIPE 24 x 0.5"
 24.0 23.0 0.0 0.0 0.0 0.0 0.0 0.0
 1.15E7 36.91 2549.4 2549.4 0.0 5.8636E10 1.3808E7 5.5365E5 0.0 0.0
SOIL LAYERS
 1
 1 1
 0.0 1000.0
 2 9
 0.0174 2.78 0.0 0.0 0.0 0.02 0.0 0.0 0.0
 0.0174 5.56 0.0 0.0 0.0 0.02 0.0 0.0 0.0
LOAD-SETTLEMENT CURVES
 1
 1 3
 -4.0E5 -2.0
 0.0 0.0
 8.0E5 2.0
TORQUE-ROTATION CURVES
 1
 1 3
 -1.0E7 -1.0
 0.0 0.0
 1.0E7 1.0
)";

// A model read from `input` and prepared as the echo prepares it for the analyses.
std::unique_ptr<AnalysisModel> prepared_model(const std::string& input) {
  auto model = std::make_unique<AnalysisModel>();
  ReportChannels none(nullptr);
  set_shared_constants(*model);
  read_input_file(*model, none, "response.dat", input);
  prepare_pile_table(*model);
  prepare_property_tables(*model);
  prepare_soil_profile(*model);
  prepare_input_py_curves(*model);
  return model;
}

class SoilPileResponseTest : public ::testing::Test {
 protected:
  SoilPileResponseTest() {
    model->current.max_iter_pile = 100;
    model->current.tol_deflection = 1.0e-6;
    model->current.loading_kind = 1;
  }
  int respond(int pile, const Vector6& local) {
    const SoilPileRun run{*soil, *loads, *report_state, 1, *last};
    SoilPileResponse response(*model, run, *ws);
    forces = PileLocalForces{};
    return response.respond(pile, local, forces, flags, out);
  }
  std::unique_ptr<AnalysisModel> model = prepared_model(kInput);
  std::unique_ptr<SoilRunState> soil = std::make_unique<SoilRunState>();
  std::unique_ptr<std::array<PileLoadTable, kMaxPileGroups>> loads =
      std::make_unique<std::array<PileLoadTable, kMaxPileGroups>>();
  std::unique_ptr<GroupReportState> report_state = std::make_unique<GroupReportState>();
  std::unique_ptr<std::array<PileHeadForces, kMaxPileGroups>> last =
      std::make_unique<std::array<PileHeadForces, kMaxPileGroups>>();
  std::unique_ptr<PileAnalysisWorkspace> ws = std::make_unique<PileAnalysisWorkspace>();
  PileLocalForces forces;
  PileFailureFlags flags;
  ReportBuffer out;
};

// Inside the curves: P = axial_force_factor x the interpolated load, Mt the interpolated torque
// (0 for the pile pinned in y); no lateral motion gives no lateral force.
TEST_F(SoilPileResponseTest, AxialForceAndTorqueFromTheCurves) {
  ASSERT_EQ(respond(1, {0.5, 0.0, 0.0, 0.25, 0.0, 0.0}), 0);
  EXPECT_DOUBLE_EQ(forces.axial, 0.5 * 2.0E5);
  EXPECT_DOUBLE_EQ(forces.torque, 2.5E6);
  EXPECT_NEAR(forces.shear_y, 0.0, 1e-9);
  EXPECT_NEAR(forces.moment_z, 0.0, 1e-9);
  ASSERT_EQ(respond(2, {-1.0, 0.0, 0.0, 0.25, 0.0, 0.0}), 0);
  EXPECT_DOUBLE_EQ(forces.axial, -2.0E5);
  EXPECT_EQ(forces.torque, 0.0);
  EXPECT_EQ(flags.curve_failure, CurveFailure::none);
  EXPECT_TRUE(out.empty());
}

// The work of one global cap iteration allocates nothing once its workspace is sized: the
// group forces and the group stiffness, through every pile's curve lookups, node placement,
// p-y curves and laterally loaded pile solver.
TEST_F(SoilPileResponseTest, CapIterationWorkAllocatesNothing) {
  const SoilPileRun run{*soil, *loads, *report_state, 1, *last};
  SoilPileResponse response(*model, run, *ws);
  ReportBuffer reports;
  GroupEvaluation eval(*model, response, reports);
  const Vector6 u{0.2, 0.15, -0.1, 1.0e-4, 2.0e-4, -3.0e-4};
  Vector6 f{};
  Matrix6 k{};
  ASSERT_EQ(group_forces(eval, u, f), 0);  // the first call sizes what it keeps
  const long allocations = test_support::allocations_during([&] {
    for (const double scale : {1.0, 0.5, 1.5}) {
      Vector6 v = u;
      for (double& c : v) c *= scale;
      ASSERT_EQ(group_forces(eval, v, f), 0);
      ASSERT_EQ(group_stiffness(eval, v, k), 0);
    }
  });
  EXPECT_EQ(allocations, 0);
  EXPECT_TRUE(reports.empty()) << "no warning expected inside the curves";
  EXPECT_LT(f[0], 0.0);  // the piles push back up on a cap pressed down
}

// A lateral head deflection of a fixed head gives a restoring shear and moment of the solver.
TEST_F(SoilPileResponseTest, LateralForcesOfTheSolver) {
  ASSERT_EQ(respond(1, {0.0, 0.2, -0.1, 0.0, 0.0, 0.0}), 0);
  EXPECT_GT(forces.shear_y, 0.0);
  EXPECT_LT(forces.shear_z, 0.0);
  EXPECT_GT(std::fabs(forces.moment_z), 0.0);
  EXPECT_FALSE(flags.pile_not_converged);
}

struct CurveCase {
  const char* name;
  Vector6 local;
  CurveFailure failure;
  const char* warning;
  int second_unit;
};

// Outside a curve the force is 0, the warning names the pile and the displacement, and the
// first failure is kept with its pile.
// In the printing pass a pile that does not close reports its head only: never the profile
// of the pile analysed before it, which the shared workspace still holds.
TEST_F(SoilPileResponseTest, PileThatDoesNotCloseReportsNoOtherPilesProfile) {
  model->current.print_option = 2;
  model->current.print_nodes = 1;
  const SoilPileRun run{*soil, *loads, *report_state, 1, *last};
  SoilPileResponse response(*model, run, *ws);
  const auto profile_rows = [](const ReportBuffer& reports) {
    const std::vector<std::string> lines = reports.lines_of(kResultsTableUnit);
    const auto title = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.find("EFFECTS FOR LATERALLY LOADED PILE") != std::string::npos;
    });
    return title == lines.end() ? -1 : static_cast<int>(lines.end() - title - 1);
  };
  const Vector6 local{0.0, 0.2, -0.1, 0.0, 0.0, 0.0};
  ASSERT_EQ(response.respond(1, local, forces, flags, out), 0);
  PileHeadResult head;
  ReportBuffer first;
  response.print(1, head, first);
  EXPECT_EQ(profile_rows(first), 21);
  EXPECT_GT(head.head_stress, 0.0);

  model->current.max_iter_pile = 1;
  ASSERT_EQ(response.respond(2, local, forces, flags, out), 0);
  EXPECT_TRUE(flags.pile_not_converged);
  ReportBuffer second;
  response.print(2, head, second);
  EXPECT_EQ(profile_rows(second), 0);
  EXPECT_EQ(head.head_stress, 0.0);
}

TEST_F(SoilPileResponseTest, OutsideTheCurvesWarnsAndRaisesTheFailure) {
  const CurveCase cases[] = {
      {"pull-out",
       {-2.5, 0, 0, 0, 0, 0},
       CurveFailure::pull_out,
       "     ** WARNING **  FAILURE IN PULL OUT     PILE GROUP    1  DSP.=     -2.5000",
       kRuntimeUnit},
      {"bearing",
       {3.0, 0, 0, 0, 0, 0},
       CurveFailure::bearing,
       "     ** WARNING **  FAILURE IN BEARING      PILE GROUP    1  DSP.=      3.0000",
       kRuntimeUnit},
      {"torsion below the curve",
       {0, 0, 0, -1.5, 0, 0},
       CurveFailure::torsion,
       "     ** WARNING **  FAILURE IN TORSION     PILE GROUP,    1  ROT.=     -1.5000",
       kRuntimeUnit},
      {"torsion beyond the curve",
       {0, 0, 0, 1.5, 0, 0},
       CurveFailure::torsion,
       "     ** WARNING **  FAILURE IN TORSION     PILE GROUP,    1  ROT.=      1.5000",
       kSummaryUnit},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    flags = PileFailureFlags{};
    out.clear();
    ASSERT_EQ(respond(1, c.local), 0);
    EXPECT_EQ(flags.curve_failure, c.failure);
    EXPECT_EQ(flags.curve_failure_pile, 1);
    const auto lines = out.lines_of(kOutputUnit);
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[2], c.warning);
    EXPECT_EQ(out.lines_of(c.second_unit), lines);
    if (c.failure == CurveFailure::torsion)
      EXPECT_EQ(forces.torque, 0.0);
    else
      EXPECT_EQ(forces.axial, 0.0);
  }
  // A later failure of another pile does not replace the first.
  ASSERT_EQ(respond(2, {3.0, 0, 0, 0, 0, 0}), 0);
  EXPECT_EQ(flags.curve_failure_pile, 1);
}

// A pile longer than the soil profile stops the analysis with status 3.
TEST_F(SoilPileResponseTest, PileBelowTheSoilIsFatal) {
  model->input.layers[0].x_bottom = 300.0;
  EXPECT_EQ(respond(1, {0.1, 0, 0, 0, 0, 0}), 3);
  EXPECT_EQ(out.lines_of(kOutputUnit).size(), 6U);
}

}  // namespace
}  // namespace tovek8

namespace tovek8 {
namespace {

// Four vertical steel piles 1000 in long (100 increments), heads fixed in a rigid cap at
// (0, +-60, +-60), on straight p-y lines p = 1000 y (input p-y curves), with linear axial
// (1.0E5 per in) and torsional springs; a horizontal load of 1.0E4 along Y at the origin.
constexpr const char* kWinklerInput = R"(Linear Winkler group
test
CONTROL
 1 3 0 0 1 1 1 0 0 0 0 0
CAP
 100.0 100.0 30.0
LOAD CASES
 1 0 0 0
 0 0 0 1 0 100 100
 1.0E-8 1.0E-8 1.0 0.1
Lateral load
 0 0 0 0 0 0 0
 0 0 1.0 0
 1
 0.0 1.0E4 0.0 0.0 0.0 0.0 0.0 0.0 0.0
 0
 0
LOAD COMBINATIONS
 0 0 0 0
SETS
 0
PILE GROUPS
 4
 2 2 1 1 1 1
 0.0 0.0 1.0 1.0 1.0 1.0 1.0
 0.0 -60.0 -60.0 0.0 90.0 0.0
 2 2 1 1 1 1
 0.0 0.0 1.0 1.0 1.0 1.0 1.0
 0.0 -60.0 60.0 0.0 90.0 0.0
 2 2 1 1 1 1
 0.0 0.0 1.0 1.0 1.0 1.0 1.0
 0.0 60.0 -60.0 0.0 90.0 0.0
 2 2 1 1 1 1
 0.0 0.0 1.0 1.0 1.0 1.0 1.0
 0.0 60.0 60.0 0.0 90.0 0.0
PILE PROPERTIES
 1
 1 1
 100 1000.0 2.9E7 1
 0.0 1000.0 1 0 0
CROSS SECTIONS
 1
 1 1 1
 "PIPE 24 x 0.5"
 24.0 23.0 0.0 0.0 0.0 0.0 0.0 0.0
 1.15E7 36.91 2549.4 2549.4 0.0 5.8636E10 1.3808E7 5.5365E5 0.0 0.0
SOIL LAYERS
 1
 1 1
 0.0 2000.0
 2 9
 0.0174 2.78 0.0 0.0 0.0 0.02 0.0 0.0 0.0
 0.0174 5.56 0.0 0.0 0.0 0.02 0.0 0.0 0.0
INPUT P-Y CURVES
 1
 1 2
 -10.0
 2
 0.0 0.0
 1.0E5 100.0
 2000.0
 2
 0.0 0.0
 1.0E5 100.0
LOAD-SETTLEMENT CURVES
 1
 1 2
 -1.0E7 -100.0
 1.0E7 100.0
TORQUE-ROTATION CURVES
 1
 1 2
 -1.0E9 -10.0
 1.0E9 10.0
)";

// The rigid cap on linear Winkler piles against the closed form. A long fixed-head pile on
// springs of modulus k has the head stiffness H = 4 EI b^3 y - 2 EI b^2 t, M = -2 EI b^2 y
// + 2 EI b t (b = (k / 4EI)^(1/4)); under the cap the head rotation is the cap rotation about
// Z, which also pushes and pulls the piles axially by their Y offsets. The 2 x 2 system in
// (uY, tZ) gives uY = H Ktt / (Kyy Ktt - Kyt^2). The finite differences (h b = 0.076) and the
// length (L b = 7.6) keep the numerical pile within 0.5 % of the semi-infinite beam.
TEST(CapOnWinklerPiles, MatchesTheClosedForm) {
  const auto model = prepared_model(kWinklerInput);
  ReportChannels reports(nullptr);
  const LoadCase& lc = model->input.load_cases[0];
  CurrentCaseSettings& c = model->current;
  c.max_iter_pile = lc.max_iter_pile;
  c.max_iter_foundation = lc.max_iter_foundation;
  c.tol_reaction = lc.tol_reaction;
  c.tol_deflection = lc.tol_deflection;
  c.load_increment_factor = lc.load_increment_factor;
  c.min_increment_factor = lc.min_increment_factor;
  c.loading_kind = 1;
  c.equivalent_load = {0.0, 1.0e4, 0.0, 0.0, 0.0, 0.0};

  auto group = std::make_unique<GroupRunState>();
  auto report_state = std::make_unique<GroupReportState>();
  auto soil = std::make_unique<SoilRunState>();
  auto loads = std::make_unique<std::array<PileLoadTable, kMaxPileGroups>>();
  reset_envelopes_3d(*report_state, *model);
  group->analysed_cases = 1;
  ASSERT_EQ(
      solve_cap_equilibrium(*model, {*group, *report_state, *soil, *loads}, reports, {1, 1, 0}), 0);
  ASSERT_EQ(group->outcome, CapOutcome::completed);

  const double ei = 2.9e7 * 2549.4, k = 1000.0, ka = 1.0e5;
  const double b = std::pow(k / (4.0 * ei), 0.25);
  const double kyy = 4 * (4 * ei * b * b * b);
  const double kyt = 4 * (2 * ei * b * b);
  const double ktt = 4 * (2 * ei * b) + ka * 4 * 60.0 * 60.0;
  const double det = kyy * ktt - kyt * kyt;
  const Vector6& u = group->cap.displacement;
  EXPECT_NEAR(u[1], 1.0e4 * ktt / det, 5e-3 * 1.0e4 * ktt / det);
  EXPECT_NEAR(std::fabs(u[5]), 1.0e4 * kyt / det, 5e-3 * 1.0e4 * kyt / det);
  for (const std::size_t i : {0U, 2U, 3U, 4U}) EXPECT_NEAR(u[i], 0.0, 1e-9) << i;
}

// Under an embedded cap the input p-y curves give the passive resistance in front of the cap
// at the cap's lateral displacement where the pile meets it: p = 1000 y on the straight
// curves, with y the resultant of the two lateral head displacements.
TEST(CapOnWinklerPiles, EmbeddedCapReadsTheInputCurvesAtTheCapDisplacement) {
  std::string input = kWinklerInput;
  const std::string control = " 1 3 0 0 1 1 1 0 0 0 0 0";
  input.replace(input.find(control), control.size(), " 1 3 1 0 1 1 1 0 0 0 0 0");
  const auto model = prepared_model(input);
  ASSERT_EQ(model->input.control.cap_option, 1);
  model->current.max_iter_pile = 100;
  model->current.tol_deflection = 1.0e-8;
  model->current.loading_kind = 1;
  auto soil = std::make_unique<SoilRunState>();
  auto loads = std::make_unique<std::array<PileLoadTable, kMaxPileGroups>>();
  auto report_state = std::make_unique<GroupReportState>();
  auto last = std::make_unique<std::array<PileHeadForces, kMaxPileGroups>>();
  auto ws = std::make_unique<PileAnalysisWorkspace>();
  const SoilPileRun run{*soil, *loads, *report_state, 1, *last};
  SoilPileResponse response(*model, run, *ws);
  PileLocalForces forces;
  PileFailureFlags flags;
  ReportBuffer out;
  for (const Vector6& local :
       {Vector6{0.0, 0.3, 0.4, 0.0, 0.0, 0.0}, Vector6{0.0, -0.06, 0.08, 0.0, 0.0, 0.0}}) {
    ASSERT_EQ(response.respond(1, local, forces, flags, out), 0);
    EXPECT_NEAR(response.cap_soil().passive_resistance, 1000.0 * std::hypot(local[1], local[2]),
                1e-9);
  }
}

}  // namespace
}  // namespace tovek8
