// Defaults of the settings record, and its load from and save to the
// camera's configuration store.
#include <algorithm>
#include <cstring>
#include <string>

#include "pipeline/core/pipeline.h"

namespace vantrel::pl {
namespace {

// The store's typed reads. "Lenient" kinds (byte, u32) give the default for
// a value below the minimum and the maximum above it; the clamped kinds
// limit at both ends.
struct Reader {
  // Not owned. It may be null, and then every read below gives its default, so loading works
  // without a store.
  const SettingsStore* store;
  // A value too low counts as unusable, while one too high is cut to the maximum. With
  // AutoExposureTarget (default 120, range 16 to 220) a stored 10 loads as 120 and a stored 250 as
  // 220. The default itself is returned unchecked, even outside the range.
  int64_t Lenient(const std::string& key, int64_t def, int64_t min, int64_t max) const {
    const auto v = store ? store->Get(key) : std::nullopt;
    if (!v) return def;
    return *v < min ? def : std::min(*v, max);
  }
  // An absent key gives def without limiting it. std::clamp requires min <= max, so bounds taken
  // from the model, such as gainMin and gainMax, must be in order.
  int64_t Clamped(const std::string& key, int64_t def, int64_t min, int64_t max) const {
    const auto v = store ? store->Get(key) : std::nullopt;
    return v ? std::clamp(*v, min, max) : def;
  }
  // No limits are applied, so the caller must check the value or accept whatever its cast leaves.
  int64_t Plain(const std::string& key, int64_t def) const {
    const auto v = store ? store->Get(key) : std::nullopt;
    return v ? *v : def;
  }
};

// Rows run AE, AWB, ABB and columns left, top, right, bottom. RelativeRect and the pixels array in
// PL_SaveSettings use the same row order, so a change to one has to be made in all three.
const char* const kRectKeys[3][4] = {
    {"AERectLeft", "AERectTop", "AERectRight", "AERectBottom"},
    {"AWBRectLeft", "AWBRectTop", "AWBRectRight", "AWBRectBottom"},
    {"ABBRectLeft", "ABBRectTop", "ABBRectRight", "ABBRectBottom"},
};

// Returns a pointer into p->settings, so writing through it changes the live record. Any index
// other than 0 or 1 selects abbRect.
template <typename T>
int32_t* RelativeRect(Pipeline<T>* p, int which) {
  PipelineSettings& s = p->settings;
  return which == 0 ? s.aeRect : (which == 1 ? s.awbRect : s.abbRect);
}

// Load and save both build the key here, so p->exposureKeyIndex has to be current before either
// runs. With perResolutionExposure set and index 2 the key is "ExposureTime2", which keeps a
// separate exposure for each index.
template <typename T>
std::string ExposureKey(const Pipeline<T>* p) {
  if (p->model && p->model->perResolutionExposure) return "ExposureTime" + std::to_string(p->exposureKeyIndex);
  return "ExposureTime";
}

// Edges are in relative units, not pixels. PL_LoadSettings repeats these two numbers as its
// per-edge defaults, so the two places must agree.
void SetDefaultRect(int32_t r[4]) {
  r[0] = r[1] = 4000000;
  r[2] = r[3] = 6000000;
}

template <typename T>
void LoadColour(Pipeline<T>* p, const Reader& in) {
  PipelineSettings& s = p->settings;
  const bool tempTint = p->store && p->store->TempTintMode();
  // The store's mode decides which pair of controls is read. In gain mode the record's temperature
  // and tint keep the values they had, and the gains go to p->wbGains instead.
  if (tempTint) {
    s.WhiteBalanceTemp = uint32_t(in.Lenient("WhiteBalanceTemp", 6503, 2000, 15000));
    s.WhiteBalanceTint = uint32_t(in.Lenient("WhiteBalanceTint", 1000, 200, 2500));
  } else {
    const char* keys[3] = {"WBGainR", "WBGainG", "WBGainB"};
    // Stored gains are centred on 0 and held in memory centred on 128: -127 becomes 1, 0 becomes
    // 128 and 127 becomes 255. PL_SaveSettings subtracts the 128 again.
    for (int k = 0; k < 3; ++k) p->wbGains[k] = int(in.Clamped(keys[k], 0, -127, 127)) + 128;
  }
  s.Hue = int32_t(in.Clamped("Hue", 0, -180, 180));
  s.Saturation = int32_t(in.Clamped("Saturation", 128, 0, 255));
  s.Brightness = int32_t(in.Clamped("Brightness", 0, -255, 255));
  s.MonochromeEnable = uint8_t(in.Clamped("MonochromeEnable", 0, 0, 1));
  s.AwbContinuous = uint32_t(in.Plain("AwbContinuous", 0));
}

// Colour controls are fixed for a mono sensor and the store is not asked for them, so colour
// values left in the store have no effect. PL_RestoreSettings forces the same values, apart from
// AwbContinuous.
template <typename T>
void LoadMono(Pipeline<T>* p, const Reader& in) {
  PipelineSettings& s = p->settings;
  s.WhiteBalanceTemp = 6503;
  s.WhiteBalanceTint = 1000;
  s.Hue = 0;
  s.Saturation = 128;
  s.Brightness = 0;
  s.MonochromeEnable = 1;
  s.AwbContinuous = 0;
  // The key carries the pixel format number, so each format has its own black level. The one value
  // goes into all three channels and is limited to the sample range of the current format.
  const int64_t bb = in.Clamped("BBG" + std::to_string(p->pixelFormat), 0, 0, p->SampleMax());
  s.blackOffsets[0] = s.blackOffsets[1] = s.blackOffsets[2] = static_cast<int16_t>(bb);
}

template <typename T>
void LoadFlags(Pipeline<T>* p, const Reader& in) {
  PipelineSettings& s = p->settings;
  const PlModel* m = p->model;
  s.HZ50 = uint8_t(in.Lenient("HZ50", s.HZ50, 0, 2));
  // Sets or clears one bit and leaves the others, so a stored 0 can turn off a flag that the
  // defaults turned on.
  const auto setFlag = [&s](uint32_t bit, bool on) { s.flags = on ? (s.flags | bit) : (s.flags & ~bit); };
  // The default passed here is the raw flag bit, which may be larger than 1. Lenient returns a
  // default unlimited, hence the test against 0 rather than 1.
  setFlag(kFlagNegative, in.Lenient("Negative", s.flags & kFlagNegative, 0, 1) != 0);
  if (m && (m->flags & modelflag::kLowNoise))
    setFlag(kFlagLowNoise, in.Lenient("LowNoise", m->lowNoiseDefault ? 1 : 0, 0, 1));
  if (m && (m->flags & (modelflag::kCg | modelflag::kCgHdr))) {
    // The value is a two-bit number spread over two flags: 1 sets kFlagCgBit0 and 2 sets
    // kFlagCgBit1. Models without kCgHdr or kCg3 stop at 1, so a stored 2 becomes 1 there.
    const int64_t maxCg = (m->flags & (modelflag::kCgHdr | modelflag::kCg3)) ? 2 : 1;
    const int64_t cg = in.Lenient("CG", m->cgDefault, 0, maxCg);
    s.flags &= ~(kFlagCgBit0 | kFlagCgBit1);
    setFlag(kFlagCgBit0, cg & 1);
    setFlag(kFlagCgBit1, cg & 2);
  }
  // The wide upper limit lets odd angles through unchanged, so they match none of the three cases.
  // A stored 45 sets no rotation bit.
  const int64_t rotate = in.Lenient("Rotate", 0, 0, 0xFFFFFFFF);
  s.flags |= rotate == 90 ? kFlagRotate90 : rotate == 180 ? kFlagRotate180 : rotate == 270 ? kFlagRotate270 : 0;
  const int64_t tone = in.Lenient("ToneMapping", 2, 0, 2);
  if (tone == 0) s.flags &= ~(kFlagToneFixed | kFlagToneComputed);
  if (tone == 1) s.flags |= kFlagToneFixed;
  if (tone == 2) s.flags |= kFlagToneComputed;
  s.DefectT1 = uint8_t(in.Lenient("DefectT1", 0, 0, 100));
  s.DefectT2 = uint8_t(in.Lenient("DefectT2", 0, 0, 100));
  s.PseudoStart = uint32_t(in.Clamped("PseudoStart", 0, 0, 0xFFFFFFFF));
  s.PseudoEnd = uint32_t(in.Clamped("PseudoEnd", 0, 0, 0xFFFFFFFF));
  // The range includes -1, which is held as 255 in the unsigned field. PL_SaveSettings casts back
  // to int8_t so that -1 is written again.
  s.PseudoEnable = static_cast<uint8_t>(in.Clamped("PseudoEnable", 0, -1, 26));
  // A value with any of bits 24 to 30 set is dropped to 0 rather than masked: 0x01000000 becomes
  // 0, while 0x00FFFFFF is kept.
  if (s.PseudoStart & 0x7F000000) s.PseudoStart = 0;
  if (s.PseudoEnd & 0x7F000000) s.PseudoEnd = 0;
}

}  // namespace

// Run this before PL_LoadSettings, which uses several fields of the record as defaults for absent
// keys. Besides filling s it sets p->aeThreshold, so the pipeline changes even when s is some
// other record.
template <typename T>
void PL_DefaultSettings(Pipeline<T>* p, PipelineSettings& s) {
  // Fields not assigned below stay at 0, Hue, Contrast and MirrorDirection among them. Clearing by
  // bytes requires the record to remain a plain, trivially copyable struct.
  std::memset(&s, 0, sizeof s);
  const PlModel* m = p->model;
  s.vignetMidpoint = 0.125;
  s.AutoExposureTarget = 120;
  s.AutoExposureEnable = p->store && p->store->AutoExposureDefault() ? 1 : 0;
  s.ExposureTime = p->expoDefault;
  s.ExposureAGain = m ? m->gainDefault : 0;
  // Having no store counts as temperature and tint mode here, giving 6503 and 1000.
  const bool tempTint = !p->store || p->store->TempTintMode();
  s.WhiteBalanceTemp = tempTint ? 6503 : 0x00800080;
  s.WhiteBalanceTint = tempTint ? 1000 : 128;
  s.Saturation = 128;
  s.MonochromeEnable = m && m->mono() ? 1 : 0;
  s.Gamma = 100;
  s.AePolicy = m && m->gainRange() ? 1 : 0;
  p->aeThreshold = 5;
  s.AeThreshold = s.AeThldTrigger = 5;
  SetDefaultRect(s.aeRect);
  SetDefaultRect(s.awbRect);
  SetDefaultRect(s.abbRect);
  s.HZ50 = 2;
  if (m && (m->flags & modelflag::kCg))
    s.flags |= ((m->cgDefault & 1) ? kFlagCgBit0 : 0) | ((m->cgDefault & 2) ? kFlagCgBit1 : 0);
  if (m && (m->flags & modelflag::kLowNoise) && m->lowNoiseDefault) s.flags |= kFlagLowNoise;
  s.flags |= kFlagToneComputed | kFlagDefect;
  std::fill(s.levelHigh, s.levelHigh + 4, 255);
  if (p->antiShutter && m) s.AntiShutterEffect = m->antiShutterDefault;
}

// Reads each setting with its limits and copies the values that auto exposure tracks into the
// pipeline. Everything is in place before PL_ApplySettings is called at the end.
template <typename T>
void PL_LoadSettings(Pipeline<T>* p) {
  const Reader in{p->store};
  PipelineSettings& s = p->settings;
  const PlModel* m = p->model;
  const bool mono = m && m->mono(), gains = m && m->gainRange();
  if (!mono) {
    s.VideoDemosaic = uint8_t(in.Plain("VideoDemosaic", 0));
    s.StillDemosaic = uint8_t(in.Plain("StillDemosaic", 0));
    // Only 0 to 4 are accepted. A stored 7 falls back to 0, not to the nearest limit.
    if (s.VideoDemosaic > 4) s.VideoDemosaic = 0;
    if (s.StillDemosaic > 4) s.StillDemosaic = 0;
  }
  s.AutoExposureEnable = uint32_t(in.Clamped("AutoExposureEnable", s.AutoExposureEnable, 0, 1));
  s.AutoExposureTarget = uint8_t(in.Lenient("AutoExposureTarget", 120, 16, 220));
  // The remainder turns 100 into 0, so the field holds 0 to 99.
  s.AePercent = uint8_t(in.Clamped("AePercent", 0, 0, 100) % 100);
  if (p->antiShutter)
    s.AntiShutterEffect = uint8_t(in.Clamped("AntiShutterEffect", m ? m->antiShutterDefault : 0, 0, 1));
  s.ExposureTime = uint32_t(in.Lenient(ExposureKey(p), p->expoDefault, p->expoMin, p->expoMax));
  // lastTime, and lastGain below, start equal to the loaded values, so they describe the settings
  // about to be applied.
  p->lastTime = s.ExposureTime;
  if (gains) {
    s.ExposureAGain = uint16_t(in.Clamped("ExposureAGain", m->gainDefault, m->gainMin, m->gainMax));
    p->lastGain = s.ExposureAGain;
  }
  if (mono)
    LoadMono(p, in);
  else
    LoadColour(p, in);
  s.Contrast = int32_t(in.Clamped("Contrast", 0, -255, 255));
  s.Gamma = int32_t(in.Clamped("Gamma", 100, 20, 180));
  s.MirrorDirection = uint8_t(in.Clamped("MirrorDirection", 0, 0, 3));
  if (gains) s.AePolicy = uint8_t(in.Lenient("AePolicy", s.AePolicy, 0, 3));
  s.AeThreshold = uint32_t(in.Lenient("AeThreshold", s.AeThreshold, 2, 15));
  p->aeThreshold = s.AeThreshold;
  s.AeThldTrigger = uint32_t(in.Lenient("AeThldTrigger", s.AeThldTrigger, 2, 64));
  s.ExpoTimeDamp = uint16_t(in.Clamped("ExpoTimeDamp", s.ExpoTimeDamp, 0, 1000));
  s.ExpoGainDamp = uint16_t(in.Clamped("ExpoGainDamp", s.ExpoGainDamp, 0, 1000));
  for (int r = 0; r < 3; ++r) {
    int32_t* rect = RelativeRect(p, r);
    // Each edge is limited on its own. The first two are left and top, which default to 4000000,
    // and the last two are right and bottom, at 6000000.
    for (int e = 0; e < 4; ++e)
      rect[e] = int32_t(in.Clamped(kRectKeys[r][e], e < 2 ? 4000000 : 6000000, 0, kRelativeUnit));
  }
  LoadFlags(p, in);
  PL_ApplySettings(p, false);
}

// Writes the keys that PL_LoadSettings reads, under the same model conditions, and undoes the
// offsets and casts made there. Without a store it does nothing.
template <typename T>
void PL_SaveSettings(Pipeline<T>* p) {
  SettingsStore* out = p->store;
  if (!out) return;
  PipelineSettings& s = p->settings;
  const PlModel* m = p->model;
  const bool mono = m && m->mono(), gains = m && m->gainRange();
  if (!mono) {
    out->Put("VideoDemosaic", s.VideoDemosaic);
    out->Put("StillDemosaic", s.StillDemosaic);
  }
  out->Put("AutoExposureTarget", s.AutoExposureTarget);
  out->Put("AutoExposureEnable", s.AutoExposureEnable);
  out->Put("AutoExposureTarget", s.AutoExposureTarget);
  out->Put("AePercent", s.AePercent);
  if (p->antiShutter) out->Put("AntiShutterEffect", s.AntiShutterEffect);
  out->Put(ExposureKey(p), s.ExposureTime);
  if (gains) out->Put("ExposureAGain", s.ExposureAGain);
  if (!mono) {
    if (out->TempTintMode()) {
      out->Put("WhiteBalanceTemp", int32_t(s.WhiteBalanceTemp));
      out->Put("WhiteBalanceTint", int32_t(s.WhiteBalanceTint));
    } else {
      out->Put("WBGainR", p->wbGains[0] - 128);
      out->Put("WBGainG", p->wbGains[1] - 128);
      out->Put("WBGainB", p->wbGains[2] - 128);
    }
    out->Put("Hue", s.Hue);
    out->Put("Saturation", s.Saturation);
    out->Put("Brightness", s.Brightness);
    out->Put("MonochromeEnable", s.MonochromeEnable);
    out->Put("AwbContinuous", int32_t(s.AwbContinuous));
  }
  out->Put("Contrast", s.Contrast);
  out->Put("Gamma", s.Gamma);
  out->Put("MirrorDirection", s.MirrorDirection);
  if (gains) out->Put("AePolicy", s.AePolicy);
  out->Put("AeThreshold", int32_t(s.AeThreshold));
  out->Put("AeThldTrigger", int32_t(s.AeThldTrigger));
  out->Put("ExpoTimeDamp", s.ExpoTimeDamp);
  out->Put("ExpoGainDamp", s.ExpoGainDamp);
  const Rect* pixels[3] = {&p->aeRect, &p->awbRect, &p->abbRect};
  for (int r = 0; r < 3; ++r) {
    // A rectangle that was not changed is not written, so the store keeps what it had. The AWB
    // rectangle is also skipped on mono models.
    if (!p->rectChanged[r] || (r == 1 && mono)) continue;
    // The pixel rectangle is the source here. It is converted with the current width and height,
    // and the result updates the live record as well as the store.
    const Rect rel = RectToRelative(*pixels[r], p->width, p->height);
    int32_t* rect = RelativeRect(p, r);
    rect[0] = rel.left, rect[1] = rel.top, rect[2] = rel.right, rect[3] = rel.bottom;
    for (int e = 0; e < 4; ++e) out->Put(kRectKeys[r][e], rect[e]);
  }
  out->Put("HZ50", s.HZ50);
  out->Put("Negative", (s.flags & kFlagNegative) ? 1 : 0);
  if (m && (m->flags & modelflag::kLowNoise)) out->Put("LowNoise", (s.flags & kFlagLowNoise) ? 1 : 0);
  // If several rotation bits are set, the first match wins, in the order 90, 180, 270.
  const uint32_t rot = s.flags & kFlagRotate90    ? 90
                       : s.flags & kFlagRotate180 ? 180
                       : s.flags & kFlagRotate270 ? 270
                                                  : 0;
  out->Put("Rotate", rot);
  // The fixed bit is tested first because loading a 1 leaves the computed bit from the defaults
  // set. With both bits on, 1 is written, so the choice survives a reload.
  out->Put("ToneMapping", s.flags & kFlagToneFixed ? 1 : (s.flags & kFlagToneComputed ? 2 : 0));
  if (m && (m->flags & modelflag::kCg))
    out->Put("CG", (s.flags & kFlagCgBit1 ? 2 : 0) + (s.flags & kFlagCgBit0 ? 1 : 0));
  out->Put("DefectT1", s.DefectT1);
  out->Put("DefectT2", s.DefectT2);
  out->Put("PseudoStart", s.PseudoStart);
  out->Put("PseudoEnd", s.PseudoEnd);
  out->Put("PseudoEnable", static_cast<int8_t>(s.PseudoEnable));
}

// Takes a whole record from the caller, limits it in the live copy and leaves the caller's record
// unchanged. The copy, the limits and the auto exposure reset happen under aeMutex, so code
// holding that lock cannot see a half-restored state.
template <typename T>
void PL_RestoreSettings(Pipeline<T>* p, const PipelineSettings& record) {
  {
    std::lock_guard<std::mutex> lock(p->aeMutex);
    PipelineSettings& s = p->settings;
    s = record;
    // Unlike loading, a low value is raised to the minimum instead of replaced by the default: 10
    // becomes 16 here but 120 in PL_LoadSettings.
    s.AutoExposureTarget = std::clamp<uint8_t>(s.AutoExposureTarget, 16, 220);
    if (p->model && p->model->mono()) {
      s.Hue = 0, s.Saturation = 128, s.Brightness = 0, s.MonochromeEnable = 1;
      s.WhiteBalanceTemp = 6503, s.WhiteBalanceTint = 1000;
    } else {
      s.Hue = std::clamp(s.Hue, -180, 180);
      s.Saturation = std::clamp(s.Saturation, 0, 255);
      s.Brightness = std::clamp(s.Brightness, -255, 255);
      // Outside this mode the two fields may hold the other defaults, 0x00800080 and 128, which
      // these limits would turn into 15000 and 200.
      if (p->store && p->store->TempTintMode()) {
        s.WhiteBalanceTemp = std::clamp<uint32_t>(s.WhiteBalanceTemp, 2000, 15000);
        s.WhiteBalanceTint = std::clamp<uint32_t>(s.WhiteBalanceTint, 200, 2500);
      }
    }
    s.Contrast = std::clamp(s.Contrast, -255, 255);
    s.Gamma = std::clamp(s.Gamma, 20, 180);
    s.vignetAmount = std::clamp(s.vignetAmount, -100.0, 100.0);
    s.vignetMidpoint = std::clamp(s.vignetMidpoint, 0.0, 0.25);
    // An empty or inverted rectangle, such as one of all zeros, is replaced whole. Equal edges
    // count as empty.
    if (!(s.abbRect[0] < s.abbRect[2] && s.abbRect[1] < s.abbRect[3])) SetDefaultRect(s.abbRect);
    p->aeCounter = p->aeState = 0;
    p->lastTime = s.ExposureTime;
    p->lastGain = s.ExposureAGain;
    p->aeThreshold = s.AeThreshold;
  }
  // Called after the block above has released aeMutex, so this function does not hold the lock
  // during the apply.
  PL_ApplySettings(p, true);
}

// The template bodies are in a .cpp file, so each sample type other code links against has to be
// instantiated here.
#define VANTREL_SETTINGS_STORE(T)                                       \
  template void PL_DefaultSettings<T>(Pipeline<T>*, PipelineSettings&); \
  template void PL_LoadSettings<T>(Pipeline<T>*);                       \
  template void PL_SaveSettings<T>(Pipeline<T>*);                       \
  template void PL_RestoreSettings<T>(Pipeline<T>*, const PipelineSettings&);
VANTREL_SETTINGS_STORE(uint8_t)
VANTREL_SETTINGS_STORE(uint16_t)
#undef VANTREL_SETTINGS_STORE

}  // namespace vantrel::pl
