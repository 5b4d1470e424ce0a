/*
 * Finds GigE cameras by broadcast on the machine's adapters and keeps the process's map of them. A
 * loop thread waits on the sockets, moves commands along, turns discovery replies into GCam
 * objects and drops those that time out. A notify thread watches for address changes and raises
 * notify_, which the loop answers with a rescan. Adapters are added and removed on the loop thread
 * under mutex_, so that thread may walk the list unlocked while others must lock. The free
 * functions reach the manager through a locked slot that gige_init fills and gige_fini empties.
 */
#include "gige/manager.h"

#include <chrono>
#include <cstring>
#include <exception>
#include <new>

#include "base/dllcfg.h"
#include "base/model_flags.h"
#include "base/never_destroyed.h"
#include "base/thread_guard.h"
#include "base/trace.h"
#include "gige/validate.h"
#include "host/clock.h"
#include "host/wtext.h"

namespace vantrel::gige {
namespace {

constexpr size_t kMaxSockets = 64;
// The longest a pass waits for traffic, which also sets how promptly time-outs are noticed on a
// silent network.
constexpr uint32_t kLoopMs = 5;
constexpr uint32_t kRoundMs = 1000;
constexpr uint32_t kNotifyPollMs = 100;
// Every camera holds two sockets: a peer may not take more than a few, and
// all cameras together no more than the loop watches.
constexpr size_t kCamerasPerPeer = 4;
constexpr size_t kMaxCameras = 60;
// The session counter shared by every process of this user.
constexpr const char* kSessionObject = "vantrel-gige-7c494dbc-b9b8-4e42-89ed-157256c67516";

// Zero until the first gige_init. It is not cleared by a failed start or by gige_fini, so neither
// is followed by a second start.
std::atomic<uint64_t> g_start{0};

// The process's manager; the library's unload step releases it.
struct ManagerSlot {
  std::mutex lock;
  std::shared_ptr<GMngr> manager;
};
ManagerSlot& Slot() { return NeverDestroyed<ManagerSlot>(); }

// Returns a counted reference, so a manager in use outlives a gige_fini on another thread; its
// destructor then runs where the last reference is dropped.
std::shared_ptr<GMngr> Manager() {
  std::lock_guard<std::mutex> lock(Slot().lock);
  return Slot().manager;
}

// 2500 gives "2.5G", 100 gives "100M", and zero or a negative speed gives an empty text.
std::string SpeedText(int32_t speed) {
  char text[32] = "";
  if (speed >= 1000)
    std::snprintf(text, sizeof(text), "%.1fG", speed / 1000.0);
  else if (speed > 0)
    std::snprintf(text, sizeof(text), "%dM", speed);
  return text;
}

void TraceAdapter(const char* tag, const GAdapter& a) {
  LOG_DEBUG("%s: %s, mtu = %d, speed = %s, ifindex = %d, desc = %s", tag, a.addrText.c_str(), static_cast<int>(a.mtu),
            SpeedText(a.speed).c_str(), static_cast<int>(a.ifindex), a.description.c_str());
}

// Searching backwards from position 0 can match at the start alone, so the rest of the text is not
// scanned.
bool Starts(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

GMngr::GMngr(Hotplug callback) : shared_(std::make_shared<LoopShared>()) {
  callback_ = std::move(callback);
  hasCallback_ = static_cast<bool>(callback_);
  shared_->wake.Open();
  stopNotify_.Open();
  std::string error;
  // A session counter that can't be opened is logged and the manager carries on.
  if (!shared_->sessions.Open(kSessionObject, &error)) LOG_ERROR("%s: shm exception, %s", "GMngr", error.c_str());
  LOG_DEBUG("%s: ok, sid = %u", "GMngr", shared_->sessions.Load());
  // The hook captures a bare this, which is why the destructor clears it first.
  shared_->SetIdentity([this](const std::shared_ptr<GCmd>& cmd, const GAdapter& a) { return put(cmd, a); });
  // Started last, because the new thread uses the pipes, the shared state and the callback at
  // once.
  loopThread_ = std::thread([this] { RunCatching("loop", [this] { loop(); }); });
}

GMngr::~GMngr() {
  LOG_DEBUG("%s: <--", "~GMngr");
  shared_->SetIdentity(nullptr);
  running_ = false;
  shared_->wake.Wake();
  // The loop must be joined before notifyThread_ is looked at: initloop assigns that member on the
  // loop thread, and testing it earlier could miss a thread about to start.
  if (loopThread_.joinable()) loopThread_.join();
  stopNotify_.Wake();
  if (notifyThread_.joinable()) notifyThread_.join();
  std::map<std::string, std::shared_ptr<GCam>> cams;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Swapped out under the lock but released after it, so no camera is destroyed here while
    // mutex_ is held.
    cams.swap(cams_);
  }
  cams.clear();
  for (GAdapter& a : adapters_) host::CloseSocket(a.sendSock);
  stopNotify_.Close();
  LOG_DEBUG("%s: -->", "~GMngr");
}

// The first callback stays for the manager's lifetime; a second one or an empty one is refused.
bool GMngr::setCallback(Hotplug callback) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (hasCallback_ || !callback) return false;
  callback_ = std::move(callback);
  hasCallback_ = true;
  return true;
}

void GMngr::hotplug() {
  Hotplug cb;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!hasCallback_) return;
    cb = callback_;
  }
  cb();  // outside the lock: a callback that enumerates does not wait on itself
}

