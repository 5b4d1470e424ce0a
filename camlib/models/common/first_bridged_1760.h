// The 1600 x 1100 sensor (chip 0x432A in board register 0xFFFF) on the first
// cooled board revision, as every camera of it shares it: the open (100 ms
// before each read, 30 ms after a miss, the FPGA version word from 0xFEFF),
// the trailer's ticks at 49.553 MHz, the start-up's lists after the maker's
// set-up (its clocks, its levels, the readout held by 0x0234 and the
// wake-up), its readout by speed and the description built from them; the
// cameras differ in the maker's set-up and their lines. Description data
// read by the first board's bridged sensors' camera
// (first_bridged_camera.cpp).
#pragma once

#include <cstdint>

#include "models/boards/cooled_bulk_map.h"
#include "models/boards/io_board.h"
#include "models/common/first_bridged_sensor.h"
#include "models/core/register_program.h"

namespace vantrel::firstbridged1760 {

inline constexpr BoardChipCheck kOpen = {0xFFFF, 0x432A, 100, 30, false, 0xFEFF, false, false};
inline constexpr double kTickMHz = 49.553;

// The board's status light, off at the end of the wake-up.
inline constexpr uint16_t kStatusLight = cooledreg::kLight;

// The start-up's programs after the maker's set-up: the sensor's clocks, its
// levels, the readout held by 0x0234 and the wake-up.
inline constexpr RegRow kClocks[] = {Sen(0x0420, 0x50), Sen(0x0421, 0x16), Sen(0x0424, 0x50), Sen(0x0425, 0x16),
                                     Pause(10)};
inline constexpr RegRow kLevels[] = {Sen(0x02DC, 0x00), Sen(0x0702, 0x09), Sen(0x063C, 0xF0), Sen(0x0404, 0x00),
                                     Sen(0x0644, 0x02), Sen(0x0645, 0x03), Sen(0x0600, 0x00), Sen(0x0426, 0x93),
                                     Sen(0x07C0, 0x00), Sen(0x07C1, 0x00)};
inline constexpr RegRow kReadout[] = {Sen(0x0234, 0x01), Sen(0x023C, 0x00), Sen(0x02E2, 0x0C), Sen(0x02E3, 0x0C),
                                      Sen(0x0234, 0x00)};
inline constexpr RegRow kWake[] = {Sen(0x0720, 0x1F), Sen(0x0740, 0x00), Sen(0x0798, 0x3F),
                                   Sen(0x0200, 0x00), Pause(10),         {kStatusLight, 0}};

// The readout: the sensor's window, the frame `extra` lines beyond it, 12
// beyond a longer exposure; line lengths by speed 0 to 2 on a link faster
// than USB 2.0 (`speed0` to `speed2`, the same at high bit depth) and on
// USB 2.0 (1800, 1200, 900; doubled at high bit depth).
constexpr FirstBridgedReadout Readout(uint32_t extra, uint16_t speed0, uint16_t speed1, uint16_t speed2) {
  return {Rows(kReadout),           false, 0,   extra, 12, {{speed0, 1800}, {speed1, 1200}, {speed2, 900}},
          {speed0, speed1, speed2}, 2,     0x23};
}

// 8-pixel columns, 4-pixel rows, at least 64 x 64 of the 1600 x 1100 frame
// in every resolution; the board's crop top 0x23 and its reloaded program;
// the maker's set-up `setUp`.
constexpr FirstBridgedSensor Sensor(RowTable setUp, const FirstBridgedReadout (&readout)[1]) {
  return {{kOpen, 0, 68, 2000},
          firstbridged::Trailer68(kTickMHz),
          1600,
          1100,
          setUp,
          Rows(kClocks),
          Rows(kLevels),
          Rows(kWake),
          readout,
          1,
          false,
          true,
          {8, 4, kAllResolutions, 1600, 1100, 64, 64, false}};
}

}  // namespace vantrel::firstbridged1760
