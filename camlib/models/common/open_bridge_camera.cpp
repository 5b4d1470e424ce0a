#include "models/common/open_bridge_camera.h"

#include <iterator>

#include "models/board/c2630_board.h"
#include "models/c2630/c2630_usb_camera.h"
#include "models/cmos/cmos.h"
#include "models/common/usb_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/sensor.h"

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
class OpenBridgeRules : public Sensor {
 public:
  OpenBridgeRules(C2630Board& board, const OpenBridgeSensor& s) : board_(board), s_(s), line_(s.initialLine) {}

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }
  SensorRows SpeedRows(uint16_t, const SensorState&) override { return {}; }
  bool SwitchDepth(Board&, const SensorState&) override { return true; }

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
    *hr = board_.WriteSensor(ob::kGain, GainCode(gain, kGainSteps03dB));
    return true;
  }

  // The exposure is not sent again: the caller re-applies it.
  bool WriteSpeed(Board&, uint16_t speed, const SensorState&, HRESULT* hr) override {
    line_ = s_.lineBySpeed[speed < std::size(s_.lineBySpeed) ? speed : 0];
    const RowList rows(RegRow{ob::kHold, 1}, Wide(ob::kLineLength, line_, 2), RegRow{ob::kHold, 0});
    *hr = board_.Run(Program(T::kSensor, E::kStops, rows));
    return true;
  }

  // The reset, then the clocks, mode and output: a failing table ends the
  // start-up with its result.
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState&) override {
    board_.Run(Program(T::kSensor, E::kEach, s_.reset));
    HRESULT hr = S_OK;
    for (const RowTable& t : s_.setup)
      if ((hr = board_.Run(Program(T::kSensor, E::kStops, t))) < 0) return hr;
    return S_OK;
  }
  // After the speed (so that the window takes its line), the window, then
  // the stream on, whose result is the start-up's; the window's is not.
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override {
    SetWindow();
    return board_.Run(Program(T::kSensor, E::kStops, s_.streamOn));
  }

  HRESULT Stop(Board&) override {
    board_.Run(Program(T::kSensor, E::kEach, s_.reset));
    return S_OK;
  }

 private:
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

  C2630Board& board_;
  const OpenBridgeSensor& s_;
  uint16_t line_;  // the speed's line length, in sensor clocks
};

}  // namespace

ICam* NewOpenBridgeCamera(const OpenBridgeSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  const UsbCameraParts parts = BoardThenSensor(
      [&sensor](CUsb& usb) {
        CCmos& cmos = static_cast<CCmos&>(usb);
        auto board = std::make_unique<C2630Board>(cmos, cmos, boards::kC2630, sensor.requestSlots);
        board->SetUpAtOpen(sensor.bridge, sensor.chip);
        return board;
      },
      [&sensor](C2630Board& board) { return std::make_unique<OpenBridgeRules>(board, sensor); });
  return NewCmosUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
