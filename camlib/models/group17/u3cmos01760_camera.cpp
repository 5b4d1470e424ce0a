// U3CMOS01760KMA and U3CMOS01760KPA: the 1600 x 1100 sensor of chip 0x432A
// on the board with I/O lines (u3cmos01760kma.h). A class of its own on the
// family's I/O-line board: its exposure list carries the board's read-out
// wait, loop period and both strobe delays beside the sensor's shutter and
// frame length, its window counts from the right edge and its readout
// switch sits in the sensor, none a rule the board description holds. The
// colour board differs in its trailer clock, its packet layout without a
// frame memory, its start-up's end and its sharpening and denoise.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/trace.h"
#include "device/caps.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/strobe_delays.h"
#include "models/core/long_frame_rule.h"
#include "models/core/packet_layout.h"
#include "models/group17/factories.h"
#include "models/group17/u3cmos01760kma.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_filters.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using namespace group17::u3cmos01760kma;
namespace sensor7425 = group17::sensor7425;

constexpr uint64_t kFrameClock10 = 742500000;  // the sensor clock in 0.1 Hz
constexpr TriggerFrameClock kRateClock = {kLineClockMHz, kFrameClock10, kLongestFrame};
constexpr strobe::Clocks kClocks = {kLineClockMHz, kIoClockMHz};

// The colour board's denoise: the strength's tables from 0xA000 on, the
// level in 0x9400.
constexpr SonyDenoise kDenoise = {
    {0xA000, 0x4600, 0x4800, 0xB600, 0xB800, 0xBA00, 0xBC00, 0xBE00, 0xC000, 0xC200, 0xC400,
     0xC600, 0xC800, 0xCA00, 0xCC00, 0xCE00, 0xD000, 0xD200, 0x8200, 0x8400, 0x8600, 0xDA00},
    {0xDC00, 0xDE00, 0xF000, 0x8800, 0x8A00, 0x8C00},
    0x9400};

constexpr SonyIoSensor kSensor =
    sensor7425::OnIoBoard(kOpen, {16, 4, kAllResolutions, kWidth, kHeight, 256, 32, false});

// A tick count as a pair of I/O registers, high word first.
RegRow High(uint16_t r, uint32_t v) { return {r, static_cast<uint16_t>(v >> 16)}; }
RegRow Low(uint16_t r, uint32_t v) { return {r, static_cast<uint16_t>(v & 0xFFFF)}; }

using sensor7425::TicksOf;

template <bool kColourBoard>
class U3cmos01760 : public SonyIoBoard<U3cmos01760<kColourBoard>> {
  using Base = SonyIoBoard<U3cmos01760<kColourBoard>>;

 public:
  static constexpr double kIoClockScale = kIoClockMHz;
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();

  U3cmos01760(const CamModel* model, Implcfg* cfg, const char16_t* path) : Base(kSensor, model, cfg, path) {}

  uint32_t GetCaps() override {  // 3
    const uint16_t v = this->fpgaVersion;
    uint32_t caps =
        BoardCapsOf(*this, {0, devcap::kSequencer | devcap::kUart | devcap::kMixedTrigger, kCapsVersion, true});
    if (v >= kCounterVersion) caps |= devcap::kLoopTrigger;
    if (v >= kReloadVersion) caps |= devcap::kReload;
    if (kColourBoard && v >= kFiltersVersion) caps |= devcap::kHwUsm | devcap::kDenoise;
    return caps;
  }

