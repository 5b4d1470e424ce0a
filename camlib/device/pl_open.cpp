// PlBase: the first open. Step 1 learns what the device adds to the model
// record; step 2 brings back what the store remembers, creates the pipeline
// and, for network cameras, sends the restored values at once.
#include <algorithm>
#include <cstdio>

#include "base/implcfg.h"
#include "base/trace.h"
#include "device/cam.h"
#include "device/defect_table.h"
#include "device/pl_pipeline.h"

namespace vantrel {
namespace {

// Caps both restored mode times. RestoreModeTimes takes the smaller of this and expoMax, so an
// expoMax of 10000000 still gives a range that ends at 5000000.
constexpr uint32_t kTimeCeiling = 5000000;

// A stored binning byte: bit 7 means averaging (0x81), 1..8 sum that many,
// anything else is no binning.
uint8_t BinningFromStore(uint8_t value) {
  // The low bits are dropped when bit 7 is set: 0x84 comes back as 0x81. Without bit 7, 4 stays 4,
  // while 0 and 9 become 1.
  if (value & 0x80) return 0x81;
  return value >= 1 && value <= 8 ? value : 1;
}

// The number of usable entries of a list the device reports.
uint16_t UsableCount(const TextList& list) {
  // The reported count is cut to the array's size, so no index built from the result reaches past
  // the list.
  const uint16_t n = std::min<uint16_t>(list.count, sizeof(list.value) / sizeof(list.value[0]));
  // Counting ends at the first null entry, even if more follow: {"1x1", null, "2x2"} counts as 1.
  // Callers can therefore read any entry below the result as text.
  for (uint16_t i = 0; i < n; ++i)
    if (!list.value[i]) return i;
  return n;
}

uint8_t LaneCount(const ByteList& list) {
  return static_cast<uint8_t>(std::min<uint16_t>(list.count, sizeof(list.value)));
}

}  // namespace

// Must run before PlbFirstOpen2, whose format choice relies on the formats enabled and counted
// here. defectOffsets keeps its value when the device, the ISP flag or the word list is absent.
void PlBase::PlbFirstOpen1() {
  LOG_DEBUG("%s", "PlbFirstOpen1");
  if (device) AddDeviceFormats();
  if (!device || !(Flags() & modelflag::kIsp)) return;
  const WordList words = device->GetWordList();
  // Only the low 15 bits hold the number of words, so 0x8003 means three.
  const uint16_t count = words.count & 0x7FFF;
  if (count == 0 || !words.value) return;
  // One word is not enough, and neither are zeros alone: {0, 5} sets the flag, {5} and {0, 0}
  // clear it.
  defectOffsets = count >= 2 && std::any_of(words.value, words.value + count, [](uint16_t w) { return w != 0; });
}

// Formats the device offers beyond those of its flags (a board's dual-gain
// output): supported from now on, current when the catalogue names it.
void PlBase::AddDeviceFormats() {
  const ByteList list = device->GetDeviceList();
  const ModelSlot* row = RowOf(model);
  const uint16_t count = std::min<uint16_t>(list.count, sizeof(list.value));
  for (uint16_t i = 0; i < count; ++i) {
    const uint8_t f = list.value[i];
    // The range check comes first because f indexes formatEnabled. Skipping enabled formats keeps
    // formatCount right when the list repeats one, and leaves pixelFormat alone for a format the
    // flags already gave.
    if (f >= kPixelFormatCount || formatEnabled[f]) continue;
    formatEnabled[f] = 1;
    ++formatCount;
    if (row && f == row->defpixelformat) pixelFormat = f;
  }
}

void PlBase::RestoreBinning() {
  if (!Store() || !device || !model) return;
  if (model->preview > 1)
    resolution = cfg->GetByte("PreviewSize", resolution, 0,
                              static_cast<uint8_t>(std::min<uint32_t>(model->preview, kMaxResolutions) - 1));
  const TextList values = device->GetBinValues();
  const uint16_t nValues = UsableCount(values);
  if (nValues > 1) {
    // The limit of 256 keeps the highest index within a byte: 300 values allow 0 to 255, where 256
    // or more without the limit would wrap in the cast.
    device->binIndex = cfg->GetByte("BinValue", 0, 0, static_cast<uint8_t>(std::min<uint16_t>(nValues, 256) - 1));
    uint8_t x = 1, y = 1;
    // The text gives the two factors, so "2x3" sets binX to 2 and binY to 3. Text that does not
    // parse, or a zero factor, leaves both as they were.
    if (std::sscanf(values.value[device->binIndex], "%hhux%hhu", &x, &y) == 2 && x > 0 && y > 0)
      device->binX = x, device->binY = y;
  }
  const uint16_t nMethods = UsableCount(device->GetBinMethods());
  if (nMethods > 1)
    device->binMethod = cfg->GetByte("BinMethod", 0, 0, static_cast<uint8_t>(std::min<uint16_t>(nMethods, 256) - 1));
}

// The order matters. The resolution comes first because it selects the key of the stored format;
// the format is settled before the pipeline is made and before the precise rate and black balance
// are read for it. The black balance needs the pipeline to exist, and the network device comes
// last so that it gets the restored values.
void PlBase::PlbFirstOpen2() {
  RestoreBinning();
  LOG_DEBUG("%s: res = %hhu, bin = %hhux%hhu", "PlbFirstOpen2", resolution.load(), device ? device->binX : uint8_t{1},
            device ? device->binY : uint8_t{1});
  // The result is ignored on purpose of the flow: PlbInitDefect also returns E_FAIL for a table
  // without defects, which must not stop the open.
  if (!DeferDefectInit()) PlbInitDefect();
  if (Store()) RestoreFirstOpenKeys();
  ChooseStoredFormat();
  PlbNew(nullptr);
  if (Store()) {
    ReadPrecise(pixelFormat);
    // SetBandwidthLoose saves this same key after a successful device write, as a percentage from
    // 1 to 100.
    if ((Flags() & modelflag::kPreciseFrameRate) && !(Flags() & modelflag::kPcieGrabber))
      bandwidth = cfg->GetByte("Bandwidth", bandwidth, 1, 100);
    uint16_t black[3];
    LoadBlackBalance(black, pixelFormat);
    LOG_DEBUG("%s: %d, %d, %d", "PL_SetBlackBalance", black[0], black[1], black[2]);
    SetPipelineBlackBalance(black);
  }
  // This also runs without a store; the device then gets the values the members already hold.
  if (Flags() & (modelflag::kGige | modelflag::kPcieGrabber)) RestoreNetworkDevice();
}

void PlBase::RestoreModeTimes() {
  if (!(Flags() & modelflag::kTrigger)) return;
  const uint32_t ceiling = std::min(expoMax, kTimeCeiling);
  // An empty range ends here, because std::clamp needs its lower bound not to exceed the upper
  // one.
  if (expoMin > ceiling) return;
  triggerExpoTime =
      cfg->GetUIntRange("TriggerModeTime", std::clamp(triggerExpoTime, expoMin, ceiling), expoMin, ceiling);
  videoExpoTime = cfg->GetUIntRange("VideoModeTime", std::clamp(videoExpoTime, expoMin, ceiling), expoMin, ceiling);
}

// Needs the store, the device and the model. The current member serves as the default for most
// keys and is first limited where it could lie outside the key's range. Most values are only kept
// here and not sent to the device.
void PlBase::RestoreFirstOpenKeys() {
  const uint64_t flags = Flags();
  const uint32_t caps = Caps();
  const ModelSlot* row = RowOf(model);
  RestoreModeTimes();
  // The model's limit is cut to 16 bits before the cast; 65536 would otherwise become 0 and allow
  // only level 0.
  speed = cfg->GetUShort("FrameRate", speed, 0, static_cast<uint16_t>(std::min<uint32_t>(model->maxspeed, 0xFFFF)));
  if (flags & modelflag::kBinSkip) skip = cfg->GetByte("Skip", static_cast<uint8_t>(skip), 0, 1);
  device->binning = BinningFromStore(cfg->GetByte("Binning", 1, 1, 255));
  if (flags & modelflag::kFan)
    fan = cfg->GetUShort("Fan", fan, 0, static_cast<uint16_t>(std::min<uint32_t>(model->maxfanspeed, 0xFFFF)));
  if (flags & modelflag::kTecOnOff) {
    tec = cfg->GetByte("TEC", static_cast<uint8_t>(tec != 0), 0, 1);
    if (row && row->tecTargetMin <= row->tecTargetMax)
      tecTarget = cfg->GetIntRange("TECTarget", tecTarget, row->tecTargetMin, row->tecTargetMax);
  }
  if (row && (flags & modelflag::kHeat)) heat = cfg->GetUShort("Heat", heat, 0, row->heatMax);
  if (row && (flags & modelflag::kLight))
    lightSource = cfg->GetUShort("LightSource", lightSource, 0, row->lightSourceMax);
  // Kept in units of the model's deepest format; ScaledBlackLevel shifts it down for a shallower
  // one.
  if (flags & modelflag::kBlackLevel)
    blackLevel = cfg->GetUShort("BlackLevel", std::min(blackLevel, BlackLevelMaxOf(flags)), 0, BlackLevelMaxOf(flags));
  if (flags & modelflag::kHighFullwell) highFullwell = cfg->GetByte("HighFullwell", highFullwell, 0, 1);
  if (caps & devcap::kLowPower) {
    lowPower = cfg->GetByte("LowPower", lowPower, 0, 1);
    // A time of 0 stays 0, and the store is not asked.
    if (lowPowerTime) lowPowerTime = cfg->GetUInt("LowPowerTime", lowPowerTime);
  }
  if (caps & devcap::kDenoise) denoise = cfg->GetByte("Denoise", std::min<uint8_t>(denoise, 100), 0, 100);
  RestoreSharpening();
  if (caps & devcap::kHdrKb) {
    hdrK = cfg->GetUShort("HdrK", std::clamp<uint16_t>(hdrK, 1, 25500), 1, 25500);
    hdrB = cfg->GetUShort("HdrB", hdrB, 0, 65535);
    hdrThreshold = cfg->GetUShort("HdrThreshold", std::min<uint16_t>(hdrThreshold, 4094), 0, 4094);
  }
  if (caps & devcap::kGlobalReset) globalReset = cfg->GetByte("GlobalResetMode", globalReset, 0, 1);
  RestoreDeviceLevels(caps, row);
}

void PlBase::RestoreSharpening() {
  usmStrength = cfg->GetUShort("UsmStrength", std::min<uint16_t>(usmStrength, 500), 0, 500);
  usmRadius = cfg->GetByte("UsmRadius", std::clamp<uint8_t>(usmRadius, 1, 10), 1, 10);
  usmThreshold = cfg->GetByte("UsmThreshold", usmThreshold, 0, 255);
}

void PlBase::RestoreDeviceLevels(uint32_t caps, const ModelSlot* row) {
  // Limited to 255 because the level is kept as a byte. A maximum of 0 means there is nothing to
  // restore.
  const uint32_t overclockMax = std::min<uint32_t>(device->GetOverClockMax(), 255);
  if (overclockMax > 0)
    overclock =
        cfg->GetByte("Overclock", std::min<uint8_t>(overclock, overclockMax), 0, static_cast<uint8_t>(overclockMax));
  if (caps & devcap::kBitRange) bitRange = cfg->GetByte("BitRange", std::min<uint8_t>(bitRange, 16), 0, 16);
  if (caps & devcap::kCds) cds = cfg->GetByte("CDS", std::min<uint8_t>(cds, 100), 0, 100);
  const uint8_t lanes = LaneCount(device->GetLaneList());
  // This is an index into the lane list, not a lane value: four entries allow 0 to 3.
  // RestoreNetworkDevice looks up the value.
  if (lanes > 0) lane = cfg->GetByte("Lane", std::min<uint8_t>(lane, lanes - 1), 0, lanes - 1);
  if (row && row->voltagebias > 0)
    voltageBias = cfg->GetUShort("VoltageBias", std::min(voltageBiasDefault, row->voltagebias), 0, row->voltagebias);
  if (caps & devcap::kTailLight) {
    taillight = cfg->GetByte("Taillight", taillight, 0, 1);
    // Sent at once for every model with this capability, unlike the other values restored here.
    device->SetTailLight(taillight);
  }
}

void PlBase::ChooseStoredFormat() {
  if (formatCount < 2 || !Store()) return;
  uint8_t f = pixelFormat;
  // Models with a format list remember one format per resolution, for example under "PixelFormat2"
  // for resolution 2. A stored format that is not enabled, or is excluded at this resolution,
  // leaves the current one in place.
  if (HasPixelFormatList()) {
    char key[24];
    std::snprintf(key, sizeof(key), "PixelFormat%u", static_cast<unsigned>(resolution));
    f = cfg->GetByte(key, pixelFormat, 0, kPixelFormatCount - 1);
    if (FormatEnabled(f) && !FormatExcluded(f, resolution)) pixelFormat = f;
  } else {
    f = cfg->GetByte("PixelFormat", pixelFormat, 0, kPixelFormatCount - 1);
    if (FormatEnabled(f)) pixelFormat = f;
  }
}

// Network cameras keep no start-up program of their own: the restored
// values reach them at once.
void PlBase::RestoreNetworkDevice() {
  const uint64_t flags = Flags();
  const uint32_t caps = Caps();
  if (device->GetOverClockMax() > 0) device->SetOverClock(overclock);
  // Gets a fixed 0 rather than a restored value.
  if (flags & modelflag::kLowNoise) device->SetLowNoise(0);
  if (caps & devcap::kLowPower) device->SetLowPower(lowPower);
  if (caps & devcap::kCds) device->SetCDS(cds);
  if (caps & devcap::kBitRange) device->SetBitRange(bitRange);
  if (caps & devcap::kTailLight) device->SetTailLight(taillight);
  if (caps & devcap::kSeqTimestamp) device->SetModeSeqTimestamp(modeSeqTimestamp);
  const ByteList lanes = device->GetLaneList();
  // The index is limited again, since it may not have passed through the store: with lanes {2, 4,
  // 8}, index 5 sends 8. The check for an empty list keeps the subtraction from going below zero.
  if (LaneCount(lanes) > 0) device->SetLane(lanes.value[std::min<uint8_t>(lane, LaneCount(lanes) - 1)]);
  const ModelSlot* row = RowOf(model);
  if (row && row->voltagebias > 0) device->SetVoltageBias(voltageBias);
}

// The defect table the device keeps, with the serial number behind it.
HRESULT PlBase::PlbInitDefect() {
  // Only a loaded table stops a second read; after a failure the next call asks the device again.
  if (defectLoaded) return S_FALSE;
  if (!device || !model) return E_FAIL;
  std::vector<uint8_t> image;
  const HRESULT size = device->ReadDefect(image);
  LOG_DEBUG("%s: %u", "PlbInitDefect", static_cast<uint32_t>(std::max<HRESULT>(size, 0)));
  // A positive result is the number of bytes read; it must fit the buffer before the table is
  // parsed.
  if (size > 0 && static_cast<size_t>(size) <= image.size()) {
    const HRESULT hr =
        ReadDefectMemory(image.data(), static_cast<size_t>(size), *model, defects, serialNumber, serialLength);
    // A table that parses but holds no defects counts as not loaded, so the call returns E_FAIL.
    defectLoaded =
        hr >= 0 && std::any_of(defects.begin(), defects.end(), [](const DefectRecord& r) { return r.count() > 0; });
  }
  // Called for both outcomes, with null and 0 when nothing was loaded. The image is local and is
  // freed when this method returns.
  OnDefectData(defectLoaded ? image.data() : nullptr, defectLoaded ? static_cast<uint32_t>(size) : 0);
  return defectLoaded ? S_OK : E_FAIL;
}

}  // namespace vantrel
