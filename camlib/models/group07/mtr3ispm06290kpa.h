// MTR3ISPM06290KPA: the 3072 x 2048 colour sensor of MTR3CMOS06290KMA and
// its set-up and open, in 12 bits, on a board with a processor (white
// balance, matrix, gamma, demosaic, sharpening): frame and line length on
// the board, the shutter on the sensor, the 2 x 2 bin a sensor readout
// whose window is the board's crop alone. Its FPGA version word, read at
// open, moves the board's mode register and the start's last writes, the
// frame's trailer and the hardware sharpening. The later colour models of
// the sensor take its black level. Its set-up is known only in part, so it
// runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/mtr3ispm06290kpa_map.h"
#include "models/common/sony_isp_board.h"
#include "models/core/sim_boards.h"
#include "models/group07/model_names.h"
#include "models/group07/mtr3cmos06290kma.h"
#include "models/group07/mtr3cmos06290kpb.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group07::mtr3ispm06290kpa {

namespace f = modelflag;
namespace reg = sonyreg;
namespace kma = mtr3cmos06290kma;
using E = ProgramEnd;
using F = SonyField;
using S = SonyStep;
using End = StepEnd;
constexpr ProgramTarget kBoard = ProgramTarget::kBoard, kI2c = ProgramTarget::kSensor;

// The black level in 12 bits, 16 times at 8-bit samples; only the second
// write's result is the setting's.
inline constexpr FieldRow kBlackRows[] = {
    OnSensor(Field({0x3015, 0}, F::kValue, 0, 0xFF)),
    OnSensor(Field({0x3016, 0}, F::kValue, 8, 0x0F)),
};

// The full frame's window: the sensor's from x and from row 4088 - y, 16
// columns and rows more, each row on its own; the board's crop in units of
// 8 at 2, 24. On boards of feature byte 49 or less a window as high as the
// sensor starts at row y + 8.
template <SonyField kRow, int16_t kRowAdd>
inline constexpr FieldRow kFullWindow[] = {
    OnSensor(Fixed({0x31A5, 1})),
    OnSensor(Fixed({0x31A4, 1})),
    OnSensor(Field({0x319C, 0}, F::kLeft, 0, 0xFF)),
    OnSensor(Field({0x319D, 0}, F::kLeft, 8, 0xFF)),
    OnSensor(Field({0x31A0, 0}, kRow, 0, 0xFF, kRowAdd)),
    OnSensor(Field({0x31A1, 0}, kRow, 8, 0xFF, kRowAdd)),
    OnSensor(Field({0x319E, 0}, F::kWidth, 0, 0xFF, 16)),
    OnSensor(Field({0x319F, 0}, F::kWidth, 8, 0xFF, 16)),
    OnSensor(Field({0x31A2, 0}, F::kHeight, 0, 0xFF, 16)),
    OnSensor(Field({0x31A3, 0}, F::kHeight, 8, 0xFF, 16)),
    Field({reg::kCropWidth, 0}, F::kWidth, 3, 0xFFFF),
    Field({reg::kCropHeight, 0}, F::kHeight, 0, 0xFFFF),
    Fixed({reg::kCropLeft, 2}),
    Fixed({reg::kCropTop, 24}),
};
// Binned, the board's crop alone: (x + 8) / 8 and y + 20.
inline constexpr FieldRow kBinnedWindow[] = {
    Field({reg::kCropWidth, 0}, F::kWidth, 3, 0xFFFF),
    Field({reg::kCropHeight, 0}, F::kHeight, 0, 0xFFFF),
    Field({reg::kCropLeft, 0}, F::kLeft, 3, 0xFFFF, 8),
    Field({reg::kCropTop, 0}, F::kTop, 0, 0xFFFF, 20),
};
inline constexpr FieldWrite kWindows[] = {FieldWrite(E::kEach, kFullWindow<F::kTopNegated, 4088>),
                                          FieldWrite(E::kEach, kBinnedWindow)};
inline constexpr FieldWrite kLowFeatureWindows[] = {FieldWrite(E::kEach, kFullWindow<F::kTop, 8>),
                                                    FieldWrite(E::kEach, kBinnedWindow)};
constexpr uint8_t kLowFeatureMax = 49;

// Line lengths by speed, full frame then binned.
inline constexpr SpeedLines kLines[] = {
    {{5760, 1440}, {11520, 2880}, {960, 720}, {1200, 720}},
    {{3880, 1000}, {7760, 2000}, {720, 480}, {900, 480}},
    {{2880, 720}, {5760, 1440}, {480, 360}, {600, 360}},
};
inline constexpr SpeedLines kOtherLines = {{2000, 2000}, {4000, 4000}, {2000, 2000}, {2000, 2000}};

