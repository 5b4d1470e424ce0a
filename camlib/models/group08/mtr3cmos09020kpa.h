// MTR3CMOS09020KPA: the colour 3008 x 3000 Sony sensor of 3.76 um pixels
// (chip 0x533B in board register 0xFFFF), every sensor register a bridged
// board register (0x1000 | register >> 8, (register & 0xFF) << 8 | data),
// read in full, as a 2608 x 1956 window, and 2 x 2 and 3 x 3 by binning or
// skipping. The readout table follows the sample width and low noise in the
// full readouts and the bin/skip choice in the reduced ones; the shutter
// counts pairs of lines in some readouts. The board holds the frame and line
// lengths and crops the columns; each frame ends in a 68-byte trailer. The
// readout tables are known only in part: the camera runs against the
// simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group08/model_names.h"
#include "models/sensor/sensor_533b_map.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group08::mtr3cmos09020kpa {

namespace f = modelflag;
namespace reg = sonyreg;

constexpr uint16_t kWidth = 3008, kHeight = 3000;
using sensor533b::kChipId;
// The sensor's standby register: 1 stops, 0 runs.
constexpr uint16_t kStandby = sensor533b::sensor::kStandby, kStopped = 1, kRunning = 0;
constexpr uint16_t kStream = ioboard::kStream;
constexpr uint16_t kBayerPhase = 4, kDemosaic = 4;

// A sensor register r with data d through the bridge.
constexpr RegRow S(uint16_t r, uint8_t d) {
  return {static_cast<uint16_t>(0x1000 | r >> 8), static_cast<uint16_t>((r & 0xFF) << 8 | d)};
}
constexpr RegRow At(uint16_t r) { return S(r, 0); }

// The shutter in 0x0016 and 7 bits of 0x0017, the frame length in the
// board: one board list.
inline constexpr FieldRow kExposureRows[] = {
    Field(At(0x0016), SonyField::kShutter, 0, 0xFF),
    Field(At(0x0017), SonyField::kShutter, 8, 0x7F),
    Field({reg::kFrameLengthHigh, 0}, SonyField::kFrameLength, 16, 0xFFFF),
    Field({reg::kFrameLengthLow, 0}, SonyField::kFrameLength, 0, 0xFFFF),
};
inline constexpr FieldRow kGainRows[] = {
    Field(At(0x0030), SonyField::kValue, 0, 0xFF),
    Field(At(0x0031), SonyField::kValue, 8, 0x0F),
};
inline constexpr FieldRow kCgRows[] = {Field(At(0x002D), SonyField::kValue, 0, 0xFF)};

// The full readouts' window: the sensor's rows from Y (`rowsFrom` + y), h +
// 11 of them, the board's crop of w / 4, h, (x + `columnsFrom`) / 4.
template <int16_t rowsFrom, int16_t columnsFrom>
inline constexpr FieldRow kFullWindowRows[] = {
    Fixed(S(0x0005, 0x01)),
    Fixed(S(0x00A5, 0x01)),
    Fixed(S(0x0187, 0x04)),
    Fixed(S(0x00A6, 0x00)),
    Fixed(S(0x00A7, 0x00)),
    Fixed(S(0x018C, 0xE8)),
    Fixed(S(0x018D, 0x0B)),
    Field(At(0x0006), SonyField::kTop, 0, 0xFF, rowsFrom),
    Field(At(0x0007), SonyField::kTop, 8, 0x3F, rowsFrom),
    Field(At(0x0008), SonyField::kHeight, 0, 0xFF, 11),
    Field(At(0x0009), SonyField::kHeight, 8, 0x3F, 11),
    Field({reg::kCropWidth, 0}, SonyField::kWidth, 2, 0xFFFF),
    Field({reg::kCropHeight, 0}, SonyField::kHeight, 0, 0xFFFF),
    Field({reg::kCropLeft, 0}, SonyField::kLeft, 2, 0xFFFF, columnsFrom),
    Fixed({reg::kCropTop, 19}),
};
// The reduced readouts' window: rows from `bin` x y + `rowsFrom`, h +
// `extraRows` of them, the crop from (x + 4) / 4, the board's row skip.
template <uint8_t bin, int16_t rowsFrom, int16_t extraRows, uint16_t topRows>
inline constexpr FieldRow kBinnedWindowRows[] = {
    Fixed(S(0x0005, 0x01)),
    Fixed(S(0x00A5, 0x00)),
    Fixed(S(0x0187, 0x00)),
    Field(At(0x0006), SonyField::kTop, 0, 0xFF, rowsFrom, 1, bin),
    Field(At(0x0007), SonyField::kTop, 8, 0x3F, rowsFrom, 1, bin),
    Field(At(0x0008), SonyField::kHeight, 0, 0xFF, extraRows),
    Field(At(0x0009), SonyField::kHeight, 8, 0x3F, extraRows),
    Field({reg::kCropWidth, 0}, SonyField::kWidth, 2, 0xFFFF),
    Field({reg::kCropHeight, 0}, SonyField::kHeight, 0, 0xFFFF),
    Field({reg::kCropLeft, 0}, SonyField::kLeft, 2, 0xFFFF, 4),
    Fixed({reg::kCropTop, topRows}),
};
inline constexpr FieldWrite kWindows[] = {
    FieldWrite(ProgramEnd::kEach, kFullWindowRows<15, 4>),
    FieldWrite(ProgramEnd::kEach, kFullWindowRows<541, 104>),
    FieldWrite(ProgramEnd::kEach, kBinnedWindowRows<2, 17, 11, 11>),
    FieldWrite(ProgramEnd::kEach, kBinnedWindowRows<3, 15, 25, 13>),
};

