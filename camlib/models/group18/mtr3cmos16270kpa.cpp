// MTR3CMOS16270KPA's camera. A class of its own on SonyBoard<>: its board is
// the first fan-cooled board of the 4640 x 3506 sensor that E3CMOS16270KMA
// runs on (the same exposure, gain, fan and stop), but its line table reads
// the binned-by-2 readout by depth, its start and depth change run the
// frames without a warm-up run or an exposure of their own, a still switch
// powers the sensor down and up again in the new mode, a still grab takes
// the second frame, and it has no trigger and no window: the sensor's
// frames always run. No description of that board holds these.
#include "models/group18/mtr3cmos16270kpa.h"

#include <iterator>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/fan_1200_first.h"
#include "models/sonycmos/sensor_1200_rules.h"
#include "models/sonycmos/sony_board.h"
#include "usb/impl_usb.h"

namespace vantrel::group18::mtr3cmos16270kpa {
namespace {

using namespace sensor1200;  // NOLINT: the sensor's and board's registers

constexpr int32_t kStartLine = 6440;

// Chip 0x1200 in 0xFFFF, read at once and 30 ms after each miss, for 2 s.
constexpr BoardChipCheck kOpen = {kChipRegister, kChipId, 0, 30, false, 0, false, false, 2000};
constexpr SonyBoardSensor kBoard = {kOpen, 0, 4, kStartLine};

// Line lengths by [USB 3][speed][resolution 0 at 8 bits, at high depth,
// resolution 1 at 8 bits, at high depth, resolution 2]; other speeds 6440.
// The USB 2.0 row doubles each at high depth.
constexpr uint16_t kLines[2][3][5] = {
    {{25950, 22200, 14460, 14460, 4800}, {12960, 11100, 7200, 7200, 3840}, {9720, 8340, 4800, 4800, 3120}},
    {{5160, 4400, 3600, 4800, 1920}, {3600, 3000, 2400, 3000, 1440}, {2580, 2200, 1800, 2400, 960}}};

// The sensor to standby, 30 ms, woken again.
constexpr uint16_t kRestart[] = {kStandby, 0, kPauseRegister, 30, 0x0011, 0x3C40, kPauseRegister, 100, 0x0011, 0x3C43};
// The depth change's sensor set-up after 50 ms.
constexpr uint16_t kSetUpAfterDepth[] = {kPauseRegister, 50, kClamp, 0x1041, kBlackA, 0, kBlackB, 0};

class Camera : public SonyBoard<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBoardConsts();

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path) : SonyBoard(kBoard, model, cfg, path) {}

  // PlBase 3: a still grab keeps the second frame.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    return UsbReadFrameStillSecond(*this, *this, kUsb, frame, width, height, abort);
  }

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    return WriteFanBoardExposure(*this, micros, lineLength_, Resolution(), HighBitDepth());
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return WriteGain(*this, gain, Resolution() == 0 && HighBitDepth() ? 3.0 : -9.0);
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint8_t res = Resolution();
    const bool wide = HighBitDepth(), fast = Link();
    int32_t line = kStartLine;
    if (level < 3) line = kLines[fast][level][res == 0 ? (wide ? 1 : 0) : res == 1 ? (wide ? 3 : 2) : 4];
    if (!fast && wide) line *= 2;
    lineLength_ = line;
    return bWriteReg(kLineLengthFirst, static_cast<uint16_t>(line));
  }

  // Results in between are not looked at: the legacy start's last step
  // ends the change whatever went before.
  void SetHighBitDepth(bool high) override {  // 20
    bLegacyInit(0);
    if (Resolution() == 0) {
      bWriteReg(kSensorMode, high ? kModeFullWide : kModeFull8);
      SensorList(kSetUpAfterDepth);
      Pl().CallExpoProcGain();
      bFifoReset();
      RunFrames();
    }
    bWriteReg(kHighBitDepth, high ? 1 : 0);
    ReapplySpeed();
    bLegacyInit(3);
  }

  // No trigger of its own: a trigger mode and a trigger leave the frames
  // running (slots 22 and 23), and a window writes nothing (slot 156).
  void SetTriggerMode() override {}
  HRESULT Trigger(uint16_t) override { return E_NOTIMPL; }
  HRESULT WriteRoi(const RECT*) override { return S_OK; }

  HRESULT SetFan(int32_t level) override { return SwitchFan(*this, level); }  // 35

  // ICam 194: only the wake and the set-up end it on a failure; the fan's
  // write is its result.
  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = SensorList(kWakeProgram);
    if (hr < 0) return hr;
    WriteModes();
    if ((hr = SensorList(kSetUp)) < 0) return hr;
    Settle();
    RunFrames();
    return SwitchFan(*this, Pl().fan);
  }

  HRESULT Standby() override { return StopWithFan(*this); }  // ICam 195

  // ICam 196: the sensor programmed again in the still's mode (or the
  // preview's on the way back); the last gate write's result.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    Pl().resolution = StillTarget(res, entering);
    bWriteReg(kGate, 0);
    SensorList(kRestart);
    WriteModes();
    Pl().CallExpoProcGain();
    SensorList(kSetUp);
    Settle();
    return RunFrames();
  }

 private:
  // The bin mode and the sensor mode of the resolution, then 50 ms.
  void WriteModes() {
    const uint8_t res = Resolution();
    if (res < 3) {
      bWriteReg(kBinMode, res);
      bWriteReg(kSensorMode, ModeValue(res, HighBitDepth()));
    }
    host::SleepMs(50);
  }

  // The depth, 20 ms, the speed forced with the exposure, 20 ms.
  void Settle() {
    bWriteReg(kHighBitDepth, HighBitDepth() ? 1 : 0);
    host::SleepMs(20);
    ReapplySpeed();
    host::SleepMs(20);
  }

  // The shot flag, the gate closed, then open without limit: each written
  // whatever the one before returned; the last write's result.
  HRESULT RunFrames() {
    bWriteSensor16(kShot, 1);
    bWriteReg(kGate, 0);
    return bWriteReg(kGate, 0xFFFF);
  }

  template <size_t N>
  HRESULT SensorList(const uint16_t (&pairs)[N]) {
    return bWriteSensor16Table(pairs, static_cast<uint16_t>(N));
  }
};

}  // namespace

ICam* NewMtr3cmos16270kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group18::mtr3cmos16270kpa
