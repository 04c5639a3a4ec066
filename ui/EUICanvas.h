#pragma once

// The three screen layers, drawn bottom to top.
enum class EUICanvas {
    Bottom = 0,
    Middle = 1,
    Top = 2,
};
