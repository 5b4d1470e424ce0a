// MTR3CMOS02300KPA: the colour 1920 x 1200 sensor on the single-write board
// of chip 0x230B (models/common/single_write_1920.h) without a window in
// hardware and without frame tags (a 4-byte tail). Boards whose version word
// (0xFEFF, read at open) lies from 0x0200 to 0x03FF run the sensor on the
// fast clock: 49.33 ticks a microsecond and twice the line, with their own
// clock rows in the start-up; the others count 23.65. The start-up resets
// the board and opens the gate with 1; the stop closes it before the
// standby.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/mtr3cmos02300kpa_map.h"
#include "models/common/single_write_1920.h"
#include "models/group06/model_names.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group06::mtr3cmos02300kpa {

using T = ProgramTarget;
using E = ProgramEnd;
using S = SonyStep;
using End = StepEnd;

inline constexpr RegRow kStandby[] = {Pause(20), Page(2, 0x00, 0x01)};
inline constexpr RegRow kClock[] = {Page(2, 0x92, 0x10), Page(2, 0x93, 0x02), Page(2, 0x94, 0x10), Page(2, 0x95, 0x02)};
inline constexpr RegRow kSetupA[] = {Page(2, 0x2E, 0x00), Page(2, 0x14, 0x01), Page(2, 0x16, 0x02),
                                     Page(2, 0x1D, 0x00), Page(2, 0x1E, 0x02), Page(2, 0x28, 0x30)};
inline constexpr RegRow kFastClock[] = {Page(2, 0x05, 0x20), Page(2, 0x1C, 0x41), Page(2, 0xA9, 0x30)};
inline constexpr RegRow kSlowClock[] = {Page(2, 0x05, 0x10), Page(2, 0x1C, 0x31), Page(2, 0xA9, 0x18),
                                        Page(2, 0x21, 0x01)};
inline constexpr RegRow kSetupB[] = {
    Page(2, 0xBC, 0x10), Page(2, 0xBE, 0x45), Page(2, 0xBF, 0x20), Page(2, 0xC0, 0x02), Page(2, 0xC2, 0xA0),
    Page(2, 0xD7, 0x00), Page(4, 0x12, 0x20), Page(4, 0x13, 0x20), Page(4, 0x1A, 0x08), Page(5, 0x67, 0x04),
    Page(5, 0x68, 0x11), Page(5, 0x6C, 0x05), Page(5, 0x73, 0x0C), Page(5, 0x75, 0x0F), Page(5, 0x8F, 0x7C),
    Page(7, 0xB7, 0x04), Page(7, 0xC5, 0x85), Page(7, 0xD5, 0x5A), Page(8, 0x25, 0x10), Page(8, 0x2B, 0xE0),
    Page(8, 0x2C, 0x0A), Page(8, 0x30, 0xAF), Page(8, 0x31, 0x10),
};
// The shortest frame, 1254 lines.
inline constexpr uint32_t kFrameLines[] = {1254};
inline constexpr RegRow kTiming[] = {{sonyreg::kBinMode, 0},
                                     {sonyreg::kFrameLengthHigh, 0},
                                     {sonyreg::kFrameLengthLow, kFrameLines[0]},
                                     Page(2, 0x15, 0x00),
                                     Page(2, 0x1F, 0x00),
                                     Page(2, 0xA0, 0xA4),
                                     Page(2, 0xA5, 0x08)};
inline constexpr RegRow kRun[] = {
    Page(4, 0x58, 0x00), Page(4, 0x59, 0x00), Page(2, 0x00, 0x00), Pause(20), {sonyreg::kGate, 1}};
inline constexpr RegRow kGateClosed[] = {{sonyreg::kGate, 0}};
inline constexpr RegRow kSensorStandby[] = {Page(2, 0x00, 0x01)};

// The readout's clock rows of each board clock, a failure ending the
// start-up.
inline constexpr SonyStepRow kFastReadout[] = {RunStep(Program(T::kBoard, E::kStops, kFastClock), End::kStops)};
inline constexpr SonyStepRow kSlowReadout[] = {RunStep(Program(T::kBoard, E::kStops, kSlowClock), End::kStops)};
inline constexpr SonySteps kFastReadouts[] = {SonySteps(kFastReadout)};
inline constexpr SonySteps kSlowReadouts[] = {SonySteps(kSlowReadout)};

