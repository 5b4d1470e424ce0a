// MTR3CMOS05240KMA: the short-wave-infrared camera of the 2560 x 2048 Sony
// sensor (1280 x 1024 binned) on the record board, its sensor overclocked to
// 86.13 MHz for 8-bit samples, the board's denoise, several regions a
// frame. Its set-up table is known only in part: the camera runs against
// the simulator only. Description data only.
#pragma once

#include "device/catalogue.h"
#include "device/sim_profile.h"
#include "models/common/swir_sony_sensor.h"
#include "models/group04/model_names.h"
#include "models/group04/swir_sony_5240.h"

namespace vantrel::group04::mtr3cmos05240kma {

// The record board at 110 MHz ticks: the full-resolution line 550 (964
// wide), the overclock at 86.13 MHz, the frame memory by bit depth, a 10 us
// burst whose exposure and gain go again once the source is back, and the
// start table followed by 0x8000 = 8.
constexpr swirsony::Board Board() {
  swirsony::Board b = swirsony::Of2560(swirsony::kRecordBoard, 550, 964);
  b.fastLineMHz = swirsony::kOverclockMHz;
  b.fastFrameClock10 = swirsony::kOverclockFrame10;
  b.memoryByFormat = false;
  b.burstExposureUs = 10;
  b.startExposes = swirsony::ExposeAgain::kAfterSource;
  b.startTail = {0x8000, 8};
  b.boardDenoise = true;
  return b;
}
inline constexpr swirsony::Board kBoard = Board();

inline constexpr ResolutionRow kRes2560x2048at63[] = {{2560, 2048, 63, 1, 1}, {1280, 1024, 136, 2, 1}};

inline constexpr Model kEntry = swirsony::Camera2560(Model(u"MTR3CMOS05240KMA", "mtr3cmos05240kma"))
                                    .Usb3(0x1535, 0x1536, u"MTR3CMOS05240KMA(USB2.0)")
                                    .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 |
                                           f::kBlackLevel | f::kCg | f::kVariantAny | f::kPreciseFrameRate)
                                    .Resolutions(kRes2560x2048at63)
                                    .IoLines(3)
                                    .Factory(SwirSonyFactory<kBoard>)
                                    .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{350, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS02070KPA: the C2630 board on the legacy protocol (revision 2, which reports its stream's
    // stop), frames on endpoint 1 without trailer, the colour 1920 x 1080 8-bit sensor whose chip
    // identifier's two bytes read from its registers 0x3107 and 0x3108.
    SwirSonyProfile<kEntry, kBoard>(),
};
// clang-format on

}  // namespace vantrel::group04::mtr3cmos05240kma
