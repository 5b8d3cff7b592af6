#pragma once

// The kind of a store product.
enum class VexaPayType : int {
    InApp = 1,
    Sku = 2,
    NotConsumable = 3,
};
