// MTR3CMOS24290KPA: the square colour Sony sensor of 4928 x 4928 pixels of
// 1.12 um (chip 0x511A in board register 0xFFFF), every sensor register a
// bridged board register (0x1000 | register >> 8, (register & 0xFF) << 8 |
// data), nearly all of them sent in board pair lists among plain board
// registers; read in full, 2 x 2 or 3 x 3 binned. The board holds the frame
// and line lengths and crops the image; a region's offset is counted from the
// image's right edge. The shutter goes to two register pairs, the frame
// counts half the window's rows, and a still keeps the image's brightness
// by the readouts' factors. The start-up and mode tables are known only in
// part: the camera runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/board511a_map.h"
#include "models/core/sim_boards.h"
#include "models/group08/model_names.h"
#include "models/sensor/sensor_511a_map.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group08::mtr3cmos24290kpa {

namespace f = modelflag;
namespace reg = sonyreg;

constexpr uint16_t kWidth = 4928, kHeight = 4928;
using board511a::kChipId;
// The sensor's standby register: 1 stops, 0 runs.
constexpr uint16_t kStandby = sensor511a::sensor::kStandby, kStopped = 1, kRunning = 0;
constexpr uint16_t kStream = ioboard::kStream;
// Set with every line length.
constexpr uint16_t kLineCompanion = board511a::kLineCompanion, kLineCompanionValue = 6000;
constexpr uint16_t kBayerPhase = 4, kDemosaic = 4;

// The row of sensor register r (through the bridge, Sen) whose data a field
// fills in.
constexpr RegRow At(uint16_t r) { return Sen(r, 0); }

// One list: the shutter in 0x0010/0x0011 and again in 0x0018/0x0019 (7 bits
// high), the frame length in the board.
inline constexpr FieldRow kExposureRows[] = {
    Field(At(0x0010), SonyField::kShutter, 0, 0xFF),
    Field(At(0x0011), SonyField::kShutter, 8, 0x7F),
    Field(At(0x0018), SonyField::kShutter, 0, 0xFF),
    Field(At(0x0019), SonyField::kShutter, 8, 0x7F),
    Field({reg::kFrameLengthHigh, 0}, SonyField::kFrameLength, 16, 0xFFFF),
    Field({reg::kFrameLengthLow, 0}, SonyField::kFrameLength, 0, 0xFFFF),
};
// One list: the 12-bit gain code in both gain pairs.
inline constexpr FieldRow kGainRows[] = {
    Field(At(0x0600), SonyField::kValue, 0, 0xFF),
    Field(At(0x0601), SonyField::kValue, 8, 0x0F),
    Field(At(0x0602), SonyField::kValue, 0, 0xFF),
    Field(At(0x0603), SonyField::kValue, 8, 0x0F),
};
// One list: the black level at 10 bits in both pairs.
inline constexpr FieldRow kBlackRows[] = {
    Field(At(0x0080), SonyField::kValue, 0, 0xFF),
    Field(At(0x0081), SonyField::kValue, 8, 0xFF),
    Field(At(0x0082), SonyField::kValue, 0, 0xFF),
    Field(At(0x0083), SonyField::kValue, 8, 0xFF),
};

// One list per window: the sensor's crop XS = (x + xFrom) / 2, XW = (w +
// wFrom) / 2, YS = (rowTimes x y + yFrom) / rowDivisor, YH = (h + hFrom) /
// 2, with the readout's own 0x0089, then the board's crop of w / 4 and h
// and its 0xA800.
template <uint8_t readout, int16_t xFrom, int16_t wFrom, uint8_t rowTimes, uint8_t rowDivisor, int16_t yFrom,
          int16_t hFrom, uint16_t boardRows>
