/*
 * Turns a layer value into the text of its enumerator.
 */
#include "framework/ui/EUINode.h"

namespace GameFrame {

std::string ToString(EUINode node) {
    switch (node) {
        case EUINode::UIMain: return "UIMain";
        case EUINode::UIWindow: return "UIWindow";
        case EUINode::UIPopup: return "UIPopup";
        case EUINode::UITip: return "UITip";
        case EUINode::UIAlert: return "UIAlert";
        case EUINode::UIStory: return "UIStory";
        case EUINode::UIMessage: return "UIMessage";
    }
    // A value outside the enumerators falls through to its number, so a cast 9 gives "9".
    return std::to_string(static_cast<int>(node));
}

}  // namespace GameFrame
