// E3CMOS02300KPA: a 1920 x 1200 sensor (and its 960 x 600 bin) reached
// over the board's I2C master; the board times lines and frames, bins
// (0x2000) and gates the stream. Its 104-write sensor program is known only
// in part, so the model runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group01/tables.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group01::e3cmos02300kpa {

using T = ProgramTarget;
using E = ProgramEnd;
using F = SonyField;
using S = SonyStep;
using End = StepEnd;

// The sensor program: its first rows, the rows given from its middle and its
// last rows; the 90 others (among them the run of registers 0x31E5 to
// 0x32EC) are not known here.
// clang-format off
inline constexpr RegRow kSensorProgram[] = {
    {0x3001, 0x01}, {0x311D, 0x0A}, {0x3123, 0x0F}, {0x3147, 0x87}, {0x31E1, 0x9E}, {0x31E2, 0x01},
    Unknown(90),
    {0x305C, 0x2C}, {0x305D, 0x00}, {0x305E, 0x2C}, {0x305F, 0x00}, {0x3063, 0x54},
    {0x3009, 0x00}, {0x3001, 0x00}, Pause(20),
};
// clang-format on
inline constexpr RegRow kReset[] = {{0x3003, 0x01}, Pause(100)};
inline constexpr RegRow kHold[] = {{0x3001, 0x01}};
inline constexpr RegRow kOutput[] = {{0x3044, 0x61}, {0x3007, 0x00}, {0x3047, 0x08}, {0x3046, 0x00}};
// clang-format off
inline constexpr RegRow kRun[] = {{0x300A, 0x00}, {0x300B, 0x00}, {0x300E, 0x00}, {0x3001, 0x00}, {0x3000, 0x00},
                                  Pause(25)};
// clang-format on

// The readout of a resolution: the board's bin mode, the sensor's readout
// registers and the frame length.
inline constexpr RegRow kBinFull[] = {{sonyreg::kBinMode, 0}, Pause(10)};
inline constexpr RegRow kBinHalf[] = {{sonyreg::kBinMode, 1}, Pause(10)};
inline constexpr RegRow kModeFull[] = {{0x3005, 0x11}, {0x3006, 0x00}};
inline constexpr RegRow kModeHalf[] = {{0x3005, 0x10}, {0x3006, 0x22}};
inline constexpr RegRow kFrameFull[] = {{sonyreg::kFrameLengthHigh, 0}, {sonyreg::kFrameLengthLow, 1320}};
inline constexpr RegRow kFrameHalf[] = {{sonyreg::kFrameLengthHigh, 0}, {sonyreg::kFrameLengthLow, 660}};
inline constexpr SonyStepRow kReadoutFull[] = {RunStep(Program(T::kBoard, E::kEach, kBinFull)),
                                               RunStep(Program(T::kSensor, E::kEach, kModeFull)),
                                               RunStep(Program(T::kBoard, E::kEach, kFrameFull))};
inline constexpr SonyStepRow kReadoutHalf[] = {RunStep(Program(T::kBoard, E::kEach, kBinHalf)),
                                               RunStep(Program(T::kSensor, E::kEach, kModeHalf)),
                                               RunStep(Program(T::kBoard, E::kEach, kFrameHalf))};
inline constexpr SonySteps kReadouts[] = {kReadoutFull, kReadoutHalf};
inline constexpr uint32_t kFrameLines[] = {1320, 660, 1320};

// Line length by speed, resolution (0, other), link bits and bit depth; at
// the binned resolution the board counts the line in half lengths.
inline constexpr SpeedLines kLines[] = {
    {{9500, 7750}, {19000, 15000}, {4500, 5400}, {5250, 5400}},
    {{8500, 5250}, {17000, 10500}, {3750, 4500}, {4500, 4500}},
    {{7500, 3750}, {15000, 7500}, {3120, 3600}, {3750, 3600}},
};
inline constexpr SpeedLines kLineOther = {{3750, 3750}, {3750, 3750}, {3750, 3750}, {3750, 3750}};

// The shutter over I2C (sensor registers 0x3020 to 0x3022, 17 bits) inside
// the bridge's hold of page 2 register 0x01; the frame length on the board.
// clang-format off
inline constexpr FieldRow kExposureRows[] = {
    Fixed(Page(2, 0x01, 0x01)),
    OnSensor(Field({0x3020, 0}, F::kShutter, 0, 0xFF)), OnSensor(Field({0x3021, 0}, F::kShutter, 8, 0xFF)),
    OnSensor(Field({0x3022, 0}, F::kShutter, 16, 0x01)),
    kFrameLengthRows[0], kFrameLengthRows[1], Fixed(Page(2, 0x01, 0x00)),
};
// clang-format on
inline constexpr FieldRow kGainRows[] = {OnSensor(Field({0x3014, 0}, F::kValue, 0, 0xFFFF))};

inline constexpr SonyStepRow kStart[] = {
    RunStep(Program(T::kSensor, E::kEach, kReset)),
    RunStep(Program(T::kSensor, E::kStops, kSensorProgram), End::kStops),
    RunStep(Program(T::kSensor, E::kEach, kHold)),
    DoStep(S::kBitDepth),
    RunStep(Program(T::kSensor, E::kStops, kOutput), End::kStops),
    DoStep(S::kReadout),
    RunStep(Program(T::kSensor, E::kStops, kRun), End::kStops),
    DoStep(S::kExposure, End::kGoesOn, 10000),
    DoStep(S::kRunInGate, End::kResult, 1),
};

inline constexpr SonySensor kSensor = [] {
  SonySensor s;
  s.board.open = {0x3010, 0x39, 0, 30, false, 0, true};
  s.board.initialLine = 3750;
  s.exposure.rule = SonyLineRule::kRounded;
  s.exposure.clockMHz = 147.72727272727272;
  s.exposure.frameLines = kFrameLines;
  s.exposure.shutter = {0, 1, 0, 1};  // S = V0 - N - 1 below the frame, else 0 and N + 1 lines
  s.exposure.write = FieldWrite(E::kStops, kExposureRows, 4);
  s.gainRule = SonyGainRule::kSteps03dB;
  s.gain = FieldWrite(E::kStops, kGainRows);
  s.speed.bySpeed = kLines;
  s.speed.other = kLineOther;
  s.speed.columns = 2;
  s.speed.halvedAt = 1u << 1;
  s.fullWidth = 1920;
  s.fullHeight = 1200;
  s.readouts = kReadouts;
  s.readoutCount = 2;
  s.start = kStart;
  s.stop = Program(T::kSensor, E::kEach, kReset);
  return s;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS02300KPA", "e3cmos02300kpa")
    .Usb3(0x400C, 0x400D, u"E3CMOS02300KPA USB2")
    .Flags(kCmos | f::kUsb3 | f::kRaw12 | f::kTriggerSoftware | f::kDdrAny | f::kRaw8).Speed(2, 1)
    .Resolutions(kRes1920x1200at30).PixelSize(3.75f).Mosaic(kGRBG).Colour(kNeutral).MaxGain(5000)
    .Exposure(25, 1000000000, 94000).Factory(SonyFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{140, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS00390KMB/KPB: the same sensor read at up to its rated 300 frames a second.
    SonyProfile<kSensor, kEntry>()
        .Modes(0x2000, k1920Modes),
};
// clang-format on

}  // namespace vantrel::group01::e3cmos02300kpa
