#pragma once
// The entry points of both camera libraries, bound by name at start-up into one
// table. Callers never use a function pointer directly: sdkCall<slot>() checks
// the entry and answers E_NOTIMPL (or a null handle, a zero count) when the
// library lacks it, so a library of another version cannot crash the program.

#include <QFunctionPointer>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "palvo.h"

class QLibrary;

using HRESULT = int32_t;
constexpr HRESULT kENotImpl = static_cast<HRESULT>(0x80004001u);

using CamHandle = void*;
using CamWchar = char16_t;

struct CamDevice {
  CamWchar displayName[64];
  CamWchar identifier[64];
  const void* model;
};
static_assert(sizeof(CamDevice) == 264, "enumeration records are 264 bytes");

struct CamRect {
  int32_t left, top, right, bottom;
};

using CamEventCallback = void (*)(unsigned event, void* context);
using CamHotPlugCallback = void (*)(void* context);
using CamTempTintCallback = void (*)(int temperature, int tint, void* context);
using CamOnceCallback = void (*)(void* context);
using CamHistogramCallback = void (*)(const float* a, const float* b, const float* c, const float* d, void* context);

enum SdkLib { kSdkLibCamera = 0, kSdkLibSecond = 1 };

// X(slot, id, library, name, bareName, return type, parameter list)
// A bare name is bound as written; any other is the library's prefix + name.
#define SDK_ENTRIES(X)                                                                                                \
  X(2, PalvoEnum, kSdkLibSecond, "_Enum", false, unsigned, (PalvoDevice*, unsigned))                                  \
  X(3, PalvoInit, kSdkLibSecond, "_Init", false, HRESULT, (PalvoEventCallback, void*))                                \
  X(4, PalvoFini, kSdkLibSecond, "_Fini", false, void, ())                                                            \
  X(5, PalvoClose, kSdkLibSecond, "_Close", false, void, (void*))                                                     \
  X(6, PalvoCloseVideo, kSdkLibSecond, "_CloseVideo", false, void, (void*))                                           \
  X(7, PalvoOpenVideo, kSdkLibSecond, "_OpenVideo", false, void*, (int, int, int, int, int, const char*, int))        \
  X(8, PalvoWriteVideo, kSdkLibSecond, "_WriteVideo", false, HRESULT, (void*, const void*, int64_t))                  \
  X(9, PalvoOpen, kSdkLibSecond, "_Open", false, void*, (const PalvoDevice*))                                         \
  X(10, PalvoStartPullModeWithCallback, kSdkLibSecond, "_StartPullModeWithCallback", false, HRESULT, (void*, void*))  \
  X(11, PalvoStop, kSdkLibSecond, "_Stop", false, HRESULT, (void*))                                                   \
  X(12, PalvoGetPara, kSdkLibSecond, "_get_Para", false, HRESULT, (void*, int, int*))                                 \
  X(13, PalvoPutPara, kSdkLibSecond, "_put_Para", false, HRESULT, (void*, int, int))                                  \
  X(14, PalvoGetDevice, kSdkLibSecond, "_get_Device", false, HRESULT, (void*, PalvoDevice*))                          \
  X(15, PalvoGetSize, kSdkLibSecond, "_get_Size", false, HRESULT, (void*, int*, int*))                                \
  X(16, PalvoGetResolution, kSdkLibSecond, "_get_Resolution", false, int, (const PalvoDevice*, int*))                 \
  X(17, PalvoPullImage, kSdkLibSecond, "_PullImage", false, HRESULT, (void*, void*, int, int*, int*))                 \
  X(18, PalvoPriFlag, kSdkLibSecond, "_PriFlag", false, HRESULT, (int, int))                                          \
  X(19, PalvoRecord, kSdkLibSecond, "_Record", false, HRESULT, (void*, const char*))                                  \
  X(20, MJPGDecoderOpen, kSdkLibSecond, "MJPGDecoderOpen", true, void*, (uint32_t, int, int))                         \
  X(21, MJPGDecoderDecode, kSdkLibSecond, "MJPGDecoderDecode", true, int, (void*, const void*, int, void*))           \
  X(22, MJPGDecoderClose, kSdkLibSecond, "MJPGDecoderClose", true, void, (void*))                                     \
  X(23, Open, kSdkLibCamera, "_Open", false, CamHandle, (const CamWchar*))                                            \
  X(24, Close, kSdkLibCamera, "_Close", false, void, (CamHandle))                                                     \
  X(25, DllEnumCamera, kSdkLibCamera, "DllEnumCamera", true, unsigned, (CamDevice*))                                  \
  X(26, StartPullModeWithCallback, kSdkLibCamera, "_StartPullModeWithCallback", false, HRESULT,                       \
    (CamHandle, CamEventCallback, void*))                                                                             \
  X(27, PullImage, kSdkLibCamera, "_PullImage", false, HRESULT, (CamHandle, void*, int, unsigned*, unsigned*))        \
  X(28, PullImageV2, kSdkLibCamera, "_PullImageV2", false, HRESULT, (CamHandle, void*, int, void*))                   \
  X(29, PullStillImage, kSdkLibCamera, "_PullStillImage", false, HRESULT,                                             \
    (CamHandle, void*, int, unsigned*, unsigned*))                                                                    \
  X(30, PullStillImageV2, kSdkLibCamera, "_PullStillImageV2", false, HRESULT, (CamHandle, void*, int, void*))         \
  X(31, Stop, kSdkLibCamera, "_Stop", false, HRESULT, (CamHandle))                                                    \
  X(32, Snap, kSdkLibCamera, "_Snap", false, HRESULT, (CamHandle, unsigned))                                          \
  X(33, PutSize, kSdkLibCamera, "_put_Size", false, HRESULT, (CamHandle, int, int))                                   \
  X(34, GetSize, kSdkLibCamera, "_get_Size", false, HRESULT, (CamHandle, int*, int*))                                 \
  X(35, GetFinalSize, kSdkLibCamera, "_get_FinalSize", false, HRESULT, (CamHandle, int*, int*))                       \
  X(36, PutESize, kSdkLibCamera, "_put_eSize", false, HRESULT, (CamHandle, unsigned))                                 \
  X(37, GetESize, kSdkLibCamera, "_get_eSize", false, HRESULT, (CamHandle, unsigned*))                                \
  X(38, GetResolutionRatio, kSdkLibCamera, "_get_ResolutionRatio", false, HRESULT, (CamHandle, unsigned, int*, int*)) \
  X(39, GetAutoExpoEnable, kSdkLibCamera, "_get_AutoExpoEnable", false, HRESULT, (CamHandle, int*))                   \
  X(40, PutAutoExpoEnable, kSdkLibCamera, "_put_AutoExpoEnable", false, HRESULT, (CamHandle, int))                    \
  X(41, GetAutoExpoTarget, kSdkLibCamera, "_get_AutoExpoTarget", false, HRESULT, (CamHandle, unsigned short*))        \
  X(42, PutAutoExpoTarget, kSdkLibCamera, "_put_AutoExpoTarget", false, HRESULT, (CamHandle, unsigned short))         \
  X(43, GetExpoTime, kSdkLibCamera, "_get_ExpoTime", false, HRESULT, (CamHandle, unsigned*))                          \
  X(44, PutExpoTime, kSdkLibCamera, "_put_ExpoTime", false, HRESULT, (CamHandle, unsigned))                           \
  X(45, GetExpTimeRange, kSdkLibCamera, "_get_ExpTimeRange", false, HRESULT,                                          \
    (CamHandle, unsigned*, unsigned*, unsigned*))                                                                     \
  X(46, GetExpoAGain, kSdkLibCamera, "_get_ExpoAGain", false, HRESULT, (CamHandle, unsigned short*))                  \
  X(47, PutExpoAGain, kSdkLibCamera, "_put_ExpoAGain", false, HRESULT, (CamHandle, unsigned short))                   \
  X(48, GetExpoAGainRange, kSdkLibCamera, "_get_ExpoAGainRange", false, HRESULT,                                      \
    (CamHandle, unsigned short*, unsigned short*, unsigned short*))                                                   \
  X(49, AwbOnce, kSdkLibCamera, "_AwbOnce", false, HRESULT, (CamHandle, CamTempTintCallback, void*))                  \
  X(50, AbbOnce, kSdkLibCamera, "_AbbOnce", false, HRESULT, (CamHandle, void*, void*))                                \
  X(51, PutTempTint, kSdkLibCamera, "_put_TempTint", false, HRESULT, (CamHandle, int, int))                           \
  X(52, GetTempTint, kSdkLibCamera, "_get_TempTint", false, HRESULT, (CamHandle, int*, int*))                         \
  X(53, PutBlackBalance, kSdkLibCamera, "_put_BlackBalance", false, HRESULT, (CamHandle, unsigned short*))            \
  X(54, GetBlackBalance, kSdkLibCamera, "_get_BlackBalance", false, HRESULT, (CamHandle, unsigned short*))            \
  X(55, PutHue, kSdkLibCamera, "_put_Hue", false, HRESULT, (CamHandle, int))                                          \
  X(56, GetHue, kSdkLibCamera, "_get_Hue", false, HRESULT, (CamHandle, int*))                                         \
  X(57, PutSaturation, kSdkLibCamera, "_put_Saturation", false, HRESULT, (CamHandle, int))                            \
  X(58, GetSaturation, kSdkLibCamera, "_get_Saturation", false, HRESULT, (CamHandle, int*))                           \
  X(59, PutBrightness, kSdkLibCamera, "_put_Brightness", false, HRESULT, (CamHandle, int))                            \
  X(60, GetBrightness, kSdkLibCamera, "_get_Brightness", false, HRESULT, (CamHandle, int*))                           \
  X(61, GetContrast, kSdkLibCamera, "_get_Contrast", false, HRESULT, (CamHandle, int*))                               \
  X(62, PutContrast, kSdkLibCamera, "_put_Contrast", false, HRESULT, (CamHandle, int))                                \
  X(63, GetGamma, kSdkLibCamera, "_get_Gamma", false, HRESULT, (CamHandle, int*))                                     \
  X(64, PutGamma, kSdkLibCamera, "_put_Gamma", false, HRESULT, (CamHandle, int))                                      \
  X(65, GetChrome, kSdkLibCamera, "_get_Chrome", false, HRESULT, (CamHandle, int*))                                   \
  X(66, PutChrome, kSdkLibCamera, "_put_Chrome", false, HRESULT, (CamHandle, int))                                    \
  X(67, GetVFlip, kSdkLibCamera, "_get_VFlip", false, HRESULT, (CamHandle, int*))                                     \
  X(68, PutVFlip, kSdkLibCamera, "_put_VFlip", false, HRESULT, (CamHandle, int))                                      \
  X(69, GetHFlip, kSdkLibCamera, "_get_HFlip", false, HRESULT, (CamHandle, int*))                                     \
  X(70, PutHFlip, kSdkLibCamera, "_put_HFlip", false, HRESULT, (CamHandle, int))                                      \
  X(71, PutSpeed, kSdkLibCamera, "_put_Speed", false, HRESULT, (CamHandle, unsigned short))                           \
  X(72, GetSpeed, kSdkLibCamera, "_get_Speed", false, HRESULT, (CamHandle, unsigned short*))                          \
  X(73, GetFanMaxSpeed, kSdkLibCamera, "_get_FanMaxSpeed", false, HRESULT, (CamHandle))                               \
  X(74, GetMaxSpeed, kSdkLibCamera, "_get_MaxSpeed", false, HRESULT, (CamHandle))                                     \
  X(75, GetMaxBitDepth, kSdkLibCamera, "_get_MaxBitDepth", false, HRESULT, (CamHandle))                               \
  X(76, GetPixelFormatSupport, kSdkLibCamera, "_get_PixelFormatSupport", false, HRESULT, (CamHandle, char, int*))     \
  X(77, GetPixelFormatName, kSdkLibCamera, "_get_PixelFormatName", false, const char*, (int))                         \
  X(78, PutHZ, kSdkLibCamera, "_put_HZ", false, HRESULT, (CamHandle, int))                                            \
  X(79, GetHZ, kSdkLibCamera, "_get_HZ", false, HRESULT, (CamHandle, int*))                                           \
  X(80, PutMode, kSdkLibCamera, "_put_Mode", false, HRESULT, (CamHandle, int))                                        \
  X(81, GetMode, kSdkLibCamera, "_get_Mode", false, HRESULT, (CamHandle, int*))                                       \
  X(82, PutAWBAuxRect, kSdkLibCamera, "_put_AWBAuxRect", false, HRESULT, (CamHandle, const CamRect*))                 \
  X(83, GetAWBAuxRect, kSdkLibCamera, "_get_AWBAuxRect", false, HRESULT, (CamHandle, CamRect*))                       \
  X(84, PutABBAuxRect, kSdkLibCamera, "_put_ABBAuxRect", false, HRESULT, (CamHandle, const CamRect*))                 \
  X(85, GetABBAuxRect, kSdkLibCamera, "_get_ABBAuxRect", false, HRESULT, (CamHandle, CamRect*))                       \
  X(86, PutAEAuxRect, kSdkLibCamera, "_put_AEAuxRect", false, HRESULT, (CamHandle, const CamRect*))                   \
  X(87, GetAEAuxRect, kSdkLibCamera, "_get_AEAuxRect", false, HRESULT, (CamHandle, CamRect*))                         \
  X(88, PutTemperature, kSdkLibCamera, "_put_Temperature", false, HRESULT, (CamHandle, short))                        \
  X(89, GetTemperature, kSdkLibCamera, "_get_Temperature", false, HRESULT, (CamHandle, short*))                       \
  X(90, PutLevelRange, kSdkLibCamera, "_put_LevelRange", false, HRESULT,                                              \
    (CamHandle, unsigned short*, unsigned short*))                                                                    \
  X(91, GetLevelRange, kSdkLibCamera, "_get_LevelRange", false, HRESULT,                                              \
    (CamHandle, unsigned short*, unsigned short*))                                                                    \
  X(92, LevelRangeAuto, kSdkLibCamera, "_LevelRangeAuto", false, HRESULT, (CamHandle))                                \
  X(93, GetHistogram, kSdkLibCamera, "_GetHistogram", false, HRESULT, (CamHandle, CamHistogramCallback, void*))       \
  X(94, PutOption, kSdkLibCamera, "_put_Option", false, HRESULT, (CamHandle, unsigned, int))                          \
  X(95, GetOption, kSdkLibCamera, "_get_Option", false, HRESULT, (CamHandle, unsigned, int*))                         \
  X(96, PutRoi, kSdkLibCamera, "_put_Roi", false, HRESULT, (CamHandle, unsigned, unsigned, unsigned, unsigned))       \
  X(97, GetRoi, kSdkLibCamera, "_get_Roi", false, HRESULT, (CamHandle, unsigned*, unsigned*, unsigned*, unsigned*))   \
  X(98, Trigger, kSdkLibCamera, "_Trigger", false, HRESULT, (CamHandle, unsigned short))                              \
  X(99, IoControl, kSdkLibCamera, "_IoControl", false, HRESULT, (CamHandle, unsigned, unsigned, int, int*))           \
  X(100, GigeEnable, kSdkLibCamera, "_GigeEnable", false, HRESULT, (CamHotPlugCallback, void*))                       \
  X(101, FfcOnce, kSdkLibCamera, "_FfcOnce", false, HRESULT, (CamHandle))                                             \
  X(102, FpncOnce, kSdkLibCamera, "_FpncOnce", false, HRESULT, (CamHandle))                                           \
  X(103, GetFrameRate, kSdkLibCamera, "_get_FrameRate", false, HRESULT, (CamHandle, unsigned*, unsigned*, unsigned*)) \
  X(104, GetFocusMotor, kSdkLibCamera, "_get_FocusMotor", false, HRESULT, (CamHandle, void*))                         \
  X(105, DllputPrivateFlag, kSdkLibCamera, "DllputPrivateFlag", true, HRESULT, (unsigned, unsigned))

