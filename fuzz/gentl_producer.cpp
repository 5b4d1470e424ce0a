// What a GenTL producer answers while its devices are polled and described:
// device counts and identifiers, the description URL (its text, data type
// and the size the producer claims), port reads that return less or claim
// more than asked, failures anywhere, and, for the producers with extra
// steps, the grabber's and interface's descriptions and the link-speed
// register. Each poll keeps its device map consistent and never reads past
// what the producer wrote. A listed device then streams: the producer
// answers the event wait with new-buffer events of the buffers announced to
// it and with made-up ones (another buffer's handle, a pointer into or past
// a buffer, any pointer, none), and only an announced buffer reaches the
// camera object.
//
// Input: 48 bytes of answers (taken in call order; once used up every call
// succeeds), 32 bytes of events (once used up the device is gone), then the
// URL line, then the port's memory (addresses wrap).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/trace.h"
#include "device/catalogue.h"
#include "device/front_buffer.h"
#include "gentl/acquisition.h"
#include "gentl/camera_model.h"
#include "gentl/enumeration.h"
#include "gentl/genicam_access.h"
#include "gentl/producer.h"
#include "host/start_gate.h"

using namespace vantrel;
using namespace vantrel::gentl;

namespace {

constexpr size_t kAnswerBytes = 48, kEventBytes = 32;
constexpr uint32_t kRecords = 4;

struct Producer {
  std::unique_ptr<FuzzedDataProvider> answers, events;
  std::string url;
  std::vector<uint8_t> memory;
  int handles[4] = {};
  // The stream's buffers: the handle the producer gave each, its user pointer.
  int buffers[kRecords] = {};
  std::vector<std::pair<BUFFER_HANDLE, void*>> announced;
};
Producer g;

// Most answers succeed; a few fail with a producer's error.
GC_ERROR Result() {
  if (g.answers->remaining_bytes() == 0) return GC_ERR_SUCCESS;
  const uint8_t b = g.answers->ConsumeIntegral<uint8_t>();
  return b < 224 ? GC_ERR_SUCCESS : b < 240 ? GC_ERR_TIMEOUT : GC_ERR_IO;
}

// A size the producer claims after filling `written` bytes: mostly the
// truth, sometimes less, sometimes far more than the buffer.
size_t Claimed(size_t written) {
  if (g.answers->remaining_bytes() == 0) return written;
  const uint8_t b = g.answers->ConsumeIntegral<uint8_t>();
  return b < 200 ? written : b < 228 ? written / 2 : written + size_t{b} * 977;
}

// A text as a producer writes it: at most *size bytes, the zero cut off when
// the text fills the buffer.
GC_ERROR Text(const std::string& text, void* buffer, size_t* size) {
  const GC_ERROR r = Result();
  if (!size) return GC_ERR_INVALID_PARAMETER;
  if (r) return r;
  const size_t n = std::min(text.size() + 1, *size);
  if (buffer && n) {
    std::memcpy(buffer, text.data(), std::min(n, text.size()));
    if (n > text.size()) static_cast<char*>(buffer)[text.size()] = 0;
  }
  *size = Claimed(n);
  return GC_ERR_SUCCESS;
}

GC_ERROR Ok() { return Result(); }
GC_ERROR OkHandle(void** out) {
  if (out) *out = &g.handles[0];
  return Result();
}

extern "C" {
GC_ERROR FInitLib() { return Ok(); }
GC_ERROR FCloseLib() { return Ok(); }
GC_ERROR FReadPort(PORT_HANDLE, uint64_t address, void* buffer, size_t* size) {
  const GC_ERROR r = Result();
  if (r || !size) return r ? r : GC_ERR_INVALID_PARAMETER;
  auto* out = static_cast<uint8_t*>(buffer);
  for (size_t i = 0; i < *size; ++i)
    out[i] = g.memory.empty() ? 0 : g.memory[static_cast<size_t>((address + i) % g.memory.size())];
  *size = Claimed(*size);
  return GC_ERR_SUCCESS;
}
GC_ERROR FWritePort(PORT_HANDLE, uint64_t, const void*, size_t* size) {
  const GC_ERROR r = Result();
  if (!r && size) *size = Claimed(*size);
  return r;
}
GC_ERROR FRegisterEvent(EVENTSRC_HANDLE, EVENT_TYPE, EVENT_HANDLE* out) { return OkHandle(out); }
GC_ERROR FUnregisterEvent(EVENTSRC_HANDLE, EVENT_TYPE) { return Ok(); }
// The event wait: a filled buffer as announced, or one made up.
GC_ERROR FEventGetData(EVENT_HANDLE, void* buffer, size_t* size, uint64_t) {
  FuzzedDataProvider& e = *g.events;
  if (e.remaining_bytes() == 0) return GC_ERR_IO;
  const uint8_t kind = e.ConsumeIntegral<uint8_t>();
  if (kind >= 240) return GC_ERR_TIMEOUT;
  if (!buffer || !size || *size < sizeof(EVENT_NEW_BUFFER_DATA)) return GC_ERR_BUFFER_TOO_SMALL;
  EVENT_NEW_BUFFER_DATA data{};
  const size_t n = g.announced.size();
  const size_t pick = n ? e.ConsumeIntegral<uint8_t>() % n : 0;
  if (n && kind < 128) {
    data = {g.announced[pick].first, g.announced[pick].second};
  } else if (n && kind < 160) {
    data = {g.announced[(pick + 1) % n].first, g.announced[pick].second};  // another buffer's handle
  } else if (n && kind < 192) {
    // Its own handle with a pointer into, or past, the record.
    const auto at = reinterpret_cast<uintptr_t>(g.announced[pick].second) + e.ConsumeIntegral<uint16_t>();
    data = {g.announced[pick].first, reinterpret_cast<void*>(at)};
  } else if (kind < 224) {
    data.BufferHandle = reinterpret_cast<BUFFER_HANDLE>(e.ConsumeIntegral<uintptr_t>());
    data.pUserPointer = reinterpret_cast<void*>(e.ConsumeIntegral<uintptr_t>());
  }
  std::memcpy(buffer, &data, sizeof data);
  *size = sizeof data;
  return GC_ERR_SUCCESS;
}
GC_ERROR FTLOpen(TL_HANDLE* out) { return OkHandle(out); }
GC_ERROR FTLClose(TL_HANDLE) { return Ok(); }
GC_ERROR FTLGetNumInterfaces(TL_HANDLE, uint32_t* n) {
  if (n) *n = 1;
  return Ok();
}
GC_ERROR FTLGetInterfaceID(TL_HANDLE, uint32_t, char* id, size_t* size) { return Text("if0", id, size); }
GC_ERROR FTLGetInterfaceInfo(TL_HANDLE, const char*, INTERFACE_INFO_CMD, INFO_DATATYPE*, void* buffer, size_t* size) {
  return Text("CXP", buffer, size);
}
GC_ERROR FTLOpenInterface(TL_HANDLE, const char*, IF_HANDLE* out) { return OkHandle(out); }
GC_ERROR FTLUpdateInterfaceList(TL_HANDLE, bool8_t*, uint64_t) { return Ok(); }
GC_ERROR FIFClose(IF_HANDLE) { return Ok(); }
GC_ERROR FIFGetNumDevices(IF_HANDLE, uint32_t* n) {
  const GC_ERROR r = Result();
  // One device unless the answers say otherwise (0 to 3).
  if (n) *n = g.answers->remaining_bytes() ? (g.answers->ConsumeIntegral<uint8_t>() + 1u) % 4 : 1;
  return r;
}
GC_ERROR FIFGetDeviceID(IF_HANDLE, uint32_t index, char* id, size_t* size) {
  // Identifiers of any length, the long ones past the consumer's buffer.
  const size_t length = g.answers->remaining_bytes() ? g.answers->ConsumeIntegralInRange<size_t>(0, 300) : 4;
  std::string text = "dev" + std::to_string(index);
  text.resize(std::max(text.size(), length), 'x');
  return Text(text, id, size);
}
GC_ERROR FIFUpdateDeviceList(IF_HANDLE, bool8_t*, uint64_t) { return Ok(); }
GC_ERROR FIFOpenDevice(IF_HANDLE, const char*, DEVICE_ACCESS_FLAGS, DEV_HANDLE* out) { return OkHandle(out); }
GC_ERROR FDevGetPort(DEV_HANDLE, PORT_HANDLE* out) {
  const GC_ERROR r = Result();
  // A producer may answer success with no port.
  if (out) *out = g.answers->remaining_bytes() && g.answers->ConsumeIntegral<uint8_t>() > 240 ? nullptr : &g.handles[1];
  return r;
}
GC_ERROR FDevGetDataStreamID(DEV_HANDLE, uint32_t, char* id, size_t* size) { return Text("ds0", id, size); }
GC_ERROR FDevOpenDataStream(DEV_HANDLE, const char*, DS_HANDLE* out) { return OkHandle(out); }
GC_ERROR FDevClose(DEV_HANDLE) { return Ok(); }
GC_ERROR FDSAnnounceBuffer(DS_HANDLE, void*, size_t, void* user, BUFFER_HANDLE* out) {
  const GC_ERROR r = Result();
  if (r || !out) return r;
  *out = &g.buffers[g.announced.size() % kRecords];
  g.announced.emplace_back(*out, user);
  return GC_ERR_SUCCESS;
}
GC_ERROR FDSStartAcquisition(DS_HANDLE, ACQ_START_FLAGS, uint64_t) { return Ok(); }
GC_ERROR FDSStopAcquisition(DS_HANDLE, ACQ_STOP_FLAGS) { return Ok(); }
GC_ERROR FDSClose(DS_HANDLE) { return Ok(); }
GC_ERROR FDSQueueBuffer(DS_HANDLE, BUFFER_HANDLE) { return Ok(); }
GC_ERROR FGetPortURLInfo(PORT_HANDLE, uint32_t, URL_INFO_CMD, INFO_DATATYPE* type, void* buffer, size_t* size) {
  if (type) *type = INFO_DATATYPE_STRING;
  return Text(g.url, buffer, size);
}
}

CtiApi MakeApi() {
  CtiApi a;
  a.GCInitLib = FInitLib;
  a.GCCloseLib = FCloseLib;
  a.GCReadPort = FReadPort;
  a.GCWritePort = FWritePort;
  a.GCRegisterEvent = FRegisterEvent;
  a.GCUnregisterEvent = FUnregisterEvent;
  a.EventGetData = FEventGetData;
  a.TLOpen = FTLOpen;
  a.TLClose = FTLClose;
  a.TLGetNumInterfaces = FTLGetNumInterfaces;
  a.TLGetInterfaceID = FTLGetInterfaceID;
  a.TLGetInterfaceInfo = FTLGetInterfaceInfo;
  a.TLOpenInterface = FTLOpenInterface;
  a.TLUpdateInterfaceList = FTLUpdateInterfaceList;
  a.IFClose = FIFClose;
  a.IFGetNumDevices = FIFGetNumDevices;
  a.IFGetDeviceID = FIFGetDeviceID;
  a.IFUpdateDeviceList = FIFUpdateDeviceList;
  a.IFOpenDevice = FIFOpenDevice;
  a.DevGetPort = FDevGetPort;
  a.DevGetDataStreamID = FDevGetDataStreamID;
  a.DevOpenDataStream = FDevOpenDataStream;
  a.DevClose = FDevClose;
  a.DSAnnounceBuffer = FDSAnnounceBuffer;
  a.DSStartAcquisition = FDSStartAcquisition;
  a.DSStopAcquisition = FDSStopAcquisition;
  a.DSClose = FDSClose;
  a.DSQueueBuffer = FDSQueueBuffer;
  a.GCGetPortURLInfo = FGetPortURLInfo;
  return a;
}

// How AddressSanitizer holds what this target frees. Its quarantine keeps
// freed blocks poisoned, 256 MB of them by default, before they are given
// out again. Here they are many small blocks (a description's parse) and,
// now and then, the buffer of the description length a producer claims, up
// to the 16 MB cap. The allocator keeps the pages of each block size at the
// most the quarantine ever held of that size, and the large buffers it holds
// come on top: the process grew over a long run by some hundred megabytes
// though the engine and the target keep nothing between inputs. 32 MB, twice
// the cap, still keeps a buffer of the cap and the other frees of its input
// poisoned together.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
  return "quarantine_size_mb=32";
}

