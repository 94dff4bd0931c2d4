#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Main/Define.h"
#include "game/UI/Other/LoadingUI.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/UI/PopupFixture.h"
#include "tests/game/UI/ViewParts.h"

namespace {

using Quillfen::Define;
using Quillfen::LoadingUI;

class LoadingUITest : public popuptest::PopupFixture {
protected:
    LoadingUITest() { Quillfen::testing_main::CompleteMainScene(); }
};

// The line spells "LOADING..." out over each 3 seconds and starts again, for as long as the screen is
// open, and stops moving once it is closed.
TEST_F(LoadingUITest, TheLineSpellsItselfOutEveryThreeSecondsWhileOpen) {
    auto* view = ui->Open<LoadingUI>(Define::UIName::LOADING_UI);
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(viewtest::Part<engine::Image>(*view, "loadingFill").FillAmount(), 0);
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        Seconds(0.1);
        EXPECT_EQ(viewtest::Part<engine::Label>(*view, "loadingtext").text, "")
            << "a pass starts from the screen's own text";
        Seconds(1.4);  // half-way
        EXPECT_EQ(viewtest::Part<engine::Label>(*view, "loadingtext").text, "LOADI");
        Seconds(1.4);  // just before the end
        EXPECT_EQ(viewtest::Part<engine::Label>(*view, "loadingtext").text, "LOADING...");
        Seconds(0.1);
    }
    Seconds(1.5);
    ui->Close(*view);
    const std::string left = viewtest::Part<engine::Label>(*view, "loadingtext").text;
    Seconds(2);
    EXPECT_EQ(viewtest::Part<engine::Label>(*view, "loadingtext").text, left);
}

}  // namespace
