/*
 * Keeps scene definitions in the order they were added, so that a position in the list is the
 * build index, and answers lookups with a linear search that returns the first match.
 */
#include "engine/scene/scene.h"

namespace engine {

void SceneCatalog::Add(SceneDefinition definition) {
    scenes_.push_back(std::move(definition));
}

int SceneCatalog::IndexOfPath(std::string_view path) const {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].Path() == path) return static_cast<int>(i);
    return -1;
}

std::string SceneCatalog::PathAt(int index) const {
    if (index < 0 || index >= Count()) return {};
    return scenes_[static_cast<size_t>(index)].Path();
}

const SceneDefinition* SceneCatalog::Find(std::string_view name) const {
    for (const SceneDefinition& s : scenes_)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace engine
