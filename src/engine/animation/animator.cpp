/*
 * Stands between a game object and its AnimatorPlayback. Parameter and state calls pass straight
 * through to the playback, and Tick turns the playback's results into transform changes, messages
 * and root motion. Bones are looked up lazily: setting a controller or calling Rebind only clears
 * a flag, and the next Tick does the search. Within a Tick the order matters: pose first, then
 * deltas, then events, then OnAnimatorMove, and the built-in motion last. Without a controller
 * there is no playback; setters then do nothing and getters give zero, false or an empty state.
 */
#include "engine/animation/animator.h"

#include <unordered_map>

#include "engine/animation/animation_system.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace engine {

Animator::Animator(ControllerPtr controller) {
    SetController(std::move(controller));
}

// The new playback starts with default parameters and state, and it has its own list of bones. The
// old bones_ entries no longer match its indices, so the next Tick has to bind again before
// posing.
void Animator::SetController(ControllerPtr controller) {
    playback_ = controller ? std::make_unique<AnimatorPlayback>(std::move(controller)) : nullptr;
    bound_ = false;
}

const AnimatorController* Animator::controller() const {
    return playback_ ? &playback_->Controller() : nullptr;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (playback_) playback_->SetFloat(name, value);
}
void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    if (playback_) playback_->SetFloat(name, value, dampTime, deltaTime);
}
float Animator::GetFloat(std::string_view name) const {
    return playback_ ? playback_->GetFloat(name) : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (playback_) playback_->SetInteger(name, value);
}
int Animator::GetInteger(std::string_view name) const {
    return playback_ ? playback_->GetInteger(name) : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (playback_) playback_->SetBool(name, value);
}
bool Animator::GetBool(std::string_view name) const {
    return playback_ && playback_->GetBool(name);
}
void Animator::SetTrigger(std::string_view name) {
    if (playback_) playback_->SetTrigger(name);
}
void Animator::ResetTrigger(std::string_view name) {
    if (playback_) playback_->ResetTrigger(name);
}
bool Animator::HasParameter(std::string_view name) const {
    return playback_ && playback_->HasParameter(name);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (playback_) playback_->Play(state, normalizedTime);
}
void Animator::CrossFade(std::string_view state, float seconds, float normalizedTime) {
    if (playback_) playback_->CrossFade(state, seconds, normalizedTime);
}
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    return playback_ ? playback_->CurrentStateInfo() : AnimatorStateInfo{};
}
AnimatorStateInfo Animator::GetNextAnimatorStateInfo() const {
    return playback_ ? playback_->NextStateInfo() : AnimatorStateInfo{};
}
bool Animator::IsInTransition() const {
    return playback_ && playback_->IsInTransition();
}

// The delta is added to where the object stands now, so this is the target only until the motion
// has been applied. Read afterwards, it would count the same travel twice.
Vec3 Animator::rootPosition() const {
    return transform().position() + deltaPosition_;
}
Quat Animator::rootRotation() const {
    return transform().rotation() * deltaRotation_;
}

void Animator::OnEnable() {
    world().System<AnimationSystem>().Add(*this);
}

// Unlike OnEnable, this looks the system up through a pointer that may be null, and then there is
// no list to leave.
void Animator::OnDisable() {
    if (auto* system = world().FindSystem<AnimationSystem>()) system->Remove(*this);
}

void Animator::Rebind() {
    bound_ = false;
}

void Animator::Bind() {
    bound_ = true;
    bones_.clear();
    if (!playback_) return;
    // The first transform of each name below the object, in hierarchy order; the object itself last.
    std::unordered_map<std::string_view, Transform*> byName;
    // Children are pushed in reverse so that the first one is popped first. With children A
    // (holding A1) and B, the stack starts as B, A and the visits run A, A1, B. As try_emplace
    // keeps the earliest entry, a repeated name resolves to the transform visited first.
    std::vector<Transform*> stack(transform().children().rbegin(), transform().children().rend());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        byName.try_emplace(t->gameObject().name, t);
        stack.insert(stack.end(), t->children().rbegin(), t->children().rend());
    }
    byName.try_emplace(gameObject().name, &transform());
    // bones_[i] must stand for BoneNames()[i], because PoseBones pairs it with pose[i]. A bone
    // with no transform therefore gets a null entry instead of being left out, which would shift
    // all later bones.
    for (const std::string& bone : playback_->BoneNames()) {
        const auto it = byName.find(bone);
        bones_.emplace_back(it == byName.end() ? nullptr : it->second);
    }
}

