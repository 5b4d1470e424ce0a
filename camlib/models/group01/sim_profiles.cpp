// Group 1's simulator profiles: those of its model headers, which the build
// lists (models/group01/model_sim_profiles.h, made in the build tree), and those
// of the models whose entries the group's catalogue rows hold themselves.
// Data only.
#include "models/group01/sim_profiles.h"

#include "device/sim_profile.h"
#include "models/common/sensor_304b_desc.h"
#include "models/core/sim_boards.h"
#include "models/group01/itcmos05000kma.h"
#include "models/group01/model_sim_profiles.h"

namespace vantrel {
namespace group01 {
namespace {

// clang-format off
constexpr SimProfile kCatalogueSimProfiles[] = {
    // E3CMOS20000KPB: the later board: chip at 0xFF00, bulk lists, crop 0x0800/0x0900, 68-byte trailer
    // (180 MHz ticks), line length 0x0700 and frame length 0x0500/0x0600 at 49 MHz.
    SonyBoardProfile(0x1495, 0x1496).Chip(simchip::kBoard, 0xFF00, 0x183A).Versions(1, 0x0105).Sensor(5440, 3648, false, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).Modes(0, kNoModes).BulkTarget(0x02BA)
        .Timing(49000, 0x0700, 0x0500, 0x0600).Gate(0x0100),
    // ITCMOS05000KMA: chip 0x250A in board register 0xFFFF, FPGA version word 0x500 (extended I/O),
    // 68-byte trailer, crop at 0xA200 (units of 4)/0xA400; its I/O ticks at 50 MHz, the sensor's
    // lines of 74.25 MHz and its shutter, counted back from the frame's end, in its own registers;
    // the live chart drawn at its row's default exposure of 2 ms.
    SonyBoardProfile(0x14D5, 0x14D6).Chip(simchip::kBoard, 0xFFFF, 0x250A).VersionWord(0xFEFF, 0x500)
        .Sensor(2448, 2048, true, 12).Trailer(68).Crop(0xA200, 0xA400, 4).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorLines(vantrel::bridgedio::kLineClockMHz, vantrel::bridgedio::reg::kLineLength, vantrel::bridgedio::reg::kFrameLength)
        .SensorShutter(vantrel::bridgedio::reg::kShutter, 3, {true, 0}).ChartExposure(2000),
    // ITCMOS12300KMA: the 0x304B sensor's first board, its shutter counted back from the frame's end;
    // the live chart drawn at its row's default exposure of 10 ms.
    Board304bProfile(0x1522, 0x1523, true).SensorShutter(sensor304b::reg::kShutter, 3, {true, 0}).ChartExposure(10000),
};
// clang-format on

}  // namespace
}  // namespace group01
namespace {

constexpr SimProfileRows kLists[] = {VANTREL_MODEL_SIM_PROFILES, SimRowsOf(group01::kCatalogueSimProfiles)};

}  // namespace

const SimProfileGroup kGroup01SimProfiles = {kLists, sizeof kLists / sizeof kLists[0]};

}  // namespace vantrel
