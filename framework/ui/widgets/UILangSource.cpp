/*
 * Turns language keys into text and image names through two replaceable hooks. Set installs both,
 * and the getters call them on every request, falling back to defaults while none is installed.
 */
#include "framework/ui/widgets/UILangSource.h"

#include <utility>

#include "framework/kernel/hook/Hook.h"

namespace GameFrame {

namespace {

struct Sources {
    Hook<std::string(const std::string&)> text{"UILangSource::text", HookOwner::App};
    Hook<std::vector<std::string>(const std::string&)> image{"UILangSource::image", HookOwner::App};
};

Sources& Current() {
    static Sources sources;
    return sources;
}
// Builds the hooks during static initialisation rather than at the first call.
const bool sourcesMade = (Current(), true);

std::string WithLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The bounds test keeps a final lone backslash as it is. The four characters a\nb become
        // three: a, line break, b.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

}  // namespace

void UILangSource::Set(TextGetter text, ImageGetter image) {
    Current().text.Install(std::move(text));
    Current().image.Install(std::move(image));
}

std::string UILangSource::Get(const std::string& key) {
    return WithLineBreaks(Current().text.CallOr([](const std::string& k) { return k; }, key));
}

std::vector<std::string> UILangSource::GetImageData(const std::string& key) {
    // Two empty names, so positions 0 and 1 can still be read.
    return Current().image.CallOr([](const std::string&) { return std::vector<std::string>{"", ""}; }, key);
}

void UILangSource::ResetForTests() {
    Current().text.Clear();
    Current().image.Clear();
}

}  // namespace GameFrame
