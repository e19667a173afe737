// Writing an output file so that a failure never leaves half of it behind nor
// spoils the file that was there: the content goes to a new file beside the
// destination, which replaces the destination (rename) only once it is complete.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace qm::io {

// The temporary file beside `path` that WriteAtomically writes first.
inline std::string TemporaryPathFor(const std::string& path) {
  return path + ".partial-" + std::to_string(::getpid());
}

// Where a write to `path` lands: through symbolic links (a link is the user's way of
// saying where the file lives, and replacing the link by a file would break it) to
// the file they name, which need not exist yet. Empty when the links go round.
inline std::string WriteTarget(const std::string& path) {
  namespace fs = std::filesystem;
  fs::path target = path;
  for (int hop = 0; hop < 40; ++hop) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(target, error))) return target.string();
    const fs::path next = fs::read_symlink(target, error);
    if (error) return target.string();
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return {};
}

// Calls write(temporary) to fill a new file, then renames it over the file at `path`
// (through symbolic links). Only a regular file is replaced: a FIFO, a device or a
// folder is refused before anything is written, as Error(path + ": cannot be written:
// it is not a regular file"). When `write` throws, or the rename fails, the temporary
// file is removed, the destination is left as it was, and the error propagates (a
// rename failure as Error(path + ": cannot be written: " + reason)).
template <class Error, class Writer> void WriteAtomically(const std::string& path, Writer write) {
  namespace fs = std::filesystem;
  const std::string target = WriteTarget(path);
  if (target.empty()) throw Error(path + ": cannot be written: too many levels of symbolic links");
  std::error_code ignored;
  const fs::file_status status = fs::status(target, ignored);
  if (fs::exists(status) && !fs::is_regular_file(status))
    throw Error(path + ": cannot be written: it is not a regular file");
  const std::string temporary = TemporaryPathFor(target);
  try {
    write(temporary);
  } catch (...) {
    std::remove(temporary.c_str());
    throw;
  }
  // std::filesystem::rename replaces an existing file on every system (the C
  // library's rename refuses to on Windows).
  std::error_code renamed;
  std::filesystem::rename(temporary, target, renamed);
  if (renamed) {
    std::remove(temporary.c_str());
    throw Error(path + ": cannot be written: " + renamed.message());
  }
}

} // namespace qm::io
