// The CCD cameras' analogue front end (AFE): its start-up programs are data
// generated from the sensor's line timing. A program is a constexpr list of
// items: plain rows, runs of registers with one value, pauses, rows computed
// from the timing (line length LL, blanking HB, pulse position PP, vertical
// blanking VB, shortest frame FL) and the pattern groups; one routine expands
// it into the {register, value} rows the model sends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantrel {

// The five numbers a CCD program is built around, in pixel clocks and lines.
struct CcdTiming {
  uint32_t hb;  // clocks of a line outside the active pixels
  uint32_t ll;  // line length
  uint32_t pp;  // pulse position within the line
  uint32_t vb;  // lines of a frame (or field) outside the active ones
  uint32_t fl;  // shortest frame (or field) in lines
};

// Line timing by speed index 0 to 3: the fastest line at `fastest`, each step
// down one index `step` clocks longer (HB, LL and PP alike), high bit depth
// `highBitDepth` clocks longer still. Other indexes keep the timing as it is.
struct CcdSpeedTiming {
  CcdTiming fastest;
  uint8_t fastestIndex;
  uint32_t step;
  uint32_t highBitDepth;
};
// The timing of speed `speed` from `current` (returned unchanged for an
// index outside 0 to fastestIndex).
CcdTiming TimingAt(const CcdSpeedTiming& rule, const CcdTiming& current, uint16_t speed, bool highBitDepth);

// One row sent to the AFE: a 12-bit register and a 28-bit value; register
// 0xFFFF is a pause of `value` ms.
struct AfeRow {
  uint16_t reg;
  uint32_t value;
  bool operator==(const AfeRow& o) const { return reg == o.reg && value == o.value; }
};
constexpr uint16_t kAfePause = 0xFFFF;

// The front end's pattern registers hold two 13-bit positions: first | second << 13.
constexpr uint32_t kPositionScale = 8192;
constexpr uint32_t kUnusedPositions = 0x3FFFFFF;

enum class AfeOp : uint8_t {
  kRow,       // reg = value
  kRun,       // reg..last = value, one row per register
  kPause,     // value ms
  kFrameRow,  // reg = FL x 8192 + value
  kLineEnd,   // reg = LL + value
  kBlanking,  // reg = VB x 8192 + HB
  kSpeedRow,  // reg = value, or the speed's choice when the loader substitutes it
  kGroups,    // the pattern groups of the program
  kUnknown,   // `value` rows the program has in its place, not known here: never sent
  // reg = value at the speed index whose speed row is 0, else `last`
  kSpeedChoice,
  // reg = the chosen gain code, or value (the table's own)
  kGainMarker,
  // reg = value (the table's own); or, with frames chosen, reg = frames +
  // `last`, then reg + 1 = shutter << 12
  kFramesMarker,
};

struct AfeItem {
  AfeOp op;
  uint16_t reg;
  uint32_t value;
  uint16_t last;  // kRun: the last register
};
constexpr AfeItem Row(uint16_t reg, uint32_t value) { return {AfeOp::kRow, reg, value, 0}; }
constexpr AfeItem Run(uint16_t first, uint16_t last, uint32_t value) { return {AfeOp::kRun, first, value, last}; }
constexpr AfeItem Wait(uint32_t ms) { return {AfeOp::kPause, kAfePause, ms, 0}; }
constexpr AfeItem FrameRow(uint16_t reg, uint32_t low) { return {AfeOp::kFrameRow, reg, low, 0}; }
constexpr AfeItem LineEnd(uint16_t reg, uint32_t add) { return {AfeOp::kLineEnd, reg, add, 0}; }
constexpr AfeItem Blanking(uint16_t reg) { return {AfeOp::kBlanking, reg, 0, 0}; }
constexpr AfeItem SpeedRow(uint16_t reg, uint32_t value) { return {AfeOp::kSpeedRow, reg, value, 0}; }
constexpr AfeItem Groups() { return {AfeOp::kGroups, 0, 0, 0}; }
// Rows of a program given only in part: a camera with them runs only
// against the simulator.
constexpr AfeItem UnknownRows(uint32_t rows) { return {AfeOp::kUnknown, 0, rows, 0}; }
constexpr AfeItem SpeedChoice(uint16_t reg, uint16_t fast, uint16_t other) {
  return {AfeOp::kSpeedChoice, reg, fast, other};
}
constexpr AfeItem GainMarker(uint16_t reg, uint32_t table) { return {AfeOp::kGainMarker, reg, table, 0}; }
constexpr AfeItem FramesMarker(uint16_t reg, uint32_t table, uint16_t offset) {
  return {AfeOp::kFramesMarker, reg, table, offset};
}