// The match runs with mutex_ held, and the mutex is not recursive, so it must not call back into
// the manager. When several cameras match, the lowest sid wins.
std::shared_ptr<GCam> GMngr::find(const std::function<bool(const GCam&)>& match) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& [sid, cam] : cams_)
    if (match(*cam)) return cam;
  return nullptr;
}

std::shared_ptr<GCam> GMngr::find_sn(const std::string& t) const {
  return find([&t](const GCam& c) { return c.desc().sn == t; });
}
std::shared_ptr<GCam> GMngr::find_ip(const std::string& t) const {
  return find([&t](const GCam& c) { return c.desc().addr == t; });
}
std::shared_ptr<GCam> GMngr::find_name(const std::string& t) const {
  return find([&t](const GCam& c) {
    const std::string name = c.name();
    // Without the empty test, looking for an empty name would return the first unnamed camera.
    return !name.empty() && name == t;
  });
}
std::shared_ptr<GCam> GMngr::find_sid(const std::string& sid) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto it = cams_.find(sid);
  return it == cams_.end() ? nullptr : it->second;
}

// A snapshot of counted references: callers can run camera methods without holding mutex_, and a
// camera erased meanwhile stays alive until they finish.
std::vector<std::shared_ptr<GCam>> GMngr::cameras() const {
  std::vector<std::shared_ptr<GCam>> out;
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& [sid, cam] : cams_) out.push_back(cam);
  return out;
}

void GMngr::enumerate(std::vector<NxCamDevice>& list) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& [sid, cam] : cams_)
    if (cam->model()) list.push_back(cam->device());
}

// Counts the cameras already mapped for this peer address: with three a fourth is admitted, with
// four the next is refused.
bool GMngr::admissible(const std::string& peer) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (cams_.size() >= kMaxCameras) return false;
  size_t fromPeer = 0;
  for (const auto& [sid, cam] : cams_) fromPeer += cam->desc().addr == peer;
  return fromPeer < kCamerasPerPeer;
}

