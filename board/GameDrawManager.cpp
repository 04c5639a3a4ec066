/*
 * Lays out the grid, keeps the list of cells, and turns the messages of the rules into changes on
 * them. UpdateMapData works out the geometry and DrawBG then makes or re-uses one cell object for
 * each of its entries, so a new size needs both calls in that order. Later messages come in
 * through NotificationHandle, which acts at once or starts a coroutine, with the end told by an
 * event held in ViewReports. A cell's place in mapList is its board index, row by row, and the
 * lookups, moves and clean-up here rest on that.
 */
#include "board/GameDrawManager.h"

#include "board/BlockTile.h"
#include "board/BoardMessages.h"
#include "board/ChangeBGColor.h"
#include "board/MapBGItem.h"
#include "core/CommonFunction.h"
#include "core/GameContext.h"
#include "core/GamePools.h"
#include "core/MessageCenter.h"
#include "core/MessageID.h"
#include "core/PlayerData.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "progression/GameTreeManager.h"
#include "rules/GameData.h"
#include "rules/GameLogic.h"
#include "rules/GlobalConst.h"
#include "rules/Grid.h"
#include "rules/ViewReports.h"

namespace {

// The board's per-game count of running sequences, kept in the game context.
struct BoardState {
    // At zero CanInput lets the player act; an OnAnimationScope adds one for as long as it lives,
    // so overlapping sequences keep input closed until the last has ended.
    int onAnimation = 0;
};

// Looked up again on every call, so the count belongs to the game context current at that moment;
// a scope has to end under the context it began in, or the counts drift apart.
BoardState& State() { return GameContext::Current().Part<BoardState>(); }

}  // namespace

int& GameDrawManager::OnAnimation() { return State().onAnimation; }
Event<>& GameDrawManager::eventGameMapInitBlockFinish() { return ViewReports::Current().eventGameMapInitBlockFinish; }
Event<int>& GameDrawManager::eventGameMapBlockFinish() { return ViewReports::Current().eventGameMapBlockFinish; }
Event<int>& GameDrawManager::eventGameMapComposeFinish() { return ViewReports::Current().eventGameMapComposeFinish; }
Event<int>& GameDrawManager::eventGameMapAutoComposeFinish() { return ViewReports::Current().eventGameMapAutoComposeFinish; }
Event<>& GameDrawManager::eventGameMapBombCirFinish() { return ViewReports::Current().eventGameMapBombCirFinish; }
Event<>& GameDrawManager::eventGameMapAutoBombCirFinish() { return ViewReports::Current().eventGameMapAutoBombCirFinish; }
Event<>& GameDrawManager::eventGameMapBombDirFinish() { return ViewReports::Current().eventGameMapBombDirFinish; }
Event<>& GameDrawManager::eventResumeInitBlockFinish() { return ViewReports::Current().eventResumeInitBlockFinish; }
Event<BlcokType>& GameDrawManager::eventCreatePlant() { return ViewReports::Current().eventCreatePlant; }
Event<>& GameDrawManager::eventTutorialsGenerateBlockFinish() { return ViewReports::Current().eventTutorialsGenerateBlockFinish; }
Event<>& GameDrawManager::eventTutorialsInitGameBlockFinish() { return ViewReports::Current().eventTutorialsInitGameBlockFinish; }

// ---- set-up and layout ----

void GameDrawManager::Initialize() {
    MessageCenter::Instance()->RegisterObserver(this);
    // The handler holds a bare this, so the subscription is kept in a member and OnDestroy resets
    // it; without that a later profile save would call into a destroyed board.
    mSaveSubscription = PlayerData::Instance()->SaveDataMsg.Add([this] { SaveMapData(); });
}

void GameDrawManager::OnDestroy() {
    MessageCenter::Instance()->RemoveObserver(this);
    mSaveSubscription.Reset();
}

engine::Vec2 GameDrawManager::CountGridCenter() {
    // The board's screen is the reference canvas: pointer input and layout share its units whatever the window.
    const int width = static_cast<int>(engine::Camera::kCanvasWidth);
    const int height = static_cast<int>(engine::Camera::kCanvasHeight);
    // A thirty-second of the height below the middle: the band above the board is the planet's, the top the HUD's,
    // and the prop buttons below it stay clear of a banner along the bottom edge.
    CentorPositionInScene = {static_cast<float>(width / 2), static_cast<float>(height * 0.5 - height / 32.0)};
    return CentorPositionInScene;
}

