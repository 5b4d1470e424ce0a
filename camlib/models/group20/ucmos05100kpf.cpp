// UCMOS05100KPF's camera. A class of its own on the CMOS family: the speed
// programs the sensor's PLL, the exposure's line is twice the mode's line
// part plus the window's width, and the bin/skip mode changes the read mode
// and line part at once, so no description of the family's boards holds it.
#include "models/group20/ucmos05100kpf.h"

#include <algorithm>

#include "base/trace.h"
#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/cmos/read_step_roi.h"
#include "models/cmos/sensor_5100_rules.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/common/model_entry.h"
#include "models/common/register_program.h"
#include "models/common/sensor_2048_8bit.h"
#include "models/common/sensor_rules.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"

namespace vantrel::group20::ucmos05100kpf {
namespace {

// Sensor registers.
using namespace sensor5100;
constexpr uint16_t kLinePart = 0x05, kLineFixed = 0x06, kLinesHigh = 0x08, kLines = 0x09, kRestart = 0x0B;
constexpr uint16_t kReset = 0x0D;
constexpr uint16_t kLineFixedValue = 48;

// By speed 0 to 6 (the last for any other): the PLL's multiplier and
// divider, and the clocks a microsecond the exposure counts (24 x M / P / 2).
struct Pll {
  uint16_t multiplier, divider;
  uint32_t clocksPerUs;
};
constexpr Pll kPlls[7] = {{24, 12, 24}, {20, 8, 30}, {24, 9, 32}, {24, 8, 36}, {20, 6, 40}, {28, 8, 42}, {16, 4, 48}};

// A resolution's mode: the sensor reads `scale` rows and columns a pixel
// from (rowStart, columnStart); the line part and read mode binned (bin/skip
// mode 0) and skipped.
struct Mode {
  uint16_t scale, rowStart, columnStart;
  uint16_t part[2];  // binned, skipped
  uint16_t read[2];
};
constexpr Mode kModes[3] = {
    {1, 54, 16, {468, 468}, {0, 0}}, {2, 66, 32, {1860, 640}, {0x11, 1}}, {4, 66, 32, {1680, 500}, {0x33, 3}}};

// The start: the reset pulse, the start's PLL, 0x49; the first failure ends
// it.
constexpr RegRow kStart[] = {{kReset, 1},
                             Pause(30),
                             {kReset, 0},
                             Pause(30),
                             {kPllControl, 0x0051},
                             {kPllMultiplier, 0x1001},
                             {kPllDivider, 3},
                             Pause(30),
                             {kPllControl, 0x0053},
                             Pause(10),
                             {0x49, 0}};
constexpr RegRow kStop[] = {{kReset, 1}, Pause(10), {kReset, 0}};

// The top of the colour gains' upper range.
constexpr uint32_t kGainTop = 119;

class Camera : public CCmos, public PlUsb<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CCmos(nullptr, 2, model, cfg, path, 4, 0), PlUsb<Camera>(model, cfg) {}

  HRESULT OpenUSB() override { return bOpenUSB(true, true); }
  // The board has no real-time switch.
  HRESULT SetRealtime(bool) override { return E_NOTIMPL; }  // 50

