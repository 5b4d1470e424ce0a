// ITCMOS02070KPB's camera. A class of its own on the I/O-line board of the
// Sony sensors: its board times lines and frames while the sensor takes
// only the shutter (between a hold and its release), so the shutter, the
// board's frame length and the I/O block's copy of the timing travel in one
// pair list; its window adds 32 columns and 10 rows for the sensor and
// counts the horizontal start from the right edge.
#include "models/group15/itcmos02070kpb.h"

#include <cmath>
#include <cstdint>
#include <iterator>

#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"

namespace vantrel::group15::itcmos02070kpb {
namespace {

constexpr uint16_t kChipId = 0x462A;
constexpr double kClockMHz = 50.629;         // exposure clocks and the I/O block's ticks a microsecond
constexpr uint64_t kRateClock = 506250000;   // tenths of a frame per second at 50.625 MHz
constexpr uint32_t kSlowestFrame = 1048569;  // the frame length of the slowest rate
constexpr uint32_t kShutterMargin = 6, kFrameMargin = 96;
constexpr uint16_t kFullWidth = 1920, kFullHeight = 1080;
constexpr uint16_t kMinWidth = 368, kMinHeight = 304;

// Board registers.
namespace reg {
constexpr uint16_t kHighBitDepth = sonyboard::kHighBitDepth, kGate = ioboard::kGate, kFrameHigh = 0x4000,
                   kFrameLow = 0x5000;
constexpr uint16_t kPacketLayout = 0x5C00, kPacketCount = 0x5E00, kLine = 0x8000, kIspOn = 0xEE00;
constexpr uint16_t kCropWidth = ioboard::kCropWidth, kCropHeight = ioboard::kCropHeight, kCropLeft = ioboard::kCropLeft,
                   kCropTop = ioboard::kCropTop;
// The I/O block: trigger on, line pace, sequencer,
// the exposure ticks, the shutter time L x SHS, the frame time L x VMAX.
constexpr uint16_t kTriggerOn = 0xEC00;
constexpr uint16_t kPace = 0xEC28, kSequencer = ioboard::kSequencer, kSequencerIndex = ioboard::kSequencerIndex,
                   kSequencerGain = ioboard::kSequencerGain;
constexpr uint16_t kTicksHigh = 0xEC05, kTicksLow = 0xEC06, kShutterHigh = ioboard::kShutterHigh,
                   kShutterLow = ioboard::kShutterLow;
constexpr uint16_t kFrameTime[3] = {0xEC24, 0xEC26, 0xEC25};  // bits 32-47, 16-31, 0-15
constexpr uint16_t kEntryTicks[2] = {0xEC41, 0xEC42}, kEntryShutter = 0xEC43;
constexpr uint16_t kEntryFrameHigh = 0xEC45, kEntryFrameLow = 0xEC44, kEntryShutterTime[2] = {0xEC38, 0xEC39};
}  // namespace reg

// Sensor registers (page 2 of the bridge unless said otherwise).
namespace sensor {
constexpr uint16_t kStandby = 0x0200, kHold = 0x0201, kDepth = 0x0205, kConversionGain = 0x0209;
constexpr uint16_t kGain = 0x0214, kShutter = 0x0220, kDepthOut = 0x0246;
}  // namespace sensor

// The sensor's clock set-up.
constexpr RegRow kClockRows[] = {Sen(0x025C, 0x0C), Sen(0x025D, 0x00), Sen(0x025E, 0x10), Sen(0x025F, 0x01),
                                 Sen(0x035E, 0x1B), Sen(0x0364, 0x1B), Sen(0x0680, 0x92)};
// The set-up of pages 2 to 5 (15, 7, 16 and 12 rows): only its first four
// and last three rows are known here; nothing else of it is sent.
constexpr RegRow kSetupRows[] = {Sen(0x020F, 0x00), Sen(0x0210, 0x21), Sen(0x0211, 0x02), Sen(0x0212, 0x64),
                                 Unknown(43),       Sen(0x05B0, 0x50), Sen(0x05B2, 0x1A), Sen(0x05B3, 0x04)};
// Out of standby, 10 ms, the stream running free.
constexpr RegRow kRunRows[] = {Sen(sensor::kStandby, 0), Pause(10), {reg::kGate, 0xFFFF}};

constexpr BoardChipCheck kOpen = {0xFFFF, kChipId, 100, 0, true, 0xFEFF, false, true};
constexpr SonyIoSensor kIo = {kOpen, {}, 0x01, {16, 4, kAllResolutions, 0, 0, kMinWidth, kMinHeight, false}};

uint16_t Word(uint64_t v, unsigned shift) { return static_cast<uint16_t>((v >> shift) & 0xFFFF); }
uint16_t Low(uint32_t v) { return static_cast<uint16_t>(v & 0xFFFF); }

// The sample-width rows of the sensor.
struct DepthRows {
  RegRow depth, out, rows[3];
};
constexpr DepthRows DepthOf(bool hb) {
  const uint16_t h = hb ? 1 : 0;
  return {Sen(sensor::kDepth, static_cast<uint8_t>(h)),
          Sen(sensor::kDepthOut, static_cast<uint8_t>(0xF0 | h)),
          {Sen(0x0329, hb ? 0x00 : 0x1D), Sen(0x037C, hb ? 0x00 : 0x12), Sen(0x03EC, hb ? 0x0E : 0x37)}};
}

class Camera : public SonyIoBoard<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = [] {
    UsbModelConsts c = SonyIoBoardConsts();
    c.tickMHz = 101.25;
    return c;
  }();
  static constexpr double kIoClockScale = kClockMHz;

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path) : SonyIoBoard<Camera>(kIo, model, cfg, path) {}

