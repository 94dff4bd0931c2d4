/*
 * Builds the interface pieces that several popups reuse: the coin bar, bonus wheel and its sound,
 * close button, unit stats, unit picture and the particle parts of a coin flight. Each function
 * creates elements under a given parent or on a given object and connects them to the game
 * component that drives them, mostly by filling its pointer fields. Functions that make a widget
 * return its component, so the caller can store it in its own view. The wheel's drawing and its
 * lookup data both come from the one segment table, which keeps the printed multipliers and the
 * paid ones in agreement.
 */
#include "app/SharedWidgets.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/BaseUIView.h"
#include "engine/ui/UIParticleEmitter.h"
#include "game/UI/Other/CloseButton.h"
#include "game/UI/Other/CoinFlyUI.h"
#include "game/UI/Result/BonusSpin.h"
#include "game/UI/Other/CoinBar.h"
#include "game/UI/Unit/UnitInfoUI.h"
#include "game/UI/Unit/UnitSkeletonGraphic.h"

namespace app::ui {

using namespace engine;

namespace {

constexpr Color COIN_GOLD = Color::FromBytes(255, 200, 48);
constexpr Color COIN_RIM = Color::FromBytes(196, 132, 24);
constexpr Color PILL = Color::FromBytes(14, 16, 28, 210);
constexpr const char* WHEEL_SOUND = "sfx_Wheel_Spin";

// A diagonal cross in the unit square: a plus turned by 45 degrees, shrunk to stay inside.
const char* CrossShape() {
    // The initializer of a function-local static runs once, on the first call, so the shape is
    // registered a single time however many close buttons are made.
    static const char* name = [] {
        // In the plus, a is half the width of an arm and l is its length from the centre. The
        // twelve points below walk once around the outline.
        const float a = 0.14f, l = 0.5f, shrink = 0.86f;
        const Vec2 plus[] = {{a, l}, {a, a}, {l, a}, {l, -a}, {a, -a}, {a, -l},
                             {-a, -l}, {-a, -a}, {-l, -a}, {-l, a}, {-a, a}, {-a, l}};
        Sprite::ShapeOutline outline;
        const float c = 0.70710678f;
        // Rotates each point by 45 degrees, scales it and moves the centre to (0.5, 0.5). The
        // point (0.14, 0.5) becomes about (0.28, 0.89), and the whole cross spans roughly 0.11 to
        // 0.89 on both axes.
        for (Vec2 p : plus) outline.push_back({0.5f + shrink * c * (p.x - p.y), 0.5f + shrink * c * (p.x + p.y)});
        Sprite::RegisterShape("cross", outline);
        return "cross";
    }();
    return name;
}

// A coin: a darker rim with the gold face inside.
Image& Coin(Transform* parent, const std::string& name, Anchor anchor, Vec2 position, float size) {
    // The returned image is the rim, which is the parent of the face, so moving or scaling it
    // carries the whole coin. For size 84 the face is about 15 units smaller, a rim of some 7.5
    // all round.
    Image& rim = Panel(parent, name, Sprite::Circle(), COIN_RIM, anchor, position, {size, size});
    Panel(&rim.transform(), "face", Sprite::Circle(), COIN_GOLD, Anchor::Stretch(), {}, {-size * 0.18f, -size * 0.18f});
    return rim;
}

// Six equal segments; from z = 0 upwards they read x3 x4 x2 x5 x3 x2. The lookup takes the first
// segment whose maxAngle the angle clears, so [300, 360) is listed first and [0, 60) last.
const std::vector<Quillfen::BonusSpin::ItemData> WHEEL_SEGMENTS = {
    {2, -60}, {3, -120}, {5, -180}, {2, -240}, {4, -300}, {3, -360},
};

}  // namespace

// Adds the emitter and its target to an existing view and fills the view's fields; the caller
// chooses the sprite and size of a particle.
void FlightParts(Quillfen::CoinFlyUI& view, Sprite particle, Vec2 particleSize) {
    view._isUnique = false;  // several payouts can be in the air at once (goals claimed one after another)
    Transform* root = &view.transform();
    GameObject& emitterObject = Node(root, "particle", Anchor::Center(), {}, {10, 10});
    auto& emitter = emitterObject.AddComponent<UIParticleEmitter>();
    emitter.particleSprite = particle;
    emitter.particleSize = particleSize;
    emitter.startColor = Color::White();
    emitter.endColor = Color::FromBytes(255, 236, 160);
    // At 700 units per second for one second, a particle could cover about 700 units on its
    // starting speed alone.
    emitter.startLifetime = 1.0f;
    emitter.startSpeed = 700;
    view._particle = &emitter;
    view._attractor = &RectOf(Node(root, "attractor", Anchor::Center(), {}, {10, 10}));
    // The view and the emitter hold the same element, so when the view moves the attractor, the
    // emitter's target moves with it.
    emitter.attractor = view._attractor;
}

// The wheel stays still and the arrow is the part handed over for turning. Disc, highlights,
// labels, arrow and hub are created from back to front.
Quillfen::BonusSpin& BonusWheelWidget(Transform* parent, Vec2 position) {
    GameObject& wheel = Node(parent, "bonusSpin", Anchor::Center(), position, {520, 520});
    auto& spin = wheel.AddComponent<Quillfen::BonusSpin>();
    spin._itemDatas = WHEEL_SEGMENTS;
    Panel(&wheel.transform(), "disc", Sprite::Circle(), palette::CardEdge, Anchor::Center(), {}, {520, 520});
    for (size_t i = 0; i < WHEEL_SEGMENTS.size(); ++i) {
        // Segment i covers z in [360 + maxAngle, 360 + previous maxAngle); its middle, as a direction
        // the arrow points in (z turns counter-clockwise from up).
        float upper = i == 0 ? 360.0f : 360.0f + WHEEL_SEGMENTS[i - 1].maxAngle;
        // For the first segment this gives (300 + 360) / 2 = 330 degrees, which lands at about
        // (85, 147), just right of the top. The last one covers 0 to 60, so its middle is 30
        // degrees and it lies just left of the top.
        float middle = (360.0f + WHEEL_SEGMENTS[i].maxAngle + upper) / 2;
        float radians = middle * 3.14159265f / 180.0f;
        // The minus sign on the sine is what turns a counter-clockwise angle measured from up into
        // x and y: at 90 degrees the point is (-170, 0), on the left.
        Vec2 at{-std::sin(radians) * 170, std::cos(radians) * 170};
        Image& highlight = Panel(&wheel.transform(), "highlight" + std::to_string(i), Sprite::Circle(),
                                 palette::Accent, Anchor::Center(), at, {150, 150});
        // Highlights start hidden. They are stored in table order, so index i refers to the same
        // segment in the highlights and in the item data.
        highlight.gameObject().SetActive(false);
        spin._highlights.emplace_back(&highlight.gameObject());
        Text(&wheel.transform(), "segment" + std::to_string(i), "x" + std::to_string(WHEEL_SEGMENTS[i].multiplier), 64,
             palette::Text, Anchor::Center(), at, {150, 100});
    }
    GameObject& arrow = Node(&wheel.transform(), "arrow", Anchor::Center(), {}, {40, 360});
    // The needle is offset 90 units upwards inside the arrow node, which is centred on the wheel.
    // Turning the node therefore swings the needle around the hub instead of spinning it about its
    // own middle.
    Panel(&arrow.transform(), "needle", Sprite::Rounded(10), palette::Bad, Anchor::Center(), {0, 90}, {30, 200});
    Panel(&wheel.transform(), "hub", Sprite::Circle(), palette::Text, Anchor::Center(), {}, {80, 80});
    spin._arrow = &RectOf(arrow);
    return spin;
}

// The source loops and does not start by itself, so whoever holds the returned reference must both
// play and stop it.
AudioSource& BonusWheelSound(GameObject& popup) {
    auto& sound = popup.AddComponent<AudioSource>();
    sound.SetPlayOnAwake(false);
    sound.SetLoop(true);
    sound.SetClip(AudioClips::Load(WHEEL_SOUND));
    // The sound manager may not exist, and then the source simply keeps its default output. When
    // it does exist, the effects mixer group applies to the wheel too.
    if (const Oxbrace::SoundManager* manager = Oxbrace::SoundManager::I())
        sound.SetOutputAudioMixerGroup(manager->SfxMixerGroup());
    return sound;
}

// Everything is placed relative to the pill's centre: the coin starts at -197 and the plus button
// ends at 202, both within the half width of 210. Changing the pill's size means moving these by
// hand.
Quillfen::CoinBar& CoinBarWidget(Transform* parent, Anchor anchor, Vec2 position) {
    Image& pill = Panel(parent, "coinBar", Sprite::Rounded(55), PILL, anchor, position, {420, 110});
    Image& icon = Coin(&pill.transform(), "icon", Anchor::Center(), {-155, 0}, 84);
    Label& text = Text(&pill.transform(), "text", "0", 58, palette::Text, Anchor::Center(), {10, 0}, {220, 90});
    text.bold = true;
    Button& plus = TextButton(&pill.transform(), "plusButton", "+", palette::Good, Anchor::Center(), {160, 0}, {84, 84});
    auto& bar = pill.gameObject().AddComponent<Quillfen::CoinBar>();
    bar._text = &text;
    bar._icon = &icon;
    bar._plusButton = &plus;
    return bar;
}

// Keeps the address of the view, so the view has to live at least as long as the button. The face
// is both the clickable area and the graphic that the button treats as its own.
Quillfen::CloseButton& CloseButtonWidget(Transform* parent, Oxbrace::BaseUIView& view, Anchor anchor, Vec2 position,
                                         float size) {
    Image& face = Panel(parent, "closeButton", Sprite::Circle(), palette::Bad, anchor, position, {size, size});
    Button& button = face.gameObject().AddComponent<Button>();
    button.targetGraphic = &face;
    // A drawn cross rather than a letter, so it reads at any size.
    Panel(&face.transform(), "cross", Sprite::Shape(CrossShape()), palette::Text, Anchor::Center(), {},
          {size * 0.56f, size * 0.56f})
        .raycastTarget = false;
    auto& close = face.gameObject().AddComponent<Quillfen::CloseButton>();
    close._button = &button;
    close._view = &view;
    return close;
}

// The icon and name fields are filled only when their flags are set. Otherwise they keep the
// component's initial values, and no element is created for them.
Quillfen::UnitInfoUI& UnitInfoWidget(Transform* parent, Anchor anchor, Vec2 position, bool withIcon, bool withName) {
    GameObject& root = Node(parent, "unitInfo", anchor, position, {480, 90});
    // Makes one rounded chip with a symbol and a number, and returns the number's label. With
    // centres at -120 and 120 and a width of 220, the two chips span -230 to -10 and 10 to 230,
    // leaving a gap of 20.
    auto stat = [&](const char* name, const char* iconName, Sprite sprite, Color color, float x) -> Label& {
        Image& chip = Panel(&root.transform(), std::string(name) + "Chip", Sprite::Rounded(40), PILL, Anchor::Center(),
                            {x, 0}, {220, 80});
        Panel(&chip.transform(), iconName, std::move(sprite), color, Anchor::Center(), {-70, 0}, {52, 52});
        Label& label = Text(&chip.transform(), name, "0", 46, palette::Text, Anchor::Center(), {30, 0}, {140, 70});
        label.bold = true;
        return label;
    };
    auto& info = root.AddComponent<Quillfen::UnitInfoUI>();
    info._atkText = &stat("atkText", "atkIcon", Sprite::Shape("star"), palette::Accent, -120);
    info._hpText = &stat("hpText", "hpIcon", Sprite::Shape("heart"), palette::Bad, 120);
    if (withIcon) info._icon = &Panel(&root.transform(), "icon", Sprite::Plain(), Color::White(), Anchor::Center(), {-310, 0});
    if (withName) {
        Label& name = Text(&root.transform(), "nameText", "", 52, palette::Text, Anchor::Center(), {0, -80}, {480, 70});
        name.bold = true;
        info._nameText = &name;
    }
    return info;
}

// The width follows from the height: 340 gives an element 272 wide. Callers pass the point where
// the feet should stand.
Quillfen::UnitSkeletonGraphic& UnitPictureWidget(Transform* parent, Anchor anchor, Vec2 position, float height) {
    GameObject& node = Node(parent, "skeletonGraphic", anchor, position, {height * 0.8f, height});
    RectOf(node).SetPivot({0.5f, 0});  // the figure stands on the element's pivot: its feet
    auto& graphic = node.AddComponent<SkeletonGraphic>();
    // Unit figures are about 1.3 units tall; one unit becomes this many canvas units.
    graphic.referencePixelsPerUnit = height / 1.3f;
    graphic.unscaledTime = true;  // popups show their units while the game is paused
    auto& picture = node.AddComponent<Quillfen::UnitSkeletonGraphic>();
    picture._skeletonGraphic = &graphic;
    return picture;
}

}  // namespace app::ui
