// Producer start-up and shutdown, the per-producer poll of its interfaces,
// and the manager thread that runs both.
#include "gentl/producer.h"

#include <dlfcn.h>

#include <chrono>
#include <cstring>
#include <filesystem>

#include "base/hresult.h"
#include "base/never_destroyed.h"
#include "base/thread_guard.h"
#include "base/trace.h"
#include "gentl/camera_model.h"
#include "gentl/enumeration.h"
#include "gentl/grabber_steps.h"

namespace vantrel::gentl {

// Starts GenTL producers, polls their interfaces for devices and closes them again, under one
// process-wide manager. Its thread runs StartProducer() for the paths in turn, then polls:
// loopiface() marks the devices it finds with a new generation, sweep() erases those left with an
// older one, and a change calls the hot-plug function. Separate mutexes guard the module list, the
// poll and each device map, so reading the module list does not wait for a slow poll. gentl_hr()
// translates producer results for the host, passing zero and positive values through unchanged.
HRESULT gentl_hr(GC_ERROR error) {
  if (error >= 0) return error;
  switch (error) {
    case GC_ERR_BUSY:
    case GC_ERR_RESOURCE_IN_USE:
      return static_cast<HRESULT>(0x800700AAu);
    case GC_ERR_OUT_OF_MEMORY:
    case GC_ERR_RESOURCE_EXHAUSTED:
      return E_OUTOFMEMORY;
    case GC_ERR_INVALID_VALUE:
    case GC_ERR_INVALID_INDEX:
    case GC_ERR_BUFFER_TOO_SMALL:
    case GC_ERR_INVALID_ADDRESS:
    case GC_ERR_INVALID_BUFFER:
    case GC_ERR_INVALID_PARAMETER:
    case GC_ERR_INVALID_ID:
    case GC_ERR_INVALID_HANDLE:
      return E_INVALIDARG;
    case GC_ERR_NOT_AVAILABLE:
    case GC_ERR_NO_DATA:
      return E_PENDING;
    case GC_ERR_TIMEOUT:
      return RPC_E_TIMEOUT;
    case GC_ERR_IO:
      return E_DEVICE_GONE;
    case GC_ERR_ACCESS_DENIED:
      return E_ACCESSDENIED;
    case GC_ERR_NOT_IMPLEMENTED:
      return E_NOTIMPL;
    case GC_ERR_NOT_INITIALIZED:
      return E_UNEXPECTED;
    default:
      return E_FAIL;
  }
}

bool BindApi(void* lib, CtiApi& api) {
// For GCInitLib this casts dlsym(lib, "GCInitLib") to PGCInitLib and stores it in api.GCInitLib. A
// new table entry therefore needs a matching P type.
#define VANTREL_GENTL_BIND(name)                           \
  api.name = reinterpret_cast<P##name>(dlsym(lib, #name)); \
  if (!api.name) return false;
  VANTREL_GENTL_FUNCTIONS(VANTREL_GENTL_BIND)
#undef VANTREL_GENTL_BIND
  return true;
}

bool ScanSem::tryTake() {
  uint32_t n = count_.load();
  // A failed exchange reloads n, so zero is tested again before each try and the counter cannot
  // wrap below it. If two threads see 1, one stores 0; the other reloads 0 and gets false.
  while (n != 0)
    if (count_.compare_exchange_weak(n, n - 1)) return true;
  return false;
}

bool ScanSem::take(uint32_t ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (int spin = 0;; ++spin) {
    // Tried before the deadline is looked at, so a wait of 0 ms still makes one attempt.
    if (tryTake()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    if (spin < 64)
      std::this_thread::yield();
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

namespace {

// What a producer's start-up opened so far; released again when it fails.
struct Startup {
  void* lib = nullptr;
  CtiApi api;
  bool initialised = false;
  TL_HANDLE tl = nullptr;
  std::vector<std::shared_ptr<CtiInterface>> interfaces;

  // Closes in the reverse order of opening. The null tests matter because binding may have stopped
  // partway, leaving later entry points unset. Startup has no destructor, so each failure path
  // after the load has to call this itself.
  void cleanUp(const Quirks& q) {
    if (!q.keepsOpen()) {
      if (api.IFClose)
        for (const auto& i : interfaces) api.IFClose(i->handle);
      if (tl && api.TLClose) api.TLClose(tl);
      if (initialised && api.GCCloseLib) api.GCCloseLib();
      if (lib) dlclose(lib);
    }
    interfaces.clear();
  }
};

bool Fails(GC_ERROR err, const char* step) {
  // Stricter than gentl_hr(): a positive result counts as a failure here too.
  if (err == GC_ERR_SUCCESS) return false;
  LOG_ERROR("%s: %s, err = %d", "init", step, err);
  return true;
}

// One interface: its identifier, transport-layer type and handle.
std::shared_ptr<CtiInterface> OpenInterface(const CtiApi& api, TL_HANDLE tl, uint32_t index) {
  char id[1024] = {};
  size_t size = sizeof id;
  if (Fails(api.TLGetInterfaceID(tl, index, id, &size), "TLGetInterfaceID")) return nullptr;
  // Ends the text even if the producer filled all 1024 bytes.
  id[sizeof id - 1] = 0;
  char type[1024] = {};
  // The previous call may have overwritten size with the length it used, so the full capacity is
  // set again.
  size = sizeof type;
  INFO_DATATYPE dataType = INFO_DATATYPE_STRING;
  if (Fails(api.TLGetInterfaceInfo(tl, id, INTERFACE_INFO_TLTYPE, &dataType, type, &size), "TLGetInterfaceInfo"))
    return nullptr;
  type[sizeof type - 1] = 0;
  auto iface = std::make_shared<CtiInterface>();
  // Opening comes last, so a null return leaves no open interface handle behind.
  if (Fails(api.TLOpenInterface(tl, id, &iface->handle), "TLOpenInterface")) return nullptr;
  iface->id = id;
  iface->tlType = type;
  return iface;
}

bool OpenAll(Startup& s) {
  if (Fails(s.api.GCInitLib(), "GCInitLib")) return false;
  // Set straight after the call succeeds, so that cleanUp() pairs it with GCCloseLib() if a later
  // step fails.
  s.initialised = true;
  if (Fails(s.api.TLOpen(&s.tl), "TLOpen")) return false;
  if (Fails(s.api.TLUpdateInterfaceList(s.tl, nullptr, GENTL_INFINITE), "TLUpdateInterfaceList")) return false;
  uint32_t count = 0;
  if (Fails(s.api.TLGetNumInterfaces(s.tl, &count), "TLGetNumInterfaces")) return false;
  for (uint32_t i = 0; i < count; ++i) {
    auto iface = OpenInterface(s.api, s.tl, i);
    // One interface that cannot be opened fails the whole producer; those already in the list are
    // closed by cleanUp().
    if (!iface) return false;
    s.interfaces.push_back(std::move(iface));
  }
  // A producer without interfaces is treated as a failed start.
  return count != 0;
}

}  // namespace

std::shared_ptr<CtiModule> StartProducer(const std::string& path, uint32_t index) {
  const Quirks quirks = QuirksOf(path);
  Startup s;
  s.lib = LoadProducer(path);
  if (!s.lib) return nullptr;
  if (!BindApi(s.lib, s.api)) {
    LOG_ERROR("%s: load fun failed", "init");
    s.cleanUp(quirks);
    return nullptr;
  }
  if (!OpenAll(s)) {
    s.cleanUp(quirks);
    return nullptr;
  }
  LOG_DEBUG("%s: %s, %zu", "init", path.c_str(), s.interfaces.size());
  // The module takes over the library, the transport layer and the interfaces. Nothing is closed
  // when `s` goes out of scope, because cleanUp() is not called on this path.
  return std::make_shared<CtiModule>(index, path, s.lib, s.api, s.tl, std::move(s.interfaces));
}

// quirks_ is computed from path_, since the parameter has been moved from by then; path_ must stay
// declared before quirks_.
CtiModule::CtiModule(uint32_t index, std::string path, void* lib, const CtiApi& api, TL_HANDLE tl,
                     std::vector<std::shared_ptr<CtiInterface>> interfaces)
    : index_(index),
      path_(std::move(path)),
      quirks_(QuirksOf(path_)),
      lib_(lib),
      api_(api),
      tl_(tl),
      interfaces_(std::move(interfaces)) {
  LOG_DEBUG("%s", "CtiModule");
  if (quirks_.activesilicon)
    WriteClProtocolMap();
  else if (quirks_.cl)
    for (const auto& i : interfaces_) LinkConfigToGenCp(api_, i->handle, folder());
}

// Loaded producers stay loaded: threads of theirs may outlive the close.
CtiModule::~CtiModule() {
  LOG_DEBUG("%s", "~CtiModule");
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The device records go before the interfaces they belong to are closed.
    devices_.clear();
  }
  if (quirks_.keepsOpen()) return;
  for (const auto& i : interfaces_) api_.IFClose(i->handle);
  api_.TLClose(tl_);
  api_.GCCloseLib();
  (void)lib_;
}

std::string CtiModule::folder() const { return std::filesystem::path(path_).parent_path().string(); }

// Carries the devices of a skipped interface into generation g, so that sweep() does not take them
// for unplugged.
void CtiModule::markSeen(const CtiInterface& iface, uint32_t g) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& [id, entry] : devices_)
    if (entry->iface().get() == &iface) entry->generation.store(g);
}

// An early failure returns before any device is marked with g, so the sweep that follows drops the
// interface's devices with older marks.
bool CtiModule::updateInterface(const std::shared_ptr<CtiInterface>& iface, uint32_t g) {
  if (GC_ERROR err = api_.IFUpdateDeviceList(iface->handle, nullptr, GENTL_INFINITE)) {
    LOG_ERROR("%s: IFUpdateDeviceList, err = %d", "loopiface", err);
    return false;
  }
  uint32_t n = 0;
  if (GC_ERROR err = api_.IFGetNumDevices(iface->handle, &n)) {
    LOG_ERROR("%s: IFGetNumDevices, err = %d", "loopiface", err);
    return false;
  }
  bool changed = false;
  for (uint32_t i = 0; i < n; ++i) {
    char id[256] = {};
    size_t size = sizeof id;
    if (GC_ERROR err = api_.IFGetDeviceID(iface->handle, i, id, &size)) {
      LOG_ERROR("%s: IFGetDeviceID, err = %d", "loopiface", err);
      // An unreadable identifier costs only this device; the rest of the list is still visited.
      continue;
    }
    id[sizeof id - 1] = 0;
    if (newcam(iface, id, g)) changed = true;
  }
  return changed;
}

bool CtiModule::sweep(uint32_t g) {
  std::lock_guard<std::mutex> lock(mutex_);
  bool removed = false;
  for (auto it = devices_.begin(); it != devices_.end();) {
    // In poll 5, an entry last marked 4 is erased and one marked 5 stays.
    if (it->second->generation.load() < g) {
      it = devices_.erase(it);
      removed = true;
    } else {
      ++it;
    }
  }
  return removed;
}

bool CtiModule::loopiface() {
  // The first poll runs as generation 1. The new number is published only after all interfaces
  // were visited.
  const uint32_t g = generation_.load() + 1;
  bool changed = false;
  for (const auto& iface : interfaces_) {
    // Camera Link interfaces are listed once; one with an open camera is left as it is.
    if ((g > 1 && iface->tlType == "CL") || !iface->scan_sem.tryTake()) {
      // No unit is held on this path: either tryTake() failed or the test before it cut the
      // condition short. That is why give() is not called here.
      markSeen(*iface, g);
      continue;
    }
    if (updateInterface(iface, g)) changed = true;
    iface->scan_sem.give();
  }
  generation_.store(g);
  if (sweep(g)) changed = true;
  return changed;
}

CtiMngr::CtiMngr(Hotplug hotplug, std::vector<std::string> paths, uint32_t pollMs)
    : hotplug_(std::move(hotplug)), paths_(std::move(paths)), pollMs_(pollMs) {
  thread_ = std::thread([this] {
    // A fault ends the polling; a reader waiting for the start is let go.
    if (RunCatching("CtiMngr", [this] { loop(); })) return;
    std::lock_guard<std::mutex> lock(mutex_);
    started_ = true;
    cv_.notify_all();
  });
}

CtiMngr::~CtiMngr() {
  running_.store(false);
  {
    // The loop tests running_ under this mutex before it sleeps. Taking the mutex to notify means
    // the wake-up cannot fall between that test and the sleep.
    std::lock_guard<std::mutex> lock(mutex_);
    cv_.notify_all();
  }
  // Joined before the modules are released, so the manager's thread is no longer using them.
  if (thread_.joinable()) thread_.join();
  std::lock_guard<std::mutex> lock(modulesMutex_);
  modules_.clear();
}

void CtiMngr::waitStarted() {
  std::unique_lock<std::mutex> lock(mutex_);
  cv_.wait(lock, [this] { return started_; });
}

std::vector<std::shared_ptr<CtiModule>> CtiMngr::modules() const {
  std::lock_guard<std::mutex> lock(modulesMutex_);
  // Returns a copy, so callers can walk the modules without the lock, and each module stays alive
  // while a copy holds it.
  return modules_;
}

void CtiMngr::pollOnce() {
  bool changed = false;
  {
    std::lock_guard<std::mutex> poll(pollMutex_);
    for (const auto& m : modules())
      if (m->loopiface()) changed = true;
  }
  // Outside the poll's lock: a host that enumerates or polls from its
  // hot-plug function does not wait on itself.
  if (changed && hotplug_) hotplug_();
}

void CtiMngr::loop() {
  // The identifier carries the producer index in 8 bits.
  constexpr size_t kMaxProducers = 256;
  // Readers see each producer once it is started; none is held up meanwhile.
  uint32_t loaded = 0;
  for (const std::string& path : paths_) {
    if (loaded >= kMaxProducers) break;
    // The index counts started producers, not paths: if the second of three fails, the others get
    // 0 and 1.
    auto m = StartProducer(path, loaded);
    if (!m) continue;
    ++loaded;
    std::lock_guard<std::mutex> lock(modulesMutex_);
    modules_.push_back(std::move(m));
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    started_ = true;
    cv_.notify_all();
  }
  // Without a producer there is nothing to poll, so the thread ends here, after waiters were
  // released.
  if (modules().empty()) return;
  while (true) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // The predicate sends spurious wake-ups back to waiting; only the timeout or a shutdown ends
      // the wait. The first poll thus comes a full interval after start-up unless a shutdown cuts
      // it short.
      cv_.wait_for(lock, std::chrono::milliseconds(pollMs_), [this] { return !running_.load(); });
    }
    pollOnce();
    if (!running_.load()) break;
  }
}

