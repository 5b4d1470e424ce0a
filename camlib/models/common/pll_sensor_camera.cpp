#include "models/common/pll_sensor_camera.h"

#include <algorithm>

#include "device/catalogue.h"
#include "host/clock.h"
#include "models/board/cmos_board.h"
#include "models/common/cmos_camera.h"
#include "models/core/bridge_sensor_rules.h"
#include "models/sensor/cmos_sensor.h"

namespace vantrel {
namespace {

using pllsensor::kControl, pllsensor::kHold, pllsensor::kLineLength, pllsensor::kLines, pllsensor::kStream,
    pllsensor::kStreamOn;

// A sensor of its own: its speed changes the PLL multiplier with the stream
// off, its exposure writes the line it holds again when the count doubles
// it, its bin/skip switch rewrites window and line inside the sensor's hold
// and its still switch reruns the clock, the line and the window. The CMOS
// board's sensor description (sensor/cmos_sensor.h) holds none of its
// operations: that sensor starts whole inside the board's bring-up, where
// this one starts around the camera's speed and asks the board's revision
// after it; it writes a three-byte shutter with the frame length, where
// this one writes one 16-bit count of a line it holds, less a fixed
// overhead; its gain is in steps a decade, not four colour codes in a hold;
// its speed is a line table, its readout switch a program, its stop the
// gate and a program, and it has no still steps, no window or line by link
// and no byte or rows after each frame. A description would need a field
// and a second body in the rule for each operation. Its long exposure is
// the doubled-line rule (DoubledLineOf).
class PllSensorRules : public CmosStillWrites {
 public:
  // Boards of revision 3 on send a byte after each frame; USB 2.0 frames of
  // some models more rows.
  PllSensorRules(CmosLogicBoard& board, const pllsensor::Description& sensor) : CmosStillWrites(board), d_(sensor) {
    board_.FrameExtra([this](uint32_t width) {
      const uint32_t rows = d_.usb2ExtraRows && !FastLink() ? (width == 1664 ? 4u : 2u) : 0u;
      return (extraByte_ ? 1u : 0u) + rows * width;
    });
  }

  uint32_t Modes() const override { return d_.resolutions; }

  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    *hr = WriteExpoLines(micros, s.speed);
    return true;
  }

  bool WriteGain(Board&, uint16_t percent, const SensorState&, HRESULT* hr) override {
    if (d_.monoGain) {
      *hr = board_.WriteSensorWord(d_.monoGain, BandGainCode(percent));
      return true;
    }
    RegRow rows[6] = {{kHold, 0x0100}, {}, {}, {}, {}, {kHold, 0}};
    for (int i = 0; i < 4; ++i)
      rows[i + 1] = {pllsensor::kGains[i], BandGainCode(uint32_t{percent} * pllsensor::kGainFactors[i] / 100u)};
    *hr = board_.Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
    return true;
  }

  // The speed's pixel clock, with the stream off while the PLL changes.
  bool WriteSpeed(Board&, uint16_t level, const SensorState&, HRESULT* hr) override {
    *hr = Clock(level < 4 ? pllsensor::kMultipliers[level] : 0, d_.speedFailureReturned);
    return true;
  }

