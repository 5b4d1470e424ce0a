// Expected register writes of the CMOS board models with still switches,
// transcribed from their register descriptions (not from the model code):
// 'F' a board write (request 0x0D), 'S' a sensor write (request 0x0B), 'P' a
// pause of at least `value` ms before the next row, 'X' any writes up to the
// next row (the pipeline side re-applying the exposure after a speed write).
// Programs known only in part appear with the rows given, in their order.
#pragma once

#include <vector>

#include "support/cmos_camera.h"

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
// clang-format off
inline const std::vector<W> kProgramA = Join({Sensor({
    {0x3011, 0x00}, {0x301B, 0x1E}, {0x3037, 0x08}, {0x3038, 0x00}, {0x3039, 0x00}, {0x30AD, 0x49},
    {0x30AF, 0x54}, {0x30B0, 0x33}, {0x30B3, 0x0A}, {0x30C4, 0x30}, {0x3103, 0x03}, {0x3104, 0x08},
    {0x3107, 0x10}, {0x310F, 0x01}, {0x32E5, 0x06}, {0x32E6, 0x00}, {0x32E7, 0x1F}, {0x32E8, 0x00},
    {0x32E9, 0x00}, {0x32EA, 0x00}, {0x32EB, 0x00}, {0x32EC, 0x00}, {0x32EE, 0x00}, {0x32F2, 0x02},
    {0x32F4, 0x00}, {0x32F5, 0x00}, {0x32F6, 0x00}, {0x32F7, 0x00}, {0x32F8, 0x00}, {0x32FC, 0x02},
    {0x3310, 0x11}, {0x3338, 0x81}, {0x333D, 0x00}, {0x3362, 0x00}, {0x336B, 0x02}, {0x336E, 0x11},
    {0x33B4, 0xFE}, {0x33B5, 0x06}, {0x33B9, 0x00}}), {{'P', 0, 5}}});
// clang-format on
// clang-format off
inline const std::vector<W> kProgramBFull = Sensor({
    {0x310C, 0x00}, {0x33BE, 0x0C}, {0x33BF, 0x0C}, {0x33C0, 0x10},
    {0x33D6, 0x16}, {0x33D7, 0x15}, {0x33D8, 0x14}, {0x33D9, 0x10}, {0x33DA, 0x08}});
// clang-format on
// clang-format off
inline const std::vector<W> kProgramBBinned = Sensor({
    {0x310C, 0x01}, {0x33BE, 0x21}, {0x33BF, 0x21}, {0x33C0, 0x2C},
    {0x33D6, 0x10}, {0x33D7, 0x0F}, {0x33D8, 0x0E}, {0x33D9, 0x0C}, {0x33DA, 0x06}});
// clang-format on
// clang-format off
inline const std::vector<W> kProgramC = Sensor({
    {0x3007, 0x01}, {0x3004, 0x03}, {0x3059, 0x31}, {0x301B, 0x1E}, {0x3015, 0x00}, {0x3016, 0x00}});
// clang-format on
// clang-format off
inline const std::vector<W> kProgramD = {
    {'S', 0x3007, 0x00}, {'S', 0x305E, 0x00}, {'S', 0x3000, 0x06}, {'P', 0, 3}, {'S', 0x3000, 0x00}, {'P', 0, 25}};
// clang-format on

// UCMOS05100KPB at 2592 x 1944, speed 2 (line 3700 with the whole width).
// clang-format off
inline const std::vector<W> kUcmos05100kpbStart = Join({
    {{'S', 0x3009, 1}, {'P', 0, 20}}, kProgramA, kProgramBFull, {{'P', 0, 10}}, kProgramC,
    {{'F', 0x2000, 0}},
    Sensor({{0x300E, 0x00}, {0x300F, 0x12}, {0x3010, 0x00}, {0x3066, 0x06}, {0x300D, 0x05}, {0x3101, 0x30}}),
    {{'F', 0x8200, 648}, {'F', 0x8400, 1944}, {'F', 0x8600, 3}, {'F', 0x8800, 39}, {'P', 0, 10},
     {'F', 0x8000, 3700}, {'X', 0, 0}, {'S', 0x3007, 0}},
    kProgramD, {{'F', 0x0A00, 0xFFFF}}});
