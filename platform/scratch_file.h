// Sequential scratch files of records, with rewind and step-back of a record.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tovek8 {

// A sequential file of variable-length records on disk. Each record is stored with its byte
// length before and after it, so that the file can be read forward and stepped back. Records
// pass through the file's stream buffer: writing or reading a record makes no system call of
// its own, and a record is read into the caller's storage. A write ends the file (the records
// after it are discarded); a record whose length runs past that end is a read error.
class ScratchFile {
 public:
  ScratchFile() = default;
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // Creates (or empties) the file at `path`; false when it cannot be created.
  bool open(const std::string& path);
  // Writes out what is buffered and closes the file; false when that fails. With
  // `remove_file` the file is deleted.
  bool close(bool remove_file = false);
  bool is_open() const { return file_ != nullptr; }

  // Appends one record at the current position; the records after it are discarded.
  bool write_record(std::span<const double> values);
  bool write_record(std::string_view text);
  // Reads the next record into `values`: its number of values, or nothing at the end of the
  // file, on a read error, or when the record does not fit (the position is then unchanged).
  std::optional<std::size_t> read_record(std::span<double> values);
  // The same into a vector resized to the record (no allocation while its capacity suffices).
  bool read_record(std::vector<double>& values);
  bool read_record(std::string& text);
  // Positions before the first record.
  void rewind();
  // Moves back over the record just read or written; false at the start of the file.
  bool backspace();

 private:
  enum class Mode { None, Reading, Writing };
  bool switch_to(Mode mode);
  bool write_bytes(const void* data, std::size_t size);
  // The length of the record at the position, when a whole record lies there.
  std::optional<std::uint32_t> read_length();
  bool read_body(void* data, std::uint32_t length);

  std::FILE* file_ = nullptr;
  std::unique_ptr<char[]> buffer_;  // the stream buffer, set once per open file
  std::string path_;
  std::uint64_t position_ = 0;  // byte offset of the next record
  std::uint64_t end_ = 0;       // end of the last record: the end of the file's contents
  Mode mode_ = Mode::None;
};

}  // namespace tovek8
