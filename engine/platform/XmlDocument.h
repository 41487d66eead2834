#pragma once
// XmlDocument: a parsed, read-only XML document (pugixml underneath).
//
//   auto doc = XmlDocument::Parse(R"(<Products><Product id="a" price="6"/></Products>)");
//   if (doc) for (const XmlElement& p : doc->Root().Children("Product")) ...
//
// Documents with a DOCTYPE are refused: no DTD, entity declaration or external
// entity is ever read. Only the predefined entities (&amp; &lt; &gt; &quot;
// &apos;) and character references are expanded.
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/platform/XmlElement.h"

namespace engine {

class XmlDocument {
public:
    // nullopt, with a logged error giving line and column, for malformed XML, a document
    // without a root element, or one that has a DOCTYPE.
    static std::optional<XmlDocument> Parse(std::string_view text);
    // Reads the file and parses it; errors name the file.
    static std::optional<XmlDocument> Load(const std::filesystem::path& path);

    // The document element.
    XmlElement Root() const;

private:
    explicit XmlDocument(std::shared_ptr<const pugi::xml_document> doc) : doc_(std::move(doc)) {}
    static std::optional<XmlDocument> ParseNamed(std::string_view text, std::string_view source);

    std::shared_ptr<const pugi::xml_document> doc_;
};

}  // namespace engine
