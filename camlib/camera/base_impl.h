// BaseImpl: the camera object behind every camera handle, for every
// transport. The handle is its ICam pointer; the secondary interfaces are
// reached through QueryInterface. The object counts no references: it lives
// from its model's factory to Close.
//
// Its operations are spread over one source file per group: construction and
// interface lookup (base_impl.cpp), resolution and model properties
// (base_props.cpp), still sizes and requests (base_still.cpp), still grabs
// (base_still_grab.cpp), pulls (base_pull.cpp), the secondary interfaces
// (base_secondary.cpp) and the helpers of groups still to come
// (base_pending.cpp). Operations not overridden here answer as ImplBase does.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "base/host_callback.h"
#include "camera/back_buffer.h"
#include "camera/events.h"
#include "camera/impl_base.h"
#include "camera/interfaces.h"
#include "camera/lens_control.h"
#include "camera/stream_thread.h"
#include "device/front_buffer.h"
#include "host/event.h"
#include "host/start_gate.h"
#include "host/zero_pages.h"

namespace vantrel {

// Indices of BaseImpl::stats, the streaming statistics traced at stop.
namespace stat {
constexpr int kFrontFull = 0;    // "front(grab) full"
constexpr int kBackFull = 1;     // "back(pipeline) full"
constexpr int kPipeline = 2;     // "pipeline": pipeline runs
constexpr int kEvtImage = 3;     // "evt image"
constexpr int kPullImageOk = 4;  // "pull image ok"
constexpr int kEvtStill = 5;     // "evt still"
constexpr int kPullStillOk = 6;  // "pull still ok"
constexpr int kPipelineMs = 7;   // milliseconds spent in pipeline runs
}  // namespace stat

class Cam;
class CUsb;
class PlBase;
class CIo;
struct IFILTERWHEEL;
struct IAAF;
struct ModelSlot;
struct ResolutionRow;

struct StillTargets;
struct BitmapInfoHeader;

// One still request of Snap, queued in order of arrival under the snap mutex.
struct SnapRequest {
  uint64_t context;
  uint32_t count;  // stills still to deliver
  uint8_t resolution;
  uint8_t flag;  // kSnapRaw: raw stills
};
constexpr uint8_t kSnapRaw = 1;

// The still request the pipeline loop is serving, kept between its rounds.
struct StillService {
  SnapRequest request{};
  bool streamStill = false;  // the request takes the next live frames
};

// An owned buffer aligned to 256 bytes.
struct AlignedFree {
  void operator()(uint8_t* p) const;
};
using AlignedBuffer = std::unique_ptr<uint8_t, AlignedFree>;

class BaseImpl : public ImplBase,
                 public IStillImage,
                 public ISerialNumber,
                 public IInternal,
                 public IPreset,
                 public ImplCallback,
                 public IVersion,
                 public IST4,
                 public FrontBufferImpl,
                 public IUpdate,
                 public IAF {
 public:
  // The camera object owns the per-camera store from here on (FrontBufferImpl::cfg
  // is its view); a construction that throws frees it once, with the object.
  BaseImpl(const CamModel* model, std::unique_ptr<Implcfg> cfg);
  BaseImpl(const BaseImpl&) = delete;
  BaseImpl& operator=(const BaseImpl&) = delete;
  virtual ~BaseImpl();

  // IUnknown, shared by every interface of the object.
  HRESULT QueryInterface(const GUID& iid, void** out) override;  // 0
  uint32_t AddRef() override;                                    // 1
  uint32_t Release() override;                                   // 2

  // ICam: resolution and model properties.
  HRESULT put_Size(uint32_t width, uint32_t height) override;                         // 3
  HRESULT get_Size(int32_t* width, int32_t* height) override;                         // 4
  HRESULT get_eSize(uint32_t* res) override;                                          // 6
  HRESULT put_ExpoCallback(ExpoCallback fn, void* ctx) override;                      // 9
  HRESULT get_MaxSpeed() override;                                                    // 51
  HRESULT put_ChromeCallback(ChromeCallback fn, void* ctx) override;                  // 56
  HRESULT get_ExpoAGainRange(uint16_t* min, uint16_t* max, uint16_t* def) override;   // 58
  HRESULT get_ResolutionNumber() override;                                            // 59
  HRESULT get_Resolution(uint32_t index, int32_t* width, int32_t* height) override;   // 60
  HRESULT get_MonoMode() override;                                                    // 72
  HRESULT get_MaxBitDepth() override;                                                 // 75
  HRESULT put_HighBitDepth(int32_t high) override;                                    // 77
  HRESULT get_Temperature(int16_t* temperature) override;                             // 78
  HRESULT put_Temperature(int16_t temperature) override;                              // 79
  HRESULT get_Fan(int16_t* speed) override;                                           // 82
  HRESULT get_TEC(int32_t* on) override;                                              // 84
  HRESULT get_ResolutionRatio(uint32_t index, int32_t* num, int32_t* den) override;   // 86
  HRESULT get_TECTarget(int32_t* target) override;                                    // 87
  HRESULT get_Field() override;                                                       // 89
  HRESULT get_PixelSize(uint32_t index, float* x, float* y) override;                 // 90
  HRESULT get_FanMaxSpeed() override;                                                 // 91
  HRESULT get_FrameRate(uint32_t* frames, uint32_t* time, uint32_t* total) override;  // 92
  HRESULT put_Option(uint32_t option, int32_t value) override;                        // 93
  HRESULT get_Option(uint32_t option, int32_t* value) override;                       // 94
  HRESULT put_PixelFormat(int32_t format) override;                                   // 105
  HRESULT get_FinalSize(int32_t* width, int32_t* height) override;                    // 134
  HRESULT get_ModelFlag(uint64_t* flag) override;                                     // 139
  HRESULT put_RawCallback(RawCallback fn, void* ctx) override;                        // 165
  HRESULT GetHistogramV2(HistogramCallbackV2 fn, void* ctx) override;                 // 166
  HRESULT put_Demosaic(DemosaicCallback fn, void* ctx) override;                      // 167
  HRESULT put_Process(ProcessCallback fn, void* ctx) override;                        // 192
  // One-push balance, black balance and level range (base_balance.cpp).
  HRESULT LevelRangeAuto() override;                                               // 7
  HRESULT AwbInit(WhiteBalanceCallback fn, void* ctx) override;                    // 14
  HRESULT put_LevelRange(const uint16_t low[4], const uint16_t high[4]) override;  // 37
  HRESULT get_LevelRange(uint16_t low[4], uint16_t high[4]) override;              // 38
  HRESULT AwbOnce(TempTintCallback fn, void* ctx) override;                        // 67
  HRESULT put_BlackBalance(const uint16_t level[3]) override;                      // 99
  HRESULT get_BlackBalance(uint16_t level[3]) override;                            // 100
  HRESULT AbbOnce(BlackBalanceCallback fn, void* ctx) override;                    // 101
  HRESULT put_LevelRangeV2(uint16_t mode, const RECT* roi, const uint16_t low[4],
                           const uint16_t high[4]) override;                                        // 135
  HRESULT get_LevelRangeV2(uint16_t* mode, RECT* roi, uint16_t low[4], uint16_t high[4]) override;  // 136
  // Option 0x80000015: the black level in the sensor's native width.
  HRESULT putNativeBlackLevel(int32_t value);
  HRESULT getNativeBlackLevel(int32_t* value);
  // Colour and tone (base_colour.cpp).
  HRESULT put_WhiteBalanceGain(const int32_t gain[3]) override;         // 25
  HRESULT get_WhiteBalanceGain(int32_t gain[3]) override;               // 26
  HRESULT put_Hue(int32_t hue) override;                                // 27
  HRESULT get_Hue(int32_t* hue) override;                               // 28
  HRESULT put_Saturation(int32_t saturation) override;                  // 29
  HRESULT get_Saturation(int32_t* saturation) override;                 // 30
  HRESULT put_Brightness(int32_t brightness) override;                  // 31
  HRESULT get_Brightness(int32_t* brightness) override;                 // 32
  HRESULT get_Contrast(int32_t* contrast) override;                     // 39
  HRESULT put_Contrast(int32_t contrast) override;                      // 40
  HRESULT get_Gamma(int32_t* gamma) override;                           // 41
  HRESULT put_Gamma(int32_t gamma) override;                            // 42
  HRESULT get_Chrome(int32_t* mono) override;                           // 43
  HRESULT put_Chrome(int32_t mono) override;                            // 44
  HRESULT put_TempTint(int32_t temp, int32_t tint) override;            // 61
  HRESULT get_TempTint(int32_t* temp, int32_t* tint) override;          // 62
  HRESULT put_Linear(const uint8_t* v8, const uint16_t* v16) override;  // 95
  HRESULT put_Curve(const uint8_t* v8, const uint16_t* v16) override;   // 96
  HRESULT put_ColorMatrix(const double matrix[9]) override;             // 97
  HRESULT put_InitWBGain(const uint16_t gain[3]) override;              // 98
  HRESULT put_Negative(int32_t negative) override;                      // 116
  HRESULT get_Negative(int32_t* negative) override;                     // 117
  // The metering rectangles (base_rects.cpp).
  HRESULT put_AWBAuxRect(const RECT* rect) override;  // 68
  HRESULT get_AWBAuxRect(RECT* rect) override;        // 69
  HRESULT put_AEAuxRect(const RECT* rect) override;   // 70
  HRESULT get_AEAuxRect(RECT* rect) override;         // 71
  HRESULT put_ABBAuxRect(const RECT* rect) override;  // 102
  HRESULT get_ABBAuxRect(RECT* rect) override;        // 103
  // Region of interest and software binning (base_roi.cpp, base_binning.cpp).
  HRESULT put_Roi(uint32_t xOffset, uint32_t yOffset, uint32_t xWidth, uint32_t yHeight) override;      // 80
  HRESULT get_Roi(uint32_t* xOffset, uint32_t* yOffset, uint32_t* xWidth, uint32_t* yHeight) override;  // 81
  HRESULT put_RoiN(const uint32_t* xOffset, const uint32_t* yOffset, const uint32_t* xWidth, const uint32_t* yHeight,
                   uint32_t num) override;                                  // 140
  HRESULT get_BinningNumber() override;                                     // 153
  HRESULT get_BinningValue(uint32_t index, const char** value) override;    // 154
  HRESULT get_BinningMethod(uint32_t index, const char** method) override;  // 155
  HRESULT get_Binning(const char** value, const char** method) override;    // 156
  HRESULT put_Binning(const char* value, const char* method) override;      // 157
  // Self trigger (base_self_trigger.cpp).
  HRESULT put_SelfTrigger(const SelfTriggerRecord* record) override;  // 144
  HRESULT get_SelfTrigger(SelfTriggerRecord* record) override;        // 145
  HRESULT get_FrameCounters(uint32_t* frames, uint32_t* time, uint32_t* total, uint32_t* delivered,
                            uint32_t* totalDelivered) override;  // 169
  const CamModel* query_Model() override;                        // 171
  void Delete() override;                                        // 193
  // Exposure, gain, automatic exposure and histogram (base_exposure.cpp).
  HRESULT GetHistogram(HistogramCallback fn, void* ctx) override;                  // 8
  HRESULT get_AutoExpoEnable(int32_t* mode) override;                              // 10
  HRESULT put_AutoExpoEnable(int32_t mode) override;                               // 11
  HRESULT get_AutoExpoTarget(uint16_t* target) override;                           // 12
  HRESULT put_AutoExpoTarget(int32_t target) override;                             // 13
  HRESULT get_ExpoTime(uint32_t* time) override;                                   // 33
  HRESULT put_ExpoTime(uint32_t time) override;                                    // 34
  HRESULT get_ExpoAGain(uint16_t* gain) override;                                  // 35
  HRESULT put_ExpoAGain(uint16_t gain) override;                                   // 36
  HRESULT put_MaxAutoExpoTimeAGain(uint32_t time, uint16_t gain) override;         // 73
  HRESULT get_RealExpoTime(uint32_t* time) override;                               // 74
  HRESULT get_ExpTimeRange(uint32_t* min, uint32_t* max, uint32_t* def) override;  // 57
  HRESULT get_MaxAutoExpoTimeAGain(uint32_t* time, uint16_t* gain) override;       // 130
  HRESULT put_MinAutoExpoTimeAGain(uint32_t time, uint16_t gain) override;         // 131
  HRESULT get_MinAutoExpoTimeAGain(uint32_t* time, uint16_t* gain) override;       // 132
  HRESULT put_AutoExpoRange(uint32_t maxTime, uint32_t minTime, uint16_t maxGain,
                            uint16_t minGain) override;  // 141
  HRESULT get_AutoExpoRange(uint32_t* maxTime, uint32_t* minTime, uint16_t* maxGain,
                            uint16_t* minGain) override;  // 142
  // The histogram callback with the number of histograms it wants.
  HRESULT InstallHistogram(HistogramCallback fn, void* ctx, int32_t count);
  // Resolution, orientation, sampling and vignetting (base_geometry.cpp).
  HRESULT put_eSize(uint32_t res) override;                   // 5
  HRESULT put_CommonAuxRect(const RECT* rect) override;       // 15
  HRESULT get_CommonAuxRect(RECT* rect) override;             // 16
  HRESULT put_AuxRectBlink(int32_t show) override;            // 17
  HRESULT get_AuxRectBlink(int32_t* show) override;           // 18
  HRESULT put_VignetEnable(int32_t enable) override;          // 19
  HRESULT get_VignetEnable(int32_t* enable) override;         // 20
  HRESULT put_VignetAmountReal(double amount) override;       // 21
  HRESULT get_VignetAmountReal(double* amount) override;      // 22
  HRESULT put_VignetMidPointReal(double midpoint) override;   // 23
  HRESULT get_VignetMidPointReal(double* midpoint) override;  // 24
  HRESULT put_VignetAmountInt(int32_t amount) override;       // 63
  HRESULT get_VignetAmountInt(int32_t* amount) override;      // 64
  HRESULT put_VignetMidPointInt(int32_t midpoint) override;   // 65
  HRESULT get_VignetMidPointInt(int32_t* midpoint) override;  // 66
  HRESULT get_VFlip(int32_t* flip) override;                  // 45
  HRESULT put_VFlip(int32_t flip) override;                   // 46
  HRESULT get_HFlip(int32_t* flip) override;                  // 47
  HRESULT put_HFlip(int32_t flip) override;                   // 48
  HRESULT put_HZ(int32_t frequency) override;                 // 52
  HRESULT get_HZ(int32_t* frequency) override;                // 53
  HRESULT put_Mode(int32_t skip) override;                    // 54
  HRESULT get_Mode(int32_t* skip) override;                   // 55
  // Device settings (base_device.cpp).
  HRESULT put_Speed(uint16_t level) override;                                // 49
  HRESULT get_Speed(uint16_t* level) override;                               // 50
  HRESULT get_HighBitDepth(int32_t* high) override;                          // 76
  HRESULT put_Fan(int32_t speed) override;                                   // 83
  HRESULT put_TEC(int32_t on) override;                                      // 85
  HRESULT put_TECTarget(int32_t target) override;                            // 88
  HRESULT get_PixelFormat(int32_t* format) override;                         // 104
  HRESULT put_RealTime(int32_t mode) override;                               // 113
  HRESULT get_RealTime(int32_t* mode) override;                              // 114
  HRESULT get_FocusMotor(FocusMotorRecord* record) override;                 // 133
  HRESULT get_RawFormat(uint32_t* fourCC, uint32_t* bitsPerPixel) override;  // 137
  HRESULT get_PixelFormatSupport(int8_t index, int32_t* format) override;    // 146
  HRESULT put_XY(int32_t x, int32_t y, int32_t z) override;                  // 147
  HRESULT DllResetDefect() override;                                         // 173
  HRESULT get_DeviceList(int8_t index, uint32_t* value) override;            // 175
  // Raw device access (base_devio.cpp).
  HRESULT IoControl(uint32_t line, uint32_t code, int32_t value, int32_t* out) override;   // 109
  HRESULT put_LEDState(uint16_t led, uint16_t state, uint16_t period) override;            // 118
  HRESULT read_EEPROM(int32_t address, uint8_t* buffer, uint32_t length) override;         // 119
  HRESULT write_EEPROM(int32_t address, const uint8_t* buffer, uint32_t length) override;  // 120
  HRESULT read_UART(uint8_t* buffer, uint32_t length) override;                            // 121
  HRESULT write_UART(const uint8_t* buffer, uint32_t length) override;                     // 122
  HRESULT read_Pipe(uint32_t pipe, void* buffer, uint32_t length) override;                // 127
  HRESULT write_Pipe(uint32_t pipe, const void* buffer, uint32_t length) override;         // 128
  HRESULT feed_Pipe(uint32_t pipe) override;                                               // 129
  HRESULT get_EepromSize(uint16_t* size) override;                                         // 143
  HRESULT DllVenReq(uint32_t mask, uint8_t request, uint8_t direction, uint16_t index, uint16_t value, void* data,
                    uint32_t length, uint32_t* transferred) override;                          // 168
  HRESULT export_Cfg(const char* text) override;                                               // 170
  HRESULT rwc_Flash(uint32_t action, uint32_t address, uint32_t length, void* data) override;  // 172
  HRESULT DllRdEEPROM(uint32_t address, uint8_t* buffer, uint32_t length) override;            // 176
  HRESULT DllWrEEPROM(uint32_t address, const uint8_t* buffer, uint32_t length) override;      // 177
  HRESULT DllSetHwEvent(uint32_t port, int32_t enable, uint32_t value) override;               // 187
  // Auto-focus (base_lens.cpp).
  HRESULT get_LensInfo(LensInfo* info) override;                                                           // 178
  HRESULT get_AFState(int32_t* mode, int32_t* state1, int32_t* state2) override;                           // 179
  HRESULT put_AFMode(uint32_t mode, int32_t fixedWindow, uint32_t nearLimit, uint32_t farLimit) override;  // 180
  HRESULT put_AFRoi(uint32_t xOffset, uint32_t yOffset, uint32_t xWidth, uint32_t yHeight) override;       // 181
  HRESULT put_AFAperture(int32_t aperture) override;                                                       // 182
  HRESULT put_AFFMPos(int32_t position) override;                                                          // 183
  HRESULT get_AFRoi(int32_t* xOffset, int32_t* yOffset, int32_t* xWidth, int32_t* yHeight) override;       // 188
  // Accessory devices (base_accessory.cpp).
  HRESULT AAF(int32_t action, int32_t value, void* data) override;  // 174
  // Correction one-push and files (base_correction.cpp).
  HRESULT FfcOnce() override;                         // 106
  HRESULT get_FfcFrames(int32_t* count) override;     // 107
  HRESULT put_FfcFrames(int32_t count) override;      // 108
  HRESULT DfcOnce() override;                         // 110
  HRESULT get_DfcFrames(int32_t* count) override;     // 111
  HRESULT put_DfcFrames(int32_t count) override;      // 112
  HRESULT DfcExport(const char16_t* path) override;   // 123
  HRESULT DfcImport(const char16_t* path) override;   // 124
  HRESULT FfcExport(const char16_t* path) override;   // 125
  HRESULT FfcImport(const char16_t* path) override;   // 126
  HRESULT FpncOnce() override;                        // 148
  HRESULT get_FpncFrames(int32_t* count) override;    // 149
  HRESULT put_FpncFrames(int32_t count) override;     // 150
  HRESULT FpncExport(const char16_t* path) override;  // 151
  HRESULT FpncImport(const char16_t* path) override;  // 152
  // Capability and named information (base_named.cpp).
  HRESULT query_Capability(const char* name, int32_t arg1, int32_t arg2) override;  // 189
  HRESULT query_Name(const char* name, void* out, int32_t arg) override;            // 190
  HRESULT set_Name(const char* name, const void* data, int32_t arg) override;       // 191
  // Every setting back to the model's defaults, then event 0x8001 (option
  // 31 and the preset interface).
  HRESULT RestoreDefaults();
  // Forgets the loaded flat-field, dark-field and fixed-pattern-noise
  // tables: they were taken at a geometry that no longer holds.
  void DropCorrectionTables();

  // IStillImage.
  HRESULT put_StillSize(uint32_t width, uint32_t height) override;                        // 3
  HRESULT get_StillSize(int32_t* width, int32_t* height) override;                        // 4
  HRESULT put_eStillSize(uint32_t index) override;                                        // 5
  HRESULT get_eStillSize(uint32_t* index) override;                                       // 6
  HRESULT get_StillResolutionNumber() override;                                           // 7
  HRESULT get_StillResolution(uint32_t index, int32_t* width, int32_t* height) override;  // 8

  // ISerialNumber.
  HRESULT get_SerialNumber(char* out) override;  // 3
  HRESULT get_ModelName(char* out) override;     // 4
  // IInternal.
  HRESULT get_NominalFrameRate() override;                                         // 3
  HRESULT get_NominalFrameRateOf(uint32_t index) override;                         // 4
  HRESULT GetHistogramN(HistogramCallback fn, void* ctx, int32_t count) override;  // 5
  HRESULT put_ModeExpoTime(int32_t trigger, uint32_t time) override;               // 6
  HRESULT get_ModeExpoTime(int32_t trigger, int32_t* time) override;               // 7
  HRESULT put_PipelineByte(int32_t value) override;                                // 8
  HRESULT get_PipelineByte(int32_t* value) override;                               // 9
  // IPreset.
  HRESULT get_PresetCount() override;                                        // 3
  HRESULT get_PresetTableName(char16_t* out) override;                       // 4
  HRESULT get_Preset(uint32_t index, PresetRecord* out) override;            // 5
  HRESULT AddPreset(const char16_t* name, double x, double y) override;      // 6
  HRESULT ApplyPreset(int32_t index) override;                               // 7
  HRESULT ReplacePreset(uint32_t index, double x, double y) override;        // 8
  HRESULT SetPresets(const PresetRecord* records, uint32_t count) override;  // 9
  // ImplCallback.
  void OnExpo() override;                                   // 0
  void OnTempTint(int32_t temp, int32_t tint) override;     // 1
  void OnWhiteBalanceGain(const int32_t gain[3]) override;  // 2
  void OnChrome() override;                                 // 3
  void OnBlackBalance(const uint16_t level[3]) override;    // 4
  void OnFfcDone() override;                                // 5
  void OnDfcDone() override;                                // 6
  void OnFpncDone() override;                               // 7
  // IVersion.
  HRESULT get_FwVersion(char* out) override;       // 3
  HRESULT get_HwVersion(char* out) override;       // 4
  HRESULT get_ProductionDate(char* out) override;  // 5
  HRESULT get_FpgaVersion(char* out) override;     // 6
  HRESULT get_Revision(uint16_t* out) override;    // 7
  // IST4.
  HRESULT ST4PlusGuide(uint32_t direction, uint32_t duration) override;  // 3
  HRESULT ST4PlusGuideState() override;                                  // 4
  // IUpdate.
  HRESULT WriteBlock(uint32_t zone, const void* data, uint32_t length, uint32_t address) override;  // 3
  HRESULT IsBusy(uint32_t zone) override;                                                           // 4
  HRESULT SetProgramMode(uint32_t mode) override;                                                   // 5
  HRESULT ResetDevice() override;                                                                   // 6
  HRESULT Restart() override;                                                                       // 7
  HRESULT ReadBlock(uint32_t zone, void* buffer, uint32_t length, uint32_t address) override;       // 8
  HRESULT Erase(uint32_t zone, uint32_t sector) override;                                           // 9
  HRESULT bFWWrite(uint32_t length, const void* data) override;                                     // 10
  HRESULT bFWRead(uint32_t length, void* buffer) override;                                          // 11
  HRESULT WriteFirmwareImage(const void* file, uint32_t length, ProgressCallback fn,
                             void* ctx) override;  // 12
  // IAF.
  HRESULT WriteRegister(uint32_t reg, uint16_t value) override;                          // 0
  HRESULT ReadRegister(uint32_t reg, uint16_t* value) override;                          // 1
  HRESULT WriteEEPROM(uint32_t address, const uint8_t* data, uint32_t length) override;  // 2
  HRESULT ReadEEPROM(uint32_t address, uint8_t* buffer, uint32_t length) override;       // 3

  // The first preview row of this size; 0 matches any width or height, and
  // both 0 or no match give -1.
  int32_t findResolution(uint32_t width, uint32_t height) const;
  // The current preview resolution index, as the device part keeps it.
  uint32_t CurrentResolution() const;
  // The camera object's generic option setter and getter (base_option.cpp).
  HRESULT putOption(uint32_t option, int32_t value);
  // The option codes of accessory devices: only the filter wheel knows any.
  HRESULT PutAccessoryOption(uint32_t option, int32_t value);
  HRESULT GetAccessoryOption(uint32_t option, int32_t* value);
  HRESULT getOption(uint32_t option, int32_t* value);
  // Opens the device once; every device operation calls it first.
  HRESULT EnsureOpen();
  // Network cameras: the device's heartbeat time-out switch.
  void ApplyHeartbeat();
  // The stored region of the current resolution and binning, when the
  // store keeps one (first open, resolution and binning changes).
  void RestoreRoi();
  // RPC_E_WRONG_THREAD while streaming on one of this camera's own threads.
  HRESULT CheckWrongThread();
  // Opens the device and restores the stored state; the model factory calls
  // it once on the finished object.
  void FirstOpen();
  // Joins the parts of one camera object: its device, pipeline side and I/O
  // unit (the device follows the pipeline side's resolution).
  void JoinParts(Cam* device, PlBase* pl, CIo* io);
  // FirstOpen for a transport's creator: the object's handle when its device
  // opened; otherwise the object is deleted, the result traced under `tag`
  // and null returned.
  ICam* FirstOpened(const char* tag);

  // Events and callbacks (base_events.cpp). EvtCallback dispatches one event
  // from any thread: the extended callback, else the callback thread's queue,
  // else the plain callback on the raising thread.
  void EvtCallback(uint32_t event, uint32_t length = 0, const void* data = nullptr);
  // The event callback of window-message mode; ctx is the camera object.
  static void HWND_CALLBACK(uint32_t event, void* ctx);
  // Start's choice of event delivery: the given callbacks, else the window
  // target, else the stored delivery stays as it is.
  void SetEventDelivery(EventCallback fn, EventCallbackExt fnExt, void* ctx, void* window, uint32_t msg);
  // Thread bodies: the callback thread runs until events.Stop() and an empty
  // queue; the event thread while eventRun.
  void thread_callback();
  void thread_event();
  // One record of the device's event pipe: byte 0 the hardware code.
  void OnHardwareEvent(const uint8_t* record);
  // What the pipeline side and the device are given at start, and what the
  // ImplCallback slots do: the event, then the host's callback.
  void NotifyExpo();
  void NotifyChrome();
  void NotifyTempTint(int32_t temp, int32_t tint);
  void NotifyWhiteBalanceGain(const int32_t gain[3]);
  void NotifyBlackBalance(const uint16_t level[3]);
  void NotifyFfcDone();
  void NotifyDfcDone();
  void NotifyFpncDone();

  // Streaming (base_stream.cpp, base_control.cpp, base_grab.cpp,
  // base_pipeline.cpp). start is slot 158; its eleven arguments in order.
  HRESULT Start(DataCallbackV1 dataV1, DataCallbackV2 dataV2, DataCallbackV4 dataV4, DataCallbackExt dataExt,
                BufferCallback buffer, void* dataCtx, EventCallback event, EventCallbackExt eventExt, void* eventCtx,
                void* hwnd, uint32_t message) override;  // 158
  void Stop() override;                                  // 159
  // Starts again with the delivery of the last Start, after a full Stop.
  HRESULT StartAgain();
  void Close() override;                     // 160
  HRESULT Pause(uint8_t pause) override;     // 162
  HRESULT Trigger(uint16_t count) override;  // 138
  HRESULT Flush() override;                  // 115
  HRESULT TriggerSync(uint32_t wait, void* buffer, int32_t bits, int32_t rowPitch,
                      FrameInfo* info) override;  // 186
  // Pulls (base_pull.cpp): slots 184 and 185 wait up to `wait` ms for a
  // frame; pullimage and pullstillimage make one attempt.
  HRESULT PullImage(uint32_t wait, void* buffer, int32_t bits, int32_t rowPitch,
                    FrameInfo* info) override;  // 184
  HRESULT PullStillImage(uint32_t wait, void* buffer, int32_t bits, int32_t rowPitch,
                         FrameInfo* info) override;  // 185
  HRESULT pullimage(void* buffer, int32_t bits, int32_t rowPitch, FrameInfo* info);
  HRESULT pullstillimage(void* buffer, int32_t bits, int32_t rowPitch, FrameInfo* info);
  // Stills (base_still.cpp). Snap queues a request; the pipeline thread
  // serves it from the stream or by still_grab at the still resolution.
  HRESULT Snap(uint32_t res, uint32_t count, uint32_t flag, uint64_t ctx) override;  // 161
  // Pipeline thread: the first queued request (false when none is waiting),
  // and a partly served stream request going back to the front.
  bool TakeSnapRequest(SnapRequest* out);
  void PutBackSnapRequest(const SnapRequest& request);
  // The request needs a still grab rather than frames of the live stream.
  bool NeedsStillGrab(const SnapRequest& request) const;
  void still_grab(const SnapRequest& request);
  void end_to_still_grab(uint8_t res, bool ddrFlush);
  // One live frame delivered as a raw still of a raw stream request.
  void DeliverRawStreamStill(FrontBuffer* front);
  // The pipeline loop's side of still requests, once per round: take the
  // next request unless one is served from the stream (true: it needs
  // still_grab now); a live frame of a raw stream request goes as a raw
  // still (true: the loop is done with it); each served frame counts off;
  // without a frame the rest of the request waits first in the queue.
  bool NextSnapRequest(StillService& s);
  bool RawStreamStill(StillService& s, FrontBuffer* frame);
  void CountStreamStill(StillService& s);
  void HoldStreamStill(StillService& s);
  HRESULT startStep(bool startCamera);
  void stopStep();
  void stopThread();
  // Parks (enter) or releases (leave) the grab or pipeline loop; false when
  // the loop was not running or the caller is that loop's own thread.
  bool interrupt_grab(bool enter);
  bool interrupt_pipeline(bool enter);
  // Drops waiting frames (mode bit 1: the camera's frame memory, bit 2: the
  // queues); the number of frames dropped, or the memory flush's failure.
  int32_t flush(uint32_t mode, bool interrupt);
  HRESULT SetDdrRealtime();
  void saveResolutionCfg();
  // True on this camera's grab, pipeline, callback or event thread: the
  // operations that join those threads refuse to run there.
  bool OnStreamThread() const;
  bool PullMode() const;
  // Thread bodies and the per-frame steps.
  void thread_grab();
  void thread_pipeline();
  int PriPreviewFrame(FrontBuffer* frame, Event* wait);
  // A frame through the pipeline to the host; E_OUTOFMEMORY when the
  // pipeline dropped it (nothing handed on, a back buffer given back).
  HRESULT pipeline_accept(FrontBuffer* front, BackBuffer* back, uint8_t* destination, uint8_t* second, uint8_t* third,
                          bool still);
  // Frame preparation and pipeline runs that the region and binning group
  // supplies: packed and complementary-colour samples, and the pipeline run.
  void NormalizeFrame(FrontBuffer* frame, uint32_t width, uint32_t height);
  // E_OUTOFMEMORY when the pipeline dropped the frame for want of memory.
  HRESULT DoPipeLine(FrontBuffer* frame, uint8_t* destination, uint8_t* third, const RECT* region, bool still,
                     FrameInfo* info);

  // The per-camera store, first of the members so that it goes last.
  std::unique_ptr<Implcfg> ownedCfg;
  host::StartGate startGate;  // the stream threads wait here until all exist

  // Parts that the model constructor fills in.
  CUsb* usb = nullptr;
  PlBase* pl = nullptr;
  CIo* io = nullptr;
  IFILTERWHEEL* filterWheel = nullptr;
  IAAF* focusAdapter = nullptr;
  std::unique_ptr<LensControl> afLens;  // lens models: the lens controller, from the first open to close
  // Held by the event threads while they hand the controller a record, and
  // by close while it deletes the controller.
  std::mutex lensLock;

  std::atomic<bool> started{false};
  std::atomic<bool> callbackRun{false};
  std::atomic<bool> eventRun{false};
  std::atomic<uint8_t> paused{0};
  std::atomic<bool> pausing{false};  // while Pause cuts the grab's read and parks the loop
  std::atomic<int32_t> triggerCount{0};
  // A loop the camera runs by a trigger per frame (Cam::loopByFrames): set
  // by Trigger(0xFFFF), ended by any other trigger, the stop or video mode.
  std::atomic<bool> frameLoop{false};
  std::atomic<bool> deviceError{false};  // set from whichever thread raised 0x8007001F
  std::atomic<bool> triggerSyncWaiting{false};
  bool callbackThreadOn;
  bool eventThreadOn = false;
  bool saveCfgAtStop = true;
  uint8_t zeroPadding;
  uint32_t noFrameTimeout = 0;
  uint32_t heartbeatMode = 0;
  std::atomic<int32_t> grabStatus{1};
  uint8_t stillIndex = 0;
  std::unique_ptr<Event> deviceEvent;  // manual reset
  std::atomic<int32_t> grabState{0};
  std::unique_ptr<Event> grabInterruptEvent;  // manual reset
  std::atomic<int32_t> pipelineState{0};
  BackBufferQueues backBuffers{*this};  // the four back-buffer queues with their mutex
  std::atomic<int32_t> pullsInProgress{0};
  uint64_t hwnd = 0;
  int32_t message = 0;
  std::thread grabThread, pipelineThread, eventThread, callbackThread;
  uint32_t grabThreadId = 0, pipelineThreadId = 0, eventThreadId = 0, callbackThreadId = 0;
  uint32_t threadPriority = 1;
  std::unique_ptr<Event> triggerEvent;      // auto reset; null when the device triggers itself
  std::unique_ptr<Event> triggerSyncEvent;  // auto reset; created at the first TriggerSync
  bool histogramAuto = false;
  AlignedBuffer convScratch;
  // The image of push mode without a buffer callback: pages that read as
  // zero until a frame is written into them (freed at stop).
  host::ZeroPages pushScratch;
  std::deque<SnapRequest> snapQueue;
  std::atomic<bool> snapPending{false};
  std::mutex snapMutex;
  uint16_t focusPos = 0;
  uint32_t deviceDelays[4] = {};     // options 78, 79, 82, 83 as the device last took them
  int16_t cachedTemperature = 1001;  // outside the valid range: nothing cached
  uint32_t cachedTemperatureTime = 0;
  uint32_t grabOk = 0, grabRetry = 0, grabErr = 0, sequenceGap = 0, lastSeq = 0xFFFFFFFF;
  std::atomic<uint32_t> stats[8] = {};  // indices in namespace stat
  DataCallbackV1 dataCallbackV1 = nullptr;
  DataCallbackV2 dataCallbackV2 = nullptr;
  DataCallbackV4 dataCallbackV4 = nullptr;
  DataCallbackExt dataCallbackExt = nullptr;
  BufferCallback bufferCallback = nullptr;
  void* dataCtx = nullptr;
  EventCallback eventCallback = nullptr;
  EventCallbackExt eventCallbackExt = nullptr;
  void* eventCtx = nullptr;
  // The data and event callbacks above change only at Start, while no
  // camera thread runs; the ones below may change while the camera streams.
  HostCallback<RawCallback> rawCallback;
  HostCallback<ExpoCallback> expoCallback;
  HostCallback<ChromeCallback> chromeCallback;
  HostCallback<TempTintCallback> tempTintCallback;
  HostCallback<WhiteBalanceCallback> wbGainCallback;
  HostCallback<BlackBalanceCallback> blackBalanceCallback;
  std::atomic<uint32_t> lastGrabMs{0}, lastFrameMs{0};
  EventQueue events;  // the callback thread's queue, its mutex and callbackThreadEvent

  // What the option tables read of a USB board (usb/usb_camera_steps.cpp); `usb` is set.
  HRESULT UsbTecTarget(int32_t* target) const;
  uint32_t UsbBlocksReceived() const;
  // Device access of a USB board (usb/usb_camera_devio.cpp); `usb` is set.
  HRESULT UsbVenReq(bool masked, uint8_t request, uint8_t direction, uint16_t index, uint16_t value, void* data,
                    uint32_t length, uint32_t* transferred);
  void UsbTransferCounters(uint32_t* blocks, uint32_t* badBlocks) const;
  HRESULT UsbFpgaVersion(uint16_t* word);
  HRESULT UsbWriteFirmwareImage(const uint8_t* file, uint32_t length, ProgressCallback fn, void* ctx);

 protected:
  const ModelSlot* slot() const;
  // The preview row at index, or null when the index is out of range.
  const ResolutionRow* Row(uint32_t index) const;
  bool IsAccessory() const;
  bool MonoModel() const;
  // The largest black-balance value put_BlackBalance accepts.
  uint32_t BlackBalanceCeiling() const;
  // The device's binning byte and the pipeline's rotation, as far as the
  // pipeline side has them.
  uint8_t DeviceBinByte() const;
  bool PipelineSwapsAxes() const;
  // The device's temperature read, serialised for cooled models.
  HRESULT ReadTemperature(int16_t* value);
  // The binning byte a front buffer is prepared with (base_frames.cpp).
  uint8_t FrontBinByte() const override;
  // Routes the device's and the pipeline side's notifications to this
  // object; a transport whose camera raises events before it streams
  // installs them at open too.
  void InstallNotifications();

 private:
  // First-open steps (base_open.cpp).
  void PrepareLens();
  void RestoreFromStore();
  void RestoreIoLines();
  void TraceOpen();
  void TraceVersions();
  void TraceTrigger(uint32_t caps);
  void TraceAbilities(uint32_t caps);
  // Streaming steps (base_stream.cpp, base_stop.cpp, base_control.cpp,
  // base_grab.cpp, base_pipeline.cpp, base_accept.cpp).
  void PreparePull();
  void ResetStreamState();
  void AllocConvScratch();
  void ResetStreamEvents();
  bool UsbCamera() const;
  void ResendRegion();
  HRESULT StartDevice();
  // The USB board's own steps (usb/usb_camera_steps.cpp); `usb` is set.
  HRESULT StartUsbTransport();
  void StopUsbTransport(uint64_t flags);
  void TraceUsbStats() const;
  void CloseUsbDevice();
  void ReleaseUsbDevice();
  HRESULT CreateThreads();
  void RunStreamThread(StreamRole role);
  static const char* StreamThreadName(StreamRole role);
  void StreamThreadFailed(StreamRole role);
  HRESULT StartEngineStep();
  void WaitPulls();
  void TraceStreamStats();
  void StopDevice();
  HRESULT FireTrigger(uint16_t n);
  // The trigger of a model that loops by frames (Cam::loopByFrames), and
  // the grab loop's trigger of the next frame while that loop runs.
  HRESULT FrameLoopTrigger(uint16_t n);
  void TriggerNextLoopFrame();
  uint32_t TriggerSyncWaitMs() const;
  bool SoftwareTrigger() const;
  bool VideoMode() const;
  bool GrabParked();
  uint32_t NoFrameTimeoutMs() const;
  void EmptyGrab(uint32_t now);
  bool ReadsKeepFailing() const;
  bool RawModeOn() const;
  bool NewestOnly() const;
  void EndOfStream();
  uint8_t* PushScratch();
  bool AllowFrame(bool still);
  bool DeliverFrame(FrontBuffer* frame, bool still);
  void CropFrame(FrontBuffer* frame, uint32_t* width, uint32_t* height);
  void PreprocessFrame(FrontBuffer* frame, uint32_t* width, uint32_t* height);
  bool RegionOf(const FrontBuffer* frame, RECT* out) const;
  void DroppedFrame(FrontBuffer* frame);
  void HandToPush(const uint8_t* data, const void* header, const FrameInfo* info, const uint8_t* second,
                  const uint8_t* third, const RECT* region, uint32_t fourcc, bool still);
  void HandToPull(FrontBuffer* front, BackBuffer& back, bool still);
  // Region and binning steps (base_roi.cpp, base_binning.cpp).
  bool RoiFlipped() const;
  RECT RoiRect(uint32_t x, uint32_t y, uint32_t w, uint32_t h) const;
  bool NetworkRoi() const;
  void RoiKey(char* out, size_t size, const char* name);
  void StoreRoiKeys(int32_t index, const uint32_t* values);
  bool PauseForRegion();
  HRESULT ResumeAfterRegion();
  void WriteRegionNow();
  HRESULT RoiNRects(const uint32_t* x, const uint32_t* y, const uint32_t* w, const uint32_t* h, uint32_t num,
                    std::vector<RECT>& out);
  static RECT BoundingOf(const std::vector<RECT>& rects);
  bool AnyStreamThread() const;
  void ApplyBinValue(uint8_t index, const char* text);
  bool StreamStepRunning() const;
  // Device access steps (base_devio.cpp, base_correction.cpp).
  // One EEPROM transfer at a device address: arguments checked, the device
  // opened, then the read or write; what every EEPROM operation ends in.
  HRESULT DeviceEeprom(bool write, uint32_t at, uint8_t* buffer, uint32_t length);
  HRESULT DllEeprom(bool write, uint32_t address, uint8_t* buffer, uint32_t length);
  HRESULT HostEeprom(bool write, int32_t address, uint8_t* buffer, uint32_t length);
  HRESULT Uart(bool write, uint8_t* buffer, uint32_t length);
  HRESULT CheckIoValue(uint32_t line, uint32_t code, int32_t value);
  HRESULT OnePush(HRESULT (PlBase::*once)());
  HRESULT FrameCount(bool put, uint32_t option, int32_t value, int32_t* out);
  HRESULT CorrectionFile(int kind, bool import, const char16_t* path);
  // IUpdate's requests of a USB controller (plain, never masked) and the
  // flash poll of other cameras (base_update.cpp).
  HRESULT UpdateRequest(uint8_t direction, uint8_t request, uint16_t value, uint16_t index, void* data, uint32_t length,
                        uint32_t* transferred);
  HRESULT WaitFlash(uint32_t zone);
  // Frame preparation steps (base_prepare.cpp).
  bool UnpackFrame(FrontBuffer* frame, uint32_t width, uint32_t height);
  void ConvertGmcyFrame(FrontBuffer* frame, uint32_t width, uint32_t height);
  // Pull and still steps (base_pull.cpp, base_still.cpp).
  HRESULT PullAttempt(bool still, void* buffer, int32_t bits, int32_t rowPitch, FrameInfo* info);
  HRESULT WaitPull(bool still, uint32_t wait, void* buffer, int32_t bits, int32_t rowPitch, FrameInfo* info);
  HRESULT peekbuffer(bool still, FrameInfo* info);
  HRESULT pullbuffer(bool still, BackBuffer* record, void* destination, int32_t bits, int32_t rowPitch,
                     FrameInfo* info);
  uint32_t OutputMode() const;
  bool DdrFlushWanted(const SnapRequest& request) const;
  // The buffer of a still from the live stream in pull mode: a free back
  // buffer, else one of its own (a still buffer, or none in raw mode), so
  // that the still never waits for live frames the host has not pulled.
  // False when none can be had or the run is ending.
  bool TakeStreamStillBack(BackBuffer* back);
  // Hands a grabbed still on; true when the still queue keeps its buffer.
  bool DeliverStill(const StillTargets& targets, const StillGrabResult& grabbed, const BitmapInfoHeader& header,
                    bool raw);
};

// Option 0x80000015 of a camera handle: put (value) or get (out).
HRESULT NativeBlackLevelOption(ICam* cam, bool put, int32_t value, int32_t* out);

}  // namespace vantrel
