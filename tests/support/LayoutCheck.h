#pragma once
// LayoutCheck: reads the drawn UI (every active graphic under the active canvases, after layout,
// at the current Screen size) and reports what a player would see as broken:
//   - a visible text or interactive element overlapping another that is not its ancestor or
//     descendant. Elements drawn above a full-screen raycast-blocking graphic (a dialog's dimming
//     mask) belong to a new layer and are not compared with those beneath it. Objects named in
//     `overlays` (a badge on its button, a hint over a control), or lying below them, may overlap.
//   - an interactive element lying outside the screen or the safe area;
// Interactive: an interactable control or a click/press handler with a graphic that takes rays,
// or, when the handler's own graphic takes none, the graphics below it that do (a cup tapped on
// its glass). A text counts where its glyphs are drawn, placed in its rect by its alignment.
//   - a text that does not fit its rect at the font size the view sets (or best fit resolves),
//     or that its wrap can only fit by cutting a word in two;
//   - a visible text whose glyphs lie, wholly or partly, outside the screen;
//   - a shown graphic or renderer drawn with the default white picture because the picture its
//     view or effect names was not found (and no code gave it one since), or an image with no
//     picture drawn as a plain white panel over a tenth of the screen or more;
//   - with `latinOnly` (an English device), a visible text in Chinese, Japanese or Korean script;
//   - with `isLanguageKey`, a visible text that is a language key shown raw.
//   - with `chineseDevice` (a device whose language is written in Chinese), a visible text holding
//     a Latin word of two letters or more that `latinWords` does not allow: an English caption
//     shown where the device's language belongs;
//   - with `placeholders`, a visible text still holding a format's place ("{0}") that no code
//     filled;
//   - with `blankPictures`, a shown image with no picture drawn plain white at any size, and a
//     shown raw image with no texture (each draws a blank white square where a picture belongs);
//   - an object of `whole` that its masks or the screen's edges cut (a list's cell that must be
//     seen in full);
//   - a shown graphic below an object named in `contained` (a card of a list or grid) that lies,
//     wholly or partly, outside that object's rect, spilling over its neighbours;
//   - a shown graphic below an object of `covers` (a pointer, a badge) lying over a text or an
//     interactive element drawn before it, other than the cover's own target and what lies below
//     or above that target. A graphic of a world-space canvas is placed where the main camera
//     shows it.
// Each offence names the objects by their paths from the scene root.
//
//   auto offences = engine::testing::LayoutCheck::Run();
//   EXPECT_TRUE(offences.empty()) << engine::testing::LayoutCheck::Describe(offences);
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

namespace engine {
class GameObject;
}

namespace engine::testing {

class LayoutCheck {
public:
    struct Options {
        // Object names that are declared overlays.
        std::vector<std::string> overlays;
        // Object names left out (decorations a view keeps hidden off-screen on purpose).
        std::vector<std::string> ignored;
        // The safe area in screen pixels (y up); empty width means the whole screen.
        Rect safeArea;
        // Overlaps and overflows up to this many pixels are rounding, not offences.
        float tolerance = 1.0f;
        // The screen is shown on an English device: every visible text is in Latin script.
        bool latinOnly = false;
        // Whether a text is a key of the running language table: a visible text that is one
        // shows the key in place of its translation. Unset: not checked.
        std::function<bool(const std::string&)> isLanguageKey;
        // The device's language is written in Chinese script: a visible text with a Latin word is
        // untranslated, unless the word is one of `latinWords` (unit letters, abbreviations).
        bool chineseDevice = false;
        std::vector<std::string> latinWords;
        // A visible text holding "{0}" (a format's unfilled place) is an offence.
        bool placeholders = false;
        // Blank white images and raw images count at any size (see above).
        bool blankPictures = false;
        // Objects that must be drawn whole.
        std::vector<Ref<GameObject>> whole;
        // Names of the objects whose shown graphics must lie inside their rects.
        std::vector<std::string> contained;
        // Pictures drawn over others and what each points at (empty: nothing).
        struct Cover {
            Ref<GameObject> object;
            Ref<GameObject> target;
        };
        std::vector<Cover> covers;
    };
    struct Offence {
        enum class Kind { Overlap, OffScreen, Overflow, NoPicture, Language, Clipped, Spill, Covered };
        Kind kind;
        std::string path;
        std::string other;  // the second object of an overlap
        std::string detail;
    };

    static std::vector<Offence> Run(const Options& options);
    static std::vector<Offence> Run();
    // One offence a line.
    static std::string Describe(const std::vector<Offence>& offences);
};

}  // namespace engine::testing
