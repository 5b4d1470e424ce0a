// The measurement layer: its bytes record by record, a reader that refuses
// what does not add up, files that keep their shapes (judged by the exiv2
// program where it is installed), and shapes burnt into pixels only where
// they are drawn.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "imagepro/image_text.h"
#include "measure/measure_layer.h"
#include "measure/measure_layer_format.h"
#include "measure/shape_burn.h"
#include "measure/shape_factory.h"
#include "support/tree_paths.h"

using Points = QVector<QPoint>;
Q_DECLARE_METATYPE(LayerRecord)

namespace {

LayerRecord record(int type, const Points& points, const QString& text = QString()) {
  LayerRecord r;
  r.type = type;
  r.points = points;
  r.text = text;
  r.penWidth = 3;
  r.rgb = 0x123456;
  r.labelOffset = QPoint(-4, 9);
  return r;
}

Points firstPoints(int n) {
  Points p;
  for (int i = 0; i < n; ++i) p.append(QPoint(10 * i + 1, -7 * i + 2));
  return p;
}

LayerContent decode(const QByteArray& value, LayerReadResult* result = nullptr) {
  LayerContent c;
  const LayerReadResult r = decodeLayerValue(value.constData(), value.size(), &c);
  if (result) *result = r;
  return c;
}

// Signs a blob again after a test changed it, so that only the change is
// judged and not the digest.
QByteArray resign(QByteArray value) {
  const QByteArray digest = QCryptographicHash::hash(value.mid(16 + 32), QCryptographicHash::Md5);
  return value.replace(16 + 16, 16, digest);
}

void putI32(QByteArray* b, int off, qint32 v) {
  char bytes[4];
  qToLittleEndian(v, bytes);
  b->replace(off, 4, QByteArray(bytes, 4));
}

// Frees a test's shapes however the test ends.
struct Owned {
  QList<OxShape*>* list;
  ~Owned() { qDeleteAll(*list); }
};

QList<OxShape*> makeShapes(const QList<QPair<int, QList<QPointF>>>& list) {
  QList<OxShape*> shapes;
  for (const auto& item : list) {
    OxShape* s = createShape(item.first);
    for (int i = 0; i < item.second.size(); ++i) s->setPoint(i, item.second[i]);
    shapes.append(s);
  }
  return shapes;
}

QList<OxShape*> fiveShapes() {
  QList<OxShape*> shapes = makeShapes({
      {kShapeRect, {{10, 12}, {60, 40}}},
      {kShapeEllipse, {{70, 20}, {110, 50}}},
      {kShapePolygon, {{20, 60}, {50, 70}, {30, 90}, {15, 80}, {12, 66}}},
      {kShapeArrow, {{80, 70}, {120, 90}}},
      {kShapePoint, {{100, 10}}},
  });
  for (int i = 0; i < shapes.size(); ++i) {
    shapes[i]->penWidth = i + 1;
    shapes[i]->penColor = QColor(40 * i, 255 - 30 * i, 7 * i);
    shapes[i]->labelOffset = QPointF(i * 3, -i);
  }
  return shapes;
}

QString run(const QString& program, const QStringList& args) {
  // No deadline of real time (a loaded machine can take more than half a
  // minute to start an interpreter); the test's own time-out bounds it.
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  p.waitForFinished(-1);
  return QString::fromLocal8Bit(p.readAll());
}

QByteArray fileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QImage testImage() {
  QImage image(140, 100, QImage::Format_RGB888);
  image.fill(QColor(200, 200, 200));
  return image;
}

}  // namespace

