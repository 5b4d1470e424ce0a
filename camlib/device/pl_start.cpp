// PlBase: each start of streaming. Step 1 runs before the sensor is
// programmed for the resolution, step 2 after it and before the grab and
// pipeline threads start. FlushCfg writes the persisted values back.
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

#include "base/dllcfg.h"
#include "base/implcfg.h"
#include "base/trace.h"
#include "device/cam.h"
#include "device/pl_pipeline.h"

namespace vantrel {
namespace {

constexpr uint32_t kTimeCeiling = 5000000;

template <typename T>
pl::PipelineSettings SettingsOf(pl::Pipeline<T>* p) {
  std::lock_guard<std::mutex> lock(p->aeMutex);
  return p->settings;
}

// Every level to itself: the tone table of a processor that must change nothing.
template <typename T>
std::vector<T> IdentityTable(uint8_t bits) {
  std::vector<T> table(size_t{1} << bits);
  std::iota(table.begin(), table.end(), T{0});
  return table;
}

}  // namespace

pl::PipelineSettings PlBase::CurrentSettings() const {
  pl::PipelineSettings s{};
  WithPipeline(*this, [&](auto* p) { s = SettingsOf(p); });
  return s;
}

void PlBase::InitPipeLineStep1(uint8_t res) {
  if (model && model->preview && res >= std::min<uint32_t>(model->preview, kMaxResolutions)) res = 0;
  const uint32_t w = model ? model->res[res].width : 0, h = model ? model->res[res].height : 0;
  LOG_DEBUG("%s: res = %hhu, %d x %d, bin = %hhux%hhu", "InitPipeLineStep1", res, static_cast<int>(w),
            static_cast<int>(h), device ? device->binX : uint8_t{1}, device ? device->binY : uint8_t{1});
  opened = 1;
  resolution = res;
  TakeResolutionExposure(res);
  if (preciseRate == 0) ReadPrecise(pixelFormat);
  PlbInit(pixelFormat, false);
  const uint64_t flags = Flags();
  if (Store() && cfg->god && (flags & modelflag::kTrigger) && device && device->triggerMode == 0) {
    const uint32_t ceiling = std::min(expoMax, kTimeCeiling);
    if (expoMin <= ceiling) {
      const uint32_t t =
          cfg->GetUIntRange("VideoModeTime", std::clamp(expoDefault, expoMin, ceiling), expoMin, ceiling);
      WithPipeline(*this, [&](auto* p) { pl::PL_SetExpoTime(p, t); });
    }
  }
  if (flags & modelflag::kIsp) IspEnable();
  const uint32_t caps = Caps();
  const pl::PipelineSettings s = CurrentSettings();
  if (caps & devcap::kAntiShutter) {
    LOG_DEBUG("%s: %hhu", "PlbSetAntiShutter", s.AntiShutterEffect);
    if (opened && device) device->SetAntiShutter(s.AntiShutterEffect);
  }
  if ((caps & devcap::kHwDefect) && device)
    device->SetHwDefect(static_cast<int32_t>(((s.flags >> 20) << 8) | ((s.flags >> 12) & 1)));
}

void PlBase::InitPipeLineStep2() {
  LOG_DEBUG("%s", "InitPipeLineStep2");
  const uint64_t flags = Flags();
  const uint32_t caps = Caps();
  if (flags & modelflag::kIsp) ispActive = 1;
  if (!device) return;
  if (caps & devcap::kReadout) device->SetReadoutMode(readoutMode);
  StartFrameRate();
  if ((caps & devcap::kDenoise) && denoise) device->SetDenoise(denoise);
  SetUSM(((uint32_t{usmThreshold} << 8 | usmRadius) << 16) | usmStrength, true);
  StartFrameWorkers();
  const pl::PipelineSettings s = CurrentSettings();
  SetAutoExpoEnable(static_cast<int32_t>(s.AutoExposureEnable));
  LOG_DEBUG("%s: %hhu", "PlbSetHwPercent", s.AePercent);
  if (s.AePercent <= 100 && !(caps & devcap::kExpoBoth) && opened) device->SetHwPercent(s.AePercent);
  if (testPattern) device->SetTestPattern(static_cast<int32_t>(testPattern));
  if (caps & devcap::kHdrKb) {
    device->SetHdrKb(hdrK, hdrB);
    device->SetHdrThreshold(hdrThreshold);
  }
  if (caps & devcap::kGlobalReset) device->SetGlobalReset(globalReset);
  PlbInitIsp();
  CallExpoProcBoth();
  if (DeferDefectInit()) PlbInitDefect();
  ReplayDeviceLevels();
  // A conversion gain or a statistics rectangle set while stopped was only
  // stored: the device gets it now.
  PlbCG(GetCG());
  PushAuxRects();
  if ((flags & modelflag::kMono16Range) && Store()) RestoreLevelRange();
  if (Store()) RestoreAeLimits();
}

// Precise-rate models get their bandwidth share, then a precise rate: the
// kept one in precise mode, else the highest the bandwidth allows. Storing
// the rate is what lets the exposure go out, since the device derives its
// line timing from it. GigE cameras take their speed level instead.
void PlBase::StartFrameRate() {
  const uint64_t flags = Flags();
  if ((flags & modelflag::kPreciseFrameRate) && !(flags & modelflag::kPcieGrabber)) {
    if (precise) {
      PlbSetBandwidth(bandwidth, false);
      SetPrecise(FixPrecise(preciseRate));
    } else {
      const uint32_t maxSpeed = model ? model->maxspeed : 0;
      PlbSetBandwidth((uint32_t{speed} + 1) * 100 / (maxSpeed + 1), false);
      SetPrecise(GetPreciseMax());
    }
  } else if (flags & modelflag::kGige) {
    device->SetSpeed(speed);
  }
}

void PlBase::ReplayDeviceLevels() {
  const uint64_t flags = Flags();
  SetBlackLevel(blackLevel);
  if (flags & modelflag::kTecOnOff) {
    device->SetTECTarget(tecTarget);
    device->SetTEC(static_cast<int32_t>(tec));
  }
  if (flags & modelflag::kFan) device->SetFan(fan);
  if (flags & modelflag::kHeat) device->SetHeat(heat);
  if (flags & modelflag::kLight) device->SetLightSource(lightSource);
}

void PlBase::RestoreLevelRange() {
  // The mode is stored as an unsigned 16-bit value: -2 reads back as 65534.
  const int32_t mode = static_cast<int16_t>(static_cast<uint16_t>(cfg->GetInt("LevelRange", 0)));
  levelRangeMode = static_cast<int16_t>(mode == 2 || mode == -2 ? mode : 0);
  const uint32_t lowWord = cfg->GetUInt("LevelRangeLow", 0);
  const uint32_t highWord = cfg->GetUInt("LevelRangeHigh", 0xFFFFFFFF);
  if (lowWord == 0 && highWord == 0xFFFFFFFF) return;
  uint16_t low[4], high[4];
  for (int k = 0; k < 4; ++k) {
    low[k] = static_cast<uint16_t>((lowWord >> (8 * k)) & 0xFF);
    high[k] = static_cast<uint16_t>((highWord >> (8 * k)) & 0xFF);
  }
  LOG_DEBUG("%s: levelrange = %hu, low = (%hu, %hu, %hu, %hu), high = (%hu, %hu, %hu, %hu)", "InitPipeLineStep2",
            static_cast<uint16_t>(levelRangeMode), low[0], low[1], low[2], low[3], high[0], high[1], high[2], high[3]);
  SetLevelRangeV2(levelRangeMode, nullptr, low, high);
}

void PlBase::RestoreAeLimits() {
  uint32_t t = 0;
  if (cfg->GetUIntIfInRange("AeMaxTime", &t, 10000, 5000000)) aeMaxTime = t;
  if (model && plModel.gainRange()) {
    uint16_t g = 0;
    if (cfg->GetAeMaxGain(&g)) aeMaxGain = g;
  }
  SetMaxAutoExpoTimeGain(aeMaxTime, aeMaxGain);
}

void PlBase::FlushCfg() {
  LOG_DEBUG("%s", "FlushCfg");
  if (!cfg) return;
  const uint64_t flags = Flags();
  const uint32_t caps = Caps();
  if (device) cfg->PutByte("Binning", device->binning);
  if (flags & modelflag::kBinSkip) cfg->PutByte("Skip", static_cast<uint8_t>(skip != 0));
  cfg->PutUShort("FrameRate", speed);
  if (flags & modelflag::kPreciseFrameRate) {
    cfg->PutPrecise(preciseRate, resolution, pixelFormat);
    if (!(flags & modelflag::kPcieGrabber)) cfg->PutByte("Bandwidth", bandwidth);
  }
  if (flags & modelflag::kFan) cfg->PutUShort("Fan", fan);
  if (flags & modelflag::kTecOnOff) {
    cfg->PutByte("TEC", static_cast<uint8_t>(tec != 0));
    cfg->PutInt("TECTarget", tecTarget);
  }
  if (flags & modelflag::kHeat) cfg->PutUShort("Heat", heat);
  if (flags & modelflag::kLight) cfg->PutUShort("LightSource", lightSource);
  if (flags & modelflag::kBlackLevel) cfg->PutUShort("BlackLevel", blackLevel);
  if (flags & modelflag::kHighFullwell) cfg->PutByte("HighFullwell", highFullwell);
  if (caps & devcap::kLowPower) {
    cfg->PutByte("LowPower", lowPower);
    if (lowPowerTime) cfg->PutUInt("LowPowerTime", lowPowerTime);
  }
  WithPipeline(*this, [](auto* p) { pl::PL_SaveSettings(p); });
  SaveBlackBalance(pixelFormat);
}

// The on-board processor in use: forced on by the store, or automatic and
// not in raw mode.
bool PlBase::IspInUse() const {
  return cfg && (cfg->processorMode == 1 || (cfg->processorMode != -1 && !cfg->rawMode));
}

void PlBase::PlbInitIsp() {
  if (!(Flags() & modelflag::kIsp) || !device) return;
  const bool software = !IspInUse();
  const DllCfg& lib = Cfg();
  if (ispActive) {
    static constexpr int32_t kUnitGains[3] = {256, 256, 256};
    static constexpr uint16_t kNoBlack[3] = {0, 0, 0};
    static constexpr double kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    if (software || !lib.IspWB) device->IspSetWB(kUnitGains);
    if (software) device->IspSetBB(kNoBlack);
    if (software || !lib.IspMatrix) device->IspSetMatrix(kIdentity);
  }
  if (!(Caps() & devcap::kHostLut) && (software || !lib.IspGamma) && ispActive) {
    // In the width the processor takes, as the pipeline's own tables are:
    // one byte per level up to 8 bits, two above.
    const uint8_t bits = std::min<uint8_t>(plModel.sensorBits, 16);
    if (bits < 9) {
      const std::vector<uint8_t> identity = IdentityTable<uint8_t>(bits);
      device->IspSetGamma(reinterpret_cast<const uint16_t*>(identity.data()), bits);
    } else {
      device->IspSetGamma(IdentityTable<uint16_t>(bits).data(), bits);
    }
  }
  WithPipeline(*this, [](auto* p) {
    if (!p->model || !p->model->isp()) return;
    double m[9];
    for (int k = 0; k < 9; ++k) m[k] = p->colorMatrix[k];
    if (p->callbacks.IspMatrixProc) p->callbacks.IspMatrixProc(m);
    pl::PL_UpdateLut(p);
    pl::PL_UpdateWBGain(p);
  });
}

void PlBase::BindIspCallbacks(pl::PlNewParams& p) {
  p.IspMatrixProc = [this](const double matrix[9]) {
    if (IspInUse() && Cfg().IspMatrix && ispActive && device) device->IspSetMatrix(matrix);
  };
  p.IspWbProc = [this](const int gains[3]) {
    if (IspInUse() && Cfg().IspWB && ispActive && device) device->IspSetWB(gains);
  };
  p.IspBbProc = [this](const uint16_t levels[3]) {
    if (IspInUse() && ispActive && device) device->IspSetBB(levels);
  };
  p.IspGammaProc = [this](const void* table) {
    if (IspInUse() && Cfg().IspGamma) PushIspGamma(table);
  };
  p.ExpoTimeProc = [this](unsigned time) { return device ? device->GetActualExposureTime(time) : time; };
}

// The tone table of the on-board processor, one 16-bit entry per sensor level;
// a device whose host applies the tone table (cap 0x4) gets none.
void PlBase::PushIspGamma(const void* table) {
  if (!device || !table || !ispActive || (Caps() & devcap::kHostLut)) return;
  device->IspSetGamma(static_cast<const uint16_t*>(table), std::min<uint8_t>(plModel.sensorBits, 16));
}

}  // namespace vantrel
