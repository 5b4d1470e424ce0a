// ITCMOS08290KPC: the generic camera on the Sony I/O-line board with a
// sensor of its own beside ATR3CMOS08290KPC's: the same sensor tables, gate
// and trigger order (models/common/sensor_485a.h, gated_io_stream.h), but a
// line length that follows the bandwidth, a frame that follows the precise
// frame rate, a frame time of the frame and 2250 lines, its own frame
// memory with row packets and no cooler, which no named rule holds.
#include "models/group15/itcmos08290kpc.h"

#include <iterator>
#include <memory>

#include "base/trace.h"
#include "device/caps.h"
#include "host/clock.h"
#include "models/common/gated_io_stream.h"
#include "models/common/sensor_485a.h"
#include "models/common/sony_io_camera.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"

namespace vantrel::group15::itcmos08290kpc {
namespace {

// The family's trigger with the stream halted (exposure and gain sent again
// once the sequencer took its write, the mixed flag in this board's own
// register, a re-arm's flush 1 ms after the gate is armed again, its
// failure counted, the pulse in single writes); the I/O board's bits and
// the sequencer following the frame rate, 0x20000 from the capability byte
// 56 on that the open reads; the version the open kept; the family's board
// thermometer.
SonyIoBoardDesc Itcmos08290kpcBoard() {
  SonyIoBoardDesc b;
  b.io = kIo;
  b.pulse = IoPulseForm::kWrites;
  b.resendAfterSequencer = true;
  b.mixedTrigger = reg::kMixedTrigger;
  b.restartFlushCounts = true;
  b.caps = {kIoBoardCaps | devcap::kSeqFollowsRate, 0, 0, true};
  b.storedVersion = true;
  b.familyThermometer = true;
  b.clockMHz = kClockMHz;
  return b;
}

// A line following the bandwidth, a frame following the precise rate and a
// frame time of the frame and 2250 lines: no named rule holds them.
class Itcmos08290kpcSensor final : public IoLineSensor {
 public:
  explicit Itcmos08290kpcSensor(SonyIoLineBoard& b) : IoLineSensor(b), cam_(b.Cam()) {}

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }

  // Exposure in lines of the bandwidth's line length within the precise
  // rate's frame: the sensor's shutter in its hold, then the board's frame,
  // the I/O block's exposure, the shutter's time and the frame time.
  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* out) override {
    const uint32_t frame = FrameOfPrecise(s);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", frame, s.preciseRate, line_);
    const sensor485a::Timing t = sensor485a::TimingOf(time, kClockMHz, line_, frame);
    const HRESULT hr = sensor485a::WriteShutter(cam_, t.shutter);
    if (hr < 0) {
      *out = hr;
      return true;
    }
    const uint64_t frameTime = uint64_t{line_} * static_cast<uint32_t>(t.frame + kFrameTimeLines);
    *out = b_.Singles(sensor485a::TimingRows(t, line_, frameTime));
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = sensor485a::WriteGain(cam_, sensor485a::GainCode(gain));
    return true;
  }

  // In a trigger mode the gate armed and the stored source; in video mode
  // the gate open; then the stream.
  bool StartStream(Board&, const SensorState&, HRESULT* hr) override {
    *hr = gatedio::StartStream(cam_, b_.Io(), [this](uint8_t on) { return gatedio::ArmGate(cam_, on); });
    return true;
  }

