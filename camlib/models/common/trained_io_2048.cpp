// The camera of the 2048 x 2048 boards that train their sensor link at every
// start and time the exposure on their I/O block (trained_io_2048_desc.h):
// the generic camera on the Sony I/O-line board with a sensor of its own,
// compiled once; a model is its description. No named rule holds it: the
// link trained and the window applied through the commit register, the
// exposure as board lines beside the I/O block's ticks, frame period and
// read-out delay, the gain as the sensor's five-bit code or its stages, the
// speed's line extra, the frame memory (or the row packets alone), the
// trigger unit armed with one short software-triggered frame (the board's
// counts, from its description). The sensor runs the board's trigger
// switch, capability word, filters,
// processor stages and, on the boards that keep them, the frame memory's
// real time in the board's place (IoSensorSteps), reads the EEPROM's
// temperature calibration for the board at every start, and writes the
// sequencer entries, the global reset and the level range's counts, and
// reads the power.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/caps.h"
#include "host/clock.h"
#include "models/board/single_frame_trigger.h"
#include "models/boards/single_frame_trigger.h"
#include "models/common/board_training.h"
#include "models/common/memory_hold_board.h"
#include "models/common/memory_hold_sensor.h"
#include "models/common/sony_io_camera.h"
#include "models/common/trained_io_2048_desc.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/board_checks.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

namespace tb = trainedboard;
namespace ti = trainedio;

constexpr uint8_t kSoftwareSource = 5;
constexpr uint8_t kHdr = 2;
constexpr uint32_t kShortFrameUs = 100;  // the exposure of the frame a trigger mode starts with
constexpr uint16_t kSharpenBelow = 526;
constexpr uint16_t kSharpen[2] = {0x4000, 0x4200};
constexpr uint16_t kDenoiseControl = 0xF800;
// The sensor's count at 0x0810 through the calibration the EEPROM records.
constexpr CalibratedThermometer kThermometer = {0x0810, ti::kCalibrationAt, ti::kCalibrationValuesAt};
constexpr uint16_t kGlobalReset = 0xEC61;
constexpr uint16_t kSeqRestHigh = 0xEC38, kSeqRestLow = 0xEC39, kSeqTicksHigh = 0xEC45, kSeqTicksLow = 0xEC46;
constexpr uint16_t kCleared = 0x8400;  // 0 at every start
// The global reset's sensor words, off and on.
constexpr uint16_t kResetWord2[2] = {0x29E6, 0xD9E6}, kResetWord0[2] = {0x7503, 0x7103};
constexpr uint16_t kStandbyValue = 1;  // the sensor's word 0 at the stop

constexpr RegRow Row(uint16_t reg, uint32_t value) { return {reg, static_cast<uint16_t>(value & 0xFFFF)}; }

// One software trigger pulse with 100 ms for its frame.
constexpr RegRow kPulseAndWait[] = {
    {ioboard::kSoftwarePulse, 0}, {ioboard::kSoftwarePulse, 1}, {ioboard::kSoftwarePulse, 0}, {0xFFFF, 100}};

namespace ts = triggerstep;
constexpr RegRow kUnitOff[] = {{ioboard::kSensorTrigger, 0}};
constexpr RegRow kUnitOn[] = {{ioboard::kSensorTrigger, 1}};
constexpr RegRow kFramesFree[] = {{tb::kRelease, 0}, {tb::kRelease, 0xFFFF}, {tb::kCommit, 1}};
constexpr RegRow kFramesHeld[] = {{tb::kRelease, 0}};
// The later board's trigger switch. Off: the trigger unit off, the memory
// flushed, frames free-running from the commit, exposure and gain again.
// On: no frames released, 1 ms, the memory flushed, the trigger unit on.
// The first failure ends each.
constexpr TriggerStep kBoardOff[] = {ts::Writes(kUnitOff), ts::Flush(), ts::Writes(kFramesFree), ts::ResendExposure(),
                                     ts::Done()};
