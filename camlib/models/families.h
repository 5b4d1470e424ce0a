// Every sensor family base, for code that names several of them, and the
// CCD board's front-end write form.
#pragma once

#include "models/board/ccd_board.h"
#include "models/cmos/cmos.h"
#include "models/sonycmos/sony_cmos.h"
