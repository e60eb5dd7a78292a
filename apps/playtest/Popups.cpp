#include "Popups.h"

#include "Playthrough.h"
#include "core/common/ViewManager.h"
#include "core/popups/ModalLayer.h"
#include "engine/graph/Stage.h"
#include "engine/ui/Widget.h"

namespace playtest {
namespace {

using namespace engine;

constexpr double kReactionSeconds = 0.25;

// Flights of coins and the like are on the popup layer too, but are no layers, and block nothing.
Node* topmostObstacle() {
    if (stage().isPaused())
        return stage().overlay().children().empty() ? nullptr : &stage().overlay();
    Node* obstacle = nullptr;
    const Node* popupLayer = zx::ViewManager::getPopupLayer();
    forEachShown([&](Node& node) {
        const bool isPopup = popupLayer && node.parent() == popupLayer && dynamic_cast<Layer*>(&node);
        if (isPopup || dynamic_cast<zx::ModalLayer*>(&node))
            obstacle = &node;
    });
    return obstacle;
}

// Leaves out what covers the whole screen, which is there to block touches, and the level-up's offer, which is
// declined like any other.
void collectButtons(Node& node, std::vector<Widget*>& buttons) {
    if (node.name() == "RewardNode")
        return;
    auto* widget = dynamic_cast<Widget*>(&node);
    if (widget && widget->width() < stage().visibleSize().width && isOnScreen(*widget) &&
        widget->acceptsTouchAt(centerOf(*widget)))
        buttons.push_back(widget);
    for (Node* child : node.children())
        collectButtons(*child, buttons);
}

} // namespace

bool isAnythingInTheWay() {
    return topmostObstacle() != nullptr;
}

std::string describeWhatIsInTheWay() {
    const Node* obstacle = topmostObstacle();
    if (!obstacle)
        return "";
    const std::string name = obstacle->name().empty() ? "a layer with no name" : obstacle->name();
    const std::optional<std::string> text = textOf(*obstacle);
    return text ? fmt::format("{} that reads \"{}\"", name, *text) : name;
}

bool isBackKeyTakenFromTheScene() {
    // Only these are sure to keep the key from the scene.
    const auto* modal = dynamic_cast<zx::ModalLayer*>(topmostObstacle());
    return (modal && modal->isInteractive()) || stage().isPaused();
}

void answerWhateverIsInTheWay(Playthrough& play) {
    const WeakRef<Node> obstacle = topmostObstacle();
    const auto* modal = dynamic_cast<zx::ModalLayer*>(obstacle.get());
    const bool wasAnswering = modal && modal->isInteractive();
    if (isBackKeyTakenFromTheScene())
        play.pressBack();
    play.wait(kReactionSeconds);

    Node* const stillThere = obstacle.get();
    if (!stillThere || topmostObstacle() != stillThere || (modal && !(wasAnswering && modal->isInteractive())))
        return;
    std::vector<Widget*> buttons;
    collectButtons(*stillThere, buttons);
    play.hold(buttons.empty() ? *stillThere : *buttons[stage().stepCount() / 7 % buttons.size()], 0);
}

} // namespace playtest
