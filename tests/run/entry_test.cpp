// The run sequence of the entry: banners, file and date blocks, fatal errors, fresh models.
#include "run/entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>

#include "model/analysis_model.h"
#include "platform/fatal_error.h"

#include "tests/test_support.h"

#include "tests/allocation_counter.h"

namespace tovek8 {
namespace {

using namespace tovek8::test_support;

namespace fs = std::filesystem;

// The smallest input the reader accepts: a title, the control record, empty sections.
std::string minimal_input(const std::string& title) {
  // Tests change this text by finding an exact record, such as "PILE CAP\n0 0 0\n" (15 characters)
  // or "LOAD CASES\n0 0 0 0\n" (19), and replacing it with that length, so editing these records
  // breaks those replacements.
  return title +
         "\n"
         "second title line\n"
         "CONTROL\n"
         "1 3 0 0 0 0 0 0 0 0 0 0\n"
         "PILE CAP\n"
         "0 0 0\n"
         "LOAD CASES\n"
         "0 0 0 0\n"
         "LOAD COMBINATIONS\n"
         "0 0 0 0\n"
         "DISTRIBUTED LOAD SETS\n"
         "0\n"
         "PILE GROUPS\n"
         "0\n"
         "PILE PROPERTIES\n"
         "0\n"
         "CROSS SECTIONS\n"
         "0\n"
         "SOIL LAYERS\n"
         "0\n";
}

// Builds the 15 records of a Names.dat: the version, two identification lines, then twelve file
// names. Only the input, output and progress names vary; the others are fixed run.* names in the
// scratch directory.
std::string names_dat(const std::string& id1, const std::string& id2, const std::string& input,
                      const std::string& output = "run.out",
                      const std::string& progress = "run.prg") {
  // The progress name is the eleventh record, after run.tbl. "run.run" occurs only once in the
  // text, which lets a test swap the runtime file name by plain text replacement.
  return "1.0.0\n" + id1 + "\n" + id2 + "\n" + input + "\n" + output +
         "\nrun.sum\nrun.plt\nrun.run\nrun.sta\nrun.tbl\n" + progress +
         "\nrun.axl\nrun.sc1\nrun.sc2\nrun.sc3\n";
}

// One fixed clock is passed to every run so the date blocks are reproducible: it prints as "March
// 07, 2026" and "09:05:03", with day and time fields zero-padded.
const LocalDateTime kWhen{2026, 3, 7, 9, 5, 3};

// Each test gets a fresh scratch directory as the working directory, plus a temporary file that
// run_analysis receives as its console stream so the console text can be read back.
class EntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // std::tmpfile opens in update mode, so the handle the run writes to can later be rewound and
    // read by console_text.
    console_ = std::tmpfile();
    ASSERT_NE(console_, nullptr);
  }
  // This closes whatever console_ holds at the end; tests that replace console_ mid-test close the
  // old handle themselves first.
  void TearDown() override { std::fclose(console_); }
  // The scratch directory is the working directory, so Names.dat and the relative report names in
  // it resolve there.
  int run() { return run_analysis(dir_.path().string(), RunOptions{console_, kWhen}); }
  std::string console_text() {
    // Pending output is flushed before rewinding; otherwise text still buffered by the run would
    // be missing from the read.
    std::fflush(console_);
    std::rewind(console_);
    std::string text;
    char buffer[4096];
    // Reads 4096-byte chunks until fread returns 0, so console output of any length is collected.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, console_)) > 0;)
      text.append(buffer, n);
    return text;
  }
  ScratchDir dir_;
  std::FILE* console_ = nullptr;
};

// A five-space indent and 73 characters of '=' or '-' make the rules of the banner and of the date
// block header.
const std::string kRuleEq = "     " + std::string(73, '=');
const std::string kRuleDash = "     " + std::string(73, '-');

// This is the full banner: an '=' rule, the name and version line, two title lines, another rule
// and three blank lines. It begins both the output file and the console text.
std::string banner() {
  return kRuleEq +
         "\n"
         "\n"
         "                      TOVEK for Windows, Version 1.0.0   \n"
         "\n"
         "                       Analysis of A Group of Piles \n"
         "                    Subjected to Axial and Lateral Loading \n"
         "\n" +
         kRuleEq +
         "\n"
         "\n"
         "\n";
}

