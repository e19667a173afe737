// Writing an output file so that a failure never leaves half of it behind nor
// spoils the file that was there: the content goes to a new file beside the
// destination, which replaces the destination (rename) only once it is complete.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace qm::io {

// The temporary file beside `path` that WriteAtomically writes first.
inline std::string TemporaryPathFor(const std::string& path) {
  return path + ".partial-" + std::to_string(::getpid());
}

// Calls write(temporary) to fill a new file, then renames it over `path`. When
// `write` throws, or the rename fails, the temporary file is removed, `path` is left
// as it was, and the error propagates (a rename failure as Error(path + ": cannot be
// written: " + reason)).
template <class Error, class Writer> void WriteAtomically(const std::string& path, Writer write) {
  const std::string temporary = TemporaryPathFor(path);
  try {
    write(temporary);
  } catch (...) {
    std::remove(temporary.c_str());
    throw;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const std::string why = std::strerror(errno);
    std::remove(temporary.c_str());
    throw Error(path + ": cannot be written: " + why);
  }
}

} // namespace qm::io