enum SdkSlot : int {
  kSlotCameraLibrary = 0,
  kSlotSecondLibrary = 1,
#define SDK_SLOT_ENUM(slot, id, lib, name, bare, ret, params) kSlot##id = slot,
  SDK_ENTRIES(SDK_SLOT_ENUM)
#undef SDK_SLOT_ENUM
      kSdkSlotCount = 106
};

struct SdkFuncTable {
  QLibrary* cameraLibrary = nullptr;  // slot 0
  QLibrary* secondLibrary = nullptr;  // slot 1
  // Indexed by slot number; entries 0 and 1 stay null (the libraries above).
  QFunctionPointer entries[kSdkSlotCount] = {};
};

extern SdkFuncTable* g_sdkTable;

struct SdkEntryInfo {
  int slot;
  SdkLib library;
  const char* name;
  bool bareName;
};
// Every bindable entry in slot order.
extern const SdkEntryInfo kSdkEntries[];
extern const int kSdkEntryCount;

template <int Slot>
struct SdkSignature;
#define SDK_SIGNATURE(slot, id, lib, name, bare, ret, params) \
  template <>                                                 \
  struct SdkSignature<slot> {                                 \
    using Result = ret;                                       \
    using Fn = ret(*) params;                                 \
  };
SDK_ENTRIES(SDK_SIGNATURE)
#undef SDK_SIGNATURE

// Calls the bound entry of a slot. A missing entry answers E_NOTIMPL where the
// entry returns an HRESULT, and a null or zero result otherwise.
template <int Slot, typename... Args>
typename SdkSignature<Slot>::Result sdkCall(Args&&... args) {
  using Sig = SdkSignature<Slot>;
  using R = typename Sig::Result;
  QFunctionPointer entry = g_sdkTable ? g_sdkTable->entries[Slot] : nullptr;
  if (!entry) {
    if constexpr (std::is_void_v<R>) {
      return;
    } else if constexpr (std::is_same_v<R, HRESULT>) {
      return kENotImpl;
    } else {
      return R{};
    }
  }
  return reinterpret_cast<typename Sig::Fn>(entry)(std::forward<Args>(args)...);
}

// Fills the table: true only when both libraries load and both export
// "DllPrefix". folder ends with "/".
bool loadSdkLibraries(SdkFuncTable& table);
bool loadSdkLibrariesFrom(SdkFuncTable& table, const QString& folder);
