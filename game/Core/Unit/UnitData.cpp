/*
 * Turns a row of the unit table into things the game can use: its look, its icon in the level's
 * colour, its scaled stats and a pooled unit. StatScaleFault and ScaledStat share ScaledProduct,
 * so the check and the value a unit gets follow the same rounding.
 */
#include "game/Core/Unit/UnitData.h"

#include <array>
#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "engine/anim/SkeletonDataLoader.h"
#include "framework/Pool/Pool.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Main/PoolManager.h"

namespace Quillfen {

std::shared_ptr<const engine::SkeletonData> UnitData::SkeletonDataAsset() const {
    return engine::SkeletonDataLoader::Load(LookPath());
}

namespace {
// The product in double, so that one just past the largest int is not rounded back into range.
double ScaledProduct(int stat, float scale) {
    // The multiplication itself is in float and only the floor is in double. 10 * 0.7f rounds to
    // exactly 7 in float and stays 7, where a double product would be 6.99999988 and drop to 6.
    return std::floor(static_cast<double>(scale * static_cast<float>(stat)));
}
}  // namespace

int UnitData::ScaledStat(int stat, float scale) {
    const double scaled = ScaledProduct(stat, scale);
    // Written as a negated less-than so that a NaN product also ends at the largest int instead of
    // reaching the cast, which is undefined for it.
    if (!(scaled < static_cast<double>(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    return static_cast<int>(scaled);
}

std::string UnitData::StatScaleFault(float scale) const {
    const double largest = static_cast<double>(std::numeric_limits<int>::max());
    for (const auto& [name, stat] : {std::pair<const char*, int>{"hit points", hp}, {"attack", attack}}) {
        const double scaled = ScaledProduct(stat, scale);
        // Hit points are tested before attack, and the first one that fails is the one reported.
        // 1500000000 hit points at scale 2 give 3000000000, past 2147483647.
        if (scaled <= largest) continue;
        std::ostringstream why;
        why << "the stat scale " << scale << " gives unit \"" << id << "\" " << scaled << " " << name
            << ", more than a unit can hold (" << std::numeric_limits<int>::max() << ")";
        return why.str();
    }
    return {};
}

engine::Color UnitData::LevelColor(int level) {
    // The same colours mark the levels in the looks (assets/looks/Units).
    static constexpr std::array<engine::Color, 10> COLORS{{
        engine::Color::FromBytes(0x9C, 0x8A, 0x72),  // 1: undyed wool
        engine::Color::FromBytes(0x4F, 0x9D, 0x4A),  // 2: green
        engine::Color::FromBytes(0x3C, 0x6F, 0xD8),  // 3: blue
        engine::Color::FromBytes(0x2A, 0xA8, 0xA0),  // 4: teal
        engine::Color::FromBytes(0x8A, 0x4F, 0xC8),  // 5: purple
        engine::Color::FromBytes(0xC8, 0x3A, 0x3A),  // 6: crimson
        engine::Color::FromBytes(0xE0, 0x84, 0x26),  // 7: orange
        engine::Color::FromBytes(0x7F, 0x9C, 0xB8),  // 8: steel
        engine::Color::FromBytes(0xE8, 0xC2, 0x3A),  // 9: gold
        engine::Color::FromBytes(0x2B, 0x23, 0x30),  // 10: black
    }};
    // Clamped before the cast to size_t, where level 0 would turn into a huge index. Level 0 takes
    // entry 0, level 12 takes entry 9.
    if (level < 1) level = 1;
    if (level > 10) level = 10;
    return COLORS[static_cast<size_t>(level - 1)];
}

engine::Sprite UnitData::icon() const {
    return engine::Sprite::Shape(type == EUnitType::Melee ? "hexagon" : "diamond", LevelColor(level));
}

engine::Sprite UnitData::buyIcon() const {
    return icon();
}

BaseUnit& UnitData::CreateUnit(bool isPlayer) const {
    const engine::Template* unitTemplate = prefab();
    if (!unitTemplate)
        throw std::logic_error("unit \"" + id + "\": no unit template is registered at \"" + prefabPath +
                               "\"");
    auto* unit = dynamic_cast<BaseUnit*>(PoolManager::I()->GetPool(*unitTemplate).GetPooledObject());
    if (!unit)
        throw std::logic_error("unit \"" + id + "\": the root of template \"" + prefabPath + "\" is no unit");
    // Runs at every handout, because a pooled unit may still carry the row and side of its last
    // use.
    unit->Init(*this, isPlayer);
    return *unit;
}

}  // namespace Quillfen
