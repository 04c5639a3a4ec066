#pragma once

// Registers the board's component types, so templates can name them.
void RegisterBoardComponents();
