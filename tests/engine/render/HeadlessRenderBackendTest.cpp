/*
 * Pins down how the headless backend records draw calls and measures text, and how the headless
 * platform hands over events. Calls gather in the current frame between BeginFrame and EndFrame;
 * EndFrame makes them the last frame, which stays readable while the next one is drawn. Three
 * tests send the fixed sequence of DrawOneOfEach, and two of them address its calls by index.
 * Platform events wait in a queue until PollEvents delivers them, and a resize takes effect only
 * then.
 */
#include "engine/render/HeadlessRenderBackend.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/render/HeadlessPlatform.h"

namespace engine {
namespace {

using EKind = DrawCall::EKind;

// Copies the points into a vector of their own, so that a test can compare a whole list at once
// and print it on failure.
std::vector<Vec2> Points(const DrawCall& call) {
    return {call.points.begin(), call.points.end()};
}

// Records nine calls in a fixed order, from FillRect at index 0 to ClearClip at 8. Tests rely on
// the polygon being call 4 and the text call 7, so a call added in the middle shifts their
// indices. The caller begins and ends the frame.
void DrawOneOfEach(HeadlessRenderBackend& backend) {
    const std::array<Vec2, 3> triangle = {Vec2{0, 0}, Vec2{10, 0}, Vec2{5, 8}};
    backend.FillRect({1, 2, 3, 4}, Color::Red());
    backend.DrawRect({5, 6, 7, 8}, Color::Green(), 2);
    backend.FillCircle({10, 20}, 5, Color::Blue());
    backend.DrawCircle({30, 40}, 6, Color::Yellow(), 3);
    // The array dies when this function returns, yet the tests read these points after EndFrame,
    // so the backend has to keep its own copy.
    backend.FillPolygon(triangle, Color::Gray());
    backend.DrawLine({1, 1}, {9, 9}, Color::White(), 4);
    backend.SetClip(Rect{0, 0, 50, 50});
    TextStyle style;
    style.size = 24;
    style.color = Color::Black();
    style.hAlign = EHAlign::Left;
    style.wrap = true;
    backend.DrawText("a long label that wraps", {0, 100, 200, 50}, style);
    // An empty optional is recorded as a kind of its own, ClearClip, and not as a SetClip.
    backend.SetClip(std::nullopt);
}

TEST(HeadlessRenderBackend, RecordsEveryCallOfAFinishedFrame) {
    HeadlessRenderBackend backend;
    EXPECT_EQ(backend.ScreenSize(), Vec2(540, 1170));
    backend.BeginFrame(Color::Blue());
    DrawOneOfEach(backend);
    backend.EndFrame();

    auto calls = backend.LastFrame();
    const std::array kinds = {EKind::FillRect,   EKind::DrawRect,    EKind::FillCircle,
                              EKind::DrawCircle, EKind::FillPolygon, EKind::DrawLine,
                              EKind::SetClip,    EKind::DrawText,    EKind::ClearClip};
    // A wrong count ends the test here, because the loop and the checks below index into calls.
    ASSERT_EQ(calls.size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(calls[i].kind, kinds[i]) << "call " << i;

    EXPECT_EQ(calls[0].rect, Rect(1, 2, 3, 4));
    EXPECT_EQ(calls[0].color, Color::Red());
    EXPECT_EQ(calls[1].thickness, 2);
    // A circle keeps its centre as its only point, with the radius beside it; a line keeps its two
    // ends as points.
    EXPECT_EQ(Points(calls[2]), std::vector<Vec2>{Vec2(10, 20)});
    EXPECT_EQ(calls[2].radius, 5);
    EXPECT_EQ(calls[3].thickness, 3);
    EXPECT_EQ(calls[4].points.size(), 3u);
    EXPECT_EQ(calls[4].points[2], Vec2(5, 8));
    EXPECT_EQ(Points(calls[5]), (std::vector<Vec2>{{1, 1}, {9, 9}}));
    EXPECT_EQ(calls[6].rect, Rect(0, 0, 50, 50));

    const DrawCall* text = backend.FindTextInLastFrame("a long label that wraps");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->rect, Rect(0, 100, 200, 50));
    EXPECT_EQ(text->color, Color::Black());
    EXPECT_EQ(text->style.size, 24);
    EXPECT_EQ(text->style.hAlign, EHAlign::Left);
    EXPECT_TRUE(text->style.wrap);
    // The search compares the whole text, so the beginning of a recorded label finds nothing.
    EXPECT_EQ(backend.FindTextInLastFrame("a long"), nullptr);

    EXPECT_EQ(backend.LastClearColor(), Color::Blue());
    EXPECT_EQ(backend.FinishedFrames(), 1);
    EXPECT_TRUE(backend.CurrentFrame().empty());
}

TEST(HeadlessRenderBackend, KeepsTheLastFrameWhileTheNextIsDrawn) {
    HeadlessRenderBackend backend;
    backend.BeginFrame(Color::Black());
    backend.DrawText("first", {}, {});
    backend.EndFrame();

    backend.BeginFrame(Color::White());
    backend.DrawText("second", {}, {});
    backend.FillRect({}, Color::Red());
    // In the middle of the second frame both are readable: two calls in progress, and the one call
    // of the finished frame.
    ASSERT_EQ(backend.CurrentFrame().size(), 2u);
    EXPECT_EQ(backend.CurrentFrame()[0].text, "second");
    ASSERT_EQ(backend.LastFrame().size(), 1u);
    EXPECT_NE(backend.FindTextInLastFrame("first"), nullptr);
    // The clear colour belongs to the finished frame as well, so the white of the frame in
    // progress must not show yet.
    EXPECT_EQ(backend.LastClearColor(), Color::Black());

    backend.EndFrame();
    ASSERT_EQ(backend.LastFrame().size(), 2u);
    EXPECT_EQ(backend.FindTextInLastFrame("first"), nullptr);
    EXPECT_NE(backend.FindTextInLastFrame("second"), nullptr);
}

TEST(HeadlessRenderBackend, AFrameBegunAgainStartsEmpty) {
    HeadlessRenderBackend backend;
    backend.BeginFrame(Color::Black());
    backend.FillRect({}, Color::Red());
    // Beginning again without EndFrame discards the rectangle, and only the line reaches the
    // finished frame.
    backend.BeginFrame(Color::Black());
    backend.DrawLine({}, {1, 1}, Color::Red(), 1);
    backend.EndFrame();
    ASSERT_EQ(backend.LastFrame().size(), 1u);
    EXPECT_EQ(backend.LastFrame()[0].kind, EKind::DrawLine);
}

TEST(HeadlessRenderBackend, RecordingOffDropsCalls) {
    HeadlessRenderBackend backend;
    backend.SetRecording(false);
    backend.BeginFrame(Color::Black());
    DrawOneOfEach(backend);
    EXPECT_TRUE(backend.CurrentFrame().empty());
    backend.EndFrame();
    EXPECT_TRUE(backend.LastFrame().empty());
    // The frame counts as finished although none of its calls were kept.
    EXPECT_EQ(backend.FinishedFrames(), 1);

    backend.SetRecording(true);
    backend.BeginFrame(Color::Black());
    backend.FillRect({}, Color::Red());
    backend.EndFrame();
    EXPECT_EQ(backend.LastFrame().size(), 1u);
}

// Once both frame buffers are warm, every call is written into a slot that already owns its
// storage. Under the address sanitizer freed memory is never handed straight back, so a
// reallocation would show up as a moved buffer here.
TEST(HeadlessRenderBackend, WarmRecordingReusesItsBuffers) {
    HeadlessRenderBackend backend;
    auto drawFrame = [&] {
        backend.BeginFrame(Color::Black());
        DrawOneOfEach(backend);
        backend.EndFrame();
    };
    // Frames alternate between two buffers, so two frames warm both. The addresses in before come
    // from frame 2; frame 3 fills the other buffer and frame 4 returns to the first one compared.
    // After only one more frame the test would compare two different buffers.
    drawFrame();
    drawFrame();
    // Addresses to compare, never to read through. The label has 23 characters, more than the
    // common std::string implementations hold in place.
    struct Storage {
        const DrawCall* calls;
        const char* text;
        const Vec2* polygon;
    };
    auto storageOfLast = [&] {
        auto calls = backend.LastFrame();
        return Storage{calls.data(), calls[7].text.data(), calls[4].points.data()};
    };
    Storage before = storageOfLast();
    drawFrame();
    drawFrame();  // the same buffer is "last" again after two frames
    Storage after = storageOfLast();
    EXPECT_EQ(after.calls, before.calls);
    EXPECT_EQ(after.text, before.text);
    EXPECT_EQ(after.polygon, before.polygon);
}

// A frame's points are kept together, yet each call's points stay where they are as the frame grows,
// however many points come after them and however many one call has.
TEST(HeadlessRenderBackend, EveryCallKeepsItsPointsHoweverLongTheFrame) {
    HeadlessRenderBackend backend;
    // The size depends on the call number: call 8 gets 3 + 8 % 5 = 6 points, call 7 gets 5000. A
    // point holds its call and its index, so one that is overwritten or read from another call's
    // range shows up. The result is the same for the same call, which lets the check below build
    // it again.
    auto polygon = [](int call) {
        std::vector<Vec2> points(static_cast<size_t>(call % 7 == 0 ? 5000 : 3 + call % 5));
        for (size_t k = 0; k < points.size(); ++k)
            points[k] = {static_cast<float>(call), static_cast<float>(k)};
        return points;
    };
    constexpr int CALLS = 3000;
    // The third frame goes into a buffer that has already been used, so reuse is checked along
    // with growth.
    for (int frame = 0; frame < 3; ++frame) {
        backend.BeginFrame(Color::Black());
        for (int call = 0; call < CALLS; ++call) {
            // Lines take precedence over the size rule: call 21 divides by 7 as well, but is drawn
            // as a line with two points.
            if (call % 3 == 0)
                backend.DrawLine({static_cast<float>(call), 0}, {static_cast<float>(call), 1}, Color::Red(),
                                 1);
            else
                backend.FillPolygon(polygon(call), Color::Red());
        }
        backend.EndFrame();
        auto calls = backend.LastFrame();
        ASSERT_EQ(calls.size(), static_cast<size_t>(CALLS));
        for (int call = 0; call < CALLS; ++call) {
            const std::vector<Vec2> expected =
                call % 3 == 0
                    ? std::vector<Vec2>{{static_cast<float>(call), 0}, {static_cast<float>(call), 1}}
                    : polygon(call);
            // Stops at the first mismatch; otherwise one misplaced block could report thousands of
            // calls.
            ASSERT_EQ(Points(calls[static_cast<size_t>(call)]), expected)
                << "frame " << frame << ", call " << call;
        }
    }
}

// Widths follow the desktop font's advances (thousandths of the line height), so a caption that runs
// past its box in the window runs past it headless too.
TEST(HeadlessRenderBackend, MeasureTextFollowsTheWindowFontsAdvances) {
    // The expected x is the width of the widest line, the expected y the size times the number of
    // lines.
    struct Case {
        const char* text;
        float size;
        bool bold;
        Vec2 expected;
    };
    // An advance of 239 thousandths gives "i" 23.9 at size 100. In the three-line case the middle
    // line is the widest, 29.18 at size 10, and three lines make the height 30. A newline at the
    // end still opens a line, so "trailing" measures 20 high.
    const Case cases[] = {
        {"", 20, false, {0, 20}},
        {"il", 100, false, {23.9f + 23.9f, 100}},
        {"WW", 100, false, {2 * 84.9f, 100}},
        {"WW", 100, true, {2 * 94.7f, 100}},  // the bold face is wider
        {"ab\nabcdef\nabc", 10, false, {5.26f + 5.45f + 4.72f + 5.45f + 5.28f + 3.02f, 30}},
        {"\xE2\x9C\x93 ok",
         10,
         false,
         {6.0f + 2.73f + 5.25f + 4.97f, 10}},  // a three-byte check mark is one character
        {"trailing\n", 10, false, {3.36f + 3.53f + 5.26f + 2.39f + 2.39f + 2.39f + 5.44f + 5.45f, 20}},
    };
    HeadlessRenderBackend backend;
    for (const Case& c : cases) {
        EXPECT_TRUE(NearlyEqual(backend.MeasureText(c.text, c.size, c.bold), c.expected, 0.01f))
            << '"' << c.text << '"';
    }
}

TEST(HeadlessRenderBackend, HasNoScreenshot) {
    HeadlessRenderBackend backend;
    backend.BeginFrame(Color::Black());
    backend.EndFrame();
    // A frame has been finished by now, so the refusal does not come from having nothing to save.
    EXPECT_FALSE(backend.SaveScreenshot("/tmp/never-written.png"));
}

TEST(HeadlessPlatform, DeliversPushedEventsOnceInOrder) {
    HeadlessPlatform platform;
    EXPECT_TRUE(platform.IsHeadless());

    PlatformEvent down{PlatformEvent::Kind::PointerDown, {10, 20}};
    PlatformEvent key{PlatformEvent::Kind::KeyDown, {}, KeyCode::Escape};
    platform.Push(down);
    platform.Push(key);

    // Starts with an event already in the list, to tell appending apart from replacing.
    std::vector<PlatformEvent> events = {PlatformEvent{PlatformEvent::Kind::FocusGained}};
    platform.PollEvents(events);
    ASSERT_EQ(events.size(), 3u);  // appended after what was already there
    EXPECT_EQ(events[1].kind, PlatformEvent::Kind::PointerDown);
    EXPECT_EQ(events[1].position, Vec2(10, 20));
    EXPECT_EQ(events[2].key, KeyCode::Escape);

    // PollEvents does not clear the list, so without this the three old events would hide whether
    // a second poll delivers anything.
    events.clear();
    platform.PollEvents(events);
    EXPECT_TRUE(events.empty());
}

TEST(HeadlessPlatform, ResizedEventResizesTheScreen) {
    HeadlessPlatform platform(Vec2{320, 640});
    EXPECT_EQ(platform.Backend().ScreenSize(), Vec2(320, 640));
    PlatformEvent resized{PlatformEvent::Kind::Resized};
    resized.width = 720;
    resized.height = 1560;
    platform.Push(resized);
    EXPECT_EQ(platform.Backend().ScreenSize(), Vec2(320, 640));  // not before it is delivered

    std::vector<PlatformEvent> events;
    // Polling both hands the event over and changes the size that the platform's own backend
    // reports.
    platform.PollEvents(events);
    EXPECT_EQ(platform.Backend().ScreenSize(), Vec2(720, 1560));
}

}  // namespace
}  // namespace engine
