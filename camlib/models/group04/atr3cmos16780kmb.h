// ATR3CMOS16780KMB: the cooled monochrome 4096 x 4096 camera of 6.5 um
// pixels (also read as a 2048 x 2048 window) on the chip-0x4040 board that
// times its sensor itself (board_4040.h), ATR3CMOS16780KMA's board with
// another frame-rate limit: both resolutions count their rows whole, at
// twice the factor in RAW8 and at index 1. Its HDR factors take no offset at
// index 1 and the board takes no gain word (the gain stays at 100 %). Rows of
// hardware variant 2 have no I/O lines and may carry a location receiver.
#pragma once

#include "device/sim_profile.h"
#include "models/common/board_4040.h"
#include "models/group04/atr3cmos16780kma.h"
#include "models/group04/model_names.h"

namespace vantrel::group04::atr3cmos16780kmb {

// Factors: index 0 100 (200 in RAW8), index 1 200 in every format, on whole
// heights; no offset of the merge at index 1; fan speeds 450, 300, 150 and 0
// for levels 1 to 4, 150 for any other; no gain word.
inline constexpr Board4040Desc kBoard = {{{100, 200}, {200, 200}}, false, {0, 0}, {450, 300, 150, 0}, 150, false};

inline constexpr ResolutionRow kResolutions[] = {{4096, 4096, 20, 1, 1}, {2048, 2048, 20, 1, 1}};

inline constexpr uint64_t kFlags = atr3cmos16780kma::kFlags;

inline constexpr Model kModel = Model(u"ATR3CMOS16780KMB", "atr3cmos16780kmb")
                                    .Flags(kFlags)
                                    .Speed(9, 9)
                                    .Resolutions(kResolutions)
                                    .Fan(4)
                                    .IoLines(4)
                                    .PixelSize(6.5f)
                                    .Mosaic(kMono)
                                    .Tec(true, 160)
                                    .HdrDefaults(1899, 1285, 3900)
                                    .Heat(4, 4)
                                    .MaxGain(100)
                                    .Exposure(12, 3600000000, 10000)
                                    .Factory(Board4040Factory<kBoard>);
// The location receiver's variant: no I/O lines, no external trigger.
inline constexpr Model kModelGps = kModel.Flags(kFlags & ~f::kTriggerExternal).IoLines(0).HardwareVariant(2);

inline constexpr Model kEntry = kModel.Usb(0x159E);
inline constexpr Model kEntryGps = kModelGps.Usb(0x15A0);
inline constexpr Model kEntryUsb2 = kModel.OverUsb2(u"ATR3CMOS16780KMB(USB2.0)").Usb(0x159F);
inline constexpr Model kEntryGpsUsb2 = kModelGps.OverUsb2(u"ATR3CMOS16780KMB(USB2.0)").Usb(0x15A1);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{190, kEntry}, {200, kEntryGps}, {210, kEntryUsb2}, {220, kEntryGpsUsb2}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS01840KMA: chip 0xB01A in board register 0xFF00 and the version byte, a monochrome
    // 1200 x 1536 sensor over the I2C master, crop at 0x0800 (units of 4)/0x0900, ready (0x1F10)
    // once two frames were triggered; 68-byte trailer, I/O ticks at 10 MHz.
    Board4040Profile<kEntry, kEntryUsb2>(),
    Board4040Profile<kEntryGps, kEntryGpsUsb2>(),
};
// clang-format on

}  // namespace vantrel::group04::atr3cmos16780kmb
