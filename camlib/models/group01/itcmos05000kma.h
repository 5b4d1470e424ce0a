// ITCMOS05000KMA's description: the sensor's registers the camera writes by
// name and the fixed lists of its start-up (the board's readout mode 1
// binned), its entry and its simulator profile. Data only: the camera is in
// itcmos05000kma.cpp.
#pragma once

#include <cstdint>

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group01/factories.h"
#include "models/group01/tables.h"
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

// clang-format off
inline constexpr Model kEntry =
    Model(u"ITCMOS05000KMA", "itcmos05000kma").Usb3(0x14D5, 0x14D6, u"ITCMOS05000KMA USB2")
        .Flags(kCmos | f::kRoiHardware | f::kMono | f::kUsb3 | kTemperature | f::kRaw12 | f::kTriggerSoftware |
               f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate)
        .Speed(9, 9).Resolutions(kRes2448).IoLines(4).PixelSize(3.45f).Mosaic(kMono).MaxGain(5000)
        .Exposure(15, 15000000, 2000).Factory(CreateItcmos05000kma).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{440, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // Chip 0x250A in board register 0xFFFF, FPGA version word 0x500 (extended I/O), 68-byte trailer,
    // crop at 0xA200 (units of 4)/0xA400; its I/O ticks at 50 MHz, the sensor's lines of 74.25 MHz
    // and its shutter (0x028D, 20 bits, counted back from the frame's end) in its own registers.
    SonyBoardProfile(0x14D5, 0x14D6).Chip(simchip::kBoard, 0xFFFF, 0x250A).VersionWord(0xFEFF, 0x500)
        .Sensor(2448, 2048, true, 12).Trailer(68).Crop(0xA200, 0xA400, 4).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorLines(vantrel::bridgedio::kLineClockMHz, vantrel::bridgedio::reg::kLineLength, vantrel::bridgedio::reg::kFrameLength)
        .SensorShutter(vantrel::bridgedio::reg::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group01::itcmos05000kma
