#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "tests/engine/tween/TweenFixture.h"

namespace tweentest {
namespace {

constexpr float DELAY = 0.5f;
constexpr float DURATION = 1.0f;
constexpr float END_X = 10.0f;

float ExpectedX(double gameTime) {
    return static_cast<float>(std::clamp((gameTime - DELAY) / DURATION, 0.0, 1.0)) * END_X;
}

class ScaledMoveTest : public TweenFixture, public testing::WithParamInterface<float> {};

// Frame by frame against the summed game time: nothing during the delay, a linear move after
// it, OnStart and OnComplete exactly once and at the right frames, then the tween is gone.
TEST_P(ScaledMoveTest, FollowsTheGameClockThroughDelayAndDuration) {
    Time::SetTimeScale(GetParam());
    Transform& mover = MakeObject();
    int starts = 0, completes = 0;
    double startedAt = -1, completedAt = -1;
    TweenHandle move = TransformTweens::DOMove(mover, {END_X, 0, 0}, DURATION)
                           .SetDelay(DELAY)
                           .SetEase(EEase::Linear)
                           .OnStart([&] {
                               ++starts;
                               startedAt = scaled + Time::DeltaTime();
                           })
                           .OnComplete([&] {
                               ++completes;
                               completedAt = scaled + Time::DeltaTime();
                           });

    for (int frame = 0; frame < 150; ++frame) {
        Step();
        ASSERT_NEAR(mover.Position().x, ExpectedX(scaled), 1e-3f) << "frame " << frame << " at " << scaled;
    }
    if (GetParam() == 0) {
        EXPECT_EQ(starts, 0);
        EXPECT_TRUE(move.IsActive());
        EXPECT_TRUE(move.IsPlaying());
        return;
    }
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_GE(startedAt, DELAY);
    EXPECT_LT(startedAt - Time::DeltaTime(), DELAY);  // the first frame past the delay
    EXPECT_GE(completedAt, DELAY + DURATION);
    EXPECT_LT(completedAt - Time::DeltaTime(), DELAY + DURATION);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, ScaledMoveTest, testing::Values(0.0f, 1.0f, 1.3f));

// A popup slides on real time while the battle is paused or sped up.
TEST_F(TweenFixture, UnscaledTweenIgnoresTheTimeScale) {
    for (float scale : {0.0f, 1.3f}) {
        SCOPED_TRACE(scale);
        TweenManager::Reset();
        Time::SetTimeScale(scale);
        float scaledValue = 0, realValue = 0;
        Tweens::Float(0, 1, 1, [&](float v) { scaledValue = v; }).SetEase(EEase::Linear);
        Tweens::Float(0, 1, 1, [&](float v) { realValue = v; }).SetEase(EEase::Linear).SetUpdate(true);
        double realStart = unscaled;
        Step(30);
        EXPECT_NEAR(realValue, unscaled - realStart, 1e-4);
        EXPECT_NEAR(scaledValue, std::min(1.0, (unscaled - realStart) * scale), 1e-4);
    }
}

TEST_F(TweenFixture, DelayedCallRunsOnRealTimeUnlessAskedForGameTime) {
    Time::SetTimeScale(0);
    int real = 0, game = 0;
    Tweens::DelayedCall(0.5f, [&] { ++real; });
    Tweens::DelayedCall(
        0.5f, [&] { ++game; }, false);
    Step(29);
    EXPECT_EQ(real, 0);
    Step(2);
    EXPECT_EQ(real, 1);
    Time::SetTimeScale(1);
    Step(29);
    EXPECT_EQ(game, 0);
    Step(2);
    EXPECT_EQ(game, 1);
    EXPECT_EQ(real, 1);
}

// "The tweening library's default easing" is out-quad; sequences play their timeline linearly.
TEST_F(TweenFixture, DefaultEaseIsOutQuad) {
    float value = 0;
    TweenHandle t = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    Step(30);
    EXPECT_EQ(t.Get()->GetEase(), EEase::OutQuad);
    EXPECT_NEAR(value, Ease::Evaluate(EEase::OutQuad, static_cast<float>(scaled)), 1e-4f);
    EXPECT_EQ(Tweens::CreateSequence().Get()->GetEase(), EEase::Linear);
}

// The camera zoom of a battle: from the size it has when the tween starts, easing in by sine.
TEST_F(TweenFixture, CameraSizeTweenStartsFromTheSizeAtItsStart) {
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.orthographicSize = 10;
    RenderTweens::DOOrthoSize(camera, 6, 1).SetEase(EEase::InSine).SetDelay(0.25f);
    Step(5);
    camera.orthographicSize = 8;  // changed during the delay: that is where the zoom begins
    StepUntil(0.75);
    float ratio = static_cast<float>(scaled - 0.25);
    EXPECT_NEAR(camera.orthographicSize, 8 + (6 - 8) * Ease::Evaluate(EEase::InSine, ratio), 1e-3f);
    StepUntil(1.3);
    EXPECT_EQ(camera.orthographicSize, 6);
}

TEST_F(TweenFixture, FromJumpsToTheGivenValueAndPlaysBackToTheCurrentOne) {
    Transform& t = MakeObject();
    t.SetLocalScale({1, 1, 1});
    TransformTweens::DOScale(t, 0.0f, 0.5f).From().SetDelay(0.2f);
    EXPECT_EQ(t.LocalScale(), (Vec3{0, 0, 0}));  // at once, before the delay is over
    Step(5);
    EXPECT_EQ(t.LocalScale(), (Vec3{0, 0, 0}));
    StepUntil(0.8);
    EXPECT_EQ(t.LocalScale(), (Vec3{1, 1, 1}));

    // Relative: from the current value plus the offset.
    t.SetLocalPosition({2, 0, 0});
    TransformTweens::DOLocalMoveX(t, 3, 0.5f).From(true);
    EXPECT_EQ(t.LocalPosition().x, 5);
    Step(40);
    EXPECT_EQ(t.LocalPosition().x, 2);
}

// The offer bubble bobs 0.3 above wherever it is when it starts.
TEST_F(TweenFixture, RelativeEndIsAnOffsetFromTheStart) {
    Transform& t = MakeObject();
    t.SetLocalPosition({1, 2, 0});
    TransformTweens::DOLocalMoveY(t, 0.3f, 0.5f).SetRelative().SetDelay(0.1f);
    Step(2);
    t.SetLocalPosition({1, 4, 0});  // moved before the tween starts: the offset applies from here
    Step(60);
    EXPECT_NEAR(t.LocalPosition().y, 4.3f, 1e-5f);
    EXPECT_EQ(t.LocalPosition().x, 1);
}

TEST_F(TweenFixture, PausedTweenHoldsItsValueUntilPlayed) {
    float value = 0;
    TweenHandle t = Tweens::Float(0, 1, 1, [&](float v) { value = v; }).SetEase(EEase::Linear);
    Step(15);
    float held = value;
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Step(30);
    EXPECT_EQ(value, held);
    t.Play();
    Step(50);
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(t.IsActive());
}

// Turning the short way round: from 350 to 10 degrees is +20, not -340; beyond360 keeps the whole turn.
TEST_F(TweenFixture, RotationTakesTheShortWayUnlessAskedToTurnFurther) {
    Transform& a = MakeObject("A");
    Transform& b = MakeObject("B");
    a.SetLocalRotationZ(350);
    b.SetLocalRotationZ(0);
    float maxA = 350;
    TransformTweens::DOLocalRotateZ(a, 10, 1).SetEase(EEase::Linear).OnUpdate([&] {
        maxA = std::max(maxA, a.LocalRotationZ());
    });
    TransformTweens::DOLocalRotateZ(b, 720, 1, true).SetEase(EEase::Linear);
    Step(30);
    EXPECT_GT(a.LocalRotationZ(), 350);
    EXPECT_NEAR(b.LocalRotationZ(), 720 * scaled, 1e-2);
    Step(40);
    EXPECT_NEAR(a.LocalRotationZ(), 370, 1e-3);  // the same angle as 10
    EXPECT_LE(maxA, 370.001f);
    EXPECT_EQ(b.LocalRotationZ(), 720);
}

// Bad set-up says what is wrong and leaves something sound.
TEST_F(TweenFixture, BadSetupIsReportedAndMadeSafe) {
    ErrorCatcher errors;
    float value = 5;
    TweenHandle negative = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, -2.0f);
    negative.SetDelay(-1).SetLoops(-5);
    Tweens::Float(0, 1, 1, nullptr);
    TweenHandle noSetter = Tweens::To([] { return 0.0f; }, std::function<void(float)>(), 1.0f, 1.0f);
    EXPECT_EQ(errors.errors.size(), 4u);
    Step();
    EXPECT_EQ(value, 1);  // the negative duration ended at once
    EXPECT_FALSE(negative.IsActive());
    Step(70);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
    for (const std::string& e : errors.errors) EXPECT_NE(e.find("Tween"), std::string::npos) << e;
}

}  // namespace
}  // namespace tweentest
