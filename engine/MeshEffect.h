#pragma once
#include "engine/Component.h"
#include "engine/Mesh.h"

namespace engine {

// A component that changes the triangles of the graphic on its object before they are drawn
// (a gradient recolours the vertices, for instance). Effects run in component order.
class MeshEffect : public Component {
public:
    MeshEffect() : Component(kMeshEffect) {}
    // Rewrites the graphic's mesh in place.
    virtual void ModifyMesh(Mesh& mesh) = 0;
};

}  // namespace engine
