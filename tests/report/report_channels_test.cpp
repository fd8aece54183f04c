// Report channels: files bound to units, open lines kept across writes, closing and flushing.
#include "report/report_channels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/fatal_error.h"

#include "tests/test_support.h"

namespace tovek8 {
namespace {

using namespace tovek8::test_support;

namespace fs = std::filesystem;

class ReportChannelsTest : public ::testing::Test {
 protected:
  void append(int unit, std::string_view text) { reports_.sink(unit).open_line().text += text; }
  ScratchDir dir_;
  ReportChannels reports_{nullptr};
};

TEST_F(ReportChannelsTest, LinesGoToTheFileOfTheirUnit) {
  ASSERT_TRUE(reports_.open(kOutputUnit, (dir_ / "a.out").string()));
  ASSERT_TRUE(reports_.open(kRuntimeUnit, (dir_ / "a.run").string()));
  append(kOutputUnit, "first");
  reports_.sink(kOutputUnit).finish_line();
  append(kRuntimeUnit, "log");
  reports_.sink(kRuntimeUnit).finish_line();
  append(kOutputUnit, "second");
  reports_.sink(kOutputUnit).finish_line();
  reports_.close_all();
  EXPECT_EQ(read_file(dir_ / "a.out"), "first\nsecond\n");
  EXPECT_EQ(read_file(dir_ / "a.run"), "log\n");
}

TEST_F(ReportChannelsTest, CloseEndsAnOpenLineAndFlushMakesLinesVisible) {
  ASSERT_TRUE(reports_.open(kRuntimeUnit, (dir_ / "a.run").string()));
  append(kRuntimeUnit, "done");
  reports_.sink(kRuntimeUnit).finish_line();
  EXPECT_TRUE(reports_.flush_unit(kRuntimeUnit));
  EXPECT_EQ(read_file(dir_ / "a.run"), "done\n") << "visible to a reader while the run goes on";
  append(kRuntimeUnit, "open line");
  reports_.sink(kRuntimeUnit).open_line().open = true;
  reports_.close(kRuntimeUnit);
  EXPECT_FALSE(reports_.is_open(kRuntimeUnit));
  EXPECT_EQ(read_file(dir_ / "a.run"), "done\nopen line\n");
  reports_.close(kRuntimeUnit);  // closing twice is harmless
}

TEST_F(ReportChannelsTest, AppendModeAndReopeningReplace) {
  const std::string path = (dir_ / "a.prg").string();
  ASSERT_TRUE(reports_.open(kProgressUnit, path));
  append(kProgressUnit, "one");
  reports_.sink(kProgressUnit).finish_line();
  reports_.close(kProgressUnit);
  ASSERT_TRUE(reports_.open(kProgressUnit, path, /*append=*/true));
  append(kProgressUnit, "two");
  reports_.sink(kProgressUnit).finish_line();
  reports_.close(kProgressUnit);
  EXPECT_EQ(read_file(path), "one\ntwo\n");
  ASSERT_TRUE(reports_.open(kProgressUnit, path));
  append(kProgressUnit, "latest");
  reports_.close(kProgressUnit);
  EXPECT_EQ(read_file(path), "latest\n");
}

TEST_F(ReportChannelsTest, UnopenableFilesAndUnopenedUnits) {
  EXPECT_FALSE(reports_.open(kProgressUnit, (dir_ / "missing" / "a.prg").string()));
  EXPECT_FALSE(reports_.open(kProgressUnit, ""));
  EXPECT_FALSE(reports_.is_open(kProgressUnit));
  EXPECT_FALSE(reports_.flush_unit(kProgressUnit));
  append(kProgressUnit, "dropped");
  reports_.sink(kProgressUnit).finish_line();  // a unit that is not open drops its lines
  EXPECT_TRUE(reports_.sink(kProgressUnit).open_line().text.empty());
}

// A full disk (/dev/full): the first line that cannot be written to a report file ends the
// run with the file named; the close of a file whose last lines were still buffered fails.
TEST_F(ReportChannelsTest, AFailedWriteToAReportFileIsFatalAndTheCloseReportsIt) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  ASSERT_TRUE(reports_.open(kOutputUnit, "/dev/full"));
  const std::string line(100, 'x');
  int status = 0;
  std::string message;
  try {
    for (int i = 0; i < 10000; ++i) {
      append(kOutputUnit, line);
      reports_.sink(kOutputUnit).finish_line();
    }
  } catch (const FatalRunError& e) {
    status = e.status();
    message = e.what();
  }
  EXPECT_EQ(status, kStatusWriteFailed);
  EXPECT_EQ(message, "/dev/full: cannot write the output file: No space left on device");
  // Later lines are dropped without a second error; the close reports the failure.
  append(kOutputUnit, line);
  EXPECT_NO_THROW(reports_.sink(kOutputUnit).finish_line());
  EXPECT_FALSE(reports_.close(kOutputUnit));
  EXPECT_EQ(reports_.write_error(kOutputUnit), message);
  EXPECT_TRUE(reports_.close(kOutputUnit)) << "closing a closed unit is harmless";

  // A few lines stay in the buffer: the check before completion, and the close, fail.
  ASSERT_TRUE(reports_.open(kStatusUnit, "/dev/full"));
  append(kStatusUnit, "    1 ANALYSIS COMPLETED");
  reports_.sink(kStatusUnit).finish_line();
  try {
    reports_.check_written();
    ADD_FAILURE() << "the check must fail";
  } catch (const FatalRunError& e) {
    EXPECT_EQ(e.status(), kStatusWriteFailed);
    EXPECT_STREQ(e.what(), "/dev/full: cannot write the status file: No space left on device");
  }
  EXPECT_FALSE(reports_.close(kStatusUnit));

  ASSERT_TRUE(reports_.open(kSummaryUnit, "/dev/full"));
  append(kSummaryUnit, "summary");
  reports_.sink(kSummaryUnit).finish_line();
  EXPECT_FALSE(reports_.close(kSummaryUnit)) << "the buffered line fails at the close";
}

// The progress file is optional and the console is not a report file: failures are silent.
TEST_F(ReportChannelsTest, FailedWritesToTheProgressFileAndTheConsoleAreSilent) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  ASSERT_TRUE(reports_.open(kProgressUnit, "/dev/full"));
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  std::setvbuf(full, nullptr, _IONBF, 0);
  ReportChannels console(full);
  for (int i = 0; i < 200; ++i) {
    append(kProgressUnit, std::string(100, 'p'));
    EXPECT_NO_THROW(reports_.sink(kProgressUnit).finish_line());
    console.sink(kConsole).open_line().text += "console line";
    EXPECT_NO_THROW(console.sink(kConsole).finish_line());
  }
  EXPECT_NO_THROW(reports_.check_written());
  reports_.close(kProgressUnit);
  std::fclose(full);
}

}  // namespace
}  // namespace tovek8