// The hardware reset, standby, the sensor's clock, the sample width, the
// set-up with the board clock's readout rows, the timing, the speed, the
// levels and run with the gate open.
inline constexpr SonyStepRow kStart[] = {
    DoStep(S::kResetHw, End::kStops),
    RunStep(Program(T::kBoard, E::kStops, kStandby), End::kStops),
    RunStep(Program(T::kBoard, E::kStops, kClock), End::kStops),
    DoStep(S::kBitDepth),
    RunStep(Program(T::kBoard, E::kStops, kSetupA), End::kStops),
    DoStep(S::kMode, End::kStops),
    RunStep(Program(T::kBoard, E::kStops, kSetupB), End::kStops),
    RunStep(Program(T::kBoard, E::kQuiet, kTiming)),
    DoStep(S::kSpeed),
    RunStep(Program(T::kBoard, E::kStops, kRun), End::kResult),
};
inline constexpr SonyStepRow kStop[] = {
    RunStep(Program(T::kBoard, E::kEach, kGateClosed)),
    RunStep(Program(T::kBoard, E::kStops, kSensorStandby), End::kResult),
};

// Line length by speed level: USB 2.0 at 8 bits twice the base, at high bit
// depth four times; on a fast link the base (the fast clock doubles all).
template <uint16_t kTimes>
inline constexpr SpeedLines kLines[] = {
    {{2000 * kTimes}, {4000 * kTimes}, {1000 * kTimes}, {1000 * kTimes}},
    {{1520 * kTimes}, {3040 * kTimes}, {760 * kTimes}, {760 * kTimes}},
    {{1240 * kTimes}, {2480 * kTimes}, {620 * kTimes}, {620 * kTimes}},
};

template <uint16_t kTimes>
constexpr SonySensor Describe(double clockMHz, const SonySteps (&readouts)[1]) {
  SonySensor s;
  s.board.open = ChipOpen(0xFFFF, 0x230B, IdRhythm::kReadAtOnce, OpenFollowUp::kVersionIgnored);
  s.board.initialLine = 3750;
  s.exposure.rule = SonyLineRule::kRounded;
  s.exposure.clockMHz = clockMHz;
  s.exposure.frameLines = kFrameLines;
  s.exposure.shutter = single1920::kShutter;
  s.exposure.write = FieldWrite(E::kStops, single1920::kExposureRows);
  s.gain = FieldWrite(E::kStops, single1920::kGainRows);
  s.speed.bySpeed = kLines<kTimes>;
  s.speed.other = kLines<kTimes>[2];
  s.fullWidth = 1920;
  s.fullHeight = 1200;
  s.readouts = readouts;
  s.readoutCount = 1;
  s.start = kStart;
  s.stopSteps = kStop;
  return s;
}
inline constexpr SonySensor kFastSensor = Describe<2>(49.33, kFastReadouts);
inline constexpr SonySensor kSensor = WithNewer(Describe<1>(23.65, kSlowReadouts), kFastSensor, kFastFrom, kFastTo);

inline constexpr ResolutionRow kRes1920x1200at30[] = {{1920, 1200, 30, 1, 1}};

inline constexpr Model kEntry =
    Model(u"MTR3CMOS02300KPA", "mtr3cmos02300kpa")
        .Usb3(0x4006, 0x4007, u"MTR3CMOS02300KPA(USB2.0)")
        .Flags(f::kVariant0 | f::kUsb3 | f::kRaw12 | f::kDdrAny | f::kRaw8 | f::kVariantAny)
        .Speed(2, 1)
        .Resolutions(kRes1920x1200at30)
        .PixelSize(5.86f)
        .Mosaic(kBGGR)
        .Curve()
        .Colour({{523, 256, 415},
                 {1.380930, -0.290931, -0.089999, -0.123706, 1.111394, 0.012312, 0.103921, -0.559410, 1.455489}})
        .MaxGain(5000)
        .Exposure(244, 2000000, 94000)
        .Factory(SonyFactory<kSensor>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{330, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS02300KPA: from its description, on a board of the slower clock (version word 0x0100);
    // its gate 0x0A00 is a switch (1 open), not a count of frames.
    SonyProfile<kSensor, kEntry>()
        .VersionWord(0xFEFF, 0x0100).Gate(0),
};
// clang-format on

}  // namespace vantrel::group06::mtr3cmos02300kpa
