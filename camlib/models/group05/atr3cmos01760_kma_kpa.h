// ATR3CMOS01760KMA and ATR3CMOS01760KPA on the first cooled board revision:
// a 1600 x 1100 sensor (chip 0x432A in board register 0xFFFF) behind the
// board's bridge, every write one request; lines in clocks of 20 MHz, frames
// 76 (colour: 73) lines longer than the window, the trailer's ticks at
// 49.553 MHz. Their start-up program is known only in part: they run against
// the simulator only. Descriptions read by the first board's bridged
// sensors' camera (first_bridged_camera.cpp).
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"
#include "models/common/first_bridged_sensor.h"
#include "models/common/register_program.h"
#include "models/group05/factories.h"
#include "models/group05/model_names.h"

namespace vantrel::group05::atr3cmos01760 {

inline constexpr BoardChipCheck kOpen = {0xFFFF, 0x432A, 100, 30, false, 0xFEFF, false, false};
inline constexpr double kTickMHz = 49.553;

// The board's status light, off at the end of the wake-up.
inline constexpr uint16_t kStatusLight = 0x2000;

// The start-up's programs: the sensor's set-up (165 rows, of which the
// first ten, the 58th and the last five are known, then 5 ms), its clocks,
// its levels, the readout held by 0x0234 and the wake-up.
inline constexpr RegRow kSetUp[] = {Sen(0x0400, 0x05), Sen(0x1703, 0x0F), Sen(0x0205, 0x55), Sen(0x1106, 0xF1),
                                    Sen(0x0808, 0x4A), Sen(0x080A, 0x25), Sen(0x120A, 0x01), Sen(0x140A, 0x00),
                                    Sen(0x060C, 0x98), Sen(0x120C, 0xFA), Unknown(47),       Sen(0x173A, 0xC9),
                                    Unknown(102),      Sen(0x10F2, 0x4A), Sen(0x10F4, 0x5D), Sen(0x10F5, 0x00),
                                    Sen(0x13F6, 0x00), Sen(0x13F8, 0xFB), Pause(5)};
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
// beyond a longer exposure; line lengths by speed 0 to 2, on a link faster
// than USB 2.0 and not, the same at high bit depth on the fast link (doubled
// on USB 2.0).
constexpr FirstBridgedReadout Readout(uint32_t extra, uint16_t fastest) {
  return {Rows(kReadout),      false, 0,   extra, 12, {{360, 1800}, {240, 1200}, {fastest, 900}},
          {360, 240, fastest}, 2,     0x23};
}
inline constexpr FirstBridgedReadout kKmaReadout[] = {Readout(76, 180)};
inline constexpr FirstBridgedReadout kKpaReadout[] = {Readout(73, 173)};

// 8-pixel columns, 4-pixel rows, at least 64 x 64 of the 1600 x 1100 frame
// in every resolution; the board's crop top 0x23 and its reloaded program.
constexpr FirstBridgedSensor Sensor(const FirstBridgedReadout (&readout)[1]) {
  return {{kOpen, 0, 68, 2000},
          kTickMHz,
          1600,
          1100,
          Rows(kSetUp),
          Rows(kClocks),
          Rows(kLevels),
          Rows(kWake),
          readout,
          1,
          false,
          true,
          {8, 4, kAllResolutions, 1600, 1100, 64, 64, false}};
}
inline constexpr FirstBridgedSensor kKma = Sensor(kKmaReadout);
inline constexpr FirstBridgedSensor kKpa = Sensor(kKpaReadout);

inline constexpr Model kEntryKma =
    Cmos1760(Model(u"ATR3CMOS01760KMA", "atr3cmos01760kma").Usb3(0x124D, 0x124E, u"ATR3CMOS01760KMA(USB2.0)"))
        .Flags(k1760)
        .Resolutions(kRes1600x1100at94)
        .Mosaic(kMono)
        .BlackLevel(1)
        .Factory(CreateAtr3cmos01760kma)
        .SimulatorOnly();
inline constexpr Model kEntryKpa =
    Cmos1760(Model(u"ATR3CMOS01760KPA", "atr3cmos01760kpa").Usb3(0x1249, 0x124A, u"ATR3CMOS01760KPA(USB2.0)"))
        .Flags(k1760 & ~f::kMono)
        .Resolutions(kRes1600x1100at120)
        .Mosaic(kRGGB)
        .Colour(kNeutral)
        .Factory(CreateAtr3cmos01760kpa)
        .SimulatorOnly();

}  // namespace vantrel::group05::atr3cmos01760
