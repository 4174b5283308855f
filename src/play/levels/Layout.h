#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "play/levels/ShapeParamData.h"

/// The text in which a level row stores a list of placements: a compact JSON array with one object for each.
namespace VeskGame::Layout {

/// Whatever this writes reads back; a real that is not finite is written as zero.
std::string Write(const ShapeParamDatas& placements);

/// An empty text, or JSON that is no array, is an empty list. A text that cannot be read is logged as an error and
/// gives no list.
std::optional<ShapeParamDatas> Read(std::string_view text);

/// New records with the same placements, all fixed: what the hint copies are made from.
ShapeParamDatas FixedCopies(const ShapeParamDatas& placements);

}  // namespace VeskGame::Layout
