// The cooled 6224 x 4168 cameras without I/O lines of the first chip-0x1291
// board (ATR3CMOS25940KME, monochrome, and ATR3CMOS25940KPD, colour): the
// sensor (models/common/sensor_6224.h) behind the bridge in three readout
// modes that are the resolutions (full with its low-noise readout, binned
// 2 and 3), lines timed in ticks of 1/72 us from a table by link, mode,
// speed and sample width, on the board's gate, cooling and heater
// (gated_board.h). What the two differ in is Gated6224Desc; the camera is
// gated_6224.cpp, compiled once. The readout tables are known only in
// part, so these cameras run against the simulator only. Description data
// only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/common/sensor_6224.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "models/group16/gated_board_desc.h"
#include "models/sonycmos/sony_bridge.h"

namespace vantrel {

namespace gated6224 {

constexpr uint32_t kInitialLine = 1200;
// The sensor's drive and sync of the gate's release.
using sensor6224::kDrive, sensor6224::kSync;
constexpr uint16_t kTransfer[2] = {400, 2000};  // by sample width

// The start: 100 ms, the sensor's black levels cleared, its sync, standby
// 4, drive, mode and clocks, the board's sensor clock.
inline constexpr RegRow kStart[] = {Pause(100),
                                    sensor6224::kStartRows[0],
                                    sensor6224::kStartRows[1],
                                    sensor6224::kStartRows[2],
                                    sensor6224::kStartRows[3],
                                    sensor6224::kStartRows[4],
                                    sensor6224::kStartRows[5],
                                    sensor6224::kStartRows[6],
                                    sensor6224::kStartRows[9],
                                    sensor6224::kStartRows[7],
                                    sensor6224::kStartRows[8],
                                    {gatedboard::reg::kSensorClock, 0x00EE}};

// The line period by link [fast], mode (0, 1, 2 and above) and speed (0, 1,
// 2 and above): {8 bits, above 8 bits, above 8 bits with low noise} (the
// full readout of the fast link alone differs with low noise).
struct LineRow {
  uint16_t narrow, wide, wideLowNoise;
};
inline constexpr LineRow kLines[2][3][3] = {{{{29500, 59000, 59000}, {19000, 38000, 38000}, {14400, 28800, 28800}},
                                             {{9600, 19200, 19200}, {6400, 12800, 12800}, {4712, 9424, 9424}},
                                             {{6250, 12500, 12500}, {4150, 8300, 8300}, {2952, 5904, 5904}}},
                                            {{{2400, 5000, 10000}, {1606, 3346, 6692}, {1200, 2500, 5000}},
                                             {{1812, 4800, 4800}, {1212, 1606, 1606}, {906, 1200, 1200}},
                                             {{908, 1580, 1580}, {608, 1058, 1058}, {454, 790, 790}}}};

}  // namespace gated6224

// What the monochrome and colour cameras differ in.
struct Gated6224Desc {
  GatedBoardDesc board;
  // The binned modes' board column: (x + offset) >> 2, 2 x 2 then 3 x 3.
  uint16_t binnedColumn[2];
};

ICam* NewGated6224Camera(const Gated6224Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model);

template <const Gated6224Desc& kDescription>
inline constexpr auto Gated6224Factory = DescribedModel<NewGated6224Camera, kDescription>;

}  // namespace vantrel
