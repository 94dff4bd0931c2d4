#include "engine/tween/TweenManager.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/FlagScope.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Tweens of the last run's objects must not play on in the next.
[[maybe_unused]] const int RESET_FOR_NEXT_RUN = RunStatics::Add(&TweenManager::Reset);

int g_killDepth = 0;

struct KillDepthScope {
    KillDepthScope() { ++g_killDepth; }
    ~KillDepthScope() { --g_killDepth; }
    KillDepthScope(const KillDepthScope&) = delete;
    KillDepthScope& operator=(const KillDepthScope&) = delete;
};
}  // namespace

void TweenManager::AddTween(std::unique_ptr<Tween> tween) {
    if (tween) _added.push_back(std::move(tween));
}

void TweenManager::Update() {
    if (_updating) return;
    if (g_killDepth > 0) {
        Debug::LogError("TweenManager.Update: called from a callback of a tween being killed; skipped");
        return;
    }
    {
        FlagScope updating(_updating);
        MergeAdded();
        const double scaled = Time::DeltaTime();
        const double unscaled = Time::UnscaledDeltaTime();
        // New tweens go to _added during the pass, so this list keeps its length; slots of tweens
        // handed to a sequence turn null.
        for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
            Tween* tween = _tweens[i].get();
            if (tween) tween->AdvanceBy(tween->IsUnscaled() ? unscaled : scaled);
        }
    }
    FreeDead();
}

void TweenManager::MergeAdded() {
    for (auto& tween : _added) {
        if (!tween) continue;
        if (tween->IsActive())
            _tweens.push_back(std::move(tween));
        else
            _dying.push_back(std::move(tween));
    }
    _added.clear();
    _dying.clear();
}

void TweenManager::FreeDead() {
    size_t keep = 0;
    for (size_t i = 0; i < _tweens.size(); ++i) {
        if (!_tweens[i] || !_tweens[i]->IsActive()) continue;
        if (i != keep) std::swap(_tweens[keep], _tweens[i]);
        ++keep;
    }
    for (size_t i = keep; i < _tweens.size(); ++i)
        if (_tweens[i]) _dying.push_back(std::move(_tweens[i]));
    _tweens.resize(keep);
    // Destroyed only now, with the lists whole again: a captured object's destructor may well
    // reach the manager.
    _dying.clear();
}

std::unique_ptr<Tween> TweenManager::Detach(Tween& tween) {
    // From the back: the tween being added to a sequence is nearly always one just made.
    for (auto* list : {&_added, &_tweens})
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            if (it->get() == &tween) return std::move(*it);
    return nullptr;
}

template <class Fn>
int TweenManager::KillWhere(bool complete, Fn&& matches) {
    KillDepthScope depth;
    int killed = 0;
    // By index with the size read each time: callbacks of the killed may add tweens as we go.
    for (auto* list : {&_tweens, &_added}) {
        for (size_t i = 0; i < list->size(); ++i) {
            Tween* tween = (*list)[i].get();
            if (!tween || !tween->IsActive() || !matches(*tween)) continue;
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

int TweenManager::Kill(const GameObject& target, bool complete) {
    return KillWhere(complete, [&target](const Tween& t) { return t.IsLinkedTo(target); });
}

int TweenManager::KillAll(bool complete) {
    return KillWhere(complete, [](const Tween&) { return true; });
}

bool TweenManager::IsTweening(const GameObject& target) {
    for (auto* list : {&_tweens, &_added})
        for (const auto& tween : *list)
            if (tween && tween->IsActive() && tween->IsLinkedTo(target)) return true;
    return false;
}

size_t TweenManager::ActiveCount() {
    size_t count = 0;
    for (auto* list : {&_tweens, &_added})
        for (const auto& tween : *list)
            if (tween && tween->IsActive()) ++count;
    return count;
}

void TweenManager::Reset() {
    for (auto* list : {&_tweens, &_added})
        for (auto& tween : *list)
            if (tween) tween->Discard();
    if (_updating) return;  // the pass in progress frees them when it ends
    for (auto* list : {&_tweens, &_added})
        for (auto& tween : *list)
            if (tween) _dying.push_back(std::move(tween));
    _tweens.clear();
    _added.clear();
    _dying.clear();
}

}  // namespace engine
