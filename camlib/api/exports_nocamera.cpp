// Exports that need no camera handle: the host's application name, the fixed
// answers, model and lens look-ups, and the colour and image conversions.
#include "accessory/lens_table.h"
#include "api/exports.h"
#include "base/implcfg.h"
#include "device/catalogue.h"
#include "device/yuv422.h"
#include "pipeline/core/pixel_format.h"
#include "pipeline/core/temp_tint.h"
#include "pipeline/filters/clarity.h"
#include "pipeline/isp/balance.h"
#include "pipeline/kernels/debayer_raw.h"

using namespace vantrel;

extern "C" {

NERILUX_API void DllAppName(const char* name) { SetAppName(name); }

// The table has one name per pixel-format code; any other code has none.
NERILUX_API const char* Nerilux_get_PixelFormatName(int32_t code) {
  if (code < 0 || code >= pl::kPixelFormatCount) return nullptr;
  return pl::FormatInfo(static_cast<uint8_t>(code))->name;
}

// No camera has a process mode of its own: it reads as 0 and takes any value.
NERILUX_API HRESULT Nerilux_get_ProcessMode(HNerilux, int32_t* mode) {
  if (mode) *mode = 0;
  return S_OK;
}
NERILUX_API HRESULT Nerilux_put_ProcessMode(HNerilux, int32_t) { return S_OK; }

// The automatic exposure's starting point: 350 ms at gain 500 (5.00x).
NERILUX_API HRESULT DllGetDefAE(int32_t* time, int16_t* gain) {
  if (time) *time = 350000;
  if (gain) *gain = 500;
  return S_OK;
}

NERILUX_API int32_t DllAfStep(void) { return 5; }

NERILUX_API const char* DllLensName(uint16_t lens) { return FindLensName(LensTable(), lens); }

NERILUX_API const NxModel* Nerilux_get_Model(uint16_t vid, uint16_t pid) { return vantrel::FindModel(vid, pid); }
NERILUX_API const NxModel* const* Nerilux_all_Model(void) {
  // CamModel is NxModel with nothing added, so the list reads as the public records.
  return reinterpret_cast<const NxModel* const*>(vantrel::AllModels());
}
// A null pointer would be written through: E_POINTER instead.
NERILUX_API HRESULT Nerilux_Gain2TempTint(const int32_t* gains, int32_t* temp, int32_t* tint) {
  if (!gains || !temp || !tint) return E_POINTER;
  return vantrel::pl::Gain2TempTint(gains, temp, tint) ? S_OK : E_INVALIDARG;
}
// The answer is the green gain it wrote (256 at the neutral point); a null
// array would be written through: E_POINTER instead.
NERILUX_API HRESULT Nerilux_TempTint2Gain(int32_t temp, int32_t tint, int32_t* gains) {
  if (!gains) return E_POINTER;
  vantrel::pl::TempTint2Gain(temp, tint, gains);
  return gains[1];
}
NERILUX_API double Nerilux_calc_ClarityFactor(const void* image, int32_t bits, uint32_t width, uint32_t height) {
  return vantrel::pl::CalcClarityFactor(image, bits, width, height, (width - width / 5) / 2, (height - height / 5) / 2,
                                        width / 5, height / 5);
}
NERILUX_API double Nerilux_calc_ClarityFactorV2(const void* image, int32_t bits, uint32_t width, uint32_t height,
                                                uint32_t left, uint32_t top, uint32_t rectWidth, uint32_t rectHeight) {
  return vantrel::pl::CalcClarityFactor(image, bits, width, height, left, top, rectWidth, rectHeight);
}
NERILUX_API void Nerilux_deBayerV2(uint32_t fourcc, int32_t width, int32_t height, const void* in, void* out,
                                   uint8_t bitsIn, uint8_t bitsOut) {
  // Packed 4:2:2 ({Cr, Y0, Cb, Y1} per pair) always becomes packed 24-bit RGB,
  // whatever bit counts the host passed; an odd last pixel has no pair and is left.
  if (fourcc == 0x32595559 || fourcc == 0x56595559) {
    if (width < 1 || height < 1 || !in || !out) return;
    return vantrel::Yuv422ToRgb24(static_cast<const uint8_t*>(in), static_cast<uint8_t*>(out), uint32_t(width),
                                  uint32_t(height), vantrel::Yuv422Layout::kCrYCbY);
  }
  if (fourcc == 0x4F4E4F4D || fourcc == 0x59595959)
    return vantrel::pl::DeBayerMono(width, height, in, out, bitsIn, bitsOut);
  // The raw conversion works through a scratch frame that a large image may
  // not get: the output is then left as it was.
  Guarded([&] { vantrel::pl::DeBayerV2Raw(fourcc, width, height, in, out, bitsIn, bitsOut); });
}
NERILUX_API void Nerilux_deBayer(uint32_t fourcc, int32_t width, int32_t height, const void* in, void* out,
                                 uint8_t bitsIn) {
  Nerilux_deBayerV2(fourcc, width, height, in, out, bitsIn, 24);
}
NERILUX_API int32_t DllAwbOnce(uint8_t* data, int32_t width, int32_t height, int32_t left, int32_t top, int32_t right,
                               int32_t bottom, int32_t bits) {
  // Its tables may find no memory: the image is then left unchanged (1).
  const HRESULT hr =
      Guarded([&] { return HRESULT(pl::AwbOnceImage(data, width, height, left, top, right, bottom, bits)); });
  return hr < 0 ? 1 : hr;
}

}  // extern "C"
