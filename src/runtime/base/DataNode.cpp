/*
 * Reads YAML into a tree of DataNode values and checks them as they are asked for. Load reads the
 * file and passes it to Parse, which lets yaml-cpp build its nodes and Convert copy them, each
 * with its line and a shared file name. The typed readers build on AsText, AsList and AsMap, which
 * check the kind first, and a wrong value ends in Fail, which throws with file and line.
 */
#include "runtime/base/DataNode.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "runtime/base/Strings.h"

namespace VeskGame {
namespace {

// An alias inside its own anchor would otherwise be followed without end.
constexpr int MaxNesting = 64;

// Copies depth first, with the root at nesting 0, so level 64 still passes and level 65 fails.
// Aliases are copied out in full wherever they are used. A null source matches no branch and keeps
// Kind::Null.
DataNode Convert(const YAML::Node& source, const std::shared_ptr<const std::string>& file, int nesting) {
    // yaml-cpp counts lines from 0, messages from 1.
    DataNode node{.file = file, .line = source.Mark().line + 1};
    if (nesting > MaxNesting) {
        node.Fail("nested too deeply");
    }
    if (source.IsScalar()) {
        node.kind = DataNode::Kind::Scalar;
        node.text = source.Scalar();
    } else if (source.IsSequence()) {
        node.kind = DataNode::Kind::List;
        for (const auto& item : source) {
            node.items.push_back(Convert(item, file, nesting + 1));
        }
    } else if (source.IsMap()) {
        node.kind = DataNode::Kind::Map;
        for (const auto& entry : source) {
            DataNode member = Convert(entry.second, file, nesting + 1);
            member.key = entry.first.Scalar();
            // Errors about a member point to its key, even when the value begins on a later line.
            member.line = entry.first.Mark().line + 1;
            // Checked before the member is added, so the second of two equal keys is the one
            // reported.
            if (node.Find(member.key)) {
                member.Fail(fmt::format("'{}' is given twice", member.key));
            }
            node.items.push_back(std::move(member));
        }
    }
    return node;
}

}  // namespace

DataNode DataNode::Load(const Path& path) {
    const auto yaml = Files::Read(path);
    if (!yaml) {
        throw DataError(fmt::format("{}: cannot be read", path.string()));
    }
    return Parse(*yaml, path.string());
}

DataNode DataNode::Parse(const std::string& yaml, const std::string& fileName) {
    try {
        return Convert(YAML::Load(yaml), std::make_shared<const std::string>(fileName), 0);
    } catch (const YAML::Exception& error) {
        // Only parser errors are reworded here; a DataError from Convert passes through with its
        // own file and line.
        throw DataError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

const std::string& DataNode::AsText() const {
    if (!IsScalar()) {
        Fail("expected a single value");
    }
    return text;
}

bool DataNode::AsBool() const {
    // AsText throws on anything but a scalar, so text is valid in the second test. Only these two
    // lower-case spellings pass.
    if (AsText() != "true" && text != "false") {
        Fail(fmt::format("expected true or false, not '{}'", text));
    }
    return text == "true";
}

int DataNode::AsInt() const {
    const auto number = ParseInt(AsText());
    if (!number) {
        Fail(fmt::format("expected a whole number, not '{}'", text));
    }
    return *number;
}

float DataNode::AsFloat() const {
    const auto number = ParseFloat(AsText());
    if (!number) {
        Fail(fmt::format("expected a number, not '{}'", text));
    }
    return *number;
}

Vec2 DataNode::AsVec2() const {
    if (IsScalar()) {
        // A single 2 becomes (2, 2).
        return Vec2(AsFloat());
    }
    if (AsList().size() != 2) {
        Fail("expected [x, y]");
    }
    return {items[0].AsFloat(), items[1].AsFloat()};
}

Vec3 DataNode::AsVec3() const {
    // AsList lets null through as an empty list, which then fails on its size of 0.
    if (AsList().size() != 2 && items.size() != 3) {
        Fail("expected [x, y] or [x, y, z]");
    }
    return {items[0].AsFloat(), items[1].AsFloat(), items.size() == 3 ? items[2].AsFloat() : 0};
}

const std::vector<DataNode>& DataNode::AsList() const {
    if (!IsList() && !IsNull()) {
        Fail("expected a list");
    }
    return items;
}

const std::vector<DataNode>& DataNode::AsMap() const {
    if (!IsMap() && !IsNull()) {
        Fail("expected a map");
    }
    return items;
}

const DataNode* DataNode::Find(std::string_view memberKey) const {
    // AsMap returns items itself, so the iterator may be compared with items.end(). On a null node
    // the result is nullptr; on a scalar or list this throws.
    const auto found = std::ranges::find(AsMap(), memberKey, &DataNode::key);
    return found == items.end() ? nullptr : &*found;
}

DataNode* DataNode::Find(std::string_view memberKey) {
    // The cast is sound because this overload runs only on a non-const node. The pointer lasts
    // until items changes.
    return const_cast<DataNode*>(std::as_const(*this).Find(memberKey));
}

const DataNode& DataNode::operator[](std::string_view memberKey) const {
    const DataNode* member = Find(memberKey);
    if (!member) {
        // There is no member to point to, so the error carries the line of the map itself.
        Fail(fmt::format("'{}' is missing", memberKey));
    }
    return *member;
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const DataNode& member : AsMap()) {
        if (std::ranges::find(keys, member.key) == keys.end()) {
            member.Fail(fmt::format("unknown key '{}'", member.key));
        }
    }
}

void DataNode::Fail(std::string_view problem) const {
    // A node that was not made by Parse may have no file, and is then reported as "?".
    throw DataError(fmt::format("{}:{}: {}", file ? *file : "?", line, problem));
}

}  // namespace VeskGame
