#pragma once
// Keeps the bee garden's layout between visits: each plot's choice, in a fixed plot order, as a text list of
// integers in the local store.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace filiz {

class TableInteractable;

class BeeHiveSaver : public engine::Component {
public:
    const std::string saveKey = "BeeHiveKeyData";
    std::string saveValueJson;  ///< the text that the last restore read
    /// The plots in storage order; the garden controller's plots when empty.
    std::vector<engine::Ref<TableInteractable>> tables;

    /// Writes every plot's choice under `saveKey` and flushes the store.
    void SaveBeeHiveData();
    /// Gives each plot its stored choice, if a layout is stored.
    void SetBeeHiveData();
    /// Forgets the stored layout.
    void ResetData();

    /// "[0,1,-1]": the ids in order, with no spaces; "[]" when there are none.
    [[nodiscard]] static std::string IntArrayToJson(const std::vector<int>& values);
    /// Reads a stored list leniently: brackets and quotes are optional, and a piece that is no integer reads 0.
    [[nodiscard]] static std::vector<int> JsonToIntArray(std::string_view text);

protected:
    void ExposeMethods(engine::MethodList& methods) override;

private:
    [[nodiscard]] std::vector<TableInteractable*> Plots() const;
};

}  // namespace filiz
