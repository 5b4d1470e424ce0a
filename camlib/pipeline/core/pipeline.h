// The per-camera pipeline object, in two instantiations of one template: 8-bit
// samples with 256-entry tables and 16-bit samples with 65,536-entry tables.
// It begins with its PipelineSettings and owns every derived table.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "host/types.h"
#include "host/zero_pages.h"
#include "pipeline/calib/correction_state.h"
#include "pipeline/core/camera_facts.h"
#include "pipeline/core/frame_hooks.h"
#include "pipeline/core/settings.h"
#include "pipeline/core/stages.h"
#include "pipeline/core/tone_tables.h"
#include "pipeline/core/workers.h"
#include "pipeline/filters/defect_map.h"
#include "pipeline/filters/usm.h"
#include "pipeline/kernels/colour_fused.h"
#include "pipeline/kernels/demosaic_ahd.h"

namespace vantrel::pl {

// The creation record the camera fills; the pipeline copies it.
struct PlNewParams {
  std::function<void(unsigned code)> EventProc;
  std::function<void(uint16_t gain)> ExpoGainProc;
  std::function<void(int temp, int tint)> TempTintProc;
  std::function<void(const int gains[3])> WbGainProc;
  std::function<void(const uint16_t levels[3])> BlackLevelProc;
  std::function<void()> FfcProc;
  std::function<void()> DfcProc;
  std::function<void()> FpncProc;
  std::function<void(const double matrix[9])> IspMatrixProc;
  std::function<void(const int gains[3])> IspWbProc;
  std::function<void(const uint16_t levels[3])> IspBbProc;
  std::function<void(const void* table)> IspGammaProc;
  std::function<unsigned(unsigned time)> ExpoTimeProc;

  uint8_t pixelFormat = 0;
  uint8_t bayerPattern = 0;
  uint32_t rgbMode = 0;
  bool multithread = true;
  bool colorBgr = true;
  bool upsideDown = false;
  uint32_t exposureKeyIndex = 0;
  int32_t width = 0, height = 0;
  bool ispSubtractsBlack = false;  // capability bit 17
  bool hostLut = false;            // capability bit 2: the host applies the tone table
  bool ispLutBit21 = false;        // capability bit 21
  bool cameraMeters = false;       // capability bit 7
  bool antiShutter = false;        // capability bit 8
  bool darkFlagged = false;        // capability bit 25
  uint32_t initialWbGains[3] = {256, 256, 256};
  double colorMatrix[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const uint32_t* exposureRange = nullptr;  // {minimum, maximum, current} in µs
  const PipelineSettings* settings = nullptr;
  const uint8_t* rawTable8 = nullptr;
  const uint16_t* rawTable16 = nullptr;
  const PlModel* model = nullptr;
  SettingsStore* store = nullptr;
};

uint8_t ChannelsOf(uint32_t rgbMode);

// Measured points of automatic exposure: brightness b, exposure time t and
// gain g of up to four frames, and the brightness of the last frame that
// updated one of them.
struct AeReferences {
  int32_t b[4], t[4], g[4];
  int32_t last;
};

// The host's histogram callbacks, each with its context; a null function
// means none is installed.
struct HistogramHook {
  void (*fn)(const float* luma, const float* r, const float* g, const float* b, void* ctx) = nullptr;
  void* ctx = nullptr;
};
struct HistogramV2Hook {
  void (*fn)(const uint32_t* counts, uint32_t depth, void* ctx) = nullptr;
  void* ctx = nullptr;
};

// Counters of one band's histograms: luma (or grey), R, G, B.
struct HistogramCounts {
  uint32_t bins[4][256];
  void Clear() { *this = HistogramCounts{}; }
  void Add(const HistogramCounts& other) {
    for (int h = 0; h < 4; ++h)
      for (int i = 0; i < 256; ++i) bins[h][i] += other.bins[h][i];
  }
};

// A prepared table look-up of the imaging kit, keyed on its table's version
// and region size. This build has no kit: no entry is ever prepared, the
// handle stays empty and the stages apply the tables with their own loops.
struct IppLutSpec {
  int32_t version, width, height;
};

// Vignetting tables for the pipeline's frame size: each pixel's distance
// code and the gain of each code. A set is built whole and never changed
// afterwards, so a frame copy shares it rather than copying it.
struct VignetTables {
  std::vector<int32_t> distance;
  std::vector<double> gain;
  // The same distances in 16 bits (empty when one does not fit): the colour
  // passes read these, half the memory of a frame's distances.
  std::vector<uint16_t> distance16;
};

// A hot pixel found by dark-field calibration: column and buffer row.
struct HotPixel {
  uint16_t column, row;
};

// The three corrections' switches, locks, running calibrations, tables and
// hot pixels. The host's thread commands them and the frames apply them,
// each under the correction's own lock; the switches are also read without
// it. A camera's frame copy of its pipeline shares the pipeline's.
template <typename T>
struct Corrections {
  std::mutex ffcMutex, dfcMutex, fpncMutex;
  std::atomic<bool> ffcOn{false}, ffcCalibrating{false}, ffcPresent{false};
  std::atomic<bool> dfcOn{false}, dfcCalibrating{false}, dfcPresent{false};
  std::atomic<bool> fpncOn{false}, fpncCalibrating{false}, fpncPresent{false};
  CorrectionStore<T> store;  // calibrations and tables
  std::vector<HotPixel> hotPixels;
  bool Calibrating() const { return ffcCalibrating || dfcCalibrating || fpncCalibrating; }
};

// The colour matrix's nine product tables, `entries` each, back to back, in
// pages that read as zero. A depth fills only the first 2^depth entries of
// each and leaves the others as they were, so a 16-bit pipeline's tables
// hold memory only as far as a fill reached; a copy takes the entries up to
// the furthest fill, past which every table is still zero.
class ProductTables {
 public:
  explicit ProductTables(size_t entries) : entries_(entries), pages_(9 * entries * sizeof(int32_t)) {
    if (pages_.empty()) throw std::bad_alloc();
  }
  ProductTables(const ProductTables&) = delete;
  ProductTables& operator=(const ProductTables& from) {
    for (size_t k = 0; k < 9 && entries_ == from.entries_; ++k)
      std::copy(from.data() + k * entries_, from.data() + k * entries_ + from.filled_, data() + k * entries_);
    filled_ = std::max(filled_, from.filled_);
    return *this;
  }
  int32_t* data() { return reinterpret_cast<int32_t*>(pages_.data()); }
  const int32_t* data() const { return reinterpret_cast<const int32_t*>(pages_.data()); }
  // A fill wrote the first `entries` of each table.
  void Filled(size_t entries) { filled_ = std::max(filled_, std::min(entries, entries_)); }
  // Every table is still the zero pages from this entry on.
  size_t ZeroFrom() const { return filled_; }