void GMngr::discovery(const uint8_t* data, size_t length, const GAdapter& adapter, uint32_t sender) {
  GDesc d;
  if (unpack_head(data, length, d) <= 0) {
    LOG_ERROR("%s: short, ip = %s, len = %u", "discovery", host::AddrText(sender).c_str(),
              static_cast<unsigned>(length));
    return;
  }
  // The sid is needed before the full record is unpacked, so that replies from known cameras can
  // be settled without building anything.
  make_sid(d, sender, adapter.ifindex);
  std::shared_ptr<GCam> known = find_sid(d.sid);
  if (known) {
    // The same sid heard through an adapter with another MAC is ignored; the camera stays with the
    // adapter that found it first.
    if (std::memcmp(known->adapter().mac, adapter.mac, 6) != 0) {
      LOG_DEBUG("%s: conflict, sid = %s", "discovery", d.sid.c_str());
      return;
    }
    known->seen();
    // A camera that answers from another address, or through a re-addressed
    // adapter, is no longer reached by this connection: an open one is
    // reported gone, a closed one is found afresh below.
    if (known->desc().addr != d.addr || !(known->adapter().local == adapter.local)) {
      if (known->isOpen()) {
        known->lost("address changed");
        return;
      }
      LOG_DEBUG("%s: moved, sid = %s, ip = %s", "discovery", d.sid.c_str(), d.addr.c_str());
      // This guard ends with the enclosing block, before admissible locks the same mutex. Erasing
      // first also keeps the old entry from counting against the peer's limit.
      std::lock_guard<std::mutex> lock(mutex_);
      cams_.erase(d.sid);
    } else {
      // Discovery repeats about once a second, so an unchanged camera must end here without a
      // hotplug call.
      if (known->name() == d.name) return;
      known->rename(d.name);
      LOG_DEBUG("%s: update name", "discovery");
      hotplug();
      return;
    }
  }
  if (!admissible(d.addr)) {
    LOG_ERROR("%s: too many, ip = %s", "discovery", d.addr.c_str());
    return;
  }
  int hsize = 0;
  bool ok = false;
  // The full record is unpacked just for versions 1 to 127, and desc_usable judges it after the
  // two magic letters match.
  if (length && d.version >= 1 && d.version <= 127 && gige_unpack(data, length, d) > 0) {
    if (d.magic[0] == 'X' && d.magic[1] == 'W') {
      ok = desc_usable(d, &hsize);
      LOG_DEBUG("%s: ip = %s, pdate = %s, model = %s, hwver = %s, fwver = %s, fpgaver = %s, res = %u, hsize = %d",
                "gige_unpack", d.addr.c_str(), d.pdate.c_str(), d.model.c_str(), d.hwver.c_str(), d.fwver.c_str(),
                d.fpgaver.c_str(), static_cast<unsigned>(d.res.size()), hsize);
    } else {
      LOG_DEBUG("%s: bad magic", "gige_unpack");
    }
  }
  if (!ok) {
    LOG_ERROR("%s: failed, ip = %s", "gige_unpack", d.addr.c_str());
    // The debug acceptance keeps only records that were read whole: a
    // truncated one has nothing to build a camera from.
    if (!LogOn(kFlagBareOpen) || d.res.empty() || d.res.size() > kMaxResolutions) return;
    // Still 0 if desc_usable did not run or set no size; the payload computation then works with
    // 16.
    if (!hsize) hsize = 16;
  }
  if (!fix_camera(d, sender, adapter.ifindex)) return;
  const int payload = payload_size(adapter.mtu, hsize, (d.flags & modelflag::kGige1) != 0);
  // Built outside mutex_, so lookups from other threads are not held up by the construction.
  auto cam = std::make_shared<GCam>(shared_, adapter, hsize, payload, d);
  if (!cam->model()) return;  // no catalogue slot left: the camera is refused
  bool inserted = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // An entry already present under this sid is kept and the new object dropped. The lock ends
    // before hotplug, which takes it again.
    inserted = cams_.emplace(d.sid, cam).second;
  }
  if (inserted) {
    LOG_DEBUG("%s: ok, sid = %s", "discovery", d.sid.c_str());
    hotplug();
  } else {
    LOG_DEBUG("%s: conflict, sid = %s", "discovery", d.sid.c_str());
  }
}

void GMngr::initloop() {
  std::vector<GAdapter> found = list_adapter();
  for (GAdapter& a : found) {
    // An adapter that can't be opened is left out of the list; a later rescan may try it again.
    if (!openadapter(a)) continue;
    TraceAdapter("initloop", a);
    std::lock_guard<std::mutex> lock(mutex_);
    adapters_.push_back(a);
  }
  notifyThread_ = std::thread([this] { RunCatching("notifyloop", [this] { notifyloop(); }); });
}

