// tovek8: runs one pile group analysis from the command line through the library's entry.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "host/host.h"
#include "run/itovek8.h"

namespace fs = std::filesystem;
using tovek8::host::HostArguments;

namespace {

constexpr const char* kVersion = "1.0.0";
constexpr std::size_t kMaxPath = 255;  // width of a Names.dat record

// Writes the message to stderr after the program name and returns exit status 2, the same status
// main returns for a mode outside its switch.
int usage_error(const std::string& message) {
  std::cerr << "tovek8: " << message << " (tovek8 --help shows the usage)\n";
  return 2;
}

// Returns an empty string when the file cannot be opened or is empty, because getline on a failed
// stream leaves line empty; show_if_new treats empty as nothing to show.
std::string first_line_of(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

// Shows the latest progress message on the terminal while the analysis runs.
class ProgressWatcher {
 public:
  explicit ProgressWatcher(fs::path file) : file_(std::move(file)) {
    // The watching thread starts only when stderr is a terminal; otherwise thread_ stays
    // unjoinable and the destructor skips the join.
    if (::isatty(::fileno(stderr))) thread_ = std::thread([this] { watch(); });
  }
  ~ProgressWatcher() {
    // Setting done_ before the join lets watch() leave its loop within one 200 ms sleep; it then
    // reads once more, so the last message written before the run ended still appears.
    done_ = true;
    if (thread_.joinable()) thread_.join();
  }

 private:
  void watch() {
    std::string shown;
    while (!done_) {
      show_if_new(shown);
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    show_if_new(shown);
    // Ends the line the carriage returns kept overwriting, so later output starts on a fresh line.
    if (!shown.empty()) std::cerr << '\n';
  }
  void show_if_new(std::string& shown) {
    const std::string line = first_line_of(file_);
    if (line.empty() || line == shown) return;
    shown = line;
    // The carriage return and the erase-to-end-of-line sequence overwrite the previous message in
    // place instead of scrolling.
    std::cerr << "\r\033[K" << line << std::flush;
  }
  fs::path file_;
  std::atomic<bool> done_{false};
  std::thread thread_;
};

// Changes into the given directory and calls ITOVEK8(0), as run_input does, but writes no
// Names.dat there.
int run_names_dir(const std::string& dir) {
  std::error_code ec;
  fs::current_path(dir, ec);
  if (ec) return usage_error("cannot enter " + dir + ": " + ec.message());
  return ITOVEK8(0);
}

int run_input(const HostArguments& args) {
  std::error_code ec;
  const fs::path input = fs::absolute(args.input, ec);
  if (ec || !fs::is_regular_file(input)) return usage_error("no input file " + args.input);
  // The limit is checked on the absolute path, since that is the string written into Names.dat.
  if (input.string().size() > kMaxPath)
    return usage_error("the path of " + args.input + " is longer than 255 characters");
  // Absolute before the run changes into it: the progress file is watched from there.
  const fs::path out_dir =
      args.output_dir.empty() ? fs::current_path() : fs::absolute(args.output_dir, ec);
  if (ec) return usage_error("cannot use " + args.output_dir + ": " + ec.message());
  // Succeeds without an error when the directory already exists.
  fs::create_directories(out_dir, ec);
  if (ec) return usage_error("cannot create " + out_dir.string() + ": " + ec.message());

  const std::string stem = input.stem().string();
  const auto files = tovek8::host::report_files(stem);
  {
    // The enclosing braces close the stream, so Names.dat is flushed before the run reads the
    // directory.
    std::ofstream names(out_dir / "Names.dat", std::ios::binary);
    names << tovek8::host::names_file_text(kVersion, input.string(), files);
    if (!names) return usage_error("cannot write " + (out_dir / "Names.dat").string());
  }
  fs::current_path(out_dir, ec);
  if (ec) return usage_error("cannot enter " + out_dir.string() + ": " + ec.message());

  int status = 0;
  {
    // The watcher is destroyed at the closing brace, joining its thread before the listing below,
    // so progress output and the listing never interleave.
    ProgressWatcher watcher(out_dir / files[6].path);
    status = ITOVEK8(0);
  }
  std::cout << "Reports of " << args.input << " (status " << status << "):\n";
  for (std::size_t i = 0; i < 8; ++i)  // the reports; the scratch files follow them
    std::cout << "  " << files[i].role << ": " << (out_dir / files[i].path).string() << '\n';
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  HostArguments parsed;
  std::string error;
  if (!tovek8::host::parse_arguments(args, parsed, error)) return usage_error(error);
  switch (parsed.mode) {
    case HostArguments::Mode::Help:
      std::cout << tovek8::host::usage_text();
      return 0;
    case HostArguments::Mode::NamesDir:
      return run_names_dir(parsed.names_dir);
    case HostArguments::Mode::Input:
      return run_input(parsed);
  }
  // Reached only for a mode value outside the three enumerated cases.
  return 2;
}
