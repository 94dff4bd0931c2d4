#include "engine/anim/AnimationState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonDataLoader.h"

namespace engine {
namespace {

// Three hits inside the first second of a 1.2 s attack, an idle loop with one footstep, and two held
// poses of the arm to watch a mix.
const char* LOOK = R"({
  "parts": [ { "name": "body" }, { "name": "arm", "parent": "body" } ],
  "animations": {
    "Attack": { "duration": 1.2, "events": [ { "name": "hit", "t": 0.25 }, { "name": "hit", "t": 0.55 },
                                             { "name": "hit", "t": 0.95 } ] },
    "Idle": { "duration": 0.5, "loop": true, "events": [ { "name": "step", "t": 0.05 } ] },
    "Raise": { "duration": 1, "keys": { "arm": [ { "t": 0, "rotation": 90 } ] } },
    "Lower": { "duration": 1, "keys": { "arm": [ { "t": 0, "rotation": 0 } ] } },
    "Blink": { "duration": 0, "loop": true, "events": [ { "name": "blink", "t": 0 } ] }
  }
})";

// Gives each test a fresh state over the parsed look, with listeners already attached, so that
// even the first SetAnimation is logged.
class AnimationStateTest : public testing::Test {
protected:
    AnimationStateTest() : data(SkeletonDataLoader::Parse(LOOK, "test-look")), state(data) {
        state.onEvent.Add([this](const std::string& name) { Log(name); });
        state.onStart.Add([this](const TrackEntry& e) { Log("start " + e.AnimationName()); });
        state.onComplete.Add([this](const TrackEntry& e) { Log("complete " + e.AnimationName()); });
        state.onEnd.Add([this](const TrackEntry& e) { Log("end " + e.AnimationName()); });
    }

    // Writes lines such as "f3 hit": the frame number, then what happened.
    void Log(const std::string& what) { log.push_back("f" + std::to_string(frame) + " " + what); }
    // The counter goes up before the update, so whatever the first update raises is marked f1, and
    // f0 is left for calls made before any step.
    void Step(float delta) {
        ++frame;
        state.Update(delta);
    }
    void Steps(int count, float delta) {
        for (int i = 0; i < count; ++i) Step(delta);
    }
    // Only the entries of one kind, to keep the expectations short.
    std::vector<std::string> Only(const std::string& word) const {
        std::vector<std::string> out;
        for (const auto& l : log)
            if (l.find(word) != std::string::npos) out.push_back(l);
        return out;
    }

    // Must stay declared ahead of state, which is constructed from it.
    std::shared_ptr<const SkeletonData> data;
    AnimationState state;
    std::vector<std::string> log;
    int frame = 0;
};

