// The 4912 x 3684 CMOS sensor of 16-bit registers (identifier word 0x0050)
// of U3CMOS18100KPA and U3CMOS18100KPB: its start-up rows and its latched
// thermometer. The boards' clocks, windows and lines stay with the cameras.
#pragma once

#include <cstdint>

#include "base/hresult.h"
#include "models/cmos/cmos.h"
#include "models/core/register_program.h"

namespace vantrel::sensor4912 {

// Sensor registers: the stream, the thermometer's latch and its count.
inline constexpr uint16_t kStream = 0x0100, kThermometer = 0x30B4, kTemperature = 0x30B2;

// The start-up rows, the stream off first and the thermometer on last.
inline constexpr RegRow kStart[] = {{kStream, 0},          {0x31BE, 0x000B}, {0x31AE, 0x0304}, {0x31C6, 0x8002},
                                    {0x31C0, 0x06DB},      {0x0112, 0x0C0C}, {0x3F3C, 0x0001}, {0x3ED2, 0x449D},
                                    {0x31E0, 0x0741},      {0x31E6, 0x1000}, {0x3EDE, 0x40E0}, {kThermometer, 0x0001},
                                    {kThermometer, 0x0011}};

// The thermometer latched, its count read: (raw - 331.92) x 8.156 tenths of
// a degree; the first failure returned.
inline HRESULT ReadTemperature(CCmos& cam, int16_t* temperature) {
  HRESULT hr = cam.bWriteSensor(kThermometer, 0x0011);
  if (hr < 0) return hr;
  uint16_t raw = 0;
  if ((hr = ReadSensorWord(cam, kTemperature, &raw)) < 0) return hr;
  if (temperature) *temperature = static_cast<int16_t>((raw - 331.92) * 8.15594160345812);
  return S_OK;
}

}  // namespace vantrel::sensor4912
