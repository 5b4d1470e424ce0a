// The 3200 x 2200 sensor (chip 0x428A in board register 0xFFFF, no version
// read at the open) on the first cooled board revision, as its cameras
// share it: the start-up's lists after the maker's set-up (the clocks of the
// 1600 x 1100 sensor, its own levels, the wake-up without the status light),
// its readouts in full through the sensor's window (56 lines beyond it, 12
// beyond a longer exposure) or binned 2 x 2 by the sensor to a fixed frame
// of 1156 lines (14 beyond) that the board crops, the line lengths on USB
// 2.0, the trailer's ticks at 100.41 MHz, and the description built from
// them. Description data read by the first board's bridged sensors' camera
// (first_bridged_camera.cpp).
#pragma once

#include <cstdint>

#include "models/common/first_bridged_1760.h"
#include "models/common/first_bridged_sensor.h"
#include "models/core/register_program.h"

namespace vantrel::firstbridged428a {

inline constexpr double kTickMHz = 100.41;

inline constexpr RegRow kLevels[] = {Sen(0x02DC, 0x00), Sen(0x0702, 0x09), Sen(0x063C, 0xF0), Sen(0x0404, 0x00),
                                     Sen(0x0644, 0x01), Sen(0x0645, 0x01), Sen(0x0600, 0x00), Sen(0x0426, 0x93),
                                     Sen(0x07C0, 0x00), Sen(0x07C1, 0x00)};
inline constexpr RegRow kWake[] = {Sen(0x0720, 0x1F), Sen(0x0740, 0x00), Sen(0x0798, 0x3F), Sen(0x0200, 0x00),
                                   Pause(10)};
// The full readout and the 2 x 2 binned ones (the monochrome sensor's and
// the colour sensor's), held by 0x0234.
inline constexpr RegRow kFullMode[] = {Sen(0x0234, 0x01), Sen(0x023C, 0x00), Sen(0x02E2, 0x0C), Sen(0x02E3, 0x08),
                                       Sen(0x0234, 0x00)};
inline constexpr RegRow kBinnedMode[] = {Sen(0x0234, 0x01), Sen(0x023C, 0x02), Sen(0x0400, 0x0D),
                                         Sen(0x02E2, 0x0E), Sen(0x02E3, 0x0A), Sen(0x0234, 0x00)};
inline constexpr RegRow kColourBinnedMode[] = {Sen(0x0234, 0x01), Sen(0x023C, 0x11), Sen(0x02E2, 0x0E),
                                               Sen(0x02E3, 0x0A), Sen(0x0234, 0x00)};

// The full readout with `mode`: lines by speed 0 to 2 on the fast link
// (`fast`, at high bit depth `wide`), on USB 2.0 3096, 2160 and 1548; the
// board's crop left 2 and top 20 under the sensor's window.
constexpr FirstBridgedReadout Full(RowTable mode, const uint16_t (&fast)[3], const uint16_t (&wide)[3]) {
  return {mode, false, 0, 56, 12, {{fast[0], 3096}, {fast[1], 2160}, {fast[2], 1548}}, {wide[0], wide[1], wide[2]},
          2,    20};
}
// The binned readout with `mode`: on USB 2.0 1560, 1080 and 780; the
// board's crop x / 4 + 2 and y + 18.
constexpr FirstBridgedReadout Binned(RowTable mode, const uint16_t (&fast)[3], const uint16_t (&wide)[3]) {
  return {mode, true, 1156, 0, 14, {{fast[0], 1560}, {fast[1], 1080}, {fast[2], 780}}, {wide[0], wide[1], wide[2]},
          2,    18};
}

// The monochrome sensor's lines on the fast link: 344, 240 and 172 in full
// (688, 480, 344 at high bit depth), 260, 180 and 130 binned (360, 270, 180).
constexpr FirstBridgedReadout MonoFull(RowTable mode) { return Full(mode, {344, 240, 172}, {688, 480, 344}); }
inline constexpr FirstBridgedReadout kMonoBinned = Binned(Rows(kBinnedMode), {260, 180, 130}, {360, 270, 180});

// 8-pixel columns, 4-pixel rows, the full readout at least 64 x 64 of the
// 3200 x 2200 frame (the binned one aligned only); the resolution index
// written to the board at the start, the FPGA version read from 0xFEFF on
// each query; the maker's set-up `setUp`.
constexpr FirstBridgedSensor Sensor(RowTable setUp, const FirstBridgedReadout (&readouts)[2]) {
  return {{firstbridged::kOpen428A, 0, 68, 2000},
          firstbridged::Trailer68(kTickMHz),
          3200,
          2200,
          setUp,
          Rows(firstbridged1760::kClocks),
          Rows(kLevels),
          Rows(kWake),
          readouts,
          2,
          true,
          false,
          {8, 4, 0x1, 3200, 2200, 64, 64, false},
          0,
          nullptr,
          {},
          false,
          false,
          0x30,
          true};
}

}  // namespace vantrel::firstbridged428a
