/*
 * Mirrors the desktop advert network's current screen onto a canvas, once per frame. LateUpdate
 * sets the canvas scale, reads the network's placed and full-screen adverts, and hands them to
 * ShowPlaced and ShowFullScreen. Those two keep a pool of placeholder views and one prebuilt
 * full-screen card, and remember what they last drew so that texts are rewritten only on a change.
 * Input goes the other way: the close button only tells the network, and the card goes once the
 * network stops reporting the advert.
 */
#include "sdk/desktop/DesktopAdsOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/plugin/QBPluginSDKMgr.h"

namespace QBPluginSDK::Desktop {
namespace {

using engine::TextAnchor;
using engine::Vector2;

// Placed adverts this tall (canvas units) get their size on a second line.
constexpr float kTwoLineHeight = 200.0f;
constexpr float kPlacedPadding = 12.0f;
constexpr float kCornerMargin = 40.0f;
// Font sizes of the full-screen picture's words, countdown and earned mark.
constexpr int kPictureWords = 72;
constexpr int kCountdownSize = 220;
constexpr int kEarnedMarkSize = 200;
constexpr const char* kCloseMark = "\u00D7";
constexpr const char* kEarnedMark = "\u2713";

// Looked up anew on each call, so a change of plug-in is followed. The cast gives null for any
// other kind of advert plug-in, which callers take as nothing to draw or close.
std::shared_ptr<DesktopADSPlugin> CurrentAds() {
    return std::dynamic_pointer_cast<DesktopADSPlugin>(QBPluginSDKMgr::QBADSPlugin());
}

// The object must be laid out with a RectTransform: the cast gives null for a plain transform, and
// ShowPlaced uses the result without a check.
engine::RectTransform* RectOf(engine::GameObject* object) {
    return dynamic_cast<engine::RectTransform*>(object->GetTransform());
}

const char* PlacedTitle(DesktopAdKind kind) {
    return kind == DesktopAdKind::Rectangle ? "Rectangle advert" : "Banner advert";
}

}  // namespace

TB_REGISTER(DesktopAdsOverlay, engine::Component) {}

// The reference itself is tested, not a flag, so an overlay is built whenever it is empty.
DesktopAdsOverlay* DesktopAdsOverlay::Install() {
    static engine::Ref<DesktopAdsOverlay> installed;
    if (installed) return installed.Get();
    installed = AdsLook::CreateOverlayRoot(kObjectName, kSortingOrder)->AddComponent<DesktopAdsOverlay>();
    return installed.Get();
}

void DesktopAdsOverlay::Awake() {
    scaler_ = GetComponent<engine::CanvasScaler>();
    BuildFullScreen();
}

// Builds the card once and keeps only the parts that ShowFullScreen later recolours or rewrites.
// The sizes are canvas units within the 1080 by 1920 reference box: the centred 900 by 1100 card
// leaves 90 units at each side and 410 above and below.
void DesktopAdsOverlay::BuildFullScreen() {
    using namespace AdsLook;
    engine::Image* cover = AddFill("FullScreen", GetTransform(), kNight);
    // The cover takes every tap, as a native advert's own window does.
    cover->raycastTarget = true;
    engine::RectTransform* root = cover->GetRectTransform();
    fullScreen_.root = cover->GetGameObject();

    engine::RectTransform* badge = AddNode("AdBadge", root);
    Pin(*badge, {0.0f, 1.0f}, {kCornerMargin, -kCornerMargin}, {150.0f, 96.0f});
    AddFace(*badge, kSun);
    Label(badge, "Text", 56, kInk, TextAnchor::MiddleCenter, 0.0f).SetText("AD");

    engine::RectTransform* close = AddNode("Close", root);
    Pin(*close, {1.0f, 1.0f}, {-kCornerMargin, -kCornerMargin - kShadowDrop}, {150.0f, 150.0f});
    const Face closeFace = AddFace(*close, kBerry);
    Label(close, "Text", 120, kWhite, TextAnchor::MiddleCenter, 6.0f).SetText(kCloseMark);
    auto* button = close->GetGameObject()->AddComponent<engine::Button>();
    button->targetGraphic = closeFace.face.Get();
    // The listener holds a bare `this`; the button sits below this component's own object.
    button->onClick.AddListener([this](const engine::Arg&) { OnCloseClicked(); });

    engine::RectTransform* card = AddNode("Card", root);
    Pin(*card, {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 1100.0f});
    AddFace(*card, kCream, {.shade = false});

    engine::RectTransform* header = AddNode("Header", card);
    // Both anchors lie on the card's top edge and span its width, so a sizeDelta of 0 across means
    // as wide as the card (900), while 220 is the plain height. The pivot at the top makes the
    // strip hang down from that edge.
    header->anchorMin = {0.0f, 1.0f};
    header->anchorMax = {1.0f, 1.0f};
    header->pivot = {0.5f, 1.0f};
    header->sizeDelta = {0.0f, 220.0f};
    fullScreen_.header = AddFace(*header, kGrape, {.outline = 0.0f, .shadow = false});
    fullScreen_.title = Label(header, "Title", 68, kWhite, TextAnchor::MiddleCenter, 6.0f);

    engine::RectTransform* unit = AddNode("Unit", card);
    Pin(*unit, {0.5f, 1.0f}, {0.0f, -250.0f}, {820.0f, 70.0f});
    fullScreen_.unit = Label(unit, "Text", 44, kInk, TextAnchor::MiddleCenter, 0.0f);

    engine::RectTransform* picture = AddNode("Picture", card);
    Pin(*picture, {0.5f, 0.5f}, {0.0f, -30.0f}, {740.0f, 440.0f});
    fullScreen_.picture = AddFace(*picture, kSky, {.shadow = false, .shade = false});
    fullScreen_.pictureText = Label(picture, "Text", kPictureWords, kWhite, TextAnchor::MiddleCenter, 8.0f);

    engine::RectTransform* status = AddNode("Status", card);
    Pin(*status, {0.5f, 0.0f}, {0.0f, 150.0f}, {820.0f, 70.0f});
    fullScreen_.status = Label(status, "Text", 50, kInk, TextAnchor::MiddleCenter, 0.0f);

    engine::RectTransform* note = AddNode("Note", card);
    Pin(*note, {0.5f, 0.0f}, {0.0f, 80.0f}, {820.0f, 60.0f});
    fullScreen_.note = Label(note, "Text", 40, kGrey.shade, TextAnchor::MiddleCenter, 0.0f);

    // Hidden only after everything is built; ShowFullScreen switches it on when there is an
    // advert.
    fullScreen_.root->SetActive(false);
}

// `index` must be the number of views built so far, since it is also the child position. With two
// views the children are Placed0, Placed1, FullScreen; the third goes in at 2 and pushes the cover
// to 3. Badge and label get no layout here: ShowPlaced does that on first use, because the view's
// scale of 0 differs from any real one.
DesktopAdsOverlay::PlacedView DesktopAdsOverlay::BuildPlaced(int index) {
    using namespace AdsLook;
    PlacedView view;
    engine::RectTransform* root = AddNode("Placed" + std::to_string(index), GetTransform());
    // Inserted under the full-screen cover, which stays the last child.
    root->SetSiblingIndex(index);
    view.root = root->GetGameObject();
    // The outline stays inside the advert's own rectangle.
    engine::RectTransform* body = AddNode("Body", root);
    Stretch(*body, kOutline);
    AddFace(*body, kCream, {.shadow = false, .shade = false});

    engine::RectTransform* badge = AddNode("AdBadge", body);
    view.badgeRect = badge;
    AddFace(*badge, kSun, {.outline = kInnerLine, .shadow = false});
    view.badge = Label(badge, "Text", 40, kInk, TextAnchor::MiddleCenter, 0.0f);
    view.badge.SetText("AD");

    engine::RectTransform* label = AddNode("Label", body);
    view.labelRect = label;
    view.label = Label(label, "Text", 44, kInk, TextAnchor::MiddleCenter, 0.0f);
    return view;
}

void DesktopAdsOverlay::LateUpdate() {
    // The smaller ratio wins, so the whole reference box fits. A 1920 by 1080 window gives
    // min(1.78, 0.5625) = 0.5625, a canvas about 3413 units wide and 1920 high.
    const float scale = std::min(static_cast<float>(engine::Platform::ScreenWidth()) / kReferenceWidth,
                                 static_cast<float>(engine::Platform::ScreenHeight()) / kReferenceHeight);
    // A window without size gives 0, and the scaler then keeps its last factor.
    if (scaler_ && scale > 0.0f) scaler_->scaleFactor = scale;
    const std::shared_ptr<DesktopADSPlugin> ads = CurrentAds();
    if (!ads) {
        // Empty input hides every view, so adverts of a network that has gone do not stay on
        // screen.
        ShowPlaced({}, scale);
        ShowFullScreen(std::nullopt);
        return;
    }
    // Read once, so both calls below draw the same state of the network.
    const DesktopAdScreen screen = ads->Screen();
    ShowPlaced(screen.placed, scale);
    ShowFullScreen(screen.fullScreen);
}

// Views are matched to adverts by place in the list, not by id. The pool grows to the largest
// number seen and never shrinks; views beyond the current list are hidden and used again later.
void DesktopAdsOverlay::ShowPlaced(const std::vector<DesktopPlacedAd>& placed, float scale) {
    while (placed_.size() < placed.size()) placed_.push_back(BuildPlaced(static_cast<int>(placed_.size())));
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        PlacedView& view = placed_[i];
        if (!view.root) continue;
        view.root->SetActive(i < placed.size());
        if (i >= placed.size()) continue;
        const DesktopPlacedAd& ad = placed[i];
        // The network counts pixels from the top left; the canvas from its top-left corner upwards.
        const Vector2 size{static_cast<float>(ad.width) / scale, static_cast<float>(ad.height) / scale};
        engine::RectTransform* rect = RectOf(view.root.Get());
        // The pivot is central, so the advert's x and y are taken as its centre. At scale 0.5 a
        // centre at pixel (540, 100) lands at (1080, -200).
        rect->anchorMin = rect->anchorMax = {0.0f, 1.0f};
        rect->pivot = {0.5f, 0.5f};
        rect->anchoredPosition = {static_cast<float>(ad.x) / scale, -static_cast<float>(ad.y) / scale};
        rect->sizeDelta = size;
        // Position and size are already set above, so an advert that only moves follows at once
        // without new texts. Scale is compared too, because fonts and badge depend on the size in
        // canvas units, not pixels.
        if (view.id == ad.id && view.kind == ad.kind && view.width == ad.width && view.height == ad.height &&
            view.scale == scale)
            continue;
        view.id = ad.id;
        view.kind = ad.kind;
        view.width = ad.width;
        view.height = ad.height;
        view.scale = scale;
        view.root->SetName(ad.id);

        const bool twoLines = size.y >= kTwoLineHeight;
        // Height left inside outline and padding; it can be negative for a very low advert, which
        // the clamps below absorb. An inner height of 40 gives a 60 by 40 badge with font 24, and
        // 300 is held to 108 by 72 with font 43.
        const float inner = size.y - 2.0f * (AdsLook::kOutline + kPlacedPadding);
        const float badgeHeight = std::clamp(inner, 24.0f, 72.0f);
        const Vector2 badgeSize{badgeHeight * 1.5f, badgeHeight};
        AdsLook::Pin(*view.badgeRect, {0.0f, 1.0f}, {kPlacedPadding, -kPlacedPadding}, badgeSize);
        view.badge.SetFontSize(static_cast<int>(badgeHeight * 0.6f));

        // A short advert keeps its label clear of the badge; a tall one centres it.
        engine::RectTransform* label = view.labelRect.Get();
        AdsLook::Stretch(*label, kPlacedPadding);
        if (!twoLines) {
            // With a 60 wide badge, `left` is 84: the label moves 42 to the right and becomes 96
            // narrower than the body. This must follow Stretch, whose placing it replaces.
            const float left = badgeSize.x + 2.0f * kPlacedPadding;
            label->anchoredPosition = {left * 0.5f, 0.0f};
            label->sizeDelta = {-left - kPlacedPadding, -2.0f * kPlacedPadding};
        }
        // One line takes 0.6 of the inner height, so 40 gives 24; two-line adverts take 0.12, so
        // 300 gives 36.
        view.label.SetFontSize(static_cast<int>(std::clamp(inner * (twoLines ? 0.12f : 0.6f), 20.0f, 48.0f)));
        std::string text = std::string(PlacedTitle(ad.kind)) + (twoLines ? "\n" : " \u00B7 ") + ad.id;
        // These are the network's pixels, not canvas units.
        if (twoLines) text += " \u00B7 " + std::to_string(ad.width) + " \u00D7 " + std::to_string(ad.height);
        view.label.SetText(text);
    }
}

