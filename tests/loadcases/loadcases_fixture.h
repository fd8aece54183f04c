// A small pile group for the load case tests: ten vertical piles of one property in 3D.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>

#include "loadcases/analysis_run.h"
#include "model/analysis_model.h"

namespace tovek8 {

inline constexpr double kDegree = 0.017453292519943295;  // radians per degree

class LoadCaseModelTest : public ::testing::Test {
 protected:
  // Ten piles at (0, 2p, -p) of property 1 (INC 4, length 8), vertical unless changed.
  void SetUp() override {
    model_ = std::make_unique<AnalysisModel>();
    run_ = std::make_unique<AnalysisRun>();
    set_shared_constants(*model_);
    in().control.analysis_type = 3;
    in().n_properties = 1;
    in().n_groups = 10;
    model_->work.n_piles = 10;
    model_->work.properties[0].inc = 4;
    model_->work.properties[0].length = 8.0;
    for (int p = 0; p < 10; ++p) {
      PileData& pile = model_->work.piles[p];
      pile.property = 1;
      pile.x = 0.0;
      pile.y = 2.0 * (p + 1);
      pile.z = -(p + 1.0);
      pile.beta = 90.0 * kDegree;
    }
  }

  void two_dimensional() { in().control.analysis_type = 2; }

  InputRecords& in() { return model_->input; }
  PileData& pile(int p) { return model_->work.piles[p - 1]; }
  const PileLoadTable& loads_of(int p) const { return run_->pile_loads.piles[p - 1]; }

  // Distributed-load set `number` with the (depth, load) points given.
  void set(int number, std::initializer_list<std::pair<double, double>> points) {
    in().n_distributed_load_sets = std::max(in().n_distributed_load_sets, number);
    DistributedLoadSet& s = in().distributed_load_sets[number - 1];
    s.n_points = 0;
    for (const auto& [depth, load] : points) {
      s.depth[s.n_points] = depth;
      s.load[s.n_points] = load;
      ++s.n_points;
    }
  }

  // Load case `k` (counted in the header), scale factor 1 unless changed.
  LoadCase& load_case(int k) {
    in().case_header.n_load_cases = std::max(in().case_header.n_load_cases, k);
    LoadCase& lc = in().load_cases[k - 1];
    if (lc.scale_factor == 0.0) lc.scale_factor = 1.0;
    return lc;
  }

  static ConcentratedLoad& add_point_load(LoadCase& lc) {
    return lc.concentrated[lc.n_concentrated++];
  }
  static DistributedLoad& add_line_load(LoadCase& lc) { return lc.distributed[lc.n_distributed++]; }

  // Combination `m` with the (case, factor) members given.
  LoadCombination& combination(int m, std::initializer_list<std::pair<int, double>> members) {
    in().combination_header.n_combinations = std::max(in().combination_header.n_combinations, m);
    LoadCombination& comb = in().combinations[m - 1];
    comb.n_members = 0;
    for (const auto& [c, factor] : members) {
      comb.member_case[comb.n_members] = c;
      comb.member_factor[comb.n_members] = factor;
      ++comb.n_members;
    }
    return comb;
  }

  std::unique_ptr<AnalysisModel> model_;
  std::unique_ptr<AnalysisRun> run_;
};

}  // namespace tovek8