TEST_F(AnimationStateTest, EventsAreRaisedInTimeOrderWhenPlaybackCrossesThem) {
    struct Case {
        const char* what;
        const char* animation;
        bool loop;
        float timeScale;
        std::vector<float> deltas;
        std::vector<std::string> expected;  // events and completions, frame by frame (f0: set)
    };
    const std::vector<float> tenths(13, 0.1f);
    const Case cases[] = {
        {"three hits inside the first second of the attack, one per crossing frame",
         "Attack",
         false,
         1,
         tenths,
         {"f3 hit", "f6 hit", "f10 hit", "f13 complete Attack"}},
        {"a long frame that crosses two hits raises both, in order",
         "Attack",
         false,
         1,
         {0.6f, 0.6f},
         {"f1 hit", "f1 hit", "f2 hit", "f2 complete Attack"}},
        {"one frame past the whole attack raises everything once",
         "Attack",
         false,
         1,
         {5.0f, 5.0f},
         {"f1 hit", "f1 hit", "f1 hit", "f1 complete Attack"}},
        {"a loop raises its event again after every wrap",
         "Idle",
         true,
         1,
         {0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f},
         {"f1 step", "f3 complete Idle", "f3 step", "f5 complete Idle", "f6 step"}},
        {"a frame that spans two loops raises both loops' events",
         "Idle",
         true,
         1,
         {1.2f},
         {"f1 step", "f1 complete Idle", "f1 step", "f1 complete Idle", "f1 step"}},
        {"time scale 0 stops playback", "Attack", false, 0, tenths, {}},
        {"time scale 1.3 brings every hit forward",
         "Attack",
         false,
         1.3f,
         tenths,
         {"f2 hit", "f5 hit", "f8 hit", "f10 complete Attack"}},
        {"a loop of no length plays once instead of spinning",
         "Blink",
         true,
         1,
         {0.1f, 0.1f},
         {"f1 blink", "f1 complete Blink"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        frame = 0;
        state.timeScale = c.timeScale;
        state.SetAnimation(c.animation, c.loop);
        for (float d : c.deltas) Step(d);
        std::vector<std::string> got;
        for (const auto& l : log)
            if (l.find("start") == std::string::npos && l.find("end") == std::string::npos) got.push_back(l);
        EXPECT_EQ(got, c.expected);
    }
}

// Playback stops at 0.2 s for frames 3 to 22, while the frame counter runs on. Frame 23 then moves
// from 0.2 to 0.3 and crosses the hit at 0.25, which shows that no paused time was made up.
TEST_F(AnimationStateTest, PausedPlaybackResumesWhereItStopped) {
    state.SetAnimation("Attack", false);
    Steps(2, 0.1f);
    state.timeScale = 0;
    Steps(20, 0.1f);
    EXPECT_TRUE(Only("hit").empty());
    EXPECT_NEAR(state.Current()->TrackTime(), 0.2f, 1e-5f);
    state.timeScale = 1;
    Step(0.1f);
    EXPECT_EQ(Only("hit"), std::vector<std::string>{"f23 hit"});
}

TEST_F(AnimationStateTest, SetAnimationReplacesAtOnceAndDropsTheQueue) {
    TrackEntry& attack = state.SetAnimation("Attack", false);
    int attackEnds = 0;
    // A listener on the entry itself, next to the state's own signals; it must hear the end once,
    // however long Idle plays afterwards.
    attack.onEnd.Add([&](const TrackEntry&) { ++attackEnds; });
    state.AddAnimation("Raise", false);
    Step(0.3f);  // first hit
    state.SetAnimation("Idle", true);
    EXPECT_EQ(state.CurrentAnimationName(), "Idle");
    EXPECT_EQ(state.QueuedCount(), 0);
    Steps(20, 0.1f);
    EXPECT_EQ(attackEnds, 1);
    // The queued entry ends without ever starting; the attack raises nothing once replaced.
    const std::vector<std::string> expected = {"f0 start Attack", "f1 hit", "f1 end Raise", "f1 end Attack",
                                               "f1 start Idle"};
    // Only the first five lines are compared, since Idle's steps and loop completions fill the
    // rest of the log.
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 5), expected);
    EXPECT_EQ(Only("hit").size(), 1u);
    EXPECT_EQ(Only("Raise").size(), 1u);
}

