// SCMOS09050KPA's sensor description: the sensor's registers it writes
// itself by name (the board's bridge registers 0x1000 | P reach page P, so a
// name here is (page << 8) | register; the others are the 3008 x 3008
// sensor's, sensor_3008_desc.h) and its fixed programs; its board's chip
// check and trigger rows are the board's (boards/board1001_map.h). The
// readout programs are known only by their first and last rows. Its entry
// and its simulator profile follow. Description data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/boards/io_board.h"
#include "models/common/sensor_3008_desc.h"
#include "models/core/register_program.h"
#include "models/core/sim_boards.h"
#include "models/group02/model_names.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel::group02::scmos09050kpa {

// Sensor registers by name.
namespace sensor {
using sensor3008::sensor::kStandby;  // 0x01 stands the sensor by
constexpr uint16_t kReadoutSelector =
    sensor3008::sensor::kFullMode;  // a readout program's first row; 0x00 ahead of a full one
}  // namespace sensor

inline constexpr BulkRecord kStartProgram[] = {
    BridgeRecord(0x0040, 0x00), BridgeRecord(0x0041, 0x00), BridgeRecord(0x0042, 0x00), BridgeRecord(0x0043, 0x00),
    BridgeRecord(0x019E, 0x01), BridgeRecord(0x0000, 0x04), BridgeRecord(0x0002, 0x10), BridgeRecord(0x0005, 0x01),
    BridgeRecord(0x00AE, 0x01), BridgeRecord(0x0113, 0x00), Board(0x1F04, 0x009E)};

// The sensor rows the start-up writes one by one after the readout program:
// {register, value}.
inline constexpr uint16_t kAfterModeRows[][2] = {{0x004E, 0x00}, {0x00A4, 0x00}};

// A readout program: its first record (the readout selector), rows not
// known here, and the three it ends with.
struct ModeProgram {
  BulkRecord rows[5];
};
constexpr ModeProgram Readout(uint8_t selector, uint16_t records) {
  return {{BridgeRecord(sensor::kReadoutSelector, selector), BulkUnknown(static_cast<uint16_t>(records - 4)),
           BridgeRecord(0x0501, 0x08), BridgeRecord(0x0502, 0x05), BridgeRecord(0x0503, 0x00)}};
}
// Full resolution by [high bit depth][low noise]; the binned readouts.
inline constexpr ModeProgram kFull[2][2] = {{Readout(0x80, 81), Readout(0x81, 81)},
                                            {Readout(0x40, 80), Readout(0x41, 80)}};
inline constexpr ModeProgram kBinned2 = Readout(0x84, 81), kBinned3 = Readout(0x88, 81);

// The start-up's board row before the sensor's program, between its waits.
inline constexpr RegRow kWakeRows[] = {Pause(50), {0x1F08, 2}, Pause(306)};

}  // namespace vantrel::group02::scmos09050kpa

namespace vantrel {
ICam* CreateScmos09050kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
}  // namespace vantrel

// Its entry: the camera runs against the simulator only.
namespace vantrel::group02::scmos09050kpa {

inline constexpr ResolutionRow kResolutions[] = {{3008, 3008, 40, 1, 1}, {1488, 1500, 60, 2, 1}, {992, 998, 180, 3, 1}};

// clang-format off
inline constexpr Model kEntry =
    Model(u"SCMOS09050KPA", "SCMOS09050KPA").Usb3(0x15D9, 0x15DA, u"SCMOS09050KPA(USB2.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kHighFullwell | f::kRaw14 | f::kTriggerSoftware |
               f::kTriggerSingle | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kRaw8 | f::kLowNoise | f::kLensPorts)
        .Speed(2, 2).Resolutions(kResolutions).PixelSize(3.76f).Mosaic(kRGGB).LowNoise().Colour(kNeutral)
        .MaxGain(15000).Exposure(100, 3600000000, 10000)
        .Factory(CreateScmos09050kpa).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{80, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // The bulk-list board of sony_bulk.cpp; the sensor's shutter behind its bridge in 0x0016, 15 bits,
    // counted back from the frame's end in pairs of lines, but single lines in the low-noise full
    // readouts (0x81, 0x41) and binned 2 (0x84).
    SimProfile(0x15D9, 0x15DA).Bridge(kBridgePages).SensorShutter(sensor3008::sensor::kShutter, 2, {true, 0, 2})
        .SingleLinesWhile(sensor::kReadoutSelector, {0x41, 0x81, 0x84}),
};
// clang-format on

}  // namespace vantrel::group02::scmos09050kpa
