/*
 * Builds the pages of the pay table from layouts and the contents of PayTableData. The arrow
 * buttons pick a page number, and showPage builds that page if need be and hides the others, which
 * stay in the tree for later. Each page has a list that its own builder fills; only then is the
 * list laid out and tied to the slider. Symbol cards and win lines are broken into rows to fit the
 * list, while the examples share one row that is shrunk to fit its box.
 */
#include "scene/paytable/PayTable.h"

#include "core/common/Ui.h"
#include "core/localization/LocalizationHandler.h"
#include "engine/animation/Layout.h"
#include "engine/graph/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace zx {

using namespace engine;

namespace {

// Indexed by page number less one, so the order must match the pages in createPayTablePage.
constexpr std::array<std::string_view, 3> kListNames{"tiles_list", "win_lines_list", "how_to_play_list"};
constexpr std::string_view kCaptionFont = "fonts/impact.ttf";

// One widget out of a layout of its own.
Node* loadCell(std::string_view file, std::string_view name) {
    // A layout that cannot be loaded gives an empty node instead of null.
    Node* layout = loadLayout(file);
    return layout ? layout->require(name) : create<Node>();
}

// Sets nodes side by side, `gap` apart, in a node that is just large enough for them.
Node* makeRow(std::span<Node* const> nodes, double gap) {
    auto* row = create<Node>();
    // Starting at minus the gap puts the first node at 0. With a gap of 12 and three nodes 100
    // wide, they land at 0, 112 and 224, and the row is 324 wide. Without nodes the width stays at
    // minus the gap, which createPageTwo allows for.
    Size size{-gap, 0};
    for (Node* node : nodes) {
        node->pinTo({});
        node->setAnchor({});
        node->setPosition({size.width + gap, 0});
        row->addChild(node);
        size = {node->boundingBox().maxX(), std::max(size.height, node->boundingBox().maxY())};
    }
    row->setSize(size);
    return row;
}

// Fills the list with as many of the nodes, which are alike in width, to a row as fit.
void flowInto(ListView& list, std::span<Node* const> nodes, double gap) {
    while (!nodes.empty()) {
        // A row of n nodes has only n - 1 gaps, so one gap is added to the list's width before
        // dividing. A list 500 wide with nodes of 160 and a gap of 12 gives 512 / 172, so 2 to a
        // row.
        const auto fitting = static_cast<std::size_t>((list.width() + gap) / (nodes.front()->width() + gap));
        // At least one node is taken even if it is wider than the list, or the loop would never
        // end; at most those that are left.
        const std::size_t count = std::clamp<std::size_t>(fitting, 1, nodes.size());
        list.addChild(makeRow(nodes.first(count), gap));
        nodes = nodes.subspan(count);
    }
}

Node* createSymbolCard(const PayTableData::Symbol& symbol) {
    Node* card = loadCell(PayTableData::kSymbolCardLayout, "tile_info_bg_0");
    // Item key 7 looks for "7_item.png" among the loaded frames. A symbol without a picture of its
    // own gets a shared one, chosen by whether it is a tap tile.
    const FrameRef own = spriteFrames().find(fmt::format("{}_item.png", symbol.itemKey));
    auto* picture = card->add<Sprite>(own ? own : loadFrame(symbol.isTapTile ? "Tap_Tile.png" : "Gem_big.png"));
    picture->setPosition(card->size().at({0.16, 0.5}));
    // The picture's height becomes 0.8 of the card's height or 0.28 of its width, whichever is
    // less. On a card of 400 by 100, a picture 160 high is scaled to 80, by 0.5. The lower bound
    // of 1 avoids dividing by zero when the picture has no height.
    picture->setScale(std::min(0.8 * card->height(), 0.28 * card->width()) / std::max(picture->height(), 1.0));

    // Counts and values go to two separate labels, one line of text for each entry, so both
    // strings must get their line breaks together for "3x" to stand beside its own value.
    std::string counts;
    std::string values;
    for (const PayTableData::Line& line : symbol.lines) {
        counts += (counts.empty() ? "" : "\n") + line.count;
        values += (values.empty() ? "" : "\n") + line.value;
    }
    ui::setText(card, "tile_name", symbol.name);
    ui::setText(card, "tile_property", symbol.lines.empty() ? "" : symbol.title);
    ui::setText(card, "tile_multiplier", counts);
    ui::setText(card, "tile_property_detail", values);

    // With no figures beside it, the description has the whole card.
    auto* description = card->require<Text>("tile_description_bottom");
    if (symbol.lines.empty())
        description->setBox({card->width() * 0.64, description->height()});
    ui::setText(card, "tile_description_bottom", symbol.description);
    return card;
}

// A small picture of the reels with one line lit, under a caption.
Node* createWinLineBlock(const Winline& line, const RowCounts& rowCounts, std::string_view litPicture,
                         std::string_view caption) {
    constexpr double kGap = 5;
    constexpr double kCaptionSize = 35;
    const FrameRef unlit = loadFrame("Common-Paytable-Line-White.png");
    // The step from one cell to the next. If the frame is missing it is zero, and the grid shrinks
    // to nothing.
    const Size pitch = unlit ? Size{unlit->size.width + kGap, unlit->size.height + kGap} : Size{};
    // The maximum of an empty range is undefined, hence the test.
    const int tallest = rowCounts.empty() ? 0 : std::ranges::max(rowCounts);
    const Vec2 grid = pitch.at({static_cast<double>(rowCounts.size()), static_cast<double>(tallest)});

    auto* block = create<Node>();
    block->setSize({grid.x, grid.y + kCaptionSize * 1.3});
    for (int reel = 0; reel < std::ssize(rowCounts); ++reel)
        for (int row = 0; row < rowCounts[reel]; ++row) {
            // A line shorter than the reels leaves the remaining ones unlit, and so does a row of
            // -1, which matches no cell.
            const bool isLit = reel < std::ssize(line) && line[reel] == row;
            auto* cell = block->add<Sprite>(isLit ? loadFrame(litPicture) : unlit);
            // Row 0 is at the top, and shorter reels are centred against the tallest. With a
            // tallest of 4, a reel of 3 rows has its cells at 3, 2 and 1 steps up, around the
            // middle at 2.
            cell->setPosition(pitch.at({reel + 0.5, (tallest + rowCounts[reel]) / 2.0 - row - 0.5}));
        }
    block->add<Text>(kCaptionFont, kCaptionSize, caption)->setPosition({grid.x / 2, grid.y + kCaptionSize * 0.6});
    return block;
}

// The slider shows only when there is something to scroll.
void linkSlider(ListView& list, Slider& slider) {
    // Reads the inner height, so the list must be filled and refreshed beforehand. The callbacks
    // keep references to both widgets, which belong to the same page; neither may be removed on
    // its own.
    slider.setVisible(list.innerSize().height > list.height());
    list.setScrollCallback([&](ScrollView::ScrollEvent) { slider.setPercent(static_cast<int>(list.percent())); });
    slider.setChangeCallback([&](int percent) { list.jumpToPercent(percent); });
}

} // namespace

