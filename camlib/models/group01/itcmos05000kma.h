// ITCMOS05000KMA's description: the sensor's registers the camera writes by
// name and the fixed lists of its start-up (the board's readout mode 1
// binned). Data only: the camera is in itcmos05000kma.cpp.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"

namespace vantrel::group01::itcmos05000kma {

// The sensor's clock, which its line length counts.
constexpr double kLineClockMHz = 74.25;

// The sensor's registers behind the bridge (page << 8 | register); a value
// wider than a byte spans the registers from the one named on, low byte
// first.
namespace reg {
constexpr uint16_t kStandby = 0x0200;  // 1 standby, 0 running
constexpr uint16_t kSetting = 0x020A;  // 1 while the trigger is switched, 0 once running
constexpr uint16_t kTrigger = 0x020B;  // the sensor's trigger mode, also in kTriggerAlso
constexpr uint16_t kTriggerAlso = 0x02AE;
constexpr uint16_t kFrameLength = 0x0210;  // lines, 20 bits
constexpr uint16_t kLineLength = 0x0214;   // clocks, 16 bits
constexpr uint16_t kShutter = 0x028D;      // lines, 20 bits
// The full-resolution window: x, y, width and height, each a low byte
// then its high bits.
constexpr uint16_t kWindow = 0x0510;
}  // namespace reg

// The sensor's register `r` set to `value`.
constexpr RegRow Reg(uint16_t r, uint32_t value) { return Sen(r, static_cast<uint8_t>(value)); }

// The open: the chip identifier polled in board register 0xFFFF every
// 100 ms, then the FPGA version word, without the board's version byte.
inline constexpr uint16_t kChipRegister = 0xFFFF, kChipId = 0x250A;
inline constexpr BoardChipCheck kOpen = {kChipRegister, kChipId, 100, 0, false, ioboard::kFpgaVersion, false};

// The sensor's temperature: its page-2 register 0x1D set to 1 and back to 0
// through the bridge, then the board's low and high words read.
inline constexpr RegRow kTemperatureOn = Page(2, 0x1D, 1), kTemperatureOff = Page(2, 0x1D, 0);
inline constexpr uint16_t kTemperatureLow = 0x121E, kTemperatureHigh = 0x121F;
inline constexpr uint16_t kTemperatureRegisters[6] = {kTemperatureOn.reg,    kTemperatureOn.value, kTemperatureOff.reg,
                                                      kTemperatureOff.value, kTemperatureLow,      kTemperatureHigh};

inline constexpr RegRow kClockSetup[] = {Page(2, 0x89, 0x16), Page(2, 0x8A, 0x00), Page(2, 0x8B, 0x16),
                                         Page(2, 0x8C, 0x00), Pause(10)};
// 186 writes; the 174 between these are not known here.
inline constexpr RegRow kMain[] = {
    Page(2, 0x01, 0xC0),    Page(0x0F, 0x02, 0x6E), Page(0x0F, 0x04, 0xE3), Page(0x10, 0x04, 0x9D),
    Page(0x0F, 0x05, 0x00), Page(0x12, 0x05, 0xFF), Unknown(174),           Page(0x0A, 0xE3, 0x01),
    Page(0x0F, 0xE4, 0x9F), Page(0x0F, 0xE5, 0x01), Page(0x0F, 0xE6, 0xAE), Page(0x0F, 0xE7, 0x01),
    Page(3, 0xEA, 0x00),
};
inline constexpr RegRow kModes[] = {
    Page(2, 0x05, 0x10), Page(2, 0x0B, 0x00), Page(2, 0x0D, 0x00), Page(2, 0x0C, 0x01), Page(2, 0x16, 0x01),
    Page(2, 0x0E, 0x01), Page(2, 0x19, 0x00), Page(2, 0x1B, 0x00), Page(2, 0x22, 0xF0), Page(2, 0x1C, 0x10),
    Page(2, 0x9E, 0x0A), Page(2, 0xA0, 0x08), Page(4, 0x54, 0x10), Page(4, 0x55, 0x00), Page(4, 0x12, 0x08),
    Page(2, 0x36, 0xC0), Page(2, 0xAF, 0x0E),
};
inline constexpr RegRow kFullReadout[] = {{sonyboard::kReadoutMode, 0}, Page(5, 0x00, 0x03), Page(2, 0x0D, 0x00)};
inline constexpr RegRow kBinnedReadout[] = {{sonyboard::kReadoutMode, 1}, Page(5, 0x00, 0x00), Page(2, 0x0D, 0x11)};
inline constexpr RegRow kRun[] = {Reg(reg::kStandby, 0x00), Pause(5),
                                  Reg(reg::kSetting, 0x00), Page(7, 0x20, 0x1F),
                                  Page(7, 0x40, 0x00),      {ioboard::kStream, 1}};

}  // namespace vantrel::group01::itcmos05000kma
