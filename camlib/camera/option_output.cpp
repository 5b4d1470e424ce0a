// Option codes of the output format and the pipeline switches: sample depth,
// pixel format, binning, rotation, byte order, output mode, tone and colour
// switches, demosaicing, black level, automatic-exposure tuning, defect
// correction and pseudo colour.
#include "base/implcfg.h"
#include "base/trace.h"
#include "camera/option_rules.h"
#include "device/cam.h"
#include "device/pl_base.h"
#include "device/pl_pipeline.h"
#include "pipeline/calib/correction.h"
#include "pipeline/core/pixel_format.h"
#include "pipeline/isp/auto_exposure.h"

namespace vantrel {
namespace option {
namespace {

uint8_t CurrentFormat(const BaseImpl& cam) { return cam.pl ? cam.pl->pixelFormat.load() : 0; }
uint8_t MaxBits(const BaseImpl& cam) {
  const ModelSlot* s = SlotOf(cam);
  return s ? s->bitdepth : 8;
}

// 6: sample depth, by choosing the pixel format. The high formats in the
// order they are preferred, each with the model flag that offers it.
struct FormatChoice {
  uint64_t flag;
  uint8_t format;
};
// clang-format off
constexpr FormatChoice kHighFormats[] = {
    {modelflag::kRaw16, pl::kRaw16},         {modelflag::kRaw14, pl::kRaw14},  {modelflag::kRaw12, pl::kRaw12},
    {modelflag::kRaw12Pack, pl::kRaw12Pack}, {modelflag::kGmcy12, pl::kGmcy12}, {modelflag::kRaw11, pl::kRaw11},
    {modelflag::kRaw10, pl::kRaw10},         {modelflag::kRaw10Pack, pl::kRaw10Pack},
};
// clang-format on
constexpr uint8_t kNoFormat = 0xFF;

uint8_t ChooseDepthFormat(BaseImpl& cam, bool high) {
  const uint64_t flags = Flags(cam);
  if (!high) {
    if (flags & modelflag::kRaw8) return pl::kRaw8;
    return flags & modelflag::kGmcy8 ? uint8_t{pl::kGmcy8} : kNoFormat;
  }
  for (const FormatChoice& c : kHighFormats)
    if ((flags & c.flag) && !cam.pl->FormatExcluded(c.format, cam.CurrentResolution())) return c.format;
  return kNoFormat;
}

HRESULT SwitchFormat(BaseImpl& cam, const char* name, uint8_t format) {
  return Restarting(cam, name, [&](bool streaming) {
    cam.pl->PutPixelFormat(format, streaming);
    return S_OK;
  });
}

HRESULT PutBitDepth(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: bitdepth = %d", "putOption", value);
  if (MaxBits(cam) <= 8) return E_NOTIMPL;
  if (!cam.pl) return E_UNEXPECTED;
  const uint8_t format = ChooseDepthFormat(cam, value != 0);
  if (format == kNoFormat) {
    LOG_ERROR("%s: bitdepth, invalidarg, %d", "putOption", value);
    return E_INVALIDARG;
  }
  if (format == cam.pl->pixelFormat) {
    LOG_DEBUG("%s: bitdepth, sfalse, %d", "putOption", value);
    return S_FALSE;
  }
  return SwitchFormat(cam, "bitdepth", format);
}
HRESULT GetBitDepth(BaseImpl& cam, int32_t* value) {
  if (MaxBits(cam) <= 8) return E_NOTIMPL;
  return Out(value, PixelFormatBits(CurrentFormat(cam)) > 8 ? 1 : 0);
}

// 26: pixel format. While streaming the device must offer the new format at
// the current resolution before the stream is torn down.
HRESULT PutPixelFormat(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: pixel format = %d", "putOption", value);
  if (value < 0 || value >= kPixelFormatCount) return E_INVALIDARG;
  if (!cam.pl) return E_UNEXPECTED;
  const auto format = static_cast<uint8_t>(value);
  if (!cam.pl->FormatEnabled(format)) {
    LOG_ERROR("%s: pixel format, not support, %d", "putOption", value);
    return E_NOTIMPL;
  }
  if (format == cam.pl->pixelFormat) {
    LOG_DEBUG("%s: pixel format, sfalse, %d", "putOption", value);
    return S_FALSE;
  }
  if (cam.pl->formatCount == 1) {
    LOG_DEBUG("%s: pixel format, sfalse", "putOption");
    return S_FALSE;
  }
  const uint32_t res = cam.CurrentResolution();
  if (cam.started.load() && cam.pl->FormatExcluded(format, res)) {
    LOG_ERROR("%s: checkepf failed, pixelformat = %s, res = %hhu", "putOption", PixelFormatName(format),
              static_cast<uint8_t>(res));
    return E_NOTIMPL;
  }
  return SwitchFormat(cam, "pixel format", format);
}
HRESULT GetPixelFormat(BaseImpl& cam, int32_t* value) { return Out(value, CurrentFormat(cam)); }

// 12: output mode. 1, 4 and 5 need a deep sensor, 3 and 4 a mono one.
HRESULT PutRgbMode(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: rgb = %d", "putOption", value);
  if (value < 0 || value > 5) return E_INVALIDARG;
  const bool deep = value == 1 || value == 4 || value == 5;
  const bool grey = value == 3 || value == 4;
  if ((deep && MaxBits(cam) <= 8) || (grey && !Mono(cam))) return E_NOTIMPL;
  if (!cam.pl) return E_UNEXPECTED;
  return StoreStopped(cam, cam.pl->rgbMode, value);
}
HRESULT GetRgbMode(BaseImpl& cam, int32_t* value) {
  return Out(value, cam.pl ? static_cast<int32_t>(cam.pl->rgbMode) : 0);
}

// 23: the device's binning byte: 1 none; else factor 2..8 in the low
// nibble, summed (0x40, raw output only) or averaged (0x80 or bare factor).
int32_t BinByte(int32_t value) {
  if ((value & 0xF) == 1) return 1;
  const int32_t factor = value & 0xF, mode = value & ~0xF;
  if (factor < 2 || factor > 8 || (mode != 0 && mode != 0x40 && mode != 0x80)) return -1;
  return mode == 0 ? factor : value;
}

HRESULT PutBinning(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: binning = 0x%08x", "putOption", static_cast<uint32_t>(value));
  const int32_t byte = value >> 8 ? -1 : BinByte(value);
  if (byte < 0) return E_INVALIDARG;
  if ((byte & 0xF0) == 0x40 && !(cam.cfg && cam.cfg->rawMode)) return E_NOTIMPL;
  if (!cam.device) return E_UNEXPECTED;
  if (cam.device->binning == byte) return S_FALSE;
  return Restarting(cam, "binning", [&](bool) {
    cam.device->binning = static_cast<uint8_t>(byte);
    // The correction tables were taken at the old frame size.
    OnPipeline(cam, [](auto* p) {
      pl::PL_SetFfcStatus(p, pl::kCorrectionDelete);
      pl::PL_SetDfcStatus(p, pl::kCorrectionDelete);
      pl::PL_SetFpncStatus(p, pl::kCorrectionDelete);
      return S_OK;
    });
    return S_OK;
  });
}
HRESULT GetBinning(BaseImpl& cam, int32_t* value) { return Out(value, cam.device ? cam.device->binning : 1); }

// 24: rotation; a turn that swaps width and height changes the frame format.
int32_t Degrees(uint32_t flags) {
  if (flags & pl::kFlagRotate90) return 90;
  if (flags & pl::kFlagRotate180) return 180;
  if (flags & pl::kFlagRotate270) return 270;
  return 0;
}

HRESULT PutRotate(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: rotate = %d", "putOption", value);
  if (value != 0 && value != 90 && value != 180 && value != 270) return E_INVALIDARG;
  if (!cam.pl || !cam.pl->HasPipeline()) return E_UNEXPECTED;
  const bool turned = value == 90 || value == 270;
  if (turned == cam.pl->IsRotate90()) {
    const HRESULT hr = cam.pl->PL_SetRotate(value);
    if (hr == S_OK) LOG_DEBUG("%s: rotate, ok", "putOption");
    return hr;
  }
  return Restarting(cam, "rotate", [&](bool) { return cam.pl->PL_SetRotate(value); });
}
HRESULT GetRotate(BaseImpl& cam, int32_t* value) {
  return FromPipeline(cam, value, [](auto* p) { return Degrees(p->settings.flags); });
}

// 42: RGB or BGR order of colour output; mono output has no order.
HRESULT PutByteOrder(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: byteorder = %d", "putOption", value);
  if (Mono(cam)) return S_FALSE;
  if (!cam.pl) return E_UNEXPECTED;
  const bool bgr = value != 0;
  if ((cam.pl->bgr != 0) == bgr) return S_FALSE;
  return Restarting(cam, "byteorder", [&](bool) {
    cam.pl->bgr = bgr;
    LOG_DEBUG("%s: %d", "SetByteOrder", bgr ? 1 : 0);
    OnPipeline(cam, [&](auto* p) {
      pl::PL_SetByteOrder(p, bgr);
      return S_OK;
    });
    return S_OK;
  });
}
HRESULT GetByteOrder(BaseImpl& cam, int32_t* value) { return Out(value, cam.pl && cam.pl->bgr ? 1 : 0); }

// 35: the image upside down.
HRESULT PutUpsideDown(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: upside down = %d", "putOption", value);
  if (!cam.pl) return E_UNEXPECTED;
  return StoreStopped(cam, cam.pl->upsideDown, value != 0);
}
HRESULT GetUpsideDown(BaseImpl& cam, int32_t* value) { return Out(value, cam.pl && cam.pl->upsideDown ? 1 : 0); }

// 21: black level in the units of the current pixel format; the pipeline
// side keeps it in the units of the sensor's full depth.
int ScaleShift(const BaseImpl& cam) {
  const int maxBits = MaxBits(cam), bits = PixelFormatBits(CurrentFormat(cam));
  return maxBits > 8 && maxBits > bits ? maxBits - bits : 0;
}

HRESULT PutBlackLevel(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: blacklevel = %d", "putOption", value);
  if (!HasFlag(cam, modelflag::kBlackLevel)) return E_NOTIMPL;
  if (!cam.pl) return E_UNEXPECTED;
  const int shift = ScaleShift(cam);
  if (value < 0 || value > (0xFFFF >> shift)) return E_INVALIDARG;
  if ((cam.pl->blackLevel >> shift) == value) return S_FALSE;
  return cam.pl->SetBlackLevel(static_cast<uint16_t>(value << shift));
}
HRESULT GetBlackLevel(BaseImpl& cam, int32_t* value) {
  if (!HasFlag(cam, modelflag::kBlackLevel)) return E_NOTIMPL;
  if (!cam.pl) return E_UNEXPECTED;
  if (!value) return E_POINTER;
  return cam.pl->GetBlackLevel(value);
}

// 9: the camera's raw linearisation table.
HRESULT PutLinear(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: linear = %d", "putOption", value);
  const bool mono = Mono(cam);
  return OnPipeline(cam, [&](auto* p) {
    uint8_t& mask = p->settings.stageMask;
    mask = static_cast<uint8_t>(value ? (mask | pl::kStageLinear) : (mask & ~pl::kStageLinear));
    pl::PL_UpdateLut(p);
    if (!mono) pl::PL_UpdateWBGain(p);
    return S_OK;
  });
}
HRESULT GetLinear(BaseImpl& cam, int32_t* value) {
  if (!value) return E_POINTER;
  *value = 0;
  FromPipeline(cam, value, [](auto* p) { return (p->settings.stageMask & pl::kStageLinear) ? 1 : 0; });
  return S_OK;
}

// 10: the camera-side tone curve: 0 none, 1 fixed, 2 computed.
bool HasCurveSwitch(const BaseImpl& cam) {
  const ModelSlot* s = SlotOf(cam);
  return s && s->curve;
}
HRESULT PutCurve(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: curve = %d", "putOption", value);
  if (!HasCurveSwitch(cam) || value < 0 || value > 2) return E_INVALIDARG;
  if (!cam.pl) return E_UNEXPECTED;
  return cam.pl->PL_SetCurve(value);
}
HRESULT GetCurve(BaseImpl& cam, int32_t* value) {
  if (!HasCurveSwitch(cam)) return E_NOTIMPL;
  return Out(value, cam.pl ? cam.pl->GetCurve() : 0);
}

// 13 and 14: the model's colour matrix and initial white-balance gains.
HRESULT PutColourSwitch(BaseImpl& cam, uint8_t PlBase::*field, void (PlBase::*apply)(), int32_t value) {
  if (Mono(cam)) return E_NOTIMPL;
  if (!cam.pl) return E_UNEXPECTED;
  const HRESULT hr = Store(cam.pl->*field, value != 0);
  if (hr == S_OK) (cam.pl->*apply)();
  return hr;
}
HRESULT GetColourSwitch(BaseImpl& cam, uint8_t PlBase::*field, int32_t* value) {
  if (Mono(cam)) return E_NOTIMPL;
  return Out(value, cam.pl && cam.pl->*field ? 1 : 0);
}
HRESULT PutColorMatrix(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: colormatix = %d", "putOption", value);
  return PutColourSwitch(cam, &PlBase::colorMatrixEnabled, &PlBase::ApplyColorMatrix, value);
}
HRESULT GetColorMatrix(BaseImpl& cam, int32_t* value) {
  return GetColourSwitch(cam, &PlBase::colorMatrixEnabled, value);
}
HRESULT PutInitWbGain(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: wbgain = %d", "putOption", value);
  return PutColourSwitch(cam, &PlBase::initWbEnabled, &PlBase::ApplyInitWBGain, value);
}
HRESULT GetInitWbGain(BaseImpl& cam, int32_t* value) { return GetColourSwitch(cam, &PlBase::initWbEnabled, value); }

// 18, 19, 20: demosaic method of video and still frames (low byte, 0..4).
constexpr uint8_t kVideo = 1, kStill = 2;

HRESULT PutDemosaic(BaseImpl& cam, uint8_t which, int32_t value) {
  LOG_DEBUG("%s: demosaic%s = %d", "putOption", which == kVideo ? " video" : which == kStill ? " still" : "", value);
  if (Mono(cam)) return E_NOTIMPL;
  const auto method = static_cast<uint8_t>(value & 0xFF);
  if (method > 4) return E_INVALIDARG;
  return OnPipeline(cam, [&](auto* p) {
    HRESULT hr = S_FALSE;
    if (which & kVideo) hr = Store(p->settings.VideoDemosaic, method) == S_OK ? S_OK : hr;
    if (which & kStill) hr = Store(p->settings.StillDemosaic, method) == S_OK ? S_OK : hr;
    return hr;
  });
}
HRESULT PutDemosaicBoth(BaseImpl& cam, int32_t value) { return PutDemosaic(cam, kVideo | kStill, value); }
HRESULT PutDemosaicVideo(BaseImpl& cam, int32_t value) { return PutDemosaic(cam, kVideo, value); }
HRESULT PutDemosaicStill(BaseImpl& cam, int32_t value) { return PutDemosaic(cam, kStill, value); }

HRESULT GetDemosaicBoth(BaseImpl& cam, int32_t* value) {
  if (Mono(cam)) return E_NOTIMPL;
  const bool stills = cam.model && cam.model->still > 0;
  if (!value) return E_POINTER;
  return OnPipeline(cam, [&](auto* p) {
    if (stills && p->settings.VideoDemosaic != p->settings.StillDemosaic) return E_INVALIDARG;
    *value = p->settings.VideoDemosaic;
    return S_OK;
  });
}
HRESULT GetDemosaicVideo(BaseImpl& cam, int32_t* value) {
  if (Mono(cam)) return E_NOTIMPL;
  return FromPipeline(cam, value, [](auto* p) { return p->settings.VideoDemosaic; });
}
HRESULT GetDemosaicStill(BaseImpl& cam, int32_t* value) {
  if (Mono(cam)) return E_NOTIMPL;
  return FromPipeline(cam, value, [](auto* p) { return p->settings.StillDemosaic; });
}

// 108: continuous white balance; colour models only.
HRESULT PutAwbContinuous(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: awb continuous = %d", "putOption", value);
  if (Mono(cam)) return E_NOTIMPL;
  return OnPipeline(cam, [&](auto* p) { return Store(p->settings.AwbContinuous, value); });
}
HRESULT GetAwbContinuous(BaseImpl& cam, int32_t* value) {
  if (Mono(cam)) return E_NOTIMPL;
  return FromPipeline(cam, value, [](auto* p) { return p->settings.AwbContinuous; });
}

constexpr Row kRows[] = {
    {NX_OPTION_BITDEPTH, PutBitDepth, GetBitDepth},
    {NX_OPTION_LINEAR, PutLinear, GetLinear},
    {NX_OPTION_CURVE, PutCurve, GetCurve},
    {NX_OPTION_RGB, PutRgbMode, GetRgbMode},
    {NX_OPTION_COLORMATRIX, PutColorMatrix, GetColorMatrix},
    {NX_OPTION_WBGAIN, PutInitWbGain, GetInitWbGain},
    {NX_OPTION_DEMOSAIC, PutDemosaicBoth, GetDemosaicBoth},
    {NX_OPTION_DEMOSAIC_VIDEO, PutDemosaicVideo, GetDemosaicVideo},
    {NX_OPTION_DEMOSAIC_STILL, PutDemosaicStill, GetDemosaicStill},
    {NX_OPTION_BLACKLEVEL, PutBlackLevel, GetBlackLevel},
    {NX_OPTION_BINNING, PutBinning, GetBinning},
    {NX_OPTION_ROTATE, PutRotate, GetRotate},
    {NX_OPTION_PIXEL_FORMAT, PutPixelFormat, GetPixelFormat},
    {NX_OPTION_UPSIDE_DOWN, PutUpsideDown, GetUpsideDown},
    {NX_OPTION_BYTEORDER, PutByteOrder, GetByteOrder},
    {NX_OPTION_AWB_CONTINUOUS, PutAwbContinuous, GetAwbContinuous},
};

}  // namespace

Family OutputOptions() { return FamilyOf(kRows); }

}  // namespace option
}  // namespace vantrel
