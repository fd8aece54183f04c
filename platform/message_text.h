// Input text shown in messages: bytes that are not printable escaped, long tokens cut.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tovek8 {

// The longest part of a token a message shows, in characters.
inline constexpr std::size_t kMaxQuotedCharacters = 40;

// The text as a message may show it: a control byte (below 0x20, or 0x7F) and a byte that is
// not part of a well-formed UTF-8 character are written as \xNN; valid UTF-8 characters stand
// as they are. At most `max_characters` characters are kept, followed by "..."
// when the text is longer (an escaped byte counts as one character).
std::string printable_text(std::string_view text, std::size_t max_characters = std::string::npos);

// A token of the input quoted for a message: "token", escaped as printable_text does and cut
// after kMaxQuotedCharacters characters with "...".
std::string quoted_token(std::string_view token);

}  // namespace tovek8
