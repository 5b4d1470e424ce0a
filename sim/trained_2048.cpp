// The trained boards of the monochrome 2048-wide sensors (trained_2048.h),
// by what times the frame: the sensor's lines, or the I/O block's ticks.
//
// The second-revision board's sensor reads a frame of the rows the window's
// program gives (0x6200) and exposes for the lines of 0x7C00 (high) and
// 0x7600 (low); an exposure longer than the readout stretches the frame to
// it, and the boards of a fixed line add the blanking lines of 0x7800 sent
// with every exposure. A line lasts the clocks the board's kind names: the
// line extra of 0x8800 and 560 more, the whole line written to 0x8800, or a
// fixed line. The board clock, its doubling by version word and the line's
// kind are each model's, read from its description, as the board itself
// knows them without a register.
//
// The first-revision board counts a frame as the longer of 2048 lines and
// the exposure's lines (0x9E40 high, 0x9640 low), and the blanking lines of
// 0x9840, from its start on; its line is the one its description converts
// the exposure by.
//
// The cooled boards and the boards timed on their I/O block expose for the
// I/O block's ticks, then wait the rest of the frame its shutter register
// holds, and start no frame sooner than its frame period after the last;
// all three in ticks of the I/O unit's clock. The cooled boards hold the
// exposure and the period in 48 bits (0xEC05, 0xEC06, 0xEC10; 0xEC24,
// 0xEC0C, 0xEC25), except the older generation below version 0x400 of the
// model that has two, which holds the exposure alone; the others hold them
// in 32 (0xEC05, 0xEC06; 0xEC24, 0xEC25). The rest is 32 bits in 0xEC30 and
// 0xEC31. The board whose converters are trained at every switch of format
// holds them in 48 bits too, its period and rest both the frame's lines
// past the exposure. The board of the 2048 x 2046 sensor holds no rest: its
// frame period's 32 bits are the readout that follows each exposure.
//
// Two other boards of the I/O-line family are timed on their I/O block
// alike, in 48 bits. MTR3CMOS26210KMA's, whose link is trained at every
// start too, gives it with every exposure the exposure's ticks and, as both
// its period and its rest, the ticks of the frame its sensor reads past the
// exposure. ATR3CMOS00560KMA's is given the exposure's ticks alone: the
// model writes it no period or rest, so its frame lasts the exposure.
// U3CMOS42930KMA's trained board of the 7904 x 5432 sensor holds, as the
// 2048 x 2046 sensor's does, the exposure and the readout that follows it
// in 32 bits each.
#include "trained_2048.h"

#include <algorithm>
#include <initializer_list>

#include "device.h"
#include "models/boards/io_board.h"
#include "models/common/cooled_2048_trained_desc.h"
#include "models/common/first_revision_board_desc.h"
#include "models/common/trained_board_desc.h"
#include "models/group04/atr3cmos00560kma.h"
#include "models/group04/atr3cmos04190kma.h"
#include "models/group04/atr3cmos04190kmb.h"
#include "models/group04/mtr3cmos26210kma.h"
#include "models/group06/mtr3cmos04190kma.h"
#include "models/group06/mtr3cmos04190kma_r2.h"
#include "models/group06/mtr3cmos04190kma_r3.h"
#include "models/group06/mtr3cmos04190kmb.h"
#include "models/group06/mtr3cmos04190kmc.h"
#include "models/group06/mtr3cmos04190kmd.h"
#include "models/group06/mtr3cmos04190kmd_r2.h"
#include "models/group06/mtr3cmos04190kme.h"
#include "models/group12/atr3cmos04190kmc.h"
#include "models/group12/atr3cmos04190kmd.h"
#include "models/group12/atr3cmos04190kme.h"
#include "models/group13/atr3cmos04190kmf.h"
#include "models/group15/itcmos04190kmb.h"
#include "models/group15/itcmos04190kmc.h"
#include "models/group15/itcmos04190kmd.h"
#include "models/group16/atr3cmos04190kmg.h"
#include "models/group16/atr3cmos04190kmh.h"
#include "models/group16/atr3cmos04190kmi.h"
#include "models/group17/u3cmos04190kma.h"
#include "models/group17/u3cmos42930kma.h"

