/*
 * Turns a template file into one plain object tree, with its parameters filled in and its uses
 * resolved. ExpandFile merges the arguments over the defaults, substitutes them and hands the
 * result to ExpandObject. That first expands the template named by 'use', going back through
 * ExpandFile, and then Overlay lays the object's own members on top, so they win over the
 * template's. Since substitution comes first, the arguments in a 'with' may themselves contain
 * outer parameters.
 */
#include "runtime/scene/TemplateExpander.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "runtime/base/Strings.h"

namespace VeskGame {
namespace {

// Bounds the nesting of uses, since a template that reaches itself would otherwise expand without
// end.
constexpr int MaxUseDepth = 16;

// A member replaces the one with the same key in place, so keys stay unique.
void Put(DataNode& map, const DataNode& member) {
    map.kind = DataNode::Kind::Map;
    if (DataNode* existing = map.Find(member.key)) {
        *existing = member;
    } else {
        map.items.push_back(member);
    }
}

const DataNode& Parameter(const DataNode& parameters, const std::string& name, const DataNode& user) {
    const DataNode* value = parameters.Find(name);
    if (!value) {
        user.Fail(fmt::format("unknown parameter '{}'", name));
    }
    return *value;
}

/// The name that follows the dollar sign at `sign`. Before anything but a letter the sign is only a sign.
std::string NameAfter(const std::string& text, size_t sign) {
    // '$w2_h' names w2: a digit counts only after a letter, and the underscore ends the name.
    size_t end = sign + 1;
    while (end < text.size() &&
           (std::isalpha(text[end] & 0xFF) || (end > sign + 1 && std::isdigit(text[end] & 0xFF)))) {
        ++end;
    }
    return text.substr(sign + 1, end - sign - 1);
}

void Substitute(DataNode& node, const DataNode& parameters) {
    for (DataNode& item : node.items) {
        Substitute(item, parameters);
    }
    for (size_t sign = node.text.find('$'); sign != std::string::npos; sign = node.text.find('$', sign)) {
        const std::string name = NameAfter(node.text, sign);
        if (name.empty()) {
            ++sign;
            continue;
        }
        const DataNode& value = Parameter(parameters, name, node);
        // A text that is nothing but the parameter takes over the whole value, which may be a map
        // or a list; only the key stays.
        if (name.size() + 1 == node.text.size()) {
            std::string key = std::move(node.key);
            node = value;
            node.key = std::move(key);
            return;
        }
        node.text.replace(sign, name.size() + 1, value.AsText());
        // Goes on behind the inserted text, so a dollar sign in the value is not read as a
        // parameter. Icon$n with n = 12 becomes Icon12, and the search resumes at 6.
        sign += value.text.size();
    }
}

// Breadth first, so a shallower object wins over a deeper one; the start itself never matches.
DataNode* NearestNamed(DataNode& start, const std::string& name) {
    std::vector<DataNode*> queue{&start};
    for (size_t index = 0; index < queue.size(); ++index) {
        const DataNode* objectName = queue[index]->Find("name");
        if (index > 0 && objectName && objectName->text == name) {
            return queue[index];
        }
        if (DataNode* children = queue[index]->Find("children")) {
            for (DataNode& child : children->items) {
                queue.push_back(&child);
            }
        }
    }
    return nullptr;
}

// Each name may skip levels: Card/Close is the nearest Close anywhere beneath the nearest Card.
DataNode& Descendant(DataNode& object, const std::string& path, const DataNode& user) {
    DataNode* found = &object;
    for (const std::string& name : Split(path, '/')) {
        found = NearestNamed(*found, name);
        if (!found) {
            user.Fail(fmt::format("no object at '{}'", path));
        }
    }
    return *found;
}

void OverlayComponent(DataNode& target, const DataNode& component) {
    DataNode* existing = target.Find(component.key);
    if (component.text == "remove") {
        std::erase_if(target.items, [&](const DataNode& member) { return member.key == component.key; });
    } else if (existing) {
        // Fields are replaced one by one, so those that the change does not name keep their
        // values.
        for (const DataNode& field : component.AsMap()) {
            Put(*existing, field);
        }
    } else {
        Put(target, component);
    }
}

}  // namespace

DataNode TemplateExpander::ExpandFile(const DataNode& file, const DataNode* arguments) {
    const DataNode* defaults = file.Find("params");
    DataNode parameters = defaults ? *defaults : DataNode();
    for (const DataNode& argument : arguments ? arguments->AsMap() : std::vector<DataNode>()) {
        // Called only for its check that the argument is listed in 'params'. A null argument
        // passes it and leaves the default.
        Parameter(parameters, argument.key, argument);
        if (!argument.IsNull()) {
            Put(parameters, argument);
        }
    }
    DataNode object = file;
    // Otherwise Overlay would put 'params' into the object as a plain member.
    std::erase_if(object.items, [](const DataNode& member) { return member.key == "params"; });
    Substitute(object, parameters);
    return ExpandObject(object);
}

DataNode TemplateExpander::ExpandObject(const DataNode& object) {
    DataNode expanded{.kind = DataNode::Kind::Map, .file = object.file, .line = object.line};
    const DataNode* arguments = object.Find("with");
    if (const DataNode* use = object.Find("use")) {
        const DataNode* file = source(use->AsText());
        if (!file) {
            use->Fail(fmt::format("unknown template '{}'", use->text));
        }
        if (++depth > MaxUseDepth) {
            use->Fail(fmt::format("'{}' uses itself", use->text));
        }
        expanded = ExpandFile(*file, arguments);
        --depth;
    } else if (arguments) {
        arguments->Fail("'with' needs a 'use'");
    }
    Overlay(expanded, object);
    return expanded;
}

void TemplateExpander::Overlay(DataNode& target, const DataNode& changes) {
    // Members apply in written order, so an 'edit' can reach children added by a 'children' before
    // it.
    for (const DataNode& member : changes.AsMap()) {
        if (member.key == "children") {
            for (const DataNode& child : member.AsList()) {
                AddChild(target, child);
            }
        } else if (member.key == "edit") {
            for (const DataNode& edit : member.AsMap()) {
                Overlay(Descendant(target, edit.key, edit), edit);
            }
        } else if (std::isupper(member.key[0] & 0xFF)) {
            OverlayComponent(target, member);
        } else if (member.key != "use" && member.key != "with" && member.key != "under" && member.key != "behind" &&
                   !member.IsNull()) {
            Put(target, member);
        }
    }
}

void TemplateExpander::AddChild(DataNode& target, const DataNode& child) {
    const DataNode* under = child.Find("under");
    DataNode& parent = under ? Descendant(target, under->AsText(), *under) : target;
    if (!parent.Find("children")) {
        Put(parent, {.kind = DataNode::Kind::List, .key = "children"});
    }
    // Looked up afresh, because Put may have moved the parent's members.
    auto& siblings = parent.Find("children")->items;
    const DataNode* behind = child.Find("behind");
    // Each child marked 'behind' goes to the front: adding A and then B this way to [X] gives [B,
    // A, X].
    siblings.insert(behind && behind->AsBool() ? siblings.begin() : siblings.end(), ExpandObject(child));
}

}  // namespace VeskGame
