/*
 * Moves views between a stack of inactive copies per identifier and a list of open views per
 * layer, and handles the back key, the input lock and native dialogs. An open takes a cached copy,
 * making one from its template when none is left, and OpenStep activates and lists it; Close takes
 * it off the list and caches or destroys it. The last entry of a layer's list is its front view,
 * which the queries and the back key rely on. Awake builds the layers that the rest indexes, so it
 * must run before the first open.
 */
#include "framework/UI/UIManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/NativeDialog.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/Extensions/GameObjectExtension.h"
#include "framework/Extensions/RectTransformExtension.h"

namespace Oxbrace {

namespace {
constexpr int UI_PHYSICS_LAYER = 5;
// In seconds, as it is added to the unscaled clock.
constexpr double BACK_KEY_DEBOUNCE = 0.15;
}  // namespace

void UIManager::Awake() {
    SingletonMono<UIManager>::Awake();
    RootCanvas = GetComponent<engine::Canvas>();
    for (int i = 0; i < UI_LAYER_COUNT; ++i) {
        auto layer = static_cast<EUILayer>(i);
        // Created in enum order, 0 to 3, so the sibling order of the layer objects runs back to
        // front, from Background to AlwaysOnTop.
        engine::GameObject& go =
            engine::GameObject::Create<engine::RectTransform>(UILayerName(layer), &transform());
        go.AddComponent<engine::Canvas>();
        auto& rect = static_cast<engine::RectTransform&>(go.transform());
        StretchFullParent(rect);
        _layerRectTfDict[Index(layer)] = &rect;
        _openedView[Index(layer)].clear();
    }
    _canvasGroup = &gameObject().AddComponent<engine::CanvasGroup>();
    // Runs after the loop so that the new layer objects are included.
    SetLayerRecursively(gameObject(), UI_PHYSICS_LAYER);
}

// ---------------------------------------------------------------- cache

BaseUIView* UIManager::PopCached(const std::string& identifier) {
    // Takes the most recently cached copy and drops dead entries on the way: with A below a
    // destroyed B, B is discarded and A returned. The result is still inactive and no longer in
    // the cache, so the caller must open it or push it back, or nothing here would find it again.
    auto& stack = _cachedView[identifier];
    while (!stack.empty()) {
        BaseUIView* view = stack.back().Get();
        stack.pop_back();
        if (view && !view->gameObject().IsPendingDestroy()) return view;
    }
    return nullptr;
}

// Files the view under its own Identifier, which must therefore be set beforehand.
void UIManager::PushCached(BaseUIView& view) {
    view.gameObject().SetActive(false);
    _cachedView[view.Identifier].push_back(&view);
}

size_t UIManager::CachedCount(const std::string& identifier) const {
    auto it = _cachedView.find(identifier);
    if (it == _cachedView.end()) return 0;
    // Only live copies count. Entries of destroyed views stay in the stack until PopCached passes
    // them, so the size of the stack can be larger: two entries with one destroyed count as 1.
    return static_cast<size_t>(std::count_if(it->second.begin(), it->second.end(), [](const auto& r) {
        return r && !r->gameObject().IsPendingDestroy();
    }));
}

bool UIManager::CacheFrom(const std::string& identifier, const engine::Template* t) {
    // The asynchronous path reports a template that was not found this way; TryCacheView throws
    // before it gets here.
    if (!t) return false;
    // The copy starts under the manager because its layer can be read only from the view component
    // it carries; it moves to that layer below.
    engine::GameObject& go = engine::Templates::Instantiate(*t, &transform());
    BaseUIView* view = go.GetComponent<BaseUIView>();
    if (!view) {
        // The copy is already in the scene, so it has to be removed before the throw.
        engine::GameObject::Destroy(go);
        throw std::runtime_error("UIManager: the template '" + _uiRootPath + "/" + identifier +
                                 "' has no view component");
    }
    go.transform().SetParent(_layerRectTfDict[Index(view->UILayer())], false);
    // Must come before PushCached, which uses it as the key.
    view->Identifier = identifier;
    PushCached(*view);
    return true;
}

bool UIManager::TryCacheView(const std::string& identifier, bool forceCacheMultiple) {
    _cachedView[identifier];
    // False here means that a copy is already waiting, not that something failed. With
    // forceCacheMultiple each call adds one more copy.
    if (CachedCount(identifier) > 0 && !forceCacheMultiple) return false;
    const engine::Template* t = engine::Templates::Load(_uiRootPath + "/" + identifier);
    if (!t) throw std::runtime_error("UIManager: no view template '" + _uiRootPath + "/" + identifier + "'");
    return CacheFrom(identifier, t);
}

engine::Task<bool> UIManager::TryCacheViewAsync(const std::string& identifier, bool forceCacheMultiple) {
    _cachedView[identifier];
    if (CachedCount(identifier) > 0 && !forceCacheMultiple) return engine::Task<bool>::FromResult(false);
    engine::Task<bool> result;
    // The manager can be destroyed while the template loads. The callback then finds the reference
    // empty and completes the task with false instead of touching a dead object.
    engine::Ref<UIManager> self(this);
    engine::Templates::LoadAsync(_uiRootPath + "/" + identifier)
        .OnCompleted([self, identifier, result](const engine::Template* t) mutable {
            result.SetResult(self && self->CacheFrom(identifier, t));
        });
    return result;
}

engine::Task<bool> UIManager::TryCacheViewAddressable(const std::string& identifier,
                                                      bool forceCacheMultiple) {
    // Addresses and resource paths name the same templates here.
    return TryCacheViewAsync(identifier, forceCacheMultiple);
}

// ---------------------------------------------------------------- open and close

BaseUIView* UIManager::OpenChecked(const std::string& identifier, const ViewCallback& onOpened,
                                   KindCheck isKind, const char* kindName) {
    auto refuse = [&] {
        throw std::logic_error("UIManager: view '" + identifier + "' is not a " + kindName);
    };
    // A unique view that is already open is only brought forward: onOpened runs again, but OnOpen
    // and OnOpenedView do not.
    if (BaseUIView* open = OpenedUniqueStaying(identifier)) {
        if (isKind && !isKind(*open)) refuse();
        return BringToFront(*open, onOpened);
    }
    // Adds a copy only if none is cached, so the pop below has something to take; a missing
    // template throws here.
    TryCacheView(identifier, false);
    BaseUIView* view = PopCached(identifier);
    if (view && isKind && !isKind(*view)) {
        PushCached(*view);  // keep the instance for a correct open later
        refuse();
    }
    return OpenStep(view, onOpened);
}

// A menu is shown uncovered: opening one, or bringing it to the front, closes the popups over it.
void UIManager::UncoverMenu(const BaseUIView& view) {
    // The popups go to the cache rather than being destroyed, so they can be opened again without
    // a new instance.
    if (view.UILayer() == EUILayer::Menu && IsPopupShown()) CloseAllInLayer(EUILayer::Popup, false);
}

BaseUIView* UIManager::OpenStep(BaseUIView* view, const ViewCallback& onOpened) {
    if (!view) return nullptr;
    UncoverMenu(*view);
    view->gameObject().SetActive(true);
    view->transform().SetAsLastSibling();
    // OnOpen runs on an active view that is not listed yet, so a query for it, or a Close, does
    // not find it at this point. It is listed before the callbacks, which may therefore close it.
    view->OnOpen();
    _openedView[Index(view->UILayer())].push_back(view);
    if (onOpened) onOpened(view);
    OnOpenedView.Invoke(view);
    return view;
}

// Two open copies of one screen would both take input and draw over each other, and closing one would
// leave the other behind; only views made to be shown several times at once (IsUnique false) get more.
BaseUIView* UIManager::OpenedUnique(const std::string& identifier) const {
    for (BaseUIView* view : GetOpenedViewsWithIdentifier(identifier))
        if (view->IsUnique()) return view;
    return nullptr;
}

// Handed back while its closing animation runs, a view would take the caller's set-up and then vanish
// when the animation ends. It is closed at once instead (its close completes, closed callback and all),
// and the caller gets it opened anew. A closed callback may open the view itself; that one stays.
BaseUIView* UIManager::OpenedUniqueStaying(const std::string& identifier) {
    BaseUIView* open = OpenedUnique(identifier);
    // A loop, since a closed callback may have opened another copy that is itself closing.
    while (open && open->IsClosing()) {
        Close(*open, false);
        open = OpenedUnique(identifier);
    }
    return open;
}

BaseUIView* UIManager::BringToFront(BaseUIView& view, const ViewCallback& onOpened) {
    UncoverMenu(view);
    auto& list = _openedView[Index(view.UILayer())];
    // List order decides which view counts as current and sibling order which one is drawn in
    // front, so both change together. Bringing A forward in A, B, C gives B, C, A.
    std::erase(list, &view);
    list.push_back(&view);
    view.transform().SetAsLastSibling();
    if (onOpened) onOpened(&view);
    return &view;
}

BaseUIView* UIManager::Open(const std::string& identifier, ViewCallback onOpened) {
    // Without a kind check, any view type is accepted.
    return OpenChecked(identifier, onOpened, nullptr, nullptr);
}

// The parameters are taken by value because the routine outlives the call that started it;
// references to the caller's arguments would dangle after the first wait.
engine::Routine UIManager::CROpenAsync(std::string identifier, ViewCallback onOpened, bool controlInteract,
                                       bool byAddress, engine::Task<BaseUIView*> result) {
    // The input lock and the load are skipped when the view is already open.
    if (!OpenedUniqueStaying(identifier)) {
        if (controlInteract) DisableInteract(this);
        if (byAddress)
            co_await TryCacheViewAddressable(identifier, false);
        else
            co_await TryCacheViewAsync(identifier, false);
        if (controlInteract) EnableInteract(this, false);
    }
    // Checked again: another open may have shown the view while its template loaded.
    if (BaseUIView* open = OpenedUniqueStaying(identifier)) {
        result.SetResult(BringToFront(*open, onOpened));
        co_return;
    }
    // If the template was not found there is nothing to pop, and the task completes with null.
    result.SetResult(OpenStep(PopCached(identifier), onOpened));
}

engine::Task<BaseUIView*> UIManager::OpenAsync(const std::string& identifier, ViewCallback onOpened,
                                               bool controlInteract) {
    // The routine completes its copy of this task, and the caller waits on the one returned.
    engine::Task<BaseUIView*> result;
    StartCoroutine(CROpenAsync(identifier, std::move(onOpened), controlInteract, false, result));
    return result;
}

engine::Task<BaseUIView*> UIManager::OpenAddressable(const std::string& identifier, ViewCallback onOpened,
                                                     bool controlInteract) {
    engine::Task<BaseUIView*> result;
    StartCoroutine(CROpenAsync(identifier, std::move(onOpened), controlInteract, true, result));
    return result;
}

bool UIManager::Close(BaseUIView& view, bool destroy) {
    auto& list = _openedView[Index(view.UILayer())];
    auto it = std::find(list.begin(), list.end(), &view);
    if (it == list.end()) return false;
    // The view is still listed while OnClose runs, so queries made from it still report the view
    // as open.
    view.OnClose();
    // OnClose may have changed the list, or closed this very view already (a closing callback).
    it = std::find(list.begin(), list.end(), &view);
    if (it == list.end()) return true;
    list.erase(it);
    if (destroy)
        engine::GameObject::Destroy(view.gameObject());
    else
        PushCached(view);
    // Raised after the view has left the list, so a listener's queries no longer include it. With
    // destroy the object has already been handed to Destroy, so listeners should not keep the
    // pointer.
    OnClosedView.Invoke(&view);
    return true;
}

bool UIManager::Close(const std::string& identifier, bool destroy) {
    BaseUIView* view = nullptr;
    // With several copies open, this closes the first one found: lowest layer first, and within a
    // layer the one furthest back.
    if (!IsSpecificViewShown(identifier, &view)) return false;
    return Close(*view, destroy);
}

void UIManager::ForgetView(BaseUIView& view) {
    // Neither OnClose nor OnClosedView runs here. The cache needs no clean-up, as its references
    // are tested when a copy is popped.
    for (auto& list : _openedView) std::erase(list, &view);
}

void UIManager::CloseCurrentInLayer(EUILayer layer, bool destroy) {
    if (BaseUIView* view = GetCurrentViewInLayer(layer)) Close(*view, destroy);
}

namespace {
bool Ignored(const std::vector<BaseUIView*>& ignoreList, const BaseUIView* view) {
    return std::find(ignoreList.begin(), ignoreList.end(), view) != ignoreList.end();
}
}  // namespace

void UIManager::CloseAll(const std::string& identifier, bool destroy,
                         const std::vector<BaseUIView*>& ignoreList) {
    // Walks a copy of the matches, because Close erases from the very lists they come from.
    for (BaseUIView* view : GetOpenedViewsWithIdentifier(identifier))
        if (!Ignored(ignoreList, view)) Close(*view, destroy);
}

void UIManager::CloseAllInLayer(EUILayer layer, bool destroy, const std::vector<BaseUIView*>& ignoreList) {
    for (BaseUIView* view : GetOpenedViewsInLayer(layer))
        if (!Ignored(ignoreList, view)) Close(*view, destroy);
}

void UIManager::DestroyAllViewCanDestroy(bool includeOpened, bool includeCached) {
    if (includeOpened) {
        std::vector<BaseUIView*> doomed;
        for (BaseUIView* view : GetAllOpenedViews())
            if (view->CanDestroy()) doomed.push_back(view);
        // Destroying instead of caching keeps these views out of the stacks that the next pass
        // goes through.
        for (BaseUIView* view : doomed) Close(*view, true);
    }
    if (includeCached) {
        for (auto& [identifier, stack] : _cachedView) {
            if (stack.empty() || !stack.back() || !stack.back()->CanDestroy()) continue;
            std::vector<engine::Ref<BaseUIView>> taken;
            // Empties the stack before its views are destroyed, while the identifier keeps its
            // entry.
            taken.swap(stack);
            for (auto& view : taken)
                if (view) engine::GameObject::Destroy(view->gameObject());
        }
    }
}

// ---------------------------------------------------------------- queries

bool UIManager::IsPopupShown() const {
    return !_openedView[Index(EUILayer::Popup)].empty();
}

bool UIManager::IsSpecificViewShown(const std::string& identifier, BaseUIView** view) const {
    for (const auto& list : _openedView)
        for (BaseUIView* v : list)
            if (v->Identifier == identifier) {
                if (view) *view = v;
                return true;
            }
    // On a miss the caller's pointer is set to null, so it never keeps an old value.
    if (view) *view = nullptr;
    return false;
}

std::vector<BaseUIView*> UIManager::GetOpenedViewsWithIdentifier(const std::string& identifier) const {
    std::vector<BaseUIView*> out;
    for (const auto& list : _openedView)
        for (BaseUIView* v : list)
            if (v->Identifier == identifier) out.push_back(v);
    return out;
}

std::vector<BaseUIView*> UIManager::GetAllOpenedViews() const {
    std::vector<BaseUIView*> out;
    // Ordered from the back layer to the front one, and back to front within each layer.
    for (const auto& list : _openedView) out.insert(out.end(), list.begin(), list.end());
    return out;
}

std::vector<BaseUIView*> UIManager::GetOpenedViewsInLayer(EUILayer layer) const {
    return _openedView[Index(layer)];
}

BaseUIView* UIManager::GetCurrentViewInLayer(EUILayer layer) const {
    const auto& list = _openedView[Index(layer)];
    // OpenStep and BringToFront both append, so the last entry is the front view.
    return list.empty() ? nullptr : list.back();
}

BaseUIView* UIManager::GetCurrentView(EUILayer topLayer) const {
    // Searches downwards from topLayer and ignores the layers above it. From Popup with no popup
    // open, it tries 2, then 1, and returns the front menu even if an AlwaysOnTop view is showing.
    for (int i = static_cast<int>(topLayer); i >= 0; --i)
        if (BaseUIView* v = GetCurrentViewInLayer(static_cast<EUILayer>(i))) return v;
    return nullptr;
}

bool UIManager::CanInteract() const {
    return _canvasGroup && !_canvasGroup->blocksRaycasts;
}

bool UIManager::IsPointerOverUIObject() const {
    return engine::EventSystem::IsPointerOverUI();
}

// ---------------------------------------------------------------- back key and input lock

void UIManager::Update() {
    if (CanInteract() || !_hasFocus || !engine::Input::AnyKeyDown()) return;
    // Unscaled time keeps the back key working while game time is slowed or stopped.
    double now = engine::Time::UnscaledSeconds();
    if (!(_nextCheckTime < now)) return;
    // A key press taken at 10.00 s blocks further ones until 10.15 s.
    _nextCheckTime = now + BACK_KEY_DEBOUNCE;
    BaseUIView* view = GetCurrentView(EUILayer::AlwaysOnTop);
    if (view && engine::Input::GetKey(engine::KeyCode::Escape)) view->HandleOnKeyBack();
}

void UIManager::DisableInteract(const void* reg) {
    // The list works as a count per registrant, so duplicates are kept on purpose. Two
    // asynchronous opens each register the manager: the first to finish removes one entry and
    // input stays locked, the second empties the list and unlocks it. A null reg locks without an
    // entry, so the next EnableInteract that finds the list empty lifts it.
    if (reg) _disableInteractRegisters.push_back(reg);
    if (_canvasGroup) _canvasGroup->blocksRaycasts = false;
}

void UIManager::EnableInteract(const void* reg, bool force) {
    if (force) {
        // Drops the locks of all registrants, including those still at work.
        _disableInteractRegisters.clear();
    } else if (reg) {
        auto it = std::find(_disableInteractRegisters.begin(), _disableInteractRegisters.end(), reg);
        // Erases a single entry, matching one DisableInteract; a reg that was not registered
        // removes nothing.
        if (it != _disableInteractRegisters.end()) _disableInteractRegisters.erase(it);
    }
    if (_disableInteractRegisters.empty() && _canvasGroup) _canvasGroup->blocksRaycasts = true;
}

// ---------------------------------------------------------------- native dialogs

void UIManager::OpenSystemPopupInfo(const std::string& title, const std::string& message,
                                    const std::string& ok, std::function<void()> callback) {
    engine::NativeDialog::Show(title, message, {ok}, [callback](int) {
        if (callback) callback();
    });
}

void UIManager::OpenSystemPopupConfirm(const std::string& title, const std::string& message,
                                       const std::string& yes, const std::string& no,
                                       std::function<void(bool)> callback) {
    engine::NativeDialog::Show(title, message, {yes, no}, [callback](int pressed) {
        // The number is the position in the button list above, so 0 is yes; any other value counts
        // as no.
        if (callback) callback(pressed == 0);
    });
}

}  // namespace Oxbrace
