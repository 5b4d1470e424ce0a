// UCMOS03100KPE's camera: the generic camera on the CMOS transport, holding
// the CMOS board that only carries the frames (a new speed waits for the
// next frame's window) and a sensor of its own, because its 8-bit registers
// hold its window, read mode, pixel clock and blanking and its exposure is
// counted in rows whose length follows the blanking and the window's width,
// which no description of the CMOS board's sensor holds.
#include "models/group19/ucmos03100kpe.h"

#include <algorithm>

#include "base/trace.h"
#include "host/clock.h"
#include "models/board/cmos_board.h"
#include "models/boards/cmos_boards.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/common/cmos_camera.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/cmos_sensor.h"

namespace vantrel::group19::ucmos03100kpe {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

// Sensor registers.
constexpr uint16_t kRowStart = 1, kColumnStart = 2, kRows = 3, kColumns = 4;
constexpr uint16_t kHorizontalBlank = 5, kVerticalBlank = 6, kClock = 0x0A, kRestart = 0x0B;
constexpr uint16_t kRowMode = 0x22, kColumnMode = 0x23;
constexpr uint16_t kGains[4] = {0x2B, 0x2C, 0x2D, 0x2E};

constexpr RegRow kStart[] = {{kClock, 0x8000}, {sensor2048x8::kReset, 1},
                             Pause(10),        {sensor2048x8::kReset, 0},
                             Pause(10),        {0x01, 0x15},
                             {0x02, 0x21},     {0x20, 0},
                             {0x1E, 0x8040},   {0x4E, 0x30},
                             {0x49, 0}};

// A resolution's whole frame as the still switch writes it, with its
// blanking and width.
struct StillWindow {
  RegRow rows[7];
  uint16_t horizontal, vertical, width;
};
constexpr StillWindow kStillWindows[] = {
    {{{1, 20}, {2, 32}, {3, 1535}, {4, 2047}, {kRowMode, 0}, {kColumnMode, 0}, {kClock, 0x8002}}, 899, 100, 2048},
    {{{1, 20}, {2, 32}, {3, 1535}, {4, 2047}, {kRowMode, 0x11}, {kColumnMode, 0x11}, {kClock, 0x8002}}, 349, 150, 1024},
    {{{1, 22}, {2, 36}, {3, 1529}, {4, 2039}, {kRowMode, 0x22}, {kColumnMode, 0x22}, {kClock, 0x8002}}, 349, 150, 680}};

// A window of the host's: the sensor reads `scale` rows and columns a pixel
// from its corner.
struct WindowRule {
  uint16_t scale, rowStart, columnStart, mode;
};
constexpr WindowRule kWindows[] = {{1, 20, 32, 0}, {2, 20, 32, 0x11}, {3, 22, 36, 0x22}};

// The pixel clock and blanking by speed: horizontal and vertical at
// resolution 0, then at the binned resolutions.
struct SpeedTiming {
  uint16_t clock, horizontal0, vertical0, horizontal, vertical;
};
constexpr SpeedTiming kSpeeds[] = {{0x8002, 899, 100, 349, 150}, {0x8001, 1299, 150, 449, 200},
                                   {0x8001, 899, 100, 349, 150}, {0x8000, 1299, 200, 549, 250},
                                   {0x8000, 899, 100, 449, 200}, {0x8000, 142, 25, 142, 25}};

class WindowSensor : public CmosBoardWrites {
 public:
  explicit WindowSensor(CmosLogicBoard& board) : CmosBoardWrites(board) {}

  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    *hr = WriteExpoLines(micros, s.resolution, s.speed);
    return true;
  }

  bool WriteGain(Board&, uint16_t percent, const SensorState&, HRESULT* hr) override {
    const uint16_t value = sensor2048x8::GainValue(percent);
    const RegRow rows[] = {{kGains[0], value}, {kGains[1], value}, {kGains[2], value}, {kGains[3], value}};
    *hr = board_.Run(Program(T::kSensor, E::kStops, rows));
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    sensor2048x8::NormalizeRoi(rect, s.resolution);
    return true;
  }

