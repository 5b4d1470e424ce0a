/*
 * Runs triggers by pairing the sensor's readout switch with the board's burst count and a software
 * pulse. The count is set before the pulse, because one pulse releases the whole burst. StartStep
 * sends its own pulse list, while Trigger goes through SoftwarePulse, which first looks at the
 * chosen source and mode.
 */
#include "models/board/cooled_1600_io_board.h"

#include "device/caps.h"
#include "host/clock.h"
#include "models/board/board_io_trigger.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {
namespace {

constexpr uint16_t kBurst = ioboard::kTriggerCount, kPulse = ioboard::kSoftwarePulse;
constexpr uint8_t kSoftwareSource = 5;
// The start step's dummy exposure and the frames one pulse gives.
constexpr uint32_t kStartStepMicros = 50;
constexpr uint16_t kStartStepFrames = 2;

}  // namespace

bool Cooled1600IoBoard::LoopTrigger() { return (Caps(0) & devcap::kLoopTrigger) != 0; }

HRESULT Cooled1600IoBoard::StartStep() {
  CSonyCmos& usb = Usb();
  if (usb.triggerMode) {
    HRESULT hr = Camera().SensorTrigger(1);
    if (hr < 0) return hr;
    Io().WriteTriggerSource(kSoftwareSource);
    Camera().Expose(kStartStepMicros);
    BulkList pulse(kBoardTarget);
    pulse.B(kBurst, kStartStepFrames).B(kPulse, 0).B(kPulse, 1).B(kPulse, 0);
    if ((hr = SendBulk(usb, pulse)) < 0) return hr;
    host::SleepMs(20);
    // The dummy burst changed only the register, so reg03 still holds the count to put back.
    usb.bWriteReg(kBurst, Io().reg03);
    Camera().ResendExposure();
    if ((hr = Io().SetTriggerSource(Io().triggerSource)) < 0) return hr;
  }
  return Flush();
}

void Cooled1600IoBoard::SwitchTrigger(uint8_t) {
  boardio::SwitchSensorTriggerMode(
      Usb(), Io(), Camera(), [this](uint8_t on) { Camera().SensorTrigger(on); }, true);
}

HRESULT Cooled1600IoBoard::Trigger(uint16_t count) {
  CameraSide& camera = Camera();
  HRESULT hr;
  if (count == 0xFFFF) {
    // Without the loop trigger, endless running is the sensor's trigger readout switched off, and
    // no pulse is sent.
    if (!LoopTrigger()) return camera.SensorTrigger(0);
    if ((hr = Usb().bWriteReg(kBurst, 0xFFFF)) < 0) return hr;
    return SoftwarePulse();
  }
  if (count == 0) {
    // Stopped and re-armed; the first failure is the result.
    HRESULT first = Usb().Pause(true);
    host::SleepMs(10);
    // Later steps run even after a failure, so the stream paused above is resumed whatever the
    // sensor answered.
    const auto keep = [&first](HRESULT r) {
      if (first >= 0 && r < 0) first = r;
    };
    keep(camera.SensorTrigger(0));
    keep(Io().SetIoReg03(1));
    host::SleepMs(1);
    keep(camera.SensorTrigger(1));
    host::SleepMs(1);
    keep(Flush());
    keep(Usb().Pause(false));
    host::SleepMs(10);
    return first < 0 ? first : S_OK;
  }
  if ((hr = Io().SetIoReg03(count)) < 0) return hr;
  return SoftwarePulse();
}

HRESULT Cooled1600IoBoard::SoftwarePulse() {
  // With another source the count stays set and S_OK comes back without a pulse: source 1 in mode
  // 1 sends nothing, while mode 2 with a nonzero triggerParam pulses whatever the source.
  if (Io().triggerSource != kSoftwareSource && !(Usb().triggerMode == 2 && Usb().triggerParam)) return S_OK;
  BulkList list(kBoardTarget);
  list.B(kPulse, 0).B(kPulse, 1).B(kPulse, 0);
  return SendBulk(Usb(), list);
}

}  // namespace vantrel
