// The packet registers of the boards that count a frame in rows of packets:
// a row's rest and packets at 0x5C00 and the frame's packets at 0x5E00,
// where the other I/O-line boards keep the frame's packet count in two words
// after the tail at 0x5A00. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::rowpackets {

constexpr uint16_t kRowPackets = 0x5C00, kFramePackets = 0x5E00;

}  // namespace vantrel::rowpackets
