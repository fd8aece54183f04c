// Tests of the pile forces, group stiffness and cap equilibrium with piles of known response.
#include "group/cap_equilibrium.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "group/transforms.h"
#include "report/report_buffer.h"
#include "report/report_channels.h"

namespace tovek8 {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// Piles that are linear springs in their own axes: the forces a pile carries at its head are
// K_local times its local head displacement (axial, lateral y, lateral z, twist, rotations),
// so that the forces on the cap are -K_local times the displacement. A `softening` axial spring
// P = k a / (1 + |a| / a0) gives a pile with a bearing capacity k a0; a `yield` one is bilinear.
class SpringPiles : public PileResponse {
 public:
  Matrix6 k_local{};
  double softening = 0.0;  // a0; 0: linear
  double yield = 0.0;      // bilinear axial spring: slope k up to a_y, k / 10 beyond; 0: none
  std::function<void(int, const Vector6&, PileFailureFlags&)> on_respond;
  int fatal_status = 0;
  std::vector<int> printed;
  CapSoilState soil;

  int respond(int pile, const Vector6& local, PileLocalForces& f, PileFailureFlags& flags,
              ReportTarget& warnings) override {
    (void)warnings;
    if (on_respond) on_respond(pile, local, flags);
    if (fatal_status != 0) return fatal_status;
    const Vector6 k = multiply(k_local, local);
    f.axial = softening > 0.0 ? k[0] / (1.0 + std::fabs(local[0]) / softening) : k[0];
    if (yield > 0.0 && std::fabs(local[0]) > yield) {
      const double elastic = k_local[0][0] * yield;
      f.axial =
          std::copysign(elastic + 0.1 * k_local[0][0] * (std::fabs(local[0]) - yield), local[0]);
    }
    f.shear_y = k[1];
    f.shear_z = k[2];
    f.torque = k[3];
    f.moment_y = -k[4];
    f.moment_z = k[5];
    return 0;
  }
  void print(int pile, PileHeadResult& head, ReportTarget&) override {
    printed.push_back(pile);
    last_head = head;
  }
  CapSoilState cap_soil() const override { return soil; }
  PileHeadResult last_head;
};

Matrix6 diagonal(const Vector6& d) {
  Matrix6 m{};
  for (std::size_t i = 0; i < 6; ++i) m[i][i] = d[i];
  return m;
}

class CapFixture : public ::testing::Test {
 public:
  CapFixture() {
    model->input.control.analysis_type = 3;
    CurrentCaseSettings& c = model->current;
    c.tol_reaction = 1.0e-8;
    c.max_iter_foundation = 20;
    c.load_increment_factor = 1.0;
    c.min_increment_factor = 0.01;
    // Axial 1000, lateral 100, torsion 50, rotation 2000 per unit, with the lateral-rotation
    // coupling of a pile head (Vy with the rotation about z, Vz with the rotation about y).
    piles.k_local = diagonal({1000.0, 100.0, 100.0, 50.0, 2000.0, 2000.0});
    piles.k_local[1][5] = piles.k_local[5][1] = 150.0;
    piles.k_local[2][4] = piles.k_local[4][2] = -150.0;
  }
  void add_pile(double x, double y, double z, double alpha_deg = 0.0, double beta_deg = 90.0) {
    PileData& p = model->work.piles[model->work.n_piles++];
    p.x = x;
    p.y = y;
    p.z = z;
    p.alpha = alpha_deg * kDegree;
    p.beta = beta_deg * kDegree;
    p.pile_count = 1.0;
  }
  // Four vertical piles at (0, +-s, +-s), or battered outward at 80 degrees.
  void square_group(double s, bool battered) {
    for (const double y : {-s, s})
      for (const double z : {-s, s})
        add_pile(0.0, y, z, std::atan2(z, y) / kDegree, battered ? 80.0 : 90.0);
  }
  // A battered, unsymmetric group.
  void skew_group() {
    add_pile(0.0, -3.0, -1.0, 200.0, 78.0);
    add_pile(0.0, 2.0, -2.5, -30.0, 90.0);
    add_pile(0.5, 4.0, 3.0, 45.0, 82.0);
    add_pile(0.0, -1.0, 4.0, 100.0, 85.0);
    add_pile(0.0, 0.0, 0.0, 0.0, 90.0);
  }
  int solve() {
    reset_envelopes_3d(*report_state, *model);
    group->analysed_cases = 1;
    const CapAnalysisRun run{*group, *report_state, *soil, *loads};
    return solve_cap_equilibrium(*model, run, piles, out, nullptr, request);
  }
  // sum of T' R' K_local R T over the piles, the stiffness the piles oppose to the cap.
  Matrix6 assembled_stiffness() const {
    Matrix6 s{};
    for (int i = 0; i < model->work.n_piles; ++i) {
      const PileData& p = model->work.piles[i];
      const Matrix6 rt =
          multiply(global_to_local_rotation(p.alpha, p.beta), cap_to_head_transform(p.x, p.y, p.z));
      const Matrix6 k = multiply(multiply(transpose(rt), piles.k_local), rt);
      for (std::size_t a = 0; a < 6; ++a)
        for (std::size_t b = 0; b < 6; ++b) s[a][b] += k[a][b];
    }
    return s;
  }
  std::vector<std::string> lines(int unit) const { return out.lines_of(unit); }

