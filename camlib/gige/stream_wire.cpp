#include "gige/stream_wire.h"

#include <cstring>

namespace vantrel::gige {
namespace {

constexpr uint8_t kBits[] = {8, 10, 12, 14, 16, 8, 8, 8, 8, 8, 12, 8, 12, 11, 16, 16, 16, 16, 16, 10};

void Put16(std::vector<uint8_t>& d, size_t at, uint32_t v) {
  const uint16_t x = static_cast<uint16_t>(v);
  std::memcpy(d.data() + at, &x, 2);
}
void Put32(std::vector<uint8_t>& d, size_t at, uint32_t v) { std::memcpy(d.data() + at, &v, 4); }

std::vector<uint8_t> Head(uint8_t session, char type, size_t length) {
  std::vector<uint8_t> d(length, 0);
  d[0] = 'X';
  d[1] = 'W';
  d[2] = session;
  d[3] = static_cast<uint8_t>(type);
  return d;
}

uint32_t RoundUp16(uint64_t n) { return static_cast<uint32_t>((n + 15) / 16 * 16); }

}  // namespace

uint8_t format_bits(uint8_t format) { return format < sizeof(kBits) ? kBits[format] : 8; }

uint32_t image_bytes(uint32_t width, uint32_t height, uint8_t format) {
  const uint64_t n = uint64_t{width} * height;
  switch (format) {
    case 7:
    case 8:
      return static_cast<uint32_t>(3 * n);
    case 12:
      return RoundUp16((3 * n + 1) / 2);
    case 19:
      return RoundUp16((10 * n + 7) / 8);
    default:
      return static_cast<uint32_t>(format_bits(format) > 8 ? 2 * n : n);
  }
}

uint8_t packet_size_code(int payload) {
  if (payload >= 8800) return 3;
  if (payload >= 8000) return 0;
  if (payload >= 6400) return 4;
  if (payload >= 4000) return 2;
  return 1;
}

uint32_t packets_per_frame(uint32_t frameSize, uint32_t payload) {
  if (payload == 0) return 0;
  return (frameSize / payload + 35) & ~31u;
}

std::vector<uint8_t> start_packet(uint8_t session, uint8_t res, uint8_t format, int payload, const StreamRoi& roi,
                                  const std::vector<StreamRoi>& extra) {
  std::vector<uint8_t> d = Head(session, 'S', 18 + 8 * extra.size());
  d[4] = res;
  d[5] = format_bits(format) > 8 ? 1 : 0;
  d[6] = packet_size_code(payload);
  d[7] = format;
  Put16(d, 8, roi.left);
  Put16(d, 10, roi.top);
  Put16(d, 12, roi.right - roi.left);
  Put16(d, 14, roi.bottom - roi.top);
  d[17] = static_cast<uint8_t>(extra.size());
  for (size_t i = 0; i < extra.size(); ++i) {
    const size_t at = 18 + 8 * i;
    Put16(d, at, extra[i].left);
    Put16(d, at + 2, extra[i].top);
    Put16(d, at + 4, extra[i].right);
    Put16(d, at + 6, extra[i].bottom);
  }
  if (d.size() < 30) d.resize(30, 0);  // every datagram is at least 30 bytes
  return d;
}

std::vector<uint8_t> stop_packet(uint8_t session) { return Head(session, 'T', 30); }

std::vector<uint8_t> ack_packet(uint8_t session, uint32_t frame) {
  std::vector<uint8_t> d = Head(session, 'A', 30);
  Put32(d, 4, frame);
  return d;
}

std::vector<uint8_t> resend_packet(uint8_t session, uint32_t frame, uint32_t first, uint32_t last) {
  std::vector<uint8_t> d = Head(session, 'L', 30);
  Put32(d, 4, frame);
  Put32(d, 8, first);
  Put32(d, 12, last);
  return d;
}

bool read_data_header(const uint8_t* data, size_t length, size_t headerSize, uint32_t lastDelivered,
                      uint32_t maxPackets, DataHeader* out) {
  if (headerSize < 16 || length <= headerSize) return false;
  const uint8_t* h = data + (headerSize - 16);
  if (h[0] != 'X' || h[1] != 'W') return false;
  DataHeader d;
  std::memcpy(&d.frame, h + 4, 4);
  std::memcpy(&d.packet, h + 8, 4);
  std::memcpy(&d.count, h + 12, 4);
  if (d.frame <= lastDelivered || d.count > maxPackets || d.packet >= d.count) return false;
  *out = d;
  return true;
}

}  // namespace vantrel::gige
