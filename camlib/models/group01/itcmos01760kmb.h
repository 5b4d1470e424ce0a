// ITCMOS01760KMB: the faster ITCMOS01760 board (chip 0x425A, up to 180
// frames a second) with exposures of 1 to 5 us through the sensor's short
// exposure register set, up to eight regions read out at once, dual-gain
// (HDR) formats, a low-power sensor mode and a self-trigger mode in which
// the sensor fires on brightness in a sensing window. Its main program is
// known only by its length and ends, so it runs against the simulator only.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/common/sensor_1760_desc.h"
#include "models/core/sim_boards.h"
#include "models/group01/tables.h"

namespace vantrel::group01::itcmos01760kmb {

// 164 sensor records; the 152 between the ends are not known here.
inline constexpr RegRow kMain[] = {
    Page(2, 0x10, 0x81),    Page(2, 0x11, 0x0E),    Page(2, 0x12, 0x20),    Page(2, 0x13, 0x07),
    Page(2, 0x14, 0x49),    Page(2, 0x15, 0x3B),    Unknown(152),           Page(0x19, 0x27, 0x0B),
    Page(0x19, 0x28, 0x01), Page(0x19, 0x30, 0xB8), Page(0x19, 0x34, 0x5F), Page(0x19, 0x38, 0xB8),
    Page(0x19, 0x3C, 0x5F),
};

// The sensor window 8 columns wider than the output and its height in
// whole units of 16 lines.
inline constexpr Sensor1760Desc kSensor = [] {
  IoBoard74Desc d = Sensor1760Board(0x425A, sensor1760::kTriggerExtra, kMain, static_cast<uint16_t>(std::size(kMain)));
  d.triggerCode = 0x61;
  return Sensor1760Of(d, Sensor1760Variant{});
}();

inline constexpr Model kEntry =
    Model(u"ITCMOS01760KMB", "itcmos01760kmb")
        .Usb3(0x1511, 0x1512, u"ITCMOS01760KMB USB2")
        .Flags(kCmos | f::kRoiHardware | f::kMono | f::kUsb3 | kTemperature | f::kRaw12 | f::kTriggerSoftware |
               f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
               f::kLensPorts | f::kSelfTrigger)
        .Speed(9, 9)
        .Resolutions(kRes1600at180)
        .IoLines(3)
        .PixelSize(9.0f)
        .Mosaic(kMono)
        .ConversionGain(1)
        .Regions(8)
        // The three model words 393, 47, 4000 as stored: a 32-bit word, then a 16-bit one.
        .ModelWords(393u | (47u << 16), 4000)
        .MaxGain(5000)
        .Exposure(1, 15000000, 2000)
        .Factory(Sensor1760Factory<kSensor>)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{400, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS01760KMB: as ITCMOS01760KMA with chip 0x425A; its sensor triggers itself while its
    // trigger mode (page 6 register 0) is 2.
    SonyBoardProfile(0x1511, 0x1512).Chip(simchip::kBoard, 0xFF00, 0x425A).Sensor(1600, 1100, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(kSensor.board.clockMHz)).SensorShutter(board74::sensor::kSimShutter)
        .SelfTriggerAt(kBridgePages + 0x600, 2),
};
// clang-format on

}  // namespace vantrel::group01::itcmos01760kmb
