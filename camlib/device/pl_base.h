// PlBase: the pipeline side of a camera object. It owns the image pipeline
// (one of 8-bit or 16-bit samples), keeps every per-camera setting that has
// to survive a pipeline re-creation, reads those settings from the
// per-camera store at the first open and writes them back on request.
//
// Construction is two-phase: the model's constructor builds the object
// (plain field initialisation, no virtual call), then the camera object's
// first open calls OpenUSB, PlbFirstOpen1 and PlbFirstOpen2. Every start of
// streaming runs InitPipeLineStep1 (from the model's start-up hook) and
// InitPipeLineStep2 (from the camera object, before the threads start).
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "base/host_callback.h"
#include "device/defect_table.h"
#include "device/preset.h"
#include "device/settings_lock.h"
#include "host/types.h"
#include "pipeline/core/camera_facts.h"
#include "pipeline/core/frame_copy.h"
#include "pipeline/core/frame_hooks.h"
#include "pipeline/core/pixel_format.h"

namespace vantrel {

class Cam;
class Event;
class Implcfg;
struct CamModel;
struct ModelSlot;
struct FrameInfo;
struct FrontBuffer;
struct StillGrabResult;
struct RECT;
struct SelfTriggerRecord;

namespace pl {
template <typename T>
struct Pipeline;
struct HistogramHook;
struct PipelineSettings;
struct PlNewParams;
class SettingsStore;
}  // namespace pl

using pl::kPixelFormatCount;

// Sample depth and name of a pixel-format code (RAW8 .. RAW10PACK); 8 and
// "?" outside the list.
uint8_t PixelFormatBits(uint8_t format);
const char* PixelFormatName(uint8_t format);

// The black level's unit: every stored, set and restored black level is in
// the units of the deepest sample format the model offers, and its ceiling is
// 31 in 8-bit units scaled to that depth.
BlackLevelDepth BlackLevelDepthOf(uint64_t modelFlags);
uint16_t BlackLevelScaleOf(uint64_t modelFlags);
uint16_t BlackLevelMaxOf(uint64_t modelFlags);

class PlBase : public PresetHost, public Preset {
 public:
  using Notify = std::function<void()>;
  using EventSink = std::function<void(uint32_t code, uint32_t length, const void* data)>;
  using HistogramFn = void (*)(const float* luma, const float* r, const float* g, const float* b, void* ctx);
  using HistogramV2Fn = void (*)(const uint32_t* counts, uint32_t depth, void* ctx);

  // The model record and store are borrowed; `device` is set by the model
  // right after construction.
  PlBase(const CamModel* model, Implcfg* cfg);
  PlBase(const PlBase&) = delete;
  PlBase& operator=(const PlBase&) = delete;

  // Virtual operations, in table order.
  virtual ~PlBase();                                     // 1
  virtual HRESULT OpenUSB();                             // 2
  virtual HRESULT SetSpeed(uint16_t level, bool force);  // 3
  // > 0 a frame was read, 0 none within the time-out, < 0 error.
  virtual int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort);  // 4
  virtual void IspEnable();                                                                  // 5
  virtual bool DeferDefectInit();                                                            // 6
  virtual HRESULT SetLightFrequency(int32_t value);                                          // 7
  virtual void OnDefectData(const uint8_t* data, uint32_t length);                           // 8
  virtual void QueryStartRecord(uint8_t record[28]);                                         // 9
  virtual const char* SerialNumber();                                                        // 10
  virtual HRESULT CopySerialNumber(char* destination);                                       // 11

