#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/UI/BaseUIView.h"

namespace engine {
class Transform;
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace Quillfen {

// The battle view of a ladder fight: ten seconds to get ready, then the battle with the tug-of-war bar
// of living units. The player may give up at any time.
class PVPMenu : public Oxbrace::BaseUIView {
public:
    static constexpr int COUNT_DOWN_TIME = 10;
    static constexpr int COUNT_DOWN_SOUND_FROM = 3;

    void Init(const std::string& enemyName);

    int Timer() const { return _timer; }

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Button> _surrenderButton;
    engine::Ref<engine::Label> _countDownText;
    engine::Ref<engine::GameObject> _countDownGroup;
    engine::Ref<engine::GameObject> _bar;
    engine::Ref<engine::Label> _userNameText;
    engine::Ref<engine::Label> _enemyNameText;

    engine::Routine CRCountDown();
    void SurrenderButton_OnClick();

    int _timer = 0;
    engine::RoutineHandle _countDownHandle;
};

}  // namespace Quillfen
