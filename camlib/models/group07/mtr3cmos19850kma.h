// MTR3CMOS19850KMA: the monochrome 5440 x 3648 sensor of 2.4 um pixels
// (chip 0x183A in board register 0xFFFF), every sensor register a bridged
// board register (0x1000 + page, register << 8 | data), read in full, as a
// 4080 x 2160 readout, binned 2 x 2 or 3 x 3. Lines are counted in 1/48 us.
// In the full frame at 8 bits the sensor selects the window's rows and the
// board keeps its row offset; at high bit depth the board's crop alone
// selects them and the frame keeps its length. A bit-depth change or a still
// switch runs the whole start again between the legacy start's steps 0 and
// 3. Boards from FPGA version 0x0500 on count the crop in units of 4 columns
// and end each frame in 60 bytes; older ones count 10 (6 binned by 2) and
// end in 4, and their readout tables differ.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/mtr3cmos19850kma_map.h"
#include "models/common/sensor_5440_sony.h"
#include "models/common/sony_restart_steps.h"
#include "models/core/sim_boards.h"
#include "models/group07/model_names.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group07::mtr3cmos19850kma {

namespace f = modelflag;
namespace reg = sonyreg;
namespace s5440 = sensor5440;
using E = ProgramEnd;
using S = SonyStep;
using End = StepEnd;

constexpr uint16_t kFullWidth = 5440, kFullHeight = 3648;

// Page-0 register r with data d.
constexpr RegRow P0(uint8_t r, uint8_t d) { return Page(0, r, d); }

constexpr ProgramTarget kBoard = ProgramTarget::kBoard;

// The full frame's window at 8 bits: the sensor's rows from the top, half
// the rows left out cut at each edge, then the crop (`unit` columns a unit)
// at the fixed row offset 40.
template <uint8_t unit>
inline constexpr FieldRow kFullWindow[] = {
    Field(P0(0x6F, 0), SonyField::kTop, 0, 0xFF),
    Field(P0(0x70, 0), SonyField::kTop, 8, 0x0F),
    Field(P0(0x71, 0), SonyField::kRowsLeftOut, 0, 0xFF, 0, 2),
    Field(P0(0x72, 0), SonyField::kRowsLeftOut, 8, 0x07, 0, 2),
    Field({reg::kCropWidth, 0}, SonyField::kWidth, 0, 0xFFFF, 0, unit),
    Field({reg::kCropHeight, 0}, SonyField::kHeight, 0, 0xFFFF),
    Field({reg::kCropLeft, 0}, SonyField::kLeft, 0, 0xFFFF, 110, unit),
    Fixed({reg::kCropTop, 40}),
};
// The board's crop alone: `unit` columns a unit, the readout's own offsets.
template <uint8_t unit, int16_t left, int16_t top>
inline constexpr FieldRow kCrop[] = {
    Field({reg::kCropWidth, 0}, SonyField::kWidth, 0, 0xFFFF, 0, unit),
    Field({reg::kCropHeight, 0}, SonyField::kHeight, 0, 0xFFFF),
    Field({reg::kCropLeft, 0}, SonyField::kLeft, 0, 0xFFFF, left, unit),
    Field({reg::kCropTop, 0}, SonyField::kTop, 0, 0xFFFF, top),
};
template <uint8_t unit, uint8_t binnedUnit>
inline constexpr FieldWrite kWindows[] = {
    FieldWrite(E::kStops, kFullWindow<unit>),
    FieldWrite(E::kEach, kCrop<unit, 110, 16>),
    FieldWrite(E::kEach, kCrop<binnedUnit, 66, 14>),
    FieldWrite(E::kEach, kCrop<4, 44, 14>),
};
template <uint8_t unit, uint8_t binnedUnit>
inline constexpr FieldWrite kHighWindows[] = {
    FieldWrite(E::kEach, kCrop<unit, 110, 40>),
    FieldWrite(E::kEach, kCrop<unit, 110, 16>),
    FieldWrite(E::kEach, kCrop<binnedUnit, 66, 14>),
    FieldWrite(E::kEach, kCrop<4, 44, 14>),
};