namespace {
std::atomic<uint32_t> g_initCalls{0};

// The process's manager; the library's unload step releases it.
struct ManagerSlot {
  std::mutex lock;
  std::shared_ptr<CtiMngr> manager;
};
ManagerSlot& Slot() { return NeverDestroyed<ManagerSlot>(); }
}  // namespace

HRESULT cticam_init(const std::vector<std::string>* paths, CtiMngr::Hotplug hotplug) {
  // fetch_add returns the old count, so only the first caller sees 0. The count is not reset by
  // cticam_fini(), and a first call that finds no producers uses it up as well.
  if (g_initCalls.fetch_add(1) != 0) return 1;
  LOG_DEBUG("%s", "cticam_init");
  std::vector<std::string> list = ProducerPaths(paths);
  if (list.empty()) return S_OK;
  std::lock_guard<std::mutex> lock(Slot().lock);
  Slot().manager = std::make_shared<CtiMngr>(std::move(hotplug), std::move(list));
  return S_OK;
}

std::shared_ptr<CtiMngr> cticam_manager() {
  std::lock_guard<std::mutex> lock(Slot().lock);
  // The returned pointer shares ownership, so a caller still holding it delays the manager's
  // destruction past cticam_fini().
  return Slot().manager;
}

void cticam_fini() {
  std::shared_ptr<CtiMngr> manager;
  {
    std::lock_guard<std::mutex> lock(Slot().lock);
    // Moved out under the lock but destroyed after it. ~CtiMngr joins the poll thread, and a
    // hot-plug function there that calls cticam_manager() would deadlock if the lock were still
    // held.
    manager = std::move(Slot().manager);
  }
  if (manager) LOG_DEBUG("%s", "cticam_fini");
  manager.reset();  // the cameras' records go with their producers
  ReleaseRecordTexts();
}

}  // namespace vantrel::gentl
