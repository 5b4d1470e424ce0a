// ATR3CMOS08290KPC: the generic camera on the Sony I/O-line board with a
// sensor of its own. No named rule holds it: a Sony sensor driven through
// the board's I2C master in single writes on a board that picks its line
// length by speed and readout from a table and gates its stream at 0x0A00
// around the trigger; the sensor runs the board's trigger switch and
// real-time switch in its place (IoSensorSteps), keeping the board's
// trigger counts, with the open shared by its series
// (models/common/cooled_4700.h); the cooler is the board's (its description
// names it).
#include "models/group15/atr3cmos08290kpc.h"

#include <iterator>
#include <memory>

#include "device/caps.h"
#include "host/clock.h"
#include "models/boards/cooled4700_map.h"
#include "models/common/gated_io_stream.h"
#include "models/common/sensor_485a.h"
#include "models/common/sony_io_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"
#include "usb/reg_table.h"

namespace vantrel::group15::atr3cmos08290kpc {
namespace {

constexpr uint8_t kSoftwareSource = 5;

// The family's trigger counts with the stream halted (a re-arm's flush 1 ms
// after the gate is armed again, its failure counted, the pulse in single
// writes), the version the open kept, the cooler of the boards that switch
// their TEC through 0x4700.
SonyIoBoardDesc Atr3cmos08290kpcBoard() {
  SonyIoBoardDesc b;
  b.io = kIo;
  b.pulse = IoPulseForm::kWrites;
  b.restartFlushCounts = true;
  b.storedVersion = true;
  b.clockMHz = kClockMHz;
  b.cooler = cooled4700::Cooler();
  return b;
}

// A Sony sensor over the I2C master in single writes, a line by speed and
// readout from a table, the stream gated around the trigger: no named rule.
class Atr3cmos08290kpcSensor final : public IoLineSensor, public IoSensorSteps {
 public:
  explicit Atr3cmos08290kpcSensor(SonyIoLineBoard& b) : IoLineSensor(b), cam_(b.Cam()) { b.TakeSteps(*this); }

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }

  // Exposure in lines of the speed's line length: the sensor's shutter in
  // its hold, then the board's frame, the I/O block's exposure, the
  // shutter's time and the frame period.
  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* out) override {
    const Timing t = TimingOf(time, s);
    const HRESULT hr = sensor485a::WriteShutter(cam_, t.shutter);
    *out = hr < 0 ? hr : b_.Singles(sensor485a::TimingRows(t, line_, uint64_t{line_} * kPeriodLines));
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = sensor485a::WriteGain(cam_, sensor485a::GainCode(gain));
    return true;
  }

