// The camera of the 4640 x 3506 cameras with the window in the board, mono
// U3CMOS16270KMA and colour U3CMOS16270KPA. A class of its own on
// SonyBoard<>: the board's output window (eighths whole, sixths binned) is
// kept here and written back after a depth change in the whole frame, the
// frame base follows that window's height, the mono camera's full-depth
// line length follows it too, and a still switch starts the sensor again
// around a board reset; no description of the 0x1200 boards holds these.
// The two cameras differ in the rows below (their line tables, the colour
// camera's fixed full-depth frame base and its sensor rows at 8 bits only).
#include <algorithm>
#include <iterator>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/group19/u3cmos16270kma.h"
#include "models/group19/u3cmos16270kpa.h"
#include "models/sonycmos/sensor_1200_rules.h"
#include "models/sonycmos/sony_board.h"
#include "models/sonycmos/uncooled_4640.h"
#include "usb/impl_usb.h"

namespace vantrel::group19 {
namespace {

using namespace sensor1200;  // NOLINT: the sensor's and board's registers
using uncooled4640::BinMode;

constexpr int32_t kStartLine = 6440;
constexpr SonyBoardSensor kBoard = {uncooled4640::kPacedOpen, 0, 4, kStartLine};
constexpr double kClocksPerUs = 53.539;
constexpr uint16_t kFullWidth = 4640, kFullHeight = 3506;

// Line lengths by [USB 3][speed][resolution 0 or 1 at high depth, at 8
// bits, 2 or 3 at high depth, at 8 bits, 4 and above]; other speeds 6440.
using LineTable = uint16_t[2][4][5];
constexpr LineTable kColourLines = {{{22200, 25950, 14460, 14460, 4800},
                                     {11100, 12960, 7200, 7200, 3840},
                                     {8340, 9720, 4800, 4800, 3120},
                                     {6600, 7764, 3600, 3600, 2580}},
                                    {{6440, 7800, 2832, 2832, 1932},
                                     {3220, 2640, 1380, 1380, 1260},
                                     {2150, 1020, 900, 900, 960},
                                     {1440, 640, 810, 600, 700}}};

struct Window4640 {
  // The mono camera: its USB 3 full-depth lines of resolutions 0 and 1 are
  // multiples of the window's h360 = 1080 + H x 360 / 3506 (8, 4, 2, 1 by
  // speed), its sensor rows are written at both depths and its frame base
  // there is always the window's; the colour camera's is 3710 at high depth.
  bool mono;
};
constexpr Window4640 kMono = {true}, kColour = {false};

// The sensor woken after 100 ms; 100 ms more inside.
constexpr uint16_t kWakeList[] = {kPauseRegister, 100, 0x0011, 0x3C40, kPauseRegister, 100, 0x0011, 0x3C43};
// The start's set-up: clamp, both black levels 5.
constexpr uint16_t kStartSetUp[] = {kClamp, 0x1041, kBlackA, 5, kBlackB, 5};
// The depth change's: 50 ms, clamp, both black levels 0, 10 ms.
constexpr uint16_t kDepthSetUp[] = {kPauseRegister, 50, kClamp, 0x1041, kBlackA, 0, kBlackB, 0, kPauseRegister, 10};

class Camera : public SonyBoard<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBoardConsts();

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Window4640& desc)
      : SonyBoard(kBoard, model, cfg, path), desc_(desc) {}

