#pragma once

namespace VeskGame {

/// The kinds of product that a store sells.
enum class ProductType { Consumable, NonConsumable, Subscription };

}  // namespace VeskGame
