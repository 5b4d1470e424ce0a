/*
 * Turns a pseudo-colour choice into lookup tables and installs them in a pipeline.
 * CalcPseudoColorLut takes the choice and the two ramp colours from the settings, and
 * BuildPseudoTables sends them either to the HSL ramp or to a stored control-point map. Both
 * routes end in a flat vector of three consecutive channel runs, which is then cut into the
 * pipeline's per-channel tables. Byte tables are built for both sample types, 16-bit ones for
 * uint16_t pipelines alone.
 */
#include "pipeline/core/pseudo_color.h"

#include <algorithm>
#include <cmath>

#include "pipeline/core/convert.h"
#include "pipeline/core/pipeline.h"

namespace vantrel::pl {
namespace {

constexpr double kEpsilon = 0x1p-52;

// Single precision throughout, as the maps are stored. Output index j lies
// on the segment of the largest knot k <= n - 2 with k x step <= j; j only
// grows, so the segment only moves right.
template <typename T>
std::vector<T> ColorMapAt(const float* const c[3], int n, uint32_t entries, float step, uint32_t max) {
  std::vector<T> out(3 * size_t{entries});
  for (int ch = 0; ch < 3; ++ch) {
    // With 9 points and 256 entries the step is 31.875, so entry 32 lies on segment 1 and adds
    // 0.125 / 31.875 of its rise. Stopping at n - 2 keeps i + 1 a valid index.
    int i = 0;
    for (uint32_t j = 0; j < entries; ++j) {
      const float fj = static_cast<float>(j);
      while (i < n - 2 && static_cast<float>(i + 1) * step <= fj) ++i;
      const float xi = static_cast<float>(i) * step;
      const float v = (c[ch][i + 1] - c[ch][i]) * (fj - xi) / step + c[ch][i];
      out[ch * size_t{entries} + j] = static_cast<T>(ClampTrunc(v * static_cast<float>(max), max));
    }
  }
  return out;
}

// Hue runs straight between its two numbers, not the short way round: red is 360 and green 120, so
// that ramp passes through magenta, blue and cyan. A grey end counts as hue 0. Needs n >= 2 for
// the divisions.
template <typename T>
std::vector<T> HslRampAt(const double start[3], const double end[3], uint32_t n, uint32_t max) {
  const Hsl a = RgbToHsl(start), e = RgbToHsl(end);
  const double dh = (e.h - a.h) / (n - 1), ds = (e.s - a.s) / (n - 1), dl = (e.l - a.l) / (n - 1);
  double h = a.h, s = a.s, l = a.l;
  std::vector<T> out(3 * size_t{n});
  for (uint32_t i = 0; i < n; ++i) {
    double rgb[3] = {l, l, l};
    if (std::fabs(s) > kEpsilon) {
      const double m2 = l <= 0.5 ? l * (1 + s) : l + s - l * s;
      const double m1 = 2 * l - m2;
      rgb[0] = HueToChannel(m1, m2, h + 120);
      rgb[1] = HueToChannel(m1, m2, h);
      rgb[2] = HueToChannel(m1, m2, h - 120);
    }
    for (int ch = 0; ch < 3; ++ch) out[ch * size_t{n} + i] = static_cast<T>(ClampTrunc(rgb[ch] * max, max));
    // Stepped after the write, so entry 0 is the start colour. The clamps absorb rounding drift
    // from the repeated adding and keep h + 120 and h - 120 within the single turn that
    // HueToChannel unwraps.
    h = h + dh;
    l = std::clamp(l + dl, 0.0, 1.0);
    s = std::clamp(s + ds, 0.0, 1.0);
    h = std::clamp(h, 0.0, 360.0);
  }
  return out;
}

// Red is the low byte and bit 31 is ignored here: 0x80FF8000 gives 0, 128 / 255 and 1.
void UnpackColour(uint32_t v, double out[3]) {
  out[0] = double(v & 0xFF) / 255;
  out[1] = double((v >> 8) & 0xFF) / 255;
  out[2] = double((v >> 16) & 0xFF) / 255;
}

}  // namespace

std::vector<uint8_t> InterpolateColorMap(const float* r, const float* g, const float* b, int n) {
  const float* const c[3] = {r, g, b};
  return ColorMapAt<uint8_t>(c, n, 256, 255.0f / static_cast<float>(n - 1), 255);
}

std::vector<uint16_t> InterpolateColorMap(const float* r, const float* g, const float* b, int n, uint32_t entries,
                                          uint32_t max) {
  const float* const c[3] = {r, g, b};
  return ColorMapAt<uint16_t>(c, n, entries, static_cast<float>(entries - 1) / static_cast<float>(n - 1), max);
}

Hsl RgbToHsl(const double c[3]) {
  const double mx = std::max({c[0], c[1], c[2]}), mn = std::min({c[0], c[1], c[2]});
  const double l = (mx + mn) * 0.5;
  if (std::fabs(mx - mn) <= kEpsilon) return {0, 0, l};
  const double d = mx - mn;
  const double s = l <= 0.5 ? d / (mx + mn) : d / (2 - mx - mn);
  const double rc = (mx - c[0]) / d, gc = (mx - c[1]) / d, bc = (mx - c[2]) / d;
  double h = 0;
  // Tested in this order, a later match overriding: pure red gives 360.
  if (std::fabs(c[0] - mx) <= kEpsilon) h = (bc - gc + 6) * 60;
  if (std::fabs(c[1] - mx) <= kEpsilon) h = (rc - bc + 2) * 60;
  if (std::fabs(c[2] - mx) <= kEpsilon) h = (gc - rc + 4) * 60;
  // Orange (1, 0.5, 0) comes out as 390 and wraps to 30; exactly 360 is kept.
  if (h > 360) h -= 360;
  return {h, s, l};
}

// Over one turn a channel climbs from m1 to m2 in 60 degrees, holds until 180, falls back by 240
// and then stays at m1. With m1 = 0, m2 = 1 and hue 30, the ramp's calls at 150, 30 and -90 give
// 1, 0.5 and 0.
double HueToChannel(double m1, double m2, double h) {
  if (h > 360)
    h -= 360;
  else if (h < 0)
    h += 360;
  double v = m1;
  if (h < 60)
    v = m1 + (m2 - m1) * h / 60;
  else if (h < 180)
    v = m2;
  else if (h < 240)
    v = m1 + (m2 - m1) * (240 - h) / 60;
  return std::clamp(v, 0.0, 1.0);
}

std::vector<uint8_t> InterpolateHslRamp(const double start[3], const double end[3]) {
  return HslRampAt<uint8_t>(start, end, 256, 255);
}

std::vector<uint16_t> InterpolateHslRamp(const double start[3], const double end[3], uint32_t entries, uint32_t max) {
  return HslRampAt<uint16_t>(start, end, entries, max);
}

bool BuildPseudoTables(uint8_t enable, uint32_t start, uint32_t end, uint32_t entries, uint32_t max,
                       std::vector<uint8_t>& t8, std::vector<uint16_t>& t16) {
  if (enable == 255) {
    if (!(start & 0x80000000u) || !(end & 0x80000000u)) return false;
    double a[3], e[3];
    UnpackColour(start, a);
    UnpackColour(end, e);
    t8 = InterpolateHslRamp(a, e);
    if (entries) t16 = InterpolateHslRamp(a, e, entries, max);
    return true;
  }
  const PseudoColorMap* m = PseudoColorMapAt(enable);
  if (!m || !m->r) return false;
  t8 = InterpolateColorMap(m->r, m->g, m->b, m->count);
  if (entries) t16 = InterpolateColorMap(m->r, m->g, m->b, m->count, entries, max);
  return true;
}

// Grey output cannot carry colour. When nothing can be built the flag is
// cleared and the previous tables stay as they were.
template <typename T>
void CalcPseudoColorLut(Pipeline<T>* p) {
  const PipelineSettings& s = p->settings;
  // Zero for 8-bit pipelines, which skips both the 16-bit build and the copy into pseudo16.
  const uint32_t entries = sizeof(T) == 2 ? p->SampleMax() + 1 : 0;
  std::vector<uint8_t> t8;
  std::vector<uint16_t> t16;
  // Bumped before the outcome is known, so switching the effect off also counts as a change.
  ++p->pseudoVersion;
  if (p->channels == 1 ||
      !BuildPseudoTables(s.PseudoEnable, s.PseudoStart, s.PseudoEnd, entries, p->SampleMax(), t8, t16)) {
    p->pseudoActive = false;
    return;
  }
  for (int ch = 0; ch < 3; ++ch) std::copy_n(t8.begin() + ch * 256, 256, p->pseudo8[ch].begin());
  for (uint32_t ch = 0; ch < 3 && entries; ++ch)
    p->pseudo16[ch].assign(t16.begin() + ch * size_t{entries}, t16.begin() + (ch + 1) * size_t{entries});
  p->pseudoActive = true;
}
template void CalcPseudoColorLut<uint8_t>(Pipeline<uint8_t>*);
template void CalcPseudoColorLut<uint16_t>(Pipeline<uint16_t>*);

}  // namespace vantrel::pl
