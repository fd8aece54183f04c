// Sequential scratch files of records, with rewind and step-back of a record.
#include "platform/scratch_file.h"

#include <sys/types.h>
#include <unistd.h>

#include <cstring>

namespace tovek8 {

namespace {
constexpr std::size_t kStreamBufferSize = 64 * 1024;
constexpr std::uint64_t kLengthSize = sizeof(std::uint32_t);
}  // namespace

ScratchFile::~ScratchFile() {
  close();
}

bool ScratchFile::open(const std::string& path) {
  close();
  file_ = std::fopen(path.c_str(), "w+b");
  if (file_ == nullptr) return false;
  if (!buffer_) buffer_ = std::make_unique<char[]>(kStreamBufferSize);
  std::setvbuf(file_, buffer_.get(), _IOFBF, kStreamBufferSize);
  path_ = path;
  position_ = 0;
  end_ = 0;
  mode_ = Mode::None;
  return true;
}

bool ScratchFile::close(bool remove_file) {
  if (file_ == nullptr) return true;
  // Records discarded by a later write may still lie past the end on disk: cut them off.
  bool ok = std::fflush(file_) == 0;
  ok = ::ftruncate(::fileno(file_), static_cast<off_t>(end_)) == 0 && ok;
  ok = std::fclose(file_) == 0 && ok;
  file_ = nullptr;
  if (remove_file) std::remove(path_.c_str());
  return ok;
}

// A stream switches between reading and writing only through a seek; the position of the
// stream is the record position in between.
bool ScratchFile::switch_to(Mode mode) {
  if (file_ == nullptr) return false;
  if (mode_ == mode) return true;
  mode_ = Mode::None;
  if (::fseeko(file_, static_cast<off_t>(position_), SEEK_SET) != 0) return false;
  mode_ = mode;
  return true;
}

bool ScratchFile::write_bytes(const void* data, std::size_t size) {
  if (size > UINT32_MAX || !switch_to(Mode::Writing)) return false;
  const auto length = static_cast<std::uint32_t>(size);
  const bool ok = std::fwrite(&length, sizeof length, 1, file_) == 1 &&
                  (size == 0 || std::fwrite(data, 1, size, file_) == size) &&
                  std::fwrite(&length, sizeof length, 1, file_) == 1;
  if (!ok) {
    mode_ = Mode::None;  // the stream position is unknown: seek before the next use
    return false;
  }
  position_ += 2 * kLengthSize + size;
  end_ = position_;
  return true;
}

bool ScratchFile::write_record(std::span<const double> values) {
  return write_bytes(values.data(), values.size_bytes());
}

bool ScratchFile::write_record(std::string_view text) {
  return write_bytes(text.data(), text.size());
}

std::optional<std::uint32_t> ScratchFile::read_length() {
  if (end_ - position_ < 2 * kLengthSize || !switch_to(Mode::Reading)) return std::nullopt;
  std::uint32_t length = 0;
  if (std::fread(&length, sizeof length, 1, file_) != 1) {
    mode_ = Mode::None;
    return std::nullopt;
  }
  // A length that runs past the end of the file is damage, not a record.
  if (length > end_ - position_ - 2 * kLengthSize) {
    mode_ = Mode::None;
    return std::nullopt;
  }
  return length;
}

bool ScratchFile::read_body(void* data, std::uint32_t length) {
  std::uint32_t trailer = 0;
  if ((length > 0 && std::fread(data, 1, length, file_) != length) ||
      std::fread(&trailer, sizeof trailer, 1, file_) != 1 || trailer != length) {
    mode_ = Mode::None;
    return false;
  }
  position_ += 2 * kLengthSize + length;
  return true;
}

std::optional<std::size_t> ScratchFile::read_record(std::span<double> values) {
  const std::optional<std::uint32_t> length = read_length();
  if (!length) return std::nullopt;
  if (*length % sizeof(double) != 0 || *length / sizeof(double) > values.size()) {
    mode_ = Mode::None;  // the record stays unread
    return std::nullopt;
  }
  if (!read_body(values.data(), *length)) return std::nullopt;
  return *length / sizeof(double);
}

bool ScratchFile::read_record(std::vector<double>& values) {
  const std::optional<std::uint32_t> length = read_length();
  if (!length) return false;
  if (*length % sizeof(double) != 0) {
    mode_ = Mode::None;
    return false;
  }
  values.resize(*length / sizeof(double));
  return read_body(values.data(), *length);
}

bool ScratchFile::read_record(std::string& text) {
  const std::optional<std::uint32_t> length = read_length();
  if (!length) return false;
  text.resize(*length);
  return read_body(text.data(), *length);
}

void ScratchFile::rewind() {
  // Hand what is buffered to the file now, so that the contents on disk are whole.
  if (file_ != nullptr && mode_ == Mode::Writing) std::fflush(file_);
  position_ = 0;
  mode_ = Mode::None;
}

bool ScratchFile::backspace() {
  if (file_ == nullptr || position_ < 2 * kLengthSize) return false;
  mode_ = Mode::None;
  std::uint32_t length = 0;
  if (::fseeko(file_, static_cast<off_t>(position_ - kLengthSize), SEEK_SET) != 0 ||
      std::fread(&length, sizeof length, 1, file_) != 1)
    return false;
  if (length > position_ - 2 * kLengthSize) return false;
  position_ -= 2 * kLengthSize + length;
  return true;
}

}  // namespace tovek8
