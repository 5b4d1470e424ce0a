// MTR3CMOS06290KMA: a monochrome 3072 x 2048 sensor of 2.4 um pixels (chip
// 0x230B in board register 0xFFFF) reached through the board's I2C master,
// read in full or 2 x 2 binned (the sensor's window programmed at twice the
// size, the board binning). The board keeps the frame and line lengths, the
// packet layout, the crop and the stream gate, and drives a focus motor and
// a dimmable light source. Its sensor set-up is known only in part, so it
// runs against the simulator only. Its open is the one later models of the
// group share.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/mtr3cmos06290kma_map.h"
#include "models/core/sim_boards.h"
#include "models/group07/model_names.h"
#include "models/sensor/mtr3cmos06290_map.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group07::mtr3cmos06290kma {

namespace f = modelflag;
namespace reg = sonyreg;
using E = ProgramEnd;
using S = SonyStep;
using End = StepEnd;
constexpr ProgramTarget kBoard = ProgramTarget::kBoard, kI2c = ProgramTarget::kSensor;

// The open: chip 0x230B polled 100 ms apart, then the feature byte and the
// FPGA version word.
inline constexpr BoardChipCheck kOpen =
    ChipOpen(0xFFFF, 0x230B, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureAndVersion);

using mtr3cmos06290sensor::kHold, mtr3cmos06290sensor::kStandby, mtr3cmos06290sensor::kReset;

// Held: the 17-bit shutter, then the board's frame length, whose high
// word's result is not the exposure's.
inline constexpr FieldRow kExposureRows[] = {
    OnSensor(Fixed({kHold, 1})),
    OnSensor(Field({0x3034, 0}, SonyField::kShutter, 0, 0xFF)),
    OnSensor(Field({0x3035, 0}, SonyField::kShutter, 8, 0xFF)),
    OnSensor(Field({0x3036, 0}, SonyField::kShutter, 16, 0x01)),
    OnSensor(Fixed({kHold, 0})),
    kFrameLengthRows[0],
    kFrameLengthRows[1],
};
// Held: the 9-bit gain code in 0.1 dB above the sensor's 3 dB.
inline constexpr FieldRow kGainRows[] = {
    OnSensor(Fixed({kHold, 1})),
    OnSensor(Field({0x301F, 0}, SonyField::kValue, 0, 0xFF)),
    OnSensor(Field({0x3020, 0}, SonyField::kValue, 8, 0x01)),
    OnSensor(Fixed({kHold, 0})),
};

// The sensor's window at `s` times the image's: its columns from s x, its
// rows counted back from 4096, 32 columns and 16 rows more than the image.
template <uint8_t s>
inline constexpr FieldRow kWindow[] = {
    OnSensor(Fixed({0x31A5, 1})),
    OnSensor(Fixed({0x31A4, 1})),
    OnSensor(Field({0x319C, 0}, SonyField::kLeft, 0, 0xFF, 0, 1, s)),
    OnSensor(Field({0x319D, 0}, SonyField::kLeft, 8, 0xFF, 0, 1, s)),
    OnSensor(Field({0x31A0, 0}, SonyField::kTopNegated, 0, 0xFF, 4096, 1, s)),
    OnSensor(Field({0x31A1, 0}, SonyField::kTopNegated, 8, 0xFF, 4096, 1, s)),
    OnSensor(Field({0x319E, 0}, SonyField::kWidth, 0, 0xFF, 32, 1, s)),
    OnSensor(Field({0x319F, 0}, SonyField::kWidth, 8, 0xFF, 32, 1, s)),
    OnSensor(Field({0x31A2, 0}, SonyField::kHeight, 0, 0xFF, 16, 1, s)),
    OnSensor(Field({0x31A3, 0}, SonyField::kHeight, 8, 0xFF, 16, 1, s)),
};
// The board's crop after it (its results not used): 4 columns a unit.
template <uint16_t top, uint16_t left = 0>
inline constexpr FieldRow kCrop[] = {
    Field({reg::kCropWidth, 0}, SonyField::kWidth, 2, 0xFFFF),
    Field({reg::kCropHeight, 0}, SonyField::kHeight, 0, 0xFFFF),
    Fixed({reg::kCropLeft, left}),
    Fixed({reg::kCropTop, top}),
};
inline constexpr FieldWrite kWindows[] = {FieldWrite(E::kStops, kWindow<1>), FieldWrite(E::kStops, kWindow<2>)};
inline constexpr FieldWrite kCrops[] = {FieldWrite(E::kEach, kCrop<20>), FieldWrite(E::kEach, kCrop<10>)};

