#include "gige/gcam.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "base/dllcfg.h"
#include "base/trace.h"
#include "gige/engine.h"
#include "gige/validate.h"
#include "host/clock.h"
#include "host/wtext.h"

namespace vantrel::gige {
namespace {

constexpr HRESULT kUnreachable = static_cast<HRESULT>(0x80072743);
constexpr HRESULT kBusy = static_cast<HRESULT>(0x800700AA);
constexpr HRESULT kTimeout = static_cast<HRESULT>(0x8001011F);
constexpr uint32_t kKeepAliveMs = 500;
constexpr size_t kDataBlock = 1024;

uint32_t Now() { return host::MonotonicMs(); }

void SetWide(char16_t (&out)[64], const std::string& text) {
  const std::u16string wide = host::ToUtf16(text);
  const size_t n = std::min<size_t>(wide.size(), 63);
  std::copy_n(wide.begin(), n, out);
  out[n] = 0;
}

const std::string& ShownName(const GDesc& d, const std::string& name) {
  return !name.empty() ? name : !d.oem.empty() ? d.oem : d.model;
}

}  // namespace

uint8_t LoopShared::NextSession() {
  for (;;) {
    const uint8_t b = static_cast<uint8_t>(sessions.Next());
    if (b) return b;
  }
}

HRESULT LoopShared::PutIdentity(const std::shared_ptr<GCmd>& cmd, const GAdapter& adapter) {
  IdentityPut put;
  {
    std::lock_guard<std::mutex> lock(identityLock_);
    put = identity_;
  }
  return put ? put(cmd, adapter) : E_INVALIDARG;
}

void LoopShared::SetIdentity(IdentityPut put) {
  std::lock_guard<std::mutex> lock(identityLock_);
  identity_ = std::move(put);
}

GQueue::GQueue() : timeout_(cfg_timeout()), retryLimit_(cfg_retry()) {}

GCam::GCam(std::shared_ptr<LoopShared> shared, const GAdapter& adapter, int headerSize, int payloadSize,
           const GDesc& desc)
    : shared_(std::move(shared)),
      adapter_(adapter),
      headerSize_(headerSize),
      packetSize_(headerSize + payloadSize),
      payloadSize_(payloadSize),
      desc_(desc),
      lastReceive_(Now()),
      random_(static_cast<uint32_t>(host::MonotonicNs())) {
  loss_ = g_GvcpLost.load();
  lossThreshold_ = uint32_t{loss_.load()} * 65535u;
  LOG_DEBUG("%s: sid = %s, model = %s, hsize = %d, dsize = %d", "GCam", desc_.sid.c_str(), desc_.model.c_str(),
            headerSize_, payloadSize_);
  SetWide(device_.id, "~" + desc_.sid);
  SetWide(device_.displayname, ShownName(desc_, desc_.name));
  model_ = gige_model(desc_);
  device_.model = reinterpret_cast<const NxModel*>(model_);
  uint32_t addr = 0;
  if (host::ParseAddr(desc_.addr, &addr)) {
    unicast_ = socknew(adapter_.local, false);
    if (unicast_ >= 0 && !host::Connect(unicast_, {addr, desc_.cmdPort})) {
      const uint32_t e = host::LastNetError();
      LOG_ERROR("%s: errno = %u", "sockconn", e);
      if (e == host::kNetUnreachable) {
        unreachable_ = true;
        LOG_ERROR("%s: unreach", "GCam");
      }
    }
    broadcast_ = socknew(adapter_.local, true);
    if (broadcast_ >= 0 && !host::Connect(broadcast_, {0xFFFFFFFFu, desc_.cmdPort}))
      LOG_ERROR("%s: errno = %u", "sockconn", host::LastNetError());
  }
  keepAlive_[0] = 'X';
  keepAlive_[1] = 'W';
  keepAlive_[3] = 'P';
  keepAlive_[8] = kCodeKeepAlive;
}

GCam::~GCam() {
  LOG_DEBUG("%s: sid = %s", "~GCam", desc_.sid.c_str());
  stop();
  host::CloseSocket(unicast_);
  host::CloseSocket(broadcast_);
}

NxCamDevice GCam::device() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return device_;
}

