#pragma once
#include <string>
#include <vector>

// Constants shared by the rules, the view and the screens: asset folders, board size, store keys, sounds.
class GlobalConst {
public:
    static inline const std::string PATH_UI = "Prefabs/UI/";
    static inline const std::string PATH_IMAGE = "Image/";
    static inline const std::string PATH_CONFIG = "Config/";
    static inline const std::string PATH_EFFECT = "Effect/";
    static inline const std::string PATH_SOUND = "Sound/";
    static inline const std::string PATH_FONT = "Font/";
    static inline const std::string PATH_ANIMATOR = "Animator/";

    // Opening board: at least this many blocks, and fewer than the maximum.
    static constexpr int ONINIT_GENERATE_MIN_COUNT = 4;
    static constexpr int ONINIT_GENERATE_MAX_COUNT = 8;

    static constexpr int MAP_WIDE = 5;
    static constexpr int MAP_HIGHT = 5;
    static constexpr int MAX_CHESS_LEVEL = 6;

    static inline const std::string PLAERPREFS_KEY_GAMESTATE = "Orvane.Game.Match.GameState";
    static inline const std::string PLAERPREFS_KEY_COMB = "Orvane.Game.Match.Comb";
    static inline const std::string PLAERPREFS_KEY_WAITFORCHECK = "Orvane.Game.Match.WAITFORCHECK";
    static inline const std::string PLAERPREFS_KEY_AUTO = "Orvane.Game.Match.AUTO";
    static inline const std::string PLAERPREFS_KEY_GAMEPLAYCOUNT = "Orvane.Game.Match.GAMEPLAYCOUNT";
    static inline const std::string PLAERPREFS_KEY_SCORE = "Orvane.Game.Match.SCORE";
    static inline const std::string PLAERPREFS_KEY_TUTORIALS = "Orvane.Game.Match.TUTORIALS";
    // {0} is the GamePropType value.
    static inline const std::string PLAERPREFS_KEY_ITEM = "Orvane.Game.Match.ITME{0}";
    static inline const std::string PLAERPREFS_KEY_AD_ITEM = "Orvane.Game.Match.AD_ITME{0}";

    static inline const std::string SOUND_BGM = "BGM";
    static inline const std::string SOUND_MAGICEXPLOSION = "MagicExplosion";
    static inline const std::string SOUND_BOOMROTATE = "boom_rotate";
    static inline const std::string SOUND_BOOMDIR = "rocket_launch";
    // {0} is a number chosen by the merge sequence.
    static inline const std::string SOUND_COLLECTITEM = "CollectItem{0}";
    static inline const std::string SOUND_GAME_AMAZING = "amazing";
    static inline const std::string SOUND_GAME_NEWRECORD = "newrecord";
    static inline const std::string SOUND_PROP_DIRECTION = "Chimes";
    static inline const std::string SOUND_PROP_NUMBER = "GameCoin";
    static inline const std::string SOUNT_PROP_GET = "ClassicWinGameSound";
    static inline const std::string SOUND_GAME_NICE = "nice";
    static inline const std::string SOUND_GAME_COOL = "cool";
    static inline const std::string SOUND_GAME_GREAT = "great";
    static inline const std::string SOUND_GAME_WONDERFUL = "wonderful";
    static inline const std::string SOUND_GAME_PERFECT = "perfect";
    static inline const std::string SOUND_GAME_EXCELLENT = "excellent";
    static inline const std::string SOUND_GAME_GENIUS = "genius";

    // The board's diagonals in sweep order: entry k lists the cells with x + y = k, in ascending index order.
    static const std::vector<std::vector<int>> SCANMAPINDEX;

    // A key, sound or message pattern with its first "{0}" replaced by the value; a pattern without one comes
    // back as it is.
    static std::string FillIn(std::string pattern, const std::string& value);
    static std::string FillIn(std::string pattern, int value) { return FillIn(std::move(pattern), std::to_string(value)); }
};
