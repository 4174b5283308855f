#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/tables/ClientROTablePayPoint.h"
#include "core/ui/WidgetBase.h"

namespace VeskGame {

/// Buys one pay point, or its discounted twin while the discount applies. A one-time offer hides once it is bought.
class WidgetBuyResourceBtn : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void OnActivate() override { Refresh(); }
    void Refresh() override;

    std::string payPoint;
    std::string payPointDiscount;
    std::optional<ClientROTablePayPoint> CurrentItemData;

private:
    void OnBtnBuyClick();
    void OnPayDone();

    std::vector<Ref<Object>> goPriceList;
    std::vector<Ref<Object>> goPriceDiscountList;
    Ref<Object> goBtnBuy;
};

}  // namespace VeskGame
