// Zipped GenICam descriptions: the first file of an archive held in memory.
#pragma once

#include <string>

namespace vantrel::gentl {

// Unpacks the first file of the zip archive `bytes` into `text`. False (and
// an empty text) when the archive is unreadable, its first file is empty, or
// the archive or the file is larger than a description may be
// (kMaxDescriptionBytes): the size is checked before anything is inflated,
// and the inflation stops there whatever the archive's directory claims.
bool unzip(const std::string& bytes, std::string& text);

}  // namespace vantrel::gentl
