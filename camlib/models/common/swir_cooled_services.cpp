// The cooled short-wave-infrared boards' shared bodies (swir_cooled_services.h).
#include "models/common/swir_cooled_services.h"

#include <iterator>

#include "models/board/sensor_thermometer.h"
#include "models/common/swir_sony_sensor.h"
#include "models/core/register_program.h"
#include "models/sonycmos/sony_bridge.h"
#include "usb/board_checks.h"

namespace vantrel::swircooled {

HRESULT SendDenoise(CUsb& cam, int32_t strength) {
  using namespace swirsony;  // NOLINT: the board's table
  // Only the low byte of the strength counts, so 256 acts as 0.
  int16_t t[64] = {}, g[25] = {};
  const int enable = CalcDenoiseTable(static_cast<uint8_t>(strength), t, g);
  // The capacity follows the two tables' sizes, plus one row for the enable word.
  RowList<std::size(kDenoise1d) + std::size(kDenoise2d) + 1> rows;
  for (const DenoiseEntry& e : kDenoise1d) rows.Add(Pair(e.reg, static_cast<uint16_t>(t[e.index])));
  for (const DenoiseEntry& e : kDenoise2d) rows.Add(Pair(e.reg, static_cast<uint16_t>(g[e.index])));
  rows.Add(Pair(kDenoiseEnable, static_cast<uint32_t>(enable)));
  return SendPairRows(cam, rows);
}

HRESULT ReadTemperature(CUsb& cam, uint16_t low, uint16_t high, int16_t* tenths) {
  SensorThermometer t;
  t.low = low;
  t.high = high;
  t.count = SensorThermometerCount::kEighths;
  t.echo = swirsony::cooled::kTemperatureEcho;
  t.echoes = 2;
  return ReadSensorThermometer(cam, t, tenths);
}

void NormalizeRect(RECT& r, int32_t unit, int32_t w, int32_t h, int32_t minW, int32_t minH) {
  // Left rounds down and right rounds up: with a unit of 16, 21 to 100 becomes 16 to 112.
  r.left -= r.left % unit;
  if (r.right % unit) r.right = r.right / unit * unit + unit;
  // Tested after the rounding, so a left edge that rounds down to 0 with the other edges 0 also
  // selects the whole resolution.
  if (!r.left && !r.right && !r.top && !r.bottom) {
    r.right = w;
    r.bottom = h;
    return;
  }
  if ((!r.left && !r.right) || r.right - r.left < minW) {
    // The side with more room gives way, the left one on a tie. For w 1280 and minW 64, 1200 to
    // 1232 has 48 free on the right, so left moves to 1168. The moved edge is not rounded again:
    // it stays on the grid only if minW is a multiple of the unit.
    if (w - r.right > r.left)
      r.right = r.left + minW;
    else
      r.left = r.right - minW;
  }
  // Rows follow the same rule but have no grid.
  if (r.bottom - r.top < minH) {
    if (h - r.bottom > r.top)
      r.bottom = r.top + minH;
    else
      r.top = r.bottom - minH;
  }
}

}  // namespace vantrel::swircooled
