// The short-wave-infrared Sony sensor of 2048 x 1536 pixels (1024 x 768
// binned by 2) behind the board's bridge (board register 0x1000 + page
// takes register << 8 | data), on two I/O-line boards: the cooled one that
// takes pair lists and single writes, and the later one that takes every
// list as bulk records, keeps its window at 0x0800 to 0x0B00 and may clock
// the sensor faster for 8-bit samples. Up to eight regions of the sensor
// are read in one frame. The sensor's registers by name, its start-up
// tables (the set-up table known only in part), the two boards'
// differences, and the I/O-line board's description they make (the sensor
// that reads them: swir_sony_io_sensor.cpp). Description data only.
#pragma once

#include <cstdint>
#include <iterator>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/boards/io_board.h"
#include "models/boards/io_line_cooler.h"
#include "models/boards/sensor_thermometer.h"
#include "models/boards/single_frame_trigger.h"
#include "models/boards/sony_io_board.h"
#include "models/boards/swir_sony_board.h"
#include "models/boards/trigger_path_restart.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "models/core/sim_boards.h"

namespace vantrel {
namespace swirsony {

// The sensor's registers by their 16-bit address (Sen()).
namespace sensor {
constexpr uint16_t kStandby = 0x0200;  // 1 standby, 0 operate
constexpr uint16_t kSetting = 0x020C;  // 1 while a setting sequence runs
constexpr uint16_t kHold = 0x0234;     // kHoldOn / kHoldOff around timing, gain and window updates
constexpr uint8_t kHoldOn = 0x09, kHoldOff = 0x08;
constexpr uint16_t kFrameLength = 0x02D4;  // 24 bits, low byte first
constexpr uint16_t kLineLength = 0x02D8;   // 16 bits
constexpr uint16_t kRegionMask = 0x0304;   // two bits a region, 16 bits
constexpr uint16_t kRegion = 0x0320;       // region i from kRegion + 8i: left, bottom, width, height
constexpr uint16_t kRegionStride = 8;
constexpr uint16_t kTriggerTiming = 0x0430;  // kTriggerTimingBase + 2 x the trigger mode
constexpr uint8_t kTriggerTimingBase = 0x29;
constexpr uint16_t kShutter = 0x0440;  // 24 bits
// Where the simulator reads the exposure back: the frame less the shutter
// (a long exposure's frame grows to the lines past the fixed shutter).
inline constexpr SimShutter kSimShutter = {kShutter, 3, {true, 0}, false};
constexpr uint16_t kTrigger = 0x0600;
constexpr uint16_t kConversionGain = 0x0710;
constexpr uint16_t kGain = 0x0714;  // 9 bits
constexpr uint16_t kTemperatureLatch = 0x0788;
constexpr uint8_t kLatchFirst = 0x32, kLatchSecond = 0x33;
constexpr uint16_t kBlackLevel = 0x07C0;
constexpr uint16_t kReadoutBin = 0x023C;  // 0x11 the binned readout
}  // namespace sensor

// A region's register values: its left edge counts from 96 pixels before
// the sensor's first column, its bottom row from the sensor's far end.
constexpr uint16_t kRegionLeftBias = 96, kRegionFarRow = 2048;
// The last region is read 8 rows taller (the sensor's tail rows).
constexpr uint16_t kLastRegionTail = 8;
// The board's rows above the crop.
constexpr uint16_t kCropTopRows = 24;

// The four rows before the set-up, then its 10 ms.
inline constexpr RegRow kPrelude[] = {Sen(0x0420, 0x50), Sen(0x0421, 0x16), Sen(0x0424, 0x56), Sen(0x0425, 0x58)};
constexpr uint16_t kPreludeMs = 10;

// The set-up table: 89 rows on pages 0x02 to 0x1C in ascending order
// (sensor registers 0x02F7 to 0x1CD1), its first five and last three known.
inline constexpr RegRow kSetUp[] = {Sen(0x02F7, 0x80), Sen(0x0444, 0x26), Sen(0x0448, 0x26),
                                    Sen(0x044C, 0x26), Sen(0x0462, 0xA5), Unknown(81),
                                    Sen(0x1C92, 0xDE), Sen(0x1C93, 0x00), Sen(0x1CD1, 0xCC)};

// The readout by resolution: the region mask (the whole window as region
// 0, or none binned), the sensor's binning, then the board's binned-readout
// switch (its register is the board's).
struct Readout {
  RegRow mask, bin;
  uint16_t binned;
};
inline constexpr Readout kReadouts[2] = {{Sen(sensor::kRegionMask, 0x03), Sen(sensor::kReadoutBin, 0x00), 0},
                                         {Sen(sensor::kRegionMask, 0x00), Sen(sensor::kReadoutBin, 0x11), 1}};

// The start table, then the stream: 20 rows, an 80 ms pause among them.
inline constexpr RegRow kStart[] = {Sen(0x0400, 0x24), Sen(0x0630, 0x01), Sen(0x07C8, 0x6F), Sen(0x02DC, 0x01),
                                    Sen(0x02E3, 0x08), Sen(0x02E6, 0x26), Sen(0x0404, 0x02), Sen(0x0426, 0x92),
                                    Sen(0x0430, 0x29), Sen(0x0431, 0x00), Sen(0x0600, 0x00), Sen(0x063C, 0xC0),
                                    Sen(0x0644, 0x01), Sen(0x0645, 0x02), Sen(0x07C0, 0x10), Sen(0x07C1, 0x00),
                                    Sen(0x0200, 0x00), Sen(0x020C, 0x00), Pause(80),         {ioboard::kStream, 1}};

// The board's denoise table: 22 entries of the one-dimensional table and
// six of the 5 x 5 one by index, then the enable word.
struct DenoiseEntry {
  uint16_t reg;
  uint8_t index;
};
inline constexpr DenoiseEntry kDenoise1d[] = {
    {0x6000, 0},  {0x6200, 1},  {0x6400, 2},  {0x6600, 3},  {0x6800, 4},  {0x6A00, 5},  {0x6C00, 6},  {0x6E00, 7},
    {0x7000, 8},  {0xC200, 9},  {0xC400, 10}, {0xC600, 13}, {0xC800, 16}, {0xCA00, 19}, {0xCC00, 22}, {0xCE00, 25},
    {0x7200, 28}, {0x7400, 31}, {0xD400, 36}, {0xD600, 41}, {0xD800, 46}, {0xDA00, 51}};
inline constexpr DenoiseEntry kDenoise2d[] = {{0xDC00, 0},  {0xDE00, 1},  {0x7600, 6},
                                              {0xF200, 10}, {0xF400, 11}, {0xF600, 12}};

// The sensor's clocks: the line clock and the frame clock (a frame of one
// line of one clock, in 0.1 Hz).
constexpr double kLineMHz = 74.25, kFastLineMHz = 95.7825;
constexpr uint32_t kFrameClock10 = 742500000, kFastFrameClock10 = 957825000;
constexpr double kIoMHz = 50.0;

constexpr uint16_t kSensorCheckValue = 0x3E1;

// The sensor's temperature in tenths of a degree from its two registers: a
// 12-bit two's-complement count of eighths of a degree, the low byte in
// `low` and the high four bits in `high`, truncated towards zero.
constexpr int16_t SensorTenths(uint16_t low, uint16_t high) { return sensorthermometer::EighthsAsTenths(low, high); }

// The sensor's size, the binned readout's frame (lines) and what the camera
// holds before its first start: line length, window, shortest and trigger
// frame.
struct SensorSize {
  uint32_t width, height;
  uint32_t binnedFrame;
  uint32_t startLine, startWidth, startHeight, startMinFrame, startTriggerFrame;
  // The frame's lines beyond the exposure and beyond the window.
  uint32_t shutterLines = 52, frameMargin = 92;
  // Region 0's width register at the whole window; a region's left edge
  // counted from this many pixels before the sensor, its bottom row from
  // this far row; the last region read this many columns wider.
  uint16_t regionWidth = 0x0AA0;
  uint16_t regionLeftBias = kRegionLeftBias, regionFarRow = kRegionFarRow, lastRegionColumns = 0;
  uint32_t startBaseLine = 0;  // the line's base before the first start (0: startLine)
};
inline constexpr SensorSize k2048Sensor = {2048, 1536, 860, 489, 2048, 1536, 1528, 1528};

// Frame and shutter lengths made even: as the board does (the later board
// both, the cooled one neither), none, or the frame length only.
enum class Evens : uint8_t { kOfBoard, kNone, kFrame };
// Where the start-up's trigger burst sends exposure and gain again: as the
// board does (the later board after the burst and after the source, the
// cooled one after the burst), after the burst only, or after the source only.
enum class ExposeAgain : uint8_t { kOfBoard, kAfterBurst, kAfterSource };

// A TEC block switched through its power register: the fan, drive and
// limit (with the limit's value) set up before it is powered, the TEC's and
// the fan's off registers, the target and the voltage (read latched).
struct BoardTec {
  uint16_t power, fan, drive, limit, limitValue, off, fanOff;
  uint16_t target, voltage;
};
// The cooled board's own block.
inline constexpr BoardTec kCooledTec = {cooled::kPower,    cooled::kFanOn,         cooled::kTecSetUp,
                                        cooled::kTecLimit, cooled::kTecLimitValue, cooled::kTecOff,
                                        cooled::kFanOff,   cooled::kTecTarget,     cooled::kTecVoltage};

// `t` as the I/O-line board's cooler: a failing set-up write returned (and
// the TEC left unpowered) where `reportsFailures`, the target as given after
// 20 ms, the fan on or off, the voltage read latched; no heater of its own;
// the thermometer is the sensor's.
constexpr IoLineCoolerDesc CoolerOf(const BoardTec& t, bool reportsFailures) {
  IoLineCoolerDesc d = OwnBlockCooler({t.power, t.fan, t.drive, t.limit, t.limitValue, t.off, t.fanOff, t.target, 0},
                                      t.voltage, reportsFailures);
  d.block.fan = IoCoolerFan::kOnOff;
  return d;
}

// What the two boards differ in.
struct Board {
  SonyIoSensor io;  // the open's chip check and the sequencer's registers
  // Every list as bulk records (and 4096 bytes of frame overhead, the frame
  // memory's size by pixel format, even frame and shutter lengths, the
  // faster clock), or pair lists and single writes.
  bool records;
  bool cooled;  // the TEC, fan, sharpening, denoise and temperature echo
  double tickMHz;
  // The board's window: width (in units of 4), height, left, top; the left
  // edge's offset by resolution.
  uint16_t cropWidth, cropHeight, cropLeft, cropTop;
  uint16_t cropLeftOffset[2];
  uint16_t binnedReadout;  // the board's switch of the binned readout
  // The sensor's identity check at start-up, from this firmware version on:
  // the two registers whose 10 bits read kSensorCheckValue.
  uint16_t checkFromVersion, checkLow, checkHigh;
  // The temperature's low and high registers.
  uint16_t temperatureLow, temperatureHigh;
  uint16_t readoutHigh;      // the readout time's high word
  uint32_t burstExposureUs;  // the short exposure of the trigger-flush burst

