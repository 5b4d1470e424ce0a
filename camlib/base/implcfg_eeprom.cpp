// The per-camera store kept in the camera's EEPROM: a 12-byte header
// ("CFBZ", compressed length, uncompressed length, little-endian) followed
// by the bzip2 stream of the store's ini text.
#include <bzlib.h>

#include <cstring>
#include <exception>
#include <vector>

#include <boost/property_tree/ptree.hpp>

#include "base/implcfg.h"
#include "base/implcfg_text.h"
#include "base/open_params.h"
#include "base/trace.h"

namespace vantrel {
namespace {

constexpr uint32_t kHeaderSize = 12;
constexpr char kMagic[4] = {'C', 'F', 'B', 'Z'};
// Both lengths of a block lie in [1, kMaxLength].
constexpr uint32_t kMaxLength = 65535;
constexpr int kBlockSize = 9;
constexpr int kWorkFactor = 30;

uint32_t GetLE32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

void PutLE32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// The text of `length` bytes, or empty when the stream is bad or holds
// another length. The output never grows beyond `length`.
std::string Decompress(std::vector<uint8_t>& packed, uint32_t length) {
  std::string text(length, '\0');
  unsigned int produced = length;
  const int rc = BZ2_bzBuffToBuffDecompress(text.data(), &produced, reinterpret_cast<char*>(packed.data()),
                                            static_cast<unsigned int>(packed.size()), 0, 0);
  if (rc != BZ_OK || produced != length) return {};
  return text;
}

int32_t StoreAddress(const std::string& argument) { return argument.empty() ? 0 : ParamAtoi(argument); }

}  // namespace

void Implcfg::init_eeprom(ImplcfgEeprom* cam) {
  if (!tree_ || kind_ != 'e' || !cam) return;
  const int32_t address = StoreAddress(argument_);
  LOG_DEBUG("%s: addr = %u", "init_eeprom", static_cast<uint32_t>(address));
  uint8_t header[kHeaderSize] = {};
  const HRESULT hr = cam->read_EEPROM(address, header, kHeaderSize);
  if (hr != static_cast<HRESULT>(kHeaderSize) || std::memcmp(header, kMagic, sizeof kMagic) != 0) {
    LOG_ERROR("%s: bad header, hr = %d", "init_eeprom", hr);
    return;
  }
  const uint32_t packedLength = GetLE32(header + 4);
  const uint32_t textLength = GetLE32(header + 8);
  LOG_DEBUG("%s: inlen = %u, outlen = %u", "init_eeprom", textLength, packedLength);
  if (packedLength == 0 || packedLength > kMaxLength || textLength == 0 || textLength > kMaxLength) return;
  try {
    std::vector<uint8_t> packed(packedLength);
    if (cam->read_EEPROM(static_cast<int32_t>(static_cast<uint32_t>(address) + kHeaderSize), packed.data(),
                         packedLength) != static_cast<HRESULT>(packedLength))
      return;
    CfgStr(Decompress(packed, textLength), 'i', *tree_);
  } catch (const std::exception& e) {
    LOG_ERROR("%s: ex = %s", "init_eeprom", e.what());
  }
}

HRESULT Implcfg::dump_to_eeprom(ImplcfgEeprom* cam, int32_t address) {
  if (!cam) return E_POINTER;
  if (!tree_) return E_INVALIDARG;
  std::string text;
  try {
    text = IniText(*tree_);
  } catch (const std::exception& e) {
    LOG_ERROR("%s: ex = %s", "dump_to_eeprom", e.what());
  }
  // A block the reader would refuse must not replace a good one.
  if (text.empty() || text.size() > kMaxLength) return E_FAIL;
  if (address == -1) address = StoreAddress(argument_);
  try {
    const auto textLength = static_cast<uint32_t>(text.size());
    unsigned int packedLength = textLength * 11 / 10 + 1024;
    std::vector<uint8_t> block(kHeaderSize + packedLength);
    if (BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(block.data() + kHeaderSize), &packedLength, text.data(),
                                 textLength, kBlockSize, 0, kWorkFactor) != BZ_OK ||
        packedLength > kMaxLength)
      return E_FAIL;
    std::memcpy(block.data(), kMagic, sizeof kMagic);
    PutLE32(block.data() + 4, packedLength);
    PutLE32(block.data() + 8, textLength);
    return cam->write_EEPROM(address, block.data(), kHeaderSize + packedLength);
  } catch (const std::exception& e) {
    LOG_ERROR("%s: ex = %s", "dump_to_eeprom", e.what());
    return E_FAIL;
  }
}

}  // namespace vantrel
