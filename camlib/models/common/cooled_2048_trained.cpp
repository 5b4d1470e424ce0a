// The camera of the cooled 2048 x 2048 boards that train their sensor link
// at every start (cooled_2048_trained_desc.h): the link trained and
// applied, the window and its frame memory, the line base of the speed,
// the exposure on the board and on its I/O block in the model's rule, the
// gain in the sensor's code table, five-bit code or stages, frames held
// for triggers through the gate register, the sequencer, the filters and
// the TEC, fan and heater switched through the power register; on a model
// that comes in two board generations the version word read at open picks
// the older one's programme below 0x400. Compiled once; a model is its
// description.
#include <cstdint>

#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_training.h"
#include "models/common/cooled_2048_trained_desc.h"
#include "models/common/gain_code_table.h"
#include "models/common/memory_hold_board.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/board_checks.h"
#include "usb/impl_usb.h"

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
constexpr double kOffsetClocks518 = 237;  // clocks of an exposure no line counts
constexpr uint32_t kBlankRows = 12;       // rows a window's frame runs past its own
constexpr uint16_t kSampleWidth = 0x0200;
constexpr uint16_t kExposureLowest = 0xEC10;
constexpr uint16_t kTriggerState = 0xEA00, kBurstState = 0xEA03;
constexpr uint16_t kEarlyGateVersion = 0x408;  // from this version the frame period is the exposure's rest
constexpr uint16_t kEarlyPowerVersion = 0x400;
constexpr uint16_t kTecLimit = 0x30;
constexpr double kReadoutRowClocks = 28000;  // the older generation's read-out time of a row
constexpr uint16_t kPause = 0xFFFF;          // a table's row of a pause in milliseconds
constexpr uint16_t kProcessorOff = 0;        // the denoise control's value with the board's processor off

constexpr RegRow Row(uint16_t reg, uint64_t value) { return {reg, static_cast<uint16_t>(value & 0xFFFF)}; }

