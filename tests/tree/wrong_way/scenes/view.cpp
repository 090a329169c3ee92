// A scene that talks to a library itself instead of through the engine.
#include <SDL2/SDL.h>
#include <vector>

#include "art/model.h"
#include "game/rule.h"