  // PlBase 3: a still grab keeps the second frame.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    return UsbReadFrameStillSecond(*this, *this, kUsb, frame, width, height, abort);
  }

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint8_t res = Resolution();
    uint32_t base = window_.height + 101u;
    if (res == 2 || res == 3)
      base = 2051;
    else if (res == 4)
      base = 1540;
    else if (!desc_.mono && HighBitDepth())
      base = 3710;
    return WriteShutter(*this, uncooled4640::LinesOf(micros, kClocksPerUs, static_cast<uint32_t>(lineLength_)), base,
                        kFrameLowFirst);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return WriteGain(*this, gain, Resolution() <= 1 && HighBitDepth() ? 3.0 : -9.0);
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint8_t res = Resolution();
    const bool fast = Link(), wide = HighBitDepth();
    uint16_t line = kStartLine;
    if (level < 4) {
      const unsigned column = res <= 1 ? (wide ? 0 : 1) : res <= 3 ? (wide ? 2 : 3) : 4;
      line = kColourLines[fast][level][column];
      if (desc_.mono && fast && res <= 1 && wide) {
        const int32_t h360 = 1080 + static_cast<int32_t>(window_.height) * 360 / kFullHeight;
        line = static_cast<uint16_t>((8u >> level) * static_cast<uint32_t>(h360));
      }
    }
    lineLength_ = uncooled4640::OnLink(line, fast, wide);
    return bWriteReg(kLineLengthFirst, static_cast<uint16_t>(lineLength_));
  }

  // Results in between are not looked at: the legacy start's last step
  // ends the change whatever went before. In the two full-width readouts
  // the sensor takes the new depth's format and its stored window again.
  void SetHighBitDepth(bool high) override {  // 20
    bLegacyInit(0);
    if (Resolution() <= 1) {
      bWriteReg(kSensorMode, high ? kModeFullWide : kModeFull8);
      SensorList(kDepthSetUp);
      SetWindow(window_.width, window_.height, window_.left, window_.top);
      Pl().CallExpoProcGain();
      bWriteSensor16(kShot, 1);
      bWriteReg(kGate, 0);
      bWriteReg(kGate, 0xFFFF);
    }
    bWriteReg(kHighBitDepth, high ? 1 : 0);
    ReapplySpeed();
    bLegacyInit(3);
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (!rect) return E_POINTER;
    NormalizeRoiRule(rect, uncooled4640::WindowRule(1u), Resolution(), RowWidth(), RowHeight());
    return S_OK;
  }

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }  // ICam 194

  HRESULT Standby() override {  // ICam 195
    bWriteReg(kGate, 0);
    return bWriteSensor16(kStandby, 0);
  }

  // ICam 196: the board reset and the sensor started again in the new
  // resolution, inside the legacy start's steps; step 3's result.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    Pl().resolution = StillTarget(res, entering);
    bLegacyInit(0);
    ResetHW();
    host::SleepMs(20);
    InitSensor();
    Pl().CallExpoProcGain();
    bFifoReset();
    host::SleepMs(100);
    return bLegacyInit(3);
  }

 protected:
  // The window w x h at (x, y) of the current resolution, kept for the
  // depth change; then the speed forced with the exposure, whose result is
  // returned.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    window_ = {w, h, x, y};
    const uint8_t res = Resolution();
    const bool wide = HighBitDepth();
    uint16_t words[4] = {};
    bool written = true;
    if (res <= 1) {
      if (desc_.mono || !wide) WriteSensorRows(res, wide, h, y);
      uint16_t top = 20;
      if (!desc_.mono) top = wide ? static_cast<uint16_t>(y + (res == 0 ? 19 : 691)) : 19;
      words[0] = static_cast<uint16_t>(w / 8);
      words[1] = h;
      words[2] = static_cast<uint16_t>((res == 0 ? x : x + 400u) / 8 + 10);
      words[3] = top;
    } else if (res == 2) {
      words[0] = static_cast<uint16_t>(w / 6), words[1] = h, words[2] = static_cast<uint16_t>(x / 6 + 12);
      words[3] = static_cast<uint16_t>(y + 12);
    } else if (res == 3) {
      words[0] = static_cast<uint16_t>(w / 6), words[1] = h, words[2] = static_cast<uint16_t>((x + 192u) / 6 + 12);
      words[3] = static_cast<uint16_t>(y + 346);
    } else if (res == 4) {
      words[0] = static_cast<uint16_t>(w / 6), words[1] = h, words[2] = static_cast<uint16_t>(x / 6 + 12);
      words[3] = static_cast<uint16_t>(y + 8);
    } else {
      written = false;
    }
    if (written) {
      for (int i = 0; i < 4; ++i) bWriteReg(uncooled4640::kWindowRegisters[i], words[i]);
    }
    return ReapplySpeed();
  }

 private:
  // The sensor's rows of a full-width window: its registers at high depth
  // (0x1xx) or at 8 bits (0x2xx), its first and last rows from y.
  void WriteSensorRows(uint8_t res, bool wide, uint16_t h, uint16_t y) {
    const uint16_t bank = wide ? 0x0100 : 0x0200;
    const uint16_t first = static_cast<uint16_t>((res == 0 ? 34 : 706) + (wide ? 0 : 1));
    const uint16_t rows[] = {static_cast<uint16_t>(bank + 0x18),
                             static_cast<uint16_t>(h + 28),
                             static_cast<uint16_t>(bank + 0x1C),
                             static_cast<uint16_t>(h + 29),
                             static_cast<uint16_t>(bank + 0x1E),
                             static_cast<uint16_t>(h + 28),
                             static_cast<uint16_t>(bank + 0xDC),
                             static_cast<uint16_t>(y + first),
                             static_cast<uint16_t>(bank + 0xDD),
                             static_cast<uint16_t>(y + h + first + 15),
                             static_cast<uint16_t>(bank + 0x09),
                             static_cast<uint16_t>(h + 80),
                             kPauseRegister,
                             20};
    SensorList(rows);
  }

  // The sensor's start at the current resolution: only the wake and the
  // set-up end it on a failure; the gate's opening is its result.
  HRESULT InitSensor() {
    HRESULT hr = SensorList(kWakeList);
    if (hr < 0) return hr;
    const uint8_t res = Resolution();
    const bool wide = HighBitDepth();
    if (res <= 4) {
      const BinMode mode = res <= 1   ? BinMode{0, wide ? kModeFullWide : kModeFull8}
                           : res <= 3 ? BinMode{1, kModeBin2}
                                      : BinMode{2, kModeBin3};
      bWriteReg(kBinMode, mode.bin);
      bWriteReg(kSensorMode, mode.format);
    }
    host::SleepMs(50);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
    if ((hr = SensorList(kStartSetUp)) < 0) return hr;
    bWriteReg(kHighBitDepth, wide ? 1 : 0);
    host::SleepMs(20);
    bWriteSensor16(kShot, 1);
    bWriteReg(kGate, 0);
    return bWriteReg(kGate, 0xFFFF);
  }

  template <size_t N>
  HRESULT SensorList(const uint16_t (&pairs)[N]) {
    return bWriteSensor16Table(pairs, static_cast<uint16_t>(N));
  }

  struct Window {
    uint16_t width, height, left, top;
  };
  const Window4640& desc_;
  // Read by a depth change before any start has set it: the whole frame.
  Window window_ = {kFullWidth, kFullHeight, 0, 0};
};

}  // namespace

namespace u3cmos16270kma {
ICam* NewU3cmos16270kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model, kMono);
}
}  // namespace u3cmos16270kma

namespace u3cmos16270kpa {
ICam* NewU3cmos16270kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model, kColour);
}
}  // namespace u3cmos16270kpa

}  // namespace vantrel::group19
