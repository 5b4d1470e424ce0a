// ATR3SWIR01310KMB: the cooled 1280 x 1024 short-wave-infrared Sony sensor of
// 5 um pixels (model number 990) behind the cooled board's bridge (chip
// 0x990A), with up to 8 regions, an overclocked sensor clock of 115.0875 MHz
// and a 4-entry sequencer. What it does otherwise than the 2048 x 1536
// sensor on that board, as a description of the camera of both
// (swir_sony_camera.cpp). Its sensor program is known only by its first and
// last four pairs (never sent): the camera runs against the simulator only.
// Description data only.
#pragma once

#include "models/group13/model_names.h"
#include "models/group13/swir_sony_cooled.h"

namespace vantrel::group13::atr3swir01310kmb {

// Its lines (a line of 656 clocks and a shortest frame of 1024 lines before
// the first start; 46 lines beyond the window, 558 binned, 15 beyond the
// exposure), region 0's width 0x566, regions counted from the sensor's
// own left edge and bottom row 1024, the last region 100 columns wider.
inline constexpr swirsony::SensorSize kSensor = {1280, 1024, 558,    656, 1280, 1024, 1024, 1070,
                                                 15,   46,   0x0566, 0,   1024, 100,  516};

// The sensor program: 282 pairs on pages 0x02 to 0x19.
inline constexpr RegRow kProgram[] = {Sen(0x0206, 0x80), Sen(0x0207, 0x01), Sen(0x0240, 0x02),
                                      Sen(0x0254, 0x11), Unknown(274),      Sen(0x198B, 0x01),
                                      Sen(0x1998, 0x0A), Sen(0x19B8, 0x45), Sen(0x19C2, 0x46)};

inline constexpr swirsony::Board kBoard = [] {
  swirsony::Board b = swirsony::kCooledBoard;
  b.sensor = &kSensor;
  b.setUp = kProgram;
  b.setUpRows = static_cast<uint16_t>(std::size(kProgram));
  b.checkValue = 990;
  b.slowLine = b.slowBinnedLine = 2786;
  return swircooled::OnCooledBoard(b);
}();

inline constexpr ResolutionRow kResolutions[] = {{1280, 1024, 134, 1, 1}, {640, 512, 257, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3SWIR01310KMB", "atr3swir01310kmb")
    .Usb3(0x13F8, 0x13F9, u"ATR3SWIR01310KMB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kBlackLevel | f::kDdrAny | f::kDdr |
           f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).Fan(1).IoLines(4).PixelSize(5.0f).Mosaic(kMono).Regions(8).Tec(true, 15)
    .TecTarget(150).BlackLevel(3).MaxGain(1500).Exposure(15, 60000000, 10000)
    .Factory(SwirSonyFactory<kBoard>).SimulatorOnly();
// clang-format on

}  // namespace vantrel::group13::atr3swir01310kmb
