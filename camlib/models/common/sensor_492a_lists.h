// The programs of the 8176 x 5616 sensor of chip 0x492A (the camera in
// sensor_492a.cpp): its clock set-up, its fixed analogue set and the lists
// of its eight readout modes, as far as they are known. Description data
// only.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>

#include "models/core/register_program.h"
#include "models/sonycmos/sensor_294a_regs.h"
#include "usb/reg_table.h"

namespace vantrel::sensor492a {

// The low-noise readout's registers: four that take the frame's lines past
// the full frame (low byte, high byte in the next), and the pair that
// takes five fewer.
constexpr uint16_t kLowNoiseA = 0x332C, kLowNoiseB = 0x334A, kLowNoiseC = 0x35B6, kLowNoiseD = 0x36BC;
constexpr uint16_t kLowNoiseShort = 0x35B8;

// A register-table row that waits its value in milliseconds.
constexpr uint16_t kPause = static_cast<uint16_t>(kPauseRegister);

// The sensor's start-up pairs (register, value): out of reset before its
// clock set-up, then its start after the mode and the conversion gain.
inline constexpr uint16_t kWakeTable[] = {kPause, 50,   reg294a::kStandby,     0x13, reg294a::kGlobalReset, 0x00,
                                          0x3019, 0x00, reg294a::kClockSelect, 0x01};
inline constexpr uint16_t kStartTable[] = {
    kPause, 20, reg294a::kStandby, 0x02, 0x35E5, 0x92, 0x35E5, 0x9A, reg294a::kStandby, 0x00,
    kPause, 10, reg294a::kMaster,  0x10, 0x3017, 0xAB};

// The sensor's clock set-up, 11 pairs.
inline constexpr RegRow kClockRows[] = {{0x31E8, 0x20}, {0x31E9, 0x01}, {0x3122, 0x02}, {0x3129, 0x90},
                                        {0x312A, 0x02}, {0x311F, 0x00}, {0x3123, 0x00}, {0x3124, 0x00},
                                        {0x3125, 0x01}, {0x3127, 0x02}, {0x312D, 0x02}};

// The fixed analogue and timing set, 205 pairs: the first eleven and the
// last four known, the 190 between them (the blocks from 0x3134 to 0x3EFC)
// not known here.
inline constexpr RegRow kAnalogueRows[] = {{0x3047, 0x01}, {0x304E, 0x0B}, {0x304F, 0x2A}, {0x3062, 0x25},
                                           {0x3064, 0x78}, {0x3065, 0x33}, {0x3067, 0x71}, {0x3088, 0x75},
                                           {0x308A, 0x09}, {0x308B, 0x01}, {0x308C, 0x61}, Unknown(190),
                                           {0x3EF6, 0x00}, {0x3EF8, 0x10}, {0x3EFA, 0x00}, {0x3EFC, 0x10}};

// Full readout, 56 pairs; the values of the analogue set 0x3062-0x308C and
// of 0x3276-0x328F (19 pairs together) not known here.
inline constexpr RegRow kMode0[] = {
    {0x3004, 0x1C}, {0x3005, 0x06}, {0x3006, 0x00}, {0x3007, 0xA7}, {0x3047, 0x02}, {0x304E, 0x0B}, {0x3052, 0xEE},
    Unknown(8),     {0x3084, 0x00}, {0x3085, 0x00}, {0x3086, 0x00}, {0x3087, 0x00}, {0x30E5, 0x00}, {0x30EF, 0x01},
    {0x31F5, 0x01}, Unknown(11),    {0x3352, 0x50}, {0x3356, 0x4F}, {0x353D, 0x10}, {0x357F, 0x0C}, {0x3580, 0x0A},
    {0x3581, 0x08}, {0x3583, 0x72}, {0x3732, 0xB8}, {0x3744, 0x03}, {0x3745, 0x30}, {0x3836, 0x34}, {0x3A54, 0x00},
    {0x3A55, 0x1E}, {0x3E84, 0x04}, {0x3E85, 0x01}, {0x3E86, 0x10}, {0x3E87, 0x16}, {0x3E9A, 0x09}, {0x3E9B, 0x01},
    {0x3E9C, 0x10}, {0x3E9D, 0x16}, {0x3ED0, 0xF0}, {0x3ED1, 0x20}};

// A list with some of its rows' values replaced.
template <size_t N>
struct Rows {
  RegRow row[N];
};
template <size_t N>
constexpr Rows<N> Replaced(const RegRow (&base)[N], std::initializer_list<RegRow> changes) {
  Rows<N> out{};
  for (size_t i = 0; i < N; ++i) {
    out.row[i] = base[i];
    for (const RegRow& c : changes)
      if (c.reg == base[i].reg) out.row[i].value = c.value;
  }
  return out;
}

// The cropped full readout: mode 0's list with its own column mode and end.
inline constexpr Rows<std::size(kMode0)> kMode2 = Replaced(kMode0, {{0x3006, 0x02}, {0x3ED0, 0x00}, {0x3ED1, 0x1E}});

// The 16:9 full readout, 71 pairs: 58 of them (the blocks 0x3276-0x3836
// and 0x3E84-0x3E9D) not known here.
inline constexpr RegRow kMode4[] = {{0x3004, 0x1C}, {0x3005, 0x06}, {0x3006, 0x00}, {0x3007, 0xA7}, {0x312F, 0x20},
                                    {0x3130, 0x1C}, {0x3131, 0x11}, {0x3132, 0xFC}, {0x3133, 0x10}, Unknown(50),
                                    {0x3A54, 0xF0}, {0x3A55, 0x20}, Unknown(8),     {0x3ED0, 0xF0}, {0x3ED1, 0x20}};

inline constexpr RegRow kMode1[] = {{0x3004, 0x00}, {0x3005, 0x06}, {0x3006, 0x00}, {0x3007, 0xA0}, {0x3030, 0x77},
                                    {0x3068, 0x1A}, {0x3069, 0x00}, {0x3080, 0x01}, {0x3081, 0x01}, {0x30A8, 0x02},
                                    {0x357F, 0x0C}, {0x3580, 0x0A}, {0x3581, 0x08}, {0x3583, 0x72}, {0x3600, 0x7D},
                                    {0x3601, 0x00}, {0x3846, 0x00}, {0x3847, 0x00}, {0x384A, 0x00}, {0x384B, 0x00},
                                    {0x3E7E, 0x00}, {0x3E7F, 0x08}, {0x3ED0, 0x60}, {0x3ED1, 0x10}};

inline constexpr RegRow kMode3[] = {
    {0x3004, 0x00}, {0x3005, 0x06}, {0x3006, 0x02}, {0x3007, 0xA0}, {0x3030, 0x77}, {0x3066, 0x00}, {0x3068, 0x1A},
    {0x3069, 0x00}, {0x3080, 0x00}, {0x3081, 0x01}, {0x30A8, 0x02}, {0x31F5, 0x00}, {0x357F, 0x0C}, {0x3580, 0x0A},
    {0x3581, 0x08}, {0x3583, 0x72}, {0x3600, 0x90}, {0x3601, 0x00}, {0x3836, 0x30}, {0x3846, 0x00}, {0x3847, 0x00},
    {0x384A, 0x00}, {0x384B, 0x00}, {0x3A54, 0x00}, {0x3A55, 0x1E}, {0x3E84, 0x04}, {0x3E85, 0x01}, {0x3E86, 0x10},
    {0x3E87, 0x16}, {0x3E9A, 0x09}, {0x3E9B, 0x01}, {0x3E9C, 0x10}, {0x3E9D, 0x16}, {0x3ED0, 0x00}, {0x3ED1, 0x1E}};

// The 16:9 binned readout: mode 3's list with its own modes and timing.
inline constexpr Rows<std::size(kMode3)> kMode5 =
    Replaced(kMode3, {{0x3004, 0x01}, {0x3006, 0x00}, {0x3080, 0x01}, {0x3600, 0x7D}});

inline constexpr RegRow kMode6[] = {
    {0x3004, 0x0A}, {0x3005, 0x26}, {0x3006, 0x00}, {0x3007, 0xA1}, {0x3030, 0x33}, {0x3034, 0x00}, {0x3035, 0x01},
    {0x3036, 0x30}, {0x3037, 0x00}, {0x3038, 0x80}, {0x3039, 0x10}, {0x30E2, 0x03}, {0x312F, 0x04}, {0x3130, 0x4C},
    {0x3131, 0x04}, {0x3132, 0x48}, {0x3133, 0x04}, {0x3068, 0x1A}, {0x3069, 0x00}, {0x3080, 0x00}, {0x3081, 0x00},
    {0x30A8, 0x02}, {0x30DD, 0x00}, {0x357F, 0x0C}, {0x3580, 0x0A}, {0x3581, 0x08}, {0x3583, 0x72}, {0x3600, 0x90},
    {0x3601, 0x00}, {0x3846, 0x00}, {0x3847, 0x00}, {0x384A, 0x00}, {0x384B, 0x00}};

inline constexpr RegRow kMode7[] = {
    {0x3004, 0x4F}, {0x3005, 0x35}, {0x3006, 0x00}, {0x3007, 0xA0}, {0x3030, 0x77}, {0x3034, 0x00}, {0x3035, 0x01},
    {0x3036, 0x30}, {0x3037, 0x00}, {0x3038, 0x80}, {0x3039, 0x10}, {0x30E2, 0x05}, {0x30DD, 0x00}, {0x312F, 0x04},
    {0x3130, 0xE4}, {0x3131, 0x02}, {0x3132, 0xE0}, {0x3133, 0x02}, {0x3068, 0x44}, {0x3069, 0x00}, {0x3080, 0x00},
    {0x3081, 0x01}, {0x30A8, 0x02}, {0x357F, 0x0C}, {0x3580, 0x0A}, {0x3581, 0x0A}, {0x3583, 0x75}, {0x3600, 0x90},
    {0x3601, 0x00}, {0x3846, 0x00}, {0x3847, 0x00}, {0x384A, 0x00}, {0x384B, 0x00}};

// Line lengths in I/O ticks by speed level and mode: {fast 8-bit, fast
// high depth, USB 2.0 8-bit, USB 2.0 high depth}; the
// boards of the line differ in what a level above 2 and level 2 on the fast
// link take (Sensor492aBoard::fastLevel2).
struct LineLengths {
  uint16_t fast8, fastHigh, slow8, slowHigh;
};
inline constexpr LineLengths kLines[3][8] = {{{4000, 8000, 40000, 60000},
                                              {2400, 4800, 24000, 48000},
                                              {4000, 8000, 40000, 60000},
                                              {2200, 4400, 22000, 44000},
                                              {4000, 8000, 40000, 60000},
                                              {2640, 5280, 26400, 52800},
                                              {1440, 1440, 4920, 9840},
                                              {1040, 1040, 2240, 4480}},
                                             {{2340, 4680, 23400, 46800},
                                              {1596, 3192, 15960, 31920},
                                              {2340, 4680, 23400, 46800},
                                              {1464, 2928, 14640, 29280},
                                              {2340, 4680, 23400, 46800},
                                              {1756, 3512, 17560, 35120},
                                              {958, 958, 3272, 6544},
                                              {692, 692, 1500, 3000}},
                                             {{1048, 2096, 11700, 23400},
                                              {1130, 2260, 12000, 24000},
                                              {1048, 1600, 10500, 21000},
                                              {1060, 2120, 11000, 22000},
                                              {1048, 1500, 12000, 24000},
                                              {1172, 2344, 13200, 26400},
                                              {650, 650, 2460, 4920},
                                              {475, 500, 1120, 2240}}};
// The 16:9 full readout of the sensor addressed directly in the board's
// lists, 71 records: 62 of them (the blocks 0x3056-0x3E9C) not known here.
inline constexpr RegRow kDirectMode4[] = {{0x3004, 0x1C}, {0x3005, 0x06}, {0x3006, 0x00}, {0x3007, 0xA7},
                                          {0x3047, 0x02}, {0x3052, 0xEE}, Unknown(62),    {0x3E9D, 0x10},
                                          {0x3ED0, 0xF0}, {0x3ED1, 0x20}};

}  // namespace vantrel::sensor492a
