// XML documents (product tables and other outside files).
#include "engine/platform/XmlDocument.h"
#include "fuzz/FuzzTarget.h"

FUZZ_TARGET(xml) {
    auto doc = engine::XmlDocument::Parse(playbox::fuzz::AsText(data, size));
    if (!doc) return 0;
    const engine::XmlElement root = doc->Root();
    root.InnerText();
    root.Attributes();
    // Only children named Product are visited; the second arguments are the fallback values for
    // the typed reads.
    for (const engine::XmlElement& child : root.Children("Product")) {
        child.AttributeInt("price", 0);
        child.AttributeDouble("scale", 1.0);
        child.Text();
    }
    return 0;
}

FUZZ_SEEDS(xml) {
    using playbox::fuzz::Bytes;
    // One element that mixes attributes, an entity, a nested tag and a CDATA section, so InnerText
    // has several kinds of node to join.
    return {Bytes(R"(<Products><Product id="a" price="6" scale="1.5">Gold &amp; <b>more</b><![CDATA[x]]></Product></Products>)")};
}