constexpr TriggerStep kBoardOn[] = {ts::Writes(kFramesHeld), ts::Wait(1), ts::Flush(), ts::Writes(kUnitOn), ts::Done()};
constexpr TriggerSteps kBoardOffSteps = StepsOf(kBoardOff), kBoardOnSteps = StepsOf(kBoardOn);
// One frame of 100 us from the software source, then exposure and gain
// and the stored source again; every step runs, the first failure is the
// result.
constexpr TriggerStep kShortFrame[] = {ts::SoftwareSource(), ts::ShortExposure(kShortFrameUs),
                                       ts::Writes(kPulseAndWait), ts::ResendExposure(), ts::StoredSource()};
constexpr TriggerSteps kShortFrameSteps = GoingOn(kShortFrame);
// The re-arm: the stream stopped, on the earlier board 10 ms and the
// trigger unit on, on the later board the board freed, 100 ms, switched on
// and one short frame taken, 5 ms; the memory flushed, the stream started
// again, 10 ms. Every step runs, the first failure is returned: the stream
// always starts again.
constexpr TriggerStep kEarlyRearm[] = {ts::Halt(),  ts::Wait(10), ts::Writes(kUnitOn),
                                       ts::Flush(), ts::Resume(), ts::Wait(10)};
constexpr TriggerStep kLaterRearm[] = {ts::Halt(),
                                       ts::Steps(kBoardOffSteps),
                                       ts::Wait(100),
                                       ts::Steps(kBoardOnSteps),
                                       ts::Steps(kShortFrameSteps),
                                       ts::Wait(5),
                                       ts::Flush(),
                                       ts::Resume(),
                                       ts::Wait(10)};
// Frames run free: the trigger unit off (on the later board the board freed too).
constexpr TriggerStep kEarlyFree[] = {ts::Writes(kUnitOff), ts::Done()};
// A burst: the I/O part's count, released at once by the pulse when
// software triggers are taken.
constexpr TriggerStep kBurst[] = {ts::IoFrames(), ts::ForSoftware(ts::Writes(ioboard::kPulseRows)), ts::Done()};
constexpr SingleFrameTrigger kEarlyTrigger =
    CountsOnly(tb::kRelease, StepsOf(kBurst), StepsOf(kEarlyFree), GoingOn(kEarlyRearm));
constexpr SingleFrameTrigger kLaterTrigger =
    CountsOnly(tb::kRelease, StepsOf(kBurst), kBoardOffSteps, GoingOn(kLaterRearm));

// The chip check and windows of the description, the lines' clock for the
// I/O block's ticks, the trailer of the description, the version word read
// again at every query, the frame memory flushed while held and its
// registers, the sequencer's mode as given with off its low byte's 0, the
// trigger counts of the earlier or the later board, and on the boards with
// a frame memory the sensor's temperature through the EEPROM's calibration.
SonyIoBoardDesc TrainedIo2048Board(const TrainedIo2048Desc& t) {
  SonyIoBoardDesc d;
  d.singleFrame = t.earlyTrigger ? &kEarlyTrigger : &kLaterTrigger;
  d.calibratedTemperature = t.frameMemory ? &kThermometer : nullptr;
  d.io = t.io;
  d.clockMHz = t.lineMHz;
  d.tickMHz = t.tickMHz;
  d.trailerBytes = t.trailerBytes;
  d.trailerForm = t.trailerForm;
  d.versionReadAgain = true;
  d.flushHeld = true;
  d.sequencerModeAsGiven = true;
  d.sequencerOffByLowByte = true;
  const uint16_t memory[5] = {0x6600, 0x6800, 0x6A00, 0x6C00, 0x6E00};
  std::copy(memory, memory + 5, d.memory);
  return d;
}