PayTable* PayTable::create(const std::string& levelPath, float rewardMultiplier) {
    auto data = PayTableData::load(levelPath, rewardMultiplier);
    return data ? engine::create<PayTable>(std::move(*data)) : nullptr;
}

PayTable::PayTable(PayTableData data)
    : ModalLayer("PayTableBasic.csb", {.sound = "fx-popup", .answersWhileAppearing = true}), m_data(std::move(data)) {
    onCloseButton("close_button", [this] { close(); });
    onButton("left_scroll_button", [this] { leftButtonClicked(); });
    onButton("right_scroll_button", [this] { rightButtonClicked(); });
    showPage(1);
}

void PayTable::leftButtonClicked() {
    // The pages do not wrap round: the left button on page 1 shows page 1 again, and the right
    // button likewise stays on the last page.
    showPage(std::max(m_currentPage - 1, 1));
}

void PayTable::rightButtonClicked() {
    showPage(std::min(m_currentPage + 1, kPageCount));
}

void PayTable::showPage(int page) {
    m_currentPage = page;
    ui::setText(this, "header_label", localized(fmt::format("paytable_header_text_page{}", page)));
    ui::setText(this, "page_info_label", localized(fmt::format("paytable_header_text_pageNo{}", page)));
    // A reference to the page's slot, so that a newly built page is stored for the next visit. If
    // the layout fails to load, the slot stays null, the other pages are hidden all the same, and
    // the next visit tries again.
    Node*& shown = m_pages.at(page - 1);
    if (!shown)
        shown = createPayTablePage(page);
    for (Node* node : m_pages)
        if (node)
            node->setVisible(node == shown);
}

