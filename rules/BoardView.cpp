/*
 * Holds one plain pointer to the view; the last registration wins.
 */
#include "rules/BoardView.h"

namespace {
BoardView* gView = nullptr;
}  // namespace

BoardView* BoardView::Current() { return gView; }

void BoardView::Register(BoardView* view) { gView = view; }
