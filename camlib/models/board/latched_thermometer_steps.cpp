#include "models/board/latched_thermometer_steps.h"

#include <algorithm>
#include <cmath>

#include "models/boards/io_board.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {

HRESULT LatchedThermometerSteps::ReadLatched(int16_t* temperature) {
  CSonyCmos& cam = b_.Cam();
  const RegRow latch = Sen(latchedthermometer::kLatch, 0x01), release = Sen(latchedthermometer::kLatch, 0x00);
  HRESULT hr = cam.bWriteReg(latch.reg, latch.value);
  if (hr < 0 || (hr = cam.bWriteReg(release.reg, release.value)) < 0) return hr;
  uint16_t raw = 0;
  if ((hr = cam.bReadReg(count_, &raw)) < 0) return hr;
  const double tenths = std::trunc((raw - 51.784) * 7.619047619047619);
  if (temperature) *temperature = static_cast<int16_t>(std::clamp(tenths, -32768.0, 32767.0));
  return S_OK;
}

}  // namespace vantrel