 private:
  size_t entries_;
  size_t filled_ = 0;
  host::ZeroPages pages_;
};

template <typename T>
struct Pipeline {
  static constexpr size_t kTableSize = sizeof(T) == 1 ? 256 : 65536;
  using Table = std::array<T, kTableSize>;

  PipelineSettings settings{};
  BandWorkers workers;

  // Creation values.
  uint8_t bitDepth = 8;
  uint8_t pixelFormat = 0;
  uint8_t bayerPattern = 0;
  uint32_t rgbMode = 0;
  uint8_t channels = 3;
  bool multithread = true, upsideDown = false, colorBgr = true;
  bool ispSubtractsBlack = false, hostLut = false, ispLutBit21 = false;
  bool cameraMeters = false, antiShutter = false, darkFlagged = false;
  bool simd = false, ipp = false, ippTables = false;
  bool colorMatrixActive = false;
  uint8_t bayerSites[16] = {};
  const PlModel* model = nullptr;
  SettingsStore* store = nullptr;
  uint32_t exposureKeyIndex = 0;
  int32_t width = 0, height = 0;

  // State flags. The one-shot requests are written by the host's thread and
  // consumed by the next frame without a lock.
  std::atomic<bool> bbOnce{false}, wbOnce{false};
  // Last white-balance run: milliseconds, or a frame count while
  // AwbContinuous is negative.
  uint32_t awbMark = 0;
  bool aeMarker = false;
  bool wbActive = false;
  bool histogramThisFrame = false;
  bool pseudoActive = false;
  bool rectChanged[3] = {};  // AE, AWB, ABB

