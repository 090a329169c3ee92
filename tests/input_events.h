#pragma once
// Input events as the window queues them, for tests that play as a person does.
#include "engine/input/input_event.h"

namespace filiz::testing {

/// A key's press, or with `down` false its release.
[[nodiscard]] inline engine::InputEvent KeyEvent(engine::Key key, bool down) {
    engine::InputEvent e;
    e.type = down ? engine::InputEvent::Type::KeyDown : engine::InputEvent::Type::KeyUp;
    e.key = key;
    return e;
}

}  // namespace filiz::testing
