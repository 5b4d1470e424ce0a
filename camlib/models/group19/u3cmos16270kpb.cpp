// U3CMOS16270KPB's camera. A class of its own on SonyBoard<>: the 4640 x
// 3506 sensor behind the bridge on a board whose window units and still
// switch follow the version word read at open (quarters and a gated switch
// from version 0x0501), whose frame base at full width follows the window's
// height, and whose binned readout takes a fourth resolution of its own; no
// description of the 0x1200 boards holds these.
#include "models/group19/u3cmos16270kpb.h"

#include <iterator>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/sonycmos/sensor_1200_rules.h"
#include "models/sonycmos/sony_board.h"
#include "models/sonycmos/uncooled_4640.h"
#include "usb/impl_usb.h"

namespace vantrel::group19::u3cmos16270kpb {
namespace {

using namespace sensor1200;  // NOLINT: the sensor's and board's registers
using uncooled4640::BinMode;

constexpr int32_t kStartLine = 6440;
constexpr SonyBoardSensor kBoard = {uncooled4640::kVersionedOpen, 0, 52, kStartLine};
constexpr double kClocksPerUs = 59.5;
constexpr uint32_t kFullHeight = 3506;

// Line lengths by [USB 3][speed][resolution 0 or 1 at high depth, at 8
// bits, 2 at high depth, at 8 bits, 3 and above]; other speeds 6440.
constexpr uint16_t kLines[2][4][5] = {{{30000, 30000, 6960, 6960, 6300},
                                       {15000, 15000, 4630, 4630, 3690},
                                       {10200, 10200, 3480, 3480, 2640},
                                       {8100, 8100, 3200, 3200, 2100}},
                                      {{6480, 7800, 2820, 2820, 1950},
                                       {3240, 2640, 1380, 1380, 1260},
                                       {2160, 1020, 900, 900, 960},
                                       {1440, 720, 780, 660, 780}}};
constexpr BinMode kBinModes[4] = {{0, 1}, {0, 1}, {1, 2}, {2, 3}};

// The boards of these versions count the window in quarters and gate the
// still switch.
constexpr uint16_t kNewFrom = 0x0501, kNewTo = 0x0FFF;

// The sensor woken after 100 ms; 100 ms more inside.
constexpr uint16_t kWakeList[] = {kPauseRegister, 100, 0x0011, 0x3C40, kPauseRegister, 100, 0x0011, 0x3C43};

class Camera : public SonyBoard<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBoardConsts(52);

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path) : SonyBoard(kBoard, model, cfg, path) {}

