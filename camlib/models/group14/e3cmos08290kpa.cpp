// E3CMOS08290KPA: the generic USB camera holding the first-generation Sony
// board (the chip check at the open, the stored FPGA version, the board's
// thermometer, the fan at its level, the real-time switch in the model's
// register, the reload capability) and this sensor. A sensor of its own:
// no sensor description picks the sensor clock by the FPGA version the open
// stored, lays the frame's packets out from the window with every line
// length, or takes the trigger mode's single short frame at the start; the
// sensor's rows and rules are the shared ones of the 0x485A sensor
// (models/common/sensor_485a.h).
#include "models/group14/e3cmos08290kpa.h"

#include <iterator>

#include "host/clock.h"
#include "models/board/sony_first_board.h"
#include "models/common/cooled_4700.h"
#include "models/common/sensor_294a_first.h"
#include "models/common/sensor_485a.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/reg_table.h"

namespace vantrel::group14::e3cmos08290kpa {
namespace {

namespace s485 = sensor485a;

inline constexpr SonyBoardSensor k08290Board = {kIo.open, 0, kIo.extraBytes, 1000};
inline constexpr devcap::CapsRule kCaps = {devcap::kReload, 0, 0, true};

// The board the camera's generic part makes.
struct Described {
  const SonyBoardSensor& board;
};
inline constexpr Described kDescribed = {k08290Board};

// It writes every setting itself and reads its frames in the trailer form
// of its open, the shape the board's 0x294A sensors share.
class Sensor08290 : public Sensor294aFirst {
 public:
  Sensor08290(const Described&, SonyFirstBoard& board) : Sensor294aFirst(board) {}

  UsbModelConsts FrameConsts(uint16_t) override { return UsbConstsOf(kIo); }
  void FrameRead(int) override {}

  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* hr) override {
    const s485::Timing t = TimingOf(time, s);
    s485::WriteShutter(cam_, t.shutter);
    board_.Write(sonyreg::kFrameLengthHigh, LowWord(t.frame >> 16));
    *hr = board_.Write(sonyreg::kFrameLengthLow, LowWord(t.frame));
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = s485::WriteGain(cam_, s485::GainCode(gain));
    return true;
  }

  // The window's packets, the speed's line, the board's pace word.
  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    line_ = LineOf(level, s);
    *hr = s485::WriteLine(cam_, width_ * height_, s.highBitDepth, line_);
    return true;
  }

  // Video: the gate open. Trigger mode: one frame of 100 us let through,
  // the exposure and gain again, 5 ms, the frame memory flushed (only its
  // failure ends it). Then the stream.
  bool StartStream(Board&, const SensorState& s, HRESULT* hr) override {
    *hr = StartWithShortFrame(s);
    return true;
  }

  bool SwitchDepth(Board&, const SensorState& s) override {
    board_.Write(sonyreg::kHighBitDepth, s.askedHighBitDepth ? 1 : 0);
    board_.Camera().ReapplySpeed();
    return true;
  }

  // The gate shut, then (only when that went) set by the mode; the frame
  // memory flushed whatever the gate did.
  bool SwitchTriggerMode(Board&, const SensorState& s) override {
    if (board_.Write(sonyreg::kGate, 0) >= 0) board_.Write(sonyreg::kGate, s.triggerMode ? 0 : 0xFFFF);
    host::SleepMs(20);
    cam_.DdrFlush();
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    NormalizeRoiRule(rect, kRoi, s.resolution, s.rowWidth, s.rowHeight);
    return true;
  }

  bool WriteConversionGain(Board&, int32_t mode, const SensorState&, HRESULT* hr) override {
    *hr = cooled4700::SetSensorCg(cam_, mode);
    return true;
  }

  // The level arrives at the output's depth; the sensor takes it at 10 bits.
  bool WriteBlackLevel(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    const uint16_t v = s.highBitDepth ? static_cast<uint16_t>(level >> 1) : static_cast<uint16_t>(level << 3);
    board_.WriteSensor(s485::reg::kBlackLevel, v & 0xFF);
    *hr = board_.WriteSensor(s485::reg::kBlackLevel + 1, (v >> 8) & 0x03);
    return true;
  }

