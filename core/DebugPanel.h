#pragma once
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Text.h"

namespace engine {
class ScrollRect;
}

// A diagnostic box drawn above every screen layer: a dim backdrop and a column of text lines,
// placed by its top-left corner on the reference canvas. It does not take pointer events, except a
// scrolling box's strip along its right edge, which a drag moves the column with: the game under
// the rest of the box keeps its touches.
class DebugPanel {
public:
    // Where the box goes: offsets of its top-left corner from the canvas's top-left corner, and its size.
    struct Layout {
        float left = 0, top = 0, width = 400, height = 300;
        int lines = 6;
        int fontSize = 28;
        int sortingOrder = 30000;
        // The column scrolls and holds as many lines as SetLineCount asks for; `lines` is how many show.
        bool scrolls = false;
    };

    // Builds the box as a child object of owner.
    DebugPanel(engine::GameObject* owner, const std::string& name, const Layout& layout);

    void SetLine(int index, const std::string& text, engine::Color color = engine::Color::White());
    // A scrolling column's number of lines, adding or removing lines at its end; a fixed one keeps its own.
    void SetLineCount(int count);
    void ClearLines();
    void SetVisible(bool visible);
    bool visible() const;
    int lineCount() const { return static_cast<int>(mLines.size()); }
    engine::GameObject* root() const { return mRoot.get(); }
    const std::string& line(int index) const;
    // The scroll view of a scrolling column, or none.
    engine::ScrollRect* scrollView() const;
    // The strip a drag scrolls a scrolling column with, or none.
    engine::GameObject* scrollStrip() const { return mStrip.get(); }

private:
    void AddLine();
    void LayOutColumn();

    std::string mName;
    Layout mLayout;
    float mLineHeight = 0;
    engine::Handle<engine::GameObject> mRoot;
    // Where the lines hang: the root, or the scrolled content.
    engine::Handle<engine::GameObject> mColumn;
    engine::Handle<engine::GameObject> mStrip;
    std::vector<engine::Handle<engine::Text>> mLines;
};
