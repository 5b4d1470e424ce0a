// MTR3CMOS03150KMA: the monochrome 2048 x 1536 sensor of chip 0x900A
// clocked at 74.25 MHz on the I/O-line board of MTR3CMOS02000KMA: full
// resolution or the sensor's own 2 x 2 binning, a line time that follows
// the bandwidth, a precise frame rate, an exposure sequencer and I/O lines.
// Its start-up starts the stream itself. Its first two programs are known
// only by their length and some rows: the camera runs against the simulator
// only.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/common/sensor_900a_desc.h"
#include "models/core/sim_boards.h"
#include "models/group02/model_names.h"

namespace vantrel::group02::mtr3cmos03150kma {

constexpr auto Sensor = board7425::SensorRow;

// 45 records; the 35 between these are not known here.
inline constexpr RegRow kProgram1[] = {
    Sensor(0x0214, 0x2B),
    Sensor(0x0215, 0xD3),
    Sensor(0x0216, 0xB0),
    Sensor(0x0217, 0x02),
    Sensor(0x0218, 0x08),
    Sensor(0x0219, 0x01),
    Unknown(35),
    Sensor(0x2BC2, 0x45),
    Sensor(0x2BC3, 0x02),
    Sensor(0x2BCC, 0x00),
    Pause(10),
};
// 314 records; the 306 between these are not known here.
inline constexpr RegRow kProgram2[] = {
    Sensor(0x0400, 0x11), Sensor(0x04B6, 0x3A), Sensor(0x0512, 0x39), Sensor(0x0630, 0x01), Unknown(306),
    Sensor(0x35CC, 0x00), Sensor(0x35D0, 0x00), Sensor(0x35D4, 0x00), Sensor(0x35DC, 0x00),
};
inline constexpr RegRow kProgram3[] = {
    Sensor(0x0206, 0x00), Sensor(0x02DC, 0x00), Sensor(0x0400, 0x11), Sensor(0x0404, 0x02),
    Sensor(0x043D, 0x00), Sensor(0x0600, 0x00), Sensor(0x0630, 0x01), Sensor(0x07B4, 0x80),
    Sensor(0x07B5, 0x00), Sensor(0x0B04, 0x02), Sensor(0x2572, 0x1F), Sensor(0x2613, 0x8F),
};
// The readout mode's sensor registers: value at full resolution, binned.
inline constexpr ModeRow900A kModeRows[] = {
    {0x023C, 0x00, 0x08}, {0x02D0, 0x10, 0x08}, {0x02D1, 0x08, 0x04}, {0x02D2, 0x10, 0x08},
    {0x02D3, 0x08, 0x04}, {0x02E2, 0x0D, 0x11}, {0x02E3, 0x1D, 0x27}, {0x02E5, 0x01, 0x02},
    {0x043C, 0x0F, 0x0B}, {0x043E, 0x1C, 0x14}, {0x0721, 0x1A, 0x0E}, {0x0746, 0x06, 0x03},
    {0x08A8, 0x0D, 0x11}, {0x08A9, 0x16, 0x1D}, {0x08E2, 0x09, 0x0C}, {0x08E3, 0x12, 0x17},
};
// Out of standby; the stream starts with it.
inline constexpr RegRow kStartList[] = {
    Sensor(0x0200, 0x00), Pause(25), Sensor(0x0210, 0x00), {0xEC32, 1}, {ioboard::kStream, 1}};

// The board crops the binned frame from column 8 and row 24, the sensor's
// full frame from column 16 and row 48.
inline constexpr Sensor900ADesc kSensor = {Board900A({2, 24}, {4, 48}),
                                           {0, {Rows(kProgram1), Rows(kProgram2), Rows(kProgram3)}, Rows(kStartList)},
                                           kModeRows,
                                           static_cast<uint16_t>(std::size(kModeRows))};

inline constexpr ResolutionRow kResolutions[] = {{2048, 1536, 53, 1, 1}, {1024, 768, 126, 2, 1}};

inline constexpr Model kEntry =
    Model(u"MTR3CMOS03150KMA", "MTR3CMOS03150KMA")
        .Usb3(0x157A, 0x157B, u"MTR3CMOS03150KMA(USB2.0)")
        .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kVariantAny | f::kPreciseFrameRate)
        .Speed(9, 9)
        .Resolutions(kResolutions)
        .IoLines(4)
        .PixelSize(2.25f)
        .Mosaic(kMono)
        .MaxGain(5000)
        .Exposure(11, 15000000, 2000)
        .Factory(Sensor900AFactory<kSensor>)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{180, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS03150KMA: MTR3CMOS02000KMA's I/O board with chip 0x900A, a 2048 x 1536 sensor (1024 x 768
    // binned, cropped by the board); I/O ticks at 50 MHz.
    SonyBoardProfile(0x157A, 0x157B).Chip(simchip::kBoard, 0xFF00, 0x900A).Sensor(2048, 1536, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz))
        .SensorShutter(vantrel::board74::sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group02::mtr3cmos03150kma