inline constexpr FieldRow kWindowRows[] = {
    Fixed(Sen(0x0036, 0x01)),
    Fixed(Sen(0x0086, 0x01)),
    Fixed(Sen(0x0089, readout)),
    Fixed(Sen(0x008A, 0x00)),
    Field(At(0x008B), SonyField::kLeft, 0, 0xFF, xFrom, 2),
    Field(At(0x008C), SonyField::kLeft, 8, 0x3F, xFrom, 2),
    Field(At(0x008D), SonyField::kWidth, 0, 0xFF, wFrom, 2),
    Field(At(0x008E), SonyField::kWidth, 8, 0x7F, wFrom, 2),
    Field(At(0x0037), SonyField::kTop, 0, 0xFF, yFrom, rowDivisor, rowTimes),
    Field(At(0x0038), SonyField::kTop, 8, 0x7F, yFrom, rowDivisor, rowTimes),
    Field(At(0x0039), SonyField::kHeight, 0, 0xFF, hFrom, 2),
    Field(At(0x003A), SonyField::kHeight, 8, 0xFF, hFrom, 2),
    Field({reg::kCropWidth, 0}, SonyField::kWidth, 2, 0xFFFF),
    Field({reg::kCropHeight, 0}, SonyField::kHeight, 0, 0xFFFF),
    Fixed({reg::kCropLeft, 4}),
    Fixed({reg::kCropTop, boardRows}),
};
// YS is y / 4 + 44 in full, y / 2 + 44 binned by 2 and 3y / 4 + 44 by 3.
inline constexpr FieldWrite kWindows[] = {
    ListWrite(kWindowRows<0x08, 256, 272, 1, 4, 176, 26, 89>),
    ListWrite(kWindowRows<0x04, 8, 272, 1, 2, 88, 16, 54>),
    ListWrite(kWindowRows<0x06, 62, 120, 3, 4, 176, 12, 43>),
};

// Line lengths (72 clocks a microsecond) by speed and mode: the USB 2.0
// link at 8 bits and high bit depth, then USB 3; levels past 2 take
// level 2's.
inline constexpr SpeedLines kLines[] = {
    {{40000, 20000, 14000}, {65530, 40000, 28000}, {4760, 2448, 1680}, {9520, 4896, 3360}},
    {{26600, 13300, 9310}, {53200, 26600, 18620}, {3166, 1628, 1118}, {6332, 3256, 2236}},
    {{20000, 10000, 7000}, {40000, 20000, 14000}, {2380, 1224, 840}, {4760, 2448, 1680}},
};

// The line's list: the sensor's timing value T in 0x1C02/0x1C03, the
// board's companion register and its line. T is the readout's own, or the
// line where that is shorter (the binned readouts at 8 bits).
template <uint16_t t>
inline constexpr FieldRow kFixedLineRows[] = {
    Fixed(Sen(0x1C02, t & 0xFF)),
    Fixed(Sen(0x1C03, t >> 8)),
    Fixed({kLineCompanion, kLineCompanionValue}),
    Field({reg::kLineLength, 0}, SonyField::kLine, 0, 0xFFFF),
};
template <int32_t most>
inline constexpr FieldRow kLineUpToRows[] = {
    Field(At(0x1C02), SonyField::kLine, 0, 0xFF, 0, 1, 1, most),
    Field(At(0x1C03), SonyField::kLine, 8, 0xFF, 0, 1, 1, most),
    Fixed({kLineCompanion, kLineCompanionValue}),
    Field({reg::kLineLength, 0}, SonyField::kLine, 0, 0xFFFF),
};
inline constexpr FieldWrite kLineRows[] = {
    ListWrite(kFixedLineRows<2380>),
    ListWrite(kLineUpToRows<1500>),
    ListWrite(kLineUpToRows<900>),
};
inline constexpr FieldWrite kHighLineRows[] = {
    ListWrite(kFixedLineRows<4000>),
    ListWrite(kFixedLineRows<2480>),
    ListWrite(kFixedLineRows<1600>),
};

// The mode tables: 53 sensor rows each, the same registers in the same
// order over pages 0x00 to 0x1F. Known are the rows in which the modes
// differ; the 32 they share are not (nor where they stand between the
// known ones beyond their pages), and unknown rows are never sent.
constexpr size_t kModeValues = 21;
template <const uint8_t (&v)[kModeValues]>
inline constexpr RegRow kModeTable[] = {
    Sen(0x0005, v[0]),  Sen(0x02FE, v[1]),  Sen(0x0300, v[2]),  Sen(0x0301, v[3]),  Sen(0x0305, v[4]),
    Sen(0x0306, v[5]),  Sen(0x0315, v[6]),  Sen(0x041C, v[7]),  Sen(0x044E, v[8]),  Sen(0x044F, v[9]),
    Unknown(1),         Sen(0x0745, v[10]), Sen(0x0746, v[11]), Sen(0x0747, v[12]), Sen(0x0789, v[13]),
    Unknown(30),        Sen(0x1C00, v[14]), Sen(0x1C02, v[15]), Sen(0x1C03, v[16]), Sen(0x1C04, v[17]),
    Sen(0x1C06, v[18]), Sen(0x1C08, v[19]), Sen(0x1C09, v[20]), Unknown(1),
};
inline constexpr uint8_t kFullValues[kModeValues] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0xFF,
                                                     0x0F, 0x00, 0x30, 0x41, 0x20, 0x05, 0xC2, 0xC2, 0x04, 0x01};
