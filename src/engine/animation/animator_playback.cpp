/*
 * Plays an AnimatorController: it moves one state, or two during a cross-fade, through time and
 * blends their clips into one pose. Update advances the layers, collects events, ends a finished
 * fade, looks for a transition and then composes the pose, and later steps rely on that order. A
 * layer's time is counted in passes of its state and is not wrapped, so 2.25 means a quarter into
 * the third pass; events, exit times and root motion all work on the span from previous to
 * normalized. Parameters of every type are held as a float value, which setters, blend trees,
 * conditions and clip curves share.
 */
#include "engine/animation/animator_playback.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

// The sum is kept as x, y, z, w, while the Quat constructor takes w first; FromSum puts the order
// back.
Vec4 AsVec4(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

// Adds a weighted rotation to a running sum on the same hemisphere, so opposite signs do not cancel.
void AddRotation(Vec4& sum, Quat q, float weight) {
    Vec4 v = AsVec4(q);
    // q and -q are the same rotation. The first one added meets a zero sum, gives a dot product of
    // 0 and goes in as it is; the later ones are flipped to agree with the sum so far.
    if (glm::dot(sum, v) < 0) v = -v;
    sum += v * weight;
}

// Normalising makes the total weight irrelevant, so callers need not divide by it. A sum close to
// zero has no direction to normalise, and identity is returned instead.
Quat FromSum(Vec4 sum) {
    const float len = glm::length(sum);
    if (len < 1e-8f) return Quat(1, 0, 0, 0);
    sum /= len;
    return Quat(sum.w, sum.x, sum.y, sum.z);
}

const char* TypeName(ParameterType t) {
    switch (t) {
        case ParameterType::Float:
            return "float";
        case ParameterType::Int:
            return "int";
        case ParameterType::Bool:
            return "bool";
        case ParameterType::Trigger:
            return "trigger";
    }
    return "parameter";
}

}  // namespace

AnimatorPlayback::AnimatorPlayback(ControllerPtr controller) : controller_(std::move(controller)) {
    // An empty controller takes the place of a null one, so the other methods can read controller_
    // without a check.
    if (!controller_) controller_ = std::make_shared<AnimatorController>();
    // If a parameter name is repeated, the last entry wins; for states below, try_emplace lets the
    // first win.
    for (const AnimatorParameter& p : controller_->parameters) params_[p.name] = Param{p.type, p.defaultValue, 0};
    auto addBones = [&](const ClipPtr& clip) {
        if (!clip) return;
        for (const BoneTrack& t : clip->tracks) {
            // Each bone name gets one slot, in order of first sight, across the clips of all
            // states. Clips with tracks Hips, Spine and then Spine, Arm give Hips 0, Spine 1, Arm
            // 2. The slots stay fixed from here on, which lets the animator bind its transforms
            // once.
            if (boneIndex_.try_emplace(t.bone, static_cast<int>(boneNames_.size())).second)
                boneNames_.push_back(t.bone);
        }
    };
    for (int i = 0; i < static_cast<int>(controller_->states.size()); ++i) {
        const AnimatorStateDesc& s = controller_->states[i];
        stateIndex_.try_emplace(s.name, i);
        if (const auto* clip = std::get_if<ClipPtr>(&s.motion)) addBones(*clip);
        if (const auto* tree = std::get_if<BlendTree1D>(&s.motion))
            for (const auto& c : tree->children) addBones(c.clip);
    }
    pose_.resize(boneNames_.size());
    // Three weights for each bone, for position, rotation and scale in that order: bone i uses i *
    // 3 to i * 3 + 2.
    channelWeight_.resize(boneNames_.size() * 3);
    rotationSum_.resize(boneNames_.size());
    defaultState_ = controller_->states.empty() ? -1 : 0;
    if (!controller_->defaultState.empty()) {
        defaultState_ = StateIndex(controller_->defaultState);
        if (defaultState_ < 0) {
            Report("default state", controller_->defaultState);
            defaultState_ = controller_->states.empty() ? -1 : 0;
        }
    }
    current_ = Layer{defaultState_, 0, 0, true};
    // Gives a valid pose at the default state's start, before the first Update.
    ComposePose();
}

