#pragma once

#include "engine/ui/Image.h"

namespace engine {

// Shows a share of its picture, from the left.
class LoadingBar : public Image {
public:
    double percent() const { return m_percent; }
    // Kept within 0 to 100.
    void setPercent(double percent);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    double m_percent = 100;
};

} // namespace engine
