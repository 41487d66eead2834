/*
 * Clears event records and turns them into a key and JSON through reflection on their runtime
 * type, so a derived record needs no code of its own here.
 */
#include "sdk/services/NewReportJsonProperties.h"

#include "engine/reflect/JsonValue.h"

namespace PLXSDK::NewReport::JsonProperties {

void NewReportJsonPropertiesBase::ClearProperties() {
    const engine::TypeInfo* type = engine::RuntimeTypeOf(*this);
    if (!type) return;
    // Field addresses are taken from the complete object, so the base pointer is first converted
    // to the most derived one.
    void* self = const_cast<void*>(engine::MostDerived(this));
    for (const engine::FieldInfo& field : type->Fields()) {
        // The game name survives, so a cleared record can be refilled without setting it again.
        if (field.Name() == "game_name") continue;
        void* address = field.Address(self);
        if (field.Kind() == engine::FieldKind::Optional) {
            *static_cast<ReportText*>(address) = std::string();
        } else if (field.Kind() == engine::FieldKind::Int32) {
            *static_cast<int32_t*>(address) = 0;
        }
    }
}

std::string NewReportJsonPropertiesBase::GetEventKey() const {
    const engine::TypeInfo* type = engine::RuntimeTypeOf(*this);
    return type ? std::string(type->Name()) : std::string();
}

std::string NewReportJsonPropertiesBase::ToJsonText() const {
    const engine::TypeInfo* type = engine::RuntimeTypeOf(*this);
    // A record without runtime type information gives an empty object.
    if (!type) return "{}";
    return engine::DumpJson(engine::ToJson(*type, engine::MostDerived(this)));
}

}  // namespace PLXSDK::NewReport::JsonProperties

REFLECT_DEFINE(::PLXSDK::NewReport::JsonProperties::NewReportJsonPropertiesBase)
