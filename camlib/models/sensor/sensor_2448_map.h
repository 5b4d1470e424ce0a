// The registers of the colour 2448 x 2048 Sony sensor behind its board's
// bridge (chip 0x304A's I/O-line boards): multi-byte values low byte first
// from the register named. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::sensor2448 {
constexpr uint16_t kStandby = 0x0200;
constexpr uint16_t kHold = 0x0208;  // the sensor holds its timing registers while 1
constexpr uint16_t kTriggerHold = 0x020A, kTriggerMode = 0x020B, kTriggerReadout = 0x02AE;
constexpr uint16_t kBinning = 0x020D;
constexpr uint16_t kFrameLength = 0x0210;  // 3 bytes
constexpr uint16_t kLineLength = 0x0214;   // 2 bytes
constexpr uint8_t kFrameLengthBytes = 3, kLineLengthBytes = 2;
constexpr uint16_t kShutter = 0x028D, kShutterB = 0x0290;  // 3 bytes each
constexpr uint16_t kGain = 0x0404, kSecondGain = 0x0408;   // 2 bytes each
constexpr uint16_t kReadout = 0x0500;
constexpr uint16_t kWindowLeft = 0x0510, kWindowTop = 0x0512, kWindowWidth = 0x0514, kWindowHeight = 0x0516;
// The two rows of the set-up whose values differ by board: the bring-up
// mode and the board's level.
constexpr uint16_t kSetupMode = 0x020E, kSetupLevel = 0x0454;
}  // namespace vantrel::sensor2448
