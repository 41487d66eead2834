// The typing and audio factories of Tween, and the typing tween itself.
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"
#include "engine/tween/TextTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Byte length of a UTF-8 character, read from the high bits of its first byte: 0xE2 >> 4 is 14, so
// 3 bytes. A byte that cannot start a character counts as 1, which keeps the constructor's scan
// moving forward.
size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 6) return 2;
    if ((lead >> 4) == 14) return 3;
    if ((lead >> 3) == 30) return 4;
    return 1;
}

bool Alive(bool alive, std::string_view what) {
    if (alive) return true;
    Log::Error("Tween::" + std::string(what) + ": the target is empty or destroyed; no tween was made.");
    return false;
}

}  // namespace

// Splits the text once into tags_, the byte ranges of markup, and visibleEnds_, the offset just
// past each visible character. If the label strips <b> and </b>, "a<b>c</b>" gives tags (1,4) and
// (5,9) and ends 1 and 5. A '<' that opens no tag is typed like any other character.
TextTween::TextTween(Setter setter, std::string text, float durationSeconds, bool richText)
    : setter_(std::move(setter)), text_(std::move(text)) {
    duration = durationSeconds;
    // Markup is found the way the label finds it: what the label strips is a tag.
    for (size_t i = 0; i < text_.size();) {
        if (richText && text_[i] == '<') {
            const size_t close = text_.find('>', i);
            if (close != std::string::npos) {
                const std::string piece = text_.substr(i, close - i + 1);
                if (UI::Text::StripRichText(piece).empty()) {
                    tags_.emplace_back(i, close + 1);
                    i = close + 1;
                    continue;
                }
            }
        }
        // A character cut short at the end of the text must not push the offset past it.
        const size_t len = std::min(Utf8Length(static_cast<unsigned char>(text_[i])), text_.size() - i);
        i += len;
        visibleEnds_.push_back(i);
    }
}

// Builds the text with `count` visible characters but with all its tags, so markup stays balanced
// while typing. For "a<b>c</b>", count 1 cuts at 1 and gives "a<b></b>"; count 2 cuts at 5 and
// gives the full text. Count 0 gives the tags alone.
std::string TextTween::Typed(int count) const {
    if (count <= 0 && tags_.empty()) return {};
    const size_t cut = count <= 0 ? 0 : visibleEnds_[static_cast<size_t>(std::min(count, characterCount())) - 1];
    std::string out;
    size_t at = 0;
    // Everything before the cut as written (tags that start right at the cut wait for their text).
    for (const auto& [begin, end] : tags_) {
        if (begin >= cut) break;
        at = std::max(at, end);
    }
    out = text_.substr(0, std::max(cut, at));
    for (const auto& [begin, end] : tags_) {
        if (begin >= std::max(cut, at)) out.append(text_, begin, end - begin);
    }
    return out;
}

bool TextTween::Startup() {
    if (speedBased) {
        // For a speed-based tween, duration arrives holding characters per second and is replaced
        // by seconds: 20 characters at speed 10 take 2. EnsureStarted calls this only once, so the
        // result is not converted again.
        const float speed = duration;
        if (speed <= 0.0f) Log::Error("A speed-based tween needs a speed above 0; it completes at once.");
        duration = speed > 0.0f ? static_cast<float>(characterCount()) / speed : 0.0f;
    }
    return true;
}

void TextTween::Render(int loop, double timeInLoop, bool) {
    const float f = EaseFraction(LoopFraction(loop, timeInLoop));
    // A small allowance so that float time does not hold back a character that is due.
    int count = static_cast<int>(std::floor(f * static_cast<float>(characterCount()) + 1e-4f));
    // An ease may overshoot: with 10 characters, a fraction of 1.1 gives 11 and is held to 10.
    // Typed relies on this range for its index.
    count = std::clamp(count, 0, characterCount());
    // Most frames fall between two characters, so the string is rebuilt only when the count
    // changes.
    if (count == shown_) return;
    shown_ = count;
    if (setter_) setter_(Typed(count));
}

Tween Tween::Text(const Ref<UI::Text>& label, std::string text, float duration, bool richText) {
    if (!Alive(static_cast<bool>(label), "Text")) return Tween();
    auto core = std::make_shared<TextTween>([label](const std::string& s) { label->SetText(s); }, std::move(text),
                                            duration, richText);
    return Start(core, label, true);
}

Tween Tween::AudioFade(const Ref<AudioSource>& source, float endVolume, float duration) {
    if (!Alive(static_cast<bool>(source), "AudioFade")) return Tween();
    // The volume is not read here: the getter fetches it when called, so changes made before then
    // are seen.
    auto core = std::make_shared<ValueTween<float>>([source] { return source->volume(); },
                                                    [source](float v) { source->SetVolume(v); }, endVolume, duration);
    return Start(core, source, true);
}

Tween Tween::AudioPan(const Ref<AudioSource>& source, float endPan, float duration) {
    if (!Alive(static_cast<bool>(source), "AudioPan")) return Tween();
    auto core = std::make_shared<ValueTween<float>>([source] { return source->panStereo(); },
                                                    [source](float v) { source->SetPanStereo(v); }, endPan, duration);
    return Start(core, source, true);
}

}  // namespace engine
