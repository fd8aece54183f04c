// The tovek8 executable end to end: the example run, --names, --help and wrong arguments.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/fatal_error.h"

#include "tests/test_support.h"

namespace {

using namespace tovek8::test_support;

namespace fs = std::filesystem;

class HostRunTest : public ::testing::Test {
 protected:
  // Runs the host with `args`; stdout and stderr go to files in the test directory.
  int host(const std::string& args) {
    const std::string command = std::string(TOVEK8_HOST_PATH) + " " + args + " >" +
                                (dir_ / "stdout").string() + " 2>" + (dir_ / "stderr").string();
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  ScratchDir dir_;
};

TEST_F(HostRunTest, RunsTheExampleAndListsItsReports) {
  const fs::path out = dir_ / "out";
  ASSERT_EQ(host(std::string(TOVEK8_EXAMPLES_DIR) + "/group3x3/group3x3.dat -o " + out.string()), 0)
      << read_file(dir_ / "stderr");
  for (const char* ext : {".out", ".sum", ".plt", ".run", ".sta", ".tbl", ".prg", ".axl"})
    EXPECT_TRUE(fs::exists(out / (std::string("group3x3") + ext))) << ext;
  EXPECT_NE(read_file(out / "group3x3.out").find("INPUT INFORMATION"), std::string::npos);
  EXPECT_NE(
      read_file(dir_ / "stdout").find("  output file: " + (out / "group3x3.out").string() + "\n"),
      std::string::npos);

  // The Names.dat it wrote runs again the way a graphical host runs the engine.
  fs::remove(out / "group3x3.out");
  EXPECT_EQ(host("--names " + out.string()), 0);
  EXPECT_NE(read_file(out / "group3x3.out").find("INPUT INFORMATION"), std::string::npos);
}

// Runs `command` through the shell with its standard error on a terminal (a pseudo-terminal),
// as the host's progress display needs; returns what the terminal showed.
std::string terminal_error_output(const std::string& command) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return "no terminal";
  const std::string slave_name = ::ptsname(master);
  const pid_t child = ::fork();
  if (child == 0) {
    const int slave = ::open(slave_name.c_str(), O_RDWR);
    if (slave < 0) ::_exit(127);
    ::dup2(slave, 2);
    ::close(master);
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  std::string shown;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(master, buffer, sizeof buffer);
    if (n > 0) {
      shown.append(buffer, static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;  // the child closed the terminal (EIO)
    }
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(master);
  return shown;
}

// With -o naming a directory relative to where the host starts, the progress messages are
// still found after the host has changed into it.
TEST_F(HostRunTest, ShowsProgressWithARelativeOutputDirectory) {
  const std::string command = "cd " + dir_.path().string() + " && " + TOVEK8_HOST_PATH + " " +
                              TOVEK8_EXAMPLES_DIR + "/group3x3/group3x3.dat -o runs/rel >" +
                              (dir_ / "stdout").string();
  const std::string shown = terminal_error_output(command);
  EXPECT_TRUE(fs::exists(dir_ / "runs" / "rel" / "group3x3.out"));
  // The progress file moves on from "- ANALYSIS STARTED" as the load cases run; any message
  // shows the host found it.
  EXPECT_NE(shown.find("- ANALYSIS "), std::string::npos) << shown;
  EXPECT_NE(read_file(dir_ / "stdout")
                .find("  output file: " + (dir_ / "runs" / "rel" / "group3x3.out").string()),
            std::string::npos)
      << read_file(dir_ / "stdout");
}

TEST_F(HostRunTest, StatusOfTheEngineAndOfWrongArguments) {
  EXPECT_EQ(host("--help"), 0);
  EXPECT_NE(read_file(dir_ / "stdout").find("usage: tovek8 INPUT [-o OUTDIR]"), std::string::npos);

  EXPECT_EQ(host("--frobnicate"), 2);
  EXPECT_EQ(read_file(dir_ / "stderr"),
            "tovek8: unknown option --frobnicate (tovek8 --help shows the usage)\n");

  EXPECT_EQ(host((dir_ / "absent.dat").string()), 2);
  EXPECT_EQ(read_file(dir_ / "stderr"), "tovek8: no input file " + (dir_ / "absent.dat").string() +
                                            " (tovek8 --help shows the usage)\n");

  EXPECT_EQ(host("--names " + dir_.path().string()), tovek8::kStatusNamesFile)
      << "no Names.dat there";
  EXPECT_EQ(read_file(dir_ / "stdout"),
            " *** ERROR: Names.dat: cannot open the run-control file: No such file or directory\n");
}

}  // namespace
