/*
 * Gives one fixed platform folder name, so the optional is never empty.
 */
#include "framework/resources/files/Utility.h"

namespace AssetBundles {

std::optional<std::string> Utility::GetPlatformName() {
    return std::string("Android");
}

}  // namespace AssetBundles
