#pragma once
// A rule that reaches up into a scene, which it may never see.
#include "engine/clock/clock.h"
#include "scenes/view.h"
