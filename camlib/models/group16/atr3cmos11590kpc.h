// ATR3CMOS11590KPC: the cooled colour 4128 x 2808 Sony sensor of 4.63 um
// pixels (chip 0x294A in board register 0xFFFF) with a fan and no I/O
// lines, read in full, as 4096 x 2160 or binned 2 x 2 and 3 x 3, its lines
// following the bandwidth and its frames the precise frame rate, on two
// board generations told apart by the FPGA version word: the old board
// (below 0x0303) keeps lines and frames in the sensor at 60 MHz and has no
// trigger hardware, so a software trigger restarts the stream through the
// whole start-up; the new one keeps them on the board at 20 MHz behind the
// frame gate 0x0A00. Its start's analogue list is known only in part: the
// camera runs against the simulator only. Description data and the entry;
// the camera is in atr3cmos11590kpc.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/catalogue.h"
#include "device/sim_profile.h"
#include "models/boards/atr3cmos11590kpc_map.h"
#include "models/common/cooled_4700.h"
#include "models/core/model_entry.h"
#include "models/group16/model_names.h"

namespace vantrel::group16::atr3cmos11590kpc {

inline constexpr ResolutionRow kResolutions[] = {
    {4128, 2808, 7, 1, 1}, {4096, 2160, 30, 1, 1}, {2048, 1080, 40, 2, 1}, {1360, 720, 70, 3, 1}};
inline constexpr ColourData kColour = {
    {531, 256, 428}, {1.531716, -0.439187, -0.092529, -0.304549, 1.727192, -0.422643, 0.108305, -0.603331, 1.495026}};

ICam* NewAtr3cmos11590kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS11590KPC", "atr3cmos11590kpc")
    .Usb3(0x1318, 0x1319, u"ATR3CMOS11590KPC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).Stills(4).Fan(1).PixelSize(4.63f).Mosaic(kRGGB).Curve()
    .ConversionGain(1).Tec(true, 61).TecTarget(200).Colour(kColour).MaxGain(16000).Exposure(100, 1000000000, 10000)
    .Factory(NewAtr3cmos11590kpc).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{120, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS11590KPC: chip 0x294A in board register 0xFFFF, the version word in 0xFEFF (0x0303, the
    // new board generation; tests set the old one), the colour 4128 x 2808 12-bit sensor over the
    // board's I2C master, the crop at 0xA200 (units of 4)/0xA400, the 68-byte trailer; lines of
    // 20 MHz in 0x8000 and the frame in 0x4000/0x5000 behind the gate 0x0A00, below 0x0303 the
    // sensor's lines of 60 MHz (0x3084, the frame from 0x30A9, in thousands with the long pair)
    // and a stream that a stop holds until the sensor starts again; the TEC powered by 0x4700,
    // its target in 0x4800, the temperature latched at 0x6100, the drive at 0x7300.
    SimProfile(0x1318, 0x1319).Endpoint(1).Chip(simchip::kBoard, 0xFFFF, 0x294A)
        .VersionWord(0xFEFF, kNewBoard).Sensor(4128, 2808, false, 12)
        .WideSamplesAt(0x0200).Crop(0xA200, 0xA400, 4).Trailer(68).Timing(20000, 0x8000, 0x4000, 0x5000)
        .Gate(0x0A00).SensorTimingBelow(kNewBoard, 60.0, 0x3084, 0x30A9)
        .ThousandsPair(0x300E).PauseHoldsFrames().StreamRestartsOnStartUp(0x3000)
        .Thermal(vantrel::cooled4700::reg::kTemperature, vantrel::cooled4700::reg::kPower,
                 vantrel::cooled4700::reg::kTarget, true, vantrel::cooled4700::reg::kTecVoltage).SensorShutter(0x302C, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group16::atr3cmos11590kpc
