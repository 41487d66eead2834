#include "framework/ui/widgets/UILangSource.h"

#include <utility>

namespace GameFrame {

namespace {

struct Sources {
    UILangSource::TextGetter text;
    UILangSource::ImageGetter image;
};

Sources& Current() {
    static Sources sources;
    return sources;
}

std::string WithLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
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

void UILangSource::Set(TextGetter text, ImageGetter image) { Current() = Sources{std::move(text), std::move(image)}; }

std::string UILangSource::Get(const std::string& key) {
    return WithLineBreaks(Current().text ? Current().text(key) : key);
}

std::vector<std::string> UILangSource::GetImageData(const std::string& key) {
    if (Current().image) return Current().image(key);
    return {"", ""};
}

void UILangSource::ResetForTests() { Current() = Sources{}; }

}  // namespace GameFrame