namespace vsim {
namespace {

namespace tb = vantrel::trainedboard;
namespace fr = vantrel::firstrevision;
namespace io = vantrel::ioboard;
using vantrel::FirstRevisionBoardDesc;
using vantrel::TrainedBoardDesc;
using vantrel::modelrows::Model;

// What times a board's frames.
enum class Timing : uint8_t {
  kLines,     // its sensor's lines (the description's clock and line)
  kFirst,     // the first revision's lines
  kIoWide,    // its I/O block, in 48 bits (of a model of two generations from version 0x400 on)
  kIoNarrow,  // its I/O block, in 32 bits
  kReadout,   // its I/O block's exposure, then the readout in its frame period
};
constexpr uint16_t kOlderBelow = 0x400;
constexpr uint16_t kExposureLowest = 0xEC10;

struct Board {
  uint16_t products[2];
  Timing timing;
  const TrainedBoardDesc* desc;         // the line-timed boards'
  const FirstRevisionBoardDesc* first;  // the first revision's
  bool generations;                     // the I/O-timed board has an older generation below version 0x400
};

constexpr Board Of(const Model& entry, Timing timing, const TrainedBoardDesc* desc = nullptr) {
  return {{entry.Row(false).pid[0], entry.Row(true).pid[0]}, timing, desc, nullptr, false};
}
constexpr Board Of(const Model& entry, const FirstRevisionBoardDesc& first) {
  return {{entry.Row(false).pid[0], entry.Row(true).pid[0]}, Timing::kFirst, nullptr, &first, false};
}
constexpr Board Of(const Model& entry, const vantrel::Cooled2048Desc& cooled) {
  return {{entry.Row(false).pid[0], entry.Row(true).pid[0]}, Timing::kIoWide, nullptr, nullptr, cooled.generations};
}

namespace g4 = vantrel::group04;
namespace g6 = vantrel::group06;
namespace g12 = vantrel::group12;
namespace g13 = vantrel::group13;
namespace g15 = vantrel::group15;
namespace g16 = vantrel::group16;
namespace g17 = vantrel::group17;
constexpr Board kBoards[] = {
    Of(g6::mtr3cmos04190kma::kEntry, g6::mtr3cmos04190kma::kBoard),
    Of(g6::mtr3cmos04190kmd::kEntry, g6::mtr3cmos04190kmd::kBoard),
    Of(g6::mtr3cmos04190kmar2::kEntry, Timing::kLines, &g6::mtr3cmos04190kmar2::kBoard),
    Of(g6::mtr3cmos04190kmar3::kEntry, Timing::kLines, &g6::mtr3cmos04190kmar3::kBoard),
    Of(g6::mtr3cmos04190kmb::kEntry, Timing::kLines, &g6::mtr3cmos04190kmb::kBoard),
    Of(g6::mtr3cmos04190kmc::kEntry, Timing::kLines, &g6::mtr3cmos04190kmc::kBoard),
    Of(g6::mtr3cmos04190kmdr2::kEntry, Timing::kLines, &g6::mtr3cmos04190kmdr2::kBoard),
    Of(g6::mtr3cmos04190kme::kEntry, Timing::kLines, &g6::mtr3cmos04190kme::kBoard),
    Of(g12::atr3cmos04190kmc::kEntry, g12::atr3cmos04190kmc::kBoard),
    Of(g12::atr3cmos04190kmd::kEntry, g12::atr3cmos04190kmd::kBoard),
    Of(g12::atr3cmos04190kme::kEntry, g12::atr3cmos04190kme::kBoard),
    Of(g16::atr3cmos04190kmg::kEntry, g16::atr3cmos04190kmg::kBoard),
    Of(g16::atr3cmos04190kmh::kEntry, g16::atr3cmos04190kmh::kBoard),
    Of(g16::atr3cmos04190kmi::kEntry, g16::atr3cmos04190kmi::kBoard),
    Of(g15::itcmos04190kmd::kEntry, Timing::kIoWide),
    Of(g4::atr3cmos04190kma::kEntry, Timing::kIoWide),
    Of(g4::atr3cmos04190kmb::kEntry, Timing::kIoWide),
    Of(g13::atr3cmos04190kmf::kEntry, Timing::kIoWide),
    Of(g4::mtr3cmos26210kma::kEntry, Timing::kIoWide),
    Of(g4::atr3cmos00560kma::kEntry, Timing::kIoWide),
    Of(g15::itcmos04190kmb::kEntry, Timing::kIoNarrow),
    Of(g15::itcmos04190kmc::kEntry, Timing::kIoNarrow),
    Of(g17::u3cmos04190kma::kEntry, Timing::kReadout),
    Of(g17::u3cmos42930kma::kEntry, Timing::kReadout),
};

const Board* BoardOf(uint16_t product) {
  for (const Board& b : kBoards)
    if (b.products[0] == product || b.products[1] == product) return &b;
  return nullptr;
}

uint64_t Words(const Device& d, std::initializer_list<uint16_t> regs) {
  uint64_t v = 0;
  for (uint16_t r : regs) v = v << 16 | d.registers[r];
  return v;
}

// The board clocks of a line of this board.
uint64_t LineClocks(const Device& d, const TrainedBoardDesc& b) {
  switch (b.lineRule) {
    case tb::LineRule::kExtra:
      return uint64_t{d.registers[tb::kLineExtra]} + tb::kLineBase;
    case tb::LineRule::kWholeLine:
      return d.registers[tb::kLineExtra];
    case tb::LineRule::kFixedLine:
      return b.lineBase;
  }
  return 0;
}

SensorTimes LinesTimes(const Device& d, const TrainedBoardDesc& b) {
  const uint64_t exposure = Words(d, {tb::kLinesHigh, tb::kLinesLow});
  const uint64_t line = LineClocks(d, b);
  if (!exposure || !line) return {};
  const uint16_t version = d.config.boardVersion;
  const bool fast = b.fastTo && version >= b.fastFrom && version <= b.fastTo;
  const double clockMHz = fast ? 2 * b.clockMHz : b.clockMHz;
  const uint64_t blanking = b.lineRule == tb::LineRule::kFixedLine ? d.registers[tb::kBlanking] : 0;
  const uint64_t lines = std::max<uint64_t>(d.registers[tb::kFrameRows], exposure) + blanking;
  return {static_cast<uint64_t>(double(lines * line) / clockMHz), LinesUs(exposure, line, clockMHz * 1000)};
}

// The exposure's lines are (t x mul + add) / div: a line of div / mul us.
SensorTimes FirstRevisionTimes(const Device& d, const FirstRevisionBoardDesc& b) {
  if (!b.lines.mul) return {};
  const uint64_t exposure = Words(d, {fr::kLinesHigh, fr::kLinesLow});
  const uint64_t lines = std::max<uint64_t>(fr::kFrameLines, exposure) + d.registers[fr::kBlanking];
  return {lines * b.lines.div / b.lines.mul, static_cast<double>(exposure) * b.lines.div / b.lines.mul};
}

// The exposure's ticks, then the frame's readout in the frame period's.
SensorTimes ReadoutTimes(const Device& d) {
  const uint32_t kHz = d.config.ioClockKHz;
  const uint64_t exposure = Words(d, {io::kExposureHigh, io::kExposureLow});
  if (!kHz || !exposure) return {};
  return {(exposure + Words(d, {io::kFramePeriodHigh, io::kFramePeriodLow})) * 1000u / kHz, LinesUs(exposure, 1, kHz)};
}

SensorTimes IoTimes(const Device& d, bool wide) {
  const uint32_t kHz = d.config.ioClockKHz;
  if (!kHz) return {};
  const uint64_t exposure = wide ? Words(d, {io::kExposureHigh, io::kExposureLow, kExposureLowest})
                                 : Words(d, {io::kExposureHigh, io::kExposureLow});
  const uint64_t period = wide ? Words(d, {io::kFramePeriodHigh, io::kFramePeriodHighLater, io::kFramePeriodLow})
                               : Words(d, {io::kFramePeriodHigh, io::kFramePeriodLow});
  const uint64_t rest = Words(d, {io::kShutterHigh, io::kShutterLow});
  if (!exposure) return {};
  return {std::max(period, exposure + rest) * 1000u / kHz, LinesUs(exposure, 1, kHz)};
}

}  // namespace

SensorTimes Trained2048Times(const Device& d) {
  const VsimConfig& c = d.config;
  const Board* b = c.unpaced ? nullptr : BoardOf(c.product);
  if (!b) return {};
  switch (b->timing) {
    case Timing::kLines:
      return LinesTimes(d, *b->desc);
    case Timing::kFirst:
      return FirstRevisionTimes(d, *b->first);
    case Timing::kIoWide:
      // The older generation holds the exposure alone, in 32 bits.
      return !b->generations || c.versionWord >= kOlderBelow ? IoTimes(d, true) : SensorTimes{};
    case Timing::kIoNarrow:
      return IoTimes(d, false);
    case Timing::kReadout:
      return ReadoutTimes(d);
  }
  return {};
}

}  // namespace vsim
