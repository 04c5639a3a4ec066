// SDL events into the engine's input events; needs no display.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/sdl/EventTranslator.h"

namespace {

using engine::EventTranslator;
using engine::InputEvent;
using engine::KeyCode;
using Type = InputEvent::Type;

// Feeds hand-made SDL events to an EventTranslator and checks the engine events that come out,
// with positions in pixels of this window size. Small builders fill in SDL events, and tables pair
// them with the expected output. The translator remembers things between calls, such as which
// fingers are down, whether the game is paused and which key a press became, so the events of one
// sequence must go through one translator in order. Fullscreen and redraw requests do not appear
// among the output events; they wait in the translator until they are taken.
const engine::Vec2 kWindow{540, 960};

// SDL_Event is a union, so the type decides which member may be filled: motion for moves, button
// for presses and releases. The button argument has no effect on a move. Passing SDL_TOUCH_MOUSEID
// as which marks the event as one SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

// SDL gives finger positions as fractions of the window, not pixels. In a 540 x 960 window, (0.5,
// 0.25) has to come out as (270, 240).
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The modifiers travel with each key event, so a press and its release can carry different ones. A
// nonzero repeat marks a press that SDL generated while the key was held.
SDL_Event Key(Uint32 type, SDL_Scancode code, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

// The two data values matter for a size change, where they are the new width and height; the other
// window events here leave them at zero.
SDL_Event Window(Uint8 what, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

// The translator comes in by reference so that its memory lasts from one call to the next, while
// the returned list holds the output of this call alone.
std::vector<InputEvent> Translate(EventTranslator& translator, std::initializer_list<SDL_Event> events) {
    std::vector<InputEvent> out;
    for (const SDL_Event& e : events) translator.Translate(e, kWindow, out);
    return out;
}

// One expected pointer event, in window pixels. The pointer defaults to 0, which is also the id
// the mouse must get.
struct Expected {
    Type type;
    float x = 0, y = 0;
    int pointer = 0;
};

// A sequence of SDL events and the complete output it must give; an empty expected list means that
// all of its events are dropped.
struct PointerCase {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<Expected> expected;
};

TEST(EventTranslatorTest, MouseAndFingersBecomeOnePointer) {
    const std::vector<PointerCase> cases = {
        {"left button press, drag and release",
         {Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), Mouse(SDL_MOUSEMOTION, 15, 25), Mouse(SDL_MOUSEBUTTONUP, 30, 40)},
         {{Type::PointerDown, 10, 20}, {Type::PointerMove, 15, 25}, {Type::PointerUp, 30, 40}}},
        {"other buttons are not the pointer",
         {Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT), Mouse(SDL_MOUSEBUTTONUP, 10, 20, SDL_BUTTON_MIDDLE)},
         {}},
        {"the mouse copies SDL makes of touches are dropped",
         {Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          Mouse(SDL_MOUSEMOTION, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
         {}},
        {"a run of moves keeps only the last",
         {Mouse(SDL_MOUSEMOTION, 1, 1), Mouse(SDL_MOUSEMOTION, 2, 2), Mouse(SDL_MOUSEMOTION, 3, 4)},
         {{Type::PointerMove, 3, 4}}},
        {"a finger is placed in window pixels",
         {Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), Finger(SDL_FINGERMOTION, 77, 0.25f, 0.5f), Finger(SDL_FINGERUP, 77, 1, 1)},
         {{Type::PointerDown, 270, 240}, {Type::PointerMove, 135, 480}, {Type::PointerUp, 540, 960}}},
        {"the first finger down is pointer 0, the next one 1, and a freed id is reused",
         {Finger(SDL_FINGERDOWN, 5, 0, 0), Finger(SDL_FINGERDOWN, 9, 0, 0), Finger(SDL_FINGERUP, 5, 0, 0),
          Finger(SDL_FINGERDOWN, 6, 0, 0), Finger(SDL_FINGERUP, 9, 0, 0)},
         {{Type::PointerDown, 0, 0, 0}, {Type::PointerDown, 0, 0, 1}, {Type::PointerUp, 0, 0, 0},
          {Type::PointerDown, 0, 0, 0}, {Type::PointerUp, 0, 0, 1}}},
        {"a finger that never went down is ignored",
         {Finger(SDL_FINGERMOTION, 3, 0.5f, 0.5f), Finger(SDL_FINGERUP, 3, 0.5f, 0.5f)},
         {}},
    };
    for (const PointerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh translator for each case, so a finger left down in one cannot take a pointer id
        // in the next.
        EventTranslator translator;
        std::vector<InputEvent> out;
        // All events of a case go into the same list, where the moves to (1, 1), (2, 2) and (3, 4)
        // must leave a single event at (3, 4).
        for (const SDL_Event& e : c.events) translator.Translate(e, kWindow, out);
        // The sizes must agree before the loop below uses one index for both lists.
        ASSERT_EQ(out.size(), c.expected.size());
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i].type, c.expected[i].type) << i;
            EXPECT_FLOAT_EQ(out[i].position.x, c.expected[i].x) << i;
            EXPECT_FLOAT_EQ(out[i].position.y, c.expected[i].y) << i;
            // In the case with three fingers, 5 and 9 get ids 0 and 1. Lifting 5 frees 0, which
            // finger 6 then takes, while 9 keeps 1 until its own release.
            EXPECT_EQ(out[i].pointerId, c.expected[i].pointer) << i;
        }
    }
}

