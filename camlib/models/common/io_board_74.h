// The I/O-line boards whose sensors run on a clock near 74 MHz (74.0371 MHz
// on ITCMOS01760KMA/KMB, ITCMOS02830KMA, ITCMOS07040KMA and MTR3CMOS02000KMA;
// 74.25 MHz on MTR3CMOS08020KPA, MTR3CMOS02830KMA and others) and whose I/O
// part counts 50 ticks a microsecond: register lists sent as bulk records,
// frame timing in sensor lines, the strobe's delay and width derived from
// the exposure (the delay counts back from the exposure start outside
// trigger mode), so every exposure write sends them again from the times the
// host set; on some a board ISP that also sends RGB888, on some a second
// mode that bins in the sensor or skips. IoBoard74Desc holds what the boards
// do differently.
#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/caps.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/board74.h"
#include "models/common/strobe_delays.h"
#include "models/core/packet_layout.h"
#include "models/sonycmos/sony_io_board.h"
#include "pipeline/core/pixel_format.h"
#include "usb/impl_usb.h"

namespace vantrel {

// The camera of these boards for the models with a sensor of their own,
// which derive from IoBoard74<their description> (the models that are
// their description alone run on the generic camera, io_board_74.cpp).
class IoBoard74Camera : public SonyIoBoard<IoBoard74Camera>, public strobe::KeptDelays<IoBoard74Camera> {
  using Base = SonyIoBoard<IoBoard74Camera>;
  using Delays = strobe::KeptDelays<IoBoard74Camera>;

 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();
  static constexpr double kIoClockScale = board74::kIoClockMHz;

  IoBoard74Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const IoBoard74Desc& board)
      : Base(board.sensor, model, cfg, path), board_(board) {}

