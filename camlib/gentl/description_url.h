// The location of a device's GenICam description as its port names it: a
// "local:" URL (a file name, a register address and a length in the device's
// memory) or a "file:" URL. Pure functions over the URL text, bounded: they
// accept only what they can read whole and refuse everything else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "gentl/genicam_xml.h"  // kMaxDescriptionBytes, the one cap on a description

namespace vantrel::gentl {

// The longest URL a port may give (the size of the buffer it is read into).
constexpr size_t kMaxUrlBytes = 512;

enum class UrlKind { kLocal, kFile, kOther };
// "local:" in any case, "file:" in lower case only; anything else is not read.
UrlKind KindOf(std::string_view url);

struct LocalUrl {
  std::string fileName;  // e.g. "xml.zip"; a leading "///" is dropped
  uint64_t address = 0;
  uint64_t length = 0;
};
// "local:name;address;length[?...]", address and length hexadecimal. False
// for fewer than four parts, a number that is not hexadecimal or does not
// fit in 64 bits, or a length of 0 or above kMaxDescriptionBytes.
bool ParseLocalUrl(std::string_view url, LocalUrl& out);

// The path a "file:" URL names, query cut off and percent escapes decoded
// once. False for a malformed or zero escape, a host part, or an empty path.
// A relative result is relative to the producer's folder.
bool FileUrlPath(std::string_view url, std::string& path);

// True when the description is zipped (its name ends in ".zip").
bool IsZipName(std::string_view name);

// A name that stays in the folder it is joined to: not empty, no '/', not
// "." or "..".
bool PlainFileName(std::string_view name);

}  // namespace vantrel::gentl