std::string GCam::name() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return desc_.name;
}

void GCam::rename(const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  desc_.name = name;
  SetWide(device_.displayname, ShownName(desc_, name));
}

uint16_t GCam::cmdTimeout(uint16_t extra) const {
  const uint32_t t = uint32_t{extra} + timeout_.load();
  return static_cast<uint16_t>(debug_doubling() ? 2 * t : t);
}

uint32_t GCam::waitTime(const GCmd& cmd) const {
  const uint32_t retries = debug_doubling() ? 2u * retryLimit_ : retryLimit_;
  return retries * cmd.timeout + 15;
}

HRESULT GCam::put(const std::shared_ptr<GCmd>& cmd, bool wait, uint16_t extraTimeout) {
  cmd->limit = 0;
  cmd->timeout = cmdTimeout(extraTimeout);
  const uint16_t resend = cfg_resend_trigger();
  cmd->sendCount = (resend >= 2 && commandSequencing_ && cmd->code == kCodeSoftTrigger) ? resend : 1;
  cmd->type = 'P';
  cmd->session = session_.load();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (coalesced(cmd->code))
      while (!queue_.empty() && queue_.back()->code == cmd->code && !queue_.back()->response) queue_.pop_back();
    cmd->seq = ++seq_;
    if (wait) {
      cmd->wait = true;
      cmd->response = make_gres();
    }
    queue_.push_back(cmd);
  }
  const uint32_t waitMs = wait ? waitTime(*cmd) : 0;
  LOG_VERBOSE(
      "%s: seq = 0x%08x, para = 0x%08x, val = [%d, %d], timeout = %hu, retry = %hu, sendtime = %hu, "
      "waittime = %u",
      "put", cmd->seq, cmd->code, static_cast<int>(cmd->values[0]), static_cast<int>(cmd->values[1]), cmd->timeout,
      retryLimit_, cmd->sendCount, waitMs);
  shared_->wake.Wake();
  return wait ? wait_result(*cmd, waitMs) : S_OK;
}

HRESULT GCam::get(uint32_t code, const uint32_t values[4], std::vector<uint8_t>* block, uint32_t limit,
                  uint16_t extraTimeout) {
  auto cmd = make_gcmd(code);
  cmd->timeout = cmdTimeout(extraTimeout);
  cmd->type = 'G';
  cmd->session = session_.load();
  cmd->limit = limit;
  std::copy_n(values, 4, cmd->values);
  cmd->wait = true;
  cmd->response = make_gres();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    cmd->seq = ++seq_;
    queue_.push_back(cmd);
  }
  const uint32_t waitMs = waitTime(*cmd);
  LOG_VERBOSE(
      "%s: seq = 0x%08x, para = 0x%08x, val = [%d, %d], timeout = %hu, retry = %hu, resend = %hu, "
      "waittime = %u",
      "get", cmd->seq, code, static_cast<int>(values[0]), static_cast<int>(values[1]), cmd->timeout, retryLimit_,
      cmd->sendCount, waitMs);
  shared_->wake.Wake();
  const HRESULT hr = wait_result(*cmd, waitMs);
  if (hr < 0) return hr;
  std::lock_guard<std::mutex> lock(cmd->response->mutex);
  *block = extract_response(code, cmd->data, values[0]);
  return S_OK;
}

HRESULT GCam::putValue(uint32_t code, uint32_t value) {
  if (code >= kCodeEngine) return S_OK;  // stream-engine settings: no engine runs here
  auto cmd = make_gcmd(code);
  cmd->values[0] = value;
  return put(cmd, true, 0);
}