  std::unique_ptr<AnalysisModel> model = std::make_unique<AnalysisModel>();
  std::unique_ptr<GroupRunState> group = std::make_unique<GroupRunState>();
  std::unique_ptr<GroupReportState> report_state = std::make_unique<GroupReportState>();
  std::unique_ptr<SoilRunState> soil = std::make_unique<SoilRunState>();
  std::unique_ptr<std::array<PileLoadTable, kMaxPileGroups>> loads =
      std::make_unique<std::array<PileLoadTable, kMaxPileGroups>>();
  SpringPiles piles;
  ReportBuffer out;
  CapAnalysisRequest request;
};

TEST_F(CapFixture, VerticalPileAtTheOriginPassesTheNegatedLocalForces) {
  add_pile(0.0, 0.0, 0.0);
  GroupEvaluation eval(*model, piles, out);
  const Vector6 d{0.1, 0.2, 0.3, 0.004, 0.005, 0.006};
  Vector6 f{};
  ASSERT_EQ(pile_forces(eval, 1, d, f), 0);
  const Vector6 k = multiply(piles.k_local, d);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(f[i], -k[i], 1e-12) << i;
  model->work.piles[0].pile_count = 3.0;
  ASSERT_EQ(pile_forces(eval, 1, d, f), 0);
  EXPECT_NEAR(f[0], -3.0 * k[0], 1e-12);
}

// The stiffness of a symmetric square of vertical linear piles, worked by hand: with the
// head position (0, y, z) the strain energy is ka (u1 + z u5 - y u6)^2 + kl (u2 - z u4)^2
// + kl (u3 + y u4)^2 + kt u4^2 + kr (u5^2 + u6^2) summed over the piles, so the group
// stiffness is diagonal: 4ka, 4kl, 4kl, 4kt + 8 kl s^2, 4ka s^2 + 4kr, 4ka s^2 + 4kr.
TEST_F(CapFixture, GroupStiffnessOfLinearPilesWorkedByHand) {
  piles.k_local = diagonal({1000.0, 100.0, 100.0, 50.0, 2000.0, 2000.0});
  const double s = 3.0;
  square_group(s, false);
  GroupEvaluation eval(*model, piles, out);
  Matrix6 k{};
  ASSERT_EQ(group_stiffness(eval, Vector6{}, k), 0);
  const Vector6 expected{4000.0,
                         400.0,
                         400.0,
                         200.0 + 800.0 * s * s,
                         4000.0 * s * s + 8000.0,
                         4000.0 * s * s + 8000.0};
  for (std::size_t i = 0; i < 6; ++i)
    for (std::size_t j = 0; j < 6; ++j)
      EXPECT_NEAR(-k[i][j], i == j ? expected[i] : 0.0, 1e-6 * expected[i]) << i << "," << j;
}

// One battered pile at the origin with only an axial spring: the stiffness is ka n n' with n
// the pile axis (sin b, cos a cos b, sin a cos b).
TEST_F(CapFixture, BatteredAxialSpringByHand) {
  piles.k_local = diagonal({1000.0, 0.0, 0.0, 0.0, 0.0, 0.0});
  add_pile(0.0, 0.0, 0.0, 30.0, 75.0);
  const double a = 30.0 * kDegree, b = 75.0 * kDegree;
  const std::array<double, 3> n{std::sin(b), std::cos(a) * std::cos(b), std::sin(a) * std::cos(b)};
  GroupEvaluation eval(*model, piles, out);
  Matrix6 k{};
  ASSERT_EQ(group_stiffness(eval, Vector6{}, k), 0);
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = 0; j < 3; ++j) EXPECT_NEAR(-k[i][j], 1000.0 * n[i] * n[j], 1e-6);
}

