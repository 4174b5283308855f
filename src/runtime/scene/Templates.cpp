/*
 * Turns YAML files or text into trees of objects in stages: a Shelf reads a file, Expand resolves
 * it into one plain tree of nodes, and MakeObjects builds the objects from that. Both shelves keep
 * what they have read and expanded, so making the same template again goes straight to building
 * objects. BuildOrLog wraps each build, logging a DataError and giving null, and the Instantiate
 * functions hang a finished tree on a parent.
 */
#include "runtime/scene/Templates.h"

#include <cctype>
#include <map>
#include <optional>

#include "runtime/base/Log.h"
#include "runtime/scene/FieldList.h"
#include "runtime/scene/TemplateExpander.h"

namespace VeskGame {
namespace {

/// The files of one asset folder, each read and expanded at most once.
class Shelf {
public:
    explicit Shelf(const char* folderName) {
        const Path folder = Files::AssetFolder() / folderName;
        for (const Path& file : Files::FindAll(folder, ".yaml")) {
            // The key is the path below the folder without its extension: ui/button.yaml in
            // templates becomes ui/button.
            entries[file.lexically_relative(folder).replace_extension().string()].file = file;
        }
    }

    bool Has(const std::string& path) const { return entries.contains(path); }

    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& [path, entry] : entries) {
            paths.push_back(path);
        }
        return paths;
    }

    const DataNode* Written(const std::string& path) {
        if (!Has(path)) {
            return nullptr;
        }
        // Has comes first because operator[] would add an entry for an unknown path, which Exists
        // and AllPaths would then report.
        Entry& entry = entries[path];
        if (!entry.written) {
            DataNode file = DataNode::Load(entry.file);
            // A file without a name takes its stem, so ui/button.yaml makes an object called
            // button. The node is stored with it, so the expander sees the name as well.
            if (file.IsMap() && !file.Find("name")) {
                file.items.push_back({.kind = DataNode::Kind::Scalar, .key = "name", .text = entry.file.stem()});
            }
            entry.written = std::move(file);
        }
        return &*entry.written;
    }

    const DataNode& Expanded(const std::string& path);

private:
    struct Entry {
        Path file;
        std::optional<DataNode> written;
        std::optional<DataNode> expanded;
    };

    std::map<std::string, Entry> entries;
};

// Shipped files never change, so these outlive the application.
Shelf& TemplateShelf() {
    static Shelf shelf("templates");
    return shelf;
}

Shelf& SceneShelf() {
    static Shelf shelf("scenes");
    return shelf;
}

DataNode Expand(const DataNode& file) {
    // A scene goes through here too, so what it uses comes from the templates folder and not from
    // the scenes.
    return TemplateExpander([](const std::string& path) { return TemplateShelf().Written(path); }).ExpandFile(file);
}

const DataNode& Shelf::Expanded(const std::string& path) {
    const DataNode* written = Written(path);
    if (!written) {
        throw DataError(fmt::format("there is no template '{}'", path));
    }
    auto& expanded = entries[path].expanded;
    if (!expanded) {
        // If this throws, the slot stays empty, and the next call tries again and meets the same
        // fault.
        expanded = Expand(*written);
    }
    return *expanded;
}

void SetProperty(Object& object, const DataNode& property) {
    if (property.key == "name") {
        object.name = property.AsText();
    } else if (property.key == "at") {
        object.position = property.AsVec3();
    } else if (property.key == "angle") {
        object.angle = property.AsFloat();
    } else if (property.key == "scale") {
        object.scale = property.AsVec2();
    } else if (property.key == "size") {
        object.size = property.AsVec2();
    } else if (property.key == "pivot") {
        object.pivot = property.AsVec2();
    } else if (property.key == "alpha") {
        object.alpha = property.AsFloat();
    } else if (property.key == "active") {
        object.SetActive(property.AsBool());
    } else {
        property.Fail(fmt::format("unknown key '{}'", property.key));
    }
}

using UnreadComponents = std::vector<std::pair<Component*, const DataNode*>>;

std::unique_ptr<Object> MakeObjects(const DataNode& description, UnreadComponents& unread) {
    auto object = std::make_unique<Object>("Object");
    for (const DataNode& member : description.AsMap()) {
        if (member.key == "children") {
            for (const DataNode& child : member.AsList()) {
                object->Adopt(MakeObjects(child, unread));
            }
        } else if (std::isupper(member.key[0] & 0xFF)) {
            // A capital first letter marks a component; the mask keeps the argument of isupper
            // non-negative for bytes above 127.
            auto component = ComponentRegistry::Make(member.key);
            if (!component) {
                member.Fail(fmt::format("unknown component '{}'", member.key));
            }
            unread.emplace_back(&object->Attach(std::move(component)), &member);
        } else {
            SetProperty(*object, member);
        }
    }
    return object;
}

template <class Describe>
std::unique_ptr<Object> BuildOrLog(Describe describe) {
    try {
        // The reference keeps a returned temporary alive to the end of the try block, which the
        // unread list needs, as it points into the description. A node from a shelf is used
        // without a copy.
        const DataNode& description = describe();
        UnreadComponents unread;
        auto tree = MakeObjects(description, unread);
        // Components read their fields once the whole tree stands, so a reader that looks at its
        // owner finds the objects and components around it.
        for (const auto& [component, values] : unread) {
            FieldList(*component).Read(*values);
        }
        return tree;
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

Object* AdoptIfBuilt(std::unique_ptr<Object> tree, Object& parent) {
    return tree ? &parent.Adopt(std::move(tree)) : nullptr;
}

}  // namespace

namespace Templates {

bool Exists(const std::string& path) {
    return TemplateShelf().Has(path);
}

std::vector<std::string> AllPaths() {
    return TemplateShelf().Paths();
}

std::vector<std::string> AllScenes() {
    return SceneShelf().Paths();
}

Object* Instantiate(const std::string& path, Object& parent) {
    return AdoptIfBuilt(Build(path), parent);
}

Object* InstantiateText(const std::string& yaml, Object& parent) {
    return AdoptIfBuilt(BuildOrLog([&] { return Expand(DataNode::Parse(yaml, "text")); }), parent);
}

std::unique_ptr<Object> Build(const std::string& path) {
    return BuildOrLog([&]() -> const DataNode& { return TemplateShelf().Expanded(path); });
}

std::unique_ptr<Object> BuildScene(const std::string& name) {
    return BuildOrLog([&]() -> const DataNode& { return SceneShelf().Expanded(name); });
}

void ReadAhead(const std::string& sceneName) {
    try {
        // The result itself is not needed: the call fills the shelves, and makes no objects.
        SceneShelf().Expanded(sceneName);
    } catch (const std::exception&) {
        // The build meets it again.
    }
}

}  // namespace Templates

void ReadField(const DataNode& node, Object&, TemplatePath& value) {
    // Looks the path up without loading the file, so templates may name each other in such fields
    // without endless reading.
    if (!Templates::Exists(node.AsText())) {
        node.Fail(fmt::format("unknown template '{}'", node.text));
    }
    value.path = node.text;
}

}  // namespace VeskGame
