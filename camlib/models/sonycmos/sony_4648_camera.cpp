// The 4648 x 3506 Sony sensor's camera (sony_4648_camera.h). A class of its
// own on SonyBoard<>: its board times the sensor behind the bridge (line
// length in 0x8000, frame length in 0x4000/0x5000) on a 59.66 MHz line
// clock of its own over fixed frame bases, bins the whole frame by the
// resolution's bin mode and readout format without a window, and its start
// wakes the sensor with the gain reference and clamp around the speed; no
// description of the 0x1200 boards holds that clock or start.
#include "models/sonycmos/sony_4648_camera.h"

#include <algorithm>
#include <cmath>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/sonycmos/sensor_1200_rules.h"
#include "models/sonycmos/sony_board.h"
#include "models/sonycmos/uncooled_4640.h"
#include "usb/impl_usb.h"

namespace vantrel::sony4648 {
namespace {

using namespace sensor1200;  // NOLINT: the sensor's and board's registers
using uncooled4640::BinMode;

constexpr int32_t kStartLine = 2600;
constexpr uint16_t kWake = 0x0011, kWakeBegin = 0x3C40, kWakeEnd = 0x3C43;
// Chip 0x1200 in 0xFFFF, read at once and 30 ms after each miss, for 2 s.
constexpr BoardChipCheck kOpen = {kChipRegister, kChipId, 0, 30, false, 0, false, false, 2000};
constexpr SonyBoardSensor kBoard = {kOpen, 0, 4, kStartLine};

// Tenths of a microsecond's clocks: lines = t x 596.585077 / (10 L).
constexpr double kClocksPerTenUs = 596.585077;
// Frame bases whole, binned by 2 and by 3.
constexpr uint32_t kFrameBase[3] = {3710, 2051, 1540};
// Line lengths by [USB 3][speed][resolution]; other speeds 2600.
constexpr uint16_t kLines[2][3][3] = {{{25950, 7150, 4720}, {12960, 4720, 3120}, {7760, 3520, 2350}},
                                      {{7800, 2830, 1930}, {3900, 2280, 1500}, {2600, 1900, 1280}}};
constexpr BinMode kBinModes[3] = {{0, 1}, {1, 2}, {2, 3}};
constexpr uint32_t kBinModeMs = 50;

class Camera : public SonyBoard<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBoardConsts();

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, bool readsVersion)
      : SonyBoard(kBoard, model, cfg, path), readsVersion_(readsVersion) {}

  // PlBase 3: a still grab keeps the second frame.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    return UsbReadFrameStillSecond(*this, *this, kUsb, frame, width, height, abort);
  }

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const auto lines = static_cast<uint64_t>(micros * kClocksPerTenUs / (10 * lineLength_) + 0.5);
    return WriteShutter(*this, lines, kFrameBase[std::min<uint8_t>(Resolution(), 2)], kFrameLowFirst);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return bWriteSensor16(kGain, HeldCode(std::log10(gain * 0.01) * 640 / 3 + 256, 160, 576) & 0x3FF);
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint16_t line = level < 3 ? kLines[Link()][level][std::min<uint8_t>(Resolution(), 2)] : kStartLine;
    lineLength_ = uncooled4640::OnLink(line, Link(), HighBitDepth());
    return bWriteReg(kLineLengthFirst, static_cast<uint16_t>(lineLength_));
  }

  void SetHighBitDepth(bool high) override {  // 20
    bWriteReg(kHighBitDepth, high ? 1 : 0);
    ReapplySpeed();
  }

  // 146: the board's version word in 0xFEFF where the camera has the query,
  // else the family's answer.
  HRESULT GetFpgaVersion(uint16_t* version) override {
    return readsVersion_ ? SonyBoardBase::GetFpgaVersion(version) : E_NOTIMPL;
  }

  // ICam 194: only the wake's first write ends it on a failure; the gate's
  // opening is its result.
  HRESULT SensorInit(uint32_t) override {
    const HRESULT hr = bWriteSensor16(kWake, kWakeBegin);
    if (hr < 0) return hr;
    host::SleepMs(100);
    bWriteSensor16(kWake, kWakeEnd);
    SetBinMode();
    bWriteSensor16(kGainRef, 0x100);
    bWriteReg(kHighBitDepth, HighBitDepth() ? 1 : 0);
    host::SleepMs(20);
    ReapplySpeed();
    bWriteSensor16(kClamp, 0x1041);
    host::SleepMs(20);
    return bWriteReg(kGate, 0xFFFF);
  }

  HRESULT Standby() override {  // ICam 195
    bWriteReg(kGate, 0);
    return bWriteSensor16(kStandby, 0);
  }

  // ICam 196: the gate shut around the new resolution's bin mode and speed.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    Pl().resolution = StillTarget(res, entering);
    bWriteReg(kGate, 0);
    SetBinMode();
    ReapplySpeed();
    bWriteReg(kGate, 0xFFFF);
    host::SleepMs(100);
    return S_OK;
  }

 private:
  void SetBinMode() {
    const uint8_t res = Resolution();
    if (res < 3) {
      bWriteReg(kBinMode, kBinModes[res].bin);
      bWriteReg(kSensorMode, kBinModes[res].format);
    }
    host::SleepMs(kBinModeMs);
  }

  const bool readsVersion_;
};

}  // namespace

ICam* NewSony4648Camera(bool readsVersion, const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model, readsVersion);
}

}  // namespace vantrel::sony4648
