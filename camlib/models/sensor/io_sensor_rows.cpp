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

}  // namespace vantrel
