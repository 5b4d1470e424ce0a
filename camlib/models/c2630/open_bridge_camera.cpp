// The camera of the C2630 family whose bridge is set up at the open
// (open_bridge_sensor.h): the transport opened without start steps, the
// set-up step, the bridge's set-up and the sensor's identifier before any
// start; at each start-up the sensor's tables, the speed again, the chip's
// timing record and the stream on; the line length by speed in the sensor;
// the exposure as frame length and shutter start in the sensor's hold; the
// gain in steps of 0.3 dB; the stop as the sensor's reset. Its own class
// because its open does what the family's other cameras do at each start
// (their start-ups poll the identifier again), so none of their hooks
// holds it. Compiled once; a model is its description.
#include <cstdint>
#include <iterator>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/c2630/c2630.h"
#include "models/c2630/c2630_requests.h"
#include "models/c2630/c2630_usb_camera.h"
#include "models/c2630/open_bridge_sensor.h"
#include "models/core/plain_open.h"
#include "models/core/sensor_rules.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace ob = openbridge;
using T = ProgramTarget;
using E = ProgramEnd;

// The board settles for this long before and after its set-up step.
constexpr uint32_t kSetupSettleMs = 20;

class OpenBridgeCamera : public C2630UsbCamera {
 public:
  OpenBridgeCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const OpenBridgeSensor& s)
      : C2630UsbCamera(model, cfg, path, s.requestSlots), s_(s), line_(s.initialLine) {}

  // The set-up step's result is not looked at; a failing bridge request or
  // an identifier that never shows ends the open.
  HRESULT OpenUSB() override {  // PlBase 1
    HRESULT hr = PlainOpen(*this);
    if (hr < 0) return hr;
    host::SleepMs(kSetupSettleMs);
    bLegacyInit(c2630req::kSetupStep);
    host::SleepMs(kSetupSettleMs);
    if ((hr = WriteBridge(Program(T::kBoard, E::kStops, s_.bridge))) < 0) return hr;
    uint16_t last = 0;
    if (WaitForChipId(s_.chip, false, &last)) return S_OK;
    TraceChipTimeout(s_.chip, "OpenUSB", last);
    return kChipIdTimeout;
  }

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint32_t lines = ExposureLines(micros, s_.clockMHz, line_);
    // No exposure at all keeps the frame's own shutter, as one line does.
    const FrameShutter fs = ApplyShutterRule(lines, s_.frameLines, s_.shutter);
    const RowList rows(RegRow{ob::kHold, 1}, Wide(ob::kFrameLength, fs.frameLength, 3, ob::kTopBits),
                       Wide(ob::kShutter, fs.shutter, 3, ob::kTopBits), RegRow{ob::kHold, 0});
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return bWriteSensor(ob::kGain, GainCode(gain, kGainSteps03dB));
  }

  // The exposure is not sent again: the caller re-applies it.
  HRESULT SetSpeed(uint16_t speed) override {  // 16
    line_ = s_.lineBySpeed[speed < std::size(s_.lineBySpeed) ? speed : 0];
    const RowList rows(RegRow{ob::kHold, 1}, Wide(ob::kLineLength, line_, 2), RegRow{ob::kHold, 0});
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }
  using PlBase::SetSpeed;

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }  // ICam 194, after the pipeline's first step

  HRESULT Standby() override {  // ICam 195
    RunProgram(*this, Program(T::kSensor, E::kEach, s_.reset));
    return S_OK;
  }

 private:
  // The reset, the clocks, mode and output, the speed again (so that the
  // window takes its line), the window and the stream on. A failing table
  // ends the start-up with its result; the window's does not.
  HRESULT InitSensor() {
    RunProgram(*this, Program(T::kSensor, E::kEach, s_.reset));
    HRESULT hr = S_OK;
    for (const RowTable& t : s_.setup)
      if ((hr = RunProgram(*this, Program(T::kSensor, E::kStops, t))) < 0) return hr;
    PlBase::SetSpeed(PlBase::speed, true);
    SetWindow();
    return RunProgram(*this, Program(T::kSensor, E::kStops, s_.streamOn));
  }

  // The chip's record with the current line; a failing pair ends the pairs
  // alone, and the format follows whatever they gave. The start-up goes on
  // whatever the format gives.
  void SetWindow() {
    Timing2630 t = s_.timing;
    t.lineLength = line_;
    t.hBlank = static_cast<uint16_t>(line_ - s_.lineMargin);
    WriteTiming2630(t, true);
    Set2630Format(t.width, t.height);
  }

  const OpenBridgeSensor& s_;
  uint16_t line_;  // the speed's line length, in sensor clocks
};

}  // namespace

ICam* NewOpenBridgeCamera(const OpenBridgeSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<OpenBridgeCamera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