// Writes only the channels that the playing clips drive, so a bone with a rotation track alone
// keeps the position and scale set elsewhere. Values that have not changed are not written again.
void Animator::PoseBones() {
    const std::vector<BonePose>& pose = playback_->Pose();
    for (size_t i = 0; i < bones_.size() && i < pose.size(); ++i) {
        Transform* t = bones_[i].Get();
        if (!t) continue;
        const BonePose& p = pose[i];
        if ((p.channels & BonePose::kPosition) && t->localPosition() != p.position) t->SetLocalPosition(p.position);
        if ((p.channels & BonePose::kRotation) && t->localRotation() != p.rotation) t->SetLocalRotation(p.rotation);
        if ((p.channels & BonePose::kScale) && t->localScale() != p.scale) t->SetLocalScale(p.scale);
    }
}

void Animator::FireEvents() {
    // Copied out first: a method may change the controller, which owns the events.
    struct Call {
        std::string function;
        MethodArg arg;
    };
    std::vector<Call> calls;
    for (const FiredEvent& e : playback_->Events()) {
        MethodArg arg;
        // One argument is passed at most: the string if it has text, else a non-zero int, else a
        // non-zero float. An event with int 3 and float 0.5 sends 3; one with all three left empty
        // or zero sends a default MethodArg.
        if (!e.event->stringParameter.empty()) {
            arg = e.event->stringParameter;
        } else if (e.event->intParameter != 0) {
            arg = e.event->intParameter;
        } else if (e.event->floatParameter != 0) {
            arg = e.event->floatParameter;
        }
        calls.push_back({e.event->function, std::move(arg)});
    }
    for (const Call& call : calls) {
        // An event that no component listens to is logged and skipped, and the calls after it
        // still go out.
        bool heard = false;
        for (const auto& c : gameObject().components()) heard = heard || c->HasMethod(call.function);
        if (!heard) {
            LogError("{}: animation event '{}' has no receiver; list a method of that name in ExposeMethods",
                     DebugName(), call.function);
            continue;
        }
        gameObject().SendMessage(call.function, call.arg);
    }
}

void Animator::ApplyBuiltinRootMotion() {
    Rigidbody* body = gameObject().GetComponent<Rigidbody>();
    // A disabled body counts as no body, and the transform is then moved directly. With an enabled
    // one, the motion goes through the body and the transform is not written here.
    if (body && body->isActiveAndEnabled()) {
        if (body->isKinematic) {
            body->MovePosition(body->position() + deltaPosition_);
        } else if (lastStep_ > 0) {
            // The body keeps what gravity and contacts give it upwards; the clip decides the rest.
            Vec3 v = deltaPosition_ / lastStep_;
            v.y = body->velocity().y;
            body->SetVelocity(v);
        }
        if (deltaRotation_ != Quat(1, 0, 0, 0)) body->MoveRotation(body->rotation() * deltaRotation_);
        return;
    }
    Transform& t = transform();
    t.SetPositionAndRotation(t.position() + deltaPosition_, t.rotation() * deltaRotation_);
}

void Animator::Tick(float seconds) {
    if (!playback_) return;
    if (!bound_) Bind();
    lastStep_ = seconds * speed;
    playback_->speed = speed;
    playback_->extractRootMotion = applyRootMotion;
    playback_->Update(seconds);
    PoseBones();
    const Transform& t = transform();
    // The travel is in the object's own axes, so it is scaled before it is turned into world
    // space. With scale 2 and a quarter turn about y, a local step of (0, 0, 1) becomes (2, 0, 0).
    deltaPosition_ = t.rotation() * (playback_->DeltaPosition() * t.lossyScale());
    deltaRotation_ = playback_->DeltaRotation();
    // Both deltas are already stored here, since an event's method may replace the controller and
    // with it playback_. Nothing after this point reads playback_.
    FireEvents();

    // Handlers may add or remove components while they run, so the list is gathered beforehand and
    // each entry is checked again just before its call. They are called even when applyRootMotion
    // is off.
    std::vector<Ref<Component>> listeners;
    for (const auto& c : gameObject().components())
        if (c.get() != this) listeners.emplace_back(c.get());
    for (const Ref<Component>& r : listeners) {
        Component* c = r.Get();
        if (c && c->isActiveAndEnabled()) world().Guarded(*c, "OnAnimatorMove", [c] { c->OnAnimatorMove(); });
    }
    if (applyRootMotion && !rootMotionByComponents) ApplyBuiltinRootMotion();
}

}  // namespace engine