void GMngr::loop() {
  LOG_DEBUG("%s: <--", "loop");
  initloop();
  // Counting from now puts the first broadcast about one second after the start.
  uint32_t lastRound = host::MonotonicMs();
  std::vector<int> socks;
  std::vector<bool> readable;
  // Every open camera's commands go through this loop: a pass that runs
  // short of memory is dropped, and the next one tries again.
  while (running_)
    if (!RunCatching("loop", [&] { pass(socks, readable, lastRound); })) host::SleepMs(kLoopMs);
  LOG_DEBUG("%s: -->", "loop");
}

// One turn of the loop. The wait list holds the wake pipe at 0, then the adapters, then the
// cameras from firstCam on; with two adapters and three cameras these are 1 to 2 and 3 to 5. The
// answers in readable use the same positions.
void GMngr::pass(std::vector<int>& socks, std::vector<bool>& readable, uint32_t& lastRound) {
  const std::vector<std::shared_ptr<GCam>> cams = cameras();
  socks.clear();
  socks.push_back(shared_->wake.read);
  for (const GAdapter& a : adapters_)
    if (a.recvSock >= 0 && socks.size() < kMaxSockets) socks.push_back(a.recvSock);
  const size_t firstCam = socks.size();
  std::vector<std::shared_ptr<GCam>> watched;
  for (const auto& c : cams)
    if (c->unicast() >= 0 && socks.size() < kMaxSockets) {
      socks.push_back(c->unicast());
      watched.push_back(c);
    }
  host::WaitReadable(socks, kLoopMs, readable);
  // The destructor clears running_ and then wakes the pipe, so the wait may have ended for
  // shutdown.
  if (!running_) return;
  nextIdentity();
  for (const auto& c : cams) c->next();
  if (readable[0]) shared_->wake.Drain();
  // The skip conditions must mirror the loop that filled socks, or s drifts and the wrong adapter
  // is read. The adapter list therefore must not change before this point; dropGone and
  // notifyproc, which can shrink it, come later.
  for (size_t i = 0, s = 1; i < adapters_.size(); ++i)
    if (adapters_[i].recvSock >= 0 && s < firstCam) {
      if (readable[s]) readAdapter(i);
      ++s;
    }
  for (size_t i = 0; i < watched.size(); ++i)
    if (readable[firstCam + i]) readCamera(watched[i]);
  dropGone();
  const uint32_t now = host::MonotonicMs();
  // Unsigned subtraction survives the wrap of the millisecond clock: from 0xFFFFFF00 to 0x300 is
  // 0x400, or 1024 ms, and a round is due.
  if (now - lastRound >= kRoundMs) {
    discoveryRound();
    lastRound = now;
  }
  timeoutIdentity();
  // Taking the whole count folds several notices into one rescan; a notice raised during
  // notifyproc is served by the next pass.
  if (notify_.exchange(0)) notifyproc();
}

void GMngr::readAdapter(size_t index) {
  uint8_t buffer[kReceiveBytes];
  for (;;) {
    host::NetAddr from;
    const long n = host::RecvFrom(adapters_[index].recvSock, buffer, sizeof(buffer), &from);
    // Ends the drain on an error or an empty socket, and guarantees that the four header bytes
    // tested below exist.
    if (n <= 3) return;
    if (buffer[0] != 'X' || buffer[1] != 'W') continue;
    ++adapters_[index].recvCount;
    if (buffer[3] == 'B') {
      const GAdapter adapter = adapters_[index];  // discovery may run long; the list may not change meanwhile
      discovery(buffer + 4, static_cast<size_t>(n) - 4, adapter, from.addr);
    }
    // The sequence number must match the command in flight, so a late answer to one already given
    // up is ignored. Twelve bytes are the header reqIdentity also uses.
    if (buffer[3] == 'R' && n >= 12 && pending_ && read_datagram(buffer, static_cast<size_t>(n)).seq == pending_->seq) {
      if (pending_->response) gres_res(*pending_->response, S_OK);
      pending_.reset();
      nextIdentity();
    }
  }
}

