// Image-shaping operations of a GenTL camera: pixel format with the frame
// grabber's tap geometry, region of interest, binning and the on-camera image
// processor's data blocks (see feature_ops.h).
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

#include "base/trace.h"
#include "gentl/feature_ops.h"

namespace vantrel::gentl {

namespace {

struct FormatRow {
  uint8_t code;
  const char* mono;
  const char* bayer[4];  // GB, RG, BG, GR
  uint8_t bits;
};
constexpr FormatRow kFormats[] = {
    // code  monochrome       Bayer GB, RG, BG, GR                                                      bits
    {0, "Mono8", {"BayerGB8", "BayerRG8", "BayerBG8", "BayerGR8"}, 8},
    {1, "Mono10", {"BayerGB10", "BayerRG10", "BayerBG10", "BayerGR10"}, 10},
    {2, "Mono12", {"BayerGB12", "BayerRG12", "BayerBG12", "BayerGR12"}, 12},
    {3, "Mono14", {"BayerGB14", "BayerRG14", "BayerBG14", "BayerGR14"}, 14},
    {4, "Mono16", {"BayerGB16", "BayerRG16", "BayerBG16", "BayerGR16"}, 16},
    {12, "Mono12Packed", {"BayerGB12Packed", "BayerRG12Packed", "BayerBG12Packed", "BayerGR12Packed"}, 12},
    {19, "Mono10Packed", {"BayerGB10Packed", "BayerRG10Packed", "BayerBG10Packed", "BayerGR10Packed"}, 10},
    {14, "HDR8HL", {"HDR8HL", "HDR8HL", "HDR8HL", "HDR8HL"}, 16},
    {15, "HDR10HL", {"HDR10HL", "HDR10HL", "HDR10HL", "HDR10HL"}, 16},
    {16, "HDR11HL", {"HDR11HL", "HDR11HL", "HDR11HL", "HDR11HL"}, 16},
    {17, "HDR12HL", {"HDR12HL", "HDR12HL", "HDR12HL", "HDR12HL"}, 16},
    {18, "HDR14HL", {"HDR14HL", "HDR14HL", "HDR14HL", "HDR14HL"}, 16},
};

const FormatRow* Row(uint8_t code) {
  for (const FormatRow& r : kFormats)
    if (r.code == code) return &r;
  return nullptr;
}

// Rounds a coordinate down (up) to a multiple of inc.
int64_t Down(int64_t v, int64_t inc) { return v - ((v % inc) + inc) % inc; }
int64_t Up(int64_t v, int64_t inc) { return Down(v + inc - 1, inc); }

int32_t Clamp32(int64_t v) {
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(v);
}

// Aligns [lo, hi) outward to a multiple of the increment.
void Align(int64_t& lo, int64_t& hi, uint32_t inc) {
  if (inc <= 1) return;
  lo = Down(lo, inc);
  hi = Up(hi, inc);
}

// Widens [lo, hi) to the minimum, toward the side with more room in size.
void Widen(int64_t& lo, int64_t& hi, uint32_t min, int64_t size) {
  if (min == 0 || hi - lo >= min) return;
  if (lo < size - hi)
    hi = lo + min;
  else
    lo = hi - min;
}

// Whether a region is a part of the binned frame rather than all of it.
bool IsPart(const RegionState& region) {
  const Rect& r = region.rect;
  const int64_t w = int64_t{r.right} - r.left, h = int64_t{r.bottom} - r.top;
  return !r.zero() && (w < region.binnedWidth || h < region.binnedHeight);
}

// The size a region covers: its own when it is a part, else the binned frame.
std::pair<int32_t, int32_t> RegionSize(const RegionState& region) {
  const Rect& r = region.rect;
  if (!IsPart(region)) return {static_cast<int32_t>(region.binnedWidth), static_cast<int32_t>(region.binnedHeight)};
  return {Clamp32(int64_t{r.right} - r.left), Clamp32(int64_t{r.bottom} - r.top)};
}

void PutWords(uint8_t* out, const uint32_t* words, size_t n) {
  for (size_t i = 0; i < n; ++i)
    for (int b = 0; b < 4; ++b) out[4 * i + b] = static_cast<uint8_t>(words[i] >> (8 * b));
}

}  // namespace

uint32_t BitsPerSample(uint8_t code) {
  if (const FormatRow* r = Row(code)) return r->bits;
  if (code >= 5 && code <= 9) return 8;
  if (code == 10) return 12;
  if (code == 11) return 8;
  if (code == 13) return 11;
  return 0;
}

const char* PixelFormatName(uint8_t code, uint8_t pattern) {
  const FormatRow* r = Row(code);
  if (!r || pattern > 4) return nullptr;
  return pattern == 4 ? r->mono : r->bayer[pattern];
}

std::string ClTapConfiguration(uint32_t tapValue, uint32_t bits) {
  const uint32_t taps = (tapValue >> 28) * ((tapValue >> 24) & 0xF);
  const uint32_t p = taps * bits;
  const char* kind = p > 64 ? "DECA" : p > 48 ? "FULL" : p > 24 ? "MEDIUM" : "BASE";
  char text[48];
  std::snprintf(text, sizeof text, "%s_%uT%u", kind, taps, bits);
  return text;
}

HRESULT FeatureOps::GrabberEnum(const char* name, const char* entry) const {
  if (!grabber_) return E_UNEXPECTED;
  return TLWriteEnum(grabberPorts_.write, grabber_.get(), name, entry);
}

HRESULT FeatureOps::ApplyPixelFormat(uint8_t code, uint8_t pattern) const {
  const std::shared_ptr<const TLCamXml> map = camera_;
  if (!map) return E_UNEXPECTED;
  if (map->pixelFormats.size() >= 2) {
    const char* name = PixelFormatName(code, pattern);
    const HRESULT hr = WriteEnum("PixelFormat", name ? name : "");
    if (hr < 0) return hr;
  }
  if (!(quirks_ & (kQuirkActiveSilicon | kQuirkCl)) || !map->has("DeviceTapGeometry")) return S_OK;
  return TapGeometry(code);
}

HRESULT FeatureOps::TapGeometry(uint8_t code) const {
  const TLEnumData& geometry = camera_->find("DeviceTapGeometry")->enumeration;
  uint32_t tap = geometry.values.front();
  if (geometry.count() != 1) {
    int32_t v = 0;
    const HRESULT hr = ReadIntegral("DeviceTapGeometry", &v);
    if (hr < 0) return hr;
    tap = static_cast<uint32_t>(v);
  }
  const std::string* g = nullptr;
  for (size_t i = 0; i < geometry.count() && !g; ++i)
    if (geometry.values[i] == tap) g = &geometry.names[i];
  // No entry of that value, or one whose name has no area part: nothing
  // the grabber could be told.
  if (!g || ((quirks_ & kQuirkCl) && g->find('_') == std::string::npos)) return E_INVALIDARG;
  if (quirks_ & kQuirkActiveSilicon) return GrabberEnum("DeviceTapGeometry", g->c_str());
  HRESULT hr = GrabberEnum("CLTapConfiguration", ClTapConfiguration(tap, BitsPerSample(code)).c_str());
  if (hr < 0) return hr;
  hr = GrabberEnum("SelectAreaGeometry", g->substr(g->find('_') + 1).c_str());
  return hr < 0 ? hr : S_OK;
}

HRESULT FeatureOps::ApplyStoredSettings(uint8_t code, uint8_t pattern, uint8_t binIndex, uint8_t modeIndex,
                                        const RegionState& region) const {
  if (quirks_ & kQuirkCl) {
    const HRESULT hr = GrabberEnum("CLCameraType", "AreaScan");
    if (hr < 0) return hr;
  }
  HRESULT hr = ApplyPixelFormat(code, pattern);
  if (hr >= 0) hr = SetBinning(false, binIndex, modeIndex, region);
  return hr < 0 ? hr : WriteRoi(region);
}

HRESULT FeatureOps::WriteRoi(const RegionState& region) const {
  const std::shared_ptr<const TLCamXml> map = camera_;
  if (!map) return E_UNEXPECTED;
  HRESULT hr = S_OK;
  if (!region.columns.empty() && !region.rows.empty()) {
    const uint32_t stride = map->multiRoiInc;
    hr = WriteIntegral("HorizontalMultiROINumber", uint64_t{region.columns.size()});
    if (hr >= 0) hr = WriteIntegral("VerticalMultiROINumber", uint64_t{region.rows.size()});
    for (size_t i = 0; hr >= 0 && i < region.columns.size(); ++i) {
      const Band& b = region.columns[i];
      const uint32_t at = static_cast<uint32_t>(i) * stride;
      hr = WriteIntegral("HorizontalMultiROIOffset", b.start, at);
      if (hr >= 0) hr = WriteIntegral("HorizontalMultiROIWidth", b.end - b.start, at);
    }
    for (size_t j = 0; hr >= 0 && j < region.rows.size(); ++j) {
      const Band& b = region.rows[j];
      const uint32_t at = static_cast<uint32_t>(j) * stride;
      hr = WriteIntegral("VerticalMultiROIOffset", b.start, at);
      if (hr >= 0) hr = WriteIntegral("VerticalMultiROIHeight", b.end - b.start, at);
    }
    return hr < 0 ? hr : S_OK;
  }
  const bool part = IsPart(region);
  const auto [width, height] = RegionSize(region);
  const int32_t v[4] = {part ? region.rect.left : 0, part ? region.rect.top : 0, width, height};
  LOG_DEBUG("%s: %d, %d, %d, %d", "WriteRoi", v[0], v[1], v[2], v[3]);
  const char* names[4] = {"OffsetX", "OffsetY", "Width", "Height"};
  for (int i = 0; i < 4 && hr >= 0; ++i) hr = WriteIntegral(names[i], v[i], 0u);
  if (hr < 0) return hr;
  return map->has("ROIEnable") ? WriteCommand("ROIEnable") : S_OK;
}

Rect FeatureOps::NormalizeRoi(const Rect& in, uint32_t binnedWidth, uint32_t binnedHeight) const {
  const std::shared_ptr<const TLCamXml> map = camera_;
  if (!map) return in;
  auto limits = [&](const char* name) {
    const TLNode* n = map->find(name);
    return n ? n->integer : TLIntegerData{0, 0, 0, 1, 0};
  };
  int64_t l = in.left, t = in.top, r = in.right, b = in.bottom;
  Align(t, b, limits("OffsetY").inc);
  Align(l, r, limits("OffsetX").inc);
  if (in.zero()) return {0, 0, static_cast<int32_t>(binnedWidth), static_cast<int32_t>(binnedHeight)};
  Widen(l, r, limits("Width").min, binnedWidth);
  Widen(t, b, limits("Height").min, binnedHeight);
  return {Clamp32(l), Clamp32(t), Clamp32(r), Clamp32(b)};
}

HRESULT FeatureOps::SetBinning(bool updateGrabberSize, uint8_t binIndex, uint8_t modeIndex,
                               const RegionState& region) const {
  const std::shared_ptr<const TLCamXml> map = camera_;
  if (!map) return E_UNEXPECTED;
  if (map->binningValues.size() < 2) return S_FALSE;
  if (binIndex >= map->binningValues.size()) return E_INVALIDARG;
  HRESULT hr = WriteEnum("Binning", map->binningValues[binIndex]->c_str());
  if (hr < 0) return hr;
  if (map->binningModes.size() > 1) {
    if (modeIndex >= map->binningModes.size()) return E_INVALIDARG;
    hr = WriteEnum("BinningMode", map->binningModes[modeIndex]->c_str());
    if (hr < 0) return hr;
  }
  if (updateGrabberSize && (quirks_ & kQuirkCl) && grabber_) {
    const auto [w, h] = RegionSize(region);
    TLWriteIntegral(grabberPorts_.write, grabber_.get(), "CLPixelWidth", w, 0u);
    TLWriteIntegral(grabberPorts_.write, grabber_.get(), "CLPixelHeight", h, 0u);
  }
  return S_OK;
}

HRESULT FeatureOps::IspSetWB(const int32_t gains[3]) const {
  if (LogOn(kLogRegister))
    LOG_DEBUG("%s: %d, %d, %d", "IspSetWB", gains[0], gains[1], gains[2]);
  else
    LOG_DEBUG("%s", "IspSetWB");
  uint8_t block[12];
  const uint32_t words[3] = {static_cast<uint32_t>(gains[0]), static_cast<uint32_t>(gains[1]),
                             static_cast<uint32_t>(gains[2])};
  PutWords(block, words, 3);
  return WriteData("WhiteBalance", block, sizeof block);
}

HRESULT FeatureOps::IspSetBB(const uint16_t offsets[3]) const {
  LOG_DEBUG("%s: %hu, %hu, %hu", "IspSetBB", offsets[0], offsets[1], offsets[2]);
  uint8_t block[12];
  const uint32_t words[3] = {offsets[0], offsets[1], offsets[2]};
  PutWords(block, words, 3);
  return WriteData("BlackBalance", block, sizeof block);
}

namespace {

std::array<int16_t, 9> MatrixWords(const double m[9]) {
  std::array<int16_t, 9> q{};
  for (int i = 0; i < 9; ++i) {
    const double v = std::trunc(m[i] * 1023.0);
    q[i] = std::isnan(v) ? 0 : v >= 32767.0 ? 32767 : v <= -32768.0 ? -32768 : static_cast<int16_t>(v);
  }
  return q;
}

}  // namespace

std::array<uint8_t, 18> IspMatrixBlock(const double m[9]) {
  const std::array<int16_t, 9> q = MatrixWords(m);
  std::array<uint8_t, 18> block{};
  for (int i = 0; i < 9; ++i) {
    const uint16_t u = static_cast<uint16_t>(q[i]);
    block[2 * i] = static_cast<uint8_t>(u);
    block[2 * i + 1] = static_cast<uint8_t>(u >> 8);
  }
  return block;
}

HRESULT FeatureOps::IspSetMatrix(const double m[9]) const {
  if (LogOn(kLogRegister)) {
    const std::array<int16_t, 9> q = MatrixWords(m);
    LOG_DEBUG("%s: %f, %f, %f, %f, %f, %f, %f, %f, %f", "IspSetMatrix", m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7],
              m[8]);
    LOG_DEBUG("%s: %hd, %hd, %hd, %hd, %hd, %hd, %hd, %hd, %hd", "IspSetMatrix", q[0], q[1], q[2], q[3], q[4], q[5],
              q[6], q[7], q[8]);
  } else {
    LOG_DEBUG("%s", "IspSetMatrix");
  }
  const std::array<uint8_t, 18> block = IspMatrixBlock(m);
  return WriteData("Matrix", block.data(), static_cast<uint32_t>(block.size()));
}

