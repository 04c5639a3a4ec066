/*
 * Builds one flat list that pairs each picture's name with a function to paint it. The entries
 * made here paint nothing until a caller invokes their paint, so the list can be built or searched
 * without drawing. Numbered blocks come first, then the fixed pictures, then those of the five
 * area functions; names are joined as they come, with no check for duplicates.
 */
#include "ArtCatalog.h"

#include "Art.h"

namespace artgen {

std::vector<ArtPiece> ArtCatalog(GlyphStamp& glyphs) {
    std::vector<ArtPiece> pieces;
    // The lambda copies level, since the loop variable is gone by the time paint runs, but holds
    // glyphs by reference, so the GlyphStamp must outlive the returned list.
    for (int level = 1; level <= 15; ++level)
        pieces.push_back({"number_" + std::to_string(level), [&glyphs, level] { return PaintNumberBlock(level, glyphs); }});
    const std::vector<ArtPiece> fixed = {
        {"bomb_cir", [] { return PaintBomb(BombLook::Circle); }},
        {"bomb_ultimate", [] { return PaintBomb(BombLook::Ultimate); }},
        {"bomb_ver", [] { return PaintBomb(BombLook::Vertical); }},
        {"bomb_hor", [] { return PaintBomb(BombLook::Horizontal); }},
        {"link_right", [] { return PaintLinkArm(false); }},
        {"link_down", [] { return PaintLinkArm(true); }},
        {"link_frame_right", [] { return PaintLinkFrame(false); }},
        {"link_frame_down", [] { return PaintLinkFrame(true); }},
        {"link_break", PaintLinkBreak},
        {"cell_bg", PaintCellBackground},
        {"cell_highlight", PaintCellHighlight},
        {"board_bg", PaintBoardBackground},
        {"bg", PaintBackground},
        {"trail", PaintTrail},
        {"fx_merge", PaintMergeBurst},
        {"fx_blast_circle", PaintCircleBlast},
        {"fx_blast_line", PaintLineBlast},
        {"fx_star", PaintStar},
        {"white", PaintWhite},
        {"finger", PaintFinger},
        {"button_round", PaintRoundButton},
        {"button_wide", PaintWideButton},
        {"panel", PaintPanel},
        {"prop_number", [&glyphs] { return PaintNumberProp(glyphs); }},
        {"prop_direction", PaintDirectionProp},
    };
    pieces.insert(pieces.end(), fixed.begin(), fixed.end());
    for (auto area : {FrameworkArt, HudArt, DialogArt, TutorialTreeArt, PlatformArt}) {
        std::vector<ArtPiece> more = area(glyphs);
        pieces.insert(pieces.end(), more.begin(), more.end());
    }
    return pieces;
}

}  // namespace artgen
