// A GigE camera's stream datagrams as the socket path takes them: each data
// packet's header read within its length, the packets kept, asked for again
// and reassembled into frames, the camera's acknowledgements and drops, and
// the per-frame values read from a delivered frame's end where the
// camera's frame-information entries place them. Whatever the wire says,
// a frame is delivered whole, in packet order, from buffers of the pool,
// and every buffer returns to the pool.
//
// Input: a set-up byte (header size, packets per frame), eight bytes of
// frame-information entries, then datagrams, each a length byte and its
// bytes; a datagram of one control byte 0xF0-0xF3 followed by a frame
// number stands for an acknowledgement, a drop, a flush or a pause.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/frame_info.h"
#include "base/trace.h"
#include "gige/desc.h"
#include "gige/reassembly.h"
#include "gige/stream_wire.h"

using namespace vantrel::gige;

namespace {

constexpr uint32_t kBufferSize = 96;

struct Sink : Reassembly::Out {
  uint32_t perFrame = 0;
  uint32_t header = 16;
  uint32_t lastFrame = 0;
  GDesc desc;
  void resend(uint32_t frame, uint32_t first, uint32_t last) override {
    if (first > last || last >= perFrame || frame == 0) __builtin_trap();
  }
  void ack(uint32_t) override {}
  void deliver(GPkt* const* packets, uint32_t count, uint32_t frame) override {
    if (count == 0 || count > perFrame || frame <= lastFrame) __builtin_trap();
    lastFrame = frame;
    std::vector<uint8_t> image;
    for (uint32_t i = 0; i < count; ++i) {
      const GPkt* p = packets[i];
      if (!p || p->payload != p->datagram + header || p->length > kBufferSize - header) __builtin_trap();
      uint32_t number = 0;
      std::memcpy(&number, p->datagram + header - 8, 4);
      if (number != i) __builtin_trap();
      image.insert(image.end(), p->payload, p->payload + p->length);
    }
    vantrel::FrameInfo info{};
    parse_frameinfo(info, desc, image.data(), image.size());
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vantrel::g_logFlags.store(0);
  if (size < 9) return 0;
  Sink sink;
  sink.header = data[0] & 0x80 ? 18 : 16;
  sink.perFrame = 1 + (data[0] & 0x3F);
  for (size_t i = 0; i < 4; ++i)
    sink.desc.frameinfo.push_back(
        {static_cast<uint16_t>(data[1 + 2 * i] & 0x0F), static_cast<int16_t>(data[2 + 2 * i])});
  sink.desc.tsclock = data[0] & 0x40 ? 0 : 125.0;
  StreamStats stats;
  Reassembly r(sink.perFrame, kBufferSize, sink.header, stats, sink);
  if (!r.ok()) return 0;
  const size_t pool = r.freeCount();
  uint32_t now = 0;
  for (size_t at = 9; at < size;) {
    const size_t length = data[at++];
    const size_t n = length < size - at ? length : size - at;
    const uint8_t* d = data + at;
    at += n;
    now += 3;
    if (n == 5 && d[0] >= 0xF0 && d[0] <= 0xF3) {
      uint32_t frame = 0;
      std::memcpy(&frame, d + 1, 4);
      if (d[0] == 0xF0) r.onAck(frame, now);
      if (d[0] == 0xF1) r.onDrop(frame);
      if (d[0] == 0xF2) r.flush();
      if (d[0] == 0xF3) r.dropAll();
      continue;
    }
    if (n > kBufferSize) continue;  // the socket refuses what the buffer cannot hold
    GPkt* p = r.take();
    if (!p) break;  // every buffer in use: the engine waits, nothing more arrives here
    std::memcpy(p->datagram, d, n);
    DataHeader h{};
    if (read_data_header(p->datagram, n, sink.header, r.lastDelivered(), r.packetsPerFrame(), &h)) {
      if (h.packet >= h.count || h.count > sink.perFrame) __builtin_trap();
      r.onData(p, h, static_cast<uint32_t>(n));
    } else {
      r.release(p);
    }
  }
  r.dropAll();
  if (r.freeCount() != pool) __builtin_trap();  // a buffer lost or given out twice
  return 0;
}