// clang-format off
class MeasureLayerTest : public QObject {
  Q_OBJECT
 private slots:
  // Every type's record: its size, and what reads back. Types whose record
  // keeps fewer points than the shape has (a three-point perpendicular's
  // fourth slot is its foot) read back with those fewer.
  void recordsRoundTrip_data() {
    QTest::addColumn<LayerRecord>("written");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pointsBack");
    const struct {
      int type, points, size, back;
    } rows[] = {
        // type  points  record size  points read back
        {0, 2, 225, 2},  {1, 2, 225, 2},  {2, 5, 241, 5},  {3, 2, 225, 2},  {4, 2, 225, 2},
        {5, 2, 225, 2},  {6, 2, 225, 2},  {7, 1, 201, 1},  {8, 3, 221, 3},  {9, 4, 230, 4},
        {10, 4, 297, 4}, {11, 8, 297, 8}, {12, 3, 297, 3}, {13, 4, 297, 4}, {14, 2, 269, 2},
        {15, 2, 269, 2}, {16, 3, 269, 3}, {17, 0, 201, 0}, {18, 3, 269, 3}, {19, 4, 269, 4},
        {20, 6, 269, 6}, {21, 3, 269, 3}, {23, 1, 229, 1},
    };
    for (const auto& r : rows)
      QTest::addRow("type %d", r.type) << record(r.type, firstPoints(r.points)) << r.size << r.back;
    QTest::newRow("text abc") << record(22, firstPoints(2), "abc") << 309 << 2;
    QTest::newRow("empty text") << record(22, firstPoints(2)) << 303 << 2;
  }
  void recordsRoundTrip() {
    QFETCH(LayerRecord, written);
    QFETCH(int, size);
    QFETCH(int, pointsBack);
    QCOMPARE(layerRecordSize(written), qint64(size));
    LayerContent content;
    content.resolution = 0;
    content.records = {written};
    LayerReadResult result;
    const LayerContent back = decode(encodeLayerValue(content), &result);
    QCOMPARE(result, LayerReadResult::kOk);
    QCOMPARE(back.records.size(), 1);
    const LayerRecord& r = back.records.first();
    QCOMPARE(r.type, written.type);
    QCOMPARE(r.points, written.points.mid(0, pointsBack));
    QCOMPARE(r.penWidth, 3);
    QCOMPARE(r.rgb, 0x123456u);
    QCOMPARE(r.text, written.text);
    // A text box keeps its first point where other records keep the label.
    QCOMPARE(r.labelOffset, written.type == 22 ? written.points.first() : QPoint(-4, 9));
  }

  // The scale bar keeps pixels without a resolution and metres with one.
  // Metres that would overflow, or read back as infinite, must not drop the
  // bar: at a tiny resolution it is kept in whole pixels, and at the top of
  // the double range it loses at most the last digit. Saved again, it keeps
  // its length.
  void scaleBarLength_data() {
    QTest::addColumn<double>("resolution");
    QTest::addColumn<double>("length");
    QTest::addColumn<qint32>("storedPixels");
    QTest::newRow("no resolution") << 0.0 << 150.0 << 150;
    QTest::newRow("1e6 px/m") << 1e6 << 150.0 << -1;
    QTest::newRow("metres overflow at 1e-312 px/m") << 1e-312 << 1073741824.0 << 1073741824;
    QTest::newRow("metres times resolution overflows")
        << 0x1.b6c20df4f9ef2p+21 << std::numeric_limits<double>::max() << -1;
  }
  void scaleBarLength() {
    QFETCH(double, resolution);
    QFETCH(double, length);
    QFETCH(qint32, storedPixels);
    LayerRecord bar = record(23, firstPoints(1));
    bar.barLength = length;
    const QByteArray value = encodeLayerValue({resolution, {bar}});
    const char* tail = value.constData() + 16 + 36 + 156 + 197;
    QCOMPARE(qFromLittleEndian<qint32>(tail + 20), storedPixels);
    const LayerContent back = decode(value);
    QCOMPARE(back.resolution, resolution);
    QCOMPARE(back.records.size(), 1);
    const double once = back.records.first().barLength;
    QVERIFY2(std::fabs(once - length) <= 1e-12 * length, qPrintable(QString::number(once)));
    const LayerContent twice = decode(encodeLayerValue(back));
    QCOMPARE(twice.records.size(), 1);
    QCOMPARE(twice.records.first().barLength, once);
  }

