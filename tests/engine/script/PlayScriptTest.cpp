/*
 * Runs short play scripts through a headless application and checks what the pointer and keys did,
 * how many frames passed and which status came back. The fixture builds a small world with a
 * camera, two boxes that carry probes, and an object that is switched on later. Its Run parses a
 * script, drives the application over that world and returns the status, while the probes write
 * into records the fixture owns. Malformed scripts throw while being parsed; commands that fail
 * during the run log an error and give status 3.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessPlatform.h"
#include "engine/render/ScreenRects.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/core/CoreFixture.h"

namespace {

using namespace engine;

// Downs and ups need not match: a down counts only over the probe's own box, an up wherever the
// pointer is. The lists hold the positions in the order they happened.
struct PointerRecord {
    int downs = 0, ups = 0, escapes = 0;
    std::vector<Vec2> downAt, upAt;
};

// Records what the pointer and keys did over its own rectangle; the record outlives the run.
class PointerProbe : public Component {
public:
    // Must be set before the first Update, which writes through it without a check.
    PointerRecord* record = nullptr;

protected:
    void Update() override {
        // An object without a screen rectangle records no downs, but still records ups and the
        // escape key.
        auto rect = ScreenRects::Of(gameObject());
        if (Input::GetPointerDown() && rect && rect->Contains(Input::PointerPosition())) {
            ++record->downs;
            record->downAt.push_back(Input::PointerPosition());
        }
        if (Input::GetPointerUp()) {
            ++record->ups;
            record->upAt.push_back(Input::PointerPosition());
        }
        if (Input::GetKeyDown(KeyCode::Escape)) ++record->escapes;
    }
};

// Switches an object on after a number of frames.
class LateActivator : public Component {
public:
    GameObject* target = nullptr;
    int afterFrames = 30;

protected:
    void Update() override {
        // Fires once, on the Update that brings the count to zero, the thirtieth by default; after
        // that the count is negative and never matches again.
        if (--afterFrames == 0) target->SetActive(true);
    }
};

struct Fixture {
    World world;
    HeadlessPlatform platform;
    PointerRecord recordA, recordB;
    PointerRecord* a = &recordA;
    PointerRecord* b = &recordB;

    Fixture() {
        // Time is static and would otherwise carry over from the run before. One test builds two
        // fixtures in a row.
        Time::Reset();
        GameObject& cam = GameObject::Create("Camera");
        // Half the view's height in world units: 10 units over 1170 pixels make 117 pixels a unit.
        // This puts the centre of A at pixel (36, 585) and that of B at (504, 585), numbers the
        // scripts below use directly.
        cam.AddComponent<Camera>().orthographicSize = 5;
        MakeBox("A", {-2, 0}).record = a;
        MakeBox("B", {2, 0}).record = b;
        GameObject& later = GameObject::Create("Later");
        later.SetActive(false);
        GameObject::Create("Holder").AddComponent<LateActivator>().target = &later;
    }
    // Returns the probe with no record yet; the caller has to attach one before the world runs.
    PointerProbe& MakeBox(const char* name, Vec2 at) {
        GameObject& box = GameObject::Create(name, nullptr);
        box.transform().SetPosition({at, 0});
        box.AddComponent<ShapeRenderer>().size = {1, 1};
        return box.AddComponent<PointerProbe>();
    }
    // A malformed script throws from Parse before an application exists. The frame limit keeps a
    // script that never finishes from running on; the last test passes -1 to do without it.
    int Run(const std::string& script, int maxFrames = 2000) {
        Application::Options o;
        o.script = PlayScript::Parse(script);
        o.maxFrames = maxFrames;
        Application app(platform, world, std::move(o));
        int rc = app.Run();
        // The count is copied out because the application is gone once Run returns.
        frames = app.FramesRun();
        return rc;
    }
    int64_t frames = 0;
};

TEST(PlayScript, RejectsBadLinesWithTheirNumber) {
    struct Case {
        const char* script;
        const char* expected;
    } cases[] = {
        {"jump 3", "script line 1: unknown command 'jump'"},
        {"\n# c\nwait-frames x", "script line 3: wait-frames"},
        {"wait-seconds -1", "script line 1: wait-seconds"},
        {"click", "script line 1: click"},
        {"drag A", "script line 1: drag"},
        {"drag A B 0", "script line 1: drag"},
        {"key nosuchkey", "script line 1: key"},
        {"quit now", "script line 1: quit"},
        {"press \"Unclosed", "script line 1: unclosed quote"},
        {"wait-active X 0", "script line 1: wait-active"},
        // A wait that can never end would hang a headless run.
        {"wait-seconds nan", "script line 1: wait-seconds"},
        {"wait-seconds inf", "script line 1: wait-seconds"},
        {"wait-active X nan", "script line 1: wait-active"},
        {"click nan 40", "script line 1: click"},
    };
    for (const auto& c : cases) {
        try {
            PlayScript::Parse(c.script);
            // Reached only when Parse did not throw. Another type of exception is not caught here
            // and fails the test too.
            ADD_FAILURE() << "accepted: " << c.script;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << c.script << " -> " << e.what();
        }
    }
}

TEST(PlayScript, ClickPressesTheObjectAtItsScreenCentre) {
    Fixture f;
    EXPECT_EQ(f.Run("click A\nquit"), 0);
    EXPECT_EQ(f.a->downs, 1);
    EXPECT_EQ(f.b->downs, 0);
    ASSERT_EQ(f.a->ups, 1);
    // The centre of A lies at 270 - 234 = 36.
    EXPECT_NEAR(f.a->downAt[0].x, 270 - 2 * 117, 1.0);  // 1170 px / 10 units = 117 px a unit
    EXPECT_NEAR(f.a->downAt[0].y, 585, 1.0);
}

TEST(PlayScript, DragGoesDownAtTheFirstTargetAndUpAtTheSecond) {
    Fixture f;
    EXPECT_EQ(f.Run("drag A B 4\nquit"), 0);
    ASSERT_EQ(f.a->downs, 1);
    ASSERT_EQ(f.a->upAt.size(), 1u);
    // The probe of A sees this release at B's centre, 270 + 234 = 504, because ups are recorded
    // anywhere.
    EXPECT_NEAR(f.a->upAt[0].x, 270 + 2 * 117, 1.0);
    // Arriving over B with the pointer held is not a press.
    EXPECT_EQ(f.b->downs, 0);
}

TEST(PlayScript, PointsKeysAndWaits) {
    Fixture f;
    // The point is the centre of A given in pixels. Twenty frames are spent waiting; the bounds
    // below leave three to six for the other commands.
    EXPECT_EQ(f.Run("press 36 585\nrelease 36 585\nkey escape\nwait-frames 20\nquit"), 0);
    EXPECT_EQ(f.a->downs, 1);
    EXPECT_EQ(f.a->escapes, 1);
    EXPECT_GE(f.frames, 23);
    EXPECT_LE(f.frames, 26);

    Fixture g;
    // One second has to take 60 to 63 frames, so time must advance by about a sixtieth of a second
    // a frame, however fast the machine is.
    EXPECT_EQ(g.Run("wait-seconds 1\nquit"), 0);
    EXPECT_GE(g.frames, 60);
    EXPECT_LE(g.frames, 63);
}

TEST(PlayScript, FailuresStopTheRunWithStatus3) {
    // These scripts parse without error and fail only when the command runs. Later exists but is
    // switched on around frame 30, too late for a click on the first line. In "drag A 540 40" the
    // x is just outside, as the last column of a 540 pixel window is 539.
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"click Missing", "script line 1: click: no active object at 'Missing'"},
        {"wait-frames 2\nwait-active Never 0.5", "script line 2: wait-active: timed out"},
        {"click Later", "no active object at 'Later'"},       // inactive objects cannot be pressed
        {"screenshot out.png", "script line 1: screenshot"},  // the recorder has no pixels
        {"tree /dev/full", "script line 1: tree: cannot write '/dev/full'"},  // fails only when flushed
        // The window is 540 x 1170: a pointer outside it reaches nothing.
        {"wait-frames 1\nclick 1e30 1e30",
         "script line 2: click: the point 1e+30 1e+30 lies outside the window (540 x 1170 pixels)"},
        {"press -1 40", "script line 1: press: the point -1 40 lies outside the window"},
        {"drag A 540 40", "script line 1: drag: the point 540 40 lies outside the window"},
    };
    for (const auto& c : cases) {
        Fixture f;
        std::string logged;
        {
            // Collects the errors that these runs are meant to log. The text is copied out before
            // the block ends, since the catcher goes with it.
            coretest::ErrorCatcher errors;
            EXPECT_EQ(f.Run(c.script), 3) << c.script;
            logged = errors.All();
        }
        EXPECT_NE(logged.find(c.message), std::string::npos) << c.script << " logged: " << logged;
    }
}

// A press on a path goes down at the centre of the object; when something else would take it there,
// the script stops rather than press that instead.
TEST(PlayScript, APressThatAnotherObjectWouldTakeStopsTheRunNamingIt) {
    struct Scene {
        GameObject* canvas;
        GameObject* cover;  // a panel over the button
        GameObject* shade;  // a panel over world box A
        GameObject* lid;    // another object's collider over box A, which has none
        int clicks = 0;
    };
    auto panel = [](const char* name, Transform* parent, Vec2 at, Vec2 size) -> GameObject& {
        // The template argument makes the transform a RectTransform; with a plain one the
        // reference cast below would throw std::bad_cast.
        GameObject& go = GameObject::Create<RectTransform>(name, parent);
        auto& rect = dynamic_cast<RectTransform&>(go.transform());
        rect.SetAnchors({0, 0}, {0, 0});  // at screen pixels from the lower left
        rect.SetAnchoredPosition(at);
        rect.SetSizeDelta(size);
        go.AddComponent<Image>();
        return go;
    };
    // Builds the same scene for each case, with the covering objects switched off so that arrange
    // can switch on just the one it needs.
    auto build = [&](Fixture& f, Scene& scene) {
        GameObject& part = GameObject::Create("part", &f.world.FindByPath("B")->transform());
        part.AddComponent<BoxCollider2D>();  // B's own part takes B's presses
        scene.canvas = &GameObject::Create<RectTransform>("Canvas");
        scene.canvas->AddComponent<Canvas>();
        Transform* root = &scene.canvas->transform();
        auto& ok = panel("okButton", root, {270, 985}, {200, 100}).AddComponent<Button>();
        // Counts through a reference, so the scene has to live until the run is over.
        ok.onClick.Add([&scene] { ++scene.clicks; });
        scene.cover = &panel("cover", root, {270, 985}, {300, 300});
        // Smaller than A's 117 pixel box, but placed on its centre, and the centre is the point a
        // press goes to.
        scene.shade = &panel("shade", root, {36, 585}, {50, 50});
        scene.lid = &GameObject::Create("Lid");
        scene.lid->transform().SetPosition({-2, 0, 0});
        scene.lid->AddComponent<BoxCollider2D>().size = {0.5f, 0.5f};
        for (GameObject* go : {scene.cover, scene.shade, scene.lid}) go->SetActive(false);
    };
    struct Case {
        const char* name;
        const char* script;
        void (*arrange)(Scene&);
        int rc;
        const char* message;
    };
    // An error names the covering object where there is one. With the canvas group letting presses
    // through nothing covers the button, so the message says only that it takes no press. The last
    // case shows that the cover check concerns where the pointer goes down: a panel over A does
    // not stop a drop there.
    const Case cases[] = {
        {"an uncovered button", "click Canvas/okButton", [](Scene&) {}, 0, ""},
        {"a panel over the button", "click Canvas/okButton", [](Scene& s) { s.cover->SetActive(true); }, 3,
         "script line 1: click: 'Canvas/okButton' cannot be pressed at its centre: 'Canvas/cover' covers it"},
        {"the UI takes no input", "press Canvas/okButton",
         [](Scene& s) { s.canvas->AddComponent<CanvasGroup>().blocksRaycasts = false; }, 3,
         "'Canvas/okButton' cannot be pressed at its centre: it takes no press there"},
        {"a panel over a world object", "drag A B", [](Scene& s) { s.shade->SetActive(true); }, 3,
         "script line 1: drag: 'A' cannot be pressed at its centre: 'Canvas/shade' covers it"},
        {"another object over a world object", "press A", [](Scene& s) { s.lid->SetActive(true); }, 3,
         "'A' cannot be pressed at its centre: 'Lid' lies over it"},
        {"a world object's own part", "press B\nrelease B", [](Scene&) {}, 0, ""},
        {"a drop onto a covered object", "drag B A", [](Scene& s) { s.shade->SetActive(true); }, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        Scene scene;
        build(f, scene);
        // Has to follow build, which switches the covers off.
        c.arrange(scene);
        std::string logged;
        {
            coretest::ErrorCatcher errors;
            // The two extra frames let the button and the probes react to the last command before
            // the run quits.
            EXPECT_EQ(f.Run(std::string(c.script) + "\nwait-frames 2\nquit"), c.rc);
            logged = errors.All();
        }
        EXPECT_NE(logged.find(c.message), std::string::npos) << logged;
        // Only the uncovered button meets both conditions. The box cases that succeed must leave
        // the count at 0, as must the button cases that fail.
        const bool clicksOk = c.rc == 0 && std::string(c.script).find("okButton") != std::string::npos;
        EXPECT_EQ(scene.clicks, clicksOk ? 1 : 0);
        // The probes test only their own rectangle and ignore covers, so a press sent in spite of
        // the error would still be counted here.
        if (c.rc != 0) EXPECT_EQ(f.a->downs + f.b->downs, 0) << "pressed anyway";
    }
}

TEST(PlayScript, WaitActiveResumesWhenTheObjectAppears) {
    Fixture f;
    // Later is switched on by the thirtieth update, well within the five seconds allowed. The
    // upper bound shows that the wait ends soon after that and does not use up its time.
    EXPECT_EQ(f.Run("wait-active Later 5\nquit"), 0);
    EXPECT_GE(f.frames, 30);
    EXPECT_LT(f.frames, 40);
}

TEST(PlayScript, TreeListsObjectsWithFlagsAndRectangles) {
    Fixture f;
    // The process id keeps test processes running side by side from writing to the same file.
    auto path = std::filesystem::temp_directory_path() /
                ("quillfen_tree_test_" + std::to_string(::getpid()) + ".txt");
    EXPECT_EQ(f.Run("tree " + path.string() + "\nquit"), 0);
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string tree = ss.str();
    EXPECT_NE(tree.find("scene Untitled"), std::string::npos) << tree;
    // Position and size in pixels: A is 117 wide around x 36 and y 585, so it starts at 36 - 58.5
    // = -22.5 and 585 - 58.5 = 526.5. The part outside the window is not cut off.
    EXPECT_NE(tree.find("  A [active] (-22.5,526.5,117,117)"), std::string::npos) << tree;
    // The tree is written on the first line of the script, long before Later is switched on.
    EXPECT_NE(tree.find("  Later [inactive]"), std::string::npos) << tree;
    std::filesystem::remove(path);
}

TEST(PlayScript, HeadlessRunEndsWhenTheScriptIsDone) {
    Fixture f;
    // With neither a quit command nor a frame limit, only the end of the script can stop this run.
    EXPECT_EQ(f.Run("wait-frames 3", -1), 0);
    EXPECT_LE(f.frames, 5);
}

}  // namespace
