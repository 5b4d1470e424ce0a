// The command channel's records and wire forms: a queued command and the
// result its issuer waits on, the datagram a command becomes, the fields of
// a camera's datagram, and what a get hands its caller from an answer.
// The wire functions are pure: tests and fuzzers call them directly.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "host/types.h"

namespace vantrel::gige {

constexpr uint16_t kPort = 59018;
constexpr size_t kMinDatagram = 30;
constexpr size_t kReceiveBytes = 1500;

// Codes the channel itself names.
enum : uint32_t {
  kCodeSetMac = 0x0,
  kCodeSetIp = 0x1,
  kCodeKeepAlive = 0x3E,
  kCodeSequencing = 0x52,
  kCodeSoftTrigger = 0x2029,
  kCodeOpen = 0x10000000,
  kCodeClose = 0x10000001,
  kCodeFlush = 0x20000001,
  kCodeTimeout = 0x20000002,
  kCodeRetry = 0x20000003,
  kCodeLoss = 0x20000004,
  kCodeLocal = 0x20000000,   // this and above: executed by the library, never sent
  kCodeEngine = 0x40000000,  // this and above: stream-engine settings
};

struct GRes {
  int32_t result = 0;
  bool done = false;
  std::mutex mutex;
  std::condition_variable cv;
};

struct GCmd {
  uint32_t code = 0;
  uint32_t values[4] = {};
  char type = 0;
  uint8_t session = 0;
  std::atomic<bool> wait{false};  // cleared by a caller whose wait ended
  uint16_t timeout = 0;
  uint16_t retry = 0;
  uint16_t sendCount = 1;
  uint32_t limit = 0xFFFF;
  uint32_t lastSend = 0;
  uint32_t firstSend = 0;
  uint32_t seq = 0;
  std::vector<uint8_t> data;
  std::shared_ptr<GRes> response;
};

std::shared_ptr<GCmd> make_gcmd(uint32_t code);
std::shared_ptr<GRes> make_gres();
// Completes a waiting caller's result (traced when negative).
void gres_res(GRes& response, int32_t result);

// Waits for the command's result at most `waitMs` (a wake-up without the
// done flag waits the full time again). On expiry the command's wait flag is
// cleared, so it is not retried any more, and the result is RPC_E_TIMEOUT;
// else the result when negative, S_OK otherwise.
HRESULT wait_result(GCmd& cmd, uint32_t waitMs);

// Coalesced codes: a later unsent put of the same code supersedes an earlier one.
bool coalesced(uint32_t code);
// Codes whose values the camera pushes ("N") and the library reads from its table.
bool notified(uint32_t code);

// The datagram of a command (header and the layout its code selects),
// before the padding to 30 bytes that sending adds.
std::vector<uint8_t> build_command(const GCmd& cmd);
// Pads to the 30-byte minimum.
void pad_datagram(std::vector<uint8_t>& datagram);

// A datagram from a camera, its header read. `valid` is false for anything
// of 3 bytes or fewer or without the "XW" magic.
struct CameraDatagram {
  bool valid = false;
  char type = 0;
  uint8_t session = 0;
  uint32_t seq = 0;   // present from 8 bytes on
  uint32_t code = 0;  // present from 12 bytes on
  size_t length = 0;
};
CameraDatagram read_datagram(const uint8_t* data, size_t length);

// What a get's caller receives from the answer's data (extraction table);
// empty when the data's length does not fit its code.
std::vector<uint8_t> extract_response(uint32_t code, const std::vector<uint8_t>& data, uint32_t callerValue0);

// The answer's data and result for the pending command: "R" keeps up to
// `limit` bytes from offset 12 (none when the limit is 0) and succeeds; "r"
// keeps the bytes from offset 16 (at most `limit` when non-zero) and carries
// the camera's result at offset 12.
void answer_data(const uint8_t* data, size_t length, uint32_t limit, std::vector<uint8_t>* out, int32_t* result);

}  // namespace vantrel::gige