HRESULT FeatureOps::IspSetRect(IspRect which, const uint16_t v[4]) const {
  static constexpr const char* kTags[] = {"IspSetAWBRect", "IspSetAERect", "IspSetABBRect"};
  static constexpr const char* kNames[] = {"AwbRect", "AeRect", "AbbRect"};
  const int k = static_cast<int>(which);
  if (which == IspRect::Awb)
    LOG_ERROR("%s = %hu, %hu, %hu, %hu", kTags[k], v[0], v[1], v[2], v[3]);
  else
    LOG_DEBUG("%s: %hu, %hu, %hu, %hu", kTags[k], v[0], v[1], v[2], v[3]);
  uint8_t block[16];
  const uint32_t words[4] = {v[0], v[1], v[2], v[3]};
  PutWords(block, words, 4);
  return WriteData(kNames[k], block, sizeof block);
}

HRESULT FeatureOps::IspSetGamma(const void* table, uint32_t depth) const {
  // Deeper tables than 16 bits do not exist; 2^depth would overflow first.
  if (depth > 16 || !table) return E_INVALIDARG;
  const uint32_t n = 1u << depth;
  LOG_DEBUG("%s: bitdepth = %u, n = %u", "IspSetGamma", depth, n);
  return WriteData("Gamma", table, depth < 9 ? n : 2 * n);
}

}  // namespace vantrel::gentl
