// U3CMOS19850KMA and U3CMOS19850KPA: the 5440 x 3648 sensor of chip 0x183A
// on the board with I/O lines (u3cmos19850kma.h), in full resolution or
// binned by 2 or 3. A class of its own on the family's I/O-line board: its
// stream gate at 0x0A00 that the trigger switch and every re-arm close and
// open, its readout modes reprogrammed for a still of another mode (whose
// second frame is kept), its sensor's lists sent one write at a time and
// its timing by the 5440 sensor's rules (sensor_5440_rules.h). The colour
// camera differs in its start-up around the mode table, the board's window
// tops, two more exposure registers and a third of the sharpening.
#include <algorithm>

#include "base/trace.h"
#include "device/caps.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/sensor_5440_rules.h"
#include "models/core/packet_layout.h"
#include "models/group17/factories.h"
#include "models/group17/u3cmos19850kma.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_filters.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/board_checks.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using namespace group17::u3cmos19850kma;
namespace rules = sensor5440;

constexpr SonyIoSensor kSensor = group17::IoBoardOf(kOpen, {16, 4, kAllResolutions, 0, 0, 256, 32, false});

template <bool kColourBoard>
class U3cmos19850 : public SonyIoBoard<U3cmos19850<kColourBoard>> {
  using Base = SonyIoBoard<U3cmos19850<kColourBoard>>;

 public:
  static constexpr double kIoClockScale = kIoClockMHz;
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();

  U3cmos19850(const CamModel* model, Implcfg* cfg, const char16_t* path) : Base(kSensor, model, cfg, path) {}

  uint32_t GetCaps() override {  // 3
    const uint16_t v = this->fpgaVersion;
    uint32_t caps = BoardCapsOf(
        *this, {kBinningCaps, devcap::kSequencer | devcap::kUart | devcap::kMixedTrigger, kCapsVersion, true});
    if (v >= kReloadVersion) caps |= devcap::kReload;
    if (v >= kFiltersVersion) caps |= devcap::kHwUsm | devcap::kDenoise;
    return caps;
  }

