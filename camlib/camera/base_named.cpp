// BaseImpl: the text-keyed queries: the capability and default query, named
// information (query_Name) and named settings (set_Name). Keys the camera
// object does not answer itself go to the device.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "base/hresult.h"
#include "base/trace.h"
#include "camera/base_impl.h"
#include "device/adoffset_record.h"
#include "device/cam.h"
#include "device/catalogue.h"
#include "device/defect_table.h"
#include "device/pl_base.h"
#include "device/serial_number.h"

namespace vantrel {
namespace {

using namespace modelflag;

constexpr size_t kStatBytes = 40;
constexpr size_t kDateChars = 8;  // "20yymmdd"
// The six date digits follow two leading characters of the serial number, so a serial that starts
// "AB240315" yields "20240315".
constexpr size_t kSerialDateAt = 2;

// One row of the capability table. The function must be a lambda without captures, since only
// those convert to a plain pointer; it gets what it needs through its two arguments.
struct Capability {
  const char* name;
  int32_t (*value)(BaseImpl& cam, const ModelSlot& s);
};

// Without a device the mask is 0, so the flags drawn from it read as unsupported instead of
// failing.
uint32_t Caps(BaseImpl& cam) { return cam.device ? cam.device->GetCaps() : 0; }
int32_t Flag(bool on) { return on ? 1 : 0; }

// Asks the device about each resolution index below the model's preview count and stops at the
// first one that has a pixel format list.
bool AnyPixelFormatList(BaseImpl& cam, const ModelSlot& s) {
  if (!cam.device) return false;
  for (uint32_t r = 0; r < s.model.preview; ++r)
    if (cam.device->GetPixelFormats(r).count) return true;
  return false;
}

// Names are matched exactly, including case, as in "defAntiShutter". Rows that read the device or
// pl answer 0 when it is absent; rows that read the slot rely on query_Capability having checked
// it for null.
constexpr Capability kCapabilities[] = {
    {"triggermix", [](BaseImpl& c, const ModelSlot&) { return Flag(Caps(c) & devcap::kMixedTrigger); }},
    {"islooptriggersupport", [](BaseImpl& c, const ModelSlot&) { return Flag(Caps(c) & devcap::kLoopTrigger); }},
    {"usm", [](BaseImpl& c, const ModelSlot&) { return Flag(Caps(c) & devcap::kHwUsm); }},
    {"usecpulut", [](BaseImpl& c, const ModelSlot&) { return Flag(Caps(c) & devcap::kHostLut); }},
    {"supportenisp", [](BaseImpl& c, const ModelSlot&) { return Flag(c.device && c.device->GetWordList().count); }},
    {"nosupportbandwidth", [](BaseImpl&, const ModelSlot& s) { return Flag(s.model.flag & kPcieGrabber); }},
    {"supportbandwidth", [](BaseImpl&, const ModelSlot& s) { return Flag(!(s.model.flag & kPcieGrabber)); }},
    {"issupportgain", [](BaseImpl&, const ModelSlot& s) { return Flag(s.gainMax > s.gainMin); }},
    {"is2630", [](BaseImpl& c, const ModelSlot&) { return Flag(c.pl && c.pl->DeferDefectInit()); }},
    {"isepf", [](BaseImpl& c, const ModelSlot& s) { return Flag(AnyPixelFormatList(c, s)); }},
    {"defres", [](BaseImpl&, const ModelSlot& s) { return int32_t{s.defres}; }},
    {"defpixelformat", [](BaseImpl&, const ModelSlot& s) { return int32_t{s.defpixelformat}; }},
    {"defhighfullwell", [](BaseImpl&, const ModelSlot& s) { return int32_t{s.defhighfullwell}; }},
    {"defdenoise", [](BaseImpl&, const ModelSlot& s) { return int32_t{s.defdenoise}; }},
    {"defcg", [](BaseImpl&, const ModelSlot& s) { return int32_t{s.defcg}; }},
    {"defspeed", [](BaseImpl&, const ModelSlot& s) { return int32_t{s.defspeed}; }},
    {"defAntiShutter", [](BaseImpl&, const ModelSlot& s) { return int32_t{s.defAntiShutter}; }},
    {"defReadoutMode", [](BaseImpl&, const ModelSlot& s) { return int32_t{s.defReadoutMode}; }},
    {"deftriggercancelmode", [](BaseImpl&, const ModelSlot& s) { return int32_t{s.deftriggercancelmode}; }},
    {"defCDS", [](BaseImpl&, const ModelSlot& s) { return int32_t{s.defCDS}; }},
    {"deflownoise", [](BaseImpl&, const ModelSlot& s) { return Flag(s.deflownoise); }},
    {"deflowpower", [](BaseImpl&, const ModelSlot& s) { return Flag(s.deflowpower); }},
    {"deftec", [](BaseImpl&, const ModelSlot& s) { return Flag(s.deftec); }},
    {"defskip", [](BaseImpl&, const ModelSlot& s) { return Flag(s.defskip); }},
    {"lowpowertime", [](BaseImpl&, const ModelSlot& s) { return static_cast<int32_t>(s.lowpowertime); }},
    {"deftectarget", [](BaseImpl&, const ModelSlot& s) { return s.deftectarget; }},
    {"defectnum", [](BaseImpl&, const ModelSlot& s) { return static_cast<int32_t>(s.defectnum); }},
    {"defusm", [](BaseImpl&, const ModelSlot& s) { return int32_t{s.defusm}; }},
    {"deffanspeed", [](BaseImpl&, const ModelSlot& s) { return int32_t{s.deffanspeed}; }},
    {"defHdrK", [](BaseImpl& c, const ModelSlot&) { return c.pl ? int32_t{c.pl->hdrKDefault} : 0; }},
    {"defHdrB", [](BaseImpl& c, const ModelSlot&) { return c.pl ? int32_t{c.pl->hdrBDefault} : 0; }},
    {"defHdrThreshold", [](BaseImpl& c, const ModelSlot&) { return c.pl ? int32_t{c.pl->hdrThresholdDefault} : 0; }},
};

// Copies count elements of the source's own type. The buffer size is not known here, so the caller
// must provide sizeof(T) * count bytes.
template <typename T>
HRESULT CopyOut(void* out, const T* values, size_t count) {
  if (!out) return E_POINTER;
  std::memcpy(out, values, sizeof(T) * count);
  return S_OK;
}

HRESULT WriteAdOffset(Cam& device, const void* data, int32_t length) {
  uint8_t record[adoffset::kRecordBytes];
  // A negative length is caught before the cast, which would turn it into a huge size_t.
  if (length < 0 || adoffset::Build(data, static_cast<size_t>(length), record) < 0) {
    LOG_ERROR("%s: too long, must not excceed %u", "GWrAdOffset", static_cast<unsigned>(adoffset::kMaxPayload));
    return E_INVALIDARG;
  }
  // The whole fixed-size record is written, however short the payload is.
  HRESULT hr = device.WriteEEPROM(adoffset::kAddress, record, sizeof record);
  LOG_DEBUG("%s: write eeprom, hr = 0x%08x", "GWrAdOffset", static_cast<unsigned>(hr));
  // Only failure codes are handed back as they are; a nonnegative result from the write becomes
  // S_OK.
  if (hr < 0) return hr;
  LOG_DEBUG("%s: hr = 0x%08x", "GWrAdOffset", 0u);
  return S_OK;
}

// The defect tables the pipeline side holds, for a host that shows or
// edits them: per table of the model, in order, a 32-bit entry count and
// the entries. `size` is the caller's buffer; the result is the bytes
// written.
HRESULT CopyDefectTables(const PlBase* pl, const CamModel& model, void* out, int32_t size) {
  if (!out) return E_POINTER;
  const uint32_t tables = std::min<uint32_t>(DefectTableCount(model), kDefectTables);
  // Until the tables have been loaded there is nothing to report, which differs from a loaded
  // table with no entries: that one still yields a count of 0.
  if (!pl || !pl->defectLoaded || tables == 0) return E_NOTIMPL;
  // Summed in 64 bits and compared with the buffer before anything is written, so a buffer that is
  // too small is left untouched. Two tables with 3 and 0 entries need 8 bytes of counts plus three
  // entries.
  uint64_t needed = 0;
  for (uint32_t t = 0; t < tables; ++t)
    needed += sizeof(uint32_t) + uint64_t{sizeof(pl::DefectEntry)} * pl->defects[t].entries.size();
  if (size < 0 || needed > static_cast<uint64_t>(size) || needed > 0x7FFFFFFF) return E_INVALIDARG;
  auto* at = static_cast<uint8_t*>(out);
  for (uint32_t t = 0; t < tables; ++t) {
    const std::vector<pl::DefectEntry>& entries = pl->defects[t].entries;
    const uint32_t count = static_cast<uint32_t>(entries.size());
    // Copied bytewise because the caller's buffer need not be aligned for a 32-bit store.
    std::memcpy(at, &count, sizeof count);
    at += sizeof count;
    // An empty vector may return a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (count) std::memcpy(at, entries.data(), sizeof(pl::DefectEntry) * count);
    at += sizeof(pl::DefectEntry) * count;
  }
  // The limit of 0x7FFFFFFF keeps the byte count positive, so a caller testing for a negative
  // result still sees success.
  return static_cast<HRESULT>(needed);
}

}  // namespace

// The answer is the return value itself, so 0 means "no" or a default of zero, while an unknown
// name gives E_INVALIDARG. The two integers are ignored.
HRESULT BaseImpl::query_Capability(const char* name, int32_t, int32_t) {
  const ModelSlot* s = slot();
  if (!name || !s) return E_INVALIDARG;
  for (const Capability& c : kCapabilities)
    if (std::strcmp(c.name, name) == 0) return c.value(*this, *s);
  // Kept out of the table because it can fail: a model without voltage bias gives E_NOTIMPL, where
  // a table row would return a plain number.
  if (std::strcmp(name, "voltagebiasdef") == 0) {
    if (!s->voltagebias || !pl) return E_NOTIMPL;
    return pl->voltageBiasDefault;
  }
  return E_INVALIDARG;
}

// The meaning of arg depends on the key: a register for "fpga", the buffer size for "~defect", a
// format for "checkepf", a resolution index for "epf". Keys above the device test are answered
// from the model slot and work without a device.
HRESULT BaseImpl::query_Name(const char* name, void* out, int32_t arg) {
  if (!name) return E_POINTER;
  const std::string_view key(name);
  const ModelSlot* s = slot();
  if (key == "cls") {
    if (!out) return E_POINTER;
    // With no slot or no internal name the caller gets an empty string, not an error. The buffer
    // must have room for the name and its terminator.
    const char* internal = s && s->internalName ? s->internalName : "";
    std::memcpy(out, internal, std::strlen(internal) + 1);
    return S_OK;
  }
  if (key == "colormatrix") return s ? CopyOut(out, s->colorMatrix, 9) : E_UNEXPECTED;
  if (key == "wbgain") return s ? CopyOut(out, s->wbGain, 3) : E_UNEXPECTED;
  if (key == "triggertimeout") {
    if (!s) return E_UNEXPECTED;
    // Copying element by element fixes the output at three 32-bit words, whatever type the slot
    // uses.
    const uint32_t t[3] = {s->triggerTimeout[0], s->triggerTimeout[1], s->triggerTimeout[2]};
    return CopyOut(out, t, 3);
  }
  if (!device) return E_UNEXPECTED;
  if (key == "stat") {
    if (!out) return E_POINTER;
    if (!usb) return device->GetNamedInfo(name, out, arg);
    // Ten words: four counters of this object, then two from UsbTransferCounters. The initializer
    // sets the remaining four to zero, so no stray stack contents go out.
    uint32_t record[kStatBytes / 4] = {grabOk, grabRetry, grabErr, sequenceGap};
    UsbTransferCounters(&record[4], &record[5]);
    return CopyOut(out, record, kStatBytes / 4);
  }
  if (key == "fpgaversion") {
    if (!usb) return device->GetNamedInfo(name, out, arg);
    if (!out) return E_POINTER;
    uint16_t word = 0;
    const HRESULT hr = UsbFpgaVersion(&word);
    if (hr < 0) return hr;
    // The high byte comes first: 0x0203 reads "2.3". The longest text, "255.255", fills the 8
    // bytes exactly with its terminator.
    std::snprintf(static_cast<char*>(out), 8, "%hu.%hu", static_cast<unsigned short>(word >> 8),
                  static_cast<unsigned short>(word & 0xFF));
    return S_OK;
  }
  if (key == "productiondate") {
    if (model && (model->flag & kGige)) return device->GetNamedInfo(name, out, arg);
    if (!out) return E_POINTER;
    char serial[kSerialField] = {};
    // The serial must have at least 2 + 8 - 2 = 8 characters, or the copy below would take in
    // bytes after its end.
    if (!pl || pl->CopySerialNumber(serial) < 0 || std::strlen(serial) < kSerialDateAt + kDateChars - 2)
      return E_NOTIMPL;
    char* text = static_cast<char*>(out);
    text[0] = '2';
    text[1] = '0';
    std::memcpy(text + 2, serial + kSerialDateAt, kDateChars - 2);
    // The terminator is the ninth byte, so the caller's buffer must hold nine.
    text[kDateChars] = 0;
    return S_OK;
  }
  if (key == "adoffset") return device->GRdAdOffset(out, arg);
  if (key == "fpga") {
    if (!out) return E_POINTER;
    return device->ReadRegister(static_cast<uint32_t>(arg), static_cast<uint16_t*>(out));
  }
  if (key == "defect") {
    if (!out) return E_POINTER;
    return device->ReadDefect(static_cast<uint32_t>(arg), out);
  }
  if (key == "~defect") return model ? CopyDefectTables(pl, *model, out, arg) : E_UNEXPECTED;
  // Returns 0 when the current resolution offers the format and 1 when it does not. Both are
  // success codes, so the caller has to compare the value, not test for failure.
  if (key == "checkepf") {
    const ByteList list = device->GetPixelFormats(CurrentResolution());
    for (uint16_t i = 0; i < list.count && i < sizeof list.value; ++i)
      if (list.value[i] == arg) return 0;
    return 1;
  }
  if (key == "epf") {
    if (!out) return E_POINTER;
    const ByteList list = device->GetPixelFormats(static_cast<uint32_t>(arg));
    // A list never reaches past its own eight entries, whatever its count says.
    const uint16_t n = list.count < sizeof list.value ? list.count : sizeof list.value;
    if (n == 0) return E_NOTIMPL;
    std::memcpy(out, list.value, n);
    // The result is the number of formats copied, from 1 to 8; an empty list has already returned
    // E_NOTIMPL.
    return n;
  }
  return device->GetNamedInfo(name, out, arg);
}

HRESULT BaseImpl::set_Name(const char* name, const void* data, int32_t arg) {
  if (!name) return E_POINTER;
  const std::string_view key(name);
  // Only stores a flag in this object, so it is handled before the device test and can be set
  // without a device.
  if (key == "framerate") {
    framerateName = arg != 0;
    return S_OK;
  }
  if (!device) return E_UNEXPECTED;
  if (key == "adoffset" || key == "~adoffset") {
    const HRESULT hr = WriteAdOffset(*device, data, arg);
    // Both keys write the same record. The "~" form also passes a payload of exactly two bytes to
    // the device as one 16-bit word, and only once the EEPROM write has succeeded.
    if (hr >= 0 && key == "~adoffset" && arg == 2 && data) {
      uint16_t first = 0;
      std::memcpy(&first, data, sizeof first);
      device->AdOffsetHook(first);
    }
    return hr;
  }
  if (key == "defect") return device->WriteDefect(static_cast<uint32_t>(arg), data);
  if (key == "fpga") {
    if (!data) return E_POINTER;
    // The data holds two 16-bit words, register first and value second, so four readable bytes are
    // required; arg is not used.
    uint16_t pair[2];
    std::memcpy(pair, data, sizeof pair);
    return device->WriteRegister(pair[0], pair[1]);
  }
  // Keys not handled above go to the device, whose result is returned unchanged.
  return device->PutNamedInfo(name, data, arg);
}

}  // namespace vantrel