  // The window's packets, the speed's line, the board's pace word.
  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    line_ = sensor485a::LineOfSpeed(level, b_.Link(), Binned(s), s.highBitDepth);
    *hr = sensor485a::WriteLine(cam_, width_ * height_, s.highBitDepth, line_);
    return true;
  }

  // In a trigger mode the gate armed and the stored source; in video mode
  // the gate open; then the stream.
  bool StartStream(Board&, const SensorState&, HRESULT* hr) override {
    *hr = gatedio::StartStream(cam_, b_.Io(), [this](uint8_t on) { return gatedio::ArmGate(cam_, on); });
    return true;
  }

  // The stream halted while the sample width and the speed for it change,
  // the frame memory flushed.
  bool SwitchDepth(Board&, const SensorState& s) override {
    gatedio::SwitchSampleWidthHaltedBy(
        cam_, s.askedHighBitDepth, [] {}, [this] { b_.Camera().ApplySpeed(); });
    return true;
  }

  bool WriteConversionGain(Board&, int32_t mode, const SensorState&, HRESULT* hr) override {
    *hr = cam_.bWriteSonyI2C(cooled4700::kSensorCg, mode ? 1 : 0);
    return true;
  }
  bool WriteBlackLevel(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    *hr = sensor485a::WriteBlackLevel(cam_, level, s.highBitDepth);
    return true;
  }

  // Entry `index`: its exposure clocks, shutter, frame and shutter time.
  bool SequencerExpoTime(Board&, uint32_t index, uint32_t time, const SensorState& s, HRESULT* hr) override {
    *hr = b_.Singles(sensor485a::SequencerRows(index, TimingOf(time, s), line_));
    return true;
  }
  bool SequencerGain(Board&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = sensor485a::WriteSequencerGain(cam_, index, gain);
    return true;
  }

  // The rectangle (all zero: the whole resolution); mode 0's sensor counts
  // its horizontal start from the right edge.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain& speed, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    const auto right = static_cast<uint32_t>(r.right);
    const uint32_t x = Binned(s) ? static_cast<uint32_t>(r.left) : s.rowWidth - right;
    *hr = SetWindow(right - static_cast<uint32_t>(r.left), static_cast<uint32_t>(r.bottom - r.top), x,
                    static_cast<uint32_t>(r.top), s, speed);
    return true;
  }

  HRESULT Stop(Board&) override { return sensor485a::Standby(cam_); }

  // The gate and the I/O block's trigger mode.
  HRESULT SetTrigger(Board&, uint8_t on) override { return gatedio::ArmGate(cam_, on); }

  // The new readout programmed with the stream gated and the sensor in
  // standby; the gain sent again.
  bool StillBegins(Board&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(Board&, const SensorState& s) override {
    cam_.bWriteReg(ioboard::kGate, 0);
    cam_.bWriteSonyI2C(sensor::kStandby, 1);
    host::SleepMs(20);
    ApplyMode(s);
    b_.Camera().GainAgain();
    host::SleepMs(25);
    cam_.bWriteSonyI2C(sensor::kStandby, 0);
    host::SleepMs(20);
    return cam_.bWriteReg(ioboard::kGate, 0xFFFF);
  }

  // The board's sequences at this sensor's registers.
  // The stored trigger mode with the stream halted; the mixed flag in this
  // board's own register; video's steps each after the one before went.
  void SwitchTrigger(uint8_t mode) override {
    cam_.bLegacyInit(0);
    host::SleepMs(10);
    if (mode == 0) {
      if (gatedio::ArmGate(cam_, 0) >= 0 && cam_.bWriteReg(reg::kMixedTrigger, 0) >= 0 &&
          cam_.bWriteReg(ioboard::kSequencer, 0) >= 0)
        b_.Camera().ResendExposure();
    } else if (mode == 1) {
      gatedio::ArmGate(cam_, 1);
      b_.Io().SetTriggerSource(kSoftwareSource);
    } else if (mode == 2) {
      gatedio::ArmGate(cam_, 1);
      cam_.bWriteReg(reg::kMixedTrigger, Mixed() ? 1 : 0);
    }
    cam_.DdrFlush();
    cam_.bLegacyInit(3);
    host::SleepMs(10);
  }

  // The I/O board's bits, 0x20000 from the capability byte 56 on that the
  // open reads.
  uint32_t Caps() override { return BoardCapsOf(cam_, {kIoBoardCaps, 0, 0, true}); }
  double TickMHz() override { return b_.Desc().tickMHz; }
  void FrameRead(FrontBuffer*, uint32_t, uint32_t, int) override {}

  // No filters of its own: the camera's answers.
  HRESULT SetSharpen(int32_t value) override { return cam_.vantrel::Cam::SetSharpen(value); }
  HRESULT SetDenoise(int32_t strength) override { return cam_.vantrel::Cam::SetDenoise(strength); }
  // The frame memory's real-time switch.
  bool SetRealtime(bool on, HRESULT* hr) override {
    *hr = cam_.bWriteReg(ioboard::kSlots, on ? 1 : 0);
    return true;
  }

 private:
  // 100 ms; the board's mode 0; the readout set-up of the mode, the set-up,
  // the sample width, the readout mode, the black level's start value with
  // the sensor running; the board's ISP.
  HRESULT StartUp(const SensorState& s) override {
    host::SleepMs(100);
    HRESULT hr = cam_.bWriteReg(reg::kReadoutMode, 0);
    if (hr < 0) return hr;
    host::SleepMs(10);
    if ((hr = sensor485a::WriteStartMode(cam_, Binned(s))) < 0) return hr;
    if ((hr = SensorTable(sensor485a::kSetup, static_cast<uint16_t>(std::size(sensor485a::kSetup)))) < 0) return hr;
    cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    ApplyMode(s);
    if ((hr = SensorTable(kRun, static_cast<uint16_t>(std::size(kRun)))) < 0) return hr;
    return cam_.IspSetup(2, 2);
  }

  static bool Binned(const SensorState& s) { return s.resolution != 0; }
  bool Mixed() const { return cam_.triggerMode == 2 && cam_.triggerParam != 0; }

  // An exposure's clocks, shutter and frame in lines of `line_`.
  using Timing = sensor485a::Timing;
  Timing TimingOf(uint32_t time, const SensorState& s) {
    return sensor485a::TimingOf(time, kClockMHz, line_,
                                Binned(s) ? sensor485a::kBinnedFrame : height_ + sensor485a::kFrameMargin);
  }

  // A sensor table of single writes, pauses kept, ending at the first
  // failure.
  HRESULT SensorTable(const RegRow* rows, uint16_t count) { return WriteSensorRowsSingly(cam_, rows, count); }

  // The readout mode's table (a failing write ends it, not the start-up),
  // the board's mode, the whole window.
  void ApplyMode(const SensorState& s) {
    if (Binned(s))
      SensorTable(sensor485a::kMode1, static_cast<uint16_t>(std::size(sensor485a::kMode1)));
    else
      SensorTable(sensor485a::kMode0, static_cast<uint16_t>(std::size(sensor485a::kMode0)));
    cam_.bWriteReg(reg::kReadoutMode, Binned(s) ? 1 : 0);
    SetWindow(s.rowWidth, s.rowHeight, 0, 0, s, [this] { return b_.Camera().ReapplySpeed(); });
  }

  // Mode 0's window on the sensor (+ 48 each way) and the board's crop at
  // its origin; mode 1's on the board alone. Then the speed again, which
  // sends the exposure again.
  HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const SensorState& s, const SpeedAgain& speed) {
    width_ = w & 0xFFFF;
    height_ = h & 0xFFFF;
    sensor485a::WriteWindowAndCrop(cam_, Binned(s), w, h, x, y, kCrop);
    return speed();
  }

  CSonyCmos& cam_;
  uint32_t line_ = 1000;
  uint32_t width_ = 3840, height_ = 2160;
};

}  // namespace

ICam* NewAtr3cmos08290kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewSonyIoCamera(
      Atr3cmos08290kpcBoard(),
      [](SonyIoLineBoard& b) { return std::unique_ptr<Sensor>(std::make_unique<Atr3cmos08290kpcSensor>(b)); }, path,
      std::move(cfg), model);
}

}  // namespace vantrel::group15::atr3cmos08290kpc
