// ATR3CMOS08290KPC's camera. A class of its own: no family camera drives a
// Sony sensor through the board's I2C master in single writes on a board
// that picks its line length by speed and readout from a table and gates
// its stream at 0x0A00 around the trigger; its cooling and open are the
// shared ones of its series (models/common/cooled_4700.h).
#include "models/group15/atr3cmos08290kpc.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/gated_io_stream.h"
#include "models/common/sensor_485a.h"
#include "models/common/sensor_485a_board.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"
#include "usb/reg_table.h"

namespace vantrel::group15::atr3cmos08290kpc {
namespace {

constexpr uint8_t kSoftwareSource = 5;

// Low and high parts of a value as 16-bit words.

class Camera : public Sensor485aBoard<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();
  static constexpr double kIoClockScale = kClockMHz;

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path) : Sensor485aBoard<Camera>(kIo, model, cfg, path) {}

  // The I/O board's bits, 0x20000 from the capability byte 56 on that the
  // open reads.
  uint32_t GetCaps() override { return BoardCapsOf(*this, {kIoBoardCaps, 0, 0, true}); }  // 3

  // Exposure in lines of the speed's line length: the sensor's shutter in
  // its hold, then the board's frame, the I/O block's exposure, the
  // shutter's time and the frame period.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const Timing t = TimingOf(time);
    const HRESULT hr = sensor485a::WriteShutter(*this, t.shutter);
    if (hr < 0) return hr;
    return WriteTable(sensor485a::TimingRows(t, line_, uint64_t{line_} * kPeriodLines));
  }

  // The window's packets, the speed's line, the board's pace word.
  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    line_ = LineOf(level);
    return sensor485a::WriteLine(*this, width_ * height_, HighBitDepth(), line_);
  }

  // The stream halted while the sample width and the speed for it change,
  // the frame memory flushed.
  void SetHighBitDepth(bool high) override {  // 20
    gatedio::SwitchSampleWidthHalted(*this, Pl(), high, [] {});
  }

  // The stored trigger mode with the stream halted; the mixed flag in this
  // board's own register.
  void SetTriggerMode() override {  // 22
    bLegacyInit(0);
    host::SleepMs(10);
    if (triggerMode == 0) {
      if (SetSensorTrigger(0) >= 0 && bWriteReg(reg::kMixedTrigger, 0) >= 0 && bWriteReg(ioboard::kSequencer, 0) >= 0)
        Pl().CallExpoProcBoth();
    } else if (triggerMode == 1) {
      SetSensorTrigger(1);
      Io().SetTriggerSource(kSoftwareSource);
    } else if (triggerMode == 2) {
      SetSensorTrigger(1);
      bWriteReg(reg::kMixedTrigger, Mixed() ? 1 : 0);
    }
    DdrFlush();
    bLegacyInit(3);
    host::SleepMs(10);
  }

  HRESULT SetTEC(int32_t on) override { return poweredcooling::SetTec(*this, on != 0, cooled4700::kTec); }  // 33
  HRESULT SetTECTarget(int32_t target) override { return cooled4700::SetTecTarget(*this, target); }         // 34

  HRESULT GetTemperature(int16_t* tenths) override { return cooled4700::Temperature(*this, tenths); }  // 38

  // The frame memory's real-time switch.
  HRESULT SetRealtime(bool on) override {  // 50
    realtime_ = on;
    return bWriteReg(ioboard::kSlots, on ? 1 : 0);
  }

  // Entry `index`: its exposure clocks, shutter, frame and shutter time.
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    return WriteTable(sensor485a::SequencerRows(index, TimingOf(time), line_));
  }

  HRESULT GetTecVoltage(uint32_t* voltage) override {  // 83
    return poweredcooling::ReadTecVoltage(*this, voltage, cooled4700::reg::kTecVoltage);
  }

  // 156: the rectangle (all zero: the whole resolution); mode 0's sensor
  // counts its horizontal start from the right edge.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    const auto right = static_cast<uint32_t>(r.right);
    const uint32_t x = Binned() ? static_cast<uint32_t>(r.left) : RowWidth() - right;
    return SetWindow(right - static_cast<uint32_t>(r.left), static_cast<uint32_t>(r.bottom - r.top), x,
                     static_cast<uint32_t>(r.top));
  }

  // 100 ms; the board's mode 0; the readout set-up of the mode, the set-up,
  // the sample width, the readout mode, the black level's start value with
  // the sensor running; the board's ISP.
  HRESULT SensorInit(uint32_t) override {
    host::SleepMs(100);
    HRESULT hr = bWriteReg(reg::kReadoutMode, 0);
    if (hr < 0) return hr;
    host::SleepMs(10);
    if ((hr = sensor485a::WriteStartMode(*this, Binned())) < 0) return hr;
    if ((hr = SensorTable(sensor485a::kSetup, static_cast<uint16_t>(std::size(sensor485a::kSetup)))) < 0) return hr;
    bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    ApplyMode();
    if ((hr = SensorTable(kRun, static_cast<uint16_t>(std::size(kRun)))) < 0) return hr;
    return IspSetup(2, 2);
  }

  // The new readout programmed with the stream gated and the sensor in
  // standby; the gain sent again.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    Pl().resolution = still_.Target(Resolution(), res, entering);
    bWriteReg(ioboard::kGate, 0);
    bWriteSonyI2C(sensor::kStandby, 1);
    host::SleepMs(20);
    ApplyMode();
    Pl().CallExpoProcGain();
    host::SleepMs(25);
    bWriteSonyI2C(sensor::kStandby, 0);
    host::SleepMs(20);
    return bWriteReg(ioboard::kGate, 0xFFFF);
  }

 private:
  // An exposure's clocks, shutter and frame in lines of `line_`.
  using Timing = sensor485a::Timing;
  Timing TimingOf(uint32_t time) {
    return sensor485a::TimingOf(time, kClockMHz, line_,
                                Binned() ? sensor485a::kBinnedFrame : height_ + sensor485a::kFrameMargin);
  }
  uint32_t LineOf(uint16_t level) { return sensor485a::LineOfSpeed(level, Link(), Binned(), HighBitDepth()); }

  // A sensor table of single writes, pauses kept, ending at the first
  // failure.
  HRESULT SensorTable(const RegRow* rows, uint16_t count) { return WriteSensorRowsSingly(*this, rows, count); }

  // The readout mode's table (a failing write ends it, not the start-up),
  // the board's mode, the whole window.
  void ApplyMode() {
    if (Binned())
      SensorTable(sensor485a::kMode1, static_cast<uint16_t>(std::size(sensor485a::kMode1)));
    else
      SensorTable(sensor485a::kMode0, static_cast<uint16_t>(std::size(sensor485a::kMode0)));
    bWriteReg(reg::kReadoutMode, Binned() ? 1 : 0);
    SetWindow(RowWidth(), RowHeight(), 0, 0);
  }

  // Mode 0's window on the sensor (+ 48 each way) and the board's crop at
  // its origin; mode 1's on the board alone. Then the speed again, which
  // sends the exposure again.
  HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
    width_ = w & 0xFFFF;
    height_ = h & 0xFFFF;
    sensor485a::WriteWindowAndCrop(*this, Binned(), w, h, x, y, kCrop);
    return Pl().SetSpeed(Pl().speed, true);
  }

  uint32_t line_ = 1000;
  uint32_t width_ = 3840, height_ = 2160;
  StillReturn still_;
};

}  // namespace

ICam* NewAtr3cmos08290kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group15::atr3cmos08290kpc
