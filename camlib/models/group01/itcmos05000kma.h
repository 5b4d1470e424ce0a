// ITCMOS05000KMA's description: the sensor's registers the camera writes by
// name and the fixed lists of its start-up (the board's readout mode 1
// binned). Data only: the camera is in itcmos05000kma.cpp.
#pragma once

#include <cstdint>

#include "models/sensor/bridged_io_desc.h"

namespace vantrel::group01::itcmos05000kma {

using namespace bridgedio;

// The open: the chip identifier polled in board register 0xFFFF every
// 100 ms, then the FPGA version word, without the board's version byte.
using bridgedio::kChipRegister;
inline constexpr uint16_t kChipId = bridgedio::kChip250A;
inline constexpr BoardChipCheck kOpen = {kChipRegister, kChipId, 100, 0, false, ioboard::kFpgaVersion, false};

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
inline constexpr RegRow kRun[] = {Reg(reg::kStandby, 0x00), Pause(5),
                                  Reg(reg::kSetting, 0x00), Page(7, 0x20, 0x1F),
                                  Page(7, 0x40, 0x00),      {ioboard::kStream, 1}};

}  // namespace vantrel::group01::itcmos05000kma
