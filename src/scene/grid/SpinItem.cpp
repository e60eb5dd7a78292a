/*
 * Builds the pictures of the symbols on a reel and draws them, blended with a smear as their
 * motion blur rises. Composed pictures, such as a symbol with an arrow or a gem with a number, are
 * rendered into a frame that is kept under a key for later items. The base constructor applies the
 * grid's scale; rubies and tap tiles then replace it to fit the cell's width.
 */
#include "scene/grid/SpinItem.h"

#include "core/common/CommonModuleUtils.h"
#include "core/common/TextUtils.h"
#include "engine/actions/Actions.h"
#include "engine/graph/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "slotengine/level/SlotTile.h"

namespace zx {

using namespace engine;

namespace {

// A level may bring its own picture for a shared kind of tile.
FrameRef ownFrameOr(const SlotTile& tile, std::string_view sharedFrame) {
    const FrameRef own = spriteFrames().find(fmt::format("{}_item.png", tile.id));
    return own ? own : loadFrame(sharedFrame);
}

// Paints a composed picture once, however many items show it.
template <class Paint>
FrameRef cachedFrame(const std::string& key, Paint paint) {
    FrameRef frame = spriteFrames().find(key);
    if (!frame) {
        frame = paint();
        spriteFrames().add(key, frame);
    }
    return frame;
}

FrameRef paintRuby(const SpinItemData& data, int experience) {
    constexpr double kTextMargin = 10;
    constexpr double kTextWidthShare = 0.72;
    auto* gem = create<Sprite>(ownFrameOr(*data.tile.tile, "Gem_big.png"));
    gem->setAnchor({});
    if (experience > 0) {
        auto* label = gem->add<Label>("fonts/gold_big.fnt", TextUtils::formatWithCommas(experience));
        label->setPosition(gem->size().center());
        CommonModuleUtils::autofitString(label, gem->size() * kTextWidthShare, kTextMargin);
    }
    return renderToFrame(gem, gem->size());
}

} // namespace

SpinItem::SpinItem(SpinItemData data, FrameRef picture) : Sprite(std::move(picture)), m_data(std::move(data)) {
    setScale(m_data.gridScale);
}

// A picture 150 wide in a cell of 120 gets scale 0.8; one without a width keeps its scale, which
// avoids a division by zero.
void SpinItem::fitToCellWidth() {
    if (width() > 0)
        setScale(m_data.cellSize.width / width());
}

void SpinItem::draw(Renderer& renderer, const DrawState& state) {
    const auto faded = [&state](double share) {
        return DrawState{state.transform, state.color * kWhite.withAlpha(toChannel(255 * share))};
    };
    // Without a smear the sharp picture is drawn in full, whatever the blur.
    if (m_motionBlur <= 0 || !m_smear)
        return Sprite::draw(renderer, state);
    // At a blur of 0.5 the sharp picture keeps 1 - 0.25 = 0.75 of its opacity under a smear at
    // 0.5; at 1 it is not drawn.
    if (m_motionBlur < 1)
        Sprite::draw(renderer, faded(1 - m_motionBlur * m_motionBlur));
    // Centred on the item's height: a smear 160 high on an item of 100 starts at -30.
    renderer.drawFrame(faded(m_motionBlur), *m_smear, {{0, (height() - m_smear->size.height) / 2}, m_smear->size});
}

StackedSpinItem::StackedSpinItem(SpinItemData data, FrameRef picture) : SpinItem(std::move(data), std::move(picture)) {
    // Puts the anchor in the middle of the bottom cell: 3 cells give 1/6 of the picture's height.
    setAnchor({0.5, 0.5 / getHeight()});
}

const std::map<ClassicNudgExtraFlag::Direction, std::string> ClassicNudgeSpinItem::m_nudgeDirectionToFrameName{
    {ClassicNudgExtraFlag::Direction::Both, "nudge_bidirectional_arrow.png"},
    {ClassicNudgExtraFlag::Direction::Up, "nudge_up_arrow.png"},
    {ClassicNudgExtraFlag::Direction::Down, "nudge_down_arrow.png"},
};

ClassicNudgeSpinItem::ClassicNudgeSpinItem(const SpinItemData& data, const std::string& pictureName)
    : SpinItem(data, cachedFrame("nfn_" + pictureName,
                                 [&] { return compose(pictureName, data.tile.tile->flags.classicNudge->direction); })) {
}

FrameRef ClassicNudgeSpinItem::compose(const std::string& pictureName, ClassicNudgExtraFlag::Direction direction) {
    // Throws for a direction that is not in the map.
    const std::string& arrowName = m_nudgeDirectionToFrameName.at(direction);
    const FrameRef ownArrow = spriteFrames().find(arrowName);

    auto* canvas = create<Node>();
    auto* symbol = canvas->add<Sprite>(pictureName);
    auto* arrow = canvas->add<Sprite>(ownArrow ? ownArrow : spriteFrames().find("default_" + arrowName));
    // Takes the larger of the two in each direction, so neither is cut off.
    const Size size{std::max(symbol->width(), arrow->width()), std::max(symbol->height(), arrow->height())};
    symbol->setPosition(size.center());
    arrow->setPosition(size.center());
    return renderToFrame(canvas, size);
}

RubySpinItem::RubySpinItem(const SpinItemData& data, int experience)
    : SpinItem(data, cachedFrame(fmt::format("rfn_{}", experience), [&] { return paintRuby(data, experience); })) {
    fitToCellWidth();
}

void RubySpinItem::runScaleAnimation() {
    constexpr double kSeconds = 0.3;
    constexpr double kShrink = 0.7;
    constexpr int kPulses = 4;
    stopAllActions();
    // Restores the full scale first: a call in mid-pulse would otherwise take the shrunken scale
    // as its base. From 0.8 it goes to 0.56 and back four times, in 2.4 seconds.
    fitToCellWidth();
    runAction(act::repeat(kPulses, act::sequence({act::scaleTo(kSeconds, scaleX() * kShrink, Easing::SineInOut),
                                                  act::scaleTo(kSeconds, scaleX(), Easing::SineInOut)})));
}

TapTileSpinItem::TapTileSpinItem(const SpinItemData& data)
    : SpinItem(data, ownFrameOr(*data.tile.tile, "Tap_Tile.png")) {
    fitToCellWidth();
}

} // namespace zx
