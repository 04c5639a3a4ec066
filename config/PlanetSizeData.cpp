/*
 * Binds the stored column names to a row's members, in a static array that outlives the returned
 * span.
 */
#include "config/PlanetSizeData.h"

#include <array>

std::span<const StoredField<PlanetSizeData>> PlanetSizeData::StoredFields() {
    static const std::array<StoredField<PlanetSizeData>, 3> fields{{
        {"ID", &PlanetSizeData::ID},
        {"Score", &PlanetSizeData::Score},
        {"AddSize", &PlanetSizeData::AddSize},
    }};
    return fields;
}