inline constexpr uint8_t kBin2Values[kModeValues] = {0x06, 0x01, 0x2B, 0x30, 0x03, 0x0F, 0x00, 0x04, 0x1E, 0x1E, 0x00,
                                                     0x00, 0x14, 0x2B, 0x37, 0xA6, 0x02, 0x40, 0x40, 0xDC, 0x00};
inline constexpr uint8_t kBin3Values[kModeValues] = {0x09, 0x01, 0x2B, 0x30, 0x03, 0x0F, 0x00, 0x04, 0x1E, 0x1E, 0x00,
                                                     0x00, 0x14, 0x2B, 0x37, 0xD8, 0x01, 0x40, 0x40, 0xDC, 0x00};
static_assert(ProgramRows(kModeTable<kFullValues>) == 53, "53 rows a mode table");

// The board's mode word, the mode's list, the whole window.
template <uint16_t mode>
inline constexpr RegRow kModeWord[] = {{reg::kBinMode, mode}};
template <uint16_t mode, const uint8_t (&v)[kModeValues]>
inline constexpr SonyStepRow kMode[] = {RunStep(BoardRows(ProgramEnd::kEach, kModeWord<mode>)),
                                        ListStep(BoardRows(ProgramEnd::kEach, kModeTable<v>)),
                                        DoStep(SonyStep::kWindow)};
inline constexpr SonySteps kReadouts[] = {SonySteps(kMode<0, kFullValues>), SonySteps(kMode<1, kBin2Values>),
                                          SonySteps(kMode<2, kBin3Values>)};

// The start's first list: 38 rows over pages 0x00 to 0x20, known only by
// its first two and last three.
inline constexpr RegRow kFirstList[] = {Sen(0x0050, 0x01), Sen(0x0201, 0x88), Unknown(33),
                                        Sen(0x1A0B, 0x01), Sen(0x07E1, 0x01), Sen(0x000C, 0x01)};
static_assert(ProgramRows(kFirstList) == 38, "38 rows in the first list");
inline constexpr RegRow kSecondList[] = {Sen(0x0002, 0x01), Sen(0x1900, 0x01), Sen(0x1F06, 0x02), Sen(0x1F0A, 0x00),
                                         Sen(0x0006, 0x00), Sen(0x0001, 0x00), Sen(0x0012, 0x00), Sen(0x0013, 0x00),
                                         Sen(0x0014, 0x00), Sen(0x0015, 0x00)};
inline constexpr RegRow kSettle[] = {Pause(10)};
inline constexpr RegRow kBetweenLists[] = {Pause(3), Sen(0x1F00, 0x01), Pause(3)};
inline constexpr RegRow kRun[] = {Pause(10), {reg::kGate, 0}, Pause(10), {reg::kGate, 0xFFFF}};
inline constexpr RegRow kStreamOn[] = {{kStream, 1}};
inline constexpr RegRow kGateClosedTwice[] = {{reg::kGate, 0}, {reg::kGate, 0}};
inline constexpr RegRow kStandbyOn[] = {Sen(kStandby, kStopped)};
inline constexpr RegRow kStillStop[] = {{reg::kGate, 0}, Pause(10), {reg::kGate, 0}, Sen(kStandby, kStopped)};
inline constexpr RegRow kStillRun[] = {Sen(kStandby, kRunning), Pause(50), {reg::kGate, 0}, Pause(10)};
inline constexpr RegRow kGateOpen[] = {{reg::kGate, 0xFFFF}};

inline constexpr SonyStepRow kStart[] = {
    RunStep(BoardRows(ProgramEnd::kEach, kSettle)),
    ListStep(BoardRows(ProgramEnd::kStops, kFirstList), StepEnd::kStops),
    RunStep(BoardRows(ProgramEnd::kEach, kBetweenLists)),
    ListStep(BoardRows(ProgramEnd::kStops, kSecondList), StepEnd::kStops),
    DoStep(SonyStep::kMode),
    DoStep(SonyStep::kBitDepth),
    DoStep(SonyStep::kIspSetup, StepEnd::kStops, uint32_t{kBayerPhase} << 8 | kDemosaic),
    RunStep(BoardRows(ProgramEnd::kEach, kRun)),
    RunStep(BoardRows(ProgramEnd::kStops, kStreamOn), StepEnd::kResult),
};
inline constexpr SonyStepRow kStop[] = {
    RunStep(BoardRows(ProgramEnd::kEach, kGateClosedTwice)),
    RunStep(BoardRows(ProgramEnd::kStops, kStandbyOn), StepEnd::kResult),
};
// The mode between standby and the closed gate, the exposure scaled by the
// readouts' factors, the gain again.
inline constexpr SonyStepRow kStill[] = {
    RunStep(BoardRows(ProgramEnd::kEach, kStillStop)),
    DoStep(SonyStep::kMode),
    DoStep(SonyStep::kStillExposure),
    DoStep(SonyStep::kExpoGain),
    RunStep(BoardRows(ProgramEnd::kEach, kStillRun)),
    RunStep(BoardRows(ProgramEnd::kStops, kGateOpen), StepEnd::kResult),
};

