// MTR3CMOS03150KMB and MTR3CMOS03150KPA: the 2048 x 1536 Sony sensor of
// chip 0x264B, monochrome or colour, read in full or binned 2 x 2 in the
// sensor, on a pair-list I/O-line board whose I/O part counts 50 ticks a
// microsecond. The colour camera differs only in its catalogue rows. The
// sensor's 200-record start program is known only by its first and last
// rows: both run against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_264b_desc.h"
#include "models/core/sim_boards.h"
#include "models/group03/board_2448_desc.h"
#include "models/group03/model_names.h"

namespace vantrel::group03::mtr3cmos03150_kmb_kpa {

constexpr auto Sen = board7425::SensorRow;

// 200 records; the 193 between these are not known here.
inline constexpr RegRow kProgram[] = {Sen(0x0201, 0xD0), Sen(0x0202, 0xAA), Sen(0x0210, 0x28), Sen(0x0211, 0x06),
                                      Sen(0x0214, 0x4E), Sen(0x0215, 0x03), Unknown(193),      Sen(0x129E, 0x64)};
inline constexpr RegRow kSetup[] = {Sen(0x020B, 0x00), Sen(0x020D, 0x00), Sen(0x020E, 0x01), Sen(0x0219, 0x00),
                                    Sen(0x029E, 0x08), Sen(0x02A0, 0x04), Sen(0x0454, 0x00), Sen(0x0455, 0x00),
                                    Sen(0x0412, 0x09), Sen(0x0236, 0xC0), Sen(0x02AF, 0x0E)};
// Out of standby, then the board's line setting.
inline constexpr RegRow kRun[] = {
    Sen(sensor264b::kStandby, 0x00), Pause(25), Sen(sensor264b::kTriggerHold, 0x00), {ioboard::kLineLength, 0x0008}};

inline constexpr Sensor264BDesc kSensor = [] {
  Sensor264BDesc s = Sensor264BBoard(0x264B);
  s.frameExtra = 10;
  s.fullWidth = 2048;
  s.fullHeight = 1536;
  s.baseLine[0][0] = 846;
  s.baseLine[0][1] = 792;
  s.baseLine[1][0] = 8966;
  s.baseLine[1][1] = 2242;
  s.minFrameBinned = 814;
  s.triggerBinned = 830;
  s.fullCrop = {2, 14};
  s.binnedBias = {8, 9};
  s.start = {Rows(sensor264b::kClock),
             Rows(kProgram),
             Rows(kSetup),
             {Rows(sensor264b::kModeFull), Rows(sensor264b::kModeBinned)},
             Rows(kRun)};
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{2048, 1536, 56, 1, 1}, {1024, 768, 117, 2, 1}};

inline constexpr Model kEntryKmb =
    Model(u"MTR3CMOS03150KMB", "mtr3cmos03150kmb")
        .Usb3(0x15E1, 0x15E2, u"MTR3CMOS03150KMB(USB2.0)")
        .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kVariantAny | f::kPreciseFrameRate)
        .Speed(9, 0)
        .Resolutions(kResolutions)
        .IoLines(3)
        .PixelSize(3.45f)
        .Mosaic(kMono)
        .MaxGain(5000)
        .Exposure(15, 15000000, 2000)
        .Factory(Sensor264BFactory<kSensor>)
        .SimulatorOnly();

inline constexpr Model kEntryKpa =
    Model(u"MTR3CMOS03150KPA", "mtr3cmos03150kpa")
        .Usb3(0x15E3, 0x15E4, u"MTR3CMOS03150KPA(USB2.0)")
        .Flags(kIoLineBoard | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kVariantAny | f::kPreciseFrameRate)
        .Speed(9, 0)
        .Resolutions(kResolutions)
        .IoLines(3)
        .PixelSize(3.45f)
        .Mosaic(kRGGB)
        .Curve()
        .Colour(board2448::kColour)
        .MaxGain(5000)
        .Exposure(15, 15000000, 2000)
        .Factory(Sensor264BFactory<kSensor>)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{10, kEntryKmb}, {20, kEntryKpa}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS03150KMB/KPA: chip 0x264B in board register 0xFF00, the sensor behind the bridge, bulk
    // records to the board, crop at 0x0800/0x0900, 68-byte trailer; I/O ticks at 50 MHz.
    SonyBoardProfile(0x15E1, 0x15E2).Chip(simchip::kBoard, 0xFF00, 0x264B).Sensor(2048, 1536, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Sensor264BLines()).SensorShutter(sensor264b::kShutter, 3, {true, 0}),
    SonyBoardProfile(0x15E3, 0x15E4).Chip(simchip::kBoard, 0xFF00, 0x264B).Sensor(2048, 1536, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Sensor264BLines()).SensorShutter(sensor264b::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group03::mtr3cmos03150_kmb_kpa
