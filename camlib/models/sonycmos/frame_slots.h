// The frame memory of the later boards of the 3072 x 2048 sensor: the
// memory's 512,000,000 bytes cut into slots of one frame and 4096 bytes
// more (none in real time), told to the board in one pair list, and the
// frame's packets in three registers. Description data and pure rules.
#pragma once

#include <cstdint>

#include "models/core/register_program.h"

namespace vantrel::frameslots {

constexpr uint16_t kSlots = 0x1FB6;
constexpr uint16_t kSlotBytesLow = 0x1FB8, kSlotBytesHigh = 0x1FBA;
constexpr uint16_t kAllBytesLow = 0x1FBC, kAllBytesHigh = 0x1FBE;
constexpr uint16_t kPacketRest = 0x1F5A, kPacketsLow = 0x1F5C, kPacketsHigh = 0x1F5E;
constexpr uint32_t kMemoryBytes = 512000000;

// A frame w x h of `bytesPerPixel` bytes (3 in RGB888) whose samples are
// `wide` (two bytes each).
struct FrameShape {
  uint32_t w, h, bytesPerPixel;
  bool wide;
};

// F = the frame's bytes and 4096; N = 512,000,000 / F - 1 slots (16 bits;
// 0 in real time), their bytes N x F.
constexpr RowList<5> SlotRows(const FrameShape& f, bool realtime) {
  const uint64_t row = uint64_t{f.w} * f.bytesPerPixel;
  const uint64_t frame = row * f.h * (f.wide ? 2 : 1) + 4096;
  const auto slots = static_cast<uint16_t>(kMemoryBytes / frame - 1);
  const uint64_t all = slots * frame;
  return RowList<5>(RegRow{kSlots, static_cast<uint16_t>(realtime ? 0 : slots)},
                    RegRow{kSlotBytesLow, static_cast<uint16_t>(frame & 0xFFF8)},
                    RegRow{kSlotBytesHigh, static_cast<uint16_t>(frame >> 16)},
                    RegRow{kAllBytesLow, static_cast<uint16_t>(all & 0xFFFF)},
                    RegRow{kAllBytesHigh, static_cast<uint16_t>(all >> 16)});
}

// Q = the frame's 16-byte units (8-byte units of wide samples) and 4: the
// rest of 64 in the high byte of the first register, Q / 64 in two words.
constexpr RowList<3> PacketRows(const FrameShape& f) {
  const uint64_t bytes = uint64_t{f.w} * f.bytesPerPixel * f.h;
  const uint64_t units = bytes / (f.wide ? 8 : 16) + 4;
  const uint64_t sixtyFours = units / 64;
  return RowList<3>(RegRow{kPacketRest, static_cast<uint16_t>((units % 64) << 8)},
                    RegRow{kPacketsLow, static_cast<uint16_t>(sixtyFours & 0xFFFF)},
                    RegRow{kPacketsHigh, static_cast<uint16_t>(sixtyFours >> 16)});
}

}  // namespace vantrel::frameslots
