/*
 * Turns the plots' choices into a text list and back, matching ids to plots purely by position.
 * Saving and restoring both take their order from Plots, so a changed plot order gives stored ids
 * to different plots. Restoring goes through SetSelectedObject, so buildings and the daisy count
 * come back just as if the player had chosen them.
 */
#include "game/garden/bees/bee_hive_saver.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/storage/key_value_store.h"
#include "game/garden/bees/bee_hive_controller.h"
#include "game/garden/bees/table_interactable.h"

namespace filiz {

namespace {

std::string_view Trim(std::string_view s) {
    // The cast matters because std::isspace is undefined for a negative char, which a byte above
    // 127 can be.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

int ReadInt(std::string_view piece) {
    piece = Trim(piece);
    if (piece.size() > 1 && piece.front() == '"' && piece.back() == '"')
        piece = Trim(piece.substr(1, piece.size() - 2));
    // std::from_chars accepts a minus sign but no plus sign, so a leading plus is taken off first.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The whole piece must be a number that fits an int: "12x" reads 0 rather than 12, and so does
    // a value that overflows.
    if (error != std::errc{} || end != piece.data() + piece.size() || piece.empty()) return 0;
    return value;
}

}  // namespace

std::string BeeHiveSaver::IntArrayToJson(const std::vector<int>& values) {
    std::string text = "[";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) text += ',';
        text += std::to_string(values[i]);
    }
    return text + "]";
}

std::vector<int> BeeHiveSaver::JsonToIntArray(std::string_view text) {
    text = Trim(text);
    if (text.size() > 1 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
    std::vector<int> values;
    if (Trim(text).empty()) return values;
    size_t from = 0;
    // The bound includes the text's size so that the last piece is read too. For "0,1" the commas
    // are found at 1 and then, for want of another, at 3, the end; from becomes 4 and the loop
    // stops. An empty piece is skipped while a blank one reads 0, so "1,,2" gives 1, 2 and "1, ,2"
    // gives 1, 0, 2.
    while (from <= text.size()) {
        const size_t comma = std::min(text.find(',', from), text.size());
        const std::string_view piece = text.substr(from, comma - from);
        if (!piece.empty()) values.push_back(ReadInt(piece));
        from = comma + 1;
    }
    return values;
}

std::vector<TableInteractable*> BeeHiveSaver::Plots() const {
    std::vector<TableInteractable*> plots;
    const std::vector<engine::Ref<TableInteractable>>* list = &tables;
    if (tables.empty())
        if (BeeHiveController* garden = BeeHiveController::Instance.Get()) list = &garden->tables;
    // Plots that are gone stay in the list as null, so those after them keep their positions.
    for (const engine::Ref<TableInteractable>& plot : *list) plots.push_back(plot.Get());
    return plots;
}

void BeeHiveSaver::SaveBeeHiveData() {
    const std::vector<TableInteractable*> plots = Plots();
    // A place whose plot is null is not written below and is stored as -1.
    std::vector<int> ids(plots.size(), kPlotEmpty);
    // Written from the back so that a plot listed twice keeps the value at its first place.
    for (size_t i = plots.size(); i-- > 0;) {
        const auto first = std::find(plots.begin(), plots.end(), plots[i]);
        if (plots[i]) ids[static_cast<size_t>(first - plots.begin())] = plots[i]->SelectedID;
    }
    engine::Prefs::Current().SetString(saveKey, IntArrayToJson(ids));
}

void BeeHiveSaver::SetBeeHiveData() {
    engine::KeyValueStore& store = engine::Prefs::Current();
    if (!store.HasKey(saveKey)) return;
    saveValueJson = store.GetString(saveKey);
    const std::vector<int> ids = JsonToIntArray(saveValueJson);
    const std::vector<TableInteractable*> plots = Plots();
    // The shorter list sets the limit: surplus ids are ignored, and plots beyond the stored ids
    // keep what they have.
    for (size_t i = 0; i < plots.size() && i < ids.size(); ++i)
        if (plots[i]) plots[i]->SetSelectedObject(ids[i]);
}

void BeeHiveSaver::ResetData() {
    engine::Prefs::Current().DeleteKey(saveKey);
}

void BeeHiveSaver::ExposeMethods(engine::MethodList& methods) {
    methods.Add("ResetData", [this] { ResetData(); });
}

}  // namespace filiz
