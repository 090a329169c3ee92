/*
 * Passes clipboard text to the installed functions, or keeps it in one string shared by the whole
 * process.
 */
#include "engine/ui/clipboard.h"

namespace engine {
namespace {

struct State {
    std::string memory;
    Clipboard::Getter get;
    Clipboard::Setter set;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

std::string Clipboard::Get() {
    State& s = Current();
    return s.get ? s.get() : s.memory;
}

void Clipboard::Set(const std::string& text) {
    State& s = Current();
    if (s.set) {
        s.set(text);
    } else {
        s.memory = text;
    }
}

// Getter and setter are chosen separately, so with only a setter installed, Get reads the memory
// string, which Set no longer fills.
void Clipboard::Install(Getter get, Setter set) {
    State& s = Current();
    s.get = std::move(get);
    s.set = std::move(set);
}

}  // namespace engine