// Rows of 512 pixels at 8 bits (256 at high bit depth) and the rest in
// 64ths of one; the frame's packets in two words.
inline constexpr SonyPackets kPackets = {PacketRule::kRowHalfKiloPackets, ioboard::kPacketTail, ioboard::kPackets,
                                         ioboard::kPacketsHigh};
inline constexpr FrameRead kFrames = {FrameForm::kTrailer68, 0x0200, 0x0FFF, 115.2};

inline constexpr uint32_t kMargins[] = {55, 35, 27};

inline constexpr SonySensor kSensor = [] {
  SonySensor s;
  s.board.open = ChipOpen(0xFFFF, kChipId, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureOnly);
  s.board.initialLine = 1000;
  s.exposure.rule = SonyLineRule::kHalfUp;
  s.exposure.clockMHz = 72;
  s.exposure.halfHeight = true;
  s.exposure.margins = kMargins;
  // SHS = V - lines while the lines are below V - 9, else 12 with a frame
  // of lines + 12.
  s.exposure.shutter = {9, 0, 12, 12};
  s.exposure.write = ListWrite(kExposureRows);
  s.gainRule = SonyGainRule::kFrom1024;
  s.gain = ListWrite(kGainRows);
  s.blackRule = SonyBlackRule::kTwoUpAt8Bit;
  s.black = ListWrite(kBlackRows);
  s.speed.bySpeed = kLines;
  s.speed.other = kLines[2];
  s.speed.columns = 3;
  s.lineWrites = kLineRows;
  s.highLineWrites = kHighLineRows;
  s.packets = &kPackets;
  s.roiForm = SonyRoiForm::kRule;
  s.roi = {16, 8, kAllResolutions, 0, 0, 32, 32, false};
  s.windows = kWindows;
  s.columnsFromRightAt = kAllResolutions;
  s.fullWidth = kWidth;
  s.fullHeight = kHeight;
  s.readouts = kReadouts;
  s.readoutCount = 3;
  s.start = kStart;
  s.stopSteps = kStop;
  s.still = kStill;
  // The 2 x 2 readout (and any past the 3 x 3 one) gathers twice the light.
  s.stillTwiceAt = ~uint32_t{0x5};
  s.frameRead = &kFrames;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {
    {4928, 4928, 6, 1, 1}, {2464, 2464, 12, 2, 1}, {1648, 1648, 100, 3, 1}};

inline constexpr uint64_t kFlags =
    f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kIsp | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kRaw8;
static_assert(kFlags == 0x83442049, "the product sheet's flags");

inline constexpr ColourData kColour = {
    {507, 256, 442}, {1.522808, -0.482767, -0.040041, -0.208417, 1.625005, -0.416588, 0.103885, -0.675087, 1.571202}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS24290KPA", "mtr3cmos24290kpa")
    .Usb3(0x13AD, 0x13AE, u"MTR3CMOS24290KPA(USB2.0)")
    .Flags(kFlags)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).PixelSize(1.12f).Mosaic(kRGGB).Curve()
    .MaxGain(2200).Exposure(34, 15000000, 10000).Colour(kColour)
    .SimulatorOnly()
    .Factory(SonyFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{100, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS24290KPA: chip 0x511A in board register 0xFFFF, the colour 4928 x 4928 sensor behind the
    // bridge, a 68-byte trailer, crop at 0xA200 (units of 4)/0xA400, lines of 72 MHz; the shutter
    // behind the bridge in 0x0010/0x0011 (and again in 0x0018/0x0019), counted back from the frame's end.
    SonyBoardProfile(0x13AD, 0x13AE).Chip(simchip::kBoard, 0xFFFF, 0x511A).Sensor(4928, 4928, false, 12).Trailer(68)
        .Crop(0xA200, 0xA400, 4).Timing(72000, 0x8000, 0x4000, 0x5000).SensorShutter(0x0010, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group08::mtr3cmos24290kpa
