// The camera of the 2048 x 1536 colour sensor with 8-bit register numbers
// (cmos/sensor_2048_camera.h): the generic camera on the CMOS transport,
// holding the CMOS board that only carries the frames (a new speed waits
// for the next frame's window) and a sensor of its own, because its 8-bit
// registers hold its window, read mode, pixel clock and blanking and its
// exposure is counted in rows whose length follows the blanking and the
// window's width, which no description of the CMOS board's sensor holds.
#include "models/cmos/sensor_2048_camera.h"

#include <algorithm>

#include "base/trace.h"
#include "host/clock.h"
#include "models/board/cmos_board.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/common/cmos_camera.h"
#include "models/sensor/cmos_sensor.h"

namespace vantrel::sensor2048cam {

uint16_t GainValue(uint16_t percent) {
  const uint32_t q = percent * 15u / 100u;
  const uint32_t code = q >= 1 && q <= 63 ? q : q >= 64 && q <= 127 ? q / 2 + 64 : 15;
  return static_cast<uint16_t>(0x0100 + code);
}

}  // namespace vantrel::sensor2048cam

namespace vantrel {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;
using namespace sensor2048cam;

// Its exposure counts rows whose length follows the blanking and the
// window's width, which no CMOS sensor description holds.
class Sensor2048Rules : public CmosStillWrites {
 public:
  Sensor2048Rules(CmosLogicBoard& board, const Description& sensor) : CmosStillWrites(board), d_(sensor) {}

  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    *hr = WriteLines(micros, s.resolution, s.speed);
    return true;
  }

  bool WriteGain(Board&, uint16_t percent, const SensorState&, HRESULT* hr) override {
    const uint16_t value = GainValue(percent);
    const RegRow rows[] = {{kGains[0], value}, {kGains[1], value}, {kGains[2], value}, {kGains[3], value}};
    *hr = board_.Run(Program(T::kSensor, E::kStops, rows));
    return true;
  }