// Line lengths (72 clocks a microsecond) by speed and mode: the USB 2.0
// columns at 8 bits and high bit depth, then USB 3 at either depth; the
// low-noise and skipped readouts' own. Levels past 3 take level 3's.
inline constexpr SpeedLines kLines[] = {
    {{28320, 28320, 14160, 8880}, {56640, 56640, 28320, 17760}, {2360, 2360, 3000, 1480}, {4720, 4720, 3000, 1480}},
    {{14160, 14160, 7080, 4440}, {28320, 28320, 14160, 8880}, {1180, 1180, 1500, 740}, {2360, 2360, 1500, 800}},
    {{9480, 9480, 4740, 2972}, {18960, 18960, 9480, 5944}, {790, 790, 1004, 496}, {1580, 1580, 1004, 536}},
    {{7080, 7080, 3540, 2220}, {14160, 14160, 7080, 4440}, {590, 590, 750, 370}, {1180, 1180, 750, 400}},
};
inline constexpr SpeedLines kLowNoiseLines[] = {
    {{28320, 28320, 0, 0}, {56640, 56640, 0, 0}, {3440, 3440, 0, 0}, {7120, 7120, 0, 0}},
    {{14160, 14160, 0, 0}, {28320, 28320, 0, 0}, {1720, 1720, 0, 0}, {3560, 3560, 0, 0}},
    {{9480, 9480, 0, 0}, {18960, 18960, 0, 0}, {1152, 1152, 0, 0}, {2384, 2384, 0, 0}},
    {{7080, 7080, 0, 0}, {14160, 14160, 0, 0}, {860, 860, 0, 0}, {1780, 1780, 0, 0}},
};
inline constexpr SpeedLines kSkippedLines[] = {
    {{0, 0, 14160, 0}, {0, 0, 28320, 0}, {0, 0, 1500, 0}, {0, 0, 2360, 0}},
    {{0, 0, 7080, 0}, {0, 0, 14160, 0}, {0, 0, 750, 0}, {0, 0, 1180, 0}},
    {{0, 0, 4740, 0}, {0, 0, 9480, 0}, {0, 0, 502, 0}, {0, 0, 790, 0}},
    {{0, 0, 3540, 0}, {0, 0, 7080, 0}, {0, 0, 376, 0}, {0, 0, 590, 0}},
};
constexpr SonySpeed Lines(const SpeedLines (&table)[4]) {
  SonySpeed s;
  s.bySpeed = table;
  s.other = table[3];
  s.columns = 4;
  return s;
}
inline constexpr SonySpeed kLowNoiseSpeed = Lines(kLowNoiseLines);
inline constexpr SonySpeed kSkippedSpeed = Lines(kSkippedLines);

// The readout tables: 81 sensor rows each, the same registers in the same
// order (pages 0 to 2, then 4, 5, 6 and 0x0A, then five ending rows). Known
// are the readout code, 0x0025, page 5 bytes 0x12 to 0x14 and page 0x0A
// bytes 0x2F and 0x36; the sensor maker's settings between them are not,
// and unknown rows are never sent.
constexpr size_t kTableEntries = 14;
template <uint8_t code, uint8_t r25, uint8_t r512, uint8_t r0a>
inline constexpr RegRow kTable[kTableEntries] = {S(0x0001, code), S(0x0025, r25),  Unknown(50),     S(0x0512, r512),
                                                 S(0x0513, r512), S(0x0514, r512), Unknown(19),     S(0x0A2F, r0a),
                                                 S(0x0A36, r0a),  S(0x00A4, 0x01), S(0x00D4, 0x00), S(0x0501, 0x08),
                                                 S(0x0502, 0x05), S(0x0503, 0x00)};
