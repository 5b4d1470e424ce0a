/*
 * Reads a sensor's temperature through the camera, either handing a register table to its shared
 * reader or pulsing a latch and converting the count here.
 */
#include "models/common/sensor_temperature.h"

#include <cmath>

#include "models/boards/io_board.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {

HRESULT GetSensorTemp3E8A(CSonyCmos& cam, int16_t* tenths) { return cam.ReadSensorTemp(tenths, sensortemp::k3E8A); }

HRESULT GetSensorTemp1294(CSonyCmos& cam, int16_t* tenths) {
  if (!tenths) return E_POINTER;
  const RegRow latch = Sen(sensortemp::k1294Latch, 0x01), release = Sen(sensortemp::k1294Latch, 0x00);
  HRESULT hr = cam.bWriteReg(latch.reg, latch.value);
  if (hr < 0 || (hr = cam.bWriteReg(release.reg, release.value)) < 0) return hr;
  uint16_t raw = 0;
  // Counts below 51.784 come out negative; 100 gives 48.216 x 7.619 = 367.36, cut to 367.
  if ((hr = cam.bReadReg(sensortemp::k1294Count, &raw)) < 0) return hr;
  *tenths = static_cast<int16_t>(static_cast<int32_t>(std::trunc((raw - 51.784) * 7.619047619047619)));
  return S_OK;
}

}  // namespace vantrel
