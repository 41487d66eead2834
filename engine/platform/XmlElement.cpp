/*
 * Answers queries on one XML element by wrapping its raw node pointer in a pugixml handle for each
 * call. Elements reached from here receive a copy of the document pointer, which keeps the tree
 * behind their node alive. Numeric attributes go through one strict parser, and a failure there is
 * logged and replaced by the caller's default. A null node needs no special case, because
 * pugixml's empty handles return empty names, values and ranges.
 */
#include "engine/platform/XmlElement.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <limits>
#include <pugixml.hpp>

#include "engine/platform/Log.h"

namespace engine {

namespace {

std::string_view Trim(std::string_view s) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Accepts a number only if it fills the whole trimmed text: "12px" fails, and so does "1.0" for an
// integer. `out` may already be overwritten when this returns false, so callers must then ignore
// it.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    text = Trim(text);
    // from_chars does not accept a leading '+', so it is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars also reads "inf" and "nan", which are refused here.
        if (ec == std::errc() && !std::isfinite(out)) return false;
    }
    return ec == std::errc() && end == text.data() + text.size();
}

// Document order without recursion: elements may nest as deep as the file likes.
void CollectText(pugi::xml_node root, std::string& out) {
    // For <a>x<b>y</b>z</a> the walk takes x, enters b for y, climbs back to b, moves on to z,
    // then climbs to the root and stops, giving "xyz".
    pugi::xml_node node = root.first_child();
    while (node && node != root) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            out += node.value();
        } else if (node.type() == pugi::node_element && node.first_child()) {
            // Go down before sideways; the `continue` keeps the new node from being skipped by the
            // sibling step below.
            node = node.first_child();
            continue;
        }
        while (node != root && !node.next_sibling()) node = node.parent();
        // Climbing reached the starting element, so its subtree is done; moving on would collect
        // text from its siblings.
        if (node == root) break;
        node = node.next_sibling();
    }
}

pugi::xml_node Node(pugi::xml_node_struct* node) { return pugi::xml_node(node); }

}  // namespace

std::string XmlElement::Name() const { return Node(node_).name(); }

// pugixml wants a null-terminated name, which a string_view does not promise, hence the temporary
// string.
bool XmlElement::HasAttribute(std::string_view name) const {
    return static_cast<bool>(Node(node_).attribute(std::string(name).c_str()));
}

// The default stands in only for a missing attribute; one that is present but empty gives "".
std::string XmlElement::Attribute(std::string_view name, std::string_view defaultValue) const {
    pugi::xml_attribute a = Node(node_).attribute(std::string(name).c_str());
    return a ? std::string(a.value()) : std::string(defaultValue);
}

int32_t XmlElement::AttributeInt(std::string_view name, int32_t defaultValue) const {
    pugi::xml_attribute a = Node(node_).attribute(std::string(name).c_str());
    if (!a) return defaultValue;
    int32_t value = 0;
    // An empty value or one beyond 32 bits, such as "2147483648", also lands here.
    if (!ParseNumber(a.value(), value)) {
        Log::Error("Xml: <" + Name() + "> attribute '" + std::string(name) + "' is \"" + a.value() +
                   "\", not a whole number in range; using " + std::to_string(defaultValue) + ".");
        return defaultValue;
    }
    return value;
}

double XmlElement::AttributeDouble(std::string_view name, double defaultValue) const {
    pugi::xml_attribute a = Node(node_).attribute(std::string(name).c_str());
    if (!a) return defaultValue;
    double value = 0;
    if (!ParseNumber(a.value(), value)) {
        Log::Error("Xml: <" + Name() + "> attribute '" + std::string(name) + "' is \"" + a.value() +
                   "\", not a finite number; using the default.");
        return defaultValue;
    }
    return value;
}

std::vector<std::pair<std::string, std::string>> XmlElement::Attributes() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (pugi::xml_attribute a : Node(node_).attributes()) out.emplace_back(a.name(), a.value());
    return out;
}

XmlElement XmlElement::Child(std::string_view name) const {
    pugi::xml_node child = Node(node_).child(std::string(name).c_str());
    return child ? XmlElement(doc_, child.internal_object()) : XmlElement();
}

std::vector<XmlElement> XmlElement::Children() const {
    std::vector<XmlElement> out;
    for (pugi::xml_node child : Node(node_).children()) {
        // Text, comments and other non-element nodes are children too and are left out.
        if (child.type() == pugi::node_element) out.push_back(XmlElement(doc_, child.internal_object()));
    }
    return out;
}

std::vector<XmlElement> XmlElement::Children(std::string_view name) const {
    std::vector<XmlElement> out;
    // The range keeps a pointer to the name: it must outlive the loop.
    const std::string wanted(name);
    for (pugi::xml_node child : Node(node_).children(wanted.c_str())) {
        out.push_back(XmlElement(doc_, child.internal_object()));
    }
    return out;
}

XmlElement XmlElement::Parent() const {
    pugi::xml_node parent = Node(node_).parent();
    // The root's parent is the document node, which is not an element; a null node's parent has no
    // element type either. Both give an invalid handle.
    if (parent.type() != pugi::node_element) return XmlElement();
    return XmlElement(doc_, parent.internal_object());
}

std::string XmlElement::Text() const {
    std::string out;
    for (pugi::xml_node child : Node(node_).children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) out += child.value();
    }
    return out;
}

std::string XmlElement::InnerText() const {
    std::string out;
    CollectText(Node(node_), out);
    return out;
}

}  // namespace engine
