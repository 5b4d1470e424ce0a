// MTR3ISPM12000KPA: MTR3CMOS12000KPA's colour 4000 x 3000 sensor of 1.85 um
// pixels (its set-up and clear tables, gain rows and bridged registers), on a
// board with an ISP set up at every start (chip 0x226A in board register
// 0xFFFF), read in full or as a 2048 x 1080 mode, each mode a fixed board
// window. Lines count 42 clocks a microsecond, four speed levels; the black
// level is the sensor's register 0x45. Boards from FPGA version 0x0500 on
// set board register 0x2000 to 2 twice in the start; those from 0x0200 to
// 0x0FFF end each frame in the 60-byte trailer (ticks of 84.001 MHz, 98.18
// MHz from 0x0500) and take board register 0xEE00 at the end of the start,
// the others end it in 52 bytes. Simulator-only: the set-up table is known
// only in part.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/mtr3ispm12000kpa_map.h"
#include "models/common/mtr3cmos12000kpa_desc.h"
#include "models/core/sim_boards.h"
#include "models/group08/model_names.h"

namespace vantrel::group08::mtr3ispm12000kpa {

namespace f = modelflag;
namespace reg = sonyreg;
namespace m03 = mtr3cmos12000kpa_desc;
using m03::S;

// The sensor's readout of each mode: the sensor camera's mode table
// without its black level.
inline constexpr RegRow kFullSensorMode[] = {S(0x012, 0x00), S(0x003, 0x00), S(0x004, 0x00),
                                             S(0x005, 0x07), S(0x0B6, 0x47), S(0x352, 0x3C),
                                             S(0x353, 0x00), S(0x356, 0x3B), S(0x357, 0x00)};
inline constexpr RegRow kSmallSensorMode[] = {S(0x012, 0x00), S(0x003, 0x33), S(0x004, 0x89),
                                              S(0x005, 0x4D), S(0x0B6, 0x67), S(0x352, 0x3C),
                                              S(0x353, 0x00), S(0x356, 0x3B), S(0x357, 0x00)};
// The four of them a still switch writes again.
inline constexpr RegRow kFullStillMode[] = {S(0x003, 0x00), S(0x004, 0x00), S(0x005, 0x07), S(0x0B6, 0x47)};
inline constexpr RegRow kSmallStillMode[] = {S(0x003, 0x33), S(0x004, 0x89), S(0x005, 0x4D), S(0x0B6, 0x67)};

// Each mode's board window and readout switch (a failure ends them
// quietly), 10 ms, then the speed again.
inline constexpr RegRow kFullWindow[] = {
    {reg::kCropWidth, 400}, {reg::kCropHeight, 3000}, {reg::kCropLeft, 13}, {reg::kCropTop, 22}, {reg::kBinMode, 0}};
inline constexpr RegRow kSmallWindow[] = {
    {reg::kCropWidth, 512}, {reg::kCropHeight, 1080}, {reg::kCropLeft, 15}, {reg::kCropTop, 10}, {reg::kBinMode, 1}};
inline constexpr RegRow kPause10[] = {Pause(10)};
template <const RegRow (&window)[5]>
inline constexpr SonyStepRow kMode[] = {RunStep(BoardRows(ProgramEnd::kQuiet, window)),
                                        RunStep(BoardRows(ProgramEnd::kEach, kPause10)), DoStep(SonyStep::kSpeed)};
inline constexpr SonySteps kReadouts[] = {SonySteps(kMode<kFullWindow>), SonySteps(kMode<kSmallWindow>)};

inline constexpr RegRow kStartTable[] = {S(0x1A, 0x01), S(0x00, 0x06), Pause(10),
                                         S(0x00, 0x04), Pause(30),     S(0x01, 0x11)};
// The gate closed, 10 ms, then closed again or opened.
inline constexpr RegRow kStandbyOn[] = {{reg::kGate, 0}, Pause(10), {reg::kGate, 0}};
inline constexpr RegRow kStandbyOff[] = {{reg::kGate, 0}, Pause(10), {reg::kGate, 0xFFFF}};
inline constexpr RegRow kStillEnd[] = {{reg::kGate, 0}, Pause(10), {reg::kGate, 0xFFFF}, Pause(100)};
// The start's first rows: 50 ms, the later boards' 0x2000 = 2, 10 ms.
inline constexpr RegRow kFirst[] = {Pause(50), Pause(10)};
inline constexpr RegRow kFirstSwitched[] = {Pause(50), {reg::kBinMode, 2}, Pause(10)};
inline constexpr RegRow kSwitched[] = {{reg::kBinMode, 2}};
inline constexpr RegRow kLate[] = {{0xEE00, 1}};
// The board ISP: Bayer phase 4, demosaic method 4.
constexpr uint32_t kIsp = 4u << 8 | 4u;

// Every resolution but the first reads the small mode.
constexpr uint32_t kSmallResolutions = ~1u;

// The start, on a board that switches 0x2000 to 2 (`switched`) and takes
// 0xEE00 (`late`) or not.
template <bool switched, bool late>
inline constexpr SonyStepRow kStart[] = {
    RunStep(BoardRows(ProgramEnd::kEach, switched ? kFirstSwitched : kFirst, switched ? 3 : 2)),
    DoStep(SonyStep::kBitDepth, StepEnd::kStops),
    RunAtStep(kSmallResolutions, BoardRows(ProgramEnd::kStops, kSmallSensorMode),
              BoardRows(ProgramEnd::kStops, kFullSensorMode), StepEnd::kStops),
    RunStep(BoardRows(ProgramEnd::kStops, m03::kSetUp), StepEnd::kStops),
    RunStep(BoardRows(ProgramEnd::kStops, m03::kClear), StepEnd::kStops),
    RunStep(BoardRows(ProgramEnd::kStops, kStartTable), StepEnd::kStops),
    RunStep(BoardRows(ProgramEnd::kEach, kSwitched, switched ? 1 : 0)),
    DoStep(SonyStep::kMode),
    RunStep(BoardRows(ProgramEnd::kEach, kStandbyOff)),
    DoStep(SonyStep::kIspSetup, StepEnd::kStops, kIsp),
    RunStep(BoardRows(ProgramEnd::kEach, kLate, late ? 1 : 0)),
};
inline constexpr SonyStepRow kStop[] = {
    RunStep(BoardRows(ProgramEnd::kEach, kStandbyOn)),
    RunStep(BoardRows(ProgramEnd::kStops, m03::kStandby), StepEnd::kResult),
};
inline constexpr SonyStepRow kStill[] = {
    RunStep(BoardRows(ProgramEnd::kEach, kStandbyOn)),
    DoStep(SonyStep::kMode),
    RunStep(BoardRows(ProgramEnd::kEach, kPause10)),
    DoStep(SonyStep::kBitDepth),
    RunAtStep(kSmallResolutions, BoardRows(ProgramEnd::kEach, kSmallStillMode),
              BoardRows(ProgramEnd::kEach, kFullStillMode)),
    RunStep(BoardRows(ProgramEnd::kEach, kStillEnd)),
};

// SHS in two bytes, the board's frame length; only the last row's result
// counts.
inline constexpr FieldRow kExposureRows[] = {
    Field(S(0x0B, 0), SonyField::kShutter, 0, 0xFF),
    Field(S(0x0C, 0), SonyField::kShutter, 8, 0xFF),
    Field({reg::kFrameLengthHigh, 0}, SonyField::kFrameLength, 16, 0xFFFF),
    Field({reg::kFrameLengthLow, 0}, SonyField::kFrameLength, 0, 0xFFFF),
};
inline constexpr FieldRow kBlackRows[] = {Field(S(0x45, 0), SonyField::kValue, 0, 0xFF)};

// Line lengths by speed: the slow link at 8 bits and doubled at high bit
// depth, the fast link at each depth; full frame, 2048 x 1080.
inline constexpr SpeedLines kLines[] = {
    {{10800, 2400}, {21600, 4800}, {1900, 720}, {2520, 720}},
    {{8800, 2000}, {17600, 4000}, {860, 560}, {1720, 560}},
    {{6600, 1600}, {13200, 3200}, {660, 460}, {1320, 460}},
    {{5400, 1200}, {10800, 2400}, {530, 360}, {1060, 360}},
};
inline constexpr SpeedLines kOtherLines = {{880, 880}, {1760, 1760}, {880, 880}, {880, 880}};
inline constexpr uint32_t kLeastLines[] = {2};

inline constexpr FrameRead kEarlyFrames = {FrameForm::kTrailer52or60, kLateFrom, kLateTo, 84.001};
inline constexpr FrameRead kLaterFrames = {FrameForm::kTrailer52or60, kLateFrom, kLateTo, 98.18};

constexpr SonySensor Describe(const SonySteps& start, const FrameRead& frames) {
  SonySensor s;
  s.board.open = ChipOpen(0xFFFF, 0x226A, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureAndVersion);
  s.board.initialLine = 530;
  s.exposure.rule = SonyLineRule::kHalfUp;
  s.exposure.clockMHz = 42;
  s.exposure.minLines = kLeastLines;
  s.exposure.frameLines = m03::kFrameLines;
  s.exposure.shutter = {10, 0, 10, 10};
  s.exposure.write = FieldWrite(ProgramEnd::kStops, kExposureRows, 3);
  s.gainRule = SonyGainRule::kReciprocal;
  s.gain = FieldWrite(ProgramEnd::kStops, m03::kGainRows, 1);
  s.blackRule = SonyBlackRule::kTwoUpAt8Bit;
  s.black = FieldWrite(ProgramEnd::kStops, kBlackRows);
  s.speed.bySpeed = kLines;
  s.speed.other = kOtherLines;
  s.speed.columns = 2;
  s.fullWidth = 4000;
  s.fullHeight = 3000;
  s.readouts = kReadouts;
  s.readoutCount = 2;
  s.start = start;
  s.stopSteps = kStop;
  s.still = kStill;
  s.frameRead = &frames;
  return s;
}

// Four boards, each walking on to the next from its first version: the
// early ones, the late ones (from 0x0200), the switched late ones (from
// 0x0500, a faster tick) and the switched ones beyond 0x0FFF.
inline constexpr SonySensor kBeyondSensor = Describe(SonySteps(kStart<true, false>), kLaterFrames);
inline constexpr SonySensor kSwitchedSensor =
    WithNewer(Describe(SonySteps(kStart<true, true>), kLaterFrames), kBeyondSensor, kBeyondLate);
inline constexpr SonySensor kLateSensor =
    WithNewer(Describe(SonySteps(kStart<false, true>), kEarlyFrames), kSwitchedSensor, kSwitchFrom);
inline constexpr SonySensor kSensor =
    WithNewer(Describe(SonySteps(kStart<false, false>), kEarlyFrames), kLateSensor, kLateFrom);

inline constexpr ResolutionRow kResolutions[] = {{4000, 3000, 25, 1, 1}, {2048, 1080, 50, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3ISPM12000KPA", "mtr3ispm12000kpa")
    .Usb3(0x1134, 0x1135, u"MTR3ISPM12000KPA(USB2.0)")
    .Flags(m03::kFlags | f::kIsp | f::kBlackLevel)
    .Speed(3, 2).Resolutions(kResolutions).Stills(2).PixelSize(1.85f).Mosaic(kGRBG).Curve()
    .Colour({{520, 256, 413}, {1.623962, -0.55733, -0.066632, -0.269737, 1.727136, -0.457399, 0.125178, -0.725899,
             1.600721}})
    .MaxGain(5000).Exposure(100, 15000000, 10000)
    .SimulatorOnly()
    .Factory(SonyFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{50, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3ISPM12000KPA: chip 0x226A in board register 0xFFFF, FPGA version word 0x0500 in 0xFEFF (60
    // bytes after each frame from 0x0200 to 0x0FFF, else 52), the colour 4000 x 3000 sensor behind the
    // bridge, its 2048 x 1080 mode switched by 0x2000 (the value 2 the start writes first keeping the
    // full frame), lines of 42 MHz.
    SonyBoardProfile(0x1134, 0x1135).Chip(simchip::kBoard, 0xFFFF, 0x226A).VersionWord(0xFEFF, 0x0500)
        .Sensor(4000, 3000, false, 12).TrailerByVersion(0x0200, 0x0FFF, 60, 52)
        .Modes(0x2000, {{4000, 3000}, {2048, 1080}, {0, 0}, {0, 0}}).Timing(42000, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSensor)),
};
// clang-format on

}  // namespace vantrel::group08::mtr3ispm12000kpa