  // The rectangle (all zero: the whole resolution); the whole frame's
  // sensor counts its horizontal start from the right edge. The window's
  // result is the operation's.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    const int32_t x = s.resolution == 0 ? static_cast<int32_t>(s.rowWidth) - r.right : r.left;
    *hr = SetWindow(board_, s, LowWord(r.right - r.left), LowWord(r.bottom - r.top), LowWord(x), LowWord(r.top));
    return true;
  }

  HRESULT Stop(Board&) override { return s485::Standby(cam_); }

 protected:
  // 100 ms; the board's whole readout; the readout set-up, the common
  // set-up, the sample width, the readout mode's table with the board's
  // mode, the whole window; the sensor out of standby, 20 ms. The exposure
  // and the gate are the start step's.
  HRESULT Init(Board&, const SensorState& s) override {
    host::SleepMs(100);
    HRESULT hr = board_.Write(sonyreg::kBinMode, 0);
    if (hr < 0) return hr;
    host::SleepMs(10);
    const uint8_t res = static_cast<uint8_t>(s.resolution);
    if (res < 2 && (hr = s485::WriteStartMode(cam_, res == 1)) < 0) return hr;
    if ((hr = board_.WriteSensor(s485::kSetupLead.reg, s485::kSetupLead.value)) < 0) return hr;
    if ((hr = WriteSensorRowsSingly(cam_, s485::kSetup)) < 0) return hr;
    board_.Write(sonyreg::kHighBitDepth, s.highBitDepth ? 1 : 0);
    if (res == 0) {
      WriteSensorRowsSingly(cam_, s485::kMode0);
      board_.Write(sonyreg::kBinMode, 0);
    } else if (res == 1) {
      WriteSensorRowsSingly(cam_, s485::kMode1);
      board_.Write(sonyreg::kBinMode, 1);
    }
    SetWindow(board_, s, LowWord(s.rowWidth), LowWord(s.rowHeight), 0, 0);
    board_.WriteSensor(s485::reg::kStandby, 0);
    host::SleepMs(20);
    return S_OK;
  }

  // The whole frame's window on the sensor and the board's crop at its
  // origin; the binned frame's on the board alone. Then the speed again,
  // which sends the exposure again.
  HRESULT SetWindow(Board&, const SensorState& s, uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    width_ = w;
    height_ = h;
    if (s.resolution == 0) {
      s485::WriteWindow(cam_, w, h, x, y);
      board_.Write(sonyreg::kCropWidth, LowWord(w >> 2));
      board_.Write(sonyreg::kCropHeight, h);
      board_.Write(sonyreg::kCropLeft, kCropLeft);
      board_.Write(sonyreg::kCropTop, kCropTop);
    } else if (s.resolution == 1) {
      board_.Write(sonyreg::kCropWidth, LowWord(w >> 2));
      board_.Write(sonyreg::kCropHeight, h);
      board_.Write(sonyreg::kCropLeft, LowWord((uint32_t{x} + kBinnedCropX) >> 2));
      board_.Write(sonyreg::kCropTop, LowWord(uint32_t{y} + kBinnedCropY));
    }
    return board_.Camera().ReapplySpeed();
  }

 private:
  HRESULT StartWithShortFrame(const SensorState& s) {
    CameraSide& camera = board_.Camera();
    if (s.triggerMode) {
      camera.Expose(kStartFrameUs);
      board_.Write(sonyreg::kGate, 0);
      board_.Write(sonyreg::kGate, 1);
      board_.Write(sonyreg::kGate, 0);
      if (camera.ExposeAgain() >= 0) camera.GainAgain();
      host::SleepMs(5);
      const HRESULT hr = cam_.DdrFlush();
      if (hr < 0) return hr;
    } else {
      const HRESULT hr = board_.Write(sonyreg::kGate, 0xFFFF);
      if (hr < 0) return hr;
    }
    return board_.Write(reg::kStream, 1);
  }

  bool NewFpga() const { return board_.OpenVersion() >= kNewFpga; }

  s485::Timing TimingOf(uint32_t time, const SensorState& s) const {
    const double clock = NewFpga() ? kClockMHz : kOldClockMHz;
    const uint32_t base = s.resolution == 1 ? s485::kBinnedFrame : height_ + s485::kFrameMargin;
    return s485::TimingOf(time, clock, line_, base);
  }

  uint32_t LineOf(uint16_t level, const SensorState& s) const {
    const bool full = s.resolution == 0;
    if (!s.usb3) {
      const uint32_t line =
          level < std::size(kLines) ? (full ? kLines[level].slow : kLines[level].slowBinned) : kOtherLine;
      return s.highBitDepth ? line * 2 : line;
    }
    if (level >= std::size(kLines)) return kOtherLine;
    const SpeedLines& lines = kLines[level];
    if (!full) return lines.fastBinned;
    return (NewFpga() ? lines.fresh : lines.old)[s.highBitDepth ? 1 : 0];
  }

  uint32_t line_ = k08290Board.initialLine;
  uint32_t width_ = 3840, height_ = 2160;  // the window last written
};

SonyFirstBoardForm Form() {
  SonyFirstBoardForm form;
  form.caps = &kCaps;
  form.boardThermometer = true;
  form.storedVersion = true;
  form.fanLevel = true;
  form.realtimeRegister = reg::kRealtime;
  return form;
}

}  // namespace

ICam* NewE3cmos08290kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewSensor294aFirstCamera<Sensor08290>(kDescribed, Form(), path, std::move(cfg), model);
}

}  // namespace vantrel::group14::e3cmos08290kpa