// clang-format on
inline const std::vector<W> kUcmos05100kpbStop = {{'F', 0x0A00, 0}, {'S', 0x3009, 1}, {'P', 0, 20}};
// N = 2143 (t = 165194 us at line 3700) gives S = 8 and V = 2151.
// clang-format off
inline const std::vector<W> kUcmos05100kpbExposure = {
    {'S', 0x3007, 1}, {'S', 0x3034, 8}, {'S', 0x3035, 0}, {'S', 0x3036, 0},
    {'F', 0x4000, 0}, {'F', 0x5000, 2151}, {'S', 0x3007, 0}};
// clang-format on
// Gain 200 %: code 60.
inline const std::vector<W> kOffsetGain200 = {{'S', 0x3007, 1}, {'S', 0x301F, 60}, {'S', 0x3020, 0}, {'S', 0x3007, 0}};
// A crop 1296 wide at speed 0: the line loses 1296 clocks, 11200 - 1296.
// clang-format off
inline const std::vector<W> kUcmos05100kpbCrop = {
    {'F', 0x8200, 324}, {'F', 0x8400, 1944}, {'F', 0x8600, 3}, {'F', 0x8800, 39}, {'P', 0, 10},
    {'F', 0x8000, 9904}, {'X', 0, 0}, {'S', 0x3007, 0}};
// clang-format on

// UCMOS05300KPA at 3072 x 1728, speed 2 (line 12600 with the whole width).
// clang-format off
inline const std::vector<W> kUcmos05300kpaStart = Join({
    {{'S', 0x3009, 1}, {'P', 0, 20}}, kProgramA, kProgramBFull, {{'P', 0, 10}}, kProgramC,
    Sensor({{0x300E, 0x00}, {0x300F, 0x32}, {0x3010, 0x00}, {0x3066, 0x06}, {0x300D, 0x05}, {0x3101, 0x30}}),
    {{'F', 0x8200, 768}, {'F', 0x8400, 1728}, {'F', 0x8600, 1}, {'F', 0x8800, 19}, {'P', 0, 10},
     {'F', 0x8000, 12600}, {'X', 0, 0}, {'S', 0x3007, 0}},
    kProgramD, {{'F', 0x0A00, 0}, {'F', 0x0A00, 0xFFFF}}});
// clang-format on
inline const std::vector<W> kUcmos05300kpaStop = {{'F', 0x0A00, 0}, {'F', 0x0A00, 0}, {'S', 0x3009, 1}, {'P', 0, 20}};
// A crop 1536 wide at speed 0: 30000 - 3 x 1536.
// clang-format off
inline const std::vector<W> kUcmos05300kpaCrop = {
    {'F', 0x8200, 384}, {'F', 0x8400, 1728}, {'F', 0x8600, 1}, {'F', 0x8800, 19}, {'P', 0, 10},
    {'F', 0x8000, 25392}, {'X', 0, 0}, {'S', 0x3007, 0}};
// clang-format on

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
// clang-format off
inline const std::vector<W> kPagedProgramA = Join({
    P0({0x0800, 0x0E00, 0x0F00, 0x1200, 0x1A00, 0x4500, 0x001A, 0x3E00}),
    Bridge(1, {0x2080, 0x2100, 0x2202, 0x2968, 0x2A02, 0x2D02, 0x0B00}), P0({0xEE01})});
// clang-format on
// clang-format off
inline const std::vector<W> kPagedProgramB = Join({
    P0({0x4C00, 0x4D03}), Bridge(3, {0x1C1A, 0x1D00}), Bridge(5, {0x0202}),
    Bridge(6, {0x6E00, 0x6F00, 0x7000, 0x7100}), {{'P', 0, 15}}, P0({0xE601, 0xE801, 0x0018}), {{'P', 0, 10}},
    P0({0x0110, 0x0901, 0x6B07, 0xEE01}), Bridge(3, {0x42FF}), Bridge(6, {0x6A00, 0x6B00, 0x6C00, 0x6D00})});
// clang-format on
inline std::vector<W> PagedClock(uint16_t a, uint16_t b) {
  return Join({Bridge(3, {static_cast<uint16_t>(0x2C00 | a), static_cast<uint16_t>(0x2D00 | b),
                          static_cast<uint16_t>(0x4A00 | a), static_cast<uint16_t>(0x4B00 | b)}),
               Bridge(5, {static_cast<uint16_t>(0xB600 | a), static_cast<uint16_t>(0xB700 | b),
                          static_cast<uint16_t>(0xB800 | a), static_cast<uint16_t>(0xB900 | b)})});
}

