/*
 * Finishes a start-up by arming the recorded trigger mode through the sensor's SetTrigger override
 * and flushing the frame memory, with or without a priming frame first.
 */
#include "models/sensor/io_sensor_rows.h"

#include "host/clock.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"

namespace vantrel {

void IoLineSensor::ArmStoredTrigger(const SensorState& s) {
  if (!s.triggerMode) return;
  SetTrigger(b_, 1);
  b_.Io().SetTriggerSource(b_.Io().triggerSource);
  host::SleepMs(5);
  b_.Cam().DdrFlush();
}

HRESULT IoLineSensor::PrimedStart(const SensorState& s, bool pulseAsList, bool streamReported) {
  constexpr uint8_t kSoftwareSource = 5;
  constexpr uint32_t kPrimingUs = 100;
  CSonyCmos& cam = b_.Cam();
  HRESULT hr;
  if (s.triggerMode) {
    if ((hr = SetTrigger(b_, 1)) < 0) return hr;
    CIoUsb& io = b_.Io();
    io.WriteTriggerSource(kSoftwareSource);
    b_.Camera().Expose(kPrimingUs);
    if (pulseAsList) {
      if ((hr = b_.Send(ioboard::kPulseRows, 3)) < 0) return hr;
    } else {
      for (const RegRow& r : ioboard::kPulseRows)
        if ((hr = cam.bWriteReg(r.reg, r.value)) < 0) return hr;
    }
    b_.Camera().ResendExposure();
    // The stored source is still intact here because the priming source went out without replacing
    // it.
    io.SetTriggerSource(io.triggerSource);
    host::SleepMs(5);
  }
  // Unless streamReported is set, a failure here is lost, as the flush's result is returned
  // instead.
  hr = cam.bWriteReg(ioboard::kStream, 1);
  if (streamReported && hr < 0) return hr;
  return cam.DdrFlush();
}

}  // namespace vantrel
