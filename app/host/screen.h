#pragma once
// Horizontal DPI of the primary screen (its logical DPI), 96 without a screen.
int hostScreenDpi();
