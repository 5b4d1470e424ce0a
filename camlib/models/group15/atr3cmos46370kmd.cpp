// ATR3CMOS46370KMD: the generic camera on the Sony I/O-line board with a
// sensor of its own. No named rule holds it: the sensor's line, window and
// packets are those of its first board (common/sensor_8256_first.h), but
// here its exposure goes to an I/O block counting 1/20 us ticks with the
// global-reset shutter, its gain takes a coarse step, and the board gates
// its stream at 0x0A00 around the trigger switch, which the sensor runs in
// the board's place (IoSensorSteps); the trigger counts are the board's
// single-frame trigger in the form its description names, the sensor giving
// the counts' words, its free run and its re-arm; the cooler is the
// board's, the first cooled boards' block (boards/first_cooled_map.h).
#include "models/group15/atr3cmos46370kmd.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>

#include "base/trace.h"
#include "host/clock.h"
#include "models/board/single_frame_trigger.h"
#include "models/boards/first_cooled_map.h"
#include "models/common/first_cooled_board.h"
#include "models/common/gated_io_stream.h"
#include "models/common/sensor_294a_reset_rules.h"
#include "models/common/sensor_294a_rules.h"
#include "models/common/sensor_8256_first.h"
#include "models/common/sony_io_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"

namespace vantrel::group15::atr3cmos46370kmd {
namespace {

namespace s294 = sensor294a;

constexpr uint8_t kSoftwareSource = 5;
using board492a::kContinuous;
constexpr uint32_t kMargin = 12, kLeastLines = 4;
constexpr uint32_t kSmallFrame = 1200, kSmallRows = 1080;  // the board-cut modes' frame and rows
using board492a::kLoopFromVersion;                         // the board counts bursts itself from here on
constexpr uint16_t kCropLeftPlus = 6, kCropTopPlus = 9;    // the board-cut modes' crop origin past x / 4, y
constexpr devcap::CapsRule kCaps = {kIoBoardCaps | devcap::kExpoActiveMode | devcap::kGlobalReset, devcap::kLoopTrigger,
                                    kLoopFromVersion};

uint16_t Word(uint64_t v, unsigned shift) { return static_cast<uint16_t>((v >> shift) & 0xFFFF); }

// The trigger counts: 0 the sensor's re-arm; 0xFFFF free running (the
// sensor's switch) on a board without the trigger counter, else the
// sensor's endless count; any other count the sensor's count of it. Both
// counts are released at once by the software pulse when software
// triggers are accepted, the pulse's failure returned; a refused count
// ends them before it. The sensor computes the counts' words from its
// global reset.
namespace step = triggerstep;
constexpr TriggerStep kCount[] = {step::SensorCount(), step::ForSoftware(step::Writes(ioboard::kPulseRows)),
                                  step::Done()};
constexpr TriggerStep kFreeRun[] = {step::SensorOff()};
constexpr TriggerStep kRearm[] = {step::Rearm()};
constexpr SingleFrameTrigger kTrigger = [] {
  SingleFrameTrigger f{};
  f.gate = ioboard::kGate;
  f.frames = StepsOf(kCount);
  f.middleUs = f.longUs = kNoSingleFramePath;
  f.video = StepsOf(kCount);
  f.unlooped = StepsOf(kFreeRun);
  f.rearm = StepsOf(kRearm);
  return f;
}();

// The open of the description, the I/O block's clock, the version the open
// read; the frame memory flushed while its strobe holds it and switched to
// real time by the first cooled boards' own switch on every board; the
// first cooled boards' block as its cooler.
SonyIoBoardDesc Atr3cmos46370kmdBoard() {
  SonyIoBoardDesc b;
  b.io = kIo;
  b.storedVersion = true;
  b.flushHeld = true;
  b.memoryHold = ioboard::kFlushStrobe;
  b.ownRealtimeUpTo = 0xFFFF;
  b.ownRealtime = firstcooled::reg::kRealtime;
  b.clockMHz = kClockMHz;
  b.cooler = firstcooled::Cooler();
  b.singleFrame = &kTrigger;
  return b;
}

// A frame by readout mode with a margin of 12 lines (the shortest shutter
// under global reset), the shutter in single sensor writes beside the I/O
// block's ticks, lines and times, and burst counts doubled less one under
// global reset: no description or named rule holds these.
class Atr3cmos46370kmdSensor final : public IoLineSensor, public IoSensorSteps, public TriggerSensorSide {
 public:
  explicit Atr3cmos46370kmdSensor(SonyIoLineBoard& b) : IoLineSensor(b), cam_(b.Cam()) {
    b.TakeSteps(*this);
    b.TakeTriggerSide(*this);
  }

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }

