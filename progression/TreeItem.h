#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

// One tree planted on the planet: which template it grew from and the angle it stands at.
class TreeItem : public engine::Component {
public:
    // The tree template index (GameData.AllTree).
    int TreeIndex() const { return treeIndex; }
    // Degrees about the planet's centre, measured in the turning tree parent; never exactly 0.
    float CurAngle() const { return curAngle; }

    // Sets the template index and the angle (0 becomes 0.01) and places the tree at once on a planet of
    // that diameter.
    void SetValue(int index, float radius, float angle);
    // Stands the tree upright on the surface of a planet of that diameter, moving there over time seconds
    // (0: at once), at full size.
    void UpdateRadius(float radius, float time);
    // The point at angle degrees on a circle of that radius, 0 degrees straight up: (sin a r, cos a r, 0).
    static engine::Vec3 GetPointByAngle(float radius, float angle);

private:
    int treeIndex = 0;
    float curAngle = 0.01f;
};