  // What the boards of the 2560 x 2048 sensor (swir_sony_5240.h) do
  // otherwise; the defaults are the two boards below.
  const SensorSize* sensor = &k2048Sensor;
  const RegRow* setUp = kSetUp;
  uint16_t setUpRows = static_cast<uint16_t>(std::size(kSetUp));
  RegRow startTail = Unknown(0);  // a row after the start table's (none)
  // The identity read at start-up: (high << 8 | low) & checkMask.
  uint16_t checkMask = 0x3FF, checkValue = kSensorCheckValue;
  // The fast link's full-resolution line at 8 bits and at more.
  uint32_t narrowLine = 489, wideLine = 800;
  // The later board: the faster sensor clock there is (0x1F02), and a frame
  // memory laid out by pixel format (0xEF00, packed samples, the transfer's
  // third word) rather than by bit depth.
  bool overclock = true;
  double fastLineMHz = kFastLineMHz;
  uint32_t fastFrameClock10 = kFastFrameClock10;
  bool memoryByFormat = true;
  Evens evens = Evens::kOfBoard;
  // The burst's exposure when a trigger mode is entered (0: burstExposureUs).
  uint32_t switchBurstUs = 0;
  ExposeAgain startExposes = ExposeAgain::kOfBoard;
  // The later board's software mode: its burst without the 30 ms, then 10 ms
  // after the flush; and its restart (trigger 0) without the first flush, the
  // enable off for 10 ms.
  bool settlesAfterFlush = false, shortRestart = false;
  // The cooled board waits its 10 ms before the start-up rather than after
  // the four rows.
  bool pauseFirst = false;
  // The start-up goes on past a failing single write, readout or black level.
  bool lenientStartUp = false;
  // A TEC block of the later board's own (the cooled board's is its own
  // block), the temperature told to the board in `temperatureEcho` (0: the
  // cooled board's twice, else none), and the later board's denoise.
  const BoardTec* tec = nullptr;
  uint16_t temperatureEcho = 0;
  bool boardDenoise = false;

