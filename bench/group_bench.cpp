// Speed of one load case of a large three-dimensional pile group: per global iteration of the
// cap and in all, for 100 and 2000 piles of 100 increments in layered clay and sand.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include <sys/resource.h>

#include "echo/echo_and_prepare.h"
#include "group/cap_equilibrium.h"
#include "loadcases/analysis_run.h"
#include "loadcases/equivalent_load.h"
#include "loadcases/run_load_cases.h"
#include "model/input_reader.h"
#include "report/report_channels.h"

namespace tovek8 {
namespace {

// Input of a rectangular group of 24-in pipe piles 72 in apart (3 diameters), 100 increments
// each, the outer rows battered 1:6 away from the centre, in soft clay over sand; one static
// load case with vertical and lateral load in both directions applied in one step.
std::string group_input(int n_piles) {
  const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n_piles))));
  std::ostringstream in;
  in << "Benchmark group of " << n_piles << " piles\nbenchmark\nCONTROL\n 1 3 0 0 0 1 1 1 0 0 0 0\n"
     << "CAP\n 216.0 216.0 48.0\nLOAD CASES\n 1 0 0 0\n 0 0 0 1 0 100 100\n"
     << " 1.0E-5 1.0E-5 1.0 0.1\nBenchmark case\n 0 0 0 0 0 0 0\n 0 0 1.0 0\n 1\n"
     << ' ' << 1.0e5 * n_piles << ' ' << 2.0e3 * n_piles << " 0.0 " << 1.0e3 * n_piles
     << " 0.0 0.0 -60.0 0.0 0.0\n 0\n 0\nLOAD COMBINATIONS\n 0 0 0 0\nSETS\n 0\nPILE GROUPS\n "
     << n_piles << '\n';
  const int rows = (n_piles + columns - 1) / columns;
  for (int i = 0; i < n_piles; ++i) {
    const int r = i / columns, c = i % columns;
    const double y = 72.0 * (r - 0.5 * (rows - 1)), z = 72.0 * (c - 0.5 * (columns - 1));
    const bool outer = r == 0 || r == rows - 1;
    in << " 2 2 1 -1 1 1\n 0.0 0.0 1.0 1.0 1.0 1.0 1.0\n 0.0 " << y << ' ' << z << ' '
       << (y < 0 ? 180.0 : 0.0) << ' ' << (outer ? 80.5377 : 90.0) << " 12.0\n";
  }
  in << "PILE PROPERTIES\n 1\n 1 1\n 100 960.0 2.9E7 1\n 0.0 960.0 1 0 0\n"
     << "CROSS SECTIONS\n 1\n 1 1 1\n \"PIPE 24 x 0.5\"\n 24.0 23.0 0.0 0.0 0.0 0.0 0.0 0.0\n"
     << " 1.15E7 36.91 2549.4 2549.4 0.0 5.8636E10 1.3808E7 5.5365E5 0.0 0.0\n"
     << "SOIL LAYERS\n 2\n 1 1\n 12.0 252.0\n 2 9\n"
     << " 0.0174 2.78 0.0 0.0 0.0 0.02 0.0 0.0 0.0\n 0.0174 5.56 0.0 0.0 0.0 0.02 0.0 0.0 0.0\n"
     << " 2 4\n 252.0 1200.0\n 2 9\n 0.0347 0.0 34.0 60.0 0.0 0.0 0.0 0.0 0.0\n"
     << " 0.0347 0.0 34.0 60.0 0.0 0.0 0.0 0.0 0.0\n"
     << "LOAD-SETTLEMENT CURVES\n 1\n 1 7\n -4.0E5 -2.0\n -3.0E5 -0.5\n 0.0 0.0\n 4.0E5 0.5\n"
     << " 8.0E5 2.0\n 9.0E5 10.0\n 9.5E5 100.0\n"
     << "TORQUE-ROTATION CURVES\n 1\n 1 5\n -1.0E7 -1.0\n -5.0E6 -0.01\n 0.0 0.0\n"
     << " 5.0E6 0.01\n 1.0E7 1.0\n";
  return in.str();
}

// Peak resident memory of the process so far, in megabytes.
double peak_memory_mb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// One load case of the whole group, from the prepared model: the cap iteration to equilibrium
// and the printing pass (reports dropped: no file is open).
void BM_GroupLoadCase(benchmark::State& state) {
  const int n_piles = static_cast<int>(state.range(0));
  const auto model = std::make_unique<AnalysisModel>();
  ReportChannels reports(nullptr);
  set_shared_constants(*model);
  read_input_file(*model, reports, "bench.dat", group_input(n_piles));
  int status = 0;
  echo_and_prepare(*model, reports, status);
  if (status != 0) {
    state.SkipWithError("preparation failed");
    return;
  }
  fill_case_settings(*model, 1);
  case_equivalent_load(*model, 1);
  const auto run = std::make_unique<AnalysisRun>();
  reset_envelopes_3d(run->group_reports, *model);
  run->group.analysed_cases = 1;
  const CapAnalysisRun cap_run{run->group, run->group_reports, run->soil, run->pile_loads.piles};
  int iterations = 0;
  for (auto _ : state) {
    status = solve_cap_equilibrium(*model, cap_run, reports, {1, 1, 0});
    iterations = run->group.cap.iterations;
    if (status != 0 || run->group.outcome != CapOutcome::completed) {
      state.SkipWithError("the load case did not converge");
      return;
    }
  }
  state.counters["global_iterations"] = iterations;
  state.counters["s_per_global_iteration"] = benchmark::Counter(
      static_cast<double>(iterations),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["peak_MB"] = peak_memory_mb();
}
BENCHMARK(BM_GroupLoadCase)
    ->Arg(100)
    ->Arg(2000)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
}  // namespace tovek8
