// An FPGA programming data file as the firmware package hands it over: any
// bytes either check out or are refused, and every read the programmer makes
// of a file that checks out (header fields, blocks, component frame counts,
// the frames of every action) stays inside the fuzzer's buffer, which ends
// exactly at the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

#include "usb/fpga_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 0xFFFFFFFFu) return 0;
  vantrel::FpgaFile file;
  if (!file.Open(data, static_cast<uint32_t>(size))) return 0;
  if (file.Size() > size) std::abort();
  uint32_t counts = 0;
  const bool haveCounts = file.Block(5, &counts);
  const uint32_t last = file.U16(vantrel::kFpgaLastComponentAt);
  for (uint32_t c = 1; haveCounts && c <= last && c <= 4096; ++c) file.ComponentFrames(counts, c);
  for (uint8_t id : {5, 6, 7, 8, 9}) {
    uint32_t at = 0;
    if (!file.Block(id, &at)) continue;
    if (at >= file.Size()) std::abort();
    uint8_t bytes[32];
    file.Read(at, bytes, sizeof bytes);
  }
  return 0;
}