  // What the cooled board of the 1280 x 1024 sensor (atr3swir01310kmb.h)
  // does otherwise; the defaults are the boards above.
  uint8_t holdOn = sensor::kHoldOn, holdOff = sensor::kHoldOff;
  uint8_t triggerTimingBase = sensor::kTriggerTimingBase;
  uint16_t armSettleMs = 5;          // after the trigger switch, before its sequence ends
  const RegRow* prelude = kPrelude;  // four rows
  const RegRow* start = kStart;      // the start table, the stream at its end
  uint16_t startRows = static_cast<uint16_t>(std::size(kStart));
  bool blackLevelAtStart = true;  // the start-up ends with the black level
  // The sensor's bit-depth set (`depthRows` rows for 8 bits, then as many
  // for wider samples) written at start-up and, in standby, with the
  // sample width; null: none.
  const RegRow* depthSets = nullptr;
  uint16_t depthRows = 0;
  uint8_t blackLevelOffset = 0;    // 8-bit black level: level + this (0: level x 16)
  bool latchedTemperature = true;  // the temperature latched before its read
  uint16_t fitRegister = 0;        // the anti-shutter's fit flag with every exposure (0: none)
  uint16_t sequencerFit = 0;       // the sequencer entry's fit flag (0: none)
  // The pair board's overclock switch (0: none), taken at any bit depth,
  // from this firmware word on; the trailer then counts the sensor's clock.
  uint16_t clockSwitch = 0, clockFromVersion = 0;
  bool ticksAtSensorClock = false;
  uint32_t slowLine = 5774, slowBinnedLine = 2762;  // the slow link's line at 8 bits
  uint32_t fastBinnedLine = 489;                    // the fast link's binned line (0: as unbinned)
  uint16_t cropTopRows[2] = {kCropTopRows, kCropTopRows};
  uint16_t regionsCropLeft = 0;        // the board's left edge of the regions' window
  uint8_t roiAlign[4] = {8, 4, 8, 4};  // the regions' alignments
  // The identity read as the model number ((high & 0x7F) << 3) + (low >> 5
  // & 7) rather than ten bits.
  bool modelNumberCheck = false;
  uint32_t moreCaps = 0;
  bool stopAsFanOff = false;  // the stop powers down as the fan's level 0, 20 ms after the standby

