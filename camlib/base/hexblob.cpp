#include "base/hexblob.h"

namespace vantrel {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string EncodeHexBlob(const uint8_t* bytes, size_t length) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(1 + 2 * length, 'x');
  for (size_t i = 0; i < length; ++i) {
    text[1 + 2 * i] = kDigits[bytes[i] >> 4];
    text[2 + 2 * i] = kDigits[bytes[i] & 0xF];
  }
  return text;
}

std::vector<uint8_t> DecodeHexBlob(std::string_view text) {
  const bool marked = !text.empty() && text[0] == 'x';
  if (marked) text.remove_prefix(1);
  // The digits must pair up; "x" alone is the empty string.
  if (text.empty() || text.size() % 2 != 0) return {};
  std::vector<uint8_t> bytes(text.size() / 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const int high = HexDigit(text[2 * i]);
    const int low = HexDigit(text[2 * i + 1]);
    if (high < 0 || low < 0) return {};
    bytes[i] = static_cast<uint8_t>(high << 4 | low);
  }
  return bytes;
}

}  // namespace vantrel
