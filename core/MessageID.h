/*
 * Gives each notification a fixed number, which MessageCenter uses as the key to its observer
 * lists. Numbers must stay unique, because two names with the same value would reach the same
 * observers. Most values are grouped by their upper digits: the GAME_ names start at 0x10001 and
 * most UI_ names at 0x20001.
 */
#pragma once
#include <cstdint>

// The notifications between the rules, the board view, the screens and progression.
struct MessageID {
    static constexpr std::uint32_t UI_TEST_CHANGE_NAME = 0x1;
    static constexpr std::uint32_t GAME_INIT_GENERATE_BLOCK = 0x10001;
    static constexpr std::uint32_t GAME_COMPOSE_BLOCKWIN = 0x10002;
    static constexpr std::uint32_t GAME_GENERATE_BLOCK = 0x10003;
    static constexpr std::uint32_t GAME_AUTO_COMPOSE_BLOCKWIN = 0x10004;
    static constexpr std::uint32_t GAME_COMPOSE_BOMBCIR = 0x10005;
    static constexpr std::uint32_t GAME_AUTO_COMPOSE_BOMBCIR = 0x10006;
    static constexpr std::uint32_t GAME_COMPOSE_BOMBDIR = 0x10007;
    static constexpr std::uint32_t GAME_AUTO_COMPOSE_BOMBDIR = 0x10008;
    static constexpr std::uint32_t GAME_OVER = 0x10009;
    // The low digits count as if they were decimal: 0x10009 is followed by 0x10010, which leaves
    // 0x1000A to 0x1000F free.
    static constexpr std::uint32_t GAME_RESUMEINIT_BLCOK = 0x10010;
    static constexpr std::uint32_t GAME_RESUMEINIT_REVIVE = 0x10011;
    static constexpr std::uint32_t GAME_MERGE_COMPOSE = 0x10012;
    static constexpr std::uint32_t GAME_TUTORIALS_GENERATE_BLOCK = 0x10013;
    static constexpr std::uint32_t GAME_HINT__BLOCK = 0x10014;
    static constexpr std::uint32_t GAME_USE_PROP = 0x10015;
    // A separate number from GAME_MERGE_COMPOSE, so an observer of one does not receive the other.
    static constexpr std::uint32_t UI_MERGE_COMPOSE = 0x20001;
    static constexpr std::uint32_t UI_NEWRECORD = 0x20002;
    static constexpr std::uint32_t UI_MERGE_COMPOSE_COUNT = 0x20003;
    static constexpr std::uint32_t UI_GAME_SHOW_MESSAGEBOX = 0x20004;
    static constexpr std::uint32_t UI_GAME_SHOW_HINT = 0x20005;
    static constexpr std::uint32_t UI_GAME_PLAYGAMESTART = 0x20006;
    static constexpr std::uint32_t UI_GAME_ADDSCORE = 0x20007;
    static constexpr std::uint32_t UI_GAME_SENDSCORE = 0x20008;
    static constexpr std::uint32_t UI_PROP_USE = 0x20009;
    // The same decimal step as in the GAME_ group, from 0x20009 to 0x20010.
    static constexpr std::uint32_t UI_PROP_ADD = 0x20010;
    static constexpr std::uint32_t UI_TUTORIALS_GENERATE_BLOCK = 0x30001;
};
