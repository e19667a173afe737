#include "api/handles.h"

#include "api/standin_control.h"

namespace qm::standin {

namespace {

#if UINTPTR_MAX > 0xFFFFFFFFu
// Tags in the top byte put every handle outside the canonical x86-64 and AArch64
// address ranges; the low four bits stay clear, as they would in an aligned pointer.
constexpr unsigned kTagShift = 56;
constexpr std::uint64_t kNodeTag = 0xA1ull << kTagShift;
constexpr std::uint64_t kFrameTag = 0xA2ull << kTagShift;
#else
// 32-bit Windows: tags in the top nibble put every handle in the upper half of the
// address space, which a 32-bit program that is not large-address aware (qmhost.exe
// is not) never gets as memory; 24 bits of id remain.
constexpr unsigned kTagShift = 28;
constexpr std::uint64_t kNodeTag = 0xAull << kTagShift;
constexpr std::uint64_t kFrameTag = 0xBull << kTagShift;
#endif
constexpr std::uint64_t kTagMask = ~((1ull << kTagShift) - 1) & UINTPTR_MAX;
constexpr unsigned kIdShift = 4;
constexpr ObjectId kIdLimit = 1ull << (kTagShift - kIdShift);

std::uintptr_t Encode(std::uint64_t tag, ObjectId id) {
  // Never reached in practice (2^24 objects on 32 bits, 2^52 on 64), but an id
  // that ran into the tag would make one handle read as another.
  if (id >= kIdLimit) throw EStandinError("the host has run out of handles");
  return static_cast<std::uintptr_t>(tag | (id << kIdShift));
}

std::optional<ObjectId> Decode(std::uint64_t tag, const void* handle) {
  const auto value = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(handle));
  if ((value & kTagMask) != tag) return std::nullopt;
  if ((value & ((1u << kIdShift) - 1)) != 0) return std::nullopt;
  const ObjectId id = (value & ~kTagMask) >> kIdShift;
  if (id == 0) return std::nullopt;
  return id;
}

} // namespace

ObjectId NewObjectId() {
  static ObjectId last = 0;
  return ++last;
}

tsxSOBJ* NodeHandle(ObjectId id) { return reinterpret_cast<tsxSOBJ*>(Encode(kNodeTag, id)); }
tsxFRAME* FrameHandle(ObjectId id) { return reinterpret_cast<tsxFRAME*>(Encode(kFrameTag, id)); }

std::optional<ObjectId> NodeIdOf(const tsxSOBJ* handle) { return Decode(kNodeTag, handle); }
std::optional<ObjectId> FrameIdOf(const tsxFRAME* handle) { return Decode(kFrameTag, handle); }

} // namespace qm::standin