HRESULT GCam::putValues(uint32_t code, const uint32_t values[4]) {
  auto cmd = make_gcmd(code);
  std::copy_n(values, 4, cmd->values);
  return put(cmd, true, 0);
}

HRESULT GCam::getValue(uint32_t code, uint32_t* out) {
  if (notified(code)) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = notifiedValues_.find(code);
    if (it == notifiedValues_.end()) return E_INVALIDARG;
    *out = it->second;
    return S_OK;
  }
  if (code < kCodeLocal) {
    int32_t v = 0;
    const HRESULT hr = getInt(code, 0, &v);
    if (hr >= 0) *out = static_cast<uint32_t>(v);
    return hr;
  }
  switch (code) {
    case kCodeTimeout:
      *out = cfg_raw_timeout();
      return S_OK;
    case kCodeRetry:
      *out = cfg_raw_retry();
      return S_OK;
    case kCodeLoss:
      *out = loss_.load();
      return S_OK;
    default:
      return E_INVALIDARG;
  }
}

HRESULT GCam::getInt(uint32_t code, uint32_t value, int32_t* out) {
  const uint32_t values[4] = {value, 0, 0, 0};
  std::vector<uint8_t> block;
  const HRESULT hr = get(code, values, &block, 4, 0);
  if (hr < 0) return hr;
  if (block.size() < 4) return E_INVALIDARG;
  std::memcpy(out, block.data(), 4);
  return S_OK;
}

HRESULT GCam::putData(uint32_t code, const void* data, uint32_t length, uint16_t extraTimeout) {
  if (length && !data) return E_POINTER;
  const auto* bytes = static_cast<const uint8_t*>(data);
  if (code == kCodeSetMac || code == kCodeSetIp) {
    auto cmd = make_gcmd(code);
    cmd->timeout = cmdTimeout(extraTimeout);
    if (code == kCodeSetMac) {
      if (length < 6) return E_INVALIDARG;
      cmd->data.assign(bytes, bytes + 6);
      cmd->data.insert(cmd->data.end(), desc_.mac, desc_.mac + 6);
    } else {
      if (length < 37) return E_INVALIDARG;
      uint32_t addr = 0, gateway = 0;
      std::memcpy(&addr, bytes + 1, 4);
      std::memcpy(&gateway, bytes + 33, 4);
      cmd->data.resize(15);
      for (int i = 0; i < 4; ++i) cmd->data[i] = static_cast<uint8_t>(addr >> (24 - 8 * i));  // network order
      std::memcpy(cmd->data.data() + 4, desc_.mac, 6);
      for (int i = 0; i < 4; ++i) cmd->data[10 + i] = static_cast<uint8_t>(gateway >> (24 - 8 * i));
      cmd->data[14] = bytes[0];
    }
    return shared_->PutIdentity(cmd, adapter_);
  }
  if (length > kDataBlock && code != 0x4008) {
    // The parts go out back to back, none waiting for the answer to the one
    // before; each keeps its answer, so that the call reports the first part
    // the camera refused or never answered instead of success.
    const uint32_t n = (length + kDataBlock - 1) / kDataBlock;
    std::vector<std::shared_ptr<GCmd>> parts;
    parts.reserve(n);
    for (uint32_t i = 0; i < n; ++i) {
      auto cmd = make_gcmd(code);
      cmd->values[0] = i;
      cmd->values[1] = n;
      const size_t from = size_t{i} * kDataBlock;
      cmd->data.assign(bytes + from, bytes + std::min<size_t>(length, from + kDataBlock));
      cmd->response = make_gres();
      put(cmd, false, extraTimeout);
      parts.push_back(cmd);
    }
    for (const std::shared_ptr<GCmd>& part : parts) {
      const HRESULT hr = wait_result(*part, waitTime(*part));
      if (hr < 0) return hr;
    }
    return S_OK;
  }
  auto cmd = make_gcmd(code);
  if (length) cmd->data.assign(bytes, bytes + length);
  return put(cmd, true, extraTimeout);
}

