// The work of one global cap iteration allocates nothing once its workspace is sized: every
// pile's analysis (axial and torsional lookups, node placement, p-y curves of clay and sand,
// the laterally loaded pile solver), the group forces and the group stiffness.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "group/pile_analysis.h"
#include "group/prepare_piles.h"
#include "group/soil_pile_response.h"
#include "model/input_reader.h"
#include "pile/prepare_properties.h"
#include "report/report_buffer.h"
#include "soil/prepare_soil.h"

#include "tests/allocation_counter.h"

namespace tovek8 {
namespace {

// A vertical and a battered pile of 30 increments in soft clay over sand, with user
// load-settlement and torque-rotation curves and p-y curves generated from the soil.
constexpr const char* kInput = R"(Hot paths
test
CONTROL
 1 3 0 0 0 1 1 1 0 0 0 0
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
 0.0 0.0 1.0 1.0 1.0 1.0 1.0
 0.0 -36.0 0.0 0.0 90.0 12.0
 2 2 1 -1 1 1
 0.0 0.0 1.0 1.0 1.0 1.0 1.0
 0.0 36.0 0.0 0.0 80.5377 12.0
PILE PROPERTIES
 1
 1 1
 30 600.0 2.9E7 1
 0.0 600.0 1 0 0
CROSS SECTIONS
 1
 1 1 1
 "PIPE 24 x 0.5"
 24.0 23.0 0.0 0.0 0.0 0.0 0.0 0.0
 1.15E7 36.91 2549.4 2549.4 0.0 5.8636E10 1.3808E7 5.5365E5 0.0 0.0
SOIL LAYERS
 2
 1 1
 12.0 252.0
 2 9
 0.0174 2.78 0.0 0.0 0.0 0.02 0.0 0.0 0.0
 0.0174 5.56 0.0 0.0 0.0 0.02 0.0 0.0 0.0
 2 4
 252.0 1200.0
 2 9
 0.0347 0.0 34.0 60.0 0.0 0.0 0.0 0.0 0.0
 0.0347 0.0 34.0 60.0 0.0 0.0 0.0 0.0 0.0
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

TEST(HotPaths, OneCapIterationAllocatesNothing) {
  auto model = std::make_unique<AnalysisModel>();
  ReportChannels none(nullptr);
  set_shared_constants(*model);
  read_input_file(*model, none, "hot.dat", kInput);
  prepare_pile_table(*model);
  prepare_property_tables(*model);
  prepare_soil_profile(*model);
  model->current.max_iter_pile = 100;
  model->current.tol_deflection = 1.0e-6;
  model->current.loading_kind = 0;  // cyclic, 100 cycles
  model->current.n_cycles = 100.0;

  auto soil = std::make_unique<SoilRunState>();
  auto loads = std::make_unique<std::array<PileLoadTable, kMaxPileGroups>>();
  auto report_state = std::make_unique<GroupReportState>();
  auto last = std::make_unique<std::array<PileHeadForces, kMaxPileGroups>>();
  auto ws = std::make_unique<PileAnalysisWorkspace>();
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

}  // namespace
}  // namespace tovek8
