#include "game/UI/Other/LoadingUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/Sound/SoundManager.h"
#include "game/Main/Define.h"

namespace Quillfen {

namespace {
constexpr const char* LOADING_TEXT = "LOADING...";
constexpr float SPELL_DURATION = 3.0f;
}  // namespace

void LoadingUI::OnOpen() {
    Oxbrace::BaseUIView::OnOpen();
    if (_loadingFill) _loadingFill->SetFillAmount(0);
    if (_loadingtext) {
        if (_startText.empty()) _startText = _loadingtext->text;
        StopCoroutine(_spelling);
        _spelling = StartCoroutine(CRSpellText());
    }
    Oxbrace::SoundManager::I()->PlayMusicAddressable(Define::SoundName::BGM_BATTLE, true, 0.7f, 1, false,
                                                     false, 1);
}

void LoadingUI::OnDisable() {
    StopCoroutine(_spelling);
}

engine::Routine LoadingUI::Fill(float value, float duration) {
    engine::Ref<engine::Image> fill = _loadingFill;
    if (!fill) co_return;
    float from = fill->FillAmount();
    for (float t = 0; t < duration && fill;) {
        co_await engine::NextFrame();
        t += engine::Time::DeltaTime();
        if (fill) fill->SetFillAmount(from + (value - from) * std::min(1.0f, t / duration));
    }
    if (fill) fill->SetFillAmount(value);
}

// Types "LOADING..." over the editor text one letter at a time, a whole pass every SPELL_DURATION
// seconds, then starts again from the editor text. The pass is timed by the clock, not by letter
// waits, so the period stays exact however the frames fall.
engine::Routine LoadingUI::CRSpellText() {
    const std::string target = LOADING_TEXT;
    double elapsed = 0;
    for (;;) {
        double phase = std::fmod(elapsed, static_cast<double>(SPELL_DURATION)) / SPELL_DURATION;
        auto shown = static_cast<size_t>(std::lround(phase * static_cast<double>(target.size())));
        std::string rest = shown < _startText.size() ? _startText.substr(shown) : std::string();
        if (_loadingtext) _loadingtext->text = target.substr(0, shown) + rest;
        co_await engine::NextFrame();
        elapsed += engine::Time::DeltaTime();
    }
}

}  // namespace Quillfen
