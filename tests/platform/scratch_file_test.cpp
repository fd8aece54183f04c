// Sequential scratch files: records written, read back, rewound and stepped back.
#include "platform/scratch_file.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <new>

#include <unistd.h>

#include "tests/allocation_counter.h"

namespace tovek8 {
namespace {

using test_support::g_allocations;
using test_support::g_counting;

class ScratchFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = (std::filesystem::temp_directory_path() /
             ("tovek8_scratch_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                .string();
    ASSERT_TRUE(file_.open(path_));
  }
  void TearDown() override { file_.close(true); }
  std::string path_;
  ScratchFile file_;
};

TEST_F(ScratchFileTest, RecordsReadBackInOrderAfterRewind) {
  const std::vector<double> a{1.5, -2.25, 3.0};
  ASSERT_TRUE(file_.write_record(a));
  ASSERT_TRUE(file_.write_record(std::string_view("LOAD CASE 1")));
  ASSERT_TRUE(file_.write_record(std::vector<double>{}));
  file_.rewind();
  std::vector<double> values;
  std::string text;
  ASSERT_TRUE(file_.read_record(values));
  EXPECT_EQ(values, a);
  ASSERT_TRUE(file_.read_record(text));
  EXPECT_EQ(text, "LOAD CASE 1");
  ASSERT_TRUE(file_.read_record(values));
  EXPECT_TRUE(values.empty());
  EXPECT_FALSE(file_.read_record(values)) << "end of file";
}

TEST_F(ScratchFileTest, BackspaceRereadsTheLastRecord) {
  ASSERT_TRUE(file_.write_record(std::vector<double>{1.0}));
  ASSERT_TRUE(file_.write_record(std::vector<double>{2.0, 3.0}));
  file_.rewind();
  std::vector<double> values;
  ASSERT_TRUE(file_.read_record(values));
  ASSERT_TRUE(file_.read_record(values));
  ASSERT_TRUE(file_.backspace());
  ASSERT_TRUE(file_.read_record(values));
  EXPECT_EQ(values, (std::vector<double>{2.0, 3.0}));
  ASSERT_TRUE(file_.backspace());
  ASSERT_TRUE(file_.backspace());
  EXPECT_FALSE(file_.backspace()) << "already at the start";
  ASSERT_TRUE(file_.read_record(values));
  EXPECT_EQ(values, (std::vector<double>{1.0}));
}

TEST_F(ScratchFileTest, WritingAfterBackspaceReplacesTheRestOfTheFile) {
  ASSERT_TRUE(file_.write_record(std::vector<double>{1.0}));
  ASSERT_TRUE(file_.write_record(std::vector<double>{2.0}));
  ASSERT_TRUE(file_.backspace());
  ASSERT_TRUE(file_.write_record(std::vector<double>{9.0, 9.5}));
  file_.rewind();
  std::vector<double> values;
  ASSERT_TRUE(file_.read_record(values));
  ASSERT_TRUE(file_.read_record(values));
  EXPECT_EQ(values, (std::vector<double>{9.0, 9.5}));
  EXPECT_FALSE(file_.read_record(values));
}

TEST(ScratchFile, OpenFailsInAMissingDirectory) {
  ScratchFile f;
  EXPECT_FALSE(f.open("/nonexistent-dir-for-tovek8/scratch"));
  EXPECT_FALSE(f.is_open());
  std::vector<double> v;
  EXPECT_FALSE(f.read_record(v));
  EXPECT_FALSE(f.write_record(v));
}

// The pile results file holds four records per pile per case: written and read back for a
// group of piles, through the stream buffer and into the caller's storage, with no
// allocation once the vector a caller reuses has its size.
TEST_F(ScratchFileTest, PileRecordsReadIntoTheCallersStorageWithoutAllocating) {
  constexpr int kPiles = 300;
  std::array<double, 16> row{};
  std::vector<double> reused;
  reused.reserve(16);
  g_allocations = 0;
  g_counting = true;
  for (int pile = 1; pile <= kPiles; ++pile) {
    for (int r = 0; r < 4; ++r) {
      for (int i = 0; i < 13; ++i) row[i] = pile * 100.0 + r * 20 + i;
      ASSERT_TRUE(file_.write_record(std::span<const double>(row.data(), 13 - r)));
    }
  }
  file_.rewind();
  for (int pile = 1; pile <= kPiles; ++pile) {
    for (int r = 0; r < 4; ++r) {
      // Even records into a fixed array, odd ones into a vector the caller reuses.
      std::span<const double> got;
      if (r % 2 == 0) {
        const std::optional<std::size_t> n = file_.read_record(row);
        ASSERT_TRUE(n.has_value()) << "pile " << pile << " record " << r;
        got = std::span<const double>(row.data(), *n);
      } else {
        ASSERT_TRUE(file_.read_record(reused)) << "pile " << pile << " record " << r;
        got = reused;
      }
      ASSERT_EQ(got.size(), static_cast<std::size_t>(13 - r));
      EXPECT_EQ(got.back(), pile * 100.0 + r * 20 + (12 - r));
    }
  }
  EXPECT_FALSE(file_.read_record(row).has_value()) << "end of file";
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
}

TEST_F(ScratchFileTest, ARecordLongerThanTheCallersStorageStaysUnread) {
  ASSERT_TRUE(file_.write_record(std::vector<double>{1.0, 2.0, 3.0}));
  file_.rewind();
  std::array<double, 2> small{};
  EXPECT_FALSE(file_.read_record(small).has_value());
  std::array<double, 3> enough{};
  ASSERT_EQ(file_.read_record(enough), std::optional<std::size_t>(3));
  EXPECT_EQ(enough, (std::array<double, 3>{1.0, 2.0, 3.0}));
}

// Damage on disk: a length beyond the end of the file, or a trailer that does not match its
// header, is a read error and never a request for that much storage.
TEST_F(ScratchFileTest, ALengthBeyondTheFileIsAReadError) {
  struct Case {
    const char* what;
    long offset;  // of the length to overwrite
    std::uint32_t length;
  };
  const Case cases[] = {
      {"header far beyond the file", 0, 0xFFFFFFF8u},
      {"header one value beyond the file", 0, 3 * sizeof(double)},
      {"trailer not matching its header", 4 + 2 * sizeof(double), 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(file_.open(path_));
    ASSERT_TRUE(file_.write_record(std::vector<double>{1.0, 2.0}));
    file_.rewind();
    std::FILE* raw = std::fopen(path_.c_str(), "r+b");
    ASSERT_NE(raw, nullptr);
    std::fseek(raw, c.offset, SEEK_SET);
    std::fwrite(&c.length, sizeof c.length, 1, raw);
    std::fclose(raw);
    std::vector<double> values;
    EXPECT_FALSE(file_.read_record(values));
    EXPECT_LE(values.capacity(), 2u) << "nothing was sized for the damaged length";
    file_.rewind();
    std::string text;
    EXPECT_FALSE(file_.read_record(text));
  }
}

// Records discarded by a write after a step back do not stay on disk past the end.
TEST_F(ScratchFileTest, CloseLeavesOnlyTheRecordsUpToTheLastWrite) {
  for (double v : {1.0, 2.0, 3.0}) ASSERT_TRUE(file_.write_record(std::vector<double>{v, v}));
  ASSERT_TRUE(file_.backspace());
  ASSERT_TRUE(file_.backspace());
  ASSERT_TRUE(file_.write_record(std::vector<double>{9.0}));
  ASSERT_TRUE(file_.close());
  EXPECT_EQ(std::filesystem::file_size(path_), (8 + 16) + (8 + 8));
  ASSERT_TRUE(file_.open(path_));
}

}  // namespace
}  // namespace tovek8
