// MTR3CMOS06290KPB: the colour 3072 x 2048 sensor of MTR3CMOS06290KMA with
// its set-up rows, on a board that leaves the frame and line lengths to the
// sensor (its own registers through the board's I2C master) and reads the
// 2 x 2 bin as a sensor readout mode, in 14 bits. The open only opens the
// transport; every start resets the board and waits for the sensor's
// identifier. Its set-up is known only in part, so it runs against the
// simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group07/model_names.h"
#include "models/group07/mtr3cmos06290kma.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group07::mtr3cmos06290kpb {

namespace f = modelflag;
namespace kma = mtr3cmos06290kma;
using E = ProgramEnd;
using F = SonyField;
using S = SonyStep;
using End = StepEnd;
constexpr ProgramTarget kBoard = ProgramTarget::kBoard, kI2c = ProgramTarget::kSensor;

constexpr uint16_t kHold = kma::kHold;

// The sensor's identifier 7 in 0x3037 (whatever the status byte says),
// read 30 ms apart for 2 s.
inline constexpr BoardChipCheck kSensorId = {0x3037, 0x07, 0, 30, false, 0, true};

// Held: the 17-bit frame length (at most 0x1FFFF), then the 17-bit shutter.
inline constexpr int32_t kFrameMost = 0x1FFFF;
inline constexpr FieldRow kExposureRows[] = {
    OnSensor(Fixed({kHold, 1})),
    OnSensor(Field({0x302C, 0}, F::kFrameLength, 0, 0xFF, 0, 1, 1, kFrameMost)),
    OnSensor(Field({0x302D, 0}, F::kFrameLength, 8, 0xFF, 0, 1, 1, kFrameMost)),
    OnSensor(Field({0x302E, 0}, F::kFrameLength, 16, 0x01, 0, 1, 1, kFrameMost)),
    OnSensor(Field({0x3034, 0}, F::kShutter, 0, 0xFF)),
    OnSensor(Field({0x3035, 0}, F::kShutter, 8, 0xFF)),
    OnSensor(Field({0x3036, 0}, F::kShutter, 16, 0x01)),
    OnSensor(Fixed({kHold, 0})),
};
// Held: the line length in 0x302F/0x3030.
inline constexpr FieldRow kLineRows[] = {
    OnSensor(Fixed({kHold, 1})),
    OnSensor(Field({0x302F, 0}, F::kLine, 0, 0xFF)),
    OnSensor(Field({0x3030, 0}, F::kLine, 8, 0xFF)),
    OnSensor(Fixed({kHold, 0})),
};

// Lines of 54.6 MHz; binned, half the clock and every line counted twice.
inline constexpr double kClocks[] = {54.6, 27.3};
inline constexpr uint8_t kLinesTimes[] = {1, 2};
inline constexpr uint32_t kFrameLines[] = {2145, 2520};

// Line lengths by speed, full frame then binned: the slow link's doubled
// for wide samples, the fast link's full frame its own when wide.
inline constexpr SpeedLines kLines[] = {
    {{11760, 3360}, {23520, 6720}, {3360, 1680}, {4200, 1680}},
    {{8820, 2520}, {17640, 5040}, {2520, 1260}, {3360, 1260}},
    {{5880, 1680}, {11760, 3360}, {1680, 840}, {2520, 840}},
};
inline constexpr SpeedLines kOtherLines = {{3750, 3750}, {7500, 7500}, {3750, 3750}, {3750, 3750}};

// The standby with the set-up's first rows (also the stop), its last rows.
inline constexpr auto kStandby = JoinRows(kma::kSensorDown, kma::kSetupHead);
inline constexpr RegRow kHoldOn[] = {{kHold, 1}};
inline constexpr RegRow kAfterReset[] = {Pause(30)};
// The mode: the board's bin mode, then the sensor's frame of the mode.
inline constexpr RegRow kFullMode[] = {{sonyreg::kBinMode, 0}};
inline constexpr RegRow kBinnedMode[] = {{sonyreg::kBinMode, 1}};
inline constexpr RegRow kFullFrame[] = {Pause(10), {0x302C, 0x61}, {0x302D, 0x08}, {0x302E, 0x00}};
inline constexpr RegRow kBinnedFrame[] = {Pause(10), {0x302C, 0xD8}, {0x302D, 0x09}, {0x302E, 0x00}};
inline constexpr SonyStepRow kFullModeSteps[] = {RunStep(Program(kBoard, E::kEach, kFullMode)),
                                                 RunStep(Program(kI2c, E::kQuiet, kFullFrame))};
inline constexpr SonyStepRow kBinnedModeSteps[] = {RunStep(Program(kBoard, E::kEach, kBinnedMode)),
                                                   RunStep(Program(kI2c, E::kQuiet, kBinnedFrame))};
inline constexpr SonySteps kModes[] = {SonySteps(kFullModeSteps), SonySteps(kBinnedModeSteps)};
// clang-format off
template <uint8_t k300D, uint8_t k300E, uint8_t k3010, uint8_t k3101>
inline constexpr RegRow kReadout[] = {{0x3004, 1}, {0x300D, k300D}, {0x3059, 0x12}, {0x300E, k300E},
                                      {0x300F, 2}, {0x3010, k3010}, {0x3066, 6},    {0x3101, k3101}};
