// ATR3CMOS07040KMB: the cooled monochrome 3200 x 2200 sensor (chip 0x428A in
// board register 0xFFFF, no version read) on the first cooled board
// revision, every write one request; read in full through the sensor's
// window or binned 2 x 2 to 1600 x 1100 in the sensor and cropped by the
// board; lines in clocks of 20 MHz, the trailer's ticks at 100.41 MHz. Its
// start-up program is known only in part: it runs against the simulator
// only. Description data only.
#pragma once

#include "models/common/first_bridged_sensor.h"
#include "models/common/sony_bridge.h"
#include "models/group05/model_names.h"

namespace vantrel::group05::atr3cmos07040kmb {

// The sensor's set-up: 153 rows, of which the first five and the last two
// are known, then 5 ms.
inline constexpr RegRow kSetUp[] = {Sen(0x0400, 0x05), Sen(0x1703, 0x0F), Sen(0x0205, 0x55),
                                    Sen(0x1106, 0xF1), Sen(0x0808, 0x4A), Unknown(146),
                                    Sen(0x13F6, 0x00), Sen(0x13F8, 0xFB), Pause(5)};
inline constexpr RegRow kClocks[] = {Sen(0x0420, 0x50), Sen(0x0421, 0x16), Sen(0x0424, 0x50), Sen(0x0425, 0x16),
                                     Pause(10)};
inline constexpr RegRow kLevels[] = {Sen(0x02DC, 0x00), Sen(0x0702, 0x09), Sen(0x063C, 0xF0), Sen(0x0404, 0x00),
                                     Sen(0x0644, 0x01), Sen(0x0645, 0x01), Sen(0x0600, 0x00), Sen(0x0426, 0x93),
                                     Sen(0x07C0, 0x00), Sen(0x07C1, 0x00)};
inline constexpr RegRow kWake[] = {Sen(0x0720, 0x1F), Sen(0x0740, 0x00), Sen(0x0798, 0x3F), Sen(0x0200, 0x00),
                                   Pause(10)};
// The full readout and the 2 x 2 binned one, held by 0x0234.
inline constexpr RegRow kFullMode[] = {Sen(0x0234, 0x01), Sen(0x023C, 0x00), Sen(0x02E2, 0x0C), Sen(0x02E3, 0x08),
                                       Sen(0x0234, 0x00)};
inline constexpr RegRow kBinnedMode[] = {Sen(0x0234, 0x01), Sen(0x023C, 0x02), Sen(0x0400, 0x0D),
                                         Sen(0x02E2, 0x0E), Sen(0x02E3, 0x0A), Sen(0x0234, 0x00)};

// The full frame: 56 lines beyond the window, 12 beyond a longer exposure;
// the binned one: a fixed frame of 1156 lines, 14 beyond. Line lengths by
// speed 0 to 2 on the fast link and on USB 2.0, and at high bit depth on
// the fast link.
inline constexpr FirstBridgedReadout kReadouts[] = {
    {Rows(kFullMode), false, 0, 56, 12, {{344, 3096}, {240, 2160}, {172, 1548}}, {688, 480, 344}, 2, 20},
    {Rows(kBinnedMode), true, 1156, 0, 14, {{260, 1560}, {180, 1080}, {130, 780}}, {360, 270, 180}, 2, 18},
};

// 8-pixel columns and 4-pixel rows; the full readout at least 64 x 64;
// the board's crop top 20 under the sensor's window.
inline constexpr FirstBridgedSensor kSensor = {{firstbridged::kOpen428A, 0, 68, 2000},
                                               100.41,
                                               3200,
                                               2200,
                                               Rows(kSetUp),
                                               Rows(kClocks),
                                               Rows(kLevels),
                                               Rows(kWake),
                                               kReadouts,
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

inline constexpr Model kEntry =
    Cmos7040(Model(u"ATR3CMOS07040KMB", "atr3cmos07040kmb").Usb3(0x1245, 0x1246, u"ATR3CMOS07040KMB(USB2.0)"))
        .Flags(k1760)
        .Mosaic(kMono)
        .BlackLevel(1)
        .Factory(FirstBridgedFactory<kSensor>)
        .SimulatorOnly();

}  // namespace vantrel::group05::atr3cmos07040kmb
