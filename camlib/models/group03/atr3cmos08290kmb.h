// ATR3CMOS08290KMB: the cooled monochrome camera of the 2.9 um 3840 x 2160
// sensor on the 24 MHz I/O-line board (atr3cmos08290kmb.cpp). Its entry: the
// sensor's analogue set is known only in part, so the camera runs against
// the simulator only.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/common/board_3840_24_desc.h"
#include "models/group03/model_names.h"

namespace vantrel {
ICam* CreateAtr3cmos08290kmb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
}  // namespace vantrel

namespace vantrel::group03::atr3cmos08290kmb {

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS08290KMB", "atr3cmos08290kmb")
    .Usb3(0x15BC, 0x15BD, u"ATR3CMOS08290KMB(USB2.0)")
    .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan | f::kTecOnOff |
           f::kCg | f::kPreciseFrameRate | f::kHeat)
    .Speed(9, 9).Resolutions(board3840at24::kResolutions).Stills(2).Fan(1).IoLines(4).PixelSize(2.9f).Mosaic(kMono)
    .Tec(true, 61).TecTarget(200).Heat(4, 2).ConversionGain(1).MaxGain(5000).Exposure(30, 3600000000, 10000)
    .Factory(CreateAtr3cmos08290kmb).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{170, kEntry}};

}  // namespace vantrel::group03::atr3cmos08290kmb