  // The column step's rule; the board's even region otherwise.
  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    if (!d_.columnStepRoi) return false;
    sensor2048x8::NormalizeRoi(rect, s.resolution);
    return true;
  }

  // The rectangle (all zero: the resolution's whole frame) as the sensor's
  // window, then the speed's clock and blanking; the exposure again.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    const uint32_t res = Res(s);
    const sensor2048cam::WindowRule& k = kWindows[res];
    const auto w = static_cast<uint16_t>(r.right - r.left), h = static_cast<uint16_t>(r.bottom - r.top);
    const RegRow rows[] = {{kRowStart, static_cast<uint16_t>(k.scale * r.top + k.rowStart)},
                           {kColumnStart, static_cast<uint16_t>(k.scale * r.left + k.columnStart)},
                           {kRows, static_cast<uint16_t>(k.scale * h - 1)},
                           {kColumns, static_cast<uint16_t>(k.scale * w - 1)},
                           {kRowMode, k.mode},
                           {kColumnMode, k.mode}};
    board_.Run(Program(T::kSensor, E::kQuiet, rows));
    const SpeedTiming& t = d_.speeds[std::min<uint32_t>(s.speed, 5)];
    board_.WriteSensorWord(kClock, t.clock);
    board_.WriteSensorWord(kHorizontalBlank, t.blank[res][0]);
    board_.WriteSensorWord(kVerticalBlank, t.blank[res][1]);
    if (d_.fifoResetAfterWindow) board_.Usb().bFifoReset();
    blanking_ = t.blank[res][0];
    width_ = w;
    LOG_DEBUG("%s", "CallExpoProcTime");
    *hr = board_.Camera()->ExposureAgain();
    return true;
  }

  // The mode is the new one already: the sensor started again in it and
  // its window written again.
  bool SwitchTriggerMode(Board&, const SensorState& s) override {
    if (!d_.trigger) return true;
    InitSensor(s);
    const HRESULT hr = board_.Usb().RewriteRoi();
    if (hr < 0) board_.Usb().triggerSwitchResult = hr;
    return true;
  }

  // The software pulse; nothing in the external mode (S_FALSE) or for no
  // frames.
  bool WriteTrigger(Board&, uint16_t count, const SensorState& s, HRESULT* hr) override {
    if (!d_.trigger) return false;
    *hr = Pulse(count, s);
    return true;
  }

  bool Start(Board&, uint32_t, const SensorState& s, HRESULT* hr) override {
    *hr = InitSensor(s);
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
  // the next frame. Without still windows the switch leaves the sensor and
  // the resolution as they are.
  StillResolution StillTakes() const override {
    return d_.stillSwitch ? StillResolution::kStillThenPreview : StillResolution::kKept;
  }
  HRESULT StillSteps(Board&, const SensorState& s) override {
    if (!d_.stillSwitch) return S_OK;
    host::SleepMs(10);
    if (entering_) {
      WriteStillWindow(s);
      host::SleepMs(5);
      uint32_t time = 0;
      if (board_.Camera()->Pipeline8Exposure(&time)) WriteLines(time, s.resolution, 0);
      board_.WriteSensorWord(kRestart, 1);
    } else {
      board_.Usb().roiChanged = 1;
    }
    host::SleepMs(20);
    return S_OK;
  }

 private:
  // The sensor's three modes, by resolution.
  uint32_t Modes() const override { return 3; }
  uint32_t Res(const SensorState& s) const { return ModeIndex(s); }

  HRESULT WriteLines(uint32_t micros, uint32_t res, uint32_t speed) {
    const uint32_t row = sensor2048x8::RowLength(res, blanking_, width_, speed);
    return board_.WriteSensorWord(sensor2048x8::kExposureLines, HeldLines(micros, sensor2048x8::kClocksPerUs, row));
  }

  HRESULT Pulse(uint16_t count, const SensorState& s) {
    if (s.triggerMode == 2) return S_FALSE;
    if (count == 0) return S_OK;
    HRESULT hr = board_.WriteSensorWord(kPulse, 0);
    if (hr < 0) return hr;
    host::SleepMs(1);
    if ((hr = board_.WriteSensorWord(kPulse, 2)) < 0) return hr;
    if ((hr = board_.WriteSensorWord(kRestart, 1)) < 0) return hr;
    return S_OK;
  }

  // The clock, the reset pulse, the window's origin and the read modes, one
  // by one: a failure ends it.
  HRESULT InitSensor(const SensorState& s) {
    const RegRow rows[] = {{kClock, 0x8000},   {sensor2048x8::kReset, 1}, vantrel::Pause(10), {sensor2048x8::kReset, 0},
                           vantrel::Pause(10), {kRowStart, 21},           {kColumnStart, 33}, {0x20, 0}};
    HRESULT hr = board_.Run(Program(T::kSensor, E::kStops, rows));
    if (hr < 0) return hr;
    hr = board_.WriteSensorWord(kReadMode, d_.trigger && s.triggerMode != 0 ? kTriggerMode : kVideoMode);
    if (hr < 0 && d_.startStopsAtEveryRow) return hr;
    hr = board_.WriteSensorWord(0x4E, 48);
    if (hr < 0 && d_.startStopsAtEveryRow) return hr;
    return board_.WriteSensorWord(0x49, 0);
  }

  // The whole frame's rows one by one (a failure ends them), then the
  // blanking; the result of the last write.
  HRESULT WriteStillWindow(const SensorState& s) {
    const StillWindow& w = d_.stills[Res(s)];
    for (const RegRow& row : w.rows) {
      if (board_.WriteSensorWord(row.reg, row.value) < 0) break;
    }
    board_.WriteSensorWord(kHorizontalBlank, w.horizontal);
    const HRESULT hr = board_.WriteSensorWord(kVerticalBlank, w.vertical);
    blanking_ = w.horizontal;
    width_ = w.width;
    return hr;
  }

  const Description& d_;
  uint16_t blanking_ = 0, width_ = 0;
};

}  // namespace

ICam* NewSensor2048Camera(const sensor2048cam::Description& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return NewCmosBoardCamera(
      sensor.board ? *sensor.board : boards::kCmosUsb2SensorWindow,
      [&sensor](CmosLogicBoard& board) { return std::make_unique<Sensor2048Rules>(board, sensor); }, path,
      std::move(cfg), model);
}

}  // namespace vantrel
