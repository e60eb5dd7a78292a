/*
 * Shows offer badges over a level and times the HUD's changes to their glow. A caller's effect and
 * onDone wait in m_sequences under the offer's type until badge events, heard as a listener, run
 * them. If the badge cannot be shown, the sequence is finished at once, so the caller is not left
 * waiting. Separately, spins without a win count down two reminders that bring up a plain badge.
 */
#include "monetisation/offers/SpecialOfferBadgeManager.h"

#include "engine/graph/Layer.h"
#include "monetisation/offers/SpecialOfferBadges.h"
#include "monetisation/offers/SpecialOfferHandler.h"
#include "slotengine/spin/RandomNumberGenerator.h"

namespace zx {
namespace {

using Type = SpecialOfferType;

constexpr int kFewestQuietSpins = 5;
constexpr int kMostQuietSpins = 20;
// It comes with every win, so it hurries.
constexpr float kWinBadgeSpeed = 2;
// Over the bottom panel, which a banner may push up.
constexpr int kBadgeZ = 2;

int drawQuietSpins() {
    return RandomNumberGenerator::getRandomInteger(kFewestQuietSpins, kMostQuietSpins);
}

} // namespace

SpecialOfferBadgeManager::SpecialOfferBadgeManager(engine::Node& parent, IOfferBadgeHud& hud)
    : m_hud(hud),
      m_badgeLayer(parent.add<engine::Layer>()),
      m_reminders{{{Type::XPMultiplier, drawQuietSpins()}, {Type::FreeSpinsMultiplier, drawQuietSpins()}}} {
    m_badgeLayer->setZ(kBadgeZ);
    SpecialOfferHandler::registerListener(this);
}

SpecialOfferBadgeManager::~SpecialOfferBadgeManager() {
    // The handler was given a pointer to this object, so it must be withdrawn before the object
    // goes.
    SpecialOfferHandler::unregisterListener(this);
}

void SpecialOfferBadgeManager::updateSpecialOfferAfterNoWinSpin() {
    for (Reminder& reminder : m_reminders)
        --reminder.spinsLeft;
    // A draw of 5 falls due on the sixth such spin, when the count reaches -1. If both are due,
    // the first in the list shows; the other stays below 0 and gets its turn on the next spin
    // without a win.
    const auto due = std::ranges::find_if(m_reminders, [](const Reminder& each) { return each.spinsLeft < 0; });
    if (due == m_reminders.end())
        return;
    showOfferBadgeWithoutAttention(due->type);
    due->spinsLeft = drawQuietSpins();
}

void SpecialOfferBadgeManager::showWinMultiplierSequenceIfOfferIsActive(std::int64_t win, Callback onDone) {
    showAttentionBadgeIfOfferIsActive(Type::WinMultiplier,
                                      {[this, win] { showWinMultiplierBadgeAttention(win); }, std::move(onDone)});
}

void SpecialOfferBadgeManager::showFreeSpinMultiplierSequenceIfOfferIsActive(int count, Callback onDone) {
    showAttentionBadgeIfOfferIsActive(
        Type::FreeSpinsMultiplier, {[this, count] { showFreeSpinMultiplierBadgeAttention(count); }, std::move(onDone)});
}

// The count is set straight away: by the time that the badge glows, a free spin has already been taken from it.
void SpecialOfferBadgeManager::showSyncFreeSpinMultiplierSequenceIfOfferIsActive(int count) {
    if (SpecialOfferHandler::isOfferActive(Type::FreeSpinsMultiplier))
        m_hud.showFreeSpinCount(count, false);
    showAttentionBadgeIfOfferIsActive(Type::FreeSpinsMultiplier, {});
}

void SpecialOfferBadgeManager::showOfferBadgeWithoutAttention(Type type) {
    // The layer holds one badge at a time, so a reminder gives way to whatever is already there.
    if (m_badgeLayer->children().empty())
        SpecialOfferHandler::showOfferBadge(m_badgeLayer, type);
}

void SpecialOfferBadgeManager::showAttentionBadgeIfOfferIsActive(Type type, Sequence sequence) {
    // With the offer inactive the effect is dropped and only onDone runs, as there is no
    // multiplied amount to show.
    if (SpecialOfferHandler::isOfferActive(type))
        showOfferBadgeWithAttention(type, std::move(sequence));
    else
        engine::invokeOnce(sequence.onDone);
}

void SpecialOfferBadgeManager::showOfferBadgeWithAttention(Type type, Sequence sequence) {
    // Stored before the badge is asked for, because its events look the sequence up by type.
    m_sequences[type] = std::move(sequence);
    const float speed = type == Type::WinMultiplier ? kWinBadgeSpeed : 1;
    // On an occupied layer, or when the handler shows nothing, no glow will drive this sequence,
    // so it is finished here.
    if (!m_badgeLayer->children().empty() || !SpecialOfferHandler::showOfferAttentionBadge(m_badgeLayer, type, speed))
        finishSequence(type);
}

void SpecialOfferBadgeManager::showWinMultiplierBadgeAttention(std::int64_t win) {
    m_hud.showMultipliedWin(win, kWinBadgeSpeed);
}

void SpecialOfferBadgeManager::showFreeSpinMultiplierBadgeAttention(int count) {
    m_hud.showFreeSpinCount(count, true);
}

// With or without a glow, the HUD must not be left showing the plain amount.
void SpecialOfferBadgeManager::finishSequence(Type type) {
    // Taken out before anything runs, so that onDone may start a new sequence of the same type,
    // and a Hidden that follows AttentionEnded finds nothing left to repeat.
    const Sequence sequence = std::exchange(m_sequences[type], {});
    engine::invokeCopy(sequence.showEffect);
    engine::invokeCopy(sequence.onDone);
}

void SpecialOfferBadgeManager::onSpecialOfferBadgeEvent(const ISpecialOfferBadge* badge, SpecialOfferBadgeEvent event) {
    const Type type = badge->getOffer().type;
    if (event == SpecialOfferBadgeEvent::AttentionStarted)
        engine::invokeOnce(m_sequences[type].showEffect);
    else if (event != SpecialOfferBadgeEvent::Shown)
        finishSequence(type);
}

} // namespace zx
