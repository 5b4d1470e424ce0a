// BaseImpl: the camera object behind every camera handle, for every
// transport. The handle is its ICam pointer; the secondary interfaces are
// reached through QueryInterface. The object counts no references: it lives
// from its model's factory to Close.
//
// Its operations are spread over one source file per group: construction and
// interface lookup (base_impl.cpp), resolution and model properties
// (base_props.cpp), still sizes (base_still.cpp), the secondary interfaces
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

#include "camera/event.h"
#include "camera/front_buffer.h"
#include "camera/impl_base.h"
#include "camera/interfaces.h"

namespace vantrel {

class Cam;
class CUsb;
class PlBase;
class CIo;
struct IFILTERWHEEL;
class AfLens;
struct ModelSlot;
struct ResolutionRow;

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
  BaseImpl(const CamModel* model, Implcfg* cfg);
  BaseImpl(const BaseImpl&) = delete;
  BaseImpl& operator=(const BaseImpl&) = delete;
  virtual ~BaseImpl();

  // IUnknown, shared by every interface of the object.
  HRESULT QueryInterface(const GUID& iid, void** out) override;  // 0
  uint32_t AddRef() override;                                    // 1
  uint32_t Release() override;                                   // 2

  // ICam: resolution and model properties.
  HRESULT put_Size(uint32_t width, uint32_t height) override;                      // 3
  HRESULT get_Size(int32_t* width, int32_t* height) override;                      // 4
  HRESULT get_eSize(uint32_t* res) override;                                       // 6
  HRESULT put_ExpoCallback(ExpoCallback fn, void* ctx) override;                   // 9
  HRESULT get_MaxSpeed() override;                                                 // 51
  HRESULT put_ChromeCallback(ChromeCallback fn, void* ctx) override;               // 56
  HRESULT get_ExpoAGainRange(uint16_t* min, uint16_t* max, uint16_t* def) override;  // 58
  HRESULT get_ResolutionNumber() override;                                         // 59
  HRESULT get_Resolution(uint32_t index, int32_t* width, int32_t* height) override;  // 60
  HRESULT get_MonoMode() override;                                                 // 72
  HRESULT get_MaxBitDepth() override;                                              // 75
  HRESULT put_HighBitDepth(int32_t high) override;                                 // 77
  HRESULT get_Temperature(int16_t* temperature) override;                          // 78
  HRESULT put_Temperature(int16_t temperature) override;                           // 79
  HRESULT get_Fan(int16_t* speed) override;                                        // 82
  HRESULT get_TEC(int32_t* on) override;                                           // 84
  HRESULT get_ResolutionRatio(uint32_t index, int32_t* num, int32_t* den) override;  // 86
  HRESULT get_TECTarget(int32_t* target) override;                                 // 87
  HRESULT get_Field() override;                                                    // 89
  HRESULT get_FanMaxSpeed() override;                                              // 91
  HRESULT put_Option(uint32_t option, int32_t value) override;                     // 93
  HRESULT put_PixelFormat(int32_t format) override;                                // 105
  HRESULT get_FinalSize(int32_t* width, int32_t* height) override;                 // 134
  HRESULT get_ModelFlag(uint64_t* flag) override;                                  // 139
  HRESULT put_RawCallback(RawCallback fn, void* ctx) override;                     // 165
  const CamModel* query_Model() override;                                          // 171
  void Delete() override;                                                          // 193
  StillGrabResult GrabStill(void* destination, void* rawTarget, int32_t bits, void* waitEvent,
                            uint32_t res) override;                                // 197

  // IStillImage.
  HRESULT put_StillSize(uint32_t width, uint32_t height) override;                 // 3
  HRESULT get_StillSize(int32_t* width, int32_t* height) override;                 // 4
  HRESULT put_eStillSize(uint32_t index) override;                                 // 5
  HRESULT get_eStillSize(uint32_t* index) override;                                // 6
  HRESULT get_StillResolutionNumber() override;                                    // 7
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
  HRESULT get_PresetCount() override;                                              // 3
  HRESULT get_PresetTableName(char16_t* out) override;                             // 4
  HRESULT get_Preset(uint32_t index, PresetRecord* out) override;                  // 5
  HRESULT AddPreset(const char16_t* name, double x, double y) override;            // 6
  HRESULT ApplyPreset(int32_t index) override;                                     // 7
  HRESULT ReplacePreset(uint32_t index, double x, double y) override;              // 8
  HRESULT SetPresets(const PresetRecord* records, uint32_t count) override;        // 9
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
  HRESULT IsBusy(uint32_t zone) override;                                          // 4
  HRESULT SetProgramMode(uint32_t mode) override;                                  // 5
  HRESULT ResetDevice() override;                                                  // 6
  HRESULT Restart() override;                                                      // 7
  HRESULT ReadBlock(uint32_t zone, void* buffer, uint32_t length, uint32_t address) override;  // 8
  HRESULT Erase(uint32_t zone, uint32_t sector) override;                          // 9
  HRESULT bFWWrite(uint32_t length, const void* data) override;                    // 10
  HRESULT bFWRead(uint32_t length, void* buffer) override;                         // 11
  HRESULT WriteFirmwareImage(const void* file, uint32_t length, ProgressCallback fn,
                             void* ctx) override;                                  // 12
  // IAF.
  HRESULT WriteRegister(uint32_t reg, uint16_t value) override;                     // 0
  HRESULT ReadRegister(uint32_t reg, uint16_t* value) override;                     // 1
  HRESULT WriteEEPROM(uint32_t address, const uint8_t* data, uint32_t length) override;  // 2
  HRESULT ReadEEPROM(uint32_t address, uint8_t* buffer, uint32_t length) override;  // 3

