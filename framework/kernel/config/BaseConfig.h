#pragma once
// BaseConfig: the base of every configuration row. A row class adds one public field per
// column (the field name is the JSON member name), reflects them, and says which of them
// keys the row:
//
//   struct ShopConfig : BaseConfig {
//       int id = 0;
//       std::string name;
//       ConfigKey UniqueID() const override { return id; }
//       REFLECT(ShopConfig, "Game.ShopConfig", BaseConfig, FIELD(id), FIELD(name))
//   };
#include "engine/reflect/Reflect.h"
#include "framework/kernel/config/ConfigKey.h"

namespace GameFrame {

class BaseConfig {
public:
    virtual ~BaseConfig() = default;

    // The row's key. Every row class overrides it; the base throws std::logic_error.
    virtual ConfigKey UniqueID() const;

    REFLECT_ROOT(BaseConfig, "GameFrame.BaseConfig")
};

}  // namespace GameFrame
