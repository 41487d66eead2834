#pragma once
// ReportHelper: a flat text form of a report record: every non-empty value as a quoted string,
// unescaped, in property order. The event path sends the JSON form instead.
#include <memory>
#include <string>

#include "sdk/services/NewReportJsonProperties.h"

namespace PLXSDK {

class ReportHelper {
public:
    static std::string ToNewReportJsonProperties(const NewReport::JsonProperties::NewReportJsonPropertiesBase* obj);
    template <class T>
    static std::string ToNewReportJsonProperties(const std::shared_ptr<T>& obj) {
        return ToNewReportJsonProperties(obj.get());
    }
};

}  // namespace PLXSDK
