#pragma once

#include <string>

#include "core/data/sql/Row.h"

namespace VeskGame {

/// One kind of shape.
struct ClientROTableShape {
    std::string Id;
    /// The shape has one size: its height follows its width.
    int IsOnlyWidth = 0;

    static ClientROTableShape Create(const std::string& shapeId, int isOnlyWidth) { return {shapeId, isOnlyWidth}; }

    bool IsOnlyWidthBool() const { return IsOnlyWidth == 1; }

    Sql::Row Columns() { return {"ClientROTableShape", {{"Id", Id}, {"IsOnlyWidth", IsOnlyWidth}}}; }
};

}  // namespace VeskGame
