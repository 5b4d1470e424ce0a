#include "models/ccd/ccd_afe_first_revision.h"

namespace vantrel {
namespace {

// The setup-field programs: bank 0 selected, the sensor held, bank 1's
// timing rows, bank 0 again with its operating rows from 0x01 (the initial
// gain 0x9F, register 0x30 by speed, the initial frames in 0x62) to 0x71,
// and the sensor's start. Which of the rows not known are bank 1's and
// which bank 0's is not known either: they are counted in one place.
#define VANTREL_FIRST_TAIL Row(0x20, 1), Row(0x11, 1), Row(0x13, 1), Wait(48), Row(0x13, 0), Row(0x15, 1)

// clang-format off
constexpr AfeItem k1024First[] = {
    Row(0x7F, 0), Row(0x10, 1), Row(0x15, 0), Row(0x00, 4), Row(0x16, 1), Wait(1),
    Row(0x7F, 1), UnknownRows(94),
    Row(0x7F, 0), Row(0x15, 1), Wait(1), Row(0x01, 0x9F), SpeedRow(0x30, 0),
    VANTREL_FIRST_TAIL,
};
// The 1360 x 1024 program shared by its monochrome and colour cameras; one
// colour camera puts other values in 0x31, 0x51, 0x52 and 0x65.
constexpr AfeItem k1360First[] = {
    Row(0x7F, 0), Row(0x10, 1), Wait(48), Row(0x00, 4),
    Row(0x7F, 1), UnknownRows(87),
    Row(0x7F, 0), Row(0x15, 1), Wait(1), Row(0x01, 0x9F), SpeedRow(0x30, 0), Row(0x31, 0x1001),
    SpeedChoice(0x36, 40, 32), Row(0x51, 0x352320), Row(0x52, 0x352320), Row(0x65, 0xD8098),
    VANTREL_FIRST_TAIL,
};
#define VANTREL_FIRST_PLAIN(unknown)                                                                    \
  Row(0x7F, 0), Row(0x10, 1), Row(0x00, 4), Row(0x7F, 1), UnknownRows(unknown), Row(0x7F, 0), Row(0x15, 1), \
      Wait(1), Row(0x01, 0x9F), SpeedRow(0x30, 0), VANTREL_FIRST_TAIL
constexpr AfeItem k1600First[] = {VANTREL_FIRST_PLAIN(114)};
constexpr AfeItem k2048First[] = {VANTREL_FIRST_PLAIN(181)};
constexpr AfeItem k2560First[] = {VANTREL_FIRST_PLAIN(208)};
constexpr AfeItem k2592First[] = {VANTREL_FIRST_PLAIN(192)};
// clang-format on

// The five-byte programs: 0x10 = 1, a pause, the pattern banks (0x90,
// 0x91), the pattern block from 0x400, the control rows 0x40-0x45,
// 0x50-0x59, 0x60-0x68 (0x63 = 0, the initial shutter in 0x64), one of
// 0x880, 0x900 or 0x980, 0x00 = 0xF004, 0x01 = 8, 0x04 (on most), the
// initial gain 0x05 = 0xF, 0x06, 0x21, 0x22, 0x30-0x38, 0xEA, and the
// sensor's start.
// clang-format off
#define VANTREL_SECOND_HEAD(pause, banks, block)                                                          \
  Row(0x010, 1), Wait(pause), Row(0x090, banks), Row(0x091, banks), UnknownRows(block),                  \
      Run(0x040, 0x045, 0x1FFEFFF), UnknownRows(10 + 3), Row(0x063, 0), Row(0x064, 0x1F4000),            \
      UnknownRows(4 + 1), Row(0x000, 0xF004), Row(0x001, 0x8)
#define VANTREL_SECOND_TAIL                                                                               \
  UnknownRows(1), Row(0x0EA, 0x60), Row(0x016, 1), Wait(30), Row(0x015, 1), Wait(48), Row(0x020, 1),     \
      Row(0x011, 1), Row(0x013, 0), Wait(48), Row(0x013, 1), Row(0x015, 1)
#define VANTREL_SECOND_GAIN Row(0x005, 0xF), UnknownRows(1 + 2), SpeedRow(0x030, 0), UnknownRows(6)

constexpr AfeItem k1360Second[] = {
    VANTREL_SECOND_HEAD(16, 2, 0x484 - 0x400), UnknownRows(1), VANTREL_SECOND_GAIN, SpeedChoice(0x037, 42, 34),
    VANTREL_SECOND_TAIL,
};
constexpr AfeItem k1600Second[] = {
    VANTREL_SECOND_HEAD(16, 3, 0x4C0 - 0x400), UnknownRows(1), VANTREL_SECOND_GAIN, UnknownRows(1),
    VANTREL_SECOND_TAIL,
};
constexpr AfeItem k2048Second[] = {
    VANTREL_SECOND_HEAD(16, 6, 0x580 - 0x400), VANTREL_SECOND_GAIN, UnknownRows(1), VANTREL_SECOND_TAIL,
};
constexpr AfeItem k2560Second[] = {
    VANTREL_SECOND_HEAD(48, 6, 0x580 - 0x400), UnknownRows(1), VANTREL_SECOND_GAIN, UnknownRows(1),
    VANTREL_SECOND_TAIL,
};
constexpr AfeItem k2592Second[] = {
    VANTREL_SECOND_HEAD(16, 6, 0x58C - 0x400), UnknownRows(1), VANTREL_SECOND_GAIN, SpeedChoice(0x037, 40, 32),
    VANTREL_SECOND_TAIL,
};
// clang-format on

#undef VANTREL_FIRST_TAIL
#undef VANTREL_FIRST_PLAIN
#undef VANTREL_SECOND_HEAD
#undef VANTREL_SECOND_TAIL
#undef VANTREL_SECOND_GAIN

static_assert(ItemRows(k1024First) == 112, "the 1024 x 768 setup-field program's rows");
static_assert(ItemRows(k1360First) == 108, "the 1360 x 1024 setup-field program's rows");
static_assert(ItemRows(k1360Second) == 189, "the 1360 x 1024 five-byte program's rows");
static_assert(ItemRows(k1600First) == 129, "the 1600 x 1200 setup-field program's rows");
static_assert(ItemRows(k1600Second) == 249, "the 1600 x 1200 five-byte program's rows");
static_assert(ItemRows(k2048First) == 196, "the 2048 x 1536 setup-field program's rows");
static_assert(ItemRows(k2048Second) == 440, "the 2048 x 1536 five-byte program's rows");
static_assert(ItemRows(k2560First) == 223, "the 2560 x 1920 setup-field program's rows");
static_assert(ItemRows(k2560Second) == 441, "the 2560 x 1920 five-byte program's rows");
static_assert(ItemRows(k2592First) == 207, "the 2592 x 1944 setup-field program's rows");
static_assert(ItemRows(k2592Second) == 453, "the 2592 x 1944 five-byte program's rows");

}  // namespace

const AfeProgram kAfe1024First = Plain(k1024First);
const AfeProgram kAfe1360First = Plain(k1360First);
const AfeProgram kAfe1360Second = Plain(k1360Second);
const AfeProgram kAfe1600First = Plain(k1600First);
const AfeProgram kAfe1600Second = Plain(k1600Second);
const AfeProgram kAfe2048First = Plain(k2048First);
const AfeProgram kAfe2048Second = Plain(k2048Second);
const AfeProgram kAfe2560First = Plain(k2560First);
const AfeProgram kAfe2560Second = Plain(k2560Second);
const AfeProgram kAfe2592First = Plain(k2592First);
const AfeProgram kAfe2592Second = Plain(k2592Second);

}  // namespace vantrel
