// The second-revision boards' programs. Each has one frame: a header, the
// vertical timing block (registers from 0x400 up, not known here and never
// sent), the common block of the operating registers and the closing rows.
// The programs differ in a few values of the common block.
#include <array>
#include <cstddef>

#include "models/ccd/ccd_second_revision.h"

namespace vantrel {
namespace {

constexpr uint32_t U = kUnusedPositions;

// What differs between the programs.
struct SecondProgram {
  uint32_t headerPause;
  uint32_t banks;         // registers 0x90 and 0x91
  uint32_t verticalRows;  // the vertical timing block's rows
  uint32_t a51, a52, shutter, a67;
  uint16_t extraReg;  // the one row after 0x68
  uint32_t extraValue;
  int32_t a04;  // -1: the program has no row 0x04
  uint32_t a06, a31, a35, a36;
  uint16_t fast37, slow37;  // register 0x37 at the fast speed and at the slow one
  bool clear20;             // 0x20 = 0 before the last row
};

constexpr size_t kMaxItems = 48;
struct Items {
  std::array<AfeItem, kMaxItems> items{};
  size_t count = 0;
  uint32_t rows = 0;  // the rows the program stands for, pauses included
};

constexpr Items Build(const SecondProgram& p) {
  Items out;
  const auto add = [&out](AfeItem it, uint32_t rows = 1) {
    out.items[out.count++] = it;
    out.rows += rows;
  };
  add(Row(0x010, 1));
  add(Wait(p.headerPause));
  add(Row(0x090, p.banks));
  add(Row(0x091, p.banks));
  add(UnknownRows(p.verticalRows), p.verticalRows);
  add(Run(0x040, 0x045, 0x1FFEFFF), 6);
  add(Row(0x050, 0xFF));
  add(Row(0x051, p.a51));
  add(Row(0x052, p.a52));
  add(Run(0x053, 0x058, U), 6);
  add(Row(0x059, 0));
  add(Row(0x060, 0x688));
  add(Row(0x061, 0xFF));
  add(Row(0x062, 0));
  add(Row(0x063, 0));  // no whole frame periods: the FPGA's frame times the exposure
  add(Row(0x064, p.shutter));
  add(Row(0x065, 0));
  add(Row(0x066, 1));
  add(Row(0x067, p.a67));
  add(Row(0x068, U));
  add(Row(p.extraReg, p.extraValue));
  add(Row(0x000, 0xF004));
  add(Row(0x001, 8));
  if (p.a04 >= 0) add(Row(0x004, static_cast<uint32_t>(p.a04)));
  add(Row(0x005, 0xF));
  add(Row(0x006, p.a06));
  add(Row(0x021, 0));
  add(Blanking(0x022));
  add(SpeedRow(0x030, 1));
  add(Row(0x031, p.a31));
  add(Row(0x032, p.a31));
  add(Row(0x033, p.a31));
  add(Row(0x034, 0x11000));
  add(Row(0x035, p.a35));
  add(Row(0x036, p.a36));
  add(p.fast37 == p.slow37 ? Row(0x037, p.fast37) : SpeedChoice(0x037, p.fast37, p.slow37));
  add(Row(0x038, 0x41E));
  add(Row(0x0EA, 0x60));
  add(Row(0x016, 1));
  add(Wait(30));
  add(Row(0x015, 1));
  add(Wait(48));
  if (p.clear20) add(Row(0x020, 0));
  add(Row(0x011, 1));
  return out;
}

// clang-format off
constexpr Items k1360 = Build({16, 2, 132, 0x6E0320, U, 0x1F4000, 0x2780FC, 0x880, 0, 1, 0, 0x11A00, 3, 0x111111,
                               42, 34, false});
constexpr Items k1600 = Build({16, 3, 192, 0x9C444C, U, 0x1F4000, 0x1EE0BB, 0x880, 0, 1, 0, 0x12000, 3, 0x711177,
                               0x20, 0x20, false});
constexpr Items k2048 = Build({16, 6, 384, 0x910456, 0xA3C4E2, 0x1F4000, 0x114046, 0x900, 0x20, -1, 0, 0x12000, 0,
                               0x111111, 0x28, 0x28, false});
constexpr Items k2560 = Build({48, 6, 384, 0xB40564, 0xC6C5FA, 0x1F4000, 0x1D40B0, 0x900, 0x20, 2, 0, 0x12000, 3,
                               0x700077, 0x20, 0x20, false});
constexpr Items k2592 = Build({16, 6, 396, 0xB96578, U, 0x1F4000, 0x2A80FC, 0x980, 0x820, 0, 0x1EC, 0x12000, 0,
                               0x700077, 36, 32, true});
constexpr Items k2448Full = Build({16, 3, 192, 0xD484B0, 0xD7C4CA, 0x64000, 0x16C065, 0x880, 0, 1, 0, 0x12000, 0,
                                   0x711177, 36, 32, false});
constexpr Items k2448Binned = Build({16, 5, 312, 0xD484B0, 0xD7C4CA, 0x64000, 0x16C065, 0x880, 0, 1, 0, 0x12000, 0,
                                     0x711177, 36, 32, false});
// clang-format on
static_assert(k1360.rows == 184, "the 1360 x 1024 program's rows");
static_assert(k1600.rows == 244, "the 1600 x 1200 program's rows");
static_assert(k2048.rows == 435, "the 2048 x 1536 program's rows");
static_assert(k2560.rows == 436, "the 2560 x 1920 program's rows");
static_assert(k2592.rows == 449, "the 2592 x 1944 program's rows");
static_assert(k2448Full.rows == 244, "the 2448 x 2040 full frame's rows");
static_assert(k2448Binned.rows == 364, "the 816 x 680 mode's rows");

constexpr AfeProgram Program(const Items& i) { return {i.items.data(), i.count, nullptr}; }

}  // namespace

const AfeProgram kAfeSecond1360 = Program(k1360);
const AfeProgram kAfeSecond1600 = Program(k1600);
const AfeProgram kAfeSecond2048 = Program(k2048);
const AfeProgram kAfeSecond2560 = Program(k2560);
const AfeProgram kAfeSecond2592 = Program(k2592);
const AfeProgram kAfeSecond2448Full = Program(k2448Full);
const AfeProgram kAfeSecond2448Binned = Program(k2448Binned);

}  // namespace vantrel
