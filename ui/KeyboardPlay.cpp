/*
 * Lets the arrow keys, Return, Space, Escape and Tab play the board and press buttons. Update
 * first checks the pointer, which takes over from the keyboard when used, then reads one command,
 * checks again what is in reach, carries out the command and redraws the frames. mFocus holds the
 * chosen button; when it is empty, the keys act on the cell at mCursor, provided the board is in
 * reach. Pieces are moved through GameBlockOperation, with mLifted recording that the keyboard
 * picked one up, and buttons are pressed by a simulated click.
 */
#include "ui/KeyboardPlay.h"

#include <algorithm>

#include "board/GameBlockOperation.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "rules/BlockInfo.h"
#include "ui/EndlessGameUI/EndlessGameUI.h"
#include "ui/TutorialsUI/TutorialsUI.h"
#include "ui/UIManager.h"

namespace {

constexpr int kColumns = 5;
constexpr int kRows = 5;
constexpr int kOverlayOrder = 30;

// The object that a click at a canvas point would reach: the first one, from what is hit up through its
// parents, with a button on it.
engine::GameObject* ButtonObjectAt(engine::Vec2 world) {
    engine::Graphic* hit = engine::EventSystem::Instance().Raycast(world);
    for (engine::GameObject* object = hit ? hit->gameObject() : nullptr; object; object = object->parent())
        if (object->GetComponent<engine::Button>()) return object;
    return nullptr;
}

engine::Vec2 Flat(engine::Vec3 point) { return {point.x, point.y}; }

// Multiplies the object's own size by its accumulated scale: 100 wide at a scale of 0.5 gives 50.
engine::Vec2 WorldSize(const engine::GameObject& object) {
    const engine::Vec3 scale = object.lossyScale();
    return {object.size().x * scale.x, object.size().y * scale.y};
}

}  // namespace

// The two frames live on a canvas of their own with its own sorting order, so they are sorted
// apart from the screens they mark. Update does nothing until they exist.
void KeyboardPlay::Awake() {
    engine::GameObject* root = engine::GameObject::Find("UIRoot");
    engine::GameObject* overlay = engine::GameObject::Create("KeyboardCanvas", root);
    overlay->SetLayer("UI");
    overlay->SetSize({engine::Camera::kCanvasWidth, engine::Camera::kCanvasHeight});
    auto* canvas = overlay->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kOverlayOrder;
    canvas->overrideSorting = true;
    mCellFrame = std::make_unique<FocusFrame>(overlay, "KeyboardCursor", engine::Color::FromHex(0xFFD84A));
    mButtonFrame = std::make_unique<FocusFrame>(overlay, "KeyboardFocus", engine::Color::FromHex(0x7FF3FF));
}

// True only for a piece the keyboard lifted and that is still being moved, not for one dragged by
// the pointer or one in the middle of an animation.
bool KeyboardPlay::holding() const {
    const GameBlockOperation* drag = GameBlockOperation::HasInstance() ? GameBlockOperation::Instance() : nullptr;
    return mLifted && drag && drag->levelTileMove && !drag->IsAnimation;
}

// Gives at most one command a frame; when several keys go down together the earliest test wins, so
// Up with Return is just Up.
KeyboardPlay::Command KeyboardPlay::ReadCommand() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::Up)) return Command::Up;
    if (Input::GetKeyDown(KeyCode::Down)) return Command::Down;
    if (Input::GetKeyDown(KeyCode::Left)) return Command::Left;
    if (Input::GetKeyDown(KeyCode::Right)) return Command::Right;
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space)) return Command::Act;
    if (Input::GetKeyDown(KeyCode::Escape)) return Command::Cancel;
    if (Input::GetKeyDown(KeyCode::Tab)) return Command::Next;
    if (Input::GetKeyDown(KeyCode::BackTab)) return Command::Previous;
    return Command::None;
}

// Has to run on each frame, as it compares with the position stored by the previous call. The
// first call has nothing to compare with and so reports no movement, though a press still counts.
bool KeyboardPlay::PointerUsed() {
    const engine::Vec2 pointer = engine::Input::pointerPosition();
    const bool moved = mPointerSeen && (pointer.x != mPointerSeen->x || pointer.y != mPointerSeen->y);
    mPointerSeen = pointer;
    return moved || engine::Input::GetPointerDown();
}

// The piece is put back before mLifted is cleared, because holding() depends on that flag. mDrawn
// is reset with the frames; otherwise Draw could find its old values unchanged and leave the
// frames hidden when the keyboard is used again.
void KeyboardPlay::Hide() {
    if (holding()) GameBlockOperation::Instance()->PutBack();
    mLifted = false;
    mVisible = false;
    mFocus.Reset();
    mCellFrame->Hide();
    mButtonFrame->Hide();
    mDrawn = {};
}

