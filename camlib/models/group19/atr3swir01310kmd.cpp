// ATR3SWIR01310KMD's first revision (atr3swir01310kmd.h): the cooled 1280 x
// 1024 short-wave-infrared Sony sensor behind the board's bridge, without
// I/O lines. A class of its own: its logic comes in two generations told
// apart by the firmware word (below 0x0300 the board counts exposure lines
// of 50 MHz and gates frames at 0x0A00; from 0x0300 on it runs its own
// exposure and frame timers and a trigger unit at 0xEC00), its line table
// is by level, link, generation and resolution, and its frame memory is
// laid out from the window at every speed change; none of the cooled
// board's descriptions holds these. Its TEC, denoise, temperature and
// region rules are the cooled board's (swir_cooled_services.h).
#include "models/group19/atr3swir01310kmd.h"

#include <cmath>
#include <iterator>

#include "base/hresult.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/swir_sony_board.h"
#include "models/common/swir_cooled_services.h"
#include "models/common/swir_sony_cooled.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_bridge.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using namespace group19::atr3swir01310kmd;

constexpr uint64_t kLinkBits = modelflag::kUsb3 | 0x0C00000000000000ull;
// The open: chip 0x990A in 0xFFFF, 100 ms before each read and after a
// miss, then the version byte and the firmware word from 0xFEFF.
constexpr BoardChipCheck kOpen = {0xFFFF, 0x990A, 100, 100, true, 0xFEFF, false, true};
// The firmware from which the board times exposures itself.
constexpr uint16_t kTimedBoard = 0x0300;
// The older logic's line count and the sensor's clock.
constexpr double kCountMHz = 50.0, kSensorMHz = 74.25;
constexpr uint32_t kWidth = 1280, kHeight = 1024;
// Lines of a frame beyond the window, of a binned frame, beyond an exposure.
constexpr uint32_t kFrameExtra = 46, kBinnedFrame = 1070, kShutterMin = 15, kShortLimit = 31;
constexpr uint32_t kLongestFrame = 0xFFFFFFFFu;
constexpr uint32_t kMemoryBytes = 512000000u, kFrameOverhead = 4104, kPacketOverhead = 64;
constexpr uint8_t kSoftwareSource = 5;

// Board registers.
namespace reg {
constexpr uint16_t kWide = swirsony::kSampleWidth, kGate = ioboard::kGate, kBinned = swirsony::cooled::kBinned,
                   kLine = swirsony::cooled::kLine;
constexpr uint16_t kFrameHigh = swirsony::cooled::kFrameHigh, kFrameLow = swirsony::cooled::kFrameLow,
                   kShortFrame = 0x7E00, kFlushStrobe = ioboard::kFlushStrobe;
constexpr uint16_t kSlots = ioboard::kSlots, kSlotBytesLow = ioboard::kSlotBytesLow,
                   kSlotBytesHigh = ioboard::kSlotBytesHigh;
constexpr uint16_t kMemoryLow = ioboard::kMemoryBytesLow, kMemoryHigh = ioboard::kMemoryBytesHigh;
constexpr uint16_t kPacketTail = ioboard::kPacketTail, kPackets = ioboard::kPackets,
                   kPacketsHigh = ioboard::kPacketsHigh;
constexpr uint16_t kCropWidth = ioboard::kCropWidth, kCropHeight = ioboard::kCropHeight, kCropLeft = ioboard::kCropLeft,
                   kCropTop = ioboard::kCropTop;
constexpr uint16_t kTriggerOn = ioboard::kSensorTrigger, kSource = 0xEC01, kBurst = ioboard::kTriggerCount,
                   kPulse = ioboard::kSoftwarePulse;
constexpr uint16_t kExpoHigh = ioboard::kExposureHigh, kExpoLow = ioboard::kExposureLow,
                   kFixed = ioboard::kExposureOffset, kReadHigh = ioboard::kFramePeriodHigh,
                   kReadLow = ioboard::kFramePeriodLow;
constexpr uint16_t kStarted = ioboard::kStream;
}  // namespace reg

