// Group 3's simulator profiles: those of its model headers, which the build
// lists (models/group03/model_sim_profiles.h, made in the build tree), and
// those kept here of the models whose headers hold none. Data only.
#include "models/group03/sim_profiles.h"

#include "device/sim_profile.h"
#include "models/common/mtr3cmos04160kpa.h"
#include "models/core/sim_boards.h"
#include "models/group03/board_2448_desc.h"
#include "models/group03/model_sim_profiles.h"

namespace vantrel {
namespace group03 {
namespace {

// clang-format off
constexpr SimProfile kCatalogueSimProfiles[] = {
    // MTR3CMOS04090KPA: the later bulk-list board (sony_bulk.cpp) with an I/O unit: trigger mode in
    // 0xEC00, ticks at 74.25 MHz, frames from 0xEE00 = 1 on.
    SimProfile(0x1582, 0x1583).IoUnit(0xEC00, kStrobeOutput, 74250, 0xEE00),
    // MTR3CMOS25010KPA: the same board kind with the tone curve.
    SimProfile(0x153B, 0x153C).IoUnit(0xEC00, kStrobeOutput, 74250, 0xEE00),
    // MTR3CMOS20890KPA: chip 0x1291 in board register 0xFF00 and the version byte, a colour
    // 5280 x 3956 sensor behind the bridge, bulk records to the board, crop at 0x0800 (units of
    // 4)/0x0900, line length 0x0700 and frame length 0x0500/0x0600; lines and I/O ticks at 72 MHz.
    SonyBoardProfile(0x15A2, 0x15A3).Chip(simchip::kBoard, 0xFF00, 0x1291).Versions(56, 0x0100).Sensor(5280, 3956, false, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(72000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00).Gate(0).SensorShutter(0x000E, 2, {true, 0}),
    // MTR3CMOS25940KMB: chip 0x1291 in board register 0xFF00, the version byte and the firmware
    // word 1065 (0x0429) in 0xFE00, a monochrome 6224 x 4168 sensor behind the bridge, otherwise
    // as MTR3CMOS20890KPA.
    SonyBoardProfile(0x154A, 0x154B).Chip(simchip::kBoard, 0xFF00, 0x1291).Versions(56, 0x0429).Sensor(6224, 4168, true, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(72000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00).Gate(0)
        .SensorShutter(0x0018, 2, {true, 0, 2}).SingleLinesWhile(0x0001, {0x01, 0x05}),
    // ATR3CMOS08290KMB: MTR3CMOS08290KPB's board, monochrome and cooled (the cooled I/O-line boards'
    // 0x4000, fan, heater and drive), its I/O ticks at 24 MHz.
    SimProfile(0x15BC, 0x15BD).IoUnit(0xEC00, kStrobeOutput, 24000, 0xEE00).Cooled(Cooling::kIoBoard),
    // MTR3CMOS04160KPA: chip 0x1200 in board register 0xFF00, a colour 2032 x 2046 sensor behind
    // the bridge, register pairs to the board, the crop at 0xA200/0xA400 whose rows the board bins
    // 2 x 2 in readout mode 1 (0x8200 = 1), the link to the sensor trained through 0x7100/0x7E00;
    // I/O ticks at 50 MHz, which also time a frame as its exposure and the tail after it.
    SonyBoardProfile(0x156A, 0x156B).Chip(simchip::kBoard, 0xFF00, 0x1200).Sensor(2032, 2046, false, 12).Trailer(68)
        .Crop(0xA200, 0xA400, 1).RowsBinnedByMode(0x8200, kBinnedAtMode1).LinkTraining(0x7100, 0x7E00)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .ExposureAndTail(k04160Exposure, vantrel::ioboard::kFramePeriodHighLater, vantrel::ioboard::kFramePeriodLow,
                         static_cast<uint32_t>(vantrel::mtr3cmos04160kpa::kIoMHz * 1000 + 0.5)),
    // MTR3CMOS11590KPA: the later bulk-list board with an I/O unit ticking at 48 MHz.
    SimProfile(0x156C, 0x156D).IoUnit(0xEC00, kStrobeOutput, 48000, 0xEE00).SensorShutter(0x302C, 2, {true, 0}),
    // MTR3CMOS45920KPA: chip 0x492A in board register 0xFF00, a colour 8176 x 5616 sensor over the
    // I2C master, crop at 0x0800 (units of 4)/0x0900, 68-byte trailer; lines (0x0700, frame length
    // 0x0500/0x0600) and I/O ticks at 50 MHz.
    SonyBoardProfile(0x15A4, 0x15A5).Chip(simchip::kBoard, 0xFF00, 0x492A).Sensor(8176, 5616, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(50000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorShutter({0x302C, 2, {true, 0}, true}),
};
// clang-format on

}  // namespace
}  // namespace group03
namespace {

constexpr SimProfileRows kLists[] = {VANTREL_MODEL_SIM_PROFILES, SimRowsOf(group03::kCatalogueSimProfiles)};

}  // namespace

const SimProfileGroup kGroup03SimProfiles = {kLists, sizeof kLists / sizeof kLists[0]};

}  // namespace vantrel
