#include "models/board/sony_io_board.h"

#include <cmath>
#include <optional>
#include <vector>

#include "base/hresult.h"

#include "device/cam.h"
#include "device/caps.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/board/board_cooling.h"
#include "models/board/io_line_cooler.h"
#include "models/board/memory_held_depth.h"
#include "models/board/powered_cooling.h"
#include "models/board/sensor_thermometer.h"
#include "models/board/single_frame_trigger.h"
#include "models/boards/board74.h"
#include "models/core/memory_flush.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_usb3_pattern.h"
#include "models/sonycmos/tone_curve.h"
#include "usb/board_checks.h"
#include "usb/io_usb.h"
#include "usb/venreq.h"

namespace vantrel {
namespace {

// Catalogue bits 6, 58 and 59: a registration on a link faster than USB 2.0.
constexpr uint64_t kLinkBits = 0x0C00000000000040ull;
constexpr uint8_t kSoftwareSource = 5;
constexpr uint32_t kTriggerEntryUs = 10;  // the exposure a board-only trigger switch enters with
constexpr uint16_t kOlderTrailerBytes = 60;
constexpr double kOlderTickMHz = 96.002;
constexpr RegRow kPulse[] = {{ioboard::kSoftwarePulse, 0}, {ioboard::kSoftwarePulse, 1}, {ioboard::kSoftwarePulse, 0}};

// The one body of the Sony I/O-line boards of every generation: each board
// is a SonyIoBoardDesc that this reads (its clocks, trailer, register
// channel, trigger form, frame memory and cooler); what a sensor does in the
// board's place comes through IoSensorSteps.
class SonyIoBoard final : public SonyIoLineBoard {
 public:
  SonyIoBoard(CUsb& usb, const SonyIoBoardDesc& d)
      : cam_(static_cast<CSonyCmos&>(usb)), d_(d), clock_(d.clockMHz), tick_(d.tickMHz) {
    consts_.trailerBytes = d.trailerBytes;
    consts_.trailerForm = d.trailerForm;
    consts_.tickMHz = d.tickMHz;
    consts_.ispStages = ispstage::kWb | ispstage::kMatrix;
    consts_.legacyStart = true;
    TakeFrameForm();
    if (d.cooler.form != IoCoolerForm::kNone) cooler_.emplace(d.cooler);
  }

  // The register channel: single writes, a table as a list in the board's
  // form, 16-bit reads.
  HRESULT Write(uint16_t reg, uint32_t value) override { return cam_.bWriteReg(reg, static_cast<uint16_t>(value)); }
  HRESULT WriteTable(const uint32_t* t, uint32_t words) override {
    std::vector<RegRow> rows;
    rows.reserve(words / 2);
    for (uint32_t i = 0; i + 1 < words; i += 2)
      rows.push_back(RegRow{static_cast<uint16_t>(t[i]), static_cast<uint16_t>(t[i + 1])});
    return Send(rows.data(), static_cast<uint16_t>(rows.size()));
  }
  HRESULT Read(uint16_t reg, uint32_t* value) override {
    uint16_t v = 0;
    const HRESULT hr = cam_.bReadReg(reg, &v);
    if (hr >= 0 && value) *value = v;
    return hr;
  }
  HRESULT PollChip(const ChipPoll32&, uint32_t, const char*) override { return E_NOTIMPL; }

  // The described clocks, the chip check (an older board's I/O clock), and
  // the later clocks where the version word picks them.
  HRESULT Open() override {
    HRESULT own = S_OK;
    if (steps_ && steps_->Open(consts_, &own)) {
      opened_ = own >= 0;
      return own;
    }
    clock_ = d_.clockMHz;
    tick_ = d_.tickMHz;
    Io().clockScale = clock_;
    if (d_.neverExtended) Io().bidirectional = 0;
    HRESULT hr = OpenWithChipCheck(cam_, d_.io.open);
    if (hr >= 0 && d_.io.open.olderBoards) TakeOlderBoard();
    if (d_.olderBoardsAlways || d_.versionByte) {
      if (hr < 0) return hr;
      if (d_.olderBoardsAlways) TakeOlderBoard();
      uint8_t byte = 0;
      if (d_.versionByte && cam_.VenReq({kIn, 0x10, 0, 0}, &byte, 1, nullptr, true) >= 0) cam_.boardVersion = byte;
      hr = S_OK;
    }
    if (LaterBoard() && d_.laterFrom) {
      clock_ = d_.laterClockMHz;
      tick_ = d_.laterTickMHz;
      Io().clockScale = clock_;
    }
    consts_.tickMHz = tick_;
    opened_ = hr >= 0;
    if (d_.olderTrailer && !Io().bidirectional) {
      consts_.trailerBytes = kOlderTrailerBytes;
      consts_.tickMHz = kOlderTickMHz;
    }
    TakeFrameForm();
    return hr;
  }

