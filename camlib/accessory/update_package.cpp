#include "accessory/update_package.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "accessory/md5.h"
#include "host/wtext.h"

namespace vantrel {
namespace {

constexpr size_t kMinAccepted = 2;

std::vector<std::string> Split(const std::string& text, const char* separators) {
  std::vector<std::string> parts;
  size_t at = 0;
  while (at < text.size()) {
    const size_t start = text.find_first_not_of(separators, at);
    if (start == std::string::npos) break;
    size_t end = text.find_first_of(separators, start);
    if (end == std::string::npos) end = text.size();
    parts.push_back(text.substr(start, end - start));
    at = end;
  }
  return parts;
}

bool SameKind(const std::string& field, const char* kind) {
  if (field.size() != std::strlen(kind)) return false;
  for (size_t i = 0; i < field.size(); ++i) {
    const char c = field[i] >= 'a' && field[i] <= 'z' ? static_cast<char>(field[i] - 'a' + 'A') : field[i];
    if (c != kind[i]) return false;
  }
  return true;
}

// Digits from `at` as one unsigned 32-bit number; false without a digit or
// beyond 32 bits. `at` moves past the digits.
bool Number(const std::string& s, size_t& at, uint32_t* out) {
  uint64_t v = 0;
  const size_t start = at;
  while (at < s.size() && s[at] >= '0' && s[at] <= '9') {
    v = v * 10 + static_cast<uint32_t>(s[at] - '0');
    if (v > 0xFFFFFFFFu) return false;
    ++at;
  }
  if (at == start) return false;
  *out = static_cast<uint32_t>(v);
  return true;
}

// Up to `max` dot-separated numbers from the start of the field, as a
// "%u.%u..." read takes them: the count read.
size_t DottedNumbers(const std::string& field, uint32_t* out, size_t max) {
  size_t at = 0, count = 0;
  while (count < max) {
    if (count > 0) {
      if (at >= field.size() || field[at] != '.') break;
      ++at;
    }
    if (!Number(field, at, &out[count])) break;
    ++count;
  }
  return count;
}

bool WholeNumber(const std::string& field, uint32_t* out) {
  size_t at = 0;
  uint32_t v = 0;
  if (!Number(field, at, &v) || at != field.size()) return false;
  *out = v;
  return true;
}

bool Fits(uint32_t offset, uint32_t length, size_t dataSize) {
  return uint64_t{offset} + length + kPackageTextBytes <= dataSize;
}

// The last two fields as an image place, stored only when the image fits.
bool ImageLine(const std::vector<std::string>& f, size_t dataSize, uint32_t* offset, uint32_t* length) {
  uint32_t o = 0, n = 0;
  if (!parse_image_range(&o, &n, f[f.size() - 2], f[f.size() - 1]) || !Fits(o, n, dataSize)) return false;
  *offset = o;
  *length = n;
  return true;
}

}  // namespace

bool parse_firmware_version(uint32_t out[4], const std::string& field) {
  uint32_t parts[4] = {};
  if (DottedNumbers(field, parts, 4) < 3) return false;
  std::memcpy(out, parts, sizeof parts);
  return true;
}

bool parse_image_range(uint32_t* offset, uint32_t* length, const std::string& offsetField,
                       const std::string& lengthField) {
  uint32_t o = 0, n = 0;
  if (!WholeNumber(offsetField, &o) || !WholeNumber(lengthField, &n)) return false;
  *offset = o;
  *length = n;
  return true;
}

// Lines of one kind each; the walk stops at the first malformed line, and
// the package holds when two model or image lines came before it.
bool parse_package_text(UpdatePackage& out, const std::string& text, size_t dataSize) {
  const std::vector<std::string> lines = Split(text, "\n");
  if (lines.size() < 2) return false;
  size_t accepted = 0;
  for (const std::string& line : lines) {
    const std::vector<std::string> f = Split(line, ": \t");
    if (f.empty()) continue;
    const std::string& kind = f[0];
    const size_t args = f.size() - 1;
    struct Flag {
      const char* kind;
      bool* value;
    };
    const Flag flags[] = {{"MPFSPI", &out.mpfSpi}, {"SPI", &out.spi}, {"GIGE", &out.gige}, {"IIC", &out.iic}};
    bool flagLine = false, stop = false;
    for (const Flag& flag : flags) {
      if (!SameKind(kind, flag.kind)) continue;
      flagLine = true;
      if (args < 1)
        stop = true;
      else
        *flag.value = f[1] == "1";
    }
    if (flagLine) {
      if (stop) break;
      continue;
    }
    if (SameKind(kind, "HARDWARE")) {
      if (args < 2) break;
      uint32_t low[2] = {}, high[2] = {};
      DottedNumbers(f[1], low, 2);
      DottedNumbers(f[2], high, 2);
      out.hwMinMajor = low[0], out.hwMinMinor = low[1], out.hwMaxMajor = high[0], out.hwMaxMinor = high[1];
    } else if (SameKind(kind, "MODEL")) {
      if (args < 1) break;
      out.models.insert(out.models.end(), f.begin() + 1, f.end());
      ++accepted;
    } else if (SameKind(kind, "FIRMWARE")) {
      if (args != 3 || !parse_firmware_version(out.fwVersion, f[1]) ||
          !ImageLine(f, dataSize, &out.fwOffset, &out.fwLength))
        break;
      ++accepted;
    } else if (SameKind(kind, "FPGA")) {
      uint32_t version[2] = {};
      if (args != 3 || DottedNumbers(f[1], version, 2) != 2) break;
      out.fpgaMajor = version[0], out.fpgaMinor = version[1];
      if (!ImageLine(f, dataSize, &out.fpgaOffset, &out.fpgaLength)) break;
      ++accepted;
    } else if (SameKind(kind, "SENSOR")) {
      if (args != 2 || !ImageLine(f, dataSize, &out.sensorOffset, &out.sensorLength)) break;
      ++accepted;
    }
  }
  return accepted >= kMinAccepted;
}

void descramble_package(uint8_t* data, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    const uint32_t p = static_cast<uint32_t>(i);
    data[i] ^= static_cast<uint8_t>(0xA5u ^ (p * 151u) ^ ((p >> 8) * 29u) ^ (p >> 16));
  }
}