// The camera record without the catalogue: every input would add a model
// to the process's catalogue until it is full.
CamModel g_model{};

CtiCamMap Describe(const CtiDescription& d, const CtiReadPort& port) {
  CtiCamMap out;
  auto map = std::make_shared<TLCamXml>(d.text, TLPort(port));
  out.status = map->status();
  if (out.status < 0) return out;
  out.map = std::move(map);
  out.model = &g_model;
  return out;
}

// The camera object's side of a stream: its records, and the end of the
// events.
class Sink final : public CtiFrameSink {
 public:
  Sink() {
    for (uint32_t i = 0; i < kRecords; ++i) {
      records[i].buffer = records[i].data = memory[i];
      records[i].size = sizeof memory[i];
    }
  }
  DEV_HANDLE deviceHandle() const override { return &g.handles[0]; }
  void onframe(FrontBuffer* record) override {
    if (RecordIndex(records, kRecords, record) == kRecords) __builtin_trap();  // never lent
    record->data[0] = 1;                                                       // filled as the frame path fills it
  }
  void gone() override { ended_.Open(); }
  void failed() override { ended_.Open(); }  // a fault of the event thread ends the stream too
  void waitEnded() { ended_.Wait(); }

  FrontBuffer records[kRecords] = {};

 private:
  uint8_t memory[kRecords][64] = {};
  host::StartGate ended_;
};