  const UsbModelConsts& Consts() const override { return consts_; }
  bool Usb3(uint64_t flags) const override { return (flags & kLinkBits) != 0; }
  uint32_t Caps(uint32_t) override {
    if (steps_) return steps_->Caps();
    uint32_t caps = BoardCapsOf(cam_, d_.caps);
    if (d_.reloadFrom && cam_.fpgaVersion >= d_.reloadFrom) caps |= devcap::kReload;
    if (d_.filtersFrom && cam_.fpgaVersion >= d_.filtersFrom) caps |= devcap::kHwUsm | devcap::kDenoise;
    if (d_.loopTriggerFrom && cam_.fpgaVersion >= d_.loopTriggerFrom) caps |= devcap::kLoopTrigger;
    return caps;
  }
  bool StillSecondFrame() const override { return d_.stillSecondFrame; }

  // 0xFFFF leaves trigger mode on the device (the stored mode stays), 0
  // re-arms it, any other count is a burst the board lets out, released at
  // once by a software pulse when software triggers are accepted.
  HRESULT Trigger(uint16_t count) override {
    if (steps_) return steps_->Trigger(count);
    return DescribedTrigger(count);
  }
  HRESULT DescribedTrigger(uint16_t count) override {
    if (d_.singleFrame)
      return TriggerSide() ? RunSingleFrameTrigger(*this, *TriggerSide(), *d_.singleFrame, count)
                           : RunSingleFrameTrigger(*this, *d_.singleFrame, count);
    if (d_.trigger == IoTriggerForm::kSensorOnly) return TriggerSensorOnly(count);
    if (d_.trigger == IoTriggerForm::kBoardOnly) return TriggerBoardOnly(count);
    if (d_.trigger == IoTriggerForm::kGate) return TriggerGate(count);
    if (d_.trigger == IoTriggerForm::kHeld) return TriggerHeld(count);
    if (d_.trigger == IoTriggerForm::kReleaseGate) return TriggerAtReleaseGate(count);
    HRESULT hr = S_OK;
    if (count == 0xFFFF) return (hr = SensorTrigger(0)) < 0 ? hr : S_OK;
    if (count == 0 && d_.rearmEndsAtFailure) return RearmUntilFailure();
    if (count == 0) {
      FirstFailure first(HoldStream(true));
      host::SleepMs(10);
      first.Keep(SensorTrigger(0));
      host::SleepMs(1);
      first.Keep(SensorTrigger(1));
      first.Keep(FlushAfterRearm());
      first.Keep(HoldStream(false));
      host::SleepMs(10);
      return first.Result();
    }
    return Burst(count);
  }

  // The stored trigger mode with the stream held: out of trigger mode the
  // sequencer stops and the exposure and gain are sent again; software
  // trigger takes the software source; external trigger accepts software
  // triggers too when mixed; then the frame memory is flushed.
  void SwitchTrigger(uint8_t mode) override {
    if (steps_) return steps_->SwitchTrigger(mode);
    if (d_.trigger == IoTriggerForm::kSensorOnly || d_.trigger == IoTriggerForm::kSensorFlushed)
      return SwitchSensorOnly(mode);
    if (d_.trigger == IoTriggerForm::kBoardOnly) return SwitchBoardOnly(mode);
    if (d_.trigger == IoTriggerForm::kSensorPaused) return SwitchSensorPaused(mode);
    if (d_.trigger == IoTriggerForm::kGate || d_.trigger == IoTriggerForm::kHeld) return SwitchGate(mode);
    const bool fromVideo = lastMode_ == 0 || !d_.io.switchFromVideoOnly;
    lastMode_ = mode;
    HoldStream(true);
    host::SleepMs(10);
    if (mode == 0) {
      SensorTrigger(0);
      cam_.bWriteReg(d_.mixedTrigger, 0);
      if (cam_.bWriteReg(ioboard::kSequencer, 0) >= 0 || !d_.resendAfterSequencer) camera_->ResendExposure();
    } else if (mode == 1) {
      if (fromVideo) SensorTrigger(1);
      Io().SetTriggerSource(kSoftwareSource);
    } else if (mode == 2) {
      if (fromVideo) SensorTrigger(1);
      cam_.bWriteReg(d_.mixedTrigger, Mixed() ? 1 : 0);
    }
    FlushAfterSwitch(false);
    HoldStream(false);
    host::SleepMs(10);
  }

  HRESULT SetHighBitDepth(bool high) override { return cam_.bWriteReg(ioboard::kHighBitDepth, high ? 1 : 0); }

  // On: the board lets frames through as they come; off: it keeps as many
  // as its frame memory holds. Up to the version word that says so the
  // board's own switch instead.
  HRESULT SetRealtime(bool on) override {
    HRESULT hr = S_OK;
    if (steps_ && steps_->SetRealtime(on, &hr)) return hr;
    realtime_ = on;
    if (d_.ownRealtimeUpTo && cam_.fpgaVersion <= d_.ownRealtimeUpTo) return cam_.bWriteReg(d_.ownRealtime, on ? 1 : 0);
    return cam_.bWriteReg(d_.memory[0], on ? 0 : slots_);
  }

