#pragma once
// What the image file formats can hold, and how images reach their files.

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QString>

// Suffixes (lower case) of the formats whose files can carry the
// measurement layer.
bool isLayerImageSuffix(const QString& suffix);

// Writes an image to a file in the format of the path's suffix. The data go
// to a temporary file beside the target that is renamed into place only when
// everything was written, so a failed write never leaves a half-written file
// where a good one stood. JPEG takes the quality (0..100); PNG and TIFF are
// always written compressed; "fits" goes to the FITS writer. On failure the reason lands in error.
bool writeImageFile(const QImage& image, const QString& path, int quality, QString* error);
// The encoding writeImageFile uses, into any device (lower-case format).
bool encodeImage(const QImage& image, const QByteArray& format, int quality, QIODevice* device, QString* error);
