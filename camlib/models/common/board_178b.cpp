#include "models/common/board_178b.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/caps.h"
#include "host/clock.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"

namespace vantrel {

// The sensor's switch alone with the stream stopped by the legacy
// initialisation and the frame memory flushed before it goes on; a re-arm
// whose steps end at the first failure, 10 ms after the stream goes on
// whatever failed, returning its flush's failure; bursts released by the
// pulse from the software source only; no sequencer; the version the open
// read; trigger reload; the I/O part on the board's 27 MHz.
SonyIoBoardDesc Board178bBoardOf(const Board178bDesc& desc) {
  SonyIoBoardDesc b;
  b.io = desc.io;
  b.trigger = IoTriggerForm::kSensorFlushed;
  b.rearmEndsAtFailure = true;
  b.rearmSettlesAlways = true;
  b.restartFlushCounts = true;
  b.burstPulse = IoBurstPulse::kSoftwareOnly;
  b.sequencer = false;
  b.caps = {devcap::kReload, 0, 0, true};
  b.storedVersion = true;
  b.clockMHz = board178b::kClockMHz;
  return b;
}

namespace {

namespace sen = board178b::sensor;
using board178b::kClockMHz;
constexpr uint32_t kFrameMemoryExtra = 4096;  // bytes a frame's slot holds beyond its pixels

constexpr RegRow Word(uint32_t reg, uint64_t value) {
  return {static_cast<uint16_t>(reg), static_cast<uint16_t>(value & 0xFFFF)};
}
uint32_t Clamp32(double v) { return v <= 0 ? 0 : v >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(v); }

// The chip-0x178B board's sensor, compiled once for its described models: a
// sensor of its own as its rows go over the board's I2C master while the
// board runs acquisition and the trigger and times each count's burst beside
// the exposure; no named rule has that.
class Board178bSensor final : public IoLineSensor {
 public:
  Board178bSensor(const Board178bDesc& d, SonyIoLineBoard& b)
      : IoLineSensor(b),
        d_(d),
        cam_(b.Cam()),
        line_(d.baseLine[0]),
        baseLine_(d.baseLine[0]),
        width_(d.fullWidth),
        height_(d.fullHeight),
        minFrame_(4u * d.fullHeight + d.frameMargin) {}

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }

  // The shutter between the hold and its release, then the board's frame,
  // exposure, shutter copy and the burst time of the frames per trigger.
  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* out) override {
    const double clocks = double(time) * kClockMHz;
    const uint32_t ticks = Clamp32(std::trunc(clocks));
    const auto offset = static_cast<uint16_t>(std::trunc(line_ * 0.008888888888888889));
    uint32_t lines = Clamp32(std::trunc((clocks - offset) / line_));
    const uint32_t rate = s.preciseRate;
    const uint64_t period = uint64_t{rate} * line_;
    uint32_t frame = std::max(period ? Clamp32(double(board178b::kFrameClock10 / period)) : 0, minFrame_);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", frame, rate, line_);
    lines = std::max<uint32_t>(lines, 1);
    uint32_t shutter = 8;
    if (frame >= 7 && lines < frame - 7)
      shutter = frame - lines;
    else
      frame = lines >= 0xFFFFFFF7u ? 0xFFFFFFFFu : lines + 8;
    const RowList<5> sensor(Word(sen::kHold, 1), Word(sen::kShutter, shutter & 0xFF),
                            Word(sen::kShutter + 1, (shutter >> 8) & 0xFF),
                            Word(sen::kShutter + 2, (shutter >> 16) & 1), Word(sen::kHold, 0));
    HRESULT hr = SendSensorPairRows(cam_, sensor.data(), sensor.size());
    if (hr < 0) {
      *out = hr;
      return true;
    }
    const uint64_t burst = uint64_t{line_} * (uint64_t{burstCount_} * frame + board178b::kBurstLines);
    const RowList<8> board(Word(ioboard::kFrameLengthHigh, frame >> 16), Word(ioboard::kFrameLengthLow, frame),
                           Word(ioboard::kExposureHigh, ticks >> 16), Word(ioboard::kExposureLow, ticks),
                           Word(board178b::kShutterCopy, shutter), Word(board178b::kBurstTop, burst >> 32),
                           Word(board178b::kBurstHigh, burst >> 16), Word(board178b::kBurstLow, burst));
    *out = SendPairRows(cam_, board);
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const uint16_t code = OffsetGainCode(gain);
    const RowList<4> rows(Word(sen::kHold, 1), Word(sen::kGain, code & 0xFF), Word(sen::kGain + 1, code >> 8),
                          Word(sen::kHold, 0));
    *hr = SendSensorPairRows(cam_, rows.data(), rows.size());
    return true;
  }

