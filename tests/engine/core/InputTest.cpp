/*
 * Feeds hand-made platform events to Input one frame at a time and checks what its queries answer.
 * Pressed and released hold for a single frame, while held lasts until a release or a loss of
 * focus. Input is static state, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace coretest {
namespace {

using engine::Input;
using engine::KeyCode;
using engine::PlatformEvent;
using K = PlatformEvent::Kind;

class InputState : public testing::Test {
protected:
    InputState() { Input::Reset(); }
    ~InputState() override { Input::Reset(); }

    // BeginFrame has to come first, as it ends the previous frame's pressed and released answers.
    // An empty list is a frame without input, which lets a test see them expire.
    static void Frame(std::initializer_list<PlatformEvent> events) {
        Input::BeginFrame();
        for (const PlatformEvent& e : events) Input::Apply(e);
    }
    static PlatformEvent Pointer(K kind, float x, float y) {
        PlatformEvent e;
        e.kind = kind;
        e.position = {x, y};
        return e;
    }
    static PlatformEvent Key(K kind, KeyCode key) {
        PlatformEvent e;
        e.kind = kind;
        e.key = key;
        return e;
    }
};

TEST_F(InputState, PressAndReleaseLastOneFrameWhileHeldLastsUntilRelease) {
    Frame({Pointer(K::PointerDown, 10, 20)});
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_EQ(Input::PointerPosition().x, 10);

    Frame({Pointer(K::PointerMove, 30, 40)});
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_EQ(Input::PointerPosition().y, 40);

    // A tap inside one frame is both pressed and released in it.
    Frame({Pointer(K::PointerUp, 30, 40), Pointer(K::PointerDown, 5, 5), Pointer(K::PointerUp, 5, 5)});
    // The list first releases the press held since the first frame. Both edges are kept, while the
    // held state follows the last event.
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());

    Frame({});
    EXPECT_FALSE(Input::GetPointerUp());
}

TEST_F(InputState, AKeyHeldDownIsPressedOnceAndEscapeIsTheBackKey) {
    Frame({Key(K::KeyDown, KeyCode::Escape)});
    EXPECT_TRUE(Input::BackPressed());
    Frame({Key(K::KeyDown, KeyCode::Escape)});  // the system's key repeat
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Frame({Key(K::KeyUp, KeyCode::Escape)});
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputState, LosingFocusLetsGoOfEverythingHeld) {
    Frame({Pointer(K::PointerDown, 1, 1), Key(K::KeyDown, KeyCode::Escape)});
    Frame({PlatformEvent{K::FocusLost, {}, KeyCode::None, 0, 0}});
    EXPECT_FALSE(Input::GetPointer());
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    // Had the focus loss not released the key, this would count as a repeat and BackPressed would
    // stay false.
    Frame({Key(K::KeyDown, KeyCode::Escape)});
    EXPECT_TRUE(Input::BackPressed()) << "pressing again after focus returns is a new press";
}

}  // namespace
}  // namespace coretest
