/*
 * Builds and takes apart the two kinds of device name that callers pass to open a device. The
 * parsers check a fixed head, then cut the rest at fixed offsets and '#' or '-' marks, and each
 * cut relies on the length check before it. Letter case is ignored for ASCII only. Nothing is
 * shared between calls, and failure is reported by the return value alone.
 */
#include "host/usb_path.h"

#include <cstdio>

namespace vantrel::host {
namespace {

char16_t Lower(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }

bool StartsWithIgnoringCase(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// Exactly four hexadecimal digits.
bool ParseHex4(std::u16string_view text, uint16_t* value) {
  // Reads the first four units and ignores what follows, so callers check the rest themselves.
  // "0547" builds up as 0, 5, 0x54, 0x547.
  if (text.size() < 4) return false;
  uint16_t v = 0;
  for (size_t i = 0; i < 4; ++i) {
    const char16_t c = Lower(text[i]);
    int digit = -1;
    if (c >= u'0' && c <= u'9') digit = c - u'0';
    if (c >= u'a' && c <= u'f') digit = c - u'a' + 10;
    if (digit < 0) return false;
    v = static_cast<uint16_t>(v * 16 + digit);
  }
  *value = v;
  return true;
}

bool ParseDecimal(std::u16string_view text, uint32_t* value) {
  // Nine digits at most, so the largest value, 999999999, fits 32 bits without an overflow check.
  if (text.empty() || text.size() > 9) return false;
  uint32_t v = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return false;
    v = v * 10 + static_cast<uint32_t>(c - u'0');
  }
  *value = v;
  return true;
}

}  // namespace

std::u16string ToU16(const char* ascii) {
  std::u16string out;
  // The cast keeps bytes from 0x80 up from being sign-extended: 0xE9 becomes 0x00E9, not 0xFFE9.
  for (; *ascii; ++ascii) out.push_back(static_cast<unsigned char>(*ascii));
  return out;
}

bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

std::u16string FormatInterfacePath(const VantrelUsbDeviceInfo& device, std::u16string_view classText) {
  char head[40];
  std::snprintf(head, sizeof head, "\\\\?\\usb#vid_%04x&pid_%04x#", device.vendor, device.product);
  std::u16string path = ToU16(head);
  char instance[sizeof device.instance + 1] = {};
  // Copied with a bound because the field may be full and lack a terminating zero; the extra byte
  // supplies one.
  for (size_t i = 0; i < sizeof device.instance && device.instance[i]; ++i) instance[i] = device.instance[i];
  path += ToU16(instance);
  path += u'#';
  path += classText;
  return path;
}

// Gives the bare name; ParseDriverPath expects it with the device prefix in front.
std::u16string FormatDriverName(uint32_t index, uint16_t product) {
  char name[32];
  std::snprintf(name, sizeof name, "nerilux-%u-%04x", index, product);
  return ToU16(name);
}

bool ParseInterfacePath(std::u16string_view path, InterfacePath* out) {
  constexpr std::u16string_view kHead = u"\\\\?\\usb#vid_";  // then "xxxx&pid_xxxx#"
  if (!StartsWithIgnoringCase(path, kHead)) return false;
  std::u16string_view rest = path.substr(kHead.size());
  InterfacePath p;
  if (!ParseHex4(rest, &p.vendor) || !StartsWithIgnoringCase(rest.substr(4), u"&pid_")) return false;
  // Skips four digits and the five units of "&pid_", both just checked. The next cut of 5 takes
  // the product digits and their '#'.
  rest = rest.substr(9);
  if (!ParseHex4(rest, &p.product) || rest.size() < 5 || rest[4] != u'#') return false;
  rest = rest.substr(5);
  // Searching from the end lets the instance text contain '#' itself. An empty instance is
  // refused, an empty class text is not.
  const size_t last = rest.rfind(u'#');
  if (last == std::u16string_view::npos || last == 0) return false;
  for (char16_t c : rest.substr(0, last)) {
    if (c < 0x21 || c > 0x7E) return false;  // instance texts are printable ASCII
    p.instance.push_back(static_cast<char>(c));
  }
  p.classText = std::u16string(rest.substr(last + 1));
  *out = std::move(p);
  return true;
}

bool ParseDriverPath(std::u16string_view path, uint32_t* index, uint16_t* product) {
  constexpr std::u16string_view kHead = u"\\\\.\\nerilux-";
  if (!StartsWithIgnoringCase(path, kHead)) return false;
  const std::u16string_view rest = path.substr(kHead.size());
  const size_t dash = rest.find(u'-');
  // Exactly four units must follow the dash: "0-1234" has its dash at 1 and a size of 6. The index
  // may be written even if the product then fails to parse.
  if (dash == std::u16string_view::npos || rest.size() != dash + 5) return false;
  return ParseDecimal(rest.substr(0, dash), index) && ParseHex4(rest.substr(dash + 1), product);
}

}  // namespace vantrel::host