  // Start-up leaves the board acquiring and, in a trigger mode, armed.
  bool StartStream(Board&, const SensorState&, HRESULT* hr) override {
    *hr = S_FALSE;
    return true;
  }

  bool SwitchDepth(Board&, const SensorState& s) override {
    b_.SwitchWidthHeld(s.highBitDepth, [&] { Line(s.bandwidth, true, s); });
    return true;
  }

  bool WriteConversionGain(Board&, int32_t, const SensorState&, HRESULT* hr) override {
    *hr = E_NOTIMPL;
    return true;
  }

  bool MaxFrameRate(const SensorState&, uint32_t* rate) override {
    const uint64_t clocks = uint64_t{minFrame_} * line_;
    *rate = clocks ? static_cast<uint32_t>(board178b::kFrameClock10 / clocks) : 0;
    return true;
  }
  bool MinFrameRate(const SensorState&, uint32_t* rate) override {
    const uint64_t clocks = uint64_t{baseLine_ ? baseLine_ : 1} * board178b::kSlowestFrame;
    *rate = static_cast<uint32_t>(board178b::kFrameClock10 / clocks + 1);
    return true;
  }
  bool Bandwidth(Board&, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    *hr = Line(percent, apply, s);
    return true;
  }

  // The frames per trigger (the I/O part's slot 4): none is no count; the
  // count goes into the burst time, so the exposure is sent again.
  bool WriteBurstCount(Board&, uint16_t count, const SensorState&, HRESULT* out) override {
    if (count == 0) {
      *out = E_INVALIDARG;
      return true;
    }
    const HRESULT hr = cam_.bWriteReg(ioboard::kTriggerCount, count);
    if (hr < 0) {
      *out = hr;
      return true;
    }
    burstCount_ = count;
    LOG_DEBUG("%s", "CallExpoProcTime");
    *out = b_.Camera().ExposureAgain();
    return true;
  }

