#pragma once
// ConfigTableSource: where ConfigRead finds the text assets of its tables, the game's
// configuration bundle. BundleTableSource reads an open engine bundle.
//
//   ConfigRead::configRes = std::make_shared<BundleTableSource>(engine::AssetBundle::LoadFromFile(path));
#include <optional>
#include <string>

#include "engine/assets/AssetBundle.h"

namespace GameFrame {

class ConfigTableSource {
public:
    virtual ~ConfigTableSource() = default;
    // The text of the text asset of that name; nothing when the source has none.
    virtual std::optional<std::string> LoadText(const std::string& assetName) = 0;
};

class BundleTableSource : public ConfigTableSource {
public:
    explicit BundleTableSource(engine::Ref<engine::AssetBundle> bundle) : bundle_(std::move(bundle)) {}
    std::optional<std::string> LoadText(const std::string& assetName) override;

private:
    engine::Ref<engine::AssetBundle> bundle_;
};

}  // namespace GameFrame
