#include "models/sensor/sensor_26210.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/hresult.h"
#include "base/trace.h"
#include "host/clock.h"
#include "models/core/frame_memory.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sensor/mtr3cmos26210_desc.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"

namespace vantrel {

namespace m = group04::mtr3cmos26210kma;
// The camera's board (the records' Board() names a record).
using AnyBoard = class Board;

namespace {

namespace sr = m::sensor;
namespace br = m::board;

constexpr double kIoMHz = 50.0;
constexpr uint8_t kSourceHeld = 4;  // the trigger source under which exposures are left alone
constexpr uint16_t kTrainReads = 10;
constexpr uint32_t kFullSide = 5120;
constexpr uint32_t kTriggerEntryUs = 10;  // the exposure a start in a trigger mode enters with

// The two values of the control register around a trigger switch.
struct ControlPair {
  uint16_t first, second;
};
constexpr ControlPair SwitchValues(bool on, bool sampled2, bool held) {
  if (!on) return sampled2 ? ControlPair{0x88C, 0x8AD} : ControlPair{0x80C, 0x80D};
  const uint16_t base = sampled2 ? 0x89C : 0x81C;
  const uint16_t first = static_cast<uint16_t>(base + (held ? 0x20 : 0));
  return {first, static_cast<uint16_t>(first + 1)};
}

// The gain as a fixed-point factor with 7 fraction bits (100 % is 0x80).
constexpr uint16_t GainCode(uint16_t g) {
  return static_cast<uint16_t>(((g / 100u) & 0x1F) << 7 | (g % 100u) * 128u / 100u);
}

constexpr uint32_t Clamp32(uint64_t v) { return static_cast<uint32_t>(std::min<uint64_t>(v, 0xFFFFFFFFu)); }

}  // namespace

// Paused around the sensor's trigger switch, bulk records, the sequencer
// counting microseconds as they are; the I/O boards' set with the trigger
// counter's bits of catalogue bit 56 and the FPGA version.
SonyIoBoardDesc Sensor26210Board() {
  SonyIoBoardDesc b;
  b.io = m::kSensor;
  b.lists = IoListForm::kRecords;
  b.hold = IoHoldForm::kPause;
  b.trigger = IoTriggerForm::kSensorPaused;
  b.restartFlushCounts = true;
  b.caps = {kIoBoardCaps, 0, 0, true};
  b.storedVersion = true;
  b.countTemperature = br::kTemperature;
  b.clockMHz = kIoMHz;
  return b;
}

namespace {

// A sensor of its own, and of one model: 16-bit registers on the board's
// window, a link trained by one request and a poll, exposure units whose
// length follows time, speed and sample width, and its own trigger and
// source switches; no named rule has these.
class Sensor26210 final : public IoLineSensor {
 public:
  explicit Sensor26210(SonyIoLineBoard& b) : IoLineSensor(b), cam_(b.Cam()) {}

  uint32_t Modes() const override { return std::size(m::kSampling); }

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }

