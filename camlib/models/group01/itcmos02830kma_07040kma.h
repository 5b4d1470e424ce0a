// ITCMOS02830KMA (1936 x 1464, binned 960 x 732) and ITCMOS07040KMA
// (3200 x 2200, binned 1600 x 1100): two monochrome sensors with one
// register map behind boards with I/O lines (chip 0x428A); ITCMOS07040KMA's
// description is common/itcmos07040kma_desc.h. Their main programs are
// known only by their length and ends, so both run against the simulator
// only.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/common/itcmos07040kma_desc.h"
#include "models/core/sim_boards.h"
#include "models/group01/tables.h"

namespace vantrel::group01::itcmos02830kma_07040kma {

// 88 records; the 77 between these are not known here.
// clang-format off
inline constexpr RegRow kMain02830[] = {
    Page(2, 0x10, 0x81), Page(2, 0x11, 0x0E), Page(2, 0x12, 0x20), Page(2, 0x13, 0x07), Page(2, 0x14, 0x49),
    Page(2, 0x15, 0x3B), Unknown(77), Page(0x18, 0x30, 0x1B), Page(0x18, 0x31, 0x03), Page(0x18, 0x46, 0x6F),
    Page(0x19, 0x28, 0x01), Pause(5),
};
// clang-format on

// clang-format off
inline constexpr IoBoard74Desc k02830 = {
    false, board74::Sensor(0x428A), 1936, 1464, 401, 16, 60, 796, 64, 796, {{401, 220}, {716, 362}}, {4256, 2078},
    2, 14, 1, 0x16, {{0x08, 0x08}, {0x10, 0x0C}}, kMain02830, static_cast<uint16_t>(std::size(kMain02830))};
// clang-format on
using itcmos07040kma_desc::k07040;

// clang-format off
inline constexpr Model kEntry02830 = Model(u"ITCMOS02830KMA", "itcmos02830kma")
    .Usb3(0x14D9, 0x14DA, u"ITCMOS02830KMA USB2")
    .Flags(kCmos | f::kRoiHardware | f::kMono | f::kUsb3 | kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kVariantAny |
           f::kPreciseFrameRate | f::kLensPorts).Speed(9, 9).Resolutions(kRes1936).IoLines(3).PixelSize(4.5f)
    .Mosaic(kMono).ConversionGain(1).MaxGain(5000).Exposure(6, 15000000, 2000)
    .Factory(IoBoard74Factory<k02830>).SimulatorOnly();
// clang-format on

// clang-format off
inline constexpr Model kEntry07040 = Model(u"ITCMOS07040KMA", "itcmos07040kma")
    .Usb3(0x1513, 0x1514, u"ITCMOS07040KMA USB2")
    .Flags(kCmos | f::kRoiHardware | f::kMono | f::kUsb3 | kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kVariantAny |
           f::kPreciseFrameRate | f::kLensPorts).Speed(9, 9).Resolutions(kRes3200).IoLines(3).PixelSize(4.5f)
    .Mosaic(kMono).ConversionGain(1).MaxGain(5000).Exposure(6, 15000000, 2000)
    .Factory(IoBoard74Factory<k07040>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{430, kEntry02830}, {450, kEntry07040}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS02830KMA and ITCMOS07040KMA: chip 0x428A in board register 0xFF00, bulk records to the board,
    // crop at 0x0800/0x0900, 68-byte trailer; their I/O ticks at 50 MHz.
    SonyBoardProfile(0x14D9, 0x14DA).Chip(simchip::kBoard, 0xFF00, 0x428A).Sensor(1936, 1464, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(k02830.clockMHz)).SensorShutter(vantrel::board74::sensor::kSimShutter),
    SonyBoardProfile(0x1513, 0x1514).Chip(simchip::kBoard, 0xFF00, 0x428A).Sensor(3200, 2200, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(k07040.clockMHz)).SensorShutter(vantrel::board74::sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group01::itcmos02830kma_07040kma
