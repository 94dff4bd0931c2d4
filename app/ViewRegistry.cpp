#include "app/ViewRegistry.h"

#include "app/GameAssets.h"
#include "game/UI/Achievement/AchievementViews.h"
#include "game/UI/BonusLevel/BonusLevelViews.h"
#include "game/UI/BossMode/BossModeViews.h"
#include "game/UI/Cheat/CheatViews.h"
#include "game/UI/Collection/CollectionViews.h"
#include "game/UI/DailyGift/DailyGiftViews.h"
#include "game/UI/Gacha/GachaViews.h"
#include "game/UI/Menu/MenuViews.h"
#include "game/UI/Offer/OfferViews.h"
#include "game/UI/Other/OtherViews.h"
#include "game/UI/PVP/PVPViews.h"
#include "game/UI/Result/ResultViews.h"
#include "game/UI/Settings/SettingsViews.h"
#include "game/UI/Shop/ShopViews.h"
#include "game/UI/Unit/UnitWidgets.h"

namespace app {

namespace {
// The tables are read when a view is made, so a view registered before they load still finds them.
const Quillfen::UnitConfigSO& UnitTable() {
    return GameAssets::Get().units;
}
const Quillfen::GachaConfigSO& GachaTable() {
    return GameAssets::Get().gacha;
}
}  // namespace

void RegisterViews() {
    Quillfen::OtherViews::Register();
    // Not views, but the same family of widgets: the bar and damage text every unit carries.
    Quillfen::UnitWidgets::Register();
    Quillfen::ResultViews::Register();
    Quillfen::MenuViews::Register(UnitTable);
    Quillfen::OfferViews::Register();
    Quillfen::BossModeViews::Register();
    Quillfen::SettingsViews::Register();
    Quillfen::ShopViews::Register();
    Quillfen::CollectionViews::Register();
    Quillfen::GachaViews::Register(GachaTable);
    Quillfen::AchievementViews::Register();
    Quillfen::DailyGiftViews::Register();
    Quillfen::BonusLevelViews::Register();
    Quillfen::PVPViews::Register();
    Quillfen::CheatViews::Register();
}

}  // namespace app
