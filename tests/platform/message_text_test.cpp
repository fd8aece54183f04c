// Input text in messages: control bytes and broken UTF-8 escaped, long tokens cut.
#include "platform/message_text.h"

#include <gtest/gtest.h>

namespace tovek8 {
namespace {

TEST(MessageText, BytesThatAreNotPrintableTextAreEscaped) {
  struct Case {
    std::string_view text;
    const char* shown;
  };
  const Case cases[] = {
      {"PIPE 24", "PIPE 24"},
      {std::string_view("a\0b", 3), "a\\x00b"},
      {"\t\r\n\x1b[2J\x7f", "\\x09\\x0D\\x0A\\x1B[2J\\x7F"},
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
      {"\xC3", "\\xC3"},                             // a lead byte at the end
      {"\xC3(", "\\xC3("},                           // a lead byte without its continuation
      {"\xA9x", "\\xA9x"},                           // a continuation byte alone
      {"\xC0\xAF", "\\xC0\\xAF"},                    // an overlong form of '/'
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},           // a surrogate
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // above U+10FFFF
      {"\xE2\x82", "\\xE2\\x82"},                    // a character cut short
  };
  for (const Case& c : cases) EXPECT_EQ(printable_text(c.text), c.shown) << c.shown;
}

TEST(MessageText, QuotedTokensAreCutAfterFortyCharacters) {
  const std::string forty(40, '7');
  EXPECT_EQ(quoted_token(forty), '"' + forty + '"') << "40 characters are shown whole";
  EXPECT_EQ(quoted_token(forty + "8"), '"' + forty + "...\"");
  // Characters, not bytes, are counted, and a character is never split.
  std::string accents;
  for (int i = 0; i < 41; ++i) accents += "\xC3\xA9";
  EXPECT_EQ(quoted_token(accents), '"' + accents.substr(0, 80) + "...\"");
  // An escaped byte counts as one character.
  const std::string binary(50, '\x01');
  std::string shown;
  for (int i = 0; i < 40; ++i) shown += "\\x01";
  EXPECT_EQ(quoted_token(binary), '"' + shown + "...\"");
  EXPECT_EQ(quoted_token(""), "\"\"");
}

}  // namespace
}  // namespace tovek8
