// U3CMOS18100KPA's camera. A class of its own on CCmos: the sensor's 16-bit
// registers go by the board's FPGA requests, the sensor delivers a little
// more than the window and the board crops it, the speed sets a line length
// that follows the link, the board's FPGA version, the sample depth and the
// sensor's variant, and a still reprograms the sensor from its reset. No
// description of the family holds that.
#include "models/group19/u3cmos18100kpa.h"

#include "base/trace.h"
#include "host/clock.h"
#include "models/boards/board1820_map.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/common/sensor_4912x3684.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"
#include "usb/venreq.h"

namespace vantrel::group19::u3cmos18100kpa {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

// Sensor registers.
constexpr uint16_t kReset = 0x0103, kStream = 0x0100, kHold = 0x0104;
constexpr uint16_t kLineLength = 0x0342, kLongLine = 0x300C, kLines = 0x3012, kFrameLength = 0x0340;
constexpr uint16_t kGain = 0x305E, kControl = 0x301A, kBlack = 0x301E, kReadMode = 0x3040;
constexpr uint16_t kVariant = 0x3064;
constexpr uint16_t kControlHeld = 0x0010, kControlRun = 0x001E;

constexpr uint16_t kChipId = 0x1820, kSensorId = 0x0050;
constexpr uint32_t kSensorIdTimeoutMs = 1000;
constexpr HRESULT kSensorIdTimeout = static_cast<HRESULT>(0x8007001Fu);
constexpr uint64_t kFastLinkBits = 0x0C00000000000040ull;
// The FPGA versions of the later boards, whose clocks and line lengths
// differ.
constexpr uint16_t kLaterFrom = 0x0501, kLaterTo = 0x0FFF;
constexpr uint32_t kStartLine = 9000, kOtherLine = 9000, kLongestLine = 30000;
// The smallest window the sensor reads.
constexpr int32_t kMinWidth = 360, kMinHeight = 320;

constexpr BoardChipCheck kOpenCheck = [] {
  BoardChipCheck c;
  c.reg = 0xFFFF;
  c.id = kChipId;
  c.sleepBeforeMs = 100;
  c.timeoutMs = 2000;
  return c;
}();

constexpr RegRow kPllRows[] = {{0x0306, 100}, {0x0302, 1}, {0x030A, 1}, {0x0308, 12}, {kHold, 0}, Pause(30)};

// Base line lengths by speed (rows) and resolution; 0 at speed 3,
// resolution 0 stands for 7000 with wide samples, else 5400.
constexpr uint32_t kBaseLines[4][3] = {{19200, 16000, 12800}, {10800, 8000, 8400}, {7200, 5200, 6000}, {0, 4000, 4800}};
// USB 2.0 lengths of the earlier boards: 8-bit samples, wide ones twice.
constexpr uint32_t kSlowLines[4][3] = {
    {40000, 20000, 10000}, {30000, 18000, 9000}, {25000, 14000, 7000}, {20000, 10000, 5000}};
constexpr uint32_t kSlowWide[4][3] = {
    {65000, 40000, 20000}, {60000, 36000, 18000}, {50000, 28000, 14000}, {40000, 20000, 10000}};
// The USB 2.0 stretch of the later boards by resolution, in tenths.
constexpr uint32_t kSlowStretch[3] = {58, 36, 14};
// The sensor's read mode by resolution while skipping, and the bit that
// binning adds at the binned resolutions.
constexpr uint16_t kReadModes[3] = {0x4041, 0x60C3, 0x61C7};
constexpr uint16_t kBinnedReadBit = 0x0800;

constexpr UsbModelConsts Consts() {
  UsbModelConsts c = CmosBoardConsts();
  c.trailerBytes = 52;
  c.trailerParsed = false;
  return c;
}

class Camera : public CCmos, public PlUsb<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = Consts();

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CCmos(nullptr, 1, model, cfg, path, 4, 0), PlUsb<Camera>(model, cfg) {}

  uint8_t GetRegReadRequest() override { return 0x0C; }   // 164
  uint8_t GetRegWriteRequest() override { return 0x0D; }  // 165

