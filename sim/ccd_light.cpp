// The exposure and the gain of a CCD board, decoded from what the model
// wrote to its FPGA and its front end, by the rules of the model's own
// description (read here in constant expressions, so that no camera code
// comes along): on the FPGA-timed boards the frame's lines less the front
// end's sweep, each of the line's clocks (the last line's tail too where the
// exposure counts single clocks); on the boards whose front end holds the
// whole timing, its whole frames and the shutter line of the last; the
// pixel clock by the speed the front end's speed row or the FPGA's line
// tells. On those boards the frame time too: the front end's frame period
// at that speed, once for each period the exposure spans (its whole frames
// and the last), and no shorter than the periods its fields take to read.
#include <algorithm>
#include <cmath>
#include <map>

#include "ccd.h"
#include "device.h"
#include "models/group01/exccd00300kma.h"
#include "models/group01/exccd00300kmc.h"
#include "models/group01/exccd00430kma.h"
#include "models/group01/exccd00430kpa.h"
#include "models/group01/exccd00430kpc.h"
#include "models/group01/exccd01400kpa.h"
#include "models/group20/exccd00300kmd.h"
#include "models/group20/exccd00430kmc.h"
#include "models/group20/exccd00430kmd.h"
#include "models/group20/exccd00430kpd.h"
#include "models/group20/exccd00430kpe.h"
#include "models/group20/exccd01400kma.h"
#include "models/group20/exccd01400kmb.h"
#include "models/group20/exccd01400kmc.h"
#include "models/group20/exccd01400kmd.h"
#include "models/group20/exccd01400kpb.h"
#include "models/group20/exccd01400kpc.h"
#include "models/group20/exccd01400kpd.h"
#include "models/group20/exccd01400kpe.h"
#include "models/group20/exccd05000kpa.h"
#include "models/group21/exccd00800kpa.h"
#include "models/group21/exccd01400kme.h"
#include "models/group21/exccd01400kmf.h"
#include "models/group21/exccd01400kmg.h"
#include "models/group21/exccd01400kpf.h"
#include "models/group21/exccd01400kpg.h"
#include "models/group21/exccd01400kph.h"
#include "models/group21/exccd02000kpa.h"
#include "models/group21/exccd02000kpb.h"
#include "models/group21/exccd03100kpa.h"
#include "models/group21/exccd03100kpb.h"
#include "models/group21/exccd05000kma.h"
#include "models/group21/exccd05000kpb.h"
#include "models/group21/exccd05000kpc.h"
#include "models/group21/exccd05000kpe.h"
#include "models/group21/exccd05000kpf.h"
#include "models/group21/exccd05100kpa.h"
#include "models/group21/exccd05100kpb.h"

