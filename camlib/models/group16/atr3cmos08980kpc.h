// ATR3CMOS08980KPC: the cooled colour 2992 x 3000 Sony sensor of 3.76 um
// pixels (chip 0x1291) behind the first chip-0x1291 board's bridge, without
// I/O lines: full resolution by sample width and low noise, binned 2 and 3,
// every table written one pair at a time, the board's ISP, a fan and a
// four-level heater, on the gated board's bodies (gated_board.h).
// Description data and the entry; the camera is atr3cmos08980kpc.cpp. The
// readout tables are known only by their first and last rows, so the
// camera runs against the simulator only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/caps.h"
#include "device/sim_profile.h"
#include "models/group16/gated_board_desc.h"
#include "models/group16/model_names.h"
#include "models/sensor/sensor_2992_map.h"

namespace vantrel::group16::atr3cmos08980kpc {

constexpr uint32_t kInitialLine = 1000;
constexpr uint16_t kWidth = 2992, kHeight = 3000;
// The frame is the window's height and 48 lines; the shutter keeps 3.
constexpr uint32_t kFrameMargin = 48, kShutterMargin = 3;
// The sensor's drive and sync of the gate's release, its shutter (15 bits,
// low byte first), gain code (12 bits) and conversion gain.
using sensor2992::sensor::kConversionGain, sensor2992::sensor::kDrive, sensor2992::sensor::kGain;
using sensor2992::sensor::kShutter, sensor2992::sensor::kSync;

// The readout tables, each led by the sensor's drive mode (0x0001) and
// ending with 0x0501 = 0x08, 0x0502 = 0x05, 0x0503 = 0; the sensor maker's
// rows between are not known here, so they are never sent. 81 rows at 8
// bits and binned, 80 above 8 bits.
template <uint8_t kMode, uint16_t kUnknown>
inline constexpr RegRow kTable[] = {Sen(0x0001, kMode), Unknown(kUnknown), Sen(0x0501, 0x08), Sen(0x0502, 0x05),
                                    Sen(0x0503, 0x00)};
inline constexpr RowTable kFull8 = Rows(kTable<0x80, 77>), kFull8LowNoise = Rows(kTable<0x81, 77>);
inline constexpr RowTable kFullWide = Rows(kTable<0x40, 76>), kFullWideLowNoise = Rows(kTable<0x41, 76>);
inline constexpr RowTable kBinned2 = Rows(kTable<0x84, 77>), kBinned3 = Rows(kTable<0x88, 77>);
static_assert(ProgramRows(kTable<0x80, 77>) == 81 && ProgramRows(kTable<0x40, 76>) == 80, "the tables' lengths");

// The start: 256 ms, the sensor's black levels cleared, its sync, standby
// 4, drive, window switch, 0x00AE and 0x0113, the board's sensor clock;
// after the mode program sensor 0x004E and 0x00A4 = 0.
inline constexpr RegRow kStart[] = {vantrel::Pause(256), Sen(0x0040, 0x00), Sen(0x0041, 0x00),
                                    Sen(0x0042, 0x00),   Sen(0x0043, 0x00), Sen(0x019E, 0x01),
                                    Sen(0x0000, 0x04),   Sen(0x0002, 0x10), Sen(0x0005, 0x01),
                                    Sen(0x00AE, 0x01),   Sen(0x0113, 0x00), {gatedboard::reg::kSensorClock, 0x009E}};
inline constexpr RegRow kAfterModes[] = {Sen(0x004E, 0x00), Sen(0x00A4, 0x00)};

// The line period by link [fast], mode (0, 1, 2 and above) and speed (0, 1,
// 2 and above): {8 bits, above, 8 bits with low noise, above with low noise}
// (low noise alone changes the full readout of the fast link).
struct LineRow {
  uint16_t narrow, wide, narrowLowNoise, wideLowNoise;
};
inline constexpr LineRow kLines[2][3][3] = {
    {{{14160, 28320, 14160, 28320}, {9480, 18960, 9480, 18960}, {7080, 14160, 7080, 14160}},
     {{7080, 14160, 7080, 14160}, {4740, 9480, 4740, 9480}, {3540, 7080, 3540, 7080}},
     {{4440, 8880, 4440, 8880}, {2972, 5944, 2972, 5944}, {2220, 4440, 2220, 4440}}},
    {{{1180, 2360, 1720, 3560}, {790, 1580, 1152, 2384}, {590, 1180, 860, 1780}},
     {{1500, 1500, 1500, 1500}, {1004, 1004, 1004, 1004}, {750, 750, 750, 750}},
     {{740, 800, 740, 800}, {496, 536, 496, 536}, {370, 400, 370, 400}}}};

// The chip in 0xFFFF every 100 ms (30 ms more after a miss), nothing after.
// The trigger reload; the packet layout with the window and with the speed;
// the long exposure released at once; the ISP set up after the mode
// program; 10 ms after the gate shuts for a still; 0x1D00 = 1024 at 8 bits,
// 2048 above; the trailer's ticks at 140 MHz; the host's tone curve in blocks.
inline constexpr GatedBoardDesc kBoard = {{0xFFFF, gatedboard::kChipId, 100, 30},
                                          devcap::kReload,
                                          Rows(kStart),
                                          Rows(kAfterModes),
                                          kDrive,
                                          kSync,
                                          false,
                                          true,
                                          true,
                                          true,
                                          {1024, 2048},
                                          140.0,
                                          true};

inline constexpr ResolutionRow kResolutions[] = {{2992, 3000, 40, 1, 1}, {1488, 1500, 60, 2, 1}, {992, 998, 180, 3, 1}};
inline constexpr ColourData kColour = {
    {555, 256, 443}, {1.752276, -0.591399, -0.160876, -0.317302, 1.927348, -0.610046, 0.156112, -0.847088, 1.690976}};

ICam* NewAtr3cmos08980kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS08980KPC", "atr3cmos08980kpc")
    .Usb3(0x12BD, 0x12BE, u"ATR3CMOS08980KPC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw14 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kTriggerSingle | f::kDdrAny | f::kDdr | f::kCg |
           f::kRaw8 | f::kHeat | f::kLowNoise)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).Fan(1).PixelSize(3.76f).Mosaic(kRGGB).Curve()
    .LowNoise().Tec(true, 61).Heat(4, 4).Colour(kColour).MaxGain(10000).Exposure(100, 3600000000, 10000)
    .Factory(NewAtr3cmos08980kpc).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{90, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS04090KPB: chip 0x464A in board register 0xFFFF, the capability byte 56, the version word in
    // 0xFEFF, the colour 2688 x 1520 sensor written one register at a time by I2C, the crop at 0xA200
    // (units of 4)/0xA400, lines and frames of 50 MHz clocks, the I/O unit on 50 ticks a microsecond,
    // frames through the gate 0x0A00 and from 0xEE00 = 1 on, the trailer's ticks at 103.846 MHz.
    GatedBoardProfile(kEntry, kBoard, 14).SensorShutter(0x0016, 2, {true, 0, 2}).SingleLinesWhile(0x0001, {0x41, 0x81, 0x84}),
};
// clang-format on

}  // namespace vantrel::group16::atr3cmos08980kpc
