#pragma once

#include <functional>
#include <string>

#include "runtime/base/DataNode.h"

namespace VeskGame {

/// Resolves the reuse in a template (`params`, `use`, `with`, `under`, `edit`) into one plain tree of objects.
class TemplateExpander {
public:
    /// Gives the file of a resource path as it was written, or null.
    using Source = std::function<const DataNode*(const std::string& path)>;

    explicit TemplateExpander(Source source) : source(std::move(source)) {}

    DataNode ExpandFile(const DataNode& file, const DataNode* arguments = nullptr);

private:
    DataNode ExpandObject(const DataNode& object);
    void Overlay(DataNode& target, const DataNode& changes);
    void AddChild(DataNode& target, const DataNode& child);

    Source source;
    int depth = 0;
};

}  // namespace VeskGame
