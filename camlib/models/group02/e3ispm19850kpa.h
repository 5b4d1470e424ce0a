// E3ISPM19850KPA's sensor description: the sensor's registers
// (sensor/held_5440_map.h), its chip check, its held-sensor data and its
// start-up, standby and readout rows. Description data only.
#pragma once

#include <cstdint>

#include "device/sim_profile.h"
#include "models/boards/io_board.h"
#include "models/core/register_program.h"
#include "models/core/sim_boards.h"
#include "models/group02/factories.h"
#include "models/group02/held_sensor_desc.h"
#include "models/group02/model_names.h"
#include "models/sensor/held_5440_map.h"

namespace vantrel::group02::e3ispm19850kpa {

// The sensor's registers and clock, named in its description.
namespace sensor = held5440::sensor;

inline constexpr BoardChipCheck kOpen = {0xFF00, 0x283D, 100, 0, true, 0xFE00, false};

// Sensor records, each list one bulk request.
inline constexpr RegRow kPowerUp[] = {{0x36C1, 0x02}, {0x36C2, 0xF0}, {0x36C3, 0x00}, {0x36F7, 0x02}, {0x36F8, 0xC0}};
inline constexpr RegRow kFirstStart[] = {{0x3003, 0x77}, {0x36AA, 0x00}, {0x320B, 0x00}};
inline constexpr RegRow kSecondStart[] = {{0x3001, 0x10}, {0x3105, 0x00}, {0x3107, 0x02}, {0x3047, 0x04}};
// Pair lists, register by register over I2C.
inline constexpr RegRow kStandby[] = {{0x3000, 1}, Pause(20)};
inline constexpr RegRow kRelease[] = {Pause(25), {0x3000, 0}, Pause(20)};
inline constexpr HeldSensor kSensor = {sensor::kHold, 2320, 3648, false, true, Rows(kStandby), Rows(kRelease)};

// The readout registers of modes 0 (full), 1 (2 x 2) and 2 (3 x 3).
inline constexpr uint16_t kModeRows[][4] = {
    {0x3004, 0x04, 0x0D, 0x1E}, {0x3005, 0x03, 0x11, 0x18}, {0x3006, 0x10, 0x50, 0x10}, {0x3007, 0x00, 0x00, 0x00},
    {0x3013, 0x00, 0x00, 0x00}, {0x3014, 0x00, 0x00, 0x00}, {0x302F, 0x6E, 0x32, 0xD2}, {0x3030, 0x0E, 0x07, 0x04},
    {0x3031, 0x7E, 0x36, 0xD6}, {0x3032, 0x0E, 0x07, 0x04}, {0x3033, 0x10, 0x04, 0x04}};

// The window of a mode: horizontal start x times `xScale` + 120, vertical
// offset (vBase - H) / 8, the sensor's row ends at H + p and H + q, its
// registers kWindowMode and kWindowMode4, and the board's crop origin.
struct WindowForm {
  int32_t xScale, vBase, p, q;
  uint16_t r3006, r3033, boardX, boardY;
};
inline constexpr WindowForm kWindows[] = {
    {1, 3694, 16, 32, 0x30, 0x10, 4, 16}, {2, 1824, 16, 20, 0x70, 0x04, 2, 8}, {3, 1234, 32, 36, 0x30, 0x04, 1, 4}};

inline constexpr ResolutionRow kResolutions[] = {
    {5440, 3648, 15, 1, 1}, {2736, 1824, 50, 2, 1}, {1824, 1216, 60, 3, 1}};

// clang-format off
inline constexpr Model kEntry =
    Model(u"E3ISPM19850KPA", "E3ISPM19850KPA").Usb3(0x1556, 0x1557, u"E3ISPM19850KPA(USB2.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kIsp | f::kDdrAny | f::kRaw8).Speed(2, 2)
        .Resolutions(kResolutions).Stills(3).PixelSize(2.4f).Mosaic(kRGGB).Curve()
        .Colour({{502, 256, 436}, {1.376664, -0.300068, -0.076595, -0.193335, 1.282028, -0.088693, 0.068079,
               -0.578624, 1.510545}})
        .MaxGain(5000).Exposure(264, 15000000, 10000)
        .Factory(CreateE3ispm19850kpa);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{70, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // The bulk-list board's row (sim/sony_bulk.cpp) with the sensor's shutter in 0x303B and 0x303C,
    // counted back from the frame's end.
    SimProfile(0x1556, 0x1557).SensorShutter(sensor::kShutter, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group02::e3ispm19850kpa
