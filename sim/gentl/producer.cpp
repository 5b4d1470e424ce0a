// A simulated GenTL producer: a frame grabber with one CoaXPress interface
// and up to two cameras. Each camera has a register space behind its remote
// port holding its GenICam description (camera 0 plain, camera 1 zipped), and
// one data stream whose generator thread fills queued buffers and reports
// them as new-buffer events. Tests steer it through the vgsim_* functions:
// which cameras are plugged, another URL or description, failing calls, and
// made-up new-buffer events as a faulty producer reports them, and a hook
// of the test's own run inside a call on the caller's thread.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "gentl/stored_zip.h"

// Each exported function has C linkage and default visibility, so a loader finds it by its plain
// name; what it returns is one of the error codes below.
#define GC_API extern "C" __attribute__((visibility("default"))) int32_t
#define SIM_API extern "C" __attribute__((visibility("default")))

namespace {

// Zero must stay the success value: callers test what Enter returns as a condition and go on only
// when it is 0.
constexpr int32_t kOk = 0, kNotInit = -1002, kInvalidHandle = -1006, kInvalidId = -1007, kInvalidParameter = -1009,
                  kIo = -1010, kTimeout = -1011, kInvalidIndex = -1017, kBufferTooSmall = -1016, kResourceInUse = -1004,
                  kInvalidAddress = -1015;
// The description's place also splits a camera's space: GCWritePort accepts the bytes below it and
// refuses those from here up.
constexpr uint64_t kDescriptionAt = 0x10000;
// The size of the whole space, description included, so 0x20000 - 0x10000 = 0x10000 bytes are left
// for the description itself.
constexpr size_t kRegisterBytes = 0x20000;  // registers below the description
constexpr uint32_t kCameras = 2;

// Where the camera's identity and sensor registers lie in its register space.
constexpr uint64_t kModelNameAt = 0x0, kClsNameAt = 0x20, kSensorWidthAt = 0x100, kSensorHeightAt = 0x104;
// These addresses are repeated as text in Description (0x10C, 0x40, 0x50); change both together,
// or a client reads its feature from the wrong register.
constexpr uint64_t kConnectionAt = 0x10C, kDeviceIdAt = 0x40, kHardwareVersionAt = 0x50;
constexpr uint64_t kMaxFrameRateAt = 0x330, kMinFrameRateAt = 0x334;
constexpr uint32_t kMaxFrameRate = 300, kMinFrameRate = 2;
constexpr uint32_t kSensorWidth = 640, kSensorHeight = 480;
// Equals the CXP3_X1 entry of ConnectionConfig in Description, so the register starts at a value
// the enumeration knows.
constexpr uint32_t kCxp3X1 = 0x00010041;  // the link speed a camera starts at

// The interface's own description: its Camera Link link configuration.
constexpr size_t kIfaceBytes = 0x1000;
// Registers lie below 0x100 and can be written. The description has the remaining 0xF00 bytes and
// must fit there, as ResetInterface copies it whole.
constexpr uint64_t kIfaceDescriptionAt = 0x100;
// An array and not a pointer, because ResetInterface takes its length from sizeof, less one for
// the closing null.
const char kIfaceDescription[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<RegisterDescription ModelName=\"SimGrabberInterface\" VendorName=\"Vantrel\" StandardNameSpace=\"None\" "
    "SchemaMajorVersion=\"1\" SchemaMinorVersion=\"1\" SchemaSubMinorVersion=\"0\" MajorVersion=\"1\" "
    "MinorVersion=\"0\" SubMinorVersion=\"0\" ProductGuid=\"0\" VersionGuid=\"0\">\n"
    "  <Enumeration Name=\"CLLinkConfiguration\"><Address>0x0</Address><Length>4</Length>"
    "<EnumEntry Name=\"Native\"><Value>0</Value></EnumEntry>"
    "<EnumEntry Name=\"GenCP\"><Value>2</Value></EnumEntry></Enumeration>\n"
    "</RegisterDescription>\n";

// Camera 0 gives "SimGrabberCamA", 14 characters; the name must stay below the 32 bytes of its
// register field for a zero to end it.
std::string ModelName(uint32_t camera) { return std::string("SimGrabberCam") + char('A' + camera); }

// A GenICam description as such cameras give it: identity texts and the
// sensor size in registers, the sensor kind and pixel formats as enumerations,
// the multi-region column and row lists.
std::string Description(uint32_t camera) {
  // The features come in several forms on purpose of reading: SensorWidth leads through pValue to
  // a register node, OffsetX carries its own address, MultiROIInc is a constant, and Gain is two
  // bytes, big-endian.
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
         "<RegisterDescription ModelName=\"" +
         ModelName(camera) +
         "\" VendorName=\"Vantrel\" StandardNameSpace=\"GEV\" SchemaMajorVersion=\"1\" "
         "SchemaMinorVersion=\"1\" SchemaSubMinorVersion=\"0\" MajorVersion=\"1\" MinorVersion=\"0\" "
         "SubMinorVersion=\"0\" ProductGuid=\"00000000-0000-0000-0000-000000000000\" "
         "VersionGuid=\"00000000-0000-0000-0000-000000000001\" "
         "xmlns=\"http://www.genicam.org/GenApi/Version_1_1\">\n"
         "  <Category Name=\"Root\"><pFeature>DeviceControl</pFeature><pFeature>ImageFormatControl</pFeature>"
         "<pFeature>AcquisitionControl</pFeature></Category>\n"
         "  <Category Name=\"DeviceControl\">\n"
         "    <StringReg Name=\"DeviceModelName\"><Address>0x0</Address><Length>32</Length>"
         "<AccessMode>RO</AccessMode><pPort>Device</pPort></StringReg>\n"
         "    <StringReg Name=\"ClsName\"><Address>0x20</Address><Length>32</Length>"
         "<AccessMode>RO</AccessMode><pPort>Device</pPort></StringReg>\n"
         "  </Category>\n"
         "  <Category Name=\"ImageFormatControl\">\n"
         "    <Integer Name=\"SensorWidth\"><pValue>SensorWidthReg</pValue></Integer>\n"
         "    <IntReg Name=\"SensorWidthReg\"><Address>0x100</Address><Length>4</Length><AccessMode>RO</AccessMode>"
         "<pPort>Device</pPort><Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess></IntReg>\n"
         "    <Integer Name=\"SensorHeight\"><pValue>SensorHeightReg</pValue></Integer>\n"
         "    <IntReg Name=\"SensorHeightReg\"><Address>0x104</Address><Length>4</Length><AccessMode>RO</AccessMode>"
         "<pPort>Device</pPort><Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess></IntReg>\n"
         "    <Enumeration Name=\"SensorType\"><EnumEntry Name=\"GlobalShutterCMOS\"><Value>0</Value></EnumEntry>"
         "<Value>0</Value></Enumeration>\n"
         "    <Enumeration Name=\"PixelFormat\"><Address>0x108</Address><Length>4</Length>"
         "<EnumEntry Name=\"Mono8\"><Value>0x01080001</Value></EnumEntry>"
         "<EnumEntry Name=\"Mono12\"><Value>0x01100005</Value></EnumEntry></Enumeration>\n"
         "    <Enumeration Name=\"ConnectionConfig\"><Address>0x10C</Address><Length>4</Length>"
         "<EnumEntry Name=\"CXP3_X1\"><Value>0x00010041</Value></EnumEntry>"
         "<EnumEntry Name=\"CXP12_X1\"><Value>0x00010058</Value></EnumEntry></Enumeration>\n"
         "    <Integer Name=\"Width\"><pValue>WidthReg</pValue></Integer>\n"
         "    <IntReg Name=\"WidthReg\"><Address>0x200</Address><Length>4</Length><AccessMode>RW</AccessMode>"
         "<pPort>Device</pPort><Sign>Unsigned</Sign><Endianess>LittleEndian</Endianess></IntReg>\n"
         "    <Integer Name=\"Height\"><Address>0x204</Address><Length>4</Length><Min>8</Min></Integer>\n"
         "    <Integer Name=\"OffsetX\"><Address>0x208</Address><Length>4</Length></Integer>\n"
         "    <Integer Name=\"OffsetY\"><Address>0x20C</Address><Length>4</Length></Integer>\n"
         "    <Integer Name=\"HorizontalMultiROINumber\"><Address>0x400</Address><Length>4</Length><Max>4</Max>"
         "</Integer>\n"
         "    <Integer Name=\"VerticalMultiROINumber\"><Address>0x404</Address><Length>4</Length><Max>4</Max>"
         "</Integer>\n"
         "    <Integer Name=\"HorizontalMultiROIOffset\"><Address>0x410</Address><Length>4</Length></Integer>\n"
         "    <Integer Name=\"HorizontalMultiROIWidth\"><Address>0x414</Address><Length>4</Length></Integer>\n"
         "    <Integer Name=\"VerticalMultiROIOffset\"><Address>0x418</Address><Length>4</Length></Integer>\n"
         "    <Integer Name=\"VerticalMultiROIHeight\"><Address>0x41C</Address><Length>4</Length></Integer>\n"
         "    <Integer Name=\"MultiROIInc\"><Value>0x10</Value></Integer>\n"
         "    <Float Name=\"PhysicalPixelWidth\"><Value>3.45</Value></Float>\n"
         "    <Float Name=\"PhysicalPixelHeight\"><Value>2.9</Value></Float>\n"
         "  </Category>\n"
         "  <Category Name=\"AcquisitionControl\">\n"
         "    <StringReg Name=\"DeviceID\"><Address>0x40</Address><Length>16</Length></StringReg>\n"
         "    <StringReg Name=\"HardwareVersion\"><Address>0x50</Address><Length>16</Length></StringReg>\n"
         "    <Command Name=\"AcquisitionStart\"><Address>0x300</Address><CommandValue>1</CommandValue></Command>\n"
         "    <Command Name=\"AcquisitionStop\"><Address>0x304</Address><CommandValue>1</CommandValue></Command>\n"
         "    <Command Name=\"SoftwareTrigger\"><Address>0x308</Address><CommandValue>0x5A</CommandValue></Command>\n"
         "    <Integer Name=\"BurstCounter\"><Address>0x30C</Address><Length>2</Length></Integer>\n"
         "    <Boolean Name=\"TriggerMode\"><Address>0x310</Address><Length>4</Length><OnValue>7</OnValue>"
         "<OffValue>6</OffValue></Boolean>\n"
         "    <Boolean Name=\"SoftwareTriggerAlwaysEnable\"><Address>0x314</Address><Length>4</Length></Boolean>\n"
         "    <Integer Name=\"ExposureTime\"><Address>0x320</Address><Length>4</Length><Min>10</Min>"
         "<Max>1000000</Max></Integer>\n"
         "    <Integer Name=\"ExposureTimeDef\"><Value>2000</Value></Integer>\n"
         "    <Integer Name=\"Gain\"><Address>0x324</Address><Length>2</Length><Endianess>BigEndian</Endianess>"
         "<Min>100</Min><Max>1600</Max></Integer>\n"
         "    <Enumeration Name=\"ConversionGain\"><Address>0x328</Address><Length>4</Length>"
         "<EnumEntry Name=\"LCG\"><Value>0x10</Value></EnumEntry>"
         "<EnumEntry Name=\"HCG\"><Value>0x11</Value></EnumEntry>"
         "<EnumEntry Name=\"HDR\"><Value>0x12</Value></EnumEntry></Enumeration>\n"
         "    <Integer Name=\"MaxFrameRate\"><Address>0x330</Address><Length>4</Length></Integer>\n"
         "    <Integer Name=\"MinFrameRate\"><Address>0x334</Address><Length>4</Length></Integer>\n"
         "    <Integer Name=\"AcquisitionFrameRate\"><Address>0x338</Address><Length>4</Length></Integer>\n"
         "  </Category>\n"
         "  <Port Name=\"Device\"/>\n"
         "</RegisterDescription>\n";
}

// The record of one announced buffer, whose address is the handle the client gets. The record
// belongs to its stream; the memory it points to stays the client's and is not freed here.
struct Buffer {
  void* memory;
  size_t size;
  void* user;
};

// Declared ahead because a stream and its device point at each other.
struct Device;
// A buffer goes from input, through the generator, to output, and leaves with EventGetData; it
// comes round again only when the client queues it anew. DevOpenDataStream creates the stream and
// CloseStreamLocked deletes it.
struct Stream {
  Device* device;
  // Owns the records; input and output merely borrow pointers from it, so a record has to live
  // until the generator has stopped.
  std::vector<Buffer*> announced;
  std::deque<Buffer*> input, output;
  bool eventRegistered = false;
  // The generator runs while this is true. It changes only under g_mutex, together with the start
  // or the end of the thread.
  bool acquiring = false;
  // Must be joined before the stream is deleted, since destroying a joinable std::thread ends the
  // process.
  std::thread generator;
};

// Lives in the fixed array g_devices, so its address serves as a lasting handle. Closing it keeps
// its registers: what one session wrote, the next one reads.
struct Device {
  uint32_t index;
  std::string id;
  std::vector<uint8_t> memory = std::vector<uint8_t>(kRegisterBytes);
  std::string url;
  bool open = false;
  // Null while no stream is open; a device has at most one.
  Stream* stream = nullptr;
};

// The one interface object. Further interfaces that vgsim_interfaces announces differ in their
// listed id but open this same object and share its registers.
struct Iface {
  std::string id = "sim-cxp-0";
  std::string type = "CXP";
  std::vector<uint8_t> memory = std::vector<uint8_t>(kIfaceBytes);
  std::string url;
};

// Guards all the state below and the streams' lists. It is let go during a wait, inside a hook and
// while a generator is joined, so state looked up before one of these may have changed after it.
std::mutex g_mutex;
// Shared by generators waiting for input and clients waiting for events, which is why it is
// signalled with notify_all: waking a single waiter could pick the wrong one.
std::condition_variable g_cv;
bool g_initialised = false;
uint32_t g_plugged = 0x3;  // bit per camera
uint32_t g_interfaces = 1;
Iface g_iface;
Device g_devices[kCameras];
// The streams now open. A handle is looked up here by its address before it is followed, so one
// that was closed is refused without touching freed memory.
std::set<Stream*> g_streams;
std::map<std::string, std::pair<int32_t, uint32_t>> g_fail;  // function -> error, successes before it
// Calls by function name, counted by Enter, the failing ones included.
std::map<std::string, uint64_t> g_calls;
std::deque<std::pair<void*, void*>> g_strays;  // made-up events: buffer handle, user pointer
// One count over both cameras, raised before use, so the first frame is number 1; starting again
// does not reset it.
uint64_t g_frames = 0;
// Nothing reads its value; its address is the handle TLOpen gives out.
int g_tl = 0;
// The test's function run inside calls of one producer function.
using Hook = void (*)(void* ctx, uint64_t value);
std::map<std::string, std::pair<Hook, void*>> g_hooks;

// Runs the hook of `function`, if any, with the producer's lock released, so
// that it may wait for the test while the other calls go on.
void RunHook(const char* function, uint64_t value, std::unique_lock<std::mutex>& lock) {
  // The hook is copied out of the map before the lock goes, because vgsim_hook may erase or
  // replace the entry while it runs. The caller must look up its handles again afterwards, or use
  // nothing of them.
  const auto it = g_hooks.find(function);
  if (it == g_hooks.end()) return;
  const std::pair<Hook, void*> hook = it->second;
  lock.unlock();
  hook.first(hook.second, value);
  lock.lock();
}

// Counts the call and says whether the test made it fail (the error, or 0).
int32_t Enter(const char* function) {
  ++g_calls[function];
  auto it = g_fail.find(function);
  if (it == g_fail.end()) return 0;
  // With 2 successes planned, the first two calls lower the count to 1 and 0 and succeed; the
  // third call and those after it fail until vgsim_fail clears the entry.
  if (it->second.second > 0) {
    --it->second.second;
    return 0;
  }
  return it->second.first;
}

// Puts the bytes into the description area and makes the URL that points to them. The area is
// cleared first, so a shorter description leaves no tail of the one before.
void SetDescription(Device& d, const std::string& name, const std::string& bytes) {
  std::memset(d.memory.data() + kDescriptionAt, 0, kRegisterBytes - kDescriptionAt);
  std::memcpy(d.memory.data() + kDescriptionAt, bytes.data(), std::min(bytes.size(), kRegisterBytes - kDescriptionAt));
  char url[160];
  // Address and length are written in hexadecimal without a prefix: 5000 bytes of sim_cam0.xml
  // give "local:sim_cam0.xml;10000;1388?SchemaVersion=1.1.0".
  std::snprintf(url, sizeof url, "local:%s;%llx;%zx?SchemaVersion=1.1.0", name.c_str(),
                static_cast<unsigned long long>(kDescriptionAt), bytes.size());
  d.url = url;
}

// Sets the cameras to their starting state. The index has to be set as well, since Plugged uses it
// to pick the camera's bit.
void ResetDevices() {
  for (uint32_t i = 0; i < kCameras; ++i) {
    Device& d = g_devices[i];
    d.index = i;
    d.id = "SimCam" + std::to_string(i);
    const std::string text = Description(i);
    const std::string model = ModelName(i);
    // Clears the registers alone; SetDescription clears the rest. The zeros also end the texts
    // copied below, which are stored without their closing null.
    std::fill(d.memory.begin(), d.memory.begin() + kDescriptionAt, 0);
    std::memcpy(d.memory.data() + kModelNameAt, model.data(), model.size());
    std::memcpy(d.memory.data() + kClsNameAt, model.data(), model.size());
    // The 4 is the register's length in Description, so these constants must stay 32 bits wide.
    std::memcpy(d.memory.data() + kSensorWidthAt, &kSensorWidth, 4);  // little-endian host
    std::memcpy(d.memory.data() + kSensorHeightAt, &kSensorHeight, 4);
    std::memcpy(d.memory.data() + kConnectionAt, &kCxp3X1, 4);
    std::memcpy(d.memory.data() + kMaxFrameRateAt, &kMaxFrameRate, 4);
    std::memcpy(d.memory.data() + kMinFrameRateAt, &kMinFrameRate, 4);
    const std::string serial = "SIMSN" + std::to_string(i);
    std::memcpy(d.memory.data() + kDeviceIdAt, serial.data(), serial.size());
    std::memcpy(d.memory.data() + kHardwareVersionAt, "HW-2.1", 6);
    if (i == 0)
      SetDescription(d, "sim_cam0.xml", text);
    else
      SetDescription(d, "sim_cam1.zip", vsim::gentl::StoredZip({{"sim_cam1.xml", text}}));
  }
}

void ResetInterface() {
  std::memcpy(g_iface.memory.data() + kIfaceDescriptionAt, kIfaceDescription, sizeof kIfaceDescription - 1);
  char url[96];
  std::snprintf(url, sizeof url, "local:iface.xml;%llx;%zx", static_cast<unsigned long long>(kIfaceDescriptionAt),
                sizeof kIfaceDescription - 1);
  g_iface.url = url;
}

// Its constructor fills the spaces before a client can call. Objects of one source file are
// constructed in the order they are defined, so g_init must stay below g_devices and g_iface.
struct Init {
  Init() {
    ResetDevices();
    ResetInterface();
  }
} g_init;

// The shift binds tighter than the mask: with g_plugged at 0x2, camera 0 gives 0 and camera 1
// gives 1.
bool Plugged(const Device& d) { return g_plugged >> d.index & 1; }

// Answers texts in the two calls GenTL clients make: a null buffer asks for the size, the second
// call fetches the text. Sizes count the closing null, so "SimCam0" needs 8.
int32_t CopyText(const std::string& text, void* buffer, size_t* size) {
  if (!size) return kInvalidParameter;
  if (!buffer) {
    *size = text.size() + 1;
    return kOk;
  }
  // The client's size is left as it was here; it learns the needed one by asking with a null
  // buffer.
  if (*size < text.size() + 1) return kBufferTooSmall;
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  *size = text.size() + 1;
  return kOk;
}

// Compares addresses and never follows the handle, so any pointer may be passed. A closed device
// counts as unknown; an unplugged one is still found.
Device* DeviceOf(void* handle) {
  for (Device& d : g_devices)
    if (&d == handle && d.open) return &d;
  return nullptr;
}

// A port is a device; the device handle and its remote port are the same here.
Device* PortOf(void* handle) { return DeviceOf(handle); }

// The register space behind a port: a camera's, or the interface's own.
std::vector<uint8_t>* SpaceOf(void* port) {
  // The interface has no open flag, so its space can be reached whether or not TLOpenInterface was
  // called.
  if (port == &g_iface) return &g_iface.memory;
  Device* d = PortOf(port);
  return d ? &d->memory : nullptr;
}

Stream* StreamOf(void* handle) {
  auto* s = static_cast<Stream*>(handle);
  return g_streams.count(s) ? s : nullptr;
}

// The stream's thread. It holds g_mutex except while waiting, and it has no pace of its own: three
// buffers queued before the start become three frames at once, then it sleeps until another is
// queued.
void Generate(Stream* s) {
  std::unique_lock<std::mutex> lock(g_mutex);
  while (s->acquiring) {
    if (s->input.empty()) {
      // The wait also ends when acquiring goes false; without that, StopLocked would join a thread
      // that sleeps for good when no buffer is queued.
      g_cv.wait(lock, [s] { return !s->acquiring || !s->input.empty(); });
      continue;
    }
    Buffer* b = s->input.front();
    s->input.pop_front();
    const uint64_t frame = ++g_frames;
    // The frame number goes into the first 8 bytes, where EventGetData reads it back for the hook.
    // A smaller buffer is reported without being written.
    if (b->size >= sizeof frame) std::memcpy(b->memory, &frame, sizeof frame);
    s->output.push_back(b);
    g_cv.notify_all();
  }
}

// Ends the generator; a stream that is not acquiring is left as it is. Buffers stay in their
// lists, so filled ones can still be fetched and unfilled ones wait for the next start.
void StopLocked(Stream* s, std::unique_lock<std::mutex>& lock) {
  if (!s->acquiring) return;
  s->acquiring = false;
  g_cv.notify_all();
  // The generator needs the mutex to wake, see the flag and return; joining it with the lock held
  // would never end.
  lock.unlock();
  s->generator.join();
  lock.lock();
}

// The order matters: the generator stops before the records it uses are deleted, and the stream
// leaves g_streams before the notify, so a waiting EventGetData finds its handle gone.
void CloseStreamLocked(Stream* s, std::unique_lock<std::mutex>& lock) {
  StopLocked(s, lock);
  for (Buffer* b : s->announced) delete b;
  s->device->stream = nullptr;
  g_streams.erase(s);
  delete s;
  g_cv.notify_all();
}

}  // namespace

GC_API GCInitLib() {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (int32_t e = Enter("GCInitLib")) return e;
  // A flag and not a count: one GCCloseLib undoes any number of calls.
  g_initialised = true;
  return kOk;
}
GC_API GCCloseLib() {
  std::lock_guard<std::mutex> lock(g_mutex);
  // The closing functions ignore what Enter returns: they are counted, but a failure planned for
  // them has no effect.
  Enter("GCCloseLib");
  g_initialised = false;
  return kOk;
}
GC_API TLOpen(void** tl) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (int32_t e = Enter("TLOpen")) return e;
  // A planned failure comes before this check, so a test gets its own error even when the library
  // was not initialised.
  if (!g_initialised) return kNotInit;
  *tl = &g_tl;
  return kOk;
}
GC_API TLClose(void*) {
  std::lock_guard<std::mutex> lock(g_mutex);
  Enter("TLClose");
  return kOk;
}
GC_API TLUpdateInterfaceList(void*, uint8_t* changed, uint64_t) {
  std::lock_guard<std::mutex> lock(g_mutex);
  // No change is ever reported; a new vgsim_plug mask shows in the device count and ids without an
  // update call.
  if (changed) *changed = 0;
  return Enter("TLUpdateInterfaceList");
}
GC_API TLGetNumInterfaces(void*, uint32_t* n) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (int32_t e = Enter("TLGetNumInterfaces")) return e;
  *n = g_interfaces;
  return kOk;
}
GC_API TLGetInterfaceID(void*, uint32_t index, char* id, size_t* size) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (int32_t e = Enter("TLGetInterfaceID")) return e;
  if (index >= g_interfaces) return kInvalidIndex;
  // Index 0 gives "sim-cxp-0", index 1 "sim-cxp-0-1".
  return CopyText(index == 0 ? g_iface.id : g_iface.id + "-" + std::to_string(index), id, size);
}
GC_API TLGetInterfaceInfo(void*, const char*, int32_t cmd, int32_t* type, void* buffer, size_t* size) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (int32_t e = Enter("TLGetInterfaceInfo")) return e;
  // Command 2 asks for the interface's transport type, the one property answered; type 1 says that
  // the answer is a string.
  if (cmd != 2) return kInvalidParameter;
  if (type) *type = 1;
  return CopyText(g_iface.type, buffer, size);
}
GC_API TLOpenInterface(void*, const char* id, void** iface) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (int32_t e = Enter("TLOpenInterface")) return e;
  // Only the beginning is compared, so the suffixed ids of further interfaces are accepted too.
  if (!id || std::strncmp(id, g_iface.id.c_str(), g_iface.id.size()) != 0) return kInvalidId;
  *iface = &g_iface;
  return kOk;
}
GC_API IFClose(void*) {
  std::lock_guard<std::mutex> lock(g_mutex);
  Enter("IFClose");
  return kOk;
}
GC_API IFUpdateDeviceList(void*, uint8_t* changed, uint64_t) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (changed) *changed = 0;
  return Enter("IFUpdateDeviceList");
}
GC_API IFGetNumDevices(void*, uint32_t* n) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (int32_t e = Enter("IFGetNumDevices")) return e;
  *n = 0;
  for (const Device& d : g_devices) *n += Plugged(d);
  return kOk;
}
GC_API IFGetDeviceID(void*, uint32_t index, char* id, size_t* size) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (int32_t e = Enter("IFGetDeviceID")) return e;
  // The index counts plugged cameras only, as it is lowered just for those: with mask 0x2, index 0
  // gives camera 1.
  for (const Device& d : g_devices)
    if (Plugged(d) && index-- == 0) return CopyText(d.id, id, size);
  return kInvalidIndex;
}
GC_API IFOpenDevice(void*, const char* id, int32_t, void** device) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (int32_t e = Enter("IFOpenDevice")) return e;
  for (Device& d : g_devices) {
    // An unplugged camera is answered like an unknown id.
    if (!Plugged(d) || !id || d.id != id) continue;
    if (d.open) return kResourceInUse;
    d.open = true;
    *device = &d;
    return kOk;
  }
  return kInvalidId;
}
GC_API DevGetPort(void* device, void** port) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (int32_t e = Enter("DevGetPort")) return e;
  Device* d = DeviceOf(device);
  if (!d) return kInvalidHandle;
  *port = d;
  return kOk;
}
GC_API DevClose(void* device) {
  std::unique_lock<std::mutex> lock(g_mutex);
  Enter("DevClose");
  Device* d = DeviceOf(device);
  if (!d) return kInvalidHandle;
  // The stream goes first, while the device it points back to is still open; this may release the
  // lock to join the generator.
  if (d->stream) CloseStreamLocked(d->stream, lock);
  d->open = false;
  return kOk;
}
GC_API GCGetPortURLInfo(void* port, uint32_t index, int32_t cmd, int32_t* type, void* buffer, size_t* size) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (int32_t e = Enter("GCGetPortURLInfo")) return e;
  Device* d = PortOf(port);
  if (!d && port != &g_iface) return kInvalidHandle;
  if (index != 0 || cmd != 0) return kInvalidParameter;
  if (type) *type = 1;
  return CopyText(d ? d->url : g_iface.url, buffer, size);
}
GC_API GCReadPort(void* port, uint64_t address, void* buffer, size_t* size) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (int32_t e = Enter("GCReadPort")) return e;
  std::vector<uint8_t>* space = SpaceOf(port);
  if (!space) return kInvalidHandle;
  // Subtracting avoids the wrap that address plus size could have. A read of 4 bytes at 0x1FFFC
  // just fits in a camera's space, 5 do not.
  if (!size || address > space->size() || *size > space->size() - address) return kInvalidAddress;
  std::memcpy(buffer, space->data() + address, *size);
  return kOk;
}
GC_API GCWritePort(void* port, uint64_t address, const void* buffer, size_t* size) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (int32_t e = Enter("GCWritePort")) return e;
  std::vector<uint8_t>* space = SpaceOf(port);
  if (!space) return kInvalidHandle;
  // The descriptions are read-only.
  const uint64_t writable = space == &g_iface.memory ? kIfaceDescriptionAt : kDescriptionAt;
  // For a camera, 4 bytes at 0xFFFC are accepted and 8 are refused, as they would run into the
  // description. A write just stores bytes: a command register starts nothing.
  if (!size || address > writable || *size > writable - address) return kInvalidAddress;
  std::memcpy(space->data() + address, buffer, *size);
  return kOk;
}
GC_API DevGetDataStreamID(void* device, uint32_t index, char* id, size_t* size) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (int32_t e = Enter("DevGetDataStreamID")) return e;
  if (!DeviceOf(device)) return kInvalidHandle;
  if (index != 0) return kInvalidIndex;
  return CopyText("Stream0", id, size);
}
GC_API DevOpenDataStream(void* device, const char* id, void** stream) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (int32_t e = Enter("DevOpenDataStream")) return e;
  Device* d = DeviceOf(device);
  if (!d) return kInvalidHandle;
  if (!id || std::strcmp(id, "Stream0") != 0) return kInvalidId;
  if (d->stream) return kResourceInUse;
  d->stream = new Stream{d, {}, {}, {}, false, false, {}};
  // From here on StreamOf accepts the handle.
  g_streams.insert(d->stream);
  *stream = d->stream;
  return kOk;
}
GC_API GCRegisterEvent(void* source, int32_t type, void** event) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (int32_t e = Enter("GCRegisterEvent")) return e;
  Stream* s = StreamOf(source);
  if (!s || type != 1) return kInvalidParameter;
  // The event handle is the stream itself, so closing the stream ends the event as well.
  s->eventRegistered = true;
  *event = s;
  return kOk;
}
GC_API GCUnregisterEvent(void* source, int32_t) {
  std::lock_guard<std::mutex> lock(g_mutex);
  Enter("GCUnregisterEvent");
  if (Stream* s = StreamOf(source)) s->eventRegistered = false;
  g_cv.notify_all();
  return kOk;
}
GC_API DSAnnounceBuffer(void* stream, void* memory, size_t size, void* user, void** buffer) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (int32_t e = Enter("DSAnnounceBuffer")) return e;
  Stream* s = StreamOf(stream);
  if (!s) return kInvalidHandle;
  if (!memory || !size) return kInvalidParameter;
  s->announced.push_back(new Buffer{memory, size, user});
  *buffer = s->announced.back();
  return kOk;
}
GC_API DSQueueBuffer(void* stream, void* buffer) {
  std::unique_lock<std::mutex> lock(g_mutex);
  if (int32_t e = Enter("DSQueueBuffer")) return e;
  // The hook comes before the stream is looked up, so a stream closed while it ran is refused
  // below.
  RunHook("DSQueueBuffer", 0, lock);
  Stream* s = StreamOf(stream);
  if (!s) return kInvalidHandle;
  // The handle is matched against this stream's own records, so a buffer announced on another
  // stream is refused.
  for (Buffer* b : s->announced)
    if (b == buffer) {
      s->input.push_back(b);
      g_cv.notify_all();
      return kOk;
    }
  return kInvalidHandle;
}
GC_API DSStartAcquisition(void* stream, int32_t, uint64_t) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (int32_t e = Enter("DSStartAcquisition")) return e;
  Stream* s = StreamOf(stream);
  if (!s) return kInvalidHandle;
  if (s->acquiring) return kResourceInUse;
  // Set before the lock is released, as the new thread leaves at once if it finds the flag false.
  s->acquiring = true;
  s->generator = std::thread(Generate, s);
  return kOk;
}
GC_API DSStopAcquisition(void* stream, int32_t) {
  std::unique_lock<std::mutex> lock(g_mutex);
  Enter("DSStopAcquisition");
  Stream* s = StreamOf(stream);
  if (!s) return kInvalidHandle;
  StopLocked(s, lock);
  return kOk;
}
GC_API DSClose(void* stream) {
  std::unique_lock<std::mutex> lock(g_mutex);
  Enter("DSClose");
  Stream* s = StreamOf(stream);
  if (!s) return kInvalidHandle;
  CloseStreamLocked(s, lock);
  return kOk;
}
GC_API EventGetData(void* event, void* buffer, size_t* size, uint64_t timeoutMs) {
  std::unique_lock<std::mutex> lock(g_mutex);
  if (int32_t e = Enter("EventGetData")) return e;
  Stream* s = StreamOf(event);
  if (!s || !s->eventRegistered) return kInvalidHandle;
  if (!size || *size < 2 * sizeof(void*)) return kBufferTooSmall;
  // The stream is checked first because it may be deleted during the wait; only then may s be
  // followed. Made-up events are not part of the condition: they are delivered once a filled
  // buffer is there.
  const auto ready = [&] { return !StreamOf(event) || !Plugged(*s->device) || !s->output.empty(); };
  if (!g_cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready)) return kTimeout;
  // The wait ends for three reasons, told apart in this order: a closed stream, an unplugged
  // camera, which hides buffers already filled, and a buffer to report.
  if (!StreamOf(event)) return kInvalidHandle;
  if (!Plugged(*s->device)) return kIo;
  void* data[2] = {};
  if (!g_strays.empty()) {
    // Reported ahead of the filled buffer, which stays for the next call.
    data[0] = g_strays.front().first;
    data[1] = g_strays.front().second;
    g_strays.pop_front();
  } else {
    Buffer* b = s->output.front();
    s->output.pop_front();
    data[0] = b;
    data[1] = b->user;
    // Stays 0 for a buffer too small to hold a frame number.
    uint64_t frame = 0;
    if (b->size >= sizeof frame) std::memcpy(&frame, b->memory, sizeof frame);
    // Inside the hand-over: the buffer is taken, its event not yet returned.
    // The stream may close meanwhile; nothing of it is read afterwards.
    RunHook("EventGetData", frame, lock);
  }
  // Only local copies are used after the hook: the buffer handle, then the user pointer.
  std::memcpy(buffer, data, sizeof data);
  *size = sizeof data;
  return kOk;
}