HRESULT GCam::open(bool busyCheck, EventCallback events) {
  (void)busyCheck;  // the busy check asks the packet driver, which this platform does not have
  if (unreachable_) return kUnreachable;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (session_.load()) {
      LOG_DEBUG("%s: busy, sid = %hhu, %s", "open", session_.load(), desc_.sid.c_str());
      return kBusy;
    }
    session_ = shared_->NextSession();
    LOG_DEBUG("%s: sid = %hhu, %s", "open", session_.load(), desc_.sid.c_str());
  }
  const uint32_t zero[4] = {};
  std::vector<uint8_t> block;
  const HRESULT hr = get(kCodeOpen, zero, &block, 1, 0);
  if (hr < 0) {
    session_ = 0;
    if (hr == kBusy)
      LOG_ERROR("%s: busy, sid = %s", "open", desc_.sid.c_str());
    else
      LOG_ERROR("%s: err, hr = 0x%08x, sid = %s", "open", static_cast<unsigned>(hr), desc_.sid.c_str());
    return hr;
  }
  if (!block.empty() && block[0] == 'B') {
    session_ = 0;
    LOG_ERROR("%s: busy, sid = %s", "open", desc_.sid.c_str());
    return kBusy;
  }
  LOG_DEBUG("%s: ok, sid = %hhu, %s", "open", session_.load(), desc_.sid.c_str());
  {
    std::lock_guard<std::mutex> lock(callbackMutex_);
    events_ = std::move(events);
  }
  removedReported_ = false;  // a reopened camera that goes silent is reported again
  lastKeepAlive_ = Now();
  keepAliveSession_ = session_.load();
  if (sequencingDue_) {
    const HRESULT q = get(kCodeSequencing, zero, &block, 1, 0);
    if (q == kTimeout) {
      sequencingDue_ = false;
    } else if (q >= 0) {
      sequencingDue_ = false;
      if (!block.empty()) commandSequencing_ = block[0] != 0;
    }
    LOG_DEBUG("%s: cmdseq = %d, sid = %s", "open", commandSequencing_.load() ? 1 : 0, desc_.sid.c_str());
  }
  return S_OK;
}

void GCam::close() {
  LOG_DEBUG("%s: sid = %hhu, %s", "close", session_.load(), desc_.sid.c_str());
  if (!isOpen()) return;
  put(make_gcmd(kCodeFlush), true, 0);
  put(make_gcmd(kCodeClose), true, 0);
  {
    std::lock_guard<std::mutex> lock(callbackMutex_);
    events_ = nullptr;
  }
  // Callbacks that took the old callback before it was cleared end first.
  while (callbackBusy_.load() != 0) host::SleepMs(1);
  keepAliveSession_ = 0;
  session_ = 0;
}

std::shared_ptr<GEng> GCam::engine() const {
  std::lock_guard<std::mutex> lock(engineMutex_);
  return engine_;
}

void GCam::setEngine(std::shared_ptr<GEng> engine) {
  if (engine) restartStreamCheck();
  std::lock_guard<std::mutex> lock(engineMutex_);
  engine_ = std::move(engine);
}

void GCam::restartStreamCheck() {
  lastAcks_ = 0;
  streamCheck_ = Now();
}

void GCam::checkStream(GEng& engine, uint32_t now) {
  const uint32_t since = streamCheck_.load();
  if (now - since <= kStreamCheckMs) return;
  engine.countLosses();
  const uint32_t acks = engine.stats().ack.load(), last = lastAcks_.load();
  if (acks != last) {
    streamCheck_ = now;
    lastAcks_ = acks;
    return;
  }
  if (!isOpen() || removedReported_.exchange(true)) return;
  LOG_ERROR("%s: disconnect, newtick = %u, engtick = %u, delta = %u, newack = %u, lastack = %u", "timeout", now, since,
            now - since, acks, last);
  raiseEvent(0x81, 0, nullptr);
}