  void NormalizeRoi(RECT* rect, uint64_t flags) override {
    if (d_.evenRoi) return NormalizeRoiEven(rect, flags);
    uint32_t width = 0, height = 0;
    const uint32_t res = camera_->CurrentResolution(&width, &height);
    NormalizeRoiRule(rect, d_.io.roi, res, width, height);
  }

  // The version the open read (read again where the description says so), or
  // the board's register where it read none.
  HRESULT GetFpgaVersion(uint16_t* version) override {
    if (d_.versionReadAgain) return version ? cam_.bReadReg(d_.io.open.fpgaVersionRegister, version) : E_POINTER;
    if (d_.storedVersion || d_.io.open.fpgaVersionRegister) return GetStoredFpgaVersion(cam_, version);
    return cam_.bReadReg(ioboard::kFpgaVersion, version);
  }

  // The cooler, fan and temperature where the board has them; the camera's
  // own answers elsewhere.
  HRESULT GetTemperature(int16_t* tenths) override {
    HRESULT hr = S_OK;
    if (steps_ && steps_->GetTemperature(tenths, &hr)) return hr;
    if (d_.sensorThermometer.low) return ReadSensorThermometer(cam_, d_.sensorThermometer, tenths);
    if (const CalibratedThermometer* t = d_.calibratedTemperature)
      return ReadCalibratedTemperature(cam_, t->reg, calibration_, tenths);
    if (cooler_) return cooler_->Temperature(cam_, tenths);
    if (d_.sensorTemperature) return cam_.ReadSensorTemp(tenths, *d_.sensorTemperature);
    if (d_.countTemperature) return ReadCountTemperature(tenths);
    if (d_.familyThermometer) return ReadFamilyBoardTemperature(cam_, tenths);
    if (d_.tec && d_.tecHundredths) return ReadHundredths(tenths);
    if (d_.tec) return ReadLatchedTemperature(cam_, d_.tec->temperature, cam_.powerSwitch != 0, tenths);
    return cam_.vantrel::Cam::GetTemperature(tenths);
  }
  HRESULT SetTEC(int32_t on) override {
    if (cooler_) return cooler_->SetTec(cam_, on != 0);
    if (!d_.tec) return cam_.vantrel::Cam::SetTEC(on);
    return poweredcooling::SetTec(cam_, on != 0, Tec());
  }
  // 20 ms, then the target's tenths through a single-precision degree, in
  // 16-bit two's complement.
  HRESULT SetTECTarget(int32_t target) override {
    if (cooler_) return cooler_->SetTecTarget(cam_, target);
    if (!d_.tec) return cam_.vantrel::Cam::SetTECTarget(target);
    host::SleepMs(20);
    return cam_.bWriteReg(d_.tec->target, poweredcooling::TargetWord(target));
  }
  // Any level runs the fan; 0 powers the TEC block down, fan and TEC off.
  HRESULT SetFan(int32_t level) override {
    if (cooler_) return cooler_->SetFan(cam_, level);
    if (!d_.tec) return cam_.CSonyCmos::SetFan(level);
    if (level == 0) return poweredcooling::PowerDown(cam_, Tec());
    host::SleepMs(20);
    return cam_.bWriteReg(d_.tec->fan, 0);
  }
  // The heater's level on the block switched through the power register.
  bool SetHeat(uint16_t level, HRESULT* hr) override {
    if (cooler_) return cooler_->SetHeat(cam_, level, hr);
    if (!d_.poweredHeater) return false;
    *hr = poweredcooling::SetHeat(cam_, level);
    return true;
  }
  HRESULT GetTecVoltage(uint32_t* voltage) override {
    HRESULT hr = S_OK;
    if (cooler_ && cooler_->TecVoltage(cam_, voltage, &hr)) return hr;
    if (!d_.tec || d_.tecHundredths) return cam_.CSonyCmos::GetTecVoltage(voltage);
    return poweredcooling::ReadTecVoltage(cam_, voltage, d_.tec->voltage);
  }

  bool Pause(bool pause, HRESULT* hr) override { return steps_ && steps_->Pause(pause, hr); }
  bool SetHdrThreshold(uint32_t threshold, HRESULT* hr) override {
    return steps_ && steps_->SetHdrThreshold(threshold, hr);
  }
  bool SetModeSeqTimestamp(uint32_t mode, HRESULT* hr) override {
    return steps_ && steps_->SetModeSeqTimestamp(mode, hr);
  }

