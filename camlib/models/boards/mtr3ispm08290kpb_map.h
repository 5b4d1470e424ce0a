// The registers of MTR3ISPM08290KPB's board beyond the Sony boards'
// (sonyreg), and its FPGA version words: the ISP's Bayer phase and demosaic
// method, the new board's versions from kNewBoardFrom to kNewTo (the 60-byte
// trailer, 0xEE00 at the start) and the new window logic's from
// kNewWindowFrom (the crop in units of 4 columns, not 6). Description data
// only.
#pragma once

#include <cstdint>

namespace vantrel::group07::mtr3ispm08290kpb {
constexpr uint16_t kNewBoardFrom = 0x0200, kNewWindowFrom = 0x0500, kNewTo = 0x0FFF;
constexpr uint16_t kIspBayer = 0xF400, kIspDemosaic = 0xF600;
}  // namespace vantrel::group07::mtr3ispm08290kpb
