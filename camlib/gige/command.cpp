#include "gige/command.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "base/trace.h"

namespace vantrel::gige {
namespace {

// clang-format off
constexpr uint32_t kCoalesced[] = {
    0x9,  0xA,  0xB,  0xC,  0xF,  0x1010, 0x1011, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19,
    0x1A, 0x1B, 0x101C, 0x101D, 0x101E, 0x20, 0x21, 0x26, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F, 0x30, 0x31,
    0x32, 0x35, 0x36, 0x37, 0x38, 0x3C, 0x3F, 0x43, 0x47, 0x48, 0x51, 0x53, 0x55, 0x56,
};
// clang-format on
static_assert(sizeof(kCoalesced) / sizeof(kCoalesced[0]) == 44, "44 coalesced codes");
constexpr uint32_t kNotified[] = {0x22, 0x1023, 0x1024, 0x1025, 0x1034, 0x101F};

void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  if (out.size() < at + 4) out.resize(at + 4);
  std::memcpy(out.data() + at, &v, 4);
}

uint32_t Get32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

// Fixed forms: the data at `at`, cut at `room`, zero-filled to `total`.
void PutFixed(std::vector<uint8_t>& out, size_t at, const std::vector<uint8_t>& data, size_t room, size_t total) {
  out.resize(total, 0);
  std::copy_n(data.begin(), std::min(data.size(), room), out.begin() + static_cast<long>(at));
}

}  // namespace

std::shared_ptr<GCmd> make_gcmd(uint32_t code) {
  auto c = std::make_shared<GCmd>();
  c->code = code;
  return c;
}

std::shared_ptr<GRes> make_gres() { return std::make_shared<GRes>(); }

void gres_res(GRes& r, int32_t result) {
  if (result < 0) LOG_ERROR("%s: result = 0x%08x", "gres_res", static_cast<unsigned>(result));
  {
    std::lock_guard<std::mutex> lock(r.mutex);
    r.result = result;
    r.done = true;
  }
  r.cv.notify_all();
}

HRESULT wait_result(GCmd& cmd, uint32_t waitMs) {
  GRes& r = *cmd.response;
  std::unique_lock<std::mutex> lock(r.mutex);
  while (!r.done)
    if (!r.cv.wait_for(lock, std::chrono::milliseconds(waitMs), [&r] { return r.done; })) break;
  if (!r.done) {
    cmd.wait = false;
    return static_cast<HRESULT>(0x8001011F);
  }
  return r.result < 0 ? r.result : S_OK;
}

bool coalesced(uint32_t code) {
  return std::find(std::begin(kCoalesced), std::end(kCoalesced), code) != std::end(kCoalesced);
}
bool notified(uint32_t code) {
  return std::find(std::begin(kNotified), std::end(kNotified), code) != std::end(kNotified);
}

std::vector<uint8_t> build_command(const GCmd& c) {
  std::vector<uint8_t> out = {'X', 'W', c.session, static_cast<uint8_t>(c.type)};
  if (c.code == kCodeOpen || c.code == kCodeClose) {
    out[3] = c.code == kCodeOpen ? 'O' : 'C';
    return out;
  }
  Put32(out, 4, c.seq);
  Put32(out, 8, c.code);
  const bool put = c.type == 'P';
  if (put && (c.code == 2 || c.code == 0x3A || c.code == 0x3B)) {
    Put32(out, 12, c.values[0]);
    Put32(out, 16, c.values[1]);
    out.resize(21);
    const size_t n = std::min<size_t>(c.data.size(), 1279);
    out[20] = static_cast<uint8_t>(n);
    PutFixed(out, 21, c.data, n, 1300);
  } else if (put && (c.code == 0x4008 || c.code == 0x4011)) {
    Put32(out, 12, c.values[0]);
    Put32(out, 16, c.values[1]);
    PutFixed(out, 20, c.data, 1280, 1300);
  } else if (c.code == 5) {
    Put32(out, 12, c.values[0]);
    PutFixed(out, 16, c.data, 1024, 1040);
  } else if ((c.code & 0xFF00FFFF) == 0x4005) {
    Put32(out, 12, c.values[0]);
    Put32(out, 16, c.values[1]);
    PutFixed(out, 20, c.data, 1024, 1044);
  } else if (c.data.empty()) {
    for (int i = 0; i < 4; ++i) Put32(out, 12 + 4 * static_cast<size_t>(i), c.values[i]);
  } else if (c.values[1] == 0) {
    out.insert(out.end(), c.data.begin(), c.data.end());
  } else {
    out.push_back(static_cast<uint8_t>(c.values[0]));
    out.push_back(static_cast<uint8_t>(c.values[1]));
    out.insert(out.end(), c.data.begin(), c.data.end());
  }
  return out;
}

void pad_datagram(std::vector<uint8_t>& d) {
  if (d.size() < kMinDatagram) d.resize(kMinDatagram, 0);
}

CameraDatagram read_datagram(const uint8_t* data, size_t length) {
  CameraDatagram d;
  if (!data || length <= 3 || data[0] != 'X' || data[1] != 'W') return d;
  d.valid = true;
  d.session = data[2];
  d.type = static_cast<char>(data[3]);
  d.length = length;
  if (length >= 8) d.seq = Get32(data + 4);
  if (length >= 12) d.code = Get32(data + 8);
  return d;
}

std::vector<uint8_t> extract_response(uint32_t code, const std::vector<uint8_t>& data, uint32_t callerValue0) {
  const size_t n = data.size();
  auto span = [&data](size_t from, size_t count) {
    return std::vector<uint8_t>(data.begin() + static_cast<long>(from), data.begin() + static_cast<long>(from + count));
  };
  if (code == 2 || code == 0x3A || code == 0x3B) {
    if (n != 1288) return {};
    const int8_t count = static_cast<int8_t>(data[8]);
    return count > 0 ? span(9, static_cast<size_t>(count)) : std::vector<uint8_t>{};
  }
  if (code == 4) return n == 1028 ? span(4, 1024) : std::vector<uint8_t>{};
  if ((code & 0xFF00FFFF) == 0x4004) return n == 1032 ? span(8, 1024) : std::vector<uint8_t>{};
  if (code == 0x4009) return n == 1288 ? span(8, 1280) : std::vector<uint8_t>{};
  if (code == 0x4010) {
    if (n != 1288) return {};
    const int32_t count = static_cast<int32_t>(Get32(data.data()));
    if (count >= 1 && static_cast<uint32_t>(count) <= callerValue0 && count + 8 <= 1288)
      return span(8, static_cast<size_t>(count));
    return {};
  }
  return data;
}

void answer_data(const uint8_t* data, size_t length, uint32_t limit, std::vector<uint8_t>* out, int32_t* result) {
  out->clear();
  *result = 0;
  if (length < 12) return;
  if (data[3] == 'R') {
    if (limit && length > 12) out->assign(data + 12, data + 12 + std::min<size_t>(length - 12, limit));
    return;
  }
  if (length < 16) return;
  *result = static_cast<int32_t>(Get32(data + 12));
  if (length > 16) out->assign(data + 16, data + 16 + (limit ? std::min<size_t>(length - 16, limit) : length - 16));
}

}  // namespace vantrel::gige
