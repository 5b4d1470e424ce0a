#pragma once
// OxMeasureLayer: the shapes and the resolution of an image kept inside the
// saved image file, in its EXIF maker note, and read back as new shapes
// when the file is opened. The file's other metadata is read first and
// kept. The bytes of the layer are measure_layer_format's; this class turns
// shapes into records and back and reaches the file through Exiv2. Images
// saved without a layer get their shapes burnt into the pixels instead
// (shape_burn).

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

class OxShape;

enum class LayerWriteResult {
  kWritten,
  kNothingToWrite,  // no shapes and no resolution: the file is left alone
  kTooLarge,        // the layer does not fit the format's metadata segment
  kFailed,          // the file could not be read, understood or replaced
};

class OxMeasureLayer {
 public:
  static OxMeasureLayer* instance();

  // The layer blob of the shapes (cross-hair lines are not stored) and the
  // payload length it holds.
  QByteArray serialize(const QList<OxShape*>& shapes, double resolution) const;
  int serializedSize(const QList<OxShape*>& shapes) const;
  // The shapes of a blob or of a maker-note value, new objects the caller
  // owns; `*resolution` is set only when a layer is found. A layer whose
  // sizes or digest do not add up gives no shapes.
  QList<OxShape*> parse(const QByteArray& bytes, double* resolution) const;

  // Adds the layer to the image file at `path`, which exists already,
  // replacing it through a temporary file. Without shapes and resolution
  // nothing is written. `error` gets a reason when the result is not
  // kWritten or kNothingToWrite.
  LayerWriteResult write(const QString& path, const double& resolution, const QList<OxShape*>& shapes,
                         QString* error = nullptr) const;
  // The shapes of the file's layer; none when it has none or cannot be read.
  QList<OxShape*> read(const QString& path, double* resolution) const;

 private:
  OxMeasureLayer() = default;
};

// Saves an image through the image library at quality 100, in the format
// its suffix names, with the layer of the shapes added before the file is
// replaced through a temporary file: a layer that does not fit fails the
// save and leaves the file as it was. Suffixes that cannot carry a layer
// are saved without one.
LayerWriteResult saveImageWithLayer(const QImage& image, const QString& path, double resolution,
                                    const QList<OxShape*>& shapes, QString* error = nullptr);

// Adds a maker-note value to an encoded JPEG, PNG or TIFF image in memory,
// keeping the image's other metadata.
LayerWriteResult addMakerNote(QByteArray* encodedImage, const QByteArray& value, QString* error);
// The maker-note value of an encoded image; empty when it has none.
QByteArray readMakerNote(const QByteArray& encodedImage);
