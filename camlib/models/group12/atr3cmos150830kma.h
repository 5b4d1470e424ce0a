// ATR3CMOS150830KMA: the monochrome 14176 x 10640 sensor of 3.76 um pixels,
// cooled, programmed mode by mode from full resolution to 9 x 9 binning:
// ATR3CMOS101830KMA's camera with its own programs (97 records each, the
// same mode codes), window offsets and line lengths. Its readout programs
// are known only by their first records, so it runs against the simulator
// only.
#pragma once

#include "models/common/cooled_large_desc.h"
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

}  // namespace vantrel::group12::atr3cmos150830kma