void GMngr::readCamera(const std::shared_ptr<GCam>& cam) {
  uint8_t buffer[kReceiveBytes];
  for (;;) {
    if (cam->drawLoss()) return;
    const long n = host::Recv(cam->unicast(), buffer, sizeof(buffer));
    if (n <= 3) return;
    cam->onread(buffer, static_cast<size_t>(n));
  }
}

void GMngr::dropGone() {
  bool removed = false;
  for (const auto& c : cameras()) {
    if (!c->timeout()) continue;
    // Taken per camera and after timeout() has answered, so that call runs without the manager's
    // lock.
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = cams_.find(c->desc().sid);
    // The entry is erased if it still holds this very object, not another camera stored under the
    // same sid.
    if (it != cams_.end() && it->second == c) {
      cams_.erase(it);
      removed = true;
    }
  }
  // One hotplug call covers all cameras removed in this turn. cleanadapter then raises notify_, so
  // the adapters are rescanned later in the same pass.
  if (removed) {
    hotplug();
    cleanadapter(true);
  }
}

void GMngr::discoveryRound() {
  // The bytes after the four given are zero, which pads the request to the minimum datagram size.
  const uint8_t request[kMinDatagram] = {'X', 'W', 0, 'B'};
  for (GAdapter& a : adapters_) {
    if (a.sendCount % 10 == 0)
      LOG_VERBOSE("%s: %s, send = %d, recv = %d", "loop", a.addrText.c_str(), static_cast<int>(a.sendCount),
                  static_cast<int>(a.recvCount));
    if (a.sendSock < 0) continue;
    if (socksendto(a.sendSock, request, sizeof(request), a.broadcast) > 0) ++a.sendCount;
  }
}

// Blocks the caller until the loop thread has an answer, so it must not run on the loop thread
// itself: the command would never be sent during the wait.
HRESULT GMngr::put(const std::shared_ptr<GCmd>& cmd, const GAdapter& cameraAdapter) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    bool listed = false;
    for (const GAdapter& a : adapters_) listed = listed || same_adapter(a, cameraAdapter);
    if (!listed) return E_INVALIDARG;
  }
  // The MAC replaces the first two values: four bytes in the first, the last two in the second,
  // where 44 and 55 become 0x5544. reqIdentity unpacks it to choose the adapter.
  std::memcpy(&cmd->values[0], cameraAdapter.mac, 4);
  cmd->values[1] = uint32_t{cameraAdapter.mac[4]} | uint32_t{cameraAdapter.mac[5]} << 8;
  cmd->type = 'P';
  cmd->wait = true;
  cmd->response = make_gres();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Numbered and queued under one lock, so sequence order is queue order. The response is set
    // before this, because the loop may pick the command up as soon as it is queued.
    cmd->seq = ++seq_;
    queue_.push_back(cmd);
  }
  const uint32_t retries = debug_doubling() ? 2u * retryLimit_ : retryLimit_;
  // Covers the sends timeoutIdentity allows plus 15 ms: a limit of 3 and a time-out of 100 give
  // 315. Both places must double the limit under the same condition.
  const uint32_t waitMs = retries * cmd->timeout + 15;
  LOG_VERBOSE(
      "%s: seq = 0x%08x, para = 0x%08x, val = [%d, %d], timeout = %hu, retry = %hu, resend = %hu, "
      "waittime = %hu",
      "put", cmd->seq, cmd->code, static_cast<int>(cmd->values[0]), static_cast<int>(cmd->values[1]), cmd->timeout,
      retryLimit_, cmd->sendCount, static_cast<uint16_t>(waitMs));
  shared_->wake.Wake();
  return wait_result(*cmd, waitMs);
}

