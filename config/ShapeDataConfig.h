#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "config/ConfigBase.h"
#include "config/RangeRegions.h"
#include "config/ShapeData.h"
#include "rules/BlockTypes.h"

// The shape weights of new pieces by score band.
class ShapeDataConfig : public ConfigBase<ShapeData> {
public:
    static constexpr std::string_view kTypeName = "ShapeDataConfig";

    ShapeDataConfig() : ConfigBase(kTypeName) {}

    // A shape drawn from the first band whose ScoreMax reaches the score (the last band when none does),
    // leaving out the excluded shapes; One when nothing is left to draw.
    ShapeType GetShapeByScore(int score, std::span<const ShapeType> noShapeType) const;
    // As GetShapeByScore, from the band holding the score among the bands named by `ids`; One when none exists.
    ShapeType GetShapeByCount(int score, const std::vector<std::uint32_t>& ids, std::span<const ShapeType> noShapeType) const;

private:
    static ShapeType DrawShape(const ShapeData& row, std::span<const ShapeType> noShapeType);

    mutable RangeRegions _regions;
};