std::vector<uint8_t> GCam::defectBlock() const {
  std::lock_guard<std::mutex> lock(engineMutex_);
  return defectBlock_;
}

void GCam::setDefectBlock(std::vector<uint8_t> block) {
  std::lock_guard<std::mutex> lock(engineMutex_);
  defectBlock_ = std::move(block);
}

HRESULT GCam::stop() {
  std::shared_ptr<GEng> engine;
  {
    std::lock_guard<std::mutex> lock(engineMutex_);
    engine.swap(engine_);
    if (engine) engine->statdrv(streamStats_);
  }
  LOG_DEBUG("%s: sid = %s, engine = %d", "stop", desc_.sid.c_str(), engine ? 1 : 0);
  return engine ? S_OK : S_FALSE;
}

HRESULT GCam::namedinfo(const char* name, uint32_t size, void* out) const {
  if (!name || !out) return E_POINTER;
  const std::string n = name;
  const std::shared_ptr<GEng> engine = this->engine();
  if (n == "stat") {
    std::lock_guard<std::mutex> lock(engineMutex_);
    if (engine)
      engine->statdrv(static_cast<uint8_t*>(out));
    else
      std::memcpy(out, streamStats_, sizeof(streamStats_));  // the copy kept when the last stream stopped
    return sizeof(streamStats_);
  }
  if (n == "gvsplost") {
    if (!engine) return E_UNEXPECTED;
    const uint32_t v = engine->loss();
    std::memcpy(out, &v, 4);
    return S_OK;
  }
  if (n == "gigepdrv" || n == "gigepapi") return E_UNEXPECTED;  // no packet driver on this platform
  if (n == "packetsize") {
    const uint32_t v = static_cast<uint32_t>(payloadSize_);
    std::memcpy(out, &v, 4);
    return S_OK;
  }
  if (n == "hostip") {
    const std::string& text = adapter_.addrText;
    if (size < text.size() + 1) return static_cast<HRESULT>(0x800700EA);
    std::memcpy(out, text.c_str(), text.size() + 1);
    return static_cast<HRESULT>(text.size() + 1);
  }
  if (n == "nic") {
    // The caller gives room for the description; the size given bounds it.
    const std::string& text = adapter_.description;
    if (size < text.size() + 1) return static_cast<HRESULT>(0x800700EA);
    std::memcpy(out, text.c_str(), text.size() + 1);
    return S_OK;
  }
  if (n == "mbps") {
    if (adapter_.speed < 1) return E_NOTIMPL;
    const uint32_t v = static_cast<uint32_t>(adapter_.speed);
    std::memcpy(out, &v, 4);
    return S_OK;
  }
  return E_INVALIDARG;
}

void GCam::raiseEvent(uint32_t code, uint32_t value, const void* data) {
  if (!isOpen()) return;
  ++callbackBusy_;
  EventCallback cb;
  {
    std::lock_guard<std::mutex> lock(callbackMutex_);
    cb = events_;
  }
  if (cb) cb(code, value, data);
  --callbackBusy_;
}

void GCam::lost(const char* why) {
  if (!isOpen() || removedReported_.exchange(true)) return;
  LOG_ERROR("%s: disconnect, %s, sid = %s", "timeout", why, desc_.sid.c_str());
  raiseEvent(0x81, 0, nullptr);
}

void GCam::seen() { lastReceive_ = Now(); }

bool GCam::drawLoss() {
  if (!loss_) return false;
  const uint32_t r = static_cast<uint16_t>(random_());
  return r * 10000u < lossThreshold_;
}

void GCam::keepalive() {
  const uint8_t s = keepAliveSession_.load();
  if (!s || !session_.load()) return;
  const uint32_t now = Now();
  if (now - lastKeepAlive_.load() <= kKeepAliveMs) return;
  lastKeepAlive_ = now;
  keepAlive_[2] = s;
  socksend(unicast_, keepAlive_, sizeof(keepAlive_));
  if (broadcast_ >= 0) socksend(broadcast_, keepAlive_, sizeof(keepAlive_));
}