// Lookups run every frame, so each missing name is logged once for this playback and remembered by
// its kind and name.
void AnimatorPlayback::Report(std::string_view what, std::string_view name) const {
    std::string key = fmt::format("{}:{}", what, name);
    if (std::find(reported_.begin(), reported_.end(), key) != reported_.end()) return;
    reported_.push_back(std::move(key));
    LogWarning("Animator '{}' has no {} '{}'", controller_->name, what, name);
}

AnimatorPlayback::Param* AnimatorPlayback::Find(std::string_view name, ParameterType type) {
    return const_cast<Param*>(std::as_const(*this).Find(name, type));
}

const AnimatorPlayback::Param* AnimatorPlayback::Find(std::string_view name, ParameterType type) const {
    const auto it = params_.find(std::string(name));
    // A parameter of another type counts as missing: asking for the trigger Jump as a float warns
    // that there is no float parameter of that name and gives null.
    if (it == params_.end() || it->second.type != type) {
        Report(fmt::format("{} parameter", TypeName(type)), name);
        return nullptr;
    }
    return &it->second;
}

void AnimatorPlayback::SetFloat(std::string_view name, float value) {
    if (Param* p = Find(name, ParameterType::Float)) {
        p->value = value;
        // A value set outright has no motion left over, so a later damped call starts from rest.
        p->velocity = 0;
    }
}

void AnimatorPlayback::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    Param* p = Find(name, ParameterType::Float);
    if (!p) return;
    // Tested before deltaTime, so an undamped set takes effect even when no time has passed.
    if (dampTime <= 0) {
        p->value = value;
        p->velocity = 0;
        return;
    }
    if (deltaTime <= 0) return;
    // A critically damped spring: no overshoot, and it arrives in about dampTime.
    const float omega = 2.0f / dampTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = p->value - value;
    // Must be worked out before velocity is overwritten, as the new value depends on the old
    // velocity.
    const float temp = (p->velocity + omega * change) * deltaTime;
    p->velocity = (p->velocity - omega * temp) * decay;
    p->value = value + (change + temp) * decay;
}

float AnimatorPlayback::GetFloat(std::string_view name) const {
    const Param* p = Find(name, ParameterType::Float);
    return p ? p->value : 0.0f;
}

void AnimatorPlayback::SetInteger(std::string_view name, int value) {
    if (Param* p = Find(name, ParameterType::Int)) p->value = static_cast<float>(value);
}

int AnimatorPlayback::GetInteger(std::string_view name) const {
    const Param* p = Find(name, ParameterType::Int);
    return p ? static_cast<int>(p->value) : 0;
}

void AnimatorPlayback::SetBool(std::string_view name, bool value) {
    if (Param* p = Find(name, ParameterType::Bool)) p->value = value ? 1.0f : 0.0f;
}

bool AnimatorPlayback::GetBool(std::string_view name) const {
    // A trigger reads as a bool: set until a transition takes it.
    const auto it = params_.find(std::string(name));
    const bool trigger = it != params_.end() && it->second.type == ParameterType::Trigger;
    const Param* p = trigger ? &it->second : Find(name, ParameterType::Bool);
    return p && p->value != 0;
}

void AnimatorPlayback::SetTrigger(std::string_view name) {
    if (Param* p = Find(name, ParameterType::Trigger)) p->value = 1;
}

void AnimatorPlayback::ResetTrigger(std::string_view name) {
    if (Param* p = Find(name, ParameterType::Trigger)) p->value = 0;
}

bool AnimatorPlayback::HasParameter(std::string_view name) const {
    return params_.contains(std::string(name));
}

bool AnimatorPlayback::HasState(std::string_view name) const {
    return StateIndex(name) >= 0;
}

int AnimatorPlayback::StateIndex(std::string_view name) const {
    const auto it = stateIndex_.find(std::string(name));
    return it == stateIndex_.end() ? -1 : it->second;
}

