// How the I/O-line boards are told a frame's size in their packets (board
// registers 0x5A00, 0x5C00 and on some 0x5E00): one of a closed set of
// named rules a camera picks, each tested as a table
// (tests/models_io/io_line_rules_test.cpp).
#pragma once

#include <cstdint>

namespace vantrel {

enum class PacketRule : uint8_t {
  // The frame's bytes in 16-byte units, four more: the tail register takes
  // the units past the last 64 (in its high byte), the packet count the
  // whole 64s.
  kUnitsOf64,
  // Per row: its 1024-byte packets and the 16-byte units past them (the
  // tail register takes the units, mod 64, in its high byte and the packets
  // in its low one); the packet count is the frame's, a row's rest counting
  // as one more packet.
  kRowPackets,
  // The same in 512-byte packets and 8-byte units past them.
  kRowHalfKiloPackets,
  // The frame's bytes and 64 more in 512-byte packets: the tail register
  // takes the 8-byte units of the rest, the packet count the packets.
  kPacketsAndRest,
  // The same in 1024-byte packets, the tail register taking the 16-byte
  // units of the rest.
  kKiloPacketsAndRest,
  // As kRowPackets, a row's rest of half a unit (8 bytes) or more counting
  // as one more packet.
  kRowPacketsHalfUnit,
};

struct PacketLayout {
  uint16_t tail;     // board register 0x5A00
  uint32_t packets;  // 0x5C00 its low word, 0x5E00 its high one where the board has it
};

// The layout of a w x h frame of `bytesPerPixel` bytes a pixel.
constexpr PacketLayout LayoutOf(PacketRule rule, uint32_t w, uint32_t h, uint32_t bytesPerPixel) {
  const uint32_t bytes = w * h * bytesPerPixel;
  switch (rule) {
    case PacketRule::kUnitsOf64: {
      const uint32_t units = bytes / 16 + 4;
      return {static_cast<uint16_t>((units % 64) << 8), units / 64};
    }
    case PacketRule::kRowPackets:
    case PacketRule::kRowPacketsHalfUnit: {
      const uint32_t row = w * bytesPerPixel, rest = (row / 16) % 64, packets = row / 1024;
      const bool more = rule == PacketRule::kRowPackets ? rest != 0 : row % 1024 >= 8;
      return {static_cast<uint16_t>((rest << 8) + packets), h * (more ? packets + 1 : packets)};
    }
    case PacketRule::kRowHalfKiloPackets: {
      const uint32_t row = w * bytesPerPixel, rest = (row / 8) % 64, packets = row / 512;
      return {static_cast<uint16_t>((rest << 8) + packets), h * (rest ? packets + 1 : packets)};
    }
    case PacketRule::kPacketsAndRest:
      break;
    case PacketRule::kKiloPacketsAndRest:
      return {static_cast<uint16_t>(((bytes + 64) % 1024) / 16), (bytes + 64) / 1024};
  }
  return {static_cast<uint16_t>(((bytes + 64) % 512) / 8), (bytes + 64) / 512};
}

}  // namespace vantrel