  // Layers as damaged files hold them (the fuzz target's seeds, among them
  // the ones that once broke this), as a maker-note value and as a blob
  // signed again so that the records are read: whatever reads is saved as
  // as many records of the same types, and from the second save on as the
  // same records.
  void damagedLayersSaveAsTheSameRecords_data() {
    QTest::addColumn<QByteArray>("blob");
    const QDir seeds(MEASURE_LAYER_SEEDS);
    const QStringList names = seeds.entryList(QDir::Files);
    QVERIFY(names.contains("scale_bar_metres_overflow"));
    for (const QString& name : names) {
      const QByteArray bytes = fileBytes(seeds.filePath(name));
      QTest::addRow("%s as read", qPrintable(name)) << bytes;
      if (bytes.size() < 16 + 36 + 156) continue;
      QByteArray blob = bytes.mid(16);
      blob.replace(0, 16, encodeLayerBlob(LayerContent()).left(16));
      putI32(&blob, 32, blob.size());
      QTest::addRow("%s signed again", qPrintable(name)) << resign(layerMagic() + blob);
    }
  }
  void damagedLayersSaveAsTheSameRecords() {
    QFETCH(QByteArray, blob);
    LayerReadResult result;
    const LayerContent read = decode(blob, &result);
    if (result != LayerReadResult::kOk) return;
    const LayerContent once = decode(encodeLayerValue(read), &result);
    QCOMPARE(result, LayerReadResult::kOk);
    QCOMPARE(once.records.size(), read.records.size());
    for (int i = 0; i < read.records.size(); ++i) QCOMPARE(once.records[i].type, read.records[i].type);
    const LayerContent twice = decode(encodeLayerValue(once));
    QCOMPARE(twice.resolution, once.resolution);
    QCOMPARE(twice.records.size(), once.records.size());
    for (int i = 0; i < once.records.size(); ++i) {
      const LayerRecord& a = once.records[i];
      const LayerRecord& b = twice.records[i];
      QCOMPARE(b.type, a.type);
      QCOMPARE(b.points, a.points);
      QCOMPARE(b.penWidth, a.penWidth);
      QCOMPARE(b.rgb, a.rgb);
      QCOMPARE(b.labelOffset, a.labelOffset);
      QCOMPARE(b.text, a.text);
      QCOMPARE(b.barLength, a.barLength);
    }
  }

  // Cross-hair lines are not stored; a calibration line costs a bare record
  // that the reader skips, and what follows it reads normally.
  void recordsLeftOutOrSkipped() {
    const QByteArray crossOnly = encodeLayerValue({0, {record(25, {}), record(26, {})}});
    QCOMPARE(crossOnly.size(), 16 + 36 + 156);
    LayerReadResult result;
    QCOMPARE(decode(crossOnly, &result).records.size(), 0);
    QCOMPARE(result, LayerReadResult::kOk);
    const LayerContent back =
        decode(encodeLayerValue({2000, {record(24, {}), record(7, firstPoints(1))}}));
    QCOMPARE(back.resolution, 2000.0);
    QCOMPARE(back.records.size(), 1);
    QCOMPARE(back.records.first().type, 7);
  }

  // A line record of an unknown subtype is skipped by its size.
  void unknownSubtypeIsSkipped() {
    QByteArray value = encodeLayerValue({0, {record(0, firstPoints(2)), record(7, firstPoints(1))}});
    putI32(&value, 16 + 36 + 156 + 197, 7);  // the rectangle's tail subtype
    const LayerContent back = decode(resign(value));
    QCOMPARE(back.records.size(), 1);
    QCOMPARE(back.records.first().type, 7);
  }

