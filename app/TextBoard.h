// Boards written as text, for the tests of the rules and of the board view and for the bot.
//
// 25 tokens separated by blanks, row by row from the top: "." an empty cell; a number a Common block of
// that level, followed by the letters of its links (f Front, b Back, l Left, r Right); "C" a circle bomb
// (level 5), "V" and "H" the vertical and horizontal line bombs and "U" the ultimate bomb (level 0).
//
//     TextBoard board("2r 2l . . ."
//                     ". .  . . ."   ...);
#pragma once
#include <array>
#include <cctype>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "rules/BlockInfo.h"
#include "rules/BoardRules.h"
#include "rules/Grid.h"

class TextBoard {
public:
    // One record per cell, null for an empty cell; pass them to the view's cells as they are.
    std::array<std::shared_ptr<BlockInfo>, BoardRules::kCellCount> cells;

    explicit TextBoard(std::string_view text) {
        std::istringstream in{std::string(text)};
        std::string token;
        int index = 0;
        while (in >> token) {
            if (index >= BoardRules::kCellCount) throw std::invalid_argument("more than 25 cells: " + std::string(text));
            cells[index++] = Parse(token);
        }
        if (index != BoardRules::kCellCount) throw std::invalid_argument("fewer than 25 cells: " + std::string(text));
    }

    // The board as the rules read it.
    MapsInfo view() const {
        MapsInfo board{};
        for (int i = 0; i < BoardRules::kCellCount; ++i) board[i] = cells[i].get();
        return board;
    }

    // A record by its token ("3", "2r", "C", ...).
    static std::shared_ptr<BlockInfo> Parse(const std::string& token) {
        if (token == ".") return nullptr;
        auto info = std::make_shared<BlockInfo>();
        std::size_t pos = 0;
        if (token[0] == 'C' || token[0] == 'V' || token[0] == 'H' || token[0] == 'U') {
            const char kind = token[0];
            info->mType = kind == 'C' ? BlcokType::BombCir
                        : kind == 'V' ? BlcokType::BombVer
                        : kind == 'H' ? BlcokType::BombHor
                                      : BlcokType::UltimateBomb;
            info->mLevel = kind == 'C' ? 5 : 0;
            pos = 1;
        } else {
            int level = 0;
            while (pos < token.size() && std::isdigit(static_cast<unsigned char>(token[pos])))
                level = level * 10 + (token[pos++] - '0');
            if (pos == 0) throw std::invalid_argument("bad cell token: " + token);
            info->mLevel = static_cast<std::uint8_t>(level);
        }
        for (; pos < token.size(); ++pos) {
            switch (token[pos]) {
                case 'f': info->SetDir(BlockDir::Front, true); break;
                case 'b': info->SetDir(BlockDir::Back, true); break;
                case 'l': info->SetDir(BlockDir::Left, true); break;
                case 'r': info->SetDir(BlockDir::Right, true); break;
                default: throw std::invalid_argument("bad cell token: " + token);
            }
        }
        return info;
    }

    // The token of a record, the inverse of Parse.
    static std::string Token(const BlockInfo* info) {
        if (info == nullptr) return ".";
        std::string token;
        switch (info->mType) {
            case BlcokType::BombCir: token = "C"; break;
            case BlcokType::BombVer: token = "V"; break;
            case BlcokType::BombHor: token = "H"; break;
            case BlcokType::UltimateBomb: token = "U"; break;
            default: token = std::to_string(info->mLevel); break;
        }
        if (info->GetDirFlag(BlockDir::Front)) token += 'f';
        if (info->GetDirFlag(BlockDir::Back)) token += 'b';
        if (info->GetDirFlag(BlockDir::Left)) token += 'l';
        if (info->GetDirFlag(BlockDir::Right)) token += 'r';
        return token;
    }

    // A board in the same text form, one row per line.
    static std::string ToText(const MapsInfo& board) {
        std::string text;
        for (int i = 0; i < BoardRules::kCellCount; ++i) {
            text += Token(board[i]);
            text += (i % 5 == 4) ? '\n' : ' ';
        }
        return text;
    }

    // An empty text when every linked block is one of a pair (Grid::LinkStands); otherwise the first fault found.
    static std::string LinkFault(const MapsInfo& board) {
        for (int i = 0; i < BoardRules::kCellCount; ++i) {
            if (board[i] == nullptr || board[i]->mDir == 0 || Grid::LinkStands(board, i)) continue;
            const bool several = (board[i]->mDir & (board[i]->mDir - 1)) != 0;
            return "cell " + std::to_string(i) + (several ? " has more than one link" : " has a link without its partner");
        }
        return {};
    }
};
