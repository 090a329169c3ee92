/*
 * Turns the world's state into text that can be compared line by line, and writes such text to a
 * file. StateDigest only reads the world, so taking a digest does not change the run it describes.
 * Each figure goes through fmt without a precision, since rounding could hide a small drift
 * between two runs.
 */
#include "app/scripted_state_digest.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/accounts/nick_name_holder.h"
#include "game/core/play_time.h"
#include "game/quests/quest_iso.h"

namespace filiz {
namespace {

// fmt's "{}" writes a float in the shortest form that reads back as the same bits.
std::string Exact(engine::Vec3 v) {
    return fmt::format("{} {} {}", v.x, v.y, v.z);
}

std::string Exact(engine::Quat q) {
    return fmt::format("{} {} {} {}", q.w, q.x, q.y, q.z);
}

void Flags(std::string& out, const char* kind, std::string_view id, const QuestISO& quest) {
    out += fmt::format("{} {} active {} completed {}\n", kind, id, quest.isActive, quest.isCompleted);
}

}  // namespace

std::string StateDigest(engine::World& world, const std::string& moment) {
    const engine::Time& t = world.time();
    // The random source's next draws, from a copy: equal only when the states are.
    engine::Random copy = world.random();
    // The draws advance the copy alone. A braced list is evaluated left to right, so their order
    // is fixed, which it would not be for two calls among a function's arguments.
    const uint64_t dice[] = {copy.Next(), copy.Next()};
    std::string out = fmt::format("== {}\nframe {} time {} fixed {} random {:016x} {:016x}\n", moment, t.frameCount,
                                  t.time, t.fixedTime, dice[0], dice[1]);
    out += fmt::format("scene {}\n", world.ActiveScene().name);
    world.VisitObjects(true, [&](engine::GameObject& o) {
        int depth = 0;
        for (const engine::Transform* p = o.transform().parent(); p; p = p->parent()) ++depth;
        const engine::Transform& at = o.transform();
        // The empty string is padded to `depth` columns, so an object with two ancestors is
        // indented by two spaces.
        out += fmt::format("{:{}}{} {} p {} r {} s {}\n", "", depth, o.name, o.activeSelf() ? "on" : "off",
                           Exact(at.localPosition()), Exact(at.localRotation()), Exact(at.localScale()));
        return true;
    });
    for (std::string_view id : QuestAssets::ShippedQuests()) Flags(out, "quest", id, QuestAssets::Quest(id));
    for (std::string_view id : QuestAssets::ShippedAnswers()) Flags(out, "answer", id, QuestAssets::WrongAnswer(id));
    // Without a holder the line is left out, which itself shows up as a difference between
    // digests.
    if (const NickNameHolder* record = NickNameHolder::Instance.Get())
        out += fmt::format("record '{}' result {} wrong {} start {}\n", record->NickName, record->TotalFinishTime,
                           record->TotalWrongQuestCount, record->StartTime);
    out += fmt::format("play time {}\n", TimeHolderISO::Shared().Time);
    return out;
}

bool WriteStateDigest(const std::filesystem::path& file, const std::string& digest, std::string& failure) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << digest;
    // Closing flushes the buffer, so the test below catches a failed last write as well as a
    // failed open.
    out.close();
    if (!out) {
        failure = fmt::format("cannot write the state's digest to {}", file.string());
        return false;
    }
    return true;
}

}  // namespace filiz