// Any group: the central differences reproduce sum T'R'KRT, at the origin and away from it.
TEST_F(CapFixture, GroupStiffnessEqualsTheAssembledStiffness) {
  skew_group();
  const Matrix6 s = assembled_stiffness();
  GroupEvaluation eval(*model, piles, out);
  for (const Vector6& u : {Vector6{}, Vector6{1e-3, -2e-3, 1e-3, 1e-4, -1e-4, 2e-5}}) {
    Matrix6 k{};
    ASSERT_EQ(group_stiffness(eval, u, k), 0);
    for (std::size_t i = 0; i < 6; ++i)
      for (std::size_t j = 0; j < 6; ++j)
        EXPECT_NEAR(-k[i][j], s[i][j], 1e-5 * (std::fabs(s[i][i]) + std::fabs(s[j][j])))
            << i << "," << j;
  }
}

// A group symmetric about the origin (vertical or battered outward) does not couple the
// vertical translation with the rotations about Y and Z.
TEST_F(CapFixture, SymmetricGroupHasNoVerticalRotationCoupling) {
  for (const bool battered : {false, true}) {
    model->work.n_piles = 0;
    square_group(2.5, battered);
    GroupEvaluation eval(*model, piles, out);
    Matrix6 k{};
    ASSERT_EQ(group_stiffness(eval, Vector6{}, k), 0);
    const double scale = std::fabs(k[0][0]);
    for (const std::size_t j : {4U, 5U}) {
      EXPECT_NEAR(k[0][j], 0.0, 1e-9 * scale) << battered;
      EXPECT_NEAR(k[j][0], 0.0, 1e-9 * scale) << battered;
    }
  }
}

// Newton on linear piles: the cap displacement is the direct stiffness solution S^-1 Q, and the
// pile forces balance the load.
TEST_F(CapFixture, LinearGroupMatchesTheDirectStiffnessSolution) {
  skew_group();
  model->current.equivalent_load = {5000.0, -300.0, 200.0, 150.0, -900.0, 400.0};
  ASSERT_EQ(solve(), 0);
  EXPECT_EQ(group->outcome, CapOutcome::completed);
  Matrix6 inverse = assembled_stiffness();
  ASSERT_TRUE(invert_matrix(inverse));
  const Vector6 expected = multiply(inverse, model->current.equivalent_load);
  const Vector6& u = group->cap.displacement;
  for (std::size_t i = 0; i < 6; ++i)
    EXPECT_NEAR(u[i], expected[i], 1e-9 * (1.0 + std::fabs(expected[i]))) << i;
  GroupEvaluation eval(*model, piles, out);
  Vector6 f{};
  ASSERT_EQ(group_forces(eval, u, f), 0);
  for (std::size_t i = 0; i < 6; ++i)
    EXPECT_NEAR(f[i] + model->current.equivalent_load[i], 0.0, 1e-6) << i;
  EXPECT_EQ(lines(kStatusUnit), std::vector<std::string>{"    1 ANALYSIS COMPLETED"});
  EXPECT_EQ(group->cap.iterations, 2);
  EXPECT_EQ(piles.printed, (std::vector<int>{1, 2, 3, 4, 5}));
}

// Nonlinear (softening) piles: every converged case is in equilibrium within the tolerance.
TEST_F(CapFixture, ConvergedNonlinearCasesAreInEquilibrium) {
  piles.softening = 0.5;  // capacity 500 per pile
  skew_group();
  model->current.load_increment_factor = 0.25;
  const std::array<Vector6, 3> loads{Vector6{1200.0, 50.0, -40.0, 10.0, 60.0, -30.0},
                                     Vector6{-500.0, 0.0, 0.0, 0.0, 0.0, 0.0},
                                     Vector6{2000.0, 300.0, 300.0, 0.0, -500.0, 500.0}};
  for (const Vector6& q : loads) {
    model->current.equivalent_load = q;
    out.clear();
    ASSERT_EQ(solve(), 0);
    ASSERT_EQ(group->outcome, CapOutcome::completed);
    GroupEvaluation eval(*model, piles, out);
    Vector6 f{};
    ASSERT_EQ(group_forces(eval, group->cap.displacement, f), 0);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(f[i] + q[i], 0.0, 1e-4 * (1 + std::fabs(q[0])));
  }
}

