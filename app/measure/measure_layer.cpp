/*
 * Keeps the measured shapes and the resolution inside an image file, as the Exif maker note, and
 * reads them back. Writing turns shapes into records, the records into one encoded value, puts
 * that value into the encoded image in memory and then replaces the file; reading takes the same
 * path backwards and builds new shapes for the caller. Exiv2 works on byte arrays, so the file on
 * disk is touched only once the result in memory is complete.
 */
#include "measure/measure_layer.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include "imagepro/image_files.h"

#include "measure/measure_layer_format.h"
#include "measure/shape.h"
#include "measure/shape_factory.h"

// Exiv2 0.27 hands its images out in std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

namespace {

const char kMakerNoteKey[] = "Exif.Photo.MakerNote";

LayerRecord recordOf(const OxShape& shape) {
  LayerRecord r;
  r.type = shape.type;
  for (const QPointF& p : shape.points) r.points.append(layerPoint(p));
  r.penWidth = shape.penWidth;
  // Stores the three colour bytes without alpha: 0xff204060 becomes 0x204060. shapeOf sets alpha
  // to 0xff again, so a translucent pen comes back opaque.
  r.rgb = shape.penColor.rgb() & 0xffffffu;
  r.labelOffset = layerPoint(shape.labelOffset);
  shape.storeLayerExtras(&r);
  return r;
}

LayerContent contentOf(const QList<OxShape*>& shapes, double resolution) {
  LayerContent content;
  content.resolution = resolution;
  for (const OxShape* s : shapes)
    if (s) content.records.append(recordOf(*s));
  return content;
}

// A new shape of the record's type with its points, pen and label; null for
// the types this build has no class for.
OxShape* shapeOf(const LayerRecord& r) {
  OxShape* s = createShape(r.type);
  if (!s) return nullptr;
  // Points go through setPoint in rising order, because a shape accepts a new point only at the
  // next free index and may align it to the earlier ones.
  for (int i = 0; i < r.points.size(); ++i) s->setPoint(i, QPointF(r.points.at(i)));
  s->labelOffset = QPointF(r.labelOffset);
  s->penWidth = r.penWidth;
  s->penColor = QColor::fromRgb(QRgb(0xff000000u | r.rgb));
  s->loadLayerExtras(r);
  // Both updates come last, since arrow heads and circle centres are computed from the full set of
  // points.
  s->updateDecoration();
  s->updateConstruction();
  return s;
}

bool replaceFile(const QString& path, const QByteArray& bytes, QString* error) {
  // QSaveFile writes to a temporary file and puts it in place of the target in commit(), so a
  // failed or short write leaves the existing file as it was.
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return true;
  if (error) *error = file.errorString();
  return false;
}

bool readFile(const QString& path, QByteArray* bytes) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  *bytes = file.readAll();
  // readAll() cannot report a failure itself; without this test a read that broke off would pass
  // as a complete image.
  return file.error() == QFileDevice::NoError;
}

// The bytes must outlive the returned image, which may read them in place.
Exiv2::Image::AutoPtr openImage(const QByteArray& bytes) {
  return Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(bytes.constData()), long(bytes.size()));
}

// Removes the maker note and what Exiv2 decoded of a camera maker's note,
// which it would otherwise encode again over the new value.
void eraseMakerNote(Exiv2::ExifData& exif) {
  // erase() returns the following entry, so the iterator advances only when nothing was removed.
  for (auto it = exif.begin(); it != exif.end();) {
    if (it->key() == kMakerNoteKey || Exiv2::ExifTags::isMakerGroup(it->groupName()))
      it = exif.erase(it);
    else
      ++it;
  }
}

}  // namespace

OxMeasureLayer* OxMeasureLayer::instance() {
  static OxMeasureLayer layer;
  return &layer;
}

QByteArray OxMeasureLayer::serialize(const QList<OxShape*>& shapes, double resolution) const {
  return encodeLayerBlob(contentOf(shapes, resolution));
}

int OxMeasureLayer::serializedSize(const QList<OxShape*>& shapes) const {
  // The size depends on the records alone, so 0 serves as resolution.
  return int(layerPayloadSize(contentOf(shapes, 0).records));
}

QList<OxShape*> OxMeasureLayer::parse(const QByteArray& bytes, double* resolution) const {
  LayerContent content;
  LayerReadResult result = decodeLayerValue(bytes.constData(), bytes.size(), &content);
  // Accepts both forms: the value as stored in an image, then the bare blob that serialize()
  // returns. The second attempt is made only when the first finds no layer at all; another failure
  // ends in an empty list.
  if (result == LayerReadResult::kNotALayer) result = decodeLayerBlob(bytes.constData(), bytes.size(), &content);
  QList<OxShape*> shapes;
  if (result != LayerReadResult::kOk) return shapes;
  // Set only after successful decoding; otherwise the caller's value stays untouched.
  if (resolution) *resolution = content.resolution;
  for (const LayerRecord& r : content.records)
    if (OxShape* s = shapeOf(r)) shapes.append(s);
  return shapes;
}

