#pragma once
#include <map>
#include <vector>

#include "board/LevelTile.h"
#include "board/MapData.h"
#include "core/Event.h"
#include "core/IObserver.h"
#include "core/MonoSingleton.h"
#include "rules/BlockTypes.h"
#include "rules/GenerateData.h"

// The board view: the 25 cells, their layout and queries, and the sequences that play out what
// the rules decided, reporting each end through the static events below.
class GameDrawManager : public MonoSingleton<GameDrawManager>, public IObserver {
public:
    std::map<int, MapData> MapDataList;
    std::vector<LevelTile*> mapList;
    static inline int OnAnimation = 0;
    int scoredouble = 1;
    bool canRevive = true;
    bool TipNewRecord = true;
    int ComposesCount = 0;

    static inline Event<> eventGameMapInitBlockFinish;
    static inline Event<int> eventGameMapBlockFinish;
    static inline Event<int> eventGameMapComposeFinish;
    static inline Event<int> eventGameMapAutoComposeFinish;
    static inline Event<> eventGameMapBombCirFinish;
    static inline Event<> eventGameMapAutoBombCirFinish;
    static inline Event<> eventGameMapBombDirFinish;
    static inline Event<> eventResumeInitBlockFinish;
    static inline Event<BlcokType> eventCreatePlant;
    static inline Event<> eventTutorialsGenerateBlockFinish;
    static inline Event<> eventTutorialsInitGameBlockFinish;

    void Initialize();
    std::map<int, MapData>& UpdateMapData(int x, int y);
    void DrawBG();
    LevelTile* GetLevelTileByIndex(int idx) const;
    std::vector<LevelTile*> GetNullTile() const;
    bool MapIsNull() const;
    bool HaveAloneBlock() const;
    int GetDirIndex(int idx, BlockDir& dir) const;
    void ClearBlockTile(int idx);
    void MapTileClearData(int idx);
    void MapTileClearDataImmediate(int idx);
    void ClearData();
    void IniData(bool canrevive);
    void MapBGChoose(int bg0, int bg1);
    void CloseHint();
    // The saved board: one record for every saved occupied cell among the first `count`, in cell order.
    std::vector<GenerateData> GetMapData(int count);
    // (the rest of the view's operations are declared by the board view)
};
