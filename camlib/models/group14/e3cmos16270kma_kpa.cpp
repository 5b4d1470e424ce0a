// A class of its own: the first board of the fan-cooled 4640 x 3506 camera
// takes its line time in tens (twelves at full depth) of a 588.929 MHz clock
// over a double-precision division, line lengths from a table that the
// USB 2.0 rows double at high depth, a gate with the sensor's shot flag
// before it and a warm-up run in its start-up and depth change; no
// SonySensor field holds these. The scheme's shared parts (gate, gain,
// black level, shutter rule, fan and stop) are the 0x1200 sensor's rules
// (sensor_1200_rules.h), which the later boards run as well; the exposure
// and wake-up are those of the first fan-cooled boards (fan_1200_first.h).
#include "models/group14/e3cmos16270kma_kpa.h"

#include <iterator>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/fan_1200_first.h"
#include "models/sonycmos/sensor_1200_rules.h"
#include "models/sonycmos/sony_board.h"
#include "usb/impl_usb.h"

namespace vantrel::group14 {
namespace {

using namespace sensor1200;  // NOLINT: the sensor's and board's registers

constexpr int32_t kStartLine = 6440;
constexpr uint16_t kWake = 0x0011, kWakeBegin = 0x3C40, kWakeEnd = 0x3C43;
constexpr uint32_t kWarmUpMs = 600;

// Both rows of both models open and send their frames alike.
constexpr const DeviceIo& kIo = DeviceIoFor(0x1104);
static_assert(SameDeviceIo(DeviceIoFor(0x1102), kIo), "the colour camera opens and reads as the mono one");

constexpr SonyBoardSensor kBoard = BoardOf(kIo, kStartLine);

class Fan4640FirstCamera : public SonyBoard<Fan4640FirstCamera> {
 public:
  static constexpr UsbModelConsts kUsb = UsbConstsOf(kIo);

  Fan4640FirstCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Fan4640First& desc)
      : SonyBoard(kBoard, model, cfg, path), desc_(desc) {}

  HRESULT OpenUSB() override { return OpenDevice(*this, *desc_.io); }                          // PlBase 1
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    return group14::ReadFrame(*this, *this, *desc_.io, nullptr, frame, width, height, abort);
  }

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    return WriteFanBoardExposure(*this, micros, lineLength_, Resolution(), HighBitDepth());
  }

  HRESULT SetExpoGain(uint16_t gain) override { return WriteGain(*this, gain, FullDepth() ? 3.0 : -9.0); }  // 14

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    lineLength_ = FirstBoardLine(kFirstBoardLines, Link(), level, Resolution(), HighBitDepth());
    return bWriteReg(kLineLengthFirst, static_cast<uint16_t>(lineLength_));
  }

  void SetHighBitDepth(bool on) override {  // 20
    bLegacyInit(0);
    if (Resolution() == 0) {
      bWriteReg(kSensorMode, on ? kModeFullWide : kModeFull8);
      bWriteSensor16Table(kSetUpAfterDepth, static_cast<uint16_t>(std::size(kSetUpAfterDepth)));
      Pl().CallExpoProcGain();
      SetExpoTime(1000);
      WarmUp();
      bFifoReset();
      if (!triggerMode) Trigger(0xFFFF);
    }
    bWriteReg(kHighBitDepth, on ? 1 : 0);
    ReapplySpeed();
    bLegacyInit(3);
  }

  HRESULT Trigger(uint16_t n) override { return sensor1200::Gate(*this, n); }  // 23

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    return WriteBlackLevel(*this, level, Resolution(), HighBitDepth());
  }

  HRESULT SetFan(int32_t level) override { return SwitchFan(*this, level); }  // 35

  HRESULT SensorInit(uint32_t) override;                     // ICam 194
  HRESULT Standby() override { return StopWithFan(*this); }  // ICam 195

 private:
  // The depth change's program: 50 ms, the clamp, both black levels 0.
  static constexpr uint16_t kSetUpAfterDepth[] = {kPauseRegister, 50, kClamp, 0x1041, kBlackA, 0, kBlackB, 0};

  bool FullDepth() { return Resolution() == 0 && HighBitDepth(); }
  // The sensor run for a while with the gate open, then stopped.
  void WarmUp() {
    sensor1200::Gate(*this, 0xFFFF);
    host::SleepMs(kWarmUpMs);
    sensor1200::Gate(*this, 0);
  }

  const Fan4640First& desc_;
};

HRESULT Fan4640FirstCamera::SensorInit(uint32_t) {  // ICam 194
  HRESULT hr = S_OK;
  if (desc_.wakeAsOneProgram) {
    if ((hr = bWriteSensor16Table(kWakeProgram, static_cast<uint16_t>(std::size(kWakeProgram)))) < 0) return hr;
  } else {
    if ((hr = bWriteSensor16(kWake, kWakeBegin)) < 0) return hr;
    host::SleepMs(100);
    bWriteSensor16(kWake, kWakeEnd);
  }
  const uint8_t res = Resolution();
  const bool high = HighBitDepth();
  bWriteReg(kBinMode, res);
  bWriteReg(kSensorMode, ModeValue(res, high));
  host::SleepMs(50);
  hr = bWriteSensor16Table(kSetUp, static_cast<uint16_t>(std::size(kSetUp)));
  if (hr < 0 && desc_.setUpEnds) return hr;
  bWriteReg(kHighBitDepth, high ? 1 : 0);
  host::SleepMs(20);
  ReapplySpeed();
  host::SleepMs(20);
  SetExpoTime(1000);
  WarmUp();
  if (!triggerMode) sensor1200::Gate(*this, 0xFFFF);
  return SwitchFan(*this, Pl().fan);
}

}  // namespace

ICam* NewFan4640FirstCamera(const Fan4640First& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Fan4640FirstCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel::group14
