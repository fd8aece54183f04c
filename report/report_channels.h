// Numbered report channels bound to files for one run, with open lines and flushing.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "report/layout.h"

namespace tovek8 {

// Channel numbers of a run; the same number always means the same file during a run.
enum Unit : int {
  kConsole = 0,
  kRuntimeUnit = 10,
  kScratchUnit11 = 11,
  kScratchUnit12 = 12,
  kScratchUnit13 = 13,
  kResultsTableUnit = 14,
  kInputUnit = 15,
  kOutputUnit = 16,
  kPlotUnit = 17,
  kSummaryUnit = 18,
  kStatusUnit = 19,
  kAxialCurvesUnit = 20,
  kProgressUnit = 21,
};

// Where report lines go: numbered units, each a line sink. The report channels of a run are
// one target; a ReportBuffer (one per pile analysis) is another, replayed in order later.
class ReportTarget {
 public:
  virtual ~ReportTarget() = default;
  // The line sink of a unit, for the layout writer and the report number writer.
  virtual LineSink& sink(int unit) = 0;
  // Writes the output list with the layout on `unit`.
  template <class... Args>
  void write(int unit, const Layout& layout, const Args&... args) {
    layout.write(sink(unit), args...);
  }
};

// The report channels of one run. Unit 0 is the console (the stream given at construction).
// A write to a unit that is not open is dropped, as the progress file between messages is.
// The report files are mandatory: the first line that cannot be written to one (a full disk)
// throws FatalRunError(kStatusWriteFailed) naming the file; later lines to it are dropped. The
// console and the progress file are not: a failed write there is silent.
class ReportChannels : public ReportTarget {
 public:
  static constexpr int kMaxUnit = 99;

  explicit ReportChannels(std::FILE* console = stdout);
  ~ReportChannels();
  ReportChannels(const ReportChannels&) = delete;
  ReportChannels& operator=(const ReportChannels&) = delete;

  // Opens `unit` for writing on `path` (replacing the file, or appending to it).
  // Returns false when the file cannot be opened; the unit is then closed.
  bool open(int unit, const std::string& path, bool append = false);
  // Ends an open line, then closes the unit. Closing a unit that is not open is harmless.
  // Returns false when a line of the unit could not be written or the close failed.
  bool close(int unit);
  void close_all();
  bool is_open(int unit) const;
  // Commits the unit's buffered output to disk; returns false on failure (otherwise ignored,
  // but remembered: the close of the unit then fails).
  bool flush_unit(int unit);
  // Commits every open report file to disk; the first that cannot be written throws
  // FatalRunError(kStatusWriteFailed). Called before a run declares its analysis complete.
  void check_written();
  // The message of a failed write or close of `unit`: "<path>: cannot write the <file>: <why>".
  std::string write_error(int unit) const;

  // The path of the progress file (unit 21) of this run; empty: no progress file.
  void set_progress_path(std::string path) { progress_path_ = std::move(path); }
  const std::string& progress_path() const { return progress_path_; }
  // Makes the progress file hold only this message: opens it afresh, writes the message from
  // its start and closes it again, so a host watching it always reads the latest one. A file
  // that cannot be opened is skipped silently.
  template <class... Args>
  void write_progress(const Layout& layout, const Args&... args) {
    if (progress_path_.empty() || !open(kProgressUnit, progress_path_)) return;
    write(kProgressUnit, layout, args...);
    close(kProgressUnit);
  }

  using ReportTarget::write;
  LineSink& sink(int unit) override;

 private:
  class Channel : public LineSink {
   public:
    OpenLine& open_line() override { return line; }
    void finish_line() override;
    // Writes the line out; false when it could not be written (the failure is remembered).
    bool emit_line();
    std::FILE* file = nullptr;
    bool owned = false;     // closed by close(); the console is not
    bool required = false;  // a report file: a failed write ends the run
    bool write_failed = false;
    int error = 0;  // errno of the first failure
    int unit = 0;
    std::string path;
    OpenLine line;
  };
  std::array<Channel, kMaxUnit + 1> channels_;
  std::string progress_path_;
};

}  // namespace tovek8