// Works in two steps: a new id or kind rewrites the fixed texts, then a video redraws its
// countdown when the whole second changes.
void DesktopAdsOverlay::ShowFullScreen(const std::optional<DesktopFullScreenAd>& ad) {
    using namespace AdsLook;
    FullScreenView& view = fullScreen_;
    if (!view.root) return;
    view.root->SetActive(ad.has_value());
    if (!ad) {
        // Forgotten on hiding, so the same advert opened again counts as new.
        view.shown.reset();
        return;
    }
    const bool video = ad->kind == DesktopAdKind::RewardedVideo;
    if (!view.shown || view.shown->id != ad->id || view.shown->kind != ad->kind) {
        Repaint(view.header, video ? kOrange : kGrape);
        view.title.SetText(video ? "Rewarded video" : "Interstitial advert");
        view.unit.SetText("unit: " + ad->id);
        // An interstitial is finished here; a video's picture, status and note are left to the
        // countdown below.
        if (!video) {
            Repaint(view.picture, kSky);
            view.pictureText.SetFontSize(kPictureWords);
            view.pictureText.SetText("Your advert here");
            view.status.SetText("Tap " + std::string(kCloseMark) + " to return to the game");
            view.note.SetText("");
        }
        // No countdown value is -1, so a new video is drawn even if it starts on the second last
        // shown.
        view.secondsShown = -1;
    }
    view.shown = ad;
    if (!video) return;

    // Until the network says the reward is earned, at least a second is shown as left.
    const int seconds = ad->rewardEarned ? 0 : std::max(1, static_cast<int>(std::ceil(ad->secondsLeft)));
    // Rounded up, 4.2 seconds left shows 5 until 4.0 is reached. Zero occurs only once the reward
    // is earned, so the step from 1 to 0 is what brings in the tick.
    if (seconds == view.secondsShown) return;
    view.secondsShown = seconds;
    view.pictureText.SetFontSize(ad->rewardEarned ? kEarnedMarkSize : kCountdownSize);
    if (ad->rewardEarned) {
        Repaint(view.picture, kLeaf);
        view.pictureText.SetText(kEarnedMark);
        view.status.SetText("Reward earned");
        view.note.SetText("Close the video to collect it");
    } else {
        Repaint(view.picture, kTeal);
        view.pictureText.SetText(std::to_string(seconds));
        view.status.SetText("Reward in " + std::to_string(seconds) + " s");
        view.note.SetText("Closing now skips the reward");
    }
}

// Hides nothing itself: the card stays until a LateUpdate finds no full-screen advert.
void DesktopAdsOverlay::OnCloseClicked() {
    if (const std::shared_ptr<DesktopADSPlugin> ads = CurrentAds()) ads->Close();
}

}  // namespace QBPluginSDK::Desktop
