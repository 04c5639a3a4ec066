#pragma once
#include "GlyphStamp.h"
#include "Raster.h"

// Every picture of the game, each painted from nothing by one function.
namespace artgen {

enum class BombLook { Circle, Ultimate, Vertical, Horizontal };

// Block faces and bombs, 180 x 180.
Raster PaintNumberBlock(int level, GlyphStamp& glyphs);
Raster PaintBomb(BombLook look);

// The board: link arms and frames, the break spark, cells and the panel under them.
Raster PaintLinkArm(bool down);
Raster PaintLinkFrame(bool down);
Raster PaintLinkBreak();
Raster PaintCellBackground();
Raster PaintCellHighlight();
Raster PaintBoardBackground();

// Effects, white or warm so the game can tint them.
Raster PaintTrail();
Raster PaintMergeBurst();
Raster PaintCircleBlast();
Raster PaintLineBlast();
Raster PaintStar();

// Scenery: the screen background, the hand pointer and a plain white. The background (and the veil made
// from it) is painted at kBackgroundScale of the canvas's size.
constexpr float kBackgroundScale = 0.25f;
Raster PaintBackground();
Raster PaintFinger();
Raster PaintWhite();

// UI pieces and prop icons.
Raster PaintRoundButton();
Raster PaintWideButton();
Raster PaintPanel();
Raster PaintNumberProp(GlyphStamp& glyphs);
Raster PaintDirectionProp();

}  // namespace artgen
