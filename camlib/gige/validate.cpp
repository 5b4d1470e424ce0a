#include "gige/validate.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "base/model_flags.h"
#include "base/trace.h"
#include "device/catalogue.h"

namespace vantrel::gige {
namespace {

namespace mf = modelflag;

constexpr uint64_t Bit(unsigned n) { return uint64_t{1} << n; }
// Bits of the flag word that only the GigE self-description gives meaning.
constexpr uint64_t kSensorKinds = Bit(0) | Bit(1) | Bit(2);
constexpr uint64_t kParaPair = Bit(5);  // with the ispoffset list: parameter 25
constexpr uint64_t kPara18 = Bit(22);
constexpr uint64_t kSensorTiming = Bit(38);  // timing values instead of speed levels
constexpr uint64_t kGigeKinds = Bit(45) | Bit(46) | Bit(47) | Bit(48);
constexpr uint64_t kGhopto = Bit(56);
constexpr uint32_t kFlags2Curve = 0x1;
constexpr uint32_t kFlags2Ghopto = 0x40;
static_assert(mf::kRoiHardware == Bit(3) && mf::kMono == Bit(4) && mf::kTecOnOff == Bit(17) && mf::kIsp == Bit(18) &&
                  mf::kTriggerSoftware == Bit(19) && mf::kTriggerExternal == Bit(20) && mf::kTriggerSingle == Bit(21) &&
                  mf::kCg == Bit(26) && mf::kCgHdr == Bit(35) && mf::kHeat == Bit(39) && mf::kLight == Bit(43) &&
                  mf::kGige1 == Bit(45),
              "the self-description's flag bits are the model flags");
constexpr uint64_t kIspOffsetList = mf::kIsp;
constexpr uint8_t kBayerMono = 4;

// Parameter codes with a role here.
enum : uint32_t {
  kExpoTime = 11,
  kExpoGain = 12,
  kSpeed = 15,
  kPara18Code = 18,
  kConvGain = 19,
  kAePercent = 24,
  kPara25 = 25,
  kHeatCode = 32,
  kLightCode = 33,
  kHdrK = 54,
  kHdrB = 55,
  kHdrThreshold = 56,
  kOverclock = 63,
  kFan = 0x101C,
  kTecEnable = 0x101D,
  kTecTarget = 0x101E,
  kTecVoltage = 0x101F,
};

// Pixel formats acceptable as default by their flag bit.
struct FormatBit {
  uint8_t format;
  uint64_t bit;
};
// clang-format off
constexpr FormatBit kFormatBits[] = {
    {0x00, mf::kRaw8},   {0x01, mf::kRaw10},   {0x0D, mf::kRaw11},   {0x02, mf::kRaw12},  {0x0C, mf::kRaw12Pack},
    {0x13, mf::kRaw10Pack}, {0x03, mf::kRaw14}, {0x04, mf::kRaw16},  {0x05, mf::kYuv411}, {0x06, mf::kVuyy},
    {0x07, mf::kYuv444}, {0x08, mf::kRgb888},  {0x09, mf::kGmcy8},   {0x0A, mf::kGmcy12}, {0x0B, mf::kUyvy},
};
// clang-format on

// Value widths of the frame-information types, for the overlap check.
int InfoSize(uint16_t type) {
  switch (type) {
    case 0:
    case 2:
    case 5:
    case 6:
    case 8:
    case 9:
    case 10:
    case 12:
      return 4;
    case 1:
    case 7:
    case 11:
      return 8;
    case 3:
    case 4:
      return 2;
    default:
      return 0;
  }
}

constexpr const char* kTag = "fix_camera";
// A refusal: its one trace (tag first), then false.
#define REFUSE(...)         \
  ([&] {                    \
    LOG_ERROR(__VA_ARGS__); \
    return false;           \
  }())

bool DateOk(const std::string& d) {
  if (d.empty()) return true;
  if (d.size() != 6 && d.size() != 8) return false;
  for (char c : d)
    if (c < '0' || c > '9') return false;
  return true;
}

bool ResolutionsOk(const GDesc& d) {
  const GResolution& first = d.res[0];
  if (first.binning != 1 || first.fifth != 1) return false;
  const uint64_t firstArea = uint64_t{first.width} * first.height;
  for (const GResolution& r : d.res) {
    const uint64_t area = uint64_t{r.width} * r.height;
    if (area > firstArea || r.fifth < 1 || r.binning < r.fifth || (area != 0 && r.fps == 0)) return false;
  }
  return true;
}

bool HasInfo(const GDesc& d, uint16_t type) {
  for (const GFrameInfo& f : d.frameinfo)
    if (f.type == type) return true;
  return false;
}

const GPara* Para(const GDesc& d, uint32_t code) {
  const int i = find_para(d, code);
  return i < 0 ? nullptr : &d.paras[static_cast<size_t>(i)];
}

bool DefaultFormatOk(const GDesc& d) {
  for (const FormatBit& f : kFormatBits)
    if (f.format == d.deffmt && (d.flags & f.bit)) return true;
  for (uint8_t f : d.defFormats)
    if (f == d.deffmt) return true;
  return false;
}

// The table of checks after the erase block, in order.
bool CheckContent(GDesc& d) {
  if (!DateOk(d.pdate)) return REFUSE("%s: bad product date", kTag);
  const uint64_t kinds = d.flags & kSensorKinds;
  if (!kinds) return REFUSE("%s: no sensor flag", kTag);
  if (kinds & (kinds - 1)) return REFUSE("%s: sensor flag conflict", kTag);
  if (!check_text(d.model)) return REFUSE("%s: bad model name", kTag);
  if (!d.oem.empty() && !check_text(d.oem)) return REFUSE("%s: bad oem name", kTag);
  if (!(d.xpixsz > 0 && d.ypixsz > 0))
    return REFUSE("%s: bad xpixsz = %f, ypixsz = %f", kTag, double{d.xpixsz}, double{d.ypixsz});
  if (d.ioctrol >= 5) return REFUSE("%s: bad ioctrol = %hhu", kTag, d.ioctrol);
  if (d.res.empty() || !ResolutionsOk(d)) return REFUSE("%s: bad res", kTag);
  if (d.flags & kIspOffsetList) {
    const size_t n = d.ispoffset.size(), r = d.res.size();
    if (!(n == 0 || n == 2 || n == 2 * r || ((d.flags & kParaPair) && n == 4 * r - 2)))
      return REFUSE("%s: bad ispoffset", kTag);
  }
  if (d.defres >= d.res.size()) return REFUSE("%s: bad defres, %hhu", kTag, d.defres);
  if (d.flags & mf::kTriggerExternal) {
    if (!d.ioctrol) return REFUSE("%s: bad ioctrol", kTag);
    if (!(d.flags & mf::kTriggerSoftware)) return REFUSE("%s: no trigger software", kTag);
  } else if (d.ioctrol) {
    return REFUSE("%s: bad ioctrol, %hhu", kTag, d.ioctrol);
  }
  if ((d.flags & mf::kTriggerSingle) && !(d.flags & mf::kTriggerSoftware))
    return REFUSE("%s: bad trigger single", kTag);
  if (d.flags & mf::kMono) {
    d.bayer = kBayerMono;
    LOG_DEBUG("%s: mono camera force bayer to MONO", "fix_camera");
    d.flags2 &= ~kFlags2Curve;
    LOG_DEBUG("%s: mono camera force no curve", "fix_camera");
  } else if (d.bayer == kBayerMono) {
    return REFUSE("%s: color camera use MONO bayer", kTag);
  }
  for (const GPara& p : d.paras) {
    if (p.min > p.max || p.def < p.min || p.def > p.max)
      return REFUSE("%s: para range error, %u, [%d, %d], def = %d", kTag, p.code, p.min, p.max, p.def);
    if (p.code == kExpoTime && p.min < 1) return REFUSE("%s: para range error, %d <= 0", kTag, p.min);
  }
  if (d.flags & mf::kRoiHardware) {
    const uint16_t* f = d.roifactor;
    if ((f[0] | f[1] | f[2] | f[3]) & 1)
      return REFUSE("%s: roifactor error, [%hu, %hu, %hu, %hu]", kTag, f[0], f[1], f[2], f[3]);
    if ((d.roimin[0] | d.roimin[1]) & 1) return REFUSE("%s: roimin error, [%hu, %hu]", kTag, d.roimin[0], d.roimin[1]);
  }
  if (!d.flash.empty() && d.flash.size() < 3) return REFUSE("%s: mandatory flash (sensor, defect pixel, user)", kTag);
  for (uint32_t len : d.flash)
    if (len && (len < d.flashErase || len % d.flashErase)) LOG_ERROR("%s: flash length error, %u", "fix_camera", len);
  if (!Para(d, kExpoTime)) return REFUSE("%s: no EXPOTIME", kTag);
  if (d.flags & kGhopto) {
    if (!(d.flags & mf::kMono)) return REFUSE("%s: ghopto no flag MONO", kTag);
    if (d.flags & mf::kCgHdr) return REFUSE("%s: ghopto exist bad flag CGHDR", kTag);
    if (!(d.flags & mf::kCg)) return REFUSE("%s: ghopto no flag CG", kTag);
    if (d.bayer != kBayerMono) return REFUSE("%s: ghopto must bayer MONO", kTag);
    if (Para(d, kExpoGain)) return REFUSE("%s: exist bad EXPOGAIN", kTag);
  } else if (!Para(d, kExpoGain)) {
    return REFUSE("%s: no EXPOGAIN", kTag);
  }
  const GPara *k = Para(d, kHdrK), *b = Para(d, kHdrB), *t = Para(d, kHdrThreshold);
  if (k && b && t) {
    if (k->def < 1 || k->def > 25500) return REFUSE("%s: bad hdr k def, %d", kTag, k->def);
    if (b->def > 0xFFFF) return REFUSE("%s: bad hdr b def, %d", kTag, b->def);
    if (t->def > 4094) return REFUSE("%s: bad hdr threshold def, %d", kTag, t->def);
  }
  for (uint32_t code : {uint32_t{kFan}, uint32_t{kHeatCode}})
    if (const GPara* p = Para(d, code); p && (p->min != 0 || p->max <= 0))
      return REFUSE("%s: para bad range, [%d, %d]", kTag, p->min, p->max);
  if (d.flags & kSensorTiming) {
    if (!d.vminmargin || !d.sensorclock || !d.vminmax)
      return REFUSE("%s: bad vminmargin(%u), sensorclock(%u) or vminmax(%u)", kTag, d.vminmargin, d.sensorclock,
                    d.vminmax);
  } else {
    const GPara* s = Para(d, kSpeed);
    if (!s) return REFUSE("%s: no speed", kTag);
    if (s->min != 0 || s->max < 1) return REFUSE("%s: speed range error, [%d, %d]", kTag, s->min, s->max);
  }
  if (const GPara* o = Para(d, kOverclock); o && (o->min != 0 || o->max < 1))
    return REFUSE("%s: overclock range error, [%d, %d]", kTag, o->min, o->max);
  std::vector<GFrameInfo> kept;
  for (const GFrameInfo& f : d.frameinfo)
    if (f.offset > 0) kept.push_back(f);
  d.frameinfo.swap(kept);
  if (!(d.tsclock > 0) && !d.frameinfo.empty() && d.frameinfo[0].type == 1) return REFUSE("%s: bad tsclock", kTag);
  if (!check_frameinfo(d)) return REFUSE("%s: bad frameinfo", kTag);
  if (d.extrabytes > 8192) return REFUSE("%s: extrabytes too big, %d > %d", kTag, static_cast<int>(d.extrabytes), 8192);
  if (Para(d, kAePercent)) {
    if (!HasInfo(d, 8)) return REFUSE("%s: support aepercent, frameinfo np meany", kTag);
    if (!HasInfo(d, 9)) return REFUSE("%s: support aepercent, frameinfo no peaky", kTag);
  }
  if (!DefaultFormatOk(d)) {
    d.deffmt = 0;
    LOG_ERROR("%s: bad default pixel format, force to %hhu", "fix_deffmt", d.deffmt);
  }
  return true;
}

// The texts and tables of run-time catalogue rows: the slots point into them
// for the life of the library, so the C++ run-time never frees them.
struct ModelStore {
  std::u16string name;
  std::string internalName;
  ResolutionRow rows[kMaxResolutions];
};
std::mutex g_modelLock;
std::deque<ModelStore>& Stores() {
  static auto* stores = new std::deque<ModelStore>;
  return *stores;
}

int32_t Def(const GDesc& d, uint32_t code, int32_t otherwise) {
  const GPara* p = Para(d, code);
  return p ? p->def : otherwise;
}

bool HasHdrFormat(const GDesc& d) {
  for (const auto* list : {&d.formats, &d.defFormats})
    for (uint8_t f : *list)
      if (f >= 14 && f <= 18) return true;
  return false;
}

ModelSlot BuildRow(const GDesc& d, ModelStore& store) {
  ModelSlot s = ModelRow();
  s.model.flag = d.flags;
  const std::string& shown = d.oem.empty() ? d.model : d.oem;
  store.name.assign(shown.begin(), shown.begin() + static_cast<long>(shown.size() < 127 ? shown.size() : 127));
  store.internalName = d.model;
  s.model.name = store.name.c_str();
  s.internalName = store.internalName.c_str();
  if (d.flags & kSensorTiming) {
    s.model.maxspeed = 9;
    s.defspeed = 9;
  } else if (const GPara* p = Para(d, kSpeed)) {
    s.model.maxspeed = static_cast<uint32_t>(p->max);
    s.defspeed = static_cast<uint8_t>(p->def);
  }
  const size_t rows = d.res.size() < kMaxResolutions ? d.res.size() : kMaxResolutions;
  for (size_t i = 0; i < rows; ++i) {
    const GResolution& r = d.res[i];
    store.rows[i] = {r.width, r.height, r.fps, r.binning, r.fifth};
  }
  s.model.preview = static_cast<uint32_t>(rows);
  s.model.still = static_cast<uint32_t>(rows);
  s.resTable = store.rows;
  if (const GPara* fan = Para(d, kFan)) {
    s.model.maxfanspeed = static_cast<uint32_t>(fan->max);
    s.deffanspeed = static_cast<uint16_t>(fan->def);
  }
  s.model.ioctrol = d.ioctrol;
  s.model.xpixsz = d.xpixsz;
  s.model.ypixsz = d.ypixsz;
  s.reserved3 = d.aeStep;
  if (!(d.flags & mf::kMono)) s.curve = (d.flags2 & kFlags2Curve) ? 1 : 0;
  for (int i = 0; i < 3; ++i) s.wbGain[i] = d.wb[i];
  for (int i = 0; i < 9; ++i) s.colorMatrix[i] = d.matrix[i];
  if (const GPara* g = Para(d, kExpoGain)) {
    s.gainMin = static_cast<uint16_t>(g->min);
    s.gainMax = static_cast<uint16_t>(g->max);
    s.gainDef = static_cast<uint16_t>(g->def);
  } else {
    s.gainMin = s.gainMax = s.gainDef = 100;
  }
  if (const GPara* e = Para(d, kExpoTime)) {
    s.expoMin = static_cast<uint32_t>(e->min);
    s.expoMax = static_cast<uint32_t>(e->max);
    s.expoDef = static_cast<uint32_t>(e->def);
  }
  if (d.flags & mf::kHeat) {
    if (const GPara* h = Para(d, kHeatCode)) {
      s.heatMax = static_cast<uint16_t>(h->max);
      s.defheat = static_cast<uint16_t>(h->def);
    }
  }
  if (d.flags & mf::kTecOnOff) {
    const GPara* t = Para(d, kTecTarget);
    s.deftectarget = t ? t->def : 100;
    s.tecTargetMin = t ? t->min : -500;
    s.tecTargetMax = t ? t->max : 400;
    s.deftec = Def(d, kTecEnable, 0) != 0;
    if (const GPara* v = Para(d, kTecVoltage)) s.levelA = static_cast<uint16_t>(v->max);
  }
  if (d.flags & mf::kLight) {
    if (const GPara* l = Para(d, kLightCode)) s.lightSourceMax = static_cast<uint16_t>(l->max);
  }
  s.defres = d.defres;
  s.defpixelformat = d.deffmt;
  s.modeByteA = d.bayer;
  s.defcg = static_cast<uint8_t>(Def(d, kConvGain, 0));
  // Regions read out at once travel in the start packet, 8 bytes each behind
  // its 18: 185 fill its 1500 bytes. A camera may state fewer.
  constexpr uint16_t kMostRegions = 185;
  s.maxRoiN = d.list2.size() == 5 ? std::min(d.list2[0], kMostRegions) : kMostRegions;
  (void)kPara18Code;
  (void)kPara25;
  (void)kPara18;
  return s;
}

}  // namespace

bool check_text(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (static_cast<unsigned char>(c) < 33 || static_cast<unsigned char>(c) > 126) return false;
  return true;
}

bool check_frameinfo(const GDesc& d) {
  const auto& f = d.frameinfo;
  for (size_t i = 0; i < f.size(); ++i)
    for (size_t j = i + 1; j < f.size(); ++j) {
      if (f[i].type == f[j].type) return false;
      const int a0 = f[i].offset, a1 = a0 + InfoSize(f[i].type);
      const int b0 = f[j].offset, b1 = b0 + InfoSize(f[j].type);
      if (a0 < b1 && b0 < a1) return false;
    }
  return true;
}

bool fix_camera(GDesc& d, uint32_t senderAddr, uint32_t ifindex) {
  make_sid(d, senderAddr, ifindex);
  if (d.flags & kGhopto) d.flags2 |= kFlags2Ghopto;
  if (!(d.flags & kGigeKinds)) d.flags |= mf::kGige1;
  if (!(d.flags & kIspOffsetList)) d.ispoffset.clear();
  if (d.flashErase > 0xFFFF) {
    if (d.flashErase % 1024) return REFUSE("%s: bad flash erase block size, %u", kTag, d.flashErase);
  } else {
    LOG_ERROR("%s: bad flash erase block size, fix: %u, %u", "fix_camera", d.flashErase, 65536u);
    d.flashErase = 65536;
  }
  if (LogOn(kFlagBareOpen)) return true;
  return CheckContent(d);
}

const CamModel* gige_model(const GDesc& d) {
  std::lock_guard<std::mutex> lock(g_modelLock);
  ModelCatalogue& catalogue = Catalogue();
  const size_t used = catalogue.size();
  for (size_t i = 0; i < used && i < ModelCatalogue::kSlots; ++i) {
    const ModelSlot& slot = catalogue.slot(i);
    if (slot.internalName && d.model == slot.internalName) return &slot.model;
  }
  Stores().emplace_back();
  const ModelSlot row = BuildRow(d, Stores().back());
  const ModelSlot* added = catalogue.Add(row, HasHdrFormat(d));
  if (!added) {
    Stores().pop_back();
    LOG_ERROR("%s: catalogue full, model = %s", "gige_model", d.model.c_str());
    return nullptr;
  }
  return &added->model;
}

}  // namespace vantrel::gige
