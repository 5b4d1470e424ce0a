#include "gige/reassembly.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "base/trace.h"

namespace vantrel::gige {

void StreamStats::fill(uint8_t out[40]) const {
  const uint64_t r = recv.load(), l = lost.load(), d = duplicated.load();
  const uint32_t t = totalframe.load(), x = discard.load(), a = ack.load(), p = drop.load();
  std::memcpy(out, &r, 8);
  std::memcpy(out + 8, &l, 8);
  std::memcpy(out + 16, &t, 4);
  std::memcpy(out + 20, &x, 4);
  std::memcpy(out + 24, &a, 4);
  std::memcpy(out + 28, &p, 4);
  std::memcpy(out + 32, &d, 8);
}

Reassembly::Reassembly(uint32_t packetsPerFrame, uint32_t bufferSize, uint32_t headerSize, StreamStats& stats, Out& out)
    : perFrame_(packetsPerFrame), headerSize_(headerSize), stats_(stats), out_(out) {
  const size_t count = size_t{kBaskets} * perFrame_;
  poolBytes_ = count * bufferSize;
  pool_.reset(new (std::nothrow) uint8_t[poolBytes_]);
  if (!pool_) {
    LOG_ERROR("%s: out of memory, size = %zu", "GEng", poolBytes_);
    return;
  }
  packets_.resize(count);
  free_.reserve(count);
  for (size_t i = count; i-- > 0;) {
    GPkt& p = packets_[i];
    p.datagram = pool_.get() + i * bufferSize;
    p.payload = p.datagram + headerSize_;
    p.length = 0;
    free_.push_back(&p);
  }
  slotMemory_.assign(count, nullptr);
  for (int b = 0; b < kBaskets; ++b) baskets_[b].slots = slotMemory_.data() + size_t{perFrame_} * b;
}

GPkt* Reassembly::take() {
  if (free_.empty()) return nullptr;
  GPkt* p = free_.back();
  free_.pop_back();
  return p;
}

void Reassembly::release(GPkt* p) { free_.push_back(p); }

Reassembly::Basket* Reassembly::find(uint32_t frame) {
  for (Basket& b : baskets_)
    if (b.frame == frame) return &b;
  return nullptr;
}

Reassembly::Basket* Reassembly::empty() { return find(0); }

void Reassembly::onData(GPkt* p, const DataHeader& h, uint32_t length) {
  p->length = length - headerSize_;
  Basket* b = find(h.frame);
  if (!b) {
    b = empty();
    if (!b) {
      LOG_VERBOSE("%s: basket full, fno = %u, pno = %u", "loopsock", h.frame, h.packet);
      ++stats_.discard;
      release(p);
      return;
    }
    LOG_VERBOSE("%s: first packet, fno = %u, pno = %u", "loopsock", h.frame, h.packet);
    b->frame = h.frame;
    b->count = h.count;
  } else if (h.count != b->count) {
    // The frame's size is fixed by its first packet: a packet that claims
    // another size cannot belong to it.
    ++stats_.discard;
    release(p);
    return;
  }
  if (b->slots[h.packet]) {
    ++stats_.duplicated;
    release(p);
    return;
  }
  b->slots[h.packet] = p;
  ++b->received;
  if (complete(*b)) {
    if (checkFrame(*b)) {
      scan(*b);
      dropOld();
      deliverReady();
    }
    return;
  }
  if (h.packet >= 2 && !b->slots[h.packet - 1]) backwardLost(*b, h.packet);
}

void Reassembly::backwardLost(Basket& b, uint32_t packet) {
  uint32_t first = packet - 1;
  while (first > 0 && !b.slots[first - 1]) --first;
  request(b.frame, first, packet - 1);
  LOG_VERBOSE("%s: fno = %u, lost = [%u, %u]", "backward_lost", b.frame, first, packet - 1);
}

void Reassembly::request(uint32_t frame, uint32_t first, uint32_t last) {
  if (lossCounting.load()) stats_.lost += last - first + 1;
  ++stats_.requests;
  out_.resend(frame, first, last);
}

uint32_t Reassembly::forwardLost(Basket& b, uint32_t budget) {
  uint32_t sent = 0;
  for (uint32_t i = 0; i < b.count && sent < budget;) {
    if (b.slots[i]) {
      ++i;
      continue;
    }
    uint32_t last = i;
    while (last + 1 < b.count && !b.slots[last + 1]) ++last;
    request(b.frame, i, last);
    LOG_VERBOSE("%s: fno = %u, lost = [%u, %u]", "forward_lost", b.frame, i, last);
    ++sent;
    i = last + 1;
  }
  return sent;
}

void Reassembly::onAck(uint32_t frame, uint32_t nowMs) {
  ++stats_.ack;
  uint32_t budget = kMaxRequests;
  for (Basket& b : baskets_) {
    if (!b.frame || b.frame > frame || complete(b)) continue;
    if (b.resent && nowMs - b.resendTime < kResendSpacingMs) continue;
    const uint32_t sent = forwardLost(b, budget);
    budget -= sent;
    if (sent) {
      b.resendTime = nowMs;
      b.resent = true;
    }
  }
}

void Reassembly::clear(Basket& b) {
  b.frame = b.received = b.count = 0;
  b.resent = false;
}

void Reassembly::onDrop(uint32_t frame) {
  ++stats_.drop;
  LOG_DEBUG("%s: drop, fno = %u", "loopsock", frame);
  bool any = false;
  for (Basket& b : baskets_)
    if (b.frame && b.frame <= frame) {
      drop(b);
      any = true;
    }
  if (any) deliverReady();
}

bool Reassembly::checkFrame(const Basket& b) const {
  if (b.received < b.count) return false;
  LOG_VERBOSE("%s: full, fno = %u, num = %u, tot = %u", "check_frame", b.frame, b.received, b.count);
  const uint32_t wait = waitPercent.load();
  if (wait == 0) return true;
  for (const Basket& o : baskets_) {
    if (!o.frame || o.frame >= b.frame) continue;
    if (uint64_t{o.count} * wait / 100 + o.received >= o.count) {
      LOG_VERBOSE("%s: wait frame, fno = %u, wait = %u", "check_frame", b.frame, o.frame);
      return false;
    }
  }
  return true;
}

void Reassembly::scan(Basket& b) {
  last_ = b.frame;
  const uint32_t total = ++stats_.totalframe;
  LOG_DEBUG("%s: fno = %u, num = %u, total = %u", "scan_frame", b.frame, b.received, total);
  out_.deliver(b.slots, b.received, b.frame);
  for (uint32_t i = 0; i < b.count; ++i) {
    release(b.slots[i]);
    b.slots[i] = nullptr;
  }
  out_.ack(b.frame);
  clear(b);
}

void Reassembly::drop(Basket& b) {
  LOG_DEBUG("%s: fno = %u, num = %u, tot = %u", "drop_basket", b.frame, b.received, b.count);
  ++stats_.dropped;
  for (uint32_t i = 0; i < perFrame_; ++i) {
    if (b.slots[i]) release(b.slots[i]);
    b.slots[i] = nullptr;
  }
  clear(b);
}

void Reassembly::dropOld() {
  for (Basket& b : baskets_)
    if (b.frame && b.frame < last_) drop(b);
}

void Reassembly::deliverReady() {
  for (;;) {
    Basket* next = nullptr;
    for (Basket& b : baskets_)
      if (complete(b) && checkFrame(b) && (!next || b.frame < next->frame)) next = &b;
    if (!next) return;
    scan(*next);
    dropOld();
  }
}

void Reassembly::dropAll() {
  for (Basket& b : baskets_)
    if (b.frame) drop(b);
}

void Reassembly::flush() {
  LOG_DEBUG("%s: flush", "loopsock");
  dropAll();
  out_.ack(0);
}

}  // namespace vantrel::gige
