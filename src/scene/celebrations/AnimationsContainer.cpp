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

void addCopy(const Label& label, Node* parent) {
    auto* copy = parent->add<Label>(label.fontFile(), label.text());
    copy->setScale(label.scale());
    copy->setAnchor(label.anchor());
    copy->setColor(label.color());
}

void showOrFinish(Node* parent, Node* celebration, const AnimationsContainer::Callback& onFinished) {
    if (celebration)
        parent->addChild(celebration);
    else
        invokeCopy(onFinished);
}

} // namespace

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
    if (event.count < 1)
        return;
    auto* flight = create<AnimationsContainer>();
    flight->setName("collectFlight");
    host->addChild(flight, kFlightZ);
    flight->startFlight(event);
}

void AnimationsContainer::startFlight(const IconFlyAnimationEvent& event) {
    m_glow = add<ParticleSystem>("coinsGlow.plist");
    m_glow->setPosition(toLocal(event.targetPosition));
    m_glow->stopEmitting();
    m_iconsInFlight = event.count;
    for (int index = 0; index < event.count; ++index)
        launchIcon(event, index);
}

void AnimationsContainer::launchIcon(const IconFlyAnimationEvent& event, int index) {
    const bool isSpread = event.spreadOverParent;
    const double scatter = isSpread ? 100 : 10;
    const double interval = isSpread ? 0.1 : 0.05;
    const Vec2 start = toLocal(event.startPosition) + Vec2{randomReal(0, scatter), 0};
    const Vec2 target = toLocal(event.targetPosition);
    const Vec2 control{(start.x + target.x) / 2,
                       isSpread ? parent()->height() * randomReal(0.2, 0.3) : target.y + randomReal(-10, 10)};

    auto* icon = add<Sprite>(event.spriteFrame);
    icon->setScale(randomReal(0.8, 1));
    icon->setPosition(start);
    icon->setRotation(randomReal(0, 360));
    icon->setVisible(false);

    const ActionRef sound = event.playSoundPerIcon ? act::call([] { SoundsHandler::playSfx("fx-bee"); }) : nullptr;
    const ActionRef flight =
        act::spawn({act::bezierTo(event.duration, control, control, target + Vec2{randomReal(0, scatter), 0}),
                    act::scaleBy(event.duration, 0.55, Easing::QuadIn)});
    icon->runAction(act::sequence({act::delay(interval * index), act::show(), sound, flight,
                                   act::call([this] { onIconArrived(); }), act::removeSelf()}));
    icon->runAction(act::forever(act::rotateBy(0.4, randomReal(0, 50))));
}

void AnimationsContainer::onIconArrived() {
    if (!m_glow->isEmitting())
        m_glow->restart();
    if (--m_iconsInFlight > 0)
        return;
    m_glow->stopEmitting();
    runAction(act::sequence({act::delay(m_glow->particleLifespan()), act::removeSelf()}));
}

void AnimationsContainer::playNumberUpdateAnimation(ui::FittedLabel& fitted, std::int64_t number,
                                                    std::string_view layout, double speed) {
    Label* label = fitted.label();
    Node* effect = loadLayout(layout);
    if (effect)
        addCopy(*label, effect->require("nodeFrom"));
    fitted.setText(TextUtils::formatWithCommas(number));
    if (!effect)
        return;
    addCopy(*label, effect->require("nodeTo"));
    effect->setPosition(label->position());
    label->parent()->addChild(effect);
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
