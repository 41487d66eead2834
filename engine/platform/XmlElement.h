#pragma once
// XmlElement: a read-only handle on one element of an XmlDocument.
//
//   for (const XmlElement& p : doc->Root().Children("Product"))
//       table.Add(p.Attribute("id"), p.AttributeInt("price"));
//
// A handle keeps its document alive. A missing element (Child of a name that is
// not there) is an invalid handle: it tests false and answers every question
// with an empty or default result, so lookups can be chained without checks.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace engine {

class XmlElement {
public:
    XmlElement() = default;

    bool IsValid() const { return node_ != nullptr; }
    explicit operator bool() const { return IsValid(); }

    std::string Name() const;

    bool HasAttribute(std::string_view name) const;
    std::string Attribute(std::string_view name, std::string_view defaultValue = "") const;
    // A missing attribute gives the default quietly; one that is not a number (or is out of
    // range) gives the default and logs an error naming the element and attribute.
    int32_t AttributeInt(std::string_view name, int32_t defaultValue = 0) const;
    double AttributeDouble(std::string_view name, double defaultValue = 0.0) const;
    // Every attribute as (name, value), in document order.
    std::vector<std::pair<std::string, std::string>> Attributes() const;

    // The first child element called `name`, or an invalid handle.
    XmlElement Child(std::string_view name) const;
    std::vector<XmlElement> Children() const;
    std::vector<XmlElement> Children(std::string_view name) const;
    // Invalid for the root element.
    XmlElement Parent() const;

    // Text directly inside this element (its own text and CDATA, not its children's).
    std::string Text() const;
    // All text inside this element and its descendants, in document order.
    std::string InnerText() const;

    // Same element of the same document.
    bool operator==(const XmlElement& other) const { return node_ == other.node_; }

private:
    friend class XmlDocument;
    XmlElement(std::shared_ptr<const pugi::xml_document> doc, pugi::xml_node_struct* node)
        : doc_(std::move(doc)), node_(node) {}

    std::shared_ptr<const pugi::xml_document> doc_;
    pugi::xml_node_struct* node_ = nullptr;
};

}  // namespace engine