// The full frame's lines follow the window, the binned frame's are fixed.
inline constexpr uint32_t kFrameLines[] = {0, 2200};

// Aligned to 8 columns (rows made even before); the full frame at least
// 360 x 320.
inline constexpr RoiRule kRoi = {8, 1, 1u, 0, 0, 360, 320, false};

// FPGA version ranges (the board's map), and the hardware sharpening's.
constexpr uint16_t kFocusFrom = sonyisp::kHwUsmFrom;

// The mode: the board's bin mode first on early boards, the mode's sensor
// table, its whole window (the speed and the exposure again), the bin mode
// last on later boards.
template <uint16_t kMode>
inline constexpr RegRow kBoardMode[] = {{reg::kBinMode, kMode}};
inline constexpr RegRow kFullTable[] = {Pause(10),      {0x300D, 2},    {0x300E, 0x00},
                                        {0x3010, 0x00}, {0x3101, 0x30}, {0x300F, 1}};
inline constexpr RegRow kBinnedTable[] = {Pause(10),      {0x300D, 5},    {0x300E, 0x23},
                                          {0x3010, 0x01}, {0x3101, 0x30}, {0x300F, 1}};
template <uint16_t kMode, const RegRow (&kTable)[6]>
inline constexpr SonyStepRow kModeSteps[] = {
    RunInVersionsStep(0, kModeFirstTo, Program(kBoard, E::kEach, kBoardMode<kMode>)),
    RunStep(Program(kI2c, E::kQuiet, kTable)),
    DoStep(S::kWindow),
    RunInVersionsStep(kLaterFrom, kLaterTo, Program(kBoard, E::kEach, kBoardMode<kMode>)),
};
inline constexpr SonySteps kModes[] = {SonySteps(kModeSteps<0, kFullTable>), SonySteps(kModeSteps<1, kBinnedTable>)};

inline constexpr RegRow kStandby[] = {Pause(30), {kma::kStandby, 1}, Pause(20)};
inline constexpr RegRow kHeld[] = {{kma::kHold, 1}, {0x3004, 1}, {0x3059, 0x12}, {0x3066, 6}, {0x301B, 0x1E}};
inline constexpr RegRow kRelease[] = {{kma::kHold, 0}, {kma::kReset, 6}, Pause(3), {kma::kReset, 0}, Pause(25)};
inline constexpr RegRow kGate[] = {{reg::kGate, 0}, {reg::kGate, 0xFFFF}};
inline constexpr RegRow kAllModes[] = {{reg::kBinMode, 2}};
inline constexpr RegRow kStream[] = {{0xEE00, 1}};
inline constexpr RegRow kFocus[] = {{0xBE00, 14}};
// The processor's phase and demosaic by mode (4, 2 full; 2, 4 binned),
// 4 and 2 again on boards of 0x0200 to 0x0FFF.
constexpr uint32_t kIsp = (2u << 8 | 4u) << 16 | (4u << 8 | 2u);
inline constexpr RegRow kFullPhases[] = {{0xF400, 4}, {0xF600, 2}};
inline constexpr RegRow kBinnedPhases[] = {{0xF400, 2}, {0xF600, 4}};

inline constexpr SonyStepRow kStart[] = {
    RunStep(Program(kI2c, E::kEach, kStandby)),
    RunStep(Program(kI2c, E::kStops, Rows(kma::kSetup)), End::kStops),
    DoStep(S::kBitDepth),
    RunStep(Program(kI2c, E::kStops, kHeld), End::kStops),
    RunInVersionsStep(kLaterFrom, kLaterTo, Program(kBoard, E::kEach, kAllModes)),
    RunStep(Program(kI2c, E::kStops, kRelease), End::kStops),
    DoStep(S::kMode),
    RunStep(Program(kBoard, E::kEach, kGate)),
    DoStep(S::kIspSetup, End::kGoesOn, kIsp),
    RunInVersionsStep(kTrailerFrom, kLaterTo, Program(kBoard, E::kEach, kFullPhases)),
    RunInVersionsStep(kTrailerFrom, kLaterTo, Program(kBoard, E::kEach, kStream)),
    RunInVersionsStep(kFocusFrom, kLaterTo, Program(kBoard, E::kEach, kFocus)),
};

