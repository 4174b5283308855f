/*
 * Parses an SVG file with libxml2 and hands out its elements as thin views onto the tree. SvgFile
 * owns the document, while an SvgElement holds just a node pointer into it, so copying an element
 * is cheap. Errors found while parsing and those raised later through Fail share the form
 * path:line: message.
 */
#include "bake/art/SvgFile.h"

#include <mutex>
#include <stdexcept>

#include <fmt/format.h>
#include <libxml/parser.h>

#include "runtime/base/Strings.h"

namespace VeskGame::Bake {
namespace {

const char* AsText(const xmlChar* text) {
    return reinterpret_cast<const char*>(text);
}

// libxml2 calls this for warnings too, which the level test skips. Later errors are often mere
// consequences of the first, so the text is written once and then left alone.
void KeepFirstError(void* firstError, xmlErrorPtr error) {
    auto& text = *static_cast<std::string*>(firstError);
    if (text.empty() && error->level >= XML_ERR_ERROR) {
        text = fmt::format("{}: {}", error->line, Trim(error->message));
    }
}

}  // namespace

std::string_view SvgElement::Name() const {
    return AsText(node->name);
}

std::optional<std::string> SvgElement::Attribute(const char* name) const {
    // xmlGetProp returns a copy that the caller owns and must release with xmlFree.
    const std::unique_ptr<xmlChar, xmlFreeFunc> value(xmlGetProp(node, reinterpret_cast<const xmlChar*>(name)),
                                                      xmlFree);
    return value ? std::optional<std::string>(AsText(value.get())) : std::nullopt;
}

std::vector<float> SvgElement::Numbers(const char* name, size_t count) const {
    const auto text = Attribute(name);
    if (!text) {
        return {};
    }
    const auto words = Split(ReplaceAll(*text, ",", " "), ' ');
    std::vector<float> numbers;
    for (const std::string& word : words) {
        if (const auto number = ParseFloat(word)) {
            numbers.push_back(*number);
        }
    }
    // Both counts are needed. With a count of 1, "4,x" yields one number but two words, and so it
    // fails.
    if (words.size() != count || numbers.size() != count) {
        Fail(fmt::format("{} takes {} number(s), not \"{}\"", name, count, *text));
    }
    return numbers;
}

std::vector<SvgElement> SvgElement::Children() const {
    std::vector<SvgElement> children;
    for (xmlNode* child = xmlFirstElementChild(node); child != nullptr; child = xmlNextElementSibling(child)) {
        children.emplace_back(child);
    }
    return children;
}

std::vector<SvgElement> SvgElement::Descendants() const {
    std::vector<SvgElement> descendants;
    for (const SvgElement& child : Children()) {
        const auto below = child.Descendants();
        // The child goes in ahead of what lies below it, which gives document order.
        descendants.push_back(child);
        descendants.insert(descendants.end(), below.begin(), below.end());
    }
    return descendants;
}

std::string SvgElement::Markup() const {
    const std::unique_ptr<xmlBuffer, void (*)(xmlBuffer*)> buffer(xmlBufferCreate(), xmlBufferFree);
    xmlNodeDump(buffer.get(), node->doc, node, 0, 0);
    return AsText(xmlBufferContent(buffer.get()));
}

void SvgElement::Fail(std::string_view message) const {
    throw std::runtime_error(fmt::format("{}:{}: {}", AsText(node->doc->URL), xmlGetLineNo(node), message));
}

SvgFile::SvgFile(const Path& path) : document(nullptr, xmlFreeDoc) {
    static std::once_flag parserStart;
    std::call_once(parserStart, xmlInitParser);
    std::string firstError;
    // The handler writes into a local string, so it has to be unset before this constructor
    // returns or throws.
    xmlSetStructuredErrorFunc(&firstError, KeepFirstError);
    document.reset(xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOENT | XML_PARSE_BIG_LINES));
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (!document) {
        // The kept text already starts with its line number, so the result reads like a.svg:12:
        // message.
        throw std::runtime_error(fmt::format("{}:{}", path.string(), firstError.empty() ? " unreadable" : firstError));
    }
}

SvgElement SvgFile::Root() const {
    return SvgElement(xmlDocGetRootElement(document.get()));
}

}  // namespace VeskGame::Bake