  const uint8_t* userCurve8 = nullptr;
  const uint16_t* userCurve16 = nullptr;
  double colorMatrix[9] = {};
  // The current frame's region of interest (or null) and bin factor, kept
  // for the workers.
  const Rect* frameRoi = nullptr;
  uint32_t frameBin = 1;
  // The bytes behind the current frame's pixels that may hold the camera's
  // own sums (its trailer's bytes before the trailer's own fields; 0: none),
  // set by the camera before each frame.
  uint32_t frameSumsBytes = 0;
  Rect aeRect{}, awbRect{}, abbRect{};
  uint16_t usmStrength = 0;
  uint8_t usmRadius = 0, usmThreshold = 0;

  // Exposure and white balance.
  int wbGains[3] = {256, 256, 256};
  int initialWbGains[3] = {256, 256, 256};
  uint16_t lastGain = 0;
  uint32_t expoMin = 0, expoMax = 0, expoDefault = 0;
  uint32_t aeMinTime = 0, aeMaxTime = 0;
  uint16_t aeMinGain = 0, aeMaxGain = 0;
  uint32_t lastTime = 0;
  uint32_t aeCounter = 0, aeState = 0, aeThreshold = 5;
  uint32_t aeOverPolicy = 0;  // 0 jump to the minimum, 1 no limit, 2+ per mille cap
  int32_t aeStable = -1;      // -1 never measured, 1 last step stable, 0 otherwise
  AeReferences aeRefs{};
  std::vector<uint32_t> aeHistogram;  // work space of the peak meters
  uint32_t aeMarkerFrames = 0;

  // Static defect maps: one group per raw flag of the stored lists, one map
  // per list index.
  std::array<DefectMap, 32> defectCache[2];

  // Histogram requests (any bit asks, bit 0 for one frame only) and the
  // host's callbacks.
  std::atomic<uint32_t> histogramRequest{0};
  HistogramHook histogramHook;
  HistogramV2Hook histogramV2Hook;

  // Owned buffers. The 16-bit work image of `work16Size` samples is made at
  // the first frame that needs it (none when 0), of pages that read as zero
  // and hold memory only once written: a frame whose colour stages run in
  // the bands' own rows never writes it.
  std::shared_ptr<const VignetTables> vignet;
  size_t work16Size = 0;
  host::ZeroPages work16;
  std::vector<uint8_t> rotateWork;  // turns by 90 or 270 degrees; sized on first use
  // A few demosaiced rows per band (index as BandCounts), where a 16-bit
  // frame's colour stages go straight to its 8-bit output, or an 8-bit
  // frame's one row as separate channels for its colour pass: sized by the
  // first such frame.
  std::vector<uint16_t> bandRows[4];
  // The raw stage order's tables of one frame (the mosaic's per colour, the
  // colour output's last per channel) and its fused colour pass: rebuilt
  // each frame into buffers sized by the first, so frames allocate nothing.
  std::vector<T> mosaicTables, colourTables;
  // The 16-bit mosaic tables where they are arithmetic (see CheckBayerForm).
  BayerForm mosaicForms[3];
  // A 16-bit frame's colour tables as its 8-bit output keeps them (see
  // ApplyColourThroughTo8).
  std::vector<uint8_t> narrowTables;
  FusedColour fusedColour;
  HsbTables hsb{};

  // Histograms: the published ones (luma or grey, R, G, B) and the counters
  // of the bands. Every worker band counts into a set of its own, so bands
  // running at once never lose counts; the calling thread's band has the
  // index equal to the worker count.
  float histogram[4][256] = {};
  HistogramCounts callerCounts{};
  HistogramCounts workerCounts[3]{};
  HistogramCounts& BandCounts(unsigned band) { return band < workers.count() ? workerCounts[band] : callerCounts; }

  // Tables.
  std::vector<uint8_t> curve8 = std::vector<uint8_t>(256);
  std::vector<uint16_t> curve16;  // derived 16-bit curve (16-bit pipeline)
  int32_t lumaExpand[256] = {};
  // Pseudo colour: 256 bytes per channel R, G, B, and in the 16-bit
  // pipeline 2^depth samples per channel as well.
  std::array<uint8_t, 256> pseudo8[3]{};
  std::vector<uint16_t> pseudo16[3];
  const uint8_t* rawTable8 = nullptr;
  const uint16_t* rawTable16 = nullptr;
  // Each rebuild of a derived table moves its version; a frame copy takes
  // the tables whose version moved since it last took them.
  uint32_t curveVersion = 0, toneVersion = 0, levelVersion = 0, rawVersion = 0;
  uint32_t wbVersion = 0, colourVersion = 0, vignetVersion = 0, pseudoVersion = 0;
  ProductTables products{kTableSize};
  Table wbTable[3]{}, toneTable{}, greyLevel{}, levelTable[3]{};
  double lumaWeight[3][256] = {};

