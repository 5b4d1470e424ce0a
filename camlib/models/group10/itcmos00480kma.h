// ITCMOS00480KMA: the monochrome 800 x 600 sensor of 16 um pixels (chip
// 0x1605), read in full or 2 x 2 binned, on the uncooled I/O-line board with
// frame memory that makes the frame timing itself, with three conversion
// gains (low, high, HDR), as a description of that sensor's family camera.
// The sensor's program is known only by its first and last rows, so it runs
// against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_1605_desc.h"
#include "models/core/sim_boards.h"
#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos00480kma {

using sensor1605::Sensor;

// The sensor's program: 381 registers of 0x000 to 0x123, 0x168 to 0x187,
// 0x18A to 0x1A7 and 0x1C2 to 0x1DC in that order, then 0x16E again.
inline constexpr RegRow kImage[] = {Sensor(0x000, 0x12), Sensor(0x001, 0x30), Sensor(0x002, 0x0C), Sensor(0x003, 0xFF),
                                    Sensor(0x004, 0x07), Unknown(287),        Unknown(32),         Unknown(30),
                                    Unknown(24),         Sensor(0x1DA, 0x00), Sensor(0x1DB, 0x00), Sensor(0x1DC, 0x00),
                                    Sensor(0x16E, 0x3D)};
// The sensor running, the board's output on, the board running on, its
// timing switches, the stream.
inline constexpr RegRow kRun[] = {Sensor(sensor1605::kControl, sensor1605::kRunning),
                                  {0x1F04, 1},
                                  {0x0100, 0xFFFF},
                                  {0x1C00, 0},
                                  {0x1B00, 1},
                                  {ioboard::kStream, 1}};

inline constexpr sensor1605::Desc kDesc = [] {
  sensor1605::Desc d{};
  // The chip asked for every 10 ms, the controller's level once it answered.
  d.io.open = {0xFF00, 0x1605, 10, 0, true, 0xFE00, false, true};
  d.io.roi = {16, 4, kAllResolutions, 0, 0, 128, 32, false};
  d.binnedMinHeight = 32;
  d.clockMHz = 48.0;
  d.line = 1268;
  d.lowNoiseLine = 1268;
  d.usb2WideLine = 2536;
  d.lowNoiseImage = Rows(kImage);
  d.normalImage = Rows(kImage);
  d.settle = Rows(sensor1605::kSettle);
  d.run = Rows(kRun);
  d.board = sensor1605::Board::kUncooled;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{800, 600, 60, 1, 1}, {400, 300, 60, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS00480KMA", "itcmos00480kma")
    .Usb3(0x1467, 0x1468, u"ITCMOS00480KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw16 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kCgHdr | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(16.0f).Mosaic(kMono).HdrDefaults(7170, 4501, 3540)
    .MaxGain(1600).Exposure(27, 60000000, 10000).Factory(Sensor1605Factory<kDesc>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{360, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS00480KMA: the same sensor and chip on the uncooled board that makes the frame timing (the
    // open asks for the chip every 10 ms), lines of 48 MHz (0x0700, frame 0x0500/0x0600), I/O ticks at
    // 48 MHz, the board's run switch 0x0100 as the gate, the pause holding the frames.
    SimProfile(0x1467, 0x1468).Endpoint(1).Chip(simchip::kBoard, 0xFF00, 0x1605).Versions(0, 0x0100)
        .Sensor(800, 600, true, 16).WideSamplesAt(0x0200).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .SensorWindow16(0x1000, 0x200).Timing(48000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 48000, 0xEE00).Gate(0x0100).PauseHoldsFrames().SensorShutter(0x100B, 4, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group10::itcmos00480kma
