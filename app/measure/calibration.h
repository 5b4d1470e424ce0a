#pragma once
// Calibration from a drawn line: a line of p image pixels laid over a
// feature of known real length a gives the resolution in image pixels per
// metre. Lengths are typed in the units of the calibration dialog's list:
// 0 nm, 1 µm, 2 mm, 3 cm, 4 m, 5 inch; a stored calibration keeps that
// index + 1, the unit codes of computeUnitFactor.

#include <QString>

// Metres per typed unit index's reciprocal: 1e9 for nm ... 1/0.0254 for inch;
// 0 for an index outside the list.
double calibrationUnitScale(int unitIndex);
// A number typed into a calibration field: full-width forms made ASCII, then
// read in the C locale; 0 for a text that is no number.
double readTypedNumber(const QString& text);
// Whether a length can calibrate: finite and greater than 0.
bool validCalibrationLength(double length);
// pixels / length x the unit's scale; 0 when either length cannot calibrate
// or the unit is unknown, so that no infinite or NaN resolution is ever made.
double calibrationResolution(double pixels, double length, int unitIndex);