  // Left alone under the held source in a trigger mode; else the frame's
  // and exposure's ticks on the board and the units in both contexts, the
  // control register taking them last.
  bool WriteExposure(AnyBoard&, uint32_t t, const SensorState& s, HRESULT* hr) override {
    if (s.triggerMode && b_.Io().triggerSource == kSourceHeld) {
      *hr = S_OK;
      return true;
    }
    const uint8_t res = Res(s);
    const m::ExposureUnits e = m::UnitsOf(t, res, s.speed, s.highBitDepth);
    const uint32_t blocks = winW_ / 64 * e.frame;  // 32 bits, as the board counts
    const double r = double(blocks) / m::kWindowDivisors[res][0] * winH_ / m::kWindowDivisors[res][1];
    const double f = e.frame;
    const auto frame = static_cast<uint16_t>(static_cast<int64_t>(std::trunc(f - (f - r) * 0.9)) & 0xFFFF);
    const uint64_t frameUnits = uint64_t{frame} * e.unit * 139;
    const uint32_t u = Clamp32(frameUnits / 50), v = Clamp32((frameUnits / 10 + 12500) / 5);
    // 64 bits: at 60 s the count times the unit is about 1.08e9, times 139
    // past 32 bits; the ticks themselves fit.
    const uint32_t a = Clamp32(uint64_t{e.count} * e.unit * 139 / 50);
    const uint16_t control = Control(s);
    BulkList list = List();
    list.B(br::kFrameHigh, u >> 16).B(br::kFrameLow, u & 0xFFFF);
    list.B(ioboard::kExposureHigh, 0).B(ioboard::kExposureLow, a >> 16).B(br::kExposureTicksLow, a & 0xFFFF);
    list.B(ioboard::kFramePeriodHigh, 0).B(ioboard::kFramePeriodHighLater, v >> 16).B(ioboard::kFramePeriodLow, v);
    list.B(ioboard::kShutterHigh, v >> 16).B(ioboard::kShutterLow, v & 0xFFFF);
    list.B(m::Reg(sr::kControl), control).B(m::Reg(sr::kUnit), e.unit).B(m::Reg(sr::kUnit2), e.unit);
    list.B(m::Reg(sr::kFrame), frame).B(m::Reg(sr::kFrame2), frame);
    list.B(m::Reg(sr::kCount), e.count & 0xFFFF).B(m::Reg(sr::kCount2), e.count & 0xFFFF);
    list.B(m::Reg(sr::kControl), control | 1u);
    *hr = SendBulk(cam_, list);
    return true;
  }

  // The first context's gain is not looked at.
  bool WriteGain(AnyBoard&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    cam_.bWriteReg(m::Reg(sr::kGain), GainCode(gain));
    *hr = cam_.bWriteReg(m::Reg(sr::kGain2), GainCode(gain));
    return true;
  }

  // The frame memory for the window, then the exposure again.
  bool WriteSpeed(AnyBoard&, uint16_t, const SensorState& s, HRESULT* hr) override {
    SetDdrFrame(winW_, winH_, s.highBitDepth);
    LOG_DEBUG("%s", "CallExpoProcTime");
    *hr = b_.Camera().ExposureAgain();
    return true;
  }

  // In a trigger mode the sensor enters it with a short exposure and the
  // stored source is written again; then the board's stream and the flush.
  bool StartStream(AnyBoard&, const SensorState& s, HRESULT* hr) override {
    if (s.triggerMode) {
      b_.Camera().Expose(kTriggerEntryUs);
      host::SleepMs(10);
      if ((*hr = SetTrigger(b_, 1)) < 0) return true;
      b_.Io().SetTriggerSource(b_.Io().triggerSource);
      LOG_DEBUG("%s", "CallExpoProcTime");
      b_.Camera().ExposureAgain();
    }
    cam_.bWriteReg(ioboard::kStream, 1);
    *hr = cam_.DdrFlush();
    return true;
  }

  // The sample width goes to the sensor and the board with the pixel
  // format (SwitchOutput), not on its own.
  bool SwitchDepth(AnyBoard&, const SensorState&) override { return true; }

  // The sample width with the frame memory held: the sensor's depth and the
  // board's, between the control register's two values of the trigger mode.
  bool SwitchOutput(AnyBoard&, uint8_t, const SensorState& s) override {
    const uint8_t format = s.pixelFormat;
    const ControlPair c = SwitchValues(s.triggerMode != 0, s.resolution == 1, b_.Io().triggerSource == kSourceHeld);
    cam_.bWriteReg(ioboard::kFlushStrobe, 1);
    host::SleepMs(1);
    cam_.bFifoReset();
    host::SleepMs(1);
    const uint16_t table[] = {
        m::Reg(sr::kControl),   c.first,           m::Reg(sr::kDepth),   format ? m::kDepthWide : m::kDepth8,
        ioboard::kHighBitDepth, DepthCode(format), m::Reg(sr::kControl), c.second};
    cam_.bWriteRegTable(table, static_cast<uint16_t>(std::size(table)));
    b_.Camera().ReapplySpeed();
    cam_.bWriteReg(ioboard::kFlushStrobe, 0);
    return true;
  }

