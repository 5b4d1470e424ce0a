// MTR3CMOS03150KPB: the colour 2048 x 1536 sensor of chip 0x900A of
// MTR3CMOS03150KMA, on the fourth I/O-line board revision: the board halts
// the stream by its pause request, times trigger frames, takes burst counts
// and a software pulse and runs an exposure sequencer; the sensor takes the
// black level, and the board's ISP is set up last. Its first two start-up
// programs are known only by their length and first rows: the camera runs
// against the simulator only.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/common/sensor_900a_desc.h"
#include "models/core/sim_boards.h"
#include "models/group03/model_names.h"

namespace vantrel::group03::mtr3cmos03150kpb {

constexpr auto Sen = board7425::SensorRow;

// 45 records, of which the first four are known, ending with a pause.
inline constexpr RegRow kProgram1[] = {Sen(0x0214, 0x2B), Sen(0x0215, 0xD3), Sen(0x0216, 0xB0),
                                       Sen(0x0217, 0x02), Unknown(40),       Pause(10)};
// 314 records of pages 0x04 to 0x35, of which the first three are known.
inline constexpr RegRow kProgram2[] = {Sen(0x0400, 0x11), Sen(0x04B6, 0x3A), Sen(0x0512, 0x39), Unknown(311)};
inline constexpr RegRow kProgram3[] = {Sen(0x0206, 0x00), Sen(0x02DC, 0x00), Sen(0x0400, 0x11), Sen(0x0404, 0x02),
                                       Sen(0x043D, 0x00), Sen(0x0600, 0x00), Sen(0x0630, 0x01), Sen(0x0B04, 0x02),
                                       Sen(0x2572, 0x1F), Sen(0x2613, 0x8F)};
// The readout mode's registers: full resolution, the sensor's 2 x 2 mode.
inline constexpr ModeRow900A kModeRows[] = {
    {0x023C, 0x00, 0x08}, {0x02D0, 0x10, 0x08}, {0x02D1, 0x00, 0x04}, {0x02D2, 0xB0, 0x08},
    {0x02D3, 0x04, 0x04}, {0x02E2, 0x0D, 0x11}, {0x02E3, 0x1D, 0x27}, {0x02E5, 0x01, 0x02},
    {0x043C, 0x0F, 0x0B}, {0x043E, 0x1C, 0x14}, {0x0721, 0x1A, 0x0E}, {0x0746, 0x06, 0x03},
    {0x08A8, 0x0D, 0x11}, {0x08A9, 0x16, 0x1D}, {0x08E2, 0x09, 0x0C}, {0x08E3, 0x12, 0x17},
};
// Out of standby; the stream starts with it.
inline constexpr RegRow kRun[] = {Sen(0x0200, 0x00), Pause(25), Sen(0x0210, 0x00), {0xEC32, 1}, {ioboard::kStream, 1}};

// The board crops the binned frame from column 4 and row 23, the sensor's
// full frame from column 8 and row 48.
inline constexpr Sensor900ADesc kSensor = [] {
  Sensor900ADesc s{Board900A({1, 23}, {2, 48}),
                   {0, {Rows(kProgram1), Rows(kProgram2), Rows(kProgram3)}, Rows(kRun)},
                   kModeRows,
                   static_cast<uint16_t>(std::size(kModeRows))};
  s.blackLevel = true;
  s.lateIspDemosaic = 1;
  s.refusesEmptyWindow = true;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{2048, 1536, 53, 1, 1}, {1024, 768, 126, 2, 1}};

inline constexpr Model kEntry =
    Model(u"MTR3CMOS03150KPB", "mtr3cmos03150kpb")
        .Usb3(0x1576, 0x1577, u"MTR3CMOS03150KPB(USB2.0)")
        .Flags(kIoLineBoard | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kBlackLevel | f::kVariantAny |
               f::kPreciseFrameRate)
        .Speed(9, 0)
        .Resolutions(kResolutions)
        .IoLines(3)
        .PixelSize(2.25f)
        .Mosaic(kRGGB)
        .Curve()
        .Colour({{530, 256, 506},
                 {1.31056, -0.285806, -0.024757, -0.488198, 1.94834, -0.460145, 0.126096, -0.807817, 1.68172}})
        .MaxGain(5000)
        .Exposure(11, 15000000, 2000)
        .Factory(Sensor900AFactory<kSensor>)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{30, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS03150KPB: chip 0x900A in board register 0xFF00, the colour sensor behind the bridge, bulk
    // records to the board, crop at 0x0800 (units of 4)/0x0900, 68-byte trailer; I/O ticks at 50 MHz.
    SonyBoardProfile(0x1576, 0x1577).Chip(simchip::kBoard, 0xFF00, 0x900A).Sensor(2048, 1536, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz))
        .SensorShutter(vantrel::board74::sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group03::mtr3cmos03150kpb
