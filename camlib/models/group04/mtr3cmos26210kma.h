// MTR3CMOS26210KMA: the monochrome 5120 x 5120 camera on the Sony I/O-line
// board, its sensor's data in sensor/mtr3cmos26210_desc.h. Its start-up
// list is known only in part: the camera runs against the simulator only.
// The description: the catalogue entry and the simulator's profile; the
// camera (mtr3cmos26210kma.cpp) is the generic one with the sensor of
// sensor/sensor_26210.h.
#pragma once

#include <cstddef>
#include <memory>

#include "device/catalogue.h"
#include "device/sim_profile.h"
#include "models/boards/io_board.h"
#include "models/core/sim_boards.h"
#include "models/group04/model_names.h"

namespace vantrel {

ICam* CreateMtr3cmos26210kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

namespace group04::mtr3cmos26210kma {

inline constexpr ResolutionRow kResolutions[] = {
    {5120, 5120, 14, 1, 1}, {2560, 2560, 30, 2, 1}, {1664, 1664, 14, 3, 1}};

inline constexpr Model kEntry = Model(u"MTR3CMOS26210KMA", "mtr3cmos26210kma")
                                    .Usb3(0x151C, 0x151D, u"MTR3CMOS26210KMA(USB2.0)")
                                    .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw10 | f::kRaw12)
                                    .Speed(2, 2)
                                    .Resolutions(kResolutions)
                                    .IoLines(4)
                                    .PixelSize(4.5f)
                                    .Mosaic(kMono)
                                    .MaxGain(3200)
                                    .Exposure(40, 60000000, 10000)
                                    .Factory(CreateMtr3cmos26210kma)
                                    .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{60, kEntry}};

}  // namespace group04::mtr3cmos26210kma
}  // namespace vantrel

namespace vantrel::group04::mtr3cmos26210kma {

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS26210KMA: chip 0x426A in board register 0xFF00 and the version byte, a monochrome
    // 5120 x 5120 sensor of 16-bit registers from board register 0x1000 on, bulk records to the
    // board, crop at 0x0800 (units of 4)/0x0900, the link trained through 0x1F11 and read trained
    // (1) in 0x1F12; 68-byte trailer, I/O ticks at 50 MHz.
    SonyBoardProfile(0x151C, 0x151D).Chip(simchip::kBoard, 0xFF00, 0x426A).Versions(56, 0x0100).Sensor(5120, 5120, true, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).SensorWindow16(0x1000, 0x200)
        .LinkTraining(0x1F11, 0x1F12).TrainedAs(1).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0),
};
// clang-format on

}  // namespace vantrel::group04::mtr3cmos26210kma
