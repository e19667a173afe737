// Memory kept aside while a scene file's JSON document lives. The JSON library frees
// a document through a stack as long as its largest array, allocated in a
// destructor: when parsing or reading a large file has run out of memory, that
// allocation fails too, and a failure inside a destructor ends the process. With the
// reserve, the first allocation that fails gives the reserve back and fails, so that
// the document can be freed and the failure reported.
#pragma once

#include <cstddef>
#include <new>

namespace qm::io {

class MemoryReserve {
public:
  // Sets `bytes` aside (std::bad_alloc when there is not that much) and stands in as
  // the allocation-failure handler until destroyed. One at a time.
  explicit MemoryReserve(std::size_t bytes);
  ~MemoryReserve();
  MemoryReserve(const MemoryReserve&) = delete;
  MemoryReserve& operator=(const MemoryReserve&) = delete;

  // What a JSON document of `textBytes` needs to be freed, at most: a 16-byte value
  // for each element of its largest array, which has at most one element in every
  // two bytes of text.
  static std::size_t ForJsonText(std::size_t textBytes) { return 8 * textBytes + 4096; }

private:
  static void GiveBack();

  std::new_handler previous_;
};

} // namespace qm::io