static_assert(ProgramRows(kTable<0, 0, 0, 0>) == 81, "81 rows a table");
constexpr RegProgram Table(const RegRow (&rows)[kTableEntries]) { return BoardRows(ProgramEnd::kStops, rows); }
inline constexpr RegProgram kFullTables[] = {
    Table(kTable<0x80, 0x02, 0xB8, 0xAF>),
    Table(kTable<0x81, 0x02, 0xC0, 0xAF>),
    Table(kTable<0x40, 0x02, 0x70, 0x73>),
    Table(kTable<0x41, 0x02, 0x70, 0x73>),
};

// The board's mode word (1 in mode 2, 2 in mode 3, else 0), the table, the
// whole window.
template <uint16_t mode>
inline constexpr RegRow kModeWord[] = {{reg::kBinMode, mode}};
inline constexpr SonyStepRow kFullMode[] = {RunStep(BoardRows(ProgramEnd::kEach, kModeWord<0>)),
                                            DoStep(SonyStep::kLowNoiseTable), DoStep(SonyStep::kWindow)};
inline constexpr SonyStepRow kMode2[] = {
    RunStep(BoardRows(ProgramEnd::kEach, kModeWord<1>)),
    {SonyStep::kProgramBySkip, StepEnd::kGoesOn, Table(kTable<0x84, 0x04, 0x9B, 0xAF>),
     Table(kTable<0x85, 0x02, 0x8E, 0xAF>), 0},
    DoStep(SonyStep::kWindow)};
inline constexpr SonyStepRow kMode3[] = {
    RunStep(BoardRows(ProgramEnd::kEach, kModeWord<2>)),
    {SonyStep::kProgramBySkip, StepEnd::kGoesOn, Table(kTable<0x88, 0x04, 0x80, 0xC8>),
     Table(kTable<0x87, 0x04, 0x80, 0xC8>), 0},
    DoStep(SonyStep::kWindow)};
inline constexpr SonySteps kReadouts[] = {SonySteps(kFullMode), SonySteps(kFullMode), SonySteps(kMode2),
                                          SonySteps(kMode3)};

inline constexpr RegRow kInit[] = {Pause(100),      S(0x0040, 0),    S(0x0041, 0),    S(0x0042, 0),    S(0x0043, 0),
                                   S(0x019E, 0x01), S(0x0000, 0x04), S(0x00C6, 0x08), S(0x01C0, 0x0A), S(0x01C5, 0x12),
                                   S(0x01C6, 0x12), S(0x01C9, 0xDF), S(0x04AA, 0x03), S(0x04AB, 0x28), S(0x04CF, 0x02),
                                   S(0x067A, 0x33), S(0x0002, 0x10), S(0x00AE, 0x01), S(0x0113, 0x00)};
inline constexpr RegRow kAfterMode[] = {S(0x004E, 0x00), S(0x00A4, 0x01)};
inline constexpr RegRow kRun[] = {Pause(10), {reg::kGate, 0}, Pause(10), {reg::kGate, 0xFFFF}};
inline constexpr RegRow kStreamOn[] = {{kStream, 1}};
inline constexpr RegRow kStop[] = {{reg::kGate, 0}, Pause(10), {reg::kGate, 0}, S(kStandby, kStopped)};
inline constexpr RegRow kOutOfStandby[] = {
    S(kStandby, kRunning), Pause(50), {reg::kGate, 0}, Pause(10), {reg::kGate, 0xFFFF}};

inline constexpr SonyStepRow kStart[] = {
    RunStep(BoardRows(ProgramEnd::kStops, kInit), StepEnd::kStops),
    DoStep(SonyStep::kMode),
    RunStep(BoardRows(ProgramEnd::kEach, kAfterMode)),
    DoStep(SonyStep::kBitDepth),
    DoStep(SonyStep::kIspSetup, StepEnd::kStops, uint32_t{kBayerPhase} << 8 | kDemosaic),
    RunStep(BoardRows(ProgramEnd::kStops, kRun), StepEnd::kStops),
    RunStep(BoardRows(ProgramEnd::kStops, kStreamOn), StepEnd::kResult),
};
inline constexpr SonyStepRow kStopSteps[] = {RunStep(BoardRows(ProgramEnd::kEach, kStop), StepEnd::kResult)};
inline constexpr SonyStepRow kStill[] = {
    RunStep(BoardRows(ProgramEnd::kEach, kStop)),
    DoStep(SonyStep::kMode),
    DoStep(SonyStep::kExpoGain),
    RunStep(BoardRows(ProgramEnd::kEach, kOutOfStandby), StepEnd::kResult),
};
// A bit-depth change runs the whole start again.
inline constexpr SonyStepRow kDepth[] = {DoStep(SonyStep::kStartUp, StepEnd::kResult)};
// Low noise re-writes the full readouts' table; bin/skip the reduced ones'.
inline constexpr SonyStepRow kLowNoise[] = {DoStep(SonyStep::kMode), DoStep(SonyStep::kSpeed)};
inline constexpr SonyStepRow kBinSkip[] = {DoStep(SonyStep::kModeAt, StepEnd::kGoesOn, 0xC), DoStep(SonyStep::kSpeed)};