// Line lengths by speed: slow link (at high bit depth doubled), fast link
// at 8 bits and at high bit depth, by readout mode.
inline constexpr SpeedLines kLines[] = {
    {{14400, 10260, 4200, 2400}, {28800, 20520, 8400, 4800}, {1440, 1050, 510, 420}, {2940, 2100, 870, 420}},
    {{9600, 6840, 2700, 1200}, {19200, 13680, 5400, 2400}, {960, 690, 360, 270}, {1920, 1380, 540, 270}},
    {{7200, 5400, 1960, 840}, {14400, 10800, 3920, 1680}, {720, 526, 270, 210}, {1440, 1050, 450, 210}},
};
inline constexpr SpeedLines kOtherLines = {
    {736, 736, 736, 736}, {1472, 1472, 1472, 1472}, {736, 736, 736, 736}, {736, 736, 736, 736}};

// Least lines, frame lines (0: the window's height + 80) by mode.
inline constexpr uint32_t kMinLines[] = {4, 4, 4, 8};
inline constexpr uint32_t kFrameLines[] = {0, 2240, 3713, 3744};
inline constexpr uint32_t kFrameLinesHigh[] = {3728, 2240, 3713, 3744};

// (After 100 ms) standby and 10 ms, then the sensor's set-up.
inline constexpr RegRow kStandby[] = {Pause(100), P0(0x00, 0x03), Pause(10)};
inline constexpr RegRow kOutputs[] = {P0(0x02, 0x00), P0(0x08, 0x00), P0(0x1A, 0x00)};
inline constexpr RegRow kRelease[] = {P0(0x00, 0x02), Pause(10),      P0(0x00, 0x00),
                                      Pause(30),      P0(0x01, 0x11), P0(0x45, 0x04)};

inline constexpr SonyStepRow kStart[] = {
    RunStep(Program(kBoard, E::kStops, kStandby), End::kStops),
    RunStep(Program(kBoard, E::kStops, s5440::kSetup), End::kStops),
    DoStep(S::kBitDepth),
    RunStep(Program(kBoard, E::kEach, kOutputs)),
    DoStep(S::kMode),
    RunStep(Program(kBoard, E::kStops, kRelease), End::kStops),
    RunStep(Program(kBoard, E::kEach, s5440::kGateClosed)),
    RunStep(Program(kBoard, E::kStops, s5440::kGateOpen), End::kResult),
};
// The readout modes by board generation (page-0 registers 0x03 to 0x07 and
// the board's mode), then the mode's whole window.
constexpr RegRow ModeRow(uint8_t mode, uint8_t i) {
  return P0(static_cast<uint8_t>(3 + i), s5440::kBinnedReadouts[mode][i]);
}
template <uint8_t reg6>
inline constexpr RegRow kFull[] = {P0(0x03, 0x00), P0(0x04, 0x00), P0(0x05, 0x01),
                                   P0(0x06, reg6), P0(0x07, 0x50), {reg::kBinMode, 0}};
inline constexpr RegRow kFullHigh[] = {P0(0x03, 0x00), P0(0x04, 0x00), P0(0x05, 0x03),
                                       P0(0x06, 0x10), P0(0x07, 0x00), {reg::kBinMode, 0}};
template <uint8_t reg6, uint16_t board>
inline constexpr RegRow kReduced[] = {ModeRow(0, 0),  ModeRow(0, 1), ModeRow(0, 2),
                                      P0(0x06, reg6), ModeRow(0, 4), {reg::kBinMode, board}};
inline constexpr RegRow kBin2[] = {ModeRow(1, 0), ModeRow(1, 1), ModeRow(1, 2), ModeRow(1, 3), ModeRow(1, 4)};
template <uint16_t board>
inline constexpr RegRow kBin2Board[] = {{reg::kBinMode, board}};
inline constexpr RegRow kBin3[] = {ModeRow(2, 0), ModeRow(2, 1), ModeRow(2, 2),
                                   ModeRow(2, 3), ModeRow(2, 4), {reg::kBinMode, 3}};

template <uint8_t reg6>
inline constexpr SonyStepRow kMode0[] = {
    RunByDepthStep(Program(kBoard, E::kStops, kFull<reg6>), Program(kBoard, E::kStops, kFullHigh)), DoStep(S::kWindow)};
template <uint8_t reg6, uint16_t board>
inline constexpr SonyStepRow kMode1[] = {RunStep(Program(kBoard, E::kStops, kReduced<reg6, board>)),
                                         DoStep(S::kWindow)};
// The binned mode's board register is written after a failing sequence too.
template <uint16_t board>
inline constexpr SonyStepRow kMode2[] = {RunStep(Program(kBoard, E::kStops, kBin2)),
                                         RunStep(Program(kBoard, E::kEach, kBin2Board<board>)), DoStep(S::kWindow)};
