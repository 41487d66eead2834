/*
 * Throws for a row class that names no key of its own; AddRows catches this, logs it and stops
 * adding that table's rows.
 */
#include "framework/kernel/config/BaseConfig.h"

#include <stdexcept>

namespace GameFrame {

ConfigKey BaseConfig::UniqueID() const {
    throw std::logic_error("BaseConfig.UniqueID is not implemented");
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::BaseConfig)