std::map<int, MapData>& GameDrawManager::UpdateMapData(int x, int y) {
    if (x == levelHorizontalNum && y == levelVerticalNum) return MapDataList;
    levelHorizontalNum = x;
    levelVerticalNum = y;
    MapDataList.clear();
    const engine::Vec2 centre = CountGridCenter();
    GameData* data = GameData::Instance();
    engine::Canvas* layer = data->MapRoot ? data->MapRoot->GetComponentInParent<engine::Canvas>() : nullptr;
    // The old cells are already gone here, so a bad call leaves an empty map; a zero column or row
    // count would also divide by zero below.
    if (!layer || x <= 0 || y <= 0) {
        engine::Debug::LogError("地图设置错误？");
        return MapDataList;
    }
    const int w = static_cast<int>(layer->gameObject()->size().x);
    const int h = static_cast<int>(layer->gameObject()->size().y);
    // The tightest of three limits wins, in whole units: on a 1080 by 1920 layer with 5 by 5 cells
    // and remain scales of 0.25 and 0.5, the width gives 810 / 5 = 162, the height 960 / 5 = 192,
    // and a MaxGridSize of 200 leaves 162.
    const int grid = std::min({(w - static_cast<int>(w * data->RemainWidthScale)) / x,
                               (h - static_cast<int>(h * data->RemainHeightScale)) / y, data->MaxGridSize});
    const float scale = static_cast<float>(grid) / static_cast<float>(data->GridSize);
    const engine::Vec3 size{scale, scale, 1};
    // Centre of the first column, not its edge: five columns of 162 start 2 * 162 = 324 left of
    // the middle. Row 0 is likewise the topmost, and y falls as the row number grows.
    const float left = centre.x - grid * (x - 1) * 0.5f;
    const float top = centre.y + grid * (y - 1) * 0.5f;
    const int halfWidth = static_cast<int>(engine::Camera::kCanvasWidth) / 2;
    const int halfHeight = static_cast<int>(engine::Camera::kCanvasHeight) / 2;
    for (int row = 0; row < y; ++row)
        for (int column = 0; column < x; ++column) {
            MapData cell;
            cell.Index = x * row + column;
            cell.indexPosX = column;
            cell.indexPosY = row;
            // Taking off half the canvas makes the position relative to its middle, so the middle
            // one of five columns ends at x = 0.
            cell.pos = {left + column * grid - halfWidth, top - row * grid - halfHeight, 0};
            cell.size = size;
            MapDataList[cell.Index] = cell;
        }
    return MapDataList;
}

void GameDrawManager::DrawBG() {
    // A new board ends whatever the old one was still playing: its sequences stop, no blast chain is pending.
    StopAllCoroutines();
    blastChain.reset();
    // The handle goes with its coroutine, or the next line blast would try to stop a sequence that
    // has already ended.
    corGameMapBombDirFinish.reset();
    ChangeBGColor::Instance()->ResumeBGColor(PlayerData::Instance()->mScore());
    GameData* data = GameData::Instance();
    // Only the number of cells matters for re-use, as the loop below gives each object a fresh
    // index and geometry; a 4 by 6 board can take over the objects of a 6 by 4 one.
    if (mapList.size() != static_cast<std::size_t>(levelHorizontalNum * levelVerticalNum)) {
        for (LevelTile* cell : mapList) GamePools::Instance()->Despawn(cell->gameObject());
        mapList.clear();
    }
    std::size_t n = 0;
    // The map runs in ascending key order from 0, so the n-th object gets index n;
    // GetLevelTileByIndex depends on it.
    for (const auto& [key, value] : MapDataList) {
        if (n >= mapList.size()) {
            engine::GameObject* object = GamePools::Instance()->Spawn(data->MapBgItem, data->MapBgParent.get());
            auto* cell = object ? object->GetComponent<LevelTile>() : nullptr;
            // Giving up here leaves mapList short of the full count, so the next DrawBG returns
            // its objects to the pool and starts afresh.
            if (!cell) {
                engine::Debug::LogError("地图设置错误？");
                return;
            }
            if (!cell->mMapTileBg) cell->mMapTileBg = object->GetComponent<MapBGItem>();
            mapList.push_back(cell);
        }
        LevelTile* cell = mapList[n];
        cell->SetIndex(key);
        cell->SetMapData(value);
        cell->SetBlockInfo(nullptr, true);
        ++n;
    }
    MapBGChoose(-1, -1);
    ClearData();
}

