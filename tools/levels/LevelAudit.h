#pragma once

#include <string>
#include <vector>

#include "core/data/tables/ClientROTableGate.h"
#include "play/levels/ShapeParamData.h"

/// What can be said of levels without playing them.
namespace VeskGame::LevelAudit {

/// The rules of level design that it breaks, a sentence for each.
std::vector<std::string> Faults(const ClientROTableGate& gate);

/// All of a level's shapes, moved and scaled so that their mean place is the origin and their spread is 1.
using Figure = std::vector<ShapeParamData>;
Figure FigureOf(const ClientROTableGate& gate);
/// Whether one level is the other mirrored, shifted or slightly resized.
bool AreAlike(const Figure& first, const Figure& second);

}  // namespace VeskGame::LevelAudit
