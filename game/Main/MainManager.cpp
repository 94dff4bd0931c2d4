/*
 * Runs the start-up sequence as one routine. Start sets the frame rate, deals with the debug tools
 * and launches CRLoadGame, which registers the save records, loads them, and then initialises the
 * services and pools one after another. Only after that does it load the game scene on top of the
 * main one. Outside the editor the load is preceded by a paced loading bar, an app-open ad and a
 * network check that can end the sequence.
 */
#include "game/Main/MainManager.h"

#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "framework/Helper/DeviceInfo.h"
#include "framework/Network/InternetChecker.h"
#include "framework/Save/SaveManager.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/UIManager.h"
#include "framework/UI/ViewTemplates.h"
#include "game/Achievement/AchievementManager.h"
#include "game/BonusLevel/BonusLevelManager.h"
#include "game/BossMode/BossModeManager.h"
#include "game/Core/TutorialManager.h"
#include "game/DailyGift/DailyGiftManager.h"
#include "game/Main/Define.h"
#include "game/Main/GameAds.h"
#include "game/Main/GameAnalytics.h"
#include "game/Main/GameNotifications.h"
#include "game/Main/KeptRecord.h"
#include "game/Main/PoolManager.h"
#include "game/Main/UserData.h"
#include "game/Map/MapManager.h"
#include "game/PVP/PVPManager.h"
#include "game/Shop/ShopManager.h"
#include "game/Skill/SkillManager.h"
#include "game/UI/Other/LoadingUI.h"
#include "game/UI/Other/MessagePopup.h"
#include "services/ads/AdsManagerMax.h"
#include "services/notifications/InternalOsNotification.h"

