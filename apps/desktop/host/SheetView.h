#pragma once

#include "engine/graph/Layer.h"
#include "host/Sheet.h"

#include <optional>

namespace engine {
class LoadingBar;
}

namespace host {

// Shows a sheet, as the node "standin_sheet", until a choice is made. The stage is paused, so the host advances it.
class SheetView : public engine::Layer {
public:
    explicit SheetView(Sheet sheet);

    void advance(double seconds);
    // False when no choice goes by that answer.
    bool choose(std::string_view answer);
    // Null until one is made.
    const Sheet::Choice* choice() const { return m_chosen ? &m_sheet.choices[*m_chosen] : nullptr; }

private:
    void showPicture();
    void addButtons();

    Sheet m_sheet;
    engine::Node* m_card = nullptr;
    engine::LoadingBar* m_bar = nullptr;
    double m_elapsed = 0;
    std::optional<std::size_t> m_chosen;
};

} // namespace host
