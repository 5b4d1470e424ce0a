// ATR3CMOS07040KMA: a cooled monochrome 3200 x 2200 sensor reached through
// the board's bridge registers (0x1000 + page) in bulk lists, read in full
// or as a 1600 x 1100 crop, with a board that times lines (B 0x0700, clocks
// of 50 MHz), a TEC, fan, heater and tail light. Its start-up program is
// known only in part: the camera runs against the simulator only. A
// description read by the bridged sensors' camera (bridged_bulk_camera.cpp).
#include <cstdint>

#include "models/common/bridged_bulk_sensor.h"
#include "models/common/sony_bridge.h"
#include "models/group02/atr3cmos07040kma.h"
#include "models/group02/factories.h"

namespace vantrel {
namespace {

constexpr uint32_t kFullWidth = 3200, kFullHeight = 2200;

// 153 records, of which the first four and the last are known.
constexpr BulkRecord kInitProgram[] = {BridgeRecord(0x0400, 0x05), BridgeRecord(0x1703, 0x0F),
                                       BridgeRecord(0x0205, 0x55), BridgeRecord(0x1106, 0xF1),
                                       BulkUnknown(148),           BridgeRecord(0x13F8, 0xFB)};
constexpr BulkRecord kClockProgram[] = {BridgeRecord(0x0420, 0x50), BridgeRecord(0x0421, 0x16),
                                        BridgeRecord(0x0424, 0x50), BridgeRecord(0x0425, 0x16), BulkPause(10)};
constexpr BulkRecord kLevelProgram[] = {BridgeRecord(0x02DC, 0), BridgeRecord(0x0702, 0x09), BridgeRecord(0x063C, 0xF0),
                                        BridgeRecord(0x0404, 0), BridgeRecord(0x0644, 1),    BridgeRecord(0x0645, 1),
                                        BridgeRecord(0x0600, 0), BridgeRecord(0x0426, 0x93), BridgeRecord(0x07C0, 0),
                                        BridgeRecord(0x07C1, 0)};
constexpr BulkRecord kWakeProgram[] = {BridgeRecord(0x0720, 0x1F), BridgeRecord(0x0740, 0), BridgeRecord(0x0798, 0x3F),
                                       BridgeRecord(0x0200, 0), BulkPause(10)};
// The readout of the full frame and of the crop, held by 0x0234.
constexpr BulkRecord kFullMode[] = {BridgeRecord(0x0234, 1), BridgeRecord(0x023C, 0x00), BridgeRecord(0x02E2, 0x0C),
                                    BridgeRecord(0x02E3, 0x08), BridgeRecord(0x0234, 0)};
constexpr BulkRecord kCropMode[] = {BridgeRecord(0x0234, 1), BridgeRecord(0x023C, 0x11), BridgeRecord(0x02E2, 0x0E),
                                    BridgeRecord(0x02E3, 0x0A), BridgeRecord(0x0234, 0)};

// The full frame: 56 lines beyond the window, 12 beyond a longer exposure;
// the crop: a fixed frame of 1156 lines, 14 beyond. Line time by speed 0
// to 2 on the fast link and on USB 2.0, doubled at high bit depth.
constexpr BridgedReadout kReadouts[] = {
    {kFullMode,
     false,
     0,
     56,
     12,
     0xFFFFFFFFu - 12,
     {{880, 3096}, {660, 2160}, {440, 1548}},
     {{1760, 6192}, {1320, 4320}, {880, 3096}}},
    {kCropMode,
     true,
     1156,
     0,
     14,
     0xFFFFFFFFu - 14,
     {{660, 1560}, {500, 1080}, {330, 780}},
     {{1320, 3120}, {1000, 2160}, {660, 1560}}},
};

// The open: chip 0x428A, a 30 ms pause after each miss, then the FPGA
// version; from FPGA version 0x420 on a tail light; the cooling in bulk
// lists. The window rules: 16-pixel edges; the full readout also at least
// 64 x 64.
constexpr BridgedBulkSensor kSensor = {
    {atr3cmos07040kma::kOpen, 100.41, false, true, 0x420, false, 0, 0},
    {0, 64, 64, true, false, true, 2000, kFullHeight, 1},
    kFullWidth,
    kFullHeight,
    kInitProgram,
    kClockProgram,
    kLevelProgram,
    kWakeProgram,
    kReadouts,
    2,
    {2000, 4000},
    50,
    false,
    0x10,
    true,
    false,
    true,
    0.0,
    {16, 16, 0x1, kFullWidth, kFullHeight, 64, 64, false},
};

}  // namespace

ICam* CreateAtr3cmos07040kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewBridgedBulkCamera(kSensor, path, std::move(cfg), model);
}

}  // namespace vantrel