// One identity command is in flight at a time; the rest wait in queue_ until pending_ is answered
// or given up.
void GMngr::nextIdentity() {
  if (pending_) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (queue_.empty()) return;
    pending_ = queue_.front();
    queue_.pop_front();
  }
  pending_->lastSend = pending_->firstSend = host::MonotonicMs();
  reqIdentity();
}

// Builds the datagram as a 4-byte header, the sequence number at 4, the code at 8 and the data
// from 12. A resend reads the same command and so carries the same sequence number.
void GMngr::reqIdentity() {
  const GCmd& c = *pending_;
  std::vector<uint8_t> d = {'X', 'W', 0, 'P', 0, 0, 0, 0, 0, 0, 0, 0};
  std::memcpy(d.data() + 4, &c.seq, 4);
  std::memcpy(d.data() + 8, &c.code, 4);
  d.insert(d.end(), c.data.begin(), c.data.end());
  uint8_t mac[6];
  std::memcpy(mac, &c.values[0], 4);
  mac[4] = static_cast<uint8_t>(c.values[1]);
  mac[5] = static_cast<uint8_t>(c.values[1] >> 8);
  for (GAdapter& a : adapters_) {
    // Sends through the first open adapter with the packed MAC. If none is left, nothing goes out
    // and timeoutIdentity ends the command.
    if (std::memcmp(a.mac, mac, 6) != 0 || a.sendSock < 0) continue;
    if (socksendto(a.sendSock, d.data(), d.size(), a.broadcast) > 0) ++a.sendCount;
    return;
  }
}

void GMngr::timeoutIdentity() {
  if (!pending_) return;
  const uint32_t now = host::MonotonicMs();
  if (now - pending_->lastSend < pending_->timeout) return;
  const uint32_t limit = debug_doubling() ? 2u * retryLimit_ : retryLimit_;
  // The first send counts towards the limit: with 3 there are two resends, and the third time-out
  // gives up.
  if (pending_->wait && ++pending_->retry < limit) {
    LOG_DEBUG("%s: retry = %u, para = 0x%08x, delta = %u", "timeout", pending_->retry, pending_->code,
              now - pending_->firstSend);
    pending_->lastSend = now;
    reqIdentity();
    return;
  }
  LOG_ERROR("%s: give up, para = 0x%08x, delta = %u", "timeout", pending_->code, now - pending_->firstSend);
  // No result is posted to the response here; the caller in put is left to its own wait. The next
  // queued command starts at once.
  pending_.reset();
  nextIdentity();
}

// Without an address watch the thread still runs, because the shared session counter is polled
// here too.
void GMngr::notifyloop() {
  LOG_DEBUG("%s: <--", "notifyloop");
  const int watch = host::OpenAddressWatch();
  std::vector<int> socks = {stopNotify_.read};
  if (watch >= 0) socks.push_back(watch);
  std::vector<bool> readable;
  while (running_) {
    // The pause keeps the loop from spinning if the wait comes back at once without success.
    if (!host::WaitReadable(socks, kNotifyPollMs, readable)) host::SleepMs(15);
    if (readable.size() > 0 && readable[0]) break;
    if (watch >= 0 && readable.size() > 1 && readable[1] && host::DrainAddressWatch(watch)) {
      // The rescan is left to the loop thread, which reads the adapter list unlocked; this thread
      // just raises the count and wakes it.
      const uint32_t n = ++notify_;
      LOG_DEBUG("%s: notify = %u", "notifyloop", n);
      shared_->wake.Wake();
    }
    if (shared_->sessions.TryWait()) release();
  }
  host::CloseSocket(watch);
  LOG_DEBUG("%s: -->", "notifyloop");
}

// Runs on the notify thread over a snapshot. The cameras are told they are lost but stay in the
// map; erasing them is the loop's work.
void GMngr::release() {
  LOG_DEBUG("%s", "notifystop");
  for (const auto& c : cameras()) {
    LOG_DEBUG("%s: sid = %s, model = %s, ifindex = %d", "notifystop", c->desc().sid.c_str(), c->desc().model.c_str(),
              static_cast<int>(c->adapter().ifindex));
    c->lost("release");
  }
}

