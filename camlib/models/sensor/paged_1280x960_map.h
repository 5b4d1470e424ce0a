// The registers of the colour 1280 x 960 Sony sensor of 12 bits that chip
// 0x230B's board-timed bulk-list board reaches through its bridge: its
// page 0x02 by name, (page << 8) | register. The board keeps the frame and
// line lengths, the sensor only the shutter. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::paged1280x960::sensor {
constexpr uint16_t kStandby = 0x0200;         // 1: standby while its mode changes
constexpr uint16_t kHold = 0x0201;            // 1 holds the gain and shutter until 0
constexpr uint16_t kBeforePrograms = 0x0202;  // 1 before the start-up's programs
constexpr uint16_t kOutputStopped = 0x0203;   // 1 at the stop, 0 once started
constexpr uint16_t kHighGain = 0x0209;        // 0x11 high conversion gain, 0x01 low
constexpr uint16_t kBlackLow = 0x020A, kBlackHigh = 0x020B;
constexpr uint16_t kGainLow = 0x0214, kGainHigh = 0x0215;  // the gain in 0.1 dB
constexpr uint16_t kShutter = 0x0220;                      // 3 bytes, low first
// The window at full resolution, 2 bytes each, low first.
constexpr uint16_t kLeft = 0x023C, kTop = 0x0238, kColumns = 0x023E, kRows = 0x023A;
}  // namespace vantrel::paged1280x960::sensor
