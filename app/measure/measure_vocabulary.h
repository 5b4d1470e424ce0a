#pragma once
// The words and numbers of measuring: shape names and abbreviations, length
// units and their factors, value texts, and the CSV rows of the export.
// Translated texts come through a lookup function (a null one gives the key).

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

struct OxShapeInfo;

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
// One line of the measurement export, without its line end.
QString shapeInfoCsvRow(const OxShapeInfo& info, LangLookup translate);