  // The strobe delays follow the line clock the board derives them at.
  strobe::Clocks StrobeClocks() const {
    return {board_.strobeClockMHz ? board_.strobeClockMHz : board_.clockMHz, board74::kIoClockMHz};
  }

  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {kIoBoardCaps | devcap::kLoopTrigger, 0, 0, board_.capsFromBoard});
  }

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    using namespace board74;
    const uint32_t offset = OffsetUs(time);
    const uint32_t t = time > offset ? time - offset : 0;
    const uint32_t rate = this->Pl().preciseRate;
    const uint32_t ticks = Ticks(t);
    const uint32_t loop = LoopTicks();
    const uint32_t lines = ExposureLines(t, line_, ClockMHz());
    uint32_t frame = RateFrame(), shutter = 0;
    if (board_.readoutTail[0]) {
      LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u, timeclk2fpga = %u, loopperiod = %u",
                "SetExpoTimeInternal", frame, rate, line_, ticks, loop);
    } else {
      LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u, loopperiod = %u", "SetExpoTimeInternal", frame, rate,
                line_, loop);
    }
    const uint32_t longShutter = board_.longShutter[Binned()];
    const uint32_t margin = longShutter ? longShutter : Binned() ? board_.binnedShutterMargin : kFrameExtra;
    const uint32_t extra = longShutter ? longShutter : kFrameExtra;
    if (lines < frame - (board_.later && !board_.floorInTest ? extra : margin)) {
      shutter = frame - lines;
    } else {
      shutter = margin;
      frame = lines >= kLongestFrame - extra ? kLongestFrame : lines + extra;
    }
    shutter_ = shutter;
    frame_ = frame;
    RowList<21> rows(this->Bracket(true), SensorByte(sensor::kShutter, shutter, 0),
                     SensorByte(sensor::kShutter, shutter, 1), SensorByte(sensor::kShutter, shutter, 2),
                     SensorByte(sensor::kFrameLength, frame, 0), SensorByte(sensor::kFrameLength, frame, 1),
                     SensorByte(sensor::kFrameLength, frame, 2), this->Bracket(false));
    AddTiming(rows, ticks, board_.offsetTicks ? board_.offsetTicks : Ticks(offset), time);
    if (!board_.later) {
      AddStrobeRows(rows);
      return SendList(rows);
    }
    SendList(rows);
    return WriteStrobeDelays();
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = GainCode(gain, kGainSteps01dB);
    const RowList<4> rows(this->Bracket(true), Page(7, 0x14, code & 0xFF), Page(7, 0x15, (code >> 8) & 0x01),
                          this->Bracket(false));
    return SendList(rows);
  }

  HRESULT StartStep() override {  // 19
    if (this->triggerMode) {
      HRESULT hr = SetSensorTrigger(1);
      if (hr < 0) return hr;
      this->Io().WriteTriggerSource(5);
      SetExpoTime(board_.startExposureUs);
      if ((hr = SoftwarePulse()) < 0) return hr;
      this->Pl().CallExpoProcBoth();
      hr = this->Io().SetTriggerSource(this->Io().triggerSource);
      if (board_.later && hr < 0) return hr;
      host::SleepMs(5);
    }
    const HRESULT hr = this->bWriteReg(ioboard::kStream, 1);
    if (!board_.later && hr < 0) return hr;
    return this->DdrFlush();
  }

  void SetHighBitDepth(bool) override {  // 20
    if (board_.later) this->Pause(true);
    this->SwitchSampleWidth([this] { return Bandwidth(this->Pl().bandwidth, true); });
    if (board_.later) this->Pause(false);
  }

  // The board's output (raw at 8 or 12 bits, or RGB) switched with the
  // stream paused, as the sample width is.
  void SetPixelFormat(uint8_t previous) override {  // 21
    if (!board_.rgbDemosaic) return Cam::SetPixelFormat(previous);
    this->SwitchOutputPaused(Rgb(), [this] { return Bandwidth(this->Pl().bandwidth, true); });
  }

  // Out of trigger mode the board flushes and runs on; into it the sensor
  // switches only when coming from video mode. The board stays paused
  // while the sensor switches.
  void SetTriggerMode() override {  // 22
    const uint8_t previous = lastMode_;
    lastMode_ = this->triggerMode;
    Hold(true);
    host::SleepMs(10);
    if (this->triggerMode == 0) {
      this->DdrFlush();
      Hold(false);
      this->bWriteReg(ioboard::kMixedTrigger, 0);
      this->bWriteReg(ioboard::kSequencer, 0);
      this->Pl().CallExpoProcBoth();
      SetSensorTrigger(0);
      return;
    }
    if (this->triggerMode == 1) {
      if (previous == 0 || board_.switchOnEveryTrigger) SetSensorTrigger(1);
      this->Io().SetTriggerSource(5);
    } else if (this->triggerMode == 2) {
      if (previous == 0 || board_.switchOnEveryTrigger) SetSensorTrigger(1);
      this->bWriteReg(ioboard::kMixedTrigger, this->Mixed() ? 1 : 0);
    } else {
      OtherTriggerMode();
      return;
    }
    this->Pl().CallExpoProcBoth();
    this->DdrFlush();
    host::SleepMs(10);
    Hold(false);
  }

  HRESULT Trigger(uint16_t count) override {  // 23
    HRESULT hr = S_OK;
    // A re-arm goes on past a failing step, so the stream is always let go
    // again; the first failure is the result.
    if (count == 0) {
      FirstFailure first(Hold(true));
      if (board_.rearmSettles) host::SleepMs(10);
      first.Keep(SetSensorTrigger(0));
      if (board_.later) first.Keep(this->Io().SetIoReg03(1));
      host::SleepMs(board_.rearmMs);
      first.Keep(SetSensorTrigger(1));
      if (!board_.later) host::SleepMs(1);
      first.Keep(this->DdrFlush());
      first.Keep(Hold(false));
      if (board_.rearmSettles) host::SleepMs(10);
      return first.Result();
    }
    hr = count == 0xFFFF ? this->bWriteReg(ioboard::kTriggerCount, 0xFFFF) : this->Io().SetIoReg03(count);
    if (hr < 0) return hr;
    if (this->Io().triggerSource != 5 && !this->Mixed()) return S_OK;
    hr = board_.pulseAsTable ? this->WriteTable(kPulse) : SendList(kPulse);
    return (board_.later && !board_.pulseFailureReported) || hr >= 0 ? S_OK : hr;
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    const RegRow row = Page(7, 0x10, mode ? 1 : 0);
    return this->bWriteReg(row.reg, row.value);
  }

  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    return this->ReadSensorTemp(temperature, board74::kTemperatureRegisters);
  }

  // In trigger mode the board's frame period bounds the rate; otherwise the
  // shortest frame does, and the longest (24 bits of lines) rounds to 1.
  uint32_t GetMaxFrameRate() override {  // 51
    if (!line_) return 0;
    if (this->triggerMode) {
      const uint32_t lines = board_.triggerRateMargin ? height_ + board_.triggerRateMargin : PeriodLines();
      return static_cast<uint32_t>(std::trunc(10000000.0 / (lines * line_ / ClockMHz() + 1)));
    }
    const uint64_t d = uint64_t{minFrame_} * line_;
    return d ? static_cast<uint32_t>(FrameClock10() / d) : 0;
  }
  uint32_t GetMinFrameRate() override {  // 52
    using namespace board74;
    if (this->triggerMode)
      return static_cast<uint32_t>(std::trunc(10000000.0 / (line_ * (65535 / ClockMHz()) + 15000000.0)));
    return static_cast<uint32_t>(FrameClock10() / (uint64_t{baseLine_ ? baseLine_ : 1} * (kLongestFrame - 1)) + 1);
  }

  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    return Bandwidth(percent, apply || !board_.applyAsAsked);
  }

  // In the binned or skipped mode the sensor's readout rows change at once;
  // in any mode the region is written again for the new readout.
  HRESULT SetBinSkipMode(int32_t skip) override {  // 31
    if (!board_.binOrSkip) return Cam::SetBinSkipMode(skip);
    if (Binned()) {
      const board74::Readout74& r = board_.readout[ReadoutIndex()];
      const RowList<5> rows(this->Bracket(true), Page(2, 0x3C, r.mode), Page(4, 0x30, r.drive), Page(4, 0x00, r.timing),
                            this->Bracket(false));
      SendList(rows);
    }
    this->RewriteRoi();
    return S_OK;
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // The board's processor's two offset words, where it has one.
  WordList GetWordList() override {  // 64
    return board_.ispDemosaic ? WordList{kIspOffsetWords, 2} : Base::GetWordList();
  }

  // ICam 196: a still taken with its option passes the board's processor
  // by; the still's end turns it on again.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t still) override {
    if (!board_.ispDemosaic) return Base::StillSwitch(res, entering, still);
    this->IspEn(still == 0);
    return this->DdrFlush();
  }

  // The host's strobe delays: kept and derived from each exposure, or
  // written as set where the next exposure writes its own.
  HRESULT SetStrobeDelay0(uint32_t us) {
    return board_.keptStrobes ? Delays::SetStrobeDelay0(us) : this->Io().CIoUsb::SetDelayPair1C(us);
  }
  HRESULT SetStrobeDelay1(uint32_t us) {
    return board_.keptStrobes ? Delays::SetStrobeDelay1(us) : this->Io().CIoUsb::SetDelayPair20(us);
  }

  // 156: the rectangle (all zero: the whole frame); where the sensor crops
  // (at full resolution, or binning in the sensor) its vertical offset
  // counts from the bottom edge, or its horizontal one from the right edge.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, this->RowWidth(), this->RowHeight());
    const int32_t x = board_.windowFromRight && !Binned() ? board_.fullWidth - r.right : r.left;
    const int32_t bottom = SensorBins() ? static_cast<int32_t>(this->RowHeight()) : board_.fullHeight;
    const int32_t y = BoardCrops() || board_.windowFromRight || board_.windowFromTop ? r.top : bottom - r.bottom;
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(x), static_cast<uint16_t>(y));
    Bandwidth(this->Pl().bandwidth, true);
    return S_OK;
  }

  // Trigger mode and the frame the strobe delays follow.
  strobe::FrameLines StrobeFrame() const { return {this->triggerMode != 0, shutter_, frame_, line_}; }

  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = SendList(board_.main, board_.mainCount);
    if (hr < 0 || (hr = SendList(kClockSetup)) < 0) return hr;
    const RowList<12> setup(RegRow{ioboard::kHighBitDepth, static_cast<uint16_t>(this->HighBitDepth() ? 1 : 0)},
                            Page(2, 0xDC, 0x00), Page(7, 0x02, 0x08), Page(6, 0x3C, 0xC0),
                            Page(4, 0x04, board_.setupLevel), Page(6, 0x44, board_.setupLevel),
                            Page(6, 0x45, board_.setupLevel645 ? board_.setupLevel645 : board_.setupLevel),
                            Page(4, 0x26, 0x93), Page(7, 0xC0, 0x10), Page(7, 0xC1, 0x00), Page(7, 0x10, 0x01));
    RowList<12> rows = setup;
    if (board_.later) rows.Add(RegRow{0xEC32, 1});
    hr = SendList(rows);
    if (!board_.later && hr < 0) return hr;
    SetModeRegs();
    return Run();
  }

  HRESULT Standby() override { return this->StandbySensor(10); }

 protected:
  HRESULT SetSensorTrigger(uint8_t on) override {
    RowList<10> rows(Page(2, 0x00, 1), Page(2, 0x0C, 1), this->Bracket(true), Page(6, 0x00, on),
                     Page(4, 0x30, static_cast<uint8_t>(board_.triggerCode + 2 * on)), this->Bracket(false),
                     Page(2, 0x00, 0));
    const RegRow release = Page(2, 0x0C, 0);
    if (!board_.later) {
      rows.Add(RegRow{ioboard::kSensorTrigger, on});
      rows.Add(vantrel::Pause(10));
      rows.Add(release);
      return SendList(rows);
    }
    HRESULT hr = SendList(rows);
    if (board_.triggerListReported && hr < 0) return hr;
    host::SleepMs(10);
    hr = this->bWriteReg(release.reg, release.value);
    return hr < 0 ? hr : this->bWriteReg(ioboard::kSensorTrigger, on);
  }

  void AfterTriggerSwitch(bool) override {}
  HRESULT SendSequencerRows(const RegRow* rows, uint16_t count) override { return SendList(rows, count); }
  uint32_t SequencerTicks(uint32_t timeUs) override {
    const uint32_t offset = OffsetUs(timeUs);
    return board74::Ticks(timeUs > offset ? timeUs - offset : 0);
  }

  HRESULT SoftwarePulse() override {
    if (!board_.pulseAsWrites) return SendList(kPulse);
    for (const RegRow& r : kPulse) this->bWriteReg(r.reg, r.value);
    return S_OK;
  }

  // In trigger mode the sensor is switched and one software-triggered
  // exposure of `exposureUs` fired before the real exposure, gain and
  // trigger source come back (the stored one, or `source` stored when it
  // is given); a failed switch, pulse or stream write ends the step.
  HRESULT PulsedStartStep(uint32_t exposureUs, int source = -1) {
    HRESULT hr;
    if (this->triggerMode) {
      if ((hr = SetSensorTrigger(1)) < 0) return hr;
      this->Io().WriteTriggerSource(5);
      SetExpoTime(exposureUs);
      if ((hr = SendList(ioboard::kPulseRows)) < 0) return hr;
      this->Pl().CallExpoProcBoth();
      this->Io().SetTriggerSource(source < 0 ? this->Io().triggerSource : static_cast<uint8_t>(source));
      host::SleepMs(5);
    }
    if ((hr = this->bWriteReg(ioboard::kStream, 1)) < 0) return hr;
    return this->DdrFlush();
  }
  // The frame memory's packets count the frame's 16-byte units (else each
  // row's packets).
  virtual bool UnitPackets() { return board_.later && !board_.rowPackets; }
  // The exposure's fixed part for an exposure of `time`.
  virtual uint32_t OffsetUs(uint32_t) { return board74::kOffsetUs; }
  // A trigger mode beyond external (the board paused, the sensor not yet
  // switched): none on these boards.
  virtual void OtherTriggerMode() {}
  // The line the bandwidth's share is taken of, from the full-speed line.
  virtual uint32_t BandwidthBase(uint32_t fullSpeed) { return fullSpeed; }
  // Frame lines of the board's frame period in trigger mode.
  virtual uint32_t PeriodLines() {
    return Binned() && !board_.readoutTail[1] ? board_.periodBinned : height_ + board_.periodMargin;
  }

  bool Binned() { return board_.binning && this->Resolution() == 1; }
  // Resolution 1 binned in the sensor, or read by skipping with the board's crop.
  bool SensorBins() { return board_.binOrSkip && Binned() && !this->Pl().skip; }
  bool BoardCrops() { return Binned() && !SensorBins(); }
  uint8_t ReadoutIndex() { return !Binned() ? 0 : SensorBins() ? 1 : 2; }
  bool Rgb() { return board_.rgbDemosaic && this->Pl().pixelFormat == pl::kRgb888; }
  // The loop period of the precise rate, in I/O ticks.
  uint32_t LoopTicks() { return LoopTicksAt(this->Pl().preciseRate); }
  // ... at `rate` (0.1 frames a second).
  static uint32_t LoopTicksAt(uint32_t rate) { return rate ? board74::Ticks(10000000u / rate) : 0; }
  // The frame length the precise rate asks for, at least the shortest frame.
  uint32_t RateFrame() {
    const uint64_t divisor = uint64_t{line_} * this->Pl().preciseRate;
    return std::max(divisor ? static_cast<uint32_t>(FrameClock10() / divisor) : 0, minFrame_);
  }
  // The board's timing rows after an exposure of `ticks` (`exposureUs` as
  // asked): exposure, fixed part, frame period (or what is left of it after
  // the exposure), loop period, shutter lines.
  template <size_t N>
  void AddTiming(RowList<N>& rows, uint32_t ticks, uint32_t offsetTicks, uint32_t exposureUs = 0) {
    uint32_t period = static_cast<uint32_t>(std::trunc(board74::kIoClockMHz * line_ * PeriodLines() / ClockMHz()));
    if (const uint8_t tail = board_.readoutTail[Binned()]) {
      const auto last =
          static_cast<uint32_t>(std::trunc(double(uint32_t{tail} * line_) * board74::kIoClockMHz / ClockMHz()));
      const uint32_t spent = board74::Ticks(exposureUs);
      period = period > last + spent ? period - spent : last;
    }
    const uint32_t loop = LoopTicks();
    rows.Add(RegRow{board_.exposureHigh, static_cast<uint16_t>(ticks >> 16)});
    rows.Add(RegRow{board_.exposureLow, static_cast<uint16_t>(ticks & 0xFFFF)});
    rows.Add(RegRow{ioboard::kExposureOffset, static_cast<uint16_t>(offsetTicks)});
    rows.Add(RegRow{board_.later ? uint16_t{0xEC0C} : ioboard::kFramePeriodHigh, static_cast<uint16_t>(period >> 16)});
    rows.Add(RegRow{ioboard::kFramePeriodLow, static_cast<uint16_t>(period & 0xFFFF)});
    rows.Add(RegRow{0xEC35, static_cast<uint16_t>(loop >> 16)});
    rows.Add(RegRow{0xEC36, static_cast<uint16_t>(loop & 0xFFFF)});
    rows.Add(RegRow{0xEC30, static_cast<uint16_t>(shutter_ >> 16)});
    rows.Add(RegRow{0xEC31, static_cast<uint16_t>(shutter_ & 0xFFFF)});
  }
  // The strobe's delay and width pairs for the frame just set, as rows.
  template <size_t N>
  void AddStrobeRows(RowList<N>& rows) {
    const uint32_t delay0 = this->StrobeDelay0Ticks(), delay1 = this->StrobeDelay1Ticks();
    rows.Add(RegRow{0xEC1C, static_cast<uint16_t>(delay0 >> 16)});
    rows.Add(RegRow{0xEC1D, static_cast<uint16_t>(delay0 & 0xFFFF)});
    rows.Add(RegRow{0xEC20, static_cast<uint16_t>(delay1 >> 16)});
    rows.Add(RegRow{0xEC21, static_cast<uint16_t>(delay1 & 0xFFFF)});
  }
  HRESULT WriteStrobeDelays() {
    const HRESULT hr = this->WriteStrobeDelay0();
    return hr < 0 && !board_.widthAfterFailedDelay ? hr : this->WriteStrobeDelay1();
  }
  // The sensor out of standby: a table ending with the sensor started, its
  // result the start-up's (a board whose start-up ends otherwise takes its
  // own).
  virtual HRESULT Run() {
    if (board_.later) {
      RowList<4> run;
      if (board_.rgbDemosaic) run.Add(RegRow{kRgbOutput, static_cast<uint16_t>(Rgb() ? 1 : 0)});
      run.Add(Page(2, 0x00, 0x00));
      run.Add(vantrel::Pause(25));
      run.Add(Page(2, 0x0C, 0x00));
      const HRESULT hr = this->WriteTable(run);
      return hr < 0 || !board_.rgbDemosaic ? hr : this->IspSetup(4, board_.rgbDemosaic);
    }
    const RowList<4> run(Page(2, 0x00, 0x00), vantrel::Pause(25), Page(2, 0x0C, 0x00), RegRow{0xEC32, 1});
    if (board_.ispDemosaic) {
      // Single writes, the wait on the host, then the processor's set-up,
      // whose result is the start-up's.
      RunProgramWith({ProgramTarget::kBoard, ProgramEnd::kEach, run.data(), run.size()},
                     [this](ProgramTarget, uint16_t reg, uint16_t value) { return this->bWriteReg(reg, value); });
      return this->IspSetup(4, board_.ispDemosaic);
    }
    const HRESULT hr = SendList(run);
    return hr < 0 ? hr : S_OK;
  }

  virtual HRESULT Bandwidth(uint32_t percent, bool apply) {
    const bool binned = Binned(), high = this->HighBitDepth();
    minFrame_ = !binned                 ? height_ + board_.minFrameMargin
                : SensorBins()          ? height_ + board_.minFrameSensorBinned
                : board_.minFrameBinned ? board_.minFrameBinned
                                        : height_ + board_.minFrameMargin;
    SetDdrFrame(width_, height_);
    baseLine_ = this->Link() ? board_.linkLine[high][binned] : board_.slowLine[binned] * (high ? 2u : 1u);
    if (Rgb()) baseLine_ *= 3;
    line_ = this->LineAtBandwidth(BandwidthBase(baseLine_), percent);
    const RowList<4> rows(this->Bracket(true), board74::SensorByte(board74::sensor::kLineLength, line_, 0),
                          board74::SensorByte(board74::sensor::kLineLength, line_, 1), this->Bracket(false));
    const HRESULT hr = SendList(rows);
    if (board_.lineFailureReported && hr < 0) return hr;
    if (apply) this->Pl().SetPrecise(this->Pl().preciseRate);
    return S_OK;
  }

  void SetModeRegs() {
    const bool binned = Binned();
    RowList<8> rows(this->Bracket(true));
    if (board_.binOrSkip) {
      const board74::Readout74& r = board_.readout[ReadoutIndex()];
      rows.Add(Page(2, 0x3C, r.mode));
      rows.Add(Page(4, 0x30, r.drive));
      rows.Add(Page(4, 0x00, r.timing));
    } else {
      rows.Add(Page(2, 0x3C, binned ? board_.binnedModeCode : board_.fullModeCode));
    }
    rows.Add(Page(2, 0xE2, board_.modeRows[binned][0]));
    rows.Add(Page(2, 0xE3, board_.modeRows[binned][1]));
    rows.Add(this->Bracket(false));
    if (board_.binning) rows.Add(RegRow{0x0400, static_cast<uint16_t>(binned != board_.fullModeSelected ? 1 : 0)});
    SendList(rows);
    SetWindow(static_cast<uint16_t>(this->RowWidth()), static_cast<uint16_t>(this->RowHeight()), 0, 0);
  }

  virtual void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    width_ = w;
    height_ = h;
    if (BoardCrops()) {
      const RowList<6> rows(Page(3, 0x04, 0x00), Page(3, 0x05, 0x00), RegRow{0x0800, static_cast<uint16_t>(w / 4)},
                            RegRow{0x0900, h}, RegRow{0x0A00, static_cast<uint16_t>(x / 4 + board_.binnedCropLeft)},
                            RegRow{0x0B00, static_cast<uint16_t>(y + board_.binnedCropTop)});
      SendList(rows);
    } else {
      const uint32_t cw = w + 16u, ch = h + 8u;
      const RowList<13> rows(Page(3, 0x04, 0x03), Page(3, 0x20, x & 0xFF), Page(3, 0x21, (x >> 8) & 0x1F),
                             Page(3, 0x22, y & 0xFF), Page(3, 0x23, (y >> 8) & 0x0F), Page(3, 0x24, cw & 0xFF),
                             Page(3, 0x25, (cw >> 8) & 0x1F), Page(3, 0x26, ch & 0xFF), Page(3, 0x27, (ch >> 8) & 0x0F),
                             RegRow{0x0800, static_cast<uint16_t>(w / 4)}, RegRow{0x0900, h},
                             RegRow{0x0A00, SensorBins() ? board_.sensorBinnedCropLeft : board_.fullCropLeft},
                             RegRow{0x0B00, SensorBins() ? board_.sensorBinnedCropTop : board_.fullCropTop});
      SendList(rows);
    }
    SetDdrFrame(w, h);
    this->DdrFlush();
  }

  void SetDdrFrame(uint16_t w, uint16_t h) {
    const bool high = this->HighBitDepth(), rgb = Rgb();
    // The board takes an RGB row's bytes in 16 bits.
    const uint32_t pixelBytes = rgb ? uint32_t{static_cast<uint16_t>(w * 3u)} * h : uint32_t{w} * h * (high ? 2 : 1);
    const uint32_t bytes = pixelBytes + 4096;
    SendList(this->FrameMemory(bytes));
    const bool units = UnitPackets();
    const PacketLayout p = units ? LayoutOf(PacketRule::kUnitsOf64, w, h,
                                            rgb    ? 3
                                            : high ? 2
                                                   : 1)
                                 : LayoutOf(PacketRule::kRowPackets, w, h, high ? 2 : 1);
    this->bWriteReg(board_.packetTailRegister, p.tail);
    this->bWriteReg(board_.packetsRegister, static_cast<uint16_t>(p.packets));
    if (units && board_.packetWordsHigh) this->bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(p.packets >> 16));
  }

  // The board's lists: bulk records, or register pairs on a board that takes
  // those.
  HRESULT SendList(const RegRow* rows, uint16_t count) {
    return board_.pairLists ? SendPairRows(*this, rows, count) : SendBulkRows(*this, rows, count);
  }
  template <size_t N>
  HRESULT SendList(const RegRow (&rows)[N]) {
    return SendList(rows, static_cast<uint16_t>(N));
  }
  template <size_t N>
  HRESULT SendList(const RowList<N>& rows) {
    return SendList(rows.data(), rows.size());
  }

  // The stream held around a trigger switch or a re-arm (or let go): the
  // board's pause, or on a board without one the stream stopped (started).
  HRESULT Hold(bool hold) { return board_.stopsStream ? this->bLegacyInit(hold ? 0 : 3) : this->Pause(hold); }

  double ClockMHz() const { return board_.clockMHz; }
  uint64_t FrameClock10() const { return FrameClock10Of(board_.clockMHz); }  // 0.1 Hz

  static constexpr uint16_t kRgbOutput = ioboard::kRgbOutput;
  static constexpr RegRow kPulse[] = {
      {ioboard::kSoftwarePulse, 0}, {ioboard::kSoftwarePulse, 1}, {ioboard::kSoftwarePulse, 0}};
  static constexpr uint16_t kIspOffsetWords[] = {0x0000, 0xFFFE};
  static constexpr RegRow kClockSetup[] = {Page(4, 0x20, 0x50), Page(4, 0x21, 0x16), Page(4, 0x24, 0x50),
                                           Page(4, 0x25, 0x16), vantrel::Pause(10)};

  const IoBoard74Desc& board_;
  uint32_t line_ = board_.line;
  uint32_t width_ = board_.fullWidth, height_ = board_.fullHeight;
  uint32_t minFrame_ = board_.firstMinFrame ? board_.firstMinFrame : board_.fullHeight + board_.minFrameMargin;
  uint32_t baseLine_ = board_.firstBaseLine ? board_.firstBaseLine : board_.line;
  // The last exposure's shutter and frame lines: exposures come from the
  // host's thread and the grab thread alike (no lock of the camera's own).
  std::atomic<uint32_t> shutter_{board74::kFrameExtra}, frame_{0};
  uint8_t lastMode_ = 0;
};

// A camera on one board description known at compile time, for the models
// whose sensor adds bodies of its own.
template <const IoBoard74Desc& kBoard>
class IoBoard74 : public IoBoard74Camera {
  static_assert(kBoard.clockMHz != board74::kSensorClockMHz ||
                    FrameClock10Of(kBoard.clockMHz) == board74::kFrameClock10,
                "the frame clock follows the line clock");

 public:
  IoBoard74(const CamModel* model, Implcfg* cfg, const char16_t* path) : IoBoard74Camera(model, cfg, path, kBoard) {}
};

}  // namespace vantrel
