// The camera of the 1920 x 1080 sensor of chip 0x2210 on the I/O-line board
// with frame memory (sensor_2210_io_desc.h), compiled once for the models
// that are their description alone. A class of its own beside
// Sensor2210Camera: this board takes the sensor's window whole and crops it
// itself, sets its line by bandwidth instead of speed levels, rewrites the
// whole mode table for every change of resolution, sample width or trigger
// operation, and adds the I/O lines, the wait time and the sequencer; the
// sensor's registers and gain codes are the one description of
// sensor_2210.h.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/io_board.h"
#include "models/boards/wide_io_map.h"
#include "models/common/sensor_2210_io_desc.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using sensor2210io::Desc;
using sensor2210io::Form;
using sensor2210io::kTarget;

constexpr SonyBulkSensor kSensor = {kTarget, 256, 32, false, false, false, 500, 0, 1};

// The board's registers beyond the bulk boards' own: the trigger gate, the
// exposure and wait times in I/O ticks (high, middle, low word), the
// software pulse, the mixed trigger, the sequencer and its entry rows.
constexpr uint16_t kTriggerGate = ioboard::kSensorTrigger, kPulse = ioboard::kSoftwarePulse,
                   kMixed = ioboard::kMixedTrigger, kSequencer = ioboard::kSequencer;
constexpr uint16_t kExposureTicks[] = {wideio::kExposureTop, wideio::kExposureMid, wideio::kExposureLow},
                   kWaitTicks[] = {wideio::kReadoutTop, wideio::kReadoutMid, wideio::kReadoutLow};
constexpr uint16_t kEntry = ioboard::kSequencerIndex, kEntryGainCoarse = wideio::kEntryGain,
                   kEntryGainFine = wideio::kEntryGainLow;
constexpr uint16_t kEntryHalfLine = 0xEC62, kEntryFrame = 0xEC63, kEntryAfterFrame = 0xEC64;
constexpr uint16_t kEntryFramePlus4 = 0xEC67, kEntryLines = 0xEC66, kEntryPeriodHigh = 0xEC65;
constexpr uint16_t kEntryPeriodMiddle = 0xEC49, kEntryPeriodLow = 0xEC4A;
constexpr uint16_t kEntryTicksHigh = 0xEC44, kEntryTicksMiddle = 0xEC45, kEntryTicksLow = 0xEC46;

constexpr double kIoTicksPerMicro = 27.0;
constexpr uint32_t kMostLines = 65531;
constexpr uint32_t kDefaultBandwidth = 100;
constexpr uint8_t kSoftwareSource = 5;
// The line lengths of a USB 2.0 registration at 8 bits and at high bit depth.
constexpr uint32_t kSlowLine = 24580, kSlowLineDeep = 49160;

constexpr uint16_t Word(uint64_t v, unsigned shift) { return static_cast<uint16_t>((v >> shift) & 0xFFFF); }
// A double rounded half up to 32 bits; 0 when it does not fit.
uint32_t Rounded(double v) { return v + 0.5 >= 4294967296.0 ? 0 : static_cast<uint32_t>(v + 0.5); }

// One exposure's timing: the line stretched for it, its lines, the frame's
// lines, the frame period and exposure in 27 MHz ticks, and the wait.
struct Timing {
  uint32_t line, lines, frame;
  uint64_t period, ticks;
  int32_t wait;
};