  // The shutter in the sensor, then the board's frame and the I/O block's
  // copy of the timing.
  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* out) override {
    const Timing t = TimingOf(micros, b_.Camera().GlobalResetOn(), s);
    const RegRow shutter[] = {{0x302B, 1},
                              {0x302C, static_cast<uint16_t>(t.shutter & 0xFF)},
                              {0x302D, static_cast<uint16_t>((t.shutter >> 8) & 0xFF)},
                              {0x302B, 0}};
    const HRESULT hr = WriteSensorRowsSingly(cam_, shutter);
    if (hr < 0) {
      *out = hr;
      return true;
    }
    const uint32_t shutterTime = line_ * t.shutter;
    const uint64_t frameTime = uint64_t{line_} * t.frame;
    const RowList<15> board(
        RegRow{ioboard::kFrameLengthHigh, Word(t.frame, 16)}, RegRow{ioboard::kFrameLengthLow, Word(t.frame, 0)},
        RegRow{reg::kTicks[0], Word(t.ticks, 32)}, RegRow{reg::kTicks[1], Word(t.ticks, 16)},
        RegRow{reg::kTicks[2], Word(t.ticks, 0)}, RegRow{reg::kShutterTime[0], Word(shutterTime, 16)},
        RegRow{reg::kShutterTime[1], Word(shutterTime, 0)}, RegRow{reg::kFrameTime[0], Word(frameTime, 32)},
        RegRow{reg::kFrameTime[1], Word(frameTime, 16)}, RegRow{reg::kFrameTime[2], Word(frameTime, 0)},
        RegRow{reg::kLines[0], Word(t.lines, 16)}, RegRow{reg::kLines[1], Word(t.lines, 0)},
        RegRow{reg::kShutter[0], Word(t.shutter, 16)}, RegRow{reg::kShutter[1], Word(t.shutter, 0)},
        RegRow{reg::kRows, Word(t.rows, 0)});
    *out = b_.Singles(board);
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    const RowList<5> rows = s294::GainRows(GainOf(gain, s), true);
    *hr = WriteSensorRowsSingly(cam_, rows.data(), rows.size());
    return true;
  }

