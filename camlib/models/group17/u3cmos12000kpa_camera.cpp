// U3CMOS12000KPA: the 4000 x 3000 four-mode sensor without I/O lines
// (u3cmos12000kpa.h). A class of its own: its four readout modes take the
// place of a window, its line length follows a speed table by link, mode and
// sample width, its frame is fixed per mode, triggers are frame counts at
// the board's gate, and a still of another mode reprograms the sensor
// between a stream stop and restart; no board description holds that.
#include <cstdint>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/core/sensor_rules.h"
#include "models/group17/factories.h"
#include "models/group17/u3cmos12000kpa.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/board_checks.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using namespace group17::u3cmos12000kpa;

constexpr uint64_t kFastLink = modelflag::kUsb3 | modelflag::kUsb32 | modelflag::kUsb32OverUsb30;

constexpr UsbModelConsts Consts() {
  UsbModelConsts c;
  c.ispStages = ispstage::kWb | ispstage::kMatrix;
  return c;
}

class U3cmos12000kpa : public CSonyCmos, public PlUsb<U3cmos12000kpa> {
 public:
  static constexpr UsbModelConsts kUsb = Consts();

  U3cmos12000kpa(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CSonyCmos(nullptr, 1, model, cfg, path, 4, 0), PlUsb<U3cmos12000kpa>(model, cfg) {}

  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, kOpen); }  // PlBase 1

  // Lines of the line length to the nearest (none, or past 32 bits, count as
  // one); the mode's frame, stretched to the lines and the shutter margin.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint32_t l = lineLength_;
    const uint64_t q = l ? (uint64_t{time} * kLineTicksPerUs + l / 2) / l : 0;
    const uint32_t lines = (q == 0 || q > 0xFFFFFFFFu) ? 1 : static_cast<uint32_t>(q);
    uint32_t frame = Mode() == kWideMode ? kWideFrame : kFrame;
    uint32_t shutter;
    if (lines < frame - kShutterMargin) {
      shutter = frame - lines;
    } else {
      frame = lines >= 0xFFFFFFFFu - kShutterMargin ? 0xFFFFFFFFu : lines + kShutterMargin;
      shutter = kShutterMargin;
    }
    bWriteSensor8(reg::kShutterLow, shutter & 0xFF);
    bWriteSensor8(reg::kShutterHigh, (shutter >> 8) & 0xFF);
    bWriteReg(reg::kFrameHigh, static_cast<uint16_t>(frame >> 16));
    return bWriteReg(reg::kFrameLow, static_cast<uint16_t>(frame & 0xFFFF));
  }

  // The code 2048 - 204800 / g in the two gain registers. A gain of 0 has
  // no code: refused before anything is written.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    if (gain == 0) return E_INVALIDARG;
    const auto code = static_cast<uint16_t>(kGainBase - kGainScale / gain);
    bWriteSensor8(reg::kGainLow, code & 0xFF);
    return bWriteSensor8(reg::kGainHigh, static_cast<uint8_t>(code >> 8));
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    lineLength_ = SpeedLine(level);
    return bWriteReg(reg::kLineLength, static_cast<uint16_t>(lineLength_));
  }

  void SetHighBitDepth(bool high) override {  // 20
    bWriteReg(reg::kHighBitDepth, high ? 1 : 0);
    Pl().SetSpeed(Pl().speed, true);
  }

  // The gate held in a trigger mode, free running in video; the FIFO reset
  // between the pauses. Results are not looked at.
  void SetTriggerMode() override {  // 22
    SetGate(triggerMode == 0 ? kFreeRun : 0);
    host::SleepMs(20);
    bFifoReset();
    host::SleepMs(30);
  }

  // n frames through the gate; 0xFFFF free running again.
  HRESULT Trigger(uint16_t count) override { return SetGate(count); }  // 23

  // The family's rule: this row has no window in hardware, so every request
  // is the whole frame.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  // The family's real-time switch: 0xB000 = on.
  HRESULT SetRealtime(bool on) override { return bWriteReg(ioboard::kRealtime, on ? 1 : 0); }  // 50

  HRESULT GetFpgaVersion(uint16_t* version) override { return ReadBoardFpgaVersion(*this, version); }  // 146

  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    static const UsbModelConsts consts = FrameReadConsts(group17::kFrames52, 0, kUsb);
    return UsbReadFrame(*this, *this, consts, frame, width, height, abort);
  }

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }

  // The gate closed, then the sensor's control to stop.
  HRESULT Standby() override {
    SetGate(0);
    return bWriteSensor8(reg::kControl, kStopControl);
  }

  // A still of another mode: the stream stopped, the sensor programmed for
  // the still's mode (and back for the live one after it), the gain again,
  // the FIFO reset, 100 ms; the stream always started again, and that
  // start's result is the switch's.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {  // ICam 196
    Pl().resolution = still_.Target(Mode(), res, entering);
    bLegacyInit(0);
    InitSensor();
    Pl().CallExpoProcGain();
    bFifoReset();
    host::SleepMs(100);
    return bLegacyInit(3);
  }

 private:
  PlBase& Pl() { return *this; }
  uint8_t Mode() { return Pl().resolution; }
  bool FastLink() const { return Cam::model && (Cam::model->flag & kFastLink) != 0; }

  // 0, then the value; the first failure is returned.
  HRESULT SetGate(uint16_t value) {
    const HRESULT hr = bWriteReg(reg::kGate, 0);
    return hr < 0 ? hr : bWriteReg(reg::kGate, value);
  }

  uint32_t SpeedLine(uint16_t level) {
    const bool high = Pl().IsHighBitDepth();
    const uint8_t mode = Mode();
    if (FastLink()) {
      if (level > 3) return kOtherLevelLine;
      if (mode == kWideMode) return kSpeedLines.wide[level];
      return (mode == 0 ? kSpeedLines.full : kSpeedLines.other)[high ? 1 : 0][level];
    }
    uint32_t v = kOtherLevelLine;
    if (level <= 3) v = mode == kWideMode ? kSpeedLines.slowWide[level] : kSpeedLines.slowOther[level];
    return high ? 2 * v : v;
  }

  // The mode's sensor rows, then its board rows (each list ending at its
  // first failure; a mode past the last writes neither), 10 ms, the speed
  // again.
  void WriteModeTable() {
    const uint8_t mode = Mode();
    if (mode < kModes) {
      const uint8_t* values = kModeSensorValues[mode == kWideMode ? 1 : 0];
      for (int i = 0; i < 4; ++i) {
        if (bWriteSensor8(kModeSensorRegs[i], values[i]) < 0) break;
      }
      for (int i = 0; i < 6; ++i) {
        if (bWriteReg(reg::kModeRows[i], kModeBoardValues[mode][i]) < 0) break;
      }
    }
    host::SleepMs(10);
    Pl().SetSpeed(Pl().speed, true);
  }

  template <size_t N>
  HRESULT SensorTable(const uint16_t (&table)[N]) {
    return bWriteSensor8Table(table, static_cast<uint16_t>(N));
  }

  HRESULT InitSensor() {
    host::SleepMs(50);
    bWriteReg(reg::kSensorMode, Mode() == kWideMode ? 1 : 0);
    host::SleepMs(10);
    WriteModeTable();
    host::SleepMs(10);
    bWriteReg(reg::kHighBitDepth, Pl().IsHighBitDepth() ? 1 : 0);
    HRESULT hr;
    if ((hr = SensorTable(kT1)) < 0 || (hr = SensorTable(kT2)) < 0 || (hr = SensorTable(kT3)) < 0 ||
        (hr = SensorTable(kT4)) < 0)
      return hr;
    if (triggerMode == 0) SetGate(kFreeRun);
    return IspSetup(kIspBayer, kIspDemosaic);
  }

  uint32_t lineLength_ = kInitialLineLength;
  StillReturn still_;
};

}  // namespace

ICam* CreateU3cmos12000kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<U3cmos12000kpa>>(path, std::move(cfg), model);
}

}  // namespace vantrel
