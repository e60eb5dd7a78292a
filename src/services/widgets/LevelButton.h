#pragma once

#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
}

namespace zx {

// The picture of a slot machine, wherever one is shown: the layout of its design, dressed in the level's own picture,
// colours and animated parts. It is anchored at its centre, and takes no touches.
class LevelButton : public engine::Widget {
public:
    // With its animations playing.
    static LevelButton* create(int levelId);
    explicit LevelButton(int levelId);
    ~LevelButton() override;

    int getLevelId() const { return m_levelId; }
    // The size of the card itself, and where its foot stands in the button.
    engine::Size getMainContentSize() const;
    engine::Vec2 getBodyPostion() const { return m_body->position(); }
    bool isOnMainBody(engine::Vec2 worldPoint) const;

protected:
    // Adds the animated parts, which otherwise stand still. Call it once.
    void animateLevelButton(bool play);

    int designId() const { return m_designId; }
    engine::Node* layout() const { return m_layout; }
    engine::Node* body() const { return m_body; }

private:
    void createUI();
    void addPartsAndColoring();
    void dressMainBody(engine::Sprite& mainBody) const;
    // Null, with a fault told, when the name is no plain file name or no node's.
    template <class T>
    T* findPart(const std::string& name) const;
    // The parts' file comes with the level's download: of its faults, one line tells the first.
    void tellPartsFault(std::string_view fault) const;
    // These two call each other: a part plays, pauses, and plays again.
    void animatePart(const std::string& layoutPath, int delaySeconds);
    void animatePartSequence(const std::string& layoutPath, int delaySeconds);

    int m_levelId;
    int m_designId;
    engine::Node* m_layout;
    engine::Node* m_body;
    engine::Node* m_mainBody = nullptr;
    std::vector<std::string> m_sheets;
    mutable bool m_isPartsFaultTold = false;
};

} // namespace zx
