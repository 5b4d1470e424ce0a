// U3CMOS12000KPA: the 4000 x 3000 four-mode sensor without I/O lines
// (u3cmos12000kpa.h), the generic USB camera holding the first-generation
// Sony board (its gate, 52 bytes after a frame) and a sensor of its own:
// its four readout modes take the place of a window, its line length
// follows a speed table by link, mode and sample width, its frame is fixed
// per mode, and a still of another mode reprograms the sensor between a
// stream stop and restart; no sensor description holds that.
#include <cstdint>
#include <memory>

#include "host/clock.h"
#include "models/board/sony_first_board.h"
#include "models/common/usb_camera.h"
#include "models/group17/factories.h"
#include "models/group17/u3cmos12000kpa.h"
#include "models/sensor/own_list_sensor.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {
namespace {

using namespace group17::u3cmos12000kpa;

constexpr SonyBoardSensor kBoard = {kOpen};

SonyFirstBoard& First(Board& board) { return static_cast<SonyFirstBoard&>(board); }

// Each register written by itself, only the last write of a setting its
// result; the start-up one sequence with the camera's speed inside it.
class U3cmos12000kpaSensor : public OwnListSensor {
 public:
  // Lines of the line length to the nearest (none, or past 32 bits, count as
  // one); the mode's frame, stretched to the lines and the shutter margin.
  bool WriteExposure(Board& board, uint32_t time, const SensorState& s, HRESULT* hr) override {
    const uint32_t l = line_;
    const uint64_t q = l ? (uint64_t{time} * kLineTicksPerUs + l / 2) / l : 0;
    const uint32_t lines = (q == 0 || q > 0xFFFFFFFFu) ? 1 : static_cast<uint32_t>(q);
    uint32_t frame = Mode(s) == kWideMode ? kWideFrame : kFrame;
    uint32_t shutter;
    if (lines < frame - kShutterMargin) {
      shutter = frame - lines;
    } else {
      frame = lines >= 0xFFFFFFFFu - kShutterMargin ? 0xFFFFFFFFu : lines + kShutterMargin;
      shutter = kShutterMargin;
    }
    SonyFirstBoard& first = First(board);
    first.WriteSensor8(reg::kShutterLow, shutter & 0xFF);
    first.WriteSensor8(reg::kShutterHigh, (shutter >> 8) & 0xFF);
    board.Write(reg::kFrameHigh, static_cast<uint16_t>(frame >> 16));
    *hr = board.Write(reg::kFrameLow, static_cast<uint16_t>(frame & 0xFFFF));
    return true;
  }

  // The code 2048 - 204800 / g in the two gain registers. A gain of 0 has
  // no code: refused before anything is written.
  bool WriteGain(Board& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    if (gain == 0) {
      *hr = E_INVALIDARG;
      return true;
    }
    const auto code = static_cast<uint16_t>(kGainBase - kGainScale / gain);
    SonyFirstBoard& first = First(board);
    first.WriteSensor8(reg::kGainLow, code & 0xFF);
    *hr = first.WriteSensor8(reg::kGainHigh, static_cast<uint8_t>(code >> 8));
    return true;
  }

  SensorRows SpeedRows(uint16_t level, const SensorState& s) override {
    line_ = SpeedLine(level, s);
    SensorRows rows;
    rows.Row(reg::kLineLength, static_cast<uint16_t>(line_));
    return rows;
  }

  bool Start(Board& board, uint32_t, const SensorState& s, HRESULT* hr) override {
    *hr = InitSensor(board, s);
    return true;
  }

  // The gate closed, then the sensor's control to stop.
  HRESULT Stop(Board& board) override {
    SonyFirstBoard& first = First(board);
    first.Gate(0);
    return first.WriteSensor8(reg::kControl, kStopControl);
  }

  // A still of another mode: the stream stopped, the sensor programmed for
  // the still's mode (and back for the live one after it), the gain again,
  // the FIFO reset, 100 ms; the stream always started again, and that
  // start's result is the switch's.
  bool StillBegins(Board&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(Board& board, const SensorState& s) override {
    SonyFirstBoard& first = First(board);
    first.LegacyStep(0);
    InitSensor(board, s);
    first.Camera().GainAgain();
    first.Cam().bFifoReset();
    host::SleepMs(100);
    return first.LegacyStep(3);
  }

 private:
  static uint8_t Mode(const SensorState& s) { return static_cast<uint8_t>(s.resolution); }

  static uint32_t SpeedLine(uint16_t level, const SensorState& s) {
    const uint8_t mode = Mode(s);
    if (s.usb3) {
      if (level > 3) return kOtherLevelLine;
      if (mode == kWideMode) return kSpeedLines.wide[level];
      return (mode == 0 ? kSpeedLines.full : kSpeedLines.other)[s.highBitDepth ? 1 : 0][level];
    }
    uint32_t v = kOtherLevelLine;
    if (level <= 3) v = mode == kWideMode ? kSpeedLines.slowWide[level] : kSpeedLines.slowOther[level];
    return s.highBitDepth ? 2 * v : v;
  }

  // The mode's sensor rows, then its board rows (each list ending at its
  // first failure; a mode past the last writes neither), 10 ms, the speed
  // again.
  static void WriteModeTable(SonyFirstBoard& board, const SensorState& s) {
    const uint8_t mode = Mode(s);
    if (mode < kModes) {
      const uint8_t* values = kModeSensorValues[mode == kWideMode ? 1 : 0];
      for (int i = 0; i < 4; ++i) {
        if (board.WriteSensor8(kModeSensorRegs[i], values[i]) < 0) break;
      }
      for (int i = 0; i < 6; ++i) {
        if (board.Write(reg::kModeRows[i], kModeBoardValues[mode][i]) < 0) break;
      }
    }
    host::SleepMs(10);
    board.Camera().ApplySpeed();
  }

  template <size_t N>
  static HRESULT SensorTable(SonyFirstBoard& board, const uint16_t (&table)[N]) {
    return board.Cam().bWriteSensor8Table(table, static_cast<uint16_t>(N));
  }

  static HRESULT InitSensor(Board& b, const SensorState& s) {
    SonyFirstBoard& board = First(b);
    host::SleepMs(50);
    board.Write(reg::kSensorMode, Mode(s) == kWideMode ? 1 : 0);
    host::SleepMs(10);
    WriteModeTable(board, s);
    host::SleepMs(10);
    board.Write(reg::kHighBitDepth, s.highBitDepth ? 1 : 0);
    HRESULT hr;
    if ((hr = SensorTable(board, kT1)) < 0 || (hr = SensorTable(board, kT2)) < 0 ||
        (hr = SensorTable(board, kT3)) < 0 || (hr = SensorTable(board, kT4)) < 0)
      return hr;
    if (s.triggerMode == 0) board.Gate(kFreeRun);
    return board.IspSetup(kIspBayer, kIspDemosaic);
  }

  uint32_t line_ = kInitialLineLength;
};

}  // namespace

ICam* CreateU3cmos12000kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  SonyFirstBoardForm form;
  form.frames = &group17::kFrames52;
  return NewUsbCamera(path, std::move(cfg), model,
                      {[form](CUsb& usb) { return NewSonyFirstBoard(usb, kBoard, form); },
                       [] { return std::make_unique<U3cmos12000kpaSensor>(); }});
}

}  // namespace vantrel
