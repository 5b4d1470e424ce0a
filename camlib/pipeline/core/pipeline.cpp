/*
 * Builds, starts, stops and destroys a camera's pipeline. PL_New copies the creation record,
 * derives exposure limits, metering regions and start tables from it, and finally loads stored
 * settings or restores the given ones. The order matters, since later steps read the model, size
 * and channel count set by earlier ones. Workers are not started by PL_New but by PL_Start, and
 * PL_Delete stops them before the object goes.
 */
#include "pipeline/core/pipeline.h"

#include <algorithm>

#include "base/cpu.h"
#include "base/trace.h"
#include "pipeline/core/pixel_format.h"

namespace vantrel::pl {
namespace {

template <typename T>
void CopyCreationValues(Pipeline<T>* p, const PlNewParams& in) {
  const uint32_t flags = LogFlags();
  p->simd = (flags & kFlagSimd) != 0;
  p->ipp = (flags & kFlagIpp) != 0;
  // The second flag counts only together with the first.
  p->ippTables = (flags & (kFlagIpp | kFlagIppTables)) == (kFlagIpp | kFlagIppTables);
  p->model = in.model;
  p->store = in.store;
  p->pixelFormat = in.pixelFormat;
  const PixelFormatInfo* info = FormatInfo(in.pixelFormat);
  // The 8-bit pipeline is 8 bits deep whatever the format; the 16-bit one takes the format's
  // depth, or 16 when the format is unknown or states more than 16.
  p->bitDepth = sizeof(T) == 1 ? 8 : (info && info->depth16 <= 16 ? info->depth16 : 16);
  const bool isp = in.model && in.model->isp();
  p->ispSubtractsBlack = isp && in.ispSubtractsBlack;
  p->hostLut = isp && in.hostLut;
  // The three switches need a board processor, and this one also gives way to hostLut, so the two
  // are never both set.
  p->ispLutBit21 = isp && !in.hostLut && in.ispLutBit21;
  p->cameraMeters = in.cameraMeters;
  p->antiShutter = in.antiShutter;
  p->darkFlagged = in.darkFlagged;
  p->rgbMode = in.rgbMode;
  p->bayerPattern = in.bayerPattern;
  p->channels = ChannelsOf(in.rgbMode);
  p->multithread = in.multithread;
  // This sets colorBgr and also the Bayer site table that depends on it.
  PL_SetByteOrder(p, in.colorBgr);
  p->upsideDown = in.upsideDown;
  p->exposureKeyIndex = in.exposureKeyIndex;
  p->width = in.width;
  p->height = in.height;
}

template <typename T>
void InitExposureAndColour(Pipeline<T>* p, const PlNewParams& in) {
  // Without a range the limits and times keep their initial zeros.
  if (in.exposureRange) {
    p->expoMin = p->aeMinTime = in.exposureRange[0];
    p->expoMax = p->aeMaxTime = in.exposureRange[1];
    p->expoDefault = p->lastTime = in.exposureRange[2];
  }
  std::copy(in.colorMatrix, in.colorMatrix + 9, p->colorMatrix);
  p->colorMatrixActive = !IsIdentityMatrix(in.colorMatrix);
  const int32_t w = p->width, h = p->height;
  // All three regions start as the middle fifth of each side: a 1920 x 1080 frame gives columns
  // 768 to 1152 and rows 432 to 648.
  p->aeRect = p->awbRect = p->abbRect = Rect{2 * w / 5, 2 * h / 5, 2 * w / 5 + w / 5, 2 * h / 5 + h / 5};
  for (int k = 0; k < 3; ++k) p->initialWbGains[k] = static_cast<int>(in.initialWbGains[k]);
  p->lastGain = p->model ? p->model->gainDefault : 0;
  // Only the pointers are kept, so the caller's tables must stay valid while the pipeline uses
  // them.
  p->rawTable8 = in.rawTable8;
  p->rawTable16 = in.rawTable16;
}

template <typename T>
void InitTables(Pipeline<T>* p) {
  // Identity tables: a look-up returns the sample itself until the tables are rebuilt.
  for (int k = 0; k < 3; ++k)
    for (size_t i = 0; i < Pipeline<T>::kTableSize; ++i) p->wbTable[k][i] = static_cast<T>(i);
  for (int i = 0; i < 256; ++i) {
    p->lumaWeight[0][i] = i * 0.299;
    p->lumaWeight[1][i] = i * 0.587;
    p->lumaWeight[2][i] = i * 0.114;
    // The result is truncated toward zero and may be negative: 0 gives -18, 16 gives 0 and 235
    // gives 254.
    p->lumaExpand[i] = static_cast<int32_t>((i - 16) * 1.164);
  }
  if constexpr (sizeof(T) == 2) {
    p->curve16.assign(65536, 0);
    const bool mono = p->model && p->model->mono();
    // Rotation by 90 or 270 degrees swaps the sides, and with them the row
    // padding: the image is sized for whichever orientation needs more.
    const auto rows = [p](size_t w, size_t h) { return ((w * p->channels + 1) & ~size_t{1}) * h; };
    // These modes leave the size at 0, so no work image is made; mode 4 on a colour camera still
    // gets one. For 5 x 4 pixels of 3 samples, rows of 15 round up to 16, giving 64 samples,
    // against 12 x 5 = 60 when turned, so 64 is kept.
    if (!(p->rgbMode == 1 || p->rgbMode == 5 || (p->rgbMode == 4 && mono)))
      p->work16Size = std::max(rows(p->width, p->height), rows(p->height, p->width));
  }
  const PlModel* m = p->model;
  // The curve is computed here only if the host applies it: without a board processor, or with one
  // that leaves the table to the host. By now curve16 has its full size.
  if (m && m->toneCurve && (!m->isp() || p->hostLut)) PL_UpdateCurve(p);
}

}  // namespace

uint8_t ChannelsOf(uint32_t rgbMode) {
  // Every mode not named here, 0 and 1 included, has three samples.
  return rgbMode == 3 || rgbMode == 4 ? 1 : (rgbMode == 2 || rgbMode == 5 ? 4 : 3);
}

template <typename T>
Pipeline<T>* PL_New(const PlNewParams& params) {
  LOG_DEBUG("%s: ColorBGR = %s", "PL_New", params.colorBgr ? "true" : "false");
  if (params.width < 1 || params.height < 1) return nullptr;
  // The owning pointer frees the half-built pipeline if a later step throws; release() then hands
  // it to the caller, who ends it with PL_Delete.
  auto p = std::make_unique<Pipeline<T>>();
  p->callbacks = params;
  CopyCreationValues(p.get(), params);
  InitExposureAndColour(p.get(), params);
  PL_DefaultSettings(p.get(), p->settings);
  // This must follow the defaults, which would otherwise be free to overwrite it.
  p->settings.stageMask = 255;
  InitTables(p.get());
  if (!params.settings)
    PL_LoadSettings(p.get());
  else
    PL_RestoreSettings(p.get(), *params.settings);
  return p.release();
}

template <typename T>
void PL_Delete(Pipeline<T>* p) {
  LOG_DEBUG("%s", "PL_Delete");
  if (!p) return;
  // Workers must have stopped before the memory they work on is freed.
  PL_Stop(p);
  PL_DefectClear(p);
  delete p;
}

template <typename T>
void PL_StartWith(Pipeline<T>* p, uint32_t processors) {
  // A second start while workers run changes nothing; a new count needs PL_Stop first.
  if (!p || p->workers.running()) return;
  // A camera whose board colours the frame but leaves the tone table and
  // curve to the host has the same per-pixel colour work as one without a
  // board processor, and its bands give the same image.
  const bool boardColours = p->model && p->model->isp() && !p->hostLut;
  const bool none = (p->model && p->model->mono()) || boardColours || !p->multithread;
  const unsigned n = none ? 0 : WorkerCountFor(processors);
  // With no workers, BandCounts(0) yields callerCounts, so the calling thread counts for itself. A
  // worker count above 3 would exceed the workerCounts array.
  if (n == 0) return;
  LOG_DEBUG("%s: thread = %u", "PL_Start", n);
  p->workers.Start(n);
}

template <typename T>
void PL_Start(Pipeline<T>* p) {
  PL_StartWith(p, Cpu().processors);
}

template <typename T>
void PL_Stop(Pipeline<T>* p) {
  LOG_DEBUG("%s", "PL_Stop");
  if (p) p->workers.Stop();
}

template <typename T>
void PL_SetByteOrder(Pipeline<T>* p, bool bgr) {
  LOG_DEBUG("%s: ColorBGR = %s", "PL_SetByteOrder", bgr ? "true" : "false");
  p->colorBgr = bgr;
  const uint8_t r = bgr ? 2 : 0, g = 1, b = bgr ? 0 : 2;
  // Per pattern: (even col, even row), (even col, odd row), (odd col, even row), (odd col, odd row).
  const uint8_t sites[4][4] = {{g, b, r, g}, {r, g, g, b}, {b, g, g, r}, {g, r, b, g}};
  for (int pattern = 0; pattern < 4; ++pattern)
    for (int k = 0; k < 4; ++k) p->bayerSites[pattern * 4 + k] = sites[pattern][k];
}

template <typename T>
void PL_DefectClear(Pipeline<T>* p) {
  LOG_DEBUG("%s", "PL_DefectClear");
  // Assigning an empty map to each entry resets both groups but keeps the array itself in place.
  for (auto& cache : p->defectCache)
    for (auto& map : cache) map = DefectMap{};
}

// The template bodies are in this source, so other sources can link only to the two sample types
// instantiated below.
#define VANTREL_PIPELINE(T)                              \
  template Pipeline<T>* PL_New<T>(const PlNewParams&);   \
  template void PL_Delete<T>(Pipeline<T>*);              \
  template void PL_Start<T>(Pipeline<T>*);               \
  template void PL_StartWith<T>(Pipeline<T>*, uint32_t); \
  template void PL_Stop<T>(Pipeline<T>*);                \
  template void PL_SetByteOrder<T>(Pipeline<T>*, bool);  \
  template void PL_DefectClear<T>(Pipeline<T>*);
VANTREL_PIPELINE(uint8_t)
VANTREL_PIPELINE(uint16_t)
#undef VANTREL_PIPELINE

}  // namespace vantrel::pl