  // Anything that does not add up refuses the whole layer.
  void damagedLayersAreRefused_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("expected");
    const QByteArray good =
        encodeLayerValue({5, {record(2, firstPoints(3)), record(22, firstPoints(2), "hi")}});
    const int payload = 16 + 36, first = payload + 156;
    const int refused = int(LayerReadResult::kRefused);
    auto changed = [&](int off, qint32 v, bool sign) {
      QByteArray b = good;
      putI32(&b, off, v);
      return sign ? resign(b) : b;
    };
    QByteArray nanResolution = good;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    quint64 nanBits;
    std::memcpy(&nanBits, &nan, 8);
    char nanBytes[8];
    qToLittleEndian(nanBits, nanBytes);
    nanResolution.replace(payload + 12, 8, QByteArray(nanBytes, 8));
    QTest::newRow("payload byte changed") << changed(first + 40, 0x7f, false) << refused;
    QTest::newRow("length field") << changed(16 + 32, good.size() - 16 + 1, true) << refused;
    QTest::newRow("cut short") << good.left(good.size() - 1) << refused;
    QTest::newRow("trailing bytes") << resign(good + QByteArray(4, '\0')) << refused;
    QTest::newRow("count beyond bytes") << changed(payload + 20, 1000000, true) << refused;
    QTest::newRow("negative count") << changed(payload + 20, -1, true) << refused;
    QTest::newRow("record size 0") << changed(first, 0, true) << refused;
    QTest::newRow("record past end") << changed(first, 0x7fffffff, true) << refused;
    QTest::newRow("point count lies") << changed(first + 197, 0x20000000, true)
                                      << int(LayerReadResult::kOk);
    QTest::newRow("text length lies") << changed(first + 225 + 197 + 100, -3, true)
                                      << int(LayerReadResult::kOk);
    QTest::newRow("resolution not a number") << resign(nanResolution) << refused;
    QTest::newRow("another maker's note")
        << QByteArray("Nikon\0\x02\x10\0\0MM\0*\0\0\0\x08", 18) << int(LayerReadResult::kNotALayer);
    QTest::newRow("magic only") << layerMagic() << int(LayerReadResult::kNotALayer);
    QTest::newRow("magic and a little") << layerMagic() + "abc" << refused;
  }
  void damagedLayersAreRefused() {
    QFETCH(QByteArray, value);
    QFETCH(int, expected);
    LayerReadResult result;
    const LayerContent back = decode(value, &result);
    QCOMPARE(int(result), expected);
    if (result != LayerReadResult::kOk) QCOMPARE(back.records.size(), 0);
    // A record whose own counts lie is skipped; the others still read.
    if (result == LayerReadResult::kOk) QCOMPARE(back.records.size(), 1);
    double resolution = -1;
    QList<OxShape*> shapes = OxMeasureLayer::instance()->parse(value, &resolution);
    const Owned ownShapes{&shapes};
    // Every kind of shape is made from its record.
    QCOMPARE(shapes.isEmpty(), result != LayerReadResult::kOk);
    QCOMPARE(resolution, result == LayerReadResult::kOk ? 5.0 : -1.0);
  }

  // Shapes to records: points truncated toward zero, alpha dropped.
  void shapesBecomeRecords() {
    QList<OxShape*> shapes = makeShapes({{kShapeArbLine, {{10.9, -0.7}, {-3.5, 4.99}}}});
    const Owned ownShapes{&shapes};
    shapes[0]->penColor = QColor(255, 0, 0, 128);
    double resolution = 0;
    QList<OxShape*> back = OxMeasureLayer::instance()->parse(
        OxMeasureLayer::instance()->serialize(shapes, 42), &resolution);
    const Owned ownBack{&back};
    QCOMPARE(resolution, 42.0);
    QCOMPARE(back.size(), 1);
    QCOMPARE(back[0]->points, (QList<QPointF>{{10, 0}, {-3, 4}}));
    QCOMPARE(back[0]->penColor, QColor(255, 0, 0));
    QCOMPARE(OxMeasureLayer::instance()->serializedSize(shapes), 156 + 225);
  }

  // A saved image opens again with the same five shapes and values; exiv2
  // sees the tag with the layer's length.
  void filesKeepTheirShapes_data() {
    QTest::addColumn<QString>("suffix");
    QTest::newRow("jpg") << "jpg";
    QTest::newRow("png") << "png";
    QTest::newRow("tif") << "tif";
  }
  void filesKeepTheirShapes() {
    QFETCH(QString, suffix);
    QTemporaryDir dir;
    const QString path = dir.filePath("five." + suffix);
    QList<OxShape*> shapes = fiveShapes();
    const Owned ownShapes{&shapes};
    QString error;
    QCOMPARE(saveImageWithLayer(testImage(), path, 2500.0, shapes, &error),
             LayerWriteResult::kWritten);
    QCOMPARE(QImage(path).size(), QSize(140, 100));
    double resolution = 0;
    QList<OxShape*> back = OxMeasureLayer::instance()->read(path, &resolution);
    const Owned ownBack{&back};
    QCOMPARE(resolution, 2500.0);
    QCOMPARE(back.size(), 5);
    for (int i = 0; i < 5; ++i) {
      QCOMPARE(back[i]->type, shapes[i]->type);
      QCOMPARE(back[i]->points, shapes[i]->points);
      QCOMPARE(back[i]->penWidth, shapes[i]->penWidth);
      QCOMPARE(back[i]->penColor, shapes[i]->penColor);
      QCOMPARE(back[i]->labelOffset, shapes[i]->labelOffset);
    }
    const int length = 16 + 36 + OxMeasureLayer::instance()->serializedSize(shapes);
    if (!QStandardPaths::findExecutable("exiv2").isEmpty() && suffix != "png") {
      const QString listing = run("exiv2", {"-pa", path});
      QVERIFY2(QRegularExpression(QString("Exif\\.Photo\\.MakerNote\\s+Undefined\\s+%1\\s").arg(length))
                   .match(listing)
                   .hasMatch(),
               qPrintable(listing));
    }
  }

  // The file's other metadata stays; writing again replaces the layer.
  void otherMetadataIsKept() {
    if (QStandardPaths::findExecutable("exiv2").isEmpty()) QSKIP("exiv2 is not installed");
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.jpg");
    QVERIFY(testImage().save(path, "jpg"));
    run("exiv2", {"-M", "set Exif.Image.Artist Ascii Ann Example", path});
    QList<OxShape*> shapes = fiveShapes();
    const Owned ownShapes{&shapes};
    QCOMPARE(OxMeasureLayer::instance()->write(path, 0, shapes), LayerWriteResult::kWritten);
    QCOMPARE(OxMeasureLayer::instance()->write(path, 0, shapes.mid(0, 2)),
             LayerWriteResult::kWritten);
    const QString listing = run("exiv2", {"-pa", path});
    QVERIFY2(listing.contains("Ann Example"), qPrintable(listing));
    double resolution = -1;
    QList<OxShape*> back = OxMeasureLayer::instance()->read(path, &resolution);
    const Owned ownBack{&back};
    QCOMPARE(back.size(), 2);
  }

  // Nothing to keep writes nothing; a resolution alone is kept.
  void emptyLayers() {
    QTemporaryDir dir;
    const QString path = dir.filePath("empty.png");
    QVERIFY(testImage().save(path));
    const QByteArray before = fileBytes(path);
    QCOMPARE(OxMeasureLayer::instance()->write(path, 0, {}), LayerWriteResult::kNothingToWrite);
    QCOMPARE(fileBytes(path), before);
    QCOMPARE(OxMeasureLayer::instance()->write(path, 2000, {}), LayerWriteResult::kWritten);
    double resolution = 0;
    QCOMPARE(OxMeasureLayer::instance()->read(path, &resolution).size(), 0);
    QCOMPARE(resolution, 2000.0);
  }

  // A layer beyond the 64 KiB that Exiv2 gives EXIF data in JPEG and PNG
  // fails the save and leaves the file as it was; TIFF has room for it.
  void layerTooLargeForJpegAndPng() {
    QList<OxShape*> shapes;
    const Owned ownShapes{&shapes};
    for (int i = 0; i < 120; ++i) {
      QList<QPointF> pts;
      for (int k = 0; k < 80; ++k) pts.append(QPointF(k, i));
      shapes += makeShapes({{kShapePolygon, pts}});
    }
    QTemporaryDir dir;
    for (const char* suffix : {"jpg", "png"}) {
      const QString path = dir.filePath(QString("big.") + suffix);
      QVERIFY(testImage().save(path));
      const QByteArray before = fileBytes(path);
      QString error;
      QCOMPARE(saveImageWithLayer(testImage(), path, 0, shapes, &error), LayerWriteResult::kTooLarge);
      QVERIFY(!error.isEmpty());
      QCOMPARE(fileBytes(path), before);
    }
    const QString tif = dir.filePath("big.tif");
    QCOMPARE(saveImageWithLayer(testImage(), tif, 0, shapes), LayerWriteResult::kWritten);
    double resolution = 0;
    QList<OxShape*> back = OxMeasureLayer::instance()->read(tif, &resolution);
    const Owned ownBack{&back};
    QCOMPARE(back.size(), shapes.size());
  }

  // Burnt shapes and text change the pixels where they are drawn and
  // nowhere else; handles are not drawn.
  void burningChangesOnlyWhatIsDrawn() {
    QList<OxShape*> shapes = fiveShapes();
    const Owned ownShapes{&shapes};
    shapes[0]->penWidth = 3;
    const QImage original = testImage();
    QImage burnt = original;
    ShapeEnv env;
    burnShapes(shapes, &burnt, env);
    burnText("12.5 um", &burnt);
    env.imageWidth = burnt.width();
    env.imageHeight = burnt.height();
    QRegion allowed;
    for (OxShape* s : shapes) {
      QVERIFY(!s->selected);
      const int m = s->penWidth + 2;
      allowed += s->boundingRect().toAlignedRect().adjusted(-m, -m, m, m);
      allowed += s->labelRect(env).toAlignedRect().adjusted(-2, -2, 2, 2);
    }
    QFont font;
    font.setWeight(QFont::Bold);
    font.setPixelSize(20);
    const QRect text = QFontMetrics(font).boundingRect("12.5 um");
    allowed += QRect(burnt.width() - 20 - text.width() - 4, burnt.height() - 20 - text.height() - 4,
                     text.width() + 4, text.height() + 4);
    int changed = 0;
    for (int y = 0; y < burnt.height(); ++y)
      for (int x = 0; x < burnt.width(); ++x)
        if (burnt.pixel(x, y) != original.pixel(x, y)) {
          ++changed;
          QVERIFY2(allowed.contains(QPoint(x, y)), qPrintable(QString("%1,%2").arg(x).arg(y)));
        }
    QVERIFY(changed > 200);
    // The rectangle's left edge is drawn in its own colour.
    QCOMPARE(burnt.pixelColor(10, 30), shapes[0]->penColor);
  }

  // Images a painter cannot colour are converted first; nothing happens to
  // a null image, an empty list or an empty text.
  void burningConvertsAndIgnores() {
    QImage indexed = testImage().convertToFormat(QImage::Format_Indexed8);
    QImage grey = testImage().convertToFormat(QImage::Format_Grayscale8);
    QList<OxShape*> shapes = makeShapes({{kShapeHLine, {{5, 30}, {100, 30}}}});
    const Owned ownShapes{&shapes};
    shapes[0]->penColor = Qt::red;
    shapes[0]->penWidth = 3;
    for (QImage* image : {&indexed, &grey}) {
      burnShapes(shapes, image, ShapeEnv());
      QCOMPARE(image->pixelColor(50, 30), QColor(Qt::red));
    }
    QImage null;
    burnShapes(shapes, &null, ShapeEnv());
    burnText("x", &null);
    QVERIFY(null.isNull());
    QImage same = testImage();
    burnShapes({}, &same, ShapeEnv());
    burnText(QString(), &same);
    QCOMPARE(same, testImage());
  }
};
// clang-format on

QTEST_MAIN(MeasureLayerTest)
#include "measure_layer_test.moc"