Node* PayTable::createPayTablePage(int page) {
    Node* node = loadLayout(fmt::format("PayTablePage{}.csb", page));
    if (!node)
        return nullptr;
    require("current_page_node")->addChild(node);
    ListView& list = *node->require<ListView>(kListNames.at(page - 1));
    if (page == 1)
        createPageOne(*node, list);
    else if (page == 2)
        createPageTwo(*node, list);
    else
        createPageThree(list);
    list.refresh();
    list.showWholeRows();
    linkSlider(list, *node->require<Slider>("page_slider"));
    return node;
}

void PayTable::createPageOne(Node& page, ListView& list) const {
    ui::setText(&page, "page_header_text", localized("paytable_header_detail_text_page1"));
    std::vector<Node*> cards;
    cards.reserve(m_data.symbols.size());
    for (const PayTableData::Symbol& symbol : m_data.symbols)
        cards.push_back(createSymbolCard(symbol));
    flowInto(list, cards, 12);
}

void PayTable::createPageTwo(Node& page, ListView& list) const {
    std::vector<Node*> blocks;
    blocks.reserve(m_data.winlines.size());
    // The caption is taken from the number of blocks before the new one is added, so the lines are
    // numbered from 1.
    for (const Winline& line : m_data.winlines)
        blocks.push_back(createWinLineBlock(line, m_data.rowCounts, "Common-Paytable-Line-Orange.png",
                                            std::to_string(blocks.size() + 1)));
    flowInto(list, blocks, 28);

    ui::setText(&page, "rules_description", m_data.rules);
    // The examples are drawn on an even grid, each reel as tall as the level's first. A level with
    // rows of 3, 4 and 5 gets 3 throughout.
    const RowCounts exampleRows(PayTableData::kExampleColumns, m_data.rowCounts.empty() ? 0 : m_data.rowCounts.front());
    std::vector<Node*> examples;
    for (const Winline& line : m_data.winningExamples)
        examples.push_back(createWinLineBlock(line, exampleRows, "Common-Paytable-Line-Green.png", "YES"));
    for (const Winline& line : m_data.losingExamples)
        examples.push_back(createWinLineBlock(line, exampleRows, "Common-Paytable-Line-Red.png", "NO"));

    Node* room = page.require("rules_description_bg/examples");
    Node* row = makeRow(examples, 50);
    row->setAnchor(kCenter);
    row->setPosition(room->size().center());
    // Shrinks the row to fit but never enlarges it: 900 by 200 in a room of 600 by 150 is scaled
    // by 2/3. Without examples the row's width is -50 and its height 0, which the absolute value
    // and the lower bound of 1 take care of.
    row->setScale(
        std::min({1.0, room->width() / std::abs(row->width()), room->height() / std::max(row->height(), 1.0)}));
    room->addChild(row);
}

void PayTable::createPageThree(ListView& list) const {
    for (const std::string& bullet : m_data.howToPlay) {
        Node* cell = loadCell(PayTableData::kBulletCellLayout, "bullet_Cell");
        ui::setText(cell, "bullet_point", bullet);
        list.addChild(cell);
    }
}

} // namespace zx
