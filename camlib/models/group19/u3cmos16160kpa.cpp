// U3CMOS16160KPA's camera. A class of its own on SonyBoard<>: its 4632 x
// 3488 sensor has a register map of its own (shutter in 0x63/0x64, gain in
// 0x61, its own start lists), the board counts its lines in whole clocks of
// 54 MHz, its window's units follow the board's version word read at open,
// and a still switch entering a new resolution carries the exposure over by
// the resolutions' scale; no description of the family holds these.
#include "models/group19/u3cmos16160kpa.h"

#include <cmath>
#include <iterator>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/sensor_4632x3488.h"
#include "models/sonycmos/sensor_1200_rules.h"
#include "models/sonycmos/sony_board.h"
#include "models/sonycmos/uncooled_4640.h"
#include "usb/impl_usb.h"

namespace vantrel::group19::u3cmos16160kpa {
namespace {

using namespace sensor1200;  // NOLINT: the board's registers
using uncooled4640::BinMode;

constexpr int32_t kStartLine = 930;
constexpr SonyBoardSensor kBoard = {uncooled4640::kVersionedOpen, 0, 52, kStartLine};

using namespace sensor4632;  // NOLINT: the sensor's registers and lists
constexpr uint32_t kClocksPerUs = 54;

// Line lengths by [USB 3][speed][resolution 0 at high depth, at 8 bits, 1,
// 2 and above]; other speeds 7440.
constexpr uint16_t kLines[2][3][4] = {
    {{16000, 16000, 6720, 5200}, {11000, 11000, 4680, 3600}, {8000, 8000, 3360, 2600}},
    {{4080, 2880, 2160, 2880}, {2040, 1440, 1080, 2100}, {1350, 930, 720, 1680}}};
constexpr uint16_t kLineBeyond = 7440;
constexpr BinMode kBinModes[3] = {{0, 2}, {1, 3}, {2, 4}};

// The boards from this version on count the whole frame's window in
// quarters from column 16.
constexpr uint16_t kQuarterFrom = 0x0500, kQuarterTo = 0x0FFF;

uint32_t ScaleOf(uint8_t res) { return kScale[res < 3 ? res : 2]; }

class Camera : public SonyBoard<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBoardConsts(52);

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path) : SonyBoard(kBoard, model, cfg, path) {}

  // PlBase 3: a still grab keeps the second frame.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    return UsbReadFrameStillSecond(*this, *this, kUsb, frame, width, height, abort);
  }

  HRESULT SetExpoTime(uint32_t micros) override { return WriteExposure(micros, Resolution()); }  // 13

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return bWriteSensor16(kSensorGain, GainWord(gain));
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint8_t res = Resolution();
    const bool fast = Link(), wide = HighBitDepth();
    uint16_t line = kLineBeyond;
    if (level < 3) line = kLines[fast][level][res == 0 ? (wide ? 0 : 1) : res == 1 ? 2 : 3];
    lineLength_ = uncooled4640::OnLink(line, fast, wide);
    return bWriteReg(kLineLengthFirst, static_cast<uint16_t>(lineLength_));
  }

  void SetHighBitDepth(bool high) override {  // 20
    bWriteReg(kHighBitDepth, high ? 1 : 0);
    ReapplySpeed();
  }

  // A region is cut from the resolution's whole window on the host: the
  // board's window follows the resolution alone.
  HRESULT WriteRoi(const RECT*) override { return S_OK; }  // 156

  // 146: the version word read at open.
  HRESULT GetFpgaVersion(uint16_t* version) override {
    if (!version) return E_POINTER;
    *version = fpgaVersion;
    return S_OK;
  }

  // ICam 194: only the sensor's program and the gate's opening end it on
  // a failure; the board's colour processing is its result.
  HRESULT SensorInit(uint32_t) override {
    host::SleepMs(100);
    HRESULT hr = InitSensor();
    if (hr < 0) return hr;
    bWriteReg(kSensorMode, 1);
    host::SleepMs(20);
    bWriteReg(kHighBitDepth, HighBitDepth() ? 1 : 0);
    bWriteSensor16(kBlackClamp, 0);
    SetBinMode();
    bWriteReg(kGate, 0);
    host::SleepMs(10);
    if ((hr = bWriteReg(kGate, 0xFFFF)) < 0) return hr;
    return IspSetup(1, 1);
  }

  HRESULT Standby() override {  // ICam 195
    ShutGate();
    return bWriteSensor16(kSensorStandby, 0);
  }

  // ICam 196: the sensor programmed again in the new resolution; entering
  // a still the exposure goes over in the new resolution's scale (a binned
  // line gathers more light), leaving it the speed is forced as it is.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    const uint32_t micros = Pl().CurExpoTime();
    const uint32_t before = ScaleOf(Resolution());
    const uint8_t target = StillTarget(res, entering);
    Pl().resolution = target;
    ShutGate();
    InitSensor();
    SetBinMode();
    if (entering) {
      SetSpeed(Pl().speed);
      host::SleepMs(5);
      WriteExposure(micros * before / ScaleOf(target), target);
    } else {
      ReapplySpeed();
    }
    bWriteReg(kGate, 0);
    host::SleepMs(10);
    bWriteReg(kGate, 0xFFFF);
    host::SleepMs(100);
    return S_OK;
  }

 protected:
  // The resolution's window (w x h of the catalogue's row): width word,
  // height, horizontal and vertical start; then the speed forced.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t, uint16_t) override {
    const uint8_t res = Resolution();
    const bool quarters = fpgaVersion >= kQuarterFrom && fpgaVersion <= kQuarterTo;
    uint16_t words[4] = {static_cast<uint16_t>(w / 4), h, 0, 0};
    if (res == 0) {
      if (!quarters) words[0] = static_cast<uint16_t>(w / 8);
      words[2] = quarters ? 16 : 8;
      words[3] = 86;
    } else if (res == 1) {
      words[2] = 8, words[3] = 50;
    } else if (res == 2) {
      words[2] = 6, words[3] = 36;
    }
    if (res < 3) {
      for (int i = 0; i < 4; ++i) bWriteReg(uncooled4640::kWindowRegisters[i], words[i]);
    }
    return ReapplySpeed();
  }

 private:
  // (54 t + L / 2) / L lines on the frame base of `res` (the shutter rule
  // of the 0x1200 boards in the sensor's own registers).
  HRESULT WriteExposure(uint32_t micros, uint8_t res) {
    const auto line = static_cast<uint64_t>(static_cast<uint32_t>(lineLength_));
    const uint64_t lines = line ? (kClocksPerUs * uint64_t{micros} + line / 2) / line : 0;
    return WriteShutter(*this, lines, kFrameBase[res < 3 ? res : 0], kFrameLowFirst, kSensorShutterHigh,
                        kSensorShutter);
  }

  // The sensor's lists with the resolution's readout rows between them;
  // the first list's failure, else the second's result.
  HRESULT InitSensor() { return WriteLists(*this, Resolution()); }

  // The resolution's bin mode and format, 10 ms, its whole window, 10 ms.
  void SetBinMode() {
    const uint8_t res = Resolution();
    if (res < 3) {
      bWriteReg(kBinMode, kBinModes[res].bin);
      bWriteReg(kSensorMode, kBinModes[res].format);
    }
    host::SleepMs(10);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
    host::SleepMs(10);
  }

  // The gate shut, 10 ms, shut again.
  void ShutGate() {
    bWriteReg(kGate, 0);
    host::SleepMs(10);
    bWriteReg(kGate, 0);
  }
};

}  // namespace

ICam* NewU3cmos16160kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group19::u3cmos16160kpa
