// Group 2's simulator profiles: those of its model headers, which the build
// lists (models/group02/model_sim_profiles.h, made in the build tree), and those
// of the models whose entries the group's catalogue rows hold themselves.
// Data only.
#include "models/group02/sim_profiles.h"

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/boards/board7425.h"
#include "models/core/sim_boards.h"
#include "models/group02/model_sim_profiles.h"
#include "models/group02/sensor_3840x2160.h"

namespace vantrel {
namespace group02 {
namespace {

// clang-format off
constexpr SimProfile kCatalogueSimProfiles[] = {
    // MTR3CMOS08290KMA: the later bulk-list board (sony_bulk.cpp) with an I/O unit: trigger mode in
    // 0xEC00, ticks at 74.25 MHz, frames from 0xEE00 = 1 on.
    SimProfile(0x15B4, 0x15B5).IoUnit(0xEC00, kStrobeOutput, 74250, 0xEE00),
    // MTR3CMOS01230KPA: chip 0x230B in board register 0xFF00, version byte and word, the sensor behind
    // the bridge, bulk records to the board, crop at 0xA200 (units of 4)/0xA400, lines and I/O ticks at 24.609 MHz.
    SonyBoardProfile(0x158C, 0x158D).Chip(simchip::kBoard, 0xFF00, 0x230B).Versions(56, 0x0102).Sensor(1280, 960, false, 12)
        .Trailer(68).Crop(0xA200, 0xA400, 4).BulkTarget(0x02BA).Timing(24609, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 24609, 0xEE00).Gate(0),
    // MTR3CMOS12580KMA: chip 0x3412 in board register 0xFF00, the sensor behind the bridge, bulk
    // records to the board, crop at 0x0800 (units of 4)/0x0900 in sensor pixels, binned 2 x 2 by the
    // board while 0x0400 = 1; 68-byte trailer, I/O ticks at 50 MHz.
    SonyBoardProfile(0x158A, 0x158B).Chip(simchip::kBoard, 0xFF00, 0x3412).Sensor(4096, 3072, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BinsByMode(0x0400, kBinnedAtMode1).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0),
    // SCMOS08290KMA: chip 0x585C in board register 0xFFFF, FPGA version word in 0xFEFF, the sensor over
    // I2C, crop at 0xA200 (units of 4)/0xA400, 16-bit samples while 0x0200 = 1, the short trailer;
    // the sensor's lines of 74.25 MHz in its own registers.
    SimProfile(0x15BA, 0x15BB).Endpoint(1).Chip(simchip::kBoard, 0xFFFF, 0x585C).VersionWord(0xFEFF, 0x0103)
        .Sensor(3840, 2160, true, 12).WideSamplesAt(0x0200).Trailer(60).Crop(0xA200, 0xA400, 4)
        .SensorLines(vantrel::sensor3840::kClockMHz, vantrel::sensor3840::kLineLength, vantrel::sensor3840::kFrameLength),
    // MTR3CMOS02070KPA: chip 0x385B in board register 0xFF00, version byte and word, a colour
    // 1920 x 1080 sensor behind the bridge, bulk records to the board, crop at 0x0800 (units of
    // 4)/0x0900, line length 0x0700 and frame length 0x0500/0x0600; lines and I/O ticks at 50 MHz.
    SonyBoardProfile(0x15DF, 0x15E0).Chip(simchip::kBoard, 0xFF00, 0x385B).Versions(56, 0x0102).Sensor(1920, 1080, false, 10)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(50000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0),
};
// clang-format on

}  // namespace
}  // namespace group02
namespace {

constexpr SimProfileRows kLists[] = {VANTREL_MODEL_SIM_PROFILES, SimRowsOf(group02::kCatalogueSimProfiles)};

}  // namespace

const SimProfileGroup kGroup02SimProfiles = {kLists, sizeof kLists / sizeof kLists[0]};

}  // namespace vantrel