TEST_F(AnimationStateTest, AddAnimationPlaysWhenTheCurrentOneEnds) {
    struct Case {
        const char* what;
        bool firstLoops;
        float delay;
        float expectedStart;  // track time of the first entry when the second takes over
    };
    // The takeover is due at the attack's 1.2 s end plus the delay, so 0.5 gives 1.7 and -0.2
    // gives 1.0. The looping attack is 0.8 s in when the next one is queued, so the loop in
    // progress also ends at 1.2.
    const Case cases[] = {
        {"after a single play: at its end", false, 0, 1.2f},
        {"after a single play, delayed", false, 0.5f, 1.7f},
        {"after a single play, overlapping its end", false, -0.2f, 1.0f},
        {"after a loop: at the end of the loop in progress", true, 0, 1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        frame = 0;
        state.SetAnimation("Attack", c.firstLoops);
        Step(0.8f);  // inside the first loop for a looping attack
        state.AddAnimation("Idle", true, c.delay);
        EXPECT_EQ(state.CurrentAnimationName(), "Attack");
        float endedAt = -1;
        // The listener refers to endedAt, a local of this pass, so its key is kept to remove it
        // before the pass ends. Left in place, it would be called again when the next case
        // replaces Idle.
        auto key = state.onEnd.Add([&](const TrackEntry& e) {
            if (e.AnimationName() == "Attack") endedAt = e.TrackTime();
        });
        Steps(50, 0.1f);
        state.onEnd.Remove(key);
        EXPECT_NEAR(endedAt, c.expectedStart, 1e-4f);
        EXPECT_EQ(state.CurrentAnimationName(), "Idle");
    }
}

TEST_F(AnimationStateTest, ALongFrameHandsItsRestToTheQueuedAnimation) {
    state.SetAnimation("Attack", false);
    state.AddAnimation("Idle", true);
    Step(1.0f);
    log.clear();
    Step(0.5f);  // attack ends at 1.2, idle plays the remaining 0.3 s: its step at 0.05 falls in this frame
    const std::vector<std::string> expected = {"f2 complete Attack", "f2 end Attack", "f2 start Idle",
                                               "f2 step"};
    EXPECT_EQ(log, expected);
    EXPECT_NEAR(state.Current()->TrackTime(), 0.3f, 1e-5f);
}

// The listener swaps the animation on the first hit, in the middle of an update that spans the
// whole attack. The other two hits and the completion at 1.2 s must then be dropped; the counter
// would still rise if they were raised.
TEST_F(AnimationStateTest, AListenerThatReplacesTheAnimationStopsItsRemainingEvents) {
    state.SetAnimation("Attack", false);
    int hits = 0;
    state.onEvent.Add([&](const std::string& name) {
        if (name == "hit" && ++hits == 1) state.SetAnimation("Idle", true);
    });
    Step(2.0f);  // crosses all three hits
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(state.CurrentAnimationName(), "Idle");
    EXPECT_TRUE(Only("complete Attack").empty());
    // Idle starts from its beginning on the next frame.
    Step(0.1f);
    EXPECT_EQ(Only("step"), std::vector<std::string>{"f2 step"});
}

// Three seconds on a 1.2 s animation: the entry stays current with its time held at 1.2, and the
// completion is raised once, not again on every held frame.
TEST_F(AnimationStateTest, ANonLoopingAnimationHoldsItsEndAndStaysCurrent) {
    state.SetAnimation("Attack", false);
    Steps(30, 0.1f);
    ASSERT_NE(state.Current(), nullptr);
    EXPECT_EQ(state.CurrentAnimationName(), "Attack");
    EXPECT_TRUE(state.Current()->IsComplete());
    EXPECT_FLOAT_EQ(state.Current()->AnimationTime(), 1.2f);
    EXPECT_EQ(Only("complete").size(), 1u);
    state.AddAnimation("Idle", true);
    Step(0.1f);  // already over, so the queued one takes over on the next frame
    EXPECT_EQ(state.CurrentAnimationName(), "Idle");
}

TEST_F(AnimationStateTest, UnknownAnimationsAreRefusedByName) {
    state.SetAnimation("Idle", true);
    try {
        // The message must hold both the misspelt name and "test-look", the source name given to
        // Parse, so that an error can be traced to its look.
        state.SetAnimation("Atack", false);
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("\"Atack\""), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("test-look"), std::string::npos) << e.what();
    }
    EXPECT_THROW(state.AddAnimation("", true), std::invalid_argument);
    EXPECT_EQ(state.CurrentAnimationName(), "Idle");  // a refused call changes nothing
    // A state built without any data refuses with the same exception type instead of accepting a
    // name it cannot play.
    AnimationState empty;
    EXPECT_THROW(empty.SetAnimation("Idle", true), std::invalid_argument);
}