namespace vsim {
namespace {

namespace v = vantrel;
namespace reg = vantrel::ccdreg;

// How the board holds the exposure.
enum class Rule : uint8_t {
  kFrameLines,  // the FPGA's frame less the sweep, in lines
  kClocks,      // the same, and the last line's clocks up to its tail
  kSplit,       // the front end's whole frames and the shutter line of the last
  kModes,       // the same, in the frame of the sensor's mode
};

// A frame split (the model's CcdSplit): frames of `frameClocks`, the shutter
// line counted in lines of `line` clocks after `offset`, back from `lastLine`.
struct Split {
  uint32_t frameClocks, offset, line, lastLine;
};

struct CcdLightDesc {
  uint16_t product;
  Rule rule;
  double slowMHz, fastMHz;  // the pixel clock at speed index 0, at the others
  int8_t speedRowZeroAt;    // the speed index whose speed row is 0; -1: the line tells it
  // The speeds' line rule: the fastest line at index `fastestIndex`, each
  // index down `step` clocks longer, `highBitDepth` longer with wide samples.
  bool speeds;
  uint32_t fastestLine, step, highBitDepth;
  uint8_t fastestIndex;
  uint32_t exposureLine;    // the clocks an exposure line counts; 0: the FPGA's line
  uint32_t exposureOffset;  // kClocks: clocks taken off the exposure
  Split split[2];           // in the setup-field form, in the five-byte form
  // kModes: the frame lines of either mode in either form, the line's clocks
  // in either form.
  uint32_t modeLines[2][2];
  uint32_t lineClocks[2];
  uint16_t gainK;      // 100 % gain is K / 100 times
  bool frontEndTimed;  // the front end's program holds the whole timing
  uint8_t fields;      // the interlaced fields a frame is read out as (1: progressive)
};

constexpr Split SplitOf(const v::CcdSplit& s) { return {s.frameClocks, s.offset, s.line, s.lastLine}; }

constexpr CcdLightDesc Of(uint16_t product, const v::CcdSensor& s) {
  CcdLightDesc d{};
  d.product = product;
  d.rule = s.exposure == v::CcdExposure::kSplit    ? Rule::kSplit
           : s.exposure == v::CcdExposure::kClocks ? Rule::kClocks
                                                   : Rule::kFrameLines;
  d.slowMHz = s.slowClockMHz;
  d.fastMHz = s.fastClockMHz;
  d.speedRowZeroAt = s.speedRowZeroAt;
  if (s.speeds) {
    d.speeds = true;
    d.fastestLine = s.speeds->fastest.ll;
    d.step = s.speeds->step;
    d.highBitDepth = s.speeds->highBitDepth;
    d.fastestIndex = s.speeds->fastestIndex;
  }
  d.exposureLine = s.exposureLine;
  d.exposureOffset = s.exposureOffset;
  d.split[0] = SplitOf(s.split[0]);
  d.split[1] = SplitOf(s.split[1]);
  d.gainK = s.gainK;
  d.frontEndTimed = !s.fpgaTiming;
  d.fields = s.frame == v::CcdFrame::kFields && s.fields.count ? s.fields.count : 1;
  return d;
}
constexpr CcdLightDesc Of(uint16_t product, const v::CcdModesSensor& m) {
  CcdLightDesc d = Of(product, m.board);
  d.rule = Rule::kModes;
  for (int mode = 0; mode < 2; ++mode)
    for (int form = 0; form < 2; ++form) d.modeLines[mode][form] = m.modes[mode].lines[form];
  d.lineClocks[0] = m.lineClocks[0];
  d.lineClocks[1] = m.lineClocks[1];
  return d;
}
constexpr CcdLightDesc Of(uint16_t product, const v::CcdTimedModesSensor& m) { return Of(product, m.board); }

template <const v::modelrows::Model& kEntry, typename Desc>
constexpr CcdLightDesc Entry(const Desc& desc) {
  return Of(kEntry.Row(false).pid[0], desc);
}

namespace g01 = vantrel::group01;
namespace g20 = vantrel::group20;
namespace g21 = vantrel::group21;

constexpr CcdLightDesc kBoards[] = {
    Entry<g01::exccd00300kma::kEntry>(g01::exccd00300kma::kExccd00300kma),
    Entry<g01::exccd00300kma::kEntryKmb>(g01::exccd00300kma::kExccd00300kmb),
    Entry<g01::exccd00300kmc::kEntry>(g01::exccd00300kmc::kExccd00300kmc),
    Entry<g01::exccd00300kmc::kEntryKpa>(g01::exccd00300kmc::kExccd00300kmc),
    Entry<g01::exccd00430kma::kEntry>(g01::exccd00430kma::kExccd00430kma),
    Entry<g01::exccd00430kma::kEntryKmb>(g01::exccd00430kma::kExccd00430kmb),
    Entry<g01::exccd00430kpa::kEntry>(g01::exccd00430kpa::kExccd00430kpa),
    Entry<g01::exccd00430kpa::kEntryKpb>(g01::exccd00430kpa::kExccd00430kpa),
    Entry<g01::exccd00430kpc::kEntry>(g01::exccd00430kpc::kExccd00430kpc),
    Entry<g01::exccd01400kpa::kEntry>(g01::exccd01400kpa::kExccd01400kpa),
    Entry<g20::exccd00300kmd::kEntry>(g20::exccd00300kmd::kSensor),
    Entry<g20::exccd00430kmc::kEntry>(g20::exccd00430kmc::kSensor),
    Entry<g20::exccd00430kmd::kEntry>(g20::exccd00430kmd::kSensor),
    Entry<g20::exccd00430kpd::kEntry>(g20::exccd00430kpd::kSensor),
    Entry<g20::exccd00430kpe::kEntry>(g20::exccd00430kpe::kSensor),
    Entry<g20::exccd01400kma::kEntry>(g20::exccd01400kma::kSensor),
    Entry<g20::exccd01400kmb::kEntry>(g20::exccd01400kmb::kSensor),
    Entry<g20::exccd01400kmc::kEntry>(g20::exccd01400kmc::kSensor),
    Entry<g20::exccd01400kmd::kEntry>(g20::exccd01400kmd::kSensor),
    Entry<g20::exccd01400kpb::kEntry>(g20::exccd01400kpb::kSensor),
    Entry<g20::exccd01400kpc::kEntry>(g20::exccd01400kpc::kSensor),
    Entry<g20::exccd01400kpd::kEntry>(g20::exccd01400kpd::kSensor),
    Entry<g20::exccd01400kpe::kEntry>(g20::exccd01400kpe::kSensor),
    Entry<g20::exccd05000kpa::kEntry>(g20::exccd05000kpa::kSensor),
    Entry<g21::exccd00800kpa::kEntry>(g21::exccd00800kpa::kSensor),
    Entry<g21::exccd01400kme::kEntry>(g21::exccd01400kme::kSensor),
    Entry<g21::exccd01400kmf::kEntry>(g21::exccd01400kmf::kSensor),
    Entry<g21::exccd01400kmg::kEntry>(g21::exccd01400kmg::kSensor),
    Entry<g21::exccd01400kpf::kEntry>(g21::exccd01400kpf::kSensor),
    Entry<g21::exccd01400kpg::kEntry>(g21::exccd01400kpg::kSensor),
    Entry<g21::exccd01400kph::kEntry>(g21::exccd01400kph::kSensor),
    Entry<g21::exccd02000kpa::kEntry>(g21::exccd02000kpa::kSensor),
    Entry<g21::exccd02000kpb::kEntry>(g21::exccd02000kpb::kSensor),
    Entry<g21::exccd03100kpa::kEntry>(g21::exccd03100kpa::kSensor),
    Entry<g21::exccd03100kpb::kEntry>(g21::exccd03100kpb::kSensor),
    Entry<g21::exccd05000kma::kEntry>(g21::exccd05000kma::kSensor),
    Entry<g21::exccd05000kpb::kEntry>(g21::exccd05000kpb::kSensor),
    Entry<g21::exccd05000kpc::kEntry>(g21::exccd05000kpc::kSensor),
    Entry<g21::exccd05000kpe::kEntry>(g21::exccd05000kpe::kSensor),
    Entry<g21::exccd05000kpf::kEntry>(g21::exccd05000kpf::kSensor),
    Entry<g21::exccd05100kpa::kEntry>(g21::exccd05100kpa::kSensor),
    Entry<g21::exccd05100kpb::kEntry>(g21::exccd05100kpb::kSensor),
};

const CcdLightDesc* Find(uint16_t product) {
  for (const CcdLightDesc& b : kBoards)
    if (b.product == product) return &b;
  return nullptr;
}

// The front end's speed row.
constexpr uint16_t kSpeedRow = 0x030;

// A front-end register of the form, or `otherwise` before the model wrote it.
uint32_t Afe(const CcdState& s, bool fiveByte, uint16_t r, uint32_t otherwise = 0) {
  const std::map<uint16_t, uint32_t>& regs = s.afe[fiveByte ? 1 : 0];
  const auto it = regs.find(r);
  return it == regs.end() ? otherwise : it->second;
}

// The speed index the board runs: its speed row names one index of two (0
// at `speedRowZeroAt`); a board with speeds tells it by its line's length;
// else (or before either was written) the fastest.
uint32_t SpeedOf(const Device& d, const CcdLightDesc& b, bool fiveByte) {
  if (b.speedRowZeroAt >= 0) {
    const uint32_t row = Afe(d.ccd, fiveByte, kSpeedRow, 0);
    const uint32_t at = static_cast<uint32_t>(b.speedRowZeroAt);
    return row == 0 ? at : (at ? 0 : 1);
  }
  if (b.speeds && b.step) {
    const uint32_t wide = d.fpga[reg::kHighBitDepth] ? b.highBitDepth : 0;
    const uint32_t line = d.fpga[reg::kLine];
    if (line >= b.fastestLine + wide) {
      const uint32_t down = (line - b.fastestLine - wide) / b.step;
      return down < b.fastestIndex ? b.fastestIndex - down : 0;
    }
  }
  return 1;
}

// The whole frames the front end counts before the last one (the five-byte
// form counts them from 0x1000).
uint32_t WholeFrames(const CcdState& s, bool fiveByte) {
  if (!fiveByte) return Afe(s, false, reg::kAfeFramesStandard);
  const uint32_t counted = Afe(s, true, reg::kAfeFrames, reg::kAfeFramesOffset);
  return counted > reg::kAfeFramesOffset ? counted - reg::kAfeFramesOffset : 0;
}

// The front end's frame period at `speed`, in microseconds: the mode's lines
// of its line clocks at the slow clock (halved at index 1); the split's
// frame, the short period at index 1 and twice it elsewhere; a split
// without frames, the lines its shutter line counts in at the fast clock
// (twice their clocks at index 0). 0 where the form has no split.
double PeriodUs(const Device& d, const CcdLightDesc& b, bool fiveByte, uint32_t speed) {
  if (b.rule == Rule::kModes) {
    const uint32_t lines = b.modeLines[d.ccd.thirdRows ? 1 : 0][fiveByte ? 1 : 0],
                   clocks = b.lineClocks[fiveByte ? 1 : 0];
    return lines * (clocks / b.slowMHz / (speed == 1 ? 2 : 1));
  }
  const Split& s = b.split[fiveByte ? 1 : 0];
  if (!s.line) return 0;
  if (!s.frameClocks) return s.lastLine * double(s.line) * (speed ? 1 : 2) / b.fastMHz;
  return s.frameClocks / (speed == 1 ? b.fastMHz : b.slowMHz);
}

}  // namespace

uint64_t CcdAfeFrameUs(const Device& d) {
  const CcdLightDesc* b = d.config.ccdFamily ? Find(d.config.product) : nullptr;
  if (!b || !b->frontEndTimed || (d.ccd.afe[0].empty() && d.ccd.afe[1].empty())) return 0;
  const bool five = d.ccd.fiveByteLast;
  const uint32_t speed = SpeedOf(d, *b, five);
  // An exposure of whole frames and a shutter line in the last spans one
  // period more than its whole frames; a shutter line alone, one period.
  // The sensor exposes the next frame while its fields are read out.
  const bool counted = b->rule == Rule::kModes || b->split[five ? 1 : 0].frameClocks;
  const uint64_t exposed = counted ? uint64_t{WholeFrames(d.ccd, five)} + 1 : 1;
  return static_cast<uint64_t>(PeriodUs(d, *b, five, speed) * double(std::max<uint64_t>(exposed, b->fields)));
}

void CcdNoteAfe(Device& d, bool fiveByte, uint16_t r, uint32_t value) {
  d.ccd.afe[fiveByte ? 1 : 0][r] = value;
  d.ccd.fiveByteLast = fiveByte;
}

bool CcdLight(const Device& d, double* exposureUs, double* gainPercent) {
  const CcdLightDesc* b = d.config.ccdFamily ? Find(d.config.product) : nullptr;
  if (!b) return false;
  const bool five = d.ccd.fiveByteLast;
  const uint32_t speed = SpeedOf(d, *b, five);
  const double f = speed ? b->fastMHz : b->slowMHz;
  if (f <= 0) return false;
  double us = 0;
  switch (b->rule) {
    case Rule::kFrameLines:
    case Rule::kClocks: {
      // The sweep starts the exposure that many lines into the frame.
      const uint32_t frame = uint32_t{d.fpga[reg::kFrameHigh]} << 16 | d.fpga[reg::kFrameLow];
      const uint32_t sweep = Afe(d.ccd, true, reg::kAfeSweep) >> 12;
      const uint32_t line = b->exposureLine ? b->exposureLine : d.fpga[reg::kLine];
      if (!line || frame <= sweep) return false;
      double clocks = double(frame - sweep) * line;
      if (b->rule == Rule::kClocks) {
        // The tail register holds the last line's clocks outside the
        // exposure as tail x 8193 - 18.
        const uint32_t tail = (Afe(d.ccd, true, reg::kAfeTail) + 18) / 8193;
        clocks += (tail < line ? line - tail : 0) + double(b->exposureOffset);
      }
      us = clocks / f;
      break;
    }
    case Rule::kSplit:
    case Rule::kModes: {
      const uint32_t frames = WholeFrames(d.ccd, five);
      const uint32_t shutter = Afe(d.ccd, five, five ? reg::kAfeSweep : reg::kAfeShutterStandard) >> 12;
      const double period = PeriodUs(d, *b, five, speed);
      if (b->rule == Rule::kModes) {
        // Whole frames of the mode, the shutter's lines of the same clocks
        // at the fast clock (twice them at index 0), counted back from the
        // frame's last line.
        const uint32_t lines = b->modeLines[d.ccd.thirdRows ? 1 : 0][five ? 1 : 0],
                       clocks = b->lineClocks[five ? 1 : 0];
        const uint32_t exposed = lines > shutter + 1 ? lines - shutter - 1 : 0;
        us = frames * period + exposed * double(clocks) * (speed ? 1 : 2) / b->fastMHz;
        break;
      }
      const Split& s = b->split[five ? 1 : 0];
      if (!s.line) return false;
      const uint32_t lines = s.lastLine > shutter ? s.lastLine - shutter : 0;
      if (!s.frameClocks) {
        // A shutter line alone: lines of the fast clock (twice them at index 0).
        us = lines * double(s.line) * (speed ? 1 : 2) / b->fastMHz;
        break;
      }
      // Whole frames, and the shutter line's lines after the offset.
      us = frames * period + (s.offset + double(lines) * s.line) / f;
      break;
    }
  }
  if (us <= 0) return false;
  *exposureUs = us;
  // The gain code counts 1/28.5 dB from 6 dB of the gain times K / 100.
  const uint32_t code =
      five ? Afe(d.ccd, true, reg::kAfeGain, 0xFFFFFFFFu) : Afe(d.ccd, false, reg::kAfeGainStandard, 0xFFFFFFFFu);
  if (code == 0xFFFFFFFFu || !b->gainK) {
    *gainPercent = d.config.liveGainPercent;  // none written: the chart's own
  } else {
    *gainPercent = std::pow(10.0, (double(code) / 28.5 + 6.0) / 20.0) * 100.0 * 100.0 / b->gainK;
  }
  return true;
}

}  // namespace vsim