std::vector<engine::Button*> KeyboardPlay::ButtonsInReach() const {
    std::vector<engine::Button*> all, reach;
    for (const auto& root : engine::Scene::Current().roots()) root->GetComponentsInChildren(all);
    for (engine::Button* button : all)
        if (InReach(button->gameObject())) reach.push_back(button);
    // Reading order: rows from the top, then from the left; a row is as tall as a small button.
    std::sort(reach.begin(), reach.end(), [](engine::Button* a, engine::Button* b) {
        const engine::Vec3 pa = a->gameObject()->position(), pb = b->gameObject()->position();
        if (std::abs(pa.y - pb.y) > 40) return pa.y > pb.y;
        return pa.x < pb.x;
    });
    return reach;
}

// Probes the centre cell: if the topmost graphic there belongs to a tile, the board is open to the
// keys. A dialog that covers the centre takes the hit instead, and the board counts as out of
// reach.
bool KeyboardPlay::BoardInReach() {
    if (!GameDrawManager::HasInstance()) return false;
    const LevelTile* centre = GameDrawManager::Instance()->GetCenterPos();
    if (!centre) return false;
    engine::Graphic* hit = engine::EventSystem::Instance().Raycast(Flat(centre->gameObject()->position()));
    return hit && hit->gameObject()->GetComponentInParent<LevelTile>();
}

// Besides being active and interactable, the button must be what a click at its own centre would
// reach. One covered by another screen at that point fails, as does a null object.
bool KeyboardPlay::InReach(engine::GameObject* button) {
    const engine::Button* component = button ? button->GetComponent<engine::Button>() : nullptr;
    return component && component->interactable && component->enabled() && button->activeInHierarchy() &&
           ButtonObjectAt(Flat(button->position())) == button;
}

void KeyboardPlay::Update() {
    if (!mCellFrame) return;
    if (PointerUsed()) {
        if (mVisible || mLifted) Hide();
        return;
    }
    const Command command = ReadCommand();
    // Nothing to follow until the first key: the frame loop stays as cheap as without a keyboard.
    if (command == Command::None && !mVisible) return;
    // The move can also end without a key, so the flag follows the drag's own state.
    if (mLifted && !GameBlockOperation::Instance()->levelTileMove) mLifted = false;
    const bool board = BoardInReach();
    // A button that was covered, disabled or hidden since the last frame loses the focus before a
    // command can press it.
    if (mFocus && !InReach(mFocus.get())) mFocus.Reset();
    // Aiming a prop is done on the board.
    if (EndlessGameUI::IsUsingProp() && board) mFocus.Reset();
    std::optional<std::vector<engine::Button*>> found;
    // Searches at most once per update and only when a branch needs the list, since the search
    // walks the whole scene and casts a ray for the buttons that pass the cheaper tests.
    auto buttons = [&]() -> const std::vector<engine::Button*>& {
        if (!found) found = ButtonsInReach();
        return *found;
    };
    // A screen in front of the board chooses its first button.
    if (!board && !mFocus && !buttons().empty()) mFocus.Reset(buttons().front()->gameObject());

    if (command != Command::None) {
        mVisible = true;
        // An empty focus stands for the board, so arrows and Act go to the cells only while no
        // button is chosen.
        const bool onBoard = board && !mFocus;
        switch (command) {
            case Command::Next: Step(1, buttons(), board); break;
            case Command::Previous: Step(-1, buttons(), board); break;
            case Command::Up:
            case Command::Down:
            case Command::Left:
            case Command::Right:
                // Among buttons the arrows step through the list without the board; from there
                // only Tab, BackTab or Escape lead back to it.
                if (onBoard) MoveCursor(command);
                else Step(command == Command::Up || command == Command::Left ? -1 : 1, buttons(), false);
                break;
            case Command::Act:
                if (onBoard) ActOnBoard();
                else if (mFocus) Press(mFocus->GetComponent<engine::Button>());
                break;
            case Command::Cancel:
                // Escape puts a held piece back, or leaves the HUD's buttons for the board; otherwise it is
                // the back key.
                if (holding()) {
                    GameBlockOperation::Instance()->PutBack();
                    mLifted = false;
                    // Marks the key as used, so that the same press does not also act as the back
                    // key.
                    engine::Input::UseKey(engine::KeyCode::Escape);
                } else if (board && mFocus) {
                    mFocus.Reset();
                    engine::Input::UseKey(engine::KeyCode::Escape);
                }
                break;
            case Command::None: break;
        }
    }
    // Drawn after the command, so the frames show its result in the same frame.
    Draw(board);
}

