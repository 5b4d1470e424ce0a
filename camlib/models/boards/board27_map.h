// The registers that the 27 MHz boards share with the other I/O-line boards
// of frame memory whose crop sits at 0x0800: the frame gate, the readout
// mode by resolution (0 full), the frame length (high, low word), the line
// length and the crop (width in units of 4, rows, start unit and start
// row). The 27 MHz boards' own timing
// registers are in board27.h. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::board27 {

constexpr uint16_t kGate = 0x0100;
constexpr uint16_t kReadoutMode = 0x0400;
constexpr uint16_t kFrameHigh = 0x0500, kFrameLow = 0x0600;
constexpr uint16_t kLineLength = 0x0700;
constexpr uint16_t kCropWidth = 0x0800, kCropHeight = 0x0900, kCropLeft = 0x0A00, kCropTop = 0x0B00;
constexpr uint16_t kGateOpen = 0xFFFF, kGateClosed = 0, kGateTriggered = 2;

}  // namespace vantrel::board27