  // The rectangle (all zero: the resolution's whole frame) as the sensor's
  // window, then the speed's clock and blanking, then the exposure again.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    const uint32_t res = SensorResolution(s);
    const WindowRule& k = kWindows[res];
    const auto w = static_cast<uint16_t>(r.right - r.left), h = static_cast<uint16_t>(r.bottom - r.top);
    const RegRow rows[] = {{kRowStart, static_cast<uint16_t>(k.scale * r.top + k.rowStart)},
                           {kColumnStart, static_cast<uint16_t>(k.scale * r.left + k.columnStart)},
                           {kRows, static_cast<uint16_t>(k.scale * h - 1)},
                           {kColumns, static_cast<uint16_t>(k.scale * w - 1)},
                           {kRowMode, k.mode},
                           {kColumnMode, k.mode}};
    board_.Run(Program(T::kSensor, E::kQuiet, rows));
    const SpeedTiming& t = kSpeeds[std::min<uint32_t>(s.speed, 5)];
    board_.WriteSensorWord(kClock, t.clock);
    const uint16_t horizontal = res == 0 ? t.horizontal0 : t.horizontal;
    board_.WriteSensorWord(kHorizontalBlank, horizontal);
    board_.WriteSensorWord(kVerticalBlank, res == 0 ? t.vertical0 : t.vertical);
    blanking_ = horizontal;
    width_ = w;
    LOG_DEBUG("%s", "CallExpoProcTime");
    *hr = board_.Camera()->ExposureAgain();
    return true;
  }

  // The start program (a failure ends the start-up), then the stored window
  // written again.
  bool Start(Board&, uint32_t, const SensorState&, HRESULT* hr) override {
    *hr = board_.Run(Program(T::kSensor, E::kStops, kStart));
    if (*hr < 0) return true;
    board_.Usb().RewriteRoi();
    *hr = S_OK;
    return true;
  }
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }

  HRESULT Stop(Board&) override { return board_.WriteSensorWord(sensor2048x8::kReset, 1); }

  // Entering writes the resolution's whole frame and the exposure at speed
  // 0's timing at once; leaving (the camera object names the still's
  // resolution again) goes back to the preview's and leaves its window to
  // the next frame.
  bool StillBegins(Board&, bool entering, const SensorState&) override {
    entering_ = entering;
    return true;
  }
  HRESULT StillSteps(Board&, const SensorState& s) override {
    host::SleepMs(10);
    if (entering_) {
      WriteStillWindow(s);
      host::SleepMs(5);
      uint32_t time = 0;
      if (board_.Camera()->Pipeline8Exposure(&time)) WriteExpoLines(time, s.resolution, 0);
      board_.WriteSensorWord(kRestart, 1);
    } else {
      board_.Usb().roiChanged = 1;
    }
    host::SleepMs(20);
    return S_OK;
  }

 private:
  // The resolution index, the last of the sensor's three beyond them.
  static uint32_t SensorResolution(const SensorState& s) { return std::min<uint32_t>(s.resolution, 2); }

  HRESULT WriteExpoLines(uint32_t micros, uint32_t res, uint32_t speed) {
    const uint32_t row = sensor2048x8::RowLength(res, blanking_, width_, speed);
    return board_.WriteSensorWord(sensor2048x8::kExposureLines, HeldLines(micros, sensor2048x8::kClocksPerUs, row));
  }

  // The whole frame's rows one by one (a failure ends them), then the
  // blanking; the result of the last write.
  HRESULT WriteStillWindow(const SensorState& s) {
    const StillWindow& w = kStillWindows[SensorResolution(s)];
    for (const RegRow& row : w.rows) {
      if (board_.WriteSensorWord(row.reg, row.value) < 0) break;
    }
    board_.WriteSensorWord(kHorizontalBlank, w.horizontal);
    const HRESULT hr = board_.WriteSensorWord(kVerticalBlank, w.vertical);
    blanking_ = w.horizontal;
    width_ = w.width;
    return hr;
  }

  bool entering_ = false;
  uint16_t blanking_ = 0, width_ = 0;
};

}  // namespace

ICam* NewUcmos03100kpe(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewCmosBoardCamera(
      boards::kCmosSensorWindow, [](CmosLogicBoard& board) { return std::make_unique<WindowSensor>(board); }, path,
      std::move(cfg), model);
}

}  // namespace vantrel::group19::ucmos03100kpe
