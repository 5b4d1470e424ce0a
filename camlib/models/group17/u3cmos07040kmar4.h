// U3CMOS07040KMA (internal name u3cmos07040kmar4): the fourth revision of
// U3CMOS07040KMA's board: the 3200 x 2200 sensor of chip 0x428A with the
// same register values, on the 74.0371 MHz I/O-line board of
// ITCMOS07040KMA (itcmos07040kma_desc.h) that takes its lists as bulk
// records, pauses its stream around a switch and keeps its frame memory on
// every FPGA version; conversion gain; monochrome, 4.5 um pixels. It keeps
// the display name of the board it revises. The start-up's 152 fixed
// settings are known only in part, so this camera and the colour
// U3CMOS07040KPA of the same revision run against the simulator only.
// Descriptions only: the generic camera of the 74 MHz boards runs both.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/common/itcmos07040kma_desc.h"
#include "models/core/sim_boards.h"
#include "models/group17/factories.h"
#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos07040kmar4 {

// `rows` as one list with pauses of `beforeMs` and `afterMs` around it.
template <size_t N>
constexpr std::array<RegRow, N + 2> Paused(const RegRow (&rows)[N], uint16_t beforeMs, uint16_t afterMs) {
  std::array<RegRow, N + 2> out{};
  out[0] = Pause(beforeMs);
  for (size_t i = 0; i < N; ++i) out[i + 1] = rows[i];
  out[N + 1] = Pause(afterMs);
  return out;
}

// The 152 fixed settings in one list, 10 ms before and 5 ms after them.
inline constexpr auto kMain = Paused(itcmos07040kma_desc::kMain07040, 10, 5);

// The board's start step in trigger mode: one software-triggered 100 us
// exposure.
inline constexpr uint32_t kStartStepUs = 100;
// The board's timer of the sensor's run, set at the start-up's end.
using itcmos07040kma_desc::kRunTimer;
// The colour board's processor: demosaic 2 (Bayer code 4, the board's).
inline constexpr uint8_t kIspDemosaic = 2;

// Out of standby the monochrome board runs, starts its timer and its
// stream in one list; the colour board starts the timer before the
// sensor's release, as single writes before its processor's set-up.
inline constexpr RegRow kRun[] = {Page(2, 0x00, 0), Pause(25), Page(2, 0x0C, 0), {kRunTimer, 1}, {ioboard::kStream, 1}};
inline constexpr RegRow kColourRun[] = {Page(2, 0x00, 0), Pause(25), {kRunTimer, 1}, Page(2, 0x0C, 0)};

// ITCMOS07040KMA's board with the fourth revision's forms: the exposure's
// strobe delays in its list, derived from the frame alone (the host's
// delays are not kept); the read-out wait what is left of the window's
// lines and 60 more past the exposure, at least 17 lines (19 binned);
// trigger frames of the window's lines and 100 more; the software pulse as
// a list whose failure counts; the bandwidth reaching the precise rate
// only when asked; capabilities from the catalogue and board; the sensor's
// trigger switch settling 10 ms before its list; the start step without
// the stream write on the monochrome board (the colour board's in the
// later boards' form) and the start-up's end of its own.
constexpr IoBoard74Desc Revision4(uint8_t ispDemosaic) {
  IoBoard74Desc d = itcmos07040kma_desc::k07040;
  d.later = false;
  d.pulseAsWrites = false;
  d.keptStrobes = false;
  d.readoutTail[0] = 17;
  d.readoutTail[1] = 19;
  d.triggerRateMargin = 100;
  d.applyAsAsked = true;
  d.capsFromBoard = true;
  d.main = kMain.data();
  d.mainCount = static_cast<uint16_t>(kMain.size());
  d.ispDemosaic = ispDemosaic;
  d.startExposureUs = kStartStepUs;
  d.triggerLeadMs = 10;
  d.streamStart = ispDemosaic ? IoBoard74Desc::StreamStart::kLaterForm : IoBoard74Desc::StreamStart::kNone;
  d.runRows = ispDemosaic ? Rows(kColourRun) : Rows(kRun);
  if (ispDemosaic) {
    // The colour board back in video after a start step's exposure; its
    // re-arm clears the burst count and waits 10 ms on each side of the
    // sensor's return.
    d.videoStepUs = kStartStepUs;
    d.rearmClearsBurst = true;
    d.rearmMs = 10;
    d.rearmSettleMs = 10;
  }
  return d;
}
inline constexpr IoBoard74Desc kBoard = Revision4(0);
inline constexpr IoBoard74Desc kColourBoard = Revision4(kIspDemosaic);

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS07040KMA", "u3cmos07040kmar4")
    .Usb3(0x148B, 0x148C, u"U3CMOS07040KMA(USB2.0)")
    .Flags(kIoRow | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kDdr | f::kCg | f::kVariantAny |
           f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kRes3200x2200).IoLines(4).PixelSize(4.5f).Mosaic(kMono).ConversionGain(1)
    .MaxGain(5000).Exposure(6, 15000000, 2000).Factory(IoBoard74Factory<kBoard>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{590, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS07040KMA and U3CMOS07040KPA of the fourth board revision: chip 0x428A in board register
    // 0xFF00, FPGA version word in 0xFE00 (0x100 and 0x700: the board alike on both), bulk records to
    // the board, crop at 0x0800/0x0900 in both readouts, 68-byte trailer of 100 MHz; I/O ticks at
    // 50 MHz, the sensor's lines of 74.0371 MHz.
    SonyBoardProfile(0x148B, 0).Chip(simchip::kBoard, 0xFF00, 0x428A).VersionWord(0xFE00, 0x100)
        .Sensor(3200, 2200, true, 12).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorTiming(Board74Lines(vantrel::board74::kSensorClockMHz))
        .SensorShutter(vantrel::board74::sensor::kSimShutter),
    SonyBoardProfile(0x148C, 0).Chip(simchip::kBoard, 0xFF00, 0x428A).VersionWord(0xFE00, 0x700)
        .Sensor(3200, 2200, true, 12).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorTiming(Board74Lines(vantrel::board74::kSensorClockMHz))
        .SensorShutter(vantrel::board74::sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos07040kmar4
