#pragma once
// The words and numbers of measuring: shape names and abbreviations, length
// units and their factors, value texts, and the CSV rows of the export.
// Translated texts come through a lookup function (a null one gives the key).

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

using LangLookup = QString (*)(const char* key);

// Language keys of a shape type's full name (null outside 0-24) and short
// name (null for the calibration line and outside 0-26).
const char* shapeTypeNameKey(int type);
const char* shapeShortNameKey(int type);
QString shapeTypeName(int type, LangLookup translate);
QString shapeShortName(int type, LangLookup translate);
// The letters of default shape names; empty for the calibration line and
// unknown types.
QString shapeAbbreviation(int type);

constexpr int kUnitCount = 7;
QString unitAbbreviation(int unit, LangLookup translate);
// Factor from pixels to the unit for a resolution in pixels per metre; 1 for
// pixels, unknown units and resolutions that are not finite and positive.
double computeUnitFactor(double resolution, int unit);

QStringList measureValueNames(bool translated, LangLookup translate);
// Empty for a negative value, else fixed-point with 2 decimals.
QString formatMeasureValue(double value);
// Empty for the origin, else "(x,y)" in double quotes, 2 decimals each.
QString formatMeasurePoint(const QPointF& p);
QString nonNullString(const QString& s);
QStringList measureCsvHeader(bool translated, LangLookup translate);

// The kind of table cell for a column title (translated): 0 visibility,
// 1 lock, 2 label contents, 3 line width, 4 line colour, 5 line style,
// 6 plain text, 7 editable text, 8 number, 9 point.
int columnItemKind(const QString& title, LangLookup translate);
// Full-width forms (U+FF01 to U+FF5E) and the ideographic space typed into
// number fields, made ASCII.
QString fullWidthToAscii(const QString& text);