class Cooled2048TrainedCamera : public SonyIoBoard<Cooled2048TrainedCamera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();

  Cooled2048TrainedCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Cooled2048Desc& d)
      : SonyIoBoard(d.io, model, cfg, path), d_(d), r_(*d.regs), base_(d.firstLineBase) {
    usb_.tickMHz = d.tickMHz;
    memory_ = {r_.memory[0], r_.memory[1], r_.memory[2], r_.memory[3], r_.memory[4]};
    memoryRegs_ = &memory_;
  }

  HRESULT OpenUSB() override {  // PlBase 1
    const HRESULT hr = OpenBoard();
    Io().clockScale = d_.clockMHz;
    return hr;
  }
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    return UsbReadFrame(*this, *this, usb_, frame, width, height, abort);
  }
  void IspEnable() override { memoryhold::EnableIsp(*this); }  // PlBase 4

  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {d_.caps, d_.capsFromVersionBits, d_.capsFromVersion, true});
  }

  HRESULT SetExpoTime(uint32_t time) override {  // 13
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
      period = fpgaVersion < kEarlyGateVersion ? (base_ + c2::kFixedRows) * c2::kFixedLine : rest;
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
    rows.Add(Row(kExposureLowest, clocks));
    rows.Add(Row(ioboard::kFramePeriodHigh, period >> 32));
    rows.Add(Row(ioboard::kFramePeriodHighLater, period >> 16));
    rows.Add(Row(ioboard::kFramePeriodLow, period));
    rows.Add(Row(ioboard::kShutterHigh, rest >> 16));
    rows.Add(Row(ioboard::kShutterLow, rest));
    return SendPairRows(*this, rows);
  }

  // HDR keeps the sensor's setting fixed whatever the gain.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const bool hdr = Pl().GetCG() == kHdr;
    if (d_.gain == GainRule::kCodeTable) {
      const gaincodes::CodeWords w = gaincodes::WordsOf(gaincodes::GainCodeFloor10(gain), hdr);
      return SendPairRows(*this, RowList<2>(Row(tb::kCodeHigh, w.high), Row(tb::kCodeLow, w.low)));
    }
    if (d_.gain == GainRule::kLcgStages) {
      const uint16_t stage = tb::GainStage(gain);
      return SendPairRows(*this, RowList<2>(Row(tb::kStageOdd, tb::StageWordOdd(stage)),
                                            Row(tb::kStageCount, tb::StageWordCount(stage, Pl().IsLcg()))));
    }
    if (d_.gain == GainRule::kStages) {
      const c2::StageWords w =
          hdr ? c2::kHdrStageWords : c2::StageWordsOf(c2::GainStage(gain), c2::kStageModeBase, c2::kStageCountBase);
      return SendPairRows(*this, RowList<2>(Row(tb::kStageOdd, w.mode), Row(tb::kStageCount, w.count)));
    }
    const tb::GainCodes g = tb::GainOf(gain);
    const RowList<4> rows(Row(tb::kGainCode, hdr ? tb::kHdrCode : tb::GainCodeWord(g.code)),
                          Row(tb::kGainHigh, hdr ? tb::kHdrHigh : tb::GainHighWord(g.code)),
                          Row(tb::kGainLow, hdr ? tb::kHdrLow : tb::GainLowWord(g.code)), Row(tb::kGainExtra, g.extra));
    return SendPairRows(*this, rows);
  }

  // The frame memory of the window, then the speed's line base (on the
  // earlier board the next exposure takes it).
  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    SetDdrFrame(winW_, winH_);
    base_ = tb::LineExtraOf(*d_.lineBases, Link(), Resolution(), HighBitDepth(), level);
    if (Older()) {
      const auto readout = static_cast<uint32_t>((winH_ + 1) * kReadoutRowClocks / d_.clockMHz);
      bWriteReg(ioboard::kFramePeriodHigh, static_cast<uint16_t>(readout >> 16));
      return bWriteReg(ioboard::kFramePeriodLow, static_cast<uint16_t>(readout & 0xFFFF));
    }
    if (!r_.lineBase) return S_OK;
    return bWriteReg(r_.lineBase, static_cast<uint16_t>(base_ + d_.lineRegisterAdd));
  }

  // In a trigger mode the board armed with one short frame of the software
  // source before the stored source is back; the memory flushed last.
  HRESULT StartStep() override {  // 19
    HRESULT hr;
    if (!triggerMode) {
      if (d_.primesTrigger) {
        SetExpoTime(kShortFrameUs);
        if ((hr = DdrFlush()) < 0) return hr;
        Pl().CallExpoProcBoth();
        return S_OK;
      }
      if (Older()) return S_OK;
      return (hr = DdrFlush()) < 0 ? hr : S_OK;
    }
    if ((hr = Arm()) < 0) return hr;
    Io().WriteTriggerSource(kSoftwareSource);
    if (d_.primesTrigger) {
      SetExpoTime(kShortFrameUs);
      hr = d_.plainPrime ? WriteTable(ioboard::kPulseRows) : SendPairRows(*this, ioboard::kPulseRows);
      if (hr < 0) return hr;
    } else {
      ReleaseShortFrame();
    }
    Io().SetTriggerSource(Io().triggerSource);
    if (d_.earlyBoard) {
      host::SleepMs(5);
      Pl().CallExpoProcBoth();
    } else {
      bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
      host::SleepMs(50);
    }
    return (hr = DdrFlush()) < 0 ? hr : S_OK;
  }

  void SetHighBitDepth(bool high) override {  // 20
    memoryhold::SwitchSampleWidth(*this, Pl(), high, r_.flushGate);
  }

  // The stream stopped, the board in the stored mode, the memory flushed
  // and the stream started again; results are not reported.
  void SetTriggerMode() override {  // 22
    bLegacyInit(0);
    host::SleepMs(10);
    uint16_t enabled = 0, burst = 0;
    if (d_.primesTrigger) {
      bReadReg(kTriggerState, &enabled);
      bReadReg(kBurstState, &burst);
    }
    if (triggerMode == 0) {
      SetSensorTrigger(0);
      bWriteReg(ioboard::kMixedTrigger, 0);
      if (bWriteReg(ioboard::kSequencer, 0) >= 0) Pl().CallExpoProcBoth();
    } else if (triggerMode == 1 || triggerMode == 2) {
      Arm();
      if (triggerMode == 1)
        Io().SetTriggerSource(kSoftwareSource);
      else
        bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
      if (d_.primesTrigger && !enabled) {
        SetExpoTime(d_.plainPrime ? kShortFrameUs : kPrimeUs);
        if (triggerMode == 2) Io().WriteTriggerSource(kSoftwareSource);
        RowList<5> prime(Row(ioboard::kTriggerCount, 1));
        if (!d_.plainPrime) prime.Add(Row(r_.gate, 1));
        for (const RegRow& pulse : ioboard::kPulseRows) prime.Add(pulse);
        SendPairRows(*this, prime);
      } else if (!d_.plainPrime) {
        ReleaseShortFrame();
        if (d_.earlyBoard) Pl().CallExpoProcBoth();
      }
      if (d_.primesTrigger && triggerMode == 2) Io().SetTriggerSource(Io().triggerSource);
    }
    DdrFlush();
    host::SleepMs(50);
    if (d_.primesTrigger) bWriteReg(ioboard::kTriggerCount, burst);
    bLegacyInit(3);
    host::SleepMs(10);
  }

  // 0xFFFF: free running; 0: the stream stopped and the board re-armed
  // with the memory flushed; another count a burst, released at once when
  // software triggers are taken.
  HRESULT Trigger(uint16_t count) override {  // 23
    return TriggerRestarted(
        count, [this] { return Arm(); }, [this](uint16_t n) { return SetBurstCounter(n); });
  }

  HRESULT SetHeat(uint16_t level) override {  // 32
    return poweredcooling::SetHeatAt(*this, level, r_.heaterLevel,
                                     Older() ? r_.heaterEnableBefore400 : r_.heaterEnable);
  }
  HRESULT SetTEC(int32_t on) override { return poweredcooling::SetTec(*this, on != 0, Block(false)); }  // 33
  HRESULT SetTECTarget(int32_t target) override {                                                       // 34
    host::SleepMs(20);
    return bWriteReg(r_.tecTarget, static_cast<uint16_t>(target));
  }

  // Level 0 powers the block down; the others run the fan at a level.
  HRESULT SetFan(int32_t level) override {  // 35
    return poweredcooling::RunFanAt(*this, level, Block(true), r_.fanLevel);
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    const auto m = static_cast<uint16_t>(mode & 0xFF);
    bWriteReg(r_.cgMode, m);
    if (d_.cgRows)
      for (const tb::CgRow& row : d_.cgRows->change) bWriteReg(row.reg, m ? row.other : row.lcg);
    if (d_.cgGainFirst) Pl().CallExpoProcGain();
    return Pl().CallExpoProcBoth();
  }

  // Tenths of a degree; the converter woken by two writes while the block
  // is unpowered.
  HRESULT GetTemperature(int16_t* tenths) override {  // 38
    return ReadLatchedTemperature(*this, r_.temperature, powerSwitch != 0, tenths);
  }

  HRESULT DdrFlush() override { return memoryhold::FlushThrough(*this, r_.flushGate); }  // 49

  HRESULT SetRealtime(bool on) override {  // 50
    if (!Older()) return SonyIoBoard::SetRealtime(on);
    realtime_ = on;
    return bWriteReg(r_.realtimeBefore400, on ? 1 : 0);
  }

  HRESULT SetSharpen(int32_t value) override {  // 55
    const auto v = static_cast<uint16_t>(value / 3);
    return SendPairRows(*this, RowList<2>(Row(r_.sharpen[0], v), Row(r_.sharpen[1], v)));
  }

  // The tables' entries and the control word in one pair list.
  HRESULT SetDenoise(int32_t strength) override {  // 56
    int16_t weights[64] = {}, kernel[25] = {};
    const int control = CalcDenoiseTable(static_cast<uint8_t>(strength), weights, kernel);
    const auto tables = boardfilters::DenoiseRowsAt(*r_.denoise1d, *r_.denoise2d, weights, kernel);
    RowList<boardfilters::kTableRows + 1> rows;
    for (uint16_t i = 0; i < tables.size(); ++i) rows.Add(tables.data()[i]);
    rows.Add(Row(r_.denoiseControl, static_cast<uint32_t>(control)));
    return SendPairRows(*this, rows);
  }

  HRESULT ResetTrigger() override {  // 57
    const HRESULT hr = bWriteReg(r_.triggerReset, 0);
    return triggerMode ? bWriteReg(r_.triggerReset, 1) : hr;
  }

  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    const uint64_t clocks = static_cast<uint64_t>(time * d_.clockMHz);
    const c2::SequencerRegisters& q = r_.sequencer;
    if (Older()) {
      const uint32_t lines = c2::FixedLinesOf(clocks);  // no line's minimum here
      return SendPairRows(*this, RowList<3>(Row(ioboard::kSequencerIndex, index), Row(q.linesHigh, lines >> 16),
                                            Row(q.linesLow, lines)));
    }
    if (d_.exposure == ExposureRule::kFixedLine534 || d_.exposure == ExposureRule::kBlankedLine534) {
      const c2::FixedLineExposure e = c2::FixedLineOf(clocks, base_);
      const uint32_t g = (c2::FixedLineSequencerRest(e.lines, base_) + 1) * c2::kFixedLine;
      return SendPairRows(
          *this, RowList<7>(Row(ioboard::kSequencerIndex, index), Row(q.restHigh, g >> 16), Row(q.restLow, g),
                            Row(q.linesHigh, e.lines >> 16), Row(q.linesLow, e.lines), Row(q.clocksHigh, clocks >> 16),
                            Row(q.clocksLow, clocks)));
    }
    const uint32_t lines = LinesOf(time);
    const uint32_t p = (base_ + LineClocks()) * (lines < winH_ + kBlankRows ? winH_ + kBlankRows - lines : 1);
    return SendPairRows(*this, RowList<7>(Row(ioboard::kSequencerIndex, index), Row(q.restHigh, p >> 16),
                                          Row(q.restLow, p), Row(q.linesHigh, lines >> 16), Row(q.linesLow, lines),
                                          Row(q.clocksHigh, clocks >> 16), Row(q.clocksLow, clocks)));
  }

  // The five-bit code's entry is a table: a refused code ends it with its
  // failure rather than the extra's result standing for both.
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    const c2::SequencerRegisters& q = r_.sequencer;
    if (d_.gain == GainRule::kCodeTable)
      return SendPairRows(
          *this, RowList<2>(Row(ioboard::kSequencerIndex, index), Row(q.gain, gaincodes::GainCodeFloor10(gain) + 1u)));
    HRESULT hr = bWriteReg(ioboard::kSequencerIndex, static_cast<uint16_t>(index));
    if (hr < 0) return hr;
    if (d_.gain == GainRule::kStages) return bWriteReg(q.gain, static_cast<uint16_t>(c2::GainStage(gain) + 1));
    if (d_.gain == GainRule::kLcgStages) return bWriteReg(q.gain, static_cast<uint16_t>(tb::GainStage(gain) + 1));
    const tb::SequencerGain g = tb::SequencerGainOf(gain);
    return WriteTable(RowList<3>(Row(q.gain, g.code + 1u), Row(kPause, 1), Row(q.gainExtra, g.extra)));
  }

  HRESULT GetTecVoltage(uint32_t* voltage) override {  // 83
    return poweredcooling::ReadTecVoltage(*this, voltage, r_.tecVoltage);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole frame of the resolution).
  HRESULT WriteRoi(const RECT* rect) override {
    return WriteRoiAs(rect, [this](uint32_t w, uint32_t h, uint32_t x, uint32_t y) { SetWindow(w, h, x, y); });
  }

  // The I/O part's frames per trigger, in trigger mode the gate's too; the
  // later boards apply the exposure again. Where the version word picks the
  // generation the newer board gates alone (its result returned) and the
  // older applies the exposure again instead of gating.
  HRESULT SetBurstCounter(uint16_t frames) {
    if (!frames) return E_INVALIDARG;
    HRESULT hr = bWriteReg(ioboard::kTriggerCount, frames);
    if (hr < 0) return hr;
    Io().reg03 = frames;
    if (d_.generations) {
      if (Older()) return ExpoProcTimeTraced();
      return triggerMode ? bWriteReg(r_.gate, frames) : S_OK;
    }
    if (triggerMode && (hr = bWriteReg(r_.gate, frames)) < 0) return hr;
    if (d_.earlyBoard) return S_OK;
    return ExpoProcTimeTraced();
  }
  HRESULT ExpoProcTimeTraced() {
    LOG_DEBUG("%s", "CallExpoProcTime");
    return Pl().ExpoProcTime(true);
  }

  // The sample width, the sensor's set-up rows, the link trained and
  // applied, the resolution's window and modes, the board's processor, the
  // stream. Past the sample width and the training the results are not
  // looked at.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    HRESULT hr = bWriteReg(kSampleWidth, HighBitDepth() ? 1 : 0);
    if (hr < 0) return hr;
    for (uint8_t i = 0; i < d_.setUpRows; ++i) {
      if (i + 1 == d_.setUpRows && d_.lastRowAbove && fpgaVersion <= d_.lastRowAbove) break;
      hr = bWriteReg(d_.setUp[i].reg, d_.setUp[i].value);
      if (d_.setUpChecked && hr < 0) return hr;
    }
    if (d_.cgRows)
      for (const tb::CgRow& row : d_.cgRows->start) bWriteReg(row.reg, Pl().IsLcg() ? row.lcg : row.other);
    if ((hr = tb::TrainLink(*this, d_.training, 1)) < 0) return hr;
    bWriteReg(r_.apply, 1);
    SetWindow(RowWidth(), RowHeight(), 0, 0);
    bWriteReg(r_.resolution, Resolution());
    bWriteReg(r_.cleared, 0);
    if (d_.cgBeforeDenoise) bWriteReg(r_.cgMode, Pl().GetCG());
    if (d_.startControl != c2::StartControl::kNone)
      bWriteReg(r_.denoiseControl,
                d_.startControl == c2::StartControl::kDenoiseOff ? boardfilters::kOffValue : kProcessorOff);
    if (!d_.cgBeforeDenoise) bWriteReg(r_.cgMode, Pl().GetCG());
    bVenReq91();
    if (d_.startFlush) DdrFlush();
    return bWriteReg(ioboard::kStream, 1);
  }

  // The earlier board puts the sensor into standby first; then the TEC and
  // fan block powered down.
  HRESULT Standby() override {  // ICam 195
    if (d_.earlyBoard || d_.stopStandby) {
      bWriteReg(ioboard::kGate, 0);
      bWriteReg(tb::Sensor(0), 1);
    }
    return poweredcooling::PowerDown(*this, Block(true));
  }

  // The still's window and readout taken with one frame held, then free
  // running again.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {  // ICam 196
    if (!d_.earlyBoard || d_.generations) return S_OK;
    Pl().resolution = still_.Target(Resolution(), res, entering);
    bWriteReg(r_.gate, 1);
    bWriteReg(r_.apply, 1);
    Pl().CallExpoProcBoth();
    SetWindow(RowWidth(), RowHeight(), 0, 0);
    bWriteReg(r_.resolution, Resolution());
    bWriteReg(r_.cleared, 0);
    bWriteReg(r_.gate, 0xFFFF);
    bWriteReg(r_.apply, 1);
    return Pl().CallExpoProcBoth();
  }

 protected:
  // On: the gate closed, the memory flushed, the I/O unit in trigger mode
  // (each failure returned). Off: the I/O unit first, the memory flushed,
  // the gate free-running and applied, exposure and gain again.
  HRESULT SetSensorTrigger(uint8_t on) override {
    HRESULT hr;
    if (on) return Arm(on);
    if ((hr = bWriteReg(ioboard::kSensorTrigger, 0)) < 0 || (hr = DdrFlush()) < 0) return hr;
    if (d_.primesTrigger) {
      const RowList<3> rows(Row(r_.gate, 0), Row(r_.gate, 0xFFFF), Row(r_.apply, 1));
      if ((hr = SendPairRows(*this, rows)) < 0) return hr;
    } else if ((hr = bWriteReg(r_.gate, 0)) < 0 || (hr = bWriteReg(r_.gate, 0xFFFF)) < 0 ||
               (hr = bWriteReg(r_.apply, 1)) < 0) {
      return hr;
    }
    Pl().CallExpoProcBoth();
    return S_OK;
  }
  void AfterTriggerSwitch(bool) override {}

 private:
  // The gate closed, 1 ms, the memory flushed, the I/O unit in trigger mode
  // `mode`; the first failure ends it.
  HRESULT Arm(uint8_t mode = 1) {
    HRESULT hr = bWriteReg(r_.gate, 0);
    if (hr < 0) return hr;
    host::SleepMs(1);
    if ((hr = DdrFlush()) < 0) return hr;
    return bWriteReg(ioboard::kSensorTrigger, mode);
  }

  // One frame a trigger, applied, with the short exposure (results dropped).
  void ReleaseShortFrame() {
    bWriteReg(r_.gate, 1);
    bWriteReg(r_.apply, 1);
    SetExpoTime(kShortFrameUs);
  }

  // The TEC and fan block; the earlier board's fan and stop switch it off
  // through their own power register below version 0x400.
  poweredcooling::TecBlock Block(bool switchingOff) const {
    const bool older = (switchingOff || d_.generations) && r_.powerBefore400 && fpgaVersion < kEarlyPowerVersion;
    poweredcooling::TecBlock b = {older ? r_.powerBefore400 : r_.power,
                                  r_.coolingEnable,
                                  r_.coolingStage,
                                  r_.coolingSetting,
                                  kTecLimit,
                                  r_.coolingOff,
                                  d_.tecChecked,
                                  r_.fanOff};
    b.powerDownGoesOn = true;
    return b;
  }

  // A board of the older generation, where the model tells them apart.
  bool Older() const { return d_.generations && fpgaVersion < kEarlyPowerVersion; }

  // Lines of 534 clocks, the speed's blanking lines shrunk past 2048 lines
  // of exposure, then its clocks: below board version 0x400 their low 32
  // bits, else all 48 with the frame period and the blanking in clocks.
  HRESULT BlankedExposure(uint64_t clocks) {
    const c2::FixedLineExposure e = c2::FixedLineOf(clocks, base_);
    const HRESULT hr = SendPairRows(*this, RowList<3>(Row(r_.lineBlanking, e.blanking),
                                                      Row(r_.linesHigh, e.lines >> 16), Row(r_.linesLow, e.lines)));
    if (hr < 0) return hr;
    if (Older())
      return SendPairRows(*this,
                          RowList<2>(Row(ioboard::kExposureHigh, clocks >> 16), Row(ioboard::kExposureLow, clocks)));
    const uint32_t period = (base_ + c2::kFixedRows) * c2::kFixedLine, blanking = (e.blanking + 1) * c2::kFixedLine;
    return SendPairRows(
        *this, RowList<8>(Row(ioboard::kExposureHigh, clocks >> 32), Row(ioboard::kExposureLow, clocks >> 16),
                          Row(kExposureLowest, clocks), Row(ioboard::kFramePeriodHigh, 0),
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
  HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
    winW_ = w;
    winH_ = h;
    const uint32_t k = Resolution() == 1 ? 2 : 1;
    const uint32_t rows = k * h, top = k * y;
    const RowList<6> list(Row(r_.window[0], (d_.topDoubled ? top : y) + d_.topAdd), Row(r_.window[1], rows),
                          Row(r_.window[2], x), Row(r_.window[3], w), Row(r_.window[4], top + d_.sensorTopAdd),
                          Row(r_.window[5], (d_.sensorHalfRows ? rows / 2 : rows) + d_.sensorRowsAdd));
    SendPairRows(*this, list);
    Pl().SetSpeed(Pl().speed, true);
    host::SleepMs(100);
    bWriteReg(r_.apply, 1);
    Pl().CallExpoProcBoth();
    return Older() ? S_OK : DdrFlush();
  }

  // The frame memory for w x h frames and the board's 4104 bytes, then the
  // frame in packets of 512 bytes and a rest in 8-byte units.
  HRESULT SetDdrFrame(uint32_t w, uint32_t h) {
    const uint32_t bytesPerPixel = HighBitDepth() ? 2 : 1;
    if (!Older()) SendPairRows(*this, FrameMemory(w * h * bytesPerPixel + kFrameExtraBytes));
    const PacketLayout p = LayoutOf(PacketRule::kPacketsAndRest, w, h, bytesPerPixel);
    bWriteReg(ioboard::kPacketTail, p.tail);
    bWriteReg(ioboard::kPackets, static_cast<uint16_t>(p.packets & 0xFFFF));
    return bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(p.packets >> 16));
  }

  const Cooled2048Desc& d_;
  const c2::Registers& r_;
  UsbModelConsts usb_ = SonyIoBoardConsts();
  FrameMemoryRegs memory_{};
  uint32_t base_;  // the line base of the last speed
  uint32_t winW_ = 2048, winH_ = 2048;
  StillReturn still_;
};

}  // namespace

ICam* NewCooled2048TrainedCamera(const Cooled2048Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                                 const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Cooled2048TrainedCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
