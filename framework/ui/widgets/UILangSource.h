#pragma once
// UILangSource: where the localised components read the language. Until the language module
// is installed as the source, a text key reads as itself and no key has image data.
//
//   UILangSource::Set([](const std::string& k) { return lang->Get(k); },
//                     [](const std::string& k) { return lang->GetImageData(k); });
#include <functional>
#include <string>
#include <vector>

namespace GameFrame {

class UILangSource {
public:
    using TextGetter = std::function<std::string(const std::string&)>;
    // Position 0 the sprite name, position 1 the atlas name.
    using ImageGetter = std::function<std::vector<std::string>(const std::string&)>;

    UILangSource() = delete;

    static void Set(TextGetter text, ImageGetter image);
    // The key's text, each two-character backslash-n turned into a line break.
    static std::string Get(const std::string& key);
    static std::vector<std::string> GetImageData(const std::string& key);
    static void ResetForTests();
};

}  // namespace GameFrame
