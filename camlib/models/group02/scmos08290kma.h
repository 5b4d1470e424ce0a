// SCMOS08290KMA: the monochrome sibling of E3ISPM08290KPA without the
// image processor; its open checks the chip (0x585C in board register
// 0xFFFF) and every sensor write goes register by register through the
// board's I2C master, the crop and readout mode to board registers of its
// own. Its initial list is known only in part: the camera runs against the
// simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group02/sensor_3840x2160.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel::group02::scmos08290kma {

using namespace sensor3840;

// This board's readout mode and crop registers.
inline constexpr uint16_t kReadoutMode = sonyboard::kReadoutMode;
inline constexpr CropRegisters kCrop = {ioboard::kCropWidth, ioboard::kCropHeight, ioboard::kCropLeft,
                                        ioboard::kCropTop};

// The bring-up's first sensor write, after a wait, whose failure it ignores;
// then the clock select, whose failure ends it.
inline constexpr RegRow kLead[] = {Pause(100), {0x3014, 0}};
inline constexpr RegRow kClockSelect[] = {{0x3015, 3}};
// 216 pairs from 0x3460 to 0x5226, of which the first five and the last two
// are known.
inline constexpr RegRow kInitialList[] = {{0x3460, 0x21}, {0x3478, 0xA1}, {0x347C, 0x01}, {0x3480, 0x01},
                                          {0x3A52, 0x14}, Unknown(209),   {0x5224, 0x87}, {0x5226, 0x82}};
inline constexpr RegRow kAfterDepthRows[] = {{0x3020, 1}};
inline constexpr RegRow kEndOfBringUp[] = {{0x3000, 0}, Pause(20), {0x3002, 0}};
inline constexpr RegRow kStandby[] = {{0x3002, 1}, {0x3000, 1}, Pause(20)};
inline constexpr RegRow kRelease[] = {Pause(25), {0x3000, 0}, Pause(20), {0x3002, 0}};

inline constexpr RegProgram kBeforeDepth[] = {Program(ProgramTarget::kSensor, ProgramEnd::kQuiet, kLead),
                                              Program(ProgramTarget::kSensor, ProgramEnd::kStops, kClockSelect),
                                              Program(ProgramTarget::kSensor, ProgramEnd::kStops, kInitialList)};
inline constexpr RegProgram kAfterDepth[] = {Program(ProgramTarget::kSensor, ProgramEnd::kStops, kAfterDepthRows)};
inline constexpr RegProgram kAfterMode[] = {Program(ProgramTarget::kSensor, ProgramEnd::kStops, kEndOfBringUp)};
// The colour camera's readout lists with this board's analogue values.
inline constexpr ModeList kFullMode = ModeRows(false, {0x30A4, 0xAA}, {0x30A6, 0x00});
inline constexpr ModeList kBinnedMode = ModeRows(true, {0x30A4, 0xAA}, {0x30A6, 0x00});

inline constexpr Sony3840Desc kSensor = [] {
  Sony3840Desc s;
  s.held = {kHold, kInitialLine, kHeight, true, true, Rows(kStandby), Rows(kRelease)};
  s.open = {0xFFFF, 0x585C, 100, 0, true, bulkreg::kFpgaVersion, false};
  s.beforeDepth = kBeforeDepth;
  s.afterDepth = kAfterDepth;
  s.afterMode = kAfterMode;
  s.mode[0] = Rows(kFullMode);
  s.mode[1] = Rows(kBinnedMode);
  s.modeRegister = kReadoutMode;
  s.crop = kCrop;
  s.fullLeft = 11;
  s.fullTop = 34;
  s.binnedTop = 18;
  return s;
}();
static_assert(Whole(kSensor));

inline constexpr ResolutionRow kResolutions[] = {{3840, 2160, 45, 1, 1}, {1920, 1080, 60, 2, 1}};

// Its entry: the camera runs against the simulator only.
// clang-format off
inline constexpr Model kEntry =
    Model(u"SCMOS08290KMA", "SCMOS08290KMA").Usb3(0x15BA, 0x15BB, u"SCMOS08290KMA(USB2.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kBlackLevel |
               f::kDdrAny | f::kCg | f::kRaw8)
        .Speed(4, 4).Resolutions(kResolutions).Stills(2).PixelSize(2.9f).Mosaic(kMono).ConversionGain(1)
        .BlackLevel(1).MaxGain(5000).Exposure(13, 15000000, 10000)
        .Factory(Sony3840Factory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{60, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // Chip 0x585C in board register 0xFFFF, FPGA version word in 0xFEFF, the sensor over I2C, crop at
    // 0xA200 (units of 4)/0xA400, 16-bit samples while 0x0200 = 1, the short trailer; the sensor's
    // lines of 74.25 MHz and its shutter (0x3050 to 0x3052, counted back from the frame's end) in its
    // own registers.
    SimProfile(0x15BA, 0x15BB).Endpoint(1).Chip(simchip::kBoard, 0xFFFF, 0x585C).VersionWord(0xFEFF, 0x0103)
        .Sensor(3840, 2160, true, 12).WideSamplesAt(0x0200).Trailer(60).Crop(0xA200, 0xA400, 4)
        .SensorLines(vantrel::sensor3840::kClockMHz, vantrel::sensor3840::kLineLength, vantrel::sensor3840::kFrameLength)
        .SensorShutter(vantrel::sensor3840::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group02::scmos08290kma
