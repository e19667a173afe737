// A flag that is set while a scope runs and cleared however the scope is left, errors
// included. Left set by an error, a flag such as "a set-up is being loaded" or "the
// channels are being walked" would change what every later command does.
#pragma once

namespace qm {

class ScopedFlag {
public:
  explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~ScopedFlag() { flag_ = false; }
  ScopedFlag(const ScopedFlag&) = delete;
  ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
  bool& flag_;
};

} // namespace qm
