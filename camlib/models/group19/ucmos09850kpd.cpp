// UCMOS09850KPD's camera. A class of its own on CCmos: the sensor keeps its
// window, output size, line and frame lengths in its own registers, and the
// line length follows the window's width as well as the speed, so a new
// speed or bin/skip mode is only marked here and reaches the sensor with the
// window that the next frame's preparation writes. No description of the
// family holds that.
#include "models/group19/ucmos09850kpd.h"

#include <algorithm>

#include "base/trace.h"
#include "host/clock.h"
#include "models/c2630/bridge_sensor_rules.h"
#include "models/cmos/sensor_window_camera.h"
#include "models/common/register_program.h"
#include "usb/impl_usb.h"
#include "usb/venreq.h"

namespace vantrel::group19::ucmos09850kpd {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

// Sensor registers.
constexpr uint16_t kHold = 0x0104;  // 0x0100 while a window or the gains are written
constexpr uint16_t kXStart = 0x0344, kXEnd = 0x0348, kYStart = 0x0346, kYEnd = 0x034A;
constexpr uint16_t kOutputWidth = 0x034C, kOutputHeight = 0x034E;
constexpr uint16_t kReadMode = 0x3040, kRowMode = 0x3016;
constexpr uint16_t kLineLength = 0x300C, kFrameLength = 0x300A, kLines = 0x3012;
constexpr uint16_t kRestart = 0x301A, kRestartValue = 0x10DE;
constexpr uint16_t kGains[4] = {0x3056, 0x3058, 0x305A, 0x305C};
constexpr uint16_t kGainFactors[4] = {100, 115, 158, 100};  // percent of the gain each colour takes

constexpr uint32_t kClocksPerUs = 72;  // at every speed: the speed changes only the line length
constexpr uint16_t kStartLine = 7608;
// The sensor answers with 0x2C in the first byte of register 0.
constexpr uint8_t kSensorId = 0x2C;
constexpr uint32_t kPausedMisses = 5, kMissPauseMs = 30;
// The sensor's identifier poll has no end of its own; a camera whose sensor
// never answers would hang its start, so the start gives up after 2 s.
constexpr uint32_t kSensorIdTimeoutMs = 2000;
constexpr HRESULT kSensorIdTimeout = static_cast<HRESULT>(0x8007001Fu);

constexpr RegRow kClock[] = {{0x0100, 0}, {kHold, 0x0100}, {0x0300, 4},  {0x0302, 1}, {0x0308, 8},
                             {0x030A, 1}, {0x0304, 4},     {0x0306, 48}, {kHold, 0},  Pause(20)};
constexpr RegRow kAnalogue[] = {{0x31AE, 0x0301}, {0x3064, 0x0805}, {0x3170, 0x0071}, {kRestart, kRestartValue}};

// A resolution's whole frame as the still switch writes it.
struct StillWindow {
  uint16_t xStart, xEnd, yStart, yEnd, readMode, width, height, line, frame;
};
constexpr StillWindow kStillWindows[] = {{72, 3655, 8, 2755, 0x0041, 3584, 2748, 10168, 2891},
                                         {80, 3661, 16, 2761, 0x00C3, 1792, 1374, 5584, 1600},
                                         {80, 3657, 12, 2741, 0x01C7, 896, 684, 2992, 900}};
// The binned resolutions' read mode while the bin/skip mode is 0, and their
// row mode then and otherwise.
constexpr uint16_t kBinnedReadBit = 0x0400, kRowBinned = 0x0222, kRowPlain = 0x0121;

// A window of w x h at (left, top): the sensor reads `scale` rows and
// columns a pixel from the corner, with the frame length h + frameBeyond.
struct WindowRule {
  uint16_t scale, xStart, xEndTrim, yStart, yEndTrim, readMode, frameBeyond;
};
constexpr WindowRule kWindows[] = {
    {1, 72, 1, 8, 1, 0x0041, 143}, {2, 80, 3, 16, 3, 0x00C3, 226}, {4, 80, 7, 12, 7, 0x01C7, 216}};
// The line length's base by speed (rows) and resolution (columns), to which
// twice the window's width is added.
constexpr uint16_t kLineBase[6][3] = {{3000, 2000, 1200}, {2500, 1800, 1000}, {2000, 1500, 800},
                                      {1500, 1200, 600},  {1000, 800, 400},   {440, 416, 208}};

class Camera : public SensorWindowCamera<Camera> {
 public:
  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path) : SensorWindowCamera(model, cfg, path) {}

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint16_t line = Binned() ? static_cast<uint16_t>(lineLength_ * 2) : lineLength_;
    return bWriteSensor(kLines, static_cast<uint16_t>(RowClockRows(time, kClocksPerUs, line)));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    RegRow rows[6] = {{kHold, 0x0100}, {}, {}, {}, {}, {kHold, 0}};
    for (int i = 0; i < 4; ++i) rows[i + 1] = {kGains[i], BandGainCode(uint32_t{gain} * kGainFactors[i] / 100u)};
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }

  // The family's: an even window.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  // A new mode reaches the sensor with the window before the next frame.
  HRESULT SetBinSkipMode(int32_t) override {  // 31
    roiChanged = 1;
    return S_OK;
  }

  // 156: the rectangle (all zero: the resolution's whole frame) as the
  // sensor's window, then the line length of the speed for its width.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WindowOf(rect);
    const uint32_t res = SensorResolution();
    const WindowRule& k = kWindows[res];
    const auto w = static_cast<uint16_t>(r.right - r.left), h = static_cast<uint16_t>(r.bottom - r.top);
    const auto left = static_cast<uint32_t>(r.left), top = static_cast<uint32_t>(r.top);
    const bool binned = res != 0 && Pl().skip == 0;
    const RegRow rows[] = {{kHold, 0x0100},
                           {kXStart, static_cast<uint16_t>(k.scale * left + k.xStart)},
                           {kXEnd, static_cast<uint16_t>(k.scale * (w + left) + k.xStart - k.xEndTrim)},
                           {kYStart, static_cast<uint16_t>(k.scale * top + k.yStart)},
                           {kYEnd, static_cast<uint16_t>(k.scale * (h + top) + k.yStart - k.yEndTrim)},
                           {kReadMode, static_cast<uint16_t>(k.readMode | (binned ? kBinnedReadBit : 0))},
                           {kRowMode, binned ? kRowBinned : kRowPlain},
                           {0x0400, 0},
                           {0x0404, 0x0010},
                           {kOutputWidth, w},
                           {kOutputHeight, h},
                           {kFrameLength, static_cast<uint16_t>(h + k.frameBeyond)}};
    RunProgram(*this, Program(T::kSensor, E::kQuiet, rows));
    lineLength_ = LineFor(res, w, binned);
    bWriteSensor(kLineLength, lineLength_);
    bWriteSensor(kHold, 0);
    LOG_DEBUG("%s", "CallExpoProcTime");
    return Pl().ExpoProcTime(true);
  }

  // The speed's line length goes with the next frame's window.
  using CCmos::SetSpeed;
  HRESULT SetSpeed(uint16_t level, bool) override {
    DeferSpeed(level);
    return S_OK;
  }

  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = WaitForSensor();
    if (hr < 0 || (hr = RunProgram(*this, Program(T::kSensor, E::kStops, kClock))) < 0) return hr;
    if ((hr = RunProgram(*this, Program(T::kSensor, E::kStops, kAnalogue))) < 0) return hr;
    RewriteRoi();
    return S_OK;
  }

  // The sensor keeps streaming until the next start.
  HRESULT Standby() override { return S_OK; }

  // Entering writes the resolution's whole frame at once; leaving leaves
  // the preview's window to the next frame.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    SwitchForStill(res, entering);
    host::SleepMs(10);
    if (entering) {
      WriteStillWindow();
      host::SleepMs(5);
      LOG_DEBUG("%s", "CallExpoProcTime");
      Pl().ExpoProcTime(true);
    } else {
      roiChanged = 1;
    }
    host::SleepMs(30);
    return bWriteSensor(kRestart, kRestartValue);
  }

 private:
  bool Binned() { return Pl().resolution != 0 && Pl().skip == 0; }

  // The speed's line length for a window w wide, raised to what the
  // sensor's readout of that width needs.
  uint16_t LineFor(uint32_t res, uint16_t w, bool binned) {
    const uint32_t speed = std::min<uint32_t>(Pl().speed, 5);
    uint32_t line = 2u * w + kLineBase[speed][res];
    if (res == 0) {
      line = std::max({line, 1648u, w / 2u + 1134u});
    } else {
      line = std::max({line, binned ? 1132u : 1134u, w / 2u + (binned ? 1632u : 1648u)});
    }
    return static_cast<uint16_t>(line);
  }

  HRESULT WriteStillWindow() {
    const StillWindow& s = kStillWindows[SensorResolution()];
    const bool binned = Binned();
    const uint16_t readMode = static_cast<uint16_t>(s.readMode | (binned ? kBinnedReadBit : 0));
    const RegRow first[] = {{kHold, 0x0100},     {kXStart, s.xStart}, {kXEnd, s.xEnd},
                            {kYStart, s.yStart}, {kYEnd, s.yEnd},     {kReadMode, readMode}};
    RunProgram(*this, Program(T::kSensor, E::kStops, first));
    bWriteSensor(kRowMode, binned ? kRowBinned : kRowPlain);
    const RegRow second[] = {{0x0400, 0},
                             {0x0404, 0x0010},
                             {kOutputWidth, s.width},
                             {kOutputHeight, s.height},
                             {kLineLength, s.line},
                             {kFrameLength, s.frame},
                             {kHold, 0}};
    lineLength_ = s.line;
    return RunProgram(*this, Program(T::kSensor, E::kStops, second));
  }

  // Register 0 read until its first byte is the sensor's: 30 ms after each
  // of the first five misses, at once after that, until the time is out.
  HRESULT WaitForSensor() {
    const uint32_t start = host::TickCountMs();
    for (uint32_t misses = 0;; ++misses) {
      uint8_t reply[3] = {};
      const HRESULT hr = VenReq({kIn, GetRegReadRequest(), 0, 0}, reply, 3, nullptr, true);
      if (hr >= 0 && reply[0] == kSensorId) return S_OK;
      if (host::TickCountMs() - start > kSensorIdTimeoutMs) {
        LOG_ERROR("%s: chipid timeout, chipid = 0x%04hx", "InitSensor",
                  static_cast<uint16_t>(hr >= 0 ? reply[0] << 8 | reply[1] : 0));
        return kSensorIdTimeout;
      }
      if (misses < kPausedMisses) host::SleepMs(kMissPauseMs);
    }
  }

  uint16_t lineLength_ = kStartLine;
};

}  // namespace

ICam* NewUcmos09850kpd(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group19::ucmos09850kpd
