#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <libxml/tree.h>

#include "runtime/base/Files.h"

namespace VeskGame::Bake {

/// One element of an `SvgFile`, valid as long as the file is.
class SvgElement {
public:
    explicit SvgElement(xmlNode* node) : node(node) {}

    std::string_view Name() const;
    std::optional<std::string> Attribute(const char* name) const;
    /// The attribute's `count` numbers, or none when it is absent. Anything else fails.
    std::vector<float> Numbers(const char* name, size_t count) const;
    std::vector<SvgElement> Children() const;
    std::vector<SvgElement> Descendants() const;
    /// The element as it would be written in a file.
    std::string Markup() const;
    /// Throws an error that names the element's file and line.
    [[noreturn]] void Fail(std::string_view message) const;

private:
    xmlNode* node;
};

/// A parsed SVG file. Malformed XML throws an error that names the file and line.
class SvgFile {
public:
    explicit SvgFile(const Path& path);

    SvgElement Root() const;

private:
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> document;
};

}  // namespace VeskGame::Bake