TEST_F(AnimationStateTest, TheMixBlendsThePoseOverItsDuration) {
    Skeleton skeleton(data);
    auto armAngle = [&] {
        state.Apply(skeleton);
        const Affine2D& m = skeleton.PartToFigure(1);
        return std::atan2(m.b, m.a) * RAD2DEG;
    };
    state.SetAnimation("Raise", false);
    Step(0.1f);
    EXPECT_NEAR(armAngle(), 90, 1e-3);

    state.SetAnimation("Lower", false).mixDuration = 0.2f;
    EXPECT_NEAR(armAngle(), 90, 1e-3);
    Step(0.1f);
    EXPECT_NEAR(armAngle(), 45, 1e-3);
    Step(0.1f);
    EXPECT_NEAR(armAngle(), 0, 1e-3);

    state.SetAnimation("Raise", false);  // no mix: switched at once
    EXPECT_NEAR(armAngle(), 90, 1e-3);
    // An animation that leaves the arm alone takes it back to rest over the mix, not at once.
    state.SetAnimation("Idle", true).mixDuration = 0.2f;
    Step(0.1f);
    EXPECT_NEAR(armAngle(), 45, 1e-3);
    Step(0.1f);
    EXPECT_NEAR(armAngle(), 0, 1e-3);
    state.SetAnimation("Raise", false);
    EXPECT_NEAR(armAngle(), 90, 1e-3);
    state.ClearTrack();
    EXPECT_NEAR(armAngle(), 0, 1e-3);  // back to the rest pose
    EXPECT_EQ(state.Current(), nullptr);
}

// A held pose (every key passed) is kept from frame to frame, yet a turn of the figure, another
// animation or a mix out of it still moves the figure.
TEST_F(AnimationStateTest, AHeldPoseFollowsTheFacingAndTheNextAnimation) {
    Skeleton skeleton(data);
    auto arm = [&] {
        state.Apply(skeleton);
        return skeleton.PartToFigure(1);
    };
    state.SetAnimation("Lower", false);
    Steps(2, 0.1f);
    EXPECT_NEAR(arm().a, 1, 1e-6);
    skeleton.flipX = true;
    EXPECT_NEAR(arm().a, -1, 1e-6);  // mirrored: the arm points the other way
    Step(0.1f);
    EXPECT_NEAR(arm().a, -1, 1e-6);
    skeleton.flipX = false;
    state.SetAnimation("Raise", false);
    EXPECT_NEAR(std::atan2(arm().b, arm().a) * RAD2DEG, 90, 1e-3);
    state.SetAnimation("Lower", false).mixDuration = 0.2f;
    Step(0.1f);
    EXPECT_NEAR(std::atan2(arm().b, arm().a) * RAD2DEG, 45, 1e-3);
}

// A pose is worked out only when it is read, yet it is the pose of the state as it was when it was
// asked for, mixes included, however the state has moved on since.
TEST_F(AnimationStateTest, APoseReadLaterIsThePoseAsItWasAskedFor) {
    Skeleton asked(data), eager(data);
    auto angle = [](const Skeleton& s) {
        const Affine2D& m = s.PartToFigure(1);
        return std::atan2(m.b, m.a) * RAD2DEG;
    };
    state.SetAnimation("Raise", false);
    Step(0.1f);
    state.SetAnimation("Lower", false).mixDuration = 0.4f;
    Step(0.1f);  // a quarter into the mix
    state.Apply(asked);
    state.Apply(eager);
    const float then = angle(eager);
    EXPECT_NEAR(then, 67.5f, 1e-3);
    Steps(3, 0.1f);  // the mix is over
    state.SetAnimation("Raise", false);
    EXPECT_EQ(angle(asked), then);
    state.Apply(asked);
    EXPECT_NEAR(angle(asked), 90, 1e-3);
}

// Every channel of both parts moves all the way through, so that no two moments give the same pose.
const char* MOVING_LOOK = R"({
  "parts": [ { "name": "body" }, { "name": "arm", "parent": "body", "offset": [0.5, 0] } ],
  "animations": {
    "Swing": { "duration": 1, "loop": true, "keys": {
      "body": [ { "t": 0, "offset": [0, 0] }, { "t": 1, "offset": [1, 0.5] } ],
      "arm": [ { "t": 0, "rotation": 0, "scale": [1, 1] }, { "t": 1, "rotation": 90, "scale": [2, 0.5] } ] } },
    "Duck": { "duration": 1, "keys": {
      "body": [ { "t": 0, "offset": [0, -0.5] }, { "t": 1, "offset": [0.25, -1] } ],
      "arm": [ { "t": 0, "rotation": -30 }, { "t": 1, "rotation": -60 } ] } }
  }
})";

