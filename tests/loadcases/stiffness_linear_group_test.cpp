// The stiffness estimated through the cap analysis of a group of linear piles against the group
// stiffness.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "group/cap_equilibrium.h"
#include "group/group_reports.h"
#include "group/pile_analysis.h"
#include "group/transforms.h"
#include "loadcases/stiffness_estimation.h"
#include "tests/test_support.h"

namespace tovek8 {
namespace {

// Converts the angles of the pile table, given in degrees, to the radians stored in alpha and
// beta.
constexpr double kDegree = std::numbers::pi / 180.0;

// Piles that are linear springs in their own axes: head forces = K_local x local displacement.
class LinearPiles : public PileResponse {
 public:
  // Zero until the test fills it; respond multiplies it into each pile's local displacement
  // vector.
  Matrix6 k_local{};
  // Ignores the pile index, the failure flags and the report target and always returns 0; the
  // fifth product goes into moment_y with its sign reversed, and the other five go in as they
  // come.
  int respond(int, const Vector6& local, PileLocalForces& f, PileFailureFlags&,
              ReportTarget&) override {
    const Vector6 k = multiply(k_local, local);
    f.axial = k[0];
    f.shear_y = k[1];
    f.shear_z = k[2];
    f.torque = k[3];
    f.moment_y = -k[4];
    f.moment_z = k[5];
    return 0;
  }
};

TEST(StiffnessOfLinearGroup, EstimatedStiffnessEqualsTheGroupStiffnessAssembledDirectly) {
  test_support::ScratchDir dir;
  auto model = std::make_unique<AnalysisModel>();
  set_unit_labels(*model, 1);
  // Type 3 is the three-dimensional analysis; both stiffness options are set on the first load
  // case, which is the one the estimate runs.
  model->input.control.analysis_type = 3;
  model->files.case_scratch = (dir / "case.scr").string();
  model->files.combination_scratch = (dir / "comb.scr").string();
  LoadCase& lc = model->input.load_cases[0];
  lc.stiffness_option = 1;
  lc.cap_stiffness_option = 1;
  CurrentCaseSettings& c = model->current;
  // A tight reaction tolerance; the two load levels 0.5 and 1.0 give the two tables counted at the
  // end.
  c.tol_reaction = 1.0e-10;
  c.max_iter_foundation = 20;
  c.load_increment_factor = 1.0;
  c.min_increment_factor = 0.01;
  c.n_load_levels = 2;
  c.load_levels = {0.5, 1.0};
  // A battered, unsymmetric group of five piles.
  const std::array<std::array<double, 5>, 5> piles{{{0.0, -30.0, -10.0, 200.0, 78.0},
                                                    {0.0, 20.0, -25.0, -30.0, 90.0},
                                                    {5.0, 40.0, 30.0, 45.0, 82.0},
                                                    {0.0, -10.0, 40.0, 100.0, 85.0},
                                                    {0.0, 0.0, 0.0, 0.0, 90.0}}};
  // Each row gives x, y, z and the two angles in degrees; n_piles counts up from zero as each pile
  // is added, ending at five.
  for (const auto& p : piles) {
    PileData& pile = model->work.piles[static_cast<std::size_t>(model->work.n_piles++)];
    pile.x = p[0];
    pile.y = p[1];
    pile.z = p[2];
    pile.alpha = p[3] * kDegree;
    pile.beta = p[4] * kDegree;
    pile.pile_count = 1.0;
  }
  LinearPiles response;
  response.k_local[0][0] = 1.0e6;
  response.k_local[1][1] = response.k_local[2][2] = 2.0e4;
  response.k_local[3][3] = 5.0e6;
  response.k_local[4][4] = response.k_local[5][5] = 8.0e7;
  // The couplings are symmetric: shear y with moment z, and shear z with moment y with the
  // opposite sign.
  response.k_local[1][5] = response.k_local[5][1] = 6.0e5;
  response.k_local[2][4] = response.k_local[4][2] = -6.0e5;

  ReportChannels reports;
  const std::string results_path = (dir / "results.txt").string();
  ASSERT_TRUE(reports.open(kResultsTableUnit, results_path));
  auto group = std::make_unique<GroupRunState>();
  GroupReportState report_state;
  auto soil = std::make_unique<SoilRunState>();
  auto loads = std::make_unique<std::array<PileLoadTable, kMaxPileGroups>>();
  const CapAnalysisRun run{*group, report_state, *soil, *loads};
  const CapAnalysisRequest request{1, 1, 0};
  const std::array<double, 6> saved{2.0e5, 3.0e4, -2.0e4, 1.0e6, -4.0e6, 5.0e6};
  int analyses = 0;
  // Seven passes numbered 1 to 7 of 7, each given the same saved vector; every pass must return 0,
  // and any of them may run the cap analysis through the callback.
  for (int pass = 1; pass <= 7; ++pass)
    ASSERT_EQ(estimate_foundation_stiffness(*model, reports, saved, 1, pass, 7,
                                            [&] {
                                              ++analyses;
                                              return solve_cap_equilibrium(
                                                  *model, run, response, reports, nullptr, request);
                                            }),
              0);
  // Over all seven passes the callback ran the cap analysis twelve times.
  EXPECT_EQ(analyses, 12);
  // Closed so the table file is read back whole below.
  reports.close(kResultsTableUnit);

  // The group stiffness is the derivative of the pile forces on the cap, dF/du = -K.
  ReportBuffer ignored;
  // With linear piles the stiffness does not depend on the displacement, so the zero vector serves
  // as the evaluation point.
  GroupEvaluation eval(*model, response, ignored);
  Matrix6 k{};
  ASSERT_EQ(group_stiffness(eval, Vector6{}, k), 0);
  for (auto& row : k)
    for (double& v : row) v = -v;

  // The full rows of each level in the results table file: "N:" line, diagonal row, 6 rows.
  const std::vector<std::string> lines =
      test_support::lines_of(test_support::read_file(results_path));
  int levels = 0;
  // The i + 7 < size bound keeps the diagonal row and the six matrix rows after an "N:" line
  // inside the file; the header must start at column 4 to count.
  for (std::size_t i = 0; i + 7 < lines.size(); ++i) {
    if (lines[i].find("   N:") != 4) continue;
    ++levels;
    for (std::size_t r = 0; r < 6; ++r) {
      // Matrix rows start two lines after the "N:" line, skipping the diagonal row; each begins
      // with its degree of freedom, 1 to 6.
      std::istringstream row(lines[i + 2 + r]);
      int dof = 0;
      row >> dof;
      EXPECT_EQ(dof, static_cast<int>(r + 1));
      for (std::size_t col = 0; col < 6; ++col) {
        double v = 0.0;
        row >> v;
        // The tolerance scales with the two diagonal terms, so each entry is judged on the size of
        // its row and column: for diagonals of 1e6 and 8e7 the scale is about 8.9e6 and the
        // tolerance about 8.9.
        const double scale = std::sqrt(std::fabs(k[r][r] * k[col][col]));
        EXPECT_NEAR(v, k[r][col], 1e-6 * scale) << "row " << r << " column " << col;
      }
    }
  }
  // One table for each of the two load levels.
  EXPECT_EQ(levels, 2);
}

}  // namespace
}  // namespace tovek8
