#pragma once
// TIFF files whose strips hold one JPEG stream (as some camera software
// writes them), which the standard TIFF reader rejects.

#include <QImage>
#include <QString>

class QIODevice;

// Largest picture decoded from such a file: well above any camera's sensor,
// well below what a forged JPEG header could make us allocate.
constexpr qint64 kMaxJpegInTiffPixels = qint64(1) << 27;

// The JPEG image in the strips of the first directory of a TIFF read from
// an open, seekable device; a null image when the bytes are not a TIFF,
// strips lie outside the device or add up to more than it holds, the
// picture is larger than the limit above or the data is not JPEG. Nothing is
// allocated by the sizes the file claims before they are checked against
// the device.
QImage readJpegInTiff(QIODevice* device);

// The same for a file; also a null image when the file cannot be opened.
QImage readJpegInTiffFile(const QString& path);
