// A generated FPGA programming data file: header, block table, component
// frame counts, frame data and CRC, with the knobs the tests turn.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "usb/fpga_file.h"

namespace vantrel::test {

struct FpgaImageSpec {
  const char* tag = "G5M-";
  uint32_t identity = 0x0F8101CF;
  uint32_t mask = 0x0FFFFFFF;
  std::vector<uint32_t> frames = {3, 2};      // per component, for actions 4 to 6
  std::vector<uint32_t> action3Frames = {1};  // the last components, for action 3
  bool unlockBlocks = true;                   // blocks 6 and 7
};

// Frame data bytes are a counter, so each frame is recognisable.
inline std::vector<uint8_t> BuildFpgaImage(const FpgaImageSpec& spec) {
  constexpr uint32_t kTable = 64;
  std::vector<uint8_t> f(kTable, 0);
  std::memcpy(f.data(), spec.tag, 4);
  f[kFpgaTableOffsetAt] = kTable;
  auto put32 = [&f](uint32_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) f[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  auto put16 = [&f](uint32_t at, uint32_t v) {
    f[at] = static_cast<uint8_t>(v);
    f[at + 1] = static_cast<uint8_t>(v >> 8);
  };
  put32(kFpgaIdentityAt, spec.identity);
  put32(kFpgaMaskAt, spec.mask);
  const uint32_t components = static_cast<uint32_t>(spec.frames.size());
  const uint32_t all = components + static_cast<uint32_t>(spec.action3Frames.size());
  put16(kFpgaLastComponentAt, all);
  put16(kFpgaComponentsAt, components);
  put16(kFpgaAction3CountAt, static_cast<uint32_t>(spec.action3Frames.size()));

  std::vector<uint8_t> ids = {5, 8, 9};
  if (spec.unlockBlocks) ids.insert(ids.end(), {6, 7});
  f[kTable - 1] = static_cast<uint8_t>(ids.size());
  f.resize(kTable + ids.size() * kFpgaBlockEntryBytes, 0);
  auto block = [&](size_t k, uint8_t id) {
    f[kTable + k * kFpgaBlockEntryBytes] = id;
    put32(static_cast<uint32_t>(kTable + k * kFpgaBlockEntryBytes + 1), static_cast<uint32_t>(f.size()));
  };
  // Block 5: a 22-bit count per component, components of actions 4 to 6 first.
  block(0, 5);
  std::vector<uint32_t> counts = spec.frames;
  counts.insert(counts.end(), spec.action3Frames.begin(), spec.action3Frames.end());
  std::vector<uint8_t> bits((counts.size() * 22 + 7) / 8, 0);
  for (size_t c = 0; c < counts.size(); ++c)
    for (uint32_t i = 0; i < 22; ++i)
      if (counts[c] >> i & 1) bits[(c * 22 + i) / 8] |= static_cast<uint8_t>(1u << ((c * 22 + i) % 8));
  f.insert(f.end(), bits.begin(), bits.end());
  auto frames = [&](uint32_t count, uint8_t seed) {
    for (uint32_t i = 0; i < count * 16; ++i) f.push_back(static_cast<uint8_t>(seed + i));
  };
  uint32_t total = 0, total3 = 0;
  for (uint32_t n : spec.frames) total += n;
  for (uint32_t n : spec.action3Frames) total3 += n;
  block(1, 8);
  frames(total, 0x10);
  block(2, 9);
  frames(total3, 0x80);
  if (spec.unlockBlocks) {
    block(3, 6);
    frames(2, 0x60);
    block(4, 7);
    frames(2, 0x70);
  }
  const uint32_t size = static_cast<uint32_t>(f.size() + 2);
  put32(kFpgaSizeAt, size);
  const uint16_t crc = FpgaCrc16(f.data(), static_cast<uint32_t>(f.size()));
  f.push_back(static_cast<uint8_t>(crc));
  f.push_back(static_cast<uint8_t>(crc >> 8));
  return f;
}

// The offset of block `id` in a generated file.
inline uint32_t FpgaBlockOffset(const std::vector<uint8_t>& f, uint8_t id) {
  FpgaFile file;
  uint32_t at = 0;
  return file.Open(f.data(), static_cast<uint32_t>(f.size())) && file.Block(id, &at) ? at : 0;
}

}  // namespace vantrel::test
