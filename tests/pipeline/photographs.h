// scikit-image's colour photographs, read with libpng and libjpeg (OpenCV's
// reader goes through GDAL, whose locks ThreadSanitizer reports).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vantrel::test {

struct Photo {
  int width = 0, height = 0;
  std::vector<uint8_t> bgr;  // packed rows, 3 bytes a pixel in B, G, R order
  const uint8_t* At(int x, int y) const { return bgr.data() + (size_t(y) * size_t(width) + size_t(x)) * 3; }
};

// The nine colour photographs' file names in scikit-image's data folder.
const std::vector<std::string>& PhotoNames();
bool PhotoPresent(const std::string& name);
// Empty (width 0) when the file is missing or unreadable.
Photo ReadPhoto(const std::string& name);
// fn(index, photo) for each photograph that reads, under a trace of its
// name; one that is there but unread fails the test. Returns how many read.
int ForEachPhoto(const std::function<void(size_t index, const Photo& photo)>& fn);

}  // namespace vantrel::test
