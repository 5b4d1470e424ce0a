#include "models/sensor/sensor_462a.h"

#include <cmath>
#include <cstdint>
#include <iterator>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/caps.h"
#include "host/clock.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sensor/itcmos02070kpb_desc.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"

namespace vantrel {

namespace m = group15::itcmos02070kpb;

namespace {

namespace reg = m::reg;
namespace sr = m::sensor;
using m::kFullHeight, m::kFullWidth, m::kMinHeight, m::kMinWidth;

constexpr double kClockMHz = m::kClockMHz;
constexpr uint64_t kRateClock = 506250000;   // tenths of a frame per second at 50.625 MHz
constexpr uint32_t kSlowestFrame = 1048569;  // the frame length of the slowest rate
constexpr uint32_t kShutterMargin = 6, kFrameMargin = 96;

uint16_t Word(uint64_t v, unsigned shift) { return static_cast<uint16_t>((v >> shift) & 0xFFFF); }
uint16_t Low(uint32_t v) { return static_cast<uint16_t>(v & 0xFFFF); }

// The sample-width rows of the sensor.
struct DepthRows {
  RegRow depth, out, rows[3];
};
constexpr DepthRows DepthOf(bool hb) {
  const uint16_t h = hb ? 1 : 0;
  return {Sen(sr::kDepth, static_cast<uint8_t>(h)),
          Sen(sr::kDepthOut, static_cast<uint8_t>(0xF0 | h)),
          {Sen(0x0329, hb ? 0x00 : 0x1D), Sen(0x037C, hb ? 0x00 : 0x12), Sen(0x03EC, hb ? 0x0E : 0x37)}};
}

}  // namespace

// The family's trigger with the stream stopped by the legacy
// initialisation (the video switch sending exposure and gain again once
// the sequencer took it, a re-arm's steps ending at the first failure and
// returning its flush's), the pulse in single writes, the version the open
// read, the sequencer's mode as given, the family's board thermometer; the
// I/O boards' set with the sequencer following the rate and the trigger
// counter's bits of catalogue bit 56 and the FPGA version.
SonyIoBoardDesc Sensor462aBoard() {
  SonyIoBoardDesc b;
  b.io = m::kIo;
  b.pulse = IoPulseForm::kWrites;
  b.resendAfterSequencer = true;
  b.rearmEndsAtFailure = true;
  b.restartFlushCounts = true;
  b.caps = {kIoBoardCaps | devcap::kSeqFollowsRate, 0, 0, true};
  b.storedVersion = true;
  b.sequencerModeAsGiven = true;
  b.familyThermometer = true;
  b.clockMHz = kClockMHz;
  b.tickMHz = m::kTickMHz;
  return b;
}

namespace {

// A sensor of its own: the shutter, the board's frame length and the I/O
// block's timing copy travel in one held list, the window adds 32 columns
// and 10 rows from the right edge, and the trigger gates the board with the
// sensor in standby; no named rule has these.
class Sensor462a final : public IoLineSensor {
 public:
  explicit Sensor462a(SonyIoLineBoard& b) : IoLineSensor(b), cam_(b.Cam()) {}

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }

