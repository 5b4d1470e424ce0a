// ITCMOS01740KPA: the colour 1584 x 1100 sensor of chip 0x425A on the
// I/O-line board with frame memory, ITCMOS01760KPA's design with a low-noise
// readout: a mode list of twenty sensor registers takes its low-noise values
// while the low-noise flag is on or the samples are 12 bits wide, the line
// at 8 bits on a fast link follows the flag, and the trailer counts 110 MHz
// ticks from FPGA version 0x0103 on (100 MHz before it, where the board has
// no low-noise switch either). Its main program is known only by its length
// and ends, so it runs against the simulator only.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/common/sensor_1760_desc.h"
#include "models/core/sim_boards.h"
#include "models/group09/model_names.h"

namespace vantrel::group09::itcmos01740kpa {

// 155 sensor records; the 153 between the ends are not known here.
inline constexpr RegRow kMain[] = {Page(2, 0x10, 0x81), Unknown(153), Page(0x19, 0x3C, 0x5F)};

// The readout's mode list: each register's data in low noise (or at 12
// bits) and without.
inline constexpr ModeRecord kModes[] = {
    {0x0400, 0x24, 0x04}, {0x0630, 0x01, 0x00}, {0x07CC, 0x35, 0x29}, {0x07CE, 0x3F, 0x33}, {0x1002, 0x07, 0x0B},
    {0x1004, 0xFF, 0x9E}, {0x1005, 0x0F, 0x0C}, {0x100F, 0x07, 0x0B}, {0x1010, 0xFF, 0x9E}, {0x1011, 0x0F, 0x0C},
    {0x1106, 0xF1, 0xE5}, {0x1108, 0x14, 0x08}, {0x1136, 0xF1, 0xE5}, {0x1138, 0x15, 0x09}, {0x1826, 0x04, 0x05},
    {0x182D, 0x05, 0x45}, {0x1830, 0x00, 0x02}, {0x1834, 0x14, 0x34}, {0x18DA, 0x23, 0x19}, {0x18DC, 0xEE, 0xE2},
};

// The start-up's level rows after the mode list.
inline constexpr RegRow kLevels[] = {Page(2, 0xDC, 0x00),
                                     Page(4, 0x04, 0x02),
                                     Page(4, 0x26, 0x93),
                                     Page(4, 0x30, 0x61),
                                     Page(4, 0x31, 0x00),
                                     Page(6, 0x3C, 0xC0),
                                     Page(6, 0x44, 0x01),
                                     Page(6, 0x45, 0x01),
                                     Page(7, 0x02, 0x08),
                                     Page(7, 0x10, 0x01),
                                     Page(7, 0xC0, 0x00),
                                     Page(7, 0xC1, 0x00),
                                     {sensor1760::board::kStarted, 1}};

inline constexpr LowNoiseReadout kLowNoise = {kModes,        static_cast<uint8_t>(std::size(kModes)),
                                              kLevels,       static_cast<uint8_t>(std::size(kLevels)),
                                              {286, 338},    0x0103,
                                              {100.0, 110.0}};

inline constexpr Sensor1760Desc kSensor = [] {
  IoBoard74Desc d = Sensor1760Board(0x425A, sensor1760::kTriggerExtra, kMain, static_cast<uint16_t>(std::size(kMain)));
  d.fullWidth = 1584;
  d.sensor.open.boardVersionAfter = true;
  d.triggerCode = 0x61;
  d.capsFromBoard = true;
  d.widthAfterFailedDelay = true;
  d.applyAsAsked = true;
  d.firstMinFrame = 1172;
  d.rgbDemosaic = 1;
  d.longShutter[0] = d.longShutter[1] = sensor1760::kShutterMin;
  Sensor1760Variant v{true, 16, 8, 0};
  v.lowNoise = &kLowNoise;
  v.cropLeft = 2;
  return Sensor1760Of(d, v);
}();

inline constexpr ResolutionRow kResolutions[] = {{1584, 1100, 210, 1, 1}};
inline constexpr ColourData kColour = {
    {465, 256, 498}, {1.636978, -0.326912, -0.310066, -0.427237, 1.981837, -0.554600, 0.145297, -0.739285, 1.593988}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS01740KPA", "itcmos01740kpa")
    .Usb3(0x150D, 0x150E, u"ITCMOS01740KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRgb888 | f::kRaw8 | f::kVariantAny |
           f::kPreciseFrameRate | f::kLowNoise | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(3).PixelSize(9.0f).Mosaic(kRGGB).Curve().ConversionGain(1)
    .LowNoise().Colour(kColour).MaxGain(5000).Exposure(6, 15000000, 2000).Factory(Sensor1760Factory<kSensor>)
    .SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{20, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS01740KPA: as ITCMOS01760KPA with chip 0x425A and a 1584 x 1100 sensor, the version word
    // 0x0103 in 0xFE00, from which on the trailer counts 110 MHz ticks (100 MHz before it).
    SonyBoardProfile(0x150D, 0x150E).Chip(simchip::kBoard, 0xFF00, 0x425A).Versions(56, 0x0103).VersionWord(0xFE00, 0x0103)
        .Sensor(1584, 1100, false, 12).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(kSensor.board.clockMHz)).SensorShutter(board74::sensor::kSimShutter)
        .RgbAt(0x1F01).PauseHoldsFrames()
        .Ticks(110000, 0x0103, 100000),
};
// clang-format on

}  // namespace vantrel::group09::itcmos01740kpa
