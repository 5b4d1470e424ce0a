// ATR3CMOS150830KMA: the monochrome 14176 x 10640 sensor of 3.76 um pixels,
// cooled, programmed mode by mode from full resolution to 9 x 9 binning:
// ATR3CMOS101830KMA's camera with its own programs (97 records each, the
// same mode codes), window offsets and line lengths. Its readout programs
// are known only by their first records, so it runs against the simulator
// only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/cooled_large_desc.h"
#include "models/core/sim_boards.h"
#include "models/group12/model_names.h"

namespace vantrel::group12::atr3cmos150830kma {

using cooledlarge::ProgramOf;

// Line lengths by speed: on a fast link (the full readout above 8 bits
// longer with low noise only from speed 2), and on USB 2.0.
inline constexpr cooledlarge::LineTable kFastLink = {
    {{5490, 10380, 3848, 13080, 1924, 3848}, {3650, 8698, 2560, 8698, 1280, 2560}, {2745, 5450, 1924, 6540, 962, 1924}},
    {10380, 8698, 6540}};
inline constexpr cooledlarge::LineTable kUsb2 = {{{54900, 65400, 38480, 65400, 19240, 38480},
                                                  {36508, 65400, 25588, 65400, 12794, 25588},
                                                  {27450, 65400, 19240, 65400, 9620, 19240}},
                                                 {65400, 65400, 65400}};

// The window's rows beyond the height, the columns before its start and
// the mode constants.
inline constexpr cooledlarge::Window kWindow = {
    {20, 10, 10, 10}, {48, 20, 20, 0}, {{49, 49}, {36, 36}, {24, 24}}, {{104, 110}, {102, 102}}};

// Its own programs (97 records each), timing unit 1, the binned 2 frame 60
// lines beyond the window.
inline constexpr cooledlarge::Desc kDesc = {
    1,
    {ProgramOf<0x81, 97>(), ProgramOf<0x80, 97>(), ProgramOf<0x01, 97>(), ProgramOf<0x00, 97>(), ProgramOf<0x84, 97>(),
     ProgramOf<0x04, 97>(), ProgramOf<0x85, 97>(), ProgramOf<0x8C, 97>()},
    kWindow,
    60,
    kFastLink,
    kUsb2,
    false,
    cooledlarge::kMonoCaps};

inline constexpr ResolutionRow kResolutions[] = {
    {14176, 10640, 2, 1, 1}, {7072, 5320, 8, 2, 1}, {4704, 3546, 18, 3, 1}, {1568, 1178, 162, 9, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS150830KMA", "atr3cmos150830kma")
    .Usb3(0x1515, 0x1516, u"ATR3CMOS150830KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kTriggerExternal | f::kBlackLevel | f::kDdrAny |
           f::kDdr | f::kRaw8 | f::kHeat | f::kLowNoise)
    .Speed(2, 2).Resolutions(kResolutions).Stills(4).Fan(4).IoLines(4).PixelSize(3.76f).Mosaic(kMono).Tec(true, 160)
    .Heat(4, 4).BlackLevel(1).MaxGain(10000).Exposure(150, 3600000000, 10000).Factory(CooledLargeFactory<kDesc>)
    .SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{60, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS101830KMA, ATR3CMOS101830KPA and ATR3CMOS150830KMA: chip 0x1291 in board register 0xFF00,
    // the version byte 56 and word 0x0100 in 0xFE00, the 11648 x 8742 (14176 x 10640) sensor behind the
    // bridge, bulk records to the board, the crop at 0x0800 (units of 4)/0x0900, so that a frame is made
    // only as large as the mode and window asked; 68-byte trailer of 144 MHz ticks, the gate 0x0100, lines
    // of 72 MHz (0x0700, frame 0x0500/0x0600), I/O ticks at 72 MHz, the pause holding the frames, the
    // cooled I/O-line board's TEC, fan (its speed in 0x4C00) and heater, the TEC's drive to 160.
    SonyBoardProfile(0x1515, 0x1516).Chip(simchip::kBoard, 0xFF00, 0x1291).Versions(56, 0x0100).Sensor(14176, 10640, true, 12)
        .Trailer(68).Ticks(144000).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(72000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00).Gate(0x0100).PauseHoldsFrames().Cooled(Cooling::kIoBoard)
        .FanLevelAt(0x4C00).TecVoltageMax(160)
        .SensorShutter(0x0016, 2, {true, 0, 2}).SingleLinesWhile(0x0001, {0x81, 0x01, 0x84, 0x04}),
};
// clang-format on

}  // namespace vantrel::group12::atr3cmos150830kma
