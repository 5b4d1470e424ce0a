// The frame memory of the boards that keep frames in slots: how a window's
// frames fill it.
#pragma once

#include <cstdint>

namespace vantrel {

// The frame memory layout of a w x h window: slot size, slot count and the
// packet words the board needs.
struct DdrLayout {
  uint32_t slotBytes;
  uint16_t slots;
  uint32_t words;
};
// The frame memory's slots of `bytes` each: its 512,000,000 bytes (or
// `memoryBytes`) over them, less one, held at the 16-bit count's 0xFFFF
// (small windows would otherwise wrap it to a handful of slots).
constexpr uint16_t FrameSlotsOf(uint32_t bytes, uint32_t memoryBytes = 512000000u) {
  const uint32_t slots = memoryBytes / (bytes ? bytes : 1u) - 1u;
  return static_cast<uint16_t>(slots > 0xFFFFu ? 0xFFFFu : slots);
}
// A slot holds the frame's samples and a 4096-byte header.
constexpr DdrLayout DdrLayoutOf(uint32_t width, uint32_t height, bool highBitDepth) {
  const uint32_t pixels = width * height;
  const uint32_t slotBytes = (highBitDepth ? pixels * 2 : pixels) + 4096;
  return {slotBytes, FrameSlotsOf(slotBytes), (highBitDepth ? pixels / 8 : pixels / 16) + 4};
}

}  // namespace vantrel