// UCMOS06600KPA at 3072 x 2160, speed 2 (line 1540), exposure 10 ms:
// N = 234, V0 = 2 x 2160 + 142 = 4462, S = 4228.
// clang-format off
inline const std::vector<W> kUcmos06600kpaStart = Join({
    {{'P', 0, 100}},
    P0({0x0322, 0x0400, 0x0507, 0x0600, 0x07A2, 0x3701, 0x6B07, 0xDD01, 0xE200, 0xEE01}),
    P0({0x3880, 0x3901, 0x3A98, 0x3B0D, 0xE000, 0xE100, 0xDE00, 0xDF00}),
    {{'F', 0xA200, 512}, {'F', 0xA400, 2160}, {'F', 0xA600, 3}, {'F', 0xA800, 36}, {'F', 0x8000, 1540}},
    P0({0x0C84, 0x0D10}), {{'F', 0x4000, 0}, {'F', 0x5000, 4462}},
    kPagedProgramA, PagedClock(0x3C, 0x11), kPagedProgramB, {{'F', 0x0A00, 0}, {'F', 0x0A00, 0xFFFF}}});
// clang-format on
inline const std::vector<W> kPagedStop = {{'F', 0x0A00, 0}, {'F', 0x0A00, 0}};
// N = 4450 (t = 190348 us at line 1540): S = 12, V = 4462.
inline const std::vector<W> kUcmos06600kpaExposure =
    Join({P0({0x0C0C, 0x0D00}), {{'F', 0x4000, 0}, {'F', 0x5000, 4462}}});
inline const std::vector<W> kUcmos06600kpaGain200 = P0({0x0AAA, 0x0B04});
inline const std::vector<W> kUcmos06600kpaGain100 = P0({0x0A55, 0x0B01});

// UCMOS08300KPA at 3840 x 2160, speed 2 (line 1800), exposure 10 ms:
// N = 200, V0 = 4462, S = 4262.
// clang-format off
inline const std::vector<W> kUcmos08300kpaStart = Join({
    {{'P', 0, 100}, {'F', 0x2000, 0}},
    P0({0x3701, 0xDD01, 0x0322, 0x0400, 0x0507, 0x0600, 0x07A2, 0xE200}),
    P0({0x3800, 0x3900, 0x3A18, 0x3B0F, 0xE000, 0xE100, 0xDE00, 0xDF00}),
    {{'F', 0xA200, 640}, {'F', 0xA400, 2160}, {'F', 0xA600, 3}, {'F', 0xA800, 36}, {'F', 0x8000, 1800}},
    P0({0x0CA6, 0x0D10}), {{'F', 0x4000, 0}, {'F', 0x5000, 4462}},
    kPagedProgramA, PagedClock(0x3C, 0x11), kPagedProgramB, {{'F', 0x0A00, 0}, {'F', 0x0A00, 0xFFFF}}});
// clang-format on
// Gain 150: code -1365, low 11 bits 0x2AB.
inline const std::vector<W> kUcmos08300kpaGain150 = P0({0x0AAB, 0x0B02});

