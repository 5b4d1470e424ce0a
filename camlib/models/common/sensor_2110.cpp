// The camera of the cooled 1920 x 1200 sensor of chip 0x2110
// (sensor_2110_desc.h): its programs by conversion gain and resolution,
// the exposure with the board's frame period in 27 MHz ticks, gain, black
// level, speed, bit depth, trigger mode, window and cooling. Compiled once;
// a model is its description.
#include <cstdint>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/sensor_2110_desc.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace s2 = sensor2110;

// The sensor's operation register, the board's smallest window.
constexpr SonyBulkSensor kSensor = {s2::kTarget, 256, 32, false, false, false, 1054, s2::kHeight, 10};

class Sensor2110Camera : public SonyBulkBoard<Sensor2110Camera> {
 public:
  // The open, trailer and processor are the description's (usb_), not these.
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(0, 1.0);

  Sensor2110Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor2110Desc& d)
      : SonyBulkBoard(kSensor, model, cfg, path), d_(d), usb_(CooledBulkConsts(d.board)) {
    // The window starts as the whole frame: the speed lays out the frame
    // memory from it even before the first start.
    winW_ = s2::kWidth;
    winH_ = s2::kHeight;
  }

  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, d_.board.open); }               // PlBase 1
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    return UsbReadFrame(*this, *this, usb_, frame, width, height, abort);
  }
  void IspEnable() override { UsbIspEnable(*this, usb_); }  // PlBase 4

  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {devcap::kReload, devcap::kTailLight, d_.board.tailLightVersion});
  }

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const s2::Exposure x = s2::ExposureOf(micros, lineLength_, s2::MinFrameOf(Resolution(), ConversionGainMode()));
    // The sensor waits in standby for a trigger, and before a long exposure.
    if (triggerMode) bWriteSonyI2C(sonyreg::kOperate, 0);
    if (micros >= 10000000) bWriteSonyI2C(sonyreg::kOperate, 0);
    BulkList list = List();
    using namespace sensor2210;  // NOLINT: the exposure's registers
    list.S(kHalfLine, (x.halfLine >> 8) & 0xFF).S(kHalfLine + 1, x.halfLine & 0xFF);
    list.S(kFrameLength, (x.frame >> 8) & 0xFF).S(kFrameLength + 1, x.frame & 0xFF);
    list.S(kAfterFrame, 0).S(kAfterFrame + 1, 4);
    list.S(kFramePlus4, (x.vts >> 8) & 0xFF).S(kFramePlus4 + 1, x.vts & 0xFF);
    list.S(kExposure, (x.lines >> 13) & 0x0F).S(kExposure + 1, (x.lines >> 5) & 0xFF);
    list.S(kExposure + 2, ((x.lines >> 1) & 0x0F) << 4);
    list.B(kFrameTicksHigh, (x.period >> 32) & 0xFFFF).B(kFrameTicksMiddle, (x.period >> 16) & 0xFFFF);
    list.B(kFrameTicksLow, x.period & 0xFFFF).S(sonyreg::kOperate, 1);
    return SendBulk(*this, list);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const s2::GainCodes g = s2::GainOf(gain);
    bWriteSonyI2C(sensor2210::kCoarseGain, g.coarse);
    return bWriteSonyI2C(sensor2210::kFineGain, g.fine);
  }

  HRESULT SetSpeed(uint16_t speed) override {  // 16
    const uint32_t exposure = Pl().CurExpoTime();
    SetDdrFrame(winW_, winH_);
    base_ = s2::BaseLineOf(Resolution(), ConversionGainMode(), HighBitDepth());
    lineLength_ = s2::LineOf(speed, base_, FastLink(), lineLength_);
    return SetExpoTime(exposure);
  }
  using PlBase::SetSpeed;

  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(bulkreg::kFrameCounter, 0);
    host::SleepMs(1);
    bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    WriteProgramOfMode();
    ReapplySpeed();
    DdrFlush();
    bWriteReg(bulkreg::kFrameCounter, triggerMode ? 0 : 0xFFFF);
    host::SleepMs(1);
  }

  void SetTriggerMode() override {  // 22
    Pause(true);
    bWriteReg(bulkreg::kFrameCounter, 0);
    host::SleepMs(10);
    bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    ApplyTriggerMode();
    DdrFlush();
    host::SleepMs(50);
    Pause(false);
    host::SleepMs(10);
  }

  HRESULT SetLEDState(uint16_t, uint16_t state, uint16_t) override { return WriteLight(state); }  // 26

  HRESULT SetHeat(uint16_t level) override { return cooling_.SetHeat(*this, level); }   // 32
  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(*this, on != 0); }       // 33
  HRESULT SetTECTarget(int32_t t) override { return cooling_.SetTecTarget(*this, t); }  // 34
  HRESULT SetFan(int32_t level) override { return cooling_.SetFan(*this, level); }      // 35

  HRESULT SetCG(int32_t mode) override {  // 36
    DdrFlush();
    if (mode == s2::kLowGain) {
      WriteLowGain();
      Pl().CallExpoProcTime();
    } else {
      Pl().CallExpoProcTime();
      WriteHighGain();
    }
    return bWriteReg(s2::kCgModeRegister, static_cast<uint16_t>(mode == s2::kLowGain ? 0 : mode));
  }

  HRESULT SetBlackLevel(uint16_t v) override {  // 37
    const uint16_t code = s2::BlackLevelOf(v, HighBitDepth());
    bWriteSonyI2C(sensor2210::kBlackLow, code & 0xFF);
    return bWriteSonyI2C(sensor2210::kBlackHigh, (code >> 8) & 0x03);
  }

  HRESULT GetTemperature(int16_t* t) override { return cooling_.Temperature(*this, t); }  // 38

  HRESULT GetTecVoltage(uint32_t* voltage) override {  // 83
    if (!voltage) return E_POINTER;
    *voltage = bReadRegLatched(cooledreg::kTecVoltage);
    return S_OK;
  }

  HRESULT SetTailLight(int32_t on) override { return WriteLight(static_cast<uint16_t>(on)); }  // 121

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    StoreWindow(w, h, x, y);
    BulkList list = List();
    list.B(bulkreg::kCropWidth, w >> 2).B(bulkreg::kCropHeight, h).B(bulkreg::kCropLeft, x >> 2);
    list.B(bulkreg::kCropTop, y);
    const HRESULT hr = SendBulk(*this, list);
    if (hr < 0) return hr;
    return ReapplySpeed();
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194, after the pipeline's first step
    host::SleepMs(50);
    WriteLinear();
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
    host::SleepMs(30);
    SetTriggerMode();  // the trigger-mode set-up within a pause
    BulkList list = List();
    for (size_t i = 0; i < std::size(s2::kHdrConstants); ++i) list.B(s2::kHdrConstants[i], s2::kHdrValues[i]);
    const HRESULT hr = SendBulk(*this, list);
    if (hr < 0) return hr;
    return bWriteReg(bulkreg::kStream, 1);
  }

 private:
  uint8_t Res() { return Resolution() ? 1 : 0; }
  HRESULT Send(const BulkSpan& s) { return SendBulk(*this, s.records, s.count); }

  // The linear program, then the sensor's 0x3222 on its own.
  HRESULT WriteLinear() {
    const HRESULT hr = Send(d_.linear[Res()]);
    if (hr < 0) return hr;
    return bWriteSonyI2C(s2::kAfterLinear, s2::kAfterLinearValue);
  }
  // The gain programs leave the sensor at its full window.
  HRESULT WriteGainProgram(const BulkSpan& program) {
    const HRESULT hr = Send(program);
    if (hr < 0) return hr;
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
    return S_OK;
  }
  HRESULT WriteHighGain() { return WriteGainProgram(d_.high[Res()]); }
  HRESULT WriteLowGain() { return WriteGainProgram(d_.low[Res()]); }
  HRESULT WriteProgramOfMode() { return s2::HighGainReadout(ConversionGainMode()) ? WriteHighGain() : WriteLinear(); }

  // The sensor stopped, the program of the conversion gain, the speed, then
  // the trigger armed or the video started.
  HRESULT ApplyTriggerMode() {
    HRESULT hr = bWriteReg(bulkreg::kFrameCounter, 0);
    if (hr < 0 || (hr = WriteProgramOfMode()) < 0) return hr;
    ReapplySpeed();
    if (triggerMode) {
      bWriteReg(bulkreg::kStream, 1);
      if ((hr = DdrFlush()) < 0) return hr;
      return bWriteReg(ioboard::kSensorTrigger, 1);
    }
    bWriteReg(ioboard::kSensorTrigger, 0);
    if ((hr = DdrFlush()) < 0) return hr;
    bWriteReg(bulkreg::kFrameCounter, 0);
    bWriteSonyI2C(sonyreg::kOperate, 0);
    host::SleepMs(30);
    bWriteSonyI2C(sonyreg::kOperate, 1);
    return bWriteReg(bulkreg::kFrameCounter, 0xFFFF);
  }

  const Sensor2110Desc& d_;
  UsbModelConsts usb_;
  BoardCooling cooling_;
  int32_t lineLength_ = 1054;  // the line of the speed, in sensor clocks
  uint32_t base_ = 2108;       // the speed-independent line last chosen
};

}  // namespace

ICam* NewSensor2110Camera(const Sensor2110Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor2110Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