  void Attach(CameraSide& camera) override { camera_ = &camera; }
  bool EnableIsp() override { return steps_ && steps_->EnableIsp(); }
  void KeepSteps(IoSensorSteps& steps) override { steps_ = &steps; }
  // A sensor's steps count the trailer's ticks at its clock and mark the
  // frames they read; the camera object's pipeline side is a sibling of
  // its transport.
  bool ReadFrame(uint32_t, FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort, int* got) override {
    if (!steps_) return false;
    UsbModelConsts consts = consts_;
    consts.tickMHz = steps_->TickMHz();
    PlBase& pl = dynamic_cast<PlBase&>(static_cast<vantrel::Cam&>(cam_));
    *got = UsbReadFrame(pl, cam_, consts, frame, width, height, abort);
    steps_->FrameRead(frame, width, height, *got);
    return true;
  }
  bool FlushFrameMemory(HRESULT* hr) override {
    if (!d_.flushHeld) return false;
    *hr = memoryhold::FlushThrough(cam_, d_.memoryHold);
    return true;
  }

  // Sharpening in both registers, the second's result kept.
  bool SetSharpen(int32_t value, HRESULT* hr) override {
    if (steps_) {
      *hr = steps_->SetSharpen(value);
      return true;
    }
    if (!d_.filters) return false;
    const auto v = static_cast<uint16_t>(value);
    cam_.bWriteReg(boardfilters::kSharpenA, v);
    *hr = cam_.bWriteReg(boardfilters::kSharpenB, v);
    return true;
  }
  // The strength's weight tables and mode, one list.
  bool SetDenoise(int32_t value, HRESULT* hr) override {
    if (steps_) {
      *hr = steps_->SetDenoise(value);
      return true;
    }
    if (!d_.filters) return false;
    int16_t line[64] = {}, square[25] = {};
    const int mode = CalcDenoiseTable(static_cast<uint8_t>(value), line, square);
    *hr = Send(boardfilters::DenoiseRows(line, square, mode));
    return true;
  }