void AnimatorPlayback::Play(std::string_view state, float normalizedTime) {
    const int index = StateIndex(state);
    if (index < 0) {
        Report("state", state);
        return;
    }
    // Both times are set to the start, so the first step covers only what is played from there.
    // The last field marks the layer as fresh, which lets an event lying exactly at the start
    // fire. Any cross-fade under way is dropped.
    current_ = Layer{index, normalizedTime, normalizedTime, true};
    next_ = Layer{};
    fadeElapsed_ = fadeDuration_ = 0;
}

void AnimatorPlayback::CrossFade(std::string_view state, float seconds, float normalizedTime) {
    const int index = StateIndex(state);
    if (index < 0) {
        Report("state", state);
        return;
    }
    StartCrossFade(index, seconds, normalizedTime);
}

void AnimatorPlayback::StartCrossFade(int to, float seconds, float normalizedTime) {
    if (seconds <= 0) {
        current_ = Layer{to, normalizedTime, normalizedTime, true};
        next_ = Layer{};
        fadeElapsed_ = fadeDuration_ = 0;
        return;
    }
    // Interrupting a cross-fade fades on from whichever of its two states shows more.
    if (IsInTransition() && TransitionProgress() > 0.5f) current_ = next_;
    next_ = Layer{to, normalizedTime, normalizedTime, true};
    fadeElapsed_ = 0;
    fadeDuration_ = seconds;
}

AnimatorStateInfo AnimatorPlayback::CurrentStateInfo() const {
    if (current_.state < 0) return {};
    return {controller_->states[current_.state].name, current_.normalized, StateLength(current_.state),
            StateLoops(current_.state)};
}

AnimatorStateInfo AnimatorPlayback::NextStateInfo() const {
    if (next_.state < 0) return {};
    return {controller_->states[next_.state].name, next_.normalized, StateLength(next_.state), StateLoops(next_.state)};
}

float AnimatorPlayback::TransitionProgress() const {
    if (!IsInTransition() || fadeDuration_ <= 0) return 0;
    return std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f);
}

// Lists the clips a state shows now, with weights that add up to 1. The list is empty when there
// is no state or it has no clip, and callers must allow for that.
void AnimatorPlayback::Motion(int state, std::vector<Weighted>& out) const {
    out.clear();
    if (state < 0) return;
    const AnimatorStateDesc& s = controller_->states[state];
    if (const auto* clip = std::get_if<ClipPtr>(&s.motion)) {
        if (*clip) out.push_back({clip->get(), 1});
        return;
    }
    const auto* tree = std::get_if<BlendTree1D>(&s.motion);
    if (!tree || tree->children.empty()) return;
    const Param* p = Find(tree->parameter, ParameterType::Float);
    const float value = p ? p->value : 0.0f;
    std::vector<const BlendTree1D::Child*> sorted;
    for (const auto& c : tree->children)
        if (c.clip) sorted.push_back(&c);
    if (sorted.empty()) return;
    // Children may be listed in any order, but the search below needs rising thresholds. Only
    // pointers are sorted, as the controller is shared and read-only.
    std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->threshold < b->threshold; });
    if (value <= sorted.front()->threshold) {
        out.push_back({sorted.front()->clip.get(), 1});
        return;
    }
    if (value >= sorted.back()->threshold) {
        out.push_back({sorted.back()->clip.get(), 1});
        return;
    }
    for (size_t i = 0; i + 1 < sorted.size(); ++i) {
        const float a = sorted[i]->threshold, b = sorted[i + 1]->threshold;
        if (value >= a && value <= b) {
            // With thresholds 0, 2 and 5 and a value of 3, the pair is 2 and 5, t is 1/3, and the
            // clips weigh 2/3 and 1/3. A value exactly on a threshold gives a single clip, because
            // zero weights are left out.
            const float t = b > a ? (value - a) / (b - a) : 0.0f;
            if (t < 1) out.push_back({sorted[i]->clip.get(), 1 - t});
            if (t > 0) out.push_back({sorted[i + 1]->clip.get(), t});
            return;
        }
    }
}

