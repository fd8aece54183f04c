// Whole files read into memory: Names.dat and the input data file.
#include "platform/whole_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "platform/fatal_error.h"

namespace tovek8 {
namespace {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string errno_text(int error) {
  return std::generic_category().message(error);
}

}  // namespace

std::string read_whole_file(const std::string& path, const std::string& shown_name,
                            const char* role, int status) {
  errno = 0;
  std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "rb"));
  if (file == nullptr)
    throw FatalRunError(status,
                        shown_name + ": cannot open the " + role + ": " + errno_text(errno));
  // A directory opens like a file but holds no text: it would read as an empty file.
  struct stat info {};
  if (::fstat(::fileno(file.get()), &info) != 0 || S_ISDIR(info.st_mode)) {
    throw FatalRunError(
        status, shown_name + ": cannot open the " + role + ": a directory, not a readable file");
  }
  std::string text;
  if (S_ISREG(info.st_mode)) text.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[64 * 1024];
  for (;;) {
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
    text.append(buffer, n);
    if (n < sizeof buffer) break;
  }
  if (std::ferror(file.get()))
    throw FatalRunError(status,
                        shown_name + ": cannot read the " + role + ": " + errno_text(errno));
  return text;
}

}  // namespace tovek8
