/*
 * Pairs the three stored weights of a score band with their shapes for a weighted draw;
 * DeserializeMember must run after the stored columns are read, because it copies their values.
 */
#include "config/ShapeData.h"

void ShapeData::DeserializeMember() {
    Shape[0].mType = ShapeType::One;
    Shape[0].mWeight = Shape_1;
    Shape[1].mType = ShapeType::TwoVertical;
    Shape[1].mWeight = Shape_2;
    Shape[2].mType = ShapeType::TwoHorizontal;
    Shape[2].mWeight = Shape_3;
}

std::span<const StoredField<ShapeData>> ShapeData::StoredFields() {
    static const std::array<StoredField<ShapeData>, 6> fields{{
        {"ID", &ShapeData::ID},
        {"ScoreMin", &ShapeData::ScoreMin},
        {"ScoreMax", &ShapeData::ScoreMax},
        {"Shape_1", &ShapeData::Shape_1},
        {"Shape_2", &ShapeData::Shape_2},
        {"Shape_3", &ShapeData::Shape_3},
    }};
    return fields;
}
