/*
 * Turns a report record into one line of text by walking its reflected fields. ValueText reads a
 * field, and the public method joins the non-empty results into a braced list.
 */
#include "sdk/services/ReportHelper.h"

#include "engine/reflect/Reflect.h"

namespace PLXSDK {
namespace {

// Handles optional text and int32 fields; an unset optional or another kind yields an empty
// string, which the caller skips.
std::string ValueText(const engine::FieldInfo& field, const void* obj) {
    const void* address = field.Address(obj);
    if (field.Kind() == engine::FieldKind::Optional) {
        const auto& text = *static_cast<const NewReport::JsonProperties::ReportText*>(address);
        return text.value_or("");
    }
    if (field.Kind() == engine::FieldKind::Int32) return std::to_string(*static_cast<const int32_t*>(address));
    return {};
}

}  // namespace

std::string ReportHelper::ToNewReportJsonProperties(const NewReport::JsonProperties::NewReportJsonPropertiesBase* obj) {
    if (!obj) return {};
    const engine::TypeInfo* type = engine::RuntimeTypeOf(*obj);
    if (!type) return {};
    // One builder for the process, as the text is rebuilt for every call.
    static std::string builder;
    builder.clear();
    builder += "{";
    const void* self = engine::MostDerived(obj);
    const auto& fields = type->Fields();
    for (size_t i = 0; i < fields.size(); ++i) {
        std::string value = ValueText(fields[i], self);
        if (value.empty()) continue;
        builder += "\"" + fields[i].Name() + "\":\"" + value + "\"";
        if (i + 1 < fields.size()) builder += ",";
    }
    // A separator is written before later fields are known to be empty: with a="x" and b unset,
    // the comma after a is left over and dropped here.
    if (builder.size() > 1 && builder.back() == ',') builder.pop_back();
    builder += "}";
    return builder;
}

}  // namespace PLXSDK