float AnimatorPlayback::StateLength(int state) const {
    if (state < 0) return 1;
    std::vector<Weighted> motion;
    Motion(state, motion);
    if (motion.empty()) return 1;
    float length = 0;
    for (const Weighted& w : motion) length += w.weight * w.clip->length;
    return std::max(length, 1e-4f);
}

bool AnimatorPlayback::StateLoops(int state) const {
    if (state < 0) return false;
    const AnimatorStateDesc& s = controller_->states[state];
    if (const auto* clip = std::get_if<ClipPtr>(&s.motion)) return *clip && (*clip)->loop;
    // In a blend tree the first child as listed decides for the whole state, whatever the current
    // weights are.
    if (const auto* tree = std::get_if<BlendTree1D>(&s.motion))
        return !tree->children.empty() && tree->children.front().clip && tree->children.front().clip->loop;
    return false;
}

// Time grows in shares of the state's length: 0.5 s in a 2 s state at speed 1 adds 0.25. The
// length is asked for anew each time, so a blend parameter that changes alters the pace without
// making the position in the pass jump.
void AnimatorPlayback::Advance(Layer& layer, float seconds) {
    if (layer.state < 0) return;
    layer.previous = layer.normalized;
    layer.normalized += seconds * controller_->states[layer.state].speed / StateLength(layer.state);
}

// A transition without conditions holds at once, while one that names an unknown parameter does
// not. Triggers are only read here; Begin clears them, so a transition that fails on another
// condition does not use them up.
bool AnimatorPlayback::ConditionsHold(const AnimatorTransition& t) const {
    for (const TransitionCondition& c : t.conditions) {
        const auto it = params_.find(c.parameter);
        if (it == params_.end()) {
            Report("parameter", c.parameter);
            return false;
        }
        const float v = it->second.value;
        bool holds = false;
        switch (c.mode) {
            case ConditionMode::If:
                holds = v != 0;
                break;
            case ConditionMode::IfNot:
                holds = v == 0;
                break;
            case ConditionMode::Greater:
                holds = v > c.threshold;
                break;
            case ConditionMode::Less:
                holds = v < c.threshold;
                break;
            case ConditionMode::Equals:
                // Whole numbers are compared after rounding, since both sides are stored as
                // floats.
                holds = std::lround(v) == std::lround(c.threshold);
                break;
            case ConditionMode::NotEqual:
                holds = std::lround(v) != std::lround(c.threshold);
                break;
        }
        if (!holds) return false;
    }
    return true;
}

bool AnimatorPlayback::ExitTimeReached(const AnimatorTransition& t, const Layer& layer) const {
    if (!t.hasExitTime) return true;
    const float before = layer.fresh ? std::nextafter(layer.previous, -1e30f) : layer.previous;
    // Without looping, the exit time stays met once it is passed, so the conditions may come true
    // later.
    if (!StateLoops(layer.state)) return layer.normalized >= t.exitTime;
    if (t.exitTime >= 1) return before < t.exitTime && layer.normalized >= t.exitTime;
    // Once in each pass: some whole number k has exitTime + k within (before, now].
    return layer.normalized >= t.exitTime &&
           std::floor(layer.normalized - t.exitTime) > std::floor(before - t.exitTime);
}

void AnimatorPlayback::Begin(const AnimatorTransition& t, int to) {
    for (const TransitionCondition& c : t.conditions) {
        auto it = params_.find(c.parameter);
        if (it != params_.end() && it->second.type == ParameterType::Trigger) it->second.value = 0;
    }
    StartCrossFade(to, t.duration, t.offset);
}

void AnimatorPlayback::CheckTransitions() {
    if (current_.state < 0) return;
    auto tryTake = [&](const AnimatorTransition& t, bool anyState) {
        const int to = StateIndex(t.to);
        if (to < 0) {
            Report("state", t.to);
            return false;
        }
        // Without this, an any-state transition whose condition stays true would restart its own
        // state again and again.
        if (anyState && to == current_.state && !t.canTransitionToSelf) return false;
        if (!ExitTimeReached(t, current_) || !ConditionsHold(t)) return false;
        Begin(t, to);
        return true;
    };
    // At most one transition is taken in a call. The first that qualifies wins, so the order in
    // the controller is its priority.
    for (const AnimatorTransition& t : controller_->anyStateTransitions)
        if (tryTake(t, true)) return;
    for (const AnimatorTransition& t : controller_->states[current_.state].transitions)
        if (tryTake(t, false)) return;
}

