// Report lines kept in memory in the order written, to be copied to the report channels later.
#include "report/report_buffer.h"

#include <cassert>
#include <utility>

namespace tovek8 {

// Each sink gets a pointer back to this buffer and its own unit number, so that finish_line can
// tag the line it hands to lines_.
ReportBuffer::ReportBuffer() {
  for (int u = 0; u <= ReportChannels::kMaxUnit; ++u) {
    units_[u].owner = this;
    units_[u].unit = u;
  }
}

void ReportBuffer::UnitSink::finish_line() {
  // The text is moved out and then the whole line is reset, so pending blanks and the open flag of
  // a finished line never carry into the next one.
  owner->lines_.push_back(Line{unit, std::move(line.text)});
  line = OpenLine{};
}

LineSink& ReportBuffer::sink(int unit) {
  assert(unit >= 0 && unit <= ReportChannels::kMaxUnit && "unit number out of range");
  return units_[unit];
}

void ReportBuffer::replay(ReportTarget& reports) {
  for (Line& l : lines_) {
    LineSink& target = reports.sink(l.unit);
    OpenLine& open = target.open_line();
    // Blanks still pending on the target's open line are put down first, and the buffered text is
    // appended after any text the target already holds. A line the target left open with "$" is
    // continued, not overwritten.
    open.text.append(static_cast<std::size_t>(open.pending_blanks), ' ');
    open.pending_blanks = 0;
    open.text += l.text;
    target.finish_line();
  }
  lines_.clear();
}

void ReportBuffer::clear() {
  lines_.clear();
  for (UnitSink& u : units_) u.line = OpenLine{};
}

std::vector<std::string> ReportBuffer::lines_of(int unit) const {
  std::vector<std::string> out;
  // Only finished lines are returned. A line still open in a UnitSink is not in lines_ yet.
  for (const Line& l : lines_)
    if (l.unit == unit) out.push_back(l.text);
  return out;
}

}  // namespace tovek8
