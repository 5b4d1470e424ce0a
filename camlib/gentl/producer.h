// The GenTL consumer's producer side: finding producer files, loading and
// binding them, opening their interfaces, and the manager thread that polls
// every producer's device lists. One CtiModule per loaded producer, one
// CtiInterface per opened interface, one CtiMngr per process.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

#include "gentl/gentl_api.h"
#include "host/types.h"

namespace vantrel::gentl {

// The library's HRESULT for a GenTL result.
HRESULT gentl_hr(GC_ERROR error);

// The entry points of one producer, bound by name in this order.
// clang-format off
#define VANTREL_GENTL_FUNCTIONS(X)                                                                        \
  X(GCInitLib) X(GCCloseLib) X(GCReadPort) X(GCWritePort) X(GCRegisterEvent) X(GCUnregisterEvent)         \
  X(EventGetData) X(TLOpen) X(TLClose) X(TLGetNumInterfaces) X(TLGetInterfaceID) X(TLGetInterfaceInfo)    \
  X(TLOpenInterface) X(TLUpdateInterfaceList) X(IFClose) X(IFGetNumDevices) X(IFGetDeviceID)              \
  X(IFUpdateDeviceList) X(IFOpenDevice) X(DevGetPort) X(DevGetDataStreamID) X(DevOpenDataStream)          \
  X(DevClose) X(DSAnnounceBuffer) X(DSStartAcquisition) X(DSStopAcquisition) X(DSClose) X(DSQueueBuffer)  \
  X(GCGetPortURLInfo)
// clang-format on

struct CtiApi {
#define VANTREL_GENTL_MEMBER(name) P##name name = nullptr;
  VANTREL_GENTL_FUNCTIONS(VANTREL_GENTL_MEMBER)
#undef VANTREL_GENTL_MEMBER
};
// Binds `api` from the loaded library `lib` in table order; false at the
// first missing name (the names before it stay bound).
bool BindApi(void* lib, CtiApi& api);

// Producers whose failed start-up or shutdown leaves them loaded and open,
// and those whose interfaces or grabbers need extra steps; by file name.
struct Quirks {
  bool activesilicon = false;
  bool itk = false;
  bool cl = false;
  bool coaxlink = false;
  bool keepsOpen() const { return activesilicon || itk || coaxlink; }
};
Quirks QuirksOf(const std::string& path);

// The producer files: the caller's list (entries up to the first empty one),
// else the known file names in each folder of GENICAM_GENTL64_PATH.
std::vector<std::string> ProducerPaths(const std::vector<std::string>* callerList);
// The caller's list as the export passes it: texts one after another, each
// ended by a zero, the list ended by an empty text. Null: no list.
std::vector<std::string> SplitPathList(const char16_t* paths);
// The folders of a search-path variable's value (';' or ':' separated).
std::vector<std::string> SearchFolders(const std::string& value);
// The known producer files of one folder, in probe order.
std::vector<std::string> KnownProducersIn(const std::string& folder);

// Loads a producer file only when nobody but its owner (this user or root)
// can change it: a world-writable file or one of another owner is refused
// with a trace. The library handle, or null.
void* LoadProducer(const std::string& path);
// Why a producer file is refused; null when it may be loaded.
const char* ProducerRefusal(uid_t owner, mode_t mode, uid_t self);

// Writes the Camera Link protocol line into GENICAM_CLPROTOCOL's folder when
// its map file is missing or empty.
void WriteClProtocolMap();

// A counting semaphore on one atomic counter: a device-list update or an
// open camera holds its interface's unit.
class ScanSem {
 public:
  bool tryTake();
  // Waits up to `ms` for a unit, spinning, then sleeping in 1 ms steps.
  bool take(uint32_t ms);
  void give() { count_.fetch_add(1); }
  uint32_t count() const { return count_.load(); }