void AnimatorPlayback::CollectEvents(const Layer& layer) {
    std::vector<Weighted> motion;
    Motion(layer.state, motion);
    if (motion.empty()) return;
    // Events come from the clip that shows most, so blended footsteps are not heard twice.
    const AnimationClip& clip =
        *std::max_element(motion.begin(), motion.end(), [](auto& a, auto& b) { return a.weight < b.weight; })->clip;
    if (clip.events.empty() || clip.length <= 0) return;
    const std::string_view state = controller_->states[layer.state].name;
    auto fire = [&](float a, float b, bool includeStart) {
        for (const AnimationEvent& e : clip.events)
            if ((includeStart ? e.time >= a : e.time > a) && e.time <= b) events_.push_back({&e, state});
    };
    // Normalised time is scaled by this clip's own length, not the blended length of the state,
    // because event times are in the clip's seconds.
    const float from = layer.previous * clip.length;
    const float to = layer.normalized * clip.length;
    if (!clip.loop) {
        // Once a clip that does not loop is past its end, both limits clamp to its length and its
        // events stay silent. A fresh layer is tested even when no time has passed, so an event at
        // its very start is heard.
        const float a = std::clamp(from, 0.0f, clip.length), b = std::clamp(to, 0.0f, clip.length);
        if (b > a || layer.fresh) fire(a, b, layer.fresh);
        return;
    }
    const double first = std::floor(from / clip.length), last = std::floor(to / clip.length);
    // Splits the step at each loop. For a 1 s clip going from 0.9 to 2.2 the parts are 0.9 to 1, 0
    // to 1 and 0 to 0.2. The starting point is left out of the first part, as the step before
    // already covered it, but included in later ones, so an event at 0 fires once in each pass.
    // The cap limits the work of one huge step.
    for (double k = first; k <= last && k - first < 1000; ++k) {
        const float a = k == first ? static_cast<float>(from - k * clip.length) : 0.0f;
        const float b = k == last ? static_cast<float>(to - k * clip.length) : clip.length;
        fire(a, b, k != first || layer.fresh);
    }
}

void AnimatorPlayback::Update(float seconds) {
    events_.clear();
    // A negative step or speed holds the layers still instead of running them backwards.
    const float dt = std::max(0.0f, seconds * speed);
    Advance(current_, dt);
    if (IsInTransition()) {
        Advance(next_, dt);
        fadeElapsed_ += dt;
    }
    // Collected before a finished fade replaces current_, so the outgoing state's events from this
    // last step still count, and before the fresh marks are cleared.
    CollectEvents(current_);
    if (IsInTransition()) CollectEvents(next_);
    current_.fresh = false;
    next_.fresh = false;
    if (IsInTransition() && fadeElapsed_ >= fadeDuration_) {
        current_ = next_;
        next_ = Layer{};
        fadeElapsed_ = fadeDuration_ = 0;
    }
    // Transitions wait until a fade is over. A layer started here keeps its fresh mark until the
    // next Update, which is when it first advances and its starting events fire.
    if (!IsInTransition()) CheckTransitions();
    ComposePose();
}