// On a 5 by 5 board 25 / 2 = 12, column 2 of row 2; the exact middle exists only when both sizes
// are odd.
LevelTile* GameDrawManager::GetCenterPos() const {
    const std::size_t centre = static_cast<std::size_t>(levelHorizontalNum * levelVerticalNum / 2);
    return centre < mapList.size() ? mapList[centre] : nullptr;
}

// Callers pass -1 for no cell, so a miss is a quiet null; the sign is tested before the cast,
// which would turn -1 into a huge number.
LevelTile* GameDrawManager::GetLevelTileByIndex(int idx) const {
    return idx >= 0 && static_cast<std::size_t>(idx) < mapList.size() ? mapList[idx] : nullptr;
}

// No range check: the index must be that of a drawn cell.
void GameDrawManager::PutBlockTile(int index, std::shared_ptr<BlockInfo> info) { mapList[index]->SetBlockInfo(std::move(info), true); }

void GameDrawManager::DoBlockIn() {
    for (LevelTile* cell : mapList) cell->DoBlockIn(GameData::Instance()->TimeBlockIn);
}

void GameDrawManager::DoBlockOut() {
    for (LevelTile* cell : mapList) cell->DoBlockOut(GameData::Instance()->TimeBlockOut);
}

// ---- queries ----

std::vector<LevelTile*> GameDrawManager::GetNullTile() const {
    std::vector<LevelTile*> empty;
    for (LevelTile* cell : mapList)
        if (!cell->mBlockTile) empty.push_back(cell);
    return empty;
}

bool GameDrawManager::MapIsNull() const {
    for (const LevelTile* cell : mapList)
        if (cell->mBlockTile) return false;
    return true;
}

bool GameDrawManager::HaveAloneBlock() const {
    for (const LevelTile* cell : mapList)
        if (cell->IsAloneBlock()) return true;
    return false;
}

// ---- clean-up ----

int GameDrawManager::GetDirIndex(int idx, BlockDir& dir) const {
    // Front is only a filler; dir means something only when the result is not -1.
    dir = BlockDir::Front;
    const BlockInfo* record = mapList[idx]->info();
    if (!record) {
        engine::Debug::LogError(GlobalConst::FillIn("修改数据之前这里是没有数据的 idx = {0}", idx));
        return -1;
    }
    // The first flag set in this order decides, so a record is taken to have at most one link.
    for (BlockDir candidate : Grid::kDirections)
        if (record->GetDirFlag(candidate)) {
            dir = candidate;
            return Grid::FindDirIndex(idx, candidate);
        }
    return -1;
}

LevelTile* GameDrawManager::LinkedCell(int idx) {
    LevelTile* cell = GetLevelTileByIndex(idx);
    if (!cell) {
        engine::Debug::LogError(GlobalConst::FillIn("序号错误 idx = {0}", idx));
        return nullptr;
    }
    // Both callers use mBlockTile on the result without a test of their own, so a cell with no
    // view must not be returned.
    if (!cell->mBlockTile) {
        engine::Debug::LogError(GlobalConst::FillIn("这里本没有物体 idx = {0}", idx));
        return nullptr;
    }
    if (BlockInfo* record = cell->info()) record->SetDir(0);
    return cell;
}

// Only this side of the link goes; the partner's record keeps its bit until it is cleared by a
// call of its own.
void GameDrawManager::MapTileClearData(int idx) {
    if (LevelTile* cell = LinkedCell(idx)) cell->mBlockTile->ClearDir();
}

void GameDrawManager::MapTileClearDataImmediate(int idx) {
    if (LevelTile* cell = LinkedCell(idx)) cell->mBlockTile->ClearDirImmediate();
}

