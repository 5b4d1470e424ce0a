// ATR3CMOS00480KMA: the monochrome 800 x 600 sensor of 16 um pixels (chip
// 0x1605), read in full or 2 x 2 binned, on the cooled I/O-line board with
// frame memory, a fan and a window heater, as a description of that
// sensor's family camera. The sensor's images are known only by their first
// rows, so it runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_1605_desc.h"
#include "models/core/sim_boards.h"
#include "models/group09/model_names.h"

namespace vantrel::group09::atr3cmos00480kma {

using sensor1605::Sensor;

// The low-noise image: all 512 registers in order, ending in zeros.
inline constexpr RegRow kLowNoiseImage[] = {Sensor(0x000, 0x10), Sensor(0x001, 0x30), Sensor(0x002, 0x08),
                                            Sensor(0x003, 0xFF), Sensor(0x004, 0x07), Unknown(506),
                                            Sensor(0x1FF, 0x00)};
// The other image: 381 registers of 0x000 to 0x123, 0x168 to 0x187, 0x18A to
// 0x1A7 and 0x1C2 to 0x1DC, in that order.
inline constexpr RegRow kNormalImage[] = {Sensor(0x000, 0x10), Sensor(0x001, 0x30), Sensor(0x002, 0x0C),
                                          Sensor(0x003, 0xFF), Sensor(0x004, 0x07), Unknown(287),
                                          Unknown(32),         Unknown(30),         Unknown(27)};
// The sensor running, the board's output on, the board running on, the stream.
inline constexpr RegRow kRun[] = {
    Sensor(sensor1605::kControl, sensor1605::kRunning), {0x1F04, 1}, {0x0100, 0xFFFF}, {ioboard::kStream, 1}};

inline constexpr sensor1605::Desc kDesc = [] {
  sensor1605::Desc d{};
  d.io.open = {0xFF00, 0x1605, 100, 0, false, 0xFE00, false};
  d.io.roi = {16, 4, kAllResolutions, 0, 0, 128, 256, false};
  d.binnedMinHeight = 128;
  d.clockMHz = 48.0;
  d.line = 1268;
  d.lowNoiseLine = 1500;
  d.usb2WideLine = 2536;
  d.lowNoiseImage = Rows(kLowNoiseImage);
  d.normalImage = Rows(kNormalImage);
  d.settle = Rows(sensor1605::kSettle);
  d.run = Rows(kRun);
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{800, 600, 60, 1, 1}, {400, 300, 60, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS00480KMA", "atr3cmos00480kma")
    .Usb3(0x13EA, 0x13EB, u"ATR3CMOS00480KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kCgHdr | f::kPreciseFrameRate | f::kHeat | f::kLowNoise | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).Fan(1).IoLines(4).PixelSize(16.0f).Mosaic(kMono).Tec(true, 61)
    .TecTarget(200).Heat(4, 4).MaxGain(1600).Exposure(27, 1000000000, 10000).Factory(Sensor1605Factory<kDesc>)
    .SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{80, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS00480KMA: chip 0x1605 in board register 0xFF00, the version word in 0xFE00, the monochrome
    // 800 x 600 sensor's registers one to one in board registers 0x1000 to 0x11FF, bulk records to the
    // board, the crop at 0x0800 (units of 4)/0x0900, 16-bit samples while 0x0200 = 1, the board's run
    // switch 0x0100 as the gate, lines of 48 MHz (0x0700, frame 0x0500/0x0600), I/O ticks at 48 MHz,
    // the pause holding the frames, the cooled I/O-line board's TEC, fan and heater.
    SimProfile(0x13EA, 0x13EB).Endpoint(1).Chip(simchip::kBoard, 0xFF00, 0x1605).Versions(0, 0x0100)
        .Sensor(800, 600, true, 16).WideSamplesAt(0x0200).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .SensorWindow16(0x1000, 0x200).Timing(48000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 48000, 0xEE00).Gate(0x0100).PauseHoldsFrames().Cooled(Cooling::kIoBoard)
        .SensorShutter(0x100B, 4, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group09::atr3cmos00480kma
