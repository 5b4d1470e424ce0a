/*
 * Declares plain accessor functions, so callers depend on the signatures and a changed text needs
 * no edit here.
 */
#pragma once
// Fixed identity texts of the program.

const char* getApplicationName();
const char* getOrganizationName();
const char* getOrganizationDomain();
const char* getVersionString();
const char* getBuildString();
const char* getSdkLibraryName();
const char* getSecondLibraryName();
const char* getFixedDeviceName1();
const char* getFixedDeviceName2();
const char* getFixedDeviceName3();