// UCMOS05100KPA at 2592 x 1944, speed 2 (line 840), exposure 10 ms:
// N = 286, V0 = 2 x 1944 + 612 = 4500, S = 4214. Its 67-pair program and
// 55-pair mode program appear with the rows given.
// clang-format off
inline const std::vector<W> kUcmos05100kpaStart = Join({
    {{'P', 0, 50}, {'F', 0x2000, 0}, {'P', 0, 10}},
    Sensor({{0x300C, 0x3B}, {0x300D, 0x2A}, {0x314C, 0xC6}, {0x314D, 0x00}, {0x315A, 0x02}, {0x3168, 0xA0},
            {0x316A, 0x7E}, {0x319E, 0x01}}),
    {{'P', 0, 10}},
    Sensor({{0x304C, 0x14}, {0x3288, 0x21}, {0x328A, 0x02}, {0x3414, 0x05}, {0x3416, 0x18},
            {0x3790, 0xF5}, {0x3792, 0x43}, {0x3794, 0x7A}, {0x3796, 0xA1}}),
    Sensor({{0x37B0, 0x37}, {0x3A01, 0x03}, {0x319D, 0x01}, {0x304E, 0x00}, {0x304F, 0x00}, {0x3302, 0x00},
            {0x3303, 0x00}, {0x31A0, 0x20}, {0x31A1, 0x0F}}),
    Sensor({{0x3018, 0x04}, {0x3050, 0x01}, {0x3199, 0x00}, {0x3300, 0x00}, {0x341C, 0x47}, {0x341D, 0x00},
            {0x3A18, 0x8F}, {0x3A19, 0x00}, {0x3A1A, 0x4F}, {0x3A1B, 0x00}, {0x3A1C, 0x47}, {0x3A1D, 0x00},
            {0x3A1E, 0x37}, {0x3A1F, 0x01}, {0x3A20, 0x4F}, {0x3A21, 0x00}, {0x3A22, 0x87}, {0x3A23, 0x00},
            {0x3A24, 0x4F}, {0x3A25, 0x00}, {0x3A26, 0x7F}, {0x3A27, 0x00}, {0x3A28, 0x3F}, {0x3A29, 0x00},
            {0x3112, 0x08}, {0x3113, 0x00}, {0x3116, 0x08}, {0x3117, 0x00}}),
    // The whole window: X 48, W 2616, H 1964, Y 176, 2H 3928, P capped at 4172.
    Sensor({{0x302C, 0x30}, {0x302D, 0x00}, {0x302E, 0x38}, {0x302F, 0x0A}, {0x3056, 0xAC}, {0x3057, 0x07},
            {0x3074, 0xB0}, {0x3075, 0x00}, {0x3076, 0x58}, {0x3077, 0x0F}, {0x30C6, 0}, {0x30C7, 0},
            {0x30CE, 0}, {0x30CF, 0}, {0x30D8, 0x4C}, {0x30D9, 0x10}}),
    {{'F', 0xA200, 324}, {'F', 0xA400, 1944}, {'F', 0xA600, 2}, {'F', 0xA800, 12}, {'F', 0x8000, 840}},
    Sensor({{0x3001, 1}, {0x3058, 0x76}, {0x3059, 0x10}, {0x305A, 0x00}, {0x3001, 0}}),
    {{'F', 0x4000, 0}, {'F', 0x5000, 4500}},
    {{'S', 0x3000, 0}, {'P', 0, 100}, {'F', 0x0A00, 0}, {'F', 0x0A00, 0xFFFF}}});
// clang-format on
inline const std::vector<W> kUcmos05100kpaStop = {{'F', 0x0A00, 0}, {'F', 0x0A00, 0}, {'S', 0x3000, 1}};
// Gain 200 %: 20 steps of 0.3 dB.
inline const std::vector<W> kUcmos05100kpaGain200 = Sensor({{0x3001, 1}, {0x30E8, 20}, {0x30E9, 0}, {0x3001, 0}});

// UCMOS03100KPA (first board) at 2048 x 1536, speed 2 (line 3480). Its
// 70-pair analogue program appears with the rows given.
// clang-format off
inline const std::vector<W> kUcmos03100kpaStart = Join({
    {{'S', 0x3003, 1}, {'P', 0, 10}},
    Sensor({{0x3061, 0xA1}, {0x3062, 0x00}, {0x306C, 0x20}, {0x306D, 0x0A}, {0x3170, 0x62}, {0x3171, 0x20}}),
    {{'P', 0, 10}},
    Sensor({{0x3012, 0x0E}, {0x3013, 0x01}, {0x309D, 0x82}, {0x309F, 0x01}, {0x30B3, 0x91},
            {0x3336, 0x80}, {0x3337, 0x1B}, {0x333C, 0x01}, {0x333D, 0x03}}),
    Sensor({{0x3000, 0x01}, {0x3005, 0x02}, {0x3007, 0x00}, {0x3009, 0x02}, {0x300A, 0x00}, {0x300B, 0x00},
            {0x3010, 0x01}}),
    Sensor({{0x3007, 0x40}, {0x3130, 0x89}, {0x31EB, 0x80}}),
    Sensor({{0x3001, 1}, {0x3036, 0x0C}, {0x3038, 8}, {0x3039, 0}, {0x303A, 0}, {0x303B, 6}, {0x303C, 8},
            {0x303D, 0}, {0x303E, 0}, {0x303F, 8}}),
    {{'F', 0x8200, 512}, {'F', 0x8400, 1536}, {'F', 0x8600, 0}, {'F', 0x8800, 13}, {'S', 0x3001, 0},
     {'F', 0x8000, 3480}, {'X', 0, 0}, {'S', 0x3001, 0}},
    {{'S', 0x3000, 0}, {'P', 0, 25}, {'S', 0x3044, 0xE5}, {'P', 0, 20}, {'S', 0x3044, 0xA5}, {'P', 0, 30}},
    {{'F', 0x0A00, 0}, {'F', 0x0A00, 0xFFFF}}});