TEST_F(EntryTest, OutputFileStartsWithBannerIdentificationFileAndDateBlocks) {
  write_file(dir_ / "pile.dat", minimal_input("ENTRY TEST"));
  write_file(dir_ / "Names.dat", names_dat("Project A   ", "", "data/../pile.dat"));
  // The input path passes through data/, so this directory must exist for data/../pile.dat to
  // open. The path splits at its last slash into "data/../" and "pile.dat".
  fs::create_directories(dir_ / "data");
  ASSERT_EQ(run(), 0);

  // Trailing blanks of "Project A   " are dropped, and the empty second identification prints as
  // the five-space indent alone.
  const std::string expected_head =
      banner() +
      "\n"
      "     Project A\n"
      "     \n"
      "\n"
      "     Path to file locations      : data/../\n"
      "     Name of input data file     : pile.dat\n"
      "     Name of output file         : run.out\n"
      "     Name of output summary file : run.sum\n"
      "     Name of plot output file    : run.plt\n"
      "     Name of runtime file        : run.run\n"
      "\n"
      "\n" +
      kRuleDash + "\n" + "                          Time and Date of Analysis\n" + kRuleDash +
      "\n" + "               Date:  March 07, 2026     Time:  09:05:03\n";
  const std::string output = read_file(dir_ / "run.out");
  EXPECT_EQ(output.substr(0, expected_head.size()), expected_head);

  // The summary file starts straight with the date block; it has no banner.
  const std::string summary_head =
      kRuleDash + "\n" + "                          Time and Date of Analysis\n" + kRuleDash +
      "\n" + "               Date:  March 07, 2026     Time:  09:05:03\n";
  EXPECT_EQ(read_file(dir_ / "run.sum").substr(0, summary_head.size()), summary_head);

  const std::string runtime = read_file(dir_ / "run.run");
  // The runtime file opens with a shorter banner: one indented name and version line between blank
  // lines.
  const std::string short_banner = "\n            TOVEK for Windows, Version 1.0.0   \n\n";
  EXPECT_EQ(runtime.substr(0, short_banner.size()), short_banner);
  EXPECT_NE(runtime.find("     READING * TITLE AND VERSION\n"), std::string::npos);
  EXPECT_NE(runtime.find(" "
                         "    ANALYSIS COMPLETED\n"),
            std::string::npos);

  // On success the console gets only the banner and two blank lines.
  EXPECT_EQ(console_text(), banner() + "\n\n");
  // For this input the progress file holds only the start message.
  EXPECT_EQ(read_file(dir_ / "run.prg"), " - ANALYSIS STARTED\n\n");
}

// Calls write_analysis_date directly. Month 13 writes the header but no date line; December 31
// then writes both. Both units receive identical text.
TEST_F(EntryTest, DateBlockWithoutAValidMonthHasOnlyItsHeader) {
  ReportChannels reports(nullptr);
  ASSERT_TRUE(reports.open(kOutputUnit, (dir_ / "d.out").string()));
  ASSERT_TRUE(reports.open(kSummaryUnit, (dir_ / "d.sum").string()));
  write_analysis_date(reports, LocalDateTime{2026, 13, 1, 0, 0, 0});
  write_analysis_date(reports, LocalDateTime{2026, 12, 31, 23, 59, 9});
  reports.close_all();
  const std::string header =
      kRuleDash + "\n                          Time and Date of Analysis\n" + kRuleDash + "\n";
  const std::string expected =
      header + header + "               Date:  December 31, 2026     Time:  23:59:09\n";
  EXPECT_EQ(read_file(dir_ / "d.out"), expected);
  EXPECT_EQ(read_file(dir_ / "d.sum"), expected);
}

// The progress path points into a directory that does not exist, yet the run returns 0 and still
// writes the echo of the input.
TEST_F(EntryTest, UnusableProgressFileDoesNotStopTheRun) {
  write_file(dir_ / "pile.dat", minimal_input("NO PROGRESS"));
  write_file(dir_ / "Names.dat", names_dat("", "", "pile.dat", "run.out", "no/such/dir/run.prg"));
  EXPECT_EQ(run(), 0);
  EXPECT_NE(read_file(dir_ / "run.out").find("INPUT INFORMATION"), std::string::npos);
}

