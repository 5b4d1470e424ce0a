/*
 * Parses and builds UTF-16 device identifiers. The parsers chain Literal and Hex4 over one cursor,
 * which each moves only on success, so a match begins at the first character and text after the
 * last field is ignored. ParseUsbPath and ParseIndexPath write their outputs only once everything
 * is accepted, while ParseNodeId can change one and still return false.
 */
#include "usb/usb_path.h"

namespace vantrel {
namespace {

// Matches a literal prefix exactly; advances the cursor on success.
bool Literal(const char16_t*& p, const char* text) {
  const char16_t* q = p;
  // A text that ends early stops here, since its terminator differs from the literal's next
  // character.
  for (; *text; ++text, ++q)
    if (*q != static_cast<char16_t>(*text)) return false;
  p = q;
  return true;
}

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// One to four hex digits, as "%04hx" reads them.
bool Hex4(const char16_t*& p, uint16_t* out) {
  uint32_t v = 0;
  int n = 0;
  // The terminator is no hex digit, so the scan cannot pass it. "12345" yields 0x1234 and leaves
  // the cursor on the 5.
  for (int d; n < 4 && (d = HexDigit(p[n])) >= 0; ++n) v = v * 16 + static_cast<uint32_t>(d);
  if (n == 0) return false;
  p += n;
  *out = static_cast<uint16_t>(v);
  return true;
}

// The cursor is a copy, so a caller can try another pattern from the start.
bool ParsePattern(const char16_t* p, const char* vidText, const char* pidText, uint16_t* vid, uint16_t* pid) {
  return Literal(p, vidText) && Hex4(p, vid) && Literal(p, pidText) && Hex4(p, pid);
}

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

}  // namespace

bool ParseUsbPath(const char16_t* path, uint16_t* vendor, uint16_t* product) {
  if (!path) return false;
  uint16_t vid = 0, pid = 0;
  if (!ParsePattern(path, "\\\\?\\usb#vid_", "&pid_", &vid, &pid) &&
      !ParsePattern(path, "\\\\?\\USB#VID_", "&PID_", &vid, &pid))
    return false;
  if (vid == 0 || pid == 0) return false;
  *vendor = vid;
  *product = pid;
  return true;
}

bool ParseNodeId(const char16_t* id, bool upperFirst, uint16_t* vendor, uint16_t* product) {
  if (!id) return false;
  const char* vid[2] = {"USB\\VID_", "usb\\vid_"};
  const char* pid[2] = {"&PID_", "&pid_"};
  for (int i = 0; i < 2; ++i) {
    const int form = upperFirst ? i : 1 - i;
    if (ParsePattern(id, vid[form], pid[form], vendor, product)) return true;
  }
  return false;
}

bool ParseIndexPath(const char16_t* path, uint32_t* index, uint16_t* product) {
  if (!path) return false;
  const char16_t* p = path;
  uint64_t v = 0;
  int n = 0;
  for (; p[n] >= u'0' && p[n] <= u'9'; ++n) {
    v = v * 10 + static_cast<uint64_t>(p[n] - u'0');
    // Tested after each digit, so the 64-bit sum cannot overflow: 4294967295 passes, 4294967296 is
    // refused.
    if (v > 0xFFFFFFFFu) return false;
  }
  if (n == 0) return false;
  p += n;
  uint16_t pid = 0;
  if (!Literal(p, "-") || !Hex4(p, &pid)) return false;
  *index = static_cast<uint32_t>(v);
  *product = pid;
  return true;
}

std::u16string IndexPathText(uint32_t index, uint16_t product) {
  static const char16_t kHex[] = u"0123456789abcdef";
  std::u16string digits;
  // The body runs before the test so that index 0 gives "0" and not an empty text.
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + index % 10));
    index /= 10;
  } while (index);
  digits += u'-';
  // Four digits always, high one first: product 0xA5 becomes "00a5".
  for (int shift = 12; shift >= 0; shift -= 4) digits += kHex[(product >> shift) & 0xF];
  return digits;
}

std::u16string DriverDeviceName(uint32_t index, uint16_t product) {
  return u"nerilux-" + IndexPathText(index, product);
}

bool EqualsNoCase(const char16_t* a, const char16_t* b) {
  for (; *a && *b; ++a, ++b)
    if (Lower(*a) != Lower(*b)) return false;
  // Equal only if both texts ended together; a mere prefix fails here.
  return *a == *b;
}

size_t WideLength(const char16_t* text, size_t max) {
  size_t n = 0;
  while (n < max && text[n]) ++n;
  return n;
}

}  // namespace vantrel
