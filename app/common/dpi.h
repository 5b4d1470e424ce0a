#pragma once
// Screen scale and the program's zoom steps.

#include <iterator>

extern int g_dpi;            // horizontal DPI of the screen, 96 until measured
extern int g_toolIconSize;   // tool-bar icons: 22 px at 96 DPI
extern int g_largeIconSize;  // large panel buttons: 48 px at 96 DPI
// The zoom percentages of the image views and the main tool bar's zoom box.
inline constexpr int kZoomTable[] = {10, 15, 20, 25, 33, 50, 67, 75, 100, 150, 200, 300, 400};
inline constexpr int g_zoomCount = int(std::size(kZoomTable));

// pixels × g_dpi / 96, rounded to nearest.
int dpiScaled(int pixels);
// a × b / c rounded to nearest, halves away from zero, in 64 bits.
int mulDivRound(int a, int b, int c);
// Stores the measured DPI and scales the two icon sizes from their 96-DPI values.
void applyScreenDpi(int dpi);
