// The I/O-line boards whose sensors run on a clock near 74 MHz: their
// constants and IoBoard74Desc, what the boards do differently. A model on
// one of these boards is an IoBoard74Desc and a catalogue entry; the
// generic camera runs it (models/common/io_board_74.cpp), with the Sony
// I/O-line board and the board's steps of board/board74_board.h and the
// sensor of models/common/board74_sensor.h. Description data and pure
// formulas only.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "base/hresult.h"
#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/boards/io_board.h"
#include "models/boards/latched_thermometer.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "models/core/sim_boards.h"

namespace vantrel {

class CSonyCmos;
struct CamModel;
struct ICam;

namespace board74 {

constexpr double kSensorClockMHz = 74.0371;
constexpr uint64_t kFrameClock10 = 740371000;  // the sensor clock in 0.1 Hz
constexpr double kIoClockMHz = 50.0;
constexpr uint32_t kOffsetUs = 5;             // the exposure's fixed part
constexpr uint32_t kFrameExtra = 12;          // frame lines beyond a long exposure
constexpr uint32_t kLongestFrame = 0xFFFFFF;  // 24 bits of frame length
constexpr uint16_t kTemperatureRegisters[6] = {0x1007, 0x8831, 0x1007, 0x8830, 0x128A, 0x128B};

// The sensor's timing registers behind the bridge (page << 8 | register),
// each value in bytes from the register named on, low byte first: the
// frame length in lines, the line length in clocks, the shutter in lines
// counted back from the frame's end.
namespace sensor {
constexpr uint16_t kFrameLength = 0x02D4;
constexpr uint16_t kLineLength = 0x02D8;
constexpr uint16_t kShutter = 0x0440;
constexpr uint8_t kFrameLengthBytes = 3, kLineLengthBytes = 2, kShutterBytes = 3;
// Where the simulator reads the exposure back: the frame less the shutter.
inline constexpr SimShutter kSimShutter = {kShutter, kShutterBytes, {true, 0}, false};
}  // namespace sensor

// The sensor's clocks at start-up, then 10 ms.
inline constexpr RegRow kClockSetup[] = {Page(4, 0x20, 0x50), Page(4, 0x21, 0x16), Page(4, 0x24, 0x50),
                                         Page(4, 0x25, 0x16), Pause(10)};

// Byte `byte` of `value` written to the sensor's register `reg` + `byte`.
constexpr RegRow SensorByte(uint16_t reg, uint32_t value, uint8_t byte) {
  return Page(static_cast<uint8_t>(reg >> 8), static_cast<uint8_t>((reg & 0xFF) + byte),
              static_cast<uint8_t>((value >> (8 * byte)) & 0xFF));
}

// A board with its chip identifier in 0xFF00 and its FPGA version in 0xFE00.
constexpr SonyIoSensor Sensor(uint16_t chip) {
  SonyIoSensor s;
  s.open = {0xFF00, chip, 100, 0, true, 0xFE00, false};
  s.bracket = 0x34;
  s.roi = {16, 4, kAllResolutions, 0, 0, 256, 32, false};
  s.sequencer = {0xEC43, 0xEC44, 0xEC46};
  return s;
}

// Microseconds in I/O ticks (at most 32 bits).
inline uint32_t Ticks(double us) {
  const double t = std::trunc(us * kIoClockMHz);
  return t >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(t);
}

// Exposure lines at `line` clocks a line, rounded, at least 1 (a count past
// 32 bits counts as none).
inline uint32_t ExposureLines(uint32_t us, uint32_t line, double clockMHz = kSensorClockMHz) {
  const double n = std::floor(double(us) * clockMHz / line + 0.5);
  return std::max<uint32_t>(n >= 4294967296.0 ? 0 : static_cast<uint32_t>(n), 1);
}

// The rows of a readout mode that sets the sensor's binning: sensor 02:3C,
// 04:30 and 04:00.
struct Readout74 {
  uint8_t mode, drive, timing;
};

}  // namespace board74

// A line clock in 0.1 Hz, rounded.
constexpr uint64_t FrameClock10Of(double clockMHz) { return static_cast<uint64_t>(clockMHz * 1e7 + 0.5); }

struct IoBoard74Desc {
  bool later;  // the single-write forms of ITCMOS07040KMA's board
  SonyIoSensor sensor;
  uint16_t fullWidth, fullHeight;
  uint32_t line;                            // initial line length
  uint32_t binnedShutterMargin;             // full resolution: 12
  uint32_t minFrameMargin, minFrameBinned;  // binned 0: the window's height + margin too
  uint32_t periodMargin, periodBinned;      // frame-period lines
  uint16_t linkLine[2][2];                  // [high bit depth][resolution]
  uint16_t slowLine[2];                     // [resolution], doubled in high bit depth
  uint16_t binnedCropLeft, binnedCropTop, fullCropLeft, fullCropTop;
  uint8_t modeRows[2][2];  // [resolution] sensor 02:E2, 02:E3
  const RegRow* main;
  uint16_t mainCount;
  uint8_t setupLevel = 0x01;          // sensor 04:04, 06:44 and 06:45 of the set-up
  bool binning = true;                // a binned resolution, switched by board register 0x0400
  bool windowFromRight = false;       // at full resolution the sensor's x offset from the right edge, y from the top
  bool pulseAsWrites = false;         // the start's software pulse as three single writes
  uint8_t triggerCode = 0x31;         // sensor 04:30 in video mode (+2 in trigger mode)
  uint8_t setupLevel645 = 0;          // sensor 06:45 of the set-up when it differs (0: the set-up level)
  uint8_t fullModeCode = 0x00;        // sensor 02:3C at full resolution
  bool switchOnEveryTrigger = false;  // software and external trigger switch the sensor from any mode
  bool applyAsAsked = false;          // the bandwidth reaches the precise rate only when asked
  bool capsFromBoard = false;         // capabilities 0x10000 and 0x20000 from the catalogue and board
  double clockMHz = board74::kSensorClockMHz;  // the sensor's line clock
  uint16_t exposureHigh = ioboard::kExposureHigh, exposureLow = ioboard::kExposureLow;
  // The shutter of an exposure longer than the frame by readout, which is
  // also the lines the frame keeps beyond it (0: the board's 12 lines with
  // binnedShutterMargin at full resolution).
  uint8_t longShutter[2] = {0, 0};
  uint32_t startExposureUs = 100;     // the start's software-triggered frame
  uint16_t rearmMs = 1;               // a re-armed trigger: between the count and the sensor's switch
  bool rearmSettles = true;           // the re-arm waits 10 ms after pausing and after resuming
  bool windowFromTop = false;         // the sensor's rows counted from the top at full resolution too
  bool packetWordsHigh = false;       // the packet word count's high word in 0x5E00 (later boards)
  bool pulseFailureReported = false;  // a burst's failed software pulse is the trigger's result
  bool lineFailureReported = false;   // a failed line-length write is the bandwidth's result
  bool rowPackets = false;            // the frame memory's packets counted per row, as the first boards do
  double strobeClockMHz = 0;          // the line clock the strobe delays are derived at; 0: the sensor's
  // The board's ISP also sends RGB888 (board 0x1F01 = 1), its demosaic set
  // to this method at start-up; 0: raw frames only.
  uint8_t rgbDemosaic = 0;
  bool floorInTest = false;  // a long exposure reaches the frame less the mode's shutter floor
  // Resolution 1 bins in the sensor or skips, as the camera's skip setting
  // says: the mode's readout rows (full, binned, skipped), the board's crop
  // offsets and the shortest frame's margin when the sensor bins.
  bool binOrSkip = false;
  board74::Readout74 readout[3] = {};
  uint16_t sensorBinnedCropLeft = 0, sensorBinnedCropTop = 0;
  uint32_t minFrameSensorBinned = 0;
  // The shortest frame and the full-speed line before the first bandwidth
  // step sets them (0: the full window's shortest frame, the initial line).
  uint32_t firstMinFrame = 0, firstBaseLine = 0;
  // A failed list of the sensor's trigger switch ends the switch with its
  // failure (else the release and the board's switch follow regardless).
  bool triggerListReported = false;
  // The strobe's width is written after each exposure even when its delay
  // failed, and its result is the exposure's (else a failed delay ends there).
  bool widthAfterFailedDelay = false;
  // The board's exposure offset register in its ticks where it is not the
  // fixed part's (0: the fixed part in ticks).
  uint16_t offsetTicks = 0;
  // Lists go as register pairs (request 0xDA) instead of bulk records.
  bool pairLists = false;
  // The readout modes' codes where the binned mode is not sensor 02:3C =
  // 0x11 with board 0x0400 = 1: 02:3C of the binned mode, and board 0x0400
  // = 1 at full resolution (0 binned).
  uint8_t binnedModeCode = 0x11;
  bool fullModeSelected = false;
  // The board's readout register takes what is left of the readout after
  // the exposure, at least these lines of the mode [binned] (0: the whole
  // frame period); the binned frame period then counts the window's rows
  // + periodMargin too; the exposure's trace then names its board ticks.
  uint8_t readoutTail[2] = {0, 0};
  // Rows beyond the window that bound the triggered frame rate (0: the frame
  // period's).
  uint32_t triggerRateMargin = 0;
  // The host's strobe delays kept and derived from each exposure (else they
  // go to the I/O part as set, and the next exposure writes its own).
  bool keptStrobes = true;
  // The board's processor (colour cameras of the single-list boards): set up
  // with this demosaic method at the end of start-up, off for a still taken
  // with the still's option, its two offset words listed; 0: none.
  uint8_t ispDemosaic = 0;
  // The start's wake-up one list without its wait, then the wait, the
  // release, the mode and the stream as one list (else the wait ends the
  // wake-up's list and the rest are single writes).
  bool startEndList = false;
  // The stream stopped and started again (the legacy initialisation's steps
  // 0 and 3) around a trigger switch and a re-arm, where the board has no
  // pause.
  bool stopsStream = false;
  // A burst's software pulse as a table of three single writes, its failure
  // the trigger's result.
  bool pulseAsTable = false;
  // Where the packet layout goes: the tail and packets a row, the frame's
  // packets.
  uint16_t packetTailRegister = ioboard::kPacketTail, packetsRegister = ioboard::kPackets;
  // The sensor's own thermometer where it is not the board's (none: the
  // board's registers).
  HRESULT (*thermometer)(CSonyCmos&, int16_t*) = nullptr;
  // The trailer's ticks a microsecond where they are not the board's (0: the
  // board's).
  double trailerTickMHz = 0;
  // Capabilities the board offers from its stored FPGA version
  // `versionCapsFrom` on (0: none).
  uint32_t versionCaps = 0;
  uint16_t versionCapsFrom = 0;
  // A re-arm that sets the burst back to one frame on the earlier boards too
  // and waits `rearmSettleMs` after the sensor's return (-1: the board's
  // wait, none on the later boards and 1 ms on the earlier).
  bool rearmClearsBurst = false;
  int16_t rearmSettleMs = -1;
  // The sequence time stamp's mode register (its low byte; 0: none).
  uint16_t seqTimestamp = 0;
  // The trigger switch and re-arm stop and start the stream (the legacy
  // initialisation's steps 0 and 3) though the board's other holds pause.
  bool stepsStopStream = false;
  // A trigger mode beyond external is released as software and external are.
  bool otherModeReleases = false;
  // A burst's software pulse as one pair list (request 0xDA) though the
  // board's lists are records.
  bool pulseAsPairs = false;
  // Sharpening and denoise as the board's filter rows in a pair list (else
  // the camera's answers).
  bool filtersAsPairs = false;
  // Back in video mode the sensor runs free after an exposure of these
  // microseconds, and 10 ms later the exposure, the flush and the stream's
  // release follow (0: the flush and release first).
  uint32_t videoStepUs = 0;
  // Capabilities the sensor adds to the board's word (its low-power mode,
  // HDR K/B) on every board version.
  uint32_t sensorCaps = 0;
  // The sensor's own trigger mode beyond external (0: none): its switch rows
  // sent as records, then the flush, 10 ms and the stream's release.
  uint8_t selfTriggerMode = 0;
  const RegRow* selfTriggerRows = nullptr;
  uint8_t selfTriggerCount = 0;
  // The trailer's ticks a microsecond from FPGA version `laterTickFrom` on
  // (0: trailerTickMHz on every version).
  uint16_t laterTickFrom = 0;
  double laterTickMHz = 0;
  // The sensor's thermometer latched through the bridge, its count in a
  // board register (count 0: `thermometer` or the board's registers). A
  // failed request is the result and leaves the temperature as it was;
  // without a place for it the count is read all the same.
  LatchedThermometer latchedThermometer = {};
  // The sensor's trigger switch of the earlier boards settles this long
  // before its list (a pause that leads the list; 0: none).
  uint16_t triggerLeadMs = 0;
  // The start step's stream write where it is not the board's (the earlier
  // boards write it and stop at its failure; the later count a failed
  // trigger source and do not look at the write): none, with the earlier
  // boards' trigger source; or the later boards' form.
  enum class StreamStart : uint8_t { kBoards, kNone, kLaterForm };
  StreamStart streamStart = StreamStart::kBoards;
  // The earlier boards' start-up end out of standby where it is not the
  // run, release and run timer: these rows, as one list (its failure the
  // start-up's), or as single writes not looked at before the board's
  // processor (none: the board's).
  RowTable runRows = {nullptr, 0};
};

// The 1600 x 1100 sensor (chip 0x425A and its kin) on the 74.0371 MHz board,
// its window counted from the right edge, 640 clocks a line on a fast link
// (3200 on USB 2.0, doubled at 16 bits).
constexpr IoBoard74Desc Sensor1760Board(uint16_t chip, uint32_t periodMargin, const RegRow* main, uint16_t mainCount) {
  IoBoard74Desc d = {true,
                     board74::Sensor(chip),
                     1600,
                     1100,
                     640,
                     12,
                     76,
                     0,
                     periodMargin,
                     0,
                     {{640, 640}, {640, 640}},
                     {3200, 3200},
                     0,
                     0,
                     1,
                     0x22,
                     {{0x0C, 0x0C}, {0x0C, 0x0C}},
                     main,
                     mainCount};
  d.setupLevel = 0x02;
  d.binning = false;
  d.windowFromRight = true;
  return d;
}

// The generic camera running `board` (defined once, in models/common/io_board_74.cpp).
ICam* NewIoBoard74Camera(const IoBoard74Desc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model);

// The catalogue factory of a model that is its description.
template <const IoBoard74Desc& kDescription>
inline constexpr auto IoBoard74Factory = DescribedModel<NewIoBoard74Camera, kDescription>;

// The timing members of the boards and sensors that the rows below name.
constexpr vantrel::SimLines Board74Lines(double clockMHz) {
  namespace sensor = vantrel::board74::sensor;
  return {static_cast<uint32_t>(clockMHz * 1000 + 0.5), sensor::kLineLength, sensor::kLineLengthBytes,
          sensor::kFrameLength, sensor::kFrameLengthBytes};
}

// ITCMOS01760KMC/KPB on the two later board revisions: chip 0x432A in board register 0xFF00,
// the 1600 x 1100 sensor behind the bridge taking pair lists (request 0xDA) and records, crop at
// 0x0800 (units of 4)/0x0900, 68-byte trailer, lines of 74.0371 MHz, I/O ticks at 50 MHz;
// feature byte 56, the FPGA version word 0x0300 on the earlier revision, 0x0802 on the later
// (whole-frame packets); the earlier colour board's crop width counts one unit more than the
// frame.
constexpr SimProfile Board432aProfile(uint16_t product, uint16_t second, bool mono, uint16_t version,
                                      uint8_t cropExtra = 0) {
  return SonyBoardProfile(product, second)
      .Chip(simchip::kBoard, 0xFF00, 0x432A)
      .Versions(56, version)
      .Sensor(1600, 1100, mono, 12)
      .Trailer(68)
      .Crop(0x0800, 0x0900, 4)
      .BulkTarget(0x02BA)
      .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
      .Gate(0)
      .SensorTiming(Board74Lines(vantrel::board74::kSensorClockMHz))
      .CropWidthExtra(cropExtra);
}

}  // namespace vantrel