// Fatal errors end the run with one console line naming the file and the reason.
struct FatalCase {
  const char* name;
  // When false, no Names.dat is written, so the run finds none.
  bool write_names;
  const char* input_in_names;
  const char* output_in_names;
  bool write_input;  // pile.dat holds a minimal input; "datadir" is made a directory
  // The status run_analysis must return.
  int status;
  // The expected text after " *** ERROR: ". When Names.dat is absent, the working directory is
  // prepended to it.
  const char* message;
};

TEST_F(EntryTest, FatalInputOutputErrors) {
  const FatalCase cases[] = {
      {"no Names.dat", false, "", "", false, kStatusNamesFile,
       "/Names.dat: cannot open the run-control file: No such file or directory"},
      {"no input file", true, "missing.dat", "run.out", false, kStatusOpenFailed,
       "missing.dat: cannot open the input data file: No such file or directory"},
      {"output in a missing directory", true, "pile.dat", "nodir/run.out", true, kStatusOpenFailed,
       "nodir/run.out: cannot open the output file for writing: No such file or directory"},
      {"input data file is a directory", true, "datadir", "run.out", true, kStatusOpenFailed,
       "datadir: cannot open the input data file: a directory, not a readable file"},
      // A path is named with its bytes that are not text escaped.
      {"input path with a control byte", true, "in\x1b[2Jput.dat", "run.out", false,
       kStatusOpenFailed,
       "in\\x1B[2Jput.dat: cannot open the input data file: No such file or directory"},
      {"output path with broken UTF-8", true, "pile.dat", "nodir/r\xFFn.out", true,
       kStatusOpenFailed,
       "nodir/r\\xFFn.out: cannot open the output file for writing: No such file or directory"},
  };
  // Each case starts from an empty scratch directory and a new console file, so nothing from the
  // previous case is seen.
  for (const FatalCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& entry : fs::directory_iterator(dir_.path())) fs::remove_all(entry.path());
    std::fclose(console_);
    console_ = std::tmpfile();
    if (c.write_names)
      write_file(dir_ / "Names.dat", names_dat("", "", c.input_in_names, c.output_in_names));
    if (c.write_input) write_file(dir_ / "pile.dat", minimal_input("T"));
    // For the datadir case, the input name in Names.dat refers to this directory.
    if (c.write_input) fs::create_directories(dir_ / "datadir");
    EXPECT_EQ(run(), c.status);
    // Names.dat is named with the working directory it was looked for in.
    const std::string where = c.write_names ? "" : dir_.path().string();
    EXPECT_EQ(console_text(), " *** ERROR: " + where + c.message + "\n");
  }
}

TEST_F(EntryTest, BadInputEndsTheRunWithReportsIntactAndClosed) {
  std::string input = minimal_input("BAD");
  input.replace(input.find("1 3 0 0"), 7, "1 3 x 0");
  write_file(dir_ / "pile.dat", input);
  write_file(dir_ / "Names.dat", names_dat("", "", "pile.dat"));
  const int status = run();
  EXPECT_EQ(status, kStatusInputMalformed);
  const std::string console = console_text();
  EXPECT_NE(console.find(" *** ERROR: pile.dat line 4, section control"), std::string::npos)
      << console;
  EXPECT_NE(read_file(dir_ / "run.run").find(" *** ERROR: pile.dat line 4, section control"),
            std::string::npos);
  // The date block was already written to the output file before reading failed, and it remains
  // there.
  EXPECT_NE(read_file(dir_ / "run.out").find("Time and Date of Analysis"), std::string::npos);
}

// The line of Table B that shows LENGTH,YY.
std::string cap_length_line(const std::string& report) {
  const std::size_t at = report.find("LENGTH,YY");
  if (at == std::string::npos) return "no LENGTH,YY line";
  // If "LENGTH,YY" is on the first line, rfind gives npos and npos + 1 wraps to 0, the start of
  // the text. On the last line, find gives npos and substr takes the rest.
  const std::size_t start = report.rfind('\n', at) + 1;
  return report.substr(start, report.find('\n', at) - start);
}

