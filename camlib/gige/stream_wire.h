// The GigE frame stream's datagrams and sizes as pure functions: the start,
// stop, acknowledgement and resend datagrams the host sends, the data
// packets the camera sends, and the sizes a stream is planned with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantrel::gige {

// Bits per sample of a pixel format code (8 for a code outside the table).
uint8_t format_bits(uint8_t format);
// Bytes of one w x h image in that pixel format.
uint32_t image_bytes(uint32_t width, uint32_t height, uint8_t format);
// The start packet's code for a stream payload size.
uint8_t packet_size_code(int payload);
// The most packets one frame of `frameSize` bytes may have, with slack for
// the camera's own packing, in whole groups of 32.
uint32_t packets_per_frame(uint32_t frameSize, uint32_t payload);

struct StreamRoi {
  uint32_t left = 0, top = 0, right = 0, bottom = 0;
};

// "S": opens the stream of the camera with this session byte.
std::vector<uint8_t> start_packet(uint8_t session, uint8_t res, uint8_t format, int payload, const StreamRoi& roi,
                                  const std::vector<StreamRoi>& extra);
// "T": ends it.
std::vector<uint8_t> stop_packet(uint8_t session);
// "A": frames up to `frame` are delivered (30 bytes).
std::vector<uint8_t> ack_packet(uint8_t session, uint32_t frame);
// "L": packets first..last of `frame` again (16 bytes).
std::vector<uint8_t> resend_packet(uint8_t session, uint32_t frame, uint32_t first, uint32_t last);

// One data packet's header. `headerSize` is 16 or 18 (two leading bytes).
struct DataHeader {
  uint32_t frame;
  uint32_t packet;
  uint32_t count;
};
// Whether the datagram is a data packet of a frame after `lastDelivered`
// whose packet count fits `maxPackets` and whose packet number is below
// its count. The header is read only within `length`.
bool read_data_header(const uint8_t* data, size_t length, size_t headerSize, uint32_t lastDelivered,
                      uint32_t maxPackets, DataHeader* out);

}  // namespace vantrel::gige
