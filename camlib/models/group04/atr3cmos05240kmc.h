// ATR3CMOS05240KMC: the cooled short-wave-infrared camera of the 2560 x 2048
// Sony sensor (1280 x 1024 binned) on the cooled board that takes pair
// lists, opened by chip 0x992B in 0xFF00, several regions a frame. Its
// set-up table is known only in part: the camera runs against the
// simulator only. Description data only.
#pragma once

#include "device/catalogue.h"
#include "device/sim_profile.h"
#include "models/common/swir_sony_sensor.h"
#include "models/group04/model_names.h"
#include "models/group04/swir_sony_5240.h"

namespace vantrel::group04::atr3cmos05240kmc {

// The cooled board at 74.25 MHz ticks, opened as the record board is (chip
// 0x992B in 0xFF00, the firmware word from 0xFE00): the full-resolution
// line 560 (964 wide), its 10 ms before the start-up, an even frame length,
// a 10 us burst when a trigger mode is entered.
constexpr swirsony::Board Board() {
  swirsony::Board b = swirsony::Of2560(swirsony::kCooledBoard, 560, 964);
  b.io.open = swirsony::kRecordBoard.io.open;
  b.tickMHz = 74.25;
  b.evens = swirsony::Evens::kFrame;
  b.switchBurstUs = 10;
  b.pauseFirst = true;
  return b;
}
inline constexpr swirsony::Board kBoard = Board();

inline constexpr Model kEntry = swirsony::Camera2560(Model(u"ATR3CMOS05240KMC", "atr3cmos05240kmc"))
                                    .Usb3(0x1533, 0x1534, u"ATR3CMOS05240KMC(USB2.0)")
                                    .Flags(kCooledBoard | f::kRaw12 | f::kTriggerExternal | f::kBlackLevel | f::kCg |
                                           f::kVariantAny | f::kPreciseFrameRate)
                                    .Resolutions(kRes2560x2048at62)
                                    .Fan(1)
                                    .IoLines(4)
                                    .Tec(true, 15)
                                    .TecTarget(150)
                                    .Factory(SwirSonyFactory<kBoard>)
                                    .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{370, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS02070KPA: the C2630 board on the legacy protocol (revision 2, which reports its stream's
    // stop), frames on endpoint 1 without trailer, the colour 1920 x 1080 8-bit sensor whose chip
    // identifier's two bytes read from its registers 0x3107 and 0x3108.
    SwirSonyProfile<kEntry, kBoard>(),
};
// clang-format on

}  // namespace vantrel::group04::atr3cmos05240kmc
