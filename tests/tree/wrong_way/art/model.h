#pragma once
// A model that knows a rule, which art never does.
#include <glm/glm.hpp>

#include "game/rule.h"
