// MTR3CMOS12310KPA: a colour 4048 x 3040 sensor of 1.55 um pixels (chip
// 0x577B in board register 0xFFFF) with 16-bit register addresses on the
// board's I2C master, read in full, binned by 2 and binned by 4; the sensor
// holds exposure, frame and line length, the board crops the window.
// Its set-up and image-quality lists are known only in part: the camera
// runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_577b_desc.h"
#include "models/core/sim_boards.h"
#include "models/group08/model_names.h"

namespace vantrel::group08::mtr3cmos12310kpa {

namespace f = modelflag;

// The sensor's clocks.
inline constexpr RegRow kClocks[] = {
    {0x0136, 0x18}, {0x0137, 0x00}, {0x0301, 0x05}, {0x0303, 0x02}, {0x0305, 0x03}, {0x0306, 0x00},
    {0x0307, 0x96}, {0x0309, 0x0C}, {0x030B, 0x01}, {0x030D, 0x03}, {0x030E, 0x00}, {0x030F, 0x96},
    {0x0310, 0x00}, {0x0820, 0x12}, {0x0821, 0xC0}, {0x0822, 0x00}, {0x0823, 0x00},
};
// The 164 fixed set-up pairs (0x00E3 to 0x00FF, 0x0112 to 0x0114,
// 0x0220/0x0221, 0x3030 to 0x3F50 and 0x5078 to 0xE013): the 12-bit output
// format and the rows named below are known, the others are not, nor how
// many of them stand in each range.
inline constexpr RegRow kSetup[] = {
    Unknown(20),    {0x0112, 0x0C}, {0x0113, 0x0C}, {0x0114, 0x03}, {0x0220, 0x00},
    {0x0221, 0x11}, {0x3030, 0x01}, Unknown(10),    {0x3140, 0x02}, Unknown(127),
};
// The 64 image-quality pairs in 0x9827 to 0xB7F9: none is known.
inline constexpr RegRow kQuality[] = {Unknown(64)};

// The binning of each mode: full, by 2, by 4 (rows skipped by 3 at 4).
inline constexpr RegRow kFull[] = {{0x0900, 0x00}, {0x0901, 0x11}, {0x0902, 0x00}, {0x3250, 0x00}, {0x3F42, 0x00},
                                   {0x3F43, 0x00}, {0x0381, 0x01}, {0x0383, 0x01}, {0x0385, 0x01}, {0x0387, 0x01}};
inline constexpr RegRow kBin2[] = {{0x0900, 0x01}, {0x0901, 0x22}, {0x0902, 0x00}, {0x3250, 0x00}, {0x3F42, 0x00},
                                   {0x3F43, 0x00}, {0x0381, 0x01}, {0x0383, 0x01}, {0x0385, 0x01}, {0x0387, 0x01}};
inline constexpr RegRow kBin4[] = {{0x0900, 0x01}, {0x0901, 0x42}, {0x0902, 0x00}, {0x3250, 0x00}, {0x3F42, 0x00},
                                   {0x3F43, 0x00}, {0x0381, 0x01}, {0x0383, 0x01}, {0x0385, 0x01}, {0x0387, 0x03}};

inline constexpr Sensor577bDesc kSensor = [] {
  Sensor577bDesc d{};
  d.board.open = ChipOpen(0xFFFF, 0x577B, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureAndVersion);
  d.board.initialLine = 530;
  d.fullWidth = 4048;
  d.fullHeight = 3040;
  // Added to the width on the fast link (the full frame at high bit depth
  // its own), to ten times it on the slow link, in 16 bits: levels 0 to 2
  // by mode.
  d.lines = {{{7808, 9864, 10852}, {4044, 5900, 6920}, {1880, 3920, 4920}},
             {19664, 13736, 7808},
             {{12544, -32432, -22552}, {-25096, -6536, 3664}, {18800, -26336, -16336}},
             880,
             5944,
             11856};
  d.clocks = Rows(kClocks);
  d.setup = Rows(kSetup);
  d.quality = Rows(kQuality);
  d.modes[0] = Rows(kFull);
  d.modes[1] = Rows(kBin2);
  d.modes[2] = Rows(kBin4);
  d.bayer = 4;
  d.demosaic = 4;
  d.frames = {FrameForm::kTrailer60, 0x0200, 0x0FFF, 100.0};
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {
    {4048, 3040, 16, 1, 1}, {2024, 1520, 50, 2, 1}, {1012, 760, 100, 4, 1}};

inline constexpr ColourData kColour = {
    {508, 256, 409}, {1.666768, 0.013143, -0.679911, -0.448046, 2.009899, -0.561853, -0.346213, -0.252238, 1.598451}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS12310KPA", "mtr3cmos12310kpa")
    .Usb3(0x132B, 0x132C, u"MTR3CMOS12310KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).PixelSize(1.55f).Mosaic(kRGGB).Curve()
    .Colour(kColour).MaxGain(5000).Exposure(244, 15000000, 10000)
    .SimulatorOnly().Factory(Sensor577bFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{20, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS12310KPA: chip 0x577B in board register 0xFFFF, the colour 4048 x 3040 sensor on the I2C
    // master (it times the frame itself), a 60-byte trailer, crop at 0xA200 (units of 4)/0xA400; the
    // board's gate is only closed at a stop.
    SonyBoardProfile(0x132B, 0x132C).Chip(simchip::kBoard, 0xFFFF, 0x577B).Sensor(4048, 3040, false, 12).Trailer(60)
        .Crop(0xA200, 0xA400, 4).Gate(0),
};
// clang-format on

}  // namespace vantrel::group08::mtr3cmos12310kpa
