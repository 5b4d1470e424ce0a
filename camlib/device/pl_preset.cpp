// PlBase as the preset table's host: the pipeline block and the device
// values that a preset captures and restores, and the model facts that
// limit it.
#include <algorithm>

#include "base/implcfg.h"
#include "device/cam.h"
#include "device/pl_pipeline.h"

namespace vantrel {

bool PlBase::DefaultSettings(pl::PipelineSettings* out) {
  return WithPipeline(*this, [&](auto* p) { pl::PL_DefaultSettings(p, *out); });
}

void PlBase::ApplySettings(const pl::PipelineSettings& block) {
  WithPipeline(*this, [&](auto* p) {
    {
      std::lock_guard<std::mutex> lock(p->aeMutex);
      p->settings = block;
    }
    pl::PL_ApplySettings(p, true);
    pl::PL_SaveSettings(p);
  });
}

namespace {

// Copies between a record field and a setting, in the direction asked.
template <typename R, typename F>
void Sync(bool capture, R& record, F& field) {
  if (capture)
    record = static_cast<R>(field);
  else
    field = static_cast<F>(record);
}
template <typename R, typename F>
void Sync(bool capture, R& record, std::atomic<F>& field) {
  if (capture)
    record = static_cast<R>(field.load());
  else
    field = static_cast<F>(record);
}

}  // namespace

// The plain values that a preset carries, both ways. Values that need a
// setter or a conversion are handled by the callers.
void PlBase::SyncDevice(PresetRecord& r, bool capture) {
  Sync(capture, r.fan, fan);
  Sync(capture, r.tecTarget, tecTarget);
  Sync(capture, r.triggerExpoTime, triggerExpoTime);
  Sync(capture, r.videoExpoTime, videoExpoTime);
  Sync(capture, r.precise, preciseRate);
  Sync(capture, r.bandwidth, bandwidth);
  Sync(capture, r.denoise, denoise);
  Sync(capture, r.heater, heat);
  Sync(capture, r.lightSource, lightSource);
  Sync(capture, r.hdrK, hdrK);
  Sync(capture, r.hdrB, hdrB);
  Sync(capture, r.hdrThreshold, hdrThreshold);
  Sync(capture, r.overclock, overclock);
  Sync(capture, r.lowPower, lowPower);
  Sync(capture, r.readoutMode, readoutMode);
  Sync(capture, r.cds, cds);
  Sync(capture, r.triggerCancel, triggerCancelMode);
  Sync(capture, r.bitRange, bitRange);
  Sync(capture, r.lowPowerTime, lowPowerTime);
  Sync(capture, r.lane, lane);
  Sync(capture, r.voltageBias, voltageBias);
}

void PlBase::CaptureDevice(PresetRecord* r) {
  SyncDevice(*r, true);
  r->speed = static_cast<uint8_t>(speed);
  r->binSkip = static_cast<uint8_t>(skip != 0);
  r->lightFrequency = CurrentSettings().HZ50;
  r->tec = static_cast<uint8_t>(tec != 0);
  r->binning = device ? device->binning : 1;
  r->blackLevel = blackLevel;
  r->aeMaxTime = aeMaxTime;
  r->aeMaxGain = aeMaxGain;
  r->globalReset = globalReset & 1;
  r->usmStrength = usmStrength, r->usmRadius = usmRadius, r->usmThreshold = usmThreshold;
  r->levelRangeMode = static_cast<uint8_t>(levelRangeMode);
  r->highFullWell = highFullwell;
  r->tailLightOff = taillight ? 0 : 1;
}

// The record was limited to this model before it arrives here.
void PlBase::ApplyDevice(const PresetRecord& r) {
  PresetRecord copy = r;
  SyncDevice(copy, false);
  // The pipeline holds the record's light frequency already; the model's
  // slot takes it to the device where the model has writes of its own.
  if (device && opened) SetLightFrequency(std::min<uint8_t>(r.lightFrequency, 2));
  SetSpeed(r.speed, false);
  skip = r.binSkip;
  tec = r.tec;
  if (device) device->binning = r.binning;
  SetMaxAutoExpoTimeGain(r.aeMaxTime, static_cast<uint16_t>(std::min<uint32_t>(r.aeMaxGain, 0xFFFF)));
  globalReset = r.globalReset & 1;
  SetUSM(((uint32_t{r.usmThreshold} << 8 | r.usmRadius) << 16) | r.usmStrength, false);
  taillight = r.tailLightOff ? 0 : 1;
  SetBlackLevel(r.blackLevel);
  if (device && opened) ReplayDeviceLevels();
}

PresetModel PlBase::Model(bool defaultRecord) {
  PresetModel m;
  const ModelSlot* row = RowOf(model);
  const uint64_t flags = Flags();
  m.mono = flags & modelflag::kMono;
  m.skip = flags & modelflag::kBinSkip;
  m.tecOnOff = flags & modelflag::kTecOnOff;
  m.blackLevel = flags & modelflag::kBlackLevel;
  m.heater = flags & modelflag::kHeat;
  m.levelRange = flags & modelflag::kMono16Range;
  m.gainRange = plModel.gainRange();
  m.tempTint = !cfg || cfg->tempTint;
  m.caps = Caps();
  m.depth = BlackLevelDepthOf(flags);
  const uint32_t res = defaultRecord && row ? row->defres : resolution.load();
  for (uint8_t f = 0; f < kPixelFormatCount; ++f) {
    if (formatEnabled[f]) m.enabledFormats |= 1u << f;
    if (FormatExcluded(f, res)) m.excludedFormats |= 1u << f;
  }
  m.expoMax = expoMax;
  m.expoDefault = expoDefault;
  m.lowPowerTime = row ? row->lowpowertime : 0;
  m.hdrKDefault = hdrKDefault, m.hdrBDefault = hdrBDefault, m.hdrThresholdDefault = hdrThresholdDefault;
  m.voltageBiasDefault = voltageBiasDefault;
  if (device) {
    m.overclockMax = static_cast<uint8_t>(std::min<uint32_t>(device->GetOverClockMax(), 255));
    m.laneCount = static_cast<uint8_t>(std::min<uint16_t>(device->GetLaneList().count, 8));
  }
  if (row) ModelDefaults(*row, m);
  return m;
}

void PlBase::ModelDefaults(const ModelSlot& row, PresetModel& m) const {
  m.defPixelFormat = row.defpixelformat;
  m.defSpeed = row.defspeed;
  m.defSkip = row.defskip;
  m.defTec = row.deftec;
  m.defDenoise = row.defdenoise;
  m.defHighFullWell = row.defhighfullwell;
  m.defLowPower = row.deflowpower;
  m.defReadoutMode = row.defReadoutMode;
  m.defCds = row.defCDS;
  m.defTriggerCancel = row.deftriggercancelmode;
  m.defFan = row.deffanspeed;
  m.defBlackLevel = row.defblacklevel;
  m.defHeat = row.defheat;
  m.defUsm = row.defusm;
  m.defVoltageBias = row.defvoltagebias;
  m.defTecTarget = row.deftectarget;
  m.maxFanSpeed = static_cast<uint16_t>(std::min<uint32_t>(row.model.maxfanspeed, 0xFFFF));
  m.heatMax = row.heatMax;
  m.lightSourceMax = row.lightSourceMax;
  m.voltageBiasMax = row.voltagebias;
  m.tecTargetMin = row.tecTargetMin;
  m.tecTargetMax = row.tecTargetMax;
}

int32_t PlBase::PixelFormatListIndex() { return HasPixelFormatList() ? resolution.load() : -1; }

void PlBase::SetPixelFormat(uint8_t format) { PutPixelFormat(format, opened != 0); }

}  // namespace vantrel
