/*
 * Maps a reflected type's kind to a JSON kind name through one switch; only an optional looks
 * further, at its element type.
 */
#include "framework/resources/json/JsonTools.h"

#include "framework/resources/json/DataType.h"

namespace GameFrame {

std::string_view JsonTools::GetDataType(const engine::ValueInfo& type) {
    using engine::FieldKind;
    switch (type.Kind()) {
        case FieldKind::Int32:
        case FieldKind::Int64:
        case FieldKind::Integer:
        case FieldKind::Float:
        case FieldKind::Double:
            return DataType::NUMBER;
        case FieldKind::String:
        case FieldKind::BigInteger:
            return DataType::STRING;
        case FieldKind::Bool:
            return DataType::BOOL;
        case FieldKind::Map:
            return DataType::DICTIONARY;
        case FieldKind::List:
            return DataType::ARRAY;
        case FieldKind::Record:
        case FieldKind::Enum:
            return DataType::OBJECT;
        case FieldKind::Optional:
            // Recursion unwraps nested optionals, so an optional of an optional Int32 ends at
            // NUMBER; one without an element type gives OTHER.
            return type.Element() ? GetDataType(*type.Element()) : DataType::OTHER;
        case FieldKind::Other:
            break;
    }
    return DataType::OTHER;
}

}  // namespace GameFrame