// Moves the focus one place round the ring, where a null entry stands for the board and matches an
// empty focus.
void KeyboardPlay::Step(int direction, const std::vector<engine::Button*>& buttons, bool board) {
    // The ring of choices: the board first (when in reach), then the buttons.
    std::vector<engine::GameObject*> ring;
    if (board) ring.push_back(nullptr);
    for (engine::Button* button : buttons) ring.push_back(button->gameObject());
    if (ring.empty()) return;
    const auto at = std::find(ring.begin(), ring.end(), mFocus.get());
    const int count = static_cast<int>(ring.size());
    // A focus missing from the ring enters at the first entry going forward and at the last going
    // back. With four entries, forward from 3 gives 4 % 4 = 0, and back from 0 gives (-1 + 4) % 4
    // = 3; adding count keeps the index from going negative.
    const int index = at == ring.end() ? (direction > 0 ? -1 : 0) : static_cast<int>(at - ring.begin());
    mFocus.Reset(ring[((index + direction) % count + count) % count]);
}

// The cursor is x + 5 * y: 7 is column 2 of row 1, and Down makes it 12. At an edge it stays put
// instead of wrapping, so Right from 4 remains 4. A held piece is aimed at the cell the cursor
// ends on.
void KeyboardPlay::MoveCursor(Command command) {
    int x = mCursor % kColumns, y = mCursor / kColumns;
    if (command == Command::Up) y = std::max(0, y - 1);
    if (command == Command::Down) y = std::min(kRows - 1, y + 1);
    if (command == Command::Left) x = std::max(0, x - 1);
    if (command == Command::Right) x = std::min(kColumns - 1, x + 1);
    mCursor = x + kColumns * y;
    if (holding()) GameBlockOperation::Instance()->AimAt(GameDrawManager::Instance()->GetLevelTileByIndex(mCursor));
}

// The same key lifts and drops: with a piece in hand it drops it at the aimed cell, otherwise it
// acts on the cell under the cursor.
void KeyboardPlay::ActOnBoard() {
    GameBlockOperation* drag = GameBlockOperation::Instance();
    if (holding()) {
        drag->Drop();
        mLifted = false;
        return;
    }
    // The tutorial's last page closes on any key of its own.
    if (UIManager::Instance()->IsTheUIShowing(TutorialsUI::NAME) && TutorialsUI::CurPutDownPoint() < 0 &&
        TutorialsUI::CurPutClickedPoint() < 0)
        return;
    LevelTile* cell = GameDrawManager::Instance()->GetLevelTileByIndex(mCursor);
    if (!cell) return;
    const BlockInfo* record = cell->info();
    // Only a common block is lifted, and only while no prop is being used; mLifted takes LiftAt's
    // answer, so a refused lift leaves the keyboard empty-handed. Other cells, and the target of a
    // prop, are handled as a click.
    if (!EndlessGameUI::IsUsingProp() && record && record->mType == BlcokType::Common) mLifted = drag->LiftAt(cell);
    else drag->OnPointClicked(cell);
}

// Uses the point that InReach tested, converted to screen coordinates for the event system, so the
// click lands on the button that was found reachable.
void KeyboardPlay::Press(engine::Button* button) {
    if (!button) return;
    // A press and release at the button's centre, as a click there would be.
    const engine::Vec2 screen = engine::Camera::WorldToScreenPoint(Flat(button->gameObject()->position()));
    engine::EventSystem& events = engine::EventSystem::Instance();
    events.PointerDown(screen);
    events.PointerUp(screen);
}

void KeyboardPlay::Draw(bool board) {
    // The rings move only when what they mark moved: a still frame stays still for the frame loop.
    Drawn now;
    // At most one of the two marks is set: a focused button forces the cursor to -1, which stands
    // for no cell.
    now.cursor = mVisible && board && !mFocus ? mCursor : -1;
    now.focus = mVisible ? mFocus.get() : nullptr;
    if (now.focus) now.at = now.focus->position();
    if (now.cursor == mDrawn.cursor && now.focus == mDrawn.focus && now.at == mDrawn.at) return;
    mDrawn = now;
    const GameDrawManager* cells = GameDrawManager::Instance();
    const LevelTile* cell = now.cursor >= 0 ? cells->GetLevelTileByIndex(now.cursor) : nullptr;
    // The neighbour gives the frame's size, and it must share the row so that the difference in x
    // is one column. Column 0 has no left neighbour and looks right: cursor 5 measures against 6,
    // and cursor 7 against 6 as well.
    const LevelTile* next = cells->GetLevelTileByIndex(now.cursor % kColumns == 0 ? now.cursor + 1 : now.cursor - 1);
    if (cell && next) {
        const float step = std::abs(cell->gameObject()->position().x - next->gameObject()->position().x);
        mCellFrame->Show(cell->gameObject()->position(), {step, step});
    } else {
        mCellFrame->Hide();
    }
    if (now.focus) mButtonFrame->Show(now.at, WorldSize(*now.focus));
    else mButtonFrame->Hide();
}
