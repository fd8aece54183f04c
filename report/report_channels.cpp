// Numbered report channels bound to files for one run, with open lines and flushing.
#include "report/report_channels.h"

#include <cassert>
#include <cerrno>
#include <system_error>

#include "platform/fatal_error.h"
#include "platform/message_text.h"

namespace tovek8 {

namespace {

// Every channel, the console included, reserves this much once. close() keeps the reserved buffer,
// so reopening a unit does not allocate again for ordinary lines.
constexpr std::size_t kLineCapacity = 512;  // reserved once per channel; longer lines still work

// What the file of a unit is, for messages.
const char* unit_role(int unit) {
  // Any unit without a role of its own gets the generic name, including the console and the input
  // unit.
  switch (unit) {
    case kRuntimeUnit:
      return "runtime file";
    case kResultsTableUnit:
      return "results table file";
    case kOutputUnit:
      return "output file";
    case kPlotUnit:
      return "plot output file";
    case kSummaryUnit:
      return "output summary file";
    case kStatusUnit:
      return "status file";
    case kAxialCurvesUnit:
      return "axial curves file";
    case kProgressUnit:
      return "progress file";
    default:
      return "scratch file";
  }
}

}  // namespace

// Allocates nothing, so that closing the channels (in a destructor too) cannot throw.
bool ReportChannels::Channel::emit_line() {
  // Nothing is written when no file is bound, and this counts as success, so writes to a unit that
  // is not open are dropped. After the first failure later lines are skipped and still return
  // true, so only that first failure is reported and error keeps its errno. The line is cleared in
  // every case.
  bool ok = true;
  if (file != nullptr && !write_failed) {
    errno = 0;
    if (std::fwrite(line.text.data(), 1, line.text.size(), file) != line.text.size() ||
        std::fputc('\n', file) == EOF) {
      write_failed = true;
      error = errno;
      ok = false;
    }
  }
  line.text.clear();
  line.pending_blanks = 0;
  line.open = false;
  return ok;
}

void ReportChannels::Channel::finish_line() {
  // Only a required channel throws, and only on the failure that first sets write_failed. The
  // console and the progress file fail silently.
  if (emit_line() || !required) return;
  throw FatalRunError(kStatusWriteFailed, printable_text(path) + ": cannot write the " +
                                              unit_role(unit) + ": " +
                                              std::generic_category().message(error));
}

ReportChannels::ReportChannels(std::FILE* console) {
  for (Channel& c : channels_) c.line.text.reserve(kLineCapacity);
  // The console is never owned, so close() never fcloses it. It is never required, so its write
  // failures never throw.
  channels_[kConsole].file = console;
  channels_[kConsole].owned = false;
}

ReportChannels::~ReportChannels() {
  close_all();
}

bool ReportChannels::open(int unit, const std::string& path, bool append) {
  assert(unit > 0 && unit <= kMaxUnit && "unit number out of range");
  // Closing first flushes any line left open on the unit. If fopen then fails, the unit stays
  // closed with a null file.
  close(unit);
  Channel& c = channels_[unit];
  c.file = std::fopen(path.c_str(), append ? "a" : "w");
  if (c.file == nullptr) return false;
  c.owned = true;
  // The progress file is reopened for every message, so a failure there is not fatal.
  c.required = unit != kProgressUnit;
  c.write_failed = false;
  c.error = 0;
  c.unit = unit;
  c.path = path;
  return true;
}

bool ReportChannels::close(int unit) {
  assert(unit >= 0 && unit <= kMaxUnit && "unit number out of range");
  Channel& c = channels_[unit];
  // A line left open by "$" is written out even when its text is empty. A failure here is
  // remembered in write_failed and turns ok false below.
  if (c.line.open || !c.line.text.empty()) c.emit_line();
  bool ok = true;
  if (c.owned && c.file != nullptr) {
    ok = !c.write_failed;
    errno = 0;
    // The errno of an earlier write failure is kept in preference to that of fclose.
    if (std::fclose(c.file) != 0 && ok) {
      c.write_failed = true;
      c.error = errno;
      ok = false;
    }
  }
  if (c.owned) c.file = nullptr;
  c.owned = false;
  // The text buffer is moved back into a fresh OpenLine, so its capacity survives while the blanks
  // and the open flag are reset.
  c.line = OpenLine{std::move(c.line.text), 0, false};
  c.line.text.clear();
  return ok;
}

void ReportChannels::close_all() {
  // Unit 0 is skipped here. The console's pending line goes through finish_line, which cannot
  // throw because the console is not required.
  for (int unit = 1; unit <= kMaxUnit; ++unit) close(unit);
  Channel& console = channels_[kConsole];
  if (console.line.open || !console.line.text.empty()) console.finish_line();
  if (console.file != nullptr) std::fflush(console.file);
}

bool ReportChannels::is_open(int unit) const {
  assert(unit >= 0 && unit <= kMaxUnit && "unit number out of range");
  return channels_[unit].file != nullptr;
}

bool ReportChannels::flush_unit(int unit) {
  assert(unit >= 0 && unit <= kMaxUnit && "unit number out of range");
  Channel& c = channels_[unit];
  if (c.file == nullptr) return false;
  // Handing the buffer to the operating system makes the lines visible to a host that
  // reads the file while the run goes on.
  errno = 0;
  if (std::fflush(c.file) == 0) return true;
  // An earlier failure keeps its own errno.
  if (!c.write_failed) {
    c.write_failed = true;
    c.error = errno;
  }
  return false;
}

void ReportChannels::check_written() {
  for (int unit = 1; unit <= kMaxUnit; ++unit) {
    Channel& c = channels_[unit];
    // Unit 0 is outside the loop and the progress file is not required, so neither can end the run
    // here.
    if (c.file == nullptr || !c.required) continue;
    if (!flush_unit(unit)) throw FatalRunError(kStatusWriteFailed, write_error(unit));
  }
}

std::string ReportChannels::write_error(int unit) const {
  assert(unit >= 0 && unit <= kMaxUnit && "unit number out of range");
  const Channel& c = channels_[unit];
  return printable_text(c.path) + ": cannot write the " + unit_role(unit) + ": " +
         std::generic_category().message(c.error);
}

LineSink& ReportChannels::sink(int unit) {
  assert(unit >= 0 && unit <= kMaxUnit && "unit number out of range");
  // The sink is returned even for a closed unit. Its lines are then discarded by emit_line.
  return channels_[unit];
}

}  // namespace tovek8
