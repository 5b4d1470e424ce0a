// MTR3ISPM02070KPB: a colour 1920 x 1080 sensor of 3.75 um pixels (chip
// 0x250A in board register 0xFFFF, opened as MTR3CMOS12290KMA) on a board
// with an ISP set up at every start, in one resolution. Every sensor register
// is a bridged board register; its exposure and gain writes are held by
// page-2 register 0x01. The gain code counts from the sensor's own offset
// (200 log10 of 1.15 times the gain). The region is the sensor's window, 32
// columns and 8 rows larger than the image and its rows opposite to it,
// cropped by the board. Boards from FPGA version 0x0202 to 0x0FFF end each
// frame in the 60-byte trailer of a 90.668 MHz clock and take board register
// 0xEE00 at the end of the start; the others end it in 52 bytes. The board's
// thermometer.
// A model of a later group runs the same sensor on its own board.
#pragma once

#include "models/common/mtr3cmos12290kma_desc.h"
#include "models/core/entry_names.h"

namespace vantrel::mtr3ispm02070kpb_desc {

using namespace entrynames;

namespace f = modelflag;
namespace reg = sonyreg;
namespace m04 = mtr3cmos12290kma_desc;
using m04::P;

constexpr uint16_t kChipId = 0x250A;  // the board's, in 0xFFFF
constexpr uint16_t kPage2 = 0x1002, kPage3 = 0x1003;
constexpr uint16_t kLateFrom = 0x0202, kLateTo = 0x0FFF;
constexpr uint16_t kWidth = 1920, kHeight = 1080;

inline constexpr RegRow kHold = P(kPage2, 0x01, 0x01), kRelease = P(kPage2, 0x01, 0x00);

// Shutter in three bytes (the top one a single bit), the board's frame
// length.
inline constexpr FieldRow kExposureRows[] = {
    Fixed(kHold),
    Field(P(kPage2, 0x20, 0), SonyField::kShutter, 0, 0xFF),
    Field(P(kPage2, 0x21, 0), SonyField::kShutter, 8, 0xFF),
    Field(P(kPage2, 0x22, 0), SonyField::kShutter, 16, 0x01),
    Field({reg::kFrameLengthHigh, 0}, SonyField::kFrameLength, 16, 0xFFFF),
    Field({reg::kFrameLengthLow, 0}, SonyField::kFrameLength, 0, 0xFFFF),
    Fixed(kRelease),
};

// The 10-bit gain code.
inline constexpr FieldRow kGainRows[] = {
    Fixed(kHold),
    Field(P(kPage2, 0x14, 0), SonyField::kValue, 0, 0xFF),
    Field(P(kPage2, 0x15, 0), SonyField::kValue, 8, 0x03),
    Fixed(kRelease),
};

// The sensor's window starts 8 rows lower and is 8 rows and 32 columns
// larger; the board skips 2 units of 8 columns and 21 rows of it.
inline constexpr FieldRow kWindowRows[] = {
    Field(P(kPage2, 0x38, 0), SonyField::kTop, 0, 0xFF, 8),
    Field(P(kPage2, 0x39, 0), SonyField::kTop, 8, 0x07, 8),
    Field(P(kPage2, 0x3A, 0), SonyField::kHeight, 0, 0xFF, 8),
    Field(P(kPage2, 0x3B, 0), SonyField::kHeight, 8, 0x07, 8),
    Field(P(kPage2, 0x3C, 0), SonyField::kLeft, 0, 0xFF),
    Field(P(kPage2, 0x3D, 0), SonyField::kLeft, 8, 0x07),
    Field(P(kPage2, 0x3E, 0), SonyField::kWidth, 0, 0xFF, 32),
    Field(P(kPage2, 0x3F, 0), SonyField::kWidth, 8, 0x07, 32),
    Field({reg::kCropWidth, 0}, SonyField::kWidth, 3, 0xFFFF),
    Field({reg::kCropHeight, 0}, SonyField::kHeight, 0, 0xFFFF),
    Fixed({reg::kCropLeft, 2}),
    Fixed({reg::kCropTop, 21}),
};

// Line lengths by speed: USB 2.0 (eight times) and USB 3.0 links, each at
// 8 bits and at high bit depth (twice, but not beyond the table).
inline constexpr SpeedLines kLines[] = {
    {{4160}, {8320}, {520}, {1040}},
    {{2880}, {5760}, {360}, {720}},
    {{2080}, {4160}, {260}, {520}},
};
inline constexpr SpeedLines kOtherLines = {{8640}, {8640}, {1080}, {1080}};

inline constexpr RegRow kWake[] = {Pause(100), P(kPage2, 0x03, 0x01), Pause(10)};
inline constexpr RegRow kStartTable[] = {
    P(kPage2, 0x5C, 0x28), P(kPage2, 0x5D, 0x00), P(kPage2, 0x5E, 0x20), P(kPage2, 0x5F, 0x00), Pause(10),
    P(kPage2, 0x12, 0x2C), P(kPage2, 0x13, 0x01), P(kPage3, 0x0B, 0x07), P(kPage3, 0x10, 0x12), P(kPage3, 0xED, 0x38),
    P(kPage2, 0x07, 0x41), P(kPage2, 0x05, 0x00), P(kPage2, 0x44, 0xF0), P(kPage2, 0x09, 0x10)};
inline constexpr RegRow kReleaseTable[] = {P(kPage2, 0x0A, 0x00), P(kPage2, 0x0B, 0x00), P(kPage2, 0x0E, 0x00),
                                           P(kPage2, 0x00, 0x00), Pause(30)};
inline constexpr RegRow kLate[] = {{0xEE00, 1}};
// The board ISP: Bayer phase 8, demosaic method 2.
constexpr uint32_t kIsp = 8u << 8 | 2u;

// The start; boards of the later versions take its last step too.
inline constexpr SonyStepRow kStart[] = {
    RunStep(BoardRows(ProgramEnd::kEach, kWake)),
    RunStep(BoardRows(ProgramEnd::kStops, kStartTable), StepEnd::kStops),
    DoStep(SonyStep::kBitDepth),
    DoStep(SonyStep::kWindow),
    RunStep(BoardRows(ProgramEnd::kStops, kReleaseTable), StepEnd::kStops),
    RunStep(BoardRows(ProgramEnd::kEach, m04::kGateClosed)),
    RunStep(BoardRows(ProgramEnd::kStops, m04::kGateOpen), StepEnd::kStops),
    DoStep(SonyStep::kIspSetup, StepEnd::kStops, kIsp),
    RunStep(BoardRows(ProgramEnd::kEach, kLate)),
};
constexpr uint8_t kEarlyStartSteps = 8;

// The gate closed twice, then standby; no failure reported.
inline constexpr RegRow kStopRows[] = {{reg::kGate, 0}, {reg::kGate, 0}, P(kPage2, 0x03, 0x01), Pause(10)};
inline constexpr SonyStepRow kStop[] = {RunStep(BoardRows(ProgramEnd::kEach, kStopRows))};

inline constexpr FrameRead kFrames = {FrameForm::kTrailer52or60, kLateFrom, kLateTo, 90.668};

constexpr SonySensor Describe(const SonySteps& start) {
  SonySensor s;
  s.board.open = ChipOpen(0xFFFF, kChipId, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureAndVersion);
  s.board.initialLine = 1008;
  s.exposure.rule = SonyLineRule::kRounded;
  s.exposure.clockMHz = 37.092;
  s.exposure.frameMargin = 40;
  s.exposure.shutter = {7, 0, 8, 8};
  s.exposure.write = FieldWrite(ProgramEnd::kStops, kExposureRows);
  s.gainRule = SonyGainRule::kSteps01dB;
  s.gainFactor = 1.15;
  s.gain = FieldWrite(ProgramEnd::kStops, kGainRows);
  s.speed.bySpeed = kLines;
  s.speed.other = kOtherLines;
  s.roiForm = SonyRoiForm::kRule;
  s.roi = {8, 2, kAllResolutions, kWidth, kHeight, 400, 304, false};
  s.window = FieldWrite(ProgramEnd::kStops, kWindowRows);
  s.fullWidth = kWidth;
  s.fullHeight = kHeight;
  s.boardThermometer = true;
  s.start = start;
  s.stopSteps = kStop;
  s.frameRead = &kFrames;
  s.rowsOppositeAt = 1u;
  return s;
}

inline constexpr SonySensor kLateSensor = Describe(kStart);
inline constexpr SonySensor kSensor =
    WithNewer(Describe(SonySteps(kStart, kEarlyStartSteps)), kLateSensor, kLateFrom, kLateTo);

}  // namespace vantrel::mtr3ispm02070kpb_desc
