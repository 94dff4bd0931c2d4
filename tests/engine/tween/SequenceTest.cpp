#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/ShapeRenderer.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "tests/engine/tween/TweenFixture.h"

namespace tweentest {
namespace {

class SequenceFixture : public TweenFixture {
protected:
    // A linear float tween that writes `name+` when it starts and `name-` when it ends.
    TweenHandle Track(const std::string& name, float duration, float* value = nullptr) {
        float* target = value ? value : &_scratch;
        return Tweens::Float(0, 1, duration, [target](float v) { *target = v; })
            .SetEase(EEase::Linear)
            .OnStart([this, name] { events.push_back(name + "+"); })
            .OnComplete([this, name] { events.push_back(name + "-"); });
    }
    std::function<void()> Mark(const std::string& name) {
        return [this, name] { events.push_back(name); };
    }
    size_t IndexOf(const std::string& event) const {
        return static_cast<size_t>(std::find(events.begin(), events.end(), event) - events.begin());
    }

    // A: 0.5-1.5, B (joined to A): 0.5-1.0, D (inserted): 0.75-1.25, cb0 at 1.1, cb1 at 1.5,
    // C (appended after cb1): 1.5-2.5, an interval to 3.0 and cbEnd at 3.0; all shifted by the
    // 0.5 prepended at the end.
    SequenceHandle BuildTimeline() {
        SequenceHandle s = Tweens::CreateSequence();
        s.Append(Track("A", 1))
            .Join(Track("B", 0.5f))
            .Insert(0.25f, Track("D", 0.5f))
            .AppendCallback(Mark("cb1"))
            .Append(Track("C", 1))
            .InsertCallback(0.6f, Mark("cb0"))
            .AppendInterval(0.5f)
            .AppendCallback(Mark("cbEnd"))
            .PrependInterval(0.5f)
            .OnComplete(Mark("done"));
        return s;
    }

private:
    float _scratch = 0;
};

TEST_F(SequenceFixture, TimelinePlaysAppendedJoinedAndInsertedItemsInOrder) {
    SequenceHandle s = BuildTimeline();
    EXPECT_FLOAT_EQ(s.Duration(), 3.0f);
    std::vector<std::pair<std::string, double>> timed;
    size_t seen = 0;
    for (int f = 0; f < 200 && s.IsActive(); ++f) {
        Step();
        for (; seen < events.size(); ++seen) timed.emplace_back(events[seen], scaled);
    }
    const std::vector<std::string> order = {"A+", "B+",  "D+", "B-", "cb0",   "D-",
                                            "A-", "cb1", "C+", "C-", "cbEnd", "done"};
    EXPECT_EQ(events, order);
    // Each happened in the first frame at or past its time on the timeline.
    const std::vector<double> at = {0.5, 0.5, 0.75, 1.0, 1.1, 1.25, 1.5, 1.5, 1.5, 2.5, 3.0, 3.0};
    ASSERT_EQ(timed.size(), at.size());
    for (size_t i = 0; i < at.size(); ++i) {
        EXPECT_GE(timed[i].second, at[i] - 1e-9) << timed[i].first;
        EXPECT_LT(timed[i].second, at[i] + 1.0 / 60 + 1e-6) << timed[i].first;
    }
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

// Completing at once passes through the whole timeline in one call: every item runs, each
// callback after the tweens that end before it and before those that start after it.
TEST_F(SequenceFixture, CompletingAtOnceStillRunsEveryItemInTimelineOrder) {
    SequenceHandle s = BuildTimeline();
    s.Kill(true);
    ASSERT_EQ(events.size(), 12u);
    EXPECT_LT(IndexOf("B-"), IndexOf("cb0"));
    EXPECT_LT(IndexOf("cb0"), IndexOf("D-"));
    EXPECT_LT(IndexOf("A-"), IndexOf("cb1"));
    EXPECT_LT(IndexOf("cb1"), IndexOf("C+"));
    EXPECT_EQ(events[10], "cbEnd");
    EXPECT_EQ(events[11], "done");
}

// Two moves of the same object one after the other: the second starts where the first ended,
// and a joined fade runs alongside the first.
TEST_F(SequenceFixture, QueuedMovesChainAndJoinedTweensRunAlongside) {
    Transform& t = MakeObject();
    auto& shape = t.gameObject().AddComponent<ShapeRenderer>();
    SequenceHandle s = Tweens::CreateSequence();
    s.Append(TransformTweens::DOMove(t, {4, 0, 0}, 1).SetEase(EEase::Linear))
        .Join(RenderTweens::DOFade(shape, 0, 1).SetEase(EEase::Linear))
        .Append(TransformTweens::DOMove(t, {4, 2, 0}, 1).SetEase(EEase::Linear));
    StepUntil(0.5);
    EXPECT_NEAR(t.Position().x, 4 * scaled, 1e-3);
    EXPECT_NEAR(shape.color.a, 1 - scaled, 1e-3);
    StepUntil(1.5);
    EXPECT_EQ(t.Position().x, 4);
    EXPECT_NEAR(t.Position().y, 2 * (scaled - 1), 1e-3);
    EXPECT_EQ(shape.color.a, 0);
    StepUntil(2.1);
    EXPECT_EQ(t.Position(), (Vec3{4, 2, 0}));
}

// The gacha roll: a wait, then one highlight every 0.2 s, then a last wait: 0.25 + 0.4 n + 0.5.
TEST_F(SequenceFixture, IntervalsAndCallbacksMakeAStepTimer) {
    const int cells[] = {3, 1, 4};
    std::vector<int> highlighted;
    bool finished = false;
    SequenceHandle s = Tweens::CreateSequence().AppendInterval(0.25f);
    for (int cell : cells)
        s.AppendInterval(0.2f)
            .AppendCallback([&highlighted, cell] { highlighted.push_back(cell); })
            .AppendInterval(0.2f);
    s.AppendInterval(0.5f).OnComplete([&] { finished = true; });
    EXPECT_FLOAT_EQ(s.Duration(), 0.25f + 0.4f * 3 + 0.5f);
    StepUntil(0.43);
    EXPECT_TRUE(highlighted.empty());
    StepUntil(0.46);
    EXPECT_EQ(highlighted, std::vector<int>{3});
    StepUntil(1.9);
    EXPECT_EQ(highlighted, (std::vector<int>{3, 1, 4}));
    EXPECT_FALSE(finished);
    StepUntil(1.97);
    EXPECT_TRUE(finished);
}

// The tutorial finger: move, wait, and again from the start, forever.
TEST_F(SequenceFixture, RestartingLoopPutsChildrenBackAndFiresCallbacksEachPass) {
    float x = 0;
    int marks = 0;
    SequenceHandle s = Tweens::CreateSequence();
    s.Append(Tweens::Float(0, 1, 1.5f, [&](float v) { x = v; }).SetEase(EEase::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { ++marks; })
        .SetLoops(-1, ELoopType::Restart);
    StepUntil(2.25);
    EXPECT_EQ(marks, 1);
    EXPECT_NEAR(x, (scaled - 2) / 1.5, 1e-3);
    StepUntil(6.1);
    EXPECT_EQ(marks, 3);
    EXPECT_TRUE(s.IsActive());
}

// A yoyo sequence plays its timeline backwards on every second pass, callbacks included.
TEST_F(SequenceFixture, YoyoSequencePlaysBackwards) {
    float x = 0;
    SequenceHandle s = Tweens::CreateSequence();
    s.Append(Tweens::Float(0, 1, 1, [&](float v) { x = v; }).SetEase(EEase::Linear))
        .InsertCallback(0.5f, Mark("half"))
        .SetLoops(2, ELoopType::Yoyo);
    StepUntil(1.25);
    EXPECT_NEAR(x, 0.75, 1e-3);
    EXPECT_EQ(events, std::vector<std::string>{"half"});
    StepUntil(1.6);
    EXPECT_EQ(events, (std::vector<std::string>{"half", "half"}));
    StepUntil(2.1);
    EXPECT_EQ(x, 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceFixture, NestedSequencePlaysInsideItsParent) {
    float a = 0, b = 0;
    SequenceHandle inner = Tweens::CreateSequence();
    inner.AppendInterval(0.5f).Append(
        Tweens::Float(0, 1, 0.5f, [&](float v) { b = v; }).SetEase(EEase::Linear));
    SequenceHandle outer = Tweens::CreateSequence();
    outer.Append(Tweens::Float(0, 1, 0.5f, [&](float v) { a = v; }).SetEase(EEase::Linear)).Append(inner);
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    StepUntil(0.9);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    StepUntil(1.2);
    EXPECT_NEAR(b, (scaled - 1.0) / 0.5, 1e-3);
    StepUntil(1.6);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(inner.IsActive());  // it died with its parent
}

// What a sequence refuses, each with a message, leaving the tween where it was.
TEST_F(SequenceFixture, RefusesWhatItCannotHold) {
    ErrorCatcher errors;
    TweenHandle started = Track("S", 1);
    Step();
    SequenceHandle s = Tweens::CreateSequence();
    s.Append(started);  // already playing
    TweenHandle forever = Track("F", 1).SetLoops(-1);
    s.Append(forever);  // accepted, but plays one loop
    s.Append(s);        // itself
    s.AppendInterval(-1);
    TweenHandle nested = Track("N", 1);
    s.Append(nested);
    s.Append(nested);  // already inside
    nested.Kill();     // controlled by its sequence
    EXPECT_EQ(errors.errors.size(), 6u);
    EXPECT_TRUE(started.IsActive());
    EXPECT_FLOAT_EQ(s.Duration(), 2);
    Step();
    s.AppendInterval(1);  // the sequence has started
    EXPECT_EQ(errors.errors.size(), 7u);
    StepUntil(2.1);
    EXPECT_FALSE(nested.IsActive());
    EXPECT_FALSE(forever.IsActive());
}

}  // namespace
}  // namespace tweentest
