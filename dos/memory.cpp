// Memory from DOS: the free total over the memory control block chain, and
// blocks allocated through interrupt 21h function 48h.
#include <stdint.h>

#include "dos/interrupt.h"
#include "dos/segments.h"
#include "platform/platform.h"

namespace platform {
namespace {

// The segment of the first memory control block, from DOS's list of lists
// (function 52h gives it in ES:BX; the word before it holds the segment).
uint16_t FirstMemoryControlBlock() {
  uint16_t segment;
  uint16_t offset;
  asm volatile("pushw %%es\n\tmovb $0x52, %%ah\n\tint $0x21\n\tmovw %%es, %w[segment]\n\tpopw %%es"
               : [segment] "=r"(segment), "=b"(offset)
               :
               : "ax", "memory");
  return ReadFarWord(segment, static_cast<uint16_t>(offset - 2));
}

}  // namespace

// Each control block is a paragraph before the block it describes: byte 0 is
// 'M', or 'Z' for the last block; word 1 the owner's PSP, 0 when free; word 3
// the size in paragraphs.
uint32_t FreeMemory() {
  uint32_t free_bytes = 0;
  uint16_t block = FirstMemoryControlBlock();
  for (;;) {
    uint8_t kind = static_cast<uint8_t>(ReadFarWord(block, 0));
    uint16_t owner = ReadFarWord(block, 1);
    uint16_t paragraphs = ReadFarWord(block, 3);
    if (kind != 'M' && kind != 'Z') break;  // a broken chain ends the walk
    if (owner == 0) free_bytes += static_cast<uint32_t>(paragraphs) * 16;
    if (kind == 'Z') break;
    block = static_cast<uint16_t>(block + paragraphs + 1);
  }
  return free_bytes;
}

// The viewer's pointers are offsets in DS, so a block is of use only inside
// the 64 KB from DS. DOS hands out the lowest free block that fits, which is
// the free memory right after the program (dos/dos_exe.ld keeps room for it);
// a block anywhere else gives no pointer.
void* Allocate(uint16_t bytes) {
  uint16_t paragraphs = static_cast<uint16_t>((static_cast<uint32_t>(bytes) + 15) / 16);
  dos::Registers r{.ax = 0x4800, .bx = paragraphs};
  if (dos::CallInterrupt<dos::kDos>(r)) return nullptr;
  uint16_t data = dos::DataSegment();
  uint32_t offset = static_cast<uint32_t>(static_cast<uint16_t>(r.ax - data)) * 16;
  if (r.ax < data || offset + bytes > 0x10000) return nullptr;
  return reinterpret_cast<void*>(offset);
}

}  // namespace platform
