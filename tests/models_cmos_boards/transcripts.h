// Expected register writes of the CMOS board models with still switches,
// transcribed from their register descriptions (not from the model code):
// 'F' a board write (request 0x0D), 'S' a sensor write (request 0x0B), 'P' a
// pause of at least `value` ms before the next row, 'X' any writes up to the
// next row (the pipeline side re-applying the exposure after a speed write).
// Programs known only in part appear with the rows given, in their order.
#pragma once

#include <vector>

#include "models_cmos/cmos_camera.h"

namespace vantrel::test::cmos {

inline std::vector<W> Sensor(std::initializer_list<std::pair<uint16_t, uint16_t>> pairs) {
  std::vector<W> out;
  for (const auto& p : pairs) out.push_back({'S', p.first, p.second});
  return out;
}
inline std::vector<W> Join(std::initializer_list<std::vector<W>> parts) {
  std::vector<W> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The start-up programs UCMOS05100KPB and UCMOS05300KPA share.
inline const std::vector<W> kProgramA = Join({Sensor({
    {0x3011, 0x00}, {0x301B, 0x1E}, {0x3037, 0x08}, {0x3038, 0x00}, {0x3039, 0x00}, {0x30AD, 0x49},
    {0x30AF, 0x54}, {0x30B0, 0x33}, {0x30B3, 0x0A}, {0x30C4, 0x30}, {0x3103, 0x03}, {0x3104, 0x08},
    {0x3107, 0x10}, {0x310F, 0x01}, {0x32E5, 0x06}, {0x32E6, 0x00}, {0x32E7, 0x1F}, {0x32E8, 0x00},
    {0x32E9, 0x00}, {0x32EA, 0x00}, {0x32EB, 0x00}, {0x32EC, 0x00}, {0x32EE, 0x00}, {0x32F2, 0x02},
    {0x32F4, 0x00}, {0x32F5, 0x00}, {0x32F6, 0x00}, {0x32F7, 0x00}, {0x32F8, 0x00}, {0x32FC, 0x02},
    {0x3310, 0x11}, {0x3338, 0x81}, {0x333D, 0x00}, {0x3362, 0x00}, {0x336B, 0x02}, {0x336E, 0x11},
    {0x33B4, 0xFE}, {0x33B5, 0x06}, {0x33B9, 0x00}}), {{'P', 0, 5}}});
inline const std::vector<W> kProgramBFull = Sensor({
    {0x310C, 0x00}, {0x33BE, 0x0C}, {0x33BF, 0x0C}, {0x33C0, 0x10},
    {0x33D6, 0x16}, {0x33D7, 0x15}, {0x33D8, 0x14}, {0x33D9, 0x10}, {0x33DA, 0x08}});
inline const std::vector<W> kProgramBBinned = Sensor({
    {0x310C, 0x01}, {0x33BE, 0x21}, {0x33BF, 0x21}, {0x33C0, 0x2C},
    {0x33D6, 0x10}, {0x33D7, 0x0F}, {0x33D8, 0x0E}, {0x33D9, 0x0C}, {0x33DA, 0x06}});
inline const std::vector<W> kProgramC = Sensor({
    {0x3007, 0x01}, {0x3004, 0x03}, {0x3059, 0x31}, {0x301B, 0x1E}, {0x3015, 0x00}, {0x3016, 0x00}});
inline const std::vector<W> kProgramD = {
    {'S', 0x3007, 0x00}, {'S', 0x305E, 0x00}, {'S', 0x3000, 0x06}, {'P', 0, 3}, {'S', 0x3000, 0x00}, {'P', 0, 25}};

// UCMOS05100KPB at 2592 x 1944, speed 2 (line 3700 with the whole width).
inline const std::vector<W> kUcmos05100kpbStart = Join({
    {{'S', 0x3009, 1}, {'P', 0, 20}}, kProgramA, kProgramBFull, {{'P', 0, 10}}, kProgramC,
    {{'F', 0x2000, 0}},
    Sensor({{0x300E, 0x00}, {0x300F, 0x12}, {0x3010, 0x00}, {0x3066, 0x06}, {0x300D, 0x05}, {0x3101, 0x30}}),
    {{'F', 0x8200, 648}, {'F', 0x8400, 1944}, {'F', 0x8600, 3}, {'F', 0x8800, 39}, {'P', 0, 10},
     {'F', 0x8000, 3700}, {'X', 0, 0}, {'S', 0x3007, 0}},
    kProgramD, {{'F', 0x0A00, 0xFFFF}}});
inline const std::vector<W> kUcmos05100kpbStop = {{'F', 0x0A00, 0}, {'S', 0x3009, 1}, {'P', 0, 20}};
// N = 2143 (t = 165194 us at line 3700) gives S = 8 and V = 2151.
inline const std::vector<W> kUcmos05100kpbExposure = {
    {'S', 0x3007, 1}, {'S', 0x3034, 8}, {'S', 0x3035, 0}, {'S', 0x3036, 0},
    {'F', 0x4000, 0}, {'F', 0x5000, 2151}, {'S', 0x3007, 0}};
// Gain 200 %: code 60.
inline const std::vector<W> kOffsetGain200 = {{'S', 0x3007, 1}, {'S', 0x301F, 60}, {'S', 0x3020, 0}, {'S', 0x3007, 0}};
// A crop 1296 wide at speed 0: the line loses 1296 clocks, 11200 - 1296.
inline const std::vector<W> kUcmos05100kpbCrop = {
    {'F', 0x8200, 324}, {'F', 0x8400, 1944}, {'F', 0x8600, 3}, {'F', 0x8800, 39}, {'P', 0, 10},
    {'F', 0x8000, 9904}, {'X', 0, 0}, {'S', 0x3007, 0}};

// UCMOS05300KPA at 3072 x 1728, speed 2 (line 12600 with the whole width).
inline const std::vector<W> kUcmos05300kpaStart = Join({
    {{'S', 0x3009, 1}, {'P', 0, 20}}, kProgramA, kProgramBFull, {{'P', 0, 10}}, kProgramC,
    Sensor({{0x300E, 0x00}, {0x300F, 0x32}, {0x3010, 0x00}, {0x3066, 0x06}, {0x300D, 0x05}, {0x3101, 0x30}}),
    {{'F', 0x8200, 768}, {'F', 0x8400, 1728}, {'F', 0x8600, 1}, {'F', 0x8800, 19}, {'P', 0, 10},
     {'F', 0x8000, 12600}, {'X', 0, 0}, {'S', 0x3007, 0}},
    kProgramD, {{'F', 0x0A00, 0}, {'F', 0x0A00, 0xFFFF}}});
inline const std::vector<W> kUcmos05300kpaStop = {{'F', 0x0A00, 0}, {'F', 0x0A00, 0}, {'S', 0x3009, 1}, {'P', 0, 20}};
// A crop 1536 wide at speed 0: 30000 - 3 x 1536.
inline const std::vector<W> kUcmos05300kpaCrop = {
    {'F', 0x8200, 384}, {'F', 0x8400, 1728}, {'F', 0x8600, 1}, {'F', 0x8800, 19}, {'P', 0, 10},
    {'F', 0x8000, 25392}, {'X', 0, 0}, {'S', 0x3007, 0}};

}  // namespace vantrel::test::cmos
