// BaseImpl: the region of interest. One rectangle (put_Roi/get_Roi) is kept
// per resolution and binning in the per-camera store; several rectangles
// (put_RoiN) go to models that read more than one window. Rectangles are in
// binned sensor pixels and, while the image is upside down, counted from
// the bottom row.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/hresult.h"
#include "base/implcfg.h"
#include "base/trace.h"
#include "camera/base_impl.h"
#include "device/cam.h"
#include "device/catalogue.h"
#include "device/pl_base.h"
#include "device/pl_pipeline.h"
#include "pipeline/calib/correction.h"

namespace vantrel {
namespace {

constexpr uint32_t kMinRoiSide = 8;
constexpr int32_t kFullFrameKey = -1;

bool Odd(uint32_t v) { return (v & 1) != 0; }

bool SameRect(const uint32_t a[4], const RECT& b) {
  return a[0] == uint32_t(b.left) && a[1] == uint32_t(b.top) && a[2] == uint32_t(b.right) && a[3] == uint32_t(b.bottom);
}

}  // namespace

bool BaseImpl::RoiFlipped() const { return pl && pl->upsideDown; }

// (x, y, w, h) as a stored rectangle; upside-down images count rows from the bottom.
RECT BaseImpl::RoiRect(uint32_t x, uint32_t y, uint32_t w, uint32_t h) const {
  RECT r{int32_t(x), int32_t(y), int32_t(x + w), int32_t(y + h)};
  if (RoiFlipped() && device) {
    const int32_t H = int32_t(device->BinnedHeight());
    r.top = H - int32_t(y) - int32_t(h);
    r.bottom = H - int32_t(y);
  }
  return r;
}

bool BaseImpl::NetworkRoi() const { return model && (model->flag & (modelflag::kPcie | modelflag::kGrabber)) != 0; }

HRESULT BaseImpl::CheckWrongThread() {
  if (started.load() && OnStreamThread()) {
    LOG_ERROR("%s: wrong thread", "CheckWrongThread");
    return RPC_E_WRONG_THREAD;
  }
  return S_OK;
}

// The keys of the current resolution (and binning, for models with a
// binning list): "roi%u" and so on, or "roi%u%u%u".
void BaseImpl::RoiKey(char* out, size_t size, const char* name) {
  const uint32_t res = CurrentResolution();
  if (!device || device->GetBinValues().count < 2)
    std::snprintf(out, size, "%s%u", name, res);
  else
    std::snprintf(out, size, "%s%u%u%u", name, res, device->binX, device->binY);
}

void BaseImpl::StoreRoiKeys(int32_t index, const uint32_t* values) {
  if (!cfg || !cfg->active()) return;
  char key[32];
  RoiKey(key, sizeof key, "roi");
  cfg->PutInt(key, index);
  if (!values) return;
  static constexpr const char* kNames[] = {"xOffset", "yOffset", "xWidth", "yHeight"};
  for (int i = 0; i < 4; ++i) {
    RoiKey(key, sizeof key, kNames[i]);
    cfg->PutUInt(key, values[i]);
  }
}

void BaseImpl::DropCorrectionTables() {
  if (pl)
    WithPipeline(*pl, [](auto* p) {
      pl::PL_SetFfcStatus(p, pl::kCorrectionDelete);
      pl::PL_SetDfcStatus(p, pl::kCorrectionDelete);
      pl::PL_SetFpncStatus(p, pl::kCorrectionDelete);
    });
}

// While a geometry change holds the stream step stopped (binning), a region
// change only waits for the next start, which writes it.
bool BaseImpl::StreamStepRunning() const { return started.load() && AnyStreamThread(); }

// A running stream stops before the region changes under its threads and
// starts again afterwards; the loaded correction tables were taken at the
// old geometry and are dropped. A restart that fails is the caller's
// result: the stream has ended.
bool BaseImpl::PauseForRegion() {
  if (!StreamStepRunning()) return false;
  stopStep();
  return true;
}

HRESULT BaseImpl::ResumeAfterRegion() {
  DropCorrectionTables();
  const HRESULT hr = startStep(false);
  if (hr < 0) LOG_ERROR("%s: restart, 0x%08x", "RestartForRegion", static_cast<unsigned>(hr));
  return hr;
}

// PCIe and frame-grabber cameras take a region at once when not streaming.
void BaseImpl::WriteRegionNow() {
  device->roiChanged = 0;
  if (device->roiList.empty()) {
    const RECT r{device->roiDevice[0], device->roiDevice[1], device->roiDevice[2], device->roiDevice[3]};
    device->bWriteRoi(&r);
    return;
  }
  const RECT bounding{int32_t(device->roi[0]), int32_t(device->roi[1]), int32_t(device->roi[2]),
                      int32_t(device->roi[3])};
  device->bWriteRoi(device->roiList.data(), static_cast<uint32_t>(device->roiList.size()), &bounding);
}

HRESULT BaseImpl::put_Roi(uint32_t x, uint32_t y, uint32_t w, uint32_t h) {
  LOG_DEBUG("%s: %u, %u, %u, %u", "put_Roi", x, y, w, h);
  if (!device) return E_UNEXPECTED;
  if (Odd(x) || Odd(y) || Odd(w) || Odd(h) || ((w == 0) != (h == 0))) return E_INVALIDARG;
  const uint32_t W = device->BinnedWidth(), H = device->BinnedHeight();
  if ((x || y || w) &&
      (w < kMinRoiSide || h < kMinRoiSide || x >= W || y >= H || w > W || h > H || x + w > W || y + h > H))
    return E_INVALIDARG;
  const HRESULT hr = CheckWrongThread();
  if (hr < 0) return hr;
  RECT r{};
  if (x == 0 && y == 0 && ((w == 0 && h == 0) || (w == W && h == H))) {
    StoreRoiKeys(kFullFrameKey, nullptr);
  } else {
    r = RoiRect(x, y, w, h);
    const uint32_t values[4] = {x, y, w, h};
    StoreRoiKeys(int32_t(CurrentResolution()), values);
  }
  if (SameRect(device->roi, r)) return S_FALSE;
  const bool restart = PauseForRegion();
  const int32_t edges[4] = {r.left, r.top, r.right, r.bottom};
  for (int i = 0; i < 4; ++i) device->roi[i] = uint32_t(edges[i]);
  RECT normal = r;
  device->NormalizeRoi(&normal);
  const int32_t normalEdges[4] = {normal.left, normal.top, normal.right, normal.bottom};
  std::memcpy(device->roiDevice, normalEdges, sizeof normalEdges);
  device->roiChanged = 1;
  if (restart) {
    const HRESULT restarted = ResumeAfterRegion();
    if (restarted < 0) return restarted;
  } else if (NetworkRoi()) {
    WriteRegionNow();
  }
  LOG_DEBUG("%s: ok", "put_Roi");
  return S_OK;
}

HRESULT BaseImpl::get_Roi(uint32_t* x, uint32_t* y, uint32_t* w, uint32_t* h) {
  const uint32_t W = device ? device->BinnedWidth() : 0, H = device ? device->BinnedHeight() : 0;
  uint32_t out[4] = {0, 0, W, H};
  if (device && (device->roi[0] || device->roi[1] || device->roi[2] || device->roi[3])) {
    const uint32_t* r = device->roi;
    out[0] = r[0];
    out[1] = RoiFlipped() ? H - r[3] : r[1];
    out[2] = r[2] - r[0];
    out[3] = r[3] - r[1];
  }
  uint32_t* outs[4] = {x, y, w, h};
  for (int i = 0; i < 4; ++i)
    if (outs[i]) *outs[i] = out[i];
  return S_OK;
}

// Checks and flips the rectangles of put_RoiN; E_INVALIDARG for an empty
// one or one reaching past the binned frame.
HRESULT BaseImpl::RoiNRects(const uint32_t* x, const uint32_t* y, const uint32_t* w, const uint32_t* h, uint32_t num,
                            std::vector<RECT>& out) {
  const uint64_t W = device->BinnedWidth(), H = device->BinnedHeight();
  out.reserve(num);
  for (uint32_t i = 0; i < num; ++i) {
    LOG_DEBUG("%s: %u = [%u, %u, %u, %u]", "put_RoiN", i, x[i], y[i], w[i], h[i]);
    if (w[i] == 0 || h[i] == 0 || uint64_t{x[i]} + w[i] > W || uint64_t{y[i]} + h[i] > H) return E_INVALIDARG;
    out.push_back(RoiRect(x[i], y[i], w[i], h[i]));
  }
  return S_OK;
}

HRESULT BaseImpl::put_RoiN(const uint32_t* x, const uint32_t* y, const uint32_t* w, const uint32_t* h, uint32_t num) {
  const ModelSlot* s = slot();
  const uint16_t maxRoiN = s ? s->maxRoiN : 0;
  if (maxRoiN == 0 || !device) {
    LOG_DEBUG("%s: notimpl", "put_RoiN");
    return E_NOTIMPL;
  }
  LOG_DEBUG("%s: Num = %u", "put_RoiN", num);
  std::vector<RECT> rects;
  RECT bounding{};
  // Frame-grabber and PCIe cameras read their regions as column and row lists.
  const bool grid = NetworkRoi();
  std::vector<Span> columns, rows;
  if (num) {
    if (!x || !y || !w || !h) return E_POINTER;
    if (num > maxRoiN) {
      LOG_DEBUG("%s: num too big, %u > %hu", "put_RoiN", num, maxRoiN);
      return E_INVALIDARG;
    }
    HRESULT hr = RoiNRects(x, y, w, h, num, rects);
    if (hr < 0) return hr;
    if ((hr = device->SetRoiN(rects.data(), num)) < 0) return hr;
    if (grid && (hr = SplitRoiN(rects.data(), num, &columns, &rows)) < 0) return hr;
    bounding = BoundingOf(rects);
  }
  const HRESULT hr = CheckWrongThread();
  if (hr < 0) return hr;
  const bool restart = PauseForRegion();
  const bool changed =
      grid ? device->SetGridList(bounding, columns, rows) : device->SetRegionList(rects.data(), num, bounding);
  if (!changed) {
    // Nothing changed: the stream goes on as it was, tables and all.
    const HRESULT resumed = restart ? startStep(false) : S_OK;
    return resumed < 0 ? resumed : S_FALSE;
  }
  if (restart) {
    const HRESULT restarted = ResumeAfterRegion();
    if (restarted < 0) return restarted;
    LOG_DEBUG("%s: ok", "put_RoiN");
  } else if (grid) {
    WriteRegionNow();
  }
  return S_OK;
}

RECT BaseImpl::BoundingOf(const std::vector<RECT>& rects) {
  RECT b = rects.front();
  for (const RECT& r : rects) {
    b.left = std::min(b.left, r.left);
    b.top = std::min(b.top, r.top);
    b.right = std::max(b.right, r.right);
    b.bottom = std::max(b.bottom, r.bottom);
  }
  return b;
}

void BaseImpl::RestoreRoi() {
  if (!cfg || !cfg->active() || cfg->god) return;
  char key[32];
  RoiKey(key, sizeof key, "roi");
  if (cfg->GetInt(key, kFullFrameKey) != int32_t(CurrentResolution())) return;
  static constexpr const char* kNames[] = {"xOffset", "yOffset", "xWidth", "yHeight"};
  int32_t v[4];
  for (int i = 0; i < 4; ++i) {
    RoiKey(key, sizeof key, kNames[i]);
    v[i] = cfg->GetInt(key, 0);
    if (v[i] < 0) return;
  }
  put_Roi(uint32_t(v[0]), uint32_t(v[1]), uint32_t(v[2]), uint32_t(v[3]));
}

}  // namespace vantrel