// clang-format on
inline constexpr const RegRow (&kFullReadout)[8] = kReadout<2, 0x00, 0, 0x30>;
inline constexpr const RegRow (&kBinnedReadout)[8] = kReadout<5, 0x23, 1, 0x31>;
inline constexpr RegRow kLevels[] = {{0x305C, 0x30}, {0x305B, 0x30}, {0x301B, 0x1E}, {0x3015, 0x00}, {0x3016, 0x00}};
inline constexpr RegRow kHoldOff[] = {{kHold, 0}};
inline constexpr auto kLevelsReleased = JoinRows(kLevels, kHoldOff);
inline constexpr RegRow kRun[] = {{0x305E, 0x0A}, {kma::kReset, 6}, Pause(3), {kma::kReset, 0}, Pause(25), {0x3008, 0}};
inline constexpr auto kReleaseAndRun = JoinRows(kHoldOff, kRun);

inline constexpr SonyStepRow kStart[] = {
    DoStep(S::kResetHw, End::kStops),
    RunStep(Program(kBoard, E::kEach, kAfterReset)),
    DoStep(S::kChipCheck, End::kStops),
    RunStep(Program(kI2c, E::kQuiet, Rows(kStandby))),
    RunStep(Program(kI2c, E::kStops, kma::kSetupTail), End::kStops),
    RunStep(Program(kI2c, E::kEach, kHoldOn)),
    DoStep(S::kMode),
    DoStep(S::kBitDepth),
    RunAtStep(1u, Program(kI2c, E::kStops, kFullReadout), Program(kI2c, E::kStops, kBinnedReadout), End::kStops),
    RunStep(Program(kI2c, E::kStops, kLevels), End::kStops),
    DoStep(S::kSpeed),
    RunStep(Program(kI2c, E::kStops, Rows(kReleaseAndRun)), End::kResult),
};
inline constexpr SonyStepRow kStop[] = {RunStep(Program(kI2c, E::kQuiet, Rows(kStandby)))};
// Into a still at the speed-0 line, back at the user's speed; no result.
inline constexpr SonyStepRow kStill[] = {
    RunStep(Program(kI2c, E::kEach, kHoldOn)),
    DoStep(S::kMode),
    DoStep(S::kBitDepth),
    RunAtStep(1u, Program(kI2c, E::kQuiet, kFullReadout), Program(kI2c, E::kQuiet, kBinnedReadout)),
    RunStep(Program(kI2c, E::kQuiet, Rows(kLevelsReleased))),
    DoStep(S::kStillLine),
    RunStep(Program(kI2c, E::kQuiet, kRun)),
};

inline constexpr SonySensor kSensor = [] {
  SonySensor s;
  s.board.initialLine = 3360;
  s.exposure.rule = SonyLineRule::kTruncated;
  s.exposure.clocks = kClocks;
  s.exposure.linesTimes = kLinesTimes;
  s.exposure.frameLines = kFrameLines;
  s.exposure.shutter = {7, 0, 8, 8};
  s.exposure.write = FieldWrite(E::kStops, kExposureRows);
  s.gainRule = SonyGainRule::kOffset;
  s.gain = FieldWrite(E::kStops, kma::kGainRows);
  s.speed.bySpeed = kLines;
  s.speed.other = kOtherLines;
  s.speed.columns = 2;
  s.lineWrite = FieldWrite(E::kStops, kLineRows);
  s.fullWidth = 3072;
  s.fullHeight = 2048;
  s.readouts = kModes;
  s.readoutCount = 2;
  s.startCheck = &kSensorId;
  s.start = kStart;
  s.stopSteps = kStop;
  s.still = kStill;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{3072, 2048, 15, 1, 1}, {1536, 1024, 25, 2, 1}};
inline constexpr ColourData kColour = {
    {514, 256, 414}, {1.575507, -0.44845, -0.127056, -0.282863, 1.76596, -0.483097, 0.107493, -0.632901, 1.525408}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS06290KPB", "mtr3cmos06290kpb")
    .Usb3(0x4000, 0x4001, u"MTR3CMOS06290KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kUsb3 | f::kRaw14 | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(2.4f).Mosaic(kGRBG).Curve().Colour(kColour)
    .MaxGain(5000).Exposure(244, 2000000, 94000)
    .Factory(SonyFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{210, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS06290KPB: no chip at open; every start resets the board (request 0x25) and reads
    // the identifier 7 in sensor register 0x3037 over the I2C master; the colour 14-bit sensor
    // times lines (0x302F) and frames (from 0x302C) of 54.6 MHz itself, its size by the bin mode
    // at 0x2000, 4 bytes after each frame; the shutter in 0x3034-0x3036, counted back from the
    // frame's end in the lines of the readout's frame; no stream gate (the model never writes one).
    SonyProfile<kSensor, kEntry>()
        .Bridge(0).Modes(0x2000, k3072Modes).SensorLines(54.6, 0x302F, 0x302C).SensorShutter(0x3034, 3, {true, 0})
        .Gate(0),
};
// clang-format on

}  // namespace vantrel::group07::mtr3cmos06290kpb