  bool SetSequencerMode(int32_t on, HRESULT* hr) override {
    if (steps_ && steps_->SetSequencerMode(on, hr)) return true;
    if (!d_.sequencer) return false;
    *hr = cam_.bWriteReg(ioboard::kSequencer, static_cast<uint16_t>(d_.sequencerModeAsGiven ? on & 0xFF : on ? 1 : 0));
    if (*hr < 0) return true;
    if (d_.sequencerOffByLowByte ? (on & 0xFF) == 0 : !on) camera_->ResendExposure();
    *hr = S_OK;
    return true;
  }
  bool SetSequencerExpoTime(uint32_t index, uint32_t time, HRESULT* hr) override {
    if (!d_.sequencer) return false;
    const uint32_t offset = d_.sequencerOffsetUs;
    const uint32_t ticks =
        d_.sequencerTicksWrap
            ? static_cast<uint32_t>(static_cast<uint64_t>(double(time - offset) * board74::kIoClockMHz))
        : d_.sequencerBoardTicks ? board74::Ticks(time > offset ? time - offset : 0)
        : d_.sequencerIoTicks    ? IoTicks(time, offset)
                                 : ExposureTicks(time);
    const SequencerRegs& r = d_.io.sequencer;
    const RowList<3> rows(RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)},
                          RegRow{r.timeHigh, static_cast<uint16_t>(ticks >> 16)},
                          RegRow{r.timeLow, static_cast<uint16_t>(ticks & 0xFFFF)});
    *hr = SequencerRows(rows);
    return true;
  }
  // The sequencer takes the gain code one above the live gain's.
  bool SetSequencerGain(uint32_t index, uint16_t gain, HRESULT* hr) override {
    if (!d_.sequencer) return false;
    const RowList<2> rows(RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)},
                          RegRow{d_.io.sequencer.gain, static_cast<uint16_t>(GainCode(gain, kGainSteps01dB) + 1)});
    *hr = SequencerRows(rows);
    return true;
  }

  // The host's whole tone curve in the board's curve blocks.
  bool SetGamma(const uint16_t* table, uint32_t bits, HRESULT* hr) override {
    if (!d_.curveBlocks) return false;
    *hr = SendCurveBlocks(cam_, table, d_.curveSizeLowBits ? bits & 0x1F : bits);
    return true;
  }

  bool GetWordList(WordList* list) override {
    if (!d_.words) return false;
    *list = WordList{d_.words, d_.wordCount};
    return true;
  }

  CSonyCmos& Cam() override { return cam_; }
  // The camera's I/O part is a sibling of its transport in the camera object.
  CIoUsb& Io() override { return dynamic_cast<CIoUsb&>(static_cast<vantrel::Cam&>(cam_)); }
  CameraSide& Camera() override { return *camera_; }
  const SonyIoBoardDesc& Desc() const override { return d_; }

  HRESULT Send(const RegRow* rows, uint16_t count) override {
    return d_.lists == IoListForm::kRecords ? SendBulkRows(cam_, rows, count) : SendPairRows(cam_, rows, count);
  }
  using SonyIoLineBoard::Send;
  using SonyIoLineBoard::Singles;
  HRESULT Singles(const RegRow* rows, uint16_t count) override {
    return RunProgramWith({ProgramTarget::kBoard, ProgramEnd::kStops, rows, count},
                          [this](ProgramTarget, uint16_t reg, uint16_t value) { return cam_.bWriteReg(reg, value); });
  }
  RegRow Bracket(bool on) const override { return Page(2, d_.io.bracket, on ? 1 : 0); }
  HRESULT SoftwarePulse() override {
    if (d_.pulse == IoPulseForm::kEachWrite) {
      for (const RegRow& r : kPulse) cam_.bWriteReg(r.reg, r.value);
      return S_OK;
    }
    return d_.pulse == IoPulseForm::kWrites ? Singles(kPulse, 3) : Send(kPulse, 3);
  }
  // The frame memory for frames of `bytes` (`memoryBytes` less one frame,
  // at most 0xFFFF slots): the slot count, stored, then its rows (the count, or 0
  // in real time; the frame's and all slots' bytes).
  RowList<5> FrameMemory(uint32_t bytes, uint32_t memoryBytes) override {
    slots_ = FrameSlotsOf(bytes, memoryBytes);
    const uint32_t total = uint32_t{slots_} * bytes;
    return RowList<5>(RegRow{d_.memory[0], static_cast<uint16_t>(realtime_ ? 0 : slots_)},
                      RegRow{d_.memory[1], static_cast<uint16_t>(bytes & 0xFFF8)},
                      RegRow{d_.memory[2], static_cast<uint16_t>(bytes >> 16)},
                      RegRow{d_.memory[3], static_cast<uint16_t>(total & 0xFFFF)},
                      RegRow{d_.memory[4], static_cast<uint16_t>(total >> 16)});
  }
  uint16_t KeepSlots(uint16_t slots) override {
    slots_ = slots;
    return realtime_ ? 0 : slots_;
  }
  double ClockMHz() const override { return clock_; }
  bool LaterBoard() const override { return !d_.laterFrom || cam_.fpgaVersion >= d_.laterFrom; }
  uint32_t ExposureTicks(uint32_t micros) override { return IoTicks(micros, kIoExposureOffsetUs); }
  HRESULT StandbySensor(uint32_t pauseMs) override {
    const RegRow row = Page(iosensor::kStandbyPage, iosensor::kStandby, 1);
    const HRESULT hr = cam_.bWriteReg(row.reg, row.value);
    if (pauseMs) host::SleepMs(pauseMs);
    return hr;
  }
  bool Link() const override { return cam_.model && (cam_.model->flag & kLinkBits) != 0; }
  bool Opened() const override { return opened_; }
  void ReadThermometerRecord() override {
    if (const CalibratedThermometer* t = d_.calibratedTemperature)
      ReadTemperatureCalibration(cam_, t->recordAt, t->valuesAt, &calibration_);
  }
  HRESULT PowerDownCooling() override {
    if (cooler_) return cooler_->PowerDown(cam_);
    return d_.tec ? poweredcooling::PowerDown(cam_, Tec()) : S_OK;
  }

 private:
  poweredcooling::TecBlock Tec() const {
    const IoTecBlock& t = *d_.tec;
    return {t.power, t.fan, t.drive, t.limit, t.limitValue, t.off, t.reportsFailures, t.fanOff};
  }
  // The trailer of the FPGA version's form where the description names one
  // (the version the open read).
  void TakeFrameForm() {
    if (d_.frames) consts_ = FrameReadConsts(*d_.frames, cam_.fpgaVersion, consts_);
  }
  // Microseconds after `offsetUs` (none below it) in I/O ticks.
  uint32_t IoTicks(uint32_t micros, uint32_t offsetUs) {
    const uint32_t t = micros > offsetUs ? micros - offsetUs : 0;
    const double ticks = std::trunc(double(t) * Io().clockScale);
    return ticks >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(ticks);
  }
  bool Mixed() const { return cam_.triggerMode == 2 && cam_.triggerParam != 0; }
  HRESULT SensorTrigger(uint8_t on) { return camera_->SensorTrigger(on); }
  // The stream held (or let go) around a trigger switch.
  HRESULT HoldStream(bool hold) {
    return d_.hold == IoHoldForm::kPause ? cam_.Pause(hold) : cam_.bLegacyInit(hold ? 0 : 3);
  }
  // What follows a re-arm, with the failures the board counts.
  HRESULT FlushAfterRearm() {
    if (d_.switchFlush == IoSwitchFlush::kFifoThenFlush) {
      const HRESULT fifo = cam_.bFifoReset();
      host::SleepMs(30);
      const HRESULT flush = Io().bidirectional ? cam_.DdrFlush() : S_OK;
      if (d_.rearmFifoCounts && fifo < 0) return fifo;
      return d_.restartFlushCounts && flush < 0 ? flush : S_OK;
    }
    const HRESULT flush = FlushAfterSwitch(true);
    return d_.restartFlushCounts ? flush : S_OK;
  }
  // The frame memory flushed after a trigger switch; a restart first sends
  // exposure and gain again where the board wants them, then waits 1 ms.
  HRESULT FlushAfterSwitch(bool restarting) {
    if (d_.switchFlush == IoSwitchFlush::kFifoThenFlush) return FlushAfterRearm();
    if (restarting) {
      if (d_.reexposeOnRestart) camera_->ResendExposure();
      host::SleepMs(1);
    }
    return cam_.DdrFlush();
  }
  // The family's re-arm, each step after the one before succeeded (10 ms
  // after the hold, 1 ms between out and in, the flush); the stream let go
  // whatever failed, 10 ms after it once all went through (or always).
  HRESULT RearmUntilFailure() {
    FirstFailure first(HoldStream(true));
    if (first.Result() >= 0) {
      host::SleepMs(10);
      first.Keep(SensorTrigger(0));
      if (first.Result() >= 0) {
        host::SleepMs(1);
        first.Keep(SensorTrigger(1));
      }
      if (first.Result() >= 0) first.Keep(FlushAfterRearm());
    }
    first.Keep(HoldStream(false));
    if (first.Result() < 0 && !d_.rearmSettlesAlways) return first.Result();
    host::SleepMs(10);
    return first.Result();
  }
  // A board of an FPGA version below kExtendedIoVersion: no extended I/O
  // lines, the older I/O clock.
  void TakeOlderBoard() {
    if (cam_.fpgaVersion >= kExtendedIoVersion) return;
    Io().bidirectional = 0;
    Io().clockScale = kOlderIoClockMHz;
  }
  // The sensor's switch alone, the stream held around it (10 ms after
  // each step), the frame memory flushed before it goes on where the form
  // says so; codes are dropped.
  void SwitchSensorOnly(uint8_t mode) {
    HoldStream(true);
    host::SleepMs(10);
    if (mode == 0) {
      SensorTrigger(0);
    } else if (mode == 1) {
      SensorTrigger(1);
      Io().SetTriggerSource(kSoftwareSource);
    } else if (mode == 2) {
      SensorTrigger(1);
    }
    if (d_.trigger == IoTriggerForm::kSensorFlushed) cam_.DdrFlush();
    HoldStream(false);
    host::SleepMs(10);
  }
  // 0xFFFF takes the sensor out of trigger mode; 0 re-arms it with the
  // stream held (1 ms between out and in, the first failure ending the
  // re-arm), the stream let go again whatever failed; any other count is a
  // burst, released at once by the pulse from the software source. The
  // first failure is returned.
  HRESULT TriggerSensorOnly(uint16_t count) {
    HRESULT hr;
    if (count == 0xFFFF) return (hr = SensorTrigger(0)) < 0 ? hr : S_OK;
    if (count == 0) {
      if ((hr = HoldStream(true)) < 0) return hr;
      host::SleepMs(10);
      FirstFailure first(SensorTrigger(0));
      if (first.Result() >= 0) {
        host::SleepMs(1);
        first.Keep(SensorTrigger(1));
      }
      first.Keep(HoldStream(false));
      host::SleepMs(10);
      return first.Result() < 0 ? first.Result() : S_OK;
    }
    if ((hr = cam_.bWriteReg(ioboard::kTriggerCount, count)) < 0) return hr;
    if (Io().triggerSource == kSoftwareSource) return (hr = Send(kPulse, 3)) < 0 ? hr : S_OK;
    return S_OK;
  }
  // The board's switch alone, the stream paused around it (10 ms after the
  // pause): video clears the mixed flag; a trigger mode takes a 10 us
  // exposure, 10 ms, then the software source or the mixed flag; the frame
  // memory flushed and the exposure sent again. Codes are dropped. The
  // sensor follows the trigger unit (0xEC00), which a start in a trigger
  // mode sets: a trigger mode sets it here too before the flush, or the
  // sensor would run freely until the first re-arm, and video frees it, or
  // no frame would come without a trigger.
  void SwitchBoardOnly(uint8_t mode) {
    HoldStream(true);
    host::SleepMs(10);
    if (mode == 0) {
      cam_.bWriteReg(ioboard::kMixedTrigger, 0);
      runningFree_ = false;
      cam_.bWriteReg(ioboard::kSensorTrigger, 0);
    } else {
      EnterShortExposed(mode, false);
      WaitForTriggers();
    }
    FlushAndResume();
  }
  // 0xFFFF leaves the device as it is; 0 flushes the frame memory with the
  // stream paused (12 ms before the flush, 10 after the stream goes on),
  // the first failure ending the re-arm; any other count is a burst,
  // released at once by the software pulse when software triggers are
  // accepted. In a trigger mode the sensor waits for the trigger unit
  // (0xEC00 set when the stream starts): 0xFFFF lets it run freely, and
  // the re-arm, or a burst that ends such a run, sets the unit again
  // (the re-arm before its flush); otherwise no trigger would hold the
  // sensor at all.
  HRESULT TriggerBoardOnly(uint16_t count) {
    HRESULT hr;
    const bool trigger = cam_.triggerMode != 0;
    if (count == 0xFFFF) {
      if (!trigger) return S_OK;
      runningFree_ = true;
      return cam_.bWriteReg(ioboard::kSensorTrigger, 0);
    }
    if (count == 0) {
      if ((hr = HoldStream(true)) < 0) return hr;
      host::SleepMs(12);
      if (trigger && (hr = WaitForTriggers()) < 0) return hr;
      return FlushAndRelease();
    }
    if (trigger && runningFree_ && (hr = WaitForTriggers()) < 0) return hr;
    return Burst(count);
  }
  HRESULT WaitForTriggers() {
    runningFree_ = false;
    return cam_.bWriteReg(ioboard::kSensorTrigger, 1);
  }
  // The sensor's switch with the stream paused (10 ms after the pause): a
  // trigger mode takes a 10 us exposure and 10 ms first; then the frame
  // memory flushed and the exposure sent again. Codes are dropped.
  void SwitchSensorPaused(uint8_t mode) {
    HoldStream(true);
    host::SleepMs(10);
    if (mode == 0) {
      SensorTrigger(0);
      cam_.bWriteReg(ioboard::kMixedTrigger, 0);
      if (cam_.bWriteReg(ioboard::kSequencer, 0) >= 0) camera_->ResendExposure();
    } else if (mode == 1 || mode == 2) {
      EnterShortExposed(mode, true);
    }
    FlushAndResume();
  }
  // A trigger mode entered with a 10 us exposure and 10 ms, the sensor
  // then into it where `sensor`; the software source in software trigger,
  // else the mixed flag.
  void EnterShortExposed(uint8_t mode, bool sensor) {
    camera_->Expose(kTriggerEntryUs);
    host::SleepMs(10);
    if (sensor) SensorTrigger(1);
    if (mode == 1)
      Io().SetTriggerSource(kSoftwareSource);
    else
      cam_.bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
  }
  // The end of those switches: the frame memory flushed, the exposure
  // again, the stream let go.
  void FlushAndResume() {
    cam_.DdrFlush();
    camera_->ExposureAgain();
    HoldStream(false);
  }
  // The gate through the sensor's trigger with the stream paused (10 ms
  // after the pause), closed only coming from video. Codes are dropped.
  void SwitchGate(uint8_t mode) {
    const uint8_t previous = lastMode_;
    lastMode_ = mode;
    HoldStream(true);
    host::SleepMs(10);
    if (mode == 0) {
      cam_.DdrFlush();
      HoldStream(false);
      cam_.bWriteReg(ioboard::kMixedTrigger, 0);
      cam_.bWriteReg(ioboard::kSequencer, 0);
      camera_->ResendExposure();
      SensorTrigger(0);
      return;
    }
    if (mode == 1 || mode == 2) {
      if (previous == 0 || d_.trigger == IoTriggerForm::kHeld) SensorTrigger(1);
      if (mode == 1)
        Io().SetTriggerSource(kSoftwareSource);
      else
        cam_.bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
      camera_->ResendExposure();
      cam_.DdrFlush();
      host::SleepMs(10);
    }
    HoldStream(false);
  }
  // 0xFFFF opens the gate; 0 re-arms it with the stream paused (10 ms,
  // open, 1 ms, closed, 1 ms, the flush, 10 ms after the stream goes on),
  // the first failure ending it; any other count is a burst, released at
  // once by the software pulse when software triggers are accepted, the
  // pulse's failure returned.
  HRESULT TriggerGate(uint16_t count) {
    HRESULT hr;
    if (count == 0xFFFF) return (hr = SensorTrigger(0)) < 0 ? hr : S_OK;
    if (count == 0) {
      if ((hr = HoldStream(true)) < 0) return hr;
      host::SleepMs(10);
      if ((hr = SensorTrigger(0)) < 0) return hr;
      host::SleepMs(1);
      if ((hr = SensorTrigger(1)) < 0) return hr;
      host::SleepMs(1);
      return FlushAndRelease();
    }
    return Burst(count);
  }
  // Without the trigger counter (or where the description says so) 0xFFFF
  // returns the sensor to free running;
  // 0 re-arms with the stream held (10 ms, out, one frame a trigger, 1 ms,
  // in, 1 ms, the flush, 10 ms after the stream goes on), going on past a
  // failing step so the stream always goes on, the first failure the
  // result; 0xFFFF with the counter writes its endless count, any other
  // count is a burst, either released at once by the software pulse when
  // software triggers are accepted.
  HRESULT TriggerHeld(uint16_t count) {
    if (count == 0xFFFF && (d_.cancelFreesSensor || !(Caps(0) & devcap::kLoopTrigger))) return SensorTrigger(0);
    if (count == 0) {
      FirstFailure first(HoldStream(true));
      host::SleepMs(10);
      first.Keep(SensorTrigger(0));
      first.Keep(Io().SetIoReg03(1));
      host::SleepMs(1);
      first.Keep(SensorTrigger(1));
      if (d_.heldRearmSettleMs) host::SleepMs(d_.heldRearmSettleMs);
      first.Keep(cam_.DdrFlush());
      first.Keep(HoldStream(false));
      host::SleepMs(10);
      return first.Result();
    }
    if (count != 0xFFFF) return Burst(count);
    HRESULT hr = cam_.bWriteReg(ioboard::kTriggerCount, 0xFFFF);
    if (hr < 0 || (Io().triggerSource != kSoftwareSource && !Mixed())) return hr < 0 ? hr : S_OK;
    return (hr = SoftwarePulse()) < 0 ? hr : S_OK;
  }
  // A burst of `count` frames, released at once by the software pulse when
  // software triggers are accepted; the first failure.
  HRESULT Burst(uint16_t count) {
    HRESULT hr;
    if ((hr = Io().SetIoReg03(count)) < 0) return hr;
    const bool software = Io().triggerSource == kSoftwareSource;
    const bool accepted = d_.burstPulse == IoBurstPulse::kSoftwareOnly      ? software
                          : d_.burstPulse == IoBurstPulse::kSoftwareOrParam ? software || cam_.triggerParam != 0
                                                                            : software || Mixed();
    if (accepted) return (hr = SoftwarePulse()) < 0 ? hr : S_OK;
    return S_OK;
  }
  // The end of a paused re-arm: the flush, the stream let go, 10 ms; the
  // first failure ending it.
  HRESULT FlushAndRelease() {
    HRESULT hr;
    if ((hr = cam_.DdrFlush()) < 0 || (hr = HoldStream(false)) < 0) return hr;
    host::SleepMs(10);
    return S_OK;
  }
  // Whole degrees from the sensor's count, as tenths.
  HRESULT ReadCountTemperature(int16_t* tenths) {
    uint16_t raw = 0;
    if (cam_.bReadReg(d_.countTemperature, &raw) < 0) raw = 0;
    const auto degrees = static_cast<int32_t>(std::trunc((int32_t{raw} - 80) * 0.625 + 30));
    if (tenths) *tenths = static_cast<int16_t>(degrees * 10);
    return S_OK;
  }
  // The cooler's register in hundredths of a degree, signed, as tenths.
  HRESULT ReadHundredths(int16_t* tenths) {
    if (!tenths) return E_POINTER;
    uint16_t raw = 0;
    const HRESULT hr = cam_.bReadReg(d_.tec->temperature, &raw);
    if (hr < 0) return hr;
    *tenths = static_cast<int16_t>(static_cast<int16_t>(raw) / 10);
    return S_OK;
  }
  template <size_t N>
  HRESULT SequencerRows(const RowList<N>& rows) {
    if (d_.sequencerPairs) return SendPairRows(cam_, rows);
    return d_.sequencerWrites ? Singles(rows) : Send(rows);
  }

  CSonyCmos& cam_;
  const SonyIoBoardDesc d_;
  CameraSide* camera_ = nullptr;
  IoSensorSteps* steps_ = nullptr;
  std::optional<IoLineCooler> cooler_;  // the cooler of the generation the description names
  TemperatureCalibration calibration_;  // of the calibrated thermometer, as its record last read
  UsbModelConsts consts_{};
  double clock_, tick_;
  uint16_t slots_ = 0;
  bool realtime_ = false;
  bool opened_ = false;
  uint8_t lastMode_ = 0;      // the trigger mode the last switch saw
  bool runningFree_ = false;  // the board-only trigger's 0xFFFF let the sensor run freely
};

}  // namespace

void SonyIoLineBoard::SwitchWidthHeld(bool high, const std::function<void()>& line) {
  SwitchDepthMemoryHeld(Cam(), high, line);
}

HRESULT SonyIoLineBoard::EntryGain(uint32_t index, uint16_t reg, uint16_t code) {
  const HRESULT hr = Cam().bWriteReg(ioboard::kSequencerIndex, static_cast<uint16_t>(index));
  return hr < 0 ? hr : Cam().bWriteReg(reg, code);
}

std::unique_ptr<SonyIoLineBoard> NewSonyIoBoard(CUsb& usb, const SonyIoBoardDesc& desc) {
  return std::make_unique<SonyIoBoard>(usb, desc);
}

}  // namespace vantrel