  // Pipeline creation and start-up.
  void PlbNew(const pl::PipelineSettings* settings);
  bool PlbInit(uint8_t newFormat, bool preload);
  void PlbSwitchPipeline(uint8_t newFormat, bool preload, bool streaming);
  void PutPixelFormat(uint8_t newFormat, bool streaming);
  void EpfPixelFormat(uint32_t resolutionIndex);
  void PlbFirstOpen1();
  void AddDeviceFormats();
  void PlbFirstOpen2();
  void InitPipeLineStep1(uint8_t resolutionIndex);
  void InitPipeLineStep2();
  void FlushCfg();
  void PlbInitIsp();
  // Reads the defect table and the serial number behind it from the device:
  // S_FALSE when it is loaded already, S_OK once loaded, else E_FAIL.
  HRESULT PlbInitDefect();
  // Drops both defect tables and the pipeline's defect maps built from
  // them, so that the next list read is the only one corrected.
  void DefectClear();
  void SaveBlackBalance(uint8_t format);
  void LoadBlackBalance(uint16_t destination[3], uint8_t format);
  void PutBlackBalance(const uint16_t values[3], uint8_t format);

  // Small queries.
  bool HasPipeline() override { return pipeline8 != nullptr || pipeline16 != nullptr; }
  bool HasPixelFormatList();
  bool HasWordList();
  bool HasHdrFormat() const;
  bool FormatEnabled(uint8_t format) const { return format < kPixelFormatCount && formatEnabled[format] != 0; }
  // The device lists the format as not available at that resolution.
  bool FormatExcluded(uint8_t format, uint32_t res);
  uint8_t LowestFormat() const;
  // The pipeline's three black-balance values; false without a pipeline.
  bool PipelineBlackBalance(uint16_t out[3]) const;
  void SetPipelineBlackBalance(const uint16_t values[3]);

