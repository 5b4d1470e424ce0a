// BaseImpl: the device open, shared by every device operation, and the first
// open that each model's constructor runs: open trace and the restore of what
// the per-camera store remembers.
#include <cstdio>

#include "base/implcfg.h"
#include "base/trace.h"
#include "camera/base_impl.h"
#include "camera/cam_eeprom.h"
#include "camera/io_ranges.h"
#include "device/cam.h"
#include "device/catalogue.h"
#include "device/pl_base.h"

namespace vantrel {
namespace {

using namespace modelflag;

// Whether a debugger watches the process. The host layer has no such query,
// so the process counts as not debugged.
bool DebuggerAttached() { return false; }

const char* YesNo(bool on) { return on ? "yes" : "no"; }
const char* TrueFalse(bool on) { return on ? "true" : "false"; }

}  // namespace

HRESULT BaseImpl::EnsureOpen() {
  if (!device) return E_UNEXPECTED;
  if (device->hropen != E_UNEXPECTED) return device->hropen;
  const uint64_t flags = model ? model->flag : 0;
  HRESULT hr = E_NOTIMPL;  // a camera object without a pipeline side has nothing to open
  if (flags & kNetwork) {
    hr = device->Acquire();
    if (hr >= 0 && (flags & kGige)) ApplyHeartbeat();
  } else if (pl) {
    hr = pl->OpenUSB();
  }
  device->hropen = hr;
  if (hr >= 0 && !(cfg && cfg->disableAf)) PrepareLens();
  return hr;
}

// Lens models need the hardware events and two port bytes before their lens
// controller talks to the device.
void BaseImpl::PrepareLens() {
  const uint64_t flags = model ? model->flag : 0;
  if (!(flags & kAutoFocus) || afLens) return;
  if (flags & kLensPorts) {
    if (!(flags & kNonCamera)) putOption(NX_OPTION_EVENT_HARDWARE, 1);
    device->SetPortByte(kPortLensA, 1, 1);
    device->SetPortByte(kPortLensB, 1, 1);
  }
  if (const LensFactory make = GetLensFactory()) afLens = make((flags & kGige) != 0, this);
}

void BaseImpl::ApplyHeartbeat() {
  if (!device) return;
  int32_t value = 0;
  if (heartbeatMode == 1)
    value = 0;
  else if (heartbeatMode == 2)
    value = 1;
  else
    value = DebuggerAttached() ? 1 : 0;
  device->PutNamedInfo("heartbeattimeout", &value, value);
}

void BaseImpl::FirstOpen() {
  const HRESULT hr = EnsureOpen();
  if (LogOn(kTraceDebug)) log_print("%s: hropen = 0x%08x", "FirstOpen", static_cast<unsigned>(hr));
  if (hr >= 0 && !LogOn(kFlagBareOpen) && pl) RestoreFromStore();
  if (device) device->GetCameraType();  // asked once at open; the answer is not needed
}

void BaseImpl::JoinParts(Cam* d, PlBase* p, CIo* i) {
  d->resIndex = &p->resolution;
  p->device = d;
  device = d;
  pl = p;
  io = i;
}

ICam* BaseImpl::FirstOpened(const char* tag) {
  FirstOpen();
  const HRESULT hr = device ? device->hropen : E_UNEXPECTED;
  if (hr < 0) {
    LOG_ERROR("%s: hr = 0x%08x", tag, static_cast<unsigned>(hr));
    Delete();
    return nullptr;
  }
  LOG_DEBUG("%s: h = %p", tag, static_cast<void*>(this));
  return this;
}

void BaseImpl::RestoreFromStore() {
  pl->PlbFirstOpen1();
  TraceOpen();
  if (!model || (model->flag & kNonCamera)) return;
  const bool store = cfg && cfg->active();
  if (store) {
    CamEeprom eeprom(*this);
    cfg->init_eeprom(&eeprom);
    if (model->still > 1) stillIndex = cfg->GetByte("StillSize", stillIndex, 0, static_cast<uint8_t>(model->still - 1));
  }
  pl->PlbFirstOpen2();
  RestoreRoi();
  if (store && model->ioctrol > 0 && io) RestoreIoLines();
}

// Every persisted I/O setting of every line, camera-wide ones on line 0 only;
// a failing setting ends its line's restore.
void BaseImpl::RestoreIoLines() {
  for (uint32_t line = 0; line < model->ioctrol; ++line) {
    for (const IoRange& e : kIoRestore) {
      if (!e.persisted || (line != 0 && CameraWide(e.code))) continue;
      char key[32];
      std::snprintf(key, sizeof key, "Io%ux%u", line, e.code);
      const uint32_t value = cfg->GetULong(key, e.min, e.min, e.max);
      if (IoControl(line, e.code, static_cast<int32_t>(value), nullptr) < 0) break;
    }
  }
}

void BaseImpl::TraceOpen() {
  if (!LogOn(kTraceDebug) || !model || (model->flag & kNonCamera)) return;
  const uint64_t f = model->flag;
  log_print("%s: sensor = %s", "log", (f & kMono) ? "mono" : "color");
  log_print("%s: preview = %u, still = %u", "log", model->preview, model->still);
  log_print("%s: revision = %d", "log", static_cast<int>(device->GetNamedInfo("revision", nullptr, 0)));
  char sn[64] = {};
  if (pl->CopySerialNumber(sn) >= 0) log_print("%s: sn = %s", "log", sn);
  TraceVersions();
  const uint32_t caps = device->GetCaps();
  TraceTrigger(caps);
  TraceAbilities(caps);
}

void BaseImpl::TraceVersions() {
  char text[64] = {};
  if (query_Name("productiondate", text, sizeof text) >= 0) log_print("%s: production date = %s", "log", text);
  const struct {
    const char* key;
    const char* good;
    const char* bad;
  } kVersions[] = {
      {"hwversion", "%s: hwver = %s", "%s: hwver, hr = 0x%08x"},
      {"fwversion", "%s: fwver = %s", "%s: fwver, hr = 0x%08x"},
      {"fpgaversion", "%s: fpgaver = %s", "%s: fpgaver, hr = 0x%08x"},
  };
  for (const auto& v : kVersions) {
    text[0] = 0;
    const HRESULT hr = query_Name(v.key, text, sizeof text);
    if (hr >= 0)
      log_print(v.good, "log", text);
    else
      log_print(v.bad, "log", static_cast<unsigned>(hr));
  }
}

void BaseImpl::TraceTrigger(uint32_t caps) {
  if (caps & devcap::kOemId) {
    uint32_t oem = 0;
    const HRESULT hr = device->GetNamedInfo("oemid", &oem, 0);
    if (hr >= 0)
      log_print("%s: oemid = %u", "log", oem);
    else
      log_print("%s: oemid, hr = 0x%08x", "log", static_cast<unsigned>(hr));
  }
  const uint64_t f = model->flag;
  const bool sw = (f & kTriggerSoftware) != 0, ext = (f & kTriggerExternal) != 0;
  const char* kind = (f & kTriggerSingle) ? "single" : "multiple";
  if (sw || ext) {
    if (sw && ext)
      log_print("%s: trigger = software, external, %s", "log", kind);
    else
      log_print(sw ? "%s: trigger = software, %s" : "%s: trigger = external, %s", "log", kind);
    log_print("%s: loop trigger = %s", "log", TrueFalse(caps & devcap::kLoopTrigger));
    if (ext) {
      log_print("%s: ioctrol = %u", "log", model->ioctrol);
      log_print("%s: triggermix = %s", "log", TrueFalse(caps & devcap::kMixedTrigger));
      log_print("%s: uart = %s", "log", TrueFalse(caps & devcap::kUart));
    }
  } else {
    log_print("%s: trigger = na", "log");
  }
  log_print("%s: ddr = %s", "log", YesNo(f & kDdr));
}

void BaseImpl::TraceAbilities(uint32_t caps) {
  const uint64_t f = model->flag;
  if (f & kPreciseFrameRate)
    log_print("%s: precise frame rate", "log");
  else
    log_print("%s: frame speed = [0, %u]", "log", model->maxspeed);
  const ModelSlot* s = SlotOf(model);
  log_print("%s: roi = %s", "log", (f & kRoiHardware) ? "hardware" : "software");
  log_print("%s: max roin = %hu", "log", s->maxRoiN);
  log_print("%s: isp = %s", "log", (f & kIsp) ? "hardware" : "software");
  const WordList words = device->GetWordList();
  log_print("%s: isp offset = %hu", "log", static_cast<uint16_t>(2 * (words.count & 0x7FFF)));
  log_print("%s: lut = %s", "log", (!(f & kIsp) || (caps & devcap::kHostLut)) ? "software" : "hardware");
  log_print("%s: usm = %s", "log", (caps & devcap::kHwUsm) ? "hardware" : "software");
  log_print("%s: denoise = %s", "log", (caps & devcap::kDenoise) ? "hardware" : "na");
  constexpr struct {
    const char* format;
    uint32_t bit;
  } kCapLines[] = {
      {"%s: reload = %s", devcap::kReload},
      {"%s: loop trigger = %s", devcap::kLoopTrigger},
      {"%s: sequencer = %s", devcap::kSequencer},
      {"%s: sequencer expotime precise = %s", devcap::kSeqFollowsRate},
      {"%s: hw percent = %s", devcap::kExpoBoth},
      {"%s: anti shutter = %s", devcap::kAntiShutter},
      {"%s: delay = %s", devcap::kDelays},
      {"%s: global reset = %s", devcap::kGlobalReset},
      {"%s: low power = %s", devcap::kLowPower},
      {"%s: readout = %s", devcap::kReadout},
      {"%s: hdrkb = %s", devcap::kHdrKb},
      {"%s: hwdefect = %s", devcap::kHwDefect},
      {"%s: hwfpnc = %s", devcap::kFpncHw},
      {"%s: expo active mode = %s", devcap::kExpoActiveMode},
      {"%s: cds = %s", devcap::kCds},
      {"%s: zero offset = %s", devcap::kZeroOffset},
      {"%s: tail light = %s", devcap::kTailLight},
      {"%s: reset seq timestamp = %s", devcap::kSeqTimestampReset},
      {"%s: trigger cancel mode = %s", devcap::kTriggerCancel},
      {"%s: mechanical shutter = %s", devcap::kMechanicalShutter},
      {"%s: uptime = %s", devcap::kUptime},
      {"%s: bit range = %s", devcap::kBitRange},
  };
  for (const auto& line : kCapLines) log_print(line.format, "log", TrueFalse(caps & line.bit));
  if (f & kNetwork) return;
  log_print("%s: 2630 = %s", "log", TrueFalse(pl->DeferDefectInit()));
  const char* link = (f & kUsb32)            ? "USB3.2"
                     : (f & kUsb32OverUsb30) ? "USB3.2 over USB3.0"
                     : (f & kUsb3)           ? "USB3.0"
                     : (f & kUsb3OverUsb2)   ? "USB3.0 over USB2.0"
                                             : "USB2.0";
  log_print("%s: %s", "log", link);
}

}  // namespace vantrel
