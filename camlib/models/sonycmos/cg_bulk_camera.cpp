// The family camera of the conversion-gain Sony sensors on bulk-list
// boards (cg_bulk_sensor.h): every body reads the model's description.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/trace.h"
#include "device/caps.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_temperature.h"
#include "models/sonycmos/cg_bulk_sensor.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr uint16_t kHdrMode = 2;

class CgBulkCamera : public SonyBulkBoard<CgBulkCamera> {
  using Board = SonyBulkBoard<CgBulkCamera>;

 public:
  // The chip the open polls is the description's (usb_), not this.
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(0, 180.0);

  CgBulkCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const CgBulkSensor& desc)
      : Board(desc.sensor, model, cfg, path), d_(desc), usb_(SonyBulkConsts(desc.chipId, 180.0)) {}

  HRESULT OpenUSB() override { return UsbOpenWithChipId(*this, usb_); }  // PlBase 1
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    return UsbReadFrame(*this, *this, usb_, frame, width, height, abort);
  }
  void IspEnable() override { UsbIspEnable(*this, usb_); }

  uint32_t GetCaps() override {  // 3
    return SonyBulkBoardBase::GetCaps() | (d_.hdrKb != CgHdrKb::kNone ? devcap::kHdrKb : 0u);
  }

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint32_t lines = ExposureLines(micros, d_.lineClockMHz, d_.leastLines);
    const bool hdr = Hdr();
    const uint32_t frame = CgFrameLines(d_.frame[Resolution() != 0 ? 1 : 0][hdr ? 1 : 0], winH_, triggerMode);
    return WriteCgLines(lines, frame, d_.longShutter[hdr ? 1 : 0]);
  }

  HRESULT SetExpoGain(uint16_t gain) override { return WriteCgGain(gain); }  // 14

  HRESULT SetSpeed(uint16_t level) override {  // 16
    SetDdrFrame(winW_, winH_);
    line_ = CgLineTime(d_, level, Resolution() != 0, HighBitDepth(), Hdr(), FastLink());
    return bWriteReg(bulkreg::kLineLength, static_cast<uint16_t>(line_));
  }
  using PlBase::SetSpeed;

  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    ReapplySpeed();
  }

  void SetTriggerMode() override {  // 22
    SwitchGate();
    if (!d_.exposeAfterGate) return;
    LOG_DEBUG("%s", "CallExpoProcTime");
    Pl().ExpoProcTime(true);
  }

  HRESULT Trigger(uint16_t count) override {  // 23
    if (d_.trigger == CgTriggerForm::kFlushed) return SonyBulkBoardBase::Trigger(count);
    bWriteReg(bulkreg::kFrameCounter, 0);
    return bWriteReg(bulkreg::kFrameCounter, count);
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    const bool linear = mode == 0 || mode == 1;
    switch (d_.cgSwitch) {
      case CgSwitchForm::kGainAfter:
        ExposeAgain();
        WriteModeSet(mode);
        return ReapplyGain();
      case CgSwitchForm::kSetFirst:
        SendRows(linear ? d_.linear : d_.hdr);
        ExposeAgain();
        WriteBoardMode(mode);
        Pl().ApplyBlackLevel();
        return Pl().CallExpoProcGain();
      case CgSwitchForm::kFlushAndSpeed:
        ExposeAgain();
        DdrFlush();
        WriteModeSet(mode);
        ReapplySpeed();
        return ReapplyGain();
    }
    return E_UNEXPECTED;
  }

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    if (d_.black == CgBlackForm::kSensorAndBoard) return WriteBoardBlackLevel(level);
    if (!Hdr()) return WriteCgBlackLevel(level, 0);
    bWriteSonyI2C(sonyreg::kBlackLow, d_.hdrBlack[0]);
    return bWriteSonyI2C(sonyreg::kBlackHigh, d_.hdrBlack[1]);
  }

  HRESULT GetTemperature(int16_t* tenths) override {  // 38
    switch (d_.thermometer) {
      case CgThermometer::kScaled:
        return ReadBoardThermometer(*this, d_.thermometerRegister, tenths);
      case CgThermometer::kCount:
        return ReadBoardRegisterTemperature(*this, d_.thermometerRegister, tenths);
      case CgThermometer::kNone:
        break;
    }
    return SonyBulkBoardBase::GetTemperature(tenths);
  }

  // A large K saturates the 8-bit register and the 16-bit factor instead
  // of wrapping round to a small value.
  HRESULT SetHdrKb(uint32_t k, uint32_t b) override {  // 98
    if (d_.hdrKb == CgHdrKb::kNone) return SonyBulkBoardBase::SetHdrKb(k, b);
    const double x = (static_cast<uint16_t>(k) - 1.0) * 0.5725714733911134 + 3400.0;
    bWriteSonyI2C(d_.hdrKbRegister, static_cast<uint16_t>(std::min(std::trunc(x * 0.01), 255.0)));
    bWriteReg(bulkreg::kHdrFactor,
              static_cast<uint16_t>(std::min(std::trunc(9.0 * std::pow(10.0, x * 0.00015)), 65535.0)));
    return bWriteReg(bulkreg::kHdrOffset, static_cast<uint16_t>(b));
  }

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    const CgWindow c = CgWindowOf(d_.window[Resolution() != 0 ? 1 : 0], w, h, x, y);
    return SendCgWindow(c.column, c.width, c.row, c.height, w, h, c.cropX, c.cropY);
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194, after the pipeline's first step
    const HRESULT hr = BeginStartUp();
    if (hr < 0) return hr;
    for (size_t i = 0; i < d_.singles.count; ++i) bWriteSonyI2C(d_.singles.rows[i].reg, d_.singles.rows[i].value);
    SendProgram();
    SendRows(d_.mode);
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
    if (d_.programAfterMode) SendProgram();
    SendRows(d_.wake);
    if (d_.afterWake == CgAfterWake::kLinearSet) SendRows(d_.linear);
    if (d_.afterWake == CgAfterWake::kHeldMode) WriteModeSet(ConversionGainMode());
    host::SleepMs(10);
    return EndStartUp();
  }

 private:
  HRESULT SendRows(const CgRows& rows) {
    BulkList list = List();
    for (size_t i = 0; i < rows.count; ++i) {
      const CgRow& r = rows.rows[i];
      const CgValue v = CgRowValue(r, HighBitDepth(), Resolution() != 0);
      if (!v.sent) continue;
      if (r.board)
        list.B(r.reg, v.value);
      else
        list.S(r.reg, v.value);
    }
    return SendBulk(*this, list);
  }

  void SendProgram() { SendBulk(*this, d_.program, d_.programCount); }

  void ExposeAgain() {
    LOG_DEBUG("%s", "CallExpoProcTime");
    Pl().ExpoProcTime(true);
  }

  // The board's gain mode, and the sensor's linear mode outside HDR.
  void WriteBoardMode(int32_t mode) {
    const bool linear = mode == 0 || mode == 1;
    bWriteReg(bulkreg::kGainMode, linear ? 0 : kHdrMode);
    if (linear) bWriteSonyI2C(sonyreg::kLinearMode, static_cast<uint16_t>(mode));
  }
  void WriteModeSet(int32_t mode) {
    SendRows(mode == 0 || mode == 1 ? d_.linear : d_.hdr);
    WriteBoardMode(mode);
  }

  const CgBulkSensor& d_;
  const UsbModelConsts usb_;
};

}  // namespace

ICam* NewCgBulkCamera(const CgBulkSensor& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                      const CamModel* model) {
  return MakeUsbCamera<ImplUsb<CgBulkCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