  // The sequencer takes microseconds as they are and the gain's own code.
  bool SequencerExpoTime(AnyBoard&, uint32_t index, uint32_t time, const SensorState&, HRESULT* hr) override {
    const SequencerRegs& r = m::kSensor.sequencer;
    *hr = b_.Send(RowList<3>(RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)},
                             RegRow{r.timeHigh, static_cast<uint16_t>(time >> 16)},
                             RegRow{r.timeLow, static_cast<uint16_t>(time & 0xFFFF)}));
    return true;
  }
  bool SequencerGain(AnyBoard&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {
    BulkList list = List();
    list.B(ioboard::kSequencerIndex, index).B(br::kSequencerGain, GainCode(gain));
    *hr = SendBulk(cam_, list);
    return true;
  }

  // The rectangle (all zero: the whole frame).
  bool WriteWindow(AnyBoard&, const RECT& rect, const SensorState& s, const SpeedAgain& speed, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    if (r.right <= r.left || r.bottom <= r.top) {
      *hr = E_INVALIDARG;
      return true;
    }
    SetWindow(static_cast<uint32_t>(r.right - r.left), static_cast<uint32_t>(r.bottom - r.top),
              static_cast<uint32_t>(r.left), static_cast<uint32_t>(r.top), s, speed);
    *hr = S_OK;
    return true;
  }

  // The sensor's side of a new trigger source, before the I/O register:
  // source 4 keeps the exposure the trigger brings.
  bool WriteTriggerSource(AnyBoard&, uint8_t source, const SensorState& s, HRESULT* hr) override {
    const bool held = source == kSourceHeld, sampled2 = s.resolution == 1;
    const uint16_t first = SwitchValues(true, sampled2, held).first;
    const uint16_t second = static_cast<uint16_t>((sampled2 ? 0x89D : 0x81D) + (held ? 0x20 : 0));
    BulkList list = List();
    list.B(m::Reg(sr::kControl), first).Pause(10).B(m::Reg(sr::kControl), second);
    *hr = SendBulk(cam_, list);
    return true;
  }

  // The sensor's trigger input and the board's, between the control
  // register's two values, in one list.
  HRESULT SetTrigger(AnyBoard&, uint8_t on) override {
    uint32_t width = 0, height = 0;
    const bool sampled2 = b_.Camera().CurrentResolution(&width, &height) == 1;
    const ControlPair c = SwitchValues(on != 0, sampled2, b_.Io().triggerSource == kSourceHeld);
    BulkList list = List();
    list.B(m::Reg(sr::kControl), c.first).Pause(80);
    list.B(m::Reg(sr::kTriggerInput), on ? 0x2C0 : 0x2E0).B(ioboard::kSensorTrigger, on);
    list.Pause(10).B(m::Reg(sr::kControl), c.second);
    return SendBulk(cam_, list);
  }

  // The sensor's stream is left as it is; the board stops with the host.
  HRESULT Stop(AnyBoard&) override {
    host::SleepMs(20);
    return S_OK;
  }

 private:
  // The set-up list, the link trained, the resolution's window and
  // sampling, then the sensor on and the board's sample width.
  HRESULT StartUp(const SensorState& s) override {
    host::SleepMs(10);
    HRESULT hr = SendBulk(cam_, m::kSetUp, std::size(m::kSetUp));
    if (hr < 0) return hr;
    if ((hr = SendTrainStart(s)) < 0) return hr;
    if ((hr = AwaitTraining()) < 0) return hr;
    host::SleepMs(2);
    cam_.bWriteReg(br::kTrain, 0);
    host::SleepMs(2);
    cam_.bWriteReg(m::Reg(sr::kStream), 1);
    SetWindow(s.rowWidth, s.rowHeight, 0, 0, s, [this] { return b_.Camera().ReapplySpeed(); });
    const uint16_t* k = m::kSampling[Res(s)];
    const uint16_t sampling[] = {br::kSampling, k[0], br::kSkipRows, k[1], br::kSkipColumns, k[2]};
    cam_.bWriteRegTable(sampling, static_cast<uint16_t>(std::size(sampling)));
    cam_.bWriteReg(m::Reg(sr::kLevel), 54);
    cam_.bWriteReg(br::kSensorOn, 1);
    return cam_.bWriteReg(ioboard::kHighBitDepth, DepthCode(s.pixelFormat));
  }

  // Every record of this camera is the board's (its sensor on the board's window).
  static BulkList List() { return BulkList(kBoardTarget); }
  // The resolution's index in the sampling tables.
  uint8_t Res(const SensorState& s) const { return static_cast<uint8_t>(ModeIndex(s)); }

  static uint16_t Control(const SensorState& s) {
    return static_cast<uint16_t>(sr::kControlIdle | (s.triggerMode ? 0x10 : 0) | (s.resolution == 1 ? 0x80 : 0));
  }
  // The board's sample width by pixel format: 8 bits, the first wide format, the others.
  static uint16_t DepthCode(uint8_t format) { return format == 0 ? 0 : format == 1 ? 1 : 3; }

  HRESULT SendTrainStart(const SensorState& s) {
    BulkList list = List();
    list.B(m::Reg(sr::kDepth), s.highBitDepth ? m::kDepthWide : m::kDepth8);
    for (const BulkRecord& r : m::kTrainStart) {
      if (r.target == kBulkPauseTarget)
        list.Pause(r.value);
      else
        list.B(r.reg, r.value);
    }
    return SendBulk(cam_, list);
  }

  // Up to ten reads of the training state: the second at once after the
  // first, 2 ms before each later one.
  HRESULT AwaitTraining() {
    uint16_t state = 0;
    for (uint16_t read = 1; read <= kTrainReads; ++read) {
      state = 0;
      cam_.bReadReg(br::kTrainState, &state);
      if (state == br::kTrained) return S_OK;
      if (read > 1 && read < kTrainReads) host::SleepMs(2);
    }
    LOG_ERROR("%s: train state timeout, %hu", "InitSensor", state);
    return kChipTimeout;
  }

  // A window of w x h from (x, y) in the resolution's pixels, which the
  // sensor reads in 64-pixel blocks sampled by k; the speed again and the
  // flush.
  void SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const SensorState& s, const SpeedAgain& speed) {
    winW_ = w;
    winH_ = h;
    const uint8_t res = Res(s);
    const uint32_t k = res + 1u;
    cam_.bWriteReg(m::Reg(sr::kRowStart), static_cast<uint16_t>(k * y));
    const uint32_t first = k * x / 64;
    const uint32_t last = res < 2 ? k * (x + w) / 64 - 1 : 3 * (x + w) / 64 + 1;
    const uint32_t rowEnd = res < 2 ? k * (y + h) - 1 : 3 * (y + h) + 127;
    BulkList list = List();
    list.B(bulkreg::kCropWidth, w / 4).B(bulkreg::kCropHeight, h).B(bulkreg::kCropLeft, x / 4).B(bulkreg::kCropTop, y);
    list.B(m::Reg(sr::kColumns), last << 8 | (first & 0xFF)).B(m::Reg(sr::kRowEnd), rowEnd);
    SendBulk(cam_, list);
    speed();
    cam_.DdrFlush();
  }

  // The frame memory for w x h frames and the frame's packet words.
  void SetDdrFrame(uint32_t w, uint32_t h, bool high) {
    const DdrLayout d = DdrLayoutOf(w, h, high);
    SendBulkRows(cam_, b_.FrameMemory(d.slotBytes));
    cam_.bWriteReg(ioboard::kPacketTail, static_cast<uint16_t>((d.words % 64) << 8));
    cam_.bWriteReg(ioboard::kPackets, static_cast<uint16_t>(d.words / 64));
  }

  CSonyCmos& cam_;
  uint32_t winW_ = kFullSide, winH_ = kFullSide;
};

}  // namespace

std::unique_ptr<Sensor> NewSensor26210(SonyIoLineBoard& board) { return std::make_unique<Sensor26210>(board); }

}  // namespace vantrel
