// Group 2's simulator profiles: those of its model headers, which the build
// lists (models/group02/model_sim_profiles.h, made in the build tree), and those
// of the models whose entries the group's catalogue rows hold themselves.
// Data only.
#include "models/group02/sim_profiles.h"

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group02/model_sim_profiles.h"
#include "models/group02/mtr3cmos12580kma.h"

namespace vantrel {
namespace group02 {
namespace {

// clang-format off
constexpr SimProfile kCatalogueSimProfiles[] = {
    // MTR3CMOS08290KMA: the later bulk-list board (sony_bulk.cpp) with an I/O unit: trigger mode in
    // 0xEC00, ticks at 74.25 MHz, frames from 0xEE00 = 1 on.
    SimProfile(0x15B4, 0x15B5).IoUnit(0xEC00, kStrobeOutput, 74250, 0xEE00),
    // MTR3CMOS12580KMA: chip 0x3412 in board register 0xFF00, the sensor behind the bridge, bulk
    // records to the board, crop at 0x0800 (units of 4)/0x0900 in sensor pixels, binned 2 x 2 by the
    // board while 0x0400 = 1; 68-byte trailer, I/O ticks at 50 MHz.
    SonyBoardProfile(0x158A, 0x158B).Chip(simchip::kBoard, 0xFF00, 0x3412).Sensor(4096, 3072, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BinsByMode(0x0400, kBinnedAtMode1).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        // Its chart lit by the board's exposure ticks and the exposure's fixed part by sample width,
        // drawn as it is at its row's default exposure (2 ms), which the simulator reads no row for.
        .ChartExposure(2000)
        .ExposureCounts(mtr3cmos12580kma::board::kExposureTicksHigh, mtr3cmos12580kma::board::kExposureTicksLow, 50000)
        .ExposureCountOffset(bulkreg::kHighBitDepth, mtr3cmos12580kma::kExposureOffsetUs[0],
                             mtr3cmos12580kma::kExposureOffsetUs[1]),
};
// clang-format on

}  // namespace
}  // namespace group02
namespace {

constexpr SimProfileRows kLists[] = {VANTREL_MODEL_SIM_PROFILES, SimRowsOf(group02::kCatalogueSimProfiles)};

}  // namespace

const SimProfileGroup kGroup02SimProfiles = {kLists, sizeof kLists / sizeof kLists[0]};

}  // namespace vantrel
