// Plays the board headless as a finger would, for the bot and the tests: it runs frames until the board has
// come to rest, drags and taps through the scripted pointer of the headless back end, and reads and sets the
// board in the notation of TextBoard.
#pragma once
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/TextBoard.h"
#include "board/GameBlockOperation.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/headless/HeadlessBackend.h"
#include "rules/BoardRules.h"
#include "rules/GameLogic.h"

// A finger and a pair of eyes on the board of the running game.
class BoardDriver {
public:
    // The driver's gestures are a finger's, as on the phone: a dragged piece is lifted above it.
    static constexpr bool kFinger = true;
    // How far a stroke's midpoint bends above the straight line, so the drag is seen to move between its ends.
    static constexpr float kMidpointLift = 30;
    // One block of a hand-made board: cell, level, kind and link bits.
    struct Block {
        int index;
        int level;
        BlcokType type = BlcokType::Common;
        int dir = 0;
    };

    BoardDriver(engine::Engine& engine, engine::HeadlessBackend& backend) : mEngine(engine), mBackend(backend) {}

    // Runs frames.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) mEngine.Frame();
    }
    // Runs frames for a while of game time.
    void RunFor(double seconds) { Frames(static_cast<int>(seconds / mBackend.step() + 0.5)); }

    // The board's view is at rest: no board sequence runs and nothing is dragged or flying.
    static bool ViewAtRest() {
        const GameBlockOperation* drag = GameBlockOperation::Instance();
        return GameDrawManager::OnAnimation() == 0 && !drag->IsAnimation && !drag->levelTileMove;
    }
    // The board is at rest and the player may act (or the game is over).
    static bool Settled() {
        if (!ViewAtRest()) return false;
        const GameLogic* rules = GameLogic::Instance();
        return rules->isCanInput() || rules->mGameState() == GamePlayState::GameOver;
    }
    // Runs frames until the board is at rest (one at least, so what was asked last has begun); false when it
    // did not come to rest within maxFrames.
    bool Settle(int maxFrames = 20000) {
        for (int i = 0; i < maxFrames; ++i) {
            mEngine.Frame();
            if (Settled()) return true;
        }
        return false;
    }

    // Presses the block of cell from, carries it (in two steps, or straight in one) and lets go where the piece
    // drops on cell to; runs the frames that deliver the gesture, so the piece is on its flight on return.
    void Drag(int from, int to, bool straight = false) {
        const engine::Vec3 start = CellPosition(from);
        Stroke(mBackend, start, ReleasePoint(from, to), straight);
        Frames(straight ? 3 : 4);
    }
    // The finger's stroke from start to end: pressed, carried over a midpoint lifted by kMidpointLift (unless
    // straight), and let go. It queues the pointer's events; the frames that follow deliver them.
    static void Stroke(engine::HeadlessBackend& backend, engine::Vec3 start, engine::Vec3 end, bool straight = false) {
        backend.PointerDown(start.x, start.y, kFinger);
        if (!straight) backend.PointerMove((start.x + end.x) / 2, (start.y + end.y) / 2 + kMidpointLift, kFinger);
        backend.PointerMove(end.x, end.y, kFinger);
        backend.PointerUp(end.x, end.y, kFinger);
    }
    // A press and release on a cell.
    void Tap(int index) { PressAt(CellPosition(index)); }
    // A press and release on a point of the canvas (a button's place, say).
    void PressAt(engine::Vec3 at) {
        mBackend.PointerDown(at.x, at.y, kFinger);
        mBackend.PointerUp(at.x, at.y, kFinger);
        Frames(2);
    }

    // The board's records as the rules read them.
    static MapsInfo Read() {
        MapsInfo board{};
        const auto& cells = GameDrawManager::Instance()->mapList;
        for (int i = 0; i < BoardRules::kCellCount && i < static_cast<int>(cells.size()); ++i) board[i] = cells[i]->info();
        return board;
    }
    // The board in the notation of TextBoard, a row a line.
    static std::string Text() { return TextBoard::ToText(Read()); }
    // Puts a board on the cells at once, without the creation animation.
    static void Place(const TextBoard& board) {
        const auto& cells = GameDrawManager::Instance()->mapList;
        for (int i = 0; i < BoardRules::kCellCount; ++i) cells.at(i)->SetBlockInfo(board.cells[i], false);
    }
    // Replaces the board with the given blocks at once, without the creation animation; the other cells are empty.
    static void Place(const std::vector<Block>& blocks) {
        for (LevelTile* tile : GameDrawManager::Instance()->mapList) tile->SetBlockInfo(nullptr, false);
        for (const Block& b : blocks) {
            auto record = std::make_shared<BlockInfo>();
            record->mLevel = static_cast<std::uint8_t>(b.level);
            record->mType = b.type;
            record->SetDir(b.dir);
            GameDrawManager::Instance()->mapList.at(b.index)->SetBlockInfo(record, false);
        }
    }

    // The centre of a cell.
    static engine::Vec3 CellPosition(int index) { return GameDrawManager::Instance()->mapList.at(index)->gameObject()->position(); }
    // Where the finger lets go so that the piece pressed on cell from is dropped on cell to: the lifted piece
    // over the target, and the finger off the pressed cell (a release there is no move). The piece aims at the
    // target's centre, or further into the target when the finger would still rest on the pressed cell.
    static engine::Vec3 ReleasePoint(int from, int to) {
        const BlockInfo* pressed = GameDrawManager::Instance()->mapList.at(from)->info();
        const engine::Vec3 lift = GameBlockOperation::Instance()->Lift(pressed && pressed->GetDirFlag(BlockDir::Back));
        const engine::Vec3 start = CellPosition(from), target = CellPosition(to);
        const float cell = CellPosition(1).x - CellPosition(0).x;
        for (const float shift : {0.0f, 0.4f, -0.4f}) {
            const engine::Vec3 finger = target - lift + engine::Vec3{0, shift * cell, 0};
            const bool onPressedCell = std::abs(finger.x - start.x) < cell / 2 && std::abs(finger.y - start.y) < cell / 2;
            if (!onPressedCell) return finger;
        }
        return target - lift;
    }

private:
    engine::Engine& mEngine;
    engine::HeadlessBackend& mBackend;
};
