// Speed of the pile results scratch file: four records per pile written, then read back.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>

#include "platform/scratch_file.h"

namespace tovek8 {
namespace {

// One load case of a group of 2000 piles: a head record of 13 values and three profile
// records per pile, written through the stream buffer and read back into fixed storage.
void BM_PileResultsScratchFile(benchmark::State& state) {
  const std::string path =
      (std::filesystem::temp_directory_path() / "tovek8_bench_scratch.sc3").string();
  constexpr int kPiles = 2000;
  ScratchFile file;
  if (!file.open(path)) {
    state.SkipWithError("cannot create the scratch file");
    return;
  }
  std::array<double, 102> record{};
  for (auto _ : state) {
    file.rewind();
    for (int pile = 0; pile < kPiles; ++pile) {
      record[0] = pile;
      file.write_record(std::span<const double>(record.data(), 13));
      for (int r = 0; r < 3; ++r) file.write_record(std::span<const double>(record.data(), 101));
    }
    file.rewind();
    double sum = 0.0;
    for (int i = 0; i < 4 * kPiles; ++i) {
      const auto n = file.read_record(record);
      if (n) sum += record[0];
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 4 * kPiles * 2);
  file.close(true);
}
BENCHMARK(BM_PileResultsScratchFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovek8
