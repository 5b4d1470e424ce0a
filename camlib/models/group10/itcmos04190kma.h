// ITCMOS04190KMA: the monochrome 2048 x 2048 sensor of 6.5 um pixels (chip
// 0x1200), read in full or 2 x 2 binned (the board reads twice the rows), on
// the later link-trained board with frame memory: the sensor's window rows
// and the window as one row band, up to 2048 regions as bands sorted by
// their top, the EEPROM's HDR defaults, the board's sharpening, denoise and
// HDR blend, the USB 2.0 row's rate limited by the link. Description data.
#pragma once

#include "device/caps.h"
#include "device/sim_profile.h"
#include "models/common/mtr3cmos04160kpa.h"
#include "models/common/trained_1200_desc.h"
#include "models/core/sim_boards.h"
#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos04190kma {

// The sensor's set-up word before the training.
inline constexpr RegRow kSetUp[] = {{0x104F, 0x7CC7}};

inline constexpr Trained1200Desc kBoard = [] {
  Trained1200Desc d{};
  // The chip check alone: the version word follows the EEPROM's HDR defaults.
  d.sensor.open = mtr3cmos04160kpa::kOpen;
  d.sensor.open.fpgaVersionRegister = 0;
  d.sensor.roi = {8, 4, kAllResolutions, 0, 0, 264, 32, false};
  d.columns = 2048;
  d.rows = 2048;
  d.train = 0x7000;
  d.trainRetry = 0x6400;
  d.apply = 0x7200;
  d.release = 0x7400;
  d.frameRows = 0x6200;
  d.extraLines = 0x7800;
  d.linesLow = 0x7600;
  d.sequencerTailHigh = 0xEC38;
  d.sequencerTailLow = 0xEC39;
  d.setUp = kSetUp;
  d.setUpCount = 1;
  d.windowAsBand = true;
  d.sortBands = true;
  // 330,000,000 bytes a second over the window's rows of 2048 bytes, in
  // 0.1 frames a second.
  d.slowRateBytes = 330000000;
  d.hdrDefaults = true;
  d.pauseHoldsFrames = true;
  d.filters = true;
  d.gainFloor10 = true;
  d.caps = kIoBoardCaps | devcap::kHdrKb | devcap::kDenoise;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{2048, 2048, 45, 1, 1}, {1024, 1024, 45, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS04190KMA", "itcmos04190kma")
    .Usb3(0x1339, 0x133A, u"ITCMOS04190KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kRaw16 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kCgHdr |
           f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).IoLines(4).PixelSize(6.5f).Mosaic(kMono).Regions(2048)
    .HdrDefaults(2089, 1459, 3900).BlackLevel(12).MaxGain(2100).Exposure(50, 3600000000, 10000)
    .Factory(Trained1200Factory<kBoard>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{300, kEntry}};

// ITCMOS04190KMA's EEPROM from 0x48: the HDR defaults' marker, then K 2089,
// B 1459 and the threshold 3900, big-endian.
constexpr uint8_t kItcmos04190kmaEeprom[] = {0x4B, 0x4B, 0x4A, 0x08, 0x29, 0x05, 0xB3, 0x0F, 0x3C};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS04190KMA: MTR3CMOS04160KPA's chip on the later board, a mono 2048 x 2048 sensor,
    // the link trained through 0x7000/0x7E00, the EEPROM's HDR defaults; regions as row bands.
    SonyBoardProfile(0x1339, 0x133A).Chip(simchip::kBoard, 0xFF00, 0x1200).Sensor(2048, 2048, true, 12).Trailer(68)
        .Crop(0xA200, 0xA400, 1).RowsBinnedByMode(0x8200, kBinnedAtMode1).LinkTraining(0x7000, 0x7E00)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .ExposureAndTail(vantrel::group03::k04160Exposure, vantrel::ioboard::kFramePeriodHighLater, vantrel::ioboard::kFramePeriodLow,
                         50000)
        .EepromBlock(0x48, kItcmos04190kmaEeprom, sizeof(kItcmos04190kmaEeprom)).RowBands(0x6600, 0x6700, 2048),
};
// clang-format on

}  // namespace vantrel::group10::itcmos04190kma