// Streams from the first listed device until its events are used up.
void Stream(const std::shared_ptr<CtiModule>& module, const std::vector<NxCamDevice>& list) {
  if (list.empty()) return;
  std::string id;
  for (const char16_t* c = list[0].id; *c; ++c) id += static_cast<char>(*c);
  const std::shared_ptr<CtiCam> cam = module->find(id);
  if (!cam) return;
  Sink sink;
  CtiEng engine(module, sink, cam, sink.records, kRecords);
  if (engine.status() >= 0) sink.waitEnded();  // every wait uses an event byte, or ends them
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vantrel::g_logFlags.store(0);
  if (size < 1 + kAnswerBytes + kEventBytes) return 0;
  static const bool once = [] {
    g_model.name = u"fuzz";
    SetCamMapBuilder(Describe);
    return true;
  }();
  (void)once;
  g.answers = std::make_unique<FuzzedDataProvider>(data + 1, kAnswerBytes);
  g.events = std::make_unique<FuzzedDataProvider>(data + 1 + kAnswerBytes, kEventBytes);
  g.announced.clear();
  const size_t head = 1 + kAnswerBytes + kEventBytes;
  const std::string rest(reinterpret_cast<const char*>(data) + head, size - head);
  const size_t eol = rest.find('\n');
  g.url = rest.substr(0, eol);
  g.memory.assign(rest.begin() + static_cast<std::ptrdiff_t>(eol == std::string::npos ? rest.size() : eol + 1),
                  rest.end());
  // The producer's file name picks its extra steps (none, grabber map,
  // Camera Link interfaces, one that stays open).
  static const char* const kPaths[] = {"/nonexistent/fuzz.cti", "/nonexistent/ItkFuzz.cti",
                                       "/nonexistent/cxplink_gentl.cti", "/nonexistent/coaxlink.cti"};
  const CtiApi api = MakeApi();
  auto iface = std::make_shared<CtiInterface>();
  iface->handle = &g.handles[2];
  iface->id = "if0";
  iface->tlType = data[0] & 4 ? "CL" : "CXP";
  auto module = std::make_shared<CtiModule>(0, kPaths[data[0] & 3], nullptr, api, &g.handles[3],
                                            std::vector<std::shared_ptr<CtiInterface>>{iface});
  std::vector<NxCamDevice> list;
  for (int poll = 0; poll < 2; ++poll) {
    module->loopiface();
    list.clear();
    module->enumerate(list);
    if (list.size() > module->mapSize()) __builtin_trap();
    for (const NxCamDevice& d : list) {
      size_t n = 0;
      while (n < std::size(d.id) && d.id[n]) ++n;
      if (n == std::size(d.id)) __builtin_trap();  // an identifier always ends inside its field
    }
  }
  Stream(module, list);
  module.reset();
  g.answers.reset();
  g.events.reset();
  return 0;
}
