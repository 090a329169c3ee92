#pragma once
#include <string>

#include "engine/locale/localization.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}  // namespace engine

namespace filiz {

/// Keeps a label in the selected language: it holds the localized string, whose subscription lasts only as long
/// as the string does.
class LocalizedLabel : public engine::Component {
public:
    /// Shows `key`'s text after `prefix` (a picture or a mark) on `label`, now and after every change of language.
    void Bind(engine::Text& label, std::string key, std::string prefix = {});

private:
    engine::LocalizedString text_;
};

}  // namespace filiz
