// Speed of the group result reports: the printing pass of every pile and the summary over piles.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "group/group_reports.h"

namespace tovek8 {
namespace {

// Drops finished lines, so only the formatting and the scratch file are measured.
class DiscardTarget : public ReportTarget {
 public:
  LineSink& sink(int) override { return sink_; }

 private:
  class Sink : public LineSink {
   public:
    OpenLine& open_line() override { return line; }
    void finish_line() override {
      benchmark::DoNotOptimize(line.text.data());
      line.text.clear();
      line.pending_blanks = 0;
      line.open = false;
    }
    OpenLine line;
  };
  Sink sink_;
};

// A group of n piles of 100 increments: every pile's head block, profile (results table file,
// scratch records, trackers) and then the summary read back from the scratch file.
void BM_PrintingPassAndSummary(benchmark::State& state) {
  const int n_piles = static_cast<int>(state.range(0));
  auto model = std::make_unique<AnalysisModel>();
  set_unit_labels(*model, 1);
  model->work.n_piles = n_piles;
  model->work.properties[0].inc = kMaxIncrements;
  model->work.properties[0].length = 1200.0;
  for (int p = 0; p < n_piles; ++p) model->work.piles[static_cast<std::size_t>(p)].property = 1;
  model->current.print_option = 1;
  model->files.pile_results_scratch =
      (std::filesystem::temp_directory_path() /
       ("tovek8_bench_pile_results_" + std::to_string(::getpid())))
          .string();
  auto reports = std::make_unique<GroupReportState>();
  reset_envelopes_3d(*reports, *model);
  DiscardTarget out;
  PileProfileTable profile;
  PileHeadResult head;
  int analysed = 1;
  for (auto _ : state) {
    open_pile_results(*reports, *model);
    for (int pile = 1; pile <= n_piles; ++pile) {
      profile.n_nodes = kMaxNodes;
      profile.h = 12.0;
      for (int c = 0; c < kProfileColumns; ++c)
        for (int k = 0; k < kMaxNodes; ++k)
          profile.value[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)] =
              (c + 1) * (k - 40) * 1.0e-3 * pile;
      head.head_stress = 1.0e4 + pile;
      report_pile_printing_pass(out, *reports, *model, analysed, pile, head, profile);
    }
    write_pile_summary(out, *reports, *model, n_piles, false);
    ++analysed;
  }
  reports->pile_results.close(true);
  state.SetItemsProcessed(state.iterations() * n_piles);
}
BENCHMARK(BM_PrintingPassAndSummary)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovek8