  // 156: the rectangle (all zero: the whole frame), its columns counted
  // from the other edge; then the line and frame again.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, d_.fullWidth, d_.fullHeight);
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(d_.fullWidth - r.right), static_cast<uint16_t>(r.top), s);
    *hr = Line(s.bandwidth, true, s);
    return true;
  }

  // The board into trigger mode (1): acquisition stopped, the flush, the
  // mode cleared, triggered acquisition, the mode; or out of it (0).
  HRESULT SetTrigger(Board&, uint8_t on) override {
    if (!on) return FreeRunning();
    HRESULT hr;
    if ((hr = cam_.bWriteReg(ioboard::kGate, board178b::kGateStopped)) < 0 || (hr = cam_.DdrFlush()) < 0 ||
        (hr = cam_.bWriteReg(ioboard::kSensorTrigger, 0)) < 0 ||
        (hr = cam_.bWriteReg(ioboard::kGate, board178b::kGateTriggered)) < 0)
      return hr;
    return cam_.bWriteReg(ioboard::kSensorTrigger, on);
  }

  HRESULT Stop(Board&) override {
    const HRESULT hr = cam_.bWriteSonyI2C(sen::kStandby, 1);
    host::SleepMs(10);
    return hr;
  }

 private:
  HRESULT StartUp(const SensorState& s) override {
    HRESULT hr = cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    if (hr < 0 || (hr = SendList(d_.listA)) < 0) return hr;
    host::SleepMs(5);
    if ((hr = SendList(d_.listB)) < 0) return hr;
    host::SleepMs(5);
    if ((hr = SendList(d_.listC)) < 0) return hr;
    cam_.bWriteReg(board178b::kStartUp, 0);
    SendList(d_.listD);
    SetWindow(d_.fullWidth, d_.fullHeight, 0, 0, s);
    static constexpr RegRow kRun[] = {
        {sen::kHold, 0}, {sen::kStart, 6}, vantrel::Pause(5), {sen::kStart, 0}, vantrel::Pause(25)};
    if ((hr = WriteSensorRowsSingly(cam_, kRun)) < 0) return hr;
    if ((hr = cam_.bWriteReg(ioboard::kGate, board178b::kGateFree)) < 0 ||
        (hr = cam_.bWriteReg(ioboard::kStream, 1)) < 0)
      return hr;
    ArmStoredTrigger(s);
    return S_OK;
  }

  HRESULT SendList(const RowTable& t) { return SendSensorPairRows(cam_, t.rows, t.count); }

  // Free-running: the flush, then acquisition and the board's mode, each
  // only once the one before went.
  HRESULT FreeRunning() {
    HRESULT hr;
    if ((hr = cam_.DdrFlush()) < 0 || (hr = cam_.bWriteReg(ioboard::kGate, board178b::kGateFree)) < 0) return hr;
    return cam_.bWriteReg(ioboard::kSensorTrigger, 0);
  }

  // The shortest frame, the frame memory of the window, the line of the
  // link at `percent`; with `apply` the precise rate again.
  HRESULT Line(uint32_t percent, bool apply, const SensorState& s) {
    minFrame_ = 4 * height_ + d_.frameMargin;
    SetDdrFrame(width_, height_, s);
    baseLine_ = d_.baseLine[b_.Link() ? 0 : 1];
    line_ = LineAtBandwidth(baseLine_, percent);
    cam_.bWriteReg(ioboard::kLineLength, static_cast<uint16_t>(line_));
    if (apply) b_.Camera().ApplyPreciseRate();
    return S_OK;
  }

  // The window w x h at column x, row y in the sensor's quarter units and
  // the board's crop (their results not looked at), then its frame memory.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    width_ = w;
    height_ = h;
    const uint32_t cx = 4u * x, cy = 4u * y, cw = 4u * w + d_.windowExtra[0], ch = 4u * h + d_.windowExtra[1];
    const RowList<10> sensor(Word(sen::kWindowOn[0], 1), Word(sen::kWindowOn[1], 1), Word(sen::kLeft, cx & 0xFF),
                             Word(sen::kLeft + 1, cx >> 8), Word(sen::kTop, cy & 0xFF), Word(sen::kTop + 1, cy >> 8),
                             Word(sen::kWidth, cw & 0xFF), Word(sen::kWidth + 1, cw >> 8),
                             Word(sen::kHeight, ch & 0xFF), Word(sen::kHeight + 1, ch >> 8));
    SendSensorPairRows(cam_, sensor.data(), sensor.size());
    const RowList<4> board(Word(ioboard::kCropWidth, w >> 2), Word(ioboard::kCropHeight, h),
                           Word(ioboard::kCropLeft, 0), Word(ioboard::kCropTop, 2));
    SendPairRows(cam_, board);
    SetDdrFrame(w, h, s);
  }

  // The frame memory for w x h frames (its result not looked at), then the
  // row packets: the row's layout in 0x5C00, the frame's packets in 0x5E00,
  // whose result is returned.
  HRESULT SetDdrFrame(uint32_t w, uint32_t h, const SensorState& s) {
    const uint32_t bytesPerPixel = s.highBitDepth ? 2 : 1;
    SendPairRows(cam_, b_.FrameMemory(w * h * bytesPerPixel + kFrameMemoryExtra));
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, bytesPerPixel);
    cam_.bWriteReg(ioboard::kPackets, p.tail);
    return cam_.bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(p.packets));
  }

  const Board178bDesc& d_;
  CSonyCmos& cam_;
  uint32_t line_, baseLine_;
  uint32_t width_, height_;
  uint32_t minFrame_;
  uint16_t burstCount_ = 0;  // frames per trigger, part of the burst time
};

}  // namespace

std::unique_ptr<Sensor> NewBoard178bSensor(const Board178bDesc& desc, SonyIoLineBoard& board) {
  return std::make_unique<Board178bSensor>(desc, board);
}

}  // namespace vantrel
