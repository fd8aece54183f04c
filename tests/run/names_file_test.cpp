// Names.dat: fixed-width records, padded or cut, and its errors.
#include "run/names_file.h"

#include <gtest/gtest.h>

#include "platform/fatal_error.h"

namespace tovek8 {
namespace {

// Builds 15 records ending in eol: version, "Project A", an empty identification, then twelve
// names, each followed by three blanks.
std::string names_text(const std::string& version, const std::string& eol = "\n") {
  std::string t = version + eol + "Project A" + eol + eol;
  const char* files[] = {"in.dat", "o.out", "o.sum", "o.plt", "o.run", "o.sta",
                         "o.tbl",  "o.prg", "o.axl", "s1",    "s2",    "s3"};
  for (const char* f : files) t += std::string(f) + "   " + eol;
  return t;
}

// The version is cut or padded to 8 characters and identifications to 255. File names lose their
// trailing blanks.
TEST(NamesFile, RecordsArePaddedOrCutToTheirWidths) {
  const RunFiles f = parse_names_file(names_text("2026.1.0-long"), "Names.dat");
  EXPECT_EQ(f.version, "2026.1.0") << "cut to 8 characters";
  EXPECT_EQ(f.identification1.size(), 255u);
  EXPECT_EQ(trim_right(f.identification1), "Project A");
  EXPECT_EQ(f.identification2, std::string(255, ' '));
  EXPECT_EQ(f.input, "in.dat") << "trailing blanks dropped";
  EXPECT_EQ(f.pile_results_scratch, "s3");
  EXPECT_EQ(parse_names_file(names_text("1.0"), "Names.dat").version, "1.0     ");
}

// With CRLF endings the '\r' does not become part of a name. A 300-character path is cut to 255.
TEST(NamesFile, CrLfLinesAndALongPath) {
  std::string text = names_text("1.0", "\r\n");
  const RunFiles f = parse_names_file(text, "Names.dat");
  EXPECT_EQ(f.input, "in.dat");
  EXPECT_EQ(f.progress, "o.prg");
  const std::string long_path(300, 'p');
  text.replace(text.find("in.dat"), 6, long_path);
  EXPECT_EQ(parse_names_file(text, "Names.dat").input, std::string(255, 'p'));
}

TEST(NamesFile, AByteOrderMarkIsNotPartOfTheVersion) {
  const RunFiles f = parse_names_file("\xEF\xBB\xBF" + names_text("1.0.0"), "Names.dat");
  EXPECT_EQ(f.version, "1.0.0   ");
  EXPECT_EQ(f.input, "in.dat");
  // Only a mark at the very start is skipped.
  const RunFiles later = parse_names_file(names_text("1.0\xEF\xBB\xBF"), "Names.dat");
  // Padding counts bytes: "1.0" plus three mark bytes is 6, so two blanks complete the 8.
  EXPECT_EQ(later.version, "1.0\xEF\xBB\xBF  ");
}

// Two records out of the 15 needed raise FatalRunError with status kStatusNamesFile and both
// counts in the text.
TEST(NamesFile, TooFewRecordsIsFatal) {
  try {
    parse_names_file("1.0\nid\n", "Names.dat");
    FAIL() << "expected a fatal error";
  } catch (const FatalRunError& e) {
    EXPECT_EQ(e.status(), kStatusNamesFile);
    EXPECT_STREQ(e.what(), "Names.dat: expected 15 records, found 2");
  }
}

}  // namespace
}  // namespace tovek8
