// The raw-frame stage order: corrections on the mosaic, demosaic, then the
// colour stages in bands over the worker threads, the AE-rectangle marker,
// then the output stages.
// Stages whose switch, table or buffer is absent are skipped.
#include "pipeline/core/process_raw.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <utility>
#include <vector>

#include "base/dllcfg.h"
#include "pipeline/calib/correction.h"
#include "pipeline/core/geometry.h"
#include "pipeline/core/histogram.h"
#include "pipeline/core/stages.h"
#include "pipeline/filters/dynamic_defect.h"
#include "pipeline/filters/usm.h"
#include "pipeline/isp/ae_marker.h"
#include "pipeline/isp/balance.h"
#include "pipeline/kernels/color_output.h"
#include "pipeline/kernels/colour_fused.h"
#include "pipeline/kernels/demosaic_frame.h"
#include "pipeline/kernels/sample_ops.h"

namespace vantrel::pl {
namespace {

template <typename T>
struct RawFrame {
  T* in;
  T* work;  // the colour image the demosaic writes
  int w, h;
  uint8_t pattern;
  bool roi, still;
};

template <typename T>
void Hook(Pipeline<T>* p, const RawFrame<T>& f, uint8_t stage) {
  if (p->hooks.stage) p->hooks.stage(stage, f.still, kFourccYyyy, f.w, f.h, f.in, p->pixelFormat, p->hooks.stageCtx);
}

// The arithmetic form of a 16-bit mosaic table, or none. CalcWBGainLut
// limits its products to the depth's maximum and leaves the entries above
// it as they were (a new pipeline's identity, another depth's products), so
// the limit that holds over more entries is the one taken.
template <typename T>
BayerForm MosaicForm(const Pipeline<T>* p, const T* table, uint16_t offset, double factor) {
  BayerForm best;
  for (const uint32_t max : {p->SampleMax(), 0xFFFFu}) {
    BayerForm form;
    form.offset = offset;
    form.factor = factor;
    form.max = uint16_t(max);
    CheckBayerForm(SimdFor(p->simd), table, form);
    if (form.agrees > best.agrees) best = form;
    if (best.agrees > 0xFFFF) break;
  }
  // A form that leaves samples of the depth to the tables saves nothing.
  if (best.agrees <= p->SampleMax()) best.agrees = 0;
  return best;
}

// Black level, white-balance tables and the raw table each map a site by its
// colour alone, so one table per colour does all three: the R, G, B tables
// of kTableSize entries, or null when no stage is on.
template <typename T>
const T* MosaicTables(Pipeline<T>* p) {
  const PipelineSettings& s = p->settings;
  const bool anyBlack = s.blackOffsets[0] || s.blackOffsets[1] || s.blackOffsets[2];
  const bool black = !p->ispSubtractsBlack && anyBlack;
  const bool isp = p->model && p->model->isp();
  const bool wb = Cfg().PipelineWB && !isp && p->wbActive;
  const T* raw = nullptr;
  if constexpr (sizeof(T) == 1)
    raw = p->rawTable8;
  else
    raw = p->rawTable16;
  if (!(s.stageMask & kStageLinear)) raw = nullptr;
  if (!black && !wb && !raw) return nullptr;
  constexpr size_t n = Pipeline<T>::kTableSize;
  const uint32_t mask = sizeof(T) == 1 ? 0xFF : 0xFFFF, last = p->TableLast();
  std::vector<T>& tables = p->mosaicTables;
  tables.resize(3 * n);
  // The white-balance factors as PL_UpdateWBGain and CalcWBGainLut take
  // them, for the arithmetic form of the 16-bit tables; whatever the tables
  // hold (stale gains, a raw table that is not the identity), CheckBayerForm
  // keeps the form only as far as it agrees with them.
  const int prod[3] = {p->wbGains[0] * p->initialWbGains[0], p->wbGains[1] * p->initialWbGains[1],
                       p->wbGains[2] * p->initialWbGains[2]};
  const int least = std::min({prod[0], prod[1], prod[2]});
  for (int c = 0; c < 3; ++c) {
    const uint32_t offset = black ? s.blackOffsets[c] & mask : 0;
    const LutRef<T> wbTable{p->wbTable[c].data(), last}, rawTable{raw, last};
    T* t = tables.data() + size_t(c) * n;
    for (uint32_t v = 0; v < n; ++v) {
      T x = v > offset ? T(v - offset) : T(0);
      if (wb) x = wbTable(x);
      if (raw) x = rawTable(x);
      t[v] = x;
    }
    if constexpr (sizeof(T) == 2) {
      p->mosaicForms[c] = MosaicForm(p, t, uint16_t(offset), wb && least > 0 ? double(prod[c]) / least : 1.0);
    } else {
      // A table of black level alone (white balance at unit gains, the raw
      // table the identity) maps as a subtraction.
      p->mosaicForms[c] = BayerForm{};
      p->mosaicForms[c].offset = uint16_t(offset);
      CheckBayerForm8(t, p->mosaicForms[c]);
    }
  }
  return tables.data();
}

// Raw rows [first, first + rows) through the tables of MosaicTables.
template <typename T>
void MosaicRows(const Pipeline<T>* p, const RawFrame<T>& f, const T* tables, int first, int rows) {
  if (rows <= 0) return;
  constexpr size_t n = Pipeline<T>::kTableSize;
  const T* const rgb[3] = {tables, tables + n, tables + 2 * n};
  ApplyBayerTablesAt(SimdFor(p->simd), f.in + size_t(first) * f.w, f.w, rows, f.pattern, uint32_t(first), rgb,
                     p->mosaicForms);
}

// The mosaic tables in a banded pass of their own.
template <typename T>
void MosaicStages(Pipeline<T>* p, const RawFrame<T>& f, const T* tables) {
  p->workers.Run(uint32_t(f.h),
                 [&](unsigned, uint32_t first, uint32_t rows) { MosaicRows(p, f, tables, int(first), int(rows)); });
}

// The image rows [first, last) of output rows [first, first + rows).
struct ImageRows {
  int first, last;
};
template <typename T>
ImageRows ImageRowsOf(const RawFrame<T>& f, bool topDown, uint32_t first, uint32_t rows) {
  const int a = topDown ? int(first) : f.h - int(first + rows);
  return {a, a + int(rows)};
}

// A block of output rows reads the raw rows up to two past each end of it;
// a band's own first and last two image rows are the only ones a
// neighbouring band reads. So those are mapped first, on the calling thread
// (a few rows, where waking the workers once more would cost more), and the
// rest of a band's rows only as its blocks reach them, while they are
// cached: every row goes through the tables once, as in the pass of their
// own.
template <typename T>
void MosaicBandEnds(Pipeline<T>* p, const RawFrame<T>& f, const T* tables, bool topDown) {
  for (unsigned k = 0; k <= p->workers.count(); ++k) {
    uint32_t first = 0, rows = 0;
    p->workers.BandOf(uint32_t(f.h), k, first, rows);
    const ImageRows band = ImageRowsOf(f, topDown, first, rows);
    const int head = std::min(band.first + 2, band.last), tail = std::max(head, band.last - 2);
    MosaicRows(p, f, tables, band.first, head - band.first);
    MosaicRows(p, f, tables, tail, band.last - tail);
  }
}

// Within a band, the rows between its two ends not mapped yet, in the order
// its blocks go.
struct MosaicInBand {
  int low, high;  // [low, high): still to map
};

template <typename T>
bool LevelRangeOn(const Pipeline<T>* p, bool mono) {
  const PipelineSettings& s = p->settings;
  if (p->model && (p->model->flags & modelflag::kMono16Range)) return false;
  if (mono) return s.levelLow[3] != 0 || s.levelHigh[3] != 255;
  bool any = false;
  for (int k = 0; k < 4; ++k) any = any || s.levelLow[k] != 0 || s.levelHigh[k] != 255;
  return any;
}

template <typename T>
void LevelRange(Pipeline<T>* p, T* band, int w, int rows, bool mono) {
  if (!LevelRangeOn(p, mono)) return;
  const uint32_t last = p->TableLast();
  if (mono) return ApplyGreyLut(band, w, rows, {p->greyLevel.data(), last}, p->channels);
  // The level tables are kept by memory channel, so no byte-order swap here.
  const LutRef<T> byChannel[3] = {
      {p->levelTable[0].data(), last}, {p->levelTable[1].data(), last}, {p->levelTable[2].data(), last}};
  ApplyChannelLut3(band, w, rows, byChannel, p->channels, false);
}

template <typename T>
const T* CurveOf(const Pipeline<T>* p) {
  const PlModel* m = p->model;
  if (m && m->toneCurve && (!m->isp() || p->hostLut)) return SelectCurveLut(p, p->bitDepth);
  return nullptr;
}

template <typename T>
ColorOutput<T> ColourArgs(Pipeline<T>* p, bool mono, int w, int rows, T* band) {
  const PipelineSettings& s = p->settings;
  return {mono,
          p->model && p->model->isp(),
          p->hostLut,
          p->colorMatrixActive,
          p->hsb.hsb,
          p->toneTable.data(),
          p->products.data(),
          uint32_t(Pipeline<T>::kTableSize),
          w,
          rows,
          band,
          s.Contrast,
          s.Gamma,
          s.Hue,
          s.Saturation,
          s.Brightness,
          p->bitDepth,
          p->channels,
          p->colorBgr,
          Cfg().PipelineMatrix};
}

// What the colour stages of a frame need beyond the pipeline: the per-channel
// tables of colour output, level range and curve folded into one (empty when
// they cannot be).
template <typename T>
struct ColourPlan {
  bool mono;
  SimdLevel simd;
  const T* post;             // R, G, B tables of kTableSize entries, or null
  const FusedColour* fused;  // the one-pass vector form of the colour output
  // The histogram counts the colour output before level range and curve,
  // so on a counted frame those two stay out of the folded tables.
  bool count = false;
  bool folded = false;   // level range and curve are inside `post`
  bool negated = false;  // and the negative after them
};

// `negate`: the frame's negative may go into the tables as well, as the
// last stage of every sample they map.
template <typename T>
ColourPlan<T> PlanColour(Pipeline<T>* p, bool mono, bool count, bool negate) {
  FusedColour& fused = p->fusedColour;
  fused.usable = false;
  ColourPlan<T> plan{mono, SimdFor(p->simd), nullptr, &fused, count, false};
  const ColorOutput<T> c = ColourArgs(p, mono, 0, 0, static_cast<T*>(nullptr));
  if (!ColorOutputEndsInTable(c)) return plan;
  constexpr size_t n = Pipeline<T>::kTableSize;
  const uint32_t last = p->TableLast();
  plan.folded = !count;
  const bool level = plan.folded && LevelRangeOn(p, mono);
  const T* curve = plan.folded ? CurveOf(p) : nullptr;
  std::vector<T>& tables = p->colourTables;
  tables.resize(3 * n);
  plan.post = tables.data();
  ColorOutputLastTable(c, tables.data());
  const VignetTables* v = p->vignet.get();
  const double* gain = !v || v->gain.empty() ? nullptr : v->gain.data();
  // Green and blue copy the last table before red's stages change it.
  for (int k = 2; k >= 0; --k) {
    T* t = tables.data() + size_t(k) * n;
    if (k > 0) std::copy(tables.begin(), tables.begin() + ptrdiff_t(n), t);
    // The tables here go red, green, blue; the level tables by memory channel.
    const int channel = p->colorBgr ? 2 - k : k;
    const LutRef<T> levelTable{p->levelTable[channel].data(), last}, curveTable{curve, last};
    for (size_t v = 0; v < n; ++v) {
      if (level) t[v] = levelTable(t[v]);
      if (curve) t[v] = curveTable(t[v]);
    }
  }
  if constexpr (sizeof(T) == 1) {
    plan.negated = negate && plan.folded;
    if (plan.negated)
      for (T& v : tables) v = T(255 - v);
    const uint8_t* const post[3] = {plan.post, plan.post + n, plan.post + 2 * n};
    PlanFusedColourInto(fused, plan.simd, c, post, gain, v ? v->gain.size() : 0);
  } else {
    PlanFusedColour16Into(fused, plan.simd, c, gain, v ? v->gain.size() : 0, p->products.ZeroFrom());
  }
  return plan;
}

// The histogram point of the colour stages (into the band's own counts, so
// bands never share counters), then level range and curve unless folded.
template <typename T>
void AfterColourOutput(Pipeline<T>* p, const ColourPlan<T>& plan, T* band, int w, uint32_t rows,
                       HistogramCounts* counts) {
  if (counts) {
    HistogramCounts rowsCounted{};
    CalcHistogram(p, plan.mono, band, w, int(rows), false, rowsCounted, p->colorBgr);
    counts->Add(rowsCounted);
  }
  if (plan.folded) return;
  LevelRange(p, band, w, int(rows), plan.mono);
  if (const T* curve = CurveOf(p)) ApplyCommonLut(band, w, int(rows), {curve, p->TableLast()}, p->channels);
}

// Where a 16-bit frame's colour pass writes its 8-bit output itself (the
// 16-to-8 conversion and the negative inside its tables).
struct NarrowOut {
  uint8_t* out;
  const uint8_t* tables;  // R, G, B tables of 65,536 entries
  unsigned shift;
  bool negate;
};

// An 8-bit frame whose bilinear demosaic hands its rows to the fused colour
// pass (see DemosaicFusedColourRows), with each band's channel rows.
// `stream`: the rows go past the caches.
struct DemosaicInColour {
  SimdLevel level;
  const BayerFrame<uint8_t>* frame;
  uint8_t* planes;
  bool stream;
};

// Rows [first, first + rows) of the frame, held at `band`; with `narrow`,
// into the 8-bit output as well; with `demosaic`, demosaiced on the way.
template <typename T>
void ColourRows(Pipeline<T>* p, const RawFrame<T>& f, const ColourPlan<T>& plan, uint32_t first, uint32_t rows,
                HistogramCounts* counts, T* band, const NarrowOut* narrow = nullptr,
                const DemosaicInColour* demosaic = nullptr) {
  const PipelineSettings& s = p->settings;
  const VignetTables* v = p->vignet.get();
  const bool vignet = !f.roi && s.vignetEnable && v && !v->distance.empty() && !v->gain.empty();
  if constexpr (sizeof(T) == 1) {
    if (plan.fused->usable) {
      constexpr size_t n = Pipeline<T>::kTableSize;
      const T* const post[3] = {plan.post, plan.post + n, plan.post + 2 * n};
      const int32_t* distance = vignet ? v->distance.data() + size_t(first) * f.w : nullptr;
      const uint16_t* distance16 =
          vignet && v->distance16.size() == v->distance.size() ? v->distance16.data() + size_t(first) * f.w : nullptr;
      const ColorOutput<T> c = ColourArgs(p, plan.mono, f.w, int(rows), band);
      if (demosaic)
        DemosaicFusedColourRows(demosaic->level, *demosaic->frame, int(first), *plan.fused, c, post, distance,
                                distance16, demosaic->planes, demosaic->stream);
      else
        ApplyFusedColour(*plan.fused, c, post, distance, distance16);
      return AfterColourOutput(p, plan, band, f.w, rows, counts);
    }
  }
  (void)demosaic;
  if constexpr (sizeof(T) == 2) {
    // Vignetting inside the one vector pass of the colour stages.
    if (plan.post && plan.fused->usable && plan.fused->vignetInside) {
      constexpr size_t n = Pipeline<T>::kTableSize;
      const T* const post[3] = {plan.post, plan.post + n, plan.post + 2 * n};
      const bool short16 = vignet && v->distance16.size() == v->distance.size();
      const int32_t* distance = vignet ? v->distance.data() + size_t(first) * f.w : nullptr;
      const double* gain = vignet ? v->gain.data() : nullptr;
      const uint16_t* distance16 = short16 ? v->distance16.data() + size_t(first) * f.w : nullptr;
      const ColorOutput<T> c = ColourArgs(p, plan.mono, f.w, int(rows), band);
      if (narrow) {
        const uint8_t* const post8[3] = {narrow->tables, narrow->tables + n, narrow->tables + 2 * n};
        uint8_t* out = narrow->out + size_t(first) * PaddedPitch8(size_t(f.w) * 3);
        return ApplyColourThroughTo8(*plan.fused, c, post, post8, out, narrow->shift, narrow->negate, distance, gain,
                                     distance16);
      }
      ApplyColourThrough(*plan.fused, c, post, distance, gain, distance16);
      return AfterColourOutput(p, plan, band, f.w, rows, counts);
    }
  }
  if (vignet) {
    const uint16_t* distance16 =
        v->distance16.size() == v->distance.size() ? v->distance16.data() + size_t(first) * f.w : nullptr;
    ApplyVignetAt(plan.simd, band, f.w, int(rows), v->distance.data() + size_t(first) * f.w, v->gain.data(),
                  p->bitDepth, p->channels, p->colorBgr, distance16);
  }
  const ColorOutput<T> c = ColourArgs(p, plan.mono, f.w, int(rows), band);
  if (plan.post) {
    constexpr size_t n = Pipeline<T>::kTableSize;
    const T* const post[3] = {plan.post, plan.post + n, plan.post + 2 * n};
    ApplyColourThrough(*plan.fused, c, post);
  } else {
    ApplyColorOutput(c);
  }
  AfterColourOutput(p, plan, band, f.w, rows, counts);
}

// A demosaic that fills output rows one block at a time (else null). With
// `intoBand` (16-bit frames whose work image nothing reads after the
// bands) a block's rows go to the band's own small buffer, from which the
// colour stages and the 8-bit conversion take them while cached: the
// frame-sized 16-bit image is neither written nor read back.
// `mosaic`, when set, holds the mosaic tables that each block's raw rows go
// through just before (see MosaicBandEnds).
// `inColour` (8-bit frames): each band's blocks demosaic inside the colour
// pass, from the band's channel rows (bandRows).
template <typename T>
struct RowDemosaic {
  SimdLevel level;
  BayerFrame<T> frame;
  bool intoBand = false;
  const T* mosaic = nullptr;
  bool inColour = false;
};

template <typename T>
void Negative(Pipeline<T>* p, void* image, int w, uint32_t first, uint32_t rows, bool sixteen) {
  const size_t n = size_t(w) * p->channels;
  if (sixteen)
    ApplyNegative16(static_cast<uint16_t*>(image) + first * PaddedPitch16(n), w, int(rows), p->channels, p->bitDepth,
                    p->simd);
  else
    ApplyNegative8(static_cast<uint8_t*>(image) + first * PaddedPitch8(n), w, int(rows), p->channels, p->simd);
}

template <typename T>
bool EightBitOut(const Pipeline<T>* p) {
  return sizeof(T) == 1 || p->rgbMode == 0 || p->rgbMode == 2;
}

// The output stages of rows [first, first + rows) of a finished work image
// (held at `from`, else in the work image): the 16-to-8 conversion, then the
// negative.
template <typename T>
void OutputRows(Pipeline<T>* p, const RawFrame<T>& f, void* out, uint16_t* out2, uint32_t first, uint32_t rows,
                const T* from = nullptr) {
  const bool negative = (p->settings.flags & kFlagNegative) != 0;
  const int w = f.w;
  if constexpr (sizeof(T) == 2) {
    const size_t n = size_t(w) * p->channels;
    const bool eight = EightBitOut(p);
    if (!from) from = f.work + first * PaddedPitch16(n);
    if (eight && out)
      Convert16To8(from, static_cast<uint8_t*>(out) + first * PaddedPitch8(n), w, int(rows), p->channels, p->bitDepth,
                   p->simd);
    if (!negative) return;
    if (out) Negative(p, out, w, first, rows, !eight);
    if (eight && out2) Negative(p, out2, w, first, rows, true);
  } else {
    (void)out2, (void)from;
    if (negative && out) Negative(p, out, w, first, rows, false);
  }
}

// The 16-to-8 conversion of an image onto itself, which runs front to back
// on one thread.
template <typename T>
bool ConvertsOntoItself(const Pipeline<T>* p, const RawFrame<T>& f, const void* out) {
  return sizeof(T) == 2 && EightBitOut(p) && out && static_cast<const void*>(f.work) == out;
}

// The 16-to-8 conversion and the negative, in bands.
template <typename T>
void OutputStages(Pipeline<T>* p, const RawFrame<T>& f, void* out, uint16_t* out2) {
  const bool negative = (p->settings.flags & kFlagNegative) != 0;
  if (ConvertsOntoItself(p, f, out)) {
    if constexpr (sizeof(T) == 2)
      Convert16To8(f.work, static_cast<uint8_t*>(out), f.w, f.h, p->channels, p->bitDepth, p->simd);
    if (negative) Negative(p, out, f.w, 0, uint32_t(f.h), false);
    if (negative && out2) Negative(p, out2, f.w, 0, uint32_t(f.h), true);
    return;
  }
  const bool convert = sizeof(T) == 2 && EightBitOut(p) && out;
  if (!convert && !(negative && (out || out2))) return;
  p->workers.Run(uint32_t(f.h),
                 [&](unsigned, uint32_t first, uint32_t rows) { OutputRows(p, f, out, out2, first, rows); });
}

// True when nothing between the colour bands and the output stages reads or
// changes the work image of this frame, so that each block of rows may take
// its output stages while it is still in cache.
template <typename T>
bool OutputInBands(const Pipeline<T>* p, const RawFrame<T>& f, const void* out) {
  if (OutputGeometryOn(p) || ConvertsOntoItself(p, f, out)) return false;
  if (p->histogramV2Hook.fn || UsmAmount(p) > 0 || p->aeMarker) return false;
  const bool defects = !(p->model && p->model->mono()) && (p->channels == 3 || p->channels == 4) &&
                       DynamicDefectOn(p->settings.DefectT1, p->settings.DefectT2);
  return !defects;
}

// Where the output stages of a block go when they run in the bands.
template <typename T>
struct BandOutput {
  void* out;
  uint16_t* out2;
  bool negated;  // the colour tables did the negative
  // The colour pass writes the 8-bit output itself, conversion and
  // negative included.
  const NarrowOut* narrow = nullptr;
};

// The rows of a block: as many as fill about half of a core's L2 cache.
template <typename T>
uint32_t BlockRows(const Pipeline<T>* p, int w) {
  const size_t rowBytes = size_t(w) * p->channels * sizeof(T);
  return uint32_t(std::max<size_t>(1, (size_t(128) << 10) / std::max<size_t>(rowBytes, 1)));
}

// Rows at a time, so that every stage of a band finds its rows in cache;
// with `demosaic`, the block's rows are demosaiced just before, and with
// `output` they take the output stages just after.
template <typename T>
void ColourBand(Pipeline<T>* p, const RawFrame<T>& f, const ColourPlan<T>& plan, unsigned index, uint32_t first,
                uint32_t rows, const RowDemosaic<T>* demosaic, const BandOutput<T>* output) {
  HistogramCounts* counts = plan.count ? &p->BandCounts(index) : nullptr;
  if (counts) counts->Clear();
  const size_t pitch = PaddedPitch<T>(size_t(f.w) * p->channels);
  const uint32_t step = BlockRows(p, f.w);
  const bool intoBand = demosaic && demosaic->intoBand;
  const bool topDown = demosaic && demosaic->frame.topDown;
  // A frame larger than the caches whose blocks nothing reads after their
  // colour pass (no histogram, no level range or curve after the tables, no
  // output stage left) writes its rows past the caches.
  const bool finished = output && (output->negated || !(p->settings.flags & kFlagNegative));
  const bool streamOut = finished && !counts && plan.folded && pitch * sizeof(T) * size_t(f.h) >= (size_t(16) << 20);
  MosaicInBand todo{0, 0};
  if (demosaic && demosaic->mosaic) {
    const ImageRows own = ImageRowsOf(f, topDown, first, rows);
    todo = {own.first + 2, own.last - 2};
  }
  for (uint32_t r = 0; r < rows; r += step) {
    const uint32_t n = std::min(step, rows - r);
    T* band = f.work + size_t(first + r) * pitch;
    if (todo.low < todo.high) {
      // Top-down the blocks go down the image, bottom-up up it.
      const ImageRows block = ImageRowsOf(f, topDown, first + r, n);
      if (topDown) {
        const int to = std::min(block.last + 2, todo.high);
        MosaicRows(p, f, demosaic->mosaic, todo.low, to - todo.low);
        todo.low = std::max(todo.low, to);
      } else {
        const int from = std::max(block.first - 2, todo.low);
        MosaicRows(p, f, demosaic->mosaic, from, todo.high - from);
        todo.high = std::min(todo.high, from);
      }
    }
    if (intoBand) {
      BayerFrame<T> block = demosaic->frame;
      if constexpr (sizeof(T) == 2) block.dst = band = p->bandRows[index].data();
      block.dstFirst = int(first + r);
      DemosaicBilinearOutputRows(demosaic->level, block, int(first + r), int(n));
    } else if (demosaic && !demosaic->inColour) {
      DemosaicBilinearOutputRows(demosaic->level, demosaic->frame, int(first + r), int(n));
    }
    if (output && output->narrow && intoBand) {
      ColourRows(p, f, plan, first + r, n, counts, band, output->narrow);
      continue;
    }
    if constexpr (sizeof(T) == 1) {
      if (demosaic && demosaic->inColour) {
        const DemosaicInColour in{demosaic->level, &demosaic->frame,
                                  reinterpret_cast<uint8_t*>(p->bandRows[index].data()), streamOut};
        ColourRows(p, f, plan, first + r, n, counts, band, nullptr, &in);
      } else {
        ColourRows(p, f, plan, first + r, n, counts, band);
      }
    } else {
      ColourRows(p, f, plan, first + r, n, counts, band);
    }
    if (output && !output->negated)
      OutputRows(p, f, output->out, output->out2, first + r, n, intoBand ? band : nullptr);
  }
}

// Every band's own rows (bandRows) at least `need` entries long; false when
// they cannot be had.
template <typename T>
bool GrowBandRows(Pipeline<T>* p, size_t need) {
  try {
    for (unsigned k = 0; k <= p->workers.count(); ++k)
      if (p->bandRows[k].size() < need) p->bandRows[k].resize(need);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

// True when a 16-bit frame's blocks may be demosaiced into the bands' own
// buffers (see RowDemosaic), which are then ready for every band.
template <typename T>
bool DemosaicIntoBands(Pipeline<T>* p, const RawFrame<T>& f, const void* out, const uint16_t* out2,
                       bool outputInBands) {
  if constexpr (sizeof(T) == 1) {
    (void)p, (void)f, (void)out, (void)out2, (void)outputInBands;
    return false;
  } else {
    // A fourth sample would keep what the band's buffer held, not the work
    // image's.
    if (!outputInBands || out2 || !out || !EightBitOut(p) || p->channels != 3) return false;
    if (p->work16.empty() || static_cast<void*>(f.work) != p->work16.data()) return false;
    // Without them the frame takes the work image instead.
    return GrowBandRows(p, size_t(BlockRows(p, f.w)) * PaddedPitch16(size_t(f.w) * p->channels));
  }
}

// True when an 8-bit frame's bilinear rows may go to the fused colour pass
// as channel rows (see DemosaicFusedColourRows), whose buffers are then
// ready for every band.
template <typename T>
bool DemosaicInColourPass(Pipeline<T>* p, const ColourPlan<T>& plan, const RowDemosaic<T>& demosaic) {
  if constexpr (sizeof(T) == 2) {
    (void)p, (void)plan, (void)demosaic;
    return false;
  } else {
    if (!FusesDemosaicRows(demosaic.level, demosaic.frame, *plan.fused)) return false;
    // Without them the demosaic writes the frame first instead.
    return GrowBandRows(p, (size_t(demosaic.frame.width) * 3 + 1) / 2);
  }
}

// True when a 16-bit frame whose blocks go to the bands' buffers may take
// its 8-bit output straight from the colour pass: the pass runs the fused
// vector form with vignetting inside, its tables hold every stage after
// (nothing is counted between), and the output stages are the conversion
// and the 8-bit negative alone. Then the tables are made here, each entry
// as those two stages leave it, and `narrow` names them and the output.
template <typename T>
bool NarrowsInColourPass(Pipeline<T>* p, const ColourPlan<T>& plan, void* out, NarrowOut& narrow) {
  if constexpr (sizeof(T) == 1) {
    (void)p, (void)plan, (void)out, (void)narrow;
    return false;
  } else {
    if (!out || !plan.post || !plan.folded || plan.count || !plan.fused->usable || !plan.fused->vignetInside)
      return false;
    if (p->channels != 3 || !EightBitOut(p)) return false;
    constexpr size_t n = Pipeline<T>::kTableSize;
    const unsigned shift = p->bitDepth > 8 ? p->bitDepth - 8u : 0u;
    const bool negate = (p->settings.flags & kFlagNegative) != 0;
    try {
      p->narrowTables.resize(3 * n);
    } catch (const std::bad_alloc&) {
      return false;
    }
    // Through the matrix the vector pass reads no entry past the sample
    // maximum (the groups it leaves take the 16-bit tables); without it a
    // stray sample above the maximum reads its own entry.
    const size_t used = plan.fused->matrix ? std::min<size_t>(n, SampleMax<T>(p->bitDepth) + size_t{1}) : n;
    for (size_t k = 0; k < 3; ++k)
      for (size_t i = k * n; i < k * n + used; ++i) {
        const uint8_t v = uint8_t(plan.post[i] >> shift);
        p->narrowTables[i] = negate ? uint8_t(255 - v) : v;
      }
    narrow = {static_cast<uint8_t*>(out), p->narrowTables.data(), shift, negate};
    return true;
  }
}

// Flat-field, dark-field and fixed-pattern-noise calibration and correction
// on the raw frame. Frames carry no dark-frame flag here, so every frame
// counts as dark while a dark-field calibration runs.
template <typename T>
void CorrectionStages(Pipeline<T>* p, const RawFrame<T>& f) {
  const Corrections<T>& c = *p->corrections;
  if (c.ffcCalibrating) FfcAccumulateRaw(p, f.in, f.w, f.h, f.pattern);
  if (c.ffcOn && c.ffcPresent) ApplyFfc(p, f.in, f.w, f.h);
  if (c.dfcCalibrating) DfcAccumulateRaw(p, f.in, f.w, f.h, f.pattern);
  if (c.dfcOn && c.dfcPresent) {
    ApplyDfc(p, f.in, f.w, f.h);
    RepairHotPixels(p, f.in, f.w, f.h);
  }
  if (c.fpncCalibrating) FpncAccumulateRaw(p, f.in, f.w, f.h, f.pattern);
  if (c.fpncOn && c.fpncPresent) ApplyFpnc(p, f.in, f.w, f.h);
}

host::ZeroPages MapZeroPages(size_t bytes) { return host::ZeroPages(bytes); }

std::atomic<WorkPagesMaker> workPagesMaker{MapZeroPages};

template <typename T>
T* WorkImage(Pipeline<T>* p, void* out, uint16_t* out2) {
  if constexpr (sizeof(T) == 1) {
    return static_cast<T*>(out);
  } else {
    if (out2) return out2;
    if (p->work16Size == 0) return static_cast<T*>(out);
    if (p->work16.size() < p->work16Size * sizeof(uint16_t)) {
      host::ZeroPages pages = workPagesMaker.load()(p->work16Size * sizeof(uint16_t));
      if (pages.empty()) return nullptr;  // the frame is dropped
      p->work16 = std::move(pages);
    }
    return reinterpret_cast<uint16_t*>(p->work16.data());
  }
}

}  // namespace

void SetWorkPagesMaker(WorkPagesMaker make) { workPagesMaker = make ? make : MapZeroPages; }

template <typename T>
T* FrameWorkImage(Pipeline<T>* p, void* out, uint16_t* out2) {
  return WorkImage(p, out, out2);
}
template <typename T>
void ApplyLevelRange(Pipeline<T>* p, T* image, int w, int rows, bool grey) {
  LevelRange(p, image, w, rows, grey);
}
template <typename T>
const T* ActiveCurve(const Pipeline<T>* p) {
  return CurveOf(p);
}
template <typename T>
ColorOutput<T> ColourOutputOf(Pipeline<T>* p, bool grey, int w, int rows, T* image) {
  return ColourArgs(p, grey, w, rows, image);
}

template <typename T>
HRESULT PL_ProcessRaw(Pipeline<T>* p, T* in, void* out, uint16_t* out2, const int32_t* roi, uint8_t bin, bool still) {
  RawFrame<T> f{in, WorkImage(p, out, out2), p->width, p->height, p->bayerPattern, roi != nullptr, still};
  if (roi) {
    f.w = roi[2] - roi[0], f.h = roi[3] - roi[1];
    f.pattern = BayerPatternAt(p->bayerPattern, roi[0], roi[1]);
  }
  if (bin > 1) f.w = (f.w / bin) & ~1, f.h = (f.h / bin) & ~1;
  // A dropped frame leaves a histogram request for the next.
  if (!f.work) return E_OUTOFMEMORY;
  if (f.w < 1 || f.h < 1) return S_OK;
  const bool histogram = TakeHistogramRequest(p);
  Hook(p, f, 'F');
  CorrectionStages(p, f);
  Hook(p, f, 'B');
  RawBalanceSteps(p, f.in, roi, bin, f.pattern);
  const T* mosaic = MosaicTables(p);
  const PipelineSettings& s = p->settings;
  const uint8_t method = still ? s.StillDemosaic : s.VideoDemosaic;
  // The 8-bit bilinear demosaic runs inside the colour bands, a block of
  // rows at a time, instead of as a pass of its own over the whole frame.
  // 16-bit colour stages read tables of 65,536 entries that the demosaic
  // between blocks would push out of cache: there the frame pass is faster,
  // unless the blocks go to the bands' own buffers, which saves writing and
  // reading back the whole 16-bit image.
  const bool outputInBands = OutputInBands(p, f, out);
  RowDemosaic<T> rowDemosaic{LibrarySimd(), {}, DemosaicIntoBands(p, f, out, out2, outputInBands)};
  const bool rowsFit = (sizeof(T) == 1 || rowDemosaic.intoBand) && DemosaicsByRows(p, method);
  // The mosaic tables go inside the blocks unless the stage hook is to see
  // the mapped raw frame before the demosaic.
  if (mosaic && rowsFit && !p->hooks.stage) {
    rowDemosaic.mosaic = mosaic;
    MosaicBandEnds(p, f, mosaic, p->upsideDown);
  } else if (mosaic) {
    MosaicStages(p, f, mosaic);
  }
  const bool byRows = rowsFit && BeginRowDemosaic(p, still, f.pattern, p->bayerSites, method, f.w, f.h, f.in, f.work,
                                                  rowDemosaic.frame);
  if (!byRows) DemosaicFrame(p, still, f.pattern, p->bayerSites, method, f.w, f.h, f.in, f.work);
  const bool mono = s.MonochromeEnable != 0;  // one value for every band of the frame
  // An 8-bit frame's negative is its only output stage; with the output in
  // the bands nothing comes between the colour tables and it.
  const bool negative = (s.flags & kFlagNegative) != 0;
  const ColourPlan<T> plan =
      PlanColour(p, mono, histogram, sizeof(T) == 1 && outputInBands && negative && p->channels == 3);
  NarrowOut narrow{};
  BandOutput<T> output{out, out2, plan.negated};
  if (byRows && rowDemosaic.intoBand && NarrowsInColourPass(p, plan, out, narrow)) output.narrow = &narrow;
  if (byRows && !rowDemosaic.intoBand) rowDemosaic.inColour = DemosaicInColourPass(p, plan, rowDemosaic);
  p->workers.Run(uint32_t(f.h), [&](unsigned band, uint32_t first, uint32_t rows) {
    ColourBand(p, f, plan, band, first, rows, byRows ? &rowDemosaic : nullptr, outputInBands ? &output : nullptr);
  });
  if (histogram) {
    PublishBandHistograms(p, mono);
    CallHistogramHook(p);
  }
  CalcHistogramV2(p, f.work, f.w, f.h, mono, p->colorBgr);
  ApplyUsm(p, f.work, f.w, f.h);
  if (!(p->model && p->model->mono())) DynamicDefectColor(p, f.work, f.w, f.h);
  if (p->aeMarker) MarkAeRect(p, f.work, f.w, f.h);
  if (OutputGeometryOn(p))
    FinishFrame(p, f.work, out, out2, f.w, f.h, mono, sizeof(T) == 2 && (p->rgbMode == 0 || p->rgbMode == 2));
  else if (!outputInBands)
    OutputStages(p, f, out, out2);
  return S_OK;
}

#define VANTREL_SHARED_STAGES(T)                                      \
  template T* FrameWorkImage<T>(Pipeline<T>*, void*, uint16_t*);      \
  template void ApplyLevelRange<T>(Pipeline<T>*, T*, int, int, bool); \
  template const T* ActiveCurve<T>(const Pipeline<T>*);               \
  template ColorOutput<T> ColourOutputOf<T>(Pipeline<T>*, bool, int, int, T*);
VANTREL_SHARED_STAGES(uint8_t)
VANTREL_SHARED_STAGES(uint16_t)
#undef VANTREL_SHARED_STAGES
template HRESULT PL_ProcessRaw<uint8_t>(Pipeline<uint8_t>*, uint8_t*, void*, uint16_t*, const int32_t*, uint8_t, bool);
template HRESULT PL_ProcessRaw<uint16_t>(Pipeline<uint16_t>*, uint16_t*, void*, uint16_t*, const int32_t*, uint8_t,
                                         bool);

}  // namespace vantrel::pl