  // The line of the speed on the board, the sensor's line timing value.
  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    const uint8_t mode = s.resolution > 3 ? 0 : static_cast<uint8_t>(s.resolution);
    line_ = sensor8256::LineLength(level, mode, s.highBitDepth, b_.Link());
    cam_.bWriteReg(ioboard::kLineLength, static_cast<uint16_t>(line_));
    const RowList<8> rows = s294::LineRows(sensor8256::LineTiming(mode, s.highBitDepth));
    *hr = WriteSensorRowsSingly(cam_, rows.data(), rows.size());
    return true;
  }

  // The stream stopped (10 ms after each step) while the sample width, the
  // packets and the speed for it change, the frame memory flushed, 10 ms
  // before the stream goes on; every result dropped.
  bool SwitchDepth(Board&, const SensorState& s) override {
    gatedio::SwitchSampleWidthHaltedBy(
        cam_, s.askedHighBitDepth, [&] { SetPacketLayout(width_, height_, s); }, [this] { b_.Camera().ApplySpeed(); });
    return true;
  }

  // The sensor's and the board's global reset, the exposure again, then
  // the kept count again, doubled less one under global reset.
  bool GlobalReset(Board&, int32_t on, HRESULT* hr) override {
    cam_.bWriteSonyI2C(sensor::kGlobalReset, on ? 1 : 0);
    cam_.bWriteReg(reg::kGlobalReset, on ? 1 : 0);
    LOG_DEBUG("%s", "CallExpoProcTime");
    b_.Camera().ExposureAgain();
    *hr = SetBurstCounter(b_.Io().reg03);
    return true;
  }

  bool WriteBurstCount(Board&, uint16_t frames, const SensorState&, HRESULT* hr) override {
    *hr = SetBurstCounter(frames);
    return true;
  }

  // Entry `index`: its ticks, shutter, frame and shutter time, the shutter
  // the frame's less the exposure whatever the global reset.
  bool SequencerExpoTime(Board&, uint32_t index, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const Timing t = TimingOf(micros, false, s);
    const uint32_t shutterTime = line_ * t.shutter;
    const RowList<9> rows(
        RegRow{ioboard::kSequencerIndex, Word(index, 0)}, RegRow{reg::kEntryTicks[0], Word(t.ticks, 32)},
        RegRow{reg::kEntryTicks[1], Word(t.ticks, 16)}, RegRow{reg::kEntryTicks[2], Word(t.ticks, 0)},
        RegRow{reg::kEntryShutter, Word(t.shutter, 0)}, RegRow{reg::kEntryFrameHigh, Word(t.frame, 16)},
        RegRow{reg::kEntryFrameLow, Word(t.frame, 0)}, RegRow{reg::kEntryShutterTime[0], Word(shutterTime, 16)},
        RegRow{reg::kEntryShutterTime[1], Word(shutterTime, 0)});
    *hr = b_.Singles(rows);
    return true;
  }

  bool SequencerGain(Board&, uint32_t index, uint16_t gain, const SensorState& s, HRESULT* out) override {
    const s294::Gain g = GainOf(gain, s);
    *out = b_.EntryGain(index, reg::kEntryGain, static_cast<uint16_t>(g.step * 2048u + g.code));
    return true;
  }

  // The rectangle (all zero: the whole mode).
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain& speed, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    *hr = SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                    static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top), s, speed);
    return true;
  }

  // Standby, then the trigger logic re-armed.
  HRESULT Stop(Board&) override {
    cam_.bWriteSonyI2C(sensor::kStandby, 0x13);
    return Rearm();
  }

  // The board's sequences at this sensor's registers.
  // The stored trigger mode with the stream stopped; every result dropped.
  // Video also ends the global reset in sensor and board (the pipeline's
  // flag stays) and switches the sequencer off twice, the second time as
  // the sequencer's switch does, which sends exposure and gain again.
  void SwitchTrigger(uint8_t mode) override {
    cam_.bLegacyInit(0);
    host::SleepMs(10);
    if (mode == 0) {
      cam_.bWriteSonyI2C(sensor::kGlobalReset, 0);
      cam_.bWriteReg(reg::kGlobalReset, 0);
      FreeRun();
      cam_.bWriteReg(reg::kMixedTrigger, 0);
      cam_.bWriteReg(ioboard::kSequencer, 0);
      if (cam_.bWriteReg(ioboard::kSequencer, 0) >= 0) b_.Camera().ResendExposure();
    } else if (mode == 1) {
      Triggered();
      b_.Io().SetTriggerSource(kSoftwareSource);
    } else if (mode == 2) {
      Triggered();
      cam_.bWriteReg(reg::kMixedTrigger, Mixed() ? 1 : 0);
    }
    cam_.DdrFlush();
    host::SleepMs(50);
    cam_.bLegacyInit(3);
    host::SleepMs(10);
  }

  // The sensor's side of the board's trigger counts: free running or
  // switched to triggers; the words of a count, 0xFFFF without end (0xFFFD
  // and the high word 1 under global reset), the first failure ending
  // them, any other the burst counter's.
  HRESULT SensorTrigger(uint8_t on) override { return on ? Triggered() : FreeRun(); }
  HRESULT SensorCount(uint16_t count) override {
    if (count != kContinuous) return SetBurstCounter(count);
    const bool globalReset = b_.Camera().GlobalResetOn();
    const HRESULT hr = cam_.bWriteReg(reg::kBurstHigh, globalReset ? 1 : 0);
    return hr < 0 ? hr : cam_.bWriteReg(ioboard::kTriggerCount, globalReset ? 0xFFFD : 0xFFFF);
  }

  uint32_t Caps() override { return BoardCapsOf(cam_, kCaps); }
  double TickMHz() override { return b_.Desc().tickMHz; }
  void FrameRead(FrontBuffer*, uint32_t, uint32_t, int) override {}

  // No filters on this board: the camera's answers.
  HRESULT SetSharpen(int32_t value) override { return cam_.vantrel::Cam::SetSharpen(value); }
  HRESULT SetDenoise(int32_t strength) override { return cam_.vantrel::Cam::SetDenoise(strength); }

 private:
  // The board reset; mode and sample width; the sensor's standby, clocks
  // and wake; the mode with its window; the sensor started with its gain;
  // the stored trigger mode; the stream on.
  HRESULT StartUp(const SensorState& s) override {
    HRESULT hr = sensor8256::ResetToMode(cam_, reg::kReadout, static_cast<uint8_t>(s.resolution), s.highBitDepth);
    if (hr < 0) return hr;
    for (const RegRow& r : kStandbyRows) cam_.bWriteSonyI2C(r.reg, r.value);
    if ((hr = SendPairRows(cam_, kClockRows)) < 0) return hr;
    host::SleepMs(10);
    if ((hr = WriteSensorRowsSingly(cam_, kWakeRows)) < 0) return hr;
    WriteModeTable(s);
    for (const RegRow& r : kStartRows) cam_.bWriteSonyI2C(r.reg, r.value);
    b_.Camera().GainAgain();
    cam_.bWriteSonyI2C(sensor::kStandby, 0);
    host::SleepMs(20);
    if (cam_.triggerMode) {
      cam_.bLegacyInit(0);
      FreeRun();
      host::SleepMs(200);
      SwitchTrigger(cam_.triggerMode);
      cam_.bLegacyInit(3);
    } else {
      FreeRun();
    }
    return cam_.bWriteReg(ioboard::kStream, 1);
  }

  // One exposure: ticks, lines, frame, shutter and rows read.
  struct Timing {
    uint64_t ticks;
    uint32_t lines, frame, shutter, rows;
  };
  Timing TimingOf(uint32_t micros, bool globalReset, const SensorState& s) {
    Timing t{};
    t.ticks = uint64_t{micros} * static_cast<uint32_t>(kClockMHz);
    t.lines = std::max(LinesHalfUp(micros, static_cast<uint32_t>(kClockMHz), static_cast<int32_t>(line_)), kLeastLines);
    const uint32_t mode = s.resolution;
    if (mode == 1) {
      t.frame = height_ / 2u + 100, t.rows = height_ / 2u;
    } else if (mode == 2 || mode == 3) {
      t.frame = kSmallFrame, t.rows = kSmallRows;
    } else {
      t.frame = height_ + 172u, t.rows = height_;
    }
    if (t.lines >= t.frame - kMargin) {
      t.frame = t.lines >= 0xFFFFFFFFu - kMargin ? 0xFFFFFFFFu : t.lines + kMargin;
      t.shutter = kMargin;
    } else {
      t.shutter = globalReset ? kMargin : t.frame - t.lines;
    }
    return t;
  }

  // Four times the gain in the full mode, at most 160 times.
  static s294::Gain GainOf(uint16_t gain, const SensorState& s) {
    return s294::GainOfFactor(s.resolution == 0 ? gain * 4 * 0.01 : gain * 0.01, true);
  }

  bool Mixed() const { return cam_.triggerMode == 2 && cam_.triggerParam != 0; }

  // The I/O part's frames a burst; 0 is refused and writes nothing.
  HRESULT SetBurstCounter(uint16_t frames) {
    if (!frames) return E_INVALIDARG;
    b_.Io().reg03 = frames;
    const uint32_t edges = s294::ResetTriggerCount(frames, b_.Camera().GlobalResetOn());
    cam_.bWriteReg(reg::kBurstHigh, Word(edges, 16));
    return cam_.bWriteReg(ioboard::kTriggerCount, Word(edges, 0));
  }

  // The free-run switch and the trigger switch: each step only after the
  // one before succeeded; the first failure.
  HRESULT FreeRun() {
    HRESULT hr;
    if ((hr = cam_.bWriteReg(ioboard::kSensorTrigger, 0)) < 0 || (hr = cam_.DdrFlush()) < 0) return hr;
    return cam_.bWriteReg(ioboard::kGate, 0xFFFF);
  }
  HRESULT Triggered() {
    HRESULT hr;
    if ((hr = cam_.bWriteReg(ioboard::kGate, 0)) < 0 || (hr = cam_.DdrFlush()) < 0) return hr;
    return cam_.bWriteReg(ioboard::kSensorTrigger, 1);
  }

  // Stopped, free running for 10 ms, switched to triggers with the kept
  // count, flushed, started. A failing step ends it, but the stream is
  // started again first (it would stay stopped otherwise); the first
  // failure is the result.
  HRESULT Rearm() override {
    HRESULT hr = cam_.bLegacyInit(0);
    if (hr >= 0 && (hr = FreeRun()) >= 0) {
      host::SleepMs(10);
      if ((hr = Triggered()) >= 0) {
        SetBurstCounter(b_.Io().reg03);
        hr = cam_.DdrFlush();
      }
    }
    const HRESULT started = cam_.bLegacyInit(3);
    if (hr < 0) return hr;
    if (started < 0) return started;
    host::SleepMs(10);
    return S_OK;
  }

  // The mode's pair list (none where nothing of it is known; its result
  // does not count), then its whole window.
  void WriteModeTable(const SensorState& s) {
    static constexpr RowTable kModes[] = {Rows(kMode0), Rows(kMode1), Rows(kMode2), Rows(kMode3)};
    const RowTable& t = kModes[s.resolution > 3 ? 0 : s.resolution];
    if (std::any_of(t.rows, t.rows + t.count, [](const RegRow& r) { return r.reg != kUnknownRegister; }))
      SendPairRows(cam_, t.rows, t.count);
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s,
              [this] { return b_.Camera().ReapplySpeed(); });
  }

  // The sensor's window in the full and binned modes, the board's crop in
  // all, the packets; then the speed again, and with it the exposure.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s, const SpeedAgain& speed) {
    width_ = w;
    height_ = h;
    const uint32_t mode = s.resolution;
    uint16_t crop[4] = {static_cast<uint16_t>(w / 4), h, static_cast<uint16_t>(x / 4 + kCropLeftPlus),
                        static_cast<uint16_t>(y + kCropTopPlus)};
    if (mode == 0 || mode == 1) {
      const s294::Window win = s294::WindowOf(mode == 1 ? sensor8256::kBinnedForm : sensor8256::kFullForm, w, h, x, y);
      WriteSensorRowsSingly(cam_, win.sensor.data(), win.sensor.size());
      std::copy(win.board, win.board + 4, crop);
    }
    cam_.bWriteReg(ioboard::kCropWidth, crop[0]);
    cam_.bWriteReg(ioboard::kCropHeight, crop[1]);
    cam_.bWriteReg(ioboard::kCropLeft, crop[2]);
    cam_.bWriteReg(ioboard::kCropTop, crop[3]);
    SetPacketLayout(w, h, s);
    return speed();
  }

  // Packets of 512 pixels at 8 bits, 256 at high bit depth.
  void SetPacketLayout(uint16_t w, uint16_t h, const SensorState& s) {
    const s294::Packets p = sensor8256::PacketsAt(w, s.highBitDepth ? 8 : 9);
    WritePackets(cam_, p.layout, p.perRow * h);
  }

  CSonyCmos& cam_;
  uint32_t line_ = 430;
  uint16_t width_ = 8256, height_ = 5616;
};

}  // namespace

ICam* NewAtr3cmos46370kmd(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewSonyIoCamera(
      Atr3cmos46370kmdBoard(),
      [](SonyIoLineBoard& b) { return std::unique_ptr<Sensor>(std::make_unique<Atr3cmos46370kmdSensor>(b)); }, path,
      std::move(cfg), model);
}

}  // namespace vantrel::group15::atr3cmos46370kmd
