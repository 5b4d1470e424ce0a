// MTR3ISPM08290KPC: a colour 3840 x 2160 sensor of 2 um pixels whose
// registers (16-bit addresses, 8-bit data) the board's I2C master writes,
// read in full or 2 x 2 binned, on a board with an ISP set up at every
// start; it opens as MTR3ISPM02070KPA does (either chip identifier). The
// line counts 60 clocks a microsecond and travels with the exposure, which
// a count of lines too long for the sensor's 20-bit fields halves while it
// doubles the line. Black level, the board's thermometer. From FPGA version
// 0x0500 the newer board: it pulses the readout switch at the start, applies
// the gain again after each line, starts the sensor again for a still,
// takes the binned crop's left in plain units of 4 and clocks its trailer at
// 100.8 MHz (87.274 before). From 0x0201 to 0x0FFF frames end in the 60-byte
// trailer and the start sets 0xEE00; the others end in 52 bytes.
// Simulator-only: the start's 75 analogue rows and the modes' 36 timing
// rows are not known.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/mtr3ispm08290kpc_map.h"
#include "models/common/sony_i2c_rows.h"
#include "models/group07/model_names.h"
#include "models/group07/mtr3ispm02070kpa.h"
#include "models/group07/mtr3ispm08290kpa.h"

