// Every sensor family base, for code that names several of them.
#pragma once

#include "models/ccd/ccd.h"
#include "models/cmos/cmos.h"
#include "models/sonycmos/sony_cmos.h"
