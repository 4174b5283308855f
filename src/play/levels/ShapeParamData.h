#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/common/TableConsts.h"
#include "runtime/base/Math.h"

namespace VeskGame {

/// The placement of one shape, shared by the list that read it, the shape made from it and its row in the tray.
struct ShapeParamData {
    static std::shared_ptr<ShapeParamData> Create(std::string id, int index, TableConsts::BodyTypes bodyType);

    void ResetControlData();
    void CopyControlData(const ShapeParamData& other);
    void CopyAllData(const ShapeParamData& other) { *this = other; }

    /// Fills the record from one element of a layout. A null element changes nothing and gives false; a missing or
    /// mistyped member throws `std::invalid_argument`.
    bool Parse(const nlohmann::ordered_json& element);
    nlohmann::ordered_json ToJsonData() const;

    /// Whether the size and the position are ones that the physics can work with.
    bool IsPlaceable() const;

    bool operator==(const ShapeParamData&) const = default;

    std::string Id;
    int Index = 0;
    TableConsts::BodyTypes BodyType = TableConsts::BodyTypes::Unknown;
    /// The degrees by which the shape is turned while it is held.
    float Angle = 0;
    float Width = 1;
    float Height = 1;
    Vec3 Pos{0};
    /// The degrees by which the placed shape is turned. Shapes only ever turn about z.
    float Rotate = 0;
};

using ShapeParamDatas = std::vector<std::shared_ptr<ShapeParamData>>;

}  // namespace VeskGame
