/*
 * Returns string literals, so the pointers stay valid for the whole run and callers must neither
 * free nor modify the text. The texts are constant and need no initialisation.
 */
#include "common/buildinfo.h"

const char* getApplicationName() { return "Mirovex"; }
const char* getOrganizationName() { return "VESPRAN"; }
const char* getOrganizationDomain() { return "www.vespran.com"; }
const char* getVersionString() { return "2.1"; }
const char* getBuildString() { return "28395.20250428"; }
const char* getSdkLibraryName() { return "Vantrel"; }
const char* getSecondLibraryName() { return "Palvo"; }
const char* getFixedDeviceName1() { return "Mirovex UVC Camera"; }
const char* getFixedDeviceName2() { return "Mirovex HDMI Camera"; }
const char* getFixedDeviceName3() { return "Mirovex Document Camera"; }
