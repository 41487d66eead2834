#pragma once
// NewReportJsonProperties: the base of every analytics event record of the new report system.
// A record is a plain set of public properties (texts and 32-bit integers); its event id is its
// simple class name, its properties travel as the record's compact JSON (own properties in
// declaration order, then game_name; a text never set is null).
//
//   auto rec = PLXSDK::ReportManager::Instance()->GetNewReportJsonData<game_start>();
//   rec->mode_level = 3;                      // texts are std::optional: null until set
//   PLXSDK::ReportManager::Instance()->NewReportGameStart(rec, 3);
#include <cstdint>
#include <optional>
#include <string>

#include "engine/reflect/Reflect.h"

namespace PLXSDK::NewReport::JsonProperties {

// A text property: null (absent) until set.
using ReportText = std::optional<std::string>;

class NewReportJsonProperties {
public:
    virtual ~NewReportJsonProperties() = default;
    virtual const ReportText& get_game_name() const = 0;
    virtual void set_game_name(const ReportText& name) = 0;
    // Every text property but game_name becomes "", every integer 0.
    virtual void ClearProperties() = 0;
    // The record's simple class name ("game_start").
    virtual std::string GetEventKey() const = 0;
};

class NewReportJsonPropertiesBase : public NewReportJsonProperties {
public:
    ReportText game_name;

    const ReportText& get_game_name() const override { return game_name; }
    void set_game_name(const ReportText& name) override { game_name = name; }
    void ClearProperties() override;
    std::string GetEventKey() const override;
    // The compact JSON the native layer receives.
    std::string ToJsonText() const;

    REFLECT_ROOT(NewReportJsonPropertiesBase, "PLXSDK.NewReport.JsonProperties.NewReportJsonPropertiesBase",
                 FIELD(game_name))
};

}  // namespace PLXSDK::NewReport::JsonProperties
