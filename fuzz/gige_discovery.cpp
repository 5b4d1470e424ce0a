// A GigE discovery answer as it arrives from the network: the header read,
// the self-description read whole, the usability check and the validation
// with its repairs, and the frame-end values its entries describe. Any input gives a record or a refusal, never a read
// beyond the datagram or a crash. The catalogue is not touched.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/frame_info.h"
#include "base/trace.h"
#include "gige/desc.h"
#include "gige/validate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vantrel::g_logFlags.store(0);
  // A copy of exactly the datagram's bytes, as the receive buffer holds them.
  const std::vector<uint8_t> datagram(data, data + size);
  vantrel::gige::GDesc head;
  if (vantrel::gige::unpack_head(datagram.data(), datagram.size(), head) <= 0) return 0;
  vantrel::gige::GDesc d;
  if (vantrel::gige::gige_unpack(datagram.data(), datagram.size(), d) < 0) return 0;
  for (const std::string* t : {&d.sid, &d.sn, &d.name, &d.model, &d.oem, &d.mcuver})
    if (t->size() >= vantrel::gige::kTextBytes) __builtin_trap();
  int hsize = 0;
  vantrel::gige::desc_usable(d, &hsize);
  if (vantrel::gige::fix_camera(d, 0x0100000A, 2)) {
    if (d.sid.empty() || d.sid.size() >= vantrel::gige::kTextBytes || d.res.empty()) __builtin_trap();
    vantrel::gige::payload_size(1500, hsize ? hsize : 16, true);
  }
  // The record's frame-information entries, applied to the datagram as if
  // it were a frame: every value read stays inside it.
  vantrel::FrameInfo info{};
  vantrel::gige::parse_frameinfo(info, d, datagram.data(), datagram.size());
  return 0;
}
