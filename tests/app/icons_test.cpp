// The pictures of the tool bars and buttons: each one a drawing (no word
// standing in for a picture), visible at the tool bar's 22 px and at twice
// that for high-density screens, and no two of them alike, so that the
// variants of a tool are told apart.
#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {
QStringList svgIcons() {
  QStringList paths;
  QDirIterator it(":/images", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) paths << it.next();
  paths.sort();
  return paths;
}

// The icon drawn on white, so that a blank picture shows as all white.
QImage rendered(const QString& path, int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QIcon(path).paint(&painter, image.rect());
  return image;
}

int inkedPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) != qRgb(255, 255, 255);
  return n;
}
}  // namespace

class IconsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyIconIsAPicture_data() {
    QTest::addColumn<QString>("path");
    for (const QString& p : svgIcons()) QTest::newRow(qPrintable(p)) << p;
  }
  void everyIconIsAPicture() {
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(!file.readAll().contains("<text"), "a word in place of a picture");
    for (int size : {22, 44}) {
      const QImage image = rendered(path, size);
      // Some ink, but not a filled box.
      const int ink = inkedPixels(image);
      QVERIFY2(ink > size && ink < size * size * 9 / 10,
               qPrintable(QString("%1 px: %2 pixels drawn").arg(size).arg(ink)));
    }
  }

  void noTwoIconsAlike() {
    QHash<QByteArray, QString> seen;
    for (const QString& p : svgIcons()) {
      const QImage image = rendered(p, 22);
      const QByteArray key(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes()));
      QVERIFY2(!seen.contains(key), qPrintable(p + " looks like " + seen.value(key)));
      seen.insert(key, p);
    }
  }

  // A sheet of every icon at both sizes for a person to look at: written
  // only when MIROVEX_ICON_SHEET names a PNG file.
  void iconSheet() {
    const QString path = qEnvironmentVariable("MIROVEX_ICON_SHEET");
    if (path.isEmpty()) QSKIP("MIROVEX_ICON_SHEET names no file");
    const QStringList icons = svgIcons();
    const int columns = 8, cell = 56;
    QImage sheet(columns * cell * 2, (icons.size() + columns - 1) / columns * cell, QImage::Format_RGB32);
    sheet.fill(QColor(238, 238, 238));
    QPainter painter(&sheet);
    for (int i = 0; i < icons.size(); ++i) {
      const QPoint at((i % columns) * cell * 2, (i / columns) * cell);
      painter.drawImage(at + QPoint(4, 17), rendered(icons[i], 22));
      painter.drawImage(at + QPoint(34, 6), rendered(icons[i], 44));
    }
    painter.end();
    QVERIFY(sheet.save(path));
  }
};

QTEST_MAIN(IconsTest)
#include "icons_test.moc"