void GCam::next() {
  keepalive();
  if (pending_) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (queue_.empty()) return;
    pending_ = queue_.front();
    queue_.pop_front();
    if (coalesced(pending_->code) && !pending_->response) {
      while (!queue_.empty() && queue_.front()->code == pending_->code && !queue_.front()->response) {
        pending_ = queue_.front();
        queue_.pop_front();
      }
    }
  }
  pending_->lastSend = pending_->firstSend = Now();
  req();
}

void GCam::complete(std::shared_ptr<GCmd>& cmd, int32_t result) {
  if (cmd->response) gres_res(*cmd->response, result);
  cmd.reset();
}

void GCam::req() {
  GCmd& c = *pending_;
  if (c.code >= kCodeLocal) {
    switch (c.code) {
      case kCodeFlush: {
        std::deque<std::shared_ptr<GCmd>> flushed;
        {
          std::lock_guard<std::mutex> lock(mutex_);
          flushed.swap(queue_);
        }
        for (auto& cmd : flushed)
          if (cmd->response) gres_res(*cmd->response, kTimeout);
        break;
      }
      case kCodeTimeout:
        timeout_ = static_cast<uint16_t>(c.values[0]);
        LOG_DEBUG("%s: gvcptimeout = %hu", "req", timeout_.load());
        break;
      case kCodeRetry:
        set_cfg_retry(static_cast<uint16_t>(c.values[0]));
        LOG_DEBUG("%s: gvcpretry = %hu", "req", static_cast<uint16_t>(c.values[0]));
        break;
      case kCodeLoss:
        loss_ = static_cast<uint16_t>(std::min<uint32_t>(c.values[0] & 0xFFFF, 10000));
        lossThreshold_ = uint32_t{loss_.load()} * 65535u;
        LOG_DEBUG("%s: gvcplost = %hu", "req", loss_.load());
        break;
      default:
        break;
    }
    complete(pending_, S_OK);
    return;
  }
  LOG_VERBOSE("%s: seq = 0x%08x, para = 0x%08x, retry = %hu", "req", c.seq, c.code, c.retry);
  if (c.code == kCodeOpen) LOG_DEBUG("%s: open, sid = %s", "req", desc_.sid.c_str());
  if (c.code == kCodeClose) LOG_DEBUG("%s: close, sid = %s", "req", desc_.sid.c_str());
  std::vector<uint8_t> datagram = build_command(c);
  const bool unicastOnly = c.code == kCodeSetMac || c.code == kCodeSetIp || c.code == kCodeOpen;
  const int sock = (!unicastOnly && broadcast_ >= 0) ? broadcast_ : unicast_;
  for (uint16_t i = 0; i < c.sendCount; ++i) {
    if (i) host::YieldThread();
    if (socksend(sock, datagram.data(), datagram.size()) < 0) LOG_ERROR("%s: send failed", "req");
  }
}

void GCam::ack(const uint8_t* data) {
  uint8_t a[12];
  std::memcpy(a, data, 12);
  a[3] = 'A';
  socksend(unicast_, a, sizeof(a));
}

void GCam::onNotify(const uint8_t* data, size_t length) {
  if (length < 16) return;
  uint32_t code, value;
  std::memcpy(&code, data + 8, 4);
  std::memcpy(&value, data + 12, 4);
  if (!notified(code)) return;
  std::lock_guard<std::mutex> lock(mutex_);
  notifiedValues_[code] = value;
}

