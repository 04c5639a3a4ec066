#pragma once
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Text.h"

// A diagnostic box drawn above every screen layer: a dim backdrop and a column of text lines,
// placed by its top-left corner on the reference canvas. It does not take pointer events.
class DebugPanel {
public:
    // Where the box goes: offsets of its top-left corner from the canvas's top-left corner, and its size.
    struct Layout {
        float left = 0, top = 0, width = 400, height = 300;
        int lines = 6;
        int fontSize = 28;
        int sortingOrder = 30000;
    };

    // Builds the box as a child object of owner.
    DebugPanel(engine::GameObject* owner, const std::string& name, const Layout& layout);

    void SetLine(int index, const std::string& text, engine::Color color = engine::Color::White());
    void ClearLines();
    void SetVisible(bool visible);
    bool visible() const;
    int lineCount() const { return static_cast<int>(mLines.size()); }
    engine::GameObject* root() const { return mRoot.get(); }
    const std::string& line(int index) const;

private:
    engine::Handle<engine::GameObject> mRoot;
    std::vector<engine::Handle<engine::Text>> mLines;
};