  // Written at once with the stream off and the parameters held, then the
  // exposure again at the new line; the writes' results are not looked at.
  bool BinSkip(Board&, int32_t, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    board_.WriteSensorWord(kStream, 0);
    board_.WriteSensorWord(kHold, 0x0100);
    WriteReadWindow(s);
    SetLineLength(s);
    board_.WriteSensorWord(kHold, 0);
    board_.WriteSensorWord(kStream, kStreamOn);
    *hr = board_.Camera()->ExposeAgain();
    return true;
  }

  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState& s) override {
    board_.WriteSensorWord(pllsensor::kReset, 0x0100);
    host::SleepMs(30);
    HRESULT hr = board_.Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, pllsensor::kStart));
    if (hr < 0) return hr;
    WriteReadWindow(s);
    SetLineLength(s);
    return board_.WriteSensorWord(kControl, pllsensor::kStartedControl);
  }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override {
    extraByte_ = board_.Usb().GetRevision() >= 3;
    return S_OK;
  }

  HRESULT Stop(Board&) override {
    board_.Usb().bLegacyInit(0);
    host::SleepMs(10);
    board_.WriteSensorWord(pllsensor::kReset, 0x0100);
    host::SleepMs(30);
    host::SleepMs(20);
    return S_OK;
  }

  // Still frames are read at speed 0's clock; leaving restores the
  // preview's speed (and its exposure with it).
  HRESULT StillSteps(Board&, const SensorState& s) override {
    host::SleepMs(10);
    SetLineLength(s);
    CameraSide& camera = *board_.Camera();
    if (entering_) {
      Clock(pllsensor::kMultipliers[0], d_.speedFailureReturned);
      uint32_t time = 0;
      if (camera.Pipeline8Exposure(&time)) WriteExpoLines(time, 0);
    } else {
      camera.ReapplySpeed();
    }
    WriteReadWindow(s);
    host::SleepMs(30);
    return board_.WriteSensorWord(kControl, pllsensor::kRestartControl);
  }

 private:
  bool FastLink() {
    const CamModel* model = board_.Usb().model;
    return (model ? model->flag : 0) & pllsensor::kFastLinkBits;
  }

  // The stream off (where strict, its failure ends the change), the
  // multiplier (0: none), 20 ms, the stream on: its failure returned where
  // `checked`, else 30 ms.
  HRESULT Clock(uint16_t multiplier, bool checked) {
    const HRESULT off = board_.WriteSensorWord(kStream, 0);
    if (d_.strictClock && off < 0) return off;
    if (multiplier) board_.WriteSensorWord(pllsensor::kMultiplier, multiplier);
    host::SleepMs(20);
    const HRESULT hr = board_.WriteSensorWord(kStream, kStreamOn);
    if (checked && hr < 0) return hr;
    host::SleepMs(30);
    return S_OK;
  }

  // `time` in lines at speed `speed`'s clock; a line other than the one the
  // sensor holds is written first.
  HRESULT WriteExpoLines(uint32_t time, uint32_t speed) {
    DoubledLineCount l = pllsensor::LinesOf(time, pllsensor::kClockMHz[std::min<uint32_t>(speed, 3)], line_);
    if (d_.strictClock && l.lines < 1) l.lines = 1;
    if (d_.stretchKept) {
      if (l.line != line_) {
        line_ = l.line;
        board_.WriteSensorWord(kLineLength, static_cast<uint16_t>(l.line));
      }
    } else if (l.line != written_) {
      board_.WriteSensorWord(kLineLength, static_cast<uint16_t>(l.line));
      written_ = l.line;
    }
    return board_.WriteSensorWord(kLines, static_cast<uint16_t>(l.lines));
  }

  // The line length of the resolution, link and bin/skip mode. The sensor
  // holds it from now on, so a long exposure's doubled line is written
  // again after it.
  HRESULT SetLineLength(const SensorState& s) {
    line_ = d_.line(s.resolution, FastLink(), s.skip != 0);
    written_ = line_;
    return board_.WriteSensorWord(kLineLength, static_cast<uint16_t>(line_));
  }

  HRESULT WriteReadWindow(const SensorState& s) {
    const uint32_t res = ModeIndex(s);
    const pllsensor::WindowRows w = pllsensor::RowsOf(d_.windows[FastLink() ? 1 : 0][res], res != 0 && s.skip == 0);
    return board_.Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, w.rows));
  }

  const pllsensor::Description& d_;
  uint32_t line_ = pllsensor::kStartLine, written_ = pllsensor::kStartLine;
  bool extraByte_ = false;
};

}  // namespace

ICam* NewPllSensorCamera(const pllsensor::Description& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  return NewCmosBoardCamera(
      boards::kCmosPortReset,
      [&sensor](CmosLogicBoard& board) { return std::make_unique<PllSensorRules>(board, sensor); }, path,
      std::move(cfg), model);
}

}  // namespace vantrel
