// The later board revision of the cooled 1600 x 1100 cameras as
// descriptions read by the bridged sensors' camera (bridged_bulk_camera.cpp).
#include <cstdint>

#include "models/common/bridged_bulk_sensor.h"
#include "models/group05/atr3cmos01760_kma_kpa_r2.h"
#include "models/sonycmos/sony_bridge.h"

namespace vantrel {
namespace {

constexpr uint16_t kFullWidth = 1600, kFullHeight = 1100;

// The sensor's set-up: 166 records, of which the first ten, the 58th and
// the one after it, and the last five are known.
constexpr BulkRecord kSetUp[] = {BridgeRecord(0x0400, 0x05),
                                 BridgeRecord(0x1703, 0x0F),
                                 BridgeRecord(0x0205, 0x55),
                                 BridgeRecord(0x1106, 0xF1),
                                 BridgeRecord(0x0808, 0x4A),
                                 BridgeRecord(0x080A, 0x25),
                                 BridgeRecord(0x120A, 0x01),
                                 BridgeRecord(0x140A, 0x00),
                                 BridgeRecord(0x060C, 0x98),
                                 BridgeRecord(0x120C, 0xFA),
                                 BulkUnknown(47),
                                 BridgeRecord(0x173A, 0xC9),
                                 BridgeRecord(0x023C, 0x08),
                                 BulkUnknown(102),
                                 BridgeRecord(0x10F2, 0x4A),
                                 BridgeRecord(0x10F4, 0x5D),
                                 BridgeRecord(0x10F5, 0x00),
                                 BridgeRecord(0x13F6, 0x00),
                                 BridgeRecord(0x13F8, 0xFB)};
constexpr BulkRecord kClocks[] = {BridgeRecord(0x0420, 0x50), BridgeRecord(0x0421, 0x16), BridgeRecord(0x0424, 0x50),
                                  BridgeRecord(0x0425, 0x16), BulkPause(10)};
constexpr BulkRecord kLevels[] = {BridgeRecord(0x02DC, 0x00), BridgeRecord(0x0702, 0x09), BridgeRecord(0x063C, 0xF0),
                                  BridgeRecord(0x0404, 0x00), BridgeRecord(0x0644, 0x02), BridgeRecord(0x0645, 0x03),
                                  BridgeRecord(0x0600, 0x00), BridgeRecord(0x0426, 0x93), BridgeRecord(0x07C0, 0x00),
                                  BridgeRecord(0x07C1, 0x00)};
constexpr BulkRecord kWake[] = {BridgeRecord(0x0720, 0x1F), BridgeRecord(0x0740, 0x00), BridgeRecord(0x0798, 0x3F),
                                BridgeRecord(0x0200, 0x00), BulkPause(10)};
constexpr BulkRecord kReadout[] = {BridgeRecord(0x0234, 0x01), BridgeRecord(0x023C, 0x08), BridgeRecord(0x02E2, 0x0C),
                                   BridgeRecord(0x02E3, 0x08), BridgeRecord(0x0234, 0x00)};

// The frame 76 lines beyond the window, 12 beyond a longer exposure, at
// most 0xFFFFF3 lines. Line lengths by speed 0 to 2 on the fast link and on
// USB 2.0; only the fastest is longer at high bit depth.
constexpr BridgedReadout kReadouts[] = {{kReadout,
                                         false,
                                         0,
                                         76,
                                         12,
                                         0xFFFFF3,
                                         {{880, 3096}, {660, 2160}, {466, 1548}},
                                         {{880, 3096}, {660, 2160}, {520, 1548}}}};

constexpr BoardChipCheck kOpen = {0xFF00, 0x432A, 100, 30, false, 0xFEFF, false, false};
// The open, the trailer's ticks at 100.41 MHz, the board's processor, the
// cooling in bulk lists, the tail light from FPGA version 1056; a GPS unit
// lengthens the trailer to 132 bytes and a frame by 4 blocks of 16 bytes.
constexpr CooledBulkBoard kBoard = {kOpen, 100.41, true, true, 1056, false, 132, 4};
constexpr CooledBulkBoard kGpsBoard = {kOpen, 100.41, true, true, 1056, true, 132, 4};

constexpr BridgedBulkSensor Sensor(const CooledBulkBoard& board, bool splitFrameMemory, double lineTimeClock) {
  return {board,
          {0, 64, 64, true, false, true, 2000, kFullHeight, 1},
          kFullWidth,
          kFullHeight,
          kSetUp,
          kClocks,
          kLevels,
          kWake,
          kReadouts,
          1,
          {2000, 2000},
          70,
          true,
          0x22,
          false,
          true,
          splitFrameMemory,
          lineTimeClock,
          {16, 16, kAllResolutions, kFullWidth, kFullHeight, 64, 64, false}};
}
// The monochrome model: a GPS unit, the frame memory in one list, the
// line-time query; the colour one: the packet words written one by one.
constexpr BridgedBulkSensor kKma = Sensor(kGpsBoard, false, 70.0);
constexpr BridgedBulkSensor kKpa = Sensor(kBoard, true, 0.0);

}  // namespace

ICam* CreateAtr3cmos01760kmaR2(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewBridgedBulkCamera(kKma, path, std::move(cfg), model);
}

ICam* CreateAtr3cmos01760kpaR2(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewBridgedBulkCamera(kKpa, path, std::move(cfg), model);
}

}  // namespace vantrel
