#pragma once
// Text burnt into the pixels of an image, as saved files carry the overlay.

#include <QImage>
#include <QString>

// Draws text in bold green into the lower-right corner of an image, 20
// pixels inside its edges; nothing for an empty text or a null image.
void burnText(const QString& text, QImage* image);