class Sensor2210IoCamera : public SonyBulkBoard<Sensor2210IoCamera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(0x2210, 100.0);

  Sensor2210IoCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Desc& desc)
      : SonyBulkBoard(kSensor, model, cfg, path), d_(desc) {}

  HRESULT OpenUSB() override {  // PlBase 1
    Io().clockScale = kIoTicksPerMicro;
    return SonyBulkBoard::OpenUSB();
  }

  uint32_t GetCaps() override { return BoardCapsOf(*this, {kIoBoardCaps}); }  // 3

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const Timing t = TimingOf(micros, false);
    if (triggerMode) bWriteSonyI2C(sonyreg::kOperate, 0);
    const uint32_t half = std::min<uint32_t>(t.line, 0x1FFFF) / 2;
    const uint32_t v = t.frame, n = t.lines;
    const uint64_t wait = static_cast<uint64_t>(int64_t{t.wait});
    BulkList list = List();
    using namespace sensor2210;  // NOLINT: the exposure's registers
    list.S(kHalfLine, (half >> 8) & 0xFF).S(kHalfLine + 1, half & 0xFF);
    list.S(kFrameLength, (v >> 8) & 0xFF).S(kFrameLength + 1, v & 0xFF).S(kAfterFrame, 0).S(kAfterFrame + 1, 4);
    list.S(kFramePlus4, ((v + 4) >> 8) & 0xFF).S(kFramePlus4 + 1, (v + 4) & 0xFF);
    list.S(kExposure, (n >> 12) & 0x0F).S(kExposure + 1, (n >> 4) & 0xFF).S(kExposure + 2, (n & 0x0F) << 4);
    list.B(kFrameTicksHigh, Word(t.period, 32)).B(kFrameTicksMiddle, Word(t.period, 16));
    list.B(kFrameTicksLow, Word(t.period, 0));
    for (unsigned i = 0; i < 3; ++i) list.B(kExposureTicks[i], Word(t.ticks, 32 - 16 * i));
    for (unsigned i = 0; i < 3; ++i) list.B(kWaitTicks[i], Word(wait, 32 - 16 * i));
    list.S(sonyreg::kOperate, 1);
    return SendBulk(*this, list);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const sensor2210::GainCodes g = sensor2210::GainCodesOf(gain);
    bWriteSonyI2C(sensor2210::kCoarseGain, g.coarse);
    bWriteSonyI2C(sensor2210::kFineGain, g.fine);
    return bWriteSonyI2C(sensor2210::kFineGain, g.fine);
  }

  void SetHighBitDepth(bool high) override {  // 20
    bWriteReg(bulkreg::kFrameCounter, 0);
    host::SleepMs(1);
    bWriteReg(bulkreg::kHighBitDepth, high ? 1 : 0);
    WriteModeTable();
    SetBandwidth(Pl().bandwidth, true);
    DdrFlush();
    bWriteReg(bulkreg::kFrameCounter, triggerMode ? 0 : 0xFFFF);
    host::SleepMs(1);
  }

  void SetTriggerMode() override {  // 22
    if (triggerMode == 0) {
      SwitchTrigger(0, false);
      bWriteReg(kMixed, 0);
      if (bWriteReg(kSequencer, 0) >= 0) Pl().CallExpoProcBoth();
    } else if (triggerMode == 1) {
      SwitchTrigger(1, true);
      Io().SetTriggerSource(kSoftwareSource);
    } else {
      SwitchTrigger(1, false);
      bWriteReg(kMixed, triggerParam ? 1 : 0);
    }
    DdrFlush();
    bLegacyInit(3);
    host::SleepMs(10);
  }

  HRESULT Trigger(uint16_t count) override {  // 23
    if (count == 0xFFFF) return SwitchTrigger(0, false);
    if (count == 0) {
      // The stream held while the gate re-arms is let go whatever failed.
      Pause(true);
      host::SleepMs(10);
      const HRESULT hr = Rearm();
      const HRESULT resumed = Pause(false);
      if (hr < 0) return hr;
      if (resumed < 0) return resumed;
      host::SleepMs(10);
      return S_OK;
    }
    HRESULT hr = Io().SetIoReg03(count);
    if (hr < 0) return hr;
    if (Io().triggerSource != kSoftwareSource && !(triggerMode == 2 && triggerParam)) return S_OK;
    if ((hr = bWriteSonyI2C(sonyreg::kOperate, 0)) < 0) return hr;
    host::SleepMs(5);
    if ((hr = bWriteSonyI2C(sonyreg::kOperate, 1)) < 0) return hr;
    BulkList pulse(kTarget);
    pulse.B(kPulse, 0).B(kPulse, 1).B(kPulse, 0);
    SendBulk(*this, pulse);
    return S_OK;
  }

  uint32_t GetMaxFrameRate() override {  // 51
    const Form& f = CurrentForm();
    uint32_t line = line_;
    uint32_t lt = RateLineTime(line, f.clockHz);
    // Before the first bandwidth step the stored line is too short to
    // time: the limit of the default bandwidth's line instead.
    if (!lt) {
      line = LineAtBandwidth(BaseLine(), kDefaultBandwidth);
      lt = std::max<uint32_t>(RateLineTime(line, f.clockHz), 1);
    }
    const double k = 10 * f.clockHz;
    return static_cast<uint32_t>(k / (double(line) * (f.minLines + 50 / lt + 4)));
  }
  uint32_t GetMinFrameRate() override {  // 52
    return static_cast<uint32_t>(10 * CurrentForm().clockHz / (double(line_) * d_.minRateLines));
  }

  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    SetDdrFrame(winW_, winH_);
    line_ = LineAtBandwidth(BaseLine(), percent);
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

  HRESULT SetSequencerMode(int32_t on) override {  // 68
    const HRESULT hr = bWriteReg(kSequencer, on ? 1 : 0);
    if (hr < 0) return hr;
    if (!on) Pl().CallExpoProcBoth();
    return S_OK;
  }
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t micros) override {  // 70
    const Timing t = TimingOf(micros, true);
    // clang-format off
    const uint16_t table[] = {kEntry, Word(index, 0), kEntryHalfLine, Word(t.line / 2, 0),
                              kEntryFrame, Word(t.frame, 0), kEntryAfterFrame, 4,
                              kEntryFramePlus4, Word(t.frame + 4, 0), kEntryLines, Word(t.lines, 0),
                              kEntryPeriodHigh, Word(t.period, 32), kEntryPeriodMiddle, Word(t.period, 16),
                              kEntryPeriodLow, Word(t.period, 0), kEntryTicksHigh, Word(t.ticks, 32),
                              kEntryTicksMiddle, Word(t.ticks, 16), kEntryTicksLow, Word(t.ticks, 0)};
    // clang-format on
    return bWriteRegTable(table, static_cast<uint16_t>(std::size(table)));  // words, two a pair
  }
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    const sensor2210::GainCodes g = sensor2210::GainCodesOf(gain);
    bWriteReg(kEntry, static_cast<uint16_t>(index));
    bWriteReg(kEntryGainCoarse, g.coarse);
    return bWriteReg(kEntryGainFine, g.fine);
  }

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    StoreWindow(w, h, x, y);
    const uint32_t top = y + (Resolution() == 0 ? d_.topAtFull : 0);
    BulkList list = List();
    list.B(bulkreg::kCropWidth, w / 4).B(bulkreg::kCropHeight, h).B(bulkreg::kCropLeft, x / 4);
    list.B(bulkreg::kCropTop, top);
    SendBulk(*this, list);
    return SetBandwidth(Pl().bandwidth, true);
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194, after the pipeline's first step
    HRESULT hr = bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    if (hr < 0) return hr;
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
    if (!triggerMode) {
      SwitchTrigger(0, false);
    } else {
      SwitchTrigger(1, true);
      Io().SetTriggerSource(Io().triggerSource);
      host::SleepMs(5);
      DdrFlush();
    }
    if (d_.ispAtStart && (hr = IspSetup(4, 1)) < 0) return hr;
    return bWriteReg(bulkreg::kStream, 1);
  }

  HRESULT StillSwitch(uint32_t res, int32_t, int32_t) override {  // ICam 196
    Pl().resolution = static_cast<uint8_t>(res);
    bWriteReg(bulkreg::kFrameCounter, 0);
    host::SleepMs(1);
    WriteModeTable();
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
    DdrFlush();
    bWriteReg(bulkreg::kFrameCounter, 0xFFFF);
    host::SleepMs(1);
    return S_OK;
  }

 private:
  CIoUsb& Io() { return static_cast<ImplUsb<Sensor2210IoCamera>&>(*this); }

  // The readout form of the current resolution, depth and trigger mode.
  const Form& CurrentForm() {
    if (Resolution() != 0) return d_.binned;
    return d_.hasFast && !HighBitDepth() && !triggerMode ? d_.fast : d_.full;
  }
  // The line length at full bandwidth: the form's on the fast link; on
  // USB 2.0 one length by sample width.
  uint32_t BaseLine() {
    if (!FastLink()) return HighBitDepth() ? kSlowLineDeep : kSlowLine;
    return CurrentForm().linkLine;
  }
  // A line's time in tenths of 10 us units for the rate limits (0 when it
  // rounds below one).
  uint32_t RateLineTime(uint32_t line, double clockHz) const {
    if (d_.rateLine == sensor2210io::RateLine::kRounded) return Rounded(line * 1e5 / clockHz);
    return static_cast<uint32_t>((line + 720) * 1e5 / clockHz);
  }

  // The frame's lines the precise frame rate asks for, less 50 us of lines
  // and the 4 lines the frame-length register carries beyond them.
  uint32_t PreciseFrameLines(const Form& f) {
    const double k = 10 * f.clockHz;
    const uint32_t rate = Pl().preciseRate;
    const uint32_t lt = LineMicros(
        d_.rateLine == sensor2210io::RateLine::kRounded ? LineTimeRule::kRounded : LineTimeRule::kPlusBlanking, line_,
        f.clockHz);
    const double x = rate ? k / (double(line_) * rate) + 0.5 : 0;
    const uint32_t lines = x >= 4294967296.0 ? 0 : static_cast<uint32_t>(x);
    const uint32_t r = lines - 50 / lt - 4;
    return d_.rateLine == sensor2210io::RateLine::kRounded ? std::min<uint32_t>(r, 0xFFFF) : r & 0xFFFF;
  }

  // The exposure of `micros` at the stored line: stretched while it is
  // longer than the frame's most lines allow. `entry`: a sequencer entry's
  // (its lines in 16 bits, the period from doubles).
  Timing TimingOf(uint32_t micros, bool entry) {
    const Form& f = CurrentForm();
    const double c = f.clockHz;
    Timing t{};
    t.ticks = static_cast<uint64_t>(micros * kIoTicksPerMicro);
    const uint32_t frameLines = PreciseFrameLines(f);
    const uint32_t spare = kMostLines - f.minLines;
    const uint32_t a = std::max<uint32_t>(Rounded(spare * 1e6 / c), 1), b = Rounded(double(line_) * spare * 1e6 / c);
    const int32_t ext = static_cast<int32_t>(micros - b) > 0 ? static_cast<int32_t>((micros - b) / a + 1)
                                                             : -1 - static_cast<int32_t>((b - micros) / a);
    int32_t line = static_cast<int32_t>(line_) + ext;
    if (line < static_cast<int32_t>(line_)) line = static_cast<int32_t>(line_);
    t.line = static_cast<uint32_t>(line) + (line & 1);
    t.lines = static_cast<uint32_t>(static_cast<int32_t>(micros / (t.line * 1e6 / c)));
    if (entry) t.lines &= 0xFFFF;
    t.frame = std::min(std::max({f.minLines, frameLines, t.lines}), kMostLines);
    const uint64_t clocks = uint64_t{t.line} * (t.frame + 4) * sensor2210::kFrameTickHz;
    t.period =
        entry || d_.periodInDoubles ? static_cast<uint64_t>(double(clocks) / c) : clocks / static_cast<uint64_t>(c);
    t.wait = static_cast<int32_t>(double(t.period) - micros * kIoTicksPerMicro);
    return t;
  }

  HRESULT WriteModeTable() {
    bWriteReg(bulkreg::kReadout, Resolution());
    const sensor2210io::ModeTable& table = *CurrentForm().table;
    const HRESULT hr = SendBulk(*this, table.rows, std::size(table.rows));
    if (hr < 0) return hr;
    bWriteSonyI2C(sensor2210::kTriggerMode, triggerMode ? 2 : 0);
    if (d_.restartAfterTable) {
      bWriteSonyI2C(sonyreg::kOperate, 0);
      host::SleepMs(30);
    }
    return bWriteSonyI2C(sonyreg::kOperate, 1);
  }

  // The trigger operation `mode` (0 free run, else the board's trigger
  // mode): the flow stopped, the mode table, the line length again, then
  // the gate. `goOn`: every step runs whatever the one before answered.
  HRESULT SwitchTrigger(uint16_t mode, bool goOn) {
    const auto failed = [goOn](HRESULT hr) { return hr < 0 && !goOn; };
    bWriteReg(bulkreg::kFrameCounter, 0);
    HRESULT hr = WriteModeTable();
    if (failed(hr)) return hr;
    SetBandwidth(Pl().bandwidth, true);
    HRESULT last;
    if (mode == 0) {
      bWriteReg(kTriggerGate, 0);
      if (failed(hr = DdrFlush())) return hr;
      if (failed(hr = bWriteReg(bulkreg::kFrameCounter, 0xFFFF))) return hr;
      bWriteSonyI2C(sonyreg::kOperate, 0);
      host::SleepMs(30);
      last = bWriteSonyI2C(sonyreg::kOperate, 1);
    } else {
      if (failed(hr = bWriteReg(bulkreg::kFrameCounter, 0))) return hr;
      if (failed(hr = DdrFlush())) return hr;
      last = bWriteReg(kTriggerGate, mode);
    }
    return d_.triggerResults ? last : S_OK;
  }

  // The re-arm inside the held stream: back to free run, the mode table and
  // line again with the flow stopped, the gate armed between two flushes.
  HRESULT Rearm() {
    HRESULT hr = SwitchTrigger(0, false);
    if (hr < 0) return hr;
    host::SleepMs(1);
    bWriteReg(bulkreg::kFrameCounter, 0);
    if ((hr = WriteModeTable()) < 0) return hr;
    SetBandwidth(Pl().bandwidth, true);
    if ((hr = bWriteReg(bulkreg::kFrameCounter, 0)) < 0) return hr;
    if ((hr = DdrFlush()) < 0) return hr;
    hr = bWriteReg(kTriggerGate, 1);
    if (d_.rearmChecked && hr < 0) return hr;
    host::SleepMs(1);
    return DdrFlush();
  }

  const Desc& d_;
};

}  // namespace

ICam* NewSensor2210IoCamera(const Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor2210IoCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
