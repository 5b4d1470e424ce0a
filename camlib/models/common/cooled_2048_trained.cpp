// The camera of the cooled 2048 x 2048 boards that train their sensor link
// at every start (cooled_2048_trained_desc.h): the generic camera on the
// Sony I/O-line board with a sensor of its own, compiled once; a model is
// its description. No named rule holds it: the link trained and applied,
// the window and its frame memory, the line base of the speed, the
// exposure on the board and on its I/O block in the model's rule, the gain
// in the sensor's code table, five-bit code or stages, frames held for
// triggers through the gate register, and on a model that comes in two
// board generations the version word read at open picks the older one's
// programme below 0x400. The sensor runs the board's open (the exposure
// clock set after the chip check), trigger switch, capability word,
// processor stages, filters and real time of the older generation in the
// board's place (IoSensorSteps); the board's description names its trigger
// counts at the generation's release gate and its cooler (the TEC, fan and
// heater switched through the power register, the thermometer) on the
// generation's registers.
#include <cstdint>

#include "base/hresult.h"
#include "host/clock.h"
#include "models/boards/cooled2048_map.h"
#include "models/boards/io_line_cooler.h"
#include "models/boards/wide_io_map.h"
#include "models/common/board_training.h"
#include "models/common/cooled_2048_trained_desc.h"
#include "models/common/gain_code_table.h"
#include "models/common/memory_hold_board.h"
#include "models/common/sony_io_camera.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/board_checks.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

namespace c2 = cooled2048;
namespace tb = trainedboard;
using c2::ExposureRule;
using c2::GainRule;

constexpr uint8_t kSoftwareSource = 5;
constexpr uint8_t kHdr = 2;
constexpr uint32_t kShortFrameUs = 100;  // the exposure of a trigger mode's first frame
constexpr uint32_t kPrimeUs = 50;        // the exposure of the frame a switch triggers itself
constexpr uint32_t kFrameExtraBytes = 4104;
constexpr uint32_t kLine560 = 560, kLine518 = 518;
constexpr double kOffsetClocks518 = 237;       // clocks of an exposure no line counts
constexpr uint32_t kBlankRows = 12;            // rows a window's frame runs past its own
constexpr uint16_t kEarlyGateVersion = 0x408;  // from this version the frame period is the exposure's rest
constexpr uint16_t kEarlyPowerVersion = 1024;  // the version word 0x400: below it the older generation
constexpr uint16_t kTecLimit = 0x30;           // the TEC drive's setting
constexpr double kReadoutRowClocks = 28000;    // the older generation's read-out time of a row
constexpr uint16_t kPause = 0xFFFF;            // a table's row of a pause in milliseconds
constexpr uint16_t kProcessorOff = 0;          // the denoise control's value with the board's processor off

constexpr RegRow Row(uint16_t reg, uint64_t value) { return {reg, static_cast<uint16_t>(value & 0xFFFF)}; }

// The chip check and regions of the description, its clocks and trailer
// ticks, the version the open read, the frame memory flushed while held
// through the generation's gate and laid out in its registers, the cooler
// on the generation's registers.
SonyIoBoardDesc Cooled2048Board(const Cooled2048Desc& c) {
  SonyIoBoardDesc d;
  d.io = c.io;
  d.clockMHz = c.clockMHz;
  d.tickMHz = c.tickMHz;
  d.storedVersion = true;
  d.flushHeld = true;
  d.memoryHold = c.regs->flushGate;
  for (int i = 0; i < 5; ++i) d.memory[i] = c.regs->memory[i];
  const c2::Registers& r = *c.regs;
  d.cooler = OwnBlockCooler({r.power, r.coolingEnable, r.coolingStage, r.coolingSetting, kTecLimit, r.coolingOff,
                             r.fanOff, r.tecTarget, r.temperature},
                            r.tecVoltage, c.tecChecked);
  IoCoolerBlock& k = d.cooler.block;
  k.olderPower = r.powerBefore400;
  k.fanLevel = r.fanLevel;
  k.heaterEnable = r.heaterEnable;
  k.heaterLevel = r.heaterLevel;
  k.olderHeaterEnable = r.heaterEnableBefore400;
  k.generations = c.generations;
  k.powerDownGoesOn = true;
  d.trigger = IoTriggerForm::kReleaseGate;
  d.releaseGate = {r.gate, r.apply, !c.primesTrigger, !c.generations && !c.earlyBoard,
                   c.generations ? kEarlyPowerVersion : uint16_t{0}};
  return d;
}

