#include "gentl/description_url.h"

#include <strings.h>

#include <vector>

namespace vantrel::gentl {
namespace {

bool HexValue(std::string_view text, uint64_t& value) {
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.remove_prefix(2);
  if (text.empty() || text.size() > 16) return false;
  value = 0;
  for (char c : text) {
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return false;
    value = value << 4 | static_cast<uint64_t>(digit);
  }
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The URL's non-empty parts between ':', ';', '?' and '='.
std::vector<std::string_view> Parts(std::string_view url) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start < url.size()) {
    size_t end = url.find_first_of(":;?=", start);
    if (end == std::string_view::npos) end = url.size();
    if (end > start) parts.push_back(url.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

}  // namespace

UrlKind KindOf(std::string_view url) {
  if (url.size() >= 6 && strncasecmp(url.data(), "local:", 6) == 0) return UrlKind::kLocal;
  if (url.substr(0, 5) == "file:") return UrlKind::kFile;
  return UrlKind::kOther;
}

bool ParseLocalUrl(std::string_view url, LocalUrl& out) {
  if (KindOf(url) != UrlKind::kLocal || url.size() > kMaxUrlBytes) return false;
  const std::vector<std::string_view> parts = Parts(url);
  if (parts.size() < 4) return false;
  std::string_view name = parts[1];
  while (!name.empty() && name.front() == '/') name.remove_prefix(1);
  if (!HexValue(parts[2], out.address) || !HexValue(parts[3], out.length)) return false;
  if (out.length == 0 || out.length > kMaxDescriptionBytes) return false;
  out.fileName.assign(name);
  return true;
}

bool FileUrlPath(std::string_view url, std::string& path) {
  if (KindOf(url) != UrlKind::kFile || url.size() > kMaxUrlBytes) return false;
  url.remove_prefix(5);
  if (url.substr(0, 2) == "//") {
    url.remove_prefix(2);
    if (url.empty() || url.front() != '/') return false;  // names a host
  }
  url = url.substr(0, url.find('?'));
  path.clear();
  for (size_t i = 0; i < url.size(); ++i) {
    if (url[i] != '%') {
      path += url[i];
      continue;
    }
    if (i + 2 >= url.size()) return false;
    const int hi = HexDigit(url[i + 1]), lo = HexDigit(url[i + 2]);
    if (hi < 0 || lo < 0 || (hi | lo) == 0) return false;
    path += static_cast<char>(hi << 4 | lo);
    i += 2;
  }
  return !path.empty();
}

bool IsZipName(std::string_view name) { return name.size() >= 4 && name.substr(name.size() - 4) == ".zip"; }

bool PlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace vantrel::gentl
