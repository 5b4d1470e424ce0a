#include "imagepro/image_text.h"

#include <QPainter>

void burnText(const QString& text, QImage* image) {
  if (text.isEmpty() || !image || image->isNull()) return;
  QPainter painter(image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(20);
  painter.setFont(font);
  painter.setPen(Qt::green);
  painter.drawText(image->rect().adjusted(20, 20, -20, -20), Qt::AlignRight | Qt::AlignBottom,
                   text);
}
