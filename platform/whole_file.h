// Whole files read into memory: Names.dat and the input data file.
#pragma once

#include <string>

namespace tovek8 {

// The contents of the file at `path`. A file that cannot be opened or read, or a path that
// names a directory, throws FatalRunError(status) with "<shown_name>: cannot open the <role>:
// <why>" (or "cannot read").
std::string read_whole_file(const std::string& path, const std::string& shown_name,
                            const char* role, int status);

}  // namespace tovek8
