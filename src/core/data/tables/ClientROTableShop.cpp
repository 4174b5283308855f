/*
 * Overwrites the two rent fields of a shop row, reading the length from the settings at each call;
 * the price stays as it was.
 */
#include "core/data/tables/ClientROTableShop.h"

#include "core/common/GlobalVariables.h"

namespace VeskGame {

void ClientROTableShop::Rent1Day() {
    IsRent = 1;
    RentDurationTime = Settings().SkinRentTime;
}

}  // namespace VeskGame
