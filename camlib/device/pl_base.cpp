// PlBase: construction from the model record, destruction, the base
// behaviour of the model hooks and the small queries.
#include "device/pl_base.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "base/dllcfg.h"
#include "base/implcfg.h"
#include "base/trace.h"
#include "device/cam.h"
#include "device/pl_pipeline.h"
#include "device/pl_store.h"
#include "pipeline/core/pixel_format.h"

namespace vantrel {
namespace {

struct FormatBit {
  uint64_t flag;
  uint8_t format;
};
// The model flag offering each pixel format.
// clang-format off
constexpr FormatBit kFormatBits[] = {
    {modelflag::kRaw8, pl::kRaw8},         {modelflag::kRaw10, pl::kRaw10},   {modelflag::kRaw11, pl::kRaw11},
    {modelflag::kRaw12, pl::kRaw12},       {modelflag::kRaw12Pack, pl::kRaw12Pack},
    {modelflag::kRaw10Pack, pl::kRaw10Pack}, {modelflag::kRaw14, pl::kRaw14}, {modelflag::kRaw16, pl::kRaw16},
    {modelflag::kYuv411, pl::kYuv411},     {modelflag::kVuyy, pl::kVuyy},     {modelflag::kYuv444, pl::kYuv444},
    {modelflag::kRgb888, pl::kRgb888},     {modelflag::kGmcy8, pl::kGmcy8},   {modelflag::kGmcy12, pl::kGmcy12},
    {modelflag::kUyvy, pl::kUyvy}};
// clang-format on

struct DepthBits {
  // One or more flags; a model with any one of them has this depth.
  uint64_t flags;
  BlackLevelDepth depth;
  uint8_t bits;
};
// Deepest first: the deepest format the model offers sets the black level's unit.
constexpr DepthBits kBlackLevelDepths[] = {
    {modelflag::kRaw16, BlackLevelDepth::kRaw16, 16},
    {modelflag::kRaw14, BlackLevelDepth::kRaw14, 14},
    {modelflag::kRaw12 | modelflag::kGmcy12 | modelflag::kRaw12Pack, BlackLevelDepth::kRaw12, 12},
    {modelflag::kRaw11, BlackLevelDepth::kRaw11, 11},
    {modelflag::kRaw10 | modelflag::kRaw10Pack, BlackLevelDepth::kRaw10, 10},
};
// The highest black level in 8-bit units; BlackLevelMaxOf scales it to the model's depth, so 12
// bits allow 31 * 16 = 496.
constexpr uint16_t kBlackLevelUnitMax = 31;

const DepthBits* DeepestOf(uint64_t flags) {
  // The first match wins, so the result depends on the table's deepest-first order. Null means the
  // model offers nothing deeper than the table's 10 bits entry, such as 8-bit formats alone.
  for (const DepthBits& d : kBlackLevelDepths)
    if (flags & d.flags) return &d;
  return nullptr;
}

pl::PlModel MakePlModel(const ModelSlot* row) {
  pl::PlModel m;
  // Without a catalogue row the pipeline model keeps its own defaults.
  if (!row) return m;
  m.flags = row->model.flag;
  m.gainMin = row->gainMin;
  m.gainMax = row->gainMax;
  m.gainDefault = row->gainDef;
  m.maxWidth = static_cast<int32_t>(row->maxWidth);
  m.maxHeight = static_cast<int32_t>(row->maxHeight);
  m.resolutions = row->model.preview;
  // A row with bit depth 0 counts as an 8-bit sensor.
  m.sensorBits = row->bitdepth ? row->bitdepth : 8;
  m.ispBits = m.sensorBits;
  m.toneCurve = row->curve;
  m.antiShutterDefault = row->defAntiShutter;
  m.cgDefault = row->defcg;
  m.lowNoiseDefault = row->deflownoise;
  return m;
}

}  // namespace

uint8_t PixelFormatBits(uint8_t format) {
  const pl::PixelFormatInfo* info = pl::FormatInfo(format);
  // An unknown code is processed as 8 bits here, whereas SampleBits answers 0 for it.
  return info ? info->pipelineBits : 8;
}

const char* PixelFormatName(uint8_t format) {
  const pl::PixelFormatInfo* info = pl::FormatInfo(format);
  return info ? info->name : "?";
}

BlackLevelDepth BlackLevelDepthOf(uint64_t flags) {
  const DepthBits* d = DeepestOf(flags);
  return d ? d->depth : BlackLevelDepth::kNone;
}

uint16_t BlackLevelScaleOf(uint64_t flags) {
  const DepthBits* d = DeepestOf(flags);
  // One 8-bit step in units of the deepest format: 12 bits give 1 << 4 = 16, 16 bits give 256, and
  // a model without a deeper format gives 1.
  return static_cast<uint16_t>(d ? 1u << (d->bits - 8) : 1u);
}

uint16_t BlackLevelMaxOf(uint64_t flags) {
  return static_cast<uint16_t>(kBlackLevelUnitMax * BlackLevelScaleOf(flags));
}

PlBase::PlBase(const CamModel* m, Implcfg* c)
    : Preset(c, this, c->modelName()), model(m), cfg(c), settingsStore(std::make_unique<CfgSettingsStore>(c)) {
  LoadPresets();
  LOG_DEBUG("%s", "PlBase");
  const ModelSlot* row = RowOf(model);
  plModel = MakePlModel(row);
  realtime = Cfg().RealTime;
  // InitExposureLimits reads the row without a null test, so an object without a catalogue row has
  // to stop here.
  if (!row) return;
  InitFromRow(*row);
  InitFormats();
  InitExposureLimits();
}

void PlBase::InitFromRow(const ModelSlot& row) {
  const uint64_t flags = row.model.flag;
  for (int k = 0; k < 3; ++k) initWbGain[k] = static_cast<int32_t>(row.wbGain[k]);
  if (Cfg().ThisMatrix) std::copy(row.colorMatrix, row.colorMatrix + 9, colorMatrix);
  // A row's default counts only when the model has the feature's flag; otherwise the setting
  // starts at 0.
  skip = (flags & modelflag::kBinSkip) ? row.defskip != 0 : 0;
  tec = (flags & modelflag::kTecOnOff) ? row.deftec != 0 : 0;
  precise = (flags & modelflag::kPreciseFrameRate) ? 1 : 0;
  // The row's default is in 8-bit units. On a 12-bit model 10 becomes 160, while 40 would be 640
  // and is held at 496.
  if (flags & modelflag::kBlackLevel)
    blackLevel =
        static_cast<uint16_t>(std::min<uint32_t>(row.defblacklevel * BlackLevelScaleOf(flags), BlackLevelMaxOf(flags)));
  // The dual-gain defaults: K and B in the first word, the threshold after.
  hdrK = hdrKDefault = static_cast<uint16_t>(row.modeWords.first & 0xFFFF);
  // A first word of 0x00140003 splits into K = 3 and B = 20.
  hdrB = hdrBDefault = static_cast<uint16_t>(row.modeWords.first >> 16);
  hdrThreshold = hdrThresholdDefault = row.modeWords.second;
  // The automatic gain range starts narrower than the sensor's: a maximum of 1600 is held to 500,
  // one of 300 stays 300.
  aeMaxGain = std::min<uint16_t>(500, row.gainMax);
  aeMinGain = std::min<uint16_t>(100, row.gainMin);
  highFullwell = row.defhighfullwell;
  lowPower = row.deflowpower;
  readoutMode = row.defReadoutMode;
  triggerCancelMode = row.deftriggercancelmode;
  bayerPattern = row.modeByteA;
  // A default resolution outside the model's list, or an empty list, falls back to index 0, which
  // keeps later lookups in range.
  resolution = row.model.preview && row.defres < row.model.preview ? row.defres : 0;
  fan = row.deffanspeed;
  speed = row.defspeed;
  voltageBias = voltageBiasDefault = row.defvoltagebias;
  denoise = row.defdenoise;
  cds = row.defCDS;
  usmStrength = row.defusm;
  tecTarget = row.deftectarget;
  tecVoltageMax = row.levelA;
  heat = row.defheat;
  lightSource = static_cast<uint16_t>(row.lightSourceMax / 2);
  lowPowerTime = row.lowpowertime;
}

void PlBase::InitFormats() {
  const uint64_t flags = Flags();
  for (const FormatBit& f : kFormatBits) {
    if (!(flags & f.flag)) continue;
    formatEnabled[f.format] = 1;
    // Counts up without resetting, so this may run only once per object.
    ++formatCount;
  }
  const ModelSlot* row = RowOf(model);
  const uint8_t def = row ? row->defpixelformat : 0;
  // A catalogue default the model does not offer is replaced by the lowest enabled code, or by 0
  // when none is enabled.
  pixelFormat = FormatEnabled(def) ? def : LowestFormat();
}

uint8_t PlBase::LowestFormat() const {
  for (uint8_t f = 0; f < kPixelFormatCount; ++f)
    if (formatEnabled[f]) return f;
  return 0;
}

void PlBase::InitExposureLimits() {
  const ModelSlot* row = RowOf(model);
  expoMin = row->expoMin;
  expoMax = row->expoMax;
  expoDefault = row->expoDef;
  // Automatic and triggered exposure have separate ceilings under the sensor's own: with expoMax
  // 15000000 they start at 350000 and 5000000, with expoMax 200000 both start at 200000.
  aeMaxTime = std::min<uint32_t>(350000, expoMax);
  aeMinTime = expoMin;
  videoExpoTime = expoDefault;
  triggerExpoTime = std::min<uint32_t>(5000000, expoMax);
}

void PlBase::UseExposureByResolution(const uint32_t (*ranges)[3], uint8_t count) {
  // Only the pointer is kept, so the table must outlive this object. Null sets the count to 0,
  // which makes TakeResolutionExposure do nothing.
  exposureByResolution_ = ranges;
  exposureByResolutionCount_ = ranges ? count : 0;
  TakeResolutionExposure(resolution);
  // The limits derived from the range are computed again, as they still reflect the previous one.
  // This also puts the video and trigger exposure times back to their starting values.
  aeMaxTime = std::min<uint32_t>(350000, expoMax);
  aeMinTime = expoMin;
  videoExpoTime = expoDefault;
  triggerExpoTime = std::min<uint32_t>(5000000, expoMax);
}

void PlBase::TakeResolutionExposure(uint8_t res) {
  // A resolution beyond the table keeps the range in force. Each row holds minimum, maximum and
  // default in that order.
  if (res >= exposureByResolutionCount_) return;
  expoMin = exposureByResolution_[res][0];
  expoMax = exposureByResolution_[res][1];
  expoDefault = exposureByResolution_[res][2];
  // A pipeline made at another resolution clamps to that one's range: it
  // takes this one's, or an exposure this resolution allows would be cut to
  // the other's longest.
  WithPipeline(*this, [&](auto* p) {
    // All three values change under the pipeline's mutex, so code holding it cannot see a new
    // minimum beside an old maximum.
    std::lock_guard<std::mutex> lock(p->aeMutex);
    p->expoMin = expoMin;
    p->expoMax = expoMax;
    p->expoDefault = expoDefault;
  });
}

PlBase::~PlBase() {
  LOG_DEBUG("%s", "~PlBase");
  DeleteFrameCopy();
  pl::PL_Delete(pipeline8);
  pipeline8 = nullptr;
  pl::PL_Delete(pipeline16);
  pipeline16 = nullptr;
  // The still buffer is released with std::free, so whatever fills this pointer must allocate with
  // the malloc family, not new.
  std::free(stillBuffer);
  stillBuffer = nullptr;
}

HRESULT PlBase::OpenUSB() { return E_NOTIMPL; }
// The base has no transport to read from and reports -1; a camera class has to override this to
// deliver frames.
int PlBase::ReadFrame(FrontBuffer*, uint32_t, uint32_t, Event*) { return -1; }
void PlBase::IspEnable() {}
bool PlBase::DeferDefectInit() { return false; }
// The host's light frequency reaches the pipeline through the model's slot;
// a model without its own writes keeps the pipeline's setting alone.
HRESULT PlBase::SetLightFrequency(int32_t value) { return PL_SetLightFrquency(static_cast<uint8_t>(value)); }
void PlBase::OnDefectData(const uint8_t*, uint32_t) {}
// The length is spelled out because the array parameter is really a pointer, and sizeof would give
// the pointer's size.
void PlBase::QueryStartRecord(uint8_t record[28]) { std::memset(record, 0, 28); }

const char* PlBase::SerialNumber() { return serialLength > 0 ? serialNumber : nullptr; }

HRESULT PlBase::CopySerialNumber(char* destination) {
  // Tested before the pointer, so a camera without a serial number answers E_NOTIMPL even for a
  // null destination.
  if (serialLength <= 0) return E_NOTIMPL;
  if (!destination) return E_POINTER;
  // Copies at most the field's size and adds no terminating zero; the destination must have room
  // for that many bytes.
  const size_t n = std::min<size_t>(static_cast<size_t>(serialLength), sizeof(serialNumber));
  std::memcpy(destination, serialNumber, n);
  return S_OK;
}

uint32_t PlBase::Caps() const { return device ? device->GetCaps() : 0; }
uint64_t PlBase::Flags() const { return model ? model->flag : 0; }
bool PlBase::Store() const { return cfg && cfg->active(); }

bool PlBase::HasPixelFormatList() {
  if (!device || !model) return false;
  for (uint32_t res = 0; res < model->preview && res < kMaxResolutions; ++res)
    if (device->GetPixelFormats(res).count != 0) return true;
  return false;
}

// The top bit of the count is not part of the number: 0x8000 is an empty list.
bool PlBase::HasWordList() { return device && (device->GetWordList().count & 0x7FFF) != 0; }

bool PlBase::HasHdrFormat() const {
  // Codes 14 to 18 inclusive. It reads the enabled marks, so it answers false until InitFormats
  // has set them.
  for (uint8_t f = 14; f <= 18; ++f)
    if (formatEnabled[f]) return true;
  return false;
}

bool PlBase::FormatExcluded(uint8_t format, uint32_t res) {
  if (!device) return false;
  const ByteList list = device->GetPixelFormats(res);
  // The count is capped at the array's capacity, so a larger reported count cannot carry the
  // search past its end. A format found in the list is an excluded one.
  const uint16_t n = std::min<uint16_t>(list.count, sizeof(list.value));
  return std::find(list.value, list.value + n, format) != list.value + n;
}

}  // namespace vantrel
