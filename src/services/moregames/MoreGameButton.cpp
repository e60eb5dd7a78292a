#include "services/moregames/MoreGameButton.h"

#include "core/common/Ui.h"
#include "core/localization/LocalizationHandler.h"
#include "engine/files/FileSystem.h"
#include "engine/graph/Sprite.h"
#include "services/moregames/MoreGamesHandler.h"

namespace zx {

using namespace engine;

MoreGameButton* MoreGameButton::create(int index, const std::string& imagePath) {
    if (imagePath.empty() || !files().exists(imagePath))
        return nullptr;
    auto* button = engine::create<MoreGameButton>(index, imagePath);
    return button->frame() ? button : nullptr;
}

MoreGameButton::MoreGameButton(int index, const std::string& imagePath)
    : Image(imagePath), m_packageName(MoreGamesHandler::getPackageNameForIndex(index)) {
    setName("moreGame" + std::to_string(index));
    Node* layout = ui::addScreenLayout(this, "MoreGameButton.csb");
    layout->setSize(size());
    layout->require<Sprite>("levelButton")->setFrame(frame());
    ui::setText(layout, "InstallButton/InstallText", localized("MORE_GAMES_INSTALL_TEXT"));

    const bool isInstalled = MoreGamesHandler::isGameInstalled(index);
    ui::onClick(layout, "PlayButton", [this] { playButtonPressed(); })->setVisible(isInstalled);
    ui::onClick(layout, "InstallButton", [this] { installButtonPressed(); })->setVisible(!isInstalled);
}

void MoreGameButton::installButtonPressed() const {
    MoreGamesHandler::performInstallAction(MoreGamesHandler::getIndexOf(m_packageName));
}

void MoreGameButton::playButtonPressed() const {
    MoreGamesHandler::performPlayAction(MoreGamesHandler::getIndexOf(m_packageName));
}

} // namespace zx
