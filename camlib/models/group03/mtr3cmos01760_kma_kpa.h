// MTR3CMOS01760KMA and MTR3CMOS01760KPA: the 1600 x 1100 sensor (chip
// 0x425A, up to 180 frames a second) on the 74.0371 MHz I/O-line board,
// monochrome or colour. The monochrome camera takes exposures of 1 to 5 us
// through the sensor's short-exposure set, the dual-gain (HDR) formats, up
// to eight regions at once, a low-power mode and the self trigger; the
// colour camera has none of these, its board's ISP sending RGB888 instead.
// Both keep their sensor window 16 lines taller than ITCMOS01760KMB's
// (the colour one counts 8 of them before rounding to 16 lines and 16
// more columns) and take the board's version byte once the chip matched.
// The sensor's 164-record set-up is known only by its first and last rows:
// both run against the simulator only.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/common/sensor_1760_desc.h"
#include "models/core/sim_boards.h"
#include "models/group03/model_names.h"

namespace vantrel::group03::mtr3cmos01760_kma_kpa {

// 164 sensor records; the 162 between these are not known here.
inline constexpr RegRow kMain[] = {Page(2, 0x10, 0x81), Unknown(162), Page(0x19, 0x3C, 0x5F)};

constexpr IoBoard74Desc Board(bool colour) {
  IoBoard74Desc d = Sensor1760Board(0x425A, sensor1760::kTriggerExtra, kMain, static_cast<uint16_t>(std::size(kMain)));
  d.sensor.open.boardVersionAfter = true;
  d.triggerCode = 0x61;
  d.capsFromBoard = true;
  d.applyAsAsked = true;
  d.firstMinFrame = 1172;
  if (colour) {
    d.rgbDemosaic = 1;
    d.longShutter[0] = d.longShutter[1] = sensor1760::kShutterMin;
  }
  return d;
}

inline constexpr Sensor1760Desc kMonoSensor = Sensor1760Of(Board(false), {false, 8, 0, 16});
inline constexpr Sensor1760Desc kColourSensor = Sensor1760Of(Board(true), {true, 16, 8, 0});

inline constexpr ResolutionRow kResolutions[] = {{1600, 1100, 180, 1, 1}};

inline constexpr Model kEntry = Model(u"MTR3CMOS01760KMA", "mtr3cmos01760kma")
                                    .Usb3(0x1565, 0x1566, u"MTR3CMOS01760KMA(USB2.0)")
                                    .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kCg |
                                           f::kVariantAny | f::kPreciseFrameRate | f::kSelfTrigger)
                                    .Speed(9, 9)
                                    .Resolutions(kResolutions)
                                    .IoLines(4)
                                    .PixelSize(9.0f)
                                    .Mosaic(kMono)
                                    .ConversionGain(1)
                                    .Regions(8)
                                    .HdrDefaults(393, 47, 4000)
                                    .MaxGain(5000)
                                    .Exposure(1, 15000000, 2000)
                                    .Factory(Sensor1760Factory<kMonoSensor>)
                                    .SimulatorOnly();
inline constexpr Model kEntryKpa =
    Model(u"MTR3CMOS01760KPA", "mtr3cmos01760kpa")
        .Usb3(0x1567, 0x1568, u"MTR3CMOS01760KPA(USB2.0)")
        .Flags(kIoLineBoard | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kCg | f::kRgb888 | f::kVariantAny |
               f::kPreciseFrameRate)
        .Speed(9, 9)
        .Resolutions(kResolutions)
        .IoLines(3)
        .PixelSize(9.0f)
        .Mosaic(kRGGB)
        .Curve()
        .ConversionGain(1)
        .Colour({{465, 256, 498},
                 {1.636978, -0.326912, -0.310066, -0.427237, 1.981837, -0.5546, 0.145297, -0.739285, 1.593988}})
        .MaxGain(5000)
        .Exposure(6, 15000000, 2000)
        .Factory(Sensor1760Factory<kColourSensor>)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{190, kEntry}, {200, kEntryKpa}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS01760KMA: ITCMOS01760KMB's sensor and board (chip 0x425A, bulk records to the board,
    // crop at 0x0800/0x0900, 68-byte trailer, I/O ticks at 50 MHz) with the FPGA version byte 56;
    // its sensor triggers itself while its trigger mode (page 6 register 0) is 2.
    SonyBoardProfile(0x1565, 0x1566).Chip(simchip::kBoard, 0xFF00, 0x425A).Versions(56, 0x0102).Sensor(1600, 1100, true, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(kMonoSensor.board.clockMHz)).SensorShutter(board74::sensor::kSimShutter)
        .SelfTriggerAt(kBridgePages + 0x600, 2),
    // MTR3CMOS01760KPA: the same board with a colour sensor whose ISP sends RGB888 while board
    // register 0x1F01 = 1.
    SonyBoardProfile(0x1567, 0x1568).Chip(simchip::kBoard, 0xFF00, 0x425A).Versions(56, 0x0102).Sensor(1600, 1100, false, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(kColourSensor.board.clockMHz)).SensorShutter(board74::sensor::kSimShutter)
        .RgbAt(0x1F01),
};
// clang-format on

}  // namespace vantrel::group03::mtr3cmos01760_kma_kpa
