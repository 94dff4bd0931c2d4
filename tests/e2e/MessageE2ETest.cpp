#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "framework/UI/UIManager.h"
#include "game/Main/Define.h"
#include "game/UI/Other/MessagePopup.h"
#include "tests/e2e/GamePlayer.h"

namespace {

using e2e::DataFolder;
using e2e::GameRun;
using Quillfen::Define;
using Quillfen::MessagePopup;

constexpr const char* CARD = "UIRoot/AlwaysOnTop/MessagePopup/card";

std::string ShownText(GameRun& run) {
    engine::GameObject* text = run.World().FindByPath(std::string(CARD) + "/messageText");
    return text ? text->GetComponent<engine::Label>()->text : "";
}

// A message said while the one before is on its way out (its OK just pressed) comes up and stays, with
// its own text; the one before has closed, and its action has run.
TEST(MessageE2E, AMessageAskedForWhileTheLastOneClosesStaysOnTheScreen) {
    DataFolder data;
    GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(run.RunUntil([&] { return run.GameSceneUp(); }));
    std::vector<std::string> actions;
    Oxbrace::UIManager::I()->Open<MessagePopup>(Define::UIName::MESSAGE_POPUP, [&](MessagePopup* popup) {
        popup->Init(Define::KeyText::NO_EMPTY_SLOT, [&] { actions.push_back("first closed"); });
    });
    player.Frames(60);
    player.Click(std::string(CARD) + "/okButton");
    player.Frames(3);  // its closing animation runs
    ASSERT_TRUE(run.IsActive(CARD));
    MessagePopup::Show(Define::KeyText::VIDEO_ADS_NOT_AVAILABLE);
    EXPECT_EQ(actions, std::vector<std::string>{"first closed"});

    player.Frames(90);
    ASSERT_TRUE(run.ScreenRectOf(std::string(CARD) + "/okButton").has_value()) << "the message vanished";
    EXPECT_EQ(ShownText(run), "Video Ads not available");
    player.Click(std::string(CARD) + "/okButton");
    EXPECT_TRUE(run.RunUntil([&] { return !run.IsActive(CARD); }, 60));
}

// Without a network the start-up says so, and closing that message quits the game. A second message said
// over it (an ad that failed, say) is read with it, and the close still quits.
TEST(MessageE2E, AMessageSaidOverTheOfflineOneIsReadWithItAndTheCloseStillQuits) {
    DataFolder data;
    GameRun run(data, false);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(std::string(CARD) + "/okButton"); }, 20 * 60));
    player.Frames(60);
    MessagePopup::Show(Define::KeyText::VIDEO_ADS_NOT_AVAILABLE);
    MessagePopup::Show(Define::KeyText::VIDEO_ADS_NOT_AVAILABLE);  // the same text is written once
    player.Frames(2);
    EXPECT_EQ(ShownText(run), "Internet not available\nVideo Ads not available");

    player.Click(std::string(CARD) + "/okButton");
    int frames = 0;
    while (frames < 120 && run.App().RunFrame()) ++frames;
    EXPECT_TRUE(run.App().IsQuitting()) << "closing the message did not quit the game";
    EXPECT_EQ(run.World().GetScene("Game"), nullptr);
}

}  // namespace
