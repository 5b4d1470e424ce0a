#include "models/common/half_line_camera.h"

#include <algorithm>

#include "device/catalogue.h"
#include "host/clock.h"
#include "models/board/cmos_board.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/common/cmos_camera.h"
#include "models/sensor/cmos_sensor.h"

namespace vantrel {
namespace {

// A sensor of its own: its speed changes the clock multiplier with the
// stream held, its exposure counts lines of twice the line it holds and
// writes that line again when the count doubles it, and its still switch
// reruns the clock, the line and the window. The CMOS board's sensor
// description (sensor/cmos_sensor.h) holds none of its operations: that
// sensor starts whole inside the board's bring-up, where this one starts
// around the camera's speed and asks the board's revision after it; it
// writes a three-byte shutter with the frame length, where this one writes
// one 16-bit count of a line it holds; its speed is a line table, its stop
// the gate and a program, and it has no still steps, no window by link and
// no byte after each frame. A description would need a field and a second
// body in the rule for each operation. Its gain is the banded gain rule
// (BandedGainCode) and its long exposure the doubled-line rule
// (DoubledLineOf).
class HalfLineCmosSensor : public CmosStillWrites {
 public:
  HalfLineCmosSensor(CmosLogicBoard& board, const halfline::Description& sensor) : CmosStillWrites(board), d_(sensor) {
    board_.FrameExtra(
        [this](uint32_t width) { return (extraByte_ ? 1u : 0u) + d_.extraRows(width, FastLink()) * width; });
  }

  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    *hr = WriteExpoLines(micros, s.speed);
    return true;
  }

  bool WriteGain(Board&, uint16_t percent, const SensorState&, HRESULT* hr) override {
    *hr = board_.WriteSensorWord(halfline::kGain, halfline::GainCode(percent));
    return true;
  }

  bool WriteSpeed(Board&, uint16_t level, const SensorState&, HRESULT* hr) override {
    *hr = Clock(halfline::kMultipliers[std::min<uint32_t>(level, 2)]);
    return true;
  }

  // The start-up rows, the window and the line; after the camera's speed,
  // whether the board's revision sends a byte after each frame.
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState& s) override {
    const HRESULT hr = board_.Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, d_.start));
    if (hr < 0) return hr;
    SetWindow(s.resolution);
    SetLineLength(s.resolution);
    return S_OK;
  }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override {
    if (d_.extraByte) extraByte_ = board_.Usb().GetRevision() >= 3;
    return S_OK;
  }

  HRESULT Stop(Board&) override {
    board_.Usb().bLegacyInit(0);
    host::SleepMs(10);
    board_.WriteSensorWord(halfline::kControl, halfline::kStandby);
    host::SleepMs(20);
    return S_OK;
  }

  // Still frames are read at speed 0's clock; leaving restores the
  // preview's speed with its exposure.
  HRESULT StillSteps(Board&, const SensorState& s) override {
    host::SleepMs(10);
    SetLineLength(s.resolution);
    CameraSide& camera = *board_.Camera();
    if (entering_) {
      Clock(halfline::kMultipliers[0]);
      host::SleepMs(5);
      uint32_t time = 0;
      if (camera.Pipeline8Exposure(&time)) WriteExpoLines(time, 0);
    } else {
      camera.ReapplySpeed();
    }
    SetWindow(s.resolution);
    host::SleepMs(20);
    return S_OK;
  }

 private:
  bool FastLink() {
    const CamModel* model = board_.Usb().model;
    return (model ? model->flag : 0) & halfline::kFastLinkBits;
  }

  // The stream held, the multiplier, the stream running: its result.
  HRESULT Clock(uint16_t multiplier) {
    board_.WriteSensorWord(halfline::kControl, halfline::kHeld);
    host::SleepMs(100);
    board_.WriteSensorWord(halfline::kMultiplier, multiplier);
    host::SleepMs(100);
    return board_.WriteSensorWord(halfline::kControl, halfline::kRunning);
  }

  // `time` in lines of L2 (twice the sensor's line) at speed `speed`'s
  // clock, rounded; a count past 16 bits halves the lines and doubles L2,
  // which the sensor is then given.
  HRESULT WriteExpoLines(uint32_t time, uint32_t speed) {
    const uint64_t line = line_;
    uint64_t lines = line ? (uint64_t{time} * halfline::kClocks[std::min<uint32_t>(speed, 2)] + line / 2) / line : 0;
    if (lines > 0xFFFFFFFFull) lines = 0;
    const DoubledLineCount c = DoubledLineOf(static_cast<uint32_t>(lines), line_);
    if (c.line != written_) {
      written_ = c.line;
      board_.WriteSensorWord(halfline::kLineLength, static_cast<uint16_t>(c.line / 2));
    }
    return board_.WriteSensorWord(halfline::kLines, static_cast<uint16_t>(c.lines));
  }

  // The line length of the link and resolution. The sensor holds it from
  // now on, so a long exposure's doubled line is written again after it.
  HRESULT SetLineLength(uint32_t res) {
    const uint16_t value = FastLink() ? 1150 : res == 0 ? 3000 : res == 1 ? 1500 : 2500;
    line_ = written_ = 2u * value;
    return board_.WriteSensorWord(halfline::kLineLength, value);
  }

  HRESULT SetWindow(uint32_t res) {
    const halfline::Window& w = d_.windows[res != 0 ? 1 : 0];
    const uint16_t y1 = FastLink() ? w.y1Fast : w.y1Usb2;
    const RegRow rows[] = {{0x30A2, w.increment}, {0x30A6, w.increment}, {0x3004, w.x0},
                           {0x3008, w.x1},        {0x3002, w.y0},        {0x3006, y1},
                           {0x300A, w.frame},     {0x3040, 0},           {halfline::kControl, halfline::kWindowed},
                           vantrel::Pause(10)};
    return board_.Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  const halfline::Description& d_;
  uint32_t line_ = halfline::kStartLine, written_ = halfline::kStartLine;
  bool extraByte_ = false;
};

}  // namespace

ICam* NewHalfLineCamera(const halfline::Description& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                        const CamModel* model) {
  return NewCmosBoardCamera(
      boards::kCmosPortReset,
      [&sensor](CmosLogicBoard& board) { return std::make_unique<HalfLineCmosSensor>(board, sensor); }, path,
      std::move(cfg), model);
}

}  // namespace vantrel