// The still: the phases of the mode, the standby and set-up again, the
// mode with the gain again, the release, the gate, whose last write's
// result is the switch's.
inline constexpr RegRow kStillStandby[] = {{kma::kStandby, 1}, Pause(20)};
inline constexpr SonyStepRow kStill[] = {
    RunAtStep(1u, Program(kBoard, E::kEach, kFullPhases), Program(kBoard, E::kEach, kBinnedPhases)),
    RunInVersionsStep(kTrailerFrom, kLaterTo, Program(kBoard, E::kEach, kFullPhases)),
    RunStep(Program(kI2c, E::kEach, kStillStandby)),
    RunStep(Program(kI2c, E::kStops, Rows(kma::kSetup))),
    DoStep(S::kBitDepth),
    RunStep(Program(kI2c, E::kQuiet, kHeld)),
    DoStep(S::kMode),
    DoStep(S::kExpoGain),
    RunStep(Program(kI2c, E::kQuiet, kRelease)),
    RunStep(Program(kBoard, E::kEach, kma::kGateClosed)),
    RunStep(Program(kBoard, E::kStops, kma::kGateOpen), End::kResult),
};

// 52-byte trailers, 60-byte ones with the frame number and the ticks of
// 91.638 MHz on boards of 0x0200 to 0x0FFF.
inline constexpr FrameRead kFrames = {FrameForm::kTrailer52or60, kTrailerFrom, kLaterTo, 91.638};

inline constexpr SonySensor kSensor = [] {
  SonySensor s;
  s.board.open = kma::kOpen;
  s.board.initialLine = 1008;
  // The sibling's shutter and frame rows at another clock and frame.
  s.exposure = kma::kSensor.exposure;
  s.exposure.clockMHz = 30.857;
  s.exposure.heightTimes = {};
  s.exposure.frameLines = kFrameLines;
  s.exposure.frameMargin = 80;
  s.gainRule = kma::kSensor.gainRule;
  s.gain = kma::kSensor.gain;
  s.blackRule = SonyBlackRule::kFourUpAt8Bit;
  s.black = FieldWrite(E::kStops, kBlackRows, 1);
  s.speed.bySpeed = kLines;
  s.speed.other = kOtherLines;
  s.speed.columns = 2;
  s.roiForm = SonyRoiForm::kEvenRowsThenRule;
  s.roi = kRoi;
  s.windows = kWindows;
  s.lowFeatureWindows = kLowFeatureWindows;
  s.lowFeatureMax = kLowFeatureMax;
  s.fullWidth = 3072;
  s.fullHeight = 2048;
  s.readouts = kModes;
  s.readoutCount = 2;
  s.start = kStart;
  s.stopSteps = kma::kStop;
  s.still = kStill;
  s.frameRead = &kFrames;
  s.caps = &sonyisp::kHwUsmCaps;
  s.sharpen = &sonyfilters::kThirdSharpen;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{3072, 2048, 30, 1, 1}, {1536, 1024, 38, 2, 1}};
// MTR3CMOS06290KPB's matrix with the white balance of this board.
inline constexpr ColourData kColour = [] {
  ColourData c = mtr3cmos06290kpb::kColour;
  c.wb[0] = 516;
  c.wb[2] = 418;
  return c;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3ISPM06290KPA", "mtr3ispm06290kpa")
    .Usb3(0x111A, 0x111B, u"MTR3ISPM06290KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kIsp | f::kBlackLevel | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(2.4f).Mosaic(kGRBG).Curve().Colour(kColour)
    .MaxGain(5000).Exposure(244, 15000000, 10000)
    .Factory(SonyFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{250, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3ISPM06290KPA: chip 0x230B in board register 0xFFFF, feature byte 56, version word 0x0600 in
    // 0xFEFF (60 bytes after each frame from 0x0200 to 0x0FFF, else 52), the colour 12-bit sensor, the
    // crop at 0xA200 (units of 8)/0xA400, lines of 30.857 MHz.
    SonyBoardProfile(0x111A, 0x111B).Chip(simchip::kBoard, 0xFFFF, 0x230B).Versions(56, 0).VersionWord(0xFEFF, 0x0600)
        .Sensor(3072, 2048, false, 12).TrailerByVersion(0x0200, 0x0FFF, 60, 52).Crop(0xA200, 0xA400, 8)
        .Timing(30857, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSensor)),
};
// clang-format on

}  // namespace vantrel::group07::mtr3ispm06290kpa
