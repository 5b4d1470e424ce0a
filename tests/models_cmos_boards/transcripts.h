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

// Page 0 of the bridged sensor: F 0x1000 = (register << 8) | data.
inline std::vector<W> P0(std::initializer_list<uint16_t> words) {
  std::vector<W> out;
  for (const uint16_t w : words) out.push_back({'F', 0x1000, w});
  return out;
}
inline std::vector<W> Bridge(uint16_t page, std::initializer_list<uint16_t> words) {
  std::vector<W> out;
  for (const uint16_t w : words) out.push_back({'F', static_cast<uint16_t>(0x1000 + page), w});
  return out;
}

// The start-up programs UCMOS06600KPA and UCMOS08300KPA share (program B
// with the rows given).
inline const std::vector<W> kPagedProgramA = Join({
    P0({0x0800, 0x0E00, 0x0F00, 0x1200, 0x1A00, 0x4500, 0x001A, 0x3E00}),
    Bridge(1, {0x2080, 0x2100, 0x2202, 0x2968, 0x2A02, 0x2D02, 0x0B00}), P0({0xEE01})});
inline const std::vector<W> kPagedProgramB = Join({
    P0({0x4C00, 0x4D03}), Bridge(3, {0x1C1A, 0x1D00}), Bridge(5, {0x0202}),
    Bridge(6, {0x6E00, 0x6F00, 0x7000, 0x7100}), {{'P', 0, 15}}, P0({0xE601, 0xE801, 0x0018}), {{'P', 0, 10}},
    P0({0x0110, 0x0901, 0x6B07, 0xEE01}), Bridge(3, {0x42FF}), Bridge(6, {0x6A00, 0x6B00, 0x6C00, 0x6D00})});
inline std::vector<W> PagedClock(uint16_t a, uint16_t b) {
  return Join({Bridge(3, {static_cast<uint16_t>(0x2C00 | a), static_cast<uint16_t>(0x2D00 | b),
                          static_cast<uint16_t>(0x4A00 | a), static_cast<uint16_t>(0x4B00 | b)}),
               Bridge(5, {static_cast<uint16_t>(0xB600 | a), static_cast<uint16_t>(0xB700 | b),
                          static_cast<uint16_t>(0xB800 | a), static_cast<uint16_t>(0xB900 | b)})});
}

// UCMOS06600KPA at 3072 x 2160, speed 2 (line 1540), exposure 10 ms:
// N = 234, V0 = 2 x 2160 + 142 = 4462, S = 4228.
inline const std::vector<W> kUcmos06600kpaStart = Join({
    {{'P', 0, 100}},
    P0({0x0322, 0x0400, 0x0507, 0x0600, 0x07A2, 0x3701, 0x6B07, 0xDD01, 0xE200, 0xEE01}),
    P0({0x3880, 0x3901, 0x3A98, 0x3B0D, 0xE000, 0xE100, 0xDE00, 0xDF00}),
    {{'F', 0xA200, 512}, {'F', 0xA400, 2160}, {'F', 0xA600, 3}, {'F', 0xA800, 36}, {'F', 0x8000, 1540}},
    P0({0x0C84, 0x0D10}), {{'F', 0x4000, 0}, {'F', 0x5000, 4462}},
    kPagedProgramA, PagedClock(0x3C, 0x11), kPagedProgramB, {{'F', 0x0A00, 0}, {'F', 0x0A00, 0xFFFF}}});
inline const std::vector<W> kPagedStop = {{'F', 0x0A00, 0}, {'F', 0x0A00, 0}};
// N = 4450 (t = 190348 us at line 1540): S = 12, V = 4462.
inline const std::vector<W> kUcmos06600kpaExposure = Join({P0({0x0C0C, 0x0D00}), {{'F', 0x4000, 0}, {'F', 0x5000, 4462}}});
inline const std::vector<W> kUcmos06600kpaGain200 = P0({0x0AAA, 0x0B04});
inline const std::vector<W> kUcmos06600kpaGain100 = P0({0x0A55, 0x0B01});

// UCMOS08300KPA at 3840 x 2160, speed 2 (line 1800), exposure 10 ms:
// N = 200, V0 = 4462, S = 4262.
inline const std::vector<W> kUcmos08300kpaStart = Join({
    {{'P', 0, 100}, {'F', 0x2000, 0}},
    P0({0x3701, 0xDD01, 0x0322, 0x0400, 0x0507, 0x0600, 0x07A2, 0xE200}),
    P0({0x3800, 0x3900, 0x3A18, 0x3B0F, 0xE000, 0xE100, 0xDE00, 0xDF00}),
    {{'F', 0xA200, 640}, {'F', 0xA400, 2160}, {'F', 0xA600, 3}, {'F', 0xA800, 36}, {'F', 0x8000, 1800}},
    P0({0x0CA6, 0x0D10}), {{'F', 0x4000, 0}, {'F', 0x5000, 4462}},
    kPagedProgramA, PagedClock(0x3C, 0x11), kPagedProgramB, {{'F', 0x0A00, 0}, {'F', 0x0A00, 0xFFFF}}});
// Gain 150: code -1365, low 11 bits 0x2AB.
inline const std::vector<W> kUcmos08300kpaGain150 = P0({0x0AAB, 0x0B02});

}  // namespace vantrel::test::cmos