// The data area in `out.data` against the stored digest, then descrambled
// and its header text read.
static bool CheckAndParse(const uint8_t* digest, UpdatePackage& out) {
  const size_t n = out.data.size();
  const Md5Digest actual = Md5(out.data.data(), n);
  if (std::memcmp(actual.data(), digest, kPackageDigestBytes) != 0) return false;
  descramble_package(out.data.data(), n);
  // The text ends at its NUL, and never reaches past its 1024 bytes.
  const char* text = reinterpret_cast<const char*>(out.data.data());
  return parse_package_text(out, std::string(text, strnlen(text, kPackageTextBytes)), n);
}

bool read_update_package_bytes(const uint8_t* file, size_t size, UpdatePackage& out) {
  out = UpdatePackage{};
  if (!file || size <= kPackageMinBytes) return false;
  out.data.assign(file + kPackageDigestBytes, file + size);
  return CheckAndParse(file, out);
}

bool read_update_package(const char16_t* path, UpdatePackage& out) {
  out = UpdatePackage{};
  if (!path) return false;
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(host::ToUtf8(path).c_str(), "rb"), &std::fclose);
  if (!f || std::fseek(f.get(), 0, SEEK_END) != 0) return false;
  const long size = std::ftell(f.get());
  if (size <= static_cast<long>(kPackageMinBytes) || std::fseek(f.get(), 0, SEEK_SET) != 0) return false;
  uint8_t digest[kPackageDigestBytes];
  if (std::fread(digest, 1, sizeof digest, f.get()) != sizeof digest) return false;
  out.data.resize(static_cast<size_t>(size) - kPackageDigestBytes);
  if (std::fread(out.data.data(), 1, out.data.size(), f.get()) != out.data.size()) {
    out.data.clear();
    return false;
  }
  return CheckAndParse(digest, out);
}

}  // namespace vantrel