  // PlBase 3: a still grab keeps the second frame.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    return UsbReadFrameStillSecond(*this, *this, kUsb, frame, width, height, abort);
  }

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint8_t res = Resolution();
    const uint32_t base = res == 2 ? 2051 : res == 3 ? 1540 : height_ + 101u;
    return WriteShutter(*this, uncooled4640::LinesOf(micros, kClocksPerUs, static_cast<uint32_t>(lineLength_)), base,
                        kFrameLowFirst);
  }

  HRESULT SetExpoGain(uint16_t gain) override { return WriteGain(*this, gain, -9.0); }  // 14

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint8_t res = Resolution();
    const bool fast = Link(), wide = HighBitDepth();
    uint16_t line = kStartLine;
    if (level < 4) line = kLines[fast][level][res <= 1 ? (wide ? 0 : 1) : res == 2 ? (wide ? 2 : 3) : 4];
    lineLength_ = uncooled4640::OnLink(line, fast, wide);
    return bWriteReg(kLineLengthFirst, static_cast<uint16_t>(lineLength_));
  }

  void SetHighBitDepth(bool high) override {  // 20
    bWriteReg(kHighBitDepth, high ? 1 : 0);
    ReapplySpeed();
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (!rect) return E_POINTER;
    NormalizeRoiRule(rect, uncooled4640::WindowRule(3u), Resolution(), RowWidth(), RowHeight());
    return S_OK;
  }

  // 146: the version word read at open.
  HRESULT GetFpgaVersion(uint16_t* version) override {
    if (!version) return E_POINTER;
    *version = fpgaVersion;
    return S_OK;
  }

  // ICam 194: the wake, the set-up and the gate's opening end it on a
  // failure; the board's colour processing is its result.
  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = SensorList(kWakeList);
    if (hr < 0) return hr;
    SetBinMode();
    if ((hr = SensorList(kSetUp)) < 0) return hr;
    bWriteReg(kHighBitDepth, HighBitDepth() ? 1 : 0);
    host::SleepMs(20);
    bWriteSensor16(kShot, 1);
    bWriteReg(kGate, 0);
    if ((hr = bWriteReg(kGate, 0xFFFF)) < 0) return hr;
    return IspSetup(1, 1);
  }

  HRESULT Standby() override {  // ICam 195
    bWriteReg(kGate, 0);
    return bWriteSensor16(kStandby, 0);
  }

  // ICam 196: the new resolution's modes and window with the gain inside
  // the legacy start's steps; the newer boards hold the gate meanwhile.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    Pl().resolution = StillTarget(res, entering);
    bLegacyInit(0);
    const bool gated = NewBoard();
    if (gated) Shot(0);
    SetBinMode();
    Pl().CallExpoProcGain();
    bFifoReset();
    if (gated) Shot(0xFFFF);
    host::SleepMs(100);
    return bLegacyInit(3);
  }

 protected:
  // The window w x h at (x, y) of the current resolution; then the speed
  // forced with the exposure, whose result is returned.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    const uint8_t res = Resolution();
    const bool quarters = NewBoard();
    uint16_t words[4] = {0, h, 0, 0};
    if (res <= 1) {
      height_ = h;
      const uint32_t top = y + (res == 1 ? 490u : 0u), left = x + (res == 1 ? 648u : 0u);
      const uint16_t rows[] = {
          kRowsA,   static_cast<uint16_t>(h + 28),       kRowsB,         static_cast<uint16_t>(h + 29),
          kRowsC,   static_cast<uint16_t>(h + 28),       kFirstRow,      static_cast<uint16_t>(top + 34),
          kLastRow, static_cast<uint16_t>(top + h + 49), kPauseRegister, 10};
      SensorList(rows);
      words[0] = static_cast<uint16_t>(quarters ? w / 4 : w / 8);
      words[2] = static_cast<uint16_t>(quarters ? left / 4 + 17 : left / 8 + 8);
      words[3] = 15;
    } else if (res <= 3) {
      words[0] = static_cast<uint16_t>(quarters ? w / 4 : w / 6);
      words[2] = static_cast<uint16_t>(quarters ? x / 4 + 18 : x / 6 + 11);
      words[3] = static_cast<uint16_t>(y + (quarters && res == 3 ? 7 : 9));
    }
    if (res <= 3) {
      for (int i = 0; i < 4; ++i) bWriteReg(uncooled4640::kWindowRegisters[i], words[i]);
    }
    return ReapplySpeed();
  }

 private:
  bool NewBoard() const { return fpgaVersion >= kNewFrom && fpgaVersion <= kNewTo; }

  // The sensor's shot flag, the gate shut, then `n`.
  void Shot(uint16_t n) {
    bWriteSensor16(kShot, 1);
    bWriteReg(kGate, 0);
    bWriteReg(kGate, n);
  }

  // The resolution's bin mode and format, 50 ms, its whole window.
  void SetBinMode() {
    const uint8_t res = Resolution();
    if (res < 4) {
      bWriteReg(kBinMode, kBinModes[res].bin);
      bWriteReg(kSensorMode, kBinModes[res].format);
    }
    host::SleepMs(50);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }

  template <size_t N>
  HRESULT SensorList(const uint16_t (&pairs)[N]) {
    return bWriteSensor16Table(pairs, static_cast<uint16_t>(N));
  }

  uint32_t height_ = kFullHeight;  // the last window's at resolution 0 or 1
};

}  // namespace

ICam* NewU3cmos16270kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group19::u3cmos16270kpb
