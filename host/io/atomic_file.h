// Writing an output file so that a failure never leaves half of it behind nor
// spoils the file that was there: the content goes to a new file beside the
// destination, which replaces the destination (rename) only once it is complete.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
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
  // std::filesystem::rename replaces an existing file on every system (the C
  // library's rename refuses to on Windows).
  std::error_code renamed;
  std::filesystem::rename(temporary, path, renamed);
  if (renamed) {
    std::remove(temporary.c_str());
    throw Error(path + ": cannot be written: " + renamed.message());
  }
}

} // namespace qm::io