  HRESULT SetExpoTime(uint32_t time) override { return WriteExpoLines(time, Pl().speed); }  // 13

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, GainRows(gain, kGainTop)));
  }

  using PlUsb<Camera>::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    return WritePll(kPlls[std::min<uint16_t>(level, 6)]);
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiOnReadStep(rect, Pl().resolution);
    return S_OK;
  }

  // The new mode's read and line part at once, the exposure again.
  HRESULT SetBinSkipMode(int32_t mode) override {  // 31
    const Mode& m = kModes[Res()];
    const uint32_t skipped = mode != 0 ? 1 : 0;
    part_ = m.part[skipped];
    bWriteSensor(kRowMode, m.read[skipped]);
    bWriteSensor(kColumnMode, m.read[skipped]);
    bWriteSensor(kLinePart, static_cast<uint16_t>(part_));
    LOG_DEBUG("%s", "CallExpoProcTime");
    return Pl().ExpoProcTime(true);
  }

  // 156: the rectangle (all zero: the resolution's whole frame) as the
  // sensor's window with the mode's read and line part; the exposure again.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WindowOrWholeFrame(rect, Cam::model, Pl().resolution);
    const Mode& m = kModes[Res()];
    const auto w = static_cast<uint16_t>(r.right - r.left), h = static_cast<uint16_t>(r.bottom - r.top);
    const uint16_t read = m.read[Skipped()];
    auto rows = WindowRows(m.scale, m.rowStart, m.columnStart, static_cast<uint32_t>(r.left),
                           static_cast<uint32_t>(r.top), w, h, read);
    rows.Add(RegRow{kLinePart, static_cast<uint16_t>(part_)});
    rows.Add(RegRow{kLineFixed, kLineFixedValue});
    RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
    width_ = w;
    LOG_DEBUG("%s", "CallExpoProcTime");
    return Pl().ExpoProcTime(true);
  }

  // The start's rows, the mode, the speed's PLL with its exposure.
  HRESULT SensorInit(uint32_t) override {
    const HRESULT hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, kStart));
    if (hr < 0) return hr;
    WriteModeTable();
    Pl().SetSpeed(Pl().speed, true);
    return S_OK;
  }

  HRESULT Standby() override {
    RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, kStop));
    return S_OK;
  }

  // The mode of the still's resolution, then entering speed 0's PLL and the
  // exposure at it; leaving (the camera object names the still's resolution
  // again) the preview's mode and its speed with its exposure. Then the
  // restart.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    Pl().resolution = still_.Target(Pl().resolution, res, entering);
    host::SleepMs(10);
    WriteModeTable();
    if (entering) {
      WritePll(kPlls[0]);
      uint32_t time = 0;
      if (sensor2048x8::Pipeline8ExpoTime(Pl(), &time)) WriteExpoLines(time, 0);
    } else {
      Pl().SetSpeed(Pl().speed, true);
    }
    return bWriteSensor(kRestart, 1);
  }

 private:
  PlBase& Pl() { return *this; }
  uint32_t Res() { return std::min<uint32_t>(Pl().resolution, 2); }
  uint32_t Skipped() { return Pl().skip != 0 ? 1 : 0; }

  HRESULT WritePll(const Pll& p) {
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, PllRows(p.multiplier, p.divider)));
  }

  HRESULT WriteExpoLines(uint32_t time, uint32_t speed) {
    bWriteSensor(kLinesHigh, 0);
    const int32_t line = 2 * part_ + width_;
    const uint32_t clocks = kPlls[std::min<uint32_t>(speed, 6)].clocksPerUs;
    return bWriteSensor(kLines, line > 0 ? HeldLines(time, clocks, static_cast<uint32_t>(line)) : uint16_t{0});
  }

  // The resolution's whole frame with the mode's read and line part.
  HRESULT WriteModeTable() {
    const Mode& m = kModes[Res()];
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Pl().resolution);
    const uint32_t w = row ? row->width : 0, h = row ? row->height : 0;
    const uint16_t read = m.read[Skipped()];
    part_ = m.part[Skipped()];
    auto rows = WindowRows(m.scale, m.rowStart, m.columnStart, 0, 0, w, h, read);
    rows.Add(RegRow{kLinePart, static_cast<uint16_t>(part_)});
    rows.Add(RegRow{kLineFixed, kLineFixedValue});
    const HRESULT hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
    width_ = static_cast<int32_t>(w);
    return hr;
  }

  int32_t part_ = 0, width_ = 0;
  StillReturn still_;
};

}  // namespace

ICam* NewUcmos05100kpf(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group20::ucmos05100kpf
