// GMngr: the one GigE manager of a process. It owns the adapters and their
// broadcast sockets, the map of discovered cameras, the loop thread that
// serves every control socket of the process (discovery, commands,
// time-outs, keep-alives), and the notify thread that follows the machine's
// address changes. The entry points below are what the library's exports
// and the open path call.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "gige/adapter.h"
#include "gige/gcam.h"
#include "nerilux.h"

namespace vantrel::gige {

class GMngr : public GQueue {
 public:
  using Hotplug = std::function<void()>;

  explicit GMngr(Hotplug callback);
  ~GMngr() override;

  // Installs the host's callback when none is installed; false otherwise.
  bool setCallback(Hotplug callback);
  void hotplug();

  std::shared_ptr<GCam> find_sn(const std::string& text) const;
  std::shared_ptr<GCam> find_ip(const std::string& text) const;
  std::shared_ptr<GCam> find_name(const std::string& text) const;
  std::shared_ptr<GCam> find_sid(const std::string& sid) const;
  void enumerate(std::vector<NxCamDevice>& list) const;

  // An identity command (set MAC, set IP configuration) by broadcast on the
  // camera's adapter; waits for its answer. E_INVALIDARG when that adapter
  // is no longer listed.
  HRESULT put(const std::shared_ptr<GCmd>& cmd, const GAdapter& cameraAdapter);

  // One discovery reply (the bytes behind its 4-byte header), on the loop thread.
  void discovery(const uint8_t* data, size_t length, const GAdapter& adapter, uint32_t sender);

 private:
  void loop();
  void initloop();
  void pass(std::vector<int>& socks, std::vector<bool>& readable, uint32_t& lastRound);
  void readAdapter(size_t index);
  void readCamera(const std::shared_ptr<GCam>& cam);
  void dropGone();
  void discoveryRound();
  void nextIdentity();
  void reqIdentity();
  void timeoutIdentity();
  void notifyloop();
  void notifyproc();
  void cleanadapter(bool retry);
  void release();
  std::shared_ptr<GCam> find(const std::function<bool(const GCam&)>& match) const;
  // Room for one more camera of this peer.
  bool admissible(const std::string& peer) const;
  std::vector<std::shared_ptr<GCam>> cameras() const;

  Hotplug callback_;
  bool hasCallback_ = false;
  std::atomic<bool> running_{true};
  mutable std::mutex mutex_;  // camera map, adapter list, callback
  std::shared_ptr<LoopShared> shared_;
  std::vector<GAdapter> adapters_;
  std::map<std::string, std::shared_ptr<GCam>> cams_;
  std::atomic<uint32_t> notify_{0};
  host::WakePipe stopNotify_;
  std::thread loopThread_;
  std::thread notifyThread_;
};

// Starts the transport on the first call (0, or the start's failure); a
// later call installs `callback` when the manager runs without one and the
// callback is not empty (0), else answers 1.
int32_t gige_init(GMngr::Hotplug callback);
// The identity of a camera, as the identity exports write and read it:
// kind "ip" (a 49-byte record: mode byte, then three 16-byte slots, each
// starting with an IPv4 value in host order: address, mask, gateway) or
// "mac" (6 bytes). Write: its HRESULT; read: the bytes written (49 or 6) or
// an HRESULT. E_INVALIDARG for an unknown camera or kind or a wrong length.
HRESULT gige_write_id(const std::string& id, const char* kind, uint32_t length, const void* record);
HRESULT gige_read_id(const std::string& id, const char* kind, uint32_t length, void* buffer);
// Destroys the manager (library unload).
void gige_fini();
// Appends the record of every camera in the map, in sid order.
void gige_enum(std::vector<NxCamDevice>& list);
// The camera's address text into `text` (64 bytes); E_UNEXPECTED before
// the transport starts, E_INVALIDARG for an unknown identifier.
HRESULT gige_ip(const char16_t* id, char (&text)[64]);
// The camera an identifier names ("~sid", "ip:", "sn:", "name:", "mac:"
// and any text of four or more characters by the serial number behind its
// first four), or empty.
std::shared_ptr<GCam> gige_lookup(const std::string& id);

}  // namespace vantrel::gige