// The pattern groups: `count` groups of twenty registers from `base`, group k
// with its own pair (s, t). Each group: b+0 = LL x 8192 + 3; b+1 = s; b+2 =
// t; b+4 = LL x 8192; b+6 = 1; b+10 = PP x 8192 + pulseLow; b+11, b+12 =
// unused positions; b+13 .. b+15 the three fixed rows; the rest 0.
struct PatternGroups {
  uint16_t base;
  uint8_t count;
  uint32_t s[5], t[5];
  uint32_t pulseLow;
  uint32_t tail[3];
  // One group's first row reaches another register (the sensor's board
  // wires it so): group `strayGroup` writes its first row to `strayRegister`.
  uint8_t strayGroup = 0xFF;
  uint16_t strayRegister = 0;
};

// A program: its items, its groups, and the rows a model puts in place of
// the program's own (matched by register, first match; a speed choice's
// replacement holds at every speed).
struct AfeProgram {
  const AfeItem* items;
  size_t count;
  const PatternGroups* groups;
};
struct AfeReplacement {
  uint16_t reg;
  uint32_t value;
};
struct AfeChoices {
  const AfeReplacement* rows = nullptr;
  size_t count = 0;
  // The value of the speed row, or -1 to send the program's own.
  int64_t speedRow = -1;
  // The low field of the groups' pulse rows, or -1 for the groups' own.
  int64_t pulseLow = -1;
  // kSpeedChoice rows: 1 at the speed index whose speed row is 0, 0 at the
  // others, -1 the first value.
  int8_t fastSpeed = -1;
  // The markers' values, or -1 for the tables' own.
  int64_t gainCode = -1;
  int64_t frames = -1;
  uint32_t shutter = 0;
};

// The rows a program without pattern groups stands for (a pause is a row).
template <size_t N>
constexpr size_t ItemRows(const AfeItem (&items)[N]) {
  size_t n = 0;
  for (const AfeItem& it : items)
    n += it.op == AfeOp::kRun ? it.last - it.reg + 1u : it.op == AfeOp::kUnknown ? it.value : 1u;
  return n;
}

// A program without pattern groups.
template <size_t N>
constexpr AfeProgram Plain(const AfeItem (&items)[N]) {
  return {items, N, nullptr};
}

// The rows of `program` for `timing`, in order, pauses included; rows not
// known are left out.
std::vector<AfeRow> ExpandAfe(const AfeProgram& program, const CcdTiming& timing, const AfeChoices& choices = {});

// The three sensors' programs.
extern const AfeProgram kAfe640;       // 640 x 480, progressive
extern const AfeProgram kAfeTwoField;  // 748 columns, two fields
extern const AfeProgram kAfe1360;      // 1360 x 1024, progressive

// Programs of the boards whose front end holds all the timing (no FPGA
// timing), known only in part: the 640 x 480 one in the setup-field form,
// and the 1360 x 1024 one in either form.
extern const AfeProgram kAfe640Split;            // 169 rows, setup-field form
extern const AfeProgram kAfe1360SplitStandard;   // 112 rows, setup-field form
extern const AfeProgram kAfe1360SplitAlternate;  // 189 rows, five-byte form
// The cooled 1360 x 1024 boards: the 112-row table with register 0x36 by
// speed; the 12 fps sensor's 108-row setup-field table (1810-clock line)
// and its 189-row five-byte one (1796-clock line).
extern const AfeProgram kAfe1360CooledStandard;  // 112 rows, setup-field form
extern const AfeProgram kAfe1360At12Standard;    // 108 rows, setup-field form
extern const AfeProgram kAfe1360At12Alternate;   // 189 rows, five-byte form
// The 2448 x 2040 board's two modes in either form: the full frame (its
// gain and exposure rows marked, so that a still can carry its own) and
// the 816 x 680 mode.
extern const AfeProgram kAfe2448FullAlternate;    // 247 rows
extern const AfeProgram kAfe2448FullStandard;     // 108 rows
extern const AfeProgram kAfe2448ThirdsAlternate;  // 367 rows
extern const AfeProgram kAfe2448ThirdsStandard;   // 171 rows

}  // namespace vantrel
