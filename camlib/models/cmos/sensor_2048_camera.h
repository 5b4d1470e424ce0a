// The cameras of the 2048 x 1536 colour sensor with 8-bit register numbers
// whose board opens with the transport's legacy start steps and interface
// choice: the sensor holds its window, read mode, pixel clock and blanking,
// the exposure is counted in rows whose length follows the blanking and the
// window's width, and a new speed reaches the sensor with the window the
// next frame's preparation writes. A model is a description: its clock and
// blanking by speed and resolution, its still windows (none: the still
// leaves the sensor as it is), whether its board's FIFO is reset after a
// window, whether it takes a trigger, how it rounds a region. The camera
// reads it as
// Sensor2048Camera<description>.
#pragma once

#include <algorithm>
#include <cstdint>

#include "base/trace.h"
#include "device/cam_types.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "usb/pl_usb.h"

namespace vantrel {

namespace sensor2048cam {

// Sensor registers.
inline constexpr uint16_t kRowStart = 1, kColumnStart = 2, kRows = 3, kColumns = 4;
inline constexpr uint16_t kHorizontalBlank = 5, kVerticalBlank = 6, kPulse = 7, kClock = 0x0A, kRestart = 0x0B;
inline constexpr uint16_t kReadMode = 0x1E, kRowMode = 0x22, kColumnMode = 0x23;
inline constexpr uint16_t kGains[4] = {0x2B, 0x2C, 0x2D, 0x2E};
// The read mode in video and in a trigger mode.
inline constexpr uint16_t kVideoMode = 0x8040, kTriggerMode = 0x8740;

// The speed's pixel clock and the blanking {horizontal, vertical} by
// resolution.
struct SpeedTiming {
  uint16_t clock;
  uint16_t blank[3][2];
};
// A resolution's whole frame as the still switch writes it (its rows one by
// one), with its blanking and the width the row length counts.
struct StillWindow {
  RegRow rows[7];
  uint16_t horizontal, vertical, width;
};
struct Description {
  const SpeedTiming* speeds;  // speeds 0 to 5
  // The still switch writes the still windows of resolutions 0 to 2 (none:
  // it leaves the sensor as it is).
  bool stillSwitch;
  const StillWindow* stills;
  bool fifoResetAfterWindow;
  bool trigger;  // the read mode by the trigger mode, the software pulse
  // The region's columns on the resolution's read step (else an even
  // region).
  bool columnStepRoi;
  // The read mode and the two rows after it belong to the start's program:
  // a failure among them ends the start too (else only the last one's
  // result counts).
  bool startStopsAtEveryRow = false;
};

// A window of the host's: the sensor reads `scale` rows and columns a pixel
// from its corner.
struct WindowRule {
  uint16_t scale, rowStart, columnStart, mode;
};
inline constexpr WindowRule kWindows[] = {{1, 20, 32, 0}, {2, 20, 32, 0x11}, {3, 22, 36, 0x22}};

// The gain as q = percent x 15 / 100: q from 1 to 63, q / 2 + 64 from 64 to
// 127, else unity (15); 0x100 + the code to the four colours.
uint16_t GainValue(uint16_t percent);

}  // namespace sensor2048cam

template <const sensor2048cam::Description& D>
class Sensor2048Camera : public CCmos, public PlUsb<Sensor2048Camera<D>> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  Sensor2048Camera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CCmos(nullptr, 2, model, cfg, path, 4, 0), PlUsb<Sensor2048Camera<D>>(model, cfg) {}

  HRESULT OpenUSB() override { return bOpenUSB(true, true); }
  // The board has no real-time switch.
  HRESULT SetRealtime(bool) override { return E_NOTIMPL; }  // 50

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    return WriteLines(time, Pl().speed);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t value = sensor2048cam::GainValue(gain);
    const RegRow rows[] = {{sensor2048cam::kGains[0], value},
                           {sensor2048cam::kGains[1], value},
                           {sensor2048cam::kGains[2], value},
                           {sensor2048cam::kGains[3], value}};
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  // The mode argument is the one before: the new one is stored already.
  void SetTriggerMode() override {  // 22
    if (!D.trigger) return;
    InitSensor();
    const HRESULT hr = RewriteRoi();
    if (hr < 0) triggerSwitchResult = hr;
  }