void GCam::onread(const uint8_t* data, size_t length) {
  lastReceive_ = Now();
  const CameraDatagram d = read_datagram(data, length);
  if (!d.valid) return;
  if (d.type == 'O' || d.type == 'C') {
    LOG_DEBUG("%s: %s res, sid = %s", "onread", d.type == 'O' ? "open" : "close", desc_.sid.c_str());
    if (pending_ && pending_->code == kCodeClose) {
      complete(pending_, S_OK);
    } else if (pending_ && pending_->code == kCodeOpen) {
      if (pending_->response) {
        {
          std::lock_guard<std::mutex> lock(pending_->response->mutex);
          if (length > 4 && data[4]) pending_->data.assign(1, data[4]);
        }
        complete(pending_, S_OK);
      } else {
        pending_.reset();
      }
    }
    next();
    return;
  }
  if (length < 12) {
    LOG_ERROR("%s: short, sid = %s, len = %u", "onread", desc_.sid.c_str(), static_cast<unsigned>(length));
    return;
  }
  if (d.type == 'E') {
    ack(data);
    if (d.seq > lastEventSeq_) {
      LOG_DEBUG("%s: evt, sid = %s, seq = 0x%08x, evt = 0x%x", "onread", desc_.sid.c_str(), d.seq, d.code);
      lastEventSeq_ = d.seq;
      raiseEvent(d.code, static_cast<uint32_t>(length - 12), data + 12);
    } else {
      LOG_DEBUG("%s: evt seq lag, sid = %s, seq = 0x%08x (<= 0x%08x), evt = 0x%x", "onread", desc_.sid.c_str(), d.seq,
                lastEventSeq_, d.code);
    }
    return;
  }
  if (d.type == 'N') {
    if (length < 28) return;
    ack(data);
    onNotify(data, length);
    return;
  }
  if (d.type == 'R' || (d.type == 'r' && length >= 16)) {
    if (pending_ && d.seq == pending_->seq) res(data, length);
    next();
  }
}

void GCam::res(const uint8_t* data, size_t length) {
  const CameraDatagram d = read_datagram(data, length);
  if (notified(d.code) && length >= 28) {
    onNotify(data, length);
    complete(pending_, S_OK);
    return;
  }
  LOG_DEBUG("%s: seq = 0x%08x, para = 0x%08x, delta = %u, length = %d", "res", pending_->seq, pending_->code,
            Now() - pending_->firstSend, static_cast<int>(length));
  if (pending_->response) {
    int32_t result = 0;
    {
      std::lock_guard<std::mutex> lock(pending_->response->mutex);
      answer_data(data, length, pending_->limit, &pending_->data, &result);
    }
    complete(pending_, result);
  } else {
    pending_.reset();
  }
}

bool GCam::timeout() {
  const uint32_t now = Now();
  const uint32_t silent = now - lastReceive_.load();
  if (!isOpen()) {
    if (silent > kSilentMs) {
      LOG_ERROR("%s: disconnect, sid = %s", "timeout", desc_.sid.c_str());
      return true;
    }
  } else if (silent > kSilentMs) {
    // An open camera that stops answering, discovery included, is gone:
    // its host hears so once instead of waiting on it.
    lost("silent");
  }
  if (const std::shared_ptr<GEng> engine = this->engine()) checkStream(*engine, now);
  if (!pending_ || now - pending_->lastSend < pending_->timeout) {
    keepalive();
    return false;
  }
  const uint32_t limit = debug_doubling() ? 2u * retryLimit_ : retryLimit_;
  if (pending_->wait && ++pending_->retry < limit) {
    LOG_DEBUG("%s: retry = %u, seq = 0x%08x, para = 0x%08x, delta = %u", "timeout", pending_->retry, pending_->seq,
              pending_->code, now - pending_->firstSend);
    pending_->lastSend = now;
    req();
    return false;
  }
  LOG_ERROR("%s: give up, seq = 0x%08x, para = 0x%08x, delta = %u", "timeout", pending_->seq, pending_->code,
            now - pending_->firstSend);
  // A caller that keeps the answer hears of the give-up now rather than at
  // the end of its own wait.
  if (pending_->response) gres_res(*pending_->response, kTimeout);
  pending_.reset();
  next();
  return false;
}

}  // namespace vantrel::gige
