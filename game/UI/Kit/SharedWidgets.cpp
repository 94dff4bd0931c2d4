/*
 * Builds the widgets that several views share, from plain nodes, panels, texts and drawn shapes.
 * The functions in the ui namespace return the piece a caller goes on with, such as a card to fill
 * or a button to bind. The Build functions further down belong to the widget types themselves, so
 * they can fill private fields with the parts they create. Later children are drawn over earlier
 * ones, which makes the order of creation part of the layout. Decorations on buttons mostly ignore
 * raycasts, so that a press lands on the button's own graphic.
 */
#include "game/UI/Kit/SharedWidgets.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParticleEmitter.h"
#include "framework/Helper/VectorHelper.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/BaseUIView.h"
#include "game/UI/Other/BasePopup.h"
#include "game/UI/Other/CloseButton.h"
#include "game/UI/Other/CoinBar.h"
#include "game/UI/Other/CoinFlyUI.h"
#include "game/UI/Other/PopupAnimator.h"
#include "game/UI/Result/BonusSpin.h"
#include "game/UI/Result/ResultPopup.h"
#include "game/UI/Unit/UnitInfoUI.h"
#include "game/UI/Unit/UnitSkeletonGraphic.h"

namespace Quillfen::ui {

using namespace engine;

namespace {

constexpr Color COIN_GOLD = Color::FromBytes(255, 200, 48);
constexpr Color COIN_RIM = Color::FromBytes(196, 132, 24);
constexpr Color PILL = Color::FromBytes(14, 16, 28, 210);
constexpr const char* WHEEL_SOUND = "sfx_Wheel_Spin";

// A diagonal cross in the unit square: a plus turned by 45 degrees, shrunk to stay inside.
const char* CrossShape() {
    // The static's initializer runs at the first call only, so the outline is registered once and
    // before a Sprite asks for it by name; later calls just return the name. The other shape
    // helpers work the same way.
    static const char* name = [] {
        const float a = 0.14f, l = 0.5f, shrink = 0.86f;
        const Vec2 plus[] = {{a, l},   {a, a},   {l, a},   {l, -a}, {a, -a}, {a, -l},
                             {-a, -l}, {-a, -a}, {-l, -a}, {-l, a}, {-a, a}, {-a, l}};
        Sprite::ShapeOutline outline;
        // The sine and cosine of 45 degrees are equal, so one factor serves both. The corner
        // {0.14, 0.5} becomes x = 0.5 + 0.608 * -0.36 = 0.28 and y = 0.5 + 0.608 * 0.64 = 0.89,
        // where 0.608 is shrink * c.
        const float c = 0.70710678f;
        for (Vec2 p : plus)
            outline.push_back({0.5f + shrink * c * (p.x - p.y), 0.5f + shrink * c * (p.x + p.y)});
        Sprite::RegisterShape("cross", outline);
        return "cross";
    }();
    return name;
}

// A kite-shaped needle in the unit square, its point at the top and a short tail below its widest part.
const char* NeedleShape() {
    static const char* name = [] {
        // Here y grows downwards: the point is at 0, the widest part at 0.8 and the tail ends at
        // 1.
        Sprite::RegisterShape("needle", {{0.5f, 0}, {1, 0.8f}, {0.5f, 1}, {0, 0.8f}});
        return "needle";
    }();
    return name;
}

// The ladder's shield: a flat top with rounded shoulders narrowing to a point.
const char* ShieldShape() {
    static const char* name = [] {
        Sprite::RegisterShape("shield", {{0.5f, 0.04f},
                                         {0.8f, 0.1f},
                                         {0.96f, 0.12f},
                                         {0.94f, 0.5f},
                                         {0.8f, 0.76f},
                                         {0.5f, 0.98f},
                                         {0.2f, 0.76f},
                                         {0.06f, 0.5f},
                                         {0.04f, 0.12f},
                                         {0.2f, 0.1f}});
        return "shield";
    }();
    return name;
}

// The play sign of the ad mark: a triangle pointing right.
const char* PlayShape() {
    static const char* name = [] {
        Sprite::RegisterShape("play", {{0.1f, 0}, {1, 0.5f}, {0.1f, 1}});
        return "play";
    }();
    return name;
}

constexpr Color LADDER_VIOLET = Color::FromBytes(124, 92, 230);
constexpr Color AD_BADGE = Color::FromBytes(250, 250, 246);
constexpr Color WHEEL_LIT = Color::FromBytes(205, 95, 30);  // the lit segment: light text still reads on it
constexpr Color SILVER = Color::FromBytes(200, 206, 220);
constexpr Color BRONZE = Color::FromBytes(205, 127, 50);
constexpr Color RIBBON = Color::FromBytes(200, 56, 64);
constexpr float CLOSE_SIZE = 110;
constexpr Vec2 CLOSE_INSET{-70, -70};  // from the card's top-right corner

// A coin: a darker rim with the gold face inside.
Image& Coin(Transform* parent, const std::string& name, Anchor anchor, Vec2 position, float size) {
    Image& rim = Panel(parent, name, Sprite::Circle(), COIN_RIM, anchor, position, {size, size});
    // With a stretched anchor the size is a difference from the parent's. A coin of 84 gets a face
    // about 15 smaller, which leaves a rim of about 7.5 all round.
    Panel(&rim.transform(), "face", Sprite::Circle(), COIN_GOLD, Anchor::Stretch(), {},
          {-size * 0.18f, -size * 0.18f});
    return rim;
}

// Six equal segments; from z = 0 upwards they read x3 x4 x2 x5 x3 x2. The lookup takes the first
// segment whose maxAngle the angle clears, so [300, 360) is listed first and [0, 60) last.
const std::vector<Quillfen::BonusSpin::ItemData> WHEEL_SEGMENTS = {
    {2, -60}, {3, -120}, {5, -180}, {2, -240}, {4, -300}, {3, -360},
};

}  // namespace

// Prepares a looping source that stays silent until it is played, so whoever starts it also has to
// stop it. It is routed through the sound manager's effects group, so that manager must exist by
// now.
AudioSource& BonusWheelSound(GameObject& popup) {
    auto& sound = popup.AddComponent<AudioSource>();
    sound.SetPlayOnAwake(false);
    sound.SetLoop(true);
    sound.SetClip(AudioClips::Load(WHEEL_SOUND));
    sound.SetOutputAudioMixerGroup(Oxbrace::SoundManager::I()->SfxMixerGroup());
    return sound;
}

// The red circle is both the button's graphic and its press area. Its centre lies 70 in from the
// card's top and right edges, so a circle of 110 leaves 15 to each edge.
Button& CloseCross(Transform* card) {
    Image& face = Panel(card, "closeButton", Sprite::Circle(), palette::Bad, Anchor::TopRight(), CLOSE_INSET,
                        {CLOSE_SIZE, CLOSE_SIZE});
    Button& button = face.gameObject().AddComponent<Button>();
    button.targetGraphic = &face;
    // A drawn cross rather than a letter, so it reads at any size.
    Panel(&face.transform(), "cross", Sprite::Shape(CrossShape()), palette::Text, Anchor::Center(), {},
          {CLOSE_SIZE * 0.56f, CLOSE_SIZE * 0.56f})
        .raycastTarget = false;
    return button;
}

// Fills the parent and takes presses itself, so they do not fall through to what lies behind the
// view.
Image& Backdrop(Transform* parent, Color color) {
    Image& backdrop = Panel(parent, "backdrop", Sprite::Plain(), color, Anchor::Stretch(), {}, {0, 0});
    backdrop.raycastTarget = true;
    return backdrop;
}

// Returns the outer edge panel, not the face. Children added to it later are therefore drawn over
// the face, and the face's smaller size leaves the edge showing 6 wide on each side.
Image& ViewCard(GameObject& root, Vec2 size, Vec2 position) {
    Backdrop(&root.transform());
    Image& card = Panel(&root.transform(), "card", Sprite::Rounded(44), palette::CardEdge, Anchor::Center(),
                        position, size);
    card.raycastTarget = true;  // a press on the card never reaches the backdrop behind it
    Panel(&card.transform(), "face", Sprite::Rounded(38), palette::Card, Anchor::Stretch(), {}, {-12, -12});
    return card;
}

Label& CardTitle(Transform* card, const std::string& text, bool besideCloseButton) {
    // SizeDelta equals the width only for a card of fixed size, as ViewCard makes; on a stretched
    // card it would be a difference from the parent.
    const float width = RectOf(card->gameObject()).SizeDelta().x;
    // The margin is taken from both sides to keep the title centred. Beside the cross it is 70 +
    // 55 + 20 = 145, so a card 1000 wide leaves 710 for the title; without the cross it is 40 and
    // leaves 920.
    const float margin = besideCloseButton ? -CLOSE_INSET.x + CLOSE_SIZE / 2 + 20 : 40;
    // The font size of 0 is not final: ShrinkToFit below sets the size, within 40 to 84.
    Label& title =
        Text(card, "title", text, 0, palette::Accent, Anchor::Top(), {0, -100}, {width - 2 * margin, 110});
    title.bold = true;
    ShrinkToFit(title, 40, 84);
    return title;
}

GameObject& AdMark(Transform* button) {
    // Centred on the corner, half outside the face, so it keeps clear of the caption.
    Image& badge =
        Panel(button, "adMark", Sprite::Rounded(16), AD_BADGE, Anchor::TopRight(), {-40, 0}, {92, 48});
    badge.raycastTarget = false;  // a press on the mark is a press on its button
    Panel(&badge.transform(), "play", Sprite::Shape(PlayShape()), palette::Ink, Anchor::Center(), {-22, 0},
          {22, 24})
        .raycastTarget = false;
    // The text box starts at 14 - 25 = -11, just where the play sign ends at -22 + 11 = -11, so
    // the two meet without overlapping.
    Label& text =
        Text(&badge.transform(), "text", "AD", 30, palette::Ink, Anchor::Center(), {14, 0}, {50, 40});
    text.bold = true;
    return badge.gameObject();
}

Sprite LadderPointSprite() {
    return Sprite::Shape(ShieldShape(), LADDER_VIOLET);
}

Image& LadderPointIcon(Transform* parent, const std::string& name, Anchor anchor, Vec2 position, float size) {
    // The sprite already carries the violet, so the panel's own colour stays white and does not
    // tint it again.
    Image& shield = Panel(parent, name, LadderPointSprite(), Color::White(), anchor, position, {size, size});
    shield.raycastTarget = false;
    Panel(&shield.transform(), "star", Sprite::Shape("star"), palette::Text, Anchor::Center(),
          {0, size * 0.04f}, {size * 0.5f, size * 0.5f})
        .raycastTarget = false;
    return shield;
}

// The grey star is the button and stays in place; the smaller gold star on top is handed back
// through fill for the caller to switch on and off. It is left active here.
Button& StarButton(Transform* parent, const std::string& name, Vec2 position, float size, GameObject*& fill) {
    Image& face =
        Panel(parent, name, Sprite::Shape("star"), palette::Locked, Anchor::Center(), position, {size, size});
    Button& button = face.gameObject().AddComponent<Button>();
    button.targetGraphic = &face;
    Image& gold = Panel(&face.transform(), "fillStar", Sprite::Shape("star"), palette::Gold,
                        Anchor::Stretch(), {}, {-size * 0.14f, -size * 0.14f});
    gold.raycastTarget = false;
    fill = &gold.gameObject();
    return button;
}

GameObject& Medal(Transform* parent, const std::string& name, int place, Vec2 position, float size) {
    const Color metals[] = {palette::Gold, SILVER, BRONZE};
    // The clamp keeps the lookup inside the three metals, while the number drawn on the disc is
    // the real place: 7 gives a bronze medal marked 7, and 0 gives a gold one marked 0.
    const Color metal = metals[std::clamp(place, 1, 3) - 1];
    GameObject& medal = Node(parent, name, Anchor::Center(), position, {size, size});
    // Two tails of the ribbon hang behind the disc, spread like a V.
    for (float tilt : {-24.0f, 24.0f}) {
        // A node without size serves as the hinge. The band's centre is 0.3 of the size below it
        // and the band is 0.6 long, so its upper end sits on the hinge and the tilt swings the
        // lower end. A tilt of -24 turns clockwise, which carries the hanging band to the left.
        GameObject& tail = Node(&medal.transform(), tilt < 0 ? "ribbonLeft" : "ribbonRight", Anchor::Center(),
                                {0, -size * 0.05f}, {0, 0});
        tail.transform().SetLocalRotationZ(tilt);
        Panel(&tail.transform(), "band", Sprite::Plain(), RIBBON, Anchor::Center(), {0, -size * 0.3f},
              {size * 0.24f, size * 0.6f})
            .raycastTarget = false;
    }
    // Multiplying by 0.78 darkens the metal for the rim and leaves its alpha as it was. The disc
    // comes after the tails so that it hides their upper ends.
    Image& rim = Panel(&medal.transform(), "disc", Sprite::Circle(), metal * Color{0.78f, 0.78f, 0.78f, 1},
                       Anchor::Center(), {0, size * 0.1f}, {size * 0.8f, size * 0.8f});
    rim.raycastTarget = false;
    Panel(&rim.transform(), "face", Sprite::Circle(), metal, Anchor::Stretch(), {},
          {-size * 0.12f, -size * 0.12f})
        .raycastTarget = false;
    Label& number = Text(&rim.transform(), "number", std::to_string(place), size * 0.42f, palette::Ink,
                         Anchor::Stretch(), {}, {-size * 0.2f, -size * 0.2f});
    number.bold = true;
    return medal;
}

}  // namespace Quillfen::ui