  // The I/O block's abilities with the sequencer following the rate mode.
  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {kIoBoardCaps | devcap::kSeqFollowsRate, 0, 0, true});
  }

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const Timing t = TimingOf(micros);
    if (LogOn(0x8200))
      LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", t.vmaxBefore,
                static_cast<uint32_t>(Pl().preciseRate), line_);
    const uint32_t shutterTime = line_ * t.shs;
    const uint64_t frameTime = uint64_t{vmaxMin_} * line_;
    const RegRow rows[] = {Sen(sensor::kHold, 1),
                           Sen(sensor::kShutter, static_cast<uint8_t>(t.shs & 0xFF)),
                           Sen(sensor::kShutter + 1, static_cast<uint8_t>((t.shs >> 8) & 0xFF)),
                           Sen(sensor::kShutter + 2, static_cast<uint8_t>((t.shs >> 16) & 0x0F)),
                           Sen(sensor::kHold, 0),
                           {reg::kFrameHigh, Word(t.vmax, 16)},
                           {reg::kFrameLow, Word(t.vmax, 0)},
                           {reg::kTicksHigh, Word(t.ticks, 16)},
                           {reg::kTicksLow, Word(t.ticks, 0)},
                           {reg::kShutterHigh, Word(shutterTime, 16)},
                           {reg::kShutterLow, Word(shutterTime, 0)},
                           {reg::kFrameTime[0], Word(frameTime, 32)},
                           {reg::kFrameTime[1], Word(frameTime, 16)},
                           {reg::kFrameTime[2], Word(frameTime, 0)}};
    const HRESULT hr = SendPairRows(*this, rows);
    return hr < 0 ? hr : S_OK;
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const RegRow r = Sen(sensor::kGain, static_cast<uint8_t>(GainCode(gain, kGainSteps03dB) & 0xFF));
    return bWriteReg(r.reg, r.value);
  }

  // The sensor's sample width in standby, then the bandwidth again.
  void SetHighBitDepth(bool) override {  // 20
    const bool hb = HighBitDepth();
    const DepthRows d = DepthOf(hb);
    const RegRow rows[] = {{reg::kHighBitDepth, static_cast<uint16_t>(hb ? 1 : 0)},
                           Sen(sensor::kStandby, 1),
                           d.depth,
                           d.out,
                           d.rows[0],
                           d.rows[1],
                           d.rows[2],
                           Sen(sensor::kStandby, 0)};
    WriteTable(rows);
    SetBandwidth(Pl().bandwidth, true);
  }

  // The stored trigger mode with the stream stopped; nothing reported. Its
  // way back to video switches the sequencer off (slot 68), which sends
  // exposure and gain again.
  void SetTriggerMode() override { SwitchTriggerModeHalted(); }  // 22

  // 0xFFFF runs free; 0 re-arms with the stream stopped around it (and
  // restarted after a failing step too); any other count is a burst,
  // released by one software pulse when software triggers are accepted.
  HRESULT Trigger(uint16_t count) override { return TriggerHalted(count); }  // 23

  // Top and bottom to multiples of 4, left and right to multiples of 16
  // (cut down, raised up), widened to at least 368 x 304 inside the frame.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (!rect) return E_POINTER;
    RECT r = *rect;
    r.top = r.top / 4 * 4;
    if (r.bottom % 4) r.bottom = (r.bottom / 4 + 1) * 4;
    r.left = r.left / 16 * 16;
    if (r.right % 16) r.right = (r.right / 16 + 1) * 16;
    if (!r.left && !r.top && !r.right && !r.bottom) {
      *rect = {0, 0, kFullWidth, kFullHeight};
      return S_OK;
    }
    if ((!r.left && !r.right) || r.right - r.left < kMinWidth) {
      if (kFullWidth - r.right > r.left)
        r.right = r.left + kMinWidth;
      else
        r.left = r.right - kMinWidth;
    }
    if (r.bottom - r.top < kMinHeight) {
      if (kFullHeight - r.bottom > r.top)
        r.bottom = r.top + kMinHeight;
      else
        r.top = r.bottom - kMinHeight;
    }
    *rect = r;
    return S_OK;
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    const RegRow r = Sen(sensor::kConversionGain, (mode & 1) ? 0x10 : 0x00);
    return bWriteReg(r.reg, r.value);
  }

  HRESULT GetTemperature(int16_t* tenths) override { return ReadFamilyBoardTemperature(*this, tenths); }  // 38

  uint32_t GetMaxFrameRate() override {  // 51
    return static_cast<uint32_t>(kRateClock / (uint64_t{vmaxMin_} * line_));
  }
  uint32_t GetMinFrameRate() override {  // 52
    return static_cast<uint32_t>(kRateClock / (uint64_t{lineBase_} * kSlowestFrame) + 1);
  }

  // The line length of the bandwidth (even, 2 to 0xFFFE), the packets and
  // the board's pace; the precise rate clamped and applied when asked.
  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    const bool hb = HighBitDepth();
    const bool fast = Link();
    vmaxMin_ = uint32_t{winH_} + kFrameMargin;
    SetPacketLayout(winW_, winH_);
    lineBase_ = fast ? (hb ? 706 : 354) : (hb ? 5480 : 2740);
    uint32_t l = percent ? lineBase_ * 100 / percent : 0xFFFE;
    if (l > 0xFFFE) l = 0xFFFE;
    if (l == 0) l = 2;
    if (l & 1) ++l;
    line_ = l;
    bWriteReg(reg::kLine, static_cast<uint16_t>(line_));
    bWriteReg(reg::kPace, fast ? (hb ? 1500 : 100) : (hb ? 31000 : 13000));
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

  HRESULT SetSequencerMode(int32_t on) override {  // 68
    const uint8_t value = static_cast<uint8_t>(on & 0xFF);
    const HRESULT hr = bWriteReg(reg::kSequencer, value);
    if (hr < 0) return hr;
    if (!value) Pl().CallExpoProcBoth();
    return S_OK;
  }

  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t micros) override {  // 70
    const Timing t = TimingOf(micros);
    const uint32_t shutterTime = line_ * t.shs;
    const RegRow rows[] = {{reg::kSequencerIndex, Low(index)},
                           {reg::kEntryTicks[0], Word(t.ticks, 16)},
                           {reg::kEntryTicks[1], Word(t.ticks, 0)},
                           {reg::kEntryShutter, Low(t.shs)},
                           {reg::kEntryFrameHigh, Word(t.vmax, 16)},
                           {reg::kEntryFrameLow, Word(t.vmax, 0)},
                           {reg::kEntryShutterTime[0], Word(shutterTime, 16)},
                           {reg::kEntryShutterTime[1], Word(shutterTime, 0)}};
    return WriteTable(rows);
  }

  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    const HRESULT hr = bWriteReg(reg::kSequencerIndex, Low(index));
    if (hr < 0) return hr;
    return bWriteReg(reg::kSequencerGain, static_cast<uint16_t>(GainCode(gain, kGainSteps03dB) + 1));
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole frame), the sensor's start
  // counted from the right edge; then the bandwidth again.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, kFullWidth, kFullHeight);
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(kFullWidth - r.right), static_cast<uint16_t>(r.top));
    return SetBandwidth(Pl().bandwidth, true);
  }

  // ICam 194, after the pipeline's first step: the gate shut, clocks, the
  // whole window, sample width and set-up, the sensor running free; the
  // stored trigger mode last. The gate, the three lists and the run rows
  // end it on a failure.
  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = bWriteReg(reg::kGate, 0);
    if (hr < 0) return hr;
    const bool hb = HighBitDepth();
    bWriteReg(reg::kHighBitDepth, hb ? 1 : 0);
    const RegRow standby = Sen(sensor::kStandby, 1);
    bWriteReg(standby.reg, standby.value);
    if ((hr = SendPairRows(*this, kClockRows)) < 0) return hr;
    SetWindow(kFullWidth, kFullHeight, 0, 0);
    const DepthRows d = DepthOf(hb);
    const RegRow depthRows[] = {d.depth,           Sen(0x0207, 0x42), Sen(0x0209, 0x10), Sen(0x020A, 0x10),
                                Sen(0x020B, 0x00), Sen(0x0212, 0x64), Sen(0x0213, 0x00), d.out,
                                Sen(0x024B, 0x00), d.rows[0],         d.rows[1],         d.rows[2]};
    if ((hr = SendPairRows(*this, depthRows)) < 0) return hr;
    if ((hr = SendPairRows(*this, kSetupRows)) < 0) return hr;
    if ((hr = WriteTable(kRunRows)) < 0) return hr;
    IspSetup(4, 4);
    bWriteReg(reg::kIspOn, 1);
    if (triggerMode) {
      SensorTrigger(true);
      Io().SetTriggerSource(Io().triggerSource);
      host::SleepMs(5);
      DdrFlush();
    }
    return S_OK;
  }

  HRESULT Standby() override {  // ICam 195
    bWriteReg(reg::kGate, 0);
    host::SleepMs(10);
    return S_OK;
  }

 protected:
  HRESULT SetSensorTrigger(uint8_t on) override { return SensorTrigger(on != 0); }
  void AfterTriggerSwitch(bool) override { DdrFlush(); }

 private:
  struct Timing {
    uint64_t ticks;
    uint32_t shs, vmax, vmaxBefore;
  };
  // Exposure clocks, the lines half up, the frame of the precise rate (at
  // least the window's), the shutter inside it or the frame stretched.
  Timing TimingOf(uint32_t micros) {
    Timing t{};
    const double clocks = micros * kClockMHz;
    t.ticks = static_cast<uint64_t>(clocks);
    const double linesExact = std::floor(clocks / line_ + 0.5);
    uint32_t lines = linesExact >= 4294967296.0 ? 0 : static_cast<uint32_t>(linesExact);
    const uint32_t precise = Pl().preciseRate;
    uint64_t vmax = precise ? kRateClock / (uint64_t{precise} * line_) : 0;
    if (vmax < vmaxMin_) vmax = vmaxMin_;
    t.vmax = static_cast<uint32_t>(vmax);
    t.vmaxBefore = t.vmax;
    if (lines < 1) lines = 1;
    if (lines < t.vmax - kShutterMargin) {
      t.shs = t.vmax - lines;
    } else {
      t.shs = kShutterMargin;
      t.vmax = lines >= 0xFFFFFFF9u ? 0xFFFFFFFFu : lines + kShutterMargin;
    }
    return t;
  }

  // The gate rows of the trigger switch: standby, the gate, operating.
  static const RegRow (&GateRows(bool on))[3] {
    static constexpr RegRow kOn[] = {Sen(sensor::kStandby, 1), {reg::kGate, 0}, Sen(sensor::kStandby, 0)};
    static constexpr RegRow kOff[] = {Sen(sensor::kStandby, 1), {reg::kGate, 0xFFFF}, Sen(sensor::kStandby, 0)};
    return on ? kOn : kOff;
  }
  // The board and sensor switched to triggers or back, then the trigger
  // flag of the I/O block.
  HRESULT SensorTrigger(bool on) {
    const HRESULT hr = WriteTable(GateRows(on));
    if (hr < 0) return hr;
    return bWriteReg(reg::kTriggerOn, on ? 1 : 0);
  }

  // The sensor's window (its size plus 32 columns and 10 rows), the
  // board's crop, the packets; nothing reported.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    winW_ = w;
    winH_ = h;
    const uint32_t sh = h + 10u, sw = w + 32u;
    const RegRow rows[] = {Sen(0x023A, 0x08),
                           Sen(0x023C, static_cast<uint8_t>(y & 0xFF)),
                           Sen(0x023D, static_cast<uint8_t>((y >> 8) & 0x07)),
                           Sen(0x023E, static_cast<uint8_t>(sh & 0xFF)),
                           Sen(0x023F, static_cast<uint8_t>((sh >> 8) & 0x07)),
                           Sen(0x0240, static_cast<uint8_t>(x & 0xFF)),
                           Sen(0x0241, static_cast<uint8_t>((x >> 8) & 0x07)),
                           Sen(0x0242, static_cast<uint8_t>(sw & 0xFF)),
                           Sen(0x0243, static_cast<uint8_t>((sw >> 8) & 0x07)),
                           {reg::kCropWidth, static_cast<uint16_t>(w >> 2)},
                           {reg::kCropHeight, h},
                           {reg::kCropLeft, 2},
                           {reg::kCropTop, 8}};
    SendPairRows(*this, rows);
    SetPacketLayout(winW_, winH_);
  }

  // Packets of 1024 pixels at 8 bits, 512 at high bit depth, and the rest.
  HRESULT SetPacketLayout(uint16_t w, uint16_t h) {
    const bool hb = HighBitDepth();
    const uint16_t r = hb ? (w >> 3) & 0x3F : (w >> 4) & 0x3F;
    uint16_t n = hb ? (w >> 9) & 0x7F : (w >> 10) & 0x3F;
    bWriteReg(reg::kPacketLayout, static_cast<uint16_t>(r << 8 | n));
    if (r) ++n;
    return bWriteReg(reg::kPacketCount, static_cast<uint16_t>(n * h));
  }

  uint32_t line_ = 354, vmaxMin_ = 1172, lineBase_ = 354;
  uint16_t winW_ = kFullWidth, winH_ = kFullHeight;
};

}  // namespace

ICam* NewItcmos02070kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group15::itcmos02070kpb