 private:
  std::atomic<uint32_t> count_{1};
};

struct CtiInterface {
  IF_HANDLE handle = nullptr;
  std::string id;
  std::string tlType;  // "CL", "CXP", ...
  ScanSem scan_sem;
};

class CtiCamBase;
class CtiCam;

class CtiModule : public std::enable_shared_from_this<CtiModule> {
 public:
  CtiModule(uint32_t index, std::string path, void* lib, const CtiApi& api, TL_HANDLE tl,
            std::vector<std::shared_ptr<CtiInterface>> interfaces);
  ~CtiModule();
  CtiModule(const CtiModule&) = delete;
  CtiModule& operator=(const CtiModule&) = delete;

  // One poll of every interface; true when the device list changed.
  bool loopiface();

  // Device map (enumeration.cpp).
  bool newcam(const std::shared_ptr<CtiInterface>& iface, const std::string& deviceId, uint32_t g);
  void enumerate(std::vector<NxCamDevice>& list) const;
  std::shared_ptr<CtiCam> find(const std::string& cameraId) const;
  void release(const std::string& cameraId);
  size_t mapSize() const;

  uint32_t index() const { return index_; }
  const std::string& path() const { return path_; }
  // The folder the producer file lies in: where its "file:" descriptions may be.
  std::string folder() const;
  const Quirks& quirks() const { return quirks_; }
  const CtiApi& api() const { return api_; }
  const std::vector<std::shared_ptr<CtiInterface>>& interfaces() const { return interfaces_; }
  uint32_t generation() const { return generation_.load(); }

 private:
  void markSeen(const CtiInterface& iface, uint32_t g);
  bool updateInterface(const std::shared_ptr<CtiInterface>& iface, uint32_t g);
  bool sweep(uint32_t g);

  const uint32_t index_;
  const std::string path_;
  const Quirks quirks_;
  void* lib_;
  const CtiApi api_;
  TL_HANDLE tl_;
  const std::vector<std::shared_ptr<CtiInterface>> interfaces_;
  std::atomic<uint32_t> generation_{0};
  mutable std::mutex mutex_;  // the device map
  std::map<std::string, std::shared_ptr<CtiCamBase>> devices_;
};

// Loads and starts one producer: bind, initialise, open the transport layer
// and every interface. Null (after the clean-up) when any step fails.
std::shared_ptr<CtiModule> StartProducer(const std::string& path, uint32_t index);

class CtiMngr {
 public:
  using Hotplug = std::function<void()>;
  static constexpr uint32_t kPollMs = 3000;

  // pollMs: the wait between polls (tests pass a long one and poll themselves).
  CtiMngr(Hotplug hotplug, std::vector<std::string> paths, uint32_t pollMs = kPollMs);
  ~CtiMngr();
  CtiMngr(const CtiMngr&) = delete;
  CtiMngr& operator=(const CtiMngr&) = delete;

  // Waits until every producer was tried.
  void waitStarted();
  // The loaded producers so far, in load order (their index).
  std::vector<std::shared_ptr<CtiModule>> modules() const;
  // One poll of every producer; the hot-plug function once when any changed.
  void pollOnce();

 private:
  void loop();

  Hotplug hotplug_;
  const std::vector<std::string> paths_;
  const uint32_t pollMs_;
  mutable std::mutex modulesMutex_;
  std::vector<std::shared_ptr<CtiModule>> modules_;
  std::mutex pollMutex_;  // one poll at a time
  std::atomic<bool> running_{true};
  std::mutex mutex_;  // the poll wait and the start-up mark
  std::condition_variable cv_;
  bool started_ = false;
  std::thread thread_;
};

// The process's consumer. The first call starts it (0); every later call
// returns 1 and changes nothing.
HRESULT cticam_init(const std::vector<std::string>* paths, CtiMngr::Hotplug hotplug);
// The manager, or null when none exists.
std::shared_ptr<CtiMngr> cticam_manager();
// Library unload: stops the manager and closes the producers.
void cticam_fini();

}  // namespace vantrel::gentl