  // What the cooled board of the 640 x 512 sensor (swir_sony_640.h) does
  // otherwise; the defaults are the boards above.
  uint16_t startDepthRows = 0;  // rows of the bit-depth set the start-up writes (0: depthRows)
  // The board's low-noise switch (0: none), written at start-up and by the
  // low-noise setting; from firmware word `lowNoiseFromVersion` on, low
  // noise reads the sensor out with the wide samples' set and line.
  uint16_t lowNoiseSwitch = 0, lowNoiseFromVersion = 0;
  // With ticksAtSensorClock: from this firmware word on the trailer counts
  // the board's own clock (tickMHz) instead (0: never).
  uint16_t boardTicksFromVersion = 0;
  // The TEC's switch reports its first failing write (a block whose set-up
  // failed left unpowered) rather than S_OK.
  bool tecReportsFailures = false;
  // Trigger 0 starts the stream again (legacy step 3) after a failing step
  // of its re-arm, then reports the failure.
  bool restartResumes = false;
  // An exposure or sequencer entry reached before the frame rate is set
  // (a trigger mode's burst before the first start) timed at the fastest
  // rate rather than with no frame period.
  bool zeroRateAsFastest = false;

  // What the later board of the 1280 x 1024 sensor (mtr3swir01310kma.h)
  // does otherwise; the defaults are the boards above.
  uint16_t startUpMs = 10;           // the record board's wait before its start-up's first writes
  RegRow beforeStream = Unknown(0);  // a record before the start table's stream (none)
  // The start-up's sensor check: below checkFromVersion the frame memory
  // flushed instead (its result the start-up's).
  bool flushBelowCheck = false;
  bool zeroLinesAsOne = false;  // an exposure shorter than half a line counts as one line
  // Trigger modes primed by one record list (the line at its base and the
  // shortest frame for two or three frames of 50 ticks, then the line
  // again) rather than the short exposure's burst; the sensor's trigger
  // switched on only when leaving video mode; a trigger count of 0 switches
  // the sensor's trigger off and on 50 ms apart.
  bool primedTrigger = false;
  uint16_t primeMs = 15;
  uint16_t regionsCropTop = 0;  // the regions' window's top rows (0: cropTopRows[0])
  uint16_t stopMs = 0;          // the wait after the stop's standby
  // A mechanical shutter's register (0: none), closed by the open; from
  // version word `shutterFromVersion` on the capability is told and a frame
  // whose trailer's first byte is not 0 is flagged.
  uint16_t shutter = 0, shutterFromVersion = 0;