// Closes adapters that have gone, purges them, then opens new ones. The purge must come before the
// matching below, or a closed entry with the same index, MAC or name would keep its returning
// adapter out.
void GMngr::notifyproc() {
  LOG_DEBUG("%s", "notifyproc");
  std::vector<GAdapter> fresh = list_adapter();
  bool closed = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (GAdapter& a : adapters_) {
      if (a.sendSock < 0) continue;
      bool still = false;
      for (const GAdapter& f : fresh) still = still || same_adapter(a, f);
      if (still) continue;
      LOG_DEBUG("%s: del, %s, mtu = %d, ifindex = %d", "notifyproc", a.addrText.c_str(), static_cast<int>(a.mtu),
                static_cast<int>(a.ifindex));
      host::CloseSocket(a.sendSock);
      // The value -1 makes pass, discoveryRound and reqIdentity skip the entry until cleanadapter
      // removes it.
      a.sendSock = a.recvSock = -1;
      closed = true;
    }
  }
  // No new notice is wanted here, since the fresh list is already in hand.
  if (closed) cleanadapter(false);
  for (GAdapter& f : fresh) {
    bool matched = false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      for (const GAdapter& a : adapters_)
        matched = matched || a.ifindex == f.ifindex || std::memcmp(a.mac, f.mac, 6) == 0 || a.name == f.name;
    }
    if (matched || !openadapter(f)) continue;
    TraceAdapter("notifyproc", f);
    std::lock_guard<std::mutex> lock(mutex_);
    adapters_.push_back(f);
  }
}

void GMngr::cleanadapter(bool retry) {
  LOG_DEBUG("%s: retry = %d", "cleanadapter", retry ? 1 : 0);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<GAdapter> kept;
    for (GAdapter& a : adapters_) {
      if (a.sendSock >= 0) {
        kept.push_back(a);
        continue;
      }
      LOG_DEBUG("%s: %s, mtu = %d, ifindex = %d", "cleanadapter", a.addrText.c_str(), static_cast<int>(a.mtu),
                static_cast<int>(a.ifindex));
    }
    adapters_.swap(kept);
  }
  if (retry) {
    const uint32_t n = ++notify_;
    LOG_DEBUG("%s: notify = %u", "cleanadapter", n);
  }
}

int32_t gige_init(GMngr::Hotplug callback) {
  uint64_t expected = 0;
  // Adding 1 keeps the stamp nonzero even in the clock's first millisecond, because 0 stands for
  // not started.
  const uint64_t now = host::MonotonicNs() / 1000000 + 1;
  // Of several threads calling at once, one gets through to build the manager; the others go on to
  // the callback step.
  if (g_start.compare_exchange_strong(expected, now)) {
    LOG_DEBUG("%s", "gige_init");
    LOG_DEBUG("%s: resendTrigger = %hu, timeout = %hu, retry = %hu", "ginit", cfg_resend_trigger(), cfg_timeout(),
              cfg_retry());
    try {
      auto manager = std::make_shared<GMngr>(std::move(callback));
      std::lock_guard<std::mutex> lock(Slot().lock);
      Slot().manager = std::move(manager);
      return 0;
    } catch (const std::exception& e) {
      // No thread could be started (or no memory): the transport stays off.
      LOG_ERROR("%s: err = %s", "ginit", e.what());
      return E_FAIL;
    }
  }
  const std::shared_ptr<GMngr> m = Manager();
  // The manager is also missing while another thread is still building it, after a failed start
  // and after gige_fini; all of these answer 1.
  if (!m || !callback) return 1;
  return m->setCallback(std::move(callback)) ? 0 : 1;
}

void gige_fini() {
  std::shared_ptr<GMngr> m;
  {
    std::lock_guard<std::mutex> lock(Slot().lock);
    // Swapped out under the lock but destroyed outside it: the destructor joins the loop thread,
    // which may be inside a hotplug callback that calls gige_enum and needs this lock.
    m.swap(Slot().manager);
  }
  if (m) LOG_DEBUG("%s", "gige_fini");
  m.reset();  // stops the threads when this was the last reference
}