// Line lengths by speed, full frame then binned; the only row has no link
// bit, so the slow-link values apply.
inline constexpr SpeedLines kLines[] = {
    {{10000, 2560}, {20000, 5120}, {1020, 1020}, {2040, 2040}},
    {{5000, 1248}, {10000, 2496}, {516, 516}, {1032, 1032}},
    {{3000, 748}, {6000, 1496}, {340, 340}, {680, 680}},
};
inline constexpr SpeedLines kOtherLines = {{1020, 1020}, {2040, 2040}, {1020, 1020}, {2040, 2040}};
// A row's 1024-byte packets and 16-byte units past them, and the frame's packets.
inline constexpr SonyPackets kPackets = {PacketRule::kRowPackets, 0x5C00, 0x5E00};

// Binned, the frame is twice the window's rows.
inline constexpr uint8_t kHeightTimes[] = {1, 2};

// Top and bottom even, columns in 16s, at least 368 x 320 (176 x 160 binned).
inline constexpr RoiRule kRois[] = {{16, 1, kAllResolutions, 0, 0, 368, 320, false},
                                    {16, 1, kAllResolutions, 0, 0, 176, 160, false}};

// The sensor's fixed set-up: 88 rows, a 5 ms pause the 40th and the last;
// the later models of the group run its first 40 rows and its last 48 apart.
inline constexpr RegRow kSetupHead[] = {Unknown(39), Pause(5)};
inline constexpr RegRow kSetupTail[] = {Unknown(47), Pause(5)};
inline constexpr auto kSetup = JoinRows(kSetupHead, kSetupTail);
// Table B: the readout around the black level's pairs (0x3015, 0x3016),
// which the colour siblings leave to their black-level setting.
inline constexpr RegRow kTableBHead[] = {{0x3004, 0x00}, {0x3059, 0x00}, {0x3066, 0x06}, {0x301B, 0x1E}};
inline constexpr RegRow kTableBBlack[] = {{0x3015, 0x00}, {0x3016, 0x00}};
inline constexpr RegRow kTableBTail[] = {{0x300D, 0x00}, {0x3059, 0x00}, {0x300E, 0x00},
                                         {0x300F, 0x01}, {0x3010, 0x00}, {0x3101, 0x30}};
inline constexpr auto kTableB = JoinRows(JoinRows(kTableBHead, kTableBBlack), kTableBTail);
inline constexpr RegRow kSensorStandby[] = {Pause(50), {kStandby, 1}, Pause(20)};
inline constexpr RegRow kFullAtStart[] = {{reg::kBinMode, 0}, Pause(10)};
inline constexpr RegRow kBinnedAtStart[] = {{reg::kBinMode, 1}, Pause(10)};
inline constexpr RegRow kRestart[] = {{kReset, 6}, Pause(5), {kReset, 0}, Pause(25)};
inline constexpr RegRow kGateClosed[] = {{reg::kGate, 0}};
inline constexpr RegRow kGateOpen[] = {{reg::kGate, 0xFFFF}};
// The board's closing writes at a start; the last one's result is the start's.
inline constexpr RegRow kClosing[] = {{0xC600, 2}, {0xB800, 1}, {0xE000, 1}, {0xC000, 0}, {0xC000, 1}};
inline constexpr RegRow kLast[] = {{0xEE00, 1}};

inline constexpr SonyStepRow kStart[] = {
    RunStep(Program(kI2c, E::kEach, kSensorStandby)),
    RunAtStep(1u, Program(kBoard, E::kEach, kFullAtStart), Program(kBoard, E::kEach, kBinnedAtStart)),
    RunStep(Program(kI2c, E::kStops, Rows(kSetup)), End::kStops),
    DoStep(S::kBitDepth),
    RunStep(Program(kI2c, E::kStops, Rows(kTableB)), End::kStops),
    DoStep(S::kMode),
    RunStep(Program(kI2c, E::kEach, kRestart)),
    RunStep(Program(kBoard, E::kEach, kGateClosed)),
    RunStep(Program(kBoard, E::kStops, kGateOpen), End::kStops),
    RunStep(Program(kBoard, E::kEach, kClosing)),
    RunStep(Program(kBoard, E::kStops, kLast), End::kResult),
};

inline constexpr RegRow kGateTwice[] = {{reg::kGate, 0}, {reg::kGate, 0}};
inline constexpr RegRow kSensorDown[] = {{kStandby, 1}, Pause(20)};
inline constexpr SonyStepRow kStop[] = {
    RunStep(Program(kBoard, E::kEach, kGateTwice)),
    RunStep(Program(kI2c, E::kEach, kSensorDown)),
};

inline constexpr RegRow kGateTwiceThenPause[] = {{reg::kGate, 0}, {reg::kGate, 0}, Pause(10)};
inline constexpr RegRow kFullMode[] = {{reg::kBinMode, 0}};
inline constexpr RegRow kBinnedMode[] = {{reg::kBinMode, 1}};
inline constexpr SonyStepRow kStill[] = {
    RunStep(Program(kBoard, E::kEach, kGateTwiceThenPause)),
    DoStep(S::kMode),
    RunAtStep(1u, Program(kBoard, E::kEach, kFullMode), Program(kBoard, E::kEach, kBinnedMode)),
    RunStep(Program(kBoard, E::kEach, kGateClosed)),
    RunStep(Program(kBoard, E::kStops, kGateOpen), End::kResult),
};