  // The sample width switched with the stream halted and the frame memory
  // held, the bandwidth's line and memory for it.
  bool SwitchDepth(Board&, const SensorState& s) override {
    cam_.bLegacyInit(0);
    b_.SwitchWidthHeld(s.askedHighBitDepth, [&] {
      HRESULT ignored = S_OK;
      Bandwidth(b_, s.bandwidth, true, s, &ignored);
    });
    cam_.bLegacyInit(3);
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

  bool MaxFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = kRateNumerator / (minFrame_ * line_);
    return true;
  }
  bool MinFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = static_cast<uint32_t>(kRateNumerator / (uint64_t{lineBase_} * 0xFFFFFFFEu)) + 1;
    return true;
  }

  // The shortest frame and the frame memory for the window, the line length
  // at `percent` of the link's, mode's and width's base; with `apply` the
  // precise rate again (and with it the exposure).
  bool Bandwidth(Board&, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    minFrame_ = Binned(s) ? sensor485a::kBinnedFrame : height_ + sensor485a::kFrameMargin;
    SetDdrFrame(width_, height_, s);
    const bool high = s.highBitDepth;
    if (b_.Link())
      lineBase_ = Binned(s) ? kFastBinnedLine : kFastLine[high ? 1 : 0];
    else
      lineBase_ = (Binned(s) ? kSlowBinnedLine : kSlowLine) * (high ? 2u : 1u);
    line_ = LineAtBandwidth(lineBase_, percent & 0xFF);
    cam_.bWriteReg(ioboard::kLineLength, LowWord(line_));
    if (apply) b_.Camera().ApplyPreciseRate();
    *hr = S_OK;
    return true;
  }

  // Entry `index`: its exposure clocks, shutter, frame and shutter time.
  bool SequencerExpoTime(Board&, uint32_t index, uint32_t time, const SensorState& s, HRESULT* hr) override {
    *hr = b_.Singles(
        sensor485a::SequencerRows(index, sensor485a::TimingOf(time, kClockMHz, line_, FrameOfPrecise(s)), line_));
    return true;
  }
  bool SequencerGain(Board&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = sensor485a::WriteSequencerGain(cam_, index, gain);
    return true;
  }

  // The rectangle (all zero: the whole resolution); mode 0's sensor counts
  // its horizontal start from the right edge. Then the bandwidth for the
  // new window.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    const auto right = static_cast<uint32_t>(r.right);
    const uint32_t x = Binned(s) ? static_cast<uint32_t>(r.left) : s.rowWidth - right;
    SetWindow(right - static_cast<uint32_t>(r.left), static_cast<uint32_t>(r.bottom - r.top), x,
              static_cast<uint32_t>(r.top), s);
    return Bandwidth(b_, s.bandwidth, true, s, hr);
  }

  HRESULT Stop(Board&) override { return sensor485a::Standby(cam_); }

  // The gate and the I/O block's trigger mode.
  HRESULT SetTrigger(Board&, uint8_t on) override { return gatedio::ArmGate(cam_, on); }

 private:
  // 10 ms; the board's mode 0; the readout set-up of the mode, the set-up,
  // the sample width, the readout mode and its whole window, the close with
  // the sensor running; the board's ISP.
  HRESULT StartUp(const SensorState& s) override {
    host::SleepMs(10);
    HRESULT hr = cam_.bWriteReg(reg::kReadoutMode, 0);
    if (hr < 0) return hr;
    host::SleepMs(10);
    if ((hr = sensor485a::WriteStartMode(cam_, Binned(s))) < 0) return hr;
    if ((hr = WriteSensorRowsSingly(cam_, sensor485a::kSetup)) < 0) return hr;
    if ((hr = cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0) return hr;
    if (Binned(s))
      WriteSensorRowsSingly(cam_, sensor485a::kMode1);
    else
      WriteSensorRowsSingly(cam_, sensor485a::kMode0);
    cam_.bWriteReg(reg::kReadoutMode, Binned(s) ? 1 : 0);
    SetWindow(s.rowWidth, s.rowHeight, 0, 0, s);
    if ((hr = WriteSensorRowsSingly(cam_, kClose)) < 0) return hr;
    return cam_.IspSetup(4, 2);
  }

  static bool Binned(const SensorState& s) { return s.resolution != 0; }

  // The precise rate's frame in lines, at least the shortest.
  uint32_t FrameOfPrecise(const SensorState& s) {
    const uint32_t product = line_ * s.preciseRate;
    const uint32_t frame = product ? kRateNumerator / product : 0xFFFFFFFFu;
    return frame < minFrame_ ? minFrame_ : frame;
  }

  // Mode 0's window on the sensor (+ 48 each way) and the board's crop at
  // its origin; mode 1's on the board alone. Nothing is reported.
  void SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const SensorState& s) {
    width_ = w & 0xFFFF;
    height_ = h & 0xFFFF;
    if (s.resolution > 1) return;
    sensor485a::WriteWindowAndCrop(cam_, Binned(s), w, h, x, y, kCrop);
  }

  // The frame memory for w x h frames and their row packets; the packets'
  // write is the result.
  HRESULT SetDdrFrame(uint32_t w, uint32_t h, const SensorState& s) {
    const bool high = s.highBitDepth;
    b_.Singles(b_.FrameMemory(w * h * (high ? 2u : 1u) + 4096));
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, high ? 2 : 1);
    cam_.bWriteReg(reg::kRowPackets, p.tail);
    return cam_.bWriteReg(reg::kFramePackets, LowWord(p.packets));
  }

  CSonyCmos& cam_;
  uint32_t line_ = 310, lineBase_ = 310, minFrame_ = 2250;
  uint32_t width_ = 3840, height_ = 2160;
};

}  // namespace

ICam* NewItcmos08290kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewSonyIoCamera(
      Itcmos08290kpcBoard(),
      [](SonyIoLineBoard& b) { return std::unique_ptr<Sensor>(std::make_unique<Itcmos08290kpcSensor>(b)); }, path,
      std::move(cfg), model);
}

}  // namespace vantrel::group15::itcmos08290kpc