  // The software pulse; nothing in the external mode (S_FALSE) or for no
  // frames.
  HRESULT Trigger(uint16_t count) override {  // 23
    if (!D.trigger) return CCmos::Trigger(count);
    if (triggerMode == 2) return S_FALSE;
    if (count == 0) return S_OK;
    HRESULT hr = bWriteSensor(sensor2048cam::kPulse, 0);
    if (hr < 0) return hr;
    host::SleepMs(1);
    if ((hr = bWriteSensor(sensor2048cam::kPulse, 2)) < 0) return hr;
    if ((hr = bWriteSensor(sensor2048cam::kRestart, 1)) < 0) return hr;
    return S_OK;
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (D.columnStepRoi) {
      sensor2048x8::NormalizeRoi(rect, Pl().resolution);
      return S_OK;
    }
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  // 156: the rectangle (all zero: the resolution's whole frame) as the
  // sensor's window, then the speed's clock and blanking; the exposure again.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WindowOrWholeFrame(rect, Cam::model, Pl().resolution);
    const uint32_t res = Res();
    const sensor2048cam::WindowRule& k = sensor2048cam::kWindows[res];
    const auto w = static_cast<uint16_t>(r.right - r.left), h = static_cast<uint16_t>(r.bottom - r.top);
    const RegRow rows[] = {{sensor2048cam::kRowStart, static_cast<uint16_t>(k.scale * r.top + k.rowStart)},
                           {sensor2048cam::kColumnStart, static_cast<uint16_t>(k.scale * r.left + k.columnStart)},
                           {sensor2048cam::kRows, static_cast<uint16_t>(k.scale * h - 1)},
                           {sensor2048cam::kColumns, static_cast<uint16_t>(k.scale * w - 1)},
                           {sensor2048cam::kRowMode, k.mode},
                           {sensor2048cam::kColumnMode, k.mode}};
    RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kQuiet, rows));
    const sensor2048cam::SpeedTiming& s = D.speeds[std::min<uint32_t>(Pl().speed, 5)];
    bWriteSensor(sensor2048cam::kClock, s.clock);
    bWriteSensor(sensor2048cam::kHorizontalBlank, s.blank[res][0]);
    bWriteSensor(sensor2048cam::kVerticalBlank, s.blank[res][1]);
    if (D.fifoResetAfterWindow) bFifoReset();
    blanking_ = s.blank[res][0];
    width_ = w;
    LOG_DEBUG("%s", "CallExpoProcTime");
    return Pl().ExpoProcTime(true);
  }

  // A new speed is stored and goes to the sensor with the next frame's
  // window.
  using CCmos::SetSpeed;
  HRESULT SetSpeed(uint16_t level, bool force) override {
    if (!force && level == Pl().speed) return S_FALSE;
    Pl().speed = level;
    roiChanged = 1;
    return S_OK;
  }

  HRESULT SensorInit(uint32_t) override {
    const HRESULT hr = InitSensor();
    if (hr < 0) return hr;
    RewriteRoi();
    return S_OK;
  }

  HRESULT Standby() override { return sensor2048x8::Standby(*this); }

  // Entering writes the resolution's whole frame and the exposure at speed
  // 0's timing at once; leaving (the camera object names the still's
  // resolution again) goes back to the preview's and leaves its window to
  // the next frame.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    if (!D.stillSwitch) return S_OK;
    Pl().resolution = still_.Target(Pl().resolution, res, entering);
    host::SleepMs(10);
    if (entering) {
      WriteStillWindow();
      host::SleepMs(5);
      uint32_t time = 0;
      if (sensor2048x8::Pipeline8ExpoTime(Pl(), &time)) WriteLines(time, 0);
      bWriteSensor(sensor2048cam::kRestart, 1);
    } else {
      roiChanged = 1;
    }
    host::SleepMs(20);
    return S_OK;
  }

 private:
  PlBase& Pl() { return *this; }
  uint32_t Res() { return std::min<uint32_t>(Pl().resolution, 2); }

  HRESULT WriteLines(uint32_t time, uint32_t speed) {
    const uint32_t row = sensor2048x8::RowLength(Pl().resolution, blanking_, width_, speed);
    return bWriteSensor(sensor2048x8::kExposureLines, HeldLines(time, sensor2048x8::kClocksPerUs, row));
  }

  // The clock, the reset pulse, the window's origin and the read modes, one
  // by one: a failure ends it.
  HRESULT InitSensor() {
    const RegRow rows[] = {{sensor2048cam::kClock, 0x8000},
                           {sensor2048x8::kReset, 1},
                           vantrel::Pause(10),
                           {sensor2048x8::kReset, 0},
                           vantrel::Pause(10),
                           {sensor2048cam::kRowStart, 21},
                           {sensor2048cam::kColumnStart, 33},
                           {0x20, 0}};
    HRESULT hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
    if (hr < 0) return hr;
    hr = bWriteSensor(sensor2048cam::kReadMode,
                      D.trigger && triggerMode != 0 ? sensor2048cam::kTriggerMode : sensor2048cam::kVideoMode);
    if (hr < 0 && D.startStopsAtEveryRow) return hr;
    hr = bWriteSensor(0x4E, 48);
    if (hr < 0 && D.startStopsAtEveryRow) return hr;
    return bWriteSensor(0x49, 0);
  }

  // The whole frame's rows one by one (a failure ends them), then the
  // blanking; the result of the last write.
  HRESULT WriteStillWindow() {
    const sensor2048cam::StillWindow& s = D.stills[Res()];
    for (const RegRow& row : s.rows) {
      if (bWriteSensor(row.reg, row.value) < 0) break;
    }
    bWriteSensor(sensor2048cam::kHorizontalBlank, s.horizontal);
    const HRESULT hr = bWriteSensor(sensor2048cam::kVerticalBlank, s.vertical);
    blanking_ = s.horizontal;
    width_ = s.width;
    return hr;
  }

  uint16_t blanking_ = 0, width_ = 0;
  StillReturn still_;
};

}  // namespace vantrel
