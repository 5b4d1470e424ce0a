// The camera record made from a GenICam description (see camera_model.h).
#include "gentl/camera_model.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <iterator>
#include <memory>
#include <mutex>

#include "base/model_flags.h"
#include "base/never_destroyed.h"
#include "base/trace.h"
#include "host/wtext.h"

namespace vantrel::gentl {

namespace mf = modelflag;

namespace {

// Adds names of one kind to the table moved in and hands it back, so the calls below chain several
// kinds into one table.
TLNameTable Table(TLNodeKind kind, std::initializer_list<const char*> names, TLNameTable into = {}) {
  for (const char* n : names) into.emplace(n, kind);
  return into;
}

// The kind given to a name has to match the node member read later: Limits() takes `integer` of
// Gain and `boolean` of TECEnable, init() takes `real` of PhysicalPixelWidth.
TLNameTable MakeCameraTable() {
  using K = TLNodeKind;
  TLNameTable t = Table(K::String, {"DeviceModelName", "ClsName", "DeviceID", "DeviceUserID", "FPGAVersion",
                                    "HardwareVersion", "ProductionDate"});
  // clang-format off
  t = Table(K::Integer,
            {"Uptime", "SensorWidth", "SensorHeight", "WidthMax", "HeightMax", "BitRange", "Width", "Height",
             "OffsetX", "OffsetY", "ExposureTime", "Gain", "BlackLevel", "Heat", "Fan", "TECTarget", "TecVoltage",
             "Sharpen", "DenoiseLevel", "PowerConsumption", "LightSource", "SensorTemperature",
             "ChamberTemperature", "ChamberHumidity", "HorizontalMultiROINumber", "HorizontalMultiROISelector",
             "HorizontalMultiROIOffset", "HorizontalMultiROIWidth", "VerticalMultiROINumber",
             "VerticalMultiROISelector", "VerticalMultiROIOffset", "VerticalMultiROIHeight",
             "AcquisitionFrameRate", "MaxFrameRate", "MinFrameRate", "DebouncerTime", "TriggerDelay",
             "SoftwareTriggerDelay", "BurstCounter", "CounterValue", "PWMFreq", "PWMDutyRatio", "StrobeDelayTime",
             "StrobeDuration", "UserValue", "UARTBaudrate", "ExpoStartLine", "ExpoEndLine", "OutputCounterValue",
             "UserPulseHigh", "UserPulseLow", "UserPulseNumber", "ExternalTriggerNumber", "DebouncerTriggerNumber",
             "EffectiveTriggerNumber", "AutoExposureStep", "ActualExposureTime", "SequencerNumber",
             "SequencerSelector", "SequencerExposureTime", "SequencerGain", "MultiROIInc", "SequencerInc",
             "IOInc", "VoltageBias"},
            std::move(t));
  // clang-format on
  t = Table(K::Float, {"PhysicalPixelWidth", "PhysicalPixelHeight"}, std::move(t));
  t = Table(K::Command,
            {"AcquisitionStart", "AcquisitionStop", "DeviceReset", "ROIEnable", "SoftwareTrigger", "ResetCounter"},
            std::move(t));
  // clang-format off
  t = Table(K::Enumeration,
            {"SensorType", "PixelFormat", "Binning", "BinningMode", "ConversionGain", "ResetSeqTimestamp",
             "IOLine", "SupportedMode", "GPIODir", "IOFormat", "InputActivation", "TriggerSource",
             "CounterSource", "PWMSource", "OutputMode", "StrobeDelayMode", "UARTLineMode", "ExpoActiveMode",
             "ExpoEvtActiveMode", "InputState", "DeviceTapGeometry", "ClConfiguration", "Lane",
             "ConnectionConfig"},
            std::move(t));
  // clang-format on
  return Table(K::Boolean,
               {"TECEnable", "MechanicalShutter", "LowNoise", "LowPower", "DenoiseEnable", "RealTime", "TailLight",
                "AntiShutter", "GlobalReset", "TriggerMode", "SoftwareTriggerAlwaysEnable", "OutputInverter",
                "UARTEnable", "OutputPause", "SequencerMode"},
               std::move(t));
}

// Pixel-format codes and the flag bit each sets.
struct Format {
  // `depth` is the number read from a format name, 12 for Mono12; `code` is what goes into
  // pixelFormats.
  unsigned depth;
  uint8_t code;
  uint64_t flag;
};
// Searched by depth, so a depth without a row here adds neither a code nor a flag.
constexpr Format kRawFormats[] = {
    {8, 0, mf::kRaw8}, {10, 1, mf::kRaw10}, {12, 2, mf::kRaw12}, {14, 3, mf::kRaw14}, {16, 4, mf::kRaw16},
};
constexpr Format kPacked12 = {12, 12, mf::kRaw12Pack};
constexpr Format kPacked10 = {10, 19, mf::kRaw10Pack};

// The size test comes first: without it the unsigned subtraction would wrap for a name shorter
// than the tail.
bool EndsWith(const std::string& s, const char* tail) {
  const size_t n = std::strlen(tail);
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

uint32_t Low16(uint32_t v) { return v & 0xFFFFu; }

// What a catalogue slot refers to. The slot lives as long as the library,
// longer than the description object that filled it, so these are kept in
// one process-wide store; a description built again finds its entry there.
struct RecordTexts {
  std::u16string name;
  std::string internalName;
  ResolutionRow rows[kMaxResolutions] = {};

  // The rows count too: two cameras with the same names but different sensor sizes need separate
  // entries, since a slot points at the rows.
  bool operator==(const RecordTexts& o) const {
    return name == o.name && internalName == o.internalName && std::memcmp(rows, o.rows, sizeof rows) == 0;
  }
};

// Catalogue slots outlive static destruction; the library's unload empties it.
struct TextStore {
  std::mutex lock;
  // Held by pointer so that ReleaseRecordTexts can free everything and a later Keep can start a
  // new store.
  std::unique_ptr<std::deque<RecordTexts>> texts;
};
TextStore& Store() { return NeverDestroyed<TextStore>(); }

// Returns the stored equal of `texts`, adding it when there is none. It has to be a deque:
// emplace_back leaves existing elements where they are, so the references and c_str() pointers
// already in slots stay valid. A vector would move its strings when it grows. The lock covers the
// search and the insertion together, so two threads cannot both add the same entry.
const RecordTexts& Keep(const RecordTexts& texts) {
  TextStore& store = Store();
  std::lock_guard<std::mutex> hold(store.lock);
  if (!store.texts) store.texts = std::make_unique<std::deque<RecordTexts>>();
  for (const RecordTexts& t : *store.texts)
    if (t == texts) return t;
  return store.texts->emplace_back(texts);
}

}  // namespace

// Every name, internalName and resTable pointer taken from the store dangles after this, so no
// slot filled by initmodel() may be read afterwards. Calling it with no store is harmless.
void ReleaseRecordTexts() {
  TextStore& store = Store();
  std::lock_guard<std::mutex> hold(store.lock);
  store.texts.reset();
}

// Built on the first call, which the language makes safe between threads; the returned reference
// stays valid until static destruction. The three tables below work the same way.
const TLNameTable& CameraNameTable() {
  static const TLNameTable table = MakeCameraTable();
  return table;
}
const TLNameTable& GrabberNameTable() {
  static const TLNameTable table = {{"PixelFormat", TLNodeKind::Enumeration},
                                    {"Width", TLNodeKind::Integer},
                                    {"Height", TLNodeKind::Integer},
                                    {"DeviceTapGeometry", TLNodeKind::Enumeration}};
  return table;
}
const TLNameTable& ClGrabberNameTable() {
  static const TLNameTable table = {
      {"CLPixelFormat", TLNodeKind::Enumeration},      {"CLPixelWidth", TLNodeKind::Integer},
      {"CLPixelHeight", TLNodeKind::Integer},          {"CLTapConfiguration", TLNodeKind::Enumeration},
      {"SelectAreaGeometry", TLNodeKind::Enumeration}, {"CLCameraType", TLNodeKind::Enumeration}};
  return table;
}
const TLNameTable& InterfaceNameTable() {
  static const TLNameTable table = {{"CLLinkConfiguration", TLNodeKind::Enumeration}};
  return table;
}

// binningModes holds pointers to strings, so the placeholder that BinningLists() puts there has to
// be a lasting object.
const std::string TLCamXml::kSkip = "Skip";

// Two letters are enough, because the first row of a 2 x 2 Bayer tile fixes the second: GB is
// followed by RG. Any other pair gives -1, and the caller then keeps the order it has.
int BayerPattern(char first, char second) {
  if (first == 'G' && second == 'B') return 0;
  if (first == 'R' && second == 'G') return 1;
  if (first == 'B' && second == 'G') return 2;
  if (first == 'G' && second == 'R') return 3;
  return -1;
}

// Only a 12-character text is changed. "010203040506" becomes "01.02.03040506" and then
// "1.2.03040506". Both the insertions and the erasures work from the back to the front, so the
// earlier offsets still hold. One zero at most goes from each of the first two parts, so "00"
// stays as "0".
std::string ReshapeFpgaVersion(std::string text) {
  if (text.size() != 12) return text;
  text.insert(4, 1, '.');
  text.insert(2, 1, '.');
  if (text[3] == '0') text.erase(3, 1);
  if (text[0] == '0') text.erase(0, 1);
  return text;
}

// When the base class could not use the description, init() is skipped and its error stays in
// status_.
TLCamXml::TLCamXml(const std::string& xml, const TLPort& read) : TLXml(xml, CameraNameTable()) {
  if (status_ >= 0) init(read);
}

// Fills the texts through the port, then the slot. The order matters: initmodel() copies
// modelName, clsName and the resolution rows into the record it keeps, so all of them must be set
// before it runs.
void TLCamXml::init(const TLPort& read) {
  static constexpr const char* kTag = "init";
  // Tested before the port is used, so a description without this node costs no device access and
  // gets an error code of its own.
  if (!has("ClsName")) {
    status_ = E_NOTIMPL;
    LOG_DEBUG("%s: no cls", kTag);
    return;
  }
  auto text = [&](const char* name, std::string& into) {
    // A missing node leaves the string as it is, and the read's result is not looked at: a text
    // that cannot be had does not by itself end the set-up.
    if (const TLNode* n = find(name)) TLReadString(read, into, n->address, n->length);
  };
  text("FPGAVersion", fpgaVersion);
  fpgaVersion = ReshapeFpgaVersion(fpgaVersion);
  text("DeviceModelName", modelName);
  text("ClsName", clsName);
  text("HardwareVersion", hardwareVersion);
  text("DeviceID", deviceId);
  text("DeviceUserID", userId);
  text("ProductionDate", productionDate);
  LOG_DEBUG("%s: model = %s(%s), fpga = %s, hardware = %s, deviceid = %s, userid = %s, pdate = %s", kTag,
            modelName.c_str(), clsName.c_str(), fpgaVersion.c_str(), hardwareVersion.c_str(), deviceId.c_str(),
            userId.c_str(), productionDate.c_str());
  // Of the texts only the model name must have content. An empty clsName is allowed, as
  // initmodel() then uses the model name in its place.
  if (modelName.empty()) {
    status_ = E_INVALIDARG;
    return;
  }
  uint32_t width = 0, height = 0;
  // The sensor size is read from the device through the port, whereas the ranges in Limits() come
  // from the description alone.
  status_ = TLReadIntegral(read, this, "SensorWidth", &width);
  if (status_ < 0) return;
  status_ = TLReadIntegral(read, this, "SensorHeight", &height);
  if (status_ < 0) return;
  LOG_DEBUG("%s: sensorwidth = %u, sensorheight = %u", kTag, width, height);
  if (width == 0 || height == 0) {
    status_ = E_INVALIDARG;
    return;
  }
  // Has to precede initmodel(), which copies the whole table for the slot to point at.
  resolutions[0] = {width, height, 0, 1, 1};
  // Fails when SensorType or PixelFormat is missing, the sensor type is out of range, or no pixel
  // format is recognised.
  if (!initmodel()) {
    status_ = E_INVALIDARG;
    return;
  }
  if (const TLNode* x = find("PhysicalPixelWidth")) slot.model.xpixsz = x->real.value;
  // Without a height of its own the pixel counts as square and takes the x size.
  const TLNode* y = find("PhysicalPixelHeight");
  slot.model.ypixsz = y ? y->real.value : slot.model.xpixsz;
  // A missing node or a zero value leaves the stride at its initial value.
  for (auto [name, stride] :
       {std::pair{"MultiROIInc", &multiRoiInc}, std::pair{"SequencerInc", &sequencerInc}, std::pair{"IOInc", &ioInc}})
    if (const TLNode* n = find(name); n && n->integer.value) *stride = n->integer.value;
  LOG_DEBUG("%s: ok", kTag);
  status_ = S_OK;
}

// Turns the parsed nodes into the catalogue slot. It writes as it goes, so after false the slot is
// partly filled and must not be used; init() marks that with a negative status_.
bool TLCamXml::initmodel() {
  static constexpr const char* kTag = "initmodel";
  ModelSlot& s = slot;
  const TLNode* sensor = find("SensorType");
  if (!sensor) return false;
  const TLEnumData& kinds = sensor->enumeration;
  // The value is used as an index into the names, so one equal to the count is already out of
  // range. This also rejects an empty list.
  if (kinds.value >= kinds.count()) {
    LOG_DEBUG("%s: sensortype = %u, %u entries", kTag, kinds.value, static_cast<unsigned>(kinds.count()));
    return false;
  }
  const std::string& kind = kinds.names[kinds.value];
  if (kind == "GlobalShutterCMOS") s.model.flag |= mf::kVariant0 | mf::kVariantAny;
  if (kind == "ProgressiveCCD") s.model.flag |= mf::kVariant1;
  if (kind == "InterlacedCCD")
    s.model.flag |= mf::kVariant2;
  else
    s.model.flag |= mf::kVariant0;

  const TLNode* format = find("PixelFormat");
  if (!format) return false;
  // The first name decides for the whole list: after a first BayerRG8, a Mono8 further down does
  // not match the colour pattern and is skipped.
  ReadPixelFormats(format->enumeration.names.front().rfind("Bayer", 0) == 0);
  if (pixelFormats.empty()) {
    LOG_ERROR("%s: pixelformat empty", kTag);
    return false;
  }
  // The first accepted format is the fallback. The description's default replaces it only when it
  // is not 0 and is among the accepted codes: with codes 0 and 2, a default of 2 is taken, while 7
  // leaves 0.
  s.defpixelformat = pixelFormats.front();
  const uint32_t def = format->enumeration.def;
  if (def != 0 && std::find(pixelFormats.begin(), pixelFormats.end(), def) != pixelFormats.end())
    s.defpixelformat = static_cast<uint8_t>(def);

  // Names: the display name is cut to the 127 characters a host's buffer holds.
  RecordTexts texts;
  texts.name = host::ToUtf16(modelName);
  if (texts.name.size() > 127) texts.name.resize(127);
  texts.internalName = clsName.empty() ? modelName : clsName;
  std::copy(std::begin(resolutions), std::end(resolutions), texts.rows);
  // The slot must point at the kept copy, because `texts` is gone when this function returns.
  const RecordTexts& kept = Keep(texts);
  s.model.name = kept.name.c_str();
  s.internalName = kept.internalName.c_str();
  s.resTable = kept.rows;
  s.modeWords.first = 1;  // the HDR defaults 1, 0, 0

  Limits();
  Presence();
  // Without the node the step is 3.
  const TLNode* ae = find("AutoExposureStep");
  s.reserved3 = ae ? ae->integer.value : 3;
  s.model.preview = 1;
  s.model.maxspeed = 9;
  s.defspeed = 9;
  s.model.flag |= mf::kDdrAny | mf::kDdr | mf::kPreciseFrameRate;
  // Exactly one of the two flags is set, chosen by whether the ClConfiguration node exists.
  s.model.flag |= has("ClConfiguration") ? mf::kPcie : mf::kGrabber;
  if (const TLNode* v = find("VoltageBias")) {
    voltageBiasMin = static_cast<uint16_t>(v->integer.min);
    voltageBiasMax = static_cast<uint16_t>(v->integer.max);
    s.voltagebias = voltageBiasMax;
    s.defvoltagebias = static_cast<uint16_t>(v->integer.def);
  }
  BinningLists();
  LOG_DEBUG("%s: ok", kTag);
  return true;
}

// Code and flag are added together so that the list and the flags agree. Codes keep the
// description's order, which makes front() the first accepted format.
void TLCamXml::AddFormat(uint8_t code, uint64_t flag) {
  slot.model.flag |= flag;
  pixelFormats.push_back(code);
}

// Adds the unpacked code for a depth once; a second name of the same depth is only logged.
void TLCamXml::RawStep(unsigned depth) {
  for (const Format& f : kRawFormats) {
    if (f.depth != depth) continue;
    if (std::find(pixelFormats.begin(), pixelFormats.end(), f.code) != pixelFormats.end())
      LOG_DEBUG("%s: duplicated raw%u", "rawflag", depth);
    else
      AddFormat(f.code, f.flag);
  }
}

// False means that the code was already listed; ReadPixelFormats() then leaves the Bayer order
// alone.
bool TLCamXml::PackedStep(unsigned depth) {
  const Format& f = depth == 12 ? kPacked12 : kPacked10;
  if (std::find(pixelFormats.begin(), pixelFormats.end(), f.code) != pixelFormats.end()) {
    LOG_DEBUG("%s: duplicated raw%upack", "initmodel", depth);
    return false;
  }
  AddFormat(f.code, f.flag);
  return true;
}

// Needs the PixelFormat node to exist, which initmodel() checks before the call, as the result of
// find() is used directly here.
void TLCamXml::ReadPixelFormats(bool colour) {
  const TLEnumData& formats = find("PixelFormat")->enumeration;
  if (!colour) {
    slot.model.flag |= mf::kMono;
    // One past the Bayer orders 0 to 3, so mono cannot be mistaken for any of them.
    slot.modeByteA = 4;
  }
  for (const std::string& name : formats.names) {
    const bool packed = EndsWith(name, "Packed");
    char a = 0, b = 0;
    unsigned depth = 0;
    // sscanf ignores what follows the number, which is why "Packed" is tested separately.
    // BayerRG12Packed reads as R, G and 12, adds code 12 and sets order 1. A name that does not
    // yield all its fields is skipped.
    const bool read = colour ? std::sscanf(name.c_str(), "Bayer%c%c%u", &a, &b, &depth) == 3
                             : std::sscanf(name.c_str(), "Mono%u", &depth) == 1;
    if (!read) continue;
    // A packed format sets the Bayer order only when it adds a code.
    bool setsOrder = true;
    if (packed)
      setsOrder = PackedStep(depth);
    else
      RawStep(depth);
    if (!colour || !setsOrder) continue;
    // Later formats overwrite the order of earlier ones, and an unknown letter pair leaves it
    // unchanged.
    if (const int order = BayerPattern(a, b); order >= 0) slot.modeByteA = static_cast<uint8_t>(order);
  }
}

// Copies ranges and defaults from the description without reading the device. A feature with no
// node leaves its slot fields and flags as they were.
void TLCamXml::Limits() {
  ModelSlot& s = slot;
  if (const TLNode* e = find("ExposureTime")) {
    const TLIntegerData& d = e->integer;
    s.expoMin = d.min;
    s.expoMax = d.max;
    // A default outside the described range is not taken: with 50 to 1000000 and a default of 0,
    // expoDef becomes 10000.
    s.expoDef = d.min <= d.def && d.def <= d.max ? d.def : 10000;
  }
  if (const TLNode* g = find("Gain")) {
    s.gainMin = static_cast<uint16_t>(g->integer.min);
    s.gainMax = static_cast<uint16_t>(g->integer.max);
    const uint16_t def = static_cast<uint16_t>(g->integer.def);
    // Gain falls back to its own minimum instead of a constant: 100 to 5000 with a default of 0
    // gives 100. The comparison uses the values already narrowed to 16 bits.
    s.gainDef = s.gainMin <= def && def <= s.gainMax ? def : s.gainMin;
  }
  if (const TLNode* d = find("DenoiseLevel")) {
    s.defdenoise = static_cast<uint8_t>(d->integer.def);
    denoiseMax = static_cast<uint8_t>(d->integer.max);
  }
  if (const TLNode* d = find("Sharpen")) {
    s.defusm = static_cast<uint16_t>(d->integer.def);
    sharpenMax = static_cast<uint16_t>(d->integer.max);
  }
  if (const TLNode* h = find("Heat")) {
    s.model.flag |= mf::kHeat;
    s.heatMax = static_cast<uint16_t>(h->integer.max);
    s.defheat = static_cast<uint16_t>(h->integer.def);
  }
  if (const TLNode* f = find("Fan")) {
    s.model.flag |= mf::kFan;
    s.model.maxfanspeed = f->integer.max;
    s.deffanspeed = static_cast<uint16_t>(f->integer.def);
  }
  // Target and voltage are looked at only when TECEnable exists; on their own they set nothing.
  if (const TLNode* t = find("TECEnable")) {
    s.model.flag |= mf::kTec | mf::kTecOnOff;
    s.deftec = t->boolean.def != 0;
    if (const TLNode* target = find("TECTarget")) {
      // The casts bring back the sign of a target held as a 32-bit pattern: 0xFFFFFF9C becomes
      // -100.
      s.tecTargetMin = static_cast<int32_t>(target->integer.min);
      s.tecTargetMax = static_cast<int32_t>(target->integer.max);
      s.deftectarget = static_cast<int32_t>(target->integer.def);
    }
    if (const TLNode* v = find("TecVoltage")) {
      tecVoltageMax = static_cast<uint16_t>(v->integer.max);
      s.levelA = tecVoltageMax;
      // Maximum in the upper half, minimum in the lower: 100 and 10 give 0x0064000A. The minimum
      // must fit in 16 bits, or it would run into the maximum.
      tecVoltageRange = (v->integer.max << 16) | v->integer.min;
    }
  }
  if (const TLNode* cg = find("ConversionGain")) {
    s.model.flag |= mf::kCg;
    const auto& names = cg->enumeration.names;
    // Needs an entry named exactly "HDR"; a longer name containing it does not count.
    if (std::find(names.begin(), names.end(), "HDR") != names.end()) s.model.flag |= mf::kCgHdr;
    s.defcg = static_cast<uint8_t>(cg->enumeration.def);
  }
}

// Sets what follows from a node being there, whatever its value. Either offset alone is enough for
// the hardware ROI flag.
void TLCamXml::Presence() {
  ModelSlot& s = slot;
  // clang-format off
  const std::pair<const char*, uint64_t> present[] = {
      {"LowNoise", mf::kLowNoise},        {"OffsetX", mf::kRoiHardware},   {"OffsetY", mf::kRoiHardware},
      {"SoftwareTrigger", mf::kTriggerSoftware}, {"SensorTemperature", mf::kTemperature},
      {"LightSource", mf::kLight},
  };
  // clang-format on
  for (const auto& [name, flag] : present)
    if (has(name)) s.model.flag |= flag;
  if (const TLNode* io = find("IOLine")) {
    s.model.flag |= mf::kTriggerExternal;
    // The number of IOLine entries, not the currently selected line.
    s.model.ioctrol = static_cast<uint32_t>(io->enumeration.count());
  }
  const TLNode* h = find("HorizontalMultiROINumber");
  const TLNode* v = find("VerticalMultiROINumber");
  if (h && v) {
    s.model.flag |= mf::kRoiHardware;
    // The regions form a grid, so the counts multiply: 8 across and 4 down give 32. Masking both
    // factors to 16 bits keeps the product within 32 bits.
    s.maxRoiN = static_cast<uint16_t>(Low16(h->integer.max) * Low16(v->integer.max));
  }
}

// Collects pointers to the names inside the nodes, not copies, so the lists are valid only while
// those nodes stay unchanged. With fewer than two Binning entries there is nothing to choose, and
// both lists stay empty.
void TLCamXml::BinningLists() {
  const TLNode* bin = find("Binning");
  if (!bin || bin->enumeration.count() < 2) return;
  for (const std::string& name : bin->enumeration.names) {
    if (binningValues.size() == kMaxBinningNames) break;
    LOG_DEBUG("%s: bin[%u] = %s", "initmodel", static_cast<unsigned>(binningValues.size()), name.c_str());
    binningValues.push_back(&name);
  }
  const TLNode* mode = find("BinningMode");
  if (!mode || mode->enumeration.count() < 2) {
    // Binning can be chosen but its mode cannot: the placeholder keeps binningModes from being
    // empty while binningValues has entries.
    binningModes.push_back(&kSkip);
    return;
  }
  for (const std::string& name : mode->enumeration.names) {
    if (binningModes.size() == kMaxBinningNames) break;
    binningModes.push_back(&name);
  }
}

// Builds the word from node presence alone; values are not read. A map with just Sharpen and
// LowPower gives 0x8 | 0x1000 = 0x1008.
uint32_t CapabilityWord(const TLXml& map) {
  // clang-format off
  static constexpr std::pair<uint32_t, const char*> kBits[] = {
      {0x2, "SoftwareTriggerAlwaysEnable"}, {0x8, "Sharpen"},
      {0x10, "TailLight"},                  {0x20, "DenoiseLevel"},
      {0x100, "AntiShutter"},               {0x400, "GlobalReset"},
      {0x1000, "LowPower"},                 {0x2000, "ReadoutMode"},
      {0x40000, "ExpoActiveMode"},          {0x100000, "CDS"},
      {0x800000, "ResetSeqTimestamp"},      {0x2000000, "MechanicalShutter"},
      {0x4000000, "Uptime"},                {0x8000000, "BitRange"},
      {0x10000000, "SequencerMode"},        {0x20000000, "UARTEnable"},
  };
  // clang-format on
  uint32_t word = 0;
  for (const auto& [bit, name] : kBits)
    if (map.has(name)) word |= bit;
  return word;
}

// Takes the enumeration's values, not its names, in the description's order and one byte each.
// Entries beyond kMaxLanes are left out, and a map without a Lane node gives an empty list.
std::vector<uint8_t> LaneList(const TLXml& map) {
  std::vector<uint8_t> lanes;
  if (const TLNode* lane = map.find("Lane"))
    for (uint32_t v : lane->enumeration.values) {
      if (lanes.size() == kMaxLanes) break;
      lanes.push_back(static_cast<uint8_t>(v));
    }
  return lanes;
}

}  // namespace vantrel::gentl
