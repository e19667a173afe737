#include "io/memory_reserve.h"

#include <cassert>
#include <cstdlib>

namespace qm::io {
namespace {

// The handler is a plain function, so the reserve it gives back lives here.
void* reserve = nullptr;

} // namespace

MemoryReserve::MemoryReserve(std::size_t bytes) {
  assert(reserve == nullptr && "one reserve at a time");
  reserve = std::malloc(bytes);
  if (reserve == nullptr) throw std::bad_alloc();
  previous_ = std::set_new_handler(&MemoryReserve::GiveBack);
}

MemoryReserve::~MemoryReserve() {
  std::set_new_handler(previous_);
  std::free(reserve);
  reserve = nullptr;
}

void MemoryReserve::GiveBack() {
  // Called by operator new when an allocation fails: from here on, failing is the
  // answer, and what was kept aside is there for freeing the document.
  std::free(reserve);
  reserve = nullptr;
  std::set_new_handler(nullptr);
  throw std::bad_alloc();
}

} // namespace qm::io
