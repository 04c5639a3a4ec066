// Keys and a gamepad's buttons pushed into the real window: SDL's events go through the back end's
// translation to the game, the cursor is drawn where it stands and leaves when the mouse moves.
#include <cstdlib>

#include "board/GameBlockOperation.h"
#include "board/GameDrawManager.h"
#include "rules/GameLogic.h"
#include "tests/support/WindowFixture.h"
#include "ui/KeyboardPlay.h"

namespace {

class KeyboardWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        StartGame(60);
    }

    // A key pressed and released a few frames later, through SDL's own queue.
    void Press(SDL_Scancode code, Uint16 mod = KMOD_NONE) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.scancode = code;
            e.key.keysym.mod = mod;
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            SDL_PushEvent(&e);
            Frames(3);
        }
    }
    static KeyboardPlay* keys() { return engine::GameObject::Find("Main")->GetComponent<KeyboardPlay>(); }
};

TEST_F(KeyboardWindowTest, ArrowsAndSpaceCarryABlockAndTheCursorShowsUntilTheMouseMoves) {
    Deal({{12, 1}, {6, 3}, {24, 4}});
    EXPECT_FALSE(keys()->visible()) << "no cursor before the first key";
    Press(SDL_SCANCODE_UP);
    Press(SDL_SCANCODE_LEFT);
    ASSERT_EQ(keys()->cursor(), 6);
    Press(SDL_SCANCODE_RIGHT);
    Press(SDL_SCANCODE_DOWN);
    ASSERT_EQ(keys()->cursor(), 12);
    Frames(5);
    const Picture frame = Render();
    if (const char* shot = std::getenv("ORVANE_KEYBOARD_SHOT")) mBackend->SaveScreenshot(shot);
    // The ring's bright band just inside the cell's edge, on each side.
    const float half = CellPitch() / 2;
    const engine::Vec2 centre = CellCenter(12);
    for (engine::Vec2 edge : {engine::Vec2{centre.x, centre.y + half - 2}, {centre.x - half + 2, centre.y}})
        EXPECT_LE(sdltest::Distance(Around(frame, edge, 1), Rgb{0xFF, 0xD8, 0x4A}), 40) << "the cursor's ring at the cell's edge";

    // Space lifts the level-1 block, two Rights carry it, Enter drops it on cell 14.
    Press(SDL_SCANCODE_SPACE);
    EXPECT_TRUE(keys()->holding());
    Press(SDL_SCANCODE_RIGHT);
    Press(SDL_SCANCODE_RIGHT);
    Press(SDL_SCANCODE_RETURN);
    ASSERT_TRUE(RunUntilPlayerTurn());
    ASSERT_NE(GameDrawManager::Instance()->mapList[14]->info(), nullptr);
    EXPECT_EQ(GameDrawManager::Instance()->mapList[14]->info()->mLevel, 1);

    // The mouse moving over the window takes the cursor away.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 100;
    SDL_PushEvent(&motion);
    Frames(3);
    EXPECT_FALSE(keys()->visible());
}

TEST_F(KeyboardWindowTest, TabChoosesAButtonWithARingAndEnterPressesIt) {
    // Tab goes from the board to the HUD's buttons; the settings button is pressed with Enter.
    engine::GameObject* setting = UIManager::Instance()->View("EndlessGameUI")->FindChild("TopRight/Setting");
    for (int i = 0; i < 10 && keys()->focused() != setting; ++i) Press(SDL_SCANCODE_TAB);
    ASSERT_EQ(keys()->focused(), setting);
    Press(SDL_SCANCODE_RETURN);
    Frames(60);
    ASSERT_TRUE(UIManager::Instance()->IsTheUIShowing("GameSettingUI"));
    // The dialog covers the board: its first button is chosen, and Tab stays among its buttons.
    engine::GameObject* first = keys()->focused();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->Path().find("GameSettingUI"), std::string::npos) << first->Path();
    Press(SDL_SCANCODE_TAB);
    Frames(5);
    engine::GameObject* chosen = keys()->focused();
    ASSERT_NE(chosen, nullptr);
    EXPECT_NE(chosen, first);
    EXPECT_NE(chosen->Path().find("GameSettingUI"), std::string::npos) << chosen->Path();
    const Picture frame = Render();
    if (const char* shot = std::getenv("ORVANE_FOCUS_SHOT")) mBackend->SaveScreenshot(shot);
    const engine::Vec3 at = chosen->position();
    const engine::Vec3 scale = chosen->lossyScale();
    const engine::Vec2 top{at.x, at.y + chosen->size().y * scale.y / 2 - 2};
    EXPECT_LE(sdltest::Distance(Around(frame, top, 1), Rgb{0x7F, 0xF3, 0xFF}), 40) << "the ring at the top of " << chosen->Path();
    // Shift+Tab goes back.
    Press(SDL_SCANCODE_TAB, KMOD_LSHIFT);
    EXPECT_EQ(keys()->focused(), first);
}

// A gamepad plugged in while the game runs (SDL's virtual device, seen as any other controller), pressed,
// unplugged and plugged in again.
TEST_F(KeyboardWindowTest, AGamepadPluggedInLiftsCarriesAndPutsBack) {
    Deal({{12, 2}, {0, 3}, {24, 4}});
    // A display without a window manager may leave the window unfocused, and SDL keeps a controller's
    // buttons from a window in the background.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_VirtualJoystickDesc pad{};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    pad.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    pad.name = "test pad";
    const int device = SDL_JoystickAttachVirtualEx(&pad);
    ASSERT_GE(device, 0) << SDL_GetError();
    Frames(3);
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(id);
    ASSERT_NE(stick, nullptr) << "the game opened the controller it was told of";
    ASSERT_NE(SDL_GameControllerFromInstanceID(id), nullptr) << "as a game controller";
    const auto press = [&](SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(id), button, SDL_PRESSED);
        Frames(3);
        SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(id), button, SDL_RELEASED);
        Frames(3);
    };
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(keys()->holding()) << "A lifts the block under the cursor";
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(keys()->cursor(), 17);
    press(SDL_CONTROLLER_BUTTON_B);
    ASSERT_TRUE(RunUntilPlayerTurn());
    EXPECT_FALSE(keys()->holding());
    ASSERT_NE(GameDrawManager::Instance()->mapList[12]->info(), nullptr) << "B put the block back on its cell";
    EXPECT_EQ(GameDrawManager::Instance()->mapList[17]->info(), nullptr);
    EXPECT_FALSE(UIManager::Instance()->IsTheUIShowing("HintMessageBoxUI")) << "B put the piece back without asking to quit";

    // Unplugged, the game lets it go; plugged in again, it plays on.
    SDL_JoystickDetachVirtual(device);
    Frames(3);
    EXPECT_EQ(SDL_JoystickFromInstanceID(id), nullptr) << "the game closed the unplugged controller";
    const int again = SDL_JoystickAttachVirtualEx(&pad);
    ASSERT_GE(again, 0) << SDL_GetError();
    Frames(3);
    const SDL_JoystickID second = SDL_JoystickGetDeviceInstanceID(again);
    ASSERT_NE(SDL_JoystickFromInstanceID(second), nullptr);
    SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(second), SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_PRESSED);
    Frames(3);
    SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(second), SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_RELEASED);
    Frames(3);
    EXPECT_EQ(keys()->cursor(), 12) << "the controller plugged in again moves the cursor";
    SDL_JoystickDetachVirtual(again);
    Frames(2);
}

}  // namespace
