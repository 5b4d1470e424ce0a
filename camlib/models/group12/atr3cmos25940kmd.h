// ATR3CMOS25940KMD: the monochrome 6224 x 4168 sensor of 3.76 um pixels behind
// the board's sensor bridge, read in full, 2 x 2 and 3 x 3 binned, on the
// earlier I/O-line board with frame memory whose line follows the speed,
// cooled, with a fan and a heater, a long-exposure trigger from 5 s and
// low-noise read-out sets, as a description of that sensor's family camera.
// Its read-out sets are known only by their telling rows, so it runs against
// the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/cooled_6224_ddr_desc.h"
#include "models/core/sim_boards.h"
#include "models/group12/model_names.h"

namespace vantrel::group12::atr3cmos25940kmd {

// The crop's first row 43 with low noise, 45 without, 23 binned; the
// sensor's black level; software trigger alone arms the board.
inline constexpr Cooled6224DdrDesc kDesc = {{43, 45, 23}, false, false, true, false};

inline constexpr ResolutionRow kResolutions[] = {
    {6224, 4168, 14, 1, 1}, {3104, 2084, 37, 2, 1}, {2064, 1386, 110, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS25940KMD", "atr3cmos25940kmd")
    .Usb3(0x13DE, 0x13DF, u"ATR3CMOS25940KMD(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kHeat | f::kLowNoise | f::kLensPorts)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).Fan(1).PixelSize(3.76f).Mosaic(kMono).ConversionGain(1)
    .Tec(true, 61).Heat(4, 2).BlackLevel(1).MaxGain(10000).Exposure(100, 3600000000, 10000)
    .Factory(Cooled6224DdrFactory<kDesc>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{140, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS25940KMD and ATR3CMOS25940KPC: ATR3CMOS25940KMC's and ATR3CMOS25940KPA's board.
    SimProfile(0x13DE, 0x13DF).Endpoint(1).Chip(simchip::kBoard, 0xFF00, 0x1291).VersionWord(0xFE00, 1030)
        .Sensor(6224, 4168, true, 16).WideSamplesAt(0x0200).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .Timing(72000, 0x0700, 0x0500, 0x0600).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0x0100)
        .PauseHoldsFrames().Ticks(180000).Cooled(Cooling::kIoBoard)
        .Bridge(kBridgePages).SensorShutter(0x0018, 2, {true, 0, 2}).SingleLinesWhile(0x0001, {0x01, 0x05}),
};
// clang-format on

}  // namespace vantrel::group12::atr3cmos25940kmd
