#include "models/ccd/ccd_afe.h"

namespace vantrel {
namespace {

constexpr uint32_t U = kUnusedPositions;

// 640 x 480: the 368 rows of the progressive VGA sensor.
// clang-format off
constexpr AfeItem kItems640[] = {
    Row(0x010, 0x1), Wait(48), Row(0x090, 0x5), Row(0x091, 0x5),
    Row(0x400, 0xD603E), Run(0x401, 0x403, 0), Row(0x404, 0xA0035), Run(0x405, 0x407, 0),
    Row(0x408, 0xC4047), Run(0x409, 0x40B, 0), Row(0x40C, 0xB202C), Run(0x40D, 0x427, 0),
    Row(0x428, U), Run(0x429, 0x42B, 0), Row(0x42C, U), Run(0x42D, 0x42F, 0),
    Row(0x430, U), Run(0x431, 0x433, 0), Row(0x434, 0x3FFE02C), Run(0x435, 0x44F, 0),
    Row(0x450, U), Run(0x451, 0x453, 0), Row(0x454, U), Run(0x455, 0x457, 0),
    Row(0x458, U), Run(0x459, 0x45B, 0), Row(0x45C, U), Run(0x45D, 0x477, 0),
    Row(0x478, U), Run(0x479, 0x47B, 0), Row(0x47C, 0x3FFE209), Run(0x47D, 0x47F, 0),
    Row(0x480, U), Run(0x481, 0x483, 0), Row(0x484, U), Run(0x485, 0x49F, 0),
    Row(0x4A0, 0xD603E), Run(0x4A1, 0x4A3, 0), Row(0x4A4, 0x3FFE050), Run(0x4A5, 0x4A7, 0),
    Row(0x4A8, 0xC4047), Run(0x4A9, 0x4AB, 0), Row(0x4AC, 0x3FFE059), Run(0x4AD, 0x4C7, 0),
    Groups(),
    Row(0x52C, 0x418820), Run(0x52D, 0x52E, 0), Row(0x52F, 0x4000), Row(0x530, 0x8003), Row(0x531, 0xC005),
    Row(0x532, 0x1FFEFFF), FrameRow(0x533, 0xFFF), LineEnd(0x534, 0x3FFE000), Row(0x535, 0x199FE0),
    Row(0x536, 0x40000), Row(0x537, 0x8004), Row(0x880, 0),
    Run(0x040, 0x045, 0x1FFEFFF), Row(0x050, 0xFF), Row(0x051, 0x474208), Row(0x052, 0x488212),
    Run(0x053, 0x058, U), Row(0x059, 0), Row(0x060, 0x60A), Row(0x061, 0xCF), Run(0x062, 0x063, 0),
    Row(0x064, 0x64000), Row(0x065, 0), Row(0x066, 0x1), Row(0x067, 0xD6059), Row(0x068, U), Row(0x069, 0),
    Row(0x06A, 0x2000), Row(0x06B, 0), Row(0x06C, 0x2000),
    Row(0x000, 0xF004), Row(0x001, 0x8), Row(0x004, 0), Row(0x005, 0xF), Row(0x006, 0), Row(0x021, 0),
    Blanking(0x022), SpeedRow(0x030, 0), Row(0x031, 0x12000), Row(0x032, 0x12000), Row(0x033, 0x12000),
    Row(0x034, 0x11000), Row(0x035, 0x3), Row(0x036, 0x700077), Row(0x037, 0x20), Row(0x038, 0x41E),
    Row(0x0EA, 0x60), Row(0x016, 0x1), Wait(30), Row(0x015, 0x1), Wait(48), Row(0x011, 0x1),
};
// clang-format on
// clang-format off
constexpr PatternGroups kGroups640 = {
    0x4C8, 5, {0x41, 0x41, 0x1, 0x1, 0x5}, {0, 0x80000, 0x100000, 0x180000, 0x200000},
    0x2C,  {0, 0x5800D, 0x10C00D}};
// clang-format on

// The interlaced 748-column sensor: 400 rows, the same for every field count.
// clang-format off
constexpr AfeItem kItemsTwoField[] = {
    Row(0x010, 0x1), Wait(48), Row(0x090, 0x5), Row(0x091, 0x5),
    Row(0x400, 0xAC035), Row(0x401, 0), Row(0x402, 0xD804B), Row(0x403, 0), Row(0x404, 0xC202A), Row(0x405, 0),
    Row(0x406, 0xEE040), Run(0x407, 0x427, 0),
    Row(0x428, 0xAC035), Row(0x429, 0), Row(0x42A, 0xD804B), Row(0x42B, 0x600257), Row(0x42C, 0xC202A),
    Row(0x42D, 0x3FFE25A), Row(0x42E, 0xEE040), Run(0x42F, 0x44F, 0),
    Row(0x450, 0xAC035), Row(0x451, 0), Row(0x452, 0xD804B), Row(0x453, 0), Row(0x454, 0x3FFE061), Row(0x455, 0),
    Row(0x456, 0xEE040), Run(0x457, 0x477, 0),
    Row(0x478, 0xAC035), Row(0x479, 0), Row(0x47A, 0xD804B), Row(0x47B, 0x3FFE257), Row(0x47C, 0xC202A),
    Row(0x47D, 0x3FFE25A), Row(0x47E, 0xEE040), Row(0x47F, 0x3FFE300), Run(0x480, 0x49F, 0),
    Row(0x4A0, U), Row(0x4A1, 0), Row(0x4A2, 0x3FFE06C), Row(0x4A3, 0), Row(0x4A4, 0x3FFE061), Row(0x4A5, 0),
    Row(0x4A6, 0x3FFE077), Run(0x4A7, 0x4C7, 0),
    Groups(),
    Row(0x52C, 0x820), Run(0x52D, 0x52E, 0), Row(0x52F, 0x20000), Row(0x530, 0x24011), Run(0x531, 0x532, 0),
    FrameRow(0x533, 0), LineEnd(0x534, 0x3FFE000), Row(0x535, 0x1FF980), Row(0x536, 0x40), Row(0x537, 0x1FFE010),
    Row(0x538, 0x1060), Run(0x539, 0x53A, 0), Row(0x53B, 0x20000), Row(0x53C, 0x24011), Run(0x53D, 0x53E, 0),
    FrameRow(0x53F, 0), LineEnd(0x540, 0x3FFE000), Row(0x541, 0x1FF980), Row(0x542, 0x40), Row(0x543, 0x1FFE010),
    Row(0x900, 0x20),
    Run(0x040, 0x045, 0x1FFEFFF), Row(0x050, 0xFF), Row(0x051, 0x52626F), Row(0x052, 0x5B82B8),
    Run(0x053, 0x058, U), Row(0x059, 0), Row(0x060, 0x60A), Row(0x061, 0xCF), Run(0x062, 0x063, 0),
    Row(0x064, 0x64000), Row(0x065, 0), Row(0x066, 0x1), Row(0x067, 0xFE061), Row(0x068, U), Row(0x069, 0),
    Row(0x06A, 0x2000), Row(0x06B, 0), Row(0x06C, 0x2000), Row(0x06D, 0x2), Row(0x06E, 0), Row(0x06F, 0x220200),
    Row(0x070, 0), Row(0x071, 0x330400), Row(0x072, 0x2), Row(0x073, 0xA), Row(0x074, 0x220200), Row(0x075, 0),
    Row(0x076, 0x330300), Row(0x077, 0x2), Row(0x078, 0x1), Row(0x079, 0x220080), Row(0x07A, 0x1),
    Row(0x07B, 0x330090), Row(0x07C, 0x7), Row(0x07D, 0x7B), Row(0x07E, 0x62A1C8), Row(0x07F, 0x1C8),
    Row(0x080, 0x390315),
    Row(0x000, 0xF004), Row(0x001, 0x8), Row(0x004, 0), Row(0x005, 0xF), Row(0x006, 0), Row(0x021, 0),
    Blanking(0x022), SpeedRow(0x030, 0), Row(0x031, 0x12000), Row(0x032, 0x12000), Row(0x033, 0x12000),
    Row(0x034, 0x11000), Row(0x035, 0x3), Row(0x036, 0x770077), Row(0x037, 0x20), Row(0x038, 0x41E),
    Row(0x0EA, 0x60), Row(0x016, 0x1), Wait(30), Row(0x015, 0x1), Wait(48), Row(0x011, 0x1),
};
// clang-format on
// The fourth group's first row is wired to register 0x054 (rewritten later
// in the program); register 0x504 stays unwritten.
// clang-format off
constexpr PatternGroups kGroupsTwoField = {
    0x4C8, 5, {0xC, 0xC, 0x8, 0xC, 0x2}, {0, 0x80000, 0x100000, 0x180000, 0x200000},
    0x2B,  {0xE00000, 0x54004, 0x13C003}, 3, 0x054};
// clang-format on

// 1360 x 1024: 184 rows.
// clang-format off
constexpr AfeItem kItems1360[] = {
    Row(0x010, 0x1), Wait(16), Row(0x090, 0x2), Row(0x091, 0x2),
    Run(0x400, 0x407, 0), Row(0x408, 0x2BC08C), Run(0x409, 0x40B, 0), Row(0x40C, 0x1C0062), Row(0x40D, 0),
    Row(0x40E, 0x214038), Row(0x40F, 0), Row(0x410, 0x2680B6), Run(0x411, 0x42F, 0),
    Row(0x430, 0x64408C), Run(0x431, 0x433, 0), Row(0x434, 0x1C0062), Row(0x435, 0), Row(0x436, 0x214038),
    Row(0x437, 0), Row(0x438, 0x2680B6), Run(0x439, 0x44F, 0),
    Groups(),
    Row(0x478, 0x20), Run(0x479, 0x47A, 0), Row(0x47B, 0xC000), Row(0x47C, 0x7), Run(0x47D, 0x47E, 0),
    FrameRow(0x47F, 0), LineEnd(0x480, 0x3FFE000), Row(0x481, 0x1FFE0), Row(0x482, 0), Row(0x483, 0xC006),
    Run(0x040, 0x045, 0x1FFEFFF), Row(0x050, 0xFF), Row(0x051, 0x708320), Run(0x052, 0x058, U), Row(0x059, 0),
    Row(0x060, 0x688), Row(0x061, 0xFF), Run(0x062, 0x063, 0), Row(0x064, 0x1F4000), Row(0x065, 0),
    Row(0x066, 0x1), Row(0x067, 0x23E0A1), Row(0x068, U), Row(0x880, 0),
    Row(0x000, 0xF004), Row(0x001, 0x8), Row(0x004, 0x1), Row(0x005, 0xF), Row(0x006, 0), Row(0x021, 0),
    Blanking(0x022), SpeedRow(0x030, 0), Row(0x031, 0x12000), Row(0x032, 0x12000), Row(0x033, 0x12000),
    Row(0x034, 0x11000), Row(0x035, 0x3), Row(0x036, 0x711177), Row(0x037, 0x20), Row(0x038, 0x41E),
    Row(0x0EA, 0x60), Row(0x016, 0x1), Wait(30), Row(0x015, 0x1), Wait(48), Row(0x011, 0x1),
};
// clang-format on
constexpr PatternGroups kGroups1360 = {0x450, 2, {0x90, 0x90}, {0, 0x80000}, 0x38, {0, 0x70010, 0x33C010}};

// The 640 x 480 board in the setup-field form: page 0 selected, the sensor
// held, the 108 page-1 timing rows (registers 0x00-0x3B, 0x80-0xA7,
// 0xD0-0xD7), page 0 again and its control rows; among them the speed row
// and the frame rows 0x62-0x71 of which the first three are known. Page 0 is
// left selected for the exposure and gain writes.
// clang-format off
constexpr AfeItem kItems640Split[] = {
    Row(0x7F, 0), Row(0x10, 1), Row(0x15, 0), Row(0x00, 4), Row(0x16, 1), Wait(1),
    Row(0x7F, 1), UnknownRows(108),
    Row(0x7F, 0), Row(0x15, 1), Wait(1), Row(0x01, 0x9F), UnknownRows(27),
    SpeedRow(0x30, 0), Row(0x62, 0x14), Row(0x63, 0x1F4000), Row(0x64, 1), UnknownRows(13),
    Row(0x20, 1), Row(0x11, 1), Row(0x13, 1), Wait(48), Row(0x13, 0), Row(0x15, 1),
};
// clang-format on

// The 1360 x 1024 board in the setup-field form: the 51 page-1 timing rows
// (0x00-0x0B, 0x60-0x6E, 0x80-0x8F, 0xD0-0xD7), then page 0's 46 control
// rows, of which the speed row and 0x62 = 1, 0x63 = 0x3FC000, 0x64 = 1 are
// known (their places among the others are not: they go first here).
// clang-format off
constexpr AfeItem kItems1360SplitStandard[] = {
    Row(0x7F, 0), Row(0x10, 1), Wait(48), Row(0x00, 4), Wait(1),
    Row(0x7F, 1), UnknownRows(51),
    Row(0x7F, 0), Row(0x15, 1), Row(0x01, 0),
    SpeedRow(0x30, 0), Row(0x62, 1), Row(0x63, 0x3FC000), Row(0x64, 1), UnknownRows(42),
    Row(0x20, 1), Row(0x11, 1), Row(0x13, 1), Wait(48), Row(0x13, 0), Row(0x15, 1),
};
// clang-format on

// The same board in the five-byte form: the 1360 program's shape (132
// pattern rows 0x400-0x483, control rows 0x40-0x45, 0x50-0x59, 0x60-0x68,
// 0x880, 0x00-0x01, 0x04-0x06, 0x21-0x22, 0x30-0x38, 0xEA) on the 1796-clock
// line, of which only the start, 0x64, the speed row and the end are known;
// it ends with the sensor's clear pulse.
// clang-format off
constexpr AfeItem kItems1360SplitAlternate[] = {
    Row(0x010, 1), Wait(16), Row(0x090, 2), Row(0x091, 2),
    UnknownRows(132), UnknownRows(6 + 10 + 4), Row(0x064, 0x1F4000), UnknownRows(4 + 1 + 2 + 3 + 2),
    SpeedRow(0x030, 0), UnknownRows(8 + 1),
    Row(0x016, 1), Wait(30), Row(0x015, 1), Wait(48), Row(0x020, 1), Row(0x011, 1), Row(0x013, 0), Wait(48),
    Row(0x013, 1), Row(0x015, 1),
};
// clang-format on

// The cooled 1360 x 1024 board's table: the 112 rows above, their register
// 0x36 by speed (35 at the fast period, else 32).
// clang-format off
constexpr AfeItem kItems1360CooledStandard[] = {
    Row(0x7F, 0), Row(0x10, 1), Wait(48), Row(0x00, 4), Wait(1),
    Row(0x7F, 1), UnknownRows(51),
    Row(0x7F, 0), Row(0x15, 1), Row(0x01, 0),
    SpeedRow(0x30, 0), SpeedChoice(0x36, 35, 32), Row(0x62, 1), Row(0x63, 0x3FC000), Row(0x64, 1), UnknownRows(41),
    Row(0x20, 1), Row(0x11, 1), Row(0x13, 1), Wait(48), Row(0x13, 0), Row(0x15, 1),
};
// clang-format on

// The 12 fps 1360 x 1024 sensor in the setup-field form: page-1 timing rows
// 0x00-0x0B, 0x70-0x7E, 0x80-0x8F, 0xD0-0xD7, then page 0's control rows
// 0x02-0x71, of which the speed rows, 0x37, 0x62, 0x64 and 0x65 are known
// (first here, their places among the others not known); no 0x63.
// clang-format off
constexpr AfeItem kItems1360At12Standard[] = {
    Row(0x7F, 0), Row(0x10, 1), Wait(48), Row(0x00, 4),
    Row(0x7F, 1), UnknownRows(51),
    Row(0x7F, 0), Row(0x15, 1), Wait(1), Row(0x01, 0x9F),
    SpeedRow(0x30, 0), SpeedChoice(0x36, 40, 32), Row(0x37, 0x140), Row(0x62, 0x1002), Row(0x64, 1),
    Row(0x65, 0xD8098), UnknownRows(36),
    Row(0x20, 1), Row(0x11, 1), Row(0x13, 1), Wait(48), Row(0x13, 0), Row(0x15, 1),
};
// clang-format on

// The same sensor in the five-byte form, in the 1360 program's shape (132
// pattern rows 0x400-0x483, control rows 0x40-0x45, 0x50-0x59, 0x60-0x68,
// 0x880, 0x00-0x01, 0x04-0x06, 0x21-0x22, 0x30-0x38, 0xEA).
// clang-format off
constexpr AfeItem kItems1360At12Alternate[] = {
    Row(0x010, 1), Wait(16), Row(0x090, 2), Row(0x091, 2),
    Row(0x400, 0x130038), UnknownRows(131), UnknownRows(6 + 10 + 4), Row(0x064, 0x1F4000),
    UnknownRows(4 + 1 + 2 + 3 + 2), SpeedRow(0x030, 0), UnknownRows(5), Row(0x036, 0x111111),
    SpeedChoice(0x037, 42, 34), UnknownRows(1 + 1),
    Row(0x016, 1), Wait(30), Row(0x015, 1), Wait(48), Row(0x020, 1), Row(0x011, 1), Row(0x013, 0), Wait(48),
    Row(0x013, 1), Row(0x015, 1),
};
// clang-format on

// The 2448 x 2040 board's full frame in the five-byte form: 192 pattern
// rows 0x400-0x4BF, control rows 0x40-0x45 (0x1FFEFFF each), 0x50-0x59,
// 0x60-0x62, 0x64, the exposure (0x63, 0x64), 0x65-0x68, 0x880, 0x00 =
// 0xF004, 0x01 = 8, 0x04, the gain (0x05), 0x06, 0x21-0x22, 0x30-0x38, 0xEA
// = 0x60.
// clang-format off
constexpr AfeItem kItems2448FullAlternate[] = {
    Row(0x010, 1), Wait(16), Row(0x090, 3), Row(0x091, 3),
    Row(0x400, 0x58A14E), UnknownRows(191), Run(0x040, 0x045, 0x1FFEFFF), UnknownRows(10 + 3), Row(0x064, 0x64000),
    FramesMarker(0x063, 0, 0x1000), UnknownRows(4 + 1), Row(0x000, 0xF004), Row(0x001, 0x8), Row(0x004, 0),
    GainMarker(0x005, 0xF), UnknownRows(1 + 2), SpeedRow(0x030, 0), UnknownRows(5), Row(0x036, 0x711177),
    SpeedChoice(0x037, 36, 32), UnknownRows(1), Row(0x0EA, 0x60),
    Row(0x016, 1), Wait(30), Row(0x015, 1), Wait(48), Row(0x020, 1), Row(0x011, 1), Row(0x013, 1), Row(0x014, 1),
};
// clang-format on

// Its 816 x 680 mode in the five-byte form: 312 pattern rows 0x400-0x537,
// the same control rows with plain exposure rows and gain.
// clang-format off
constexpr AfeItem kItems2448ThirdsAlternate[] = {
    Row(0x010, 1), Wait(16), Row(0x090, 5), Row(0x091, 5),
    UnknownRows(312), Run(0x040, 0x045, 0x1FFEFFF), UnknownRows(10 + 2), Row(0x062, 0), Row(0x063, 0),
    Row(0x064, 0x64000), UnknownRows(4 + 1), Row(0x000, 0xF004), Row(0x001, 0x8), UnknownRows(1), Row(0x005, 0xF),
    UnknownRows(1 + 2), SpeedRow(0x030, 0), UnknownRows(6), SpeedChoice(0x037, 36, 32), UnknownRows(1),
    Row(0x0EA, 0x60),
    Row(0x016, 1), Wait(30), Row(0x015, 1), Wait(48), Row(0x020, 1), Row(0x011, 1), Row(0x013, 1), Row(0x014, 1),
};
// clang-format on

// The full frame in the setup-field form: page-1 timing rows 0x00-0x0B,
// 0x70-0x7E, 0x80-0x8F, 0xD0-0xD7 (the first known), page 0's gain row,
// then its control rows 0x02-0x71 with the exposure row 0x62 (known rows
// first, their places among the others not known).
// clang-format off
constexpr AfeItem kItems2448FullStandard[] = {
    Row(0x7F, 0), Row(0x10, 1), Wait(48), Row(0x00, 4),
    Row(0x7F, 1), Row(0x00, 0xC7C003), UnknownRows(50),
    Row(0x7F, 0), Row(0x15, 1), Wait(1), GainMarker(0x01, 0x9F),
    SpeedRow(0x30, 0), Row(0x37, 0x100), FramesMarker(0x62, 2, 0), UnknownRows(39),
    Row(0x20, 1), Row(0x11, 1), Row(0x13, 1), Wait(48), Row(0x13, 0), Row(0x15, 1),
};
// clang-format on

// The 816 x 680 mode in the setup-field form: page-1 timing rows 0x00-0x23,
// 0x60-0x6E, 0x70-0x7E, 0x80-0xA7, 0xD0-0xD7, page 0 as the full frame's
// with plain gain and exposure rows.
// clang-format off
constexpr AfeItem kItems2448ThirdsStandard[] = {
    Row(0x7F, 0), Row(0x10, 1), Wait(48), Row(0x00, 4),
    Row(0x7F, 1), UnknownRows(36 + 15 + 15 + 40 + 8),
    Row(0x7F, 0), Row(0x15, 1), Wait(1), Row(0x01, 0x9F),
    SpeedRow(0x30, 0), Row(0x37, 0x100), Row(0x62, 2), UnknownRows(39),
    Row(0x20, 1), Row(0x11, 1), Row(0x13, 1), Wait(48), Row(0x13, 0), Row(0x15, 1),
};
// clang-format on

static_assert(ItemRows(kItems640Split) == 169, "the 640 x 480 setup-field program's rows");
static_assert(ItemRows(kItems1360SplitStandard) == 112, "the 1360 x 1024 setup-field program's rows");
static_assert(ItemRows(kItems1360SplitAlternate) == 189, "the 1360 x 1024 five-byte program's rows");
static_assert(ItemRows(kItems1360CooledStandard) == 112, "the cooled 1360 x 1024 setup-field program's rows");
static_assert(ItemRows(kItems1360At12Standard) == 108, "the 12 fps 1360 x 1024 setup-field program's rows");
static_assert(ItemRows(kItems1360At12Alternate) == 189, "the 12 fps 1360 x 1024 five-byte program's rows");
static_assert(ItemRows(kItems2448FullAlternate) == 247, "the 2448 x 2040 full frame's five-byte rows");
static_assert(ItemRows(kItems2448FullStandard) == 108, "the 2448 x 2040 full frame's setup-field rows");
static_assert(ItemRows(kItems2448ThirdsAlternate) == 367, "the 816 x 680 mode's five-byte rows");
static_assert(ItemRows(kItems2448ThirdsStandard) == 171, "the 816 x 680 mode's setup-field rows");

void AppendGroups(std::vector<AfeRow>& out, const PatternGroups& g, const CcdTiming& t, uint32_t pulseLow) {
  for (uint8_t k = 0; k < g.count && k < 5; ++k) {
    const uint16_t b = static_cast<uint16_t>(g.base + 20 * k);
    const uint16_t first = k == g.strayGroup ? g.strayRegister : b;
    // clang-format off
    const uint32_t values[20] = {t.ll * kPositionScale + 3, g.s[k], g.t[k], 0, t.ll * kPositionScale, 0, 1, 0, 0, 0,
                                 t.pp * kPositionScale + pulseLow, U, U, g.tail[0], g.tail[1], g.tail[2], 0, 0, 0, 0};
    // clang-format on
    for (uint16_t i = 0; i < 20; ++i) out.push_back({i == 0 ? first : static_cast<uint16_t>(b + i), values[i]});
  }
}

uint32_t Replaced(const AfeChoices& c, uint16_t reg, uint32_t value) {
  for (size_t i = 0; i < c.count; ++i)
    if (c.rows[i].reg == reg) return c.rows[i].value;
  return value;
}

}  // namespace

const AfeProgram kAfe640 = {kItems640, sizeof kItems640 / sizeof kItems640[0], &kGroups640};
const AfeProgram kAfeTwoField = {kItemsTwoField, sizeof kItemsTwoField / sizeof kItemsTwoField[0], &kGroupsTwoField};
const AfeProgram kAfe1360 = {kItems1360, sizeof kItems1360 / sizeof kItems1360[0], &kGroups1360};
const AfeProgram kAfe640Split = {kItems640Split, sizeof kItems640Split / sizeof kItems640Split[0], nullptr};
const AfeProgram kAfe1360SplitStandard = {kItems1360SplitStandard,
                                          sizeof kItems1360SplitStandard / sizeof kItems1360SplitStandard[0], nullptr};
const AfeProgram kAfe1360SplitAlternate = {
    kItems1360SplitAlternate, sizeof kItems1360SplitAlternate / sizeof kItems1360SplitAlternate[0], nullptr};
const AfeProgram kAfe1360CooledStandard = Plain(kItems1360CooledStandard);
const AfeProgram kAfe1360At12Standard = Plain(kItems1360At12Standard);
const AfeProgram kAfe1360At12Alternate = Plain(kItems1360At12Alternate);
const AfeProgram kAfe2448FullAlternate = Plain(kItems2448FullAlternate);
const AfeProgram kAfe2448FullStandard = Plain(kItems2448FullStandard);
const AfeProgram kAfe2448ThirdsAlternate = Plain(kItems2448ThirdsAlternate);
const AfeProgram kAfe2448ThirdsStandard = Plain(kItems2448ThirdsStandard);

CcdTiming TimingAt(const CcdSpeedTiming& rule, const CcdTiming& current, uint16_t speed, bool highBitDepth) {
  if (speed > rule.fastestIndex) return current;
  const uint32_t longer = (rule.fastestIndex - speed) * rule.step + (highBitDepth ? rule.highBitDepth : 0);
  CcdTiming t = current;
  t.hb = rule.fastest.hb + longer;
  t.ll = rule.fastest.ll + longer;
  t.pp = rule.fastest.pp + longer;
  return t;
}

std::vector<AfeRow> ExpandAfe(const AfeProgram& program, const CcdTiming& t, const AfeChoices& c) {
  std::vector<AfeRow> out;
  out.reserve(512);
  for (size_t i = 0; i < program.count; ++i) {
    const AfeItem& it = program.items[i];
    switch (it.op) {
      case AfeOp::kRow:
        out.push_back({it.reg, Replaced(c, it.reg, it.value)});
        break;
      case AfeOp::kRun:
        for (uint32_t r = it.reg; r <= it.last; ++r) out.push_back({static_cast<uint16_t>(r), it.value});
        break;
      case AfeOp::kPause:
        out.push_back({kAfePause, it.value});
        break;
      case AfeOp::kFrameRow:
        out.push_back({it.reg, t.fl * kPositionScale + it.value});
        break;
      case AfeOp::kLineEnd:
        out.push_back({it.reg, t.ll + it.value});
        break;
      case AfeOp::kBlanking:
        out.push_back({it.reg, t.vb * kPositionScale + t.hb});
        break;
      case AfeOp::kSpeedRow:
        out.push_back({it.reg, c.speedRow < 0 ? it.value : static_cast<uint32_t>(c.speedRow)});
        break;
      case AfeOp::kGroups:
        if (program.groups)
          AppendGroups(out, *program.groups, t,
                       c.pulseLow < 0 ? program.groups->pulseLow : static_cast<uint32_t>(c.pulseLow));
        break;
      case AfeOp::kUnknown:
        break;
      case AfeOp::kSpeedChoice:
        out.push_back({it.reg, Replaced(c, it.reg, c.fastSpeed == 0 ? it.last : it.value)});
        break;
      case AfeOp::kGainMarker:
        out.push_back({it.reg, c.gainCode < 0 ? it.value : static_cast<uint32_t>(c.gainCode)});
        break;
      case AfeOp::kFramesMarker:
        if (c.frames < 0) {
          out.push_back({it.reg, it.value});
          break;
        }
        out.push_back({it.reg, static_cast<uint32_t>(c.frames) + it.last});
        out.push_back({static_cast<uint16_t>(it.reg + 1), c.shutter << 12});
        break;
    }
  }
  return out;
}

}  // namespace vantrel
