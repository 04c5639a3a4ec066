#pragma once
#include <cstdint>

// Kind of a block on the board; only Common blocks merge.
enum class BlcokType : std::int32_t {
    Common = 1,
    BombCir = 2,
    BombVer = 3,
    BombHor = 4,
    UltimateBomb = 5,
};

// Direction from a cell to a neighbour; the rules always enumerate directions in this order.
enum class BlockDir : std::uint8_t {
    Front = 0,
    Back = 1,
    Left = 2,
    Right = 3,
};

// Shape of a generated piece.
enum class ShapeType : std::uint8_t {
    One = 0,
    TwoVertical = 1,
    TwoHorizontal = 2,
    Count = 3,
};

// State of the game in progress.
enum class GamePlayState : std::uint8_t {
    None = 0,
    Ready = 1,
    Pause = 2,
    Playing = 3,
    GameOver = 4,
};

// The two props; Count means that no prop is chosen.
enum class GamePropType : std::int32_t {
    Number = 0,
    Direction = 1,
    Count = 2,
};

// Animation states of a block view.
enum class BoxAnimationType : std::int32_t {
    Idle = 0,
    PutUP = 1,
    PutDown = 2,
    Create = 3,
    MergeMove = 4,
    MergeDown = 5,
    MergeUp = 6,
    Tip = 7,
    Shake = 8,
    BigSmall = 9,
};
