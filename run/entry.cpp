// One analysis run: Names.dat, report channels, banners, input, echo and analyses.
#include "run/entry.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <system_error>

#include "echo/echo_and_prepare.h"
#include "loadcases/run_load_cases.h"
#include "model/input_reader.h"
#include "model/reference_check.h"
#include "platform/fatal_error.h"
#include "platform/message_text.h"
#include "platform/path_parts.h"
#include "platform/whole_file.h"
#include "run/names_file.h"

namespace tovek8 {

namespace {

const std::string kRule73Eq(73, '=');
const std::string kRule73Dash(73, '-');

// A path of Names.dat is taken from the working directory unless it is absolute.
std::string resolve(const std::string& working_dir, const std::string& path) {
  if (path.empty() || path.front() == '/' || working_dir.empty() || working_dir == ".") return path;
  return working_dir + "/" + path;
}

std::string errno_text(int error) {
  return std::generic_category().message(error);
}

RunFiles read_run_files(const std::string& working_dir) {
  const std::string shown = working_dir == "." ? "Names.dat" : working_dir + "/Names.dat";
  return parse_names_file(read_whole_file(resolve(working_dir, "Names.dat"), shown,
                                          "run-control file", kStatusNamesFile),
                          shown);
}

// Units 16, 18, 17, 10, 19, 14 and 20, in this order (unit 15, the input, is read before).
void open_report_units(ReportChannels& reports, const RunFiles& files,
                       const std::string& working_dir) {
  struct UnitFile {
    int unit;
    const std::string* path;
    const char* role;
  };
  const UnitFile units[] = {
      {kOutputUnit, &files.output, "output file"},
      {kSummaryUnit, &files.summary, "output summary file"},
      {kPlotUnit, &files.plot, "plot output file"},
      {kRuntimeUnit, &files.runtime, "runtime file"},
      {kStatusUnit, &files.status, "status file"},
      {kResultsTableUnit, &files.results_table, "results table file"},
      {kAxialCurvesUnit, &files.axial_curves, "axial curves file"},
  };
  for (const UnitFile& u : units) {
    errno = 0;
    if (!reports.open(u.unit, resolve(working_dir, *u.path)))
      throw FatalRunError(kStatusOpenFailed, printable_text(*u.path) + ": cannot open the " +
                                                 u.role + " for writing: " + errno_text(errno));
  }
}

// The progress file holds only its latest message; a failure to write it is silent. The path is
// kept with the channels for the progress messages of the analyses.
void announce_analysis_started(ReportChannels& reports, const std::string& progress_path) {
  static const Layout kStarted{R"((1X,"- ANALYSIS STARTED",/))"};
  reports.set_progress_path(progress_path);
  reports.write_progress(kStarted);
}

void write_banners(ReportChannels& reports, const std::string& version) {
  static const Layout kBanner{"(5X,\"" + kRule73Eq +
                              "\",/,/,20X,\"  TOVEK for Windows, Version \",A8,/,/,"
                              "20X,\"   Analysis of A Group of Piles \",/,"
                              "20X,\"Subjected to Axial and Lateral Loading \",/,/,5X,\"" +
                              kRule73Eq + "\",/,/)"};
  static const Layout kShortBanner{R"((/,10X,"  TOVEK for Windows, Version ",A8,/))"};
  reports.write(kConsole, kBanner, version);
  reports.write(kOutputUnit, kBanner, version);
  reports.write(kRuntimeUnit, kShortBanner, version);
  reports.flush_unit(kRuntimeUnit);
}

void write_identification_and_files(ReportChannels& reports, const RunFiles& files) {
  static const Layout kIdentification{R"((/,5X,A,/,5X,A,/))"};
  reports.write(kOutputUnit, kIdentification, trim_right(files.identification1),
                trim_right(files.identification2));

  static const Layout kPathLine{R"((5X,"Path to file locations      : ",A))"};
  static const Layout kInputLine{R"((5X,"Name of input data file     : ",A))"};
  static const Layout kOutputLine{R"((5X,"Name of output file         : ",A))"};
  static const Layout kSummaryLine{R"((5X,"Name of output summary file : ",A))"};
  static const Layout kPlotLine{R"((5X,"Name of plot output file    : ",A))"};
  static const Layout kRuntimeLine{R"((5X,"Name of runtime file        : ",A,/,/))"};
  const auto file_name = [](const std::string& path) {
    const PathParts p = split_path(path);
    return std::string(trim_right(p.name)) + std::string(trim_right(p.extension));
  };
  const PathParts input = split_path(files.input);
  reports.write(kOutputUnit, kPathLine,
                std::string(trim_right(input.drive)) + std::string(trim_right(input.directory)));
  reports.write(kOutputUnit, kInputLine, file_name(files.input));
  reports.write(kOutputUnit, kOutputLine, file_name(files.output));
  reports.write(kOutputUnit, kSummaryLine, file_name(files.summary));
  reports.write(kOutputUnit, kPlotLine, file_name(files.plot));
  reports.write(kOutputUnit, kRuntimeLine, file_name(files.runtime));
}

// The line a run ends with when the report channels themselves cannot be made (out of
// memory): written straight to the console, allocating nothing.
void report_without_channels(std::FILE* console) noexcept {
  if (console == nullptr) return;
  std::fputs(" *** ERROR: internal error: std::bad_alloc\n", console);
  std::fflush(console);
}

// Fatal errors: one line on the console and, when it is open, in the runtime file. Nothing
// escapes: a failure while reporting (a full disk, no memory) leaves the line unwritten.
void report_fatal_error(ReportChannels& reports, const char* message) noexcept {
  static const Layout kMessage{R"((1X,"*** ERROR: ",A))"};
  for (int unit : {kConsole, kRuntimeUnit}) {
    try {
      if (reports.is_open(unit)) reports.write(unit, kMessage, message);
    } catch (...) {
      // The unit cannot take the line; the status still tells the host.
    }
  }
}

// Closes the units in order. A report file that cannot be written or closed ends the run
// with status 47 and its message (before the runtime file closes, while it can take it),
// unless an error has ended the run already.
int close_units(ReportChannels& reports, int status) noexcept {
  for (int unit : {kInputUnit, kOutputUnit, kSummaryUnit, kPlotUnit, kRuntimeUnit, kStatusUnit,
                   kResultsTableUnit, kScratchUnit11, kAxialCurvesUnit}) {
    if (reports.close(unit) || status != 0) continue;
    status = kStatusWriteFailed;
    try {
      report_fatal_error(reports, reports.write_error(unit).c_str());
    } catch (...) {
      // No memory for the message: the status tells the host.
    }
  }
  reports.close_all();
  return status;
}

}  // namespace

void write_analysis_date(ReportChannels& reports, const LocalDateTime& when) {
  static const char* const kMonths[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
  static const Layout kHeader{"(5X,\"" + kRule73Dash +
                              "\",/,26X,\"Time and Date of Analysis\",/,5X,\"" + kRule73Dash +
                              "\")"};
  static const Layout kDate{
      R"((15X,"Date:  ",A,1X,I2.2,", ",I4,5X,"Time:  ",I2.2,":",I2.2,":",I2.2))"};
  reports.write(kOutputUnit, kHeader);
  reports.write(kSummaryUnit, kHeader);
  if (when.month < 1 || when.month > 12) return;
  for (int unit : {kOutputUnit, kSummaryUnit})
    reports.write(unit, kDate, kMonths[when.month - 1], when.day, when.year, when.hour, when.minute,
                  when.second);
}

namespace {

// Phase 1: Names.dat, the input data file into memory, the report units, the progress file,
// banners, file block and date block. Returns the text of the input data file.
std::string open_run(AnalysisModel& model, ReportChannels& reports, const std::string& working_dir,
                     const RunOptions& options) {
  model.switches.pile_head_transform = 1;
  model.files = read_run_files(working_dir);
  // The scratch files are opened by the analyses, which know no working directory: keep them
  // resolved like every other file of the run.
  for (std::string* scratch : {&model.files.case_scratch, &model.files.combination_scratch,
                               &model.files.pile_results_scratch})
    *scratch = resolve(working_dir, *scratch);
  const RunFiles& files = model.files;
  std::string input_text =
      read_whole_file(resolve(working_dir, files.input), printable_text(files.input),
                      "input data file", kStatusOpenFailed);
  open_report_units(reports, files, working_dir);
  announce_analysis_started(reports, resolve(working_dir, files.progress));

  write_banners(reports, files.version);
  write_identification_and_files(reports, files);
  write_analysis_date(reports, options.fixed_time ? *options.fixed_time : local_date_time());
  static const Layout kTwoEmptyLines{"(/)"};
  reports.write(kConsole, kTwoEmptyLines);
  return input_text;
}

// Phase 2: the shared constants, then the whole input data file into the model, and the
// references between its tables, checked once before anything is prepared from them.
void read_input(AnalysisModel& model, ReportChannels& reports, const std::string& input_text) {
  set_shared_constants(model);
  // Messages name the file as Names.dat gives it, with bytes that are not text escaped.
  const std::string shown_name = printable_text(model.files.input);
  read_input_file(model, reports, shown_name, input_text);
  check_references(model.input, shown_name);
}

// Phase 4: every load case and combination. KPYOP is held at 0 ("P-Y NO") for the p-y
// generator while the cases run; the driver restores the value as read for the printed
// curves at the end.
void run_cases(AnalysisModel& model, ReportChannels& reports, int& status) {
  static const Layout kAnalysisCompleted{R"((1X,"    ANALYSIS COMPLETED"))"};
  model.current.kpyop = 0;
  auto run = std::make_unique<AnalysisRun>();  // the analyses' state, for this run only
  status = run_load_cases(model, *run, reports);
  // Every report must be on disk before the run says it is complete (a full disk ends it).
  reports.check_written();
  // The closing line is written whatever status the driver returns.
  reports.write(kRuntimeUnit, kAnalysisCompleted);
  reports.flush_unit(kRuntimeUnit);
}

}  // namespace

int run_analysis(const std::string& working_dir, const RunOptions& options) noexcept {
  std::optional<ReportChannels> reports;
  try {
    reports.emplace(options.console);
  } catch (...) {
    report_without_channels(options.console);
    return kStatusInternalError;
  }
  int status = 0;
  // No exception may cross the C entry: a fatal error of the run ends it with its own
  // status, anything else (out of memory included) is a fault of the engine, status 45.
  try {
    auto model = std::make_unique<AnalysisModel>();  // a fresh model for every run
    const std::string input_text = open_run(*model, *reports, working_dir, options);
    read_input(*model, *reports, input_text);
    echo_and_prepare(*model, *reports, status);  // phase 3: prepare and echo
    if (status == 0) run_cases(*model, *reports, status);
  } catch (const FatalRunError& error) {
    status = error.status();
    report_fatal_error(*reports, error.what());
  } catch (const std::exception& error) {
    status = kStatusInternalError;
    try {
      report_fatal_error(*reports, (std::string("internal error: ") + error.what()).c_str());
    } catch (...) {
      report_fatal_error(*reports, "internal error: std::bad_alloc");
    }
  } catch (...) {
    status = kStatusInternalError;
    report_fatal_error(*reports, "internal error: an exception of unknown type");
  }
  return close_units(*reports, status);
}

}  // namespace tovek8