  // Demosaic: host hooks and the work images of the AHD method.
  FrameHooks hooks{};
  AhdBuffers<T> ahd;
  UsmBuffers<T> usm;

  PlNewParams callbacks;  // only the thirteen callbacks are used
  std::mutex aeMutex, histogramMutex;

  std::shared_ptr<const IppLutSpec> rawLutSpec;
  std::shared_ptr<Corrections<T>> corrections = std::make_shared<Corrections<T>>();

  uint32_t SampleMax() const { return (1u << bitDepth) - 1; }
  uint32_t TableLast() const { return kTableSize - 1; }
};

// Null for a width or height below 1.
template <typename T>
Pipeline<T>* PL_New(const PlNewParams& params);
template <typename T>
void PL_Delete(Pipeline<T>* pipeline);
// Workers for a processor count (the library's, or a test's).
template <typename T>
void PL_Start(Pipeline<T>* pipeline);
template <typename T>
void PL_StartWith(Pipeline<T>* pipeline, uint32_t processors);
template <typename T>
void PL_Stop(Pipeline<T>* pipeline);
template <typename T>
void PL_SetByteOrder(Pipeline<T>* pipeline, bool bgr);
template <typename T>
void PL_DefectClear(Pipeline<T>* pipeline);

// Settings (settings.cpp).
template <typename T>
void PL_DefaultSettings(Pipeline<T>* pipeline, PipelineSettings& record);
template <typename T>
void PL_LoadSettings(Pipeline<T>* pipeline);
template <typename T>
void PL_SaveSettings(Pipeline<T>* pipeline);
template <typename T>
void PL_ApplySettings(Pipeline<T>* pipeline, bool unpack);
template <typename T>
void PL_RestoreSettings(Pipeline<T>* pipeline, const PipelineSettings& record);
template <typename T>
void PL_UpdateLut(Pipeline<T>* pipeline);
template <typename T>
void PL_UpdateWBGain(Pipeline<T>* pipeline);
template <typename T>
void PL_UpdateCurve(Pipeline<T>* pipeline);
template <typename T>
void CalcLevelRangeLut(Pipeline<T>* pipeline);
template <typename T>
void CalcHsbMatrix(Pipeline<T>* pipeline);
template <typename T>
HRESULT PL_SetCurveTable(Pipeline<T>* pipeline, const uint8_t* curve8, const uint16_t* curve16);
template <typename T>
void PL_SetAutoExpoRange(Pipeline<T>* pipeline, uint32_t maxTime, uint32_t minTime, uint16_t maxGain, uint16_t minGain);
template <typename T>
HRESULT PL_SetVignet(Pipeline<T>* pipeline, double amount, double midpoint);
// Vignetting tables for the settings' amount and midpoint.
template <typename T>
void PL_BuildVignet(Pipeline<T>* pipeline);
template <typename T>
HRESULT PL_SetHSB(Pipeline<T>* pipeline, int32_t hue, int32_t saturation, int32_t brightness);
template <typename T>
HRESULT PL_SetContrastGamma(Pipeline<T>* pipeline, int32_t contrast, int32_t gamma);
template <typename T>
HRESULT PL_SetExpoTime(Pipeline<T>* pipeline, uint32_t time);
template <typename T>
HRESULT PL_SetUSM(Pipeline<T>* pipeline, uint32_t packed);
template <typename T>
void PL_SetDefectEnable(Pipeline<T>* pipeline, bool on);
template <typename T>
void NotifyWhiteBalance(Pipeline<T>* pipeline);
// Pseudo-colour tables for the settings' choice (pseudo_color.cpp).
template <typename T>
void CalcPseudoColorLut(Pipeline<T>* pipeline);
// The curve table the frame stages apply at `depth`, or null.
template <typename T>
const T* SelectCurveLut(const Pipeline<T>* pipeline, uint8_t depth);

}  // namespace vantrel::pl
