// GPCMOS08300KPA (colour) and GPCMOS08300KMA (mono), the same camera: a
// 3840 x 2160 Sony sensor (bulk target 0x0134), also binned to 1920 x 1080,
// with three conversion-gain modes: LCG and HCG on the linear register set,
// HDR on its own. The board times lines (clocks of 50.4 MHz) and frames. The
// main start-up program is known only in part: both cameras run against the
// simulator only.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>

#include "models/group01/tables.h"
#include "models/sensor/sony_bulk_target_map.h"
#include "models/sonycmos/cg_bulk_sensor.h"

namespace vantrel::group01::gpcmos08300kpa {

using namespace cgrow;  // NOLINT: the row builders of the lists below

using sonybulktarget::kTarget;

// 322 records, of which the first and last four are known.
// clang-format off
inline constexpr BulkRecord kMainProgram[] = {
    {kTarget, 0x3460, 0x22}, {kTarget, 0x3A02, 0x7A}, {kTarget, 0x3A10, 0xEC}, {kTarget, 0x3A12, 0x71},
    BulkUnknown(314),        {kTarget, 0x47C0, 0x32}, {kTarget, 0x47C1, 0x01}, {kTarget, 0x47C2, 0x3E},
    {kTarget, 0x47C3, 0x01}};
// clang-format on

inline constexpr CgRow kSingles[] = {S(0x3014, 0), S(0x3015, 3)};

// The registers the linear and HDR sets share from 0x3A64 on and a set's
// values for them: fifteen registers of their own, `pair` in eleven,
// `r453D` in 0x453D/E, `run453F` in 0x453F-0x4544, `r4549` in 0x4549/A and
// `run454B` in 0x454B-0x4550.
inline constexpr uint16_t kOwn[] = {0x3A64, 0x3C37, 0x3CF2, 0x3CF3, 0x3CF4, 0x3EB4, 0x3EB5, 0x3EB6,
                                    0x3EB7, 0x3F24, 0x3F4C, 0x4420, 0x4421, 0x4422, 0x4423};
inline constexpr uint16_t kPairs[] = {0x44A4, 0x44A6, 0x44A8, 0x44AA, 0x44B4, 0x44B6,
                                      0x44B8, 0x44BA, 0x44C4, 0x44C6, 0x44C8};
struct SharedValues {
  CgRow own[15];  // register filled in from kOwn
  uint16_t pair, r453D, run453F, r4549, run454B;
};
inline constexpr size_t kShared = 42;

// `head`, then the shared registers with `v` (0x454C left out with `skip454C`).
template <size_t kRows, size_t H>
constexpr std::array<CgRow, kRows> WithShared(const CgRow (&head)[H], const SharedValues& v, bool skip454C) {
  std::array<CgRow, kRows> out{};
  size_t n = 0;
  for (const CgRow& r : head) out[n++] = r;
  for (size_t i = 0; i < std::size(kOwn); ++i) {
    out[n] = v.own[i];
    out[n++].reg = kOwn[i];
  }
  for (uint16_t r : kPairs) out[n++] = S(r, v.pair);
  for (uint16_t r = 0x453D; r <= 0x453E; ++r) out[n++] = S(r, v.r453D);
  for (uint16_t r = 0x453F; r <= 0x4544; ++r) out[n++] = S(r, v.run453F);
  for (uint16_t r = 0x4549; r <= 0x454A; ++r) out[n++] = S(r, v.r4549);
  for (uint16_t r = 0x454B; r <= 0x4550; ++r)
    if (!(skip454C && r == 0x454C)) out[n++] = S(r, v.run454B);
  if (n != kRows) throw "a list's size is not its rows'";  // no constant: the build stops
  return out;
}

constexpr CgRow V(uint16_t value) { return S(0, value); }
// clang-format off
inline constexpr SharedValues kLinearValues = {
    {V(0x00), V(0x10), V(0xFF), V(0x03), V(0x00), V(0x0B), V(0x02), V(0x4D), V(0x42), V(0x10), V(0x00), V(0x0B),
     V(0x02), V(0x4D), V(0x0A)},
    0x2C, 0x1B, 0x15, 0x01, 0x06};
// clang-format on
// clang-format off
inline constexpr SharedValues kHdrValues = {
    {V(0x01), V(0x30), V(0x78), V(0x00), Binned(0, 0xAA, 0xA5), V(0x7B), V(0x00), Binned(0, 0xAA, 0xA5), V(0x40),
     V(0x17), V(0x2D), V(0xFF), V(0x03), V(0x00), V(0x08)},
    0x37, 0x18, 0x11, 0x00, 0x04};
// clang-format on

// The readout's rows, then the linear set's shared registers; the
// conversion-gain sets' own rows, then the shared registers.
// clang-format off
inline constexpr CgRow kModeHead[] = {
    BBinned(0x0400, 0, 1), S(0x3018, 0x04), S(0x301A, 0x00), Binned(0x301B, 0x00, 0x01), Binned(0x3022, 0x01, 0x00),
    S(0x3023, 0x01),       S(0x3040, 0x03), S(0x306B, 0x00), S(0x355A, 0x64)};
// clang-format on
inline constexpr CgRow kLinearHead[] = {S(0x301A, 0x00), S(0x306B, 0x00), S(0x3081, 0x00), S(0x355A, 0x64)};
// clang-format off
inline constexpr CgRow kHdrHead[] = {S(0x301A, 0x08), S(0x306B, 0x04),           S(0x3081, 0x03),
                                     Binned(0x3022, 0x01, 0x00), S(0x3023, 0x01), S(0x355A, 0x00)};
// clang-format on
inline constexpr auto kMode = WithShared<std::size(kModeHead) + kShared - 1>(kModeHead, kLinearValues, true);
inline constexpr auto kLinear = WithShared<std::size(kLinearHead) + kShared>(kLinearHead, kLinearValues, false);
inline constexpr auto kHdr = WithShared<std::size(kHdrHead) + kShared>(kHdrHead, kHdrValues, false);

// clang-format off
inline constexpr CgRow kWake[] = {S(0x3000, 1), S(0x3020, 0x00), S(0x3021, 0x00), S(0x3000, 0x00),
                                  B(bulkreg::kHdrFactor, 0x16), B(bulkreg::kHdrOffset, 0x20), B(0x1F0E, 0x400)};
// clang-format on

inline constexpr CgBulkSensor kSensor = [] {
  CgBulkSensor s{};
  s.sensor = {kTarget, 304, 32, true, true, true, 1000, 2160, 10};
  s.chipId = 0x678C;
  // Lines of 50.4 MHz; the frame the window's height + 28 (+ 100 in trigger
  // mode), binned twice the height + 180 (+ 200), in HDR twice + 180.
  s.lineClockMHz = 50.4;
  s.leastLines = 1;
  s.frame[0][0] = {1, 28, 100};
  s.frame[1][0] = {2, 180, 200};
  s.frame[0][1] = s.frame[1][1] = Frame(2, 180);
  s.longShutter[0] = s.longShutter[1] = 6;
  // Line time by speed 0, 1, 2 and above: full resolution by bit depth,
  // binned by HDR; on USB 2.0 ten times as long.
  // clang-format off
  s.lineTimes = {{{{2000, 1000}, {1500, 750}, {1000, 486}, {2000, 2000}},
                  {{1320, 640}, {960, 480}, {660, 320}, {2000, 2000}}},
                 {}};
  // clang-format on
  s.lineKey[0] = CgLineKey::kBitDepth;
  s.lineKey[1] = CgLineKey::kHdr;
  s.slowLine = CgSlowLine::kFastTimesFactor;
  // Binned, the sensor counts twice the picture's coordinates.
  s.window[0] = {1, 4, 0, false, 18, false};
  s.window[1] = {2, 16, 0, false, 18, false};
  s.singles = Rows(kSingles);
  s.program = kMainProgram;
  s.programCount = std::size(kMainProgram);
  s.mode = Rows(kMode);
  // The restart writes the set of the mode the library holds, so that
  // sensor, board and library agree on it (the mode list alone is linear).
  s.wake = Rows(kWake);
  s.afterWake = CgAfterWake::kHeldMode;
  s.linear = Rows(kLinear);
  s.hdr = Rows(kHdr);
  s.cgSwitch = CgSwitchForm::kFlushAndSpeed;
  s.hdrBlack[0] = 8;
  s.exposeAfterGate = true;
  return s;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"GPCMOS08300KPA", "gpcmos08300kpa").Usb3(0x14AE, 0x14AF, u"GPCMOS08300KPA USB2")
    .Flags(kCmos | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kRaw16 | f::kTriggerSoftware | f::kTriggerSingle |
           f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kCgHdr | f::kLensPorts).Speed(2, 2)
    .Resolutions(kRes3840x2160at47a).PixelSize(2.0f).Mosaic(kRGGB).ConversionGain(1).Colour(kNeutral)
    .MaxGain(15000).Exposure(100, 1000000000, 10000).Factory(CgBulkFactory<kSensor>).SimulatorOnly();
// clang-format on
// clang-format off
inline constexpr Model kEntryKma = Model(u"GPCMOS08300KMA", "gpcmos08300kma").Usb3(0x14BC, 0x14BD, u"GPCMOS08300KMA USB2")
    .Flags(kCmos | f::kRoiHardware | f::kMono | f::kUsb3 | f::kSt4 | f::kRaw16 | f::kTriggerSoftware |
           f::kTriggerSingle | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kCgHdr |
           f::kLensPorts).Speed(2, 2).Resolutions(kRes3840x2160at47a).PixelSize(2.0f).Mosaic(kMono)
    .ConversionGain(1).BlackLevel(1).MaxGain(15000).Exposure(100, 1000000000, 10000)
    .Factory(CgBulkFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{340, kEntry}, {350, kEntryKma}};

}  // namespace vantrel::group01::gpcmos08300kpa
