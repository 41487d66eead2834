/*
 * Parses XML text into a shared pugixml tree and refuses any document that carries a DOCTYPE.
 * Parsing from a string and loading from a file meet in one routine, which differs only in the
 * source name put into its error messages. The tree is owned through a shared pointer that the
 * root element copies, so elements can outlive the document object.
 */
#include "engine/platform/XmlDocument.h"

#include <pugixml.hpp>
#include <string>

#include "engine/platform/File.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

std::string Position(std::string_view text, ptrdiff_t offset) {
    size_t end = offset < 0 ? 0 : std::min(static_cast<size_t>(offset), text.size());
    size_t line = 1, column = 1;
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

std::optional<XmlDocument> XmlDocument::Parse(std::string_view text) { return ParseNamed(text, "text"); }

std::optional<XmlDocument> XmlDocument::Load(const std::filesystem::path& path) {
    auto text = File::ReadAllText(path);
    // An unreadable file ends here without a message from this function.
    if (!text) return std::nullopt;
    return ParseNamed(*text, "'" + path.generic_string() + "'");
}

std::optional<XmlDocument> XmlDocument::ParseNamed(std::string_view text, std::string_view source) {
    auto doc = std::make_shared<pugi::xml_document>();
    // pugixml never reads DTDs or expands declared entities; parse_doctype only keeps the
    // declaration as a node so that it can be seen and the document refused.
    unsigned flags = pugi::parse_default | pugi::parse_doctype;
    pugi::xml_parse_result result = doc->load_buffer(text.data(), text.size(), flags, pugi::encoding_auto);
    if (!result) {
        Log::Error("Xml: cannot parse " + std::string(source) + ": " + result.description() + " at " +
                   Position(text, result.offset) + ".");
        return std::nullopt;
    }
    // The DOCTYPE was kept as a top-level node, so scanning the document's direct children finds
    // it.
    for (pugi::xml_node node : doc->children()) {
        if (node.type() == pugi::node_doctype) {
            Log::Error("Xml: " + std::string(source) +
                       " has a DOCTYPE; documents with DTDs or entity declarations are refused. Remove it.");
            return std::nullopt;
        }
    }
    return XmlDocument(std::move(doc));
}

XmlElement XmlDocument::Root() const { return XmlElement(doc_, doc_->document_element().internal_object()); }

}  // namespace engine