// The link trained at every start, the gain's code table or stages and the
// older generation's programme below version 0x400 are no named rule.
class Cooled2048Sensor final : public IoLineSensor, public IoSensorSteps {
 public:
  Cooled2048Sensor(const Cooled2048Desc& d, SonyIoLineBoard& board)
      : IoLineSensor(board), cam_(board.Cam()), d_(d), r_(*d.regs), base_(d.firstLineBase) {
    board.TakeSteps(*this);
  }

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }

  // The chip check (an older board's I/O without its extended lines), then
  // the exposure clock whatever board it found.
  bool Open(UsbModelConsts&, HRESULT* out) override {
    const HRESULT hr = OpenWithChipCheck(cam_, d_.io.open);
    if (hr >= 0 && d_.io.open.olderBoards && cam_.fpgaVersion < kExtendedIoVersion) b_.Io().bidirectional = 0;
    b_.Io().clockScale = d_.clockMHz;
    *out = hr;
    return true;
  }

  bool WriteExposure(Board&, uint32_t time, const SensorState&, HRESULT* hr) override {
    *hr = Exposure(time);
    return true;
  }

  // HDR keeps the sensor's setting fixed whatever the gain.
  bool WriteGain(Board&, uint16_t gain, const SensorState& s, HRESULT* out) override {
    *out = Gain(gain, s.conversionGain);
    return true;
  }

  // The frame memory of the window, then the speed's line base (on the
  // earlier board the next exposure takes it).
  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    SetDdrFrame(winW_, winH_, s.highBitDepth);
    base_ = tb::LineExtraOf(*d_.lineBases, b_.Link(), static_cast<uint8_t>(s.resolution), s.highBitDepth, level);
    if (Older()) {
      const auto readout = static_cast<uint32_t>((winH_ + 1) * kReadoutRowClocks / d_.clockMHz);
      cam_.bWriteReg(ioboard::kFramePeriodHigh, static_cast<uint16_t>(readout >> 16));
      *hr = cam_.bWriteReg(ioboard::kFramePeriodLow, static_cast<uint16_t>(readout & 0xFFFF));
      return true;
    }
    *hr = r_.lineBase ? cam_.bWriteReg(r_.lineBase, static_cast<uint16_t>(base_ + d_.lineRegisterAdd)) : S_OK;
    return true;
  }

  bool StartStream(Board&, const SensorState& s, HRESULT* out) override {
    *out = StartStep(s);
    return true;
  }

  bool SwitchDepth(Board&, const SensorState& s) override {
    memoryhold::SwitchSampleWidth(
        cam_, s.askedHighBitDepth, [this] { b_.Camera().ApplySpeed(); }, r_.flushGate);
    return true;
  }

  bool WriteConversionGain(Board&, int32_t mode, const SensorState&, HRESULT* hr) override {
    const auto m = static_cast<uint16_t>(mode & 0xFF);
    cam_.bWriteReg(r_.cgMode, m);
    if (d_.cgRows)
      for (const tb::CgRow& row : d_.cgRows->change) cam_.bWriteReg(row.reg, m ? row.other : row.lcg);
    if (d_.cgGainFirst) b_.Camera().GainAgain();
    *hr = b_.Camera().ResendExposure();
    return true;
  }

  bool WriteTriggerReset(Board&, const SensorState& s, HRESULT* out) override {
    const HRESULT hr = cam_.bWriteReg(r_.triggerReset, 0);
    *out = s.triggerMode ? cam_.bWriteReg(r_.triggerReset, 1) : hr;
    return true;
  }

  bool SequencerExpoTime(Board&, uint32_t index, uint32_t time, const SensorState&, HRESULT* hr) override {
    *hr = SequencerExpoTime(index, time);
    return true;
  }
  bool SequencerGain(Board&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = SequencerGain(index, gain);
    return true;
  }

  // The rectangle (all zero: the whole frame of the resolution).
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    *hr = IoWindow(rect, s, [&](uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
      SetWindow(w, h, x, y, s.resolution);
      return S_OK;
    });
    return true;
  }

  bool WriteBurstCount(Board&, uint16_t frames, const SensorState&, HRESULT* hr) override {
    *hr = b_.ReleaseGateBurst(frames);
    return true;
  }

  // The earlier board puts the sensor into standby first; then the board's
  // cooler powered down.
  HRESULT Stop(Board&) override {
    if (d_.earlyBoard || d_.stopStandby) {
      cam_.bWriteReg(ioboard::kGate, 0);
      cam_.bWriteReg(tb::Sensor(0), 1);
    }
    return b_.PowerDownCooling();
  }

  // The earlier board's still: its window and readout taken with one frame
  // held, then free running again; the other boards keep their preview.
  bool StillBegins(Board&, bool, const SensorState&) override { return true; }
  StillResolution StillTakes() const override {
    return EarlyStill() ? StillResolution::kStillThenPreview : StillResolution::kKept;
  }
  HRESULT StillSteps(Board&, const SensorState& s) override {
    if (!EarlyStill()) return S_OK;
    cam_.bWriteReg(r_.gate, 1);
    cam_.bWriteReg(r_.apply, 1);
    b_.Camera().ResendExposure();
    SetWindow(s.rowWidth, s.rowHeight, 0, 0, s.resolution);
    cam_.bWriteReg(r_.resolution, static_cast<uint16_t>(s.resolution));
    cam_.bWriteReg(r_.cleared, 0);
    cam_.bWriteReg(r_.gate, 0xFFFF);
    cam_.bWriteReg(r_.apply, 1);
    return b_.Camera().ResendExposure();
  }

  // The stream stopped, the board in the stored mode, the memory flushed
  // and the stream started again; results are not reported.
  void SwitchTrigger(uint8_t mode) override {
    cam_.bLegacyInit(0);
    host::SleepMs(10);
    uint16_t enabled = 0, burst = 0;
    if (d_.primesTrigger) {
      cam_.bReadReg(cooled2048board::kTriggerState, &enabled);
      cam_.bReadReg(cooled2048board::kBurstState, &burst);
    }
    if (mode == 0) {
      b_.ReleaseGateFreeRun();
      cam_.bWriteReg(ioboard::kMixedTrigger, 0);
      if (cam_.bWriteReg(ioboard::kSequencer, 0) >= 0) b_.Camera().ResendExposure();
    } else if (mode == 1 || mode == 2) {
      b_.ReleaseGateArm(1);
      if (mode == 1)
        b_.Io().SetTriggerSource(kSoftwareSource);
      else
        cam_.bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
      if (d_.primesTrigger && !enabled) {
        Exposure(d_.plainPrime ? kShortFrameUs : kPrimeUs);
        if (mode == 2) b_.Io().WriteTriggerSource(kSoftwareSource);
        RowList<5> prime(Row(ioboard::kTriggerCount, 1));
        if (!d_.plainPrime) prime.Add(Row(r_.gate, 1));
        for (const RegRow& pulse : ioboard::kPulseRows) prime.Add(pulse);
        SendPairRows(cam_, prime);
      } else if (!d_.plainPrime) {
        ReleaseShortFrame();
        if (d_.earlyBoard) b_.Camera().ResendExposure();
      }
      if (d_.primesTrigger && mode == 2) b_.Io().SetTriggerSource(b_.Io().triggerSource);
    }
    cam_.DdrFlush();
    host::SleepMs(50);
    if (d_.primesTrigger) cam_.bWriteReg(ioboard::kTriggerCount, burst);
    cam_.bLegacyInit(3);
    host::SleepMs(10);
  }

  uint32_t Caps() override { return BoardCapsOf(cam_, {d_.caps, d_.capsFromVersionBits, d_.capsFromVersion, true}); }
  double TickMHz() override { return d_.tickMHz; }
  void FrameRead(FrontBuffer*, uint32_t, uint32_t, int) override {}

  HRESULT SetSharpen(int32_t value) override {
    const auto v = static_cast<uint16_t>(value / 3);
    return SendPairRows(cam_, RowList<2>(Row(r_.sharpen[0], v), Row(r_.sharpen[1], v)));
  }
  // The tables' entries and the control word in one pair list.
  HRESULT SetDenoise(int32_t strength) override {
    int16_t weights[64] = {}, kernel[25] = {};
    const int control = CalcDenoiseTable(static_cast<uint8_t>(strength), weights, kernel);
    const auto tables = boardfilters::DenoiseRowsAt(*r_.denoise1d, *r_.denoise2d, weights, kernel);
    RowList<boardfilters::kTableRows + 1> rows;
    for (uint16_t i = 0; i < tables.size(); ++i) rows.Add(tables.data()[i]);
    rows.Add(Row(r_.denoiseControl, static_cast<uint32_t>(control)));
    return SendPairRows(cam_, rows);
  }

  // The older generation's own real-time switch; the frame memory's slot
  // count (the board's) on the later one.
  bool SetRealtime(bool on, HRESULT* hr) override {
    if (!Older()) return false;
    *hr = cam_.bWriteReg(r_.realtimeBefore400, on ? 1 : 0);
    return true;
  }
  bool EnableIsp() override {
    memoryhold::EnableIsp(cam_);
    return true;
  }

 private:
  // The sample width, the sensor's set-up rows, the link trained and
  // applied, the resolution's window and modes, the board's processor, the
  // stream. Past the sample width and the training the results are not
  // looked at.
  HRESULT StartUp(const SensorState& s) override {
    HRESULT hr = cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    if (hr < 0) return hr;
    for (uint8_t i = 0; i < d_.setUpRows; ++i) {
      if (i + 1 == d_.setUpRows && d_.lastRowAbove && cam_.fpgaVersion <= d_.lastRowAbove) break;
      hr = cam_.bWriteReg(d_.setUp[i].reg, d_.setUp[i].value);
      if (d_.setUpChecked && hr < 0) return hr;
    }
    const bool lcg = s.conversionGain == 0;
    if (d_.cgRows)
      for (const tb::CgRow& row : d_.cgRows->start) cam_.bWriteReg(row.reg, lcg ? row.lcg : row.other);
    if ((hr = tb::TrainLink(cam_, d_.training, 1)) < 0) return hr;
    cam_.bWriteReg(r_.apply, 1);
    SetWindow(s.rowWidth, s.rowHeight, 0, 0, s.resolution);
    cam_.bWriteReg(r_.resolution, static_cast<uint16_t>(s.resolution));
    cam_.bWriteReg(r_.cleared, 0);
    if (d_.cgBeforeDenoise) cam_.bWriteReg(r_.cgMode, s.conversionGain);
    if (d_.startControl != c2::StartControl::kNone)
      cam_.bWriteReg(r_.denoiseControl,
                     d_.startControl == c2::StartControl::kDenoiseOff ? boardfilters::kOffValue : kProcessorOff);
    if (!d_.cgBeforeDenoise) cam_.bWriteReg(r_.cgMode, s.conversionGain);
    cam_.bVenReq91();
    if (d_.startFlush) cam_.DdrFlush();
    return cam_.bWriteReg(ioboard::kStream, 1);
  }

  // In a trigger mode the board armed with one short frame of the software
  // source before the stored source is back; the memory flushed last.
  HRESULT StartStep(const SensorState& s) {
    HRESULT hr;
    if (!s.triggerMode) {
      if (d_.primesTrigger) {
        Exposure(kShortFrameUs);
        if ((hr = cam_.DdrFlush()) < 0) return hr;
        b_.Camera().ResendExposure();
        return S_OK;
      }
      if (Older()) return S_OK;
      return (hr = cam_.DdrFlush()) < 0 ? hr : S_OK;
    }
    if ((hr = b_.ReleaseGateArm(1)) < 0) return hr;
    b_.Io().WriteTriggerSource(kSoftwareSource);
    if (d_.primesTrigger) {
      Exposure(kShortFrameUs);
      hr = d_.plainPrime ? b_.Singles(ioboard::kPulseRows, 3) : SendPairRows(cam_, ioboard::kPulseRows);
      if (hr < 0) return hr;
    } else {
      ReleaseShortFrame();
    }
    b_.Io().SetTriggerSource(b_.Io().triggerSource);
    if (d_.earlyBoard) {
      host::SleepMs(5);
      b_.Camera().ResendExposure();
    } else {
      cam_.bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
      host::SleepMs(50);
    }
    return (hr = cam_.DdrFlush()) < 0 ? hr : S_OK;
  }

  HRESULT Exposure(uint32_t time) {
    const uint64_t clocks = static_cast<uint64_t>(time * d_.clockMHz);
    if (d_.exposure == ExposureRule::kBlankedLine534) return BlankedExposure(clocks);
    const uint16_t blanking = d_.exposure == ExposureRule::kFixedLine534 ? r_.lineBlanking : 0;
    uint32_t lines = 0, rest = 0, s = 0;
    uint64_t period = 0;
    if (d_.exposure == ExposureRule::kFixedLine534) {
      const c2::FixedLineExposure e = c2::FixedLineOf(clocks, base_);
      lines = e.lines;
      s = e.blanking;
      rest = (e.rest + 1) * c2::kFixedLine;
      period = cam_.fpgaVersion < kEarlyGateVersion ? (base_ + c2::kFixedRows) * c2::kFixedLine : rest;
    } else {
      lines = LinesOf(time);
      rest = RestOf(lines);
      period = d_.exposure == ExposureRule::kFramedLine ? (winH_ + uint64_t{1}) * Line() : rest;
    }
    RowList<11> rows;
    if (blanking) rows.Add(Row(blanking, s));
    rows.Add(Row(r_.linesHigh, lines >> 16));
    rows.Add(Row(r_.linesLow, lines));
    rows.Add(Row(ioboard::kExposureHigh, clocks >> 32));
    rows.Add(Row(ioboard::kExposureLow, clocks >> 16));
    rows.Add(Row(wideio::kExposureLow, clocks));
    rows.Add(Row(ioboard::kFramePeriodHigh, period >> 32));
    rows.Add(Row(ioboard::kFramePeriodHighLater, period >> 16));
    rows.Add(Row(ioboard::kFramePeriodLow, period));
    rows.Add(Row(ioboard::kShutterHigh, rest >> 16));
    rows.Add(Row(ioboard::kShutterLow, rest));
    return SendPairRows(cam_, rows);
  }

  HRESULT Gain(uint16_t gain, uint8_t cg) {
    const bool hdr = cg == kHdr;
    if (d_.gain == GainRule::kCodeTable) {
      const gaincodes::CodeWords w = gaincodes::WordsOf(gaincodes::GainCodeFloor10(gain), hdr);
      return SendPairRows(cam_, RowList<2>(Row(tb::kCodeHigh, w.high), Row(tb::kCodeLow, w.low)));
    }
    if (d_.gain == GainRule::kLcgStages) {
      const uint16_t stage = tb::GainStage(gain);
      return SendPairRows(cam_, RowList<2>(Row(tb::kStageOdd, tb::StageWordOdd(stage)),
                                           Row(tb::kStageCount, tb::StageWordCount(stage, cg == 0))));
    }
    if (d_.gain == GainRule::kStages) {
      const c2::StageWords w =
          hdr ? c2::kHdrStageWords : c2::StageWordsOf(c2::GainStage(gain), c2::kStageModeBase, c2::kStageCountBase);
      return SendPairRows(cam_, RowList<2>(Row(tb::kStageOdd, w.mode), Row(tb::kStageCount, w.count)));
    }
    const tb::GainCodes g = tb::GainOf(gain);
    const RowList<4> rows(Row(tb::kGainCode, hdr ? tb::kHdrCode : tb::GainCodeWord(g.code)),
                          Row(tb::kGainHigh, hdr ? tb::kHdrHigh : tb::GainHighWord(g.code)),
                          Row(tb::kGainLow, hdr ? tb::kHdrLow : tb::GainLowWord(g.code)), Row(tb::kGainExtra, g.extra));
    return SendPairRows(cam_, rows);
  }

  HRESULT SequencerExpoTime(uint32_t index, uint32_t time) {
    const uint64_t clocks = static_cast<uint64_t>(time * d_.clockMHz);
    const c2::SequencerRegisters& q = r_.sequencer;
    if (Older()) {
      const uint32_t lines = c2::FixedLinesOf(clocks);  // no line's minimum here
      return SendPairRows(cam_, RowList<3>(Row(ioboard::kSequencerIndex, index), Row(q.linesHigh, lines >> 16),
                                           Row(q.linesLow, lines)));
    }
    if (d_.exposure == ExposureRule::kFixedLine534 || d_.exposure == ExposureRule::kBlankedLine534) {
      const c2::FixedLineExposure e = c2::FixedLineOf(clocks, base_);
      const uint32_t g = (c2::FixedLineSequencerRest(e.lines, base_) + 1) * c2::kFixedLine;
      return SendPairRows(cam_, RowList<7>(Row(ioboard::kSequencerIndex, index), Row(q.restHigh, g >> 16),
                                           Row(q.restLow, g), Row(q.linesHigh, e.lines >> 16), Row(q.linesLow, e.lines),
                                           Row(q.clocksHigh, clocks >> 16), Row(q.clocksLow, clocks)));
    }
    const uint32_t lines = LinesOf(time);
    const uint32_t p = (base_ + LineClocks()) * (lines < winH_ + kBlankRows ? winH_ + kBlankRows - lines : 1);
    return SendPairRows(cam_, RowList<7>(Row(ioboard::kSequencerIndex, index), Row(q.restHigh, p >> 16),
                                         Row(q.restLow, p), Row(q.linesHigh, lines >> 16), Row(q.linesLow, lines),
                                         Row(q.clocksHigh, clocks >> 16), Row(q.clocksLow, clocks)));
  }

  // The five-bit code's entry is a table: a refused code ends it with its
  // failure rather than the extra's result standing for both.
  HRESULT SequencerGain(uint32_t index, uint16_t gain) {
    const c2::SequencerRegisters& q = r_.sequencer;
    if (d_.gain == GainRule::kCodeTable)
      return SendPairRows(
          cam_, RowList<2>(Row(ioboard::kSequencerIndex, index), Row(q.gain, gaincodes::GainCodeFloor10(gain) + 1u)));
    HRESULT hr = cam_.bWriteReg(ioboard::kSequencerIndex, static_cast<uint16_t>(index));
    if (hr < 0) return hr;
    if (d_.gain == GainRule::kStages) return cam_.bWriteReg(q.gain, static_cast<uint16_t>(c2::GainStage(gain) + 1));
    if (d_.gain == GainRule::kLcgStages) return cam_.bWriteReg(q.gain, static_cast<uint16_t>(tb::GainStage(gain) + 1));
    const tb::SequencerGain g = tb::SequencerGainOf(gain);
    return b_.Singles(RowList<3>(Row(q.gain, g.code + 1u), Row(kPause, 1), Row(q.gainExtra, g.extra)));
  }

  // One frame a trigger, applied, with the short exposure (results dropped).
  void ReleaseShortFrame() {
    cam_.bWriteReg(r_.gate, 1);
    cam_.bWriteReg(r_.apply, 1);
    Exposure(kShortFrameUs);
  }

  bool Mixed() const { return cam_.triggerMode == 2 && cam_.triggerParam != 0; }

  // The TEC and fan block; the earlier board's fan and stop switch it off
  // through their own power register below version 0x400.

  // A board of the older generation, where the model tells them apart.
  bool Older() const { return d_.generations && cam_.fpgaVersion < kEarlyPowerVersion; }
  // The earlier board's own still switch (not where the version picks the
  // generation).
  bool EarlyStill() const { return d_.earlyBoard && !d_.generations; }

  // Lines of 534 clocks, the speed's blanking lines shrunk past 2048 lines
  // of exposure, then its clocks: below board version 0x400 their low 32
  // bits, else all 48 with the frame period and the blanking in clocks.
  HRESULT BlankedExposure(uint64_t clocks) {
    const c2::FixedLineExposure e = c2::FixedLineOf(clocks, base_);
    const HRESULT hr = SendPairRows(cam_, RowList<3>(Row(r_.lineBlanking, e.blanking), Row(r_.linesHigh, e.lines >> 16),
                                                     Row(r_.linesLow, e.lines)));
    if (hr < 0) return hr;
    if (Older())
      return SendPairRows(cam_,
                          RowList<2>(Row(ioboard::kExposureHigh, clocks >> 16), Row(ioboard::kExposureLow, clocks)));
    const uint32_t period = (base_ + c2::kFixedRows) * c2::kFixedLine, blanking = (e.blanking + 1) * c2::kFixedLine;
    return SendPairRows(
        cam_, RowList<8>(Row(ioboard::kExposureHigh, clocks >> 32), Row(ioboard::kExposureLow, clocks >> 16),
                         Row(wideio::kExposureLow, clocks), Row(ioboard::kFramePeriodHigh, 0),
                         Row(ioboard::kFramePeriodHighLater, period >> 16), Row(ioboard::kFramePeriodLow, period),
                         Row(ioboard::kShutterHigh, blanking >> 16), Row(ioboard::kShutterLow, blanking)));
  }

  // The exposure's lines at the line of the speed.
  uint32_t LinesOf(uint32_t time) const {
    if (d_.exposure == ExposureRule::kLine518)
      return c2::ExposureLinesOf(time, d_.clockMHz, base_ + kLine518, kOffsetClocks518);
    const uint32_t lines = tb::LinesOf(time, d_.clockMHz, Line());
    return lines ? lines : 1;
  }
  // The line of the speed in clocks (the 560-clock line's or the framed
  // line's).
  uint32_t LineClocks() const { return d_.exposure == ExposureRule::kFramedLine ? d_.lineClocks : kLine560; }
  uint32_t Line() const { return base_ + LineClocks(); }
  // The frame's rest after `lines` in clocks of the I/O block.
  uint32_t RestOf(uint32_t lines) const {
    const bool inFrame = lines < winH_ + kBlankRows;
    if (d_.exposure == ExposureRule::kLine518)
      return 2 * (base_ + kLine518) * (inFrame ? winH_ + c2::kRestRows518 - lines : c2::kLongRestRows518);
    return Line() * (inFrame ? winH_ + kBlankRows - lines : 1);
  }

  // A window of w x h from (x, y); at resolution 1 the board reads twice
  // the rows. The frame memory and line follow (the speed again), then the
  // window applied, exposure and gain, the memory flushed.
  HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, uint32_t res) {
    winW_ = w;
    winH_ = h;
    const uint32_t k = res == 1 ? 2 : 1;
    const uint32_t rows = k * h, top = k * y;
    const RowList<6> list(Row(r_.window[0], (d_.topDoubled ? top : y) + d_.topAdd), Row(r_.window[1], rows),
                          Row(r_.window[2], x), Row(r_.window[3], w), Row(r_.window[4], top + d_.sensorTopAdd),
                          Row(r_.window[5], (d_.sensorHalfRows ? rows / 2 : rows) + d_.sensorRowsAdd));
    SendPairRows(cam_, list);
    b_.Camera().ApplySpeed();
    host::SleepMs(100);
    cam_.bWriteReg(r_.apply, 1);
    b_.Camera().ResendExposure();
    return Older() ? S_OK : cam_.DdrFlush();
  }

  // The frame memory for w x h frames and the board's 4104 bytes, then the
  // frame in packets of 512 bytes and a rest in 8-byte units.
  HRESULT SetDdrFrame(uint32_t w, uint32_t h, bool high) {
    const uint32_t bytesPerPixel = high ? 2 : 1;
    if (!Older()) SendPairRows(cam_, b_.FrameMemory(w * h * bytesPerPixel + kFrameExtraBytes));
    const PacketLayout p = LayoutOf(PacketRule::kPacketsAndRest, w, h, bytesPerPixel);
    cam_.bWriteReg(ioboard::kPacketTail, p.tail);
    cam_.bWriteReg(ioboard::kPackets, static_cast<uint16_t>(p.packets & 0xFFFF));
    return cam_.bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(p.packets >> 16));
  }

  CSonyCmos& cam_;
  const Cooled2048Desc& d_;
  const c2::Registers& r_;
  uint32_t base_;  // the line base of the last speed
  uint32_t winW_ = 2048, winH_ = 2048;
};

}  // namespace

ICam* NewCooled2048TrainedCamera(const Cooled2048Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                                 const CamModel* model) {
  return NewSonyIoCamera(
      Cooled2048Board(desc),
      [&desc](SonyIoLineBoard& b) { return std::unique_ptr<Sensor>(std::make_unique<Cooled2048Sensor>(desc, b)); },
      path, std::move(cfg), model);
}

}  // namespace vantrel
