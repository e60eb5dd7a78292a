/*
 * Assembles a level's button from its design's layout, then applies the pictures, colours and
 * animated parts that the level's configuration names. The constructor loads and dresses the
 * layout; create then calls animateLevelButton, which loops the layout's own timeline and hangs
 * the animated parts in their holders. From there animatePart and animatePartSequence call each
 * other in turn to repeat each part. A part that cannot be found is passed over, and the rest of
 * the button is still built.
 */
#include "services/widgets/LevelButton.h"

#include "core/common/Unpacker.h"
#include "engine/animation/Layout.h"
#include "engine/animation/Timeline.h"
#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/graph/Sprite.h"
#include "services/catalogue/LevelConfigHandler.h"
#include "services/catalogue/LevelFiles.h"

#include <utility>

namespace zx {
namespace {

// A main body with any other tag keeps the picture that its layout gives it.
constexpr int kTakesLevelPicture = 1111;

// Gives an empty node when the layout cannot be loaded, so that the caller gets no null.
engine::Node* loadDesign(int designId) {
    engine::Node* layout = engine::loadLayout(LevelFiles::buttonLayout(designId));
    return layout ? layout : engine::create<engine::Node>();
}

int toInt(const std::string& text) {
    return engine::Value(text).asInt();
}

// Needs three channels and ignores further ones. The cast keeps the low eight bits, so 300 becomes
// 44.
std::optional<engine::Color> toColor(const std::vector<std::string>& channels) {
    if (channels.size() < 3)
        return std::nullopt;
    const auto channel = [&](std::size_t index) { return static_cast<std::uint8_t>(toInt(channels[index])); };
    return engine::Color{channel(0), channel(1), channel(2)};
}

} // namespace

LevelButton* LevelButton::create(int levelId) {
    auto* button = engine::create<LevelButton>(levelId);
    button->animateLevelButton(true);
    return button;
}

// m_layout reads m_designId and m_body reads m_layout, so the class has to declare them in that
// order.
LevelButton::LevelButton(int levelId)
    : m_levelId(levelId),
      m_designId(LevelConfigHandler::getLevelDesignId(levelId)),
      m_layout(loadDesign(m_designId)),
      m_body(m_layout->require("Sprite_1")) {
    createUI();
}

void LevelButton::createUI() {
    setAnchor(engine::kCenter);
    setSize(m_layout->size());
    addChild(m_layout);
    addPartsAndColoring();
}

LevelButton::~LevelButton() {
    // Gives back the sheets that animateLevelButton added, including one whose layout then failed
    // to load.
    for (const std::string& sheet : m_sheets)
        engine::spriteFrames().removeSheet(sheet);
}

engine::Size LevelButton::getMainContentSize() const {
    // Leaves out the button's own scale, so that a caller can work out that scale from the result.
    return m_mainBody->size() * m_body->scaleX();
}

bool LevelButton::isOnMainBody(engine::Vec2 worldPoint) const {
    // The bounding box is in the parent's coordinates, so the point is converted into those first.
    return m_mainBody->boundingBox().contains(m_mainBody->parent()->toLocal(worldPoint));
}

template <class T>
T* LevelButton::findPart(const std::string& name) const {
    // The callers also build file paths from the name, so one that is not a plain file name is
    // refused before the search.
    const bool isSafe = isPlainFileName(name) && name.find("..") == std::string::npos;
    T* part = isSafe ? m_layout->find<T>(name) : nullptr;
    if (!part)
        tellPartsFault(fmt::format("the button has no part \"{}\"", engine::log::excerpt(name)));
    return part;
}

void LevelButton::tellPartsFault(std::string_view fault) const {
    // Only the first fault of each button is logged; the flag is set as it is read.
    if (!std::exchange(m_isPartsFaultTold, true))
        engine::log::error("{}: {}", LevelConfigHandler::getLevelButtonInfoPartPath(m_levelId), fault);
}

void LevelButton::addPartsAndColoring() {
    auto* mainBody = m_body->require<engine::Sprite>("Level_Button/Main_Body_Color/LB_Main_Body");
    m_mainBody = mainBody;
    // A level that is only announced has no picture, and keeps the layout's.
    if (mainBody->tag() == kTakesLevelPicture && LevelConfigHandler::hasButtonGraphics(m_levelId))
        dressMainBody(*mainBody);

    const std::string folder = LevelConfigHandler::getLevelButtonPartsDirectoryPath(m_levelId);
    for (const std::string& name : LevelConfigHandler::getLevelBodyParts(m_levelId)) {
        if (auto* part = findPart<engine::Sprite>(name))
            part->setImage(folder + name + ".png");
    }

    for (const auto& [name, channels] : LevelConfigHandler::getLevelBodyPartsColor(m_levelId)) {
        const std::optional<engine::Color> color = toColor(channels);
        if (!color)
            tellPartsFault(fmt::format("the colour of \"{}\" needs three numbers", engine::log::excerpt(name)));
        else if (auto* part = findPart<engine::Node>(name))
            part->setColor(*color);
    }
}

void LevelButton::dressMainBody(engine::Sprite& mainBody) const {
    // A downloaded picture that is damaged gives way to the shipped one; with neither, the layout's stays.
    const std::string picture = LevelConfigHandler::getLevelButtonImagePath(m_levelId);
    const std::string shipped = LevelConfigHandler::getShippedButtonImagePath(m_levelId);
    engine::FrameRef frame = engine::loadFrame(picture);
    // The comparison spares a second try at the same file.
    if (!frame && picture != shipped && engine::files().exists(shipped))
        frame = engine::loadFrame(shipped);
    if (frame)
        mainBody.setFrame(std::move(frame));
}

void LevelButton::animateLevelButton(bool play) {
    if (play)
        engine::runTimeline(this, LevelFiles::buttonLayout(m_designId))->playAll(engine::Playback::Loop);

    const std::string folder = LevelConfigHandler::getLevelButtonPartsDirectoryPath(m_levelId);
    for (LevelPartsModel::AnimatedPart& entry : LevelConfigHandler::getAnimatedLevelBodyParts(m_levelId)) {
        auto* holder = findPart<engine::Node>(entry["name"]);
        if (!holder)
            continue;
        // Takes away the holder's own picture, which would otherwise show together with the
        // animated part.
        if (auto* still = dynamic_cast<engine::Sprite*>(holder))
            still->setFrame(nullptr);

        const std::string stem = folder + entry["name"];
        // Added before the layout is loaded, so that its frames are there for it. For a part named
        // "Eye" the files are EyeAnimation.plist and Eye.csb.
        engine::spriteFrames().addSheet(m_sheets.emplace_back(stem + "Animation.plist"));
        engine::Node* part = engine::loadLayout(stem + ".csb");
        if (!part)
            continue;
        part->setAnchor(engine::kCenter);
        holder->addChild(part);
        if (play)
            animatePart(stem + ".csb", toInt(entry["delay"]));
    }
}

void LevelButton::animatePart(const std::string& layoutPath, int delaySeconds) {
    const engine::Ref<engine::Timeline> timeline = engine::runTimeline(this, layoutPath);
    // Set before playing starts, so that the last frame cannot be missed. The callback holds its
    // own copies of the path and the delay, since it runs after the caller's strings are gone.
    timeline->setLastFrameCallback([this, layoutPath, delaySeconds] { animatePartSequence(layoutPath, delaySeconds); });
    timeline->playAll();
}

// The pause falls between two runs: with a delay of 3 the part plays at once, rests 3 seconds and
// plays again.
void LevelButton::animatePartSequence(const std::string& layoutPath, int delaySeconds) {
    timers().after(delaySeconds, [this, layoutPath, delaySeconds] { animatePart(layoutPath, delaySeconds); });
}

} // namespace zx
