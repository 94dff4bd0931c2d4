/*
 * Turns paths in the object tree into what a player could see. Each query builds a path from a
 * root such as MENU or a grid name and looks it up afresh in the world, so nothing is cached and
 * an answer holds only for the moment of the call. Shown, Text and Pressable do the lookups; the
 * other queries combine them, and ReadAmount turns label text into numbers. Absent objects give
 * empty, zero or false results rather than errors.
 */
#include "bench/campaign/CampaignScreen.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Core/Unit/MeleeUnit.h"

namespace campaign {

namespace {

// The level strip's dots: one of them is the current level.
constexpr int STRIP_DOTS_AT_MOST = 20;

}  // namespace

std::optional<long> CampaignScreen::ReadAmount(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return std::nullopt;
    // Whatever follows the number must be exactly K, M or nothing, so "12.3K" gives 12300 while
    // "12 coins" is refused.
    std::string unit(end);
    if (unit == "K")
        value *= 1000;
    else if (unit == "M")
        value *= 1000000;
    else if (!unit.empty())
        return std::nullopt;
    // Scaling a decimal fraction can land a hair under the whole number; the small addition keeps
    // floor from dropping one.
    return static_cast<long>(std::floor(value + 1e-6));
}

double CampaignScreen::Worth(int level) {
    // Doubles with each level: level 1 is worth 1, level 4 is worth 8. Level 0 adds nothing to a
    // board's sum.
    return level > 0 ? std::ldexp(1.0, level - 1) : 0;
}

double CampaignScreen::Worth(const SeenBoard& board) {
    double worth = 0;
    for (const SeenUnit& unit : board) worth += Worth(unit.level);
    return worth;
}

int CampaignScreen::UnitCount(const SeenBoard& board) {
    int count = 0;
    for (const SeenUnit& unit : board) count += unit.Empty() ? 0 : 1;
    return count;
}

bool CampaignScreen::Shown(const std::string& path) const {
    return _world.FindByPath(path) != nullptr;
}

std::string CampaignScreen::Text(const std::string& path) const {
    const engine::GameObject* go = _world.FindByPath(path);
    if (!go) return "";
    // A Label wins over a TextRenderer on the same object.
    if (const auto* label = go->GetComponent<engine::Label>()) return label->PlainText();
    if (const auto* text = go->GetComponent<engine::TextRenderer>()) return text->text;
    return "";
}

bool CampaignScreen::Pressable(const std::string& path) const {
    const engine::GameObject* go = _world.FindByPath(path);
    const auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
    return button && button->interactable;
}

std::optional<long> CampaignScreen::Coins() const {
    return ReadAmount(Text(std::string(BUTTONS) + "/coinBar/text"));
}

SeenBuyButton CampaignScreen::BuyButton(bool melee) const {
    const std::string button =
        std::string(BUTTONS) + "/buyGroup/" + (melee ? "buyMeleeUnitButton" : "buyRangedUnitButton");
    SeenBuyButton seen;
    if (!Shown(button)) return seen;
    // The first group found decides, so the order matters if several show. With none, the face
    // stays Hidden although the button is up.
    if (Shown(button + "/offerGroup")) {
        seen.face = EFace::Offer;
    } else if (Shown(button + "/freeGroup")) {
        seen.face = EFace::Free;
    } else if (Shown(button + "/adsGroup")) {
        seen.face = EFace::Ad;
    } else if (Shown(button + "/normalGroup")) {
        seen.face = EFace::Price;
        // A label that does not read as an amount leaves the price at 0.
        seen.price = ReadAmount(Text(button + "/normalGroup/buttonText")).value_or(0);
    }
    return seen;
}

SeenBoard CampaignScreen::Board(const char* grid) const {
    SeenBoard board;
    for (int i = 0; i < CELLS; ++i) {
        const engine::GameObject* container =
            _world.FindByPath(std::string(grid) + "/Slot" + std::to_string(i) + "/unitContainer");
        if (!container) continue;
        for (const engine::Transform* child : container->transform().Children()) {
            const engine::GameObject& figure = child->gameObject();
            // Other children of the container, and inactive figures, do not occupy the cell.
            if (!figure.ActiveInHierarchy() || !figure.GetComponent<Quillfen::BaseUnit>()) continue;
            const std::string path = std::string(grid) + "/Slot" + std::to_string(i) + "/unitContainer/" +
                                     figure.Name() + "/visual/levelBadge/levelText";
            board[static_cast<size_t>(i)].melee = figure.GetComponent<Quillfen::MeleeUnit>() != nullptr;
            // Missing or non-numeric badge text gives level 0, which Empty() treats as an empty
            // cell.
            board[static_cast<size_t>(i)].level = std::atoi(Text(path).c_str());
            break;
        }
    }
    return board;
}

int CampaignScreen::Level() const {
    const std::string text = Text(std::string(MENU) + "/levelGroup/levelText");
    const std::string prefix = "Level ";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (text.rfind(prefix, 0) != 0) return 0;
    return std::atoi(text.c_str() + prefix.size());
}

bool CampaignScreen::BossLevel() const {
    for (int i = 0; i < STRIP_DOTS_AT_MOST; ++i) {
        const std::string dot = std::string(MENU) + "/levelGroup/item" + std::to_string(i);
        // The first dot with the current-level effect settles the answer; later dots are not
        // looked at.
        if (Shown(dot + "/curVfx")) return Shown(dot + "/bossIcon");
    }
    return false;
}

bool CampaignScreen::BonusFight() const {
    return Shown(std::string(MENU) + "/bonusCoinGroup");
}

bool CampaignScreen::Home() const {
    return Shown(std::string(BUTTONS) + "/startButton");
}

}  // namespace campaign
