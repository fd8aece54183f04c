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

TEST(RunGolden, TwoPileGroupUnderARigidCapGivesItsReportsLineForLine) {
  ScratchDir dir;
  fs::copy_file(golden("two_piles.dat"), dir / "two_piles.dat");
  write_file(dir / "Names.dat",
             "1.0.0\nGolden report test\nTwo piles\ntwo_piles.dat\ntwo_piles.out\n"
             "two_piles.sum\ntwo_piles.plt\ntwo_piles.run\ntwo_piles.sta\ntwo_piles.tbl\n"
             "two_piles.prg\ntwo_piles.axl\ntwo_piles.sc1\ntwo_piles.sc2\ntwo_piles.sc3\n");
  std::FILE* console = std::tmpfile();
  ASSERT_NE(console, nullptr);
  const int status =
      run_analysis(dir.path().string(), RunOptions{console, LocalDateTime{2026, 12, 13, 9, 30, 0}});
  std::fclose(console);
  EXPECT_EQ(status, 0);
  for (const char* ext : {"out", "sum", "tbl", "sta", "run", "plt", "axl"}) {
    SCOPED_TRACE(ext);
    const std::string name = std::string("two_piles.") + ext;
    const std::string expected = read_file(golden(name + ".expected"));
    ASSERT_FALSE(expected.empty()) << "no expected file for " << name;
    expect_same_lines(lines_of(read_file(dir / name)), lines_of(expected));
  }
}

}  // namespace
}  // namespace tovek8
