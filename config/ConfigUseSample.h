#pragma once
#include "config/ConstStringDataConfig.h"
#include "config/TestConfigDataConfig.h"
#include "engine/Component.h"

// Shows how a component reads tables: when first started it loads the texts and the sample table, logs
// each sample row, then looks the first row up again by its key. Nothing in the game uses it.
class ConfigUseSample : public engine::Component {
public:
    ConstStringDataConfig ConstStringData;
    TestConfigDataConfig TestConfigData;

    void Start() override;
};
