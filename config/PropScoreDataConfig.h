#pragma once
#include <string_view>

#include "config/ConfigBase.h"
#include "config/PropScoreData.h"

// The prop rewards by tree count, in ascending TreeNum.
class PropScoreDataConfig : public ConfigBase<PropScoreData> {
public:
    static constexpr std::string_view kTypeName = "PropScoreDataConfig";

    PropScoreDataConfig() : ConfigBase(kTypeName) {}

    // The first reward in table order due at more trees than `num`, or null.
    const PropScoreData* GetNextTree(int num) const;
    // The first reward due at exactly `num` trees, or null.
    const PropScoreData* GetPropByTreeNum(int num) const;
};