// The second input leaves the cap length unread (an empty value of a list-directed record
// keeps the field as it was): a model that kept the first run's data would show 4.5 there.
TEST_F(EntryTest, ASecondRunStartsFromAFreshModel) {
  std::string with_case = minimal_input("FIRST");
  // Swaps the empty load case section for one case whose title "FIRST CASE" is echoed in the
  // output.
  with_case.replace(with_case.find("LOAD CASES\n0 0 0 0\n"), 19,
                    "LOAD CASES\n1 0 0 0\n0 0 0 1 0 100 100\n0.001 0.0001 1 0.1\nFIRST CASE\n"
                    "0 0 0 0 0 0 0\n0 1 1.0 0\n1\n100 0 0 0 0 0 0 0 0\n0\n0\n");
  // Gives the first run a cap length of 4.5, so a value carried over would show up in the second
  // run.
  with_case.replace(with_case.find("PILE CAP\n0 0 0\n"), 15, "PILE CAP\n4.5 3.25 1.2\n");
  write_file(dir_ / "pile.dat", with_case);
  write_file(dir_ / "Names.dat", names_dat("", "", "pile.dat"));
  ASSERT_EQ(run(), 0);
  const std::string first = read_file(dir_ / "run.out");
  ASSERT_NE(first.find("FIRST CASE"), std::string::npos);
  ASSERT_EQ(cap_length_line(first), "     LENGTH,YY    ( IN ) =   4.5000E+00");

  std::string second_input = minimal_input("SECOND");
  // ", , 2.0" leaves the first two fields empty; only the third is read.
  second_input.replace(second_input.find("PILE CAP\n0 0 0\n"), 15, "PILE CAP\n, , 2.0\n");
  write_file(dir_ / "pile.dat", second_input);
  // The second run uses the same directory and overwrites run.out.
  ASSERT_EQ(run(), 0);
  const std::string second = read_file(dir_ / "run.out");
  EXPECT_EQ(cap_length_line(second), "     LENGTH,YY    ( IN ) =   0.0000E+00")
      << "the length was not read: it is the zero of a fresh model";
  EXPECT_EQ(second.find("FIRST CASE"), std::string::npos) << "no data of the first run";
  EXPECT_EQ(second.find("LOAD CASE    :"), std::string::npos);
}

// Every reference is checked before anything is prepared or printed from the input.
TEST_F(EntryTest, ABadReferenceEndsTheRunBeforeTheEcho) {
  std::string input = minimal_input("BAD REFERENCE");
  // Group 1 names pile property 4, while the PILE PROPERTIES count stays 0.
  input.replace(input.find("PILE GROUPS\n0\n"), 14,
                "PILE GROUPS\n1\n2 2 4 -1 0 0\n0 0 1 1 1 1 1\n0 0 0 0 90 0\n");
  write_file(dir_ / "pile.dat", input);
  write_file(dir_ / "Names.dat", names_dat("", "", "pile.dat"));
  EXPECT_EQ(run(), kStatusInputReference);
  const std::string message =
      " *** ERROR: pile.dat, section pile groups, group 1: PILE PROP 4 refers to a pile "
      "property that does not exist (none is given)\n";
  // The console shows nothing between the banner and the message: the run stops before any echo or
  // preparation is printed.
  EXPECT_EQ(console_text(), banner() + "\n\n" + message);
  const std::string runtime = read_file(dir_ / "run.run");
  EXPECT_NE(runtime.find(message), std::string::npos) << runtime;
  EXPECT_EQ(runtime.find("ANALYSIS COMPLETED"), std::string::npos);
  EXPECT_EQ(read_file(dir_ / "run.out").find("INPUT INFORMATION"), std::string::npos);
}