namespace Quillfen {

namespace {

// Looks the singleton up when called, not when the table is built, because the table is a static
// filled before the managers exist. A null result means no live owner.
template <class TRecord>
Oxbrace::ISaveable* LiveOwner() {
    return TRecord::I();
}

template <class TRecord>
constexpr MainManager::SavedRecord Saved() {
    return {TRecord::SAVE_KEY, &LiveOwner<TRecord>};
}

}  // namespace

MainManager::MainManager(engine::GameObject* ingameDebugConsole) : _ingameDebugConsole(ingameDebugConsole) {}

// The size 14 is also fixed in the header. A row short would leave a null liveOwner, which
// RegisterAndLoadSave calls without a test, so change the size together with the rows.
const std::array<MainManager::SavedRecord, 14> MainManager::SAVED_RECORDS = {
    Saved<Dastrel::Libs::AdsManagerMax>(),
    Saved<UserData>(),
    Saved<Oxbrace::SoundManager>(),
    Saved<DailyGiftManager>(),  // "DailyBonusManager"
    Saved<AchievementManager>(),
    Saved<MapManager>(),
    Saved<SkillManager>(),
    Saved<ShopManager>(),
    Saved<BossModeManager>(),
    Saved<GameAnalytics>(),
    Saved<Dastrel::Libs::OsNotification::InternalOsNotification>(),  // "NotificationManager"
    Saved<PVPManager>(),
    Saved<BonusLevelManager>(),
    Saved<TutorialManager>(),
};

void MainManager::Awake() {
    Oxbrace::SingletonMono<MainManager>::Awake();
    // A second instance must not subscribe, or a failing save would be announced twice.
    if (I() == this)
        _saveFailingKey =
            Oxbrace::SaveManager::OnSaveFailing.Add(this, &MainManager::SaveManager_OnSaveFailing);
}

void MainManager::OnDestroy() {
    // The event is static and outlives this object, so the listener has to go before the object
    // does.
    Oxbrace::SaveManager::OnSaveFailing.Remove(_saveFailingKey);
    Oxbrace::SingletonMono<MainManager>::OnDestroy();
}

// A player could play for hours and lose it all: said once on the screen, in plain words. The save
// service keeps trying, and says it again only after a save has gone through in between.
void MainManager::SaveManager_OnSaveFailing() {
    MessagePopup::Show(Define::KeyText::PROGRESS_NOT_SAVED);
}

void MainManager::Start() {
    engine::Time::SetTargetFrameRate(60);  // one pointer only: the mouse is the single touch
    if (Oxbrace::DeviceInfo::IsDevelopment()) {
        if (Oxbrace::ViewTemplates::Load(Define::UIName::CHEAT_UI))
            Oxbrace::UIManager::I()->Open(Define::UIName::CHEAT_UI);
        if (_ingameDebugConsole) _ingameDebugConsole->SetActive(true);
    } else if (_ingameDebugConsole) {
        engine::GameObject::Destroy(*_ingameDebugConsole);
    }
    StartCoroutine(CRLoadGame());
}

void MainManager::RegisterAndLoadSave() {
    // Must come before Load: a profile without saved text is built from the unit table, and
    // UserData throws if that is not bound.
    UserData::I()->BindTables(unitConfigSO, levelConfigSO);
    // A record whose owner this build lacks keeps its stored text, so no saved progress is lost.
    for (const SavedRecord& record : SAVED_RECORDS) {
        Oxbrace::ISaveable* owner = record.liveOwner();
        Oxbrace::SaveManager::RegisterSaveData(owner ? *owner : KeptRecord::For(record.saveKey));
    }
    // Comes after the loop so that each record is already registered when the stored texts are
    // handed out.
    Oxbrace::SaveManager::I()->Load(true);
}

engine::Routine MainManager::CRLoadGame() {
    co_await engine::NextFrame();
    RegisterAndLoadSave();

    // A handle, not a pointer: the screen may be gone by the time a later step reaches for it.
    engine::Ref<LoadingUI> loading = Oxbrace::UIManager::I()->Open<LoadingUI>(Define::UIName::LOADING_UI);
    auto fill = [loading](float value, float duration) {
        // With the screen gone, an empty routine is returned, so the awaiting steps carry on
        // without a bar.
        return loading ? loading->Fill(value, duration) : engine::Routine{};
    };
    co_await engine::NextFrame();

    GameNotifications::I()->Init();
    co_await GameAnalytics::I()->Init();
    co_await engine::NextFrame();
    co_await GameAds::I()->Init();
    co_await PoolManager::I()->Init();

    // The editor goes straight to the game scene, skipping the pauses, the ad and the network
    // check.
    if (engine::Device::IsEditor()) {
        co_await CRLoadSceneAsync(Define::SceneName::GAME);
    } else {
        co_await engine::WaitForSeconds(1);
        // The three ranges rise without overlapping (at most 0.4, then at least 0.5, then at least
        // 0.7), so the bar cannot move backwards whatever is drawn.
        co_await fill(engine::Random::Range(0.2f, 0.4f), 1);
        co_await engine::WaitForSeconds(1);
        co_await fill(engine::Random::Range(0.5f, 0.6f), 1);
        co_await engine::WaitForSeconds(1.5f);
        co_await fill(engine::Random::Range(0.7f, 0.8f), 1.5f);
        GameAds::I()->ShowAppOpenAds();
        co_await engine::WaitForSeconds(0.5f);
        if (!Oxbrace::InternetChecker::I()->InternetStatus()) {
            auto* message = Oxbrace::UIManager::I()->Open<MessagePopup>(Define::UIName::MESSAGE_POPUP);
            message->Init(Define::KeyText::INTERNET_NOT_AVAILABLE, [] {
                if (auto* app = engine::Application::Current()) app->Quit();
            });
            // Ends start-up here: the game scene is not loaded and the loading screen stays open
            // behind the message, whose callback quits the application.
            co_return;
        }
        co_await CRLoadSceneAsync(Define::SceneName::GAME);
    }

    // Runs once the game scene is in place; it does nothing if today was already recorded.
    UserData::I()->CheckNewDay();
    GameAnalytics::I()->AnalyticUserLoginTime();
    co_await fill(1, 1);
    if (loading) loading->CloseSelf(true);
    GameAds::I()->ShowBanner();
}

// The name is taken by value because the routine's frame must own it across the waits.
engine::Routine MainManager::CRLoadSceneAsync(std::string sceneName) {
    engine::World& world = engine::World::Current();
    // The main scene is kept throughout. At start-up it is the active one, so nothing is unloaded;
    // on a later call the active game scene is removed before its replacement loads.
    if (world.ActiveScene().Name() != Define::SceneName::MAIN) {
        world.UnloadScene(world.ActiveScene().Name());
        co_await engine::NextFrame();
    }
    co_await world.LoadSceneAsync(sceneName, engine::ELoadSceneMode::Additive);
    // Making the new scene active is what lets the next call find and unload it.
    if (engine::Scene* scene = world.GetScene(sceneName)) world.SetActiveScene(*scene);
}

}  // namespace Quillfen
