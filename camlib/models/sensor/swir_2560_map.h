// The registers of the 2560 x 2048 short-wave-infrared Sony sensor (1280 x
// 1024 binned by 2), reached behind its board's bridge by their 16-bit
// address (Sen()): a value wider than a byte spans the registers from the
// one named on, low byte first; and the window of the full resolution:
// from column 0, 2720 columns wide, more than a tile's 2560, and 8 rows
// taller than the tile. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::swir2560::sensor {
constexpr uint16_t kStandby = 0x0200;
constexpr uint16_t kSetting = 0x020C;
constexpr uint16_t kHold = 0x0234;  // kHoldOn around timing, gain and window updates
constexpr uint8_t kHoldOn = 0x09, kHoldOff = 0x08;
constexpr uint16_t kFrameLength = 0x02D4;  // 24 bits, low byte first
constexpr uint16_t kLineLength = 0x02D8;   // 16 bits
constexpr uint16_t kWindow = 0x0320;       // region 0: left, bottom, width, height, two bytes each
constexpr uint16_t kHdrReadout = 0x0408;
constexpr uint16_t kTriggerTiming = 0x0430;  // 0x29 + 2 x the trigger mode
constexpr uint8_t kTriggerTimingBase = 0x29;
constexpr uint16_t kShutter = 0x0440, kShutterSecond = 0x0444;  // 24 bits each
constexpr uint16_t kTrigger = 0x0600;
constexpr uint16_t kReadout = 0x0700;
constexpr uint8_t kReadoutPlain = 0x01, kReadoutHdr = 0x41;
constexpr uint16_t kConversionGain = 0x0710;
constexpr uint16_t kGain = 0x0714, kGainSecond = 0x0716;  // 9 bits each
constexpr uint16_t kAntiShutter = 0x0720, kAntiShutterSwitch = 0x0740;
constexpr uint8_t kAntiShutterOn = 0x5F, kAntiShutterOff = 0x50;
constexpr uint16_t kBlackLevel = 0x07C0;
constexpr uint16_t kFullWindowWidth = 0x0AA0, kFullWindowTail = 8;
}  // namespace vantrel::swir2560::sensor
