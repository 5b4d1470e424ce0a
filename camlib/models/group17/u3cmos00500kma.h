// U3CMOS00500KMA: the 800 x 620 sensor of chip 0x433A behind the board's
// bridge, on the board with I/O lines; monochrome, 9 um pixels. The
// sensor's registers the camera writes by name and the lists of its
// start-up, shared with the colour camera U3CMOS00500KPA. Of the start-up's
// 111 default settings only the first and last are known, so both cameras
// run against the simulator only. Data only: the camera is in
// u3cmos00500_camera.cpp.
#pragma once

#include <cstdint>

#include "device/sim_profile.h"
#include "models/boards/io_board.h"
#include "models/core/register_program.h"
#include "models/core/sim_boards.h"
#include "models/group17/board_forms.h"
#include "models/group17/factories.h"
#include "models/group17/model_names.h"
#include "models/sensor/sensor_7425.h"

namespace vantrel::group17::u3cmos00500kma {

// The board's I/O clock: its ticks a microsecond.
inline constexpr double kIoClockMHz = 48.001;
inline constexpr uint16_t kChipId = 0x433A;
inline constexpr BoardChipCheck kOpen = OpenThenByteAndWord(kChipId);

// The sensor's registers and clock (sensor_7425.h); its thermometer read
// from board registers 0x428A/0x428B.
namespace reg = sensor7425::reg;
using sensor7425::kExposureOffsetUs;
using sensor7425::kLineClockMHz;
using sensor7425::kLongestFrame;
using sensor7425::Reg;
inline constexpr uint16_t kTemperatureLow = 0x428A, kTemperatureHigh = 0x428B;
inline constexpr const uint16_t (&kTemperatureRegisters)[6] =
    sensor7425::kThermometer<kTemperatureLow, kTemperatureHigh>;

// The shutter's margin, the lines below the window.
inline constexpr uint32_t kShutterMargin = 15;
inline constexpr uint32_t kFrameBlanking = 68;
// The board's frame period in lines.
inline constexpr uint32_t kPeriodLines = 700;
// Line bases: the USB 3 row's, the USB 2.0 row's (doubled for samples of
// more than 8 bits); the board's timing value on each.
inline constexpr uint32_t kLineUsb3 = 648, kLineUsb2 = 1541;
inline constexpr uint16_t kTimingUsb3 = 750, kTimingUsb2 = 1500;
inline constexpr uint16_t kWidth = 800, kHeight = 620;
inline constexpr uint16_t kTimingValue = 0xEC28;
// Capabilities from FPGA version 0x200 on: the sequencer, the UART and mixed
// triggers.
inline constexpr uint16_t kCapsVersion = 0x200;

inline constexpr RegRow kClockSetup[] = {Sen(0x0420, 0x50), Sen(0x0421, 0x16), Sen(0x0424, 0x50), Sen(0x0425, 0x16),
                                         Pause(10)};
// 111 writes; the 109 between these are not known here.
inline constexpr RegRow kDefaults[] = {Sen(0x0205, 0x55), Unknown(109), Sen(0x1928, 0x00)};
inline constexpr RegRow kReadoutSetup[] = {
    Sen(0x0600, 0x00), Sen(0x023C, 0x08), Sen(0x02DC, 0x00), Sen(0x02E2, 0x08), Sen(0x02E3, 0x08),
    Sen(0x0404, 0x01), Sen(0x0426, 0x93), Sen(0x0430, 0x31), Sen(0x0431, 0x00), Sen(0x063C, 0xC0),
    Sen(0x07C0, 0x10), Sen(0x07C1, 0x00), Sen(0x0702, 0x08), Sen(0x0710, 0x01), {sonyboard::kReadoutMode, 0},
    Sen(0x0304, 0x03)};
// Out of standby, 30 ms, running; then the stream (the colour camera sets
// up its board's colour processing before it).
inline constexpr RegRow kRun[] = {Reg(reg::kStandby, 0), Pause(30), Reg(reg::kSetting, 0)};
inline constexpr RegRow kStream = {ioboard::kStream, 1};
// The board processor's Bayer and demosaic codes of the colour camera.
inline constexpr uint16_t kIspBayer = 4, kIspDemosaic = 8;

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS00500KMA", "u3cmos00500kma")
    .Usb3(0x1264, 0x1265, u"U3CMOS00500KMA(USB2.0)")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kRes800x620).IoLines(4).PixelSize(9.0f).Mosaic(kMono)
    .MaxGain(5000).Exposure(6, 15000000, 2000).Factory(CreateU3cmos00500kma).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{10, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS00500KMA and U3CMOS00500KPA: chip 0x433A in board register 0xFFFF, FPGA version word 0x200
    // in 0xFEFF; the monochrome camera's frames followed by a 12-byte trailer, the colour one's ending in
    // the 60-byte trailer; crop at 0xA200 (units of 2, of 4 in colour)/0xA400; I/O ticks at 48.001 MHz, the
    // sensor's lines of 74.25 MHz in its own registers.
    SonyBoardProfile(0x1264, 0x1265)
        .Chip(simchip::kBoard, 0xFFFF, kChipId).VersionWord(0xFEFF, 0x200)
        .Sensor(800, 620, true, 12).CountedShortTrailer(12).Crop(0xA200, 0xA400, 2)
        .IoUnit(0xEC00, kStrobeOutput, 48001, 0xEE00).Gate(0)
        .SensorTiming(74250, reg::kLineLength, 2, reg::kFrameLength, 3),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos00500kma
