// The registers of the cooled 1280 x 1024 short-wave-infrared Sony sensor
// of ATR3SWIR01310KMD, reached behind its board's bridge by their 16-bit
// address (Sen()): a value wider than a byte spans the registers from the
// one named on, low byte first. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::swir1280::sensor {
constexpr uint16_t kStandby = 0x0200;
constexpr uint16_t kSetting = 0x020C;
constexpr uint16_t kHold = 0x0234;  // around timing, gain and window updates
constexpr uint16_t kReadoutBin = 0x023C;
constexpr uint16_t kFrameLength = 0x02D4;
constexpr uint16_t kLineLength = 0x02D8;
constexpr uint16_t kRegionMask = 0x0304;
constexpr uint16_t kWindow = 0x0320;
constexpr uint16_t kTriggerTiming = 0x0430;
constexpr uint16_t kShutter = 0x0440;
constexpr uint16_t kTrigger = 0x0600;
constexpr uint16_t kGain = 0x0714;
constexpr uint16_t kDepthTiming = 0x193C;  // its value follows the board's generation
}  // namespace vantrel::swir1280::sensor
