// The GigE camera's self-description, carried by its discovery reply, and the
// pure readers of its wire form. Nothing here touches a socket.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vantrel::gige {

// Texts the library keeps from the wire: at most this many bytes including
// the terminating NUL, whatever capacity the camera's field declared.
constexpr size_t kTextBytes = 64;
constexpr size_t kMaxResolutions = 16;

struct GResolution {
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t fps = 0;
  uint32_t binning = 0;
  uint32_t fifth = 0;
  // Carried unchanged for the camera object.
  uint64_t wide = 0;
  uint32_t extraA = 0;
  uint32_t extraB = 0;
  std::vector<uint32_t> words;
  std::vector<uint8_t> bytes;  // version 2 and later
};

struct GPara {
  uint32_t code;
  int32_t min;
  int32_t max;
  int32_t def;
};

struct GFrameInfo {
  uint16_t type;
  int16_t offset;  // counted back from the end of a frame
};

struct GDesc {
  uint8_t version = 0;
  std::string sid, sn, name, pdate;
  uint8_t mac[6] = {};
  uint8_t ipmode = 0;
  uint8_t ip[16] = {};
  uint8_t mask[16] = {};
  uint8_t gateway[16] = {};
  uint64_t flags = 0;
  uint32_t flags2 = 0;
  float xpixsz = 0, ypixsz = 0;
  uint8_t ioctrol = 0, bayer = 0, hsize = 0, defres = 0, deffmt = 0;
  uint16_t wb[3] = {};
  double matrix[9] = {};
  uint16_t cmdPort = 0, streamPort = 0;
  std::vector<uint32_t> flash;
  uint32_t flashErase = 0;
  uint32_t eepromSize = 0;
  std::string model, oem, fwver, hwver, fpgaver;
  uint16_t roifactor[4] = {};
  uint16_t roimin[2] = {};
  std::vector<uint16_t> ispoffset;
  uint32_t vminmargin = 0, sensorclock = 0, vminmax = 0;
  uint32_t three[3] = {};
  uint32_t extrabytes = 0;
  uint32_t aeStep = 0;
  double tsclock = 0;
  std::vector<GFrameInfo> frameinfo;
  std::vector<GResolution> res;
  std::vector<GPara> paras;
  std::vector<uint16_t> list2;      // version 2 and later
  std::string mcuver;               // version 2 and later
  std::vector<uint8_t> formats;     // version 3 and later
  std::vector<uint8_t> defFormats;  // version 4 and later
  char magic[2] = {};

  // Made on receipt.
  std::string addr, maskText, gatewayText;
};

// One text field (u8 capacity N, u8 length L, N bytes). Returns the bytes
// consumed (N + 2) or -1. An absent text (L = 0xFF, all N bytes 0xFF) leaves
// `text` unchanged; a kept text is cut to kTextBytes - 1 bytes.
int unpack_str(std::string& text, const uint8_t* data, size_t remaining);
// Fields version to MAC; the bytes consumed or -1.
int unpack_head(const uint8_t* data, size_t length, GDesc& desc);
// The whole record, version to magic; the bytes consumed or -1.
int gige_unpack(const uint8_t* data, size_t length, GDesc& desc);

// Whether a record read whole may be used: model named, 1 to 16
// resolutions, parameters listed, a known stream header size. `hsize`
// receives that size (16 or 18, 0 when unknown).
bool desc_usable(const GDesc& desc, int* hsize);

// The sender's address text, sn from the MAC when empty ("%02x" x 6), sid
// "%s~%d" of sn and the adapter's interface index when empty.
void make_sid(GDesc& desc, uint32_t senderAddr, uint32_t ifindex);

// The stream payload bytes per datagram for a camera found on an adapter of
// this MTU, with stream header size h.
int payload_size(uint32_t mtu, int h, bool gige1Kind);

// The parameter entry with that code, or -1.
int find_para(const GDesc& desc, uint32_t code);

}  // namespace vantrel::gige

namespace vantrel {
struct FrameInfo;
}

namespace vantrel::gige {

// The per-frame values at the end of a received frame, where the camera's
// frame-information entries place them (offsets counted back from the end).
// An entry whose value would lie outside the frame is skipped.
void parse_frameinfo(FrameInfo& info, const GDesc& desc, const uint8_t* frame, size_t length);
// The first bytes of a trailer of `trailerBytes` before the first of the
// values the entries place in it.
uint32_t frameinfo_free_bytes(const GDesc& desc, uint32_t trailerBytes);

}  // namespace vantrel::gige
