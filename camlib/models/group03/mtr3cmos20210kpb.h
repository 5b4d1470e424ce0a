// MTR3CMOS20210KPB: a colour 4496 x 4496 sensor (chip 0x1291, binned 2 x 2
// in the sensor to 2240 x 2240) on the board of chip 0x1291: frame timing on
// the board at 74.25 MHz, a precise frame rate, a line time that follows the
// bandwidth, burst trigger and an exposure sequencer, the board's ISP
// demosaicing. It has no conversion gain, black level or thermometer. Its
// mode programs are known only by their ends and the rows in which the two
// modes differ: the camera runs against the simulator only.
#pragma once

#include <cstddef>
#include <iterator>

#include "device/sim_profile.h"
#include "models/common/board_1291_desc.h"
#include "models/common/sensor_4496_desc.h"
#include "models/core/catalogue_model.h"
#include "models/core/sim_boards.h"
#include "models/group03/sensor_2832.h"

namespace vantrel::group03::mtr3cmos20210kpb {

namespace f = modelflag;
using board1291::Gap;
using board1291::ModeRow;
using board1291::Same;

constexpr uint16_t kFull = 4496;

// Each mode's list holds 351 records: the known ones, and the 324 not known
// here between them (how many in each gap is not known either).
// clang-format off
inline constexpr ModeRow kMode[] = {
    Same(0x0214, 0x0A),   Same(0x0215, 0x22),   Same(0x0216, 0xB1),   Same(0x0218, 0x3F),   Same(0x0219, 0x04),
    Same(0x021B, 0x3A),   Gap(8),               {0x023C, 0x01, 0x09}, Gap(60),              {0x02D0, 0xA0, 0xD0},
    {0x02D1, 0x11, 0x08}, {0x02D2, 0xA0, 0xD0}, {0x02D3, 0x11, 0x08}, {0x02D4, 0x34, 0x4C}, {0x02D5, 0x12, 0x09},
    {0x02D8, 0x2F, 0xD1}, {0x02D9, 0x01, 0x00}, {0x02E2, 0x08, 0x0C}, {0x02E3, 0x10, 0x14}, {0x02E6, 0x18, 0x20},
    Gap(80),              {0x0721, 0xC9, 0x65}, {0x0746, 0x32, 0x19}, {0x0810, 0xFF, 0x00}, Gap(176),
    Same(0x1AA4, 0x83),   Same(0x1AA8, 0x84),   Same(0x1AAC, 0x85),   Same(0x1AB4, 0x83),   Same(0x1AB8, 0x84),
    Same(0x1ABC, 0x85)};
// clang-format on
constexpr size_t ModeRecords() {
  size_t n = 0;
  for (const ModeRow& r : kMode) n += r.reg == kUnknownRegister ? r.full : 1;
  return n;
}
static_assert(ModeRecords() == 351, "a mode list's records");

// Out of standby.
inline constexpr RegRow kRun[] = {sensor4496::Sen(0x07B4, 0x00), sensor4496::Sen(0x07B5, 0x00),
                                  sensor4496::Sen(0x0C00, 0xC1), sensor4496::Sen(sensor4496::sensor::kStandby, 0x00)};

// clang-format off
inline constexpr Board1291Model kCamera = {
    {{kBoardTarget, 128, 32, false, false, false, 1200, kFull, 1},
     kFull,
     {74.25, 742500000, 74.25, 2, 12},
     4224,
     {16, 16, kAllResolutions, 0, 0, 128, 32, false},
     {{{781, 2496}, {395, 1200}}, {{7810, 24960}, {3950, 12000}}},
     {{500, 2000}, {6000, 24000}}},
    kMode, static_cast<uint16_t>(std::size(kMode)), kRun, static_cast<uint16_t>(std::size(kRun)),
    // Rows from y + 20, 80 more, all 4512 columns; the board's crop from
    // x / 4 + 2 and row 104; binned from y + 73.
    {20, 80, kFull + 16, 2, 104, 73},
    180, 2380, true};
// clang-format on
static_assert(kCamera.board.clocks.ioMHz == board1291::kCameraIoMHz, "the camera's I/O clock");

inline constexpr ResolutionRow kResolutions[] = {{4496, 4496, 14, 1, 1}, {2240, 2240, 37, 2, 1}};

// clang-format off
inline constexpr modelrows::Model kEntry =
    modelrows::Model(u"MTR3CMOS20210KPB", "MTR3CMOS20210KPB").Usb3(0x15A8, 0x15A9, u"MTR3CMOS20210KPB(USB2.0)")
        .Flags(modelrows::kIoLineBoard | f::kUsb3 | f::kRaw12 | f::kIsp | f::kVariantAny | f::kPreciseFrameRate)
        .Speed(9, 9).Resolutions(kResolutions).Stills(2).IoLines(4).PixelSize(2.74f).Mosaic(modelrows::kRGGB).Curve()
        .Colour(sensor2832::kColour).MaxGain(10000).Exposure(150, 15000000, 10000)
        .Factory(Board1291Factory<kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr modelrows::Placed kCatalogue[] = {{260, kEntry}};

// A model that is its description on the board of chip 0x1291, from the
// description and its entry: the open's chip, board version 56 and FPGA
// version 0x0102, the first resolution, the board's crop in fours, its
// line and frame lengths and its line and I/O clocks.
template <const vantrel::Board1291Model& kCamera, const vantrel::modelrows::Model& kEntry>
constexpr SimProfile Board1291Profile() {
  namespace reg = vantrel::board1291::reg;
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  constexpr bool kMono = (kRow.model.flag & vantrel::modelflag::kMono) != 0;
  constexpr vantrel::BoardChipCheck kOpen = vantrel::board1291::OpenOf(kCamera.board.open);
  constexpr vantrel::boardio::Clocks kClocks = kCamera.board.clocks;
  return SonyBoardProfile(kRow.pid[0], kEntry.Row(true).pid[0])
      .Chip(simchip::kBoard, kOpen.reg, kOpen.id)
      .Versions(56, 0x0102)
      .Sensor(static_cast<uint16_t>(kRow.resTable[0].width), static_cast<uint16_t>(kRow.resTable[0].height), kMono, 12)
      .Trailer(68)
      .Crop(reg::kCropWidth, reg::kCropHeight, 4)
      .BulkTarget(vantrel::kBoardTarget)
      .Timing(static_cast<uint32_t>(kClocks.lineMHz * 1000 + 0.5), reg::kLineLength, reg::kFrameLengthHigh,
              reg::kFrameLengthLow)
      .IoUnit(0xEC00, kStrobeOutput, static_cast<uint32_t>(kClocks.ioMHz * 1000 + 0.5), vantrel::ioboard::kStream)
      .Gate(0);
}

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS20210KPB: chip 0x1291 in board register 0xFF00, a colour 4496 x 4496 sensor behind the
    // bridge, bulk records to the board, crop at 0x0800 (units of 4)/0x0900, line length 0x0700 and
    // frame length 0x0500/0x0600; lines and I/O ticks at 74.25 MHz.
    Board1291Profile<kCamera, kEntry>().SensorShutter(0x0440, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group03::mtr3cmos20210kpb
