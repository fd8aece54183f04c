// Report lines kept in memory in the order written, to be copied to the report channels later.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "report/report_channels.h"

namespace tovek8 {

// A ReportTarget that keeps every finished line with its unit. A pile analysis writes its
// warnings here, and the group copies the buffers to the channels in pile order, so the
// reports read the same whichever order (or thread) the piles were analysed in.
// Lines left open with "$" stay open in the buffer until a later write ends them.
class ReportBuffer : public ReportTarget {
 public:
  ReportBuffer();
  LineSink& sink(int unit) override;
  // Writes every finished line to its unit of `reports`, in order, then forgets them.
  void replay(ReportTarget& reports);
  void clear();
  bool empty() const { return lines_.empty(); }
  // The finished lines of one unit, in order (for tests).
  std::vector<std::string> lines_of(int unit) const;

 private:
  struct Line {
    int unit;
    std::string text;
  };
  class UnitSink : public LineSink {
   public:
    OpenLine& open_line() override { return line; }
    void finish_line() override;
    ReportBuffer* owner = nullptr;
    int unit = 0;
    OpenLine line;
  };
  std::vector<Line> lines_;
  std::array<UnitSink, ReportChannels::kMaxUnit + 1> units_;
};

}  // namespace tovek8
