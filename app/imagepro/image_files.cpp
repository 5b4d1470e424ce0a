/*
 * Picks an encoder from the path's suffix and writes the image through a QSaveFile, or hands it to
 * the FITS writer, which does its own safe replacement.
 */
#include "imagepro/image_files.h"

#include <QImageWriter>
#include <QSaveFile>
#include <QStringList>

#include "imagepro/fits_file.h"

bool isLayerImageSuffix(const QString& suffix) {
  static const QStringList kLayerSuffixes = {"jpg", "jpeg", "png", "tiff", "tif"};
  return kLayerSuffixes.contains(suffix);
}

namespace {
bool fail(QString* error, const QString& text) {
  if (error) *error = text;
  return false;
}
}  // namespace

bool encodeImage(const QImage& image, const QByteArray& format, int quality, QIODevice* device, QString* error) {
  QImageWriter writer(device, format);
  if (format == "png") {
    writer.setQuality(0);  // PNG reads quality as 100 - compression: 0 is the smallest file
  } else if (format == "tif" || format == "tiff") {
    writer.setCompression(1);  // LZW
  } else {
    writer.setQuality(quality);
  }
  if (!writer.write(image)) return fail(error, writer.errorString());
  return true;
}

bool writeImageFile(const QImage& image, const QString& path, int quality, QString* error) {
  const int dot = path.lastIndexOf('.');
  const int slash = path.lastIndexOf('/');
  // A dot before the last slash belongs to a folder: "/a.b/photo" has no suffix, while
  // "/a.b/photo.PNG" gives "png". With neither dot nor slash both indexes are -1 and the format
  // stays empty.
  const QByteArray format = dot > slash ? path.mid(dot + 1).toLower().toLatin1() : QByteArray();
  if (image.isNull()) return fail(error, "no image");
  if (format == "fits") return writeFitsImage(path, image) || fail(error, "cannot write the FITS file");
  if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format))
    return fail(error, "unsupported file type");
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return fail(error, file.errorString());
  if (!encodeImage(image, format, quality, &file, error)) {
    // A partly encoded image must not reach commit, which would put it in place of the existing
    // file.
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) return fail(error, file.errorString());
  return true;
}