// ---------------------------------------------------------------------------
// What tests steer.

SIM_API void vgsim_plug(uint32_t mask) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_plugged = mask;
  // Wakes clients waiting for an event, so that those of an unplugged camera return kIo at once
  // instead of at their timeout.
  g_cv.notify_all();
}
SIM_API void vgsim_interfaces(uint32_t count, const char* type) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_interfaces = count;
  if (type) g_iface.type = type;
}
// Camera `camera` gives this URL, and these bytes lie at `address` in its space.
SIM_API void vgsim_describe(uint32_t camera, const char* url, uint64_t address, const void* bytes, size_t size) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (camera >= kCameras) return;
  Device& d = g_devices[camera];
  // Unlike GCWritePort this may overwrite the description. Bytes that do not fit are dropped
  // whole, while the URL is still taken.
  if (bytes && address <= kRegisterBytes && size <= kRegisterBytes - address)
    std::memcpy(d.memory.data() + address, bytes, size);
  if (url) d.url = url;
}
SIM_API void vgsim_rename(uint32_t camera, const char* id) {
  std::lock_guard<std::mutex> lock(g_mutex);
  // A device already open keeps working, since its handle is its address and not its id.
  if (camera < kCameras && id) g_devices[camera].id = id;
}
// A new-buffer event with this buffer handle and user pointer, whatever was
// announced, reported ahead of the next filled buffer; one per call, in
// call order.
SIM_API void vgsim_stray(void* handle, void* user) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_strays.emplace_back(handle, user);
}
// `function` fails with `error` after `successes` more successful calls; error 0 clears.
SIM_API void vgsim_fail(const char* function, int32_t error, uint32_t successes) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (error == 0)
    g_fail.erase(function);
  else
    g_fail[function] = {error, successes};
}
// `hook` (null: none) runs inside every call of `function` on the caller's
// thread, without the producer's lock: "DSQueueBuffer" (value 0), and
// "EventGetData" handing over a filled buffer (value: its frame number),
// after the buffer was taken and before its event is returned.
SIM_API void vgsim_hook(const char* function, void (*hook)(void* ctx, uint64_t value), void* ctx) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (hook)
    g_hooks[function] = {hook, ctx};
  else
    g_hooks.erase(function);
}
SIM_API uint64_t vgsim_calls(const char* function) {
  std::lock_guard<std::mutex> lock(g_mutex);
  auto it = g_calls.find(function);
  // Looked up with find, so asking about a function never called adds no entry.
  return it == g_calls.end() ? 0 : it->second;
}
// The 32-bit register at `address` of camera `camera`, or of the interface
// for the camera number 2.
SIM_API uint32_t vgsim_peek(uint32_t camera, uint64_t address) {
  std::lock_guard<std::mutex> lock(g_mutex);
  const std::vector<uint8_t>& space = camera < kCameras ? g_devices[camera].memory : g_iface.memory;
  uint32_t value = 0;
  // Both spaces are larger than 4 bytes, so the subtraction cannot wrap; an address past the last
  // whole register reads as 0.
  if (address <= space.size() - 4) std::memcpy(&value, space.data() + address, 4);
  return value;
}
SIM_API uint32_t vgsim_open_devices() {
  std::lock_guard<std::mutex> lock(g_mutex);
  uint32_t n = 0;
  // Counts open devices whether plugged or not, so a test can tell that a client closed a camera
  // it lost.
  for (const Device& d : g_devices) n += d.open;
  return n;
}
SIM_API uint32_t vgsim_open_streams() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return static_cast<uint32_t>(g_streams.size());
}
SIM_API uint64_t vgsim_frames() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_frames;
}