void GameDrawManager::ClearBlockTile(int idx) {
    LevelTile* cell = GetLevelTileByIndex(idx);
    if (!cell || !cell->mBlockTile) return;
    BlockDir dir;
    // The link's direction is stored in the record that is about to be removed, so the partner has
    // to be found and unlinked before the cell is emptied.
    const int partner = GetDirIndex(idx, dir);
    if (partner >= 0) MapTileClearData(partner);
    cell->SetBlockInfo(nullptr, true);
}

void GameDrawManager::ClearData() {
    canRevive = true;
    TipNewRecord = true;
    scoredouble = 1;
    if (GameTreeManager* trees = GameTreeManager::Instance()) trees->ClearAllTree();
}

void GameDrawManager::IniData(bool canrevive) {
    canRevive = canrevive;
    TipNewRecord = true;
    scoredouble = 1;
}

// A piece on 6 and 7 that shifts to 7 and 8 needs two calls: 6 to 7 fills cell 7, then 7 to 8 must
// not empty it again, which the test against to1 prevents. For the same reason the record comes in
// as an argument, since cell 7 may already hold the other half's.
void GameDrawManager::MoveBlockTile(int fromIdx, int toIdx, std::shared_ptr<BlockInfo> todata, int to1, int to2) {
    const int last = static_cast<int>(mapList.size()) - 1;
    if (fromIdx < 0 || fromIdx == toIdx || toIdx < 0 || fromIdx > last || toIdx > last) return;
    mapList[toIdx]->SetBlockInfo(std::move(todata), false);
    if (fromIdx != to1 && fromIdx != to2) mapList[fromIdx]->SetBlockInfo(nullptr, false);
}

// ---- highlight and hint ----

void GameDrawManager::MapBGChoose(int bg0, int bg1) {
    if (PlayerData::Instance()->mIsNewTutorials()) return;
    MapBGChooseTutorials(bg0, bg1);
}

void GameDrawManager::MapBGChooseTutorials(int bg0, int bg1) {
    // Old marks go off before new ones come on: a cell in both sets would otherwise end up
    // unmarked.
    for (int idx : lastChooseBg)
        if (LevelTile* cell = GetLevelTileByIndex(idx); cell && cell->mMapTileBg) cell->mMapTileBg->ChooseState(false);
    lastChooseBg.clear();
    MapBGStateByIdx(bg0);
    MapBGStateByIdx(bg1);
}

void GameDrawManager::MapBGStateByIdx(int idx) {
    LevelTile* cell = GetLevelTileByIndex(idx);
    if (!cell) return;
    lastChooseBg.push_back(idx);
    if (cell->mMapTileBg) cell->mMapTileBg->ChooseState(true);
}

void GameDrawManager::OnHint(const MessageContent& content) {
    const auto* cells = ContentAt<std::vector<int>>(content, 0);
    if (!cells) return;
    hitList = *cells;
    for (int idx : *hitList)
        if (LevelTile* cell = GetLevelTileByIndex(idx); cell && cell->mBlockTile)
            cell->mBlockTile->PlayAnimator(BoxAnimationType::Tip);
}

void GameDrawManager::CloseHint() {
    if (!hitList) return;
    GameLogic::Instance()->CloseHint();
    for (int idx : *hitList)
        if (LevelTile* cell = GetLevelTileByIndex(idx); cell && cell->mBlockTile)
            cell->mBlockTile->PlayAnimator(BoxAnimationType::Idle);
    // Closed once: the blocks that later stand on these cells are no longer the hinted ones.
    hitList.reset();
}

// ---- notifications ----

std::optional<std::vector<std::uint32_t>> GameDrawManager::NotificationRegister() {
    return std::vector<std::uint32_t>{
        MessageID::GAME_INIT_GENERATE_BLOCK,  MessageID::GAME_RESUMEINIT_BLCOK,        MessageID::GAME_COMPOSE_BLOCKWIN,
        MessageID::GAME_GENERATE_BLOCK,       MessageID::GAME_AUTO_COMPOSE_BLOCKWIN,   MessageID::GAME_COMPOSE_BOMBCIR,
        MessageID::GAME_AUTO_COMPOSE_BOMBCIR, MessageID::GAME_COMPOSE_BOMBDIR,         MessageID::GAME_AUTO_COMPOSE_BOMBDIR,
        MessageID::GAME_RESUMEINIT_REVIVE,    MessageID::GAME_MERGE_COMPOSE,           MessageID::UI_TUTORIALS_GENERATE_BLOCK,
        MessageID::GAME_TUTORIALS_GENERATE_BLOCK, MessageID::GAME_HINT__BLOCK,         MessageID::GAME_USE_PROP};
}

