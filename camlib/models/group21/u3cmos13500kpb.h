// U3CMOS13500KPB (u3cmos13500kpb): the 4096 x 3286 CMOS sensor, binned or
// skipped at 2:1 and 4:1, on USB 3.0 and, as its twin, on USB 2.0; colour,
// 1.4 um pixels. Each row answers two product ids: the second is other
// hardware, with its own clock, start-up rows and a window 4 columns wider
// that its FPGA is told, and an FPGA whose version it reads.
// The model is its description, kSensor, which the generic CMOS camera runs
// (common/sensor_4096_twin_camera.cpp).
#pragma once

#include "device/sim_profile.h"
#include "models/cmos/sensor_4096_twin_camera.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::u3cmos13500kpb {

// A description on the 4096 x 3286 sensor's large-format camera of two
// hardwares. Its other hardware's ids end in 0x3B14 and 0x4B14, and that
// hardware's FPGA frames the picture from version 1280 on; the start goes on
// past a failed row.
inline constexpr Sensor4096Twin kSensor = {{0x3B14, 0x4B14}, 1280, false, false};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS13500KPB", "u3cmos13500kpb")
    .Usb3(0x3014, 0x4014, u"U3CMOS13500KPB(USB2.0)").SecondIds(0x3B14, 0x4B14)
    .Flags(f::kVariant0 | f::kBinSkip | f::kUsb3 | f::kDdrAny | f::kRaw8).Speed(3, 3).Resolutions(kRes4096x3286)
    .Stills(3).PixelSize(1.4f).Mosaic(kGBRG).Curve().Skipping().Colour(kColour13500kpb).MaxGain(300)
    .Exposure(100, 2000000, 85000).Factory(Sensor4096TwinFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{150, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS13500KPB: the colour 4096 x 3286 sensor identified by 0x2E in the first byte of its
    // register 0, the output size in its 16-bit 0x034C/0x034E; its other hardware (the second pair
    // of ids) reads 4 columns more, which its FPGA (version word 0x0500 in 0xFEFF, read with
    // request 0x0C) crops by its register 0 or, framing the picture from version 1280, by its
    // picture registers 0xA200 (units of 4)/0xA400 with 52 bytes after each frame. Frames paced by
    // the line (0x300C) and frame length (0x300A) at the lines' clock (120 MHz: U3CMOS13500KPC's
    // speed 2).
    SimProfile(0x3014, 0x4014).Endpoint(1).Chip(simchip::kSensor, 0x0000, 0x2E00).SensorReadHighFirst()
        .Sensor(4096, 3286, false, 8).Trailer(0).OutputSizeWords(0x034C, 0x034E).Timing(95830, 0x300C, 0x300B, 0x300A),
    // The simulated USB 2.0 rows carry an earlier FPGA (0x0400), so that both framings stream.
    SimProfile(0x3B14).Endpoint(1).Chip(simchip::kSensor, 0x0000, 0x2E00).SensorReadHighFirst()
        .Sensor(4096, 3286, false, 8).OutputSizeWords(0x034C, 0x034E).FpgaLineCrop().Crop(0xA200, 0xA400, 4)
        .VersionWord(0xFEFF, 0x0500).TrailerByVersion(1280, 4095, 52, 0).Timing(99000, 0x300C, 0x300B, 0x300A),
    SimProfile(0x4B14).Endpoint(1).Chip(simchip::kSensor, 0x0000, 0x2E00).SensorReadHighFirst()
        .Sensor(4096, 3286, false, 8).OutputSizeWords(0x034C, 0x034E).FpgaLineCrop().Crop(0xA200, 0xA400, 4)
        .VersionWord(0xFEFF, 0x0400).TrailerByVersion(1280, 4095, 52, 0).Timing(99000, 0x300C, 0x300B, 0x300A),
};
// clang-format on

}  // namespace vantrel::group21::u3cmos13500kpb