namespace vantrel::group07::mtr3ispm08290kpc {

namespace f = modelflag;
namespace reg = sonyreg;
using namespace sonyi2c;

constexpr uint16_t kWidth = 3840, kHeight = 2160;

// In full the sensor's window: X = x + 48, W = w + 16, its rows from Y =
// 2y + 176 (and + 177 for the second), HW = h + 16 three times, two rows
// that take their values from Y = 276 on (y = 50), and the readout's end F =
// min(2h + 2y + 416, 4640); then the board's crop. Binned the crop alone.
inline constexpr FieldRow kFullWindowRows[] = {
    S(Field({0x302C, 0}, SonyField::kLeft, 0, 0xFF, 48)),
    S(Field({0x302D, 0}, SonyField::kLeft, 8, 0xFF, 48)),
    S(Field({0x302E, 0}, SonyField::kWidth, 0, 0xFF, 16)),
    S(Field({0x302F, 0}, SonyField::kWidth, 8, 0xFF, 16)),
    S(Field({0x3074, 0}, SonyField::kTop, 0, 0xFF, 176, 1, 2)),
    S(Field({0x3075, 0}, SonyField::kTop, 8, 0xFF, 176, 1, 2)),
    S(Field({0x3076, 0}, SonyField::kHeight, 0, 0xFF, 16)),
    S(Field({0x3077, 0}, SonyField::kHeight, 8, 0xFF, 16)),
    S(Field({0x308E, 0}, SonyField::kTop, 0, 0xFF, 177, 1, 2)),
    S(Field({0x308F, 0}, SonyField::kTop, 8, 0xFF, 177, 1, 2)),
    S(Field({0x3090, 0}, SonyField::kHeight, 0, 0xFF, 16)),
    S(Field({0x3091, 0}, SonyField::kHeight, 8, 0xFF, 16)),
    S(Field({0x3308, 0}, SonyField::kHeight, 0, 0xFF, 16)),
    S(Field({0x3309, 0}, SonyField::kHeight, 8, 0xFF, 16)),
    S(AtLeast({0x30C6, 18}, SonyField::kTop, 50)),
    S(Fixed({0x30C7, 0})),
    S(AtLeast({0x30CE, 100}, SonyField::kTop, 50)),
    S(Fixed({0x30CF, 0})),
    S(Field({0x30D8, 0}, SonyField::kBottom, 0, 0xFF, 416, 1, 2, 4640)),
    S(Field({0x30D9, 0}, SonyField::kBottom, 8, 0xFF, 416, 1, 2, 4640)),
};
template <int16_t kLeftAdd>
inline constexpr FieldRow kBinnedCropRows[] = {
    Field({reg::kCropWidth, 0}, SonyField::kWidth, 2, 0xFFFF),
    Field({reg::kCropHeight, 0}, SonyField::kHeight, 0, 0xFFFF),
    Field({reg::kCropLeft, 0}, SonyField::kLeft, 2, 0xFFFF, kLeftAdd),
    Field({reg::kCropTop, 0}, SonyField::kTop, 0, 0xFFFF, 4),
};
template <int16_t kLeftAdd>
inline constexpr FieldWrite kWindows[2] = {
    FieldWrite(ProgramEnd::kStops, kFullWindowRows),
    FieldWrite(ProgramEnd::kEach, kBinnedCropRows<kLeftAdd>),
};
inline constexpr FieldWrite kCrops[] = {FieldWrite(ProgramEnd::kEach, kFixedCropRows<1, 12>), FieldWrite()};

// Four times the level at 8 bits, a quarter of it wider; the second row's
// result counts.
inline constexpr FieldRow kBlackRows[] = {
    S(Field({0x3302, 0}, SonyField::kValue, 0, 0xFF)),
    S(Field({0x3303, 0}, SonyField::kValue, 8, 0xFF)),
};

// Line lengths by speed: USB 2.0 and USB 3.0 links, each at 8 bits and at
// high bit depth, full frame then binned; the fast link's binned lines at
// either depth.
inline constexpr SpeedLines kLines[] = {
    {{15040, 3520}, {30080, 7040}, {1504, 880}, {3008, 880}},
    {{10120, 2352}, {20240, 4704}, {1012, 588}, {2024, 588}},
    {{7520, 1760}, {15040, 3520}, {752, 440}, {1504, 440}},
};

// The readouts: the mode's leading rows (36 timing rows of 0x3A18 to 0x3A29
// and 0x3078 to 0x30A5 after them not known), then the mode's whole window.
inline constexpr RegRow kFullTable[] = {{0x3018, 0x04}, {0x3050, 0x01}, {0x3199, 0x00}, {0x31DD, 0x03},
                                        {0x3300, 0x00}, {0x341C, 0x47}, {0x341D, 0x00}, Unknown(36)};
inline constexpr RegRow kBinnedTable[] = {{0x3018, 0x01}, {0x3050, 0x00}, {0x3199, 0x30}, {0x31DD, 0x04},
                                          {0x3300, 0x01}, {0x3308, 0x42}, {0x3309, 0x04}, {0x341C, 0xFF},
                                          {0x341D, 0x01}, Unknown(36)};
inline constexpr SonyStepRow kFullMode[] = {RunStep(Sensor(ProgramEnd::kStops, kFullTable)), DoStep(SonyStep::kWindow)};
inline constexpr SonyStepRow kBinnedMode[] = {RunStep(Sensor(ProgramEnd::kStops, kBinnedTable)),
                                              DoStep(SonyStep::kWindow)};
inline constexpr SonySteps kReadouts[] = {SonySteps(kFullMode), SonySteps(kBinnedMode)};

inline constexpr RegRow kWake[] = {Pause(100)};
inline constexpr RegRow kOlderSwitch[] = {{reg::kBinMode, 0}, Pause(10)};
inline constexpr RegRow kNewerSwitch[] = {{reg::kBinMode, 1}, Pause(10), {reg::kBinMode, 0}};
inline constexpr RegRow kTableA[] = {{0x300C, 0x5B}, {0x300D, 0x40}, {0x314C, 0xC0}, {0x314D, 0x00}, {0x315A, 0x02},
                                     {0x3168, 0x68}, {0x316A, 0x7E}, {0x319E, 0x00}, Pause(10)};
// 75 rows of the analogue set-up of 0x304C to 0x3E04, not known; among them
// the window's first offsets 0x3074/0x3075 and 0x308E/0x308F, which the
// window writes again.
inline constexpr RegRow kTableB[] = {Unknown(75)};
inline constexpr RegRow kBeforeDepth[] = {{0x3280, 0x00}};
inline constexpr RegRow kTableC[] = {{0x319D, 0x01}, {0x3A01, 0x03}, {0x304E, 0x00}, {0x304F, 0x00}, {0x3302, 0x00},
                                     {0x3303, 0x00}, {0x31A0, 0x2A}, {0x31A1, 0x00}, {0x31D4, 0x00}, {0x31D5, 0x00}};
inline constexpr RegRow kLate[] = {{ioboard::kStream, 1}};
// The board ISP: Bayer phase 2, demosaic method 2.
constexpr uint32_t kIsp = 2u << 8 | 2u;

template <bool kNewer>
inline constexpr SonyStepRow kStart[] = {
    RunStep(BoardRows(ProgramEnd::kStops, kWake)),
    kNewer ? RunStep(BoardRows(ProgramEnd::kEach, kNewerSwitch))
           : RunStep(BoardRows(ProgramEnd::kStops, kOlderSwitch), StepEnd::kStops),
    RunStep(Sensor(ProgramEnd::kStops, kTableA), StepEnd::kStops),
    RunStep(Sensor(ProgramEnd::kStops, kTableB), StepEnd::kStops),
    RunStep(Sensor(ProgramEnd::kStops, kBeforeDepth)),
    DoStep(SonyStep::kBitDepth),
    RunStep(Sensor(ProgramEnd::kStops, kTableC), StepEnd::kStops),
    DoStep(SonyStep::kMode),
    RunStep(Sensor(ProgramEnd::kStops, kRelease), StepEnd::kStops),
    DoStep(SonyStep::kIspSetup, StepEnd::kStops, kIsp),
    RunStep(BoardRows(ProgramEnd::kEach, kLate)),
};
// Outside 0x0201 to 0x0FFF the start ends before 0xEE00.
constexpr uint8_t kEarlyStartSteps = 10;

// The newer board's still: the whole start again, then the gain, whose
// result counts.
inline constexpr SonyStepRow kNewerStill[] = {DoStep(SonyStep::kStartUp),
                                              DoStep(SonyStep::kExpoGain, StepEnd::kResult)};

inline constexpr FrameRead kOlderFrames = {FrameForm::kTrailer52or60, kLateFrom, 0x0FFF, 87.274};
inline constexpr FrameRead kNewerFrames = {FrameForm::kTrailer52or60, kLateFrom, 0x0FFF, 100.8};
inline constexpr uint32_t kFrameLines[] = {0, 2250};

template <bool kNewer>
constexpr SonySensor Describe(uint8_t startSteps) {
  SonySensor s;
  s.board.open = mtr3ispm02070kpa::kOpen;
  s.board.initialLine = 1000;
  s.exposure.rule = SonyLineRule::kHalfUp;
  s.exposure.clockMHz = 60;
  s.exposure.frameLines = kFrameLines;
  s.exposure.frameMargin = 90;
  s.exposure.shutter = {5, 0, 5, 5};
  s.exposure.write = FieldWrite(ProgramEnd::kStops, kExposureRows<0x3030, 0x3034, 0x3058>);
  s.exposure.halveFrom = 0xFFFFA;
  s.gainRule = SonyGainRule::kSteps03dB;
  s.gain = FieldWrite(ProgramEnd::kStops, kGainRows<0x30E8>);
  s.blackRule = SonyBlackRule::kTwoUpAt8Bit;
  s.black = FieldWrite(ProgramEnd::kStops, kBlackRows, 1);
  s.speed.bySpeed = kLines;
  s.speed.other = kLines[2];  // the camera object passes no level above 2
  s.speed.columns = 2;
  s.lineWrite = FieldWrite(ProgramEnd::kEach, kLineRows<0x3034>);
  s.speedReappliesGain = kNewer;
  s.roiForm = SonyRoiForm::kRule;
  s.roi = {24, 4, 1u, kWidth, kHeight, 312, 372, false};
  s.windows = kWindows < kNewer ? 0 : 4 > ;
  s.crops = kCrops;
  s.fullWidth = kWidth;
  s.fullHeight = kHeight;
  // The height the frame length reads before the first window.
  s.initialHeight = 3840;
  s.boardThermometer = true;
  s.readouts = kReadouts;
  s.readoutCount = 2;
  s.start = SonySteps(kStart<kNewer>, startSteps);
  // Stop, and the older board's still, through standby as MTR3ISPM08290KPA's.
  s.stopSteps = mtr3ispm08290kpa::kStop;
  s.still = kNewer ? SonySteps(kNewerStill) : SonySteps(mtr3ispm08290kpa::kStill);
  s.frameRead = kNewer ? &kNewerFrames : &kOlderFrames;
  return s;
}

// Below 0x0201, from 0x0201, from 0x0500, from 0x1000.
inline constexpr SonySensor kBeyondSensor = Describe<true>(kEarlyStartSteps);
inline constexpr SonySensor kNewerSensor = WithNewer(Describe<true>(11), kBeyondSensor, kBeyond);
inline constexpr SonySensor kLateSensor = WithNewer(Describe<false>(11), kNewerSensor, kNewerFrom);
inline constexpr SonySensor kSensor = WithNewer(Describe<false>(kEarlyStartSteps), kLateSensor, kLateFrom);

inline constexpr ResolutionRow kResolutions[] = {{kWidth, kHeight, 35, 1, 1}, {1920, 1080, 60, 2, 1}};

inline constexpr uint64_t kFlags = f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp |
                                   f::kBlackLevel | f::kDdrAny | f::kRaw8;
static_assert(kFlags == 0x81442449, "the product sheet's flags");

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3ISPM08290KPC", "mtr3ispm08290kpc")
    .Usb3(0x11FA, 0x11FB, u"MTR3ISPM08290KPC(USB2.0)")
    .Flags(kFlags)
    .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(2.0f).Mosaic(kRGGB).Curve()
    .Colour({{501, 256, 429}, {1.600189, -0.309887, -0.290302, -0.336682, 1.809908, -0.473225, 0.051532, -0.530182,
             1.47865}})
    .MaxGain(5000).Exposure(13, 15000000, 10000)
    .Factory(SonyFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{270, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3ISPM08290KPC: chip 0x334B (or 0x334C) in board register 0xFFFF, FPGA version word 0x0500 in
    // 0xFEFF (60 bytes after each frame from 0x0201 to 0x0FFF, else 52), the colour 3840 x 2160 sensor
    // over I2C in its own registers (line 0x3034, frame from 0x3030, 60 MHz), no gate, crop at 0xA200
    // (units of 4)/0xA400.
    SimProfile(0x11FA, 0x11FB).Endpoint(1).Chip(simchip::kBoard, 0xFFFF, 0x334B).VersionWord(0xFEFF, 0x0500)
        .Sensor(3840, 2160, false, 12).WideSamplesAt(0x0200).TrailerByVersion(0x0201, 0x0FFF, 60, 52)
        .Crop(0xA200, 0xA400, 4).SensorLines(60.0, 0x3034, 0x3030).SensorShutter(SonySimShutter(kSensor)),
};
// clang-format on

}  // namespace vantrel::group07::mtr3ispm08290kpc