void GameDrawManager::NotificationHandle(std::uint32_t msgID, const MessageContent& content) {
    switch (msgID) {
        case MessageID::GAME_INIT_GENERATE_BLOCK: OnInitGenerateBlock(content); break;
        case MessageID::GAME_RESUMEINIT_BLCOK: OnResumeInitBlock(content); break;
        case MessageID::GAME_TUTORIALS_GENERATE_BLOCK: PlaceAtOnce(content, eventTutorialsInitGameBlockFinish()); break;
        case MessageID::UI_TUTORIALS_GENERATE_BLOCK: PlaceAtOnce(content, eventTutorialsGenerateBlockFinish()); break;
        // The coroutines take their data by value, since they go on after this call has returned
        // and the message's content may be gone.
        case MessageID::GAME_GENERATE_BLOCK:
            if (const auto* piece = ContentAt<std::vector<GenerateData>>(content, 0)) StartCoroutine(PlayGenerate(*piece));
            break;
        case MessageID::GAME_COMPOSE_BLOCKWIN: StartCoroutine(PlayCompose(&eventGameMapComposeFinish(), content)); break;
        case MessageID::GAME_AUTO_COMPOSE_BLOCKWIN: StartCoroutine(PlayCompose(&eventGameMapAutoComposeFinish(), content)); break;
        case MessageID::GAME_COMPOSE_BOMBCIR:
            if (const auto* data = ContentAt<ComposeData>(content, 0)) StartCoroutine(MapUseBomb(*data, &eventGameMapBombCirFinish()));
            break;
        case MessageID::GAME_AUTO_COMPOSE_BOMBCIR:
            if (const auto* data = ContentAt<ComposeData>(content, 0))
                StartCoroutine(MapUseBomb(*data, &eventGameMapAutoBombCirFinish()));
            break;
        case MessageID::GAME_COMPOSE_BOMBDIR:
        case MessageID::GAME_AUTO_COMPOSE_BOMBDIR: OnBombDir(content); break;
        case MessageID::GAME_RESUMEINIT_REVIVE: OnRevive(content); break;
        case MessageID::GAME_MERGE_COMPOSE: OnMergeCompose(); break;
        case MessageID::GAME_HINT__BLOCK: OnHint(content); break;
        case MessageID::GAME_USE_PROP: OnUseProp(content); break;
        default: break;
    }
}

void GameDrawManager::OnInitGenerateBlock(const MessageContent& content) {
    // The scope lasts until the listeners of the finish event have returned, so input stays closed
    // while they run.
    const OnAnimationScope counted;
    if (const auto* board = ContentAt<std::vector<GenerateData>>(content, 0)) GenerageBlockTile(*board);
    canRevive = true;
    TipNewRecord = true;
    scoredouble = 1;
    const int* trees = ContentAt<int>(content, 2);
    if (GameTreeManager* planet = GameTreeManager::Instance()) planet->ResumeInitTree(trees ? *trees : 0);
    eventGameMapInitBlockFinish().Invoke();
}

void GameDrawManager::PlaceAtOnce(const MessageContent& content, Event<>& finished) {
    const OnAnimationScope counted;
    if (const auto* board = ContentAt<std::vector<GenerateData>>(content, 0)) GenerageBlockTile(*board);
    // Reported even when the message held no blocks, so whoever waits for the end is not left
    // waiting.
    finished.Invoke();
}

void GameDrawManager::OnMergeCompose() {
    // A single merge is not announced, while a count of 3 sends 3; the count starts over either
    // way.
    if (ComposesCount > 1) MessageCenter::Instance()->SendNotification(MessageID::UI_MERGE_COMPOSE, {ComposesCount});
    ComposesCount = 0;
}

int GameDrawManager::TreeNum() const {
    GameTreeManager* trees = GameTreeManager::Instance();
    return trees ? trees->GetTreeNum() : 0;
}
