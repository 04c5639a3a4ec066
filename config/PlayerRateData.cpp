/*
 * Binds the stored column names of a rate band to its members; the array is static because the
 * returned span only points into it.
 */
#include "config/PlayerRateData.h"

#include <array>

std::span<const StoredField<PlayerRateData>> PlayerRateData::StoredFields() {
    static const std::array<StoredField<PlayerRateData>, 4> fields{{
        {"ID", &PlayerRateData::ID},
        {"ScoreMin", &PlayerRateData::ScoreMin},
        {"ScoreMax", &PlayerRateData::ScoreMax},
        {"PlayerRate", &PlayerRateData::PlayerRate},
    }};
    return fields;
}
