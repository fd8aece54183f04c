// Tests of the in-memory report buffer that keeps a pile analysis's lines for later.
#include "report/report_buffer.h"

#include <gtest/gtest.h>

#include "report/report_number_writer.h"

namespace tovek8 {
namespace {

// A target that records what reaches it, unit by unit.
class RecordingTarget : public ReportTarget {
 public:
  LineSink& sink(int unit) override { return buffer_.sink(unit); }
  std::vector<std::string> lines(int unit) const { return buffer_.lines_of(unit); }

 private:
  ReportBuffer buffer_;
};

TEST(ReportBuffer, ReplaysFinishedLinesInOrderToTheirUnits) {
  ReportBuffer buffer;
  static const Layout kWarning{R"((/,5X,"** WARNING **  ",A,I5))"};
  static const Layout kOpen{R"((5X,"OPEN",$))"};
  buffer.write(kOutputUnit, kWarning, "FAILURE IN BEARING      PILE GROUP", 7);
  buffer.write(kRuntimeUnit, kOpen);
  ReportNumberWriter numbers(buffer);
  numbers.write_int(kRuntimeUnit, 4, 12);
  numbers.end_line(kRuntimeUnit);
  EXPECT_EQ(buffer.lines_of(kOutputUnit),
            (std::vector<std::string>{
                "", "     ** WARNING **  FAILURE IN BEARING      PILE GROUP    7"}));

  RecordingTarget target;
  buffer.replay(target);
  EXPECT_TRUE(buffer.empty());
  EXPECT_EQ(target.lines(kRuntimeUnit), (std::vector<std::string>{"     OPEN  12 "}));
  EXPECT_EQ(target.lines(kOutputUnit).size(), 2u);
}

TEST(ReportBuffer, ReplayContinuesALineTheTargetLeftOpen) {
  ReportBuffer first;
  static const Layout kHead{R"((5X,"PILE",3X,$))"};
  first.write(kOutputUnit, kHead);  // open in the target: "     PILE" and 3 pending blanks
  ReportBuffer later;
  static const Layout kTail{R"(("DONE"))"};
  later.write(kOutputUnit, kTail);
  later.replay(first);
  EXPECT_EQ(first.lines_of(kOutputUnit), (std::vector<std::string>{"     PILE   DONE"}));
}

}  // namespace
}  // namespace tovek8
