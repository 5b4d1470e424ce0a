// MTR3ISPM19850KPA: MTR3CMOS19850KPA's colour 5440 x 3648 sensor (chip
// 0x183A in board register 0xFFFF, every register bridged; its set-up,
// readouts, exposure and gain) on a board with a processor, set up at the
// end of every start. The open reads the feature byte and the FPGA version
// word, which moves the board's windows (the new ones from 0x0204 to
// 0x0FFF), the start's last writes, the 60-byte trailer (0x0201 to 0x0FFF;
// ticks of 85.092 MHz, 98.18 MHz from 0x0500) and the hardware sharpening.
// Its own fast-link lines by bit depth and the black level in page-0
// register 0x45.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/mtr3ispm19850kpa_map.h"
#include "models/common/mtr3cmos19850kpa_design.h"
#include "models/common/sony_isp_board.h"
#include "models/core/sim_boards.h"
#include "models/group08/model_names.h"

namespace vantrel::group08::mtr3ispm19850kpa {

namespace f = modelflag;
namespace reg = sonyreg;
namespace s5440 = sensor5440;
namespace design = mtr3cmos19850kpa_design;
using E = ProgramEnd;
using S = SonyStep;
using End = StepEnd;
using design::kBin2Readout;
using design::P0;
using design::ReadoutRow;

constexpr ProgramTarget kBoard = ProgramTarget::kBoard;

// The board's window of the full readout and of binning by 2: its width
// (in units of 4 columns on the new boards, of 10 and 6 on the old) and
// offsets, then the rows of the list that a failure ends.
template <uint16_t width, uint16_t left>
inline constexpr RegRow kFullWindow[] = {{reg::kCropWidth, width}, {reg::kCropLeft, left}};
inline constexpr RegRow kFullRest[] = {{reg::kCropHeight, 3648}, {reg::kCropTop, 41}, {reg::kBinMode, 0}};
template <uint16_t width, uint16_t left, uint16_t top>
inline constexpr RegRow kBin2Window[] = {{reg::kCropWidth, width}, {reg::kCropLeft, left}, {reg::kCropTop, top}};
inline constexpr RegRow kBin2Rest[] = {{reg::kCropHeight, 1824}, {reg::kBinMode, 1}};

inline constexpr RegRow kFullSensor[] = {ReadoutRow(s5440::kFullReadout, 0), ReadoutRow(s5440::kFullReadout, 1),
                                         ReadoutRow(s5440::kFullReadout, 2), ReadoutRow(s5440::kFullReadout, 3),
                                         ReadoutRow(s5440::kFullReadout, 4)};
inline constexpr RegRow kBin2Sensor[] = {ReadoutRow(kBin2Readout, 0), ReadoutRow(kBin2Readout, 1),
                                         ReadoutRow(kBin2Readout, 2), ReadoutRow(kBin2Readout, 3),
                                         ReadoutRow(kBin2Readout, 4)};

// Each mode: the sensor's readout and the board's window, each ending at
// its first failure without a report, then the speed again.
template <uint16_t width, uint16_t left>
inline constexpr SonyStepRow kFullSteps[] = {
    RunStep(Program(kBoard, E::kStops, kFullSensor)), RunStep(Program(kBoard, E::kEach, kFullWindow<width, left>)),
    RunStep(Program(kBoard, E::kStops, kFullRest)), DoStep(S::kSpeed, End::kResult)};
template <uint16_t width, uint16_t left, uint16_t top>
inline constexpr SonyStepRow kBin2Steps[] = {RunStep(Program(kBoard, E::kStops, kBin2Sensor)),
                                             RunStep(Program(kBoard, E::kStops, kBin2Window<width, left, top>)),
                                             RunStep(Program(kBoard, E::kEach, kBin2Rest)),
                                             DoStep(S::kSpeed, End::kResult)};
inline constexpr SonySteps kNewReadouts[] = {SonySteps(kFullSteps<1360, 37>), SonySteps(kBin2Steps<684, 16, 15>),
                                             design::kReadouts[2]};
inline constexpr SonySteps kOldReadouts[] = {SonySteps(kFullSteps<544, 15>), SonySteps(kBin2Steps<456, 11, 16>),
                                             design::kReadouts[2]};

// Line lengths by speed, by mode: the slow link as MTR3CMOS19850KPA's
// (doubled at high bit depth), the fast link at 8 bits and at high bit
// depth; 740 on both links above speed 2.
inline constexpr SpeedLines kLines[] = {
    {{14716, 3696, 1632}, {29432, 7392, 3264}, {1480, 520, 400}, {2960, 860, 400}},
    {{9934, 2494, 1100}, {19868, 4988, 2200}, {1000, 340, 300}, {2000, 580, 300}},
    {{7358, 1848, 816}, {14716, 3696, 1632}, {850, 254, 210}, {1700, 500, 260}},
};
inline constexpr SpeedLines kOtherLines = {{740, 740, 740}, {1480, 1480, 1480}, {740, 740, 740}, {740, 740, 740}};

// MTR3CMOS19850KPA's levels without page-0 register 0x45 (the black
// level's), then the restart.
inline constexpr RegRow kRelease[] = {P0(0x08, 0x00), P0(0x0D, 0x00), P0(0x0E, 0x00), P0(0x0F, 0x00),
                                      P0(0x10, 0x00), P0(0x11, 0x00), P0(0x1A, 0x00), P0(0x6F, 0x00),
                                      P0(0x70, 0x00), P0(0x71, 0x00), P0(0x72, 0x00), P0(0x00, 0x02),
                                      Pause(10),      P0(0x00, 0x00), Pause(30),      P0(0x01, 0x11)};
inline constexpr RegRow kPause30[] = {Pause(30)};
// The board's processor: Bayer phase 8, demosaic method 2.
constexpr uint32_t kIsp = 8u << 8 | 2u;

inline constexpr SonyStepRow kStart[] = {
    RunStep(Program(kBoard, E::kEach, kPause30)),
    RunStep(Program(kBoard, E::kStops, s5440::kSetup), End::kStops),
    DoStep(S::kBitDepth),
    RunStep(Program(kBoard, E::kEach, design::kOutput)),
    DoStep(S::kMode),
    RunStep(Program(kBoard, E::kStops, kRelease), End::kStops),
    RunStep(Program(kBoard, E::kEach, s5440::kGateClosed)),
    RunStep(Program(kBoard, E::kStops, s5440::kGateOpen), End::kStops),
    DoStep(S::kIspSetup, End::kStops, kIsp),
    RunInVersionsStep(kLateFrom, kLateTo, Program(kBoard, E::kEach, sonyisp::kEe00)),
    RunInVersionsStep(sonyisp::kHwUsmFrom, kLateTo, Program(kBoard, E::kEach, sonyisp::kBe00)),
};

// The black level in page-0 register 0x45: two bits up at 8 bits (six bits
// of it kept), two down at high bit depth.
inline constexpr FieldRow kBlackRows[] = {Field(P0(0x45, 0), SonyField::kValue, 0, 0xFF)};

inline constexpr FrameRead kEarlyFrames = {FrameForm::kTrailer52or60, kLateFrom, kLateTo, 85.092};
inline constexpr FrameRead kLaterFrames = {FrameForm::kTrailer52or60, kLateFrom, kLateTo, 98.18};

constexpr SonySensor Describe(const SonySteps* readouts, const FrameRead& frames) {
  SonySensor s = design::kSensor;
  s.board.open = ChipOpen(0xFFFF, 0x183A, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureAndVersion);
  s.speed.bySpeed = kLines;
  s.speed.other = kOtherLines;
  s.blackRule = SonyBlackRule::kTwoUpAt8Bit;
  s.black = FieldWrite(E::kStops, kBlackRows);
  s.readouts = readouts;
  s.start = kStart;
  s.frameRead = &frames;
  s.caps = &sonyisp::kHwUsmCaps;
  s.sharpen = &sonyfilters::kThirdSharpen;
  return s;
}

// The old boards (below 0x0204 and above 0x0FFF), the new ones of the slow
// tick (to 0x04FF) and of the fast one.
inline constexpr SonySensor kFastSensor = Describe(kNewReadouts, kLaterFrames);
inline constexpr SonySensor kNewSensor =
    WithNewer(Describe(kNewReadouts, kEarlyFrames), kFastSensor, kFastClockFrom, kLateTo);
inline constexpr SonySensor kSensor = WithNewer(Describe(kOldReadouts, kEarlyFrames), kNewSensor, kNewFrom, kLateTo);

inline constexpr ResolutionRow kResolutions[] = {
    {5440, 3648, 15, 1, 1}, {2736, 1824, 50, 2, 1}, {1824, 1216, 60, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3ISPM19850KPA", "mtr3ispm19850kpa")
    .Usb3(0x1122, 0x1123, u"MTR3ISPM19850KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kUsb3 | f::kRaw12 | f::kIsp | f::kBlackLevel | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).PixelSize(2.4f).Mosaic(kGBRG).Curve()
    .Colour({{502, 256, 436}, {1.376664, -0.300068, -0.076595, -0.193335, 1.282028, -0.088693, 0.068079, -0.578624,
                               1.510545}})
    .MaxGain(5000).Exposure(264, 15000000, 10000)
    .Factory(SonyFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{150, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3ISPM19850KPA: chip 0x183A in board register 0xFFFF, FPGA version word 0x0500 in 0xFEFF (60
    // bytes after each frame from 0x0201 to 0x0FFF, else 52), the colour sensor behind the bridge, the
    // board's windows at 0xA200 (units of 4 from 0x0204 to 0x0FFF, else of 10, 6 and 4 by the mode in
    // 0x2000)/0xA400, lines of 48 MHz.
    SonyBoardProfile(0x1122, 0x1123).Chip(simchip::kBoard, 0xFFFF, 0x183A).VersionWord(0xFEFF, 0x0500)
        .Sensor(5440, 3648, false, 12).TrailerByVersion(0x0201, 0x0FFF, 60, 52).Crop(0xA200, 0xA400, 4)
        .CropUnitByVersionElseByMode(0x0204, 0x0FFF, 4, 0x2000, kUnits1064).Timing(48000, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSensor)),
};
// clang-format on

}  // namespace vantrel::group08::mtr3ispm19850kpa
