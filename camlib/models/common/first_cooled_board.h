// The first cooled revision's cooling and frame memory, for the family
// cameras that run them on their own class: the bodies sit with the
// first-generation board that runs them for the moved cameras
// (models/board/first_cooled_services.h).
#pragma once

#include "models/board/first_cooled_services.h"