  HRESULT SetRealtime(bool on) override { return bWriteReg(cmosreg::kRealtime, on ? 1 : 0); }  // 50

  HRESULT OpenUSB() override {
    HRESULT hr = OpenAndResetPort();
    if (hr < 0) return hr;
    bLegacyInit(3);
    host::SleepMs(30);
    if ((hr = ChipCheck(*this, kOpenCheck, "OpenUSB", true)) < 0) return hr;
    uint8_t byte = 0;
    if (VenReq({kIn, 0x10, 0, 0}, &byte, 1, nullptr, true) < 0) byte = 0;
    boardVersion = byte;
    bReadReg(0xFEFF, &fpgaVersion);
    return S_OK;
  }

  // A still reads two frames and keeps the second: the first after the
  // switch is the sensor's last of the old mode.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    return UsbReadFrameStillSecond(*this, *this, kUsb, frame, width, height, abort);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override {  // 146
    if (version) *version = fpgaVersion;
    return S_OK;
  }

  // Lines of the line length at the clock of the link, board and variant; a
  // count past 16 bits doubles the line for this exposure only.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    bWriteSensor(kFrameLength, static_cast<uint16_t>(windowHeight_ + 100));
    double factor = variant_ ? 267 : 534;
    if (!FastLink()) factor *= fpgaVersion < kLaterFrom ? 0.25 : 0.5;
    const double quotient = lineLength_ ? time * factor / lineLength_ + 0.5 : 0;
    uint64_t lines = quotient < 18446744073709551616.0 ? static_cast<uint64_t>(quotient) : 0;
    if (lines > 0xFFFFFFFFu) lines = 0;
    uint32_t line = lineLength_;
    while (lines > 0xFFFF) {
      lines >>= 1;
      line <<= 1;
    }
    if (line != writtenLine_) {
      bWriteSensor(kLongLine, static_cast<uint16_t>(line));
      writtenLine_ = line;
    }
    return bWriteSensor(kLines, static_cast<uint16_t>(lines));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    uint32_t b = gain * 11u / 10u + 30u;
    if (Pl().resolution != 0) b /= 2;
    const uint32_t divisor = b < 200 ? 100 : b < 300 ? 200 : b < 400 ? 300 : 400;
    const uint32_t low = b < 200 ? 9 : b < 300 ? 10 : b < 400 ? 14 : 122;
    const RegRow rows[] = {{kHold, 0x0100}, {kGain, static_cast<uint16_t>(b * 64 / divisor * 128 + low)}, {kHold, 0}};
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }

  // The speed's line length.
  HRESULT SetSpeed(uint16_t level) override {  // 16
    lineLength_ = LineFor(level);
    writtenLine_ = lineLength_;
    bWriteSensor(kHold, 0x0100);
    bWriteSensor(kLineLength, static_cast<uint16_t>(lineLength_));
    return bWriteSensor(kHold, 0);
  }
  using PlUsb<Camera>::SetSpeed;

  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(cmosreg::kBitDepth, Pl().IsHighBitDepth() ? 1 : 0);
    Pl().SetSpeed(Pl().speed, true);
  }

  // Corners on 4 columns and even rows, at least 360 x 320, grown away from
  // the nearer edge; all zero is the whole frame.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (!rect) return E_POINTER;
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Pl().resolution);
    const int32_t fw = row ? row->width : 0, fh = row ? row->height : 0;
    RECT r = *rect;
    if (r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0) {
      *rect = {0, 0, fw, fh};
      return S_OK;
    }
    if (r.top % 2) --r.top;
    if (r.bottom % 2) ++r.bottom;
    r.left = r.left / 4 * 4;
    if (r.right % 4) r.right = r.right / 4 * 4 + 4;
    if (r.right - r.left < kMinWidth || (r.left == 0 && r.right == 0)) {
      if (fw - r.right > r.left)
        r.right = r.left + kMinWidth;
      else
        r.left = r.right - kMinWidth;
    }
    if (r.bottom - r.top < kMinHeight) {
      if (fh - r.bottom > r.top)
        r.bottom = r.top + kMinHeight;
      else
        r.top = r.bottom - kMinHeight;
    }
    *rect = r;
    return S_OK;
  }

  // The board's mode and the sensor's read mode, without the window.
  HRESULT SetBinSkipMode(int32_t) override {  // 31
    const uint32_t res = Pl().resolution;
    if (res < 3) bWriteReg(board1820::kReadoutMode, static_cast<uint16_t>(res));
    return bWriteSensor(kReadMode, ReadMode());
  }

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    HRESULT hr = bWriteSensor(kControl, kControlHeld);
    if (hr < 0) return hr;
    const bool wide = Pl().IsHighBitDepth();
    if ((hr = bWriteSensor(kBlack, wide ? level : static_cast<uint16_t>(level << 4))) < 0) return hr;
    if ((hr = bWriteSensor(kControl, kControlRun)) < 0) return hr;
    return S_OK;
  }

  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    return sensor4912::ReadTemperature(
        [this](uint16_t reg, uint16_t value) { return bWriteSensor(reg, value); },
        [this](uint16_t reg, uint16_t* word) { return ReadSensorWord(*this, reg, word); }, temperature);
  }

  // 156: the rectangle (all zero: the resolution's whole frame) with its x
  // counted from the right edge.
  HRESULT WriteRoi(const RECT* rect) override {
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Pl().resolution);
    const int32_t fw = row ? row->width : 0, fh = row ? row->height : 0;
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, fw, fh);
    return SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                     static_cast<uint16_t>(fw - r.right), static_cast<uint16_t>(r.top));
  }

  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = WaitForSensor();
    if (hr < 0) return hr;
    uint16_t word = 0;
    variant_ = ReadSensorWord(*this, kVariant, &word) >= 0 && (word & 0x2000) != 0;
    if ((hr = SetPll()) < 0) return hr;
    if ((hr = bWriteReg(cmosreg::kBitDepth, Pl().IsHighBitDepth() ? 1 : 0)) < 0) return hr;
    if ((hr = RunProgram(*this, Program(T::kSensor, E::kStops, sensor4912::kStart))) < 0) return hr;
    WriteModeTable();
    if ((hr = bWriteSensor(kControl, kControlHeld)) < 0) return hr;
    SetExpoTime(1000);
    host::SleepMs(10);
    if ((hr = bWriteSensor(kControl, kControlRun)) < 0) return hr;
    host::SleepMs(300);
    if (!FastLink()) host::SleepMs(500);
    return IspSetup(4, 4);
  }

  HRESULT Standby() override {
    bWriteSensor(kStream, 0);
    host::SleepMs(20);
    bLegacyInit(0);
    host::SleepMs(10);
    return S_OK;
  }

  // The sensor from its reset in the still's mode (or the preview's on the
  // way back), with the exposure and gain again.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    Pl().resolution = still_.Target(Pl().resolution, res, entering);
    host::SleepMs(10);
    bWriteSensor(kReset, 0x0100);
    host::SleepMs(30);
    SetPll();
    bWriteReg(cmosreg::kBitDepth, Pl().IsHighBitDepth() ? 1 : 0);
    RunProgram(*this, Program(T::kSensor, E::kStops, sensor4912::kStart));
    WriteModeTable();
    bWriteSensor(kControl, kControlHeld);
    SetExpoTime(1000);
    host::SleepMs(10);
    bWriteSensor(kControl, kControlRun);
    LOG_DEBUG("%s", "CallExpoProcTime");
    Pl().ExpoProcTime(true);
    Pl().CallExpoProcGain();
    host::SleepMs(200);
    return S_OK;
  }

 private:
  PlBase& Pl() { return *this; }
  bool FastLink() { return (Cam::model ? Cam::model->flag : 0) & kFastLinkBits; }
  bool LaterBoard() { return fpgaVersion >= kLaterFrom && fpgaVersion <= kLaterTo; }

  // The line length of speed `level` at the current resolution.
  uint32_t LineFor(uint32_t level) {
    const uint32_t res = Pl().resolution;
    const bool wide = Pl().IsHighBitDepth(), fast = FastLink();
    const bool known = level < 4 && res < 3;
    if (!LaterBoard() && !fast) return known ? (wide ? kSlowWide : kSlowLines)[level][res] : kOtherLine;
    uint32_t line = !known ? kOtherLine : kBaseLines[level][res] ? kBaseLines[level][res] : wide ? 7000 : 5400;
    if (LaterBoard() && !fast) {
      if (res < 3) line = line * kSlowStretch[res] / 10;
      if (line > kLongestLine) line = kLongestLine;
    }
    return variant_ ? line : line * 2;
  }

  HRESULT SetPll() {
    bWriteSensor(kStream, 0);
    bWriteSensor(kHold, 0x0100);
    const bool fast = FastLink();
    if (LaterBoard()) {
      bWriteSensor(0x0304, 6);
      bWriteSensor(0x0300, fast ? 6 : 12);
    } else {
      bWriteSensor(0x0304, fast ? 6 : 24);
      bWriteSensor(0x0300, 6);
    }
    return RunProgram(*this, Program(T::kSensor, E::kStops, kPllRows));
  }

  uint16_t ReadMode() {
    const uint32_t res = Pl().resolution;
    if (res == 0 || res > 2) return kReadModes[0];
    return static_cast<uint16_t>(kReadModes[res] | (Pl().skip == 0 ? kBinnedReadBit : 0));
  }

  // The window of w x h at x from the right, y, read k rows and columns a
  // pixel, 4 columns and 8 rows larger than the board's crop; then the
  // speed (and the exposure) again.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    windowHeight_ = h;
    const uint32_t res = Pl().resolution;
    const uint32_t k = res == 1 ? 2 : res == 2 ? 4 : 1;
    const uint32_t trim = k == 1 ? 3 : k == 2 ? 5 : 9, rows = k == 1 ? 7 : k == 2 ? 13 : 25;
    const RegRow window[] = {{kHold, 0x0100},
                             {0x0344, static_cast<uint16_t>(k * x)},
                             {0x0348, static_cast<uint16_t>(k * (w + x) + trim)},
                             {0x0346, static_cast<uint16_t>(k * y)},
                             {0x034A, static_cast<uint16_t>(k * (h + y) + rows)},
                             {0x034C, static_cast<uint16_t>(w + 4)},
                             {0x034E, static_cast<uint16_t>(h + 8)}};
    RunProgram(*this, Program(T::kSensor, E::kQuiet, window));
    bWriteReg(board1820::kCropWidth, static_cast<uint16_t>(w / 4));
    bWriteReg(board1820::kCropHeight, h);
    bWriteReg(board1820::kCropLeft, 0);
    bWriteReg(board1820::kCropTop, 2);
    bWriteSensor(kHold, 0);
    return Pl().SetSpeed(Pl().speed, true);
  }

  // The board's mode and the resolution's whole window, then the sensor's
  // read mode; the last write's result.
  HRESULT WriteModeTable() {
    const uint32_t res = Pl().resolution;
    if (res < 3) bWriteReg(board1820::kReadoutMode, static_cast<uint16_t>(res));
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Pl().resolution);
    SetWindow(static_cast<uint16_t>(row ? row->width : 0), static_cast<uint16_t>(row ? row->height : 0), 0, 0);
    return bWriteSensor(kReadMode, ReadMode());
  }

  // Sensor register 0 read every 100 ms until it names the sensor; after 1 s
  // the time-out trace and 0x8007001F.
  HRESULT WaitForSensor() {
    const uint32_t start = host::TickCountMs();
    for (;;) {
      host::SleepMs(100);
      uint16_t id = 0;
      const bool read = ReadSensorWord(*this, 0, &id) >= 0;
      if (read && id == kSensorId) return S_OK;
      if (host::TickCountMs() - start > kSensorIdTimeoutMs) {
        LOG_ERROR("%s: chipid timeout, chipid = 0x%04hx", "InitSensor", id);
        return kSensorIdTimeout;
      }
    }
  }

  uint32_t lineLength_ = kStartLine, writtenLine_ = kStartLine;
  bool variant_ = true;
  uint16_t windowHeight_ = 3684;
  StillReturn still_;
};

}  // namespace

ICam* NewU3cmos18100kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group19::u3cmos18100kpa
