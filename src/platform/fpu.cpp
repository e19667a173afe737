/*
 * On x86 and x86-64 these read and load the x87 control word and the SSE control register through
 * inline assembly; on other processors the loads do nothing and the reads answer 0.
 */
#include "platform/fpu.h"

namespace qm::platform {

#if defined(__i386__) || defined(__x86_64__)
// fldcw and ldmxcsr only take a memory operand, so the word is passed as "m" rather than in a
// register.
void LoadFpuControlWord(std::uint16_t word) { __asm__ __volatile__("fldcw %0" : : "m"(word)); }

std::uint16_t ReadFpuControlWord() {
  std::uint16_t word = 0;
  __asm__ __volatile__("fnstcw %0" : "=m"(word));
  return word;
}

void LoadSseControl(std::uint32_t word) { __asm__ __volatile__("ldmxcsr %0" : : "m"(word)); }

std::uint32_t ReadSseControl() {
  std::uint32_t word = 0;
  __asm__ __volatile__("stmxcsr %0" : "=m"(word));
  return word;
}
#else
void LoadFpuControlWord(std::uint16_t) {}
std::uint16_t ReadFpuControlWord() { return 0; }
void LoadSseControl(std::uint32_t) {}
std::uint32_t ReadSseControl() { return 0; }
#endif

} // namespace qm::platform
