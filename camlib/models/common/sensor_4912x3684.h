// The 4912 x 3684 CMOS sensor of 16-bit registers (identifier word 0x0050)
// of U3CMOS18100KPA and U3CMOS18100KPB: its start-up rows, its registers,
// its gain code, its window and its latched thermometer. The boards' clocks, crops and
// lines stay with the cameras.
#pragma once

#include <cstdint>

#include "base/hresult.h"
#include "models/core/register_program.h"

namespace vantrel::sensor4912 {

// The identifier word in register 0, and the register whose bit 13 marks
// the sensor's variant (its clock factor halved, its lines not doubled).
inline constexpr uint16_t kIdentifier = 0x0050, kVariant = 0x3064, kVariantBit = 0x2000;

// Sensor registers: the stream, the thermometer's latch and its count.
inline constexpr uint16_t kStream = 0x0100, kThermometer = 0x30B4, kTemperature = 0x30B2;

// The start-up rows, the stream off first and the thermometer on last.
inline constexpr RegRow kStart[] = {{kStream, 0},          {0x31BE, 0x000B}, {0x31AE, 0x0304}, {0x31C6, 0x8002},
                                    {0x31C0, 0x06DB},      {0x0112, 0x0C0C}, {0x3F3C, 0x0001}, {0x3ED2, 0x449D},
                                    {0x31E0, 0x0741},      {0x31E6, 0x1000}, {0x3EDE, 0x40E0}, {kThermometer, 0x0001},
                                    {kThermometer, 0x0011}};

// Sensor registers of the gain and the window, with the hold around them.
inline constexpr uint16_t kHold = 0x0104, kGain = 0x305E;

// Sensor registers of the readout: the reset, the line length (the short
// register and the long one), the lines, the frame length, the control word
// with its held and running values, the black level and the read mode.
inline constexpr uint16_t kReset = 0x0103;
inline constexpr uint16_t kLineLength = 0x0342, kLongLine = 0x300C, kLines = 0x3012, kFrameLength = 0x0340;
inline constexpr uint16_t kControl = 0x301A, kBlack = 0x301E, kReadMode = 0x3040;
inline constexpr uint16_t kControlHeld = 0x0010, kControlRun = 0x001E;
// The read mode by resolution while skipping, and the bit that binning adds
// at the binned resolutions.
inline constexpr uint16_t kReadModes[3] = {0x4041, 0x60C3, 0x61C7};
inline constexpr uint16_t kBinnedReadBit = 0x0800;

// The gain code of `percent`: b = percent x 11 / 10 + 30, halved at the
// reduced resolutions, in four bands (to 200, 300, 400 and beyond) of
// b x 64 / the band's divisor in the high bits and the band's low bits.
inline uint16_t GainCode(uint16_t percent, bool reduced) {
  uint32_t b = percent * 11u / 10u + 30u;
  if (reduced) b /= 2;
  const uint32_t divisor = b < 200 ? 100 : b < 300 ? 200 : b < 400 ? 300 : 400;
  const uint32_t low = b < 200 ? 9 : b < 300 ? 10 : b < 400 ? 14 : 122;
  return static_cast<uint16_t>(b * 64 / divisor * 128 + low);
}

// The window of w x h pixels at x, y read k rows and columns a pixel (1, 2
// or 4), in the hold left held: the sensor sends 4 columns and 8 rows more
// than the window, which its board crops.
inline RowList<7> WindowRows(uint32_t k, uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  const uint32_t columns = k == 1 ? 3 : k == 2 ? 5 : 9, rows = k == 1 ? 7 : k == 2 ? 13 : 25;
  return RowList<7>(RegRow{kHold, 0x0100}, RegRow{0x0344, static_cast<uint16_t>(k * x)},
                    RegRow{0x0348, static_cast<uint16_t>(k * (w + x) + columns)},
                    RegRow{0x0346, static_cast<uint16_t>(k * y)},
                    RegRow{0x034A, static_cast<uint16_t>(k * (h + y) + rows)},
                    RegRow{0x034C, static_cast<uint16_t>(w + 4)}, RegRow{0x034E, static_cast<uint16_t>(h + 8)});
}

// The thermometer latched, its count read: (raw - 331.92) x 8.156 tenths of
// a degree; the first failure returned. `write(reg, value)` and `read(reg,
// &word)` reach the sensor's registers with the requests its board takes
// them under.
template <class Write, class Read>
HRESULT ReadTemperature(Write&& write, Read&& read, int16_t* temperature) {
  HRESULT hr = write(kThermometer, uint16_t{0x0011});
  if (hr < 0) return hr;
  uint16_t raw = 0;
  if ((hr = read(kTemperature, &raw)) < 0) return hr;
  if (temperature) *temperature = static_cast<int16_t>((raw - 331.92) * 8.15594160345812);
  return S_OK;
}

}  // namespace vantrel::sensor4912
