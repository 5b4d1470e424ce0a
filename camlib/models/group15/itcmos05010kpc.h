// ITCMOS05010KPC: the colour 2448 x 2048 Sony sensor of chip 0x264A (3.45
// um pixels), read in full or 2 x 2 binned, on the later I/O-line board of
// single writes: ITCMOS05010KPA's sensor and timing (common/sensor_264a_desc.h)
// with the chip in 0xFFFF and the version word in 0xFEFF, the crop in
// 0xA200 to 0xA800, the frame memory counted in 16-bit words, the line's
// pace in 0xEC28, the board's ISP (Bayer 4, demosaic 2), sharpening and
// denoise on every board, the sensor's thermometer in 0x301E/0x301F and a
// trailer ticking at 103.846 MHz. Its set-up program is known only by its
// first and last rows: the camera runs against the simulator only.
// Description data; the camera is common/sensor_264b.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_264a_desc.h"
#include "models/common/sensor_264b_desc.h"
#include "models/common/sensor_temperature.h"
#include "models/core/sim_boards.h"
#include "models/group15/model_names.h"
#include "models/sensor/early_cooled_desc.h"

namespace vantrel::group15::itcmos05010kpc {

constexpr auto Sen = board7425::SensorRow;

// The set-up program, 194 pairs: the 189 between these are not known here.
inline constexpr RegRow kProgram[] = {Sen(0x0201, 0xD0), Sen(0x0202, 0xAA), Sen(0x0F02, 0x6E),
                                      Unknown(189),      Sen(0x0FE7, 0x01), Sen(0x03EA, 0x00)};
static_assert(ProgramRows(kProgram) == 194, "the set-up program's pairs");
// The full readout, or the sensor's 2 x 2 mode with the board cropping it.
inline constexpr RegRow kModeFull[] = {{sonyboard::kReadoutMode, 0}, Sen(0x0500, 0x03), Sen(0x020D, 0x00)};
inline constexpr RegRow kModeBinned[] = {{sonyboard::kReadoutMode, 1}, Sen(0x0500, 0x00), Sen(0x020D, 0x11)};
// After the ISP's set-up: 0x4200 = 14, the stream on.
inline constexpr RegRow kStartTail[] = {{0x4200, 14}, {ioboard::kStream, 1}};
// The denoise tables' registers, in the order of boardfilters' entries.
inline constexpr uint16_t kDenoise1d[22] = {0xA000, 0x4600, 0x4800, 0x5200, 0x5400, 0x5600, 0x5800, 0x5A00,
                                            0xC000, 0xC200, 0xC400, 0xC600, 0xC800, 0xCA00, 0xCC00, 0xCE00,
                                            0xD000, 0xD200, 0x8200, 0x8400, 0x8600, 0xDA00};
inline constexpr uint16_t kDenoise2d[6] = {0xDC00, 0xDE00, 0xF000, 0x8800, 0x8A00, 0x8C00};

constexpr Sensor264BDesc Camera() {
  Sensor264BDesc s = sensor264a::WithSensor(Sensor264BBoard(0x264A));
  s.io.open = earlycooled::Open(0x264A);
  s.io.sequencer = {0xEC40, 0xEC41, 0xEC42};
  s.exposureHigh = ioboard::kExposureHigh;
  s.exposureLow = ioboard::kExposureLow;
  s.periodHigh = ioboard::kFramePeriodHigh;
  s.fullCrop = {0, 6};
  s.binnedBias = {0, 6};
  s.crop[0] = ioboard::kCropWidth;
  s.crop[1] = ioboard::kCropHeight;
  s.crop[2] = ioboard::kCropLeft;
  s.crop[3] = ioboard::kCropTop;
  for (int i = 0; i < 6; ++i) s.temperature[i] = sensortemp::k301E[i];
  s.start = {Rows(sensor264b::kClock),
             Rows(kProgram),
             Rows(sensor264a::kSetup),
             {Rows(kModeFull), Rows(kModeBinned)},
             Rows(sensor264a::kRunMono)};
  s.modeAsWrites = true;
  s.boardFrameRows = false;
  s.ispAtStart = true;
  s.timingFailuresReported = true;
  s.pairLists = true;
  s.singleWrites = true;
  s.startTail = Rows(kStartTail);
  s.memoryInWords = true;
  s.packets[0] = earlycooled::reg::kPacketRow;
  s.packets[1] = earlycooled::reg::kPackets;
  s.linePace = ioboard::kLinePace;
  s.linePaceValue[0] = 900;
  s.linePaceValue[1] = 9000;
  s.tickMHz = 103.846;
  s.filtersAlways = true;
  s.sharpen[0] = 0x4A00;
  s.sharpen[1] = 0x4C00;
  s.denoise1d = &kDenoise1d;
  s.denoise2d = &kDenoise2d;
  s.denoiseLast = 0x9400;
  return s;
}
inline constexpr Sensor264BDesc kCamera = Camera();

inline constexpr ResolutionRow kResolutions[] = {{2448, 2048, 69, 1, 1}, {1216, 1018, 69, 2, 1}};
inline constexpr ColourData kColour = {
    {448, 256, 493}, {1.502132, -0.405212, -0.096920, -0.304040, 1.659722, -0.355681, 0.142064, -0.673373, 1.531308}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS05010KPC", "itcmos05010kpc")
    .Usb3(0x131A, 0x131B, u"ITCMOS05010KPC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(3.45f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(5000).Exposure(15, 15000000, 2000).Factory(Sensor264BFactory<kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{230, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS05010KPC: the 2448 x 2048 sensor of chip 0x264A in 0xFFFF on the later board of single writes,
    // the version word 0x0100 in 0xFEFF, the crop in 0xA200/0xA400, the board's colour processing, the
    // sensor's thermometer in 0x301E/0x301F, the trailer's ticks at 103.846 MHz.
    SonyBoardProfile(0x131A, 0x131B).Chip(simchip::kBoard, 0xFFFF, 0x264A).VersionWord(0xFEFF, 0x0100)
        .Sensor(2448, 2048, false, 12).Trailer(68).Ticks(103846).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorTiming(Sensor264BLines()).BoardIsp(0xF200)
        .SensorThermometer(0x301E, 0x301F).SensorShutter(sensor264b::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group15::itcmos05010kpc
