// Whole files into memory: the contents, and the files that cannot be read.
#include "platform/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/fatal_error.h"

#include "tests/test_support.h"

namespace tovek8 {
namespace {

using namespace tovek8::test_support;

TEST(WholeFile, ReadsEveryByte) {
  ScratchDir dir;
  std::string text(200000, 'a');
  text[0] = '\0';
  text[199999] = '\xFF';
  write_file(dir / "big.dat", text);
  EXPECT_EQ(read_whole_file((dir / "big.dat").string(), "big.dat", "input data file", 41), text);
  write_file(dir / "empty.dat", "");
  EXPECT_EQ(read_whole_file((dir / "empty.dat").string(), "empty.dat", "input data file", 41), "");
}

// A directory opens like a file and would read as an empty one.
TEST(WholeFile, MissingFilesAndDirectoriesCannotBeOpened) {
  ScratchDir dir;
  std::filesystem::create_directories(dir / "data.dat");
  struct Case {
    std::string path;
    const char* message;
  };
  const Case cases[] = {
      {(dir / "data.dat").string(),
       "shown.dat: cannot open the input data file: a directory, not a readable file"},
      {(dir / "missing.dat").string(),
       "shown.dat: cannot open the input data file: No such file or directory"},
  };
  for (const Case& c : cases) {
    try {
      read_whole_file(c.path, "shown.dat", "input data file", kStatusOpenFailed);
      ADD_FAILURE() << c.path << " was read";
    } catch (const FatalRunError& e) {
      EXPECT_EQ(e.status(), kStatusOpenFailed);
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace tovek8
