// Tests of the case settings the driver fills from a load case or a combination.
#include <gtest/gtest.h>

#include "loadcases/run_load_cases.h"
#include "tests/loadcases/loadcases_fixture.h"

namespace tovek8 {
namespace {

using CaseSettingsTest = LoadCaseModelTest;

// The demand/capacity columns are off unless the reserved integer of case record 4 (or the
// first reserved integer of combination record 4) is 1.
TEST_F(CaseSettingsTest, DemandCapacitySwitchFromTheReservedIntegerOfRecord4) {
  struct Case {
    int value;
    int expected;
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 0}, Case{-1, 0}}) {
    load_case(1).reserved4 = c.value;
    fill_case_settings(*model_, 1);
    EXPECT_EQ(model_->current.demand_capacity_switch, c.expected) << c.value;

    LoadCombination& comb = combination(1, {{1, 1.0}});
    comb.reserved4 = {c.value, 0};
    fill_combination_settings(*model_, 1);
    EXPECT_EQ(model_->current.demand_capacity_switch, c.expected) << c.value;
    comb.reserved4 = {0, c.value};
    fill_combination_settings(*model_, 1);
    EXPECT_EQ(model_->current.demand_capacity_switch, 0) << c.value;
  }
}

}  // namespace
}  // namespace tovek8
