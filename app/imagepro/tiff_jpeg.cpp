#include "imagepro/tiff_jpeg.h"

#include <tiffio.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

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
// before anything is reserved. The strips are asked for one by one: the
// count the directory's fields give can be more than its tables hold (a
// tiled file that also names rows per strip), and libtiff checks each index
// against the table it read.
bool readStrips(TIFF* tiff, QIODevice* device, QByteArray* bytes) {
  const uint32_t strips = TIFFNumberOfStrips(tiff);
  if (strips == 0) return false;
  const uint64_t size = uint64_t(device->size());
  const uint64_t most = qMin(size, kMaxJpegBytes);
  std::vector<std::pair<uint64_t, uint64_t>> spans;
  spans.reserve(qMin<uint32_t>(strips, 4096));
  uint64_t total = 0;
  for (uint32_t i = 0; i < strips; ++i) {
    int failed = 0;
    const uint64_t offset = TIFFGetStrileOffsetWithErr(tiff, i, &failed);
    if (failed) return false;
    const uint64_t count = TIFFGetStrileByteCountWithErr(tiff, i, &failed);
    if (failed || count == 0 || offset > size || count > size - offset || count > most - total) return false;
    total += count;
    spans.emplace_back(offset, count);
  }
  bytes->reserve(int(total));
  for (const auto& [offset, count] : spans) {
    if (!device->seek(qint64(offset))) return false;
    const QByteArray strip = device->read(qint64(count));
    if (uint64_t(strip.size()) != count) return false;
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
