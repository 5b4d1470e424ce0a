// The description of a Sony sensor on the first-generation boards: the
// board's registers by name, the open's chip check, and the sensor's setting
// writes (shutter, frame length, gain, black level, window) as rows whose
// values come from a named quantity, its line tables, its start-up, stop and
// still steps. A model on these boards is such a description and a catalogue
// entry; the generic USB camera runs it, holding the first-generation board
// and the described sensor (models/sensor/sony_described_sensor.cpp). The
// CMOS boards' window models are such descriptions too, on a named CMOS
// board, run by the generic CMOS camera (models/cmos/cmos_window_sensor.h).
// Data types and pure rules only, so a model's translation unit stays small.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/boards/io_board.h"
#include "models/core/model_entry.h"
#include "models/core/packet_layout.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/core/sim_boards.h"
#include "models/sonycmos/focus_drive.h"
#include "models/sonycmos/i2c_thermometer.h"
#include "models/sonycmos/sensor_id_wait.h"
#include "models/sonycmos/sony_usb3_pattern.h"

namespace vantrel {

struct CamModel;
struct ICam;

// Board registers of these models.
namespace sonyreg {
constexpr uint16_t kHighBitDepth = sonyboard::kHighBitDepth;
constexpr uint16_t kBinMode = sonyboard::kReadoutMode;
constexpr uint16_t kGate = ioboard::kGate;
constexpr uint16_t kFan = 0x0C00;
constexpr uint16_t kFrameLengthHigh = ioboard::kFrameLengthHigh;
constexpr uint16_t kFrameLengthLow = ioboard::kFrameLengthLow;
constexpr uint16_t kLineLength = ioboard::kLineLength;
constexpr uint16_t kRealtime = ioboard::kRealtime;
constexpr uint16_t kCropWidth = ioboard::kCropWidth, kCropHeight = ioboard::kCropHeight, kCropLeft = ioboard::kCropLeft,
                   kCropTop = ioboard::kCropTop;
constexpr uint16_t kFpgaVersion = ioboard::kFpgaVersion;
}  // namespace sonyreg

// What the board's shared bodies read: the open, the gate, the line before
// the first speed.
struct SonyBoardSensor {
  BoardChipCheck open{};     // the open's chip check (none: transport only)
  uint32_t gatePauseMs = 0;  // between the gate's two writes
  uint16_t frameExtraBytes = 4;
  int32_t initialLine = 0;
  // The open without the legacy start's steps, ending in the board's stream
  // step 0 (its result the open's) in place of the chip check.
  bool openEndsStopped = false;
  uint8_t frameEndpoint = 1;  // the bulk-in endpoint of the frames
};

// A table indexed by resolution or speed; indexes beyond it take its last
// row. Empty: the reader's default.
template <typename T>
struct ByIndex {
  const T* rows = nullptr;
  uint8_t count = 0;

  constexpr ByIndex() = default;
  template <size_t N>
  constexpr ByIndex(const T (&table)[N]) : rows(table), count(static_cast<uint8_t>(N)) {}
  constexpr const T& operator[](uint32_t i) const { return rows[i < count ? i : count - 1u]; }
};

// The quantity a row of a setting write carries.
enum class SonyField : uint8_t {
  kNone,         // the row as written
  kShutter,      // the shutter register value
  kFrameLength,  // the frame length in lines
  kValue,        // the setting's code (gain, black level)
  kLeft,
  kTop,
  kWidth,
  kHeight,       // the window
  kRight,        // the window's left + width
  kBottom,       // the window's top + height
  kRealtimeOff,  // 1 while not in real time, else 0
  kArea8,        // the window's height x its width in units of 8 pixels
  kRowsLeftOut,  // the sensor's full height - the window's height
  kLine,         // the line length in clocks as written with the setting
  kTopNegated,   // the window's top negated (a row counted back from an edge, with `add`)
};

// A row whose value is its own value OR ((min(quantity x times + add, atMost)
// / divide) >> shift) & mask (the sum signed, the quotient truncated), to a
// board register or (OnSensor) a sensor register. A row with `from` keeps
// its own value while the quantity is at least `from`, and is 0 below it.
struct FieldRow {
  RegRow base;
  SonyField field;
  uint8_t shift;
  uint16_t mask;
  int16_t add;
  uint8_t divide;
  uint8_t times;
  ProgramTarget target;
  int32_t atMost;
  uint16_t from;
};
constexpr int32_t kNoLimit = 0x7FFFFFFF;
constexpr FieldRow Fixed(RegRow row) {
  return {row, SonyField::kNone, 0, 0, 0, 1, 1, ProgramTarget::kBoard, kNoLimit, 0};
}
constexpr FieldRow Field(RegRow base, SonyField field, uint8_t shift, uint16_t mask, int16_t add = 0,
                         uint8_t divide = 1, uint8_t times = 1, int32_t atMost = kNoLimit) {
  return {base, field, shift, mask, add, divide, times, ProgramTarget::kBoard, atMost, 0};
}
constexpr FieldRow AtLeast(RegRow row, SonyField field, uint16_t from) {
  return {row, field, 0, 0, 0, 1, 1, ProgramTarget::kBoard, kNoLimit, from};
}
constexpr FieldRow OnSensor(FieldRow row) {
  row.target = ProgramTarget::kSensor;
  return row;
}
// The board's frame length, its high word then its low word.
constexpr FieldRow kFrameLengthRows[] = {
    Field({sonyreg::kFrameLengthHigh, 0}, SonyField::kFrameLength, 16, 0xFFFF),
    Field({sonyreg::kFrameLengthLow, 0}, SonyField::kFrameLength, 0, 0xFFFF),
};

// Rows of one setting: those before `from` written whatever their result,
// the rest under the end policy, whose result the write returns.
struct FieldWrite {
  const FieldRow* rows = nullptr;
  uint8_t count = 0;
  ProgramEnd end = ProgramEnd::kStops;
  uint8_t from = 0;
  uint32_t ignored = 0;  // bit i: row i written whatever its result, too
  // The rows go as one pair list to the target of the first (request 0xDB
  // to the sensor, 0xDA to the board), whose result the write returns.
  bool list = false;

