// The board's image processor (device.h, VsimConfig.boardProcessor): the
// white-balance gains, colour matrix and tone table the host wrote, applied
// to each frame while the processor is switched on, in the order a board
// takes them: the gains on the sensor's samples, the matrix on the colours
// of each 2 x 2 cell of the mosaic (of each pixel where the board sends
// RGB), then the tone table. The chart is drawn neutral for these models
// (profiles.cpp): the sensor's colour response, which the model's default
// gains make grey again, is taken here with the gains, in one rounding,
// as a board that balances its sensor's deeper samples does.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "board_isp.h"

#include "catalogue_light.h"
#include "device.h"

namespace vsim {
namespace {

constexpr uint16_t kSwitch = 0xF200;
constexpr uint16_t kGains[3] = {0xD400, 0xD600, 0xD800};
constexpr uint16_t kMatrix = 0x6000, kMatrixStep = 0x200;
constexpr uint16_t kToneIndex = 0x2200;
constexpr uint32_t kToneBlockEntries = 1024, kToneBlockBytes = 2 * kToneBlockEntries;
constexpr uint32_t kToneBlocks = 64;  // a 16-bit table
constexpr int32_t kUnityGain = 256, kUnityCoefficient = 1023;

bool InUse(const Device& d) {
  const uint16_t reg = d.config.ispRegister ? d.config.ispRegister : kSwitch;
  return d.config.boardProcessor && d.registers[reg] != 0;
}

bool IdentityMatrix(const int16_t m[9]) {
  for (int i = 0; i < 9; ++i)
    if (m[i] != (i % 4 == 0 ? kUnityCoefficient : 0)) return false;
  return true;
}

bool WholeTable(const std::vector<uint16_t>& tone) {
  const size_t n = tone.size();
  return n >= kToneBlockEntries && (n & (n - 1)) == 0;
}

// The frame's samples, read and written in place.
struct Samples {
  uint8_t* data;
  uint32_t bytes;  // per sample
  uint32_t Get(size_t i) const { return bytes == 2 ? uint32_t(data[2 * i] | data[2 * i + 1] << 8) : data[i]; }
  void Put(size_t i, uint32_t v) const {
    if (bytes == 2) {
      data[2 * i] = static_cast<uint8_t>(v);
      data[2 * i + 1] = static_cast<uint8_t>(v >> 8);
    } else {
      data[i] = static_cast<uint8_t>(v);
    }
  }
};

// The processor's three stages as tables over the samples 0..full.
struct Stages {
  uint32_t full;
  std::vector<uint32_t> balanced[3];  // after the gains
  std::vector<uint32_t> toned;        // the tone table, or empty
  bool matrix;
  int32_t m[9];

