#pragma once
// ReadCheck: whether a record the framework reader took as read cleanly holds what an independent
// parser (nlohmann-json) finds in the same text, field by field. A reader that empties a list,
// defaults a record or drops an element without reporting it passes its own report; it does not
// pass this.
//
//   Json::ReadReport report;
//   std::optional<Model> model = Json::ToObject<Model>(text, report);
//   if (model && report.clean()) CheckCleanRead(engine::ValueInfoOf<Model>(), &*model, text);
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/ValueInfo.h"

namespace playbox::fuzz {

// Nullopt when the value agrees with the other parser's reading of `text`, or when that parser
// refuses the text (the framework dialect is wider: bare keys, integer map keys, doubled commas,
// True); otherwise the path of the first difference. The dialect's own conversions agree: a number
// in quotes for a number field, a quoted flag, a number for a text field.
std::optional<std::string> DifferenceFromIndependentParse(const engine::ValueInfo& info, const void* value,
                                                          std::string_view text);

// Aborts, naming the difference, when a read reported clean disagrees with the other parser, so a
// fuzzer keeps the input as a finding.
void CheckCleanRead(const engine::ValueInfo& info, const void* value, std::string_view text);

}  // namespace playbox::fuzz
