// Golden reports of a whole run of a small group: two 24-in pipe piles, one vertical and one
// battered, under a rigid cap in soft clay over sand, one static case with the profiles
// printed every fifth node and the demand/capacity columns asked for. Every report file the
// host reads is compared line by line with a checked-in file, reviewed against its layouts
// and against statics when it was first written.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "run/entry.h"

#include "tests/test_support.h"

namespace tovek8 {
namespace {

using namespace tovek8::test_support;
namespace fs = std::filesystem;

fs::path golden(const std::string& name) {
  return fs::path(TOVEK8_TEST_DATA_DIR) / "run" / "golden" / name;
}

// One whole run of `input` in a scratch folder, the date fixed; each report the host reads is
// compared with <stem>.<ext>.expected.
struct GoldenRun {
  const char* description;
  fs::path input;
  const char* stem;
};

class RunGolden : public ::testing::TestWithParam<GoldenRun> {};

TEST_P(RunGolden, EveryReportLineForLine) {
  const GoldenRun& run = GetParam();
  ScratchDir dir;
  const std::string stem = run.stem;
  fs::copy_file(run.input, dir / (stem + ".dat"));
  std::string names =
      "1.0.0\nGolden report test\n" + std::string(run.description) + "\n" + stem + ".dat\n";
  for (const char* ext :
       {"out", "sum", "plt", "run", "sta", "tbl", "prg", "axl", "sc1", "sc2", "sc3"})
    names += stem + "." + ext + "\n";
  write_file(dir / "Names.dat", names);
  std::FILE* console = std::tmpfile();
  ASSERT_NE(console, nullptr);
  const int status =
      run_analysis(dir.path().string(), RunOptions{console, LocalDateTime{2026, 12, 13, 9, 30, 0}});
  std::fclose(console);
  EXPECT_EQ(status, 0);
  for (const char* ext : {"out", "sum", "tbl", "sta", "run", "plt", "axl"}) {
    SCOPED_TRACE(ext);
    const std::string name = stem + "." + ext;
    const std::string expected = read_file(golden(name + ".expected"));
    ASSERT_FALSE(expected.empty()) << "no expected file for " << name;
    expect_same_lines(lines_of(read_file(dir / name)), lines_of(expected));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Groups, RunGolden,
    ::testing::Values(
        // Two piles, one battered, rigid cap, soft clay over sand, one static case with its
        // envelopes, profiles every 5th node with the demand/capacity columns.
        GoldenRun{"Two piles", golden("two_piles.dat"), "two_piles"},
        // The bundled embedded-cap example: passive resistance of the cap, stiff clay, sand
        // and weak rock, a cyclic case stepped in halves, a combination printed along the
        // piles, printed p-y curves.
        GoldenRun{"Embedded cap example",
                  fs::path(TOVEK8_EXAMPLES_DIR) / "embedded_cap" / "embedded_cap.dat",
                  "embedded_cap"}),
    [](const ::testing::TestParamInfo<GoldenRun>& info) { return std::string(info.param.stem); });

}  // namespace
}  // namespace tovek8
