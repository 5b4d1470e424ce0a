// Transcript rows of the cameras on chip 0x1252's sensor behind a board
// with an ISP (MTR3ISPM18150KPA, MTR3ISPM20220KPA): their starts and, at
// 8-bit samples on the fast link at speed 2 (lines of 1067, 454 and 362
// clocks in the full, 2 x 2 and 3 x 3 modes), their default exposure of 50
// ms. Table data for the model runner.
#pragma once

#include <utility>

#include "models_group7/sensor_1252_rows.h"

namespace vantrel::test::cases::isp1252 {

using namespace sensor1252;

// 50 ms: lines = (3,600,000 + L / 2) / L.
// Full, L 1067: 3,600,533 / 1067 = 3374 lines, below 3968 - 10: SHS 594.
inline const Rows kExposureFull = Exposure(594, 3968);
// 2 x 2, L 454: 3,600,227 / 454 = 7930 lines: VMAX 7940, SHS 10.
inline const Rows kExposure2x2 = Exposure(10, 7940);
// 3 x 3, L 362: 3,600,181 / 362 = 9945 lines: VMAX 9955, SHS 10.
inline const Rows kExposure3x3 = Exposure(10, 9955);

// The board ISP: its setting on, the gamma stage, Bayer phase 4, demosaic
// method 4; then 0xEE00.
inline const Rows kIspSetup = {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 4), B(0xEE00, 1)};

// The ISP hook (white balance, matrix), the set-up, the mode table, the
// sample width, the release, the gate opened with 1, the board ISP.
inline Rows StartRows(const Rows& mode) {
  return Join<Row>({{B(0xFC00, 1), B(0xF800, 1)}, SetUp(), mode, {B(0x0200, 0)}, kRelease, {B(0x0A00, 1)}, kIspSetup});
}

// The still switch into `mode`'s table and back out of it.
inline Rows StillRows(const Rows& mode) { return Join<Row>({kStillStop, mode, kRelease, {B(0x0A00, 1)}}); }

// A start of `product` at resolution `res` on a board of FPGA version
// `version`: the board's window it writes.
inline Camera WindowOn(uint16_t product, uint16_t version, int64_t res, Rows window) {
  return OnBoard(version, {product, {Open(), Size(res)}, {{"window", {Start(res)}, std::move(window), Match::Within}}});
}

}  // namespace vantrel::test::cases::isp1252
