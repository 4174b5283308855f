#pragma once

#include <string>

#include "core/data/tables/ClientROTableBuildFurniture.h"
#include "core/data/tables/ClientRWTableBuildFurniture.h"
#include "runtime/scene/Object.h"

namespace VeskGame {

/// One piece of furniture in a room: a building site at first, and then the piece itself.
class BuildingFurniture : public Component {
public:
    void Fields(FieldList& fields) override;

    void Refresh();
    /// The seconds of building that are left at that device time. A build that started after it, as when the clock
    /// has gone back, has its whole time left, and goes on when the clock passes its start again.
    int CheckBuildTime(int nowSec) const;
    /// Finishes the piece, and answers whether that was recorded. Inside a transaction nothing shows until that is
    /// committed.
    [[nodiscard]] bool FurnitureBuildDone();

    /// Moves every part into an effect of its own.
    void CreateBuildDoneEfxs();
    /// Null when there is no effect of that kind.
    static Object* CreateBuildDoneEfx(Object& parent, int animateType);

    std::string furnitureId;
    /// Where the build badge stands.
    Ref<Object> stateUIPos;
    ClientRWTableBuildFurniture DataRW;
    ClientROTableBuildFurniture DataRO;

private:
    void Unveil();

    Ref<Object> goBuildDone;
    Ref<Object> goBuildSite;
};

}  // namespace VeskGame
