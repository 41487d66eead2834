#pragma once
// TextTween: types a text into a label, one visible character (code point) at a time, at a
// constant rate of characters over the duration (or characters per second when speed-based).
// Rich-text markup is never counted nor cut: the tags before the last shown character stay in
// place and the tags after it follow it with their text removed, so an open colour is closed.
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class TextTween : public TweenCore {
public:
    using Setter = std::function<void(const std::string&)>;

    TextTween(Setter setter, std::string text, float duration, bool richText);

    // Visible characters of the text.
    int characterCount() const { return static_cast<int>(visibleEnds_.size()); }
    // What the label shows with the first `count` visible characters typed.
    std::string Typed(int count) const;

protected:
    bool Startup() override;
    void Render(int loop, double timeInLoop, bool callbacks) override;

private:
    Setter setter_;
    std::string text_;
    // For each visible character, the byte offset just past it.
    std::vector<size_t> visibleEnds_;
    // Byte ranges of the markup tags, in order.
    std::vector<std::pair<size_t, size_t>> tags_;
    int shown_ = -1;
};

}  // namespace engine
