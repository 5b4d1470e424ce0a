// MTR3CMOS02830KMA: a monochrome 1936 x 1464 sensor (chip 0x428A) on the
// I/O-line board of MTR3CMOS02000KMA with a 74.25 MHz line clock. Its
// 960 x 732 mode either bins 2 x 2 in the sensor (which then crops, its
// vertical axis running from the bottom) or skips, cropped by the board,
// as the camera's bin/skip setting says; there the shutter keeps at least
// 16 lines. Its start program is known only by its length and its ends:
// the camera runs against the simulator only.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/boards/board7425.h"
#include "models/core/sim_boards.h"
#include "models/group02/model_names.h"

namespace vantrel::group02::mtr3cmos02830kma {

// 85 records; the 83 between these are not known here.
inline constexpr RegRow kStartProgram[] = {Page(2, 0x10, 0x81), Unknown(83), Page(0x19, 0x28, 0x01)};

inline constexpr IoBoard74Desc kBoard = [] {
  IoBoard74Desc d = {true,
                     board74::Sensor(0x428A),
                     1936,
                     1464,
                     401,
                     16,
                     60,
                     796,
                     60,
                     792,
                     {{401, 220}, {716, 354}},
                     {4256, 2078},
                     2,
                     14,
                     1,
                     22,
                     {{0x08, 0x08}, {0x10, 0x0C}},
                     kStartProgram,
                     static_cast<uint16_t>(std::size(kStartProgram))};
  d.pulseAsWrites = true;
  d.switchOnEveryTrigger = true;
  d.applyAsAsked = true;
  d.capsFromBoard = true;
  d.clockMHz = 74.25;
  d.floorInTest = true;
  d.binOrSkip = true;
  // Sensor 02:3C, 04:30, 04:00: full, binned, skipped.
  d.readout[0] = {0x00, 0x41, 0x24};
  d.readout[1] = {0x02, 0x31, 0x2C};
  d.readout[2] = {0x11, 0x41, 0x24};
  d.sensorBinnedCropLeft = 2;
  d.sensorBinnedCropTop = 17;
  d.minFrameSensorBinned = 80;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{1936, 1464, 121, 1, 1}, {960, 732, 423, 2, 1}};

// Its entry: the camera runs against the simulator only.
// clang-format off
inline constexpr Model kEntry =
    Model(u"MTR3CMOS02830KMA", "MTR3CMOS02830KMA").Usb3(0x1554, 0x1555, u"MTR3CMOS02830KMA(USB2.0)")
        .Flags(kIoLineBoard | f::kMono | f::kBinSkip | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kCg |
               f::kVariantAny | f::kPreciseFrameRate)
        .Speed(9, 0).Resolutions(kResolutions).IoLines(3).PixelSize(4.5f).Skipping().Mosaic(kMono)
        .ConversionGain(1).MaxGain(5000).Exposure(6, 15000000, 2000)
        .Factory(IoBoard74Factory<kBoard>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{230, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // Chip 0x428A in board register 0xFF00, bulk records to the board, crop at 0x0800/0x0900 (the
    // sensor's binned frame or the board's skipped one), 68-byte trailer; I/O ticks at 50 MHz; the
    // sensor's shutter behind the bridge in 0x0440 to 0x0442, counted back from the frame's end.
    SonyBoardProfile(0x1554, 0x1555).Chip(simchip::kBoard, 0xFF00, 0x428A).Sensor(1936, 1464, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(kClock7425MHz)).SensorShutter(vantrel::board74::sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group02::mtr3cmos02830kma
