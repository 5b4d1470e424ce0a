// Expected writes that the cameras of the 24 MHz 3840 x 2160 board share:
// the full-resolution readout list and the full window on the sensor.
#pragma once

#include "models_group3/io_line_camera.h"

namespace vantrel::test {

// The full-resolution readout rows, in their list's order.
inline sony::Rows FullReadout3840() {
  return {{'S', 0x3018, 0x14}, {'S', 0x301B, 0x00}, {'S', 0x3022, 0x02}, {'S', 0x3023, 0x01}, {'S', 0x3040, 0x03},
          {'S', 0x30A4, 0xA0}, {'S', 0x30A6, 0x0F}, {'S', 0x30D5, 0x04}, {'S', 0x3930, 0x0C}, {'S', 0x3931, 0x01},
          {'S', 0x3A4C, 0x39}, {'S', 0x3A4D, 0x01}, {'S', 0x3A4E, 0x14}, {'S', 0x3A50, 0x48}, {'S', 0x3A51, 0x01},
          {'S', 0x3E10, 0x10}, {'S', 0x4231, 0x08}, {'S', 0x493C, 0x23}, {'S', 0x4940, 0x23}};
}

// The full window: 3840 + 48 columns and 2160 + 48 rows on the sensor, the
// board's crop from column 8 and row `cropTop`.
inline sony::Rows FullWindow3840(uint16_t cropTop) {
  // clang-format off
  return {{'S', 0x303C, 0},      {'S', 0x303D, 0},       {'S', 0x303E, 0x30}, {'S', 0x303F, 0x0F},
          {'S', 0x3044, 0},      {'S', 0x3045, 0},       {'S', 0x3046, 0xA0}, {'S', 0x3047, 0x08},
          {'B', 0x0800, 960},    {'B', 0x0900, 2160},    {'B', 0x0A00, 8},    {'B', 0x0B00, cropTop},
          kBulkEnd};
  // clang-format on
}

}  // namespace vantrel::test