  // The first preview row of this size; 0 matches any width or height, and
  // both 0 or no match give -1.
  int32_t findResolution(uint32_t width, uint32_t height) const;
  // The current preview resolution index, as the device part keeps it.
  uint32_t CurrentResolution() const;
  // The camera object's generic option setter (the option group fills it).
  HRESULT putOption(uint32_t option, int32_t value);
  // Opens the device once; every device operation calls it first.
  HRESULT EnsureOpen();

  // Parts that the model constructor fills in.
  CUsb* usb = nullptr;
  PlBase* pl = nullptr;
  CIo* io = nullptr;
  IFILTERWHEEL* filterWheel = nullptr;
  AfLens* afLens = nullptr;

  bool started = false;
  bool callbackRun = false;
  bool eventRun = false;
  uint8_t paused = 0;
  int32_t triggerCount = 0;
  bool deviceError = false;
  bool triggerSyncWaiting = false;
  bool callbackThreadOn;
  bool eventThreadOn = false;
  bool saveCfgAtStop = true;
  uint8_t zeroPadding;
  uint32_t noFrameTimeout = 0;
  uint32_t heartbeatMode = 0;
  int32_t grabStatus = 1;
  uint8_t stillIndex = 0;
  std::unique_ptr<Event> deviceEvent;  // manual reset
  std::atomic<int32_t> grabState{0};
  std::unique_ptr<Event> grabInterruptEvent;  // manual reset
  std::atomic<int32_t> pipelineState{0};
  std::mutex backMutex;
  std::condition_variable backCond;
  std::atomic<int32_t> pullsInProgress{0};
  uint64_t hwnd = 0;
  int32_t message = 0;
  std::thread grabThread, pipelineThread, eventThread, callbackThread;
  uint32_t grabThreadId = 0, pipelineThreadId = 0, eventThreadId = 0, callbackThreadId = 0;
  uint32_t threadPriority = 1;
  std::unique_ptr<Event> triggerEvent;      // auto reset; null when the device triggers itself
  std::unique_ptr<Event> triggerSyncEvent;  // auto reset; created at the first TriggerSync
  bool histogramAuto = false;
  AlignedBuffer rawScratch, convScratch;
  std::deque<uint32_t> snapQueue;  // the request records come with the still group
  bool snapPending = false;
  std::mutex snapMutex;
  uint16_t focusPos = 0;
  int16_t cachedTemperature = 1001;  // outside the valid range: nothing cached
  uint32_t cachedTemperatureTime = 0;
  uint32_t grabOk = 0, grabRetry = 0, grabErr = 0, sequenceGap = 0, lastSeq = 0xFFFFFFFF;
  uint32_t stats[8] = {};
  DataCallbackV1 dataCallbackV1 = nullptr;
  DataCallbackV2 dataCallbackV2 = nullptr;
  DataCallbackV4 dataCallbackV4 = nullptr;
  DataCallbackExt dataCallbackExt = nullptr;
  BufferCallback bufferCallback = nullptr;
  void* dataCtx = nullptr;
  RawCallback rawCallback = nullptr;
  void* rawCallbackCtx = nullptr;
  std::deque<void*> stillFront, stillBack, freeBack, usedBack;
  EventCallback eventCallback = nullptr;
  EventCallbackExt eventCallbackExt = nullptr;
  void* eventCtx = nullptr;
  ExpoCallback expoCallback = nullptr;
  void* expoCallbackCtx = nullptr;
  ChromeCallback chromeCallback = nullptr;
  void* chromeCallbackCtx = nullptr;
  TempTintCallback tempTintCallback = nullptr;
  void* tempTintCtx = nullptr;
  WhiteBalanceCallback wbGainCallback = nullptr;
  void* wbGainCtx = nullptr;
  BlackBalanceCallback blackBalanceCallback = nullptr;
  void* blackBalanceCtx = nullptr;
  uint32_t lastGrabMs = 0, lastFrameMs = 0;
  std::deque<uint32_t> eventQueue;
  std::mutex eventMutex;
  std::unique_ptr<Event> callbackThreadEvent;  // auto reset; created with the callback thread

 protected:
  const ModelSlot* slot() const;
  // The preview row at index, or null when the index is out of range.
  const ResolutionRow* Row(uint32_t index) const;
  bool IsAccessory() const;
  // The device's binning byte and the pipeline's rotation, as far as the
  // pipeline side has them.
  uint8_t DeviceBinByte() const;
  bool PipelineSwapsAxes() const;
  // The device's temperature read, serialised for cooled models.
  HRESULT ReadTemperature(int16_t* value);
};

}  // namespace vantrel