void AnimatorPlayback::ComposePose() {
    BonePose empty;
    empty.scale = Vec3(0);  // a running sum until the end
    std::fill(pose_.begin(), pose_.end(), empty);
    std::fill(channelWeight_.begin(), channelWeight_.end(), 0.0f);
    std::fill(rotationSum_.begin(), rotationSum_.end(), Vec4(0));
    deltaPosition_ = Vec3(0);
    deltaRotation_ = Quat(1, 0, 0, 0);
    rootSum_ = RootSum{};
    // Entries are zeroed and kept. A curve that no playing clip has ends with weight 0 and is
    // skipped below, so its parameter holds the last value.
    for (auto& [name, sum] : curveSums_) sum = CurveSum{};
    const float w = TransitionProgress();
    Blend(current_, IsInTransition() ? 1 - w : 1);
    if (IsInTransition()) Blend(next_, w);
    for (size_t i = 0; i < pose_.size(); ++i) {
        BonePose& p = pose_[i];
        const float* cw = &channelWeight_[i * 3];
        if (cw[0] > 0) {
            // Divides by the weight that really arrived, not by 1. If a clip at 0.75 puts a bone
            // at 2 and the other clip has no track for it, the sum 1.5 over 0.75 gives 2 again, so
            // the bone is not drawn towards zero.
            p.position /= cw[0];
            p.channels |= BonePose::kPosition;
        }
        if (cw[1] > 0) {
            p.rotation = FromSum(rotationSum_[i]);
            p.channels |= BonePose::kRotation;
        } else {
            p.rotation = Quat(1, 0, 0, 0);
        }
        if (cw[2] > 0) {
            p.scale /= cw[2];
            p.channels |= BonePose::kScale;
        } else {
            p.scale = Vec3(1);
        }
    }
    if (rootSum_.weight > 0) {
        deltaPosition_ = rootSum_.position / rootSum_.weight;
        deltaRotation_ = FromSum(rootSum_.rotation);
    }
    // Runs after CheckTransitions, so conditions see a value driven by a curve from the next
    // Update on.
    for (const auto& [name, sum] : curveSums_) {
        if (sum.weight <= 0) continue;
        if (Param* p = Find(name, ParameterType::Float)) p->value = sum.value / sum.weight;
    }
}

void AnimatorPlayback::Blend(const Layer& layer, float weight) {
    if (layer.state < 0 || weight <= 0) return;
    Motion(layer.state, scratch_);
    const std::vector<Weighted> motion = scratch_;
    for (const Weighted& m : motion) {
        const float w = weight * m.weight;
        const AnimationClip& clip = *m.clip;
        // Clips blended together are sampled at the same share of their own lengths: at 0.5, a 1 s
        // clip is read at 0.5 s and a 0.6 s clip at 0.3 s. This keeps their strides in step.
        const float time = clip.WrapTime(layer.normalized * clip.length);
        for (const ParameterCurve& c : clip.curves) {
            CurveSum& sum = curveSums_[c.parameter];
            sum.value += c.curve.Evaluate(time) * w;
            sum.weight += w;
        }
        for (const BoneTrack& track : clip.tracks) {
            // The constructor gathered the bones of every clip that a state can play, so the name
            // is found.
            const int bone = boneIndex_.at(track.bone);
            BonePose sample = clip.SampleTrack(track, time);
            if (track.bone == controller_->rootBone) {
                if (extractRootMotion) {
                    // The object carries the travel; the bone keeps its height and its pose at the clip's start.
                    const BonePose start = clip.SampleTrack(track, 0);
                    sample.position.x = start.position.x;
                    sample.position.z = start.position.z;
                    sample.rotation = start.rotation;
                }
                // Measured whether or not the travel is taken out of the pose, so the deltas can
                // be read in either case. The times go in unwrapped, since after wrapping a step
                // over the loop point would look like a jump backwards.
                const RootDelta d =
                    MeasureRootDelta(clip, track, layer.previous * clip.length, layer.normalized * clip.length);
                rootSum_.position += d.position * w;
                AddRotation(rootSum_.rotation, d.rotation, w);
                rootSum_.weight += w;
            }
            BonePose& p = pose_[bone];
            float* cw = &channelWeight_[bone * 3];
            // A channel the track lacks adds neither value nor weight, which leaves it to the
            // other clips, or unmarked in the pose if none has it.
            if (sample.channels & BonePose::kPosition) {
                p.position += sample.position * w;
                cw[0] += w;
            }
            if (sample.channels & BonePose::kRotation) {
                AddRotation(rotationSum_[bone], sample.rotation, w);
                cw[1] += w;
            }
            if (sample.channels & BonePose::kScale) {
                p.scale += sample.scale * w;
                cw[2] += w;
            }
        }
    }
}

}  // namespace engine