struct PoseAsked {
    const char* from;  // null: no mix
    float fromTime;
    const char* current;
    float time;
    float alpha;
    bool flipX;
};

void Pose(Skeleton& figure, const PoseAsked& p) {
    const SkeletonData& data = *figure.Data();
    figure.flipX = p.flipX;
    figure.SetPose(p.from ? data.FindAnimation(p.from) : nullptr, p.fromTime,
                   p.current ? data.FindAnimation(p.current) : nullptr, p.time, p.alpha);
}

bool SamePlace(const Affine2D& m, const Affine2D& n) {
    return m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty;
}

// Figures of one look that are asked for the same pose strike the same pose, and a figure asked for a
// pose that differs from the one struck just before in any way strikes its own: each pose is checked
// against a figure of a copy of the look, which shares nothing with the others.
TEST(SkeletonPoseTest, AFigureStrikesThePoseItIsAskedForWhateverItsLookmatesStruck) {
    const auto data = SkeletonDataLoader::Parse(MOVING_LOOK, "moving-look");
    const PoseAsked first{"Duck", 0.5f, "Swing", 0.25f, 0.5f, false};
    const struct {
        const char* what;
        PoseAsked then;
    } cases[] = {
        {"the same pose", first},
        {"another moment", {"Duck", 0.5f, "Swing", 0.5f, 0.5f, false}},
        {"another moment of the animation mixed out", {"Duck", 0.75f, "Swing", 0.25f, 0.5f, false}},
        {"another blend", {"Duck", 0.5f, "Swing", 0.25f, 0.75f, false}},
        {"the other facing", {"Duck", 0.5f, "Swing", 0.25f, 0.5f, true}},
        {"no mix", {nullptr, 0.5f, "Swing", 0.25f, 0.5f, false}},
        {"another animation", {"Duck", 0.5f, "Duck", 0.25f, 0.5f, false}},
        {"only the setup pose", {"Duck", 0.5f, nullptr, 0.25f, 0.5f, false}},
        {"the whole animation", {"Duck", 0.5f, "Swing", 0.25f, 1, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Skeleton one(data), other(data), apart(std::make_shared<SkeletonData>(*data));
        Pose(one, first);
        one.PartToFigure(0);  // worked out
        Pose(other, c.then);
        Pose(apart, c.then);
        for (int part = 0; part < 2; ++part)
            EXPECT_TRUE(SamePlace(other.PartToFigure(part), apart.PartToFigure(part)));
    }
}

// A look edited and set on its figures again is posed from what it says now, not from the poses its
// figures struck before the edit.
TEST(SkeletonPoseTest, ALookSetAgainAfterAnEditIsPosedAfresh) {
    const auto data = std::make_shared<SkeletonData>(*SkeletonDataLoader::Parse(MOVING_LOOK, "moving-look"));
    const PoseAsked asked{nullptr, 0, "Swing", 0.5f, 1, false};
    Skeleton before(data);
    Pose(before, asked);
    const float armBefore = before.PartToFigure(1).tx;
    for (SkeletonData::Animation& animation : data->animations)
        for (SkeletonData::PartTimeline& timeline : animation.timelines)
            if (timeline.part == data->FindPart("body"))
                for (SkeletonData::Key& key : timeline.x) key.value += 2;
    Skeleton after(data);
    Pose(after, asked);
    EXPECT_FLOAT_EQ(after.PartToFigure(1).tx, armBefore + 2);
    before.SetData(data);
    Pose(before, asked);
    EXPECT_FLOAT_EQ(before.PartToFigure(1).tx, armBefore + 2);
}

// The counting listener belongs to an attack that is replaced before any time passes. The attacks
// set afterwards may be given that same entry, and the 2 s step completes the last of them; a
// count above zero would mean the old listener came along.
TEST_F(AnimationStateTest, EntriesAreReusedWithoutCarryingListenersOver) {
    int calls = 0;
    state.SetAnimation("Attack", false).onComplete.Add([&](const TrackEntry&) { ++calls; });
    state.SetAnimation("Idle", true);  // the attack entry is recycled
    for (int i = 0; i < 5; ++i) state.SetAnimation("Attack", false);
    Step(2.0f);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace engine
