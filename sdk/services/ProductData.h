#pragma once
// ProductData: one row of the product table "ProductConfigs.xml": the game's key of a product,
// the store's product id and its type ("2" marks a subscription).
//
// PlatformOrder: one order as the native layer lists it (failed-order, fix-order and restore
// answers); orderStats "1" = paid on the platform, clientStatus "0" = not yet delivered.
#include <string>

#include "engine/reflect/Reflect.h"

namespace GameFrame {

struct ProductData {
    std::string GameKey;
    std::string productID;
    std::string productType;

    REFLECT_ROOT(ProductData, "GameFrame.ProductData", FIELD(GameKey), FIELD(productID), FIELD(productType))
};

struct PlatformOrder {
    std::string orderId;
    std::string productID;
    std::string orderStats;
    std::string clientStatus;
    std::string msg;

    bool operator==(const PlatformOrder&) const = default;
    REFLECT_ROOT(PlatformOrder, "GameFrame.PlatformOrder", FIELD(orderId), FIELD(productID), FIELD(orderStats),
                 FIELD(clientStatus), FIELD(msg))
};

}  // namespace GameFrame
