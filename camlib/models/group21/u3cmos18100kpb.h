// U3CMOS18100KPB (u3cmos18100kpb): the 4912 x 3684 CMOS sensor, binned or
// skipped at 2:1 and 4:1, with a readable temperature, on USB 3.0 and, as
// its twin, on USB 2.0; colour, 1.25 um pixels. Its FPGA frames the picture
// from version 1281 on, else crops the sensor's window to the rows and
// columns it is told. The generic CMOS camera runs it on the large-format
// board with a sensor of its own (u3cmos18100kpb.cpp).
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::u3cmos18100kpb {

ICam* NewU3cmos18100kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{4912, 3684, 7, 1, 1}, {2456, 1842, 22, 2, 1}, {1228, 922, 60, 4, 1}};
inline constexpr ColourData kColour = {
    {153, 100, 171}, {1.191714, -0.237004, 0.04529, -0.451213, 1.499421, -0.048208, -0.160369, -0.515478, 1.675847}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS18100KPB", "u3cmos18100kpb")
    .Usb3(0x3018, 0x4018, u"U3CMOS18100KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kBinSkip | f::kUsb3 | f::kTemperature | f::kDdrAny | f::kRaw8).Speed(3, 3)
    .Resolutions(kResolutions).Stills(3).PixelSize(1.25f).Mosaic(kGBRG).Curve().Skipping().Colour(kColour).MaxGain(500)
    .Exposure(100, 2000000, 85000).Factory(NewU3cmos18100kpb);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{190, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS18100KPB: the colour 4912 x 3684 sensor of identifier 0x0050, its mode bit set in 0x3064
    // and its thermometer's count at 42.4 degC in 0x30B2; the FPGA (version word 0x0600, 0x0500 on
    // the USB 2.0 row) frames the picture from version 1281 with 52 bytes after it, below crops the
    // sensor's lines and rows by its registers 0 and 1 with 4 bytes after them. Frames paced by the
    // speed's line (0x0342) and the frame length (0x0340) at 267 MHz (210 MHz on the earlier FPGA).
    SimProfile(0x3018).Endpoint(1).Chip(simchip::kSensor, 0x0000, 0x0050).SensorReadHighFirst()
        .Sensor(4912, 3684, false, 8).OutputSizeWords(0x034C, 0x034E).FpgaLineCrop().Crop(0xA200, 0xA400, 4)
        .VersionWord(0xFEFF, 0x0600).TrailerByVersion(1281, 4095, 52, 4).Preset({0x3064, 0x30B2}, {0x2000, 384})
        .Timing(267000, 0x0342, 0x0341, 0x0340),
    SimProfile(0x4018).Endpoint(1).Chip(simchip::kSensor, 0x0000, 0x0050).SensorReadHighFirst()
        .Sensor(4912, 3684, false, 8).OutputSizeWords(0x034C, 0x034E).FpgaLineCrop().Crop(0xA200, 0xA400, 4)
        .VersionWord(0xFEFF, 0x0500).TrailerByVersion(1281, 4095, 52, 4).Preset({0x3064, 0x30B2}, {0x2000, 384})
        .Timing(210000, 0x0342, 0x0341, 0x0340),
};
// clang-format on

}  // namespace vantrel::group21::u3cmos18100kpb
