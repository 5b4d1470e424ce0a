// ATR3CMOS46370KMD's camera. A class of its own: the sensor's line, window
// and packets are those of its first board (common/sensor_8256_first.h),
// but here its exposure goes to an I/O block counting 1/20 us ticks with the
// global-reset shutter, its gain takes a coarse step, and the board gates
// its stream at 0x0A00 around the triggers, which no family camera reads
// together; its cooling is the first cooled boards' (first_cooled_board.h).
#include "models/group15/atr3cmos46370kmd.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/first_cooled_board.h"
#include "models/common/gated_io_stream.h"
#include "models/common/memory_hold_board.h"
#include "models/common/sensor_294a_reset_rules.h"
#include "models/common/sensor_294a_rules.h"
#include "models/common/sensor_8256_first.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"

namespace vantrel::group15::atr3cmos46370kmd {
namespace {

namespace s294 = sensor294a;

constexpr uint8_t kSoftwareSource = 5;
constexpr uint16_t kContinuous = 0xFFFF;
constexpr uint32_t kMargin = 12, kLeastLines = 4;
constexpr uint32_t kSmallFrame = 1200, kSmallRows = 1080;  // the board-cut modes' frame and rows
constexpr uint16_t kLoopFromVersion = 0x104;               // the board counts bursts itself from here on
constexpr uint16_t kCropLeftPlus = 6, kCropTopPlus = 9;    // the board-cut modes' crop origin past x / 4, y
constexpr devcap::CapsRule kCaps = {kIoBoardCaps | devcap::kExpoActiveMode | devcap::kGlobalReset, devcap::kLoopTrigger,
                                    kLoopFromVersion};

uint16_t Word(uint64_t v, unsigned shift) { return static_cast<uint16_t>((v >> shift) & 0xFFFF); }

class Camera : public SonyIoBoard<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();
  static constexpr double kIoClockScale = kClockMHz;

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path) : SonyIoBoard<Camera>(kIo, model, cfg, path) {}

  uint32_t GetCaps() override { return BoardCapsOf(*this, kCaps); }  // 3

