// Expected register writes of the Sony-sensor board models, transcribed from
// their register descriptions (not from the model code): 'B' a board write
// (request 0x0B, or a board record of a bulk list), 'S' a sensor write over
// I2C (request 0x26), 'P' a pause of at least `value` ms before the next
// row, 'X' any writes up to the next row (the pipeline side re-applying the
// exposure after a speed write).
#pragma once

#include <vector>

#include "models_cmos/cmos_camera.h"

namespace vantrel::test::sony {

// E3CMOS00390KMA at 720 x 540, 8-bit samples, video mode, the USB 3.0 row
// (link bits set), speed 2 (line length 246).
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
inline const std::vector<W> kE3cmos00390Stop = {{'B', 0x0A00, 0}, {'B', 0x0A00, 0}, {'B', 0x1002, 0x0001}};
// 200 ms at line length 246: N = 60163 stretches the frame to 60178 lines.
inline const std::vector<W> kE3cmos00390Exposure = {
    {'B', 0x1002, 0x0801}, {'B', 0x1002, 0x8D0F}, {'B', 0x1002, 0x8E00}, {'B', 0x1002, 0x8F00},
    {'B', 0x4000, 0},      {'B', 0x5000, 60178},  {'B', 0x1002, 0x0800}};
// 1 ms: N = 301, S = 586 - 301 = 285.
inline const std::vector<W> kE3cmos00390ShortExposure = {
    {'B', 0x1002, 0x0801}, {'B', 0x1002, 0x8D1D}, {'B', 0x1002, 0x8E01}, {'B', 0x1002, 0x8F00},
    {'B', 0x4000, 0},      {'B', 0x5000, 586},    {'B', 0x1002, 0x0800}};
// Gain 1000 %: code 200.
inline const std::vector<W> kE3cmos00390Gain = {
    {'B', 0x1002, 0x0801}, {'B', 0x1004, 0x04C8}, {'B', 0x1004, 0x0500}, {'B', 0x1002, 0x0800}};
// The window {700, 0, 716, 540} normalised to {456, 0, 716, 540}: 260 x 540 at 456, 0.
inline const std::vector<W> kE3cmos00390Window = {
    {'B', 0x1005, 0x10C8}, {'B', 0x1005, 0x1101}, {'B', 0x1005, 0x1200}, {'B', 0x1005, 0x1300},
    {'B', 0x1005, 0x1414}, {'B', 0x1005, 0x1501}, {'B', 0x1005, 0x1624}, {'B', 0x1005, 0x1702},
    {'B', 0xA200, 65},     {'B', 0xA400, 540},    {'B', 0xA600, 2},      {'B', 0xA800, 12},
    {'B', 0x8000, 246},    {'X', 0, 0},           {'B', 0x1002, 0x0800}};
// Black level 5.
inline const std::vector<W> kE3cmos00390Black = {
    {'B', 0x1002, 0x0801}, {'B', 0x1004, 0x5405}, {'B', 0x1004, 0x5500}, {'B', 0x1002, 0x0800}};

// E3CMOS20000KPA at 5440 x 3648, 8-bit samples, video mode, the USB 3.0 row,
// speed 2 (line length 736), the fan on.
inline const std::vector<W> kE3cmos20000kpaStart = {
    {'B', 0x1000, 0x5837}, {'B', 0x1000, 0x5A2B}, {'B', 0x1003, 0x1211}, {'B', 0x1003, 0x5500},
    {'B', 0x1003, 0x8100}, {'B', 0x1005, 0x2E02}, {'B', 0x1005, 0x300B}, {'B', 0x1005, 0x310B},
    {'B', 0x1005, 0x320B}, {'B', 0x1005, 0x330B}, {'B', 0x1005, 0x340B}, {'B', 0x1005, 0x350B},
    {'B', 0x1005, 0x3F1D}, {'B', 0x1005, 0x411D}, {'B', 0x1005, 0x4500}, {'B', 0x1005, 0x4902},
    {'B', 0x1005, 0x4B00}, {'B', 0x1005, 0x5502}, {'B', 0x1005, 0x6305}, {'B', 0x1005, 0xA400},
    {'B', 0x1005, 0xA507}, {'B', 0x1005, 0xAA00}, {'B', 0x1005, 0xD116}, {'B', 0x1005, 0xD215},
    {'B', 0x1005, 0xD314}, {'B', 0x1006, 0x5C01}, {'B', 0x1006, 0x5E01},
    {'B', 0x0200, 0}, {'B', 0x1000, 0x0200},
    // Readout of resolution 0.
    {'B', 0x1000, 0x0300}, {'B', 0x1000, 0x0400}, {'B', 0x1000, 0x0503}, {'B', 0x1000, 0x0610},
    {'B', 0x1000, 0x0700}, {'B', 0xA200, 0x0220}, {'B', 0xA400, 0x0E40}, {'B', 0xA600, 0x000F},
    {'B', 0xA800, 0x0029}, {'B', 0x2000, 0x0000},
    {'B', 0x8000, 736}, {'X', 0, 0},
    {'B', 0x1000, 0x0800}, {'B', 0x1000, 0x0D00}, {'B', 0x1000, 0x0E00}, {'B', 0x1000, 0x0F00},
    {'B', 0x1000, 0x1000}, {'B', 0x1000, 0x1100}, {'B', 0x1000, 0x1A00}, {'B', 0x1000, 0x4501},
    {'B', 0x1000, 0x6F00}, {'B', 0x1000, 0x7000}, {'B', 0x1000, 0x7100}, {'B', 0x1000, 0x7200},
    {'B', 0x1000, 0x0002}, {'P', 0, 10}, {'B', 0x1000, 0x0000}, {'P', 0, 30}, {'B', 0x1000, 0x0111},
    {'P', 0, 20},
    // 1 ms: N = (48000 - 209) / 736 = 64, S = 3728 - 64 = 3664.
    {'B', 0x1000, 0x0B50}, {'B', 0x1000, 0x0C0E}, {'B', 0x4000, 0}, {'B', 0x5000, 3728},
    {'B', 0x0A00, 0}, {'P', 0, 10}, {'B', 0x0A00, 0xFFFF}, {'P', 0, 600},
    {'B', 0x0A00, 0}, {'P', 0, 10}, {'B', 0x0A00, 0},
    {'B', 0x0A00, 0}, {'P', 0, 10}, {'B', 0x0A00, 0xFFFF},
    {'B', 0x0C00, 1},
};
inline const std::vector<W> kE3cmos20000kpaStop = {{'B', 0x0A00, 0}, {'P', 0, 10}, {'B', 0x0A00, 0}};
// At resolution 2 an exposure of 30 us still programs 8 lines: S = 3744 - 8.
inline const std::vector<W> kE3cmos20000kpaShortExposure = {
    {'B', 0x1000, 0x0B98}, {'B', 0x1000, 0x0C0E}, {'B', 0x4000, 0}, {'B', 0x5000, 3744}};
inline const std::vector<W> kE3cmos20000kpaGain200 = {{'B', 0x1000, 0x0900}, {'B', 0x1000, 0x0A04}};
inline const std::vector<W> kE3cmos20000kpaBlack16 = {{'B', 0x1000, 0x4540}};

// E3CMOS20000KPB (the later board: bulk records, gate 0x0100) at 5440 x 3648,
// 8-bit samples, video mode, the USB 3.0 row, speed 2. Pauses inside bulk
// lists run on the board and leave no row here.
inline const std::vector<W> kE3cmos20000kpbSetup = {
    {'B', 0x0100, 0},
    {'B', 0x1000, 0x5837}, {'B', 0x1000, 0x5A2B}, {'B', 0x1003, 0x1211}, {'B', 0x1003, 0x5500},
    {'B', 0x1003, 0x8100}, {'B', 0x1005, 0x2E02}, {'B', 0x1005, 0x300B}, {'B', 0x1005, 0x310B},
    {'B', 0x1005, 0x320B}, {'B', 0x1005, 0x330B}, {'B', 0x1005, 0x340B}, {'B', 0x1005, 0x350B},
    {'B', 0x1005, 0x3F1D}, {'B', 0x1005, 0x411D}, {'B', 0x1005, 0x4500}, {'B', 0x1005, 0x4902},
    {'B', 0x1005, 0x4B00}, {'B', 0x1005, 0x5502}, {'B', 0x1005, 0x6305}, {'B', 0x1005, 0xA400},
    {'B', 0x1005, 0xA507}, {'B', 0x1005, 0xAA00}, {'B', 0x1005, 0xD116}, {'B', 0x1005, 0xD215},
    {'B', 0x1005, 0xD314}, {'B', 0x1006, 0x5C01}, {'B', 0x1006, 0x5E01},
    {'B', 0x1000, 0x0200}, {'B', 0x0200, 0},
    {'B', 0x1000, 0x0800}, {'B', 0x1000, 0x0D00}, {'B', 0x1000, 0x0E00}, {'B', 0x1000, 0x0F00},
    {'B', 0x1000, 0x1000}, {'B', 0x1000, 0x1100}, {'B', 0x1000, 0x1A00}, {'B', 0x1000, 0x4501},
    {'B', 0x1000, 0x6F00}, {'B', 0x1000, 0x7000}, {'B', 0x1000, 0x7100}, {'B', 0x1000, 0x7200},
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
};
// After the set-up: the speed once more (frame memory, line), the trigger
// register, 0x1F0F and the gate opened by the trigger slot.
inline const std::vector<W> kE3cmos20000kpbStartEnd = {
    {'B', 0xEE00, 1}, {'B', 0x1F0F, 1},
    {'B', 0x1F03, 0}, {'B', 0x1000, 0x0800}, {'B', 0x1000, 0x0000}, {'B', 0x0100, 0},
    {'B', 0xB200, 1}, {'B', 0xB200, 0}, {'B', 0x0100, 0xFFFF},
    {'B', 0x0100, 0}, {'B', 0xB200, 1}, {'B', 0xB200, 0}, {'B', 0x0100, 0xFFFF},
};
inline const std::vector<W> kE3cmos20000kpbStop = {{'B', 0x0100, 0}};
// 10 ms at line length 732: N = 669, V0 = 3648 + 62, S = 3041.
inline const std::vector<W> kE3cmos20000kpbExposure = {
    {'B', 0x1000, 0x0BE1}, {'B', 0x1000, 0x0C0B}, {'B', 0x0500, 0}, {'B', 0x0600, 3710}};
inline const std::vector<W> kE3cmos20000kpbGain200 = {{'B', 0x1000, 0x0900}, {'B', 0x1000, 0x0A04}};
// The window 2720 x 1824 at 1360, 912: the sensor reads from row 912 and
// centres 912 rows; frame memory for 2720 x 1824; the line at least 720.
inline const std::vector<W> kE3cmos20000kpbWindow = {
    {'B', 0x1000, 0x6F90}, {'B', 0x1000, 0x7003}, {'B', 0x1000, 0x7190}, {'B', 0x1000, 0x7203},
    {'B', 0x0800, 680},    {'B', 0x0900, 1824},   {'B', 0x0A00, 363},    {'B', 0x0B00, 41},
    {'B', 0xB600, 102},    {'B', 0xB800, 0xC400}, {'B', 0xBA00, 0x004B}, {'B', 0xBC00, 0x1800},
    {'B', 0xBE00, 0x1E30}, {'B', 0x5A00, 0x0400}, {'B', 0x5C00, 0x12ED}, {'B', 0x5E00, 0},
    {'B', 0x0700, 720}};
// One frame with an effective exposure above 5 s: the long-exposure program.
inline const std::vector<W> kE3cmos20000kpbLongTrigger = {
    {'B', 0x1000, 0x0800}, {'B', 0x1F0F, 0}, {'B', 0x0100, 0}, {'B', 0x0100, 1}, {'B', 0x0100, 0},
    {'B', 0x1F0F, 1},
    {'B', 0x1000, 0x0801}, {'B', 0x1F03, 1}, {'B', 0xB200, 1}, {'B', 0xB200, 0}, {'B', 0x0100, 1},
    {'B', 0x1F03, 1}};
// The next frame with a short exposure first undoes it.
inline const std::vector<W> kE3cmos20000kpbShortTriggerAfterLong = {
    {'B', 0x1F03, 0}, {'B', 0x1000, 0x0800}, {'B', 0x1000, 0x0000}, {'B', 0x0100, 0},
    {'B', 0xB200, 1}, {'B', 0xB200, 0}, {'B', 0x0100, 1}};

}  // namespace vantrel::test::sony