  // The sensor's shutter, the frame length and the board's timing of the
  // mode's exposure in one list; the colour board adds the shutter's lines.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const rules::Exposure e = Expose(time);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", FrameOfRate(),
              this->Pl().preciseRate.load(), line_);
    RowList<13> rows;
    for (const RegRow& r : rules::ExposureRows(e, line_, minFrame_)) rows.Add(r);
    if (kColourBoard) {
      rows.Add(RegRow{board::kShutterLinesHigh, static_cast<uint16_t>(e.shutter >> 16)});
      rows.Add(RegRow{board::kShutterLinesLow, static_cast<uint16_t>(e.shutter & 0xFFFF)});
    }
    const HRESULT hr = SendPairRows(*this, rows);
    return hr < 0 ? hr : S_OK;
  }

  HRESULT SetExpoGain(uint16_t gain) override { return SendPairRows(*this, rules::GainRows(gain)); }  // 14

  // The sample width (the colour board's timing flag again), then the line
  // for it.
  void SetHighBitDepth(bool) override {  // 20
    this->bWriteReg(ioboard::kHighBitDepth, this->HighBitDepth() ? 1 : 0);
    if (kColourBoard) this->bWriteReg(board::kTimingFlag, 1);
    Bandwidth(this->Pl().bandwidth, true);
  }

  // The stream halted around the switch: video opens the gate and stops the
  // sequencer, a trigger mode closes the gate and takes the software source
  // or the mixed flag.
  void SetTriggerMode() override {  // 22
    this->bLegacyInit(0);
    host::SleepMs(10);
    // Out of trigger mode each step of the free run only after the one
    // before it took.
    ApplyTriggerMode(
        *this, this->Io(), this->Pl(), [this](uint8_t on) { return on ? SetSensorTrigger(1) : FreeRun(true); }, [] {});
    this->DdrFlush();
    this->bLegacyInit(3);
    host::SleepMs(10);
  }

  // 0xFFFF opens the gate into free running; 0 re-arms with the stream
  // halted, going on past a failing step so the stream always starts again
  // (the first failure the result); any other count is a burst, released at
  // once by the software pulse when software triggers are accepted.
  HRESULT Trigger(uint16_t count) override {  // 23
    constexpr uint8_t kSoftwareSource = 5;
    if (count == 0xFFFF) return FreeRun(true);
    if (count == 0) {
      FirstFailure first(this->bLegacyInit(0));
      host::SleepMs(10);
      first.Keep(FreeRun(true));
      host::SleepMs(1);
      first.Keep(SetSensorTrigger(1));
      host::SleepMs(1);
      first.Keep(this->DdrFlush());
      first.Keep(this->bLegacyInit(3));
      host::SleepMs(10);
      return first.Result();
    }
    HRESULT hr = this->Io().SetIoReg03(count);
    if (hr < 0) return hr;
    if (this->Io().triggerSource != kSoftwareSource && !this->triggerParam) return S_OK;
    for (const RegRow& r : ioboard::kPulseRows)
      if ((hr = this->bWriteReg(r.reg, r.value)) < 0) return hr;
    return S_OK;
  }

  // The legacy switch up to FPGA version 0x500; later the frame memory's
  // slots (none in real time).
  HRESULT SetRealtime(bool on) override {  // 50
    if (this->fpgaVersion < kRealtimeVersion) {
      this->realtime_ = on;
      return this->bWriteReg(board::kLegacyRealtime, on ? 1 : 0);
    }
    return Base::SetRealtime(on);
  }

  uint32_t GetMaxFrameRate() override { return rules::MaxFrameRate(minFrame_, line_); }  // 51
  uint32_t GetMinFrameRate() override { return rules::MinFrameRate(baseLine_); }         // 52

  HRESULT SetBandwidth(uint32_t percent, bool apply) override { return Bandwidth(percent, apply); }  // 54

  // The strength (a third of it on the colour board) in both registers.
  HRESULT SetSharpen(int32_t value) override {  // 55
    return SendSonySharpen(*this, SonySharpen{board::kSharpen1, board::kSharpen2, kColourBoard ? 3 : 1, 0}, value);
  }
  // The strength's tables and the control word CalcDenoiseTable gives (8
  // for none), one list.
  HRESULT SetDenoise(int32_t level) override {  // 56
    int16_t weights[64] = {}, kernel[25] = {};
    const int control = CalcDenoiseTable(static_cast<uint8_t>(level), weights, kernel);
    RowList<boardfilters::kTableRows + 1> rows;
    for (const RegRow& r : boardfilters::DenoiseRowsAt(kDenoise1d, kDenoise2d, weights, kernel)) rows.Add(r);
    rows.Add(RegRow{kDenoiseControl, static_cast<uint16_t>(control)});
    return SendPairRows(*this, rows);
  }

  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    const rules::Exposure e = Expose(time);
    const uint32_t clocks = line_ * e.shutter;
    const RowList<8> rows(RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)},
                          High(ioboard::kSequencerTimeHigh, e.ticks), Low(ioboard::kSequencerTimeLow, e.ticks),
                          Low(board::kEntryShutter, e.shutter), High(board::kEntryFrameHigh, e.frame),
                          Low(board::kEntryFrameLow, e.frame), High(board::kEntryClocksHigh, clocks),
                          Low(board::kEntryClocksLow, clocks));
    return this->WriteTable(rows);
  }

  // One more than the direct gain's code, once the entry is chosen.
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    const HRESULT hr = this->bWriteReg(ioboard::kSequencerIndex, static_cast<uint16_t>(index));
    if (hr < 0) return hr;
    return this->bWriteReg(ioboard::kSequencerGain, static_cast<uint16_t>(ReciprocalGainCode(gain) + 1u));
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the mode's whole frame), then the line.
  HRESULT WriteRoi(const RECT* rect) override {
    const HRESULT hr =
        this->WriteRoiAs(rect, [this](uint32_t w, uint32_t h, uint32_t x, uint32_t y) { SetWindow(w, h, x, y); });
    return hr < 0 ? hr : Bandwidth(this->Pl().bandwidth, true);
  }

  // A still reads two frames and keeps the second, the first of the new mode.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    const UsbModelConsts consts = FrameReadConsts(kFrames, this->fpgaVersion, kUsb);
    return UsbReadFrameStillSecond(*this, *this, consts, frame, width, height, abort);
  }

  // The monochrome board: the gate held, the set-up and the levels with the
  // sensor's restart (its failure ends the start), then the sample width,
  // the mode, the gate open and the stream, the trigger armed (those
  // results not looked at). The colour board: the set-up, the sample width,
  // the mode, the levels and restart with the gate open, the processor and
  // the stream (each failure ends the start), the trigger armed and the
  // timing flag (not looked at).
  HRESULT SensorInit(uint32_t) override {
    RowList<30> setUp(RegRow{board::kGate, kGateHeld});
    for (const RegRow& r : sensor5440::kSetupOutputOn) setUp.Add(r);
    RowList<18> restart;
    for (const RegRow& r : sensor5440::kIoLevels) restart.Add(r);
    for (const RegRow& r : kStartRestart) restart.Add(r);
    HRESULT hr = this->WriteTable(setUp);
    if (hr < 0) return hr;
    if constexpr (!kColourBoard) {
      if ((hr = this->WriteTable(restart)) < 0) return hr;
      this->bWriteReg(ioboard::kHighBitDepth, this->HighBitDepth() ? 1 : 0);
      WriteModeTable();
      this->bWriteReg(board::kGate, kGateRunning);
      this->bWriteReg(ioboard::kStream, 1);
      this->ArmStoredTrigger();
      return S_OK;
    } else {
      if ((hr = this->bWriteReg(ioboard::kHighBitDepth, this->HighBitDepth() ? 1 : 0)) < 0) return hr;
      WriteModeTable();
      restart.Add(RegRow{board::kGate, kGateRunning});
      if ((hr = this->WriteTable(restart)) < 0 || (hr = this->IspSetup(kIspBayer, kIspDemosaic)) < 0 ||
          (hr = this->bWriteReg(ioboard::kStream, 1)) < 0)
        return hr;
      this->ArmStoredTrigger();
      this->bWriteReg(board::kTimingFlag, 1);
      return S_OK;
    }
  }

  HRESULT Standby() override {
    const HRESULT hr = this->bWriteReg(board::kGate, kGateHeld);
    host::SleepMs(10);
    return hr;
  }

  // A still of another mode: the gate held and the sensor in standby around
  // the mode's program, the gain again, the sensor restarted; the gate is
  // opened again even past a failed restart, so the stream never stays
  // held. Nothing is reported.
  HRESULT StillSwitch(uint32_t res, int32_t, int32_t) override {
    this->Pl().resolution = static_cast<uint8_t>(res);
    this->bWriteReg(board::kGate, kGateHeld);
    this->bWriteReg(kStandby.reg, kStandby.value);
    WriteModeTable();
    this->Pl().CallExpoProcGain();
    this->WriteTable(sensor5440::kRestartRows);
    this->bWriteReg(board::kGate, kGateRunning);
    return S_OK;
  }

 protected:
  // Into trigger mode the gate closes before the flush; out of it the flush
  // comes first and the gate opens. Every step runs; the first failure is
  // the result.
  HRESULT SetSensorTrigger(uint8_t on) override {
    if (!on) return FreeRun(false);
    FirstFailure first(this->bWriteReg(board::kGate, kGateHeld));
    first.Keep(this->DdrFlush());
    first.Keep(this->bWriteReg(ioboard::kSensorTrigger, on));
    return first.Result();
  }

  void AfterTriggerSwitch(bool) override { this->DdrFlush(); }

 private:
  static RegRow High(uint16_t r, uint32_t v) { return {r, static_cast<uint16_t>(v >> 16)}; }
  static RegRow Low(uint16_t r, uint32_t v) { return {r, static_cast<uint16_t>(v & 0xFFFF)}; }

  uint8_t Mode() { return this->Resolution() < 3 ? this->Resolution() : 0; }

  rules::Exposure Expose(uint32_t time) {
    return rules::ExposureOf(time, line_, this->Pl().preciseRate.load(), this->Resolution());
  }
  // The frame the precise rate gives, at least the mode's shortest (the
  // trace's vmax).
  uint32_t FrameOfRate() {
    const uint64_t clocks = uint64_t{line_} * this->Pl().preciseRate.load();
    return static_cast<uint32_t>(std::max<uint64_t>(clocks ? rules::kFrameClock10 / clocks : 0, minFrame_));
  }

  // The flush and the gate open, the board out of trigger mode; with
  // `stopAtFailure` (a cancel) the first failure ends it.
  HRESULT FreeRun(bool stopAtFailure) {
    FirstFailure first(this->DdrFlush());
    if (stopAtFailure && first.Result() < 0) return first.Result();
    first.Keep(this->bWriteReg(board::kGate, kGateRunning));
    if (stopAtFailure && first.Result() < 0) return first.Result();
    first.Keep(this->bWriteReg(ioboard::kSensorTrigger, 0));
    return first.Result();
  }

  // The mode's shortest frame, the frame memory of the window, the line of
  // the share and the board's settle value for the row and sample width;
  // with `apply` the precise rate again.
  HRESULT Bandwidth(uint32_t percent, bool apply) {
    const uint8_t mode = Mode();
    minFrame_ = rules::TimingOf(mode).minFrame;
    FrameMemory(roiWidth_, roiHeight_);
    const bool fast = this->Link(), wide = this->HighBitDepth();
    baseLine_ = rules::BaseLine(mode, fast, wide);
    line_ = rules::LineOfBandwidth(baseLine_, percent);
    this->bWriteReg(ioboard::kLineLength, static_cast<uint16_t>(line_));
    this->bWriteReg(ioboard::kLinePace,
                    fast ? (wide ? kSettleUsb3Wide : kSettleUsb3) : (wide ? kSettleUsb2Wide : kSettleUsb2));
    if (apply) this->Pl().SetPrecise(this->Pl().preciseRate);
    return S_OK;
  }

  // The frame memory from FPGA version 0x500 on (its result not looked
  // at), then the packets of a row of the window; the last write's result.
  HRESULT FrameMemory(uint32_t w, uint32_t h) {
    const bool wide = this->HighBitDepth();
    if (this->fpgaVersion >= kFrameMemoryVersion) SendPairRows(*this, Base::FrameMemory(w * h * (wide ? 2 : 1) + 4096));
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, wide ? 2 : 1);
    this->bWriteReg(board::kRowPackets, p.tail);
    return this->bWriteReg(board::kFramePackets, static_cast<uint16_t>(p.packets));
  }

  // The board's window: width in units of 4, the columns biased by mode,
  // the top by mode and board; then the frame memory, whose result is the
  // window's.
  HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
    roiWidth_ = w;
    roiHeight_ = h;
    const uint8_t mode = Mode();
    const uint16_t* top = kColourBoard ? kColourTop : this->fpgaVersion <= kTopVersion ? kTop : kTopLater;
    this->bWriteReg(ioboard::kCropWidth, static_cast<uint16_t>(w / 4));
    this->bWriteReg(ioboard::kCropHeight, static_cast<uint16_t>(h));
    this->bWriteReg(ioboard::kCropLeft, static_cast<uint16_t>((x + kLeftBias[mode]) / 4));
    this->bWriteReg(ioboard::kCropTop, static_cast<uint16_t>(y + top[mode]));
    return FrameMemory(w, h);
  }

  // The mode's readout and board mode one write at a time (a failure ends
  // the table), its whole window, the line, the exposure and gain again;
  // nothing is reported.
  void WriteModeTable() {
    const uint8_t mode = Mode();
    RowList<6> rows;
    for (uint8_t i = 0; i < 5; ++i)
      rows.Add(Page(0, static_cast<uint8_t>(sensor5440::kReadoutMode + i), kReadouts[mode][i]));
    rows.Add(RegRow{board::kMode, mode});
    this->WriteTable(rows);
    SetWindow(this->RowWidth(), this->RowHeight(), 0, 0);
    Bandwidth(this->Pl().bandwidth, false);
    this->Pl().CallExpoProcBoth();
  }

  uint32_t line_ = 690, baseLine_ = 690;
  uint32_t minFrame_ = 3728;
  uint32_t roiWidth_ = 5440, roiHeight_ = 3648;
};

}  // namespace

ICam* CreateU3cmos19850kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<U3cmos19850<false>>>(path, std::move(cfg), model);
}

ICam* CreateU3cmos19850kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<U3cmos19850<true>>>(path, std::move(cfg), model);
}

}  // namespace vantrel
