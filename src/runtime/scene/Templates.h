#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/scene/Object.h"

namespace VeskGame {

struct DataNode;

/// Makes objects from the YAML files of content/templates and content/scenes; docs/content.md has the format.
/// A faulty template is logged with its file and line, and makes nothing.
namespace Templates {

bool Exists(const std::string& path);
/// Every resource path, and every scene name, in order.
std::vector<std::string> AllPaths();
std::vector<std::string> AllScenes();

/// The new last child of `parent`, or null.
Object* Instantiate(const std::string& path, Object& parent);
Object* InstantiateText(const std::string& yaml, Object& parent);

/// The tree apart from any scene, so that none of its components' steps has run; or null.
std::unique_ptr<Object> Build(const std::string& path);
std::unique_ptr<Object> BuildScene(const std::string& name);

/// Reads the scene and the templates that it uses, so that building it later finds them ready, and leaves any fault
/// for the build to report. It may run on another thread, for as long as nothing else uses templates.
void ReadAhead(const std::string& sceneName);

}  // namespace Templates

/// A field that names a template, which must exist.
struct TemplatePath {
    std::string path;

    explicit operator bool() const { return !path.empty(); }
};

void ReadField(const DataNode& node, Object& owner, TemplatePath& value);

}  // namespace VeskGame
