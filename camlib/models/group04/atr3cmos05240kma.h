// ATR3CMOS05240KMA: the cooled short-wave-infrared camera of the 2560 x 2048
// Sony sensor (1280 x 1024 binned) on the record board with a TEC block of
// its own and the board's denoise, several regions a frame. Its set-up table
// is known only in part: the camera runs against the simulator only.
// Description data only.
#pragma once

#include "device/catalogue.h"
#include "device/sim_profile.h"
#include "models/common/swir_sony_sensor.h"
#include "models/group04/model_names.h"
#include "models/group04/swir_sony_5240.h"

namespace vantrel::group04::atr3cmos05240kma {

// The record board without the faster clock: trailer ticks of 120 MHz, the
// crop's left 2 units in, the full-resolution line 560 (964 wide), the
// frame memory by bit depth, the 70-row set-up table, a 10 us burst whose
// exposure and gain go again right after it, the software mode's burst
// without its 30 ms but 10 ms after the flush, a restart whose enable is off
// for 10 ms without the flush before; the TEC block at 0x4000 and the
// temperature told there.
constexpr swirsony::Board Board() {
  swirsony::Board b = swirsony::Of2560(swirsony::kRecordBoard, 560, 964);
  b.tickMHz = 120.0;
  b.cropLeftOffset[0] = 2;
  b.cropLeftOffset[1] = 2;
  b.setUp = swirsony::kSetUp2560Short;
  b.setUpRows = static_cast<uint16_t>(std::size(swirsony::kSetUp2560Short));
  b.overclock = false;
  b.memoryByFormat = false;
  b.burstExposureUs = 10;
  b.startExposes = swirsony::ExposeAgain::kAfterBurst;
  b.settlesAfterFlush = true;
  b.shortRestart = true;
  b.tec = &swirsony::kRecordTec;
  b.temperatureEcho = swirsony::kRecordTemperatureEcho;
  b.boardDenoise = true;
  return b;
}
inline constexpr swirsony::Board kBoard = Board();

inline constexpr Model kEntry =
    swirsony::Camera2560(Model(u"ATR3CMOS05240KMA", "atr3cmos05240kma"))
        .Usb3(0x1548, 0x1549, u"ATR3CMOS05240KMA(USB2.0)")
        .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan | f::kTecOnOff |
               f::kBlackLevel | f::kCg | f::kVariantAny | f::kPreciseFrameRate)
        .Resolutions(kRes2560x2048at62)
        .Fan(1)
        .IoLines(3)
        .Tec(true, 61)
        .Factory(SwirSonyFactory<kBoard>)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{340, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS02070KPA: the C2630 board on the legacy protocol (revision 2, which reports its stream's
    // stop), frames on endpoint 1 without trailer, the colour 1920 x 1080 8-bit sensor whose chip
    // identifier's two bytes read from its registers 0x3107 and 0x3108.
    SwirSonyProfile<kEntry, kBoard>(),
};
// clang-format on

}  // namespace vantrel::group04::atr3cmos05240kma
