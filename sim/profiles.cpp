// Per-model profiles of the simulated cameras: what a camera of that product
// identifier reports and sends. Identity and frame format come from the model
// catalogue; chip identifier and board and FPGA versions are the simulator's
// own values (tests override any field through vsim_add).
#include <cstring>

#include "vantrel_sim.h"

namespace {

struct Profile {
  uint16_t product;
  uint16_t revision;
  uint8_t frameEndpoint;
  uint8_t mono;
  uint8_t bitDepth;
  uint16_t width, height;
  uint16_t chipId;
  uint16_t trailerBytes;
};

constexpr Profile kProfiles[] = {
    // product revision endpoint mono bits width height chip trailer
    {0x132A, 0x0200, 2, 1, 8, 720, 540, 0x0290, 68},
    {0x110F, 0x0200, 2, 0, 8, 1280, 960, 0x0120, 68},
    {0x1106, 0x0200, 2, 0, 8, 1920, 1080, 0x0290, 68},
    {0x117E, 0x0300, 2, 1, 12, 720, 540, 0x0287, 68},
    {0x117F, 0x0300, 2, 1, 12, 720, 540, 0x0287, 68},
    {0x1152, 0x0300, 2, 1, 12, 1920, 1200, 0x0174, 68},
    {0x8306, 0x0004, 1, 1, 8, 640, 480, 0x0000, 60},
};
// Unknown products: a small monochrome camera of the current protocol.
constexpr Profile kFallback = {0, 0x0200, 2, 1, 8, 640, 480, 0x0001, 68};

}  // namespace

extern "C" void vsim_default_config(uint16_t product, VsimConfig* out) {
  Profile p = kFallback;
  for (const Profile& row : kProfiles)
    if (row.product == product) p = row;
  std::memset(out, 0, sizeof *out);
  out->vendor = 0x0547;
  out->product = product;
  out->revision = p.revision;
  out->frameEndpoint = p.frameEndpoint;
  out->fpgaVersion = 0x21;
  out->bytesPerPixel = p.bitDepth > 8 ? 2 : 1;
  out->mono = p.mono;
  out->bitDepth = p.bitDepth;
  out->chipId = p.chipId;
  out->boardVersion = 0x0102;
  out->width = p.width;
  out->height = p.height;
  out->trailerBytes = p.trailerBytes;
}