LayerWriteResult OxMeasureLayer::write(const QString& path, const double& resolution, const QList<OxShape*>& shapes,
                                       QString* error) const {
  // A positive resolution is worth writing without shapes. The negated test also turns away NaN.
  // Returning here leaves a layer already in the file as it is.
  if (shapes.isEmpty() && !(resolution > 0)) return LayerWriteResult::kNothingToWrite;
  const QByteArray value = encodeLayerValue(contentOf(shapes, resolution));
  QByteArray image;
  if (value.isEmpty() || !readFile(path, &image)) {
    if (error) *error = QStringLiteral("cannot read %1").arg(path);
    return LayerWriteResult::kFailed;
  }
  const LayerWriteResult result = addMakerNote(&image, value, error);
  // The new note exists only in memory so far, so leaving here keeps the file unchanged.
  if (result != LayerWriteResult::kWritten) return result;
  return replaceFile(path, image, error) ? result : LayerWriteResult::kFailed;
}

LayerWriteResult saveImageWithLayer(const QImage& image, const QString& path, double resolution,
                                    const QList<OxShape*>& shapes, QString* error) {
  // Image and layer are put together in memory and written in one go, so the path never holds the
  // new image without its layer.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (!encodeImage(image, suffix.toLatin1(), 100, &buffer, error)) return LayerWriteResult::kFailed;
  // Also the result of a successful save that had no layer to store, or whose file type takes
  // none; callers must not treat it as a failure.
  LayerWriteResult result = LayerWriteResult::kNothingToWrite;
  if (isLayerImageSuffix(suffix) && (!shapes.isEmpty() || resolution > 0)) {
    const QByteArray value = encodeLayerValue(contentOf(shapes, resolution));
    result = value.isEmpty() ? LayerWriteResult::kTooLarge : addMakerNote(&bytes, value, error);
    // When the layer cannot be stored, the image is not saved either.
    if (result != LayerWriteResult::kWritten) return result;
  }
  return replaceFile(path, bytes, error) ? result : LayerWriteResult::kFailed;
}

QList<OxShape*> OxMeasureLayer::read(const QString& path, double* resolution) const {
  QByteArray image;
  if (!readFile(path, &image)) return {};
  return parse(readMakerNote(image), resolution);
}

// The image is handed to Exiv2 from memory, never by name, so no name is
// ever taken for a remote or standard-input source.
LayerWriteResult addMakerNote(QByteArray* encodedImage, const QByteArray& value, QString* error) {
  // encodedImage is assigned only after the read-back matches, so with another result the caller
  // still has the original bytes.
  try {
    Exiv2::Image::AutoPtr image = openImage(*encodedImage);
    if (!image.get()) return LayerWriteResult::kFailed;
    image->readMetadata();
    Exiv2::ExifData exif = image->exifData();
    // add() does not look for an existing key, so the old note has to go first or the image would
    // carry two.
    eraseMakerNote(exif);
    Exiv2::DataValue note(Exiv2::undefined);
    note.read(reinterpret_cast<const Exiv2::byte*>(value.constData()), long(value.size()));
    exif.add(Exiv2::ExifKey(kMakerNoteKey), &note);
    image->setExifData(exif);
    image->writeMetadata();
    Exiv2::BasicIo& io = image->io();
    // writeMetadata() changed the image's own memory buffer; it is reopened to fetch the whole new
    // file from there.
    if (io.open() != 0) return LayerWriteResult::kFailed;
    const Exiv2::DataBuf buf = io.read(long(io.size()));
    io.close();
    const QByteArray written(reinterpret_cast<const char*>(buf.pData_), int(buf.size_));
    // Exiv2 leaves out, with no more than a warning, a tag that does not fit
    // the format's metadata segment (64 KiB in JPEG): read it back.
    if (readMakerNote(written) != value) {
      if (error) *error = QStringLiteral("the measurement layer does not fit this file type's metadata");
      return LayerWriteResult::kTooLarge;
    }
    *encodedImage = written;
    return LayerWriteResult::kWritten;
  } catch (const Exiv2::AnyError& e) {
    if (error) *error = QString::fromLocal8Bit(e.what());
    // A JPEG segment overflow that Exiv2 does report is given the same result as a tag silently
    // left out.
    return e.code() == Exiv2::kerTooLargeJpegSegment ? LayerWriteResult::kTooLarge : LayerWriteResult::kFailed;
  }
}

QByteArray readMakerNote(const QByteArray& encodedImage) {
  try {
    Exiv2::Image::AutoPtr image = openImage(encodedImage);
    if (!image.get()) return QByteArray();
    image->readMetadata();
    const Exiv2::ExifData& exif = image->exifData();
    const auto it = exif.findKey(Exiv2::ExifKey(kMakerNoteKey));
    // A note of 16 bytes or fewer counts as none; the shortest one returned has 17.
    if (it == exif.end() || it->size() <= 16) return QByteArray();
    // Sized beforehand because copy() writes without checking the room. The byte order passed to
    // it has no effect on undefined data.
    QByteArray bytes(int(it->size()), '\0');
    it->copy(reinterpret_cast<Exiv2::byte*>(bytes.data()), Exiv2::littleEndian);
    return bytes;
  } catch (const Exiv2::AnyError&) {
    // Unreadable metadata gives the same empty result as an image without a note.
    return QByteArray();
  }
}

#pragma GCC diagnostic pop
