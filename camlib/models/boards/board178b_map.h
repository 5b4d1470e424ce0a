// The registers of the boards of the 0x178B sensor beyond the I/O-line
// boards' (io_board.h), where those boards keep other registers: the
// start-up's switch, the burst time's middle word (bits 16-31, between the
// frame period's two words that hold its bits 32-47 and 0-15) and the copy
// of the sensor's shutter lines the board takes. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::board178b {

constexpr uint16_t kStartUp = 0x2000;
constexpr uint16_t kBurstHigh = 0xEC29;
constexpr uint16_t kShutterCopy = 0xEC42;

}  // namespace vantrel::board178b
