// MTR3CMOS05000KMA on its later board: the monochrome 2448 x 2048 sensor
// (chip 0x264A or 0x264B in board register 0xFFFF, 100 ms before every
// read), read in full or binned to 1224 x 1024 at one exposure clock of
// 49.078 MHz, the board's crop in units of 4 and the sensor's rows counted
// from the bottom in the full frame. Boards of FPGA version 0x0500 to
// 0x0FFF switch the readout on board register 0x2000, keep the sensor's
// thermometer in 0x121E/0x121F and end each frame in 60 bytes; the others
// in 0x321E/0x321F and 4 bytes. Its set-up list is known only in part: the
// camera runs against the simulator only. Description data; the camera is
// the generic USB camera on the first-generation Sony board.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/boards/mtr3cmos05000kma_r2_map.h"
#include "models/common/sensor_2448_timed_desc.h"
#include "models/group06/model_names.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group06::mtr3cmos05000kmar2 {

using namespace boardtimed;
using namespace sensor2448timed;

// The set-up (list B): 198 writes by page and address, the earlier board's
// with 2:0x01, 0x0F:0x36, 0x0F:0x3A and 0x0F:0x47 changed, 2:0x79 left out
// and thirteen more; those known are these, the others are never sent.
inline constexpr RegRow kSetup[] = {
    Br(2, 0x01, 0xD0),    Br(2, 0x02, 0xAA),    Br(2, 0x10, 0x28),    Br(2, 0x14, 0xE4),    Br(2, 0x15, 0x03),
    Br(2, 0x18, 0x01),    Br(2, 0x80, 0x62),    Br(2, 0x9E, 0x08),    Br(2, 0xA0, 0x04),    Unknown(175),
    Br(3, 0x80, 0x62),    Br(3, 0xEA, 0x00),    Br(0x0F, 0x02, 0x6E), Br(0x0F, 0x04, 0xE3), Br(0x0F, 0x36, 0x17),
    Br(0x0F, 0x3A, 0x18), Br(0x0F, 0x3E, 0xFF), Br(0x0F, 0x3F, 0x0F), Br(0x0F, 0x47, 0x0F), Br(0x0F, 0xE6, 0xAE),
    Br(0x0F, 0xE7, 0x01), Br(0x10, 0x04, 0x9D), Br(0x12, 0x03, 0x55), Br(0x12, 0x56, 0x18),
};
static_assert(ProgramRows(kSetup) == 198, "the set-up's writes");
inline constexpr RegRow kOutputs[] = {Br(2, 0x0E, 0x01), Br(2, 0x19, 0x00), Br(2, 0x9E, 0x08),
                                      Br(2, 0xA0, 0x04), Br(4, 0x54, 0x00), Br(4, 0x55, 0x00),
                                      Br(4, 0x12, 0x09), Br(2, 0x36, 0xF0), Br(2, 0xAF, 0x0E)};

// The readout modes; the newer boards switch 0x2000 first.
inline constexpr RegRow kFullMode[] = {Br(2, 0x0D, 0x00), Br(5, 0x00, 0x03)};
inline constexpr RegRow kBinnedMode[] = {Br(2, 0x0D, 0x11), Br(5, 0x00, 0x00)};
inline constexpr RegRow kNewFullMode[] = {{reg::kBinMode, 0}, Br(2, 0x0D, 0x00), Br(5, 0x00, 0x03)};
inline constexpr RegRow kNewBinnedMode[] = {{reg::kBinMode, 1}, Br(2, 0x0D, 0x11), Br(5, 0x00, 0x00)};
inline constexpr SonySteps kReadouts[] = {SonySteps(kMode<kFullMode, 2>), SonySteps(kMode<kBinnedMode, 2>)};
inline constexpr SonySteps kNewReadouts[] = {SonySteps(kMode<kNewFullMode, 3>), SonySteps(kMode<kNewBinnedMode, 3>)};

inline constexpr FieldWrite kWindows4[] = {
    FieldWrite(ProgramEnd::kStops, kFullWindow<2, 2, 12>),
    FieldWrite(ProgramEnd::kStops, kReducedWindow<2, 4, 12>),
};

// Line lengths by speed: full, binned; the slow link doubles them at high
// bit depth, above level 2 too.
inline constexpr SpeedLines kLines[] = {
    {{7680, 3600}, {15360, 7200}, {1320, 1800}, {1840, 1800}},
    {{5200, 2400}, {10400, 4800}, {920, 1220}, {1200, 1220}},
    {{3840, 1800}, {7680, 3600}, {660, 900}, {920, 900}},
};
inline constexpr SpeedLines kOtherLines = {{660, 660}, {1320, 1320}, {660, 660}, {660, 660}};

inline constexpr BoardChipCheck kOpen =
    ChipOpen(0xFFFF, 0x264A, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureAndVersion, 0x264B);
inline constexpr FrameRead kFrames = {FrameForm::kExtraByVersion, kNewFrom, kNewTo, 100.0};

constexpr SonySensor Board(bool newer) {
  SonySensor s = Describe(kOpen, 49.078, kFrameLines, 10, kRoi, 2448, 2048);
  s.speed.bySpeed = kLines;
  s.speed.other = kOtherLines;
  s.speed.columns = 2;
  s.windows = kWindows4;
  s.rowsOppositeAt = 1u;
  s.readouts = newer ? kNewReadouts : kReadouts;
  s.readoutCount = 2;
  s.temperature = newer ? kTemperature121 : kTemperature321;
  s.frameRead = &kFrames;
  s.versionAtOpen = kFpgaVersionWord;
  s.versionFromOpen = true;  // the query answers the word the open read
  s.start = kBridgeStart<true, kClocks, 4, kSetup, std::size(kSetup), kOutputs, std::size(kOutputs)>;  // after 30 ms
  s.still = kStillUnscaled;
  return s;
}
inline constexpr SonySensor kNewSensor = Board(true);
inline constexpr SonySensor kSensor = WithNewer(Board(false), kNewSensor, kNewFrom, kNewTo);

inline constexpr ResolutionRow kResolutions[] = {{2448, 2048, 35, 1, 1}, {1224, 1024, 60, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS05000KMA", "mtr3cmos05000kma_r2")
    .Usb3(0x1172, 0x1173, u"MTR3CMOS05000KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kDdrAny |
           f::kRaw8 | f::kVariantAny)
    .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(3.45f).Mosaic(kMono)
    .MaxGain(5000).Exposure(20, 15000000, 10000)
    .Factory(SonyFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{360, kEntry}};
static_assert(kEntry.Row(false).model.flag == 0x1081002459ull, "the USB 3 row's flags");

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS05000KMA, its later board and MTR3CMOS05000KPA: the 2448 x 2048 board-timed sensor
    // (chip 0x250A, the later board's 0x264A, in 0xFFFF), crop at 0xA200 (units of 8, the later board's
    // 4)/0xA400, 4 bytes after each frame (the later board from version 0x0500 to 0x0FFF: 60); the
    // thermometer's copy reads raw 0x2A0 (42.0 degC) in 0x321E/0x321F (the later board's 0x121E/0x121F).
    SonyProfile<kSensor, kEntry>()
        .VersionWord(0xFEFF, 0x0500).TrailerByVersion(0x0500, 0x0FFF, 60, 4).Crop(0xA200, 0xA400, 4)
        .Preset({0x121E, 0x121F}, {0xA0, 0x02}),
};
// clang-format on

}  // namespace vantrel::group06::mtr3cmos05000kmar2
