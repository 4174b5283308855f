/*
 * Turns a list of placements into compact JSON text and back. Writing goes from record to JSON
 * object to hand-built tokens, so that reals keep a form the strict reader accepts. Reading checks
 * the length before the parse and the depth during it, then lets each record parse its own
 * element; an exception on the way becomes one logged error and no list.
 */
#include "play/levels/Layout.h"

#include <algorithm>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "runtime/base/Log.h"

namespace VeskGame::Layout {
namespace {

using Json = nlohmann::ordered_json;

/// Room for about a thousand shapes.
constexpr size_t LongestText = 256 * 1024;
constexpr int DeepestNesting = 8;
/// The largest float, cut off at the digits that are written. Rounded up, it would be too large to read back.
constexpr double LargestReal = 3.40282346638528E+38;

/// The reader tells a real from an integer by its point or its exponent, so one of them is always there.
std::string RealToken(double real) {
    // Zero is caught here too, which drops the sign of a negative zero.
    if (real == 0 || !std::isfinite(real)) {
        return "0.0";
    }
    // Fifteen digits are enough to restore a 32-bit float. 2 gives "2" and then "2.0", 0.5 stays
    // "0.5", and 1E+20 is kept for its exponent.
    const std::string token = fmt::format("{:.15G}", std::clamp(real, -LargestReal, LargestReal));
    return token.find_first_of(".E") == std::string::npos ? token + ".0" : token;
}

// Invalid UTF-8 in a text is replaced, where the default handler would throw.
std::string Token(const Json& value) {
    return value.is_number_float() ? RealToken(value.get<double>())
                                   : value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ElementText(const Json& element) {
    std::vector<std::string> members;
    for (const auto& member : element.items()) {
        members.push_back(fmt::format("\"{}\":{}", member.key(), Token(member.value())));
    }
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

Json ParseWithinLimits(std::string_view text) {
    if (text.size() > LongestText) {
        throw std::invalid_argument("it is too long");
    }
    // The callback runs during the parse, so its exception stops a deep document before the whole
    // tree is built.
    return Json::parse(text, [](int depth, Json::parse_event_t, const Json&) {
        if (depth > DeepestNesting) {
            throw std::invalid_argument("it is nested too deeply");
        }
        return true;
    });
}

ShapeParamDatas Placements(const Json& document) {
    ShapeParamDatas placements;
    if (document.is_array()) {
        for (const Json& element : document) {
            // A throw from Parse discards the list built so far, so one bad element refuses the
            // whole text.
            placements.emplace_back(std::make_shared<ShapeParamData>())->Parse(element);
        }
    }
    return placements;
}

}  // namespace

std::string Write(const ShapeParamDatas& placements) {
    std::vector<std::string> elements;
    for (const auto& placement : placements) {
        elements.push_back(ElementText(placement->ToJsonData()));
    }
    return fmt::format("[{}]", fmt::join(elements, ","));
}

std::optional<ShapeParamDatas> Read(std::string_view text) {
    try {
        return text.empty() ? ShapeParamDatas() : Placements(ParseWithinLimits(text));
    } catch (const std::exception& problem) {
        Log::Error("A level layout cannot be read: {:.200}", problem.what());
        return std::nullopt;
    }
}

ShapeParamDatas FixedCopies(const ShapeParamDatas& placements) {
    ShapeParamDatas copies;
    for (const auto& placement : placements) {
        // The record is copied, not its pointer, so the source placement keeps its own body type.
        copies.emplace_back(std::make_shared<ShapeParamData>(*placement))->BodyType = TableConsts::BodyTypes::Fixed;
    }
    return copies;
}

}  // namespace VeskGame::Layout
