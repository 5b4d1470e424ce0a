// PlBase: creating the pipeline, re-creating it when a construction value
// changes (settings carried over), and the pixel-format choice.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <type_traits>

#include "base/event_codes.h"
#include "base/implcfg.h"
#include "base/trace.h"
#include "device/cam.h"
#include "device/pl_pipeline.h"

namespace vantrel {
namespace {

struct Geometry {
  int32_t width, height;
};

// Each matrix row is scaled to sum to 1 unless it already does (within 1 %).
void NormaliseRows(double m[9]) {
  for (int r = 0; r < 3; ++r) {
    const double sum = m[3 * r] + m[3 * r + 1] + m[3 * r + 2];
    if (std::fabs(sum - 1.0) <= 0.01 || sum == 0.0) continue;
    for (int c = 0; c < 3; ++c) m[3 * r + c] /= sum;
  }
}

template <typename T>
void CaptureFrom(pl::Pipeline<T>* p, bool tempTint, pl::PipelineSettings* out) {
  {
    std::lock_guard<std::mutex> lock(p->aeMutex);
    *out = p->settings;
  }
  const pl::Rect* rects[3] = {&p->aeRect, &p->awbRect, &p->abbRect};
  int32_t* dest[3] = {out->aeRect, out->awbRect, out->abbRect};
  for (int i = 0; i < 3; ++i) {
    if (!p->rectChanged[i]) continue;
    const pl::Rect r = pl::RectToRelative(*rects[i], p->width, p->height);
    dest[i][0] = r.left, dest[i][1] = r.top, dest[i][2] = r.right, dest[i][3] = r.bottom;
  }
  if (tempTint) return;
  out->WhiteBalanceTemp =
      (static_cast<uint32_t>(p->wbGains[0]) & 0xFFFF) | ((static_cast<uint32_t>(p->wbGains[1]) & 0xFFFF) << 16);
  out->WhiteBalanceTint = static_cast<uint32_t>(p->wbGains[2]) & 0xFFFF;
}

// Moves black-balance values between the units of two sample depths.
uint16_t Rescale(uint16_t value, uint8_t fromBits, uint8_t toBits) {
  if (toBits >= fromBits)
    return static_cast<uint16_t>(std::min<uint32_t>(uint32_t{value} << (toBits - fromBits), 0xFFFF));
  return static_cast<uint16_t>(value >> (fromBits - toBits));
}

}  // namespace

void PlBase::BindCallbacks(pl::PlNewParams& p, void (PlBase::*sink)(const PipelineNotice&)) {
  using Kind = PipelineNotice::Kind;
  p.EventProc = [this, sink](unsigned code) {
    LOG_DEBUG("%s: 0x%x", "EventProc", code);
    (this->*sink)({Kind::kEvent, {static_cast<int32_t>(code)}});
  };
  p.ExpoGainProc = [this, sink](uint16_t gain) { (this->*sink)({Kind::kExposure, {gain}}); };
  p.TempTintProc = [this, sink](int temp, int tint) { (this->*sink)({Kind::kTempTint, {temp, tint}}); };
  p.WbGainProc = [this, sink](const int gains[3]) { (this->*sink)({Kind::kWbGains, {gains[0], gains[1], gains[2]}}); };
  p.BlackLevelProc = [this, sink](const uint16_t levels[3]) {
    (this->*sink)({Kind::kBlackLevels, {levels[0], levels[1], levels[2]}});
  };
  p.FfcProc = [this, sink] { (this->*sink)({Kind::kFfcDone, {}}); };
  p.DfcProc = [this, sink] { (this->*sink)({Kind::kDfcDone, {}}); };
  p.FpncProc = [this, sink] { (this->*sink)({Kind::kFpncDone, {}}); };
  BindIspCallbacks(p);
}

void PlBase::FillNewParams(pl::PlNewParams& p, const pl::PipelineSettings* settings) {
  BindCallbacks(p, &PlBase::Raise);
  p.pixelFormat = pixelFormat;
  p.bayerPattern = bayerPattern;
  p.rgbMode = rgbMode;
  p.multithread = multithread != 0;
  p.colorBgr = bgr != 0;
  p.upsideDown = upsideDown != 0;
  p.exposureKeyIndex = resolution;
  p.width = device ? static_cast<int32_t>(device->BinnedWidth()) : 0;
  p.height = device ? static_cast<int32_t>(device->BinnedHeight()) : 0;
  const uint32_t caps = Caps();
  const bool isp = (Flags() & modelflag::kIsp) != 0;
  p.ispSubtractsBlack = isp && (caps & devcap::kIspBlack);
  p.hostLut = isp && (caps & devcap::kHostLut);
  p.ispLutBit21 = isp && !(caps & devcap::kHostLut) && (caps & devcap::kIspLut21);
  p.cameraMeters = caps & devcap::kExpoBoth;
  p.antiShutter = caps & devcap::kAntiShutter;
  p.darkFlagged = caps & devcap::kMechanicalShutter;
  if (initWbEnabled && initWbGain[0] > 0)
    for (int k = 0; k < 3; ++k) p.initialWbGains[k] = static_cast<uint32_t>(initWbGain[k]);
  if (colorMatrixEnabled && colorMatrix[0] > 1.0 / (1 << 23)) {
    std::copy(colorMatrix, colorMatrix + 9, p.colorMatrix);
    NormaliseRows(p.colorMatrix);
  }
  p.settings = settings;
  p.rawTable8 = linearTable8;
  p.rawTable16 = linearTable16;
  p.model = &plModel;
  p.store = settingsStore.get();
}

bool PlBase::EightBitPipeline(uint8_t format) const { return plModel.sensorBits < 9 || PixelFormatBits(format) < 9; }

void PlBase::PlbNew(const pl::PipelineSettings* settings) {
  LOG_DEBUG("%s: pixelformat = %hhu, rgb = %u, bgr = %c, upsizedown = %c", "PlbNew", pixelFormat.load(), rgbMode,
            bgr ? 'y' : 'n', upsideDown ? 'y' : 'n');
  pl::PlNewParams params;
  FillNewParams(params, settings);
  const uint32_t range[3] = {expoMin, expoMax, expoDefault};
  params.exposureRange = range;
  if (EightBitPipeline(pixelFormat))
    pipeline8 = pl::PL_New<uint8_t>(params);
  else
    pipeline16 = pl::PL_New<uint16_t>(params);
  const uint32_t usm = ((uint32_t{usmThreshold} << 8 | usmRadius) << 16) | usmStrength;
  const bool hwUsm = (Caps() & devcap::kHwUsm) != 0;
  WithPipeline(*this, [&](auto* p) {
    pl::PL_SetAutoExpoRange(p, aeMaxTime, aeMinTime, aeMaxGain, aeMinGain);
    p->histogramV2Hook = {histogramV2Fn, histogramV2Ctx};
    if (demosaicFn) p->hooks.demosaic = demosaicFn, p->hooks.demosaicCtx = demosaicCtx;
    if (processFn) p->hooks.stage = processFn, p->hooks.stageCtx = processCtx;
    if (curveTable8 || curveTable16) pl::PL_SetCurveTable(p, curveTable8, curveTable16);
    p->histogramHook = {histogramFn, histogramCtx};
    if (!hwUsm) pl::PL_SetUSM(p, usm);
  });
  NewFrameCopy();
}

bool PlBase::PipelineMatches(uint8_t format) const {
  const int32_t w = device ? static_cast<int32_t>(device->BinnedWidth()) : 0;
  const int32_t h = device ? static_cast<int32_t>(device->BinnedHeight()) : 0;
  bool same = false;
  const bool eight = EightBitPipeline(format);
  WithPipeline(*this, [&](auto* p) {
    same = (std::remove_reference_t<decltype(*p)>::kTableSize == 256) == eight && p->pixelFormat == format &&
           p->rgbMode == rgbMode && p->bayerPattern == bayerPattern && p->multithread == (multithread != 0) &&
           p->colorBgr == (bgr != 0) && p->upsideDown == (upsideDown != 0) && p->exposureKeyIndex == resolution &&
           p->width == w && p->height == h;
  });
  return same;
}

bool PlBase::PlbInit(uint8_t newFormat, bool preload) {
  LOG_DEBUG("%s: newformat = %hhu(%s), prestload = %s", "PlbInit", newFormat, PixelFormatName(newFormat),
            preload ? "true" : "false");
  if (!HasPipeline() || PipelineMatches(newFormat)) return false;
  pl::PipelineSettings captured{};
  CaptureSettings(&captured);
  const uint8_t stateByte = captured.stageMask;
  uint16_t black[3] = {};
  if (preload) {
    LoadBlackBalance(black, newFormat);
  } else {
    SaveBlackBalance(pixelFormat);
    PipelineBlackBalance(black);
    const uint8_t oldBits = pipeline8 ? 8 : PixelFormatBits(pixelFormat);
    const uint8_t newBits = EightBitPipeline(newFormat) ? 8 : PixelFormatBits(newFormat);
    for (uint16_t& v : black) v = Rescale(v, oldBits, newBits);
  }
  DeleteFrameCopy();
  WithPipeline(*this, [](auto* p) {
    pl::PL_SaveSettings(p);
    pl::PL_Delete(p);
  });
  pipeline8 = nullptr, pipeline16 = nullptr;
  pixelFormat = newFormat;
  PlbNew(&captured);
  LOG_DEBUG("%s: %d, %d, %d", "PL_SetBlackBalance", black[0], black[1], black[2]);
  SetPipelineBlackBalance(black);
  WithPipeline(*this, [&](auto* p) { p->settings.stageMask = stateByte; });
  return true;
}

void PlBase::ReadPrecise(uint8_t format) {
  if (!Store() || !(Flags() & modelflag::kPreciseFrameRate)) return;
  uint32_t stored = preciseRate;
  cfg->GetPrecise(&stored, resolution, format);
  preciseRate = stored;
}

void PlBase::StoreFormatChoice(uint8_t format) {
  if (!cfg) return;
  if (HasPixelFormatList()) {
    char key[24];
    std::snprintf(key, sizeof(key), "PixelFormat%u", static_cast<unsigned>(resolution));
    cfg->PutByte(key, format);
  } else {
    cfg->PutByte("PixelFormat", format);
  }
}

void PlBase::PlbSwitchPipeline(uint8_t newFormat, bool preload, bool streaming) {
  LOG_DEBUG("%s: newformat = %hhu(%s), prestload = %s, bStarted = %s", "PlbSwitchPipeline", newFormat,
            PixelFormatName(newFormat), preload ? "true" : "false", streaming ? "true" : "false");
  StoreFormatChoice(newFormat);
  if (!streaming) {
    pixelFormat = newFormat;
    ReadPrecise(newFormat);
    return;
  }
  if (!PlbInit(newFormat, preload)) return;
  ReadPrecise(pixelFormat);
  InitPipeLineStep2();
}

void PlBase::PutPixelFormat(uint8_t newFormat, bool streaming) {
  LOG_DEBUG("%s: newformat = %hhu(%s)", "PutPixelFormat", newFormat, PixelFormatName(newFormat));
  if (!FormatEnabled(newFormat) || newFormat == pixelFormat || formatCount < 2) return;
  const uint8_t previous = pixelFormat;
  PlbSwitchPipeline(newFormat, false, streaming);
  if (!streaming || !device) return;
  if (formatCount == 2)
    device->SetHighBitDepth(PixelFormatBits(newFormat) > 8);
  else
    device->SetPixelFormat(previous);
  SetBlackLevel(blackLevel);
}

void PlBase::EpfPixelFormat(uint32_t res) {
  LOG_DEBUG("%s: res = %u", "EpfPixelFormat", res);
  const ModelSlot* row = RowOf(model);
  uint8_t def = row ? row->defpixelformat : 0;
  if (!FormatEnabled(def)) def = LowestFormat();
  char key[24];
  std::snprintf(key, sizeof(key), "PixelFormat%u", res);
  const uint8_t f = cfg ? cfg->GetByte(key, def, 0, kPixelFormatCount - 1) : def;
  pixelFormat = FormatEnabled(f) && !FormatExcluded(f, res) ? f : def;
  LOG_DEBUG("%s: res = %u, pixelformat = %s", "EpfPixelFormat", res, PixelFormatName(pixelFormat));
}

// Black balance.

bool PlBase::CaptureSettings(pl::PipelineSettings* out) {
  const bool tempTint = !cfg || cfg->tempTint;
  return WithPipeline(*this, [&](auto* p) { CaptureFrom(p, tempTint, out); });
}

bool PlBase::PipelineBlackBalance(uint16_t out[3]) const {
  return WithPipeline(*this, [&](auto* p) {
    for (int k = 0; k < 3; ++k) out[k] = static_cast<uint16_t>(p->settings.blackOffsets[k]);
  });
}

void PlBase::SetPipelineBlackBalance(const uint16_t values[3]) {
  WithPipeline(*this, [&](auto* p) {
    std::lock_guard<std::mutex> lock(p->aeMutex);
    for (int k = 0; k < 3; ++k) p->settings.blackOffsets[k] = static_cast<int16_t>(values[k]);
  });
}

namespace {

constexpr const char* kBlackBalanceKeys[3] = {"BBR%u", "BBG%u", "BBB%u"};

uint16_t BlackBalanceMax(uint8_t format) {
  const uint8_t bits = PixelFormatBits(format);
  return bits <= 8 ? 255 : static_cast<uint16_t>(0xFFFF >> (16 - bits));
}

void KeyOf(char (&key)[16], int channel, uint8_t format) {
  std::snprintf(key, sizeof(key), kBlackBalanceKeys[channel], static_cast<unsigned>(format));
}

}  // namespace

void PlBase::SaveBlackBalance(uint8_t format) {
  uint16_t values[3];
  if (PipelineBlackBalance(values)) PutBlackBalance(values, format);
}

void PlBase::LoadBlackBalance(uint16_t destination[3], uint8_t format) {
  const uint16_t max = BlackBalanceMax(format);
  char key[16];
  const bool mono = (Flags() & modelflag::kMono) != 0;
  for (int k = 0; k < 3; ++k) {
    KeyOf(key, mono ? 1 : k, format);
    destination[k] = cfg ? cfg->GetUShort(key, 0, 0, max) : 0;
  }
}

void PlBase::PutBlackBalance(const uint16_t values[3], uint8_t format) {
  if (!cfg) return;
  char key[16];
  const bool mono = (Flags() & modelflag::kMono) != 0;
  for (int k = mono ? 1 : 0; k < (mono ? 2 : 3); ++k) {
    KeyOf(key, k, format);
    cfg->PutUShort(key, values[k]);
  }
}

}  // namespace vantrel
