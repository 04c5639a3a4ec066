#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "ui/FocusFrame.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class LevelTile;

// Play without a pointer. The arrow keys move a cursor over the board's cells; Space or Enter lifts the
// block under it with its partner (or sets off a bomb, or chooses the cell of the prop being aimed), the
// arrows then carry the piece, Enter or Space drops it and Escape puts it back. Tab and Shift+Tab go from
// the board to the buttons in reach and back, and Enter or Space presses the chosen button as a click
// would. A screen in front of the board leaves only its own buttons in reach, and the first of them is
// chosen. The cursor and the ring show from the first key and hide when the mouse or a finger is used.
class KeyboardPlay : public engine::Component {
public:
    void Awake() override;
    void Update() override;

    // The cell under the cursor.
    int cursor() const { return mCursor; }
    // Whether the cursor or a button's ring is drawn.
    bool visible() const { return mVisible; }
    // The chosen button's object, or null while the board is chosen.
    engine::GameObject* focused() const { return mFocus.get(); }
    // Whether a piece lifted by a key is held.
    bool holding() const;

private:
    enum class Command { None, Up, Down, Left, Right, Act, Cancel, Next, Previous };
    static Command ReadCommand();
    bool PointerUsed();
    void Hide();
    // The buttons a click at their centre would press, in reading order.
    std::vector<engine::Button*> ButtonsInReach() const;
    static bool BoardInReach();
    // A click at the button's centre would press it.
    static bool InReach(engine::GameObject* button);
    void Step(int direction, const std::vector<engine::Button*>& buttons, bool board);
    void MoveCursor(Command command);
    void ActOnBoard();
    static void Press(engine::Button* button);
    void Draw(bool board);

    int mCursor = 12;
    bool mVisible = false;
    bool mLifted = false;
    engine::Handle<engine::GameObject> mFocus;
    std::optional<engine::Vec2> mPointerSeen;
    std::unique_ptr<FocusFrame> mCellFrame, mButtonFrame;
    // What the rings show: the cursor's cell (-1 for none), the chosen button and where it stood.
    struct Drawn {
        int cursor = -1;
        engine::GameObject* focus = nullptr;
        engine::Vec3 at{};
    } mDrawn;
};