void gige_enum(std::vector<NxCamDevice>& list) {
  if (const auto m = Manager()) m->enumerate(list);
}

std::shared_ptr<GCam> gige_lookup(const std::string& id) {
  const auto m = Manager();
  if (!m) return nullptr;
  // After "~" the sid is tried first, and the same text then serves as a serial number.
  if (Starts(id, "~")) {
    const std::string sid = id.substr(1);
    if (auto c = m->find_sid(sid)) return c;
    return m->find_sn(sid);
  }
  if (Starts(id, "ip:")) return m->find_ip(id.substr(3));
  if (Starts(id, "sn:")) return m->find_sn(id.substr(3));
  if (Starts(id, "name:")) return m->find_name(id.substr(5));
  // Reached after the known prefixes, so the four characters dropped can be anything: "mac:A12"
  // looks for serial A12.
  if (id.size() >= 4) return m->find_sn(id.substr(4));
  return nullptr;
}

HRESULT gige_write_id(const std::string& id, const char* kind, uint32_t length, const void* record) {
  if (!kind) return E_INVALIDARG;
  const std::string k = kind;
  if (k != "ip" && k != "mac") return E_INVALIDARG;
  // A write needs the exact record size, whereas gige_read_id accepts a larger buffer.
  if (length != (k == "ip" ? 49u : 6u)) return E_INVALIDARG;
  if (!record) return E_POINTER;
  const auto c = gige_lookup(id);
  if (!c) return E_INVALIDARG;
  // The camera's base time-out plus 40 ms.
  return c->putData(k == "ip" ? kCodeSetIp : kCodeSetMac, record, length, 40);
}

HRESULT gige_read_id(const std::string& id, const char* kind, uint32_t length, void* buffer) {
  if (!kind) return E_INVALIDARG;
  const std::string k = kind;
  if (k != "ip" && k != "mac") return E_INVALIDARG;
  if (length < (k == "ip" ? 49u : 6u)) return E_INVALIDARG;
  if (!buffer) return E_POINTER;
  const auto c = gige_lookup(id);
  if (!c) return E_INVALIDARG;
  auto* out = static_cast<uint8_t*>(buffer);
  const GDesc& d = c->desc();
  if (k == "mac") {
    std::memcpy(out, d.mac, 6);
    return 6;
  }
  // Clearing the record first makes a missing or unreadable address come out as 0, along with the
  // 12 unused bytes of each slot.
  std::memset(out, 0, 49);
  out[0] = d.ipmode;
  const std::string* texts[] = {&d.addr, &d.maskText, &d.gatewayText};
  for (int i = 0; i < 3; ++i) {
    uint32_t a = 0;
    if (texts[i]->empty() || !host::ParseAddr(*texts[i], &a)) continue;
    // Reverses the four bytes: 0x0A01A8C0 becomes 0xC0A8010A.
    const uint32_t hostOrder = (a >> 24) | ((a >> 8) & 0xFF00) | ((a << 8) & 0xFF0000) | (a << 24);
    // The slots start at 1, 17 and 33, so the last one ends at byte 49.
    std::memcpy(out + 1 + 16 * i, &hostOrder, 4);
  }
  return 49;
}

HRESULT gige_ip(const char16_t* id, char (&text)[64]) {
  // Checked separately because gige_lookup returns empty both without a manager and for an unknown
  // camera.
  if (!Manager()) return E_UNEXPECTED;
  const auto c = gige_lookup(host::ToUtf8(id));
  if (!c) return E_INVALIDARG;
  const std::string& addr = c->desc().addr;
  // At most 63 characters are copied, which leaves room for the terminating zero.
  const size_t n = addr.size() < 63 ? addr.size() : 63;
  std::memcpy(text, addr.data(), n);
  text[n] = 0;
  return S_OK;
}

}  // namespace vantrel::gige