// Sensor registers (through the bridge).
namespace sensor {
constexpr uint16_t kStandby = 0x0200, kSetting = 0x020C, kHold = 0x0234, kReadoutBin = 0x023C;
constexpr uint16_t kFrame = 0x02D4, kLine = 0x02D8, kRegionMask = 0x0304, kWindow = 0x0320;
constexpr uint16_t kShutter = 0x0440, kTrigger = 0x0600, kTriggerTiming = 0x0430, kGain = 0x0714;
}  // namespace sensor
namespace sen = sensor;

// The bit-depth set: wide samples, then 8 bits; 0x193C by generation.
struct DepthRow {
  uint16_t reg;
  uint8_t wide, narrow;
};
constexpr DepthRow kDepthSet[] = {
    {0x0400, 0x25, 0x45}, {0x0630, 0x01, 0x02}, {0x126A, 0x40, 0x70}, {0x126C, 0x82, 0xBA}, {0x1978, 0x26, 0x3E}};
constexpr uint16_t kDepthTiming = 0x193C;
constexpr uint8_t kTimingTimed = 0xC0, kTimingCounted = 0xF0;

// The closing table, 30 ms, then the board's start word.
inline constexpr RegRow kClosing[] = {
    Sen(0x02DC, 0x00), Sen(0x02E2, 0x06), Sen(0x02E3, 0x04), Sen(0x0404, 0x02), Sen(0x0426, 0x93), Sen(0x0430, 0x11),
    Sen(0x0431, 0x00), Sen(0x0600, 0x00), Sen(0x0644, 0x02), Sen(0x0645, 0x03), Sen(0x07C0, 0x00), Sen(0x07C1, 0x00),
    Sen(0x020C, 0x00), Sen(0x0200, 0x00), Sen(0x0788, 0x31), Pause(30),         {reg::kStarted, 1}};

// The line by level (0, 1, 2 and above): on the fast link at 8 bits and
// wide, on USB 2.0 at resolution 0 and 1 (doubled wide); for the counted
// and the timed board.
struct LineRow {
  uint16_t fastNarrow, fastWide, slowFull, slowBinned;
};
constexpr LineRow kCountedLines[3] = {{938, 1552, 3880, 2230}, {505, 932, 2586, 1486}, {350, 656, 1940, 1026}};
constexpr LineRow kTimedLines[3] = {{2064, 3880, 11144, 2800}, {1032, 1940, 5572, 1400}, {516, 970, 2786, 700}};

uint32_t Lines(double v) { return v >= 4294967296.0 || !(v > 0) ? 0 : static_cast<uint32_t>(v); }

class Atr3swir01310kmd : public CSonyCmos, public PlUsb<Atr3swir01310kmd> {
 public:
  static constexpr UsbModelConsts kUsb = [] {
    UsbModelConsts c;
    c.trailerBytes = 68;
    c.tickMHz = kSensorMHz;
    c.ispStages = ispstage::kWb | ispstage::kMatrix;
    return c;
  }();

