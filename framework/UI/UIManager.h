#pragma once

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticEvent.h"
#include "engine/core/Templates.h"
#include "framework/Singleton/SingletonMono.h"
#include "framework/UI/BaseUIView.h"
#include "framework/UI/ViewTemplates.h"

namespace engine {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace Oxbrace {

// Loads view templates from the views' folder (ViewTemplates), keeps closed views for reuse, opens and closes
// them on the four layers, routes the back key to the topmost view and holds the UI's input lock.
class UIManager : public SingletonMono<UIManager> {
public:
    using ViewCallback = std::function<void(BaseUIView*)>;

    static inline engine::StaticEvent<BaseUIView*> OnOpenedView;
    static inline engine::StaticEvent<BaseUIView*> OnClosedView;

    std::string _uiRootPath = ViewTemplates::FOLDER;
    engine::Canvas* RootCanvas = nullptr;

    // --- opening; a missing template throws std::runtime_error naming the identifier. A view that is
    // already open and unique (BaseUIView::IsUnique) is not opened a second time: it comes to the front
    // of its layer (a menu closes the popups, as on opening), onOpened gets it and it is returned. One
    // that is on its way out (BaseUIView::IsClosing) is closed at once instead and opened anew, so that
    // what the caller sets up on it stays on the screen.
    BaseUIView* Open(const std::string& identifier, ViewCallback onOpened = nullptr);
    template <class T>
    T* Open(const std::string& identifier, std::function<void(T*)> onOpened = nullptr);
    // Asynchronous forms: the template is loaded on a later frame (when none is cached).
    engine::Task<BaseUIView*> OpenAsync(const std::string& identifier, ViewCallback onOpened = nullptr,
                                        bool controlInteract = true);
    engine::Task<BaseUIView*> OpenAddressable(const std::string& identifier, ViewCallback onOpened = nullptr,
                                              bool controlInteract = true);
    bool TryCacheView(const std::string& identifier, bool forceCacheMultiple = false);
    engine::Task<bool> TryCacheViewAsync(const std::string& identifier, bool forceCacheMultiple = false);
    engine::Task<bool> TryCacheViewAddressable(const std::string& identifier,
                                               bool forceCacheMultiple = false);

    // --- closing
    bool Close(BaseUIView& view, bool destroy = false);
    bool Close(const std::string& identifier, bool destroy = false);
    void CloseCurrentInLayer(EUILayer layer, bool destroy = false);
    void CloseAll(const std::string& identifier, bool destroy = false,
                  const std::vector<BaseUIView*>& ignoreList = {});
    void CloseAllInLayer(EUILayer layer, bool destroy = false,
                         const std::vector<BaseUIView*>& ignoreList = {});
    void DestroyAllViewCanDestroy(bool includeOpened, bool includeCached);

    // --- queries (layers from Background up, each oldest first)
    bool IsPopupShown() const;
    bool IsSpecificViewShown(const std::string& identifier, BaseUIView** view = nullptr) const;
    std::vector<BaseUIView*> GetOpenedViewsWithIdentifier(const std::string& identifier) const;
    std::vector<BaseUIView*> GetAllOpenedViews() const;
    std::vector<BaseUIView*> GetOpenedViewsInLayer(EUILayer layer) const;
    BaseUIView* GetCurrentViewInLayer(EUILayer layer) const;
    BaseUIView* GetCurrentView(EUILayer topLayer = EUILayer::AlwaysOnTop) const;
    // Named as the game has always read it: true while pointer input to the UI is BLOCKED.
    bool CanInteract() const;
    bool IsPointerOverUIObject() const;
    engine::RectTransform* LayerContainer(EUILayer layer) const { return _layerRectTfDict[Index(layer)]; }
    size_t CachedCount(const std::string& identifier) const;

    // --- input lock; registers may repeat, a null register locks without an entry
    void DisableInteract(const void* reg);
    void EnableInteract(const void* reg, bool force = false);

    // --- the platform's message boxes
    static void OpenSystemPopupInfo(const std::string& title, const std::string& message,
                                    const std::string& ok, std::function<void()> callback);
    static void OpenSystemPopupConfirm(const std::string& title, const std::string& message,
                                       const std::string& yes, const std::string& no,
                                       std::function<void(bool)> callback);

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override { _hasFocus = hasFocus; }

private:
    friend class BaseUIView;

    static constexpr size_t Index(EUILayer layer) { return static_cast<size_t>(layer); }
    void ForgetView(BaseUIView& view);
    BaseUIView* PopCached(const std::string& identifier);
    void PushCached(BaseUIView& view);
    // Whether a view is of the kind a typed open asks for.
    using KindCheck = bool (*)(const BaseUIView&);
    // Open, refusing with std::logic_error (naming kindName) a view that isKind rejects; a null isKind
    // takes any view.
    BaseUIView* OpenChecked(const std::string& identifier, const ViewCallback& onOpened, KindCheck isKind,
                            const char* kindName);
    BaseUIView* OpenStep(BaseUIView* view, const ViewCallback& onOpened);
    BaseUIView* OpenedUnique(const std::string& identifier) const;
    BaseUIView* OpenedUniqueStaying(const std::string& identifier);
    BaseUIView* BringToFront(BaseUIView& view, const ViewCallback& onOpened);
    void UncoverMenu(const BaseUIView& view);
    bool CacheFrom(const std::string& identifier, const engine::Template* t);
    engine::Routine CROpenAsync(std::string identifier, ViewCallback onOpened, bool controlInteract,
                                bool byAddress, engine::Task<BaseUIView*> result);

    engine::CanvasGroup* _canvasGroup = nullptr;
    std::unordered_map<std::string, std::vector<engine::Ref<BaseUIView>>> _cachedView;
    std::array<std::vector<BaseUIView*>, UI_LAYER_COUNT> _openedView;
    std::array<engine::RectTransform*, UI_LAYER_COUNT> _layerRectTfDict{};
    double _nextCheckTime = 0;
    std::vector<const void*> _disableInteractRegisters;
    bool _hasFocus = true;
};

template <class T>
T* UIManager::Open(const std::string& identifier, std::function<void(T*)> onOpened) {
    ViewCallback untyped =
        onOpened ? ViewCallback([onOpened](BaseUIView* v) { onOpened(static_cast<T*>(v)); }) : nullptr;
    KindCheck isT = [](const BaseUIView& view) { return dynamic_cast<const T*>(&view) != nullptr; };
    return dynamic_cast<T*>(OpenChecked(identifier, untyped, isT, typeid(T).name()));
}

}  // namespace Oxbrace
