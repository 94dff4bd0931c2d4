#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/ShapeRenderer.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "tests/engine/tween/TweenFixture.h"

namespace tweentest {
namespace {

class KillFixture : public TweenFixture {
protected:
    // A linear one-second move to x = 10 that writes its callbacks to events.
    TweenHandle Move(Transform& t, const std::string& name = "") {
        return TransformTweens::DOMove(t, {10, 0, 0}, 1)
            .SetEase(EEase::Linear)
            .OnComplete([this, name] { events.push_back(name + "complete"); })
            .OnKill([this, name] { events.push_back(name + "kill"); });
    }
};

TEST_F(KillFixture, KillStopsWhereItIsAndKillCompleteJumpsToTheEnd) {
    struct Case {
        bool complete;
        float x;
        std::vector<std::string> events;
    };
    const Case cases[] = {{false, 5, {"kill"}}, {true, 10, {"complete", "kill"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.complete);
        events.clear();
        Transform& t = MakeObject();
        TweenHandle move = Move(t);
        StepUntil(scaled + 0.5);
        float x = t.Position().x;
        move.Kill(c.complete);
        EXPECT_FALSE(move.IsActive());
        EXPECT_EQ(events, c.events);
        if (c.complete)
            EXPECT_EQ(t.Position().x, c.x);
        else
            EXPECT_EQ(t.Position().x, x);
        Step(60);
        EXPECT_EQ(t.Position().x, c.complete ? c.x : x);  // nothing moves it any more
        move.Kill(true);                                  // a dead handle is harmless
        move.SetEase(EEase::InBack).OnComplete([] { FAIL(); });
        EXPECT_EQ(events, c.events);
    }
}

// Completing a tween that loops forever ends it at the end of the loop it is in.
TEST_F(KillFixture, CompletingAnEndlessYoyoEndsItsCurrentLoop) {
    Transform& t = MakeObject();
    TweenHandle pulse = TransformTweens::DOScale(t, 1.1f, 1).SetLoops(-1, ELoopType::Yoyo);
    StepUntil(1.5);  // on the way back
    pulse.Kill(true);
    EXPECT_EQ(t.LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(KillFixture, KillByTargetKillsOnlyThatObjectsTweens) {
    Transform& a = MakeObject("A");
    Transform& b = MakeObject("B");
    auto& shape = a.gameObject().AddComponent<ShapeRenderer>();
    Move(a, "a.");
    RenderTweens::DOFade(shape, 0, 1).OnComplete([this] { events.push_back("fade.complete"); });
    Move(b, "b.");
    float free = 0;
    Tweens::Float(0, 1, 1, [&](float v) { free = v; });
    EXPECT_TRUE(Tweens::IsTweening(a.gameObject()));
    Step(10);
    EXPECT_EQ(Tweens::Kill(a.gameObject(), true), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"a.complete", "a.kill", "fade.complete"}));
    EXPECT_EQ(a.Position().x, 10);
    EXPECT_EQ(shape.color.a, 0);
    EXPECT_FALSE(Tweens::IsTweening(a.gameObject()));
    EXPECT_TRUE(Tweens::IsTweening(b.gameObject()));
    EXPECT_EQ(TweenManager::ActiveCount(), 2u);
    EXPECT_EQ(Tweens::KillAll(), 2);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
    Step(60);
    EXPECT_LT(free, 1);
    EXPECT_LT(b.Position().x, 10);
}

// A tween must never write into a destroyed object: it dies (no OnComplete) with the object, or
// with the component it animates. Under the address sanitizer a stray write would fail here.
TEST_F(KillFixture, TweenDiesWithItsLinkedObjectOrComponent) {
    Transform& mover = MakeObject("Mover");
    Transform& faded = MakeObject("Faded");
    auto& shape = faded.gameObject().AddComponent<ShapeRenderer>();
    TweenHandle move = Move(mover);
    TweenHandle fade = RenderTweens::DOFade(shape, 0, 1).OnKill([this] { events.push_back("fade.kill"); });
    Step(10);
    GameObject::Destroy(mover.gameObject());
    GameObject::Destroy(shape);
    Step(3);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"kill", "fade.kill"}));
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(KillFixture, ATweenInsideASequenceWhoseObjectDiesIsSkipped) {
    Transform& doomed = MakeObject("Doomed");
    Transform& kept = MakeObject("Kept");
    bool done = false;
    SequenceHandle s = Tweens::CreateSequence();
    s.Append(TransformTweens::DOMove(doomed, {5, 0, 0}, 0.5f))
        .Join(TransformTweens::DOMove(kept, {5, 0, 0}, 0.5f))
        .Append(TransformTweens::DOMove(doomed, {9, 0, 0}, 0.5f))
        .OnComplete([&] { done = true; });
    Step(5);
    GameObject::Destroy(doomed.gameObject());
    StepUntil(1.1);
    EXPECT_TRUE(done);
    EXPECT_EQ(kept.Position().x, 5);
}

TEST_F(KillFixture, CallbacksMayCreateAndKillTweensThemselvesIncluded) {
    float a = 0, b = 0, c = 0, next = 0;
    TweenHandle tb, tc;
    // a kills itself half-way through its own update, and kills c, which comes later in the frame.
    TweenHandle ta = Tweens::Float(0, 1, 1, [&](float v) { a = v; }).SetEase(EEase::Linear);
    ta.OnUpdate([&] {
        if (a < 0.5f) return;
        ta.Kill();
        tc.Kill();
    });
    // b's completion starts a follow-up tween, and its kill callback starts another.
    tb = Tweens::Float(0, 1, 0.25f, [&](float v) { b = v; }).OnComplete([&] {
        Tweens::Float(0, 1, 0.25f, [&](float v) { next = v; }).SetEase(EEase::Linear);
    });
    tb.OnKill([&] { Tweens::DelayedCall(0, [this] { events.push_back("after b"); }); });
    tc = Tweens::Float(0, 1, 1, [&](float v) { c = v; });
    StepUntil(0.25);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(next, 0);  // made during the pass: it moves from the next frame on
    StepUntil(0.6);
    float frozenA = a, frozenC = c;
    EXPECT_GE(frozenA, 0.5f);
    EXPECT_LT(frozenA, 0.55f);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(tc.IsActive());
    Step(30);
    EXPECT_EQ(a, frozenA);
    EXPECT_EQ(c, frozenC);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(events, std::vector<std::string>{"after b"});
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(KillFixture, ASequenceCallbackThatKillsItsSequenceStopsTheRest) {
    SequenceHandle s = Tweens::CreateSequence();
    float x = 0;
    s.AppendCallback([&] { events.push_back("first"); })
        .AppendInterval(0.1f)
        .AppendCallback([&] {
            events.push_back("second");
            s.Kill();
        })
        .AppendCallback([&] { events.push_back("third"); })
        .Append(Tweens::Float(0, 1, 0.5f, [&](float v) { x = v; }))
        .OnComplete([&] { events.push_back("complete"); });
    clock.Advance(0.25);  // one long frame over every callback
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second"}));
    Step(60);
    EXPECT_EQ(x, 0);
}

// Completion callbacks that complete everything else, or empty the manager mid-pass.
TEST_F(KillFixture, KillAllAndResetFromInsideTheUpdateAreSafe) {
    float a = 0, b = 0;
    Tweens::Float(0, 1, 0.1f, [&](float v) { a = v; }).OnComplete([] { Tweens::KillAll(true); });
    Tweens::Float(0, 1, 1, [&](float v) { b = v; });
    Step(10);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);

    int updates = 0;
    Tweens::Float(0, 1, 1, nullptr).OnUpdate([&] {
        ++updates;
        TweenManager::Reset();
    });
    Tweens::Float(0, 1, 1, nullptr).OnUpdate([&] { ++updates; });
    Step(5);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

// A callback that replaces itself on its own tween must not destroy the function that is running.
TEST_F(KillFixture, ACallbackMayReplaceItself) {
    int first = 0, second = 0;
    TweenHandle t = Tweens::Float(0, 1, 0.5f, nullptr).SetLoops(3);
    t.OnStepComplete([&, t]() mutable {
        ++first;
        std::string padding(64, 'x');  // a capture too large for the small-function buffer
        t.OnStepComplete([&second, padding] { second += static_cast<int>(padding.size() / 64); });
    });
    StepUntil(1.6);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

}  // namespace
}  // namespace tweentest