  // The shutter and frame length in the sensor, the board's exposure
  // timing (the exposure past its 5 us, its read-out wait and loop period)
  // and both strobe delays of the new frame, in one list.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    // Below the offset the difference wraps (sensor7425::ExposureLines).
    const double d = static_cast<uint32_t>(time - kExposureOffsetUs);
    const uint32_t lines = sensor7425::ExposureLines(time, line_);
    const uint32_t rate = this->Pl().preciseRate.load();
    const uint32_t frame = sensor7425::FrameAtRate(rate, line_, minFrame_);
    const double io = this->Io().clockScale;
    const uint32_t m = TicksOf(time * io);
    const uint32_t u = TicksOf((roiHeight_ + double{kReadoutExtraLines}) * line_ * io / kLineClockMHz);
    const uint32_t v =
        TicksOf(double{kLeastWaitLines} * line_ * io / (kColourBoard ? kColourWaitClockMHz : kWaitClockMHz));
    const uint32_t wait = sensor7425::ReadoutWait(u, v, m);
    // The loop period of the precise rate (none before a rate is set).
    const uint32_t loop = rate ? TicksOf(io * (10000000 / rate)) : 0;
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u, waittimeclk2fpga = %u, loopperiod = %u",
              "SetExpoTimeInternal", frame, rate, line_, wait, loop);
    const FrameShutter fs = ApplyLongFrameRule(lines, frame, LongFrame(kShutterMargin, kLongestFrame));
    shutter_ = fs.shutter;
    frame_ = fs.frameLength;
    const uint32_t e = TicksOf(io * d), f = TicksOf(io * kExposureOffsetUs);
    const uint32_t s = shutter_, vmax = frame_;
    const uint32_t e1 = StrobeStartTicks(), e2 = StrobeEndTicks();
    RowList<21> rows;
    sensor7425::AddShutterAndFrame(rows, s, vmax);
    const RowList<13> timing(High(ioboard::kExposureHigh, e), Low(ioboard::kExposureLow, e),
                             RegRow{board::kFixed, static_cast<uint16_t>(f)}, High(board::kWaitHigh, wait),
                             Low(board::kWaitLow, wait), High(board::kLoopHigh, loop), Low(board::kLoopLow, loop),
                             High(board::kShutterHigh, s), Low(board::kShutterLow, s),
                             High(board::kStrobeStartHigh, e1), Low(board::kStrobeStartHigh + 1, e1),
                             High(board::kStrobeEndHigh, e2), Low(board::kStrobeEndHigh + 1, e2));
    for (const RegRow& r : timing) rows.Add(r);
    const HRESULT hr = SendPairRows(*this, rows);
    return hr < 0 ? hr : S_OK;
  }

  // The gain in 0.1 dB, nine bits in the sensor's gain registers.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return SendPairRows(*this, sensor7425::GainRows(gain));
  }

  // The monochrome board in a trigger mode: the sensor switched, three
  // frames of a 50 us exposure on the software source (written, not
  // stored) and one pulse, then the stored count, exposure, gain and
  // source again; every mode ends with the frame memory flushed. The colour
  // board keeps the family's step.
  HRESULT StartStep() override {  // 19
    if constexpr (kColourBoard) {
      return Base::StartStep();
    } else {
      if (!this->triggerMode) return this->DdrFlush();
      constexpr uint8_t kSoftwareSource = 5;
      this->SetSensorTrigger(1);
      this->Io().WriteTriggerSource(kSoftwareSource);
      SetExpoTime(kStartStepUs);
      const RowList<4> burst(RegRow{ioboard::kTriggerCount, kStartStepFrames}, ioboard::kPulseRows[0],
                             ioboard::kPulseRows[1], ioboard::kPulseRows[2]);
      HRESULT hr = SendPairRows(*this, burst);
      if (hr < 0) return hr;
      host::SleepMs(this->Link() ? kStartStepMs : kStartStepMsUsb2);
      this->bWriteReg(ioboard::kTriggerCount, this->Io().reg03);
      this->Pl().CallExpoProcBoth();
      if ((hr = this->Io().SetTriggerSource(this->Io().triggerSource)) < 0) return hr;
      return this->DdrFlush();
    }
  }

  // The sample width with the frame memory held; the line for it follows.
  void SetHighBitDepth(bool) override {  // 20
    this->SwitchSampleWidth([this] { Bandwidth(this->Pl().bandwidth, true); });
  }

  // The stream halted around the switch; video lets it go before the
  // sequencer stops and the settings go out again.
  void SetTriggerMode() override { this->SwitchTriggerModeHeld(true); }  // 22

  // Without the trigger counter a cancel returns the sensor to free
  // running; a re-arm goes on past a failing step so the stream always
  // starts again, and returns the first failure.
  HRESULT Trigger(uint16_t count) override {  // 23
    if (count == 0xFFFF && !(GetCaps() & devcap::kLoopTrigger)) return SetSensorTrigger(0);
    if (count == 0) return this->RearmHeld(1, 1);
    return this->TriggerHeld(count, 1);
  }

  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    return this->ReadSensorTemp(temperature, kTemperatureRegisters);
  }

  // The monochrome board with its frame memory keeps as many frames as the
  // memory holds unless in real time; the others switch the legacy flag.
  HRESULT SetRealtime(bool on) override {  // 50
    if (!kColourBoard && this->fpgaVersion >= kFrameMemoryVersion) return Base::SetRealtime(on);
    this->realtime_ = on;
    return this->bWriteReg(board::kLegacyRealtime, on ? 1 : 0);
  }

  // In a trigger mode on a board with the trigger counter the read-out's
  // limits; otherwise the shortest and longest frames.
  uint32_t GetMaxFrameRate() override {  // 51
    return TriggerFrameMaxRate(Triggered(), roiHeight_ + kReadoutExtraLines, minFrame_, line_, kRateClock);
  }
  uint32_t GetMinFrameRate() override {  // 52
    return TriggerFrameMinRate(Triggered(), line_, baseLine_, kRateClock);
  }

  HRESULT SetBandwidth(uint32_t percent, bool apply) override { return Bandwidth(percent, apply); }  // 54

  // The colour board: a third of the strength in both registers, one list.
  HRESULT SetSharpen(int32_t value) override {  // 55
    if constexpr (!kColourBoard) return CSonyCmos::SetSharpen(value);
    const auto v = static_cast<uint16_t>(static_cast<uint16_t>(value) / 3);
    const RowList<2> rows(RegRow{board::kSharpen1, v}, RegRow{board::kSharpen2, v});
    return SendPairRows(*this, rows);
  }
  HRESULT SetDenoise(int32_t level) override {  // 56
    if constexpr (!kColourBoard) return CSonyCmos::SetDenoise(level);
    return SendSonyDenoise(*this, kDenoise, level);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole frame); the sensor's horizontal
  // offset counts from the right edge.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, kWidth, kHeight);
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(kWidth - r.right), static_cast<uint16_t>(r.top));
    return Bandwidth(this->Pl().bandwidth, true);
  }

  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    const UsbModelConsts consts = FrameReadConsts(kColourBoard ? kColourFrames : kFrames, this->fpgaVersion, kUsb);
    return UsbReadFrame(*this, *this, consts, frame, width, height, abort);
  }

  // The fixed settings, the clocks, the sample width, the levels and the
  // readout mode, the whole window, then the sensor out of standby; the
  // monochrome board starts its stream and timing in one list, the colour
  // board sets up its processor first and, in a trigger mode, arms the
  // sensor (those results not looked at).
  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = SendPairRows(*this, kMain);
    if (hr < 0) return hr;
    host::SleepMs(kMainMs);
    if ((hr = SendPairRows(*this, kClockSetup)) < 0) return hr;
    host::SleepMs(kClockMs);
    if ((hr = this->bWriteReg(ioboard::kHighBitDepth, this->HighBitDepth() ? 1 : 0)) < 0) return hr;
    RowList<std::size(kLevels) + std::size(kColourLevels)> levels;
    for (const RegRow& r : kLevels) levels.Add(r);
    if (kColourBoard)
      for (const RegRow& r : kColourLevels) levels.Add(r);
    if ((hr = SendPairRows(*this, levels)) < 0) return hr;
    hr = SendPairRows(*this, kReadoutMode);
    if (!kColourBoard && hr < 0) return hr;
    hr = SetWindow(kWidth, kHeight, 0, 0);
    if (!kColourBoard && hr < 0) return hr;
    const RegRow running = Reg(reg::kStandby, 0);
    if ((hr = this->bWriteReg(running.reg, running.value)) < 0) return hr;
    host::SleepMs(kRunMs);
    if constexpr (!kColourBoard) {
      return SendPairRows(*this, kRun);
    } else {
      if ((hr = this->bWriteReg(kRun[0].reg, kRun[0].value)) < 0) return hr;
      if ((hr = this->IspSetup(kIspBayer, this->fpgaVersion >= kFiltersVersion ? kIspDemosaic : kIspDemosaicEarly)) < 0)
        return hr;
      if ((hr = this->bWriteReg(kRun[1].reg, kRun[1].value)) < 0 ||
          (hr = this->bWriteReg(kRun[2].reg, kRun[2].value)) < 0)
        return hr;
      this->ArmStoredTrigger();
      return S_OK;
    }
  }

  HRESULT Standby() override { return this->StandbySensor(10); }

  // The strobe delays as the host sets them, kept for every exposure.
  HRESULT SetStrobeDelay0(uint32_t us) {
    strobeStart_ = us;
    const uint32_t t = StrobeStartTicks();
    return SendPairRows(*this, RowList<2>(High(board::kStrobeStartHigh, t), Low(board::kStrobeStartHigh + 1, t)));
  }
  HRESULT SetStrobeDelay1(uint32_t us) {
    strobeEnd_ = us;
    const uint32_t t = StrobeEndTicks();
    return SendPairRows(*this, RowList<2>(High(board::kStrobeEndHigh, t), Low(board::kStrobeEndHigh + 1, t)));
  }

 protected:
  // The readout switch inside the sensor's setting window; the monochrome
  // board sets its trigger register in the same list, the colour board
  // only once the sensor's setting window closed.
  HRESULT SetSensorTrigger(uint8_t on) override {
    RowList<8> rows(Reg(reg::kStandby, 1), Reg(reg::kSetting, 1), this->Bracket(true), Reg(reg::kTrigger, on),
                    Reg(reg::kReadout, 0x31 + 2 * on), this->Bracket(false), Reg(reg::kStandby, 0));
    if (!kColourBoard) rows.Add(RegRow{ioboard::kSensorTrigger, on});
    HRESULT hr = SendPairRows(*this, rows);
    if (hr < 0) return hr;
    host::SleepMs(10);
    const RegRow close = Reg(reg::kSetting, 0);
    hr = this->bWriteReg(close.reg, close.value);
    if (kColourBoard && hr >= 0) hr = this->bWriteReg(ioboard::kSensorTrigger, on);
    return hr;
  }

  void AfterTriggerSwitch(bool) override { this->DdrFlush(); }

  HRESULT SendSequencerRows(const RegRow* rows, uint16_t count) override { return SendPairRows(*this, rows, count); }

  // Microseconds after the board's 5 us in I/O ticks; a time below it is
  // none (not the wrapped difference, some 71 minutes).
  uint32_t SequencerTicks(uint32_t timeUs) override {
    return sensor7425::SequencerTicks(timeUs, this->Io().clockScale);
  }

 private:
  bool Triggered() { return this->triggerMode && (GetCaps() & devcap::kLoopTrigger); }

  strobe::FrameLines Lines() const { return {this->triggerMode != 0, shutter_, frame_, line_}; }
  uint32_t StrobeStartTicks() {
    const strobe::FrameLines f = Lines();
    return strobe::StartDelayTicks(f.triggered, strobeStart_, f.shutter, f.line, kClocks);
  }
  uint32_t StrobeEndTicks() {
    const strobe::FrameLines f = Lines();
    return strobe::Ticks(strobe::EndDelayUs(f.triggered, strobeEnd_, f.frame, f.line, kClocks), kClocks.ioMHz);
  }

  // The line of the row and sample width at `percent`, the board's settle
  // value for them; the frame memory (or packets) of the window first.
  HRESULT Bandwidth(uint32_t percent, bool apply) {
    minFrame_ = roiHeight_ + kFrameBlanking;
    FrameMemory(roiWidth_, roiHeight_);
    const bool fast = this->Link(), wide = this->HighBitDepth();
    baseLine_ = fast ? kLineUsb3 : wide ? kLineUsb2Wide : kLineUsb2;
    line_ = this->LineAtBandwidth(baseLine_, percent);
    const uint16_t settle = fast ? (wide ? kSettleUsb3Wide : kSettleUsb3) : (wide ? kSettleUsb2Wide : kSettleUsb2);
    SendPairRows(*this, sensor7425::LineRows(line_, RegRow{board::kSettle, settle}));
    if (apply) this->Pl().SetPrecise(this->Pl().preciseRate);
    return S_OK;
  }

  // The frame memory from FPGA version 0x705 on (the monochrome board; its
  // failure returned), then the packets of a row of the window (their
  // results the colour board's only).
  HRESULT FrameMemory(uint32_t w, uint32_t h) {
    const bool wide = this->HighBitDepth();
    if (!kColourBoard && this->fpgaVersion >= kFrameMemoryVersion) {
      const HRESULT hr = SendPairRows(*this, Base::FrameMemory(w * h * (wide ? 2 : 1) + 4096));
      if (hr < 0) return hr;
    }
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, wide ? 2 : 1);
    this->bWriteReg(board::kPacketTail, p.tail);
    const HRESULT hr = this->bWriteReg(board::kPackets, static_cast<uint16_t>(p.packets));
    return kColourBoard ? hr : S_OK;
  }

  // The window w x h, x from the right edge, in the sensor and the board in
  // one list; the frame memory and its flush after it (the monochrome
  // board's first failure; the colour board reports nothing).
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    roiWidth_ = w;
    roiHeight_ = h;
    RowList<13> rows(Reg(reg::kWindowMode, 0x03));
    sensor7425::AddWindow(rows, w, h, x, y);
    rows.Add(RegRow{ioboard::kCropWidth, static_cast<uint16_t>(w / 4 + 1)});
    rows.Add(RegRow{ioboard::kCropHeight, h});
    rows.Add(RegRow{ioboard::kCropLeft, board::kCropLeftValue});
    rows.Add(RegRow{ioboard::kCropTop, board::kCropTopValue});
    HRESULT hr = SendPairRows(*this, rows);
    if constexpr (kColourBoard) {
      FrameMemory(w, h);
      return S_OK;
    } else {
      if (hr < 0 || (hr = FrameMemory(w, h)) < 0) return hr;
      if (this->fpgaVersion >= kFrameMemoryVersion && (hr = this->DdrFlush()) < 0) return hr;
      return S_OK;
    }
  }

  uint32_t line_ = kLineUsb3;
  uint32_t roiWidth_ = kWidth, roiHeight_ = kHeight;
  uint32_t minFrame_ = kFirstMinFrame;
  uint32_t baseLine_ = kLineUsb3;
  uint32_t shutter_ = kShutterMargin, frame_ = 0;
  uint32_t strobeStart_ = 0, strobeEnd_ = 0;
};

}  // namespace

ICam* CreateU3cmos01760kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<U3cmos01760<false>>>(path, std::move(cfg), model);
}

ICam* CreateU3cmos01760kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<U3cmos01760<true>>>(path, std::move(cfg), model);
}

}  // namespace vantrel
