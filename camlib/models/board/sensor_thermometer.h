// The sensor thermometers that the I/O-line boards read through the
// sensor's registers (boards/sensor_thermometer.h).
#pragma once

#include <cstdint>

#include "base/hresult.h"
#include "models/boards/sensor_thermometer.h"

namespace vantrel {

class CUsb;

// The latch rows written, the count read and converted, the tenths told to
// the echo register; the first failure is returned and leaves `tenths` as
// it was.
HRESULT ReadSensorThermometer(CUsb& usb, const SensorThermometer& t, int16_t* tenths);

}  // namespace vantrel