  constexpr FieldWrite() = default;
  template <size_t N>
  constexpr FieldWrite(ProgramEnd e, const FieldRow (&table)[N], uint8_t policyFrom = 0, uint32_t ignoredRows = 0)
      : rows(table), count(static_cast<uint8_t>(N)), end(e), from(policyFrom), ignored(ignoredRows) {}
};
// The rows of `table` as one pair list.
template <size_t N>
constexpr FieldWrite ListWrite(const FieldRow (&table)[N]) {
  FieldWrite w(ProgramEnd::kStops, table);
  w.list = true;
  return w;
}

// Exposure time to lines: the named forms of sony_bridge.h and sensor_rules.h.
enum class SonyLineRule : uint8_t {
  kHalfUp,       // LinesHalfUp
  kRounded,      // ExposureLines
  kAfterOffset,  // LinesAfterOffset with the resolution's offset
  kTruncated,    // LinesTruncated
  kLessTime,     // trunc((t - timeOffsetUs) x clock / L) in double precision
  kScaledLine,   // trunc(t x clock / (L / lineDivisor) + 0.5) in double precision
};

struct SonyExposure {
  SonyLineRule rule = SonyLineRule::kHalfUp;
  double clockMHz = 0;
  ByIndex<double> clocks;        // by resolution, in place of clockMHz
  ByIndex<uint8_t> linesTimes;   // lines multiplied by resolution (kept within 32 bits); none: 1
  ByIndex<uint32_t> offset;      // clocks, by resolution (kAfterOffset)
  ByIndex<uint32_t> minLines;    // by resolution; none: 1
  ByIndex<uint32_t> frameLines;  // by resolution; none or 0: window height x frameHeightTimes + frameMargin
  uint32_t frameMargin = 0;
  uint8_t frameHeightTimes = 1;
  ByIndex<uint8_t> heightTimes;  // by resolution, in place of frameHeightTimes
  ShutterRule shutter{};
  FieldWrite write;
  // Sensors whose frame length counts fewer lines than an exposure may
  // need: while the lines are at least this many they are halved and the
  // line length written with them (kLine) doubled; the line length kept for
  // the next exposure stays as it was (0: never).
  uint32_t halveFrom = 0;
  ByIndex<uint32_t> frameLinesHigh;  // by resolution at high bit depth, in place of frameLines
  // The longest frame the sensor's frame-length registers hold (0: no
  // limit); a longer exposure's frame is cut to it.
  uint32_t frameAtMost = 0;
  double timeOffsetUs = 0;  // kLessTime
  double lineDivisor = 1;   // kScaledLine
  // Sensors whose frame counts half the window's rows (truncated) before
  // the margin, and margins by resolution in place of frameMargin.
  bool halfHeight = false;
  ByIndex<uint32_t> margins;
};

// Gain in percent to the sensor's code.
enum class SonyGainRule : uint8_t {
  kSteps01dB,           // GainCode in 0.1 dB steps
  kSteps03dB,           // GainCode in 0.3 dB steps
  kReciprocal,          // ReciprocalGainCode
  kOffset,              // OffsetGainCode
  kFraction,            // (1 - 100 / (1.2 g)) x 2048, truncated, at least -32768, as 16 bits
  kNegativeReciprocal,  // -204800 / g (g at least 1), as 16 bits
  kFrom4095,            // 4095 - 409500 / g (g at least 1)
  kReciprocalExact,     // trunc(2048 - 204800 / g) in floating point (g at least 1), as 16 bits
  kFrom1024,            // 1024 - 102400 / g (g at least 1)
};

// The black level to the code written.
enum class SonyBlackRule : uint8_t {
  kNone,             // the family camera's own
  kRaw,              // the level as given
  kFourUpAt8Bit,     // 8-bit data carries the level four bits up
  kTwoUpAt8Bit,      // 8-bit data carries the level two bits up, wider data two bits down
  kSixUpAt8Bit,      // 8-bit data carries the level six bits up (16 bits kept)
  kTwoUpOnlyAt8Bit,  // 8-bit data carries the level two bits up (16 bits kept), wider data as given
};

// Line lengths of one speed by resolution column (the last for any beyond
// `SonySpeed::columns`): with and without link bits, 8-bit and high bit depth.
struct SpeedLines {
  uint16_t noLink[4], noLinkHigh[4], link[4], linkHigh[4];
};

// The same lengths with and without link bits, at either bit depth.
constexpr SpeedLines AnyLink(uint16_t r0, uint16_t r1 = 0, uint16_t r2 = 0, uint16_t r3 = 0) {
  return {{r0, r1, r2, r3}, {r0, r1, r2, r3}, {r0, r1, r2, r3}, {r0, r1, r2, r3}};
}

enum class SonyLineForm : uint8_t {
  kTable,          // the table's value
  kFifthsOfWidth,  // without link bits: (value x window width / 5) rounded down to 8
  // The table's value is a bandwidth figure B: trunc(window width x
  // bandwidthScale / (B x the resolution's perLine)), at least the level's
  // `least` (as 16-bit values).
  kBandwidth,
};

struct SonySpeed {
  ByIndex<SpeedLines> bySpeed;  // speeds beyond it take `other`
  SpeedLines other{};
  uint8_t columns = 1;
  SonyLineForm form = SonyLineForm::kTable;
  uint32_t halvedAt = 0;  // bit r: the board takes half the line at resolution r
  // At resolution 0 the line is shorter by narrowerBy x the columns the
  // board's crop leaves out of the readout.
  uint8_t narrowerBy = 0;
  // kBandwidth's least lines by speed (read as the table is) and divisors by
  // resolution.
  ByIndex<SpeedLines> least;
  ByIndex<uint32_t> perLine;
  double bandwidthScale = 0;
  // The column each resolution reads (resolutions beyond it the last; none:
  // the resolution's own), where resolutions share lengths.
  ByIndex<uint8_t> columnOf;
};

// The window's normalisation.
enum class SonyRoiForm : uint8_t {
  kEven,              // NormalizeRoiEven
  kRule,              // NormalizeRoiRule with `roi`
  kEvenRowsThenRule,  // top and bottom made even, then the rule
};

// One step of a start-up, stop or still switch.
enum class SonyStep : uint8_t {
  kProgram,         // `program`
  kProgramByDepth,  // `program` at 8-bit data, `high` at high bit depth
  kBitDepth,        // the board's bit-depth register from the pipeline's setting
  kWindow,          // the current resolution's whole window
  kResetHw,         // the board's hardware reset
  kChipCheck,       // the sensor's chip check of the start-up (or its identifier awaited)
  kReadout,         // the resolution's readout steps, then the speed again
  kMode,            // the resolution's readout steps alone
  kProgramAt,       // `program` at the resolutions of mask `value`, `high` at the others
  kSensorPoll,      // the start-up's poll of the sensor identifier (0x8007001F unanswered)
  kRequest,         // the vendor request `value` >> 16 with value `value` & 0xFFFF
  kStartUp,         // the start-up steps again
  kFlush,           // the frame memory flushed
  kStillLine,       // entering a still: the speed-0 line and the exposure again (see
                    // stillExposureFactor; on the Sony boards: the line of speed
                    // `value`, or the current speed's with kStillAtCurrentSpeed,
                    // 5 ms, then the exposure of the switch's start, scaled as
                    // kStillExposure's); else the speed again
  kSpeed,           // the speed again (and the exposure)
  kExposure,        // an exposure of `value` microseconds
  kExpoGain,        // the pipeline's exposure and gain again
  kGateClose,
  kGateOpen,
  kGateUnlessTrigger,  // opened unless in trigger mode
  kGateByMode,         // opened in video mode, shut in a trigger mode
  kRunInGate,          // RunInGate, failing writes ending it when `value` is 1
  kFan,                // the fan from the pipeline's setting
  kCgRegister,         // the conversion gain's board register: 1 unless LCG
  kCgTable,            // the conversion-gain table of the pipeline's setting where the resolution takes one
  kIspSetup,           // the board processor: Bayer phase `value` >> 8, demosaic method `value` & 0xFF (bits
                       // 0-15; bits 16-31 when not 0 in the same form at resolutions other than 0)
  kLegacyStep,         // the legacy start's step `value`
  kFifoReset,          // the board's FIFO reset
  kExposureAgain,      // the pipeline's exposure again, forced
  kProgramBySkip,      // `program` with the skip setting off, `high` with it on
  // Entering a still: the exposure of the time at the switch's start scaled
  // as stillExposureFactor says, after the line of the current speed and 5 ms where
  // `value` is 1; leaving it: the speed again where `value` is 1.
  kStillExposure,
  kBandwidth,          // the bandwidth again (its line, frame memory and, unless `value` is 1, precise rate)
  kRgbOutput,          // the board's RGB output from the pixel format (SonyBandwidth::rgbRegister)
  kProgramInVersions,  // `program` on boards of FPGA versions `value` >> 16 to `value` & 0xFFFF
  kList,               // `program` as one pair list to its target (its pauses and unknown rows left out)
  kLowNoiseTable,      // the readout table of the sample width and low-noise setting (SonySensor::lowNoiseTables)
  kModeAt,             // the resolution's readout steps at the resolutions of mask `value`
  kWindowSize,         // the resolution's whole size kept as the window's (nothing written)
  kExpoBoth,           // the pipeline's exposure, then its gain, again (the first failure)
  kProgramByDepthAt,   // as kProgramByDepth, at the resolutions of mask `value` only
  kConversionGain,     // the conversion-gain rows (SonySensor::conversionGain) of the pipeline's setting
};
// kStillLine's value on the Sony boards: the still keeps the current speed's line.
constexpr uint32_t kStillAtCurrentSpeed = 0xFFFF;
enum class StepEnd : uint8_t {
  kGoesOn,  // a failure is ignored
  kStops,   // a failure ends the steps with its result
  kResult,  // the steps end here with this step's result
};
struct SonyStepRow {
  SonyStep step;
  StepEnd end;
  RegProgram program;
  RegProgram high;
  uint32_t value;
};
constexpr SonyStepRow RunStep(const RegProgram& p, StepEnd end = StepEnd::kGoesOn) {
  return {SonyStep::kProgram, end, p, {}, 0};
}
constexpr SonyStepRow RunByDepthStep(const RegProgram& low, const RegProgram& high, StepEnd end = StepEnd::kGoesOn) {
  return {SonyStep::kProgramByDepth, end, low, high, 0};
}
constexpr SonyStepRow RunAtStep(uint32_t resolutions, const RegProgram& at, const RegProgram& other,
                                StepEnd end = StepEnd::kGoesOn) {
  return {SonyStep::kProgramAt, end, at, other, resolutions};
}
constexpr SonyStepRow RunByDepthAtStep(uint32_t resolutions, const RegProgram& low, const RegProgram& high,
                                       StepEnd end = StepEnd::kGoesOn) {
  return {SonyStep::kProgramByDepthAt, end, low, high, resolutions};
}
constexpr SonyStepRow ListStep(const RegProgram& p, StepEnd end = StepEnd::kGoesOn) {
  return {SonyStep::kList, end, p, {}, 0};
}
constexpr SonyStepRow DoStep(SonyStep step, StepEnd end = StepEnd::kGoesOn, uint32_t value = 0) {
  return {step, end, {}, {}, value};
}
constexpr SonyStepRow RunInVersionsStep(uint16_t from, uint16_t to, const RegProgram& p) {
  return {SonyStep::kProgramInVersions, StepEnd::kGoesOn, p, {}, uint32_t{from} << 16 | to};
}
// A program of board rows (bridged sensor rows among them).
constexpr RegProgram BoardRows(ProgramEnd end, const RegRow* rows, uint16_t n) {
  return {ProgramTarget::kBoard, end, rows, n};
}
template <size_t N>
constexpr RegProgram BoardRows(ProgramEnd end, const RegRow (&rows)[N]) {
  return BoardRows(end, rows, static_cast<uint16_t>(N));
}

struct SonySteps {
  const SonyStepRow* rows = nullptr;
  uint8_t count = 0;
  constexpr SonySteps() = default;
  template <size_t N>
  constexpr SonySteps(const SonyStepRow (&table)[N]) : rows(table), count(static_cast<uint8_t>(N)) {}
  // The first `n` rows of a table.
  constexpr SonySteps(const SonyStepRow* table, uint8_t n) : rows(table), count(n) {}
};

// The conversion gain of a sensor that takes it (family slot 36): the
// board's register with the setting's low byte, and at the resolutions of
// mask `tableAt` the sensor's table, off in LCG and on otherwise.
struct SonyCg {
  uint16_t boardRegister;
  uint32_t tableAt;
  RegProgram off, on;
};

// The board registers the frame's packet layout goes to: its rule's tail
// and packet count (the count's low 16 bits); their results are not used.
struct SonyPackets {
  PacketRule rule;
  uint16_t tailRegister, countRegister;
  uint16_t countHighRegister = 0;  // the count's high 16 bits (0: none)
};

// Boards whose speed levels are shares of the bandwidth (catalogue bit 38)
// and whose frame the precise frame rate stretches: the line at full
// bandwidth (the fast link's, or the slow link's by resolution; twice at
// high bit depth, three times in RGB888), the frame clock in 0.1 Hz, the
// frame the slowest rate counts on, the register of the board's RGB output,
// and by FPGA version the frame's layout: 512-byte row packets below
// `kiloPacketsFrom`, 1024-byte ones below `slotsFrom`, the frame memory's
// slots (frame_slots.h) from there.
struct SonyBandwidth {
  uint16_t fastLine;
  ByIndex<uint16_t> slowLines;
  uint32_t frameClock10;
  uint32_t slowestLines;
  uint16_t rgbRegister;
  uint16_t kiloPacketsFrom, slotsFrom;
  // The fast link's lines by resolution at 8 bits and at high bit depth,
  // in place of fastLine (doubled) where given.
  ByIndex<uint16_t> fastLines = {}, fastLinesHigh = {};
  // The row written after the line on a fast and on a slow link (register
  // 0: none).
  RegRow fastLinkRow = {}, slowLinkRow = {};
  // The frame the fastest rate counts on is the resolution's frame lines,
  // and an exposure holds the precise rate to the fastest before the frame
  // follows it.
  bool modeFrames = false;
};

// The board's sharpening: the strength divided by `divisor` (by 1 from
// FPGA version `plainFrom`; 0: never) in both registers.
struct SonySharpen {
  uint16_t first, second;
  uint8_t divisor;
  uint16_t plainFrom;
};

// The board's denoise: the strength's tables in these registers (the 1-D
// table's entries and the 5 x 5 one's of boardfilters), the level in
// `control`, one pair list.
struct SonyDenoise {
  uint16_t regs1d[22];
  uint16_t regs2d[6];
  uint16_t control;
};

struct SonySensor {
  SonyBoardSensor board{};
  SonyExposure exposure{};
  SonyGainRule gainRule = SonyGainRule::kSteps01dB;
  FieldWrite gain;
  SonyBlackRule blackRule = SonyBlackRule::kNone;
  FieldWrite black;
  SonySpeed speed{};
  // The switch of the bit depth: none, the board's register and the speed
  // again; else the program of the new depth (8-bit, high) inside the
  // legacy start's steps 0 and 3, then the speed and a FIFO reset.
  RegProgram depthSwitch[2]{};
  SonyRoiForm roiForm = SonyRoiForm::kEven;
  RoiRule roi{};
  FieldWrite window;            // none: no window in hardware
  ByIndex<FieldWrite> windows;  // by resolution, in place of `window`
  ByIndex<FieldWrite> crops;    // by resolution, the board's crop after the window, its result not used
  uint16_t fullWidth = 0, fullHeight = 0;
  uint16_t initialHeight = 0;             // the window's height before the first (0: fullHeight)
  const uint16_t* temperature = nullptr;  // ReadSensorTemp's six words; none: the family's own
  bool fan = false;                       // the board's fan register
  bool frameMarkers = false;              // a 4-byte marker before and after each frame
  const SonySteps* readouts = nullptr;    // by resolution; those beyond none
  uint8_t readoutCount = 0;
  const BoardChipCheck* startCheck = nullptr;  // kChipCheck's
  SonySteps start, still;
  // The still's exposure (kStillLine, kStillExposure): the time as it is (0),
  // or in the other resolution's lines: times the factor leaving a resolution
  // other than 0, divided by it leaving resolution 0 (on the Sony boards: as
  // it is within one resolution).
  uint8_t stillExposureFactor = 0;
  // The FPGA version read once at open (0: none; on the Sony boards the
  // open's chip check reads it), and the description that boards from
  // version `newerFrom` on take instead of this one (on the CMOS boards, of
  // the version their board reads at the open).
  uint16_t versionAtOpen = 0;
  uint16_t newerFrom = 0;
  const struct SonySensor* newer = nullptr;
  // Rows written before each line length (the frame memory's size; on the
  // CMOS boards with the real-time switch the board was last told).
  FieldWrite speedRows;
  bool flushesFrameMemory = false;  // the frame memory flushed after a window and by DdrFlush
  RegProgram stop{};                // after the gate closed
  SonySteps stopSteps;              // in place of the gate and `stop`
  // The sensor identifier's register, polled (kSensorPoll) at a start-up on
  // the CMOS boards, failing it as its step's end says (null: none).
  uint16_t sensorIdRegister = 0;
  const IdPoll* startSensorPoll = nullptr;
  // The readout's width by resolution, whose columns left out by the crop
  // shorten the line (SonySpeed::narrowerBy); those beyond keep the last.
  const uint16_t* readoutWidths = nullptr;
  uint8_t readoutWidthCount = 0;
  // The last FPGA version that takes `newer` (0: every version from
  // newerFrom on).
  uint16_t newerTo = 0;
  // The frame read by FPGA version (null: the 4-byte tail or the markers).
  const FrameRead* frameRead = nullptr;
  // Bit r: at resolution r the sensor's rows run opposite to the image's,
  // so a region's window starts fullHeight - bottom rows from the top.
  uint32_t rowsOppositeAt = 0;
  const SonyCg* cg = nullptr;  // none: the family's conversion gain
  // Bit r: at resolution r a region's window offset is counted in columns
  // from the image's right edge (the row's width - right).
  uint32_t columnsFromRightAt = 0;
  // The rows that take the line length (kLine) in place of the board's
  // line register (none: the board's register).
  FieldWrite lineWrite;
  // Bit r: at resolution r the sensor's columns run opposite to the
  // image's, so a region's window starts fullWidth - right columns in.
  uint32_t columnsOppositeAt = 0;
  // The conversion-gain switch: its rows carry 1 for a high gain, 0 for a
  // low one (kValue); none: the family's own.
  FieldWrite conversionGain;
  // The temperature is the board's thermometer (request 0x28), where
  // `temperature` names none.
  bool boardThermometer = false;
  // The window's normalisation by resolution, in place of `roi`.
  ByIndex<RoiRule> rois;
  // Sensors whose gain code makes up for the high conversion gain: the gain
  // is scaled by this factor before it is coded unless the conversion gain
  // is low (0: never).
  double gainFactorUnlessLcg = 0;
  // After the conversion-gain rows the pipeline's gain is applied again,
  // whose result the switch returns.
  bool conversionGainReappliesGain = false;
  // The windows at high bit depth by resolution, in place of `windows`.
  ByIndex<FieldWrite> highWindows;
  // The switch of the bit depth as steps, in place of depthSwitch.
  SonySteps depthSteps;
  // The frame's packet layout, written before each line length (null: none).
  const SonyPackets* packets = nullptr;
  // The board's light source and focus drive (null: none).
  const BoardLight* light = nullptr;
  const FocusDrive* focus = nullptr;
  // The FPGA version answered from the word the open read, not read again.
  bool versionFromOpen = false;
  // Sensors whose gain code counts from an offset: the gain is scaled by
  // this factor before it is coded, whatever the conversion gain (0: never).
  double gainFactor = 0;
  // A reduced readout whose timing follows the skip setting: at a resolution
  // other than 0 with skip on, the exposure's tables by resolution and the
  // speed's columns take this index (0: the resolution's own).
  uint8_t skippedIndex = 0;
  // The bin/skip switch (family slot 31), run while a reduced resolution is
  // on (none: the family's own).
  SonySteps binSkip;
  // With kStillExposure a skipped readout keeps the still's exposure as it is
  // whatever stillExposureFactor says.
  bool stillScaleUnlessSkipped = false;
  // The sensor's identifier awaited over the I2C master by kChipCheck, in
  // place of `startCheck` (null: none).
  const SensorIdWait* idWait = nullptr;
  // The still's exposure (kStillLine) scaled by the modes' bins, which are
  // the mode + 1: (from + 1)^2 x E / (to + 1)^2 in 32 bits, in place of
  // stillExposureFactor.
  bool stillExposureByModes = false;
  // The bandwidth's control (null: none), the board's capability rule (null:
  // the family's), its sharpening and denoise (null: none) and the switch
  // of the pixel format as steps (none: the family's).
  const SonyBandwidth* bandwidth = nullptr;
  const devcap::CapsRule* caps = nullptr;
  const SonySharpen* sharpen = nullptr;
  const SonyDenoise* denoise = nullptr;
  SonySteps formatSteps;
  // The windows by resolution of a window as high as the sensor on boards
  // whose feature byte is at most `lowFeatureMax`, in place of `windows`.
  ByIndex<FieldWrite> lowFeatureWindows;
  uint8_t lowFeatureMax = 0;
  // After each line length the pipeline's gain is applied again (its
  // result not used).
  bool speedReappliesGain = false;
  // Below firmware revision `earlyCropsBelow` (0: never) the board's crops
  // by resolution are `earlyCrops`.
  uint16_t earlyCropsBelow = 0;
  ByIndex<FieldWrite> earlyCrops;
  // The sensor reset (family slot 107), its first failing write ending it
  // with its result (none: the family's own).
  RegProgram reset{};
  // Readouts that take a low-noise form: the tables at 8 bits without and
  // with low noise, then at high bit depth without and with it
  // (kLowNoiseTable), the low-noise switch (family slot 39, S_OK; none: the
  // family's own) run at the resolutions of mask `lowNoiseAt`, and the line lengths with low noise on at the
  // resolutions of mask `lowNoiseSpeedAt` and with skipping on at those of `skippedSpeedAt`, in place of `speed`.
  const RegProgram* lowNoiseTables = nullptr;
  SonySteps lowNoiseSteps;
  uint32_t lowNoiseAt = 0;
  const SonySpeed* lowNoiseSpeed = nullptr;
  uint32_t lowNoiseSpeedAt = 0;
  const SonySpeed* skippedSpeed = nullptr;
  uint32_t skippedSpeedAt = 0;
  // Sensors whose shutter counts pairs of lines while the exposure fits the
  // frame: bit r at resolution r always, unless low noise is on, or while
  // skipping is on.
  uint32_t pairsAt = 0, pairsUnlessLowNoiseAt = 0, pairsWhenSkippedAt = 0;
  // The board takes the host's whole tone curve in blocks (tone_curve.h;
  // false: the family's own).
  bool curveBlocks = false;
  // The rows that take the line length by resolution, at 8 bits and at
  // high bit depth, in place of lineWrite.
  ByIndex<FieldWrite> lineWrites, highLineWrites;
  // Readouts that gather twice the light of the others: bit r at resolution
  // r. The still's exposure (kStillExposure) entering a still is the time
  // scaled by the readouts' factors (StillExposureByFactors); leaving it the
  // preview takes its own time again (0: stillExposureFactor's rule).
  uint32_t stillTwiceAt = 0;
  // The board's crops at high bit depth by resolution, in place of `crops`.
  ByIndex<FieldWrite> highCrops;
  // The sensor's own thermometer over the board's I2C master, in place of
  // `temperature` (null: none).
  const I2cThermometer* i2cThermometer = nullptr;
};

// `s` for the boards whose FPGA version is below `from` or above `to`, and
// `newer` for those from `from` to `to` (0: every version from `from` on);
// a `newer` that has a newer description of its own passes the boards of
// its range on to it.
constexpr SonySensor WithNewer(SonySensor s, const SonySensor& newer, uint16_t from, uint16_t to = 0) {
  s.newer = &newer;
  s.newerFrom = from;
  s.newerTo = to;
  return s;
}

// The rules the described sensor reads a description by (pure, in
// sony_sensor.cpp).

// The row of `f` carrying `quantity`.
RegRow FieldValue(const FieldRow& f, uint32_t quantity);

// The quantities a setting's rows carry.
struct FieldValues {
  uint32_t shutter = 0, frame = 0, value = 0;
  uint32_t left = 0, top = 0, width = 0, height = 0, fullHeight = 0;
  uint32_t realtimeOff = 0, area8 = 0;
  uint32_t line = 0;
  uint32_t Of(SonyField f) const;
};

// The shutter and frame length of an exposure of `timeUs` at resolution
// `res` with a line of `lineLength` clocks and a window `windowHeight` high,
// and the line length written with them. At high bit depth (`high`) the
// frame lines at high bit depth count.
// The frame is at least `leastFrame` lines (a precise frame rate's).
// With `pairs` a shutter within the frame counts pairs of lines (halved).
FieldValues ExposureValues(const SonyExposure& e, uint32_t timeUs, uint8_t res, int32_t lineLength,
                           uint32_t windowHeight, bool high = false, uint32_t leastFrame = 0, bool pairs = false);
// The gain's code, of the gain scaled by `factor` (the rules in dB steps).
FieldValues GainValues(SonyGainRule rule, uint16_t percent, double factor = 1.0);
// A window of w x h at x, y on a sensor `fullHeight` high.
FieldValues WindowValues(uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint32_t fullHeight);

// Writes `w` with `write(target, row)`: rows before `from` whatever their
// result, the rest under the end policy.
template <typename Write>
HRESULT WriteFields(const FieldWrite& w, const FieldValues& v, Write&& write) {
  for (uint8_t i = 0; i < w.count; ++i) {
    const FieldRow& f = w.rows[i];
    const HRESULT hr = write(f.target, FieldValue(f, v.Of(f.field)));
    if (hr >= 0 || i < w.from || (i < 32 && (w.ignored >> i & 1)) || w.end == ProgramEnd::kEach) continue;
    return w.end == ProgramEnd::kStops ? hr : 0;
  }
  return 0;
}

// Walks `steps` with `step(row)`, ending where a row's end says.
template <typename Step>
HRESULT RunSteps(const SonySteps& steps, Step&& step) {
  for (uint8_t i = 0; i < steps.count; ++i) {
    const SonyStepRow& row = steps.rows[i];
    const HRESULT hr = step(row);
    if (row.end == StepEnd::kResult || (row.end == StepEnd::kStops && hr < 0)) return hr;
  }
  return 0;
}

// The sensor's gain code of `percent` under `rule`; the rules in dB steps
// code the gain scaled by `factor`.
uint16_t SonyGainCode(SonyGainRule rule, uint16_t percent, double factor = 1.0);

// The still's exposure of `timeUs` on the way from resolution `from` to
// `to`: times `factor` into resolution 0, divided by it out of it (within
// 32 bits), as it is within one resolution or with a factor of 0 or 1.
uint32_t StillExposureTime(uint32_t timeUs, uint8_t factor, uint8_t from, uint8_t to);

// The still's exposure of `timeUs` from resolution `from` to `to` where the
// readouts of mask `twiceAt` gather twice the light: times the factor of
// `from` (2 in the mask, else 1) over that of `to`, truncated, within 32 bits.
uint32_t StillExposureByFactors(uint32_t timeUs, uint32_t twiceAt, uint8_t from, uint8_t to);

// The frame a window `windowHeight` rows high keeps at resolution `res`
// (without the fixed frames of `frameLines`).
uint32_t WindowFrame(const SonyExposure& e, uint8_t res, uint32_t windowHeight);

// Lines of an exposure of `timeUs` at resolution `res` with a line of
// `lineLength` clocks, at least the resolution's least lines.
uint32_t SonyExposureLines(const SonyExposure& e, uint32_t timeUs, uint8_t res, int32_t lineLength);

// The line length of speed `level` and what the board's line register takes.
struct SonyLine {
  int32_t length;
  uint16_t written;
};
SonyLine SonyLineLength(const SonySpeed& sp, uint16_t level, uint8_t res, bool link, bool high, uint32_t windowWidth,
                        int32_t columnsLeftOut = 0);

// The camera running `sensor`: the generic USB camera holding the
// first-generation board and the described sensor (models/common/
// sony_described_camera.cpp).
ICam* NewSonyCamera(const SonySensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                    const CamModel* model);

template <const SonySensor& kDescription>
inline constexpr auto SonyFactory = DescribedModel<NewSonyCamera, kDescription>;

// Where the simulator reads back the shutter an exposure writes: the
// sensor registers behind the board's bridge (page << 8 | register), or
// those the sensor's own writes name, that take its bytes low first, one
// after another, counted back from the frame's end past the rule's start
// offset; none (0 bytes) where the rows
// carry it in another form (scaled, offset, limited, with bits of their
// own) or the shutter counts pairs of lines at some resolution, which the
// frame alone does not tell.
constexpr SimShutter SonySimShutter(const SonySensor& s) {
  if (s.pairsAt || s.pairsUnlessLowNoiseAt || s.pairsWhenSkippedAt || s.exposure.linesTimes.count) return {};
  const FieldWrite& w = s.exposure.write;
  SimShutter place{0, 0, {true, static_cast<uint16_t>(s.exposure.shutter.startOffset)}, false};
  for (uint8_t i = 0; i < w.count; ++i) {
    const FieldRow& f = w.rows[i];
    if (f.field != SonyField::kShutter) continue;
    const bool direct = f.target == ProgramTarget::kSensor && f.base.value == 0;
    const bool bridged =
        f.target == ProgramTarget::kBoard && (f.base.reg & 0xFF00) == Page(0, 0, 0).reg && (f.base.value & 0xFF) == 0;
    const bool plain = f.add == 0 && f.divide == 1 && f.times == 1 && f.atMost == kNoLimit && f.from == 0;
    const auto reg = direct ? f.base.reg : static_cast<uint16_t>((f.base.reg & 0xFF) << 8 | f.base.value >> 8);
    if (!(bridged || direct) || !plain || f.shift != 8 * place.bytes || (place.bytes && direct != place.direct) ||
        (place.bytes && reg != place.reg + place.bytes))
      return {};
    if (!place.bytes) place.reg = reg;
    place.direct = direct;
    ++place.bytes;
  }
  return place;
}

// A Sony-board model's row from its description and catalogue entry: its
// two product identifiers, where its open (or start-up) reads the chip, its
// first resolution, colour and sample width, the frame's markers or 4-byte
// trailer, the crop's registers and unit from its window rows, its clock
// with the board's line- and frame-length registers, and the shutter its
// exposure rows write, counted back from the frame's end by its rule.
template <const vantrel::SonySensor& kSensor, const vantrel::modelrows::Model& kEntry>
constexpr SimProfile SonyProfile() {
  namespace reg = vantrel::sonyreg;
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  constexpr vantrel::ModelSlot kSecond = kEntry.Row(true);
  constexpr double kClockMHz =
      kSensor.exposure.clocks.count ? kSensor.exposure.clocks.rows[0] : kSensor.exposure.clockMHz;
  constexpr const vantrel::BoardChipCheck& kCheck = kSensor.board.open.reg ? kSensor.board.open : *kSensor.startCheck;
  SimProfile m =
      SonyBoardProfile(kRow.pid[0], kSecond.pid[0])
          .Chip(kCheck.overI2c ? simchip::kI2c : simchip::kBoard, kCheck.reg, kCheck.id)
          .Sensor(static_cast<uint16_t>(kRow.resTable[0].width), static_cast<uint16_t>(kRow.resTable[0].height),
                  (kRow.model.flag & vantrel::modelflag::kMono) != 0,
                  (kRow.model.flag & vantrel::modelflag::kRaw14) ? 14 : 12)
          .Timing(static_cast<uint32_t>(kClockMHz * 1000.0 + 0.5), reg::kLineLength, reg::kFrameLengthHigh,
                  reg::kFrameLengthLow);
  m = kSensor.frameMarkers ? m.Markers() : m.Trailer(4);
  m = m.SensorShutter(SonySimShutter(kSensor));
  for (uint8_t i = 0; i < kSensor.window.count; ++i) {
    const vantrel::FieldRow& f = kSensor.window.rows[i];
    if (f.base.reg == reg::kCropWidth && f.field == vantrel::SonyField::kWidth)
      m = m.Crop(reg::kCropWidth, reg::kCropHeight, static_cast<uint8_t>(1u << f.shift));
  }
  return m;
}

// A Sony-board model whose sensor on the board's I2C master times the frame
// itself and answers its identifier at each start-up: the identifier's
// register (a second register preset with its answer), the sizes of the
// resolutions by the board's mode register 0x2000, the sample width at
// 0x0200, the 4-byte tail, the line length from `line` and the frame length
// in three bytes from `frame`, lines of `clockMHz`, and the shutter its
// exposure rows write in the sensor's registers, counted back from the
// frame's end by its rule.
template <const vantrel::SonySensor& kSensor, const vantrel::modelrows::Model& kEntry>
constexpr SimProfile SonyI2cProfile(double clockMHz, uint16_t line, uint16_t frame) {
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  constexpr vantrel::ModelSlot kSecond = kEntry.Row(true);
  constexpr const vantrel::SensorIdWait& kWait = *kSensor.idWait;
  const SimProfile m =
      SimProfile(kRow.pid[0], kSecond.pid[0])
          .Endpoint(1)
          .Chip(simchip::kI2c, kWait.reg[0], kWait.id[0])
          .Sensor(static_cast<uint16_t>(kRow.resTable[0].width), static_cast<uint16_t>(kRow.resTable[0].height),
                  (kRow.model.flag & vantrel::modelflag::kMono) != 0,
                  (kRow.model.flag & vantrel::modelflag::kRaw14) ? 14 : 12)
          .WideSamplesAt(vantrel::sonyreg::kHighBitDepth)
          .ModesOfRow(vantrel::sonyreg::kBinMode, kRow)
          .Trailer(4)
          .SensorLines(clockMHz, line, frame)
          .SensorShutter(SonySimShutter(kSensor));
  return kWait.reg[1] ? m.Preset({kWait.reg[1], 0}, {kWait.id[1], 0}) : m;
}

}  // namespace vantrel
