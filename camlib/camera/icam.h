// ICam: the camera handle's interface. The handle a host receives from the
// open exports is a pointer to this table; the slot order is part of the
// library's interface (hosts may call slots directly), so never reorder,
// insert or remove an operation.
//
// The operations are one list, NERILUX_ICAM_SLOTS: X(slot, result, name,
// parameters) in slot order. ICam declares them from it, ImplBase generates
// the answer of a camera lacking each one, and a test checks that every
// operation sits at its numbered slot of the table.
#pragma once

#include <cstdint>

#include "camera/iunknown.h"
#include "device/cam_types.h"

namespace vantrel {

// {66B8EAB5-B594-4141-95FC-691A81B445F6}
// clang-format off
constexpr GUID IID_ICam = {0x66B8EAB5, 0xB594, 0x4141,
                           {0x95, 0xFC, 0x69, 0x1A, 0x81, 0xB4, 0x45, 0xF6}};
// clang-format on

constexpr int kICamSlots = 198;

// clang-format off
#define NERILUX_ICAM_SLOTS(X)                                                                                  \
  /* Resolution and measurement. */                                                                            \
  X(3, HRESULT, put_Size, (uint32_t width, uint32_t height))                                                   \
  X(4, HRESULT, get_Size, (int32_t* width, int32_t* height))                                                   \
  X(5, HRESULT, put_eSize, (uint32_t res))                                                                     \
  X(6, HRESULT, get_eSize, (uint32_t* res))                                                                    \
  X(7, HRESULT, LevelRangeAuto, ())                                                                            \
  X(8, HRESULT, GetHistogram, (HistogramCallback fn, void* ctx))                                               \
  X(9, HRESULT, put_ExpoCallback, (ExpoCallback fn, void* ctx))                                                \
  X(10, HRESULT, get_AutoExpoEnable, (int32_t* mode))                                                          \
  X(11, HRESULT, put_AutoExpoEnable, (int32_t mode))                                                           \
  X(12, HRESULT, get_AutoExpoTarget, (uint16_t* target))                                                       \
  X(13, HRESULT, put_AutoExpoTarget, (int32_t target))                                                         \
  X(14, HRESULT, AwbInit, (WhiteBalanceCallback fn, void* ctx))                                                \
  X(15, HRESULT, put_CommonAuxRect, (const RECT* rect))                                                        \
  X(16, HRESULT, get_CommonAuxRect, (RECT* rect))                                                              \
  X(17, HRESULT, put_AuxRectBlink, (int32_t show))                                                             \
  X(18, HRESULT, get_AuxRectBlink, (int32_t* show))                                                            \
  X(19, HRESULT, put_VignetEnable, (int32_t enable))                                                           \
  X(20, HRESULT, get_VignetEnable, (int32_t* enable))                                                          \
  X(21, HRESULT, put_VignetAmountReal, (double amount))                                                        \
  X(22, HRESULT, get_VignetAmountReal, (double* amount))                                                       \
  X(23, HRESULT, put_VignetMidPointReal, (double midpoint))                                                    \
  X(24, HRESULT, get_VignetMidPointReal, (double* midpoint))                                                   \
  X(25, HRESULT, put_WhiteBalanceGain, (const int32_t gain[3]))                                                \
  X(26, HRESULT, get_WhiteBalanceGain, (int32_t gain[3]))                                                      \
  X(27, HRESULT, put_Hue, (int32_t hue))                                                                       \
  X(28, HRESULT, get_Hue, (int32_t* hue))                                                                      \
  X(29, HRESULT, put_Saturation, (int32_t saturation))                                                         \
  X(30, HRESULT, get_Saturation, (int32_t* saturation))                                                        \
  X(31, HRESULT, put_Brightness, (int32_t brightness))                                                         \
  X(32, HRESULT, get_Brightness, (int32_t* brightness))                                                        \
  X(33, HRESULT, get_ExpoTime, (uint32_t* time))                                                               \
  X(34, HRESULT, put_ExpoTime, (uint32_t time))                                                                \
  X(35, HRESULT, get_ExpoAGain, (uint16_t* gain))                                                              \
  X(36, HRESULT, put_ExpoAGain, (uint16_t gain))                                                               \
  X(37, HRESULT, put_LevelRange, (const uint16_t low[4], const uint16_t high[4]))                              \
  X(38, HRESULT, get_LevelRange, (uint16_t low[4], uint16_t high[4]))                                          \
  X(39, HRESULT, get_Contrast, (int32_t* contrast))                                                            \
  X(40, HRESULT, put_Contrast, (int32_t contrast))                                                             \
  X(41, HRESULT, get_Gamma, (int32_t* gamma))                                                                  \
  X(42, HRESULT, put_Gamma, (int32_t gamma))                                                                   \
  X(43, HRESULT, get_Chrome, (int32_t* mono))                                                                  \
  X(44, HRESULT, put_Chrome, (int32_t mono))                                                                   \
  X(45, HRESULT, get_VFlip, (int32_t* flip))                                                                   \
  X(46, HRESULT, put_VFlip, (int32_t flip))                                                                    \
  X(47, HRESULT, get_HFlip, (int32_t* flip))                                                                   \
  X(48, HRESULT, put_HFlip, (int32_t flip))                                                                    \
  X(49, HRESULT, put_Speed, (uint16_t level))                                                                  \
  X(50, HRESULT, get_Speed, (uint16_t* level))                                                                 \
  X(51, HRESULT, get_MaxSpeed, ()) /* the value itself */                                                      \
  X(52, HRESULT, put_HZ, (int32_t frequency))                                                                  \
  X(53, HRESULT, get_HZ, (int32_t* frequency))                                                                 \
  X(54, HRESULT, put_Mode, (int32_t skip))                                                                     \
  X(55, HRESULT, get_Mode, (int32_t* skip))                                                                    \
  X(56, HRESULT, put_ChromeCallback, (ChromeCallback fn, void* ctx))                                           \
  X(57, HRESULT, get_ExpTimeRange, (uint32_t* min, uint32_t* max, uint32_t* def))                              \
  X(58, HRESULT, get_ExpoAGainRange, (uint16_t* min, uint16_t* max, uint16_t* def))                            \
  X(59, HRESULT, get_ResolutionNumber, ()) /* the count itself */                                              \
  X(60, HRESULT, get_Resolution, (uint32_t index, int32_t* width, int32_t* height))                            \
  X(61, HRESULT, put_TempTint, (int32_t temp, int32_t tint))                                                   \
  X(62, HRESULT, get_TempTint, (int32_t* temp, int32_t* tint))                                                 \
  X(63, HRESULT, put_VignetAmountInt, (int32_t amount))                                                        \
  X(64, HRESULT, get_VignetAmountInt, (int32_t* amount))                                                       \
  X(65, HRESULT, put_VignetMidPointInt, (int32_t midpoint))                                                    \
  X(66, HRESULT, get_VignetMidPointInt, (int32_t* midpoint))                                                   \
  X(67, HRESULT, AwbOnce, (TempTintCallback fn, void* ctx))                                                    \
  X(68, HRESULT, put_AWBAuxRect, (const RECT* rect))                                                           \
  X(69, HRESULT, get_AWBAuxRect, (RECT* rect))                                                                 \
  X(70, HRESULT, put_AEAuxRect, (const RECT* rect))                                                            \
  X(71, HRESULT, get_AEAuxRect, (RECT* rect))                                                                  \
  X(72, HRESULT, get_MonoMode, ())                                                                             \
  X(73, HRESULT, put_MaxAutoExpoTimeAGain, (uint32_t time, uint16_t gain))                                     \
  X(74, HRESULT, get_RealExpoTime, (uint32_t* time))                                                           \
  X(75, HRESULT, get_MaxBitDepth, ()) /* the depth itself */                                                   \
  X(76, HRESULT, get_HighBitDepth, (int32_t* high))                                                            \
  X(77, HRESULT, put_HighBitDepth, (int32_t high)) /* option 6 */                                              \
  X(78, HRESULT, get_Temperature, (int16_t* temperature))                                                      \
  X(79, HRESULT, put_Temperature, (int16_t temperature))                                                       \
  X(80, HRESULT, put_Roi, (uint32_t xOffset, uint32_t yOffset, uint32_t xWidth, uint32_t yHeight))             \
  X(81, HRESULT, get_Roi, (uint32_t* xOffset, uint32_t* yOffset, uint32_t* xWidth, uint32_t* yHeight))         \
  X(82, HRESULT, get_Fan, (int16_t* speed))                                                                    \
  X(83, HRESULT, put_Fan, (int32_t speed))                                                                     \
  X(84, HRESULT, get_TEC, (int32_t* on))                                                                       \
  X(85, HRESULT, put_TEC, (int32_t on))                                                                        \
  X(86, HRESULT, get_ResolutionRatio, (uint32_t index, int32_t* numerator, int32_t* denominator))              \
  X(87, HRESULT, get_TECTarget, (int32_t* target))                                                             \
  X(88, HRESULT, put_TECTarget, (int32_t target))                                                              \
  X(89, HRESULT, get_Field, ()) /* the count itself */                                                         \
  X(90, HRESULT, get_PixelSize, (uint32_t index, float* x, float* y))                                          \
  X(91, HRESULT, get_FanMaxSpeed, ()) /* the speed itself */                                                   \
  X(92, HRESULT, get_FrameRate, (uint32_t* frames, uint32_t* time, uint32_t* total))                           \
  X(93, HRESULT, put_Option, (uint32_t option, int32_t value))                                                 \
  X(94, HRESULT, get_Option, (uint32_t option, int32_t* value))                                                \
  X(95, HRESULT, put_Linear, (const uint8_t* v8, const uint16_t* v16))                                         \
  X(96, HRESULT, put_Curve, (const uint8_t* v8, const uint16_t* v16))                                          \
  X(97, HRESULT, put_ColorMatrix, (const double matrix[9]))                                                    \
  X(98, HRESULT, put_InitWBGain, (const uint16_t gain[3]))                                                     \
  X(99, HRESULT, put_BlackBalance, (const uint16_t level[3]))                                                  \
  X(100, HRESULT, get_BlackBalance, (uint16_t level[3]))                                                       \
  X(101, HRESULT, AbbOnce, (BlackBalanceCallback fn, void* ctx))                                               \
  X(102, HRESULT, put_ABBAuxRect, (const RECT* rect))                                                          \
  X(103, HRESULT, get_ABBAuxRect, (RECT* rect))                                                                \
  X(104, HRESULT, get_PixelFormat, (int32_t* format)) /* option 26 */                                          \
  X(105, HRESULT, put_PixelFormat, (int32_t format)) /* option 26 */                                           \
  X(106, HRESULT, FfcOnce, ())                                                                                 \
  X(107, HRESULT, get_FfcFrames, (int32_t* count)) /* option 27 */                                             \
  X(108, HRESULT, put_FfcFrames, (int32_t count)) /* option 27 */                                              \
  X(109, HRESULT, IoControl, (uint32_t line, uint32_t code, int32_t value, int32_t* out))                      \
  X(110, HRESULT, DfcOnce, ())                                                                                 \
  X(111, HRESULT, get_DfcFrames, (int32_t* count)) /* option 29 */                                             \
  X(112, HRESULT, put_DfcFrames, (int32_t count)) /* option 29 */                                              \
  X(113, HRESULT, put_RealTime, (int32_t mode))                                                                \
  X(114, HRESULT, get_RealTime, (int32_t* mode))                                                               \
  X(115, HRESULT, Flush, ())                                                                                   \
  X(116, HRESULT, put_Negative, (int32_t negative))                                                            \
  X(117, HRESULT, get_Negative, (int32_t* negative))                                                           \
  X(118, HRESULT, put_LEDState, (uint16_t led, uint16_t state, uint16_t period))                               \
  X(119, HRESULT, read_EEPROM, (int32_t address, uint8_t* buffer, uint32_t length))                            \
  X(120, HRESULT, write_EEPROM, (int32_t address, const uint8_t* buffer, uint32_t length))                     \
  X(121, HRESULT, read_UART, (uint8_t* buffer, uint32_t length))                                               \
  X(122, HRESULT, write_UART, (const uint8_t* buffer, uint32_t length))                                        \
  X(123, HRESULT, DfcExport, (const char16_t* path))                                                           \
  X(124, HRESULT, DfcImport, (const char16_t* path))                                                           \
  X(125, HRESULT, FfcExport, (const char16_t* path))                                                           \
  X(126, HRESULT, FfcImport, (const char16_t* path))                                                           \
  X(127, HRESULT, read_Pipe, (uint32_t pipe, void* buffer, uint32_t length))                                   \
  X(128, HRESULT, write_Pipe, (uint32_t pipe, const void* buffer, uint32_t length))                            \
  X(129, HRESULT, feed_Pipe, (uint32_t pipe))                                                                  \
  X(130, HRESULT, get_MaxAutoExpoTimeAGain, (uint32_t* time, uint16_t* gain))                                  \
  X(131, HRESULT, put_MinAutoExpoTimeAGain, (uint32_t time, uint16_t gain))                                    \
  X(132, HRESULT, get_MinAutoExpoTimeAGain, (uint32_t* time, uint16_t* gain))                                  \
  X(133, HRESULT, get_FocusMotor, (FocusMotorRecord* record))                                                  \
  X(134, HRESULT, get_FinalSize, (int32_t* width, int32_t* height))                                            \
  X(135, HRESULT, put_LevelRangeV2, (uint16_t mode, const RECT* roi, const uint16_t low[4],                    \
      const uint16_t high[4]))                                                                                 \
  X(136, HRESULT, get_LevelRangeV2, (uint16_t* mode, RECT* roi, uint16_t low[4], uint16_t high[4]))            \
  X(137, HRESULT, get_RawFormat, (uint32_t* fourCC, uint32_t* bitsPerPixel))                                   \
  X(138, HRESULT, Trigger, (uint16_t count))                                                                   \
  X(139, HRESULT, get_ModelFlag, (uint64_t* flag))                                                             \
  X(140, HRESULT, put_RoiN, (const uint32_t* xOffset, const uint32_t* yOffset, const uint32_t* xWidth,         \
      const uint32_t* yHeight, uint32_t num))                                                                  \
  X(141, HRESULT, put_AutoExpoRange, (uint32_t maxTime, uint32_t minTime, uint16_t maxGain,                    \
      uint16_t minGain))                                                                                       \
  X(142, HRESULT, get_AutoExpoRange, (uint32_t* maxTime, uint32_t* minTime, uint16_t* maxGain,                 \
      uint16_t* minGain))                                                                                      \
  X(143, HRESULT, get_EepromSize, (uint16_t* size))                                                            \
  X(144, HRESULT, put_SelfTrigger, (const SelfTriggerRecord* record))                                          \
  X(145, HRESULT, get_SelfTrigger, (SelfTriggerRecord* record))                                                \
  X(146, HRESULT, get_PixelFormatSupport, (int8_t index, int32_t* format))                                     \
  X(147, HRESULT, put_XY, (int32_t x, int32_t y, int32_t z))                                                   \
  X(148, HRESULT, FpncOnce, ())                                                                                \
  X(149, HRESULT, get_FpncFrames, (int32_t* count)) /* option 103 */                                           \
  X(150, HRESULT, put_FpncFrames, (int32_t count)) /* option 103 */                                            \
  X(151, HRESULT, FpncExport, (const char16_t* path))                                                          \
  X(152, HRESULT, FpncImport, (const char16_t* path))                                                          \
  X(153, HRESULT, get_BinningNumber, ()) /* the count itself */                                                \
  X(154, HRESULT, get_BinningValue, (uint32_t index, const char** value))                                      \
  X(155, HRESULT, get_BinningMethod, (uint32_t index, const char** method))                                    \
  X(156, HRESULT, get_Binning, (const char** value, const char** method))                                      \
  X(157, HRESULT, put_Binning, (const char* value, const char* method))                                        \
  /* Streaming. Start takes every form of delivery; the exports fill the positions of theirs and pass          \
    null in the others. */                                                                                     \
  X(158, HRESULT, Start, (DataCallbackV1 dataV1, DataCallbackV2 dataV2, DataCallbackV4 dataV4,                 \
      DataCallbackExt dataExt, BufferCallback buffer, void* dataCtx, EventCallback event,                      \
      EventCallbackExt eventExt, void* eventCtx, void* hwnd, uint32_t message))                                \
  X(159, void, Stop, ())                                                                                       \
  X(160, void, Close, ()) /* deletes the object */                                                             \
  X(161, HRESULT, Snap, (uint32_t res, uint32_t count, uint32_t flag, uint64_t ctx))                           \
  X(162, HRESULT, Pause, (uint8_t pause))                                                                      \
  X(163, HRESULT, put_RoiMode, (int32_t mode, uint32_t a, uint32_t b))                                         \
  X(164, HRESULT, get_RoiMode, (int32_t* mode, uint32_t* a, uint32_t* b))                                      \
  X(165, HRESULT, put_RawCallback, (RawCallback fn, void* ctx))                                                \
  X(166, HRESULT, GetHistogramV2, (HistogramCallbackV2 fn, void* ctx))                                         \
  X(167, HRESULT, put_Demosaic, (DemosaicCallback fn, void* ctx))                                              \
  X(168, HRESULT, DllVenReq, (uint32_t mask, uint8_t request, uint8_t direction, uint16_t index,               \
      uint16_t value, void* data, uint32_t length, uint32_t* transferred))                                     \
  X(169, HRESULT, get_FrameCounters, (uint32_t* frames, uint32_t* time, uint32_t* total,                       \
      uint32_t* delivered, uint32_t* totalDelivered))                                                          \
  X(170, HRESULT, export_Cfg, (const char* text))                                                              \
  X(171, const CamModel*, query_Model, ())                                                                     \
  X(172, HRESULT, rwc_Flash, (uint32_t action, uint32_t address, uint32_t length, void* data))                 \
  X(173, HRESULT, DllResetDefect, ())                                                                          \
  X(174, HRESULT, AAF, (int32_t action, int32_t value, void* data))                                            \
  X(175, HRESULT, get_DeviceList, (int8_t index, uint32_t* value))                                             \
  X(176, HRESULT, DllRdEEPROM, (uint32_t address, uint8_t* buffer, uint32_t length))                           \
  X(177, HRESULT, DllWrEEPROM, (uint32_t address, const uint8_t* buffer, uint32_t length))                     \
  X(178, HRESULT, get_LensInfo, (LensInfo* info))                                                              \
  X(179, HRESULT, get_AFState, (int32_t* mode, int32_t* state1, int32_t* state2))                              \
  X(180, HRESULT, put_AFMode, (uint32_t mode, int32_t fixedWindow, uint32_t nearLimit, uint32_t farLimit))     \
  X(181, HRESULT, put_AFRoi, (uint32_t xOffset, uint32_t yOffset, uint32_t xWidth, uint32_t yHeight))          \
  X(182, HRESULT, put_AFAperture, (int32_t aperture))                                                          \
  X(183, HRESULT, put_AFFMPos, (int32_t position))                                                             \
  X(184, HRESULT, PullImage, (uint32_t wait, void* buffer, int32_t bits, int32_t rowPitch, FrameInfo* info))   \
  X(185, HRESULT, PullStillImage, (uint32_t wait, void* buffer, int32_t bits, int32_t rowPitch,                \
      FrameInfo* info))                                                                                        \
  X(186, HRESULT, TriggerSync, (uint32_t wait, void* buffer, int32_t bits, int32_t rowPitch,                   \
      FrameInfo* info))                                                                                        \
  X(187, HRESULT, DllSetHwEvent, (uint32_t port, int32_t enable, uint32_t value))                              \
  X(188, HRESULT, get_AFRoi, (int32_t* xOffset, int32_t* yOffset, int32_t* xWidth, int32_t* yHeight))          \
  X(189, HRESULT, query_Capability, (const char* name, int32_t arg1, int32_t arg2))                            \
  X(190, HRESULT, query_Name, (const char* name, void* out, int32_t arg))                                      \
  X(191, HRESULT, set_Name, (const char* name, const void* data, int32_t arg))                                 \
  X(192, HRESULT, put_Process, (ProcessCallback fn, void* ctx))                                                \
  /* The deleting destructor's slot: destroys the object (reached from Close). */                              \
  X(193, void, Delete, ())                                                                                     \
  /* Model hooks, overridden by each transport's implementation class. */                                      \
  X(194, HRESULT, StartCamera, (uint32_t res))                                                                 \
  X(195, HRESULT, StopCamera, ())                                                                              \
  X(196, HRESULT, SwitchStillResolution, (uint32_t res, int32_t entering, int32_t raw))                        \
  X(197, StillGrabResult, GrabStill, (void* destination, void* rawTarget, int32_t bits, void* waitEvent,       \
      uint32_t res))
// clang-format on

struct ICam : public IUnknown {
 public:
#define NERILUX_ICAM_DECLARE(slot, R, name, params) virtual R name params = 0;
  NERILUX_ICAM_SLOTS(NERILUX_ICAM_DECLARE)
#undef NERILUX_ICAM_DECLARE

 protected:
  ~ICam() = default;
};

// The list numbers its slots from 3 (after IUnknown's) without a gap, up to
// the last slot of the table.
namespace icam_list {
#define NERILUX_ICAM_NUMBER(slot, R, name, params) slot,
constexpr int kNumbers[] = {NERILUX_ICAM_SLOTS(NERILUX_ICAM_NUMBER)};
#undef NERILUX_ICAM_NUMBER
constexpr bool Consecutive() {
  for (int i = 0; i < static_cast<int>(sizeof(kNumbers) / sizeof(kNumbers[0])); ++i)
    if (kNumbers[i] != i + 3) return false;
  return true;
}
static_assert(Consecutive(), "ICam slots are numbered 3, 4, 5 ... in list order");
static_assert(sizeof(kNumbers) / sizeof(kNumbers[0]) + 3 == kICamSlots, "the list fills the table");
}  // namespace icam_list

}  // namespace vantrel
