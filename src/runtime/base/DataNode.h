#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/Files.h"
#include "runtime/base/Math.h"

namespace VeskGame {

/// A fault in a content file. Its text begins with the file and the line.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a YAML file that remembers where it was written. Every reader throws `DataError` on a wrong value.
struct DataNode {
    enum class Kind { Null, Scalar, List, Map };

    static DataNode Load(const Path& path);
    static DataNode Parse(const std::string& yaml, const std::string& fileName);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const std::string& AsText() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    /// [x, y], or one number for both.
    Vec2 AsVec2() const;
    /// [x, y, z], or [x, y] with z 0.
    Vec3 AsVec3() const;
    /// The items of a list, or the members of a map with their keys; null counts as empty.
    const std::vector<DataNode>& AsList() const;
    const std::vector<DataNode>& AsMap() const;

    const DataNode* Find(std::string_view memberKey) const;
    DataNode* Find(std::string_view memberKey);
    /// A member that must be there.
    const DataNode& operator[](std::string_view memberKey) const;
    /// Fails on a member with any other key.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    [[noreturn]] void Fail(std::string_view problem) const;

    Kind kind = Kind::Null;
    /// The key under which a map holds this node.
    std::string key;
    std::string text;
    std::vector<DataNode> items;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

}  // namespace VeskGame
