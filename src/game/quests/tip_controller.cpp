/*
 * Turns tip entries into running coroutines and keeps their handles in running_, keyed by the
 * entry's address. OnEnable passes the givers to StartTip, which stops and restarts a MonitorTip
 * for the entries naming that giver; the monitor polls its conditions in order and finally calls
 * GiveTip. A monitor that ends by itself drops its record through Forget on every exit path, while
 * one ended by StartTip or CancelTip goes through StopTipRoutine. IsMonitoring relies on both.
 */
#include "game/quests/tip_controller.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/quests/tip_giver.h"

namespace filiz {

namespace {

std::string ObjectName(const engine::Ref<engine::Component>& c) {
    return c ? c->gameObject().name : std::string();
}

// Null both for an empty reference and for a component that is not an ITipGiver, so callers need
// one check.
ITipGiver* GiverOf(const engine::Ref<engine::Component>& c) {
    return dynamic_cast<ITipGiver*>(c.Get());
}

}  // namespace

// Derived givers override this; when MonitorTip reaches it, the exception is caught there and
// logged.
void TipBase::GiveTip() {
    throw std::logic_error("TipBase does not show a tip of its own");
}

void TipBase::CancelTip() {
    throw std::logic_error("TipBase does not withdraw a tip of its own");
}

// Clears the old answer first, so a condition that no longer fits cannot keep an earlier function.
// The function is copied out because the list it is found in is local.
void ConditionEntry::CacheMethodInfo() {
    _cachedMethod = nullptr;
    if (Type != ConditionType::WaitForFunction || !WaitTarget || WaitMethodName.empty()) return;
    // Only questions count: a method listed for calling by name returns nothing, so it does not fit.
    auto* source = dynamic_cast<IFlagMethods*>(WaitTarget.Get());
    if (!source) return;
    FlagMethodList methods;
    source->ListFlagMethods(methods);
    if (const std::function<bool()>* fn = methods.Find(WaitMethodName)) _cachedMethod = *fn;
}

void TipController::OnEnable() {
    if (startType != StartType::StartOnPlay) return;
    // Iterates over a copy: StartTip can run a giver's GiveTip at once, for example for an entry
    // without conditions, and that code may change MyTips. If two entries name the same giver, the
    // second pass restarts both monitors.
    const std::vector<std::shared_ptr<TipSerialize>> entries = MyTips;
    for (const std::shared_ptr<TipSerialize>& entry : entries) {
        if (!entry) {
            engine::LogWarning("MyTips içinde null eleman var.");
            continue;
        }
        if (!entry->TipBehavior) {
            engine::LogWarning("TipSerialize içinde TipBehavior atanmamış bir eleman var.");
            continue;
        }
        engine::Component& behaviour = *entry->TipBehavior;
        engine::LogInfo("Current Object: {}", behaviour.gameObject().name);
        if (auto* giver = dynamic_cast<ITipGiver*>(&behaviour))
            StartTip(giver);
        else
            engine::LogError("Tip Bulunamadı: '{}' üzerindeki '{}' componentu ITipGiver implement etmiyor.",
                             behaviour.gameObject().name, behaviour.TypeName());
    }
}

void TipController::OnDisable() {
    // Deactivation ends the monitors without notice; a merely disabled controller keeps them running.
    if (!gameObject().activeInHierarchy()) running_.clear();
}

void TipController::StartTip(ITipGiver* giver) {
    if (!giver) return;
    // Entries refer to givers as components, so the interface pointer is cast across to compare
    // identities with TipBehavior.
    auto* component = dynamic_cast<engine::Component*>(giver);
    if (!component) {
        engine::LogWarning("Verilen ipucu verici bir component değil; ipucu başlatılmadı.");
        return;
    }
    const std::vector<std::shared_ptr<TipSerialize>> entries = MyTips;
    for (const std::shared_ptr<TipSerialize>& entry : entries) {
        if (!entry || entry->TipBehavior.Get() != component) continue;
        // Stopping first keeps at most one recorded monitor per entry; otherwise the new handle
        // would overwrite the old one and that routine could no longer be stopped from here.
        StopTipRoutine(entry.get());
        // The monitor's first step runs here; one that is already over is not recorded.
        const engine::RoutineHandle handle = StartRoutine(MonitorTip(entry, engine::Ref<engine::Component>(component)));
        if (handle) running_[entry.get()] = handle;
    }
}

// Asks the giver to withdraw even when no monitor is running, since the tip may already have been
// given. A throwing giver is logged and the remaining entries are still handled.
void TipController::CancelTip(ITipGiver* giver) {
    auto* component = giver ? dynamic_cast<engine::Component*>(giver) : nullptr;
    if (!component) return;
    const std::vector<std::shared_ptr<TipSerialize>> entries = MyTips;
    for (const std::shared_ptr<TipSerialize>& entry : entries) {
        if (!entry || entry->TipBehavior.Get() != component) continue;
        StopTipRoutine(entry.get());
        try {
            giver->CancelTip();
        } catch (const std::exception& e) {
            engine::LogError("CancelTip exception: {}", e.what());
        }
    }
}

bool TipController::IsMonitoring(const TipSerialize& entry) const {
    return running_.contains(&entry);
}

void TipController::StopTipRoutine(const TipSerialize* entry) {
    const auto it = running_.find(entry);
    if (it == running_.end()) return;
    StopRoutine(it->second);
    running_.erase(it);
}

// Only drops the record and does not stop the routine, because MonitorTip calls it from inside
// that very routine. Erasing an entry that was never recorded does nothing.
void TipController::Forget(const TipSerialize* entry) {
    running_.erase(entry);
}

// Both parameters are taken by value, so they live in the coroutine's frame across waits: the
// shared pointer keeps the entry alive even after it leaves MyTips, and the reference is resolved
// anew after each wait.
engine::Routine TipController::MonitorTip(std::shared_ptr<TipSerialize> entry, engine::Ref<engine::Component> giver) {
    const std::string name = ObjectName(entry->TipBehavior);
    for (size_t idx = 0; idx < entry->Conditions.size(); ++idx) {
        ConditionEntry& condition = entry->Conditions[idx];
        switch (condition.Type) {
            case ConditionType::WaitForFunction: {
                condition.CacheMethodInfo();
                if (!condition._cachedMethod) {
                    engine::LogWarning("WaitForFunction condition invalid on '{}' (index {}). Aborting tip.", name,
                                       idx);
                    Forget(entry.get());
                    co_return;
                }
                for (;;) {
                    ITipGiver* current = GiverOf(giver);
                    // The giver is checked before the question is asked, so an unwanted tip ends
                    // here without GiveTip, even if the answer would have been yes this frame.
                    if (!current || !current->CanGiveTip()) {
                        Forget(entry.get());
                        co_return;
                    }
                    bool answered = false;
                    std::string failure;
                    // The cached function may capture the component it asks, so the target is
                    // checked before every call.
                    if (!condition.WaitTarget) {
                        failure = "the component asked is gone";
                    } else {
                        try {
                            answered = condition._cachedMethod();
                        } catch (const std::exception& e) {
                            failure = e.what();
                        }
                    }
                    if (!failure.empty()) {
                        engine::LogError("WaitForFunction invoke error on '{}': {}", name, failure);
                        Forget(entry.get());
                        co_return;
                    }
                    // A yes moves on to the next condition within the same frame; only a no waits
                    // for another frame.
                    if (answered) break;
                    co_await engine::NextFrame();
                }
                break;
            }
            case ConditionType::WaitForDelay: {
                const double began = world().time().time;
                for (;;) {
                    // Elapsed time is tested before the first wait, so a Delay of 0 passes without
                    // losing a frame. With Delay 2 begun at time 10, the condition passes on the
                    // first frame whose time is at least 12.
                    if (world().time().time - began >= static_cast<double>(condition.Delay)) break;
                    ITipGiver* current = GiverOf(giver);
                    if (!current || !current->CanGiveTip()) {
                        Forget(entry.get());
                        co_return;
                    }
                    co_await engine::NextFrame();
                }
                break;
            }
            case ConditionType::StartImmediatly:
                // Despite its name this condition costs one frame; an entry with no conditions at
                // all gives its tip inside StartTip.
                co_await engine::NextFrame();
                break;
            default:
                engine::LogWarning("Unknown condition type on '{}' (index {}). Treating as failed.", name, idx);
                Forget(entry.get());
                co_return;
        }
    }
    // Forgotten first: a giver may start its tips again from inside GiveTip.
    Forget(entry.get());
    // Checked once more because a delay that has run out, or a wait for the next frame, passes
    // without asking whether the tip is still wanted.
    ITipGiver* current = GiverOf(giver);
    if (current && current->CanGiveTip()) {
        try {
            current->GiveTip();
        } catch (const std::exception& e) {
            engine::LogError("GiveTip hata: {}", e.what());
        }
    }
}

}  // namespace filiz