inline constexpr SonyStepRow kMode3[] = {RunStep(Program(kBoard, E::kStops, kBin3)), DoStep(S::kWindow)};
inline constexpr SonySteps kNewReadouts[] = {SonySteps(kMode0<0x30>), SonySteps(kMode1<0x10, 0>), SonySteps(kMode2<1>),
                                             SonySteps(kMode3)};
inline constexpr SonySteps kOldReadouts[] = {SonySteps(kMode0<0x20>), SonySteps(kMode1<0x00, 1>), SonySteps(kMode2<2>),
                                             SonySteps(kMode3)};

// Columns in multiples of 80 (48 binned), rows of 4; only the full frame is
// held to its least size of 240 x 1800.
constexpr RoiRule Roi(int32_t columns) { return {columns, 4, 1u, kFullWidth, kFullHeight, 240, 1800, false}; }
inline constexpr RoiRule kRois[] = {Roi(80), Roi(80), Roi(48), Roi(48)};
inline constexpr FrameRead kFrames = {FrameForm::kExtraByVersion, kNewFrom, 0xFFFF, 100.0};

constexpr SonySensor Describe(bool newBoard) {
  SonySensor s;
  s.board.open = ChipOpen(0xFFFF, 0x183A, IdRhythm::kWaitFirst, OpenFollowUp::kVersionIgnored);
  s.board.initialLine = 2320;
  s.exposure.rule = SonyLineRule::kHalfUp;
  s.exposure.clockMHz = 48;
  s.exposure.minLines = kMinLines;
  s.exposure.frameLines = kFrameLines;
  s.exposure.frameLinesHigh = kFrameLinesHigh;
  s.exposure.frameMargin = 80;
  s.exposure.shutter = {15, 0, 15, 15};
  s.exposure.write = FieldWrite(E::kStops, s5440::kExposureRows);
  s.gainRule = SonyGainRule::kNegativeReciprocal;
  s.gain = FieldWrite(E::kStops, s5440::kGainRows, 1);
  s.speed.bySpeed = kLines;
  s.speed.other = kOtherLines;
  s.speed.columns = 4;
  s.roiForm = SonyRoiForm::kRule;
  s.rois = kRois;
  s.windows = newBoard ? ByIndex<FieldWrite>(kWindows<4, 4>) : ByIndex<FieldWrite>(kWindows<10, 6>);
  s.highWindows = newBoard ? ByIndex<FieldWrite>(kHighWindows<4, 4>) : ByIndex<FieldWrite>(kHighWindows<10, 6>);
  s.fullWidth = kFullWidth;
  s.fullHeight = kFullHeight;
  s.readouts = newBoard ? kNewReadouts : kOldReadouts;
  s.readoutCount = 4;
  s.start = kStart;
  s.stopSteps = s5440::kStop;
  // A bit-depth change and a still switch: the whole start again.
  s.still = kRestartInLegacySteps;
  s.depthSteps = kRestartInLegacySteps;
  s.frameRead = &kFrames;
  return s;
}

inline constexpr SonySensor kNewSensor = Describe(true);
inline constexpr SonySensor kSensor = [] {
  SonySensor s = Describe(false);
  s.newer = &kNewSensor;
  s.newerFrom = kNewFrom;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {
    {5440, 3648, 17, 1, 1}, {4080, 2160, 40, 1, 1}, {2736, 1824, 50, 2, 1}, {1824, 1216, 60, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS19850KMA", "mtr3cmos19850kma")
    .Usb3(0x11DE, 0x11DF, u"MTR3CMOS19850KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kRaw12 | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(4).PixelSize(2.4f).Mosaic(kMono)
    .MaxGain(5000).Exposure(100, 60000000, 10000)
    .Factory(SonyFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{140, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS19850KMA: chip 0x183A in board register 0xFFFF, FPGA version word 0x0500 in 0xFEFF (60
    // bytes after each frame from 0x0500 on, else 4), crop at 0xA200 (units of 4)/0xA400, lines of 48 MHz.
    SonyBoardProfile(0x11DE, 0x11DF).Chip(simchip::kBoard, 0xFFFF, 0x183A).VersionWord(0xFEFF, 0x0500)
        .Sensor(5440, 3648, true, 12).TrailerByVersion(0x0500, 0xFFFF, 60, 4).Crop(0xA200, 0xA400, 4)
        .Timing(48000, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSensor)),
};
// clang-format on

}  // namespace vantrel::group07::mtr3cmos19850kma
