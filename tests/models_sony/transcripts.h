// Expected register writes of the Sony-sensor board models, transcribed from
// their register descriptions (not from the model code): 'B' a board write
// (request 0x0B, or a board record of a bulk list), 'S' a sensor write over
// I2C (request 0x26), 'P' a pause of at least `value` ms before the next
// row, 'X' any writes up to the next row (the pipeline side re-applying the
// exposure after a speed write).
#pragma once

#include <vector>

#include "support/cmos_camera.h"

namespace vantrel::test::sony {

// E3CMOS00390KMA at 720 x 540, 8-bit samples, video mode, the USB 3.0 row
// (link bits set), speed 2 (line length 246).
// clang-format off
inline const std::vector<W> kE3cmos00390Start = {
    {'P', 0, 100},
    {'B', 0x0200, 0},
    {'B', 0x1002, 0x8980}, {'B', 0x1002, 0x8A0F}, {'B', 0x1002, 0x8B80}, {'B', 0x1002, 0x8C0C},
    {'B', 0x1002, 0x0C02}, {'B', 0x1002, 0x0D28}, {'B', 0x1002, 0x104A}, {'B', 0x1002, 0x1102},
    {'B', 0x1002, 0x1602}, {'B', 0x1002, 0xAF0D}, {'B', 0x1003, 0x8201}, {'B', 0x1004, 0x1A00},
    {'B', 0x1002, 0x0521}, {'B', 0x1002, 0x0C02}, {'B', 0x1002, 0x1602},
    {'B', 0x1002, 0x1B00}, {'B', 0x1002, 0x1C30}, {'B', 0x1004, 0x5400}, {'B', 0x1004, 0x5500},
    {'B', 0x1002, 0x22F0}, {'B', 0x1004, 0x1209}, {'B', 0x1002, 0x36F0}, {'B', 0x1005, 0x0003},
    // The window of the row, 16 columns and 8 rows wider in the sensor.
    {'B', 0x1005, 0x1000}, {'B', 0x1005, 0x1100}, {'B', 0x1005, 0x1200}, {'B', 0x1005, 0x1300},
    {'B', 0x1005, 0x14E0}, {'B', 0x1005, 0x1502}, {'B', 0x1005, 0x1624}, {'B', 0x1005, 0x1702},
    {'B', 0xA200, 180}, {'B', 0xA400, 540}, {'B', 0xA600, 2}, {'B', 0xA800, 12},
    {'B', 0x8000, 246}, {'X', 0, 0},
    {'B', 0x1002, 0x0000}, {'P', 0, 25},
    {'B', 0x0A00, 0}, {'B', 0x0A00, 0xFFFF},
};
// clang-format on
inline const std::vector<W> kE3cmos00390Stop = {{'B', 0x0A00, 0}, {'B', 0x0A00, 0}, {'B', 0x1002, 0x0001}};
// 200 ms at line length 246: N = 60163 stretches the frame to 60178 lines.
// clang-format off
inline const std::vector<W> kE3cmos00390Exposure = {
    {'B', 0x1002, 0x0801}, {'B', 0x1002, 0x8D0F}, {'B', 0x1002, 0x8E00}, {'B', 0x1002, 0x8F00},
    {'B', 0x4000, 0},      {'B', 0x5000, 60178},  {'B', 0x1002, 0x0800}};
// clang-format on
// 1 ms: N = 301, S = 586 - 301 = 285.
inline const std::vector<W> kE3cmos00390ShortExposure = {
    {'B', 0x1002, 0x0801}, {'B', 0x1002, 0x8D1D}, {'B', 0x1002, 0x8E01}, {'B', 0x1002, 0x8F00},
    {'B', 0x4000, 0},      {'B', 0x5000, 586},    {'B', 0x1002, 0x0800}};
// Gain 1000 %: code 200.
inline const std::vector<W> kE3cmos00390Gain = {
    {'B', 0x1002, 0x0801}, {'B', 0x1004, 0x04C8}, {'B', 0x1004, 0x0500}, {'B', 0x1002, 0x0800}};
// The window {700, 0, 716, 540} normalised to {456, 0, 716, 540}: 260 x 540 at 456, 0.
// clang-format off
inline const std::vector<W> kE3cmos00390Window = {
    {'B', 0x1005, 0x10C8}, {'B', 0x1005, 0x1101}, {'B', 0x1005, 0x1200}, {'B', 0x1005, 0x1300},
    {'B', 0x1005, 0x1414}, {'B', 0x1005, 0x1501}, {'B', 0x1005, 0x1624}, {'B', 0x1005, 0x1702},
    {'B', 0xA200, 65},     {'B', 0xA400, 540},    {'B', 0xA600, 2},      {'B', 0xA800, 12},
    {'B', 0x8000, 246},    {'X', 0, 0},           {'B', 0x1002, 0x0800}};
// clang-format on
// Black level 5.
inline const std::vector<W> kE3cmos00390Black = {
    {'B', 0x1002, 0x0801}, {'B', 0x1004, 0x5405}, {'B', 0x1004, 0x5500}, {'B', 0x1002, 0x0800}};

// The 5440 x 3648 sensor's set-up (27 writes) and its level rows, on both its boards.
// clang-format off
inline const std::vector<W> k5440Setup = {
    {'B', 0x1000, 0x5837}, {'B', 0x1000, 0x5A2B}, {'B', 0x1003, 0x1211}, {'B', 0x1003, 0x5500},
    {'B', 0x1003, 0x8100}, {'B', 0x1005, 0x2E02}, {'B', 0x1005, 0x300B}, {'B', 0x1005, 0x310B},
    {'B', 0x1005, 0x320B}, {'B', 0x1005, 0x330B}, {'B', 0x1005, 0x340B}, {'B', 0x1005, 0x350B},
    {'B', 0x1005, 0x3F1D}, {'B', 0x1005, 0x411D}, {'B', 0x1005, 0x4500}, {'B', 0x1005, 0x4902},
    {'B', 0x1005, 0x4B00}, {'B', 0x1005, 0x5502}, {'B', 0x1005, 0x6305}, {'B', 0x1005, 0xA400},
    {'B', 0x1005, 0xA507}, {'B', 0x1005, 0xAA00}, {'B', 0x1005, 0xD116}, {'B', 0x1005, 0xD215},
    {'B', 0x1005, 0xD314}, {'B', 0x1006, 0x5C01}, {'B', 0x1006, 0x5E01},
};
// clang-format on
inline const std::vector<W> k5440Levels = {
    {'B', 0x1000, 0x0800}, {'B', 0x1000, 0x0D00}, {'B', 0x1000, 0x0E00}, {'B', 0x1000, 0x0F00},
    {'B', 0x1000, 0x1000}, {'B', 0x1000, 0x1100}, {'B', 0x1000, 0x1A00}, {'B', 0x1000, 0x4501},
    {'B', 0x1000, 0x6F00}, {'B', 0x1000, 0x7000}, {'B', 0x1000, 0x7100}, {'B', 0x1000, 0x7200},
};
inline std::vector<W> Joined(std::initializer_list<std::vector<W>> parts) {
  std::vector<W> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// E3CMOS20000KPA at 5440 x 3648, 8-bit samples, video mode, the USB 3.0 row,
// speed 2 (line length 736), the fan on.
// clang-format off
inline const std::vector<W> kE3cmos20000kpaStart = Joined({k5440Setup, {
    {'B', 0x0200, 0}, {'B', 0x1000, 0x0200},
    // Readout of resolution 0.
    {'B', 0x1000, 0x0300}, {'B', 0x1000, 0x0400}, {'B', 0x1000, 0x0503}, {'B', 0x1000, 0x0610},
    {'B', 0x1000, 0x0700}, {'B', 0xA200, 0x0220}, {'B', 0xA400, 0x0E40}, {'B', 0xA600, 0x000F},
    {'B', 0xA800, 0x0029}, {'B', 0x2000, 0x0000},
    {'B', 0x8000, 736}, {'X', 0, 0}}, k5440Levels, {
    {'B', 0x1000, 0x0002}, {'P', 0, 10}, {'B', 0x1000, 0x0000}, {'P', 0, 30}, {'B', 0x1000, 0x0111},
    {'P', 0, 20},
    // 1 ms: N = (48000 - 209) / 736 = 64, S = 3728 - 64 = 3664.
    {'B', 0x1000, 0x0B50}, {'B', 0x1000, 0x0C0E}, {'B', 0x4000, 0}, {'B', 0x5000, 3728},
    {'B', 0x0A00, 0}, {'P', 0, 10}, {'B', 0x0A00, 0xFFFF}, {'P', 0, 600},
    {'B', 0x0A00, 0}, {'P', 0, 10}, {'B', 0x0A00, 0},
    {'B', 0x0A00, 0}, {'P', 0, 10}, {'B', 0x0A00, 0xFFFF},
    {'B', 0x0C00, 1},
}});
// clang-format on
inline const std::vector<W> kE3cmos20000kpaStop = {{'B', 0x0A00, 0}, {'P', 0, 10}, {'B', 0x0A00, 0}};
// At resolution 2 an exposure of 30 us still programs 8 lines: S = 3744 - 8.
inline const std::vector<W> kE3cmos20000kpaShortExposure = {
    {'B', 0x1000, 0x0B98}, {'B', 0x1000, 0x0C0E}, {'B', 0x4000, 0}, {'B', 0x5000, 3744}};
inline const std::vector<W> kE3cmos20000kpaGain200 = {{'B', 0x1000, 0x0900}, {'B', 0x1000, 0x0A04}};
inline const std::vector<W> kE3cmos20000kpaBlack16 = {{'B', 0x1000, 0x4540}};
// E3CMOS20000KPA's still switch at speed 2 on the USB 3.0 row: the gate
// closed (with its pause), the sensor held, the readout group of the new
// resolution with its line (736 at 5440 x 3648, 258 at 2736 x 1824) and the
// exposure and gain re-applied ('X'), the sensor restarted, the gate opened.
inline std::vector<W> E3cmos20000kpaStill(uint32_t res) {
  // clang-format off
  const std::vector<W> group =
      res == 1 ? std::vector<W>{{'B', 0x1000, 0x0322}, {'B', 0x1000, 0x0419}, {'B', 0x1000, 0x0511},
                                {'B', 0x1000, 0x0650}, {'B', 0x1000, 0x0700}, {'B', 0xA200, 0x01C8},
                                {'B', 0xA400, 0x0720}, {'B', 0xA600, 0x000B}, {'B', 0xA800, 0x000F},
                                {'B', 0x2000, 0x0001}, {'B', 0x8000, 258}}
               : std::vector<W>{{'B', 0x1000, 0x0300}, {'B', 0x1000, 0x0400}, {'B', 0x1000, 0x0503},
                                {'B', 0x1000, 0x0610}, {'B', 0x1000, 0x0700}, {'B', 0xA200, 0x0220},
                                {'B', 0xA400, 0x0E40}, {'B', 0xA600, 0x000F}, {'B', 0xA800, 0x0029},
                                {'B', 0x2000, 0x0000}, {'B', 0x8000, 736}};
  // clang-format on
  // clang-format off
  return Joined({{{'B', 0x0A00, 0}, {'P', 0, 10}, {'B', 0x0A00, 0}, {'B', 0x1000, 0x0003}}, group,
                 {{'X', 0, 0}, {'B', 0x1000, 0x0002}, {'P', 0, 10}, {'B', 0x1000, 0x0000}, {'P', 0, 30},
                  {'B', 0x1000, 0x0111}, {'B', 0x0A00, 0}, {'P', 0, 10}, {'B', 0x0A00, 0xFFFF}}});
  // clang-format on
}

// E3CMOS20000KPB (the later board: bulk records, gate 0x0100) at 5440 x 3648,
// 8-bit samples, video mode, the USB 3.0 row, speed 2. Pauses inside bulk
// lists run on the board and leave no row here.
// clang-format off
inline const std::vector<W> kE3cmos20000kpbSetup = Joined({{{'B', 0x0100, 0}}, k5440Setup,
    {{'B', 0x1000, 0x0200}, {'B', 0x0200, 0}}, k5440Levels, {
    {'B', 0x1000, 0x0002}, {'B', 0x1000, 0x0000}, {'B', 0x1000, 0x0111}, {'B', 0x0100, 0xFFFF},
    // Readout of resolution 0 with 8-bit data.
    {'B', 0x1000, 0x0300}, {'B', 0x1000, 0x0400}, {'B', 0x1000, 0x0501}, {'B', 0x1000, 0x0620},
    {'B', 0x1000, 0x0750}, {'B', 0x0400, 3}, {'B', 0x0200, 0},
    // The whole window: rows from 0, none left to centre.
    {'B', 0x1000, 0x6F00}, {'B', 0x1000, 0x7000}, {'B', 0x1000, 0x7100}, {'B', 0x1000, 0x7200},
    {'B', 0x0800, 1360}, {'B', 0x0900, 3648}, {'B', 0x0A00, 23}, {'B', 0x0B00, 41},
    // Frame memory for 5440 x 3648: F = 0x12EE000 bytes a slot, 24 slots, Q = 1240324.
    {'B', 0xB600, 24}, {'B', 0xB800, 0xE000}, {'B', 0xBA00, 0x012E}, {'B', 0xBC00, 0x0000},
    {'B', 0xBE00, 0x1C65}, {'B', 0x5A00, 0x0400}, {'B', 0x5C00, 0x4BB4}, {'B', 0x5E00, 0},
    {'B', 0x0700, 732},
}});
// clang-format on
// After the set-up: the speed once more (frame memory, line), the trigger
// register, 0x1F0F and the gate opened by the trigger slot.
// clang-format off
inline const std::vector<W> kE3cmos20000kpbStartEnd = {
    {'B', 0xEE00, 1}, {'B', 0x1F0F, 1},
    {'B', 0x1F03, 0}, {'B', 0x1000, 0x0800}, {'B', 0x1000, 0x0000}, {'B', 0x0100, 0},
    {'B', 0xB200, 1}, {'B', 0xB200, 0}, {'B', 0x0100, 0xFFFF},
    {'B', 0x0100, 0}, {'B', 0xB200, 1}, {'B', 0xB200, 0}, {'B', 0x0100, 0xFFFF},
};
// clang-format on
inline const std::vector<W> kE3cmos20000kpbStop = {{'B', 0x0100, 0}};
// 10 ms at line length 732: N = 669, V0 = 3648 + 62, S = 3041.
inline const std::vector<W> kE3cmos20000kpbExposure = {
    {'B', 0x1000, 0x0BE1}, {'B', 0x1000, 0x0C0B}, {'B', 0x0500, 0}, {'B', 0x0600, 3710}};
inline const std::vector<W> kE3cmos20000kpbGain200 = {{'B', 0x1000, 0x0900}, {'B', 0x1000, 0x0A04}};
// The window 2720 x 1824 at 1360, 912: the sensor reads from row 912 and
// centres 912 rows; frame memory for 2720 x 1824; the line at least 720.
// clang-format off
inline const std::vector<W> kE3cmos20000kpbWindow = {
    {'B', 0x1000, 0x6F90}, {'B', 0x1000, 0x7003}, {'B', 0x1000, 0x7190}, {'B', 0x1000, 0x7203},
    {'B', 0x0800, 680},    {'B', 0x0900, 1824},   {'B', 0x0A00, 363},    {'B', 0x0B00, 41},
    {'B', 0xB600, 102},    {'B', 0xB800, 0xC400}, {'B', 0xBA00, 0x004B}, {'B', 0xBC00, 0x1800},
    {'B', 0xBE00, 0x1E30}, {'B', 0x5A00, 0x0400}, {'B', 0x5C00, 0x12ED}, {'B', 0x5E00, 0},
    {'B', 0x0700, 720}};
// clang-format on
// One frame with an effective exposure above 5 s: the long-exposure program.
// clang-format off
inline const std::vector<W> kE3cmos20000kpbLongTrigger = {
    {'B', 0x1000, 0x0800}, {'B', 0x1F0F, 0}, {'B', 0x0100, 0}, {'B', 0x0100, 1}, {'B', 0x0100, 0},
    {'B', 0x1F0F, 1},
    {'B', 0x1000, 0x0801}, {'B', 0x1F03, 1}, {'B', 0xB200, 1}, {'B', 0xB200, 0}, {'B', 0x0100, 1},
    {'B', 0x1F03, 1}};
// clang-format on
// The next frame with a short exposure first undoes it.
// clang-format off
inline const std::vector<W> kE3cmos20000kpbShortTriggerAfterLong = {
    {'B', 0x1F03, 0}, {'B', 0x1000, 0x0800}, {'B', 0x1000, 0x0000}, {'B', 0x0100, 0},
    {'B', 0xB200, 1}, {'B', 0xB200, 0}, {'B', 0x0100, 1}};
// clang-format on

// E3CMOS02300KMA at 1920 x 1200, 8-bit samples, video mode, the USB 3.0 row,
// speed 2 (line length 320). E3CMOS02300KPB differs in the order of 0x2100
// and 0x9500 and in the crop's top (0x14).
inline std::vector<W> E3cmos02300Start(bool kpb) {
  // clang-format off
  std::vector<W> rows = {
      {'P', 0, 30},          {'B', 0x1002, 0x0001}, {'B', 0x1002, 0x9220}, {'B', 0x1002, 0x9300},
      {'B', 0x1002, 0x9420}, {'B', 0x1002, kpb ? uint16_t{0x9500} : uint16_t{0x2100}},
      {'B', 0x1002, kpb ? uint16_t{0x2100} : uint16_t{0x9500}}, {'P', 0, 5},
      {'B', 0x0200, 0},
      {'B', 0x1002, 0x2E00}, {'B', 0x1002, 0x1401}, {'B', 0x1002, 0x1D01}, {'B', 0x1002, 0x1E02},
      {'B', 0x1002, 0x2830}, {'B', 0x1002, 0x0500}, {'B', 0x1002, 0x1C11}, {'B', 0x1002, 0x1F00},
      {'B', 0x1002, 0xBC10}, {'B', 0x1002, 0xBE45}, {'B', 0x1002, 0xBF20}, {'B', 0x1002, 0xC002},
      {'B', 0x1002, 0xC20A}, {'B', 0x1002, 0xD700}, {'B', 0x1004, 0x1220}, {'B', 0x1004, 0x1320},
      {'B', 0x1004, 0x1A08}, {'B', 0x1005, 0x6704}, {'B', 0x1005, 0x6811}, {'B', 0x1005, 0x6C05},
      {'B', 0x1005, 0x732C}, {'B', 0x1005, 0x7515}, {'B', 0x1005, 0x8F7C}, {'B', 0x1007, 0xB704},
      {'B', 0x1007, 0xC585}, {'B', 0x1007, 0xD55A}, {'B', 0x1008, 0x2510}, {'B', 0x1008, 0x2BE0},
      {'B', 0x1008, 0x2C0A}, {'B', 0x1008, 0x30AF}, {'B', 0x1008, 0x3110},
      {'B', 0x4000, 0x0000}, {'B', 0x5000, 0x08E6}, {'B', 0x1002, 0x1500}, {'B', 0x1002, 0x1F00},
      {'B', 0x1002, 0xA0A4}, {'B', 0x1002, 0xA508},
      // The whole window: 1216 sensor rows from row 0, the board from column 8.
      {'B', 0x1003, 0x0002}, {'B', 0x1003, 0x0300}, {'B', 0x1003, 0x0400}, {'B', 0x1003, 0x07C0},
      {'B', 0x1003, 0x0804}, {'B', 0xA200, 1920}, {'B', 0xA400, 1200}, {'B', 0xA600, 8},
      {'B', 0xA800, kpb ? uint16_t{0x14} : uint16_t{0x13}},
      {'B', 0x8000, 320}, {'X', 0, 0}, {'B', 0x1002, 0x0C00},
      {'B', 0x8000, 320}, {'X', 0, 0}, {'B', 0x1002, 0x0C00},
      {'B', 0x1004, 0x5800}, {'B', 0x1004, 0x5900}, {'B', 0x1002, 0x0000}, {'P', 0, 25},
      // 10 ms: N = 1553 stretches the frame to 1563 lines.
      {'B', 0x1002, 0x0C01}, {'B', 0x1002, 0x9A0A}, {'B', 0x1002, 0x9B00}, {'B', 0x4000, 0},
      {'B', 0x5000, 1563},   {'B', 0x1002, 0x0C00},
      {'B', 0x0A00, 0}, {'B', 0x0A00, 0xFFFF}, {'P', 0, 600}, {'B', 0x0A00, 0}, {'B', 0x0A00, 0},
      {'B', 0x0A00, 0}, {'B', 0x0A00, 0xFFFF},
  };
  // clang-format on
  return rows;
}
inline const std::vector<W> kE3cmos02300Stop = {
    {'B', 0x0A00, 0}, {'B', 0x0A00, 0}, {'B', 0x1002, 0x0001}, {'B', 0x0C00, 0}};
// The rectangle {3, 5, 100, 40} normalised to {0, 4, 208, 68}.
inline const std::vector<W> kE3cmos02300kmaWindow = {
    {'B', 0x1003, 0x0002}, {'B', 0x1003, 0x0304}, {'B', 0x1003, 0x0400}, {'B', 0x1003, 0x0750},
    {'B', 0x1003, 0x0800}, {'B', 0xA200, 208},    {'B', 0xA400, 64},     {'B', 0xA600, 8},
    {'B', 0xA800, 0x13},   {'B', 0x8000, 320},    {'X', 0, 0},           {'B', 0x1002, 0x0C00}};
inline const std::vector<W> kE3cmos02300Gain = {
    {'B', 0x1002, 0x0C01}, {'B', 0x1004, 0x04C8}, {'B', 0x1004, 0x0500}, {'B', 0x1002, 0x0C00}};

// E3CMOS02300KPA at 1920 x 1200, 8-bit samples, video mode, the USB 3.0 row,
// speed 1 (line length 3750). Its sensor program is known only in part: the
// rows given, in their order.
// clang-format off
inline const std::vector<W> kE3cmos02300kpaStart = {
    {'S', 0x3003, 1}, {'P', 0, 100},
    {'S', 0x3001, 0x01}, {'S', 0x311D, 0x0A}, {'S', 0x3123, 0x0F}, {'S', 0x3147, 0x87}, {'S', 0x31E1, 0x9E},
    {'S', 0x31E2, 0x01},
    {'S', 0x305C, 0x2C}, {'S', 0x305D, 0x00}, {'S', 0x305E, 0x2C}, {'S', 0x305F, 0x00}, {'S', 0x3063, 0x54},
    {'S', 0x3009, 0x00}, {'S', 0x3001, 0x00}, {'P', 0, 20},
    {'S', 0x3001, 1}, {'B', 0x0200, 0},
    {'S', 0x3044, 0x61}, {'S', 0x3007, 0x00}, {'S', 0x3047, 0x08}, {'S', 0x3046, 0x00},
    {'B', 0x2000, 0}, {'P', 0, 10}, {'S', 0x3005, 0x11}, {'S', 0x3006, 0x00}, {'B', 0x4000, 0}, {'B', 0x5000, 1320},
    {'B', 0x8000, 3750}, {'X', 0, 0}, {'B', 0x1002, 0x0100},
    {'S', 0x300A, 0x00}, {'S', 0x300B, 0x00}, {'S', 0x300E, 0x00}, {'S', 0x3001, 0x00}, {'S', 0x3000, 0x00},
    {'P', 0, 25},
    // 10 ms: N = 394 lines, S = 1320 - 394 - 1.
    {'B', 0x1002, 0x0101}, {'S', 0x3020, 0x9D}, {'S', 0x3021, 0x03}, {'S', 0x3022, 0x00}, {'B', 0x4000, 0},
    {'B', 0x5000, 1320}, {'B', 0x1002, 0x0100},
    {'B', 0x0A00, 0}, {'B', 0x0A00, 0xFFFF}, {'P', 0, 600}, {'B', 0x0A00, 0}, {'B', 0x0A00, 0},
    {'B', 0x0A00, 0}, {'B', 0x0A00, 0xFFFF},
};
// clang-format on
inline const std::vector<W> kE3cmos02300kpaStop = {{'B', 0x0A00, 0}, {'B', 0x0A00, 0}, {'S', 0x3003, 1}};
inline const std::vector<W> kE3cmos02300kpaGain = {{'S', 0x3014, 66}};  // 1000 %: 20 dB in 0.3 dB steps

// E3CMOS06300KMA and KPA at 3072 x 2048, 8-bit samples, video mode, the USB
// 3.0 row, speed 2 (line length 480 and 940). Their common table and sensor
// program are known only in part.
// clang-format off
inline const std::vector<W> kE3cmos06300Common = {
    {'S', 0x3009, 0x01}, {'P', 0, 20}, {'S', 0x3011, 0x00}, {'S', 0x301B, 0x00}, {'S', 0x3037, 0x08},
    {'S', 0x3038, 0x00}, {'S', 0x3039, 0x00}, {'S', 0x33B9, 0x00}};
// clang-format on
inline std::vector<W> E3cmos06300Start(bool kpa) {
  std::vector<W> rows = kE3cmos06300Common;
  // clang-format off
  const std::vector<W> rest = {
      {'P', 0, 5},
      {'S', 0x310C, 0x01}, {'S', 0x33BE, 0x21}, {'S', 0x33BF, 0x21}, {'S', 0x33C0, 0x2C}, {'S', 0x33DA, 0x06},
      {'P', 0, 5},
      {'S', 0x3007, 1}, {'B', 0x2000, 0}, {'P', 0, 10}, {'B', 0x0200, 0},
      {'S', 0x3004, 0x01}, {'S', 0x300D, 0x02}, {'S', 0x3059, 0x12}, {'S', 0x300E, 0x00}, {'S', 0x300F, 0x02},
      {'S', 0x3010, 0x00}, {'S', 0x3066, 0x06}, {'S', 0x3101, 0x30}, {'S', 0x301B, 0x1E}, {'S', 0x3015, 0x00},
      {'S', 0x3016, 0x00},
      {'B', 0x8000, kpa ? uint16_t{940} : uint16_t{480}}, {'X', 0, 0}, {'S', 0x3007, 0},
      {'S', 0x3007, 0x00}, {'S', 0x305E, 0x00}, {'S', 0x3000, 0x06}, {'P', 0, 3}, {'S', 0x3000, 0x00}, {'P', 0, 25},
  };
  // clang-format on
  rows.insert(rows.end(), rest.begin(), rest.end());
  // 10 ms at 31.169 clocks a microsecond: N = 649 (KMA) or 332 (KPA), V0 = 2145.
  const uint16_t shutter = kpa ? 2145 - 332 : 2145 - 649;
  // clang-format off
  const std::vector<W> tail = {
      {'S', 0x3007, 1}, {'B', 0x4000, 0}, {'B', 0x5000, 2145}, {'S', 0x3034, static_cast<uint16_t>(shutter & 0xFF)},
      {'S', 0x3035, static_cast<uint16_t>(shutter >> 8)}, {'S', 0x3036, 0}, {'S', 0x3007, 0},
      {'B', 0x0A00, 0}, {'P', 0, 10}, {'B', 0x0A00, 0xFFFF}, {'P', 0, 600}, {'B', 0x0A00, 0}, {'P', 0, 10},
      {'B', 0x0A00, 0}, {'B', 0x0A00, 0}, {'P', 0, 10}, {'B', 0x0A00, 0xFFFF},
  };
  // clang-format on
  rows.insert(rows.end(), tail.begin(), tail.end());
  return rows;
}
inline std::vector<W> E3cmos06300Stop() {
  std::vector<W> rows = {{'B', 0x0A00, 0}, {'P', 0, 10}, {'B', 0x0A00, 0}};
  rows.insert(rows.end(), kE3cmos06300Common.begin(), kE3cmos06300Common.end());
  return rows;
}
// 1000 %: code 200.
inline const std::vector<W> kE3cmos06300Gain = {
    {'S', 0x3007, 1}, {'S', 0x301F, 0xC8}, {'S', 0x3020, 0}, {'S', 0x3007, 0}};

}  // namespace vantrel::test::sony