  Atr3swir01310kmd(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CSonyCmos(nullptr, 1, model, cfg, path, 4, 0), PlUsb<Atr3swir01310kmd>(model, cfg) {}

  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, kOpen); }  // PlBase 1

  // 0x10000 with catalogue bit 56, 0x20000 from the version byte 56 on.
  uint32_t GetCaps() override { return BoardCapsOf(*this, {0x128, 0, 0, true}); }  // 3

  HRESULT SetExpoTime(uint32_t t) override {  // 13
    const bool timed = Timed();
    const uint32_t l = timed ? Lines(std::trunc((double(t) - 8) * kSensorMHz / line_ + 0.5))
                             : Lines(std::trunc(double(t) * kCountMHz / (line_ + 4) + 0.5));
    uint32_t v = winH_ + kFrameExtra, s = kShutterMin;
    uint16_t shortFrame = 1;
    if (l >= 1) {
      if (l < winH_ + kShortLimit) {
        s = v - l;
      } else {
        v = l >= kLongestFrame - kShutterMin ? kLongestFrame : l + kShutterMin;
        shortFrame = 0;
      }
    }
    if (!timed) {
      const RowList<8> rows(Sen(sen::kHold, 1), SenWide(sen::kShutter, s), Pair(reg::kFrameHigh, v >> 16),
                            Pair(reg::kFrameLow, v & 0xFFFF), Sen(sen::kHold, 0), Pair(reg::kShortFrame, shortFrame));
      return SendPairRows(*this, rows);
    }
    const bool antiShutter = Pl().CurrentSettings().AntiShutterEffect;
    const uint32_t e = Lines(std::trunc((double(t) - 8) * kCountMHz));
    const uint32_t m = Pl().resolution == 0 ? winH_ + kFrameExtra : kBinnedFrame;
    const uint32_t k = Lines(std::trunc(line_ * kCountMHz * m / kSensorMHz));
    const RowList<15> rows(Sen(sen::kHold, 1), SenWide(sen::kShutter, s), SenWide(sen::kFrame, v), Sen(sen::kHold, 0),
                           Pair(reg::kShortFrame, antiShutter ? shortFrame : 0), Pair(reg::kExpoHigh, e >> 16),
                           Pair(reg::kExpoLow, e & 0xFFFF), Pair(reg::kFixed, 400), Pair(reg::kReadHigh, k >> 16),
                           Pair(reg::kReadLow, k & 0xFFFF));
    return SendPairRows(*this, rows);
  }

  // Tenths of a decibel in nine bits.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t c = GainCode(gain, kGainSteps01dB);
    const RowList<4> rows(Sen(sen::kHold, 1), Sen(sen::kGain, static_cast<uint8_t>(c & 0xFF)),
                          Sen(sen::kGain + 1, static_cast<uint8_t>((c >> 8) & 1)), Sen(sen::kHold, 0));
    return SendPairRows(*this, rows);
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    SetDdrFrame(winW_, winH_);
    const LineRow& row = (Timed() ? kTimedLines : kCountedLines)[level < 2 ? level : 2];
    const bool high = Pl().IsHighBitDepth();
    uint32_t line;
    if (FastLink())
      line = high ? row.fastWide : row.fastNarrow;
    else
      line = (Pl().resolution == 0 ? row.slowFull : row.slowBinned) * (high ? 2u : 1u);
    line_ = line;
    bWriteReg(reg::kLine, static_cast<uint16_t>(line));
    if (!Timed()) return S_OK;
    const RowList<4> rows(Sen(sen::kHold, 1), SenWide(sen::kLine, line, 2), Sen(sen::kHold, 0));
    const HRESULT hr = SendPairRows(*this, rows);
    return hr < 0 ? hr : S_OK;
  }

  // The bit-depth set with the frame memory held, then the line again.
  void SetHighBitDepth(bool high) override {  // 20
    RowList<9> rows(Pair(reg::kFlushStrobe, 1), Sen(sen::kStandby, 1));
    for (const DepthRow& d : kDepthSet) rows.Add(Sen(d.reg, high ? d.wide : d.narrow));
    rows.Add(Pair(reg::kWide, high ? 1 : 0));
    rows.Add(Sen(sen::kStandby, 0));
    WriteTable(rows.data(), rows.size());
    Pl().SetSpeed(Pl().speed, true);
    host::SleepMs(1);
    bWriteReg(reg::kFlushStrobe, 0);
  }

  // The stream stopped around the switch; the timed board's sensor and
  // trigger unit switched in one list, then primed with one two-frame
  // pulse of a 50 us exposure from the software source.
  void SetTriggerMode() override {  // 22
    const uint8_t t = triggerMode != 0 ? 1 : 0;
    bLegacyInit(0);
    host::SleepMs(10);
    if (!Timed()) {
      Trigger(t ? 0 : 0xFFFF);
    } else {
      const RowList<6> rows(Sen(sen::kSetting, 1), Sen(sen::kStandby, 1), Sen(sen::kTrigger, t),
                            Sen(sen::kTriggerTiming, t ? 0x13 : 0x11), Sen(sen::kStandby, 0), Pair(reg::kTriggerOn, t));
      SendPairRows(*this, rows);
      host::SleepMs(10);
      const RegRow end = Sen(sen::kSetting, 0);
      bWriteReg(end.reg, end.value);
      bWriteReg(reg::kSource, kSoftwareSource);
      SetExpoTime(50);
      static constexpr RegRow kPrime[] = {
          {reg::kBurst, 2}, {reg::kPulse, 0}, {reg::kPulse, 1}, {reg::kPulse, 0}, {reg::kBurst, 1}};
      WriteTable(kPrime, static_cast<uint16_t>(std::size(kPrime)));
      Pl().CallExpoProcBoth();
    }
    DdrFlush();
    host::SleepMs(10);
    bLegacyInit(3);
  }

  // 0xFFFF runs free, 0 re-arms with the stream stopped, any other count
  // releases that many frames. A re-arm always starts the stream again (a
  // stream left stopped by one refused write would deliver nothing more)
  // and returns its first failure.
  HRESULT Trigger(uint16_t n) override {  // 23
    HRESULT hr;
    if (n == 0xFFFF) {
      if (!Timed()) return bWriteReg(reg::kGate, 0xFFFF);
      static constexpr RegRow kFree[] = {Sen(sen::kSetting, 1),          Sen(sen::kStandby, 1), Sen(sen::kTrigger, 0),
                                         Sen(sen::kTriggerTiming, 0x11), Sen(sen::kStandby, 0), vantrel::Pause(5),
                                         Sen(sen::kSetting, 0),          {reg::kTriggerOn, 0}};
      return WriteTable(kFree, static_cast<uint16_t>(std::size(kFree)));
    }
    if (n == 0) {
      FirstFailure first(bLegacyInit(0));
      host::SleepMs(10);
      if (first.Result() >= 0) {
        if (Timed()) {
          static constexpr RegRow kRearm[] = {{reg::kTriggerOn, 0}, vantrel::Pause(10), {reg::kTriggerOn, 1}};
          first.Keep(WriteTable(kRearm, static_cast<uint16_t>(std::size(kRearm))));
        } else {
          first.Keep(bWriteReg(reg::kGate, 0));
        }
        if (first.Result() >= 0) first.Keep(DdrFlush());
      }
      first.Keep(bLegacyInit(3));
      host::SleepMs(10);
      return first.Result();
    }
    if (!Timed()) return (hr = bWriteReg(reg::kGate, 0)) < 0 ? hr : bWriteReg(reg::kGate, n);
    if ((hr = bWriteReg(reg::kBurst, n)) < 0) return hr;
    const RowList<3> pulse(Pair(reg::kPulse, 0), Pair(reg::kPulse, 1), Pair(reg::kPulse, 0));
    return SendPairRows(*this, pulse);
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (!rect) return E_POINTER;
    swircooled::NormalizeRect(*rect, 8, static_cast<int32_t>(RowWidth()), static_cast<int32_t>(RowHeight()), 128, 32);
    return S_OK;
  }

  HRESULT SetTEC(int32_t on) override {  // 33
    return poweredcooling::SetTec(*this, on != 0, swircooled::TecBlock(true));
  }
  // 20 ms, then the target's tenths through a single-precision degree.
  HRESULT SetTECTarget(int32_t target) override {  // 34
    host::SleepMs(20);
    return bWriteReg(swirsony::cooled::kTecTarget, poweredcooling::TargetWord(target));
  }
  // 20 ms, then on: the fan runs; off: the block powered down.
  HRESULT SetFan(int32_t level) override {  // 35
    host::SleepMs(20);
    if (!level) return poweredcooling::PowerDown(*this, swircooled::TecBlock(false));
    return bWriteReg(swirsony::cooled::kFanOn, 0);
  }
  HRESULT GetTemperature(int16_t* tenths) override {  // 38
    return swircooled::ReadTemperature(*this, 0x1A90, 0x1A91, tenths);
  }

  HRESULT DdrFlush() override { return CUsb::DdrFlush(); }  // 49
  HRESULT SetRealtime(bool on) override {                   // 50
    realtime_ = on;
    return bWriteReg(reg::kSlots, on ? 0 : slots_);
  }

  HRESULT SetSharpen(int32_t level) override {  // 55
    const auto v = static_cast<uint16_t>(static_cast<uint16_t>(level) / 3);
    const HRESULT hr = bWriteReg(swirsony::cooled::kSharpen, v);
    return hr < 0 ? hr : bWriteReg(swirsony::cooled::kSharpenSecond, v);
  }
  HRESULT SetDenoise(int32_t strength) override { return swircooled::SendDenoise(*this, strength); }  // 56
  // The next exposure carries the anti-shutter into 0x7E00.
  HRESULT SetAntiShutter(int32_t) override {  // 59
    Pl().CallExpoProcBoth();
    return S_OK;
  }
  HRESULT GetTecVoltage(uint32_t* voltage) override {  // 83
    return poweredcooling::ReadTecVoltage(*this, voltage, swirsony::cooled::kTecVoltage);
  }
  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // All zero: the whole resolution; an empty rectangle is refused rather
  // than wrapped into a window wider than the sensor.
  HRESULT WriteRoi(const RECT* rect) override {  // 156
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    if (r.right <= r.left || r.bottom <= r.top) return E_INVALIDARG;
    return SetWindow(static_cast<uint32_t>(r.right - r.left), static_cast<uint32_t>(r.bottom - r.top),
                     static_cast<uint32_t>(r.left), static_cast<uint32_t>(r.top));
  }

  // ICam 194: the sensor programmed from standby; the single writes, the
  // binning and the window are not checked.
  HRESULT SensorInit(uint32_t) override {
    HRESULT hr;
    const bool high = Pl().IsHighBitDepth();
    bWriteReg(reg::kWide, high ? 1 : 0);
    const RegRow standby = Sen(sen::kStandby, 1);
    bWriteReg(standby.reg, standby.value);
    static constexpr RegRow kClocks[] = {swircooled::kPrelude[0], swircooled::kPrelude[1], swircooled::kPrelude[2],
                                         swircooled::kPrelude[3], vantrel::Pause(10)};
    if ((hr = WriteTable(kClocks, static_cast<uint16_t>(std::size(kClocks)))) < 0 ||
        (hr = WriteTable(kProgram, static_cast<uint16_t>(std::size(kProgram)))) < 0)
      return hr;
    const bool binned = Pl().resolution == 1;
    const RowList<2> readout(Sen(sen::kRegionMask, binned ? 0x00 : 0x03), Sen(sen::kReadoutBin, binned ? 0x11 : 0x00));
    for (const RegRow& r : readout) bWriteReg(r.reg, r.value);
    bWriteReg(reg::kBinned, binned ? 1 : 0);
    SetWindow(RowWidth(), RowHeight(), 0, 0);
    RowList<6> depth;
    for (const DepthRow& d : kDepthSet) depth.Add(Sen(d.reg, high ? d.wide : d.narrow));
    depth.Add(Sen(kDepthTiming, Timed() ? kTimingTimed : kTimingCounted));
    if ((hr = WriteTable(depth.data(), depth.size())) < 0 ||
        (hr = WriteTable(kClosing, static_cast<uint16_t>(std::size(kClosing)))) < 0 || (hr = DdrFlush()) < 0)
      return hr;
    if (triggerMode == 0) Trigger(0xFFFF);
    return S_OK;
  }

  // ICam 195: the gate shut, 20 ms, the cooler's block powered down.
  HRESULT Standby() override {
    bWriteReg(reg::kGate, 0);
    host::SleepMs(20);
    poweredcooling::PowerDown(*this, swircooled::TecBlock(false));
    return S_OK;
  }

 private:
  PlBase& Pl() { return *this; }
  bool Timed() const { return fpgaVersion >= kTimedBoard; }
  bool FastLink() const { return Cam::model && (Cam::model->flag & kLinkBits) != 0; }
  uint32_t RowWidth() {
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Pl().resolution);
    return row ? row->width : kWidth;
  }
  uint32_t RowHeight() {
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Pl().resolution);
    return row ? row->height : kHeight;
  }
  // Single board writes (pauses kept) ending at the first failure.
  HRESULT WriteTable(const RegRow* rows, uint16_t count) {
    return RunProgramWith({ProgramTarget::kBoard, ProgramEnd::kStops, rows, count},
                          [this](ProgramTarget, uint16_t r, uint16_t value) { return bWriteReg(r, value); });
  }

  // The frame memory for w x h frames and the frame's transfer layout; only
  // the last write's result counts.
  HRESULT SetDdrFrame(uint32_t w, uint32_t h) {
    const uint32_t p = w * h * (Pl().IsHighBitDepth() ? 2 : 1);
    const uint32_t f = p + kFrameOverhead;
    slots_ = static_cast<uint16_t>(kMemoryBytes / f - 1);
    const uint32_t total = uint32_t{slots_} * f;
    const RegRow memory[] = {{reg::kSlots, static_cast<uint16_t>(realtime_ ? 0 : slots_)},
                             {reg::kSlotBytesLow, static_cast<uint16_t>(f & 0xFFF8)},
                             {reg::kSlotBytesHigh, static_cast<uint16_t>(f >> 16)},
                             {reg::kMemoryLow, static_cast<uint16_t>(total)},
                             {reg::kMemoryHigh, static_cast<uint16_t>(total >> 16)}};
    WriteTable(memory, static_cast<uint16_t>(std::size(memory)));
    const uint32_t t = p + kPacketOverhead;
    bWriteReg(reg::kPacketTail, static_cast<uint16_t>((t >> 3) & 0x3F));
    bWriteReg(reg::kPackets, static_cast<uint16_t>(t >> 9));
    return bWriteReg(reg::kPacketsHigh, static_cast<uint16_t>(t >> 25));
  }

  // The window: binned the board's crop alone, else the sensor's rows and
  // the board's crop in one table; then the speed again and the flush,
  // whose result is the window's.
  HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
    winW_ = w;
    winH_ = h;
    if (Pl().resolution == 1) {
      bWriteReg(reg::kCropWidth, static_cast<uint16_t>(w >> 2));
      bWriteReg(reg::kCropHeight, static_cast<uint16_t>(h));
      bWriteReg(reg::kCropLeft, static_cast<uint16_t>((x >> 2) + 14));
      bWriteReg(reg::kCropTop, static_cast<uint16_t>(y + 18));
    } else {
      const RegRow rows[] = {Sen(sen::kWindow, 0x00),
                             Sen(sen::kWindow + 1, 0x00),
                             SenWide(sen::kWindow + 2, y, 2, 0x0F).row[0],
                             SenWide(sen::kWindow + 2, y, 2, 0x0F).row[1],
                             Sen(sen::kWindow + 4, 0x66),
                             Sen(sen::kWindow + 5, 0x05),
                             SenWide(sen::kWindow + 6, h + 8, 2, 0x0F).row[0],
                             SenWide(sen::kWindow + 6, h + 8, 2, 0x0F).row[1],
                             {reg::kCropWidth, static_cast<uint16_t>(w >> 2)},
                             {reg::kCropHeight, static_cast<uint16_t>(h)},
                             {reg::kCropLeft, static_cast<uint16_t>((x >> 2) + 24)},
                             {reg::kCropTop, 22}};
      WriteTable(rows, static_cast<uint16_t>(std::size(rows)));
    }
    Pl().SetSpeed(Pl().speed, true);
    return DdrFlush();
  }

  uint32_t line_ = 656;
  uint32_t winW_ = kWidth, winH_ = kHeight;
  uint16_t slots_ = 0;
  bool realtime_ = false;
};

}  // namespace

ICam* NewAtr3swir01310kmdCamera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Atr3swir01310kmd>>(path, std::move(cfg), model);
}

}  // namespace vantrel
