#include "models/common/open_bridge_camera.h"

#include <iterator>

#include "models/board/c2630_board.h"
#include "models/c2630/c2630_usb_camera.h"
#include "models/common/c2630_board_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/c2630_board_writes.h"

namespace vantrel {
namespace {

namespace ob = openbridge;
using T = ProgramTarget;
using E = ProgramEnd;

// At each start-up the sensor's tables, the speed again, the chip's timing
// record and the stream on; the line length by speed; the exposure as frame
// length and shutter start in the sensor's hold; the gain in steps of 0.3
// dB; the stop as the sensor's reset. It writes every operation itself and
// has no sample width to switch.
class OpenBridgeRules : public C2630BoardWrites {
 public:
  // The board sets its bridge up and identifies the sensor at its open.
  OpenBridgeRules(C2630Board& board, const OpenBridgeSensor& s) : C2630BoardWrites(board), s_(s), line_(s.initialLine) {
    board.SetUpAtOpen(s.bridge, s.chip);
  }

  bool WriteExposure(Board&, uint32_t micros, const SensorState&, HRESULT* hr) override {
    const uint32_t lines = ExposureLines(micros, s_.clockMHz, line_);
    // No exposure at all keeps the frame's own shutter, as one line does.
    const FrameShutter fs = ApplyShutterRule(lines, s_.frameLines, s_.shutter);
    const RowList rows(RegRow{ob::kHold, 1}, Wide(ob::kFrameLength, fs.frameLength, 3, ob::kTopBits),
                       Wide(ob::kShutter, fs.shutter, 3, ob::kTopBits), RegRow{ob::kHold, 0});
    *hr = board_.Run(Program(T::kSensor, E::kStops, rows));
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = board_.WriteSensorWord(ob::kGain, GainCode(gain, kGainSteps03dB));
    return true;
  }

  // The exposure is not sent again: the caller re-applies it.
  bool WriteSpeed(Board&, uint16_t speed, const SensorState&, HRESULT* hr) override {
    line_ = s_.lineBySpeed[speed < std::size(s_.lineBySpeed) ? speed : 0];
    const RowList rows(RegRow{ob::kHold, 1}, Wide(ob::kLineLength, line_, 2), RegRow{ob::kHold, 0});
    *hr = board_.Run(Program(T::kSensor, E::kStops, rows));
    return true;
  }

  HRESULT Stop(Board&) override {
    board_.Run(Program(T::kSensor, E::kEach, s_.reset));
    return S_OK;
  }

 private:
  // The reset, the clocks, mode and output, the speed again (so that the
  // window takes its line), the window and the stream on. A failing table
  // ends the start-up with its result; the window's does not.
  HRESULT StartUp(const SensorState&) override {
    board_.Run(Program(T::kSensor, E::kEach, s_.reset));
    HRESULT hr = S_OK;
    for (const RowTable& t : s_.setup)
      if ((hr = board_.Run(Program(T::kSensor, E::kStops, t))) < 0) return hr;
    board_.Camera()->ReapplySpeed();
    SetWindow();
    return board_.Run(Program(T::kSensor, E::kStops, s_.streamOn));
  }
  // The chip's record with the current line; a failing pair ends the pairs
  // alone, and the format follows whatever they gave. The start-up goes on
  // whatever the format gives.
  void SetWindow() {
    Timing2630 t = s_.timing;
    t.lineLength = line_;
    t.hBlank = static_cast<uint16_t>(line_ - s_.lineMargin);
    c2630usb::WriteTiming(board_.Protocol(), t, true);
    board_.Protocol().Format(t.width, t.height);
  }

  const OpenBridgeSensor& s_;
  uint16_t line_;  // the speed's line length, in sensor clocks
};

}  // namespace

ICam* NewOpenBridgeCamera(const OpenBridgeSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return NewC2630BoardCamera(
      boards::kC2630, sensor.requestSlots,
      [&sensor](C2630Board& board) { return std::make_unique<OpenBridgeRules>(board, sensor); }, path, std::move(cfg),
      model);
}

}  // namespace vantrel
