// The cooled 6224 x 4168 cameras without I/O lines of the first chip-0x1291
// board (ATR3CMOS25940KME, monochrome, and ATR3CMOS25940KPD, colour): the
// sensor (models/common/sensor_6224.h) behind the bridge in three readout
// modes that are the resolutions (full with its low-noise readout, binned
// 2 and 3), lines timed in ticks of 1/72 us from a table by link, mode,
// speed and sample width, frames released at the board's gate 0x0A00 and
// a single software trigger past 5 s read in the sensor's long-exposure
// state; the cooling is the board's (models/common/bridged_board_services.h).
// What the two differ in is Gated6224Desc; the camera is gated_6224.cpp,
// compiled once. The readout tables are known only in part, so these
// cameras run against the simulator only. Description data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/io_board.h"
#include "models/common/model_entry.h"

namespace vantrel {

namespace gated6224 {

// The board's registers these cameras write beyond the cooling's.
namespace reg {
constexpr uint16_t kGate = 0x0A00;  // 0xFFFF free running, 0 shut, n frames
constexpr uint16_t kHighBitDepth = 0x0200;
constexpr uint16_t kSampleWidth = 0x0300;  // at full resolution: 3 above 8 bits, else 1
constexpr uint16_t kReadout = 0x2000;      // the readout mode
constexpr uint16_t kLine = 0x8000;
constexpr uint16_t kTransfer = 0x1D00;  // 2000 above 8 bits, else 400
constexpr uint16_t kFrameHigh = 0x4000, kFrameLow = 0x5000;
// The frame period less 0.3 s: bits 32-47, 16-31, 0-15.
constexpr uint16_t kPeriodTop = 0x4400, kPeriodHigh = 0x4500, kPeriodLow = 0x4600;
// The crop: width in fours, height, column, row constant.
constexpr uint16_t kCropWidth = 0xA200, kCropHeight = 0xA400, kCropColumn = 0xA600, kCropRow = 0xA800;
constexpr uint16_t kLongState = 0xB600;  // 1 while a long exposure is armed
constexpr uint16_t kSensorClock = 0xBF00;
constexpr uint16_t kStart = 0xEE00;
// The packet layout: the rest and whole packets of a row, the frame's
// packets (low, high).
constexpr uint16_t kPacketRow = 0x5A00, kPacketsLow = 0x5C00, kPacketsHigh = 0x5E00;
}  // namespace reg

constexpr uint16_t kChipId = 0x1291;
constexpr uint32_t kInitialLine = 1200;
constexpr uint64_t kPeriodOffsetTicks = 21600000;  // 0.3 s
constexpr uint32_t kLongExposureUs = 5000000;
constexpr uint16_t kTransfer[2] = {400, 2000};  // by sample width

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
  BoardChipCheck open;
  // The board's ISP: set up after the mode program, its capability bit.
  bool isp;
  // The packet layout written by the speed (else by the window).
  bool layoutBySpeed;
  // The binned modes' board column: (x + offset) >> 2, 2 x 2 then 3 x 3.
  uint16_t binnedColumn[2];
  // The long exposure's release waits 100 ms before the board's long state.
  bool releasePause;
  double tickMHz;  // the trailer's tick counter
};

ICam* NewGated6224Camera(const Gated6224Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model);

template <const Gated6224Desc& kDescription>
constexpr auto Gated6224Factory = DescribedModel<NewGated6224Camera, kDescription>;

}  // namespace vantrel