// Runtime lines of the steps: "     STEP     n, TCUR x, DTCUR y".
std::vector<std::string> step_lines(const std::vector<std::string>& runtime) {
  std::vector<std::string> steps;
  for (const auto& line : runtime)
    if (line.rfind("     STEP ", 0) == 0) steps.push_back(line);
  return steps;
}

TEST_F(CapFixture, LoadStepsOfThreeTenths) {
  skew_group();
  model->current.equivalent_load = {1000.0, 10.0, 0.0, 0.0, 0.0, 0.0};
  model->current.load_increment_factor = 0.3;
  ASSERT_EQ(solve(), 0);
  EXPECT_EQ(step_lines(lines(kRuntimeUnit)),
            (std::vector<std::string>{"     STEP     1, TCUR 0.3000    , DTCUR 0.3000    ",
                                      "     STEP     2, TCUR 0.6000    , DTCUR 0.3000    ",
                                      "     STEP     3, TCUR 0.9000    , DTCUR 0.3000    ",
                                      "     STEP     4, TCUR  1.000    , DTCUR 0.3000    "}));
  EXPECT_EQ(group->cap.load_factor, 1.0);
  EXPECT_EQ(group->cap.load, model->current.equivalent_load);
}

// A host follows the iteration in the runtime file: with every progress record the trace so
// far is handed to the system, while the report files are still open.
TEST_F(CapFixture, RuntimeTraceReachesItsFileWithEachProgressRecord) {
  skew_group();
  model->current.equivalent_load = {1000.0, 10.0, 0.0, 0.0, 0.0, 0.0};
  const std::string stem = ::testing::TempDir() + "tovek8_cap_trace_" +
                           std::to_string(::testing::UnitTest::GetInstance()->random_seed());
  ReportChannels channels(nullptr);
  ASSERT_TRUE(channels.open(kRuntimeUnit, stem + ".run"));
  channels.set_progress_path(stem + ".prg");
  reset_envelopes_3d(*report_state, *model);
  group->analysed_cases = 1;
  const CapAnalysisRun run{*group, *report_state, *soil, *loads};
  ASSERT_EQ(solve_cap_equilibrium(*model, run, piles, channels, &channels, request), 0);
  std::ifstream on_disk(stem + ".run");
  std::string text((std::istreambuf_iterator<char>(on_disk)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("     GLOBAL ITERATIONS"), std::string::npos);
  EXPECT_NE(text.find("     ITERATION    1, ErrDsp"), std::string::npos);
  channels.close_all();
  std::remove((stem + ".run").c_str());
  std::remove((stem + ".prg").c_str());
}

TEST_F(CapFixture, ZeroLoadConvergesAtTheSecondIteration) {
  skew_group();
  ASSERT_EQ(solve(), 0);
  EXPECT_EQ(group->outcome, CapOutcome::completed);
  EXPECT_EQ(group->cap.iterations, 2);
  EXPECT_EQ(group->cap.displacement, Vector6{});
}

// Bilinear piles that yield at 400 each (1600 for the group); a step is cut only when its
// iteration count exceeds the limit, so a limit of 1 allows two global iterations, and a step
// that crosses the yield needs three and is cut. Steps 0.5, then 1.0, 0.75, 0.625,
// 0.5625 fail, 0.53125 converges, 0.5625 and 0.546875 fail and the increment falls below the
// minimum. Table L and the pile reports are for the last converged step, 53.125 %, and the
// warning and the status line give that percentage.
TEST_F(CapFixture, PartialSolution) {
  piles.k_local = diagonal({1000.0, 100.0, 100.0, 50.0, 2000.0, 2000.0});
  piles.yield = 0.4;
  square_group(3.0, false);
  model->current.equivalent_load = {3000.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  model->current.max_iter_foundation = 1;
  model->current.load_increment_factor = 0.5;
  model->current.min_increment_factor = 0.01;
  ASSERT_EQ(solve(), 0);
  ASSERT_EQ(group->outcome, CapOutcome::partial);
  const double factor = group->cap.load_factor;
  EXPECT_EQ(factor, 0.53125);
  EXPECT_DOUBLE_EQ(group->cap.load[0], factor * 3000.0);
  // The displacement is that of the load reported.
  GroupEvaluation eval(*model, piles, out);
  Vector6 f{};
  ASSERT_EQ(group_forces(eval, group->cap.displacement, f), 0);
  EXPECT_NEAR(f[0] + factor * 3000.0, 0.0, 1e-3);
  const auto status = lines(kStatusUnit);
  ASSERT_EQ(status.size(), 1U);
  EXPECT_EQ(status[0], "    2 SOLUTION AT  53.     % OF THE TOTAL LOAD");
  const auto output = lines(kOutputUnit);
  bool warned = false;
  for (const auto& line : output)
    warned = warned || line == "       Tovek could not get a solution for 100% for the load";
  EXPECT_TRUE(warned);
  EXPECT_EQ(piles.printed.size(), 4U);
}

struct FailureCase {
  const char* name;
  std::function<void(CapFixture&)> set_up;
  CapOutcome outcome;
  const char* status_line;
};

TEST_F(CapFixture, FailuresGiveTheirStatusLineAndNoReports) {
  const FailureCase cases[] = {
      {"load far beyond capacity, first increment cut below the minimum",
       [](CapFixture& f) {
         f.piles.yield = 0.4;
         f.model->current.max_iter_foundation = 1;
         f.model->work.n_piles = 0;
         f.square_group(3.0, false);
         f.model->current.equivalent_load = {1.0e5, 0, 0, 0, 0, 0};
         f.model->current.min_increment_factor = 0.1;
       },
       CapOutcome::cap_not_converged, "    3 NO CONVERGENCE ON PILE CAP"},
      {"piles without stiffness",
       [](CapFixture& f) {
         f.piles.k_local = Matrix6{};
         f.model->current.equivalent_load = {100.0, 0, 0, 0, 0, 0};
       },
       CapOutcome::singular_stiffness, "    7 SINGULAR STIFFNESS MATRIX "},
      {"a pile that does not converge",
       [](CapFixture& f) {
         f.model->current.equivalent_load = {100.0, 0, 0, 0, 0, 0};
         f.piles.on_respond = [](int pile, const Vector6&, PileFailureFlags& flags) {
           if (pile == 2) flags.pile_not_converged = true;
         };
       },
       CapOutcome::piles_not_converged, "    6 NO CONVERGENCE ON PILES   "},
      {"the third pile beyond its load-settlement curve",
       [](CapFixture& f) {
         f.model->current.equivalent_load = {100.0, 0, 0, 0, 0, 0};
         f.piles.on_respond = [](int pile, const Vector6& local, PileFailureFlags& flags) {
           if (pile == 3 && local[0] > 0.01 && flags.curve_failure == CurveFailure::none) {
             flags.curve_failure = CurveFailure::bearing;
             flags.curve_failure_pile = pile;
           }
         };
       },
       CapOutcome::axial_torsional_failure, "    4 FAILURE IN BEARING, PILE GROUP    3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    model = std::make_unique<AnalysisModel>();
    piles = SpringPiles{};
    piles.k_local = diagonal({1000.0, 100.0, 100.0, 50.0, 2000.0, 2000.0});
    model->current.tol_reaction = 1.0e-8;
    model->current.max_iter_foundation = 20;
    model->current.load_increment_factor = 1.0;
    model->current.min_increment_factor = 0.01;
    skew_group();
    out.clear();
    c.set_up(*this);
    ASSERT_EQ(solve(), 0);
    EXPECT_EQ(group->outcome, c.outcome);
    EXPECT_EQ(lines(kStatusUnit), std::vector<std::string>{c.status_line});
    EXPECT_TRUE(lines(kResultsTableUnit).empty());  // no Table L, no Table M
    EXPECT_TRUE(piles.printed.empty());
  }
}

TEST_F(CapFixture, FatalPileStatusIsReturnedAtOnce) {
  skew_group();
  piles.fatal_status = 3;
  EXPECT_EQ(solve(), 3);
  EXPECT_TRUE(lines(kStatusUnit).empty());
}

// Increment factors that would never end the stepping are corrected with a warning.
TEST_F(CapFixture, IncrementFactorsOutsideTheirRangeAreCorrected) {
  struct Case {
    double factor, minimum;
    std::size_t warnings;
  };
  for (const Case c : {Case{0.0, 0.01, 1}, Case{1.5, 0.01, 1}, Case{-0.2, 0.0, 2},
                       Case{std::nan(""), -1.0, 2}, Case{0.5, 0.01, 0}}) {
    model->work.n_piles = 0;
    skew_group();
    model->current.equivalent_load = {1000.0, 0, 0, 0, 0, 0};
    model->current.load_increment_factor = c.factor;
    model->current.min_increment_factor = c.minimum;
    out.clear();
    ASSERT_EQ(solve(), 0);
    EXPECT_EQ(group->outcome, CapOutcome::completed) << c.factor;
    std::size_t warnings = 0;
    for (const auto& line : lines(kRuntimeUnit))
      warnings += line.find("** WARNING **") != std::string::npos;
    EXPECT_EQ(warnings, c.warnings) << c.factor << " " << c.minimum;
  }
}

// Degree-of-freedom pass of the stiffness estimation: the flexibility records, no reports.
TEST_F(CapFixture, DegreeOfFreedomModeWritesFlexibilityRecords) {
  skew_group();
  model->current.mode_word = 2;
  model->current.dof = 2;
  model->current.level_number = 3;
  model->current.equivalent_load = {0.0, 250.0, 0.0, 0.0, 0.0, 0.0};
  ASSERT_EQ(solve(), 0);
  EXPECT_EQ(lines(kStatusUnit), std::vector<std::string>{"    1 ANALYSIS COMPLETED"});
  EXPECT_EQ(lines(kScratchUnit12).size(), 2U);
  EXPECT_EQ(lines(kScratchUnit11).size(), 1U);
  EXPECT_TRUE(lines(kResultsTableUnit).empty());
  EXPECT_TRUE(piles.printed.empty());
}

// The printing pass reports each pile with its head values in both axes.
TEST_F(CapFixture, PrintingPassHeadValues) {
  add_pile(0.0, 2.0, 0.0, 0.0, 80.0);
  add_pile(0.0, -2.0, 0.0, 180.0, 80.0);
  model->current.equivalent_load = {500.0, 100.0, 0.0, 0.0, 0.0, 0.0};
  ASSERT_EQ(solve(), 0);
  ASSERT_EQ(piles.printed, (std::vector<int>{1, 2}));
  const PileHeadResult& head = piles.last_head;
  const PileData& p = model->work.piles[1];
  const Matrix6 r = global_to_local_rotation(p.alpha, p.beta);
  const Vector6 d = multiply(cap_to_head_transform(p.x, p.y, p.z), group->cap.displacement);
  EXPECT_EQ(head.global_displacement, d);
  EXPECT_EQ(head.local_displacement, multiply(r, d));
  const Vector6 k = multiply(piles.k_local, head.local_displacement);
  EXPECT_DOUBLE_EQ(head.local_reaction[0], k[0]);
  EXPECT_DOUBLE_EQ(head.local_reaction[4], k[4]);  // -My, My = -k[4]
  EXPECT_EQ(head.global_reaction, multiply_transposed(r, head.local_reaction));
  EXPECT_EQ(group->analysed_cases, 2);
}

// The embedded cap resists lateral movement with the passive soil in front of it.
TEST_F(CapFixture, EmbeddedCapPassiveForce) {
  add_pile(0.0, 0.0, 0.0);
  model->input.cap.cap_thickness = 2.0;
  piles.soil = {30.0, -5.0};  // p = 30 per length, cap base 5 below the ground
  GroupEvaluation eval(*model, piles, out);
  Vector6 f{};
  // Depth 5 > thickness 2: e = (5 - 2) 30 / 5 = 18, a = 0.5 2 (30 + 18) = 48,
  // b = 18 2 (1 - 0) + 0.5 2 (30 - 18) (2/3 - 0) = 36 + 8 = 44.
  ASSERT_EQ(cap_passive_force(eval, {0.0, 0.3, -0.1, 0, 0, 0}, f), 0);
  EXPECT_DOUBLE_EQ(f[1], -0.75 * 48.0);
  EXPECT_DOUBLE_EQ(f[5], 0.75 * 44.0);
  EXPECT_DOUBLE_EQ(f[2], 0.25 * 48.0);
  EXPECT_DOUBLE_EQ(f[4], 0.25 * 44.0);
  EXPECT_EQ(f[0], 0.0);
  ASSERT_EQ(cap_passive_force(eval, {0.2, 0.0, 0.0, 0.01, 0, 0}, f), 0);
  EXPECT_EQ(f, Vector6{});       // no lateral translation, no passive force
  piles.soil = {30.0, -1.0e-7};  // not below the ground
  ASSERT_EQ(cap_passive_force(eval, {0.0, 0.3, 0.0, 0, 0, 0}, f), 0);
  EXPECT_EQ(f, Vector6{});
}

}  // namespace
}  // namespace tovek8