  // The shutter in the sensor, then the board's frame and the I/O block's
  // copy of the timing.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const Timing t = TimingOf(micros, Pl().globalReset != 0);
    const RegRow shutter[] = {{0x302B, 1},
                              {0x302C, static_cast<uint16_t>(t.shutter & 0xFF)},
                              {0x302D, static_cast<uint16_t>((t.shutter >> 8) & 0xFF)},
                              {0x302B, 0}};
    const HRESULT hr = WriteSensorRowsSingly(*this, shutter);
    if (hr < 0) return hr;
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
    return WriteTable(board);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const RowList<5> rows = s294::GainRows(GainOf(gain), true);
    return WriteSensorRowsSingly(*this, rows.data(), rows.size());
  }

  // The line of the speed on the board, the sensor's line timing value.
  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint8_t mode = Resolution() > 3 ? 0 : Resolution();
    line_ = sensor8256::LineLength(level, mode, HighBitDepth(), Link());
    bWriteReg(ioboard::kLineLength, static_cast<uint16_t>(line_));
    const RowList<8> rows = s294::LineRows(sensor8256::LineTiming(mode, HighBitDepth()));
    return WriteSensorRowsSingly(*this, rows.data(), rows.size());
  }

  // The stream stopped while the sample width, the packets and the speed
  // for it change, the frame memory flushed.
  void SetHighBitDepth(bool high) override {  // 20
    gatedio::SwitchSampleWidthHalted(*this, Pl(), high, [this] { SetPacketLayout(width_, height_); });
  }

  // The stored trigger mode with the stream stopped; every result dropped.
  // Video also ends the global reset in sensor and board (the pipeline's
  // flag stays) and switches the sequencer off twice, the second time
  // through its slot, which sends exposure and gain again.
  void SetTriggerMode() override {  // 22
    bLegacyInit(0);
    host::SleepMs(10);
    if (triggerMode == 0) {
      bWriteSonyI2C(sensor::kGlobalReset, 0);
      bWriteReg(reg::kGlobalReset, 0);
      FreeRun();
      bWriteReg(reg::kMixedTrigger, 0);
      bWriteReg(ioboard::kSequencer, 0);
      SetSequencerMode(0);
    } else if (triggerMode == 1) {
      Triggered();
      Io().SetTriggerSource(kSoftwareSource);
    } else if (triggerMode == 2) {
      Triggered();
      bWriteReg(reg::kMixedTrigger, Mixed() ? 1 : 0);
    }
    DdrFlush();
    host::SleepMs(50);
    bLegacyInit(3);
    host::SleepMs(10);
  }

  // 0 re-arms; 0xFFFF runs on without end (free running on boards before
  // 0x104); any other count is a burst. Bursts are released by the
  // software pulse when software triggers are accepted.
  HRESULT Trigger(uint16_t count) override {  // 23
    if (count == 0) return Rearm();
    const bool globalReset = Pl().globalReset != 0;
    HRESULT hr;
    if (count == kContinuous) {
      if (!(GetCaps() & devcap::kLoopTrigger)) return FreeRun();
      if ((hr = bWriteReg(reg::kBurstHigh, globalReset ? 1 : 0)) < 0 ||
          (hr = bWriteReg(ioboard::kTriggerCount, globalReset ? 0xFFFD : 0xFFFF)) < 0)
        return hr;
    } else if ((hr = SetBurstCounter(count)) < 0) {
      return hr;
    }
    if (Io().triggerSource != kSoftwareSource && !Mixed()) return S_OK;
    return (hr = WriteTable(ioboard::kPulseRows)) < 0 ? hr : S_OK;
  }

  HRESULT SetTEC(int32_t on) override { return poweredcooling::SetTec(*this, on != 0, firstcooled::kTec); }  // 33
  HRESULT SetTECTarget(int32_t target) override { return firstcooled::SetTecTarget(*this, target); }         // 34
  HRESULT SetFan(int32_t level) override { return firstcooled::SetFan(*this, level); }                       // 35
  HRESULT GetTemperature(int16_t* tenths) override { return firstcooled::Temperature(*this, tenths); }       // 38
  HRESULT DdrFlush() override { return memoryhold::FlushThrough(*this, ioboard::kFlushStrobe); }             // 49
  HRESULT SetRealtime(bool on) override { return firstcooled::SetRealtime(*this, on ? 1 : 0); }              // 50

  // The sensor's and the board's global reset, the exposure again, then
  // the kept count again, doubled less one under global reset.
  HRESULT SetGlobalReset(int32_t on) override {  // 66
    bWriteSonyI2C(sensor::kGlobalReset, on ? 1 : 0);
    bWriteReg(reg::kGlobalReset, on ? 1 : 0);
    LOG_DEBUG("%s", "CallExpoProcTime");
    Pl().ExpoProcTime(true);
    return SetBurstCounter(Io().reg03);
  }

  // Entry `index`: its ticks, shutter, frame and shutter time, the shutter
  // the frame's less the exposure whatever the global reset.
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t micros) override {  // 70
    const Timing t = TimingOf(micros, false);
    const uint32_t shutterTime = line_ * t.shutter;
    const RowList<9> rows(
        RegRow{ioboard::kSequencerIndex, Word(index, 0)}, RegRow{reg::kEntryTicks[0], Word(t.ticks, 32)},
        RegRow{reg::kEntryTicks[1], Word(t.ticks, 16)}, RegRow{reg::kEntryTicks[2], Word(t.ticks, 0)},
        RegRow{reg::kEntryShutter, Word(t.shutter, 0)}, RegRow{reg::kEntryFrameHigh, Word(t.frame, 16)},
        RegRow{reg::kEntryFrameLow, Word(t.frame, 0)}, RegRow{reg::kEntryShutterTime[0], Word(shutterTime, 16)},
        RegRow{reg::kEntryShutterTime[1], Word(shutterTime, 0)});
    return WriteTable(rows);
  }

  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    const HRESULT hr = bWriteReg(ioboard::kSequencerIndex, Word(index, 0));
    if (hr < 0) return hr;
    const s294::Gain g = GainOf(gain);
    return bWriteReg(reg::kEntryGain, static_cast<uint16_t>(g.step * 2048u + g.code));
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole mode).
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    return SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                     static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
  }

  // CIo slot 4: frames a burst; 0 is refused and writes nothing.
  HRESULT SetBurstCounter(uint16_t frames) {
    if (!frames) return E_INVALIDARG;
    Io().reg03 = frames;
    const uint32_t edges = s294::ResetTriggerCount(frames, Pl().globalReset != 0);
    bWriteReg(reg::kBurstHigh, Word(edges, 16));
    return bWriteReg(ioboard::kTriggerCount, Word(edges, 0));
  }

  // The board reset; mode and sample width; the sensor's standby, clocks
  // and wake; the mode with its window; the sensor started with its gain;
  // the stored trigger mode; the stream on.
  HRESULT SensorInit(uint32_t) override {  // ICam 194, after the pipeline's first step
    HRESULT hr = sensor8256::ResetToMode(*this, reg::kReadout, Resolution(), HighBitDepth());
    if (hr < 0) return hr;
    for (const RegRow& r : kStandbyRows) bWriteSonyI2C(r.reg, r.value);
    if ((hr = SendPairRows(*this, kClockRows)) < 0) return hr;
    host::SleepMs(10);
    if ((hr = WriteSensorRowsSingly(*this, kWakeRows)) < 0) return hr;
    WriteModeTable();
    for (const RegRow& r : kStartRows) bWriteSonyI2C(r.reg, r.value);
    Pl().CallExpoProcGain();
    bWriteSonyI2C(sensor::kStandby, 0);
    host::SleepMs(20);
    if (triggerMode) {
      bLegacyInit(0);
      FreeRun();
      host::SleepMs(200);
      SetTriggerMode();
      bLegacyInit(3);
    } else {
      FreeRun();
    }
    return bWriteReg(ioboard::kStream, 1);
  }

  // Standby, then the trigger logic re-armed.
  HRESULT Standby() override {  // ICam 195
    bWriteSonyI2C(sensor::kStandby, 0x13);
    return Trigger(0);
  }

 protected:
  HRESULT SetSensorTrigger(uint8_t on) override { return on ? Triggered() : FreeRun(); }
  void AfterTriggerSwitch(bool) override { DdrFlush(); }

 private:
  // One exposure: ticks, lines, frame, shutter and rows read.
  struct Timing {
    uint64_t ticks;
    uint32_t lines, frame, shutter, rows;
  };
  Timing TimingOf(uint32_t micros, bool globalReset) {
    Timing t{};
    t.ticks = uint64_t{micros} * static_cast<uint32_t>(kClockMHz);
    t.lines = std::max(LinesHalfUp(micros, static_cast<uint32_t>(kClockMHz), static_cast<int32_t>(line_)), kLeastLines);
    const uint8_t mode = Resolution();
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
  s294::Gain GainOf(uint16_t gain) {
    return s294::GainOfFactor(Resolution() == 0 ? gain * 4 * 0.01 : gain * 0.01, true);
  }

  // The free-run switch and the trigger switch: each step only after the
  // one before succeeded; the first failure.
  HRESULT FreeRun() {
    HRESULT hr;
    if ((hr = bWriteReg(ioboard::kSensorTrigger, 0)) < 0 || (hr = DdrFlush()) < 0) return hr;
    return bWriteReg(ioboard::kGate, 0xFFFF);
  }
  HRESULT Triggered() {
    HRESULT hr;
    if ((hr = bWriteReg(ioboard::kGate, 0)) < 0 || (hr = DdrFlush()) < 0) return hr;
    return bWriteReg(ioboard::kSensorTrigger, 1);
  }

  // Stopped, free running for 10 ms, switched to triggers with the kept
  // count, flushed, started. A failing step ends it, but the stream is
  // started again first (it would stay stopped otherwise); the first
  // failure is the result.
  HRESULT Rearm() {
    HRESULT hr = bLegacyInit(0);
    if (hr >= 0 && (hr = FreeRun()) >= 0) {
      host::SleepMs(10);
      if ((hr = Triggered()) >= 0) {
        SetBurstCounter(Io().reg03);
        hr = DdrFlush();
      }
    }
    const HRESULT started = bLegacyInit(3);
    if (hr < 0) return hr;
    if (started < 0) return started;
    host::SleepMs(10);
    return S_OK;
  }

  // The mode's pair list (none where nothing of it is known; its result
  // does not count), then its whole window.
  void WriteModeTable() {
    static constexpr RowTable kModes[] = {Rows(kMode0), Rows(kMode1), Rows(kMode2), Rows(kMode3)};
    const RowTable& t = kModes[Resolution() > 3 ? 0 : Resolution()];
    if (std::any_of(t.rows, t.rows + t.count, [](const RegRow& r) { return r.reg != kUnknownRegister; }))
      SendPairRows(*this, t.rows, t.count);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }

  // The sensor's window in the full and binned modes, the board's crop in
  // all, the packets; then the speed again, and with it the exposure.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    width_ = w;
    height_ = h;
    const uint8_t mode = Resolution();
    uint16_t crop[4] = {static_cast<uint16_t>(w / 4), h, static_cast<uint16_t>(x / 4 + kCropLeftPlus),
                        static_cast<uint16_t>(y + kCropTopPlus)};
    if (mode == 0 || mode == 1) {
      const s294::Window win = s294::WindowOf(mode == 1 ? sensor8256::kBinnedForm : sensor8256::kFullForm, w, h, x, y);
      WriteSensorRowsSingly(*this, win.sensor.data(), win.sensor.size());
      std::copy(win.board, win.board + 4, crop);
    }
    bWriteReg(ioboard::kCropWidth, crop[0]);
    bWriteReg(ioboard::kCropHeight, crop[1]);
    bWriteReg(ioboard::kCropLeft, crop[2]);
    bWriteReg(ioboard::kCropTop, crop[3]);
    SetPacketLayout(w, h);
    return Pl().SetSpeed(Pl().speed, true);
  }

  // Packets of 512 pixels at 8 bits, 256 at high bit depth.
  void SetPacketLayout(uint16_t w, uint16_t h) {
    const s294::Packets p = sensor8256::PacketsAt(w, HighBitDepth() ? 8 : 9);
    WritePackets(*this, p.layout, p.perRow * h);
  }

  uint32_t line_ = 430;
  uint16_t width_ = 8256, height_ = 5616;
};

}  // namespace

ICam* NewAtr3cmos46370kmd(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group15::atr3cmos46370kmd