inline constexpr SonyPackets kPackets = {PacketRule::kRowPackets, 0x5C00, 0x5E00};
inline constexpr FrameRead kFrames = {FrameForm::kTrailer68, 0x0200, 0x0FFF, 107.0};

inline constexpr SonySensor kSensor = [] {
  SonySensor s;
  s.board.open = ChipOpen(0xFFFF, kChipId, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureOnly);
  s.board.initialLine = 1000;
  s.exposure.rule = SonyLineRule::kHalfUp;
  s.exposure.clockMHz = 72;
  s.exposure.frameMargin = 48;
  // SHS = V - lines while the lines are below V - 3, else 3 with a frame of
  // lines + 3.
  s.exposure.shutter = {3, 0, 3, 3};
  s.exposure.write = ListWrite(kExposureRows);
  s.gainRule = SonyGainRule::kFrom4095;
  s.gain = ListWrite(kGainRows);
  s.speed = Lines(kLines);
  s.lowNoiseSpeed = &kLowNoiseSpeed;
  s.lowNoiseSpeedAt = 0x3;
  s.skippedSpeed = &kSkippedSpeed;
  s.skippedSpeedAt = 0x4;
  s.pairsAt = 0x8;
  s.pairsUnlessLowNoiseAt = 0x3;
  s.pairsWhenSkippedAt = 0x4;
  s.roiForm = SonyRoiForm::kRule;
  s.roi = {16, 12, kAllResolutions, 0, 0, 32, 32, false};
  s.windows = kWindows;
  s.fullWidth = kWidth;
  s.fullHeight = kHeight;
  s.readouts = kReadouts;
  s.readoutCount = 4;
  s.lowNoiseTables = kFullTables;
  s.lowNoiseSteps = kLowNoise;
  s.lowNoiseAt = 0x3;
  s.binSkip = kBinSkip;
  s.depthSteps = kDepth;
  s.start = kStart;
  s.stopSteps = kStopSteps;
  s.still = kStill;
  s.frameRead = &kFrames;
  s.packets = &kPackets;
  s.conversionGain = FieldWrite(ProgramEnd::kStops, kCgRows);
  s.curveBlocks = true;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {
    {3008, 3000, 40, 1, 1}, {2608, 1956, 40, 1, 1}, {1488, 1500, 60, 2, 1}, {992, 998, 180, 3, 1}};

inline constexpr uint64_t kFlags = f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kUsb3 | f::kRaw14 | f::kIsp |
                                   f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kLowNoise;
static_assert(kFlags == 0x10087044069, "the product sheet's flags");

inline constexpr ColourData kColour = {
    {555, 256, 443}, {1.752276, -0.591399, -0.160876, -0.317302, 1.927348, -0.610046, 0.156112, -0.847088, 1.690976}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS09020KPA", "mtr3cmos09020kpa")
    .Usb3(0x12C7, 0x12C8, u"MTR3CMOS09020KPA(USB2.0)")
    .Flags(kFlags)
    .Speed(3, 3).Resolutions(kResolutions).Stills(4).PixelSize(3.76f).Mosaic(kRGGB).Curve().Skipping()
    .MaxGain(5000).Exposure(13, 15000000, 10000).Colour(kColour)
    .SimulatorOnly()
    .Factory(SonyFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{70, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS09020KPA: chip 0x533B in board register 0xFFFF, the colour 3008 x 3000 sensor behind the
    // bridge, a 68-byte trailer, crop at 0xA200 (units of 4)/0xA400, lines of 72 MHz; the shutter
    // behind the bridge in 0x0016/0x0017, counted back from the frame's end in pairs of lines, but line
    // by line in the low-noise full readouts (readout codes 0x81, 0x41) and the binned 2 x 2 one (0x84).
    SonyBoardProfile(0x12C7, 0x12C8).Chip(simchip::kBoard, 0xFFFF, 0x533B).Sensor(3008, 3000, false, 14).Trailer(68)
        .Crop(0xA200, 0xA400, 4).Timing(72000, 0x8000, 0x4000, 0x5000)
        .SensorShutter(0x0016, 2, {true, 0, 2}).SingleLinesWhile(0x0001, {0x81, 0x41, 0x84}),
};
// clang-format on

}  // namespace vantrel::group08::mtr3cmos09020kpa
