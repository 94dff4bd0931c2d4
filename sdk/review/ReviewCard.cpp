/*
 * Builds a small modal dialog in code and ties a review operation to its lifetime: the operation
 * is held open when the card appears and finished when the card goes. Show creates the canvas and
 * hands the operation to the component, Close and OnDestroy can both finish it, and Update closes
 * the card by itself in a headless run.
 */
#include "sdk/review/ReviewCard.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/AdUiParts.h"
#include "sdk/review/ReviewOperation.h"

namespace sdk {

using namespace engine;

// The launch must not be null, as it is dereferenced once the card is built.
ReviewCard& ReviewCard::Show(std::shared_ptr<ReviewOperation> launch) {
    GameObject& go = GameObject::Create<RectTransform>("ReviewCard");
    go.AddComponent<Canvas>().sortingOrder = SORTING_ORDER;
    go.AddComponent<CanvasScaler>();
    GameObject::DontDestroyOnLoad(go);
    Transform& root = go.transform();
    // The backdrop takes every press, so the game waits behind the card as it would behind the store's.
    adui::Fill(root, "backdrop", Sprite::Plain(), Color::FromBytes(0, 0, 0, 150), {0, 0}, {1, 1}, {}, {})
        .raycastTarget = true;
    Image& card = adui::Fill(root, "card", Sprite::Rounded(36), Color::FromBytes(245, 245, 250), adui::CENTER,
                             adui::CENTER, {}, {800, 560});
    card.raycastTarget = true;
    const Color ink = Color::FromBytes(30, 34, 48);
    adui::Text(card.transform(), "title", "Enjoying Quillfen?", 60, ink, {0.5f, 1}, {0.5f, 1}, {0, -80},
               {740, 90});
    adui::Text(card.transform(), "stars", "* * * * *", 90, Color::FromBytes(255, 190, 40), adui::CENTER,
               adui::CENTER, {0, 30}, {740, 110});
    adui::Text(card.transform(), "note", "Desktop review card: no store here, nothing is sent.", 34, ink,
               adui::CENTER, adui::CENTER, {0, -60}, {740, 60});
    Button& close = adui::TextButton(card.transform(), "closeButton", "Close", Color::FromBytes(70, 110, 190),
                                     {0.5f, 0}, {0, 90}, {360, 120});

    auto& view = go.AddComponent<ReviewCard>();
    view._launch = std::move(launch);
    view._launch->HoldOpen();
    const Application* app = Application::Current();
    // With no Application at all the card also counts as headless.
    view._byItself = !app || app->IsHeadless();
    view._shownAt = Time::UnscaledSeconds();
    Ref<ReviewCard> self(view);
    // The handler tests its reference first, so a press that comes after the card is gone does
    // nothing.
    close.onClick.Add([self] {
        if (self) self->Close();
    });
    return view;
}

void ReviewCard::Close() {
    if (_launch) _launch->Finish();
    // Letting go of the launch here makes the later OnDestroy skip it.
    _launch.reset();
    GameObject::Destroy(gameObject());
}

void ReviewCard::Update() {
    // Unscaled time keeps this running while the game is paused: shown at 10.0 s, the card closes
    // in the first update at 10.5 s or later.
    if (_byItself && Time::UnscaledSeconds() - _shownAt >= HEADLESS_SECONDS) Close();
}

// A card torn down with the game still ends its launch, so nobody waits on it for ever.
void ReviewCard::OnDestroy() {
    if (_launch) _launch->Finish();
}

}  // namespace sdk