TEST(EventTranslatorTest, EscapeAndTheBackKeyAreBothEscape) {
    EventTranslator translator;
    const auto out = Translate(translator, {Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE),
                                            Key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK), Key(SDL_KEYDOWN, SDL_SCANCODE_A),
                                            Key(SDL_KEYDOWN, SDL_SCANCODE_A, KMOD_NONE, 1)});
    ASSERT_EQ(out.size(), 4u);  // the auto-repeat is not a new press
    EXPECT_EQ(out[0].type, Type::KeyDown);
    EXPECT_EQ(out[0].key, KeyCode::Escape);
    EXPECT_EQ(out[1].type, Type::KeyUp);
    EXPECT_EQ(out[2].key, KeyCode::Escape);
    // A key without an engine code of its own is still reported, as Other.
    EXPECT_EQ(out[3].key, KeyCode::Other);
}

TEST(EventTranslatorTest, FullscreenChordsAreTakenByTheWindow) {
    EventTranslator translator;
    // Neither the press nor the release of F11 may reach the game; the chord leaves just a request
    // behind.
    EXPECT_TRUE(Translate(translator, {Key(SDL_KEYDOWN, SDL_SCANCODE_F11), Key(SDL_KEYUP, SDL_SCANCODE_F11)}).empty());
    EXPECT_TRUE(translator.TakeFullscreenRequest());
    // Taking a request clears it, so one press toggles the window once.
    EXPECT_FALSE(translator.TakeFullscreenRequest());
    EXPECT_TRUE(Translate(translator, {Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LALT)}).empty());
    EXPECT_TRUE(translator.TakeFullscreenRequest());
    // Enter alone is an ordinary key.
    const auto out = Translate(translator, {Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN)});
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].key, KeyCode::Return);
    EXPECT_FALSE(translator.TakeFullscreenRequest());
}

// Losing focus and being minimised are separate reasons to pause, and they can overlap. Pause is
// sent when the first reason appears and Resume when the last one goes, so events that leave the
// overall state alone send nothing.
TEST(EventTranslatorTest, PauseLastsWhileTheWindowIsMinimisedOrUnfocused) {
    struct Step {
        SDL_Event event;
        std::vector<Type> expected;
    };
    const std::vector<Step> steps = {
        {Window(SDL_WINDOWEVENT_FOCUS_LOST), {Type::Pause}},
        {Window(SDL_WINDOWEVENT_MINIMIZED), {}},       // already paused
        {Window(SDL_WINDOWEVENT_RESTORED), {}},        // still without focus
        {Window(SDL_WINDOWEVENT_FOCUS_GAINED), {Type::Resume}},
        {Window(SDL_WINDOWEVENT_FOCUS_GAINED), {}},
        {Window(SDL_WINDOWEVENT_MINIMIZED), {Type::Pause}},
        {Window(SDL_WINDOWEVENT_RESTORED), {Type::Resume}},
        {[] { SDL_Event e{}; e.type = SDL_APP_WILLENTERBACKGROUND; return e; }(), {Type::Pause}},
        {[] { SDL_Event e{}; e.type = SDL_APP_DIDENTERFOREGROUND; return e; }(), {Type::Resume}},
        {[] { SDL_Event e{}; e.type = SDL_QUIT; return e; }(), {Type::Quit}},
    };
    // One translator runs through all the steps, so each step starts from the state the earlier
    // ones left. Changing their order changes what is expected.
    EventTranslator translator;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // A new list for each step shows what that single event produced.
        const auto out = Translate(translator, {steps[i].event});
        ASSERT_EQ(out.size(), steps[i].expected.size()) << "step " << i;
        for (std::size_t k = 0; k < out.size(); ++k) EXPECT_EQ(out[k].type, steps[i].expected[k]) << "step " << i;
    }
}

