// MTR3ISPM08850KPA: a colour 4096 x 2160 sensor of 3.45 um pixels (chip
// 0x250A in board register 0xFFFF, opened as MTR3CMOS12290KMA) on a board
// with an ISP set up at every start. Every sensor register is a bridged
// board register, as on MTR3CMOS12290KMA, whose held exposure and gain rows,
// readout modes, still switch, stop and thermometer it shares; read in full
// (the region the sensor's window, 16 columns and rows larger, its rows
// opposite to the image's) or 2 x 2 binned (the board's crop alone). The
// black level is the sensor's, sixteen times the level at 8 bits. Boards
// from FPGA version 0x0500 to 0x0FFF count the crop in units of 4 columns
// and switch the readout on board register 0x2000, the others count 8;
// boards from 0x0202 to 0x0FFF end each frame in the 60-byte trailer of an
// 86.401 MHz clock and take board register 0xEE00 at the end of the start,
// the others end it in 52 bytes.
#pragma once

#include "models/common/mtr3cmos12290kma_desc.h"
#include "models/core/entry_names.h"

namespace vantrel::mtr3ispm08850kpa_desc {

using namespace entrynames;

namespace f = modelflag;
namespace m04 = mtr3cmos12290kma_desc;
using m04::P;

constexpr uint16_t kPage2 = 0x1002, kPage3 = 0x1003, kPage4 = 0x1004, kPage7 = 0x1007;
constexpr uint16_t kPage15 = 0x100F, kPage18 = 0x1012;
constexpr uint16_t kLateFrom = 0x0202, kLateTo = 0x0FFF;
constexpr uint16_t kSwitchFrom = 0x0500, kSwitchTo = 0x0FFF;
constexpr uint16_t kWidth = 4096, kHeight = 2160;

// The full frame's window: the sensor's 16 columns and 16 rows larger, the
// board's crop skipping 8 columns (a unit of 8, two of 4) and 20 rows;
// binned, the crop alone, 8 columns and 16 rows in. `shift`: the crop's
// unit.
template <uint8_t shift>
inline constexpr FieldWrite kWindows[2] = {
    FieldWrite(ProgramEnd::kEach, m04::kFullWindow<shift, (8 >> shift), 20, 16>),
    FieldWrite(ProgramEnd::kEach, m04::kBinnedWindow<shift, 8, 16>),
};

// Line lengths by speed: USB 2.0 and USB 3.0 links, each at 8 bits and at
// high bit depth (the USB 2.0 link's twice; the USB 3.0 link's full frame by
// its own column), full frame then binned.
inline constexpr SpeedLines kLines[] = {
    {{12800, 6120}, {25600, 12240}, {1280, 1440}, {2560, 1440}},
    {{8640, 4080}, {17280, 8160}, {864, 960}, {1728, 960}},
    {{6400, 3200}, {12800, 6400}, {640, 720}, {1280, 720}},
};
inline constexpr SpeedLines kOtherLines = {{736, 736}, {1472, 1472}, {736, 736}, {736, 736}};

inline constexpr RegRow kAnalogue[] = {
    P(kPage18, 0x02, 0x20), P(kPage18, 0x17, 0x03), P(kPage7, 0x18, 0x78),  P(kPage7, 0x19, 0x0C),
    P(kPage18, 0x1E, 0x03), P(kPage4, 0x26, 0x03),  P(kPage18, 0x3D, 0x24), P(kPage18, 0x40, 0x09),
    P(kPage18, 0x41, 0x6A), P(kPage18, 0x4A, 0xC0), P(kPage3, 0x65, 0x40),  P(kPage3, 0x66, 0x00),
    P(kPage15, 0x70, 0x1E), P(kPage15, 0x71, 0x00), P(kPage15, 0x72, 0x67), P(kPage15, 0x73, 0x01),
    P(kPage15, 0x74, 0x1E), P(kPage15, 0x75, 0x00), P(kPage15, 0x76, 0x67), P(kPage15, 0x77, 0x01),
    P(kPage2, 0x79, 0x80),  P(kPage18, 0x94, 0x06),
};
inline constexpr RegRow kModeRows[] = {P(kPage2, 0x05, 0x10), P(kPage2, 0x0E, 0x01), P(kPage2, 0x1B, 0x00),
                                       P(kPage2, 0x1C, 0x10), P(kPage2, 0x9E, 0x0A), P(kPage2, 0xA0, 0x08),
                                       P(kPage4, 0x12, 0x09), P(kPage2, 0x36, 0xF0)};
inline constexpr RegRow kLate[] = {{0xEE00, 1}};
// The board ISP: Bayer phase 4, demosaic method 2.
constexpr uint32_t kIsp = 4u << 8 | 2u;

// The start: clock, analogue and mode rows, the readout, standby off and the
// gate (neither checked), the ISP; the late versions' last step too.
inline constexpr SonyStepRow kStart[] = {
    RunStep(BoardRows(ProgramEnd::kEach, m04::kPause30)),
    RunStep(BoardRows(ProgramEnd::kStops, m04::kPll), StepEnd::kStops),
    RunStep(BoardRows(ProgramEnd::kStops, kAnalogue), StepEnd::kStops),
    DoStep(SonyStep::kBitDepth),
    RunStep(BoardRows(ProgramEnd::kStops, kModeRows), StepEnd::kStops),
    DoStep(SonyStep::kMode),
    RunStep(BoardRows(ProgramEnd::kEach, m04::kRelaunch)),
    RunStep(BoardRows(ProgramEnd::kEach, m04::kGateOpen)),
    DoStep(SonyStep::kIspSetup, StepEnd::kStops, kIsp),
    RunStep(BoardRows(ProgramEnd::kEach, kLate)),
};
constexpr uint8_t kEarlyStartSteps = 9;

// The sensor's black level on page 4: the low byte in 0x54, four bits in
// 0x55, whose result counts.
inline constexpr FieldRow kBlackRows[] = {
    Field(P(kPage4, 0x54, 0), SonyField::kValue, 0, 0xFF),
    Field(P(kPage4, 0x55, 0), SonyField::kValue, 8, 0x0F),
};

inline constexpr FrameRead kFrames = {FrameForm::kTrailer52or60, kLateFrom, kLateTo, 86.401};
inline constexpr uint32_t kFrameLines[] = {0, 1134};

constexpr SonySensor Describe(const SonySteps& start, const SonySteps (&readouts)[2], const FieldWrite (&windows)[2]) {
  SonySensor s;
  s.board.open = ChipOpen(0xFFFF, 0x250A, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureAndVersion);
  s.board.initialLine = 736;
  s.exposure.rule = SonyLineRule::kRounded;
  s.exposure.clockMHz = 49.4;
  s.exposure.frameLines = kFrameLines;
  s.exposure.frameMargin = 54;
  s.exposure.shutter = {20, 0, 20, 20};
  s.exposure.write = FieldWrite(ProgramEnd::kStops, m04::kExposureRows);
  s.gainRule = SonyGainRule::kSteps01dB;
  s.gain = FieldWrite(ProgramEnd::kStops, m04::kGainRows);
  s.blackRule = SonyBlackRule::kFourUpAt8Bit;
  s.black = FieldWrite(ProgramEnd::kStops, kBlackRows, 1);
  s.speed.bySpeed = kLines;
  s.speed.other = kOtherLines;
  s.speed.columns = 2;
  s.roiForm = SonyRoiForm::kRule;
  s.roi = {8, 4, 1u, kWidth, kHeight, 320, 16, false};
  s.windows = windows;
  s.fullWidth = kWidth;
  s.fullHeight = kHeight;
  s.initialHeight = kWidth;
  s.temperature = m04::kTemperature;
  s.readouts = readouts;
  s.readoutCount = 2;
  s.start = start;
  s.stopSteps = m04::kStop;
  s.still = m04::kStillUnscaled;
  s.frameRead = &kFrames;
  s.rowsOppositeAt = 1u;
  return s;
}

// Three boards: the readout switch and crop in 4s (from 0x0500 to 0x0FFF)
// inside the late versions (from 0x0202 to 0x0FFF), inside which the others,
// and the early ones.
inline constexpr SonySensor kSwitchSensor = Describe(SonySteps(kStart), m04::kNewReadouts, kWindows<2>);
inline constexpr SonySensor kLateSensor =
    WithNewer(Describe(SonySteps(kStart), m04::kReadouts, kWindows<3>), kSwitchSensor, kSwitchFrom, kSwitchTo);
inline constexpr SonySensor kSensor = WithNewer(
    Describe(SonySteps(kStart, kEarlyStartSteps), m04::kReadouts, kWindows<3>), kLateSensor, kLateFrom, kLateTo);

inline constexpr ResolutionRow kResolutions[] = {{kWidth, kHeight, 34, 1, 1}, {2048, 1080, 60, 2, 1}};

}  // namespace vantrel::mtr3ispm08850kpa_desc