// The depth, the speed again, the FIFO reset, 30 ms, the frame memory
// flushed, 5 ms; no result.
inline constexpr RegRow kPause30[] = {Pause(30)};
inline constexpr RegRow kPause5[] = {Pause(5)};
inline constexpr SonyStepRow kDepth[] = {
    DoStep(S::kBitDepth),  DoStep(S::kSpeed),
    DoStep(S::kFifoReset), RunStep(Program(kBoard, E::kEach, kPause30)),
    DoStep(S::kFlush),     RunStep(Program(kBoard, E::kEach, kPause5)),
};

// The binning registers of the mode, then its whole window.
inline constexpr RegRow kFullBinning[] = {{kBinning, 0}};
inline constexpr RegRow kBinnedBinning[] = {{kBinning, 1}, {kBinningRows, 1}};
inline constexpr SonyStepRow kFullReadout[] = {RunStep(Program(kBoard, E::kEach, kFullBinning)), DoStep(S::kWindow)};
inline constexpr SonyStepRow kBinnedReadout[] = {RunStep(Program(kBoard, E::kEach, kBinnedBinning)),
                                                 DoStep(S::kWindow)};
inline constexpr SonySteps kReadouts[] = {SonySteps(kFullReadout), SonySteps(kBinnedReadout)};

// The light in tenths of a percent; the focus motor's steps in the top 11
// bits, at most 1023 a command.
inline constexpr BoardLight kLight = {0xBA00, 0xB900, 10};
inline constexpr FocusDrive kFocus = {0xBE00, 0xBD00, 0xC800, 0xC000, 0xCA00, 0xD000, 0xE000, 5, 0x8000, 1023, 480};
inline constexpr FrameRead kFrames = {FrameForm::kTrailer68, 0x0200, 0x0FFF, 100.0};

inline constexpr SonySensor kSensor = [] {
  SonySensor s;
  s.board.open = kOpen;
  s.board.initialLine = 1020;
  s.exposure.rule = SonyLineRule::kRounded;
  s.exposure.clockMHz = 43.2;
  s.exposure.heightTimes = kHeightTimes;
  s.exposure.frameMargin = 60;
  s.exposure.shutter = {7, 0, 8, 8};
  s.exposure.write = FieldWrite(E::kStops, kExposureRows, 0, 1u << 5);
  s.gainRule = SonyGainRule::kOffset;
  s.gain = FieldWrite(E::kStops, kGainRows);
  s.speed.bySpeed = kLines;
  s.speed.other = kOtherLines;
  s.speed.columns = 2;
  s.packets = &kPackets;
  s.roiForm = SonyRoiForm::kEvenRowsThenRule;
  s.rois = kRois;
  s.windows = kWindows;
  s.crops = kCrops;
  s.fullWidth = 3072;
  s.fullHeight = 2048;
  s.readouts = kReadouts;
  s.readoutCount = 2;
  s.start = kStart;
  s.stopSteps = kStop;
  s.still = kStill;
  s.depthSteps = kDepth;
  s.boardThermometer = true;
  s.light = &kLight;
  s.focus = &kFocus;
  s.frameRead = &kFrames;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{3072, 2048, 60, 1, 1}, {1536, 1024, 60, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS06290KMA", "mtr3cmos06290kma")
    .Usb(0x136E)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kTemperature | f::kRaw10 | f::kDdrAny | f::kDdr |
           f::kRaw8 | f::kFocusMotor | f::kLight)
    .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(2.4f).Mosaic(kMono).LightSource(100)
    .MaxGain(5000).Exposure(8, 15000000, 10000)
    .Factory(SonyFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{150, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS06290KMA: chip 0x230B in board register 0xFFFF, the 3072 x 2048 10-bit sensor over the
    // board's I2C master, 68-byte trailer, crop at 0xA200 (units of 4)/0xA400, lines of 43.2 MHz; its
    // focus motor (position 0xBE00, move 0xC800, start 0xC000, polarity 1 in 0xCA00) and light source
    // (level 0xBA00, switch 0xB900).
    SonyBoardProfile(0x136E, 0).Chip(simchip::kBoard, 0xFFFF, 0x230B).Sensor(3072, 2048, true, 10).Trailer(68)
        .Crop(0xA200, 0xA400, 4).Timing(43200, 0x8000, 0x4000, 0x5000).FocusDrive(0xBE00, 0xC800, 0xC000)
        .Preset({0xCA00, 0}, {1, 0}).LightSource(0xBA00, 0xB900).SensorShutter(SonySimShutter(kSensor)),
};
// clang-format on

}  // namespace vantrel::group07::mtr3cmos06290kma
