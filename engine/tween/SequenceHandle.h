#pragma once

#include <functional>

#include "engine/core/Debug.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenControls.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// A handle to a sequence: the timeline is built through it in the frame the sequence is made.
//   SequenceHandle s = Tweens::CreateSequence();
//   s.Append(TransformTweens::DOMove(t, a, 1)).Join(RenderTweens::DOFade(r, 0, 1)).AppendCallback(done);
class SequenceHandle final : public TweenControls<SequenceHandle> {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(Sequence& sequence) : TweenControls(sequence) {}

    SequenceHandle& Append(const TweenHandle& tween) {
        return Add(tween, [](Sequence& s, Tween& t) { s.Append(t); });
    }
    SequenceHandle& Join(const TweenHandle& tween) {
        return Add(tween, [](Sequence& s, Tween& t) { s.Join(t); });
    }
    SequenceHandle& Insert(float at, const TweenHandle& tween) {
        return Add(tween, [at](Sequence& s, Tween& t) { s.Insert(at, t); });
    }
    SequenceHandle& AppendInterval(float seconds) {
        if (Sequence* s = Seq()) s->AppendInterval(seconds);
        return *this;
    }
    SequenceHandle& PrependInterval(float seconds) {
        if (Sequence* s = Seq()) s->PrependInterval(seconds);
        return *this;
    }
    SequenceHandle& AppendCallback(std::function<void()> callback) {
        if (Sequence* s = Seq()) s->AppendCallback(std::move(callback));
        return *this;
    }
    SequenceHandle& InsertCallback(float at, std::function<void()> callback) {
        if (Sequence* s = Seq()) s->InsertCallback(at, std::move(callback));
        return *this;
    }

    // As a plain handle, to nest this sequence in another.
    operator TweenHandle() const {  // NOLINT: a sequence is a tween
        Tween* t = Live();
        return t ? TweenHandle(*t) : TweenHandle();
    }

private:
    Sequence* Seq() const { return static_cast<Sequence*>(Live()); }
    template <class Fn>
    SequenceHandle& Add(const TweenHandle& tween, Fn&& add) {
        Sequence* s = Seq();
        if (!s) return *this;
        if (Tween* t = tween.Get())
            add(*s, *t);
        else
            Debug::LogError("Sequence: the tween to add is no longer alive");
        return *this;
    }
};

}  // namespace engine
