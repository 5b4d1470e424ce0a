// A FITS file given to the open command: any bytes read as a primary image
// or refused with an error text, never read past. The file lies in a folder
// of its own for the process, as the reader takes a disk file only.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QImage>
#include <QString>

#include "imagepro/fits_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = [] {
    char folder[] = "/tmp/fuzz_fits_XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    return std::string(folder) + "/input.fits";
  }();
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
  QString error;
  const QImage image = readFitsImage(QString::fromStdString(path), &error);
  if (image.isNull() == error.isEmpty()) __builtin_trap();  // an image, or a refusal that says why
  return 0;
}
