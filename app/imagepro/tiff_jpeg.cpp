#include "imagepro/tiff_jpeg.h"

#include <tiffio.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <cstdio>
#include <memory>

namespace {

// What libtiff may take at once for one table of the directory (such as
// the strip offsets): a file that claims millions of strips is refused
// before the table is allocated.
constexpr tmsize_t kMaxTiffTable = tmsize_t(16) << 20;
// The JPEG stream gathered from the strips.
constexpr uint64_t kMaxJpegBytes = uint64_t(256) << 20;

// libtiff reads through the device, so the same code serves files and
// bytes in memory.
QIODevice* deviceOf(thandle_t handle) { return static_cast<QIODevice*>(handle); }

tmsize_t readDevice(thandle_t handle, void* data, tmsize_t size) {
  return tmsize_t(deviceOf(handle)->read(static_cast<char*>(data), qint64(size)));
}

tmsize_t refuseWrite(thandle_t, void*, tmsize_t) { return -1; }

toff_t seekDevice(thandle_t handle, toff_t offset, int whence) {
  QIODevice* device = deviceOf(handle);
  const qint64 base = whence == SEEK_CUR ? device->pos() : whence == SEEK_END ? device->size() : 0;
  // Offsets come from the file: one past the device's end is refused rather
  // than wrapped into a negative position.
  if (offset > toff_t(device->size()) || qint64(offset) > device->size() - base) return toff_t(-1);
  const qint64 to = base + qint64(offset);
  return device->seek(to) ? toff_t(to) : toff_t(-1);
}

int keepOpen(thandle_t) { return 0; }
toff_t deviceSize(thandle_t handle) { return toff_t(deviceOf(handle)->size()); }
int noMap(thandle_t, void**, toff_t*) { return 0; }
void noUnmap(thandle_t, void*, toff_t) {}

// A damaged file is an ordinary answer here, not something to print.
int quiet(TIFF*, void*, const char*, const char*, va_list) { return 1; }

struct TiffCloser {
  void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
struct OptionsFree {
  void operator()(TIFFOpenOptions* options) const { TIFFOpenOptionsFree(options); }
};

std::unique_ptr<TIFF, TiffCloser> openTiff(QIODevice* device) {
  std::unique_ptr<TIFFOpenOptions, OptionsFree> options(TIFFOpenOptionsAlloc());
  if (!options) return nullptr;
  TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), kMaxTiffTable);
  TIFFOpenOptionsSetErrorHandlerExtR(options.get(), &quiet, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options.get(), &quiet, nullptr);
  return std::unique_ptr<TIFF, TiffCloser>(TIFFClientOpenExt("jpeg-in-tiff", "rm", device, &readDevice, &refuseWrite,
                                                             &seekDevice, &keepOpen, &deviceSize, &noMap, &noUnmap,
                                                             options.get()));
}

// The strips' bytes in order. Every strip lies inside the device and their
// sum is no more than the device holds (and a bound of its own), checked
// before anything is reserved.
bool readStrips(TIFF* tiff, QIODevice* device, QByteArray* bytes) {
  const uint32_t strips = TIFFNumberOfStrips(tiff);
  uint64_t* offsets = nullptr;
  uint64_t* counts = nullptr;
  if (strips == 0 || !TIFFGetField(tiff, TIFFTAG_STRIPOFFSETS, &offsets) ||
      !TIFFGetField(tiff, TIFFTAG_STRIPBYTECOUNTS, &counts) || !offsets || !counts)
    return false;
  const uint64_t size = uint64_t(device->size());
  const uint64_t most = qMin(size, kMaxJpegBytes);
  uint64_t total = 0;
  for (uint32_t i = 0; i < strips; ++i) {
    if (counts[i] == 0 || offsets[i] > size || counts[i] > size - offsets[i] || counts[i] > most - total) return false;
    total += counts[i];
  }
  bytes->reserve(int(total));
  for (uint32_t i = 0; i < strips; ++i) {
    if (!device->seek(qint64(offsets[i]))) return false;
    const QByteArray strip = device->read(qint64(counts[i]));
    if (uint64_t(strip.size()) != counts[i]) return false;
    bytes->append(strip);
  }
  return true;
}

// The picture's size from the JPEG header is checked before its pixels are
// allocated.
QImage decodeJpeg(QByteArray bytes) {
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::ReadOnly)) return QImage();
  QImageReader reader(&buffer, "JPG");
  const QSize size = reader.size();
  if (!size.isValid() || qint64(size.width()) * size.height() > kMaxJpegInTiffPixels) return QImage();
  return reader.read();
}

}  // namespace

// The strips are read as stored, by their offsets and byte counts: libtiff
// itself refuses raw access to strips of some JPEG schemes.
QImage readJpegInTiff(QIODevice* device) {
  if (!device || !device->isOpen() || device->isSequential()) return QImage();
  const std::unique_ptr<TIFF, TiffCloser> tiff = openTiff(device);
  QByteArray bytes;
  if (!tiff || TIFFNumberOfDirectories(tiff.get()) < 1 || !readStrips(tiff.get(), device, &bytes)) return QImage();
  return decodeJpeg(bytes);
}

QImage readJpegInTiffFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QImage();
  return readJpegInTiff(&file);
}
