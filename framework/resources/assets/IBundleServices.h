#pragma once
// IBundleServices: answers, for a bundle name, where its file is and whether it is present.
#include <string>

#include "framework/resources/assets/BundleAssetInfo.h"

namespace GameFrame {

class IBundleServices {
public:
    virtual ~IBundleServices() = default;
    virtual bool CheckContentIntegrity(const std::string& bundleName) = 0;
    virtual BundleAssetInfo GetAssetBundleInfo(const std::string& bundleName) = 0;
    virtual bool CheckHaveLocalAsset(const std::string& bundleName) = 0;
};

}  // namespace GameFrame
