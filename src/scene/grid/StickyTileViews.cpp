/*
 * Keeps a plate with an item on it for each sticky tile that the spinner's processor holds. Views
 * are tied to their records by shared pointer, so a view still has its record after the processor
 * has let go of it, and that absence is how expiry is noticed. When a spin is computed, expired
 * views are handed to the reel items beneath them, and the rest glide to the cells in their
 * records. New records get their views through a separate call.
 */
#include "scene/grid/StickyTileViews.h"

#include "engine/actions/Actions.h"
#include "slotengine/level/assets/SpinSettingsManager.h"
#include "slotengine/spin/Spinner.h"

namespace zx {

using namespace engine;

namespace {

// A move along one axis. One that bounced runs out to the end of the grid that it was heading for, and back.
ActionRef createMoveAction(const StickySlotTile::Displacement& displacement, std::pair<double, double> range,
                           double from, double to, Vec2 axis, double seconds) {
    // With a step of one cell or less, even a bounced tile takes the direct move.
    if (!displacement.bounced || std::abs(displacement.step) <= 1)
        return act::moveBy(seconds, axis * (to - from), Easing::SineInOut);
    const double edge = displacement.step > 0 ? range.second : range.first;
    // The time is split by distance, so both legs run at one speed. With a range of 50 to 450, a
    // step of 2 and a tile that starts and ends at 350, it goes 100 out and 100 back, each in half
    // the time. If there is no distance at all, the division is skipped.
    const double distance = std::abs(edge - from) + std::abs(to - edge);
    const double secondsOut = distance > 0 ? seconds * std::abs(edge - from) / distance : 0;
    return act::sequence(
        {act::moveBy(secondsOut, axis * (edge - from)), act::moveBy(seconds - secondsOut, axis * (to - edge))});
}

} // namespace

void StickyTileViews::addStickyTileViews(bool fromRecords) {
    const SlotGridStructure& structure = *m_context.structure;
    for (const auto& record : m_context.spinner.getStickyTileProcessor().getStickyDataArray()) {
        // Records are compared by pointer, so repeated calls add no second view for the same one.
        if (std::ranges::count(m_views, record, &View::record) > 0)
            continue;
        auto* plate = m_layer.add<Sprite>("Sticky_Plate.png");
        plate->setSize(structure.getCellSize());
        plate->setPosition(structure.getCellCenter(record->position));
        SpinItem* item = createItem(*record, fromRecords);
        item->setPosition(plate->size().center());
        plate->addChild(item);
        m_views.push_back({record, record->position, plate, item});
    }
}

SpinItem* StickyTileViews::createItem(const StickySlotTile& record, bool fromRecord) const {
    const int reel = record.position.reel;
    const SpinItem* landed = m_reels[reel]->getSpinItemByRow(record.position.row);
    // A drawn item gets a new height and multiplier. Copying the landed item keeps the multiplier
    // that the player has just seen, but is possible only if the reel shows this very tile there.
    if (fromRecord || !landed || landed->getTile() != record.tile)
        return m_context.items.createSpinItemFromSlotTile(record.tile, reel);
    return m_context.items.createSpinItemFromSimulationTile(landed->getSimulationTile(), reel);
}

void StickyTileViews::updateStickyTiles() {
    // Expired views go first, so that they join the item at their old cell and take no part in the
    // moves.
    removeExpiredStickyTileViews();
    moveStickyTileViews();
}

// An expired view rides off with the item under it.
void StickyTileViews::removeExpiredStickyTileViews() {
    const auto& held = m_context.spinner.getStickyTileProcessor().getStickyDataArray();
    std::erase_if(m_views, [&](const View& view) {
        if (std::ranges::count(held, view.record) > 0)
            return false;
        if (SpinItem* carrier = m_reels[view.position.reel]->getSpinItemByRow(view.position.row)) {
            // The position is converted while the plate is still in its old parent, so it stays
            // put on screen. The inverse scale cancels the carrier's own.
            view.plate->setPosition(carrier->toLocal(view.plate->worldPosition()));
            view.plate->setScale(1 / carrier->scaleX());
            carrier->addChild(view.plate);
        } else {
            view.plate->removeFromParent();
        }
        return true;
    });
}

void StickyTileViews::moveStickyTileViews() {
    const SlotGridStructure& structure = *m_context.structure;
    const Rect& bounds = structure.getBounds();
    const Vec2 halfCell = structure.getCellSize().center();
    // Views take as long as a fast stop of all reels: 5 reels at 0.1 seconds apart give 0.5.
    const double seconds = structure.getReelCount() * m_context.spinSettings.getDelayBetweenEachReelFastStopping();

    for (View& view : m_views) {
        const StickySlotTile& record = *view.record;
        // Stores the new cell and returns the old one, so getSpinItemAt() answers for the new cell
        // while the plate is still under way.
        const Vec2 from = structure.getCellCenter(std::exchange(view.position, record.position));
        const Vec2 to = structure.getCellCenter(record.position);
        // A bounced tile may end where it began and still has a path to show.
        if (from == to && !record.reelDisplacement.bounced && !record.rowDisplacement.bounced)
            continue;
        // Rows count downwards, so the vertical range runs from the top.
        view.plate->runAction(act::spawn(
            {createMoveAction(record.reelDisplacement, {bounds.minX() + halfCell.x, bounds.maxX() - halfCell.x}, from.x,
                              to.x, {1, 0}, seconds),
             createMoveAction(record.rowDisplacement, {bounds.maxY() - halfCell.y, bounds.minY() + halfCell.y}, from.y,
                              to.y, {0, 1}, seconds)}));
    }
}

// Of two on one cell, the later covers the earlier.
SpinItem* StickyTileViews::getSpinItemAt(TilePosition position) const {
    const auto found = std::find_if(m_views.rbegin(), m_views.rend(),
                                    [position](const View& view) { return view.position == position; });
    return found == m_views.rend() ? nullptr : found->item;
}

} // namespace zx