// clang-format on
inline const std::vector<W> kUcmos03100kpaStop = {{'F', 0x0A00, 0}, {'F', 0x0A00, 0}, {'S', 0x3003, 1}, {'P', 0, 10}};
// N = 1671 (t = 90861 us at line 3480, 64 clocks a microsecond): S = 10, V = 1681.
// clang-format off
inline const std::vector<W> kUcmos03100kpaExposure = {
    {'S', 0x3001, 1}, {'F', 0x4000, 0}, {'F', 0x5000, 1681}, {'S', 0x301E, 10}, {'S', 0x301F, 0},
    {'S', 0x3020, 0}, {'S', 0x3001, 0}};
// clang-format on
// Gain 200 %: code 60 in 0.1 dB.
inline const std::vector<W> kHeldGain200 = Sensor({{0x3001, 1}, {0x3014, 60}, {0x3015, 0}, {0x3001, 0}});

// UCMOS03100KPA (later board, FPGA version 259) at 2048 x 1536, speed 2
// (line 1336), real-time off. Its 82-pair program appears with the rows given.
inline const std::vector<W> kDdrFlush = {{'F', 0xB200, 1}, {'P', 0, 1}, {'P', 0, 30}, {'F', 0xB200, 0}};
// clang-format off
inline const std::vector<W> kUcmos03100kpbStart = Join({
    {{'S', 0x3003, 1}, {'P', 0, 10}},
    Sensor({{0x3061, 0xB1}, {0x3062, 0x00}, {0x316C, 0x2C}, {0x316D, 0x09}, {0x3170, 0x60}, {0x3171, 0x18},
            {0x3516, 0x00}, {0x3517, 0x1B}}),
    {{'P', 0, 10}},
    Sensor({{0x3012, 0x0E}, {0x3013, 0x01}, {0x3016, 0x09}, {0x3017, 0x00}, {0x301D, 0x00}, {0x3048, 0x2D},
            {0x333C, 0x01}, {0x333D, 0x03}, {0x3427, 0x10}, {0x3004, 0x10}}),
    Sensor({{0x3000, 0x01}, {0x3005, 0x02}, {0x3006, 0x00}, {0x3007, 0x40}, {0x3008, 0x01}, {0x3009, 0x02},
            {0x300A, 0x00}, {0x300B, 0x00}, {0x3010, 0x01}}),
    kDdrFlush,
    Sensor({{0x3130, 0x4D}, {0x31EB, 0x44}, {0x351C, 0x10}, {0x351D, 0x06}, {0x3540, 0x03}, {0x3541, 0x08},
            {0x3524, 0x6F}, {0x3525, 0x00}, {0x3528, 0x57}, {0x3529, 0x00}, {0x352A, 0x2F}, {0x352B, 0x00},
            {0x352C, 0x2F}, {0x352D, 0x00}, {0x352E, 0x2F}, {0x352F, 0x00}, {0x3530, 0xBF}, {0x3531, 0x00},
            {0x3532, 0x2F}, {0x3533, 0x00}, {0x3536, 0x27}, {0x3537, 0x00}, {0x3580, 0x0F}, {0x3581, 0x00},
            {0x3586, 0x37}, {0x3587, 0x00}}),
    Sensor({{0x3007, 0x40}}),
    Sensor({{0x3001, 1}, {0x3036, 26}, {0x3038, 8}, {0x3039, 0}, {0x303A, 0x0A}, {0x303B, 6}, {0x303C, 8},
            {0x303D, 0}, {0x303E, 0}, {0x303F, 8}}),
    {{'F', 0xA200, 512}, {'F', 0xA400, 1536}, {'F', 0xA600, 0}, {'F', 0xA800, 27}, {'S', 0x3001, 0},
     {'F', 0xB600, 1}, {'F', 0x5A00, 0}, {'F', 0x5C00, 12288}, {'F', 0x5E00, 0}, {'F', 0x8000, 1336},
     {'X', 0, 0}, {'S', 0x3001, 0}},
    kDdrFlush,
    {{'F', 0x2000, 0}},
    {{'S', 0x3000, 0}, {'P', 0, 25}, {'S', 0x3044, 0xE5}, {'P', 0, 20}, {'S', 0x3044, 0xA5}},
    {{'F', 0x0A00, 0}, {'F', 0x0A00, 0xFFFF}}});
// clang-format on

}  // namespace vantrel::test::cmos