TEST(EventTranslatorTest, AResizeCarriesTheNewSizeAndAsksForARedraw) {
    EventTranslator translator;
    const auto out = Translate(translator, {Window(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600)});
    ASSERT_EQ(out.size(), 1u);
    // A Resize event carries the new width and height in its position field.
    EXPECT_EQ(out[0].type, Type::Resize);
    EXPECT_FLOAT_EQ(out[0].position.x, 800);
    EXPECT_FLOAT_EQ(out[0].position.y, 600);
    EXPECT_TRUE(translator.TakeRedrawRequest());
    EXPECT_FALSE(translator.TakeRedrawRequest());
    // The returned events are ignored here; an exposed window is checked only for asking for a new
    // redraw after the first was taken.
    Translate(translator, {Window(SDL_WINDOWEVENT_EXPOSED)});
    EXPECT_TRUE(translator.TakeRedrawRequest());
}

}  // namespace

namespace {

// Builds a gamepad button event. The button sits in the cbutton member of the union, not in the
// button member that mouse events use.
SDL_Event Button(Uint32 type, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = button;
    return e;
}

}  // namespace

TEST(EventTranslatorTest, ArrowsTabAndAGamepadsButtonsAreTheKeysOfPlay) {
    // A press and its release, which must both report the same engine key.
    struct Case {
        SDL_Event down, up;
        KeyCode key;
    };
    const Case cases[] = {
        {Key(SDL_KEYDOWN, SDL_SCANCODE_UP), Key(SDL_KEYUP, SDL_SCANCODE_UP), KeyCode::Up},
        {Key(SDL_KEYDOWN, SDL_SCANCODE_DOWN), Key(SDL_KEYUP, SDL_SCANCODE_DOWN), KeyCode::Down},
        {Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT), Key(SDL_KEYUP, SDL_SCANCODE_LEFT), KeyCode::Left},
        {Key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT), Key(SDL_KEYUP, SDL_SCANCODE_RIGHT), KeyCode::Right},
        {Key(SDL_KEYDOWN, SDL_SCANCODE_TAB), Key(SDL_KEYUP, SDL_SCANCODE_TAB), KeyCode::Tab},
        // Shift let go before Tab: the release is still BackTab's.
        {Key(SDL_KEYDOWN, SDL_SCANCODE_TAB, KMOD_LSHIFT), Key(SDL_KEYUP, SDL_SCANCODE_TAB), KeyCode::BackTab},
        {Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_UP), Button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_UP), KeyCode::Up},
        {Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN), Button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_DOWN), KeyCode::Down},
        {Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT), Button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_LEFT), KeyCode::Left},
        {Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT), Button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_RIGHT), KeyCode::Right},
        {Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A), Button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A), KeyCode::Return},
        {Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B), Button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_B), KeyCode::Escape},
        {Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER), Button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER), KeyCode::Tab},
        {Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_LEFTSHOULDER), Button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_LEFTSHOULDER), KeyCode::BackTab},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        EventTranslator translator;
        // Both events pass through one translator, press first. For Shift+Tab the release arrives
        // without the modifier, so BackTab can be known only from the press that came before.
        const auto out = Translate(translator, {c.down, c.up});
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[0].type, Type::KeyDown);
        EXPECT_EQ(out[0].key, c.key);
        EXPECT_EQ(out[1].type, Type::KeyUp);
        EXPECT_EQ(out[1].key, c.key);
    }
    // Unlike an unknown keyboard key, which arrives as Other, an unassigned gamepad button gives
    // no event at all.
    EventTranslator translator;
    EXPECT_TRUE(Translate(translator, {Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_GUIDE)}).empty())
        << "a button without a meaning sends nothing";
}
