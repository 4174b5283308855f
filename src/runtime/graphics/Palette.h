#pragma once

#include "runtime/base/DataNode.h"

/// The colours that content/styles/colours.yaml names.
namespace VeskGame::Palette {

/// A name or "#RRGGBB", either followed by an opacity as in "ink/0.6".
Color Read(const DataNode& node);
Color Named(const std::string& name);

}  // namespace VeskGame::Palette
