// BaseImpl: device settings. Each checks the model's abilities, compares
// with the current state and hands the value to the pipeline side, which
// keeps it for the next start, or to the device. Also the pixel-format
// queries, the defect reset and the restore of the model's defaults.
#include <cstring>

#include "base/hresult.h"
#include "base/implcfg.h"
#include "base/trace.h"
#include "camera/base_impl.h"
#include "device/catalogue.h"
#include "device/pl_pipeline.h"
#include "pipeline/kernels/demosaic.h"

namespace vantrel {
namespace {

constexpr uint32_t kDefaultFan = 0x8000;
constexpr int32_t kDefaultTecTarget = -2730;  // absolute zero in 0.1 degree: "use the model's default"
constexpr int32_t kRealTimeMin = -2, kRealTimeMax = 2;
constexpr int8_t kCountQuery = -1;
constexpr size_t kFocusRecordBytes = 28;

constexpr uint32_t FourCC(const char (&t)[5]) {
  return uint32_t(uint8_t(t[0])) | uint32_t(uint8_t(t[1])) << 8 | uint32_t(uint8_t(t[2])) << 16 |
         uint32_t(uint8_t(t[3])) << 24;
}

// Sample formats by code: the FourCC of the non-Bayer ones (0 = named by
// the Bayer order of the frame's first pixel) and bits per pixel.
struct RawFormatRow {
  uint32_t fourcc;
  uint8_t bits;
};
// clang-format off
constexpr RawFormatRow kRawFormats[kPixelFormatCount] = {
    {0, 8},   {0, 10},  {0, 12},  {0, 14},  {0, 16},  {FourCC("Y411"), 12}, {FourCC("VUYY"), 16},
    {FourCC("Y444"), 24}, {FourCC("RGB8"), 24}, {FourCC("RGGB"), 8}, {FourCC("RGGB"), 12},
    {FourCC("UYVY"), 12}, {0, 12},  {0, 11},  {0, 16},  {0, 16},  {0, 16},  {0, 16},  {0, 16},  {0, 10}};
// clang-format on
constexpr uint32_t kBayerFourCC[4] = {FourCC("GBRG"), FourCC("RGGB"), FourCC("BGGR"), FourCC("GRBG")};
constexpr uint32_t kMonoFourCC = FourCC("YYYY");

bool Has(const CamModel* model, uint64_t flag) { return model && (model->flag & flag); }

// A device level: unchanged while streaming is S_FALSE; otherwise the
// device is opened first and `send` hands the value on.
template <class Send>
HRESULT SendLevel(BaseImpl& cam, bool unchanged, Send&& send) {
  if (cam.started.load() && unchanged) return S_FALSE;
  const HRESULT open = cam.EnsureOpen();
  return open < 0 ? open : send();
}

}  // namespace

HRESULT BaseImpl::put_Speed(uint16_t level) {
  if (!model || model->maxspeed == 0) return E_NOTIMPL;
  if (!pl) return E_UNEXPECTED;
  if (level > model->maxspeed) {
    const uint16_t max = static_cast<uint16_t>(model->maxspeed);
    LOG_DEBUG("%s: %hu, too large, force to %hu", "put_Speed", level, max);
    level = max;
  }
  if (cfg && cfg->active()) cfg->PutUShort("FrameRate", level);
  const HRESULT hr = pl->SetSpeed(level, false);
  return hr < 0 ? hr : S_OK;
}

HRESULT BaseImpl::get_Speed(uint16_t* level) {
  if (!model || model->maxspeed == 0) return E_UNEXPECTED;
  if (!level) return E_POINTER;
  if (!pl) return E_UNEXPECTED;
  *level = pl->speed;
  return S_OK;
}

HRESULT BaseImpl::put_Fan(int32_t speed) {
  if (!Has(model, modelflag::kFan)) return E_NOTIMPL;
  if (!pl) return E_UNEXPECTED;
  uint16_t level = static_cast<uint16_t>(speed);
  if (uint32_t(speed) & kDefaultFan) {
    const ModelSlot* row = slot();
    level = row ? row->deffanspeed : 0;
    LOG_DEBUG("%s: default, %hu", "put_Fan", level);
  }
  return SendLevel(*this, level == pl->fan, [&] { return pl->SetFan(level); });
}

HRESULT BaseImpl::put_TEC(int32_t on) {
  if (!Has(model, modelflag::kTecOnOff)) return E_NOTIMPL;
  if (!pl) return E_UNEXPECTED;
  const int32_t current = Has(model, modelflag::kTec) ? static_cast<int32_t>(pl->tec) : 0;
  return SendLevel(*this, on == current, [&] { return pl->SetTEC(static_cast<uint32_t>(on)); });
}

HRESULT BaseImpl::put_TECTarget(int32_t target) {
  if (!Has(model, modelflag::kTecOnOff)) return E_NOTIMPL;
  if (!pl) return E_UNEXPECTED;
  if (target <= kDefaultTecTarget) {
    const ModelSlot* row = slot();
    target = row ? row->deftectarget : 0;
    LOG_DEBUG("%s: default, %d", "put_TECTarget", target);
  }
  return SendLevel(*this, target == pl->tecTarget, [&] { return pl->SetTECTarget(target); });
}

HRESULT BaseImpl::put_RealTime(int32_t mode) {
  LOG_DEBUG("%s: %d", "put_RealTime", mode);
  if (mode < kRealTimeMin || mode > kRealTimeMax) return E_INVALIDARG;
  if (!pl) return E_UNEXPECTED;
  if (static_cast<int32_t>(pl->realtime) == mode) return S_FALSE;
  pl->realtime = static_cast<uint32_t>(mode);
  if (Has(model, modelflag::kDdr) && started.load()) return SetDdrRealtime();
  return S_OK;
}

HRESULT BaseImpl::get_RealTime(int32_t* mode) {
  if (!mode) return E_POINTER;
  if (!pl) return E_UNEXPECTED;
  *mode = static_cast<int32_t>(pl->realtime);
  return S_OK;
}

HRESULT BaseImpl::get_HighBitDepth(int32_t* high) {
  if (!high) return E_POINTER;
  *high = pl && PixelFormatBits(pl->pixelFormat) > 8 ? 1 : 0;
  return S_OK;
}

HRESULT BaseImpl::get_PixelFormat(int32_t* format) {
  if (IsAccessory()) return E_NOTIMPL;
  return get_Option(NX_OPTION_PIXEL_FORMAT, format);
}

HRESULT BaseImpl::get_PixelFormatSupport(int8_t index, int32_t* format) {
  if (!format) return E_POINTER;
  if (!pl) return E_UNEXPECTED;
  int32_t seen = 0;
  for (uint8_t code = 0; code < kPixelFormatCount; ++code) {
    if (!pl->FormatEnabled(code)) continue;
    if (seen == index) {
      *format = code;
      return S_OK;
    }
    ++seen;
  }
  if (index != kCountQuery) return E_INVALIDARG;
  *format = seen;
  return S_OK;
}

HRESULT BaseImpl::get_RawFormat(uint32_t* fourCC, uint32_t* bitsPerPixel) {
  if (!pl) return E_UNEXPECTED;
  const uint8_t format = pl->pixelFormat;
  if (format >= kPixelFormatCount) return E_UNEXPECTED;
  const RawFormatRow& row = kRawFormats[format];
  uint32_t code = row.fourcc;
  if (MonoModel())
    code = kMonoFourCC;
  else if (code == 0)
    code = kBayerFourCC[pl::BayerPatternAt(pl->bayerPattern, 0, 0) & 3];
  if (fourCC) *fourCC = code;
  if (bitsPerPixel) *bitsPerPixel = row.bits;
  return S_OK;
}

HRESULT BaseImpl::get_FocusMotor(FocusMotorRecord* record) {
  if (!Has(model, modelflag::kFocusMotor)) return E_NOTIMPL;
  if (!record) return E_POINTER;
  if (!pl) return E_UNEXPECTED;
  uint8_t bytes[kFocusRecordBytes];
  pl->QueryStartRecord(bytes);
  std::memcpy(record, bytes, sizeof bytes);
  return S_OK;
}

HRESULT BaseImpl::put_XY(int32_t x, int32_t y, int32_t z) { return device ? device->SetXY(x, y, z) : E_NOTIMPL; }

HRESULT BaseImpl::get_DeviceList(int8_t index, uint32_t* value) {
  const ByteList list = device ? device->GetDeviceList() : ByteList{};
  const uint16_t count = list.count < 8 ? list.count : 8;
  if (count == 0) return E_NOTIMPL;
  if (!value) return E_POINTER;
  if (index == kCountQuery) {
    *value = count;
    return S_OK;
  }
  if (index < 0 || index >= count) return E_INVALIDARG;
  *value = list.value[index];
  return S_OK;
}

// A device that corrects defects itself forgets its own list; otherwise the
// pipeline side drops its tables and the maps built from them and reads the
// device's list again, with the stream stopped so that no frame sees half a
// table.
HRESULT BaseImpl::DllResetDefect() {
  LOG_DEBUG("%s", "ResetDefect");
  if (!device || !pl) return E_UNEXPECTED;
  if (device->GetCaps() & devcap::kHwDefect) return device->ResetDefect();
  const bool streaming = started.load();
  if (streaming) stopStep();
  pl->DefectClear();
  pl->OnDefectData(nullptr, 0);
  const HRESULT hr = pl->PlbInitDefect();
  if (streaming) startStep(false);
  return hr;
}

HRESULT BaseImpl::RestoreDefaults() {
  const ModelSlot* row = slot();
  if (!row || !device) return E_UNEXPECTED;
  put_eSize(row->defres);
  if (model->still) stillIndex = 0;
  device->ClearRegion();
  device->switchByte = 1;
  if (device->GetBinValues().count > 0) {
    device->binIndex = 0;
    device->binX = device->binY = 1;
    device->binMethod = 0;
  }
  DropCorrectionTables();
  if (model->flag & (modelflag::kTriggerSoftware | modelflag::kTriggerExternal)) {
    device->triggerMode = 0;
    if (pl) pl->ReapplyExpoTime();
  }
  EvtCallback(evt::kFactory);
  return S_OK;
}

}  // namespace vantrel
