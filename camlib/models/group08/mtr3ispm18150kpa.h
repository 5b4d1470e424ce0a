// MTR3ISPM18150KPA: MTR3CMOS20220KPA's colour sensor (chip 0x1252 alone in
// board register 0xFFFF, its set-up, release, shutter, gain and readout
// rows through the bridge) read as 4880 x 3720, 2 x 2 and 3 x 3 binned in
// the board's fixed windows, on a board with an ISP that each start sets up
// after the gate (Bayer phase 4, demosaic method 4, then 0xEE00). Lines of
// 72 clocks a microsecond; on the fast link the full and 2 x 2 lines follow
// the sample width. Boards from FPGA version 0x0500 to 0x0FFF count the
// window in units of 4 columns, the others in wider ones; every board ends
// each frame in the 60-byte trailer (ticks of 98.183 MHz). Its header also
// describes the board the sensor's later cameras share
// (MTR3ISPM20220KPA's): lines, start and frame read.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/mtr3ispm18150kpa_map.h"
#include "models/common/mtr3cmos20220kpa_desc.h"
#include "models/core/sim_boards.h"
#include "models/group08/model_names.h"

namespace vantrel::group08::mtr3ispm18150kpa {

namespace f = modelflag;
namespace m08 = mtr3cmos20220kpa_desc;
using m08::kBinned2;
using m08::kBinned3;
using m08::kFull;

// Line lengths by speed: the slow link at 8 bits and doubled at high bit
// depth, the fast link at each depth; full, 2 x 2, 3 x 3.
inline constexpr SpeedLines kLines[] = {
    {{24000, 6000, 2400}, {48000, 12000, 4800}, {4268, 1816, 1448}, {8536, 2120, 1448}},
    {{18000, 4500, 1800}, {36000, 9000, 3600}, {2134, 908, 724}, {4268, 1060, 724}},
};
inline constexpr SpeedLines kOtherLines = {
    {12000, 3000, 1200}, {24000, 6000, 2400}, {1067, 454, 362}, {2134, 530, 362}};

// The board ISP: Bayer phase 4, demosaic method 4; then 0xEE00.
constexpr uint32_t kIsp = 4u << 8 | 4u;
inline constexpr RegRow kIspDone[] = {{0xEE00, 1}};

// The sensor's start up to the gate, whose result is not looked at, then
// the board ISP (its failure the start's) and 0xEE00 (its result the start's).
inline constexpr SonyStepRow kStart[] = {
    RunStep(BoardRows(ProgramEnd::kStops, m08::kSetUp), StepEnd::kStops),
    RunStep(BoardRows(ProgramEnd::kStops, m08::kOutput), StepEnd::kStops),
    DoStep(SonyStep::kMode),
    DoStep(SonyStep::kBitDepth),
    RunStep(BoardRows(ProgramEnd::kStops, m08::kRelease), StepEnd::kStops),
    RunStep(BoardRows(ProgramEnd::kStops, m08::kGateOpen)),
    DoStep(SonyStep::kIspSetup, StepEnd::kStops, kIsp),
    RunStep(BoardRows(ProgramEnd::kStops, kIspDone), StepEnd::kResult),
};

inline constexpr FrameRead kFrames = {FrameForm::kTrailer60, 0x0200, 0x0FFF, 98.183};

// The sensor on this board with a full frame of `width` x `height` and
// its readouts in the board's windows.
constexpr SonySensor Describe(const SonySteps (&readouts)[3], uint16_t width, uint16_t height) {
  SonySensor s = m08::Describe(readouts);
  s.board.open = ChipOpen(0xFFFF, kChipId, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureAndVersion);
  s.speed.bySpeed = kLines;
  s.speed.other = kOtherLines;
  s.fullWidth = width;
  s.fullHeight = height;
  s.start = kStart;
  s.frameRead = &kFrames;
  return s;
}

// From FPGA version 0x0500 to 0x0FFF the width in units of 4 columns; the
// other boards' full frame in units of 10, their 2 x 2 mode's in units of
// 6 ((2 x 2448 / 3) / 4), the 3 x 3 mode's window the same on every board.
inline constexpr SonySteps kNewReadouts[] = {kFull<1220, 3720, 70, 124>, kBinned2<612, 1836, 31, 76>,
                                             kBinned3<408, 1224, 21, 60>};
inline constexpr SonySteps kReadouts[] = {kFull<488, 3720, 28, 124>, kBinned2<408, 1836, 21, 75>,
                                          kBinned3<408, 1224, 21, 60>};

inline constexpr SonySensor kNewSensor = Describe(kNewReadouts, 4880, 3720);
inline constexpr SonySensor kSensor =
    WithNewer(Describe(kReadouts, 4880, 3720), kNewSensor, m08::kNewFrom, m08::kNewTo);

inline constexpr ResolutionRow kResolutions[] = {
    {4880, 3720, 17, 1, 1}, {2448, 1836, 40, 2, 1}, {1632, 1224, 50, 3, 1}};

inline constexpr uint64_t kFlags = m08::kFlags | f::kIsp;
static_assert(kFlags == 0x81042041, "the product sheet's flags");

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3ISPM18150KPA", "mtr3ispm18150kpa")
    .Usb3(0x1252, 0x1253, u"MTR3ISPM18150KPA(USB2.0)")
    .Flags(kFlags)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).PixelSize(1.2f).Mosaic(kGRBG).Curve()
    .Colour({{460, 256, 398}, {1.926617, -0.440986, -0.485631, -0.37096, 2.223381, -0.852421, -0.032924, -0.576148,
             1.609072}})
    .MaxGain(1500).Exposure(100, 15000000, 50000)
    .Factory(SonyFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{80, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3ISPM18150KPA: chip 0x1252 in board register 0xFFFF, FPGA version word 0x0500 in 0xFEFF, the
    // colour 5200 x 3888 sensor behind the bridge read in the board's 4880 x 3720 window, crop at
    // 0xA200 (units of 4 on those boards)/0xA400, a 60-byte trailer, lines of 72 MHz; its gate 0x0A00
    // is a switch (1 open), not a count of frames.
    SonyBoardProfile(0x1252, 0x1253).Chip(simchip::kBoard, 0xFFFF, 0x1252).VersionWord(0xFEFF, 0x0500)
        .Sensor(5200, 3888, false, 12).Trailer(60).Crop(0xA200, 0xA400, 4)
        .Timing(72000, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSensor)).Gate(0),
};
// clang-format on

}  // namespace vantrel::group08::mtr3ispm18150kpa
