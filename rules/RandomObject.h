#pragma once
#include <cstdint>

#include "rules/BlockTypes.h"

// A candidate of the weighted pick: the larger its weight, the likelier it is drawn.
class RandomObject {
public:
    std::int32_t mWeight = 0;
};

// A weighted block level of the generator.
class BlcokGenerateWeight : public RandomObject {
public:
    std::uint8_t mLevel = 0;
};

// A weighted piece shape of the generator.
class ShapeWeight : public RandomObject {
public:
    ShapeType mType = ShapeType::One;
};
