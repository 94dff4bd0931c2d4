#pragma once

#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Templates.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "game/Core/Unit/EUnitType.h"

namespace Quillfen {

class BaseUnit;

// One row of the unit table; the fields are the sheet's columns.
struct UnitData {
    std::string id;  // the key that grids, saves and rewards use, e.g. "K1"
    std::string displayName;
    int level = 1;
    EUnitType type = EUnitType::Melee;
    int hp = 0;
    int attack = 0;               // damage of one whole attack, shared evenly by its hit events
    float attackCooldown = 0.0f;  // game seconds from the end of one swing to the start of the next
    int attackHitCount = 1;
    bool isDefault = false;  // the unit that buying and merging produce for its family and level
    std::string prefabPath;
    std::string buyIconPath;
    std::string iconPath;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("displayName", displayName);
        v("level", level);
        v("type", type);
        v("hp", hp);
        v("attack", attack);
        v("attackCooldown", attackCooldown);
        v("attackHitCount", attackHitCount);
        v("isDefault", isDefault);
        v("prefabPath", prefabPath);
        v("buyIconPath", buyIconPath);
        v("iconPath", iconPath);
    }

    // The unit template registered at prefabPath; null when there is none.
    const engine::Template* prefab() const { return engine::Templates::Load(prefabPath); }
    // Where the template's look lives: "looks/" + prefabPath + ".json" under assets/.
    std::string LookPath() const { return "looks/" + prefabPath + ".json"; }
    // The look of the template's figure, for menus that show the unit animated. Throws the loader's
    // error when the look is missing or wrong.
    std::shared_ptr<const engine::SkeletonData> SkeletonDataAsset() const;
    // The colour that marks the level on figures and icons.
    static engine::Color LevelColor(int level);
    // The unit's figure from its look, still, fitted to the image that shows it. Throws the loader's
    // error when the look is missing or wrong.
    engine::Sprite icon() const;
    // The icon's own size, in canvas units, for an image sized to its picture: a standing figure is
    // recognisable from about this size.
    static constexpr engine::Vec2 ICON_NATIVE_SIZE{130, 130};
    engine::Sprite buyIcon() const;

    // A stat multiplied by an enemy army's stat scale and rounded down, as a unit holds it. A product
    // past the largest int stays at it: the level and bonus tables refuse a scale that gets there.
    static int ScaledStat(int stat, float scale);
    // Why `scale` cannot scale this row's hit points and attack (one would pass what a unit can hold);
    // empty when it can.
    std::string StatScaleFault(float scale) const;

    // A unit of this row from its template's pool, set up for its side; the caller places it on a
    // cell. Throws std::logic_error when the template or PoolManager is missing or the template's
    // root is no unit.
    BaseUnit& CreateUnit(bool isPlayer) const;
};

}  // namespace Quillfen
