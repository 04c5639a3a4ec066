#pragma once
#include "engine/Component.h"

// Receives the events of the block's animation clips: the end of "MergeDown" returns a flying copy to the pool.
class BlockTileEvent : public engine::Component {
public:
    // Returns the block view this node belongs to to the pool.
    void MergeDownEnd();

    bool OnMessage(const std::string& method, const std::string& argument) override;
};