namespace Quillfen {

// The shared widgets that are the looks of the game's own widget types, as builders of those types.

using namespace engine;
using namespace ui;

void CoinFlyUI::BuildFlight(CoinFlyUI& view, Sprite particle, Vec2 particleSize) {
    view._isUnique = false;  // several payouts can be in the air at once (goals claimed one after another)
    Transform* root = &view.transform();
    GameObject& emitterObject = Node(root, "particle", Anchor::Center(), {}, {10, 10});
    auto& emitter = emitterObject.AddComponent<UIParticleEmitter>();
    emitter.particleSprite = particle;
    emitter.particleSize = particleSize;
    emitter.startColor = Color::White();
    emitter.endColor = Color::FromBytes(255, 236, 160);
    emitter.startLifetime = 1.0f;
    emitter.startSpeed = 700;
    view._particle = &emitter;
    // The view and the emitter share this one transform, so moving it through the view also moves
    // the point the particles are drawn to. It must exist before the emitter is given it on the
    // next line.
    view._attractor = &RectOf(Node(root, "attractor", Anchor::Center(), {}, {10, 10}));
    emitter.attractor = view._attractor;
}

BonusSpin& BonusSpin::Build(Transform* parent, Vec2 position, float diameter) {
    // The segments parameter is taken by value, so this wheel gets its own copy and the shared
    // table stays unchanged.
    return Build(parent, position, diameter, WHEEL_SEGMENTS);
}

BonusSpin& BonusSpin::Build(Transform* parent, Vec2 position, float diameter,
                            std::vector<ItemData> segments) {
    const float radius = diameter / 2;
    GameObject& wheel = Node(parent, "bonusSpin", Anchor::Center(), position, {diameter, diameter});
    auto& spin = wheel.AddComponent<BonusSpin>();
    // From here on the list is read from spin, since segments has been moved from. The angles must
    // be in descending order and end at -360, because each segment begins where the one before it
    // ends.
    spin._itemDatas = std::move(segments);
    Panel(&wheel.transform(), "rim", Sprite::Circle(), palette::Accent, Anchor::Center(), {},
          {diameter, diameter});
    Panel(&wheel.transform(), "disc", Sprite::Circle(), palette::CardEdge, Anchor::Center(), {},
          {diameter - 24, diameter - 24});
    // The spokes are drawn under every multiplier and its highlight.
    Transform* spokes = &Node(&wheel.transform(), "spokes", Anchor::Center(), {}, {0, 0}).transform();
    // The multipliers sit on the rim, past the needle's point, so the turning needle never covers one.
    const float labelRadius = radius * 0.72f, highlightSize = radius * 0.5f;
    // Segment i covers z in [360 + maxAngle, 360 + previous maxAngle); z turns counter-clockwise from up.
    for (size_t i = 0; i < spin._itemDatas.size(); ++i) {
        const float upper = i == 0 ? 360.0f : 360.0f + spin._itemDatas[i - 1].maxAngle;
        GameObject& spoke = Node(spokes, "spoke" + std::to_string(i), Anchor::Center(), {}, {0, 0});
        // The spoke node has no size and sits at the wheel's centre, so turning it swings the line
        // like a clock hand. The line is centred at half the radius and 12 shorter than it, so it
        // runs from 6 off the centre to 6 short of the rim's outer edge.
        spoke.transform().SetLocalRotationZ(upper);
        Panel(&spoke.transform(), "line", Sprite::Plain(), palette::Card, Anchor::Center(), {0, radius / 2},
              {6, radius - 12});

        // Segment 0 of the default table ends at -60, so it spans 300 to 360 and its middle is
        // 330, which is 30 degrees clockwise from the top. Segment 1 spans 240 to 300 with its
        // middle at 270, straight to the right.
        const float middle = (360.0f + spin._itemDatas[i].maxAngle + upper) / 2;
        const Vec2 at = Oxbrace::VectorHelper::RotateVector2({0, labelRadius}, middle);
        Image& highlight = Panel(&wheel.transform(), "highlight" + std::to_string(i), Sprite::Circle(),
                                 WHEEL_LIT, Anchor::Center(), at, {highlightSize, highlightSize});
        highlight.gameObject().SetActive(false);
        // Highlights are added in segment order, so entry i lights segment i. The label is created
        // after its highlight and at the same point, which keeps the multiplier readable when lit.
        spin._highlights.emplace_back(&highlight.gameObject());
        Label& label = Text(&wheel.transform(), "segment" + std::to_string(i),
                            "x" + std::to_string(spin._itemDatas[i].multiplier), radius * 0.26f,
                            palette::Text, Anchor::Center(), at, {highlightSize, highlightSize * 0.7f});
        label.bold = true;
    }
    // The arrow turns about the wheel's centre; the needle hangs from it, pointing outwards.
    GameObject& arrow = Node(&wheel.transform(), "arrow", Anchor::Center(), {}, {0, 0});
    const float needleLength = radius * 0.48f;
    // Raising the needle by half its length puts its tail on the arrow's centre, the point it
    // turns about. On a wheel of 400 the radius is 200, the needle is 96 long and the multipliers
    // are centred 144 out.
    Panel(&arrow.transform(), "needle", Sprite::Shape(NeedleShape()), palette::BadText, Anchor::Center(),
          {0, needleLength / 2}, {radius * 0.2f, needleLength});
    // Drawn last, so it covers the needle's tail and the inner ends of the spokes.
    Panel(&wheel.transform(), "hub", Sprite::Circle(), palette::Text, Anchor::Center(), {},
          {radius * 0.3f, radius * 0.3f});
    spin._arrow = &RectOf(arrow);
    return spin;
}

CoinBar& CoinBar::Build(Transform* parent, Anchor anchor, Vec2 position) {
    // A corner radius of 55 is half the height of 110, which makes the ends of the pill fully
    // round.
    Image& pill = Panel(parent, "coinBar", Sprite::Rounded(55), PILL, anchor, position, {420, 110});
    Image& icon = Coin(&pill.transform(), "icon", Anchor::Center(), {-155, 0}, 84);
    Label& text =
        Text(&pill.transform(), "text", "0", 58, palette::Text, Anchor::Center(), {10, 0}, {220, 90});
    text.bold = true;
    Button& plus =
        TextButton(&pill.transform(), "plusButton", "+", palette::Good, Anchor::Center(), {160, 0}, {84, 84});
    auto& bar = pill.gameObject().AddComponent<CoinBar>();
    bar._text = &text;
    bar._icon = &icon;
    bar._plusButton = &plus;
    return bar;
}

CloseButton& CloseButton::Build(Transform* card, Oxbrace::BaseUIView& view) {
    Button& button = CloseCross(card);
    // The component lives on the cross itself and keeps both its button and the view it was built
    // for.
    auto& close = button.gameObject().AddComponent<CloseButton>();
    close._button = &button;
    close._view = &view;
    return close;
}

Image& BasePopup::BuildCard(BasePopup& view, GameObject& root, Vec2 size, Vec2 position, bool useAnimator) {
    Image& card = ViewCard(root, size, position);
    // The animator is added even when useAnimator is false; only the flag records the choice.
    // Animator and tween rect both refer to the card, not the root, so the backdrop beside it is
    // not part of what they name.
    view._useAnimator = useAnimator;
    view._animator = &card.gameObject().AddComponent<PopupAnimator>();
    view._tweenRectTf = &RectOf(card.gameObject());
    return card;
}

UnitInfoUI& UnitInfoUI::Build(Transform* parent, Anchor anchor, Vec2 position, bool withIcon, bool withName) {
    // With a name the widget grows downwards to hold it, so the name stays inside the widget.
    GameObject& root = Node(parent, "unitInfo", anchor, position - Vec2{0, withName ? 40.0f : 0},
                            {480, withName ? 170.0f : 90});
    // The name adds 80 to the height and the root moves down 40, so the top edge stays 45 above
    // the given position. Raising the chips by 40 cancels the root's shift, which leaves them at
    // the same place with or without a name.
    const float statsY = withName ? 40 : 0;
    // Makes one chip with its icon and returns the number label. Chips are 220 wide and centred at
    // -120 and 120, so 20 remains between them and both fit in the width of 480.
    auto stat = [&](const char* name, const char* iconName, Sprite sprite, Color color, float x) -> Label& {
        Image& chip = Panel(&root.transform(), std::string(name) + "Chip", Sprite::Rounded(40), PILL,
                            Anchor::Center(), {x, statsY}, {220, 80});
        Panel(&chip.transform(), iconName, std::move(sprite), color, Anchor::Center(), {-70, 0}, {52, 52});
        Label& label =
            Text(&chip.transform(), name, "0", 46, palette::Text, Anchor::Center(), {30, 0}, {140, 70});
        label.bold = true;
        return label;
    };
    auto& info = root.AddComponent<UnitInfoUI>();
    info._atkText = &stat("atkText", "atkIcon", Sprite::Shape("star"), palette::Accent, -120);
    info._hpText = &stat("hpText", "hpIcon", Sprite::Shape("heart"), palette::Bad, 120);
    // The icon is centred at -310, outside the widget's own box, whose left edge is at -240, so a
    // caller that asks for it has to leave room on that side. Without it _icon stays unset.
    if (withIcon)
        info._icon =
            &Panel(&root.transform(), "icon", Sprite::Plain(), Color::White(), Anchor::Center(), {-310, 0});
    if (withName) {
        // Names differ much in length; a long one shrinks rather than wraps.
        Label& name =
            Text(&root.transform(), "nameText", "", 0, palette::Text, Anchor::Center(), {0, -45}, {480, 70});
        name.bold = true;
        ShrinkToFit(name, 30, 52);
        info._nameText = &name;
    }
    return info;
}

// The position given is where the feet stand, not the middle of the figure. A height of 250 gives
// 250 / 1.3 = about 192 canvas units per figure unit, so a figure 1.3 tall fills the element.
UnitSkeletonGraphic& UnitSkeletonGraphic::Build(Transform* parent, Anchor anchor, Vec2 position,
                                                float height) {
    GameObject& node = Node(parent, "skeletonGraphic", anchor, position, {height * 0.8f, height});
    RectOf(node).SetPivot({0.5f, 0});  // the figure stands on the element's pivot: its feet
    auto& graphic = node.AddComponent<SkeletonGraphic>();
    // Unit figures are about 1.3 units tall; one unit becomes this many canvas units.
    graphic.referencePixelsPerUnit = height / 1.3f;
    graphic.unscaledTime = true;  // popups show their units while the game is paused
    auto& picture = node.AddComponent<UnitSkeletonGraphic>();
    picture._skeletonGraphic = &graphic;
    return picture;
}

// Fills the parts of ResultPopup on a shared card. Both titles take the same place and both are
// left active, so choosing between victory and defeat is up to the view.
Image& ResultPopup::BuildResultCard(ResultPopup& view, GameObject& root) {
    Image& card = BasePopup::BuildCard(view, root, {960, 1500}, {0, -20});
    Transform* c = &card.transform();
    auto title = [c](const char* name, const char* text, Color color) -> GameObject& {
        GameObject& group = Node(c, name, Anchor::Top(), {0, -100}, {900, 150});
        Text(&group.transform(), "title", text, 110, color, Anchor::Center(), {}, {900, 150}).bold = true;
        return group;
    };
    view._winGroup = &title("winGroup", "VICTORY", palette::Accent);
    view._loseGroup = &title("loseGroup", "DEFEAT", palette::BadText);
    view._unitSkeletonGraphic = &UnitSkeletonGraphic::Build(c, Anchor::Center(), {0, 270}, 250);
    view._bonusSpin = &BonusSpin::Build(c, {0, -60});

    Button& ads = TextButton(c, "adsButton", "0", palette::Good, Anchor::Bottom(), {0, 355}, {560, 150});
    AdMark(&ads.transform());
    view._adsButton = &ads;
    view._adsButtonText = &CaptionOf(ads);
    // The button has no coin picture of its own, so its whole rect fills the coin icon field; the
    // collect button does the same below.
    view._adsCoinIcon = &RectOf(ads.gameObject());
    Button& collect =
        TextButton(c, "collectButton", "COLLECT", palette::CardEdge, Anchor::Bottom(), {0, 160}, {560, 130});
    view._collectButton = &collect;
    view._collectButtonText = &CaptionOf(collect);
    view._collectCoinIcon = &RectOf(collect.gameObject());

    // The source sits on the popup's root and not on the card, so it belongs to the view as a
    // whole.
    view._spinningWheelSFX = &BonusWheelSound(root);
    return card;
}

}  // namespace Quillfen
