// MTR3CMOS02000KMA: a monochrome 1616 x 1240 sensor (chip 0x432A) on the
// 74.0371 MHz I/O-line board the ITCMOS cameras use: a line time that
// follows the bandwidth, a precise frame rate, a conversion-gain switch, an
// exposure sequencer and strobe delays derived from each exposure. The
// sensor's horizontal axis runs from the right. Its start program is known
// only by its length and some rows: the camera runs against the simulator
// only.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/core/sim_boards.h"
#include "models/group02/board_1616.h"
#include "models/group02/model_names.h"

namespace vantrel::group02::mtr3cmos02000kma {

// 97 records; the 86 between these are not known here.
inline constexpr RegRow kStartProgram[] = {
    Page(2, 0x05, 0x55), Page(2, 0x10, 0x81),    Page(2, 0x11, 0x0E),    Page(2, 0x12, 0x20),
    Page(2, 0x13, 0x07), Page(2, 0x14, 0x49),    Page(2, 0x15, 0x3B),    Page(2, 0x3C, 0x09),
    Unknown(86),         Page(0x18, 0x46, 0x6F), Page(0x18, 0x64, 0x5F), Page(0x19, 0x28, 0x01),
};

inline constexpr IoBoard74Desc kBoard = Board1616(kStartProgram, static_cast<uint16_t>(std::size(kStartProgram)), 0);

inline constexpr ResolutionRow kResolutions[] = {{1616, 1240, 89, 1, 1}};

// Its entry: the camera runs against the simulator only.
// clang-format off
inline constexpr Model kEntry =
    Model(u"MTR3CMOS02000KMA", "MTR3CMOS02000KMA").Usb3(0x10C6, 0x10D3, u"MTR3CMOS02000KMA(USB2.0)")
        .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kCg | f::kVariantAny |
               f::kPreciseFrameRate)
        .Speed(9, 9).Resolutions(kResolutions).IoLines(3).PixelSize(4.5f).Mosaic(kMono).ConversionGain(1)
        .MaxGain(5000).Exposure(6, 15000000, 2000)
        .Factory(IoBoard74Factory<kBoard>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{170, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // The ITCMOS boards' 74.0371 MHz I/O board with chip 0x432A, a 1616 x 1240 sensor; I/O ticks at
    // 50 MHz; the sensor's shutter behind the bridge in 0x0440 to 0x0442, counted back from the frame's end.
    SonyBoardProfile(0x10C6, 0x10D3).Chip(simchip::kBoard, 0xFF00, 0x432A).Sensor(1616, 1240, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board74::kSensorClockMHz)).SensorShutter(vantrel::board74::sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group02::mtr3cmos02000kma