  // The frame path of the grab thread: a front buffer prepared for a grab,
  // the model's frame read with its counting, and the per-frame step after
  // a frame arrived (defect correction, statistics, automatic exposure).
  void PlbPrepareFrame(FrontBuffer* frame);
  int GrabFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort);
  void PlbAutoExposure(FrontBuffer* frame);
  // Static defect correction of a frame, under the settings lock (the
  // pipeline thread runs it on RAW12PACK and RAW10PACK frames once their
  // samples are unpacked).
  void PlbDefectCorrect(FrontBuffer* frame);
  // The stored defect list for resolution `res`; `adjusted` asks for the
  // list shifted by the device's window offsets when the model has them.
  const DefectRecord& DefectListFor(uint32_t res, bool adjusted);
  void BuildAdjustedDefects(uint32_t res);
  // One still at resolution `res` while the grab loop is parked: raw copy
  // and/or processed image (bits per pixel `bits`); result 1 with the
  // frame's information, 0 when `abort` ended the wait, negative on error.
  StillGrabResult PlbGrabStill(void* processed, void* raw, int32_t bits, Event* abort, uint32_t res);

  // The frame path's sizes and the 8-bit frame entry into the pipeline.
  // Output size after region, hardware and software binning.
  void GetOutputSize(int32_t* width, int32_t* height);
  // The camera currently delivers more than 8 bits per sample.
  bool IsHighBitDepth();
  // One frame of 8 bits or fewer per sample into `destination`: packed
  // colour formats become RGB first. `region` {left, top, right, bottom}
  // or null; `sumsBytes` the bytes behind the pixels that may hold the
  // camera's own sums (FrontBuffer::sumsBytes). E_OUTOFMEMORY when the
  // frame was dropped for want of memory.
  HRESULT PreConvertFrame(uint8_t* frame, uint8_t* destination, const int32_t* region, uint8_t binFactor, bool still,
                          FrameInfo* info, uint32_t sumsBytes);
  // One frame of more than 8 bits per sample into `destination` (and the
  // 16-bit image into `wide` when given); arguments and result as above.
  HRESULT ProcessWideFrame(uint16_t* frame, uint8_t* destination, uint16_t* wide, const int32_t* region,
                           uint8_t binFactor, bool still, uint32_t sumsBytes);

  // The frame copy (pl_frame.cpp): made with the pipeline, gone with it; its
  // band workers run while the camera streams.
  void NewFrameCopy();
  void DeleteFrameCopy();
  void StartFrameWorkers();
  void StopFrameWorkers();
  // The last frame through the copy was turned by 90 or 270 degrees (for
  // the thread that runs the frames).
  bool FrameCopyTurned() const;

  // Notifications of the pipeline to the camera object and the host
  // (pl_frame.cpp). Raise queues one while this thread holds the settings
  // lock (it is delivered at the unlock) and delivers it at once otherwise.
  void Raise(const PipelineNotice& notice);
  void Deliver(const PipelineNotice& notice);
  // The frame copy's notifications wait for the end of their frame, after
  // what the frame changed went back to the pipeline, so that a host told
  // of a result reads that result back; so does the host's histogram
  // callback of the frame (DeferHistogram swaps it for one that queues).
  void QueueFrameNotice(const PipelineNotice& notice) { frameNotices.Push(notice); }
  void DeliverFrameNotices();
  pl::HistogramHook DeferHistogram(const pl::HistogramHook& host);

  // Device and pipeline setters that start-up replays; each applies what it
  // can now and keeps the value for the next start.
  HRESULT SetBlackLevel(uint16_t level);
  // The black level in the current pixel format's units (the stored value
  // is in the units of the deepest format), and its write to the device.
  HRESULT GetBlackLevel(int32_t* out);
  HRESULT ApplyBlackLevel();
  uint16_t ScaledBlackLevel() const;

  // Level range (pl_level.cpp): automatic from the pipeline's histograms, set
  // by mode (0 manual, -2 manual in software only, 1 once and 2 continuous
  // in the device, -1 as is), and read back; each out pointer may be null.
  void PlbLevelRangeAuto();
  HRESULT SetLevelRangeV2(int16_t mode, const RECT* region, const uint16_t* low, const uint16_t* high);
  void GetHwLevelRange(int16_t* mode, RECT* region, uint16_t* low, uint16_t* high);
  // The four low and four high levels into the pipeline (a channel whose low
  // is not below its high becomes 0..255) and its table rebuilt; false
  // without a pipeline.
  bool StoreLevels(const uint16_t* low, const uint16_t* high, bool rebuild);
  HRESULT SetUSM(uint32_t packed, bool force);
  // Exposure and gain (pl_exposure.cpp). The pipeline's values are the
  // truth; the ExpoProc operations derive what the device gets (snapped,
  // clamped), send it when it changed or when forced, and notify.
  HRESULT ExpoProcTime(bool force);
  HRESULT ExpoProcGain(uint16_t gain, bool force);
  // Automatic exposure chose `gain` (and the pipeline's time); S_FALSE when
  // the device already has both.
  HRESULT ExpoProcBoth(uint16_t gain);
  // One value to the device when the sensor is driven here and open.
  HRESULT PlbSetExpoTime(uint32_t time);
  HRESULT PlbSetExpoGain(uint16_t gain);
  HRESULT CallExpoProcTime();
  HRESULT CallExpoProcGain();
  HRESULT CallExpoProcBoth();
  HRESULT SetExpoTime(uint32_t time);
  HRESULT SetExpoGain(uint16_t gain);
  HRESULT SetAutoExpoEnable(int32_t mode);
  HRESULT SetAutoExpoTarget(uint8_t target);
  HRESULT SetAutoExpoRange(uint32_t maxTime, uint32_t minTime, uint16_t maxGain, uint16_t minGain);
  HRESULT SetMaxAutoExpoTimeGain(uint32_t maxTime, uint16_t maxGain);
  HRESULT SetMinAutoExpoTimeGain(uint32_t minTime, uint16_t minGain);
  HRESULT PL_SetLightFrquency(uint8_t frequency);
  // The effective time (expoMin without a pipeline).
  uint32_t CurExpoTime() const;
  HRESULT GetExpoTime(uint32_t* time) const;
  // Re-sets the stored time of the current mode (video or trigger).
  void ReapplyExpoTime();
  // The host's histogram callback (one unit with its context) and request
  // word into the pipeline.
  void BindHistogram(HistogramFn fn, void* ctx, int32_t count);
  // The host's callbacks of every frame: the full-depth histogram, the
  // demosaic callback and the stage hook, each kept with its context for a
  // pipeline made later and put into the one that exists now (a null
  // callback takes it out).
  void BindHistogramV2(HistogramV2Fn fn, void* ctx);
  void BindDemosaic(pl::DemosaicCallback fn, void* ctx);
  void BindProcess(pl::StageHook fn, void* ctx);
  // The pipeline's settings block (zero without a pipeline).
  pl::PipelineSettings CurrentSettings() const;
  // The store's processor mode lets the on-board processor work.
  bool IspInUse() const;
  void PushIspGamma(const void* table);
  // Fan, cooler, heater, light source and black level to the device.
  void ReplayDeviceLevels();
  // Colour (pl_colour.cpp): the initial white-balance gains and the colour
  // matrix handed to the pipeline, white balance by temperature and tint,
  // vignetting, rotation and conversion gain.
  void ApplyInitWBGain();
  void ApplyColorMatrix();
  // Rows whose sum is off 1 by more than 1 % are scaled to sum to 1.
  static void NormaliseMatrixRows(double m[9]);
  HRESULT SetTempTint(int32_t temp, int32_t tint);
  HRESULT SetVignetEnable(bool on);
  HRESULT PL_SetRotate(int32_t degrees);
  bool IsRotate90();
  uint8_t GetCG();
  // The conversion gain is the low one (GetCG() gives 0): what the models
  // choose black levels and sensor settings by.
  bool IsLcg() { return GetCG() == 0; }
  HRESULT PL_SetCG(uint8_t value);
  HRESULT PlbCG(uint8_t value);
  // The automatic-exposure, white-balance and black-balance rectangles
  // (pl_rects.cpp), in pixels of the pipeline's frame, and their copies in
  // the on-board processor.
  HRESULT SetAuxRect(const RECT& rect);
  HRESULT SetAEAuxRect(const RECT& rect);
  HRESULT SetAWBAuxRect(const RECT& rect);
  HRESULT SetABBAuxRect(const RECT& rect);
  void PushAERect();
  void PushAWBRect();
  void PushABBRect();
  void PushAuxRects();
  // Switches that go straight to the device (pl_switches.cpp); a value set
  // while the device is closed is kept and sent at the next start (S_FALSE).
  bool GetLowNoise();
  HRESULT PL_SetLowNoise(uint8_t on);
  HRESULT SetLowPower(uint8_t on);
  HRESULT SetReadoutMode(uint8_t mode);
  HRESULT SetTriggerCancelMode(uint8_t mode);
  HRESULT SetFan(uint16_t level);
  HRESULT SetHeat(uint16_t level);
  HRESULT SetLightSource(uint16_t level);
  HRESULT SetTEC(uint32_t on);
  HRESULT SetTECTarget(int32_t target);
  // Frame rate, bandwidth and sampling (pl_framerate.cpp). The precise
  // range is the device's, its minimum at least 1 and its maximum above it.
  uint32_t GetPreciseMin();
  uint32_t GetPreciseMax();
  // The precise value to use at start: 0 means 90 % of the maximum.
  uint32_t FixPrecise(uint32_t value);
  // Clamps, keeps and applies a precise value; 0 changes nothing.
  void SetPrecise(uint32_t value);
  // Bandwidth in percent (1..100, low byte taken): the host's setter writes
  // the store, the start-up and preset one only the device.
  HRESULT SetBandwidthLoose(uint32_t value);
  void PlbSetBandwidth(uint32_t value, bool precise);
  HRESULT SetBinSkipMode(int32_t mode);

  // Correction and processing switches (pl_processing*.cpp). The one-shot
  // calibrations and status switches of the flat-field, dark-field and
  // fixed-pattern-noise corrections take the pipeline's lock of their kind;
  // a status code is 0 off, 1 on, -1 delete, 0xFF0000nn frames to average.
  HRESULT OnceFfc();
  HRESULT OnceDfc();
  HRESULT OnceFpnc();
  HRESULT SetFfcStatus(int32_t code);
  HRESULT SetDfcStatus(int32_t code);
  HRESULT SetFpncStatus(int32_t code);
  // Bits 0..7: 0 no table, 1 in use, 2 present but off; while calibrating
  // bits 8..15 the frames taken and 16..23 the frames to take. 0 without a
  // pipeline.
  uint32_t GetFfcStatus();
  uint32_t GetDfcStatus();
  uint32_t GetFpncStatus();
  HRESULT SetAePercent(uint32_t percent);
  HRESULT SetAntiShutter(uint32_t value);
  HRESULT PlbSetAntiShutter(uint32_t value);
  // The tone curve of models with the camera-side curve switch: 0 none,
  // 1 fixed, 2 computed.
  int32_t GetCurve();
  HRESULT PL_SetCurve(int32_t curve);
  HRESULT SetDenoise(uint32_t level);
  HRESULT PlbSetDenoise(uint32_t level);
  HRESULT PlbSetHdrKb(uint16_t k, uint16_t b);
  HRESULT PlbSetHdrThreshold(uint16_t threshold);
  // The model's HDR defaults, which also become the current values.
  void SetDefHdr(uint16_t k, uint16_t b, uint16_t threshold);
  HRESULT SetGlobalReset(int32_t on);
  HRESULT SetOverclock(uint32_t value);
  HRESULT SetBitRange(uint32_t value);
  HRESULT SetCDS(uint32_t value);
  // The 36-byte self-trigger record; S_FALSE when it equals the kept copy.
  HRESULT SetSelfTrigger(const SelfTriggerRecord* record);
  // *value selects on entry: 0xFF000000 or more the lane count,
  // 0xFE0000nn lane value nn, anything else the current lane index.
  HRESULT GetLaneValue(int32_t* value);
  HRESULT SetLane(int32_t index);
  HRESULT SetVoltageBias(uint32_t value);
  HRESULT GetTemperature(int16_t* temperature);
  // The same once no cooler switch runs, holding the cooler's busy byte for
  // the read.
  HRESULT GetTemperatureBetweenSwitches(int16_t* temperature);
  // The level range a frame carried, stored once per setting of the save
  // mode (pipeline thread).
  void SaveLevelRange(const uint8_t low[4], const uint8_t high[4]);
  // The level range some models send behind a frame's samples (pipeline
  // thread): `bytes` is what the frame buffer holds, `wide` 16-bit samples.
  void LevelRangeFromFrame(const uint8_t* frame, size_t bytes, const RECT* region, uint32_t width, uint32_t height,
                           bool wide);

  // PresetHost.
  bool CaptureSettings(pl::PipelineSettings* out) override;
  bool DefaultSettings(pl::PipelineSettings* out) override;
  void ApplySettings(const pl::PipelineSettings& block) override;
  void CaptureDevice(PresetRecord* rec) override;
  void ApplyDevice(const PresetRecord& rec) override;
  PresetModel Model(bool defaultRecord) override;
  int32_t PixelFormatListIndex() override;
  uint8_t PixelFormat() override { return pixelFormat; }
  void SetPixelFormat(uint8_t format) override;

  // Fields.
  const uint8_t* linearTable8 = nullptr;
  const uint16_t* linearTable16 = nullptr;
  const uint8_t* curveTable8 = nullptr;
  const uint16_t* curveTable16 = nullptr;
  const CamModel* model;
  std::atomic<uint8_t> tecBusy{0};  // one cooler switch at a time
  Cam* device = nullptr;
  Implcfg* cfg;
  uint8_t defectOffsets = 0;
  uint8_t formatEnabled[kPixelFormatCount] = {};
  uint8_t formatCount = 0;
  std::atomic<uint8_t> pixelFormat{0};  // written by control calls, read by the grab thread
  uint8_t extFeature = 0;
  uint8_t aeInTrigger = 0;
  std::atomic<uint8_t> precise{0};  // written by control calls, read by the grab thread
  uint8_t defectLoaded = 0;
  uint8_t highFullwell = 0;
  uint8_t globalReset = 0;
  uint8_t lowPower = 0;
  uint8_t readoutMode = 0;
  uint8_t triggerCancelMode = 0;
  uint8_t mechanicalShutter = 0;
  uint8_t zeroOffset = 0;
  uint8_t zeroOffsetApplied = 0;
  char serialNumber[32] = {};
  int32_t serialLength = 0;
  int32_t initWbGain[3] = {256, 256, 256};
  double colorMatrix[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  uint32_t expoMin = 0, expoMax = 0, expoDefault = 0;
  // Models whose rows leave the exposure limits at 0 and carry a range for
  // each resolution: {min, max, default} by resolution index, the limits
  // taken now for the current resolution (as the row's would be) and again
  // at each start for the one that streams. The table outlives the object.
  void UseExposureByResolution(const uint32_t (*ranges)[3], uint8_t count);
  // Set at start, before the camera threads run.
  EventSink eventSink;
  Notify exposureNotify, chromeNotify, ffcDoneNotify, dfcDoneNotify, fpncDoneNotify;
  // Each answers one balance request of the host: set with the request,
  // taken by its result.
  HostCallback<void (*)(int32_t temp, int32_t tint, void* ctx)> awbOnceDone;
  HostCallback<void (*)(const int32_t gains[3], void* ctx)> awbInitDone;
  HostCallback<void (*)(const uint16_t levels[3], void* ctx)> abbOnceDone;
  // Written under the settings lock (BindHistogram, BindHistogramV2,
  // BindDemosaic, BindProcess).
  HistogramFn histogramFn = nullptr;
  void* histogramCtx = nullptr;
  int32_t histogramCount = 0;
  uint8_t bayerPattern = 0;
  HistogramV2Fn histogramV2Fn = nullptr;
  void* histogramV2Ctx = nullptr;
  pl::DemosaicCallback demosaicFn = nullptr;
  void* demosaicCtx = nullptr;
  pl::StageHook processFn = nullptr;
  void* processCtx = nullptr;
  std::atomic<uint8_t> resolution{0};  // written by control calls, read by the grab thread
  uint32_t rgbMode = 0;
  uint8_t bgr = 1;
  uint8_t initWbEnabled = 1;
  uint8_t colorMatrixEnabled = 1;
  uint8_t multithread = 1;
  uint8_t upsideDown = 1;
  uint8_t opened = 0;
  uint8_t ispActive = 0;
  uint16_t blackLevel = 0;
  uint16_t fan = 0;
  uint16_t speed = 0;
  // What the device last got: written by the grab thread (automatic
  // exposure) and by the host's setters.
  std::atomic<uint16_t> lastGain{0};
  uint16_t voltageBias = 0;
  uint16_t voltageBiasDefault = 0;
  uint8_t denoise = 0;
  uint8_t bandwidth = 100;
  uint8_t overclock = 0;
  uint8_t bitRange = 0;
  uint8_t modeSeqTimestamp = 0;
  uint8_t cds = 0;
  uint8_t taillight = 1;
  uint8_t lane = 0;
  uint32_t realtime = 0;
  int32_t ddrDepth = 0;
  // Written by the host's setter, read by the frame thread when automatic
  // exposure sends its time.
  std::atomic<uint32_t> preciseRate{0};
  uint8_t usmRadius = 2;
  uint8_t usmThreshold = 0;
  uint16_t usmStrength = 0;
  uint32_t tec = 0;
  uint32_t skip = 0;
  uint32_t testPattern = 0;
  int32_t tecTarget = 0;
  uint16_t tecVoltageMax = 0;
  uint16_t heat = 0;
  uint16_t lightSource = 0;
  std::atomic<uint32_t> lastExpoTime{0};
  // Serialises the device's exposure and gain writes (each a run of
  // register writes under the sensor's hold), with the record of what the
  // device last got, between the host's setters and automatic exposure on
  // the grab thread. Recursive: a model's exposure write may send the gain
  // again. No host code runs under it.
  std::recursive_mutex expoWriteMutex;
  uint32_t triggerExpoTime = 0;
  uint32_t videoExpoTime = 0;
  uint32_t aeMaxTime = 0;
  uint32_t aeMinTime = 0;
  uint16_t aeMaxGain = 0;
  uint16_t aeMinGain = 0;
  int16_t levelRangeMode = 0;
  uint16_t levelRangeSaveCount = 0;
  int32_t levelRangeRect[4] = {};
  uint16_t hdrKDefault = 0, hdrBDefault = 0, hdrThresholdDefault = 0;
  uint16_t hdrK = 0, hdrB = 0, hdrThreshold = 0;
  uint32_t lowPowerTime = 0;
  uint32_t framesGrabbed = 0;
  uint8_t selfTrigger[36] = {};
  std::vector<uint32_t> seqExpoTimes;
  std::vector<uint16_t> seqGains;
  std::vector<uint64_t> timedTriggers;
  std::vector<int32_t> motorPositions;
  DefectTables defects{};
  DefectTables adjustedDefects{};
  uint8_t* stillBuffer = nullptr;
  pl::Pipeline<uint8_t>* pipeline8 = nullptr;
  pl::Pipeline<uint16_t>* pipeline16 = nullptr;
  // The frame copy of whichever pipeline exists (pl_frame.cpp): frames run
  // through it, and it takes the pipeline's settings before each frame.
  pl::Pipeline<uint8_t>* frame8 = nullptr;
  pl::Pipeline<uint16_t>* frame16 = nullptr;
  pl::FrameCopyMark frameMark;
  // Used by the thread that runs the frames only.
  NoticeQueue frameNotices;
  HistogramFn frameHistogramFn = nullptr;
  void* frameHistogramCtx = nullptr;
  const float* frameHistogram[4] = {};
  // Held by every setter that reaches the pipeline (WithPipeline, through a
  // SettingsLock) and by the camera threads for the steps that read or
  // write the pipeline's settings; never while a frame runs or a host
  // callback is called.
  mutable SettingsMutex settingsMutex;

  // The store view that the pipeline reads and writes its own keys through,
  // and the model facts it is built with (a model may adjust them in its
  // constructor, e.g. the automatic-exposure step interval).
  std::unique_ptr<pl::SettingsStore> settingsStore;
  pl::PlModel plModel;

 protected:
  // Device capability bits (0 without a device).
  uint32_t Caps() const;
  uint64_t Flags() const;
  bool Store() const;
  // Index of the defect record of resolution `res` (skip models keep two per
  // resolution above the first).
  uint32_t DefectIndex(uint32_t res) const;

 private:
  void InitFromRow(const ModelSlot& row);
  void InitFormats();
  void InitExposureLimits();
  void TakeResolutionExposure(uint8_t res);
  const uint32_t (*exposureByResolution_)[3] = nullptr;
  uint8_t exposureByResolutionCount_ = 0;
  void FillNewParams(pl::PlNewParams& p, const pl::PipelineSettings* settings);
  // The pipeline's notifications through `sink` (Raise, or for the frame
  // copy QueueFrameNotice).
  void BindCallbacks(pl::PlNewParams& p, void (PlBase::*sink)(const PipelineNotice&));
  void BindIspCallbacks(pl::PlNewParams& p);
  bool EightBitPipeline(uint8_t format) const;
  bool PipelineMatches(uint8_t format) const;
  void StoreFormatChoice(uint8_t format);
  void RestoreBinning();
  void RestoreModeTimes();
  void RestoreFirstOpenKeys();
  void RestoreSharpening();
  void RestoreDeviceLevels(uint32_t caps, const ModelSlot* row);
  void RestoreNetworkDevice();
  void ChooseStoredFormat();
  void ReadPrecise(uint8_t format);
  void StartFrameRate();
  void RestoreLevelRange();
  void RestoreAeLimits();
  // The effective time clamped to the range (never 0) and the gain clamped
  // to the model's range, as the device gets them.
  uint32_t DeviceTime() const;
  uint16_t ClampGain(uint16_t gain) const;
  HRESULT SendBoth(uint32_t time, uint16_t gain);
  void ModelDefaults(const ModelSlot& row, PresetModel& m) const;
  void SyncDevice(PresetRecord& r, bool capture);
};

}  // namespace vantrel
