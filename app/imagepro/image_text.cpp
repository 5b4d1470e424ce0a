/*
 * Draws overlay text into an image, first converting it in place to a format that can show the
 * colour, so a caller's grey image may come back as a colour one.
 */
#include "imagepro/image_text.h"

#include <QPainter>
#include <QTextOption>

void makePaintable(QImage* image) {
  switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGB888:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied:
      return;
    // The 32-bit formats of the default branch would cut 16-bit grey to 8 bits per sample.
    case QImage::Format_Grayscale16:
      *image = image->convertToFormat(QImage::Format_RGBX64);
      return;
    default:
      *image = image->convertToFormat(image->hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  }
}

void burnText(const QString& text, QImage* image) {
  if (text.isEmpty() || !image || image->isNull()) return;
  // Has to come before the painter is created, because the conversion replaces the image that the
  // painter would be drawing on.
  makePaintable(image);
  QPainter painter(image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::darkGreen);
  QFont font = painter.font();
  font.setWeight(QFont::Bold);
  font.setPixelSize(20);
  painter.setFont(font);
  painter.drawText(QRectF(0, 0, image->width() - 20, image->height() - 20), text,
                   QTextOption(Qt::AlignRight | Qt::AlignBottom));
}