// The link trained and committed at every start, the exposure as lines
// beside the I/O block's ticks, frame period and read-out delay, and a
// trigger mode entered with one short frame released by a software pulse
// (the earlier and later boards each their own way): no description or rule.
class TrainedIo2048Sensor final : public MemoryHoldSensor {
 public:
  TrainedIo2048Sensor(const TrainedIo2048Desc& d, SonyIoLineBoard& board)
      : MemoryHoldSensor(board, d.levelRangeCounts), d_(d) {}

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }

  bool WriteExposure(Board&, uint32_t time, const SensorState&, HRESULT* hr) override {
    *hr = WriteExposure(time);
    return true;
  }

  // HDR keeps the five-bit code's words fixed whatever the gain.
  bool WriteGain(Board&, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    if (d_.gain == ti::GainRule::kStages) {
      const uint16_t stage = tb::GainStage(gain);
      *hr = SendPairRows(cam_, RowList<2>(Row(tb::kStageOdd, tb::StageWordOdd(stage)),
                                          Row(tb::kStageCount, tb::StageWordCount(stage, s.conversionGain == 0))));
      return true;
    }
    const bool hdr = s.conversionGain == kHdr;
    const tb::GainCodes g = tb::GainOf(gain);
    const RowList<4> rows(Row(tb::kGainCode, hdr ? tb::kHdrCode : tb::GainCodeWord(g.code)),
                          Row(tb::kGainHigh, hdr ? tb::kHdrHigh : tb::GainHighWord(g.code)),
                          Row(tb::kGainLow, hdr ? tb::kHdrLow : tb::GainLowWord(g.code)), Row(tb::kGainExtra, g.extra));
    *hr = SendPairRows(cam_, rows);
    return true;
  }

  // The window's frame memory (or its packets), then the line of the level.
  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    if (d_.frameMemory)
      SetDdrFrame(winW_, winH_, s);
    else
      WritePackets(tb::RowPackets(winW_, winH_, s.highBitDepth));
    extra_ = tb::LineExtraOf(*d_.extras, b_.Link(), s.resolution, s.highBitDepth, level);
    *hr = cam_.bWriteReg(tb::kLineExtra, static_cast<uint16_t>(d_.wholeLine ? Line() : extra_));
    return true;
  }

  // In a trigger mode the camera takes one software-triggered frame of
  // 100 us before the stream, then exposure, gain and source are restored
  // and the frame memory flushed.
  bool StartStream(Board&, const SensorState& s, HRESULT* out) override {
    *out = StartStep(s);
    return true;
  }

  bool WriteConversionGain(Board&, int32_t mode, const SensorState&, HRESULT* hr) override {
    const auto m = static_cast<uint16_t>(mode & 0xFF);
    cam_.bWriteReg(tb::kCgMode, m);
    for (uint8_t i = 0; i < d_.cgRowCount; ++i)
      cam_.bWriteReg(d_.cgRows[i].reg, m ? d_.cgRows[i].other : d_.cgRows[i].lcg);
    b_.Camera().GainAgain();
    *hr = b_.Camera().ResendExposure();
    return true;
  }

  // The trigger unit's and the sensor's words in one pair list, then the
  // exposure again; the boards without a frame memory keep no global reset.
  bool GlobalReset(Board&, int32_t on, HRESULT* hr) override {
    if (!d_.frameMemory) return false;
    const int i = on ? 1 : 0;
    const RowList<3> rows(Row(kGlobalReset, i), Row(tb::Sensor(2), kResetWord2[i]), Row(tb::Sensor(0), kResetWord0[i]));
    for (uint16_t k = 0; k < rows.size(); ++k)
      LOG_DEBUG("%s: 0x%04x, 0x%04x", "bWriteRegBulk", rows.data()[k].reg, rows.data()[k].value);
    SendPairRows(cam_, rows);
    LOG_DEBUG("%s", "CallExpoProcTime");
    *hr = b_.Camera().ExposureAgain();
    return true;
  }

  // An entry's read-out delay, lines and ticks (the frame period is not
  // the entry's).
  bool SequencerExpoTime(Board&, uint32_t index, uint32_t time, const SensorState&, HRESULT* hr) override {
    const ti::Exposure e = ExposureOf(time);
    *hr = b_.Singles(RowList<7>(Row(ioboard::kSequencerIndex, index), Row(kSeqRestHigh, e.delay >> 16),
                                Row(kSeqRestLow, e.delay), Row(tb::kSeqLinesHigh, e.lines >> 16),
                                Row(tb::kSeqLinesLow, e.lines), Row(kSeqTicksHigh, e.ticks >> 16),
                                Row(kSeqTicksLow, e.ticks)));
    return true;
  }

  bool SequencerGain(Board&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* out) override {
    *out = SequencerGain(index, gain);
    return true;
  }

  // The rectangle (all zero: the whole frame of the resolution).
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    *hr = IoWindow(rect, s, [&](uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
      SetWindow(w, h, x, y, s);
      return S_OK;
    });
    return true;
  }

  // The stream gated off; the earlier board puts the sensor into standby.
  HRESULT Stop(Board&) override {
    const HRESULT hr = cam_.bWriteReg(tb::kGate, 0);
    return d_.earlyTrigger ? cam_.bWriteReg(tb::Sensor(0), kStandbyValue) : hr;
  }

  // The earlier board takes the still's resolution with the stream stopped.
  bool StillBegins(Board&, bool, const SensorState&) override { return d_.earlyTrigger; }
  HRESULT StillSteps(Board&, const SensorState& s) override {
    cam_.bLegacyInit(0);
    SetWindow(s.rowWidth, s.rowHeight, 0, 0, s);
    cam_.bWriteReg(tb::kBinned, static_cast<uint16_t>(s.resolution));
    cam_.bWriteReg(kCleared, 0);
    cam_.bWriteReg(tb::kCgMode, s.conversionGain);
    b_.Camera().GainAgain();
    b_.Camera().ResendExposure();
    b_.Camera().GainAgain();
    return cam_.bLegacyInit(3);
  }

  // The stream stopped, the board and the trigger unit in the stored mode
  // (a trigger mode with one short frame taken), the memory flushed, the
  // stream started again.
  void SwitchTrigger(uint8_t) override {
    cam_.bLegacyInit(0);
    if (d_.earlyTrigger)
      EarlyTriggerMode();
    else
      LaterTriggerMode();
    cam_.DdrFlush();
    host::SleepMs(50);
    cam_.bLegacyInit(3);
  }

  uint32_t Caps() override {
    const uint32_t caps = BoardCapsOf(cam_, {d_.caps});
    return d_.sharpenBelow526 && cam_.fpgaVersion < kSharpenBelow ? caps | devcap::kHwUsm : caps;
  }
  double TickMHz() override { return d_.tickMHz; }
  void FrameRead(FrontBuffer*, uint32_t, uint32_t, int) override {}

  HRESULT SetSharpen(int32_t value) override {
    if (!d_.frameMemory) return cam_.CSonyCmos::SetSharpen(value);
    const auto v = static_cast<uint16_t>(static_cast<uint16_t>(value) / 3);
    const HRESULT hr = cam_.bWriteReg(kSharpen[0], v);
    return hr < 0 ? hr : cam_.bWriteReg(kSharpen[1], v);
  }

  // Both tables and the centre value in one pair list.
  HRESULT SetDenoise(int32_t strength) override {
    int16_t weights[64] = {}, kernel[25] = {};
    const int centre = CalcDenoiseTable(static_cast<uint8_t>(strength), weights, kernel);
    const auto tables = boardfilters::DenoiseRowsAt(memoryhold::kDenoise1d, memoryhold::kDenoise2d, weights, kernel);
    RowList<boardfilters::kTableRows + 1> rows;
    for (uint16_t i = 0; i < tables.size(); ++i) rows.Add(tables.data()[i]);
    rows.Add(Row(kDenoiseControl, static_cast<uint32_t>(centre)));
    return SendPairRows(cam_, rows);
  }

  // Real time is the frame memory's slots; the boards without them take
  // the family's switch.
  bool SetRealtime(bool on, HRESULT* hr) override {
    if (d_.frameMemory) return false;
    *hr = cam_.bWriteReg(ioboard::kRealtime, on ? 1 : 0);
    return true;
  }

 private:
  // The calibration, the sample width, the board's set-up rows, the link
  // trained and committed, the resolution's window and readout, the
  // conversion gain, the stream. Past the training only the stream's start
  // is looked at.
  HRESULT StartUp(const SensorState& s) override {
    HRESULT hr = S_OK;
    if (d_.frameMemory) {
      b_.ReadThermometerRecord();
      if ((hr = cam_.bWriteReg(tb::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0) return hr;
    } else {
      cam_.bWriteReg(tb::kHighBitDepth, s.highBitDepth ? 1 : 0);
    }
    const bool lcg = s.conversionGain == 0;
    for (uint8_t i = 0; i < d_.startRowCount; ++i) {
      const tb::CgRow& row = d_.startRows[i];
      if ((hr = cam_.bWriteReg(row.reg, lcg ? row.lcg : row.other)) < 0) return hr;
    }
    if ((hr = tb::TrainLink(cam_, d_.training, 1)) < 0) return hr;
    cam_.bWriteReg(tb::kCommit, 1);
    SetWindow(s.rowWidth, s.rowHeight, 0, 0, s);
    cam_.bWriteReg(tb::kBinned, static_cast<uint16_t>(s.resolution));
    cam_.bWriteReg(kCleared, 0);
    if (d_.earlyTrigger) cam_.bWriteReg(tb::kIspMatrix, 0);
    cam_.bWriteReg(tb::kCgMode, s.conversionGain);
    if (d_.earlyTrigger)
      cam_.bVenReq91();
    else
      cam_.DdrFlush();
    return cam_.bWriteReg(tb::kStream, 1);
  }

  HRESULT StartStep(const SensorState& s) {
    HRESULT hr;
    if (d_.earlyTrigger) {
      if (s.triggerMode) {
        if ((hr = cam_.bWriteReg(ioboard::kSensorTrigger, 1)) < 0 || (hr = ShortTriggeredFrame()) < 0) return hr;
        cam_.bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
        host::SleepMs(50);
      }
      return cam_.DdrFlush();
    }
    if (!s.triggerMode) {
      b_.Camera().Expose(kShortFrameUs);
      host::SleepMs(5);
      b_.Camera().ResendExposure();
      return S_OK;
    }
    FirstFailure first(SetBoardTrigger(true));
    first.Keep(ShortTriggeredFrame());
    first.Keep(cam_.DdrFlush());
    return first.Result();
  }

  HRESULT SequencerGain(uint32_t index, uint16_t gain) {
    HRESULT hr = cam_.bWriteReg(ioboard::kSequencerIndex, static_cast<uint16_t>(index));
    if (hr < 0) return hr;
    if (d_.gain == ti::GainRule::kStages)
      return cam_.bWriteReg(tb::kSeqGain, static_cast<uint16_t>(tb::GainStage(gain) + 1));
    const tb::SequencerGain g = tb::SequencerGainOf(gain);
    cam_.bWriteReg(tb::kSeqGain, static_cast<uint16_t>(g.code + 1));
    host::SleepMs(1);
    return cam_.bWriteReg(tb::kSeqGainExtra, g.extra);
  }

  bool Mixed() const { return cam_.triggerMode == 2 && cam_.triggerParam != 0; }

  uint32_t Line() const { return d_.lineBase + extra_; }
  ti::Exposure ExposureOf(uint32_t time) const {
    return ti::ExposureOf(time, d_.lineMHz, d_.ticksPerUs, Line(), winH_);
  }

  HRESULT WriteExposure(uint32_t time) {
    const ti::Exposure e = ExposureOf(time);
    const RowList<8> rows(Row(tb::kLinesHigh, e.lines >> 16), Row(tb::kLinesLow, e.lines),
                          Row(ioboard::kExposureHigh, e.ticks >> 16), Row(ioboard::kExposureLow, e.ticks),
                          Row(ioboard::kFramePeriodHigh, e.frame >> 16), Row(ioboard::kFramePeriodLow, e.frame),
                          Row(ioboard::kShutterHigh, e.delay >> 16), Row(ioboard::kShutterLow, e.delay));
    return SendPairRows(cam_, rows);
  }

  // The later board's trigger switch and one short software-triggered frame
  // (the board's steps of its counts).
  HRESULT SetBoardTrigger(bool on) { return RunTriggerSteps(b_, on ? kBoardOnSteps : kBoardOffSteps, tb::kRelease); }
  HRESULT ShortTriggeredFrame() { return RunTriggerSteps(b_, kShortFrameSteps, tb::kRelease); }

  // The earlier board: video frees the frames at the commit; a trigger
  // mode holds them, takes one short frame from the trigger unit (software
  // mode with the software source, external mode with the stored one and
  // the mixed flag). A failing table write skips the rest of its table.
  void EarlyTriggerMode() {
    const uint8_t mode = cam_.triggerMode;
    if (mode == 0) {
      cam_.bWriteReg(ioboard::kSensorTrigger, 0);
      b_.Singles(RowList<4>(Row(ioboard::kMixedTrigger, 0), Row(ioboard::kSequencer, 0), Row(tb::kRelease, 0xFFFF),
                            Row(tb::kCommit, 1)));
      b_.Camera().ResendExposure();
      return;
    }
    if (mode != 1 && mode != 2) return;
    cam_.bWriteReg(tb::kRelease, 0);
    cam_.bWriteReg(tb::kCommit, 1);
    b_.Camera().Expose(kShortFrameUs);
    cam_.bWriteReg(ioboard::kSensorTrigger, 1);
    if (mode == 2) cam_.bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
    b_.Io().SetTriggerSource(mode == 1 ? kSoftwareSource : b_.Io().triggerSource);
    b_.Singles(kPulseAndWait, static_cast<uint16_t>(std::size(kPulseAndWait)));
    b_.Camera().ResendExposure();
  }

  // The later board: video frees the board and clears the mixed flag and
  // the sequencer; software mode takes the software source and one short
  // frame; external mode the mixed flag and one short frame.
  void LaterTriggerMode() {
    const uint8_t mode = cam_.triggerMode;
    if (mode == 0) {
      SetBoardTrigger(false);
      cam_.bWriteReg(ioboard::kMixedTrigger, 0);
      cam_.bWriteReg(ioboard::kSequencer, 0);
      b_.Camera().ResendExposure();
    } else if (mode == 1) {
      SetBoardTrigger(true);
      b_.Io().SetTriggerSource(kSoftwareSource);
      b_.Camera().Expose(kShortFrameUs);
      b_.Singles(kPulseAndWait, static_cast<uint16_t>(std::size(kPulseAndWait)));
      b_.Camera().ResendExposure();
    } else if (mode == 2) {
      SetBoardTrigger(true);
      cam_.bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
      ShortTriggeredFrame();
    }
  }

  void WritePackets(const tb::Packets& p) {
    cam_.bWriteReg(tb::kPacketTail, p.tail);
    cam_.bWriteReg(tb::kPackets, static_cast<uint16_t>(p.count & 0xFFFF));
    cam_.bWriteReg(tb::kPacketsHigh, static_cast<uint16_t>(p.count >> 16));
  }

  // The frame memory for w x h frames and the board's overhead, then the
  // frame's packets counted as one stream.
  void SetDdrFrame(uint32_t w, uint32_t h, const SensorState& s) {
    const bool high = s.highBitDepth;
    b_.Singles(b_.FrameMemory(w * h * (high ? 2 : 1) + ti::kFrameOverhead));
    WritePackets(tb::StreamPackets(w, h, high));
  }

  // A window of w x h from (x, y); at resolution 1 the sensor reads twice
  // the rows. The frame memory and line follow (the speed again), then the
  // window committed and exposure and gain sent again.
  void SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const SensorState& s) {
    winW_ = w;
    winH_ = h;
    const uint32_t k = s.resolution == 1 ? 2 : 1;
    const uint32_t rows = k * h, top = k * y;
    b_.Singles(RowList<6>(Row(tb::kCropTop, y), Row(tb::kCropHeight, rows), Row(tb::kCropLeft, x),
                          Row(tb::kCropWidth, w), Row(tb::kRowStart, d_.halfRowWindow ? top + 4 : top),
                          Row(tb::kFrameRows, d_.halfRowWindow ? rows / 2 + 7 : rows + ti::kBlankRows)));
    b_.Camera().ApplySpeed();
    if (d_.frameMemory) {
      host::SleepMs(10);
      cam_.DdrFlush();
      host::SleepMs(50);
    } else {
      host::SleepMs(100);
    }
    cam_.bWriteReg(tb::kCommit, 1);
    b_.Camera().ResendExposure();
  }

  const TrainedIo2048Desc& d_;
  uint32_t extra_ = 0;  // the line extra of the last speed
  uint32_t winW_ = 2048, winH_ = 2048;
};

}  // namespace

ICam* NewTrainedIo2048Camera(const TrainedIo2048Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                             const CamModel* model) {
  return NewSonyIoCamera(
      TrainedIo2048Board(desc),
      [&desc](SonyIoLineBoard& b) { return std::unique_ptr<Sensor>(std::make_unique<TrainedIo2048Sensor>(desc, b)); },
      path, std::move(cfg), model);
}

}  // namespace vantrel
