#pragma once
#include <AL/al.h>

#include "engine/clock/clock.h"
