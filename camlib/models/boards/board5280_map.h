// The registers of the cooled 5280 sensor's boards that the I/O-line and
// bulk-list boards keep otherwise. The first board: the conversion gain at
// 0x0600, the sensor's power at 0x0800, the board's readout word at 0xA800
// where the I/O-line boards keep the crop's top, the long exposure's arm at
// 0xE600, the flush pulsed around a restart and the packets at 0xE800 and
// the re-arm pulse at 0xB800. The later board: its readout word at 0x0B00
// where the bulk-list boards keep the crop's top, and the long readout at
// 0x1F03. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::board5280 {

namespace first {
constexpr uint16_t kCg = 0x0600, kSensorPower = 0x0800;
constexpr uint16_t kWinMode = 0xA800;
constexpr uint16_t kLongArm = 0xE600, kFlush = 0xE800, kReArm = 0xB800;
}  // namespace first

namespace later {
constexpr uint16_t kWinMode = 0x0B00;
constexpr uint16_t kLongReadout = 0x1F03;
}  // namespace later

}  // namespace vantrel::board5280
