/*
 * Converts one shape placement between its record and a JSON object, and judges whether it can be
 * placed. Reading goes through small typed readers that find a member, check its kind and range,
 * and throw with the member's name when something is wrong. Parse does not apply the size and
 * distance limits; callers ask IsPlaceable for those.
 */
#include "play/levels/ShapeParamData.h"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "runtime/base/Log.h"

namespace VeskGame {
namespace {

using Json = nlohmann::ordered_json;

constexpr float SmallestSize = 0.01f;
constexpr float LargestSize = 100;
constexpr float FarthestPosition = 1000;

[[noreturn]] void Refuse(const char* key, const char* expected) {
    throw std::invalid_argument(fmt::format("\"{}\" must be {}", key, expected));
}

const Json& Member(const Json& element, const char* key) {
    const auto found = element.find(key);
    if (found == element.end()) {
        Refuse(key, "present");
    }
    return *found;
}

std::string ReadText(const Json& element, const char* key) {
    const Json& value = Member(element, key);
    // An integer id is accepted and kept as its digits: 12 becomes "12".
    if (value.is_number_integer()) {
        return value.dump();
    }
    if (!value.is_string()) {
        Refuse(key, "a text");
    }
    return value.get<std::string>();
}

template <class Number>
bool Fits(const Json& number) {
    // Compares as a double, before any narrowing: 2147483648 is refused as an int instead of being
    // cut down. For a float, min would be the smallest positive normal value, hence lowest.
    const auto value = number.get<double>();
    return value >= std::numeric_limits<Number>::lowest() && value <= std::numeric_limits<Number>::max();
}

int ReadInteger(const Json& element, const char* key) {
    const Json& value = Member(element, key);
    if (!value.is_number_integer() || !Fits<int>(value)) {
        Refuse(key, "a 32-bit integer");
    }
    return value.get<int>();
}

float ReadReal(const Json& element, const char* key) {
    const Json& value = Member(element, key);
    // A number written as an integer is refused, which is why the layout writer gives whole reals
    // a ".0".
    if (!value.is_number_float() || !Fits<float>(value)) {
        Refuse(key, "a 32-bit real");
    }
    return value.get<float>();
}

/// The same direction, from 0 up to but without 360.
float WithinOneTurn(float degrees) {
    // The remainder keeps the sign, so -90 becomes 270, while 725 becomes 5. Adding 360 to
    // -0.000001 rounds to 360 in a float, and the last check turns that into 0.
    const float rest = std::fmod(degrees, 360.0f);
    const float turned = rest < 0 ? rest + 360 : rest;
    return turned < 360 ? turned : 0;
}

}  // namespace

std::shared_ptr<ShapeParamData> ShapeParamData::Create(std::string id, int index, TableConsts::BodyTypes bodyType) {
    return std::make_shared<ShapeParamData>(ShapeParamData{.Id = std::move(id), .Index = index, .BodyType = bodyType});
}

void ShapeParamData::ResetControlData() {
    // A default record supplies angle 0, width 1 and height 1; the id, position and placed
    // rotation stay.
    CopyControlData({});
}

void ShapeParamData::CopyControlData(const ShapeParamData& other) {
    Angle = other.Angle;
    Width = other.Width;
    Height = other.Height;
}

bool ShapeParamData::Parse(const Json& element) {
    if (element.is_null()) {
        Log::Warning("json数据解析错误");
        return false;
    }
    // Members are assigned as they are read, so after a throw the record is partly filled and must
    // not be used.
    Id = ReadText(element, "Id");
    Index = ReadInteger(element, "Index");
    BodyType = static_cast<TableConsts::BodyTypes>(ReadInteger(element, "BodyType"));
    Angle = ReadReal(element, "Angle");
    Width = ReadReal(element, "Width");
    Height = ReadReal(element, "Height");
    Pos = {ReadReal(element, "PosX"), ReadReal(element, "PosY"), ReadReal(element, "PosZ")};
    // All three must be present and real, though just the turn about z is kept.
    const Vec3 euler{ReadReal(element, "RotX"), ReadReal(element, "RotY"), ReadReal(element, "RotZ")};
    Rotate = euler.z;
    return true;
}

Json ShapeParamData::ToJsonData() const {
    // The unused rotations are written as 0.0, since ReadReal would refuse an integer 0.
    return {
        {"Id", Id},       {"Index", Index}, {"BodyType", static_cast<int>(BodyType)},
        {"Angle", Angle}, {"Width", Width}, {"Height", Height},
        {"PosX", Pos.x},  {"PosY", Pos.y},  {"PosZ", Pos.z},
        {"RotX", 0.0},    {"RotY", 0.0},    {"RotZ", WithinOneTurn(Rotate)},
    };
}

bool ShapeParamData::IsPlaceable() const {
    // Both limits are included, and a NaN size fails the comparisons.
    const auto isSize = [](float size) { return size >= SmallestSize && size <= LargestSize; };
    return isSize(Width) && isSize(Height) && glm::length(Pos) <= FarthestPosition;
}

}  // namespace VeskGame