  uint32_t Tone(int64_t v) const {
    const uint32_t c = static_cast<uint32_t>(std::clamp<int64_t>(v, 0, full));
    return toned.empty() ? c : toned[c];
  }
};

Stages MakeStages(const BoardIsp& isp, const Response& response, uint32_t full) {
  Stages s{};
  s.full = full;
  for (int k = 0; k < 3; ++k) {
    s.balanced[k].resize(size_t{full} + 1);
    const uint64_t scale = uint64_t{isp.gains[k]} * response.permille[k], unity = uint64_t{kUnityGain} * 1000;
    for (uint32_t v = 0; v <= full; ++v)
      s.balanced[k][v] = static_cast<uint32_t>(std::min<uint64_t>(full, (v * scale + unity / 2) / unity));
  }
  // A table of n entries maps the samples scaled to n levels, and its
  // entries back to the samples' scale.
  if (WholeTable(isp.tone)) {
    const uint64_t n = isp.tone.size(), levels = uint64_t{full} + 1;
    s.toned.resize(levels);
    for (uint64_t v = 0; v < levels; ++v) {
      const uint64_t entry = std::min<uint64_t>(isp.tone[v * n / levels], n - 1);
      s.toned[v] = static_cast<uint32_t>(entry * levels / n);
    }
  }
  s.matrix = !IdentityMatrix(isp.matrix);
  for (int i = 0; i < 9; ++i) s.m[i] = isp.matrix[i];
  return s;
}

// out[k] = row k of the matrix over (r, g, b).
void Mix(const Stages& s, const int64_t in[3], int64_t out[3]) {
  for (int k = 0; k < 3; ++k)
    out[k] = (s.m[3 * k] * in[0] + s.m[3 * k + 1] * in[1] + s.m[3 * k + 2] * in[2]) / kUnityCoefficient;
}

void RgbFrame(const Stages& s, const Samples& p, uint32_t width, uint32_t height) {
  for (size_t i = 0; i < size_t{width} * height; ++i) {
    int64_t in[3], out[3];
    for (int k = 0; k < 3; ++k) in[k] = s.balanced[k][std::min(p.Get(3 * i + k), s.full)];
    if (s.matrix)
      Mix(s, in, out);
    else
      std::copy(in, in + 3, out);
    for (int k = 0; k < 3; ++k) p.Put(3 * i + k, s.Tone(out[k]));
  }
}

// The gains on every sample; the matrix on each whole 2 x 2 cell, its
// green the mean of the cell's two, each green moved by what the mean
// moved; the tone table last.
void MosaicFrame(const Stages& s, const Samples& p, const VsimConfig& c, const SceneWindow& scene) {
  const uint32_t w = c.width, h = c.height;
  VsimConfig whole = c;
  whole.width = static_cast<uint16_t>(scene.width);
  whole.height = static_cast<uint16_t>(scene.height);
  std::vector<int64_t> row0(w), row1(w);
  std::vector<int> ch0(w), ch1(w);
  for (uint32_t y = 0; y < h; y += 2) {
    const bool pair = y + 1 < h;
    for (uint32_t x = 0; x < w; ++x) {
      ch0[x] = ChannelAt(whole, scene.x + x, scene.y + y);
      row0[x] = s.balanced[ch0[x]][std::min(p.Get(size_t{y} * w + x), s.full)];
      if (!pair) continue;
      ch1[x] = ChannelAt(whole, scene.x + x, scene.y + y + 1);
      row1[x] = s.balanced[ch1[x]][std::min(p.Get(size_t{y + 1} * w + x), s.full)];
    }
    for (uint32_t x = 0; s.matrix && pair && x + 1 < w; x += 2) {
      int64_t* at[4] = {&row0[x], &row0[x + 1], &row1[x], &row1[x + 1]};
      const int chan[4] = {ch0[x], ch0[x + 1], ch1[x], ch1[x + 1]};
      int64_t in[3] = {}, count[3] = {};
      for (int i = 0; i < 4; ++i) in[chan[i]] += *at[i], ++count[chan[i]];
      if (!count[0] || !count[1] || !count[2]) continue;
      for (int k = 0; k < 3; ++k) in[k] /= count[k];
      int64_t out[3];
      Mix(s, in, out);
      for (int i = 0; i < 4; ++i) *at[i] += out[chan[i]] - in[chan[i]];
    }
    for (uint32_t x = 0; x < w; ++x) {
      p.Put(size_t{y} * w + x, s.Tone(row0[x]));
      if (pair) p.Put(size_t{y + 1} * w + x, s.Tone(row1[x]));
    }
  }
}

}  // namespace

int ChannelAt(const VsimConfig& c, uint32_t x, uint32_t y) {
  const uint32_t m = c.scene == VSIM_SCENE_CHART ? uint32_t(c.chartMosaic) : uint32_t(VSIM_MOSAIC_RGGB);
  const uint32_t mx = x + (m == VSIM_MOSAIC_BGGR || m == VSIM_MOSAIC_GRBG ? 1 : 0);
  const uint32_t my = y + (m == VSIM_MOSAIC_GBRG || m == VSIM_MOSAIC_BGGR ? 1 : 0);
  return (my % 2) + (mx % 2) == 1 ? 1 : int(my % 2) * 2;
}

Response ResponseOf(const VsimConfig& c) {
  Response r;
  const CatalogueLight* row = c.scene == VSIM_SCENE_CHART ? FindCatalogueLight(c.product) : nullptr;
  if (!row) return r;
  const uint32_t least = std::min({row->wbGain[0], row->wbGain[1], row->wbGain[2]});
  for (int k = 0; k < 3; ++k)
    if (least && row->wbGain[k] > least) r.permille[k] = 1000u * least / row->wbGain[k];
  return r;
}

void BoardIspWritten(Device& d, uint16_t reg, uint16_t value) {
  if (!d.config.boardProcessor) return;
  for (int k = 0; k < 3; ++k)
    if (reg == kGains[k]) d.isp.gains[k] = value;
  if (reg >= kMatrix && reg <= kMatrix + 8 * kMatrixStep && (reg - kMatrix) % kMatrixStep == 0)
    d.isp.matrix[(reg - kMatrix) / kMatrixStep] = static_cast<int16_t>(value);
}

// Block k comes to 0x2200 + k (a 16-bit table, or a board that numbers its
// blocks so at every depth) or to 0x2200 + 512 k.
bool ToneBlockAt(uint16_t index, uint32_t* block) {
  if (index < kToneIndex) return false;
  const uint32_t offset = index - kToneIndex;
  if (offset < kToneBlocks)
    *block = offset;
  else if (offset % 512 == 0 && offset / 512 < kToneBlocks)
    *block = offset / 512;
  else
    return false;
  return true;
}

// Block 0 begins a table.
bool BoardIspToneBlock(Device& d, uint16_t index, const uint8_t* data, uint32_t length) {
  uint32_t block = 0;
  if (!d.config.boardProcessor || length != kToneBlockBytes || !ToneBlockAt(index, &block)) return false;
  std::vector<uint16_t>& tone = d.isp.tone;
  if (block == 0) tone.clear();
  tone.resize(std::max<size_t>(tone.size(), size_t{block + 1} * kToneBlockEntries));
  for (uint32_t i = 0; i < kToneBlockEntries; ++i)
    tone[size_t{block} * kToneBlockEntries + i] = static_cast<uint16_t>(data[2 * i] | data[2 * i + 1] << 8);
  return true;
}

bool BoardIspTakes(const Device& d, const VsimConfig& c) {
  return InUse(d) && !c.mono && !c.packed12 && !c.uyvy && !c.msbSamples && c.bytesPerPixel >= 1 && c.bytesPerPixel <= 3;
}

void BoardIspFrame(const Device& d, const VsimConfig& c, const SceneWindow& scene, uint8_t* samples, uint32_t length) {
  if (!BoardIspTakes(d, c)) return;
  const BoardIsp& isp = d.isp;
  const Response response = ResponseOf(c);
  bool unity = true;
  for (int k = 0; k < 3; ++k) unity = unity && uint64_t{isp.gains[k]} * response.permille[k] == kUnityGain * 1000u;
  if (unity && IdentityMatrix(isp.matrix) && !WholeTable(isp.tone)) return;
  const uint32_t bytes = c.bytesPerPixel == 3 ? 1 : c.bytesPerPixel;
  const size_t need = size_t{c.width} * c.height * c.bytesPerPixel;
  if (need > length) return;
  const uint32_t full = (1u << (bytes == 2 ? c.bitDepth : 8)) - 1;
  const Stages s = MakeStages(isp, response, full);
  const Samples p{samples, bytes};
  if (c.bytesPerPixel == 3)
    RgbFrame(s, p, c.width, c.height);
  else
    MosaicFrame(s, p, c, scene);
}

}  // namespace vsim