  // The shutter between the hold and its release, the board's frame
  // length, the ticks, the shutter time and the shortest frame's time, one
  // list; a positive code is success.
  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* out) override {
    const Timing t = TimingOf(micros, s);
    if (LogOn(0x8200))
      LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", t.vmaxBefore, s.preciseRate,
                line_);
    const uint32_t shutterTime = line_ * t.shs;
    const uint64_t frameTime = uint64_t{vmaxMin_} * line_;
    const RegRow rows[] = {Sen(sr::kHold, 1),
                           Sen(sr::kShutter, static_cast<uint8_t>(t.shs & 0xFF)),
                           Sen(sr::kShutter + 1, static_cast<uint8_t>((t.shs >> 8) & 0xFF)),
                           Sen(sr::kShutter + 2, static_cast<uint8_t>((t.shs >> 16) & 0x0F)),
                           Sen(sr::kHold, 0),
                           {reg::kFrameHigh, Word(t.vmax, 16)},
                           {reg::kFrameLow, Word(t.vmax, 0)},
                           {reg::kTicksHigh, Word(t.ticks, 16)},
                           {reg::kTicksLow, Word(t.ticks, 0)},
                           {ioboard::kShutterHigh, Word(shutterTime, 16)},
                           {ioboard::kShutterLow, Word(shutterTime, 0)},
                           {reg::kFrameTime[0], Word(frameTime, 32)},
                           {reg::kFrameTime[1], Word(frameTime, 16)},
                           {reg::kFrameTime[2], Word(frameTime, 0)}};
    const HRESULT hr = SendPairRows(cam_, rows);
    *out = hr < 0 ? hr : S_OK;
    return true;
  }

  // The gain in 0.3 dB steps, one sensor write.
  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = Write(Sen(sr::kGain, static_cast<uint8_t>(GainCode(gain, kGainSteps03dB) & 0xFF)));
    return true;
  }

  // The sensor's sample width in standby, then the bandwidth again.
  bool SwitchDepth(Board&, const SensorState& s) override {
    const bool hb = s.highBitDepth;
    const DepthRows d = DepthOf(hb);
    const RegRow rows[] = {{ioboard::kHighBitDepth, static_cast<uint16_t>(hb ? 1 : 0)},
                           Sen(sr::kStandby, 1),
                           d.depth,
                           d.out,
                           d.rows[0],
                           d.rows[1],
                           d.rows[2],
                           Sen(sr::kStandby, 0)};
    b_.Singles(rows, static_cast<uint16_t>(std::size(rows)));
    Line(s.bandwidth, true, s);
    return true;
  }

  // Top and bottom to multiples of 4, left and right to multiples of 16
  // (cut down, raised up), widened to at least 368 x 304 inside the frame.
  bool NormalizeRoi(RECT* rect, const SensorState&) override {
    if (!rect) return true;
    RECT r = *rect;
    r.top = r.top / 4 * 4;
    if (r.bottom % 4) r.bottom = (r.bottom / 4 + 1) * 4;
    r.left = r.left / 16 * 16;
    if (r.right % 16) r.right = (r.right / 16 + 1) * 16;
    if (!r.left && !r.top && !r.right && !r.bottom) {
      *rect = {0, 0, kFullWidth, kFullHeight};
      return true;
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
    return true;
  }

  bool WriteConversionGain(Board&, int32_t mode, const SensorState&, HRESULT* hr) override {
    *hr = Write(Sen(sr::kConversionGain, (mode & 1) ? 0x10 : 0x00));
    return true;
  }

  bool MaxFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = static_cast<uint32_t>(kRateClock / (uint64_t{vmaxMin_} * line_));
    return true;
  }
  bool MinFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = static_cast<uint32_t>(kRateClock / (uint64_t{lineBase_} * kSlowestFrame) + 1);
    return true;
  }

  bool Bandwidth(Board&, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    *hr = Line(percent, apply, s);
    return true;
  }

  // An entry's ticks, shutter, frame length and shutter time, single
  // writes ending at the first failure.
  bool SequencerExpoTime(Board&, uint32_t index, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const Timing t = TimingOf(micros, s);
    const uint32_t shutterTime = line_ * t.shs;
    const RegRow rows[] = {{ioboard::kSequencerIndex, Low(index)},
                           {reg::kEntryTicks[0], Word(t.ticks, 16)},
                           {reg::kEntryTicks[1], Word(t.ticks, 0)},
                           {reg::kEntryShutter, Low(t.shs)},
                           {reg::kEntryFrameHigh, Word(t.vmax, 16)},
                           {reg::kEntryFrameLow, Word(t.vmax, 0)},
                           {reg::kEntryShutterTime[0], Word(shutterTime, 16)},
                           {reg::kEntryShutterTime[1], Word(shutterTime, 0)}};
    *hr = b_.Singles(rows, static_cast<uint16_t>(std::size(rows)));
    return true;
  }

  // The entry's gain one code above the sensor's.
  bool SequencerGain(Board&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* out) override {
    *out = b_.EntryGain(index, ioboard::kSequencerGain, static_cast<uint16_t>(GainCode(gain, kGainSteps03dB) + 1));
    return true;
  }

  // The rectangle (all zero: the whole frame), the sensor's start counted
  // from the right edge; then the bandwidth again.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, kFullWidth, kFullHeight);
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(kFullWidth - r.right), static_cast<uint16_t>(r.top), s);
    *hr = Line(s.bandwidth, true, s);
    return true;
  }

  // The board and sensor switched to triggers or back (standby, the gate,
  // operating), then the trigger flag of the I/O block.
  HRESULT SetTrigger(Board&, uint8_t on) override {
    static constexpr RegRow kOn[] = {Sen(sr::kStandby, 1), {ioboard::kGate, 0}, Sen(sr::kStandby, 0)};
    static constexpr RegRow kOff[] = {Sen(sr::kStandby, 1), {ioboard::kGate, 0xFFFF}, Sen(sr::kStandby, 0)};
    const HRESULT hr = b_.Singles(on ? kOn : kOff, 3);
    if (hr < 0) return hr;
    return cam_.bWriteReg(reg::kTriggerOn, on ? 1 : 0);
  }

  HRESULT Stop(Board&) override {
    cam_.bWriteReg(ioboard::kGate, 0);
    host::SleepMs(10);
    return S_OK;
  }

 private:
  // The gate shut, clocks, the whole window, sample width and set-up, the
  // sensor running free; the stored trigger mode last. The gate, the three
  // lists and the run rows end it on a failure.
  HRESULT StartUp(const SensorState& s) override {
    HRESULT hr = cam_.bWriteReg(ioboard::kGate, 0);
    if (hr < 0) return hr;
    const bool hb = s.highBitDepth;
    cam_.bWriteReg(ioboard::kHighBitDepth, hb ? 1 : 0);
    Write(Sen(sr::kStandby, 1));
    if ((hr = SendPairRows(cam_, m::kClockRows)) < 0) return hr;
    SetWindow(kFullWidth, kFullHeight, 0, 0, s);
    const DepthRows d = DepthOf(hb);
    const RegRow depthRows[] = {d.depth,           Sen(0x0207, 0x42), Sen(0x0209, 0x10), Sen(0x020A, 0x10),
                                Sen(0x020B, 0x00), Sen(0x0212, 0x64), Sen(0x0213, 0x00), d.out,
                                Sen(0x024B, 0x00), d.rows[0],         d.rows[1],         d.rows[2]};
    if ((hr = SendPairRows(cam_, depthRows)) < 0) return hr;
    if ((hr = SendPairRows(cam_, m::kSetupRows)) < 0) return hr;
    if ((hr = b_.Singles(m::kRunRows, static_cast<uint16_t>(std::size(m::kRunRows)))) < 0) return hr;
    cam_.IspSetup(4, 4);
    cam_.bWriteReg(reg::kIspOn, 1);
    ArmStoredTrigger(s);
    return S_OK;
  }

  HRESULT Write(const RegRow& r) { return cam_.bWriteReg(r.reg, r.value); }

  struct Timing {
    uint64_t ticks;
    uint32_t shs, vmax, vmaxBefore;
  };
  // Exposure clocks, the lines half up, the frame of the precise rate (at
  // least the window's), the shutter inside it or the frame stretched.
  Timing TimingOf(uint32_t micros, const SensorState& s) const {
    Timing t{};
    const double clocks = micros * kClockMHz;
    t.ticks = static_cast<uint64_t>(clocks);
    const double linesExact = std::floor(clocks / line_ + 0.5);
    uint32_t lines = linesExact >= 4294967296.0 ? 0 : static_cast<uint32_t>(linesExact);
    const uint32_t precise = s.preciseRate;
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

  // The line length of the bandwidth (even, 2 to 0xFFFE), the packets and
  // the board's pace; the precise rate clamped and applied when asked.
  HRESULT Line(uint32_t percent, bool apply, const SensorState& s) {
    const bool hb = s.highBitDepth;
    const bool fast = b_.Link();
    vmaxMin_ = uint32_t{winH_} + kFrameMargin;
    SetPacketLayout(winW_, winH_, s);
    lineBase_ = fast ? (hb ? 706 : 354) : (hb ? 5480 : 2740);
    uint32_t l = percent ? lineBase_ * 100 / percent : 0xFFFE;
    if (l > 0xFFFE) l = 0xFFFE;
    if (l == 0) l = 2;
    if (l & 1) ++l;
    line_ = l;
    cam_.bWriteReg(reg::kLine, static_cast<uint16_t>(line_));
    cam_.bWriteReg(reg::kPace, fast ? (hb ? 1500 : 100) : (hb ? 31000 : 13000));
    if (apply) b_.Camera().ApplyPreciseRate();
    return S_OK;
  }

  // The sensor's window (its size plus 32 columns and 10 rows), the
  // board's crop, the packets; nothing reported.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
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
                           {ioboard::kCropWidth, static_cast<uint16_t>(w >> 2)},
                           {ioboard::kCropHeight, h},
                           {ioboard::kCropLeft, 2},
                           {ioboard::kCropTop, 8}};
    SendPairRows(cam_, rows);
    SetPacketLayout(winW_, winH_, s);
  }

  // Packets of 1024 pixels at 8 bits, 512 at high bit depth, and the rest.
  HRESULT SetPacketLayout(uint16_t w, uint16_t h, const SensorState& s) {
    const bool hb = s.highBitDepth;
    const uint16_t r = hb ? (w >> 3) & 0x3F : (w >> 4) & 0x3F;
    uint16_t n = hb ? (w >> 9) & 0x7F : (w >> 10) & 0x3F;
    cam_.bWriteReg(reg::kPacketLayout, static_cast<uint16_t>(r << 8 | n));
    if (r) ++n;
    return cam_.bWriteReg(reg::kPacketCount, static_cast<uint16_t>(n * h));
  }

  CSonyCmos& cam_;
  uint32_t line_ = 354, vmaxMin_ = 1172, lineBase_ = 354;
  uint16_t winW_ = kFullWidth, winH_ = kFullHeight;
};

}  // namespace

std::unique_ptr<Sensor> NewSensor462a(SonyIoLineBoard& board) { return std::make_unique<Sensor462a>(board); }

}  // namespace vantrel
