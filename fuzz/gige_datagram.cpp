// A datagram on a GigE camera's command socket: its header, the answer data
// kept for the pending command (both answer forms, any length limit), and
// what a get hands its caller for every code form of the extraction table.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gige/command.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> datagram(data, data + size);
  const vantrel::gige::CameraDatagram d = vantrel::gige::read_datagram(datagram.data(), datagram.size());
  if (!d.valid) return 0;
  const uint32_t limit = size > 4 ? datagram[4] * 16u : 0;
  std::vector<uint8_t> kept;
  int32_t result = 0;
  vantrel::gige::answer_data(datagram.data(), datagram.size(), limit, &kept, &result);
  if (limit && kept.size() > limit) __builtin_trap();
  const uint32_t codes[] = {2, 4, 0x24004, 0x4009, 0x4010, d.code};
  for (uint32_t code : codes) {
    const std::vector<uint8_t> out = vantrel::gige::extract_response(code, kept, d.seq);
    if (out.size() > kept.size()) __builtin_trap();
  }
  return 0;
}
