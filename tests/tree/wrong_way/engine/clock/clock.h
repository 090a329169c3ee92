#pragma once
// The clock and the sound include each other.
#include "engine/sound/sound.h"
