#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Templates.h"
#include "framework/Pool/Pool.h"
#include "framework/Singleton/SingletonMono.h"

namespace Quillfen {

// One pool per pooled template (units, projectiles, damage texts, offer bubbles); missing pools are
// made on first request.
class PoolManager : public Oxbrace::SingletonMono<PoolManager> {
public:
    // Registers and fills the pools placed under this object, one a frame.
    engine::Routine Init();
    Oxbrace::Pool& GetPool(const engine::Template& objectToPool);
    Oxbrace::Pool& GetAttackTextPool();
    bool HasPool(const std::string& templatePath) const;

    PoolManager() = default;
    // The scene hands the pools the template of the damage text.
    explicit PoolManager(const engine::Template* attackTextPf);

    // The template of the damage text, which the damage-text pool makes its texts from.
    const engine::Template* AttackTextTemplate() const { return _attackTextPf; }

private:
    const engine::Template* _attackTextPf = nullptr;  // the floating damage text

    std::unordered_map<std::string, engine::Ref<Oxbrace::Pool>> _poolDic;  // by template path
};

}  // namespace Quillfen