// A full disk: the run ends with the file named and a status of its own, and does not declare
// the analysis complete. A failed runtime file leaves the message on the console alone.
TEST_F(EntryTest, AReportFileThatCannotBeWrittenEndsTheRun) {
  // On Linux, /dev/full opens but every write to it fails with ENOSPC.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  write_file(dir_ / "pile.dat", minimal_input("FULL DISK"));
  write_file(dir_ / "Names.dat", names_dat("", "", "pile.dat", "/dev/full"));
  EXPECT_EQ(run(), kStatusWriteFailed);
  const std::string message =
      " *** ERROR: /dev/full: cannot write the output file: No space left on device\n";
  const std::string console = console_text();
  // Compares only the tail of the console text; std::min keeps the start index from wrapping when
  // the console text is shorter than the message.
  EXPECT_EQ(console.substr(console.size() - std::min(console.size(), message.size())), message);
  const std::string runtime = read_file(dir_ / "run.run");
  EXPECT_NE(runtime.find(message), std::string::npos) << runtime;
  EXPECT_EQ(runtime.find("ANALYSIS COMPLETED"), std::string::npos) << runtime;

  std::string names = names_dat("", "", "pile.dat");
  // Now the runtime file is the one that cannot be written, and the output is an ordinary file
  // again.
  names.replace(names.find("run.run"), 7, "/dev/full");
  write_file(dir_ / "Names.dat", names);
  std::fclose(console_);
  console_ = std::tmpfile();
  EXPECT_EQ(run(), kStatusWriteFailed);
  EXPECT_EQ(console_text(),
            banner() +
                "\n\n *** ERROR: /dev/full: cannot write the runtime file: No space left "
                "on device\n");
}

// Out of memory is a fault the run survives: status 45 with its message, and no exception
// leaves the entry, whether the model, the channels or every allocation fails.
TEST_F(EntryTest, OutOfMemoryEndsTheRunWithStatus45) {
  write_file(dir_ / "pile.dat", minimal_input("NO MEMORY"));
  write_file(dir_ / "Names.dat", names_dat("", "", "pile.dat"));
  const std::string working_dir = dir_.path().string();
  // Two settings of g_fail_from from tests/allocation_counter.h are tried: the size of
  // AnalysisModel and 1.
  for (const std::size_t fail_from : {sizeof(AnalysisModel), std::size_t{1}}) {
    SCOPED_TRACE(fail_from);
    std::fclose(console_);
    console_ = std::tmpfile();
    int status = -1;
    g_fail_from = fail_from;
    try {
      status = run_analysis(working_dir, RunOptions{console_, kWhen});
    } catch (...) {
      status = -2;  // an exception crossed the entry
    }
    // The setting goes back to 0 straight after the call, before any assertion runs.
    g_fail_from = 0;
    EXPECT_EQ(status, kStatusInternalError);
    EXPECT_EQ(console_text(), " *** ERROR: internal error: std::bad_alloc\n");
  }
}

// The load case driver of a run writes its progress messages to the progress file of Names.dat:
// after the run it holds the last one, the end of the last combination of the example.
TEST_F(EntryTest, ProgressFileHoldsTheLastMessageOfTheLoadCaseDriver) {
  // Copies the bundled group3x3 example, which has load cases and a combination, so the load case
  // driver runs.
  fs::copy_file(fs::path(TOVEK8_EXAMPLES_DIR) / "group3x3" / "group3x3.dat", dir_ / "pile.dat");
  write_file(dir_ / "Names.dat", names_dat("", "", "pile.dat"));
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(read_file(dir_ / "run.prg"), "- ANALYSIS FOR LOAD COMB.   1/  1 FINISHED\n\n\n");
  const std::string runtime = read_file(dir_ / "run.run");
  EXPECT_NE(runtime.find("     ANALYSIS FOR LOAD CASE   2/  2 FINISHED\n"), std::string::npos);
  EXPECT_EQ(read_file(dir_ / "run.sta").substr(0, 20), "COMPUTATION RESULTS\n");
  // The scratch files of Names.dat are taken from the working directory, as the reports are.
  EXPECT_TRUE(fs::exists(dir_ / "run.sc3"));
  // This relative path is checked against the test process's own current directory, which is not
  // the scratch directory.
  EXPECT_FALSE(fs::exists("run.sc3"));
}

}  // namespace
}  // namespace tovek8
