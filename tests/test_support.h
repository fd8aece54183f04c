// Small helpers shared by the tests: whole files, lines, fixtures and per-test scratch folders.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tovek8::test_support {

// The whole contents of a file ("" when it cannot be read).
inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void write_file(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// A checked-in test file, by its path below tests/ (e.g. "model/data/reader_2d.dat").
inline std::string test_data(const std::string& relative) {
  return read_file(std::filesystem::path(TOVEK8_TEST_DATA_DIR) / relative);
}

inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Compares a report with its expected lines, naming the first line that differs (blanks shown
// as '.'), or the line after which one of them ends.
inline void expect_same_lines(const std::vector<std::string>& actual,
                              const std::vector<std::string>& expected) {
  const auto visible = [](std::string s) {
    std::replace(s.begin(), s.end(), ' ', '.');
    return s;
  };
  const std::size_t n = std::min(actual.size(), expected.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (actual[i] != expected[i]) {
      ADD_FAILURE() << "line " << i + 1 << " differs\n  expected: " << visible(expected[i])
                    << "\n  actual:   " << visible(actual[i]);
      return;
    }
  }
  EXPECT_EQ(actual.size(), expected.size()) << "the reports differ in length after line " << n;
}

// An empty folder of the running test, removed again at the end of the test.
class ScratchDir {
 public:
  ScratchDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps apart the same test run at once from several build trees.
    std::string name = std::string("tovek8_") + std::to_string(::getpid()) + "_" +
                       info->test_suite_name() + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace tovek8::test_support
