// E3CMOS08290KPA's camera. A class of its own: no family camera picks the
// sensor clock by the FPGA version the open stored, lays the frame's packets
// out from the window with every line length, or takes the trigger mode's
// single short frame at the start; the sensor's rows and rules are the
// shared ones of the 0x485A sensor (models/common/sensor_485a.h).
#include "models/group14/e3cmos08290kpa.h"

#include <iterator>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/cooled_4700.h"
#include "models/common/fan_level.h"
#include "models/common/sensor_485a.h"
#include "models/common/short_frame_start.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/sony_board.h"
#include "models/sonycmos/sony_bridge.h"
#include "usb/impl_usb.h"
#include "usb/reg_table.h"

namespace vantrel::group14::e3cmos08290kpa {
namespace {

namespace s485 = sensor485a;

inline constexpr SonyBoardSensor kBoard = {kIo.open, 0, kIo.extraBytes, 1000};

class Camera : public SonyBoard<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = UsbConstsOf(kIo);

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path) : SonyBoard<Camera>(kBoard, model, cfg, path) {}

  HRESULT OpenUSB() override { return OpenDevice(*this, kIo); }
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    return group14::ReadFrame(*this, *this, kIo, nullptr, frame, width, height, abort);
  }

  uint32_t GetCaps() override { return BoardCapsOf(*this, {devcap::kReload, 0, 0, true}); }  // 3

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const s485::Timing t = TimingOf(time);
    s485::WriteShutter(*this, t.shutter);
    bWriteReg(sonyreg::kFrameLengthHigh, LowWord(t.frame >> 16));
    return bWriteReg(sonyreg::kFrameLengthLow, LowWord(t.frame));
  }

  HRESULT SetExpoGain(uint16_t gain) override { return s485::WriteGain(*this, s485::GainCode(gain)); }  // 14

  // The window's packets, the speed's line, the board's pace word.
  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    line_ = LineOf(level);
    return s485::WriteLine(*this, width_ * height_, HighBitDepth(), line_);
  }

  // Video: the gate open. Trigger mode: one frame of 100 us let through,
  // the exposure and gain again, the frame memory flushed. Then the stream.
  HRESULT StartStep() override {  // 19
    return StartWithShortFrame(*this, Pl(), {sonyreg::kGate, reg::kStream, kStartFrameUs});
  }

  void SetHighBitDepth(bool high) override {  // 20
    bWriteReg(sonyreg::kHighBitDepth, high ? 1 : 0);
    ReapplySpeed();
  }

  // The gate shut, then (only when that went) set by the mode; the frame
  // memory flushed whatever the gate did.
  void SetTriggerMode() override {  // 22
    if (bWriteReg(sonyreg::kGate, 0) >= 0) bWriteReg(sonyreg::kGate, triggerMode ? 0 : 0xFFFF);
    host::SleepMs(20);
    DdrFlush();
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiRule(rect, kRoi, Resolution(), RowWidth(), RowHeight());
    return S_OK;
  }

  HRESULT SetFan(int32_t level) override { return WriteFanLevel(*this, level); }         // 35
  HRESULT SetCG(int32_t mode) override { return cooled4700::SetSensorCg(*this, mode); }  // 36

  // The level arrives at the output's depth; the sensor takes it at 10 bits.
  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    const uint16_t v = HighBitDepth() ? static_cast<uint16_t>(level >> 1) : static_cast<uint16_t>(level << 3);
    bWriteSonyI2C(s485::reg::kBlackLevel, v & 0xFF);
    return bWriteSonyI2C(s485::reg::kBlackLevel + 1, (v >> 8) & 0x03);
  }

  HRESULT GetTemperature(int16_t* tenths) override { return ReadFamilyBoardTemperature(*this, tenths); }  // 38

  HRESULT SetRealtime(bool on) override {  // 50
    realtime_ = on;
    return bWriteReg(reg::kRealtime, on ? 1 : 0);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole resolution); the whole frame's
  // sensor counts its horizontal start from the right edge.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    const int32_t x = Resolution() == 0 ? static_cast<int32_t>(RowWidth()) - r.right : r.left;
    return SetWindow(LowWord(r.right - r.left), LowWord(r.bottom - r.top), LowWord(x), LowWord(r.top));
  }

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }  // ICam 194, after the pipeline's first step
  HRESULT Standby() override { return s485::Standby(*this); }     // ICam 195

 private:
  // 100 ms; the board's whole readout; the readout set-up, the common
  // set-up, the sample width, the readout mode's table with the board's
  // mode, the whole window; the sensor out of standby, 20 ms. The exposure
  // and the gate are the start step's.
  HRESULT InitSensor() {
    host::SleepMs(100);
    HRESULT hr = bWriteReg(sonyreg::kBinMode, 0);
    if (hr < 0) return hr;
    host::SleepMs(10);
    const uint8_t res = Resolution();
    if (res < 2 && (hr = s485::WriteStartMode(*this, res == 1)) < 0) return hr;
    if ((hr = bWriteSonyI2C(s485::kSetupLead.reg, s485::kSetupLead.value)) < 0) return hr;
    if ((hr = WriteSensorRowsSingly(*this, s485::kSetup)) < 0) return hr;
    bWriteReg(sonyreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    if (res == 0) {
      WriteSensorRowsSingly(*this, s485::kMode0);
      bWriteReg(sonyreg::kBinMode, 0);
    } else if (res == 1) {
      WriteSensorRowsSingly(*this, s485::kMode1);
      bWriteReg(sonyreg::kBinMode, 1);
    }
    SetWindow(LowWord(RowWidth()), LowWord(RowHeight()), 0, 0);
    bWriteSonyI2C(s485::reg::kStandby, 0);
    host::SleepMs(20);
    return S_OK;
  }

  // The whole frame's window on the sensor and the board's crop at its
  // origin; the binned frame's on the board alone. Then the speed again,
  // which sends the exposure again.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    width_ = w;
    height_ = h;
    const uint8_t res = Resolution();
    if (res == 0) {
      s485::WriteWindow(*this, w, h, x, y);
      bWriteReg(sonyreg::kCropWidth, LowWord(w >> 2));
      bWriteReg(sonyreg::kCropHeight, h);
      bWriteReg(sonyreg::kCropLeft, kCropLeft);
      bWriteReg(sonyreg::kCropTop, kCropTop);
    } else if (res == 1) {
      bWriteReg(sonyreg::kCropWidth, LowWord(w >> 2));
      bWriteReg(sonyreg::kCropHeight, h);
      bWriteReg(sonyreg::kCropLeft, LowWord((uint32_t{x} + kBinnedCropX) >> 2));
      bWriteReg(sonyreg::kCropTop, LowWord(uint32_t{y} + kBinnedCropY));
    }
    return ReapplySpeed();
  }

  s485::Timing TimingOf(uint32_t time) {
    const double clock = fpgaVersion >= kNewFpga ? kClockMHz : kOldClockMHz;
    const uint32_t base = Resolution() == 1 ? s485::kBinnedFrame : height_ + s485::kFrameMargin;
    return s485::TimingOf(time, clock, line_, base);
  }

  uint32_t LineOf(uint16_t level) {
    const bool high = HighBitDepth(), full = Resolution() == 0;
    if (!Link()) {
      const uint32_t line =
          level < std::size(kLines) ? (full ? kLines[level].slow : kLines[level].slowBinned) : kOtherLine;
      return high ? line * 2 : line;
    }
    if (level >= std::size(kLines)) return kOtherLine;
    const SpeedLines& s = kLines[level];
    if (!full) return s.fastBinned;
    return (fpgaVersion >= kNewFpga ? s.fresh : s.old)[high ? 1 : 0];
  }

  uint32_t line_ = 1000;
  uint32_t width_ = 3840, height_ = 2160;  // the window last written
};

}  // namespace

ICam* NewE3cmos08290kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group14::e3cmos08290kpa