  // What the later board of the 640 x 512 sensor (mtr3swir00330kma.h)
  // does otherwise; the defaults are the boards above.
  // The start-up's wait, sample width, standby and clock switch as one
  // record list (its failure the start-up's) rather than single writes.
  bool startUpAsRecords = false;
  // The sensor check skipped from version word `checkUntilVersion` on (0:
  // never) and at exactly `checkSkipVersion` (0: none).
  uint16_t checkUntilVersion = 0, checkSkipVersion = 0;
  // On a primed board, trigger 0 re-arms the board's trigger enable (off
  // and on 10 ms apart with the stream paused) rather than the sensor's
  // trigger; once paused every step runs, the first failure returned.
  bool enableRestart = false;
};

constexpr SonyIoSensor IoOf(const BoardChipCheck& open, const SequencerRegs& sequencer) {
  SonyIoSensor s;
  s.open = open;
  s.sequencer = sequencer;
  return s;
}

// The cooled board: chip 0x992A in 0xFFFF every 100 ms, then the version
// byte and the firmware word from 0xFEFF.
inline constexpr Board kCooledBoard = {
    IoOf({0xFFFF, 0x992A, 100, 0, true, 0xFEFF, false, true},
         {ioboard::kSequencerGain, ioboard::kSequencerTimeHigh, ioboard::kSequencerTimeLow}),
    false,
    true,
    100.0,
    ioboard::kCropWidth,
    ioboard::kCropHeight,
    ioboard::kCropLeft,
    ioboard::kCropTop,
    {0, 0},
    ioboard::kLineLength,
    0x0101,
    0x1815,
    0x1816,
    0x1A90,
    0x1A91,
    ioboard::kFramePeriodHigh,
    50};

// The later board: chip 0x992B in 0xFF00, the firmware word from 0xFE00.
inline constexpr Board kRecordBoard = {
    IoOf({0xFF00, 0x992B, 100, 0, true, 0xFE00, false, true}, {0xEC43, 0xEC44, 0xEC46}),
    true,
    false,
    110.0,
    0x0800,
    0x0900,
    0x0A00,
    0x0B00,
    {4, 1},
    ioboard::kBinning,
    0x0101,
    0x1315,
    0x1316,
    0x1490,
    0x1491,
    ioboard::kFramePeriodHighLater,
    10};

// The boards' trigger counts as the board runs them.
namespace triggercounts {
namespace ts = triggerstep;
inline constexpr RegRow kEnableOff[] = {{ioboard::kSensorTrigger, 0}};
inline constexpr RegRow kEnableOn[] = {{ioboard::kSensorTrigger, 1}};
inline constexpr RegRow kEndless[] = {{ioboard::kTriggerCount, 0xFFFF}};
// A burst in the I/O part's count (0xFFFF: frames without end), released
// at once by the board's pulse when software triggers are taken; the first
// failure ends it.
inline constexpr TriggerStep kBurst[] = {ts::IoFrames(), ts::ForSoftware(ts::Pulse()), ts::Done()};
inline constexpr TriggerStep kEndlessBurst[] = {ts::Writes(kEndless), ts::ForSoftware(ts::Pulse()), ts::Done()};
// The cooled board's re-arm: the stream halted, 10 ms, the board's trigger
// enable off, 10 ms, on, the memory flushed, the stream started, 10 ms. The
// first failure ends it; on the boards whose re-arm resumes the stream is
// started again after it all the same.
inline constexpr TriggerStep kEnableRestart[] = {ts::Halt(),   ts::Wait(10),          ts::Writes(kEnableOff),
                                                 ts::Wait(10), ts::Writes(kEnableOn), ts::Flush(),
                                                 ts::Resume(), ts::Wait(10),          ts::Done()};
inline constexpr TriggerStep kEnableRestartResuming[] = {ts::Halt(),
                                                         ts::Wait(10),
                                                         ts::Writes(kEnableOff),
                                                         ts::Wait(10),
                                                         ts::Writes(kEnableOn),
                                                         ts::Flush(),
                                                         ts::Always(ts::Resume()),
                                                         ts::Wait(10),
                                                         ts::Done()};
// A primed board's re-arm: the stream paused, the sensor's trigger off,
// 50 ms, on, the memory flushed, the stream let go, 10 ms. Every step runs,
// so the stream is let go whatever failed; the first failure is returned.
inline constexpr TriggerStep kPrimedRestart[] = {ts::Paused(), ts::SensorOff(), ts::Wait(50), ts::SensorOn(),
                                                 ts::Flush(),  ts::Unpaused(),  ts::Wait(10)};
// The record boards' counts through their trigger path, restarted as each
// says.
inline constexpr TriggerStep kPathLettingGo[] = {ts::RestartPath(triggerpath::kLettingGo)};
inline constexpr TriggerStep kPathPlain[] = {ts::RestartPath(triggerpath::kPlain)};
inline constexpr TriggerStep kPathFlushed[] = {ts::RestartPath(triggerpath::kFlushed)};

inline constexpr SingleFrameTrigger kPairs =
    CountsOnly(0, StepsOf(kBurst), StepsOf(kEndlessBurst), StepsOf(kEnableRestart));
inline constexpr SingleFrameTrigger kPairsResuming =
    CountsOnly(0, StepsOf(kBurst), StepsOf(kEndlessBurst), StepsOf(kEnableRestartResuming));
inline constexpr SingleFrameTrigger kPairsPrimed =
    CountsOnly(0, StepsOf(kBurst), StepsOf(kEndlessBurst), GoingOn(kPrimedRestart));
inline constexpr SingleFrameTrigger kRecordsLettingGo = CountsOnly(0, StepsOf(kPathLettingGo));
inline constexpr SingleFrameTrigger kRecordsPlain = CountsOnly(0, StepsOf(kPathPlain));
inline constexpr SingleFrameTrigger kRecordsFlushed = CountsOnly(0, StepsOf(kPathFlushed));
inline constexpr SingleFrameTrigger kRecordsPrimedPlain =
    CountsOnly(0, StepsOf(kPathPlain), {}, GoingOn(kPrimedRestart));
inline constexpr SingleFrameTrigger kRecordsPrimedFlushed =
    CountsOnly(0, StepsOf(kPathFlushed), {}, GoingOn(kPrimedRestart));
}  // namespace triggercounts

// The counts of `b`: 0xFFFF frames without end, 0 the re-arm (a primed
// board's sensor trigger off and on, unless its re-arm is the enable's),
// any other count a burst.
constexpr const SingleFrameTrigger* TriggerCountsOf(const Board& b) {
  namespace tc = triggercounts;
  const bool primed = b.primedTrigger && !b.enableRestart;
  if (b.records && b.enableRestart) return &tc::kRecordsLettingGo;
  if (b.records && b.shortRestart) return primed ? &tc::kRecordsPrimedPlain : &tc::kRecordsPlain;
  if (b.records) return primed ? &tc::kRecordsPrimedFlushed : &tc::kRecordsFlushed;
  if (primed) return &tc::kPairsPrimed;
  return b.restartResumes ? &tc::kPairsResuming : &tc::kPairs;
}

// The sensor's thermometer as the board reads it: latched first where the
// board says so (its latch register 0x32, then 0x33), the 12-bit count of
// eighths of a degree in the board's two registers, the tenths told to the
// cooled board twice (its cooler loop takes the second) or once to an echo
// register of the board's own.
constexpr SensorThermometer ThermometerOf(const Board& b) {
  SensorThermometer t;
  if (b.latchedTemperature) {
    t.latch[0] = Sen(sensor::kTemperatureLatch, sensor::kLatchFirst);
    t.latch[1] = Sen(sensor::kTemperatureLatch, sensor::kLatchSecond);
    t.latchRows = 2;
  }
  t.low = b.temperatureLow;
  t.high = b.temperatureHigh;
  t.count = SensorThermometerCount::kEighths;
  t.echo = b.cooled ? cooled::kTemperatureEcho : b.temperatureEcho;
  t.echoes = b.cooled ? 2 : b.temperatureEcho ? 1 : 0;
  return t;
}

// The I/O-line board's description of `b`: its open and sequencer, its
// lists, the sequencer's mode as given, the logic version the open read,
// I/O ticks at 50 MHz and the trailer's clock, the cooler of its TEC block
// (the later board's own, or the cooled board's), its trigger counts; the
// sensor runs the rest of the board's sequences.
constexpr SonyIoBoardDesc IoBoardOf(const Board& b) {
  SonyIoBoardDesc d{};
  d.sensorThermometer = ThermometerOf(b);
  d.singleFrame = TriggerCountsOf(b);
  d.io = b.io;
  d.lists = b.records ? IoListForm::kRecords : IoListForm::kPairs;
  d.sequencerModeAsGiven = true;
  d.storedVersion = true;
  d.clockMHz = kIoMHz;
  d.tickMHz = b.tickMHz;
  const BoardTec* tec = b.tec ? b.tec : b.cooled ? &kCooledTec : nullptr;
  if (tec) d.cooler = CoolerOf(*tec, b.tecReportsFailures);
  return d;
}

}  // namespace swirsony

// The generic camera on the I/O-line board of either board's description
// with its sensor (common/sony_io_cameras.cpp).
ICam* NewSwirSonyCamera(const swirsony::Board& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                        const CamModel* model);

template <const swirsony::Board& kBoard>
inline constexpr auto SwirSonyFactory = DescribedModel<NewSwirSonyCamera, kBoard>;

// The short-wave-infrared Sony sensors' boards (2048 x 1536 and 2560 x
// 2048): the chip and the firmware word where the board keeps them, the
// sensor's identity its start-up checks, the crop (units of 4), the
// sensor's line length (2 bytes from 0x02D8) and frame length (3 bytes from
// 0x02D4) at 74.25 MHz and its shutter (3 bytes from 0x0440, counted back
// from the frame's end), or a later board's faster clock while 0x1F02 is
// set, its packed 12-bit samples while its frame memory's format is, up to
// eight sensor regions a frame (the mask at 0x0304, region i from 0x0320 +
// 8i); I/O ticks at 50 MHz.
template <const vantrel::modelrows::Model& kEntry, const vantrel::swirsony::Board& kBoard>
constexpr SimProfile SwirSonyProfile() {
  namespace ss = vantrel::swirsony;
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  constexpr vantrel::ModelSlot kSecond = kEntry.Row(true);
  constexpr const vantrel::BoardChipCheck& kOpen = kBoard.io.open;
  // The latest firmware word any of the board's features waits for.
  constexpr uint16_t kVersion = std::max({kBoard.clockFromVersion, kBoard.checkFromVersion, kBoard.lowNoiseFromVersion,
                                          kBoard.boardTicksFromVersion, kBoard.shutterFromVersion});
  constexpr const ss::SensorSize& kSensor = *kBoard.sensor;
  constexpr uint16_t kCheck[2] = {
      static_cast<uint16_t>(kBoard.modelNumberCheck ? (kBoard.checkValue & 7) << 5 : kBoard.checkValue & 0xFF),
      static_cast<uint16_t>(kBoard.modelNumberCheck ? kBoard.checkValue >> 3 : kBoard.checkValue >> 8)};
  SimProfile m = SonyBoardProfile(kRow.pid[0], kSecond.pid[0])
                     .Chip(simchip::kBoard, kOpen.reg, kOpen.id)
                     .Versions(56, kOpen.fpgaVersionRegister == 0xFE00 ? kVersion : 0)
                     .Sensor(kBoard.sensor->width, kBoard.sensor->height, true, 12)
                     .Trailer(68)
                     .Crop(kBoard.cropWidth, kBoard.cropHeight, 4)
                     .BulkTarget(vantrel::kBoardTarget)
                     .SensorTiming(static_cast<uint32_t>(ss::kLineMHz * 1000 + 0.5), ss::sensor::kLineLength, 2,
                                   ss::sensor::kFrameLength, 3)
                     .SensorShutter(ss::sensor::kSimShutter)
                     .IoUnit(0xEC00, kStrobeOutput, static_cast<uint32_t>(ss::kIoMHz * 1000), 0xEE00)
                     .Gate(0)
                     .Regions(ss::sensor::kRegionMask, ss::sensor::kRegion, kSensor.regionLeftBias,
                              kSensor.regionFarRow, ss::kLastRegionTail)
                     .RegionTailColumns(kSensor.lastRegionColumns)
                     .Preset({kBoard.checkLow, kBoard.checkHigh}, kCheck);
  if (kOpen.fpgaVersionRegister != 0xFE00) m = m.VersionWord(kOpen.fpgaVersionRegister, kVersion);
  if (kBoard.records && kBoard.overclock)
    m = m.FastClock(ss::kFastClock, static_cast<uint32_t>(kBoard.fastLineMHz * 1000 + 0.5));
  if (kBoard.records && kBoard.memoryByFormat) m = m.PackedAt(ss::kMemoryFormat, ss::kMemoryPacked);
  if (kBoard.clockSwitch) {
    m = m.FastClock(kBoard.clockSwitch, static_cast<uint32_t>(kBoard.fastLineMHz * 1000 + 0.5));
    // The board's own clock from the firmware that counts it on.
    constexpr uint32_t kSensorKHz = static_cast<uint32_t>(ss::kLineMHz * 1000 + 0.5);
    if (kBoard.ticksAtSensorClock && kBoard.boardTicksFromVersion)
      m = m.Ticks(static_cast<uint32_t>(kBoard.tickMHz * 1000 + 0.5), kBoard.boardTicksFromVersion, kSensorKHz);
    else if (kBoard.ticksAtSensorClock)
      m = m.Ticks(kSensorKHz);
    if (kBoard.ticksAtSensorClock)
      m = m.FastTicks(kBoard.clockSwitch, static_cast<uint32_t>(kBoard.fastLineMHz * 1000000 + 0.5));
  }
  return m;
}

}  // namespace vantrel
