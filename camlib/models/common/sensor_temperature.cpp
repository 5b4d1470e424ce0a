#include "models/common/sensor_temperature.h"

#include "models/sonycmos/sony_cmos.h"

namespace vantrel {

HRESULT GetSensorTemp3E8A(CSonyCmos& cam, int16_t* tenths) { return cam.ReadSensorTemp(tenths, sensortemp::k3E8A); }

}  // namespace vantrel
