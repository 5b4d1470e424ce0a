// MTR3ISPM12290KPA: the colour form of MTR3CMOS12290KMA, the same 4096 x
// 3000 sensor of 3.45 um pixels (chip 0x250A in board register 0xFFFF)
// behind the same bridge, on a board with an ISP set up at every start. It
// reads the monochrome camera's description (open, exposure, gain, windows,
// readout modes, still switch, stop, thermometer) with its own: the fast
// link's full frame at high bit depth a line of its own, the sensor's black
// level (sixteen times the level at 8 bits, the start leaving it to the
// level's own write), the start's ISP (Bayer phase 1, demosaic method 2).
// Boards from FPGA version 0x0500 to 0x0FFF switch the readout on board
// register 0x2000 and count the crop in 4 columns, the others in 8; boards
// from 0x0202 to 0x0FFF end each frame in the 60-byte trailer of an 86.401
// MHz clock and take board register 0xEE00 at the end of the start, the
// others end it in 52 bytes.
#pragma once

#include "device/sim_profile.h"
#include "models/common/mtr3cmos12290kma_desc.h"
#include "models/common/mtr3ispm08850kpa_desc.h"
#include "models/core/sim_boards.h"
#include "models/group08/model_names.h"

namespace vantrel::group08::mtr3ispm12290kpa {

namespace f = modelflag;
namespace m04 = mtr3cmos12290kma_desc;
namespace m30 = mtr3ispm08850kpa_desc;
using m04::P;

using m04::kPage2, m04::kPage4;

// Line lengths by speed as the monochrome camera's, but for the USB 3.0
// link's full frame at high bit depth.
inline constexpr SpeedLines kLines[] = {
    {{12480, 6000}, {24960, 12000}, {1368, 1368}, {2736, 1368}},
    {{8112, 3900}, {16224, 7800}, {900, 900}, {1800, 900}},
    {{6240, 3000}, {12480, 6000}, {684, 684}, {1368, 684}},
};

inline constexpr RegRow kOutput[] = {P(kPage2, 0x05, 0x10), P(kPage2, 0x0E, 0x01), P(kPage2, 0x1C, 0x10),
                                     P(kPage4, 0x12, 0x09), P(kPage2, 0x36, 0xF0)};
// The board ISP: Bayer phase 1, demosaic method 2.
constexpr uint32_t kIsp = 1u << 8 | 2u;

// The start: clock, set-up, depth and output rows, the readout, standby off
// and the gate (neither checked), the ISP; the late versions' last step too.
inline constexpr SonyStepRow kStart[] = {
    RunStep(BoardRows(ProgramEnd::kEach, m04::kPause30)),
    RunStep(BoardRows(ProgramEnd::kStops, m04::kPll), StepEnd::kStops),
    RunStep(BoardRows(ProgramEnd::kStops, m04::kSetup), StepEnd::kStops),
    DoStep(SonyStep::kBitDepth),
    RunStep(BoardRows(ProgramEnd::kStops, kOutput), StepEnd::kStops),
    DoStep(SonyStep::kMode),
    RunStep(BoardRows(ProgramEnd::kEach, m04::kRelaunch)),
    RunStep(BoardRows(ProgramEnd::kEach, m04::kGateOpen)),
    DoStep(SonyStep::kIspSetup, StepEnd::kStops, kIsp),
    RunStep(BoardRows(ProgramEnd::kEach, m30::kLate)),
};
constexpr uint8_t kEarlyStartSteps = 9;

constexpr SonySensor Describe(bool newBoard, const SonySteps& start, const SonySteps (&readouts)[2]) {
  SonySensor s = m04::Describe(newBoard, readouts);
  s.speed.bySpeed = kLines;
  s.blackRule = SonyBlackRule::kFourUpAt8Bit;
  s.black = FieldWrite(ProgramEnd::kStops, m30::kBlackRows, 1);
  s.start = start;
  s.frameRead = &m30::kFrames;
  return s;
}

// Three boards: the readout switch and crop in 4s (from 0x0500 to 0x0FFF)
// inside the late versions (from 0x0202 to 0x0FFF), inside which the others,
// and the early ones.
inline constexpr SonySensor kSwitchSensor = Describe(true, SonySteps(kStart), m04::kNewReadouts);
inline constexpr SonySensor kLateSensor =
    WithNewer(Describe(false, SonySteps(kStart), m04::kReadouts), kSwitchSensor, m30::kSwitchFrom, m30::kSwitchTo);
inline constexpr SonySensor kSensor = WithNewer(Describe(false, SonySteps(kStart, kEarlyStartSteps), m04::kReadouts),
                                                kLateSensor, m30::kLateFrom, m30::kLateTo);

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3ISPM12290KPA", "mtr3ispm12290kpa")
    .Usb3(0x118A, 0x118B, u"MTR3ISPM12290KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kBlackLevel |
           f::kDdrAny | f::kRaw8 | f::kVariantAny)
    .Speed(2, 2).Resolutions(m04::kResolutions).Stills(2).PixelSize(3.45f).Mosaic(kGBRG).Curve()
    .Colour({{468, 256, 490}, {1.524979, -0.283296, -0.241683, -0.377614, 1.836539, -0.458925, 0.098343, -0.672711,
             1.574368}})
    .MaxGain(5000).Exposure(20, 15000000, 10000)
    .Factory(SonyFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{40, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3ISPM12290KPA: chip 0x250A in board register 0xFFFF, FPGA version word 0x0500 in 0xFEFF (60
    // bytes after each frame from 0x0202 to 0x0FFF, else 52), the colour sensor behind the bridge, crop
    // at 0xA200 (units of 4 from 0x0500 to 0x0FFF, else 8)/0xA400, lines of 49.4 MHz.
    SonyBoardProfile(0x118A, 0x118B).Chip(simchip::kBoard, 0xFFFF, 0x250A).VersionWord(0xFEFF, 0x0500)
        .Sensor(4096, 3000, false, 12).TrailerByVersion(0x0202, 0x0FFF, 60, 52).Crop(0xA200, 0xA400, 4)
        .CropUnitByVersion(0x0500, 0x0FFF, 4, 8).Timing(49400, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSensor)),
};
// clang-format on

}  // namespace vantrel::group08::mtr3ispm12290kpa
