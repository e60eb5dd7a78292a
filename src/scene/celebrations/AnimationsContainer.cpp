/*
 * Puts celebrations on a parent node and runs two effects of its own, a flight of icons and a
 * rolling number. The win celebrations are built as screens and go through showOrFinish, so the
 * caller's callback still comes when a screen could not be made. For a flight,
 * playCollectAnimation adds a container to the host and startFlight sends the icons out from
 * there. Each landing reports to onIconArrived while the flight lives, and the count kept there
 * decides when the glow starts and when the flight leaves.
 */
#include "scene/celebrations/AnimationsContainer.h"

#include "core/common/IconFlyAnimationEvent.h"
#include "core/common/TextUtils.h"
#include "core/popups/CreateScreen.h"
#include "core/sound/SoundsHandler.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Layout.h"
#include "engine/base/Clock.h"
#include "engine/files/FileSystem.h"
#include "engine/graph/ParticleSystem.h"
#include "engine/graph/Sprite.h"
#include "engine/ui/Label.h"
#include "scene/celebrations/LevelUpAnimation.h"
#include "scene/celebrations/WinAnimations.h"

namespace zx {

using namespace engine;

namespace {

// Popups that open during a flight stay under it.
constexpr int kFlightZ = 100;
// Each icon turns by up to this much every so often while it flies.
constexpr int kMostSpinDegrees = 50;
// Length of one turning step, which launchIcon repeats for as long as the icon exists.
constexpr double kSpinSeconds = 0.4;

// A fresh draw from 0 up to, but not including, `count`; 0 when there is no room.
int randomBelow(int count) {
    return count > 0 ? randomInt(0, count - 1) : 0;
}

// Position is not copied: the copy stays at the origin of its parent, so the layout's node alone
// decides where it is and how it moves.
void addCopy(const Label& label, Node* parent) {
    auto* copy = parent->add<Label>(label.fontFile(), label.text());
    copy->setScale(label.scale());
    copy->setAnchor(label.anchor());
    copy->setColor(label.color());
}

// Calls onFinished only when there is no celebration; one that exists was given the callback when
// it was created.
void showOrFinish(Node* parent, Node* celebration, const AnimationsContainer::Callback& onFinished) {
    if (celebration)
        parent->addChild(celebration);
    else
        invokeCopy(onFinished);
}

} // namespace

// Lets files in these folders be found by their bare names, so it has to run before the first of
// them is asked for.
void AnimationsContainer::addSearchPath() {
    for (const char* path : {"ModuleCommonResources/particles/WinAnimations", "ModuleCommonResources/CSB/WinAnimations",
                             "ModuleCommonResources/CSB/LevelUpAnimation"})
        files().addSearchPath(path);
}

void AnimationsContainer::playFiveOfAKindAnimation(Node* parent, const Callback& onFinished, bool sound) {
    showOrFinish(parent, createScreen<FiveOfAKindAnimation>(onFinished, sound), onFinished);
}

void AnimationsContainer::playBigWinAnimation(Node* parent, std::int64_t win, const Callback& onFinished, bool sound) {
    showOrFinish(parent, createScreen<BigWinAnimation>(win, onFinished, sound), onFinished);
}

void AnimationsContainer::playMegaWinAnimation(Node* parent, std::int64_t win, std::int64_t megaAmount,
                                               const Callback& onFinished, bool sound) {
    showOrFinish(parent, createScreen<MegaWinAnimation>(win, megaAmount, onFinished, sound), onFinished);
}

void AnimationsContainer::playZunoVexaWinAnimation(Node* parent, std::int64_t win, std::int64_t megaAmount,
                                                   std::int64_t topAmount, const Callback& onFinished, bool sound) {
    showOrFinish(parent, createScreen<ZunoVexaWinAnimation>(win, megaAmount, topAmount, onFinished, sound), onFinished);
}

LevelUpAnimation* AnimationsContainer::getLevelUpAnimation(const LevelUpAnimationModel& model) {
    return createScreen<LevelUpAnimation>(model);
}

void AnimationsContainer::playCollectAnimation(Node* host, const IconFlyAnimationEvent& event) {
    // Without icons nothing would ever land, and the flight would stay on the host for good.
    if (event.count < 1)
        return;
    auto* flight = create<AnimationsContainer>();
    flight->setName("collectFlight");
    // Must come before startFlight, which finds the host through parent() and converts positions
    // with it.
    host->addChild(flight, kFlightZ);
    flight->startFlight(event);
}

void AnimationsContainer::startFlight(const IconFlyAnimationEvent& event) {
    m_iconCount = event.count;
    m_glow = add<ParticleSystem>("coinsGlow.plist");
    // The glow is a child of the flight, so its place is worked out in the flight's own space,
    // while the icons below use the host's.
    m_glow->setPosition(toLocal(event.targetPosition));
    // Kept still and hidden until the first icon lands.
    m_glow->stopEmitting();
    m_glow->setVisible(false);

    Node* host = parent();
    const Vec2 target = host->toLocal(event.targetPosition);
    // A spread flight arcs between 20% and 30% of the host's height: 200 to 300 on a host 1000
    // high. The other kind stays within 10 of the target, so a target at height 500 gives 490 to
    // 510, and its icons follow each other twice as fast.
    const FlightPath path = event.spreadOverParent ? FlightPath{.scatter = 100,
                                                                .lowest = static_cast<int>(host->height() * 0.2),
                                                                .highest = static_cast<int>(host->height() * 0.3),
                                                                .interval = 0.1}
                                                   : FlightPath{.scatter = 10,
                                                                .lowest = static_cast<int>(target.y - 10),
                                                                .highest = static_cast<int>(target.y + 10),
                                                                .interval = 0.05};
    for (int index = 0; index < event.count; ++index)
        launchIcon(host, event, path, index);
}

void AnimationsContainer::launchIcon(Node* host, const IconFlyAnimationEvent& event, const FlightPath& path,
                                     int index) {
    const Vec2 target = host->toLocal(event.targetPosition);
    auto* icon = create<Sprite>(event.spriteFrame);
    host->addChild(icon, kFlightZ);
    // Gives a scale from 0.80 to 0.99. Dividing by 100.0 rather than 100 keeps the fraction.
    icon->setScale((80 + randomBelow(20)) / 100.0);
    icon->setPosition(host->toLocal(event.startPosition) + Vec2{static_cast<double>(randomBelow(path.scatter)), 0});
    icon->setRotation(randomBelow(360));
    // Hidden until its own delay is over, so that waiting icons don't pile up at the start.
    icon->setVisible(false);

    // The control point lies halfway across, at a random height: a path from 200 to 300 gives 200
    // to 299. It serves as both control points of the curve, which makes a single bend towards it.
    const Vec2 control{(target.x + icon->x()) / 2,
                       static_cast<double>(path.lowest + randomBelow(path.highest - path.lowest))};
    const Vec2 end = target + Vec2{static_cast<double>(randomBelow(path.scatter)), 0};
    const ActionRef sound = event.playSoundPerIcon ? act::call([] { SoundsHandler::playSfx("fx-bee"); }) : nullptr;
    // The icons are the host's, beside the flight rather than in it, and land even when the flight has gone.
    auto land = [icon, count = whileAlive(this, [this] { onIconArrived(); })]() mutable {
        icon->removeFromParent();
        count();
    };
    // Icon 0 leaves at once; with an interval of 0.1, icon 4 waits 0.4 seconds. The last of 10
    // icons thus lands 0.9 seconds after the first.
    icon->runAction(act::sequence({act::delay(path.interval * index), act::show(), sound,
                                   act::bezierTo(event.duration, control, control, end), act::call(std::move(land))}));
    // The angle is drawn once per icon, so each keeps a steady pace of its own, from 0 to 49
    // degrees a step. It runs beside the sequence and ends when the icon is removed.
    icon->runAction(act::forever(act::rotateBy(kSpinSeconds, randomBelow(kMostSpinDegrees))));
}

// The first icon home lights the glow, and the last takes the flight away. A lone icon is both first and last, and
// leaves the flight, with its glow, on the host.
void AnimationsContainer::onIconArrived() {
    // Holds the number of icons that landed before this one. With three icons, 0 lights the glow,
    // 1 changes nothing and 2 removes the flight.
    const int arrived = m_arrivals++;
    if (arrived == 0) {
        m_glow->setVisible(true);
        m_glow->restart();
    } else if (arrived >= m_iconCount - 1) {
        removeFromParent();
    }
}

void AnimationsContainer::playNumberUpdateAnimation(ui::FittedLabel& fitted, std::int64_t number,
                                                    std::string_view layout, double speed) {
    Label* label = fitted.label();
    Node* effect = loadLayout(layout);
    // The old text has to be copied before setText replaces it; the copy for "nodeTo" is taken
    // afterwards and so carries the new number. If the layout cannot be loaded, the label still
    // gets the number, only without the roll.
    if (effect)
        addCopy(*label, effect->require("nodeFrom"));
    fitted.setText(TextUtils::formatWithCommas(number));
    if (!effect)
        return;
    addCopy(*label, effect->require("nodeTo"));
    effect->setPosition(label->position());
    label->parent()->addChild(effect);
    // The two copies stand in for the real label until the last frame, when it is shown again and
    // the effect is removed.
    label->setVisible(false);

    const Ref<Timeline> timeline = runTimeline(effect, layout);
    timeline->setLastFrameCallback([label, effect] {
        label->setVisible(true);
        effect->removeFromParent();
    });
    timeline->setSpeed(speed);
    timeline->playAll();
}

} // namespace zx
