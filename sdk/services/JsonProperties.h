/*
 * Gives each reportable event its own payload type, so that choosing a class chooses the event.
 * The records are plain data holders with no logic: the reporting code creates one, fills its
 * public members and hands it on, and the field list in the REFLECT line lets generic code walk
 * those members by name. The records share no state and ask for no order of calls. Recurring
 * groups, such as the mode, level and activity fields, are repeated in each class instead of being
 * inherited, so a change to a group means editing the members and the field list of every class
 * that carries it.
 */
#pragma once
// The analytics event records of the new report system, one class per event: the class name
// is the event id, the public properties (in this order, then game_name) its JSON members.
// Texts are null until set; integers start at 0.
#include <cstdint>

#include "sdk/services/NewReportJsonProperties.h"

namespace PLXSDK::NewReport::JsonProperties {

// Game entry and modes.
class start_first : public NewReportJsonPropertiesBase {
public:
    // The initializer is needed: without it a default-constructed local record would hold an
    // indeterminate number, which would then be reported as if it had been set.
    int32_t game_total = 0;
    // The class is named twice, as a C++ token and as a dotted string that spells out the
    // namespace. Renaming the class does not reach into the string, so change both together or the
    // reflected name and the C++ name part ways.
    REFLECT(start_first, "PLXSDK.NewReport.JsonProperties.start_first", NewReportJsonPropertiesBase, FIELD(game_total))
};
// Unrelated to start_first except through the shared base: it carries a text where that one
// carries a number, and creating one has no effect on the other.
class start : public NewReportJsonPropertiesBase {
public:
    // Null until assigned, so an unset text can be told from one that was set. The integers give
    // no such hint, because 0 is also an ordinary value.
    ReportText game_name_last;
    REFLECT(start, "PLXSDK.NewReport.JsonProperties.start", NewReportJsonPropertiesBase, FIELD(game_name_last))
};
// Has just a duration of its own. mode_gaming adds the mode name to it, and level_gaming adds the
// level, activity and score fields as well.
class gaming : public NewReportJsonPropertiesBase {
public:
    // The type attaches no unit, so every caller must use the same one. A default 0 looks the same
    // as a measured 0, which means the value has to be written before the record is handed on.
    int32_t _duration = 0;
    // The entry must be spelled exactly like the member, leading underscore included.
    REFLECT(gaming, "PLXSDK.NewReport.JsonProperties.gaming", NewReportJsonPropertiesBase, FIELD(_duration))
};
// The smallest of the mode records: a name with neither a duration nor a level. game_start is the
// record that takes a level along with the mode.
class mode_start : public NewReportJsonPropertiesBase {
public:
    ReportText mode_name;
    REFLECT(mode_start, "PLXSDK.NewReport.JsonProperties.mode_start", NewReportJsonPropertiesBase, FIELD(mode_name))
};
class mode_gaming : public NewReportJsonPropertiesBase {
public:
    ReportText mode_name;
    // Comes second here but third in the level records, where mode_level stands between the name
    // and the duration.
    int32_t _duration = 0;
    // The order of the entries matters. With mode_name "endless" and _duration 90 the JSON members
    // run mode_name, _duration, game_name. Keep the list in the order of the declarations so that
    // reading the class tells the order of the output.
    REFLECT(mode_gaming, "PLXSDK.NewReport.JsonProperties.mode_gaming", NewReportJsonPropertiesBase, FIELD(mode_name), FIELD(_duration))
};
class game_ui_sort : public NewReportJsonPropertiesBase {
public:
    // A single text: the record has no list member, so a value made of several parts must be
    // joined into one string before it is assigned.
    ReportText game_sort;
    REFLECT(game_ui_sort, "PLXSDK.NewReport.JsonProperties.game_ui_sort", NewReportJsonPropertiesBase, FIELD(game_sort))
};
// Levels.
class game_start : public NewReportJsonPropertiesBase {
public:
    // Start of the level block. The same fifteen fields, in the same order, come back in the
    // twelve records from level_gaming to game_skip, there with _duration inserted after
    // mode_level.
    ReportText mode_name;
    // A caller that leaves this out reports 0, so if levels were numbered from 0 the first level
    // would look the same as an unset one. Numbering from 1 keeps the two apart.
    int32_t mode_level = 0;
    // The three activity texts recur as a group in the item, video and activity records. Left
    // untouched they are null, and the step that follows them is 0.
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    // The matching activity_step_new exists in activity_success alone. In the other records this
    // value stands by itself.
    int32_t activity_step_old = 0;
    // A number, so a difficulty known by name has to be mapped to an integer first, with the same
    // mapping used for every level record.
    int32_t mode_difficulty = 0;
    // Nothing here compares or clamps. A mode_maxscore of 5000 next to a mode_level_score of 6200
    // is kept just as set, so agreement between the two is the caller's task.
    int32_t mode_maxscore = 0;
    // This and the next two are independent numbers: changing one does not move the others, and no
    // order among start, current and maximum is enforced. The type is signed, so negative values
    // are kept too.
    int32_t mode_startnum = 0;
    int32_t mode_currentnum = 0;
    int32_t mode_maxnum = 0;
    int32_t mode_level_error = 0;
    // The one text among the numeric fields from mode_difficulty on: unset means null here, while
    // its neighbours read 0.
    ReportText mode_level_skin;
    // Whole numbers only. Assigning a fraction such as 0.75 would cut it to 0, so a share of the
    // level has to be scaled first, for example to 75.
    int32_t mode_level_progress = 0;
    int32_t mode_level_score = 0;
    // Fifteen entries for fifteen members. A member added to the class also needs a FIELD entry at
    // the matching position, since the list is what names the members to reflection.
    REFLECT(game_start, "PLXSDK.NewReport.JsonProperties.game_start", NewReportJsonPropertiesBase, FIELD(mode_name), FIELD(mode_level), FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param), FIELD(activity_step_old), FIELD(mode_difficulty), FIELD(mode_maxscore), FIELD(mode_startnum), FIELD(mode_currentnum), FIELD(mode_maxnum), FIELD(mode_level_error), FIELD(mode_level_skin), FIELD(mode_level_progress), FIELD(mode_level_score))
};
// First of twelve records with one common shape of sixteen fields, the fifteen of game_start plus
// _duration. Because the shapes are equal, the class is what tells these events apart, and filling
// the wrong one would still compile.
class level_gaming : public NewReportJsonPropertiesBase {
public:
    ReportText mode_name;
    int32_t mode_level = 0;
    // Placed third, so the members after it move down by one compared with game_start:
    // activity_name is third there and fourth here.
    int32_t _duration = 0;
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    int32_t activity_step_old = 0;
    int32_t mode_difficulty = 0;
    int32_t mode_maxscore = 0;
    int32_t mode_startnum = 0;
    int32_t mode_currentnum = 0;
    int32_t mode_maxnum = 0;
    int32_t mode_level_error = 0;
    ReportText mode_level_skin;
    int32_t mode_level_progress = 0;
    int32_t mode_level_score = 0;
    // The field entries match those of the eleven records below word for word, and just the class
    // token and the string differ. When copying this line for a new event change both, or two
    // classes would claim the same reflected name.
    REFLECT(level_gaming, "PLXSDK.NewReport.JsonProperties.level_gaming", NewReportJsonPropertiesBase, FIELD(mode_name), FIELD(mode_level), FIELD(_duration), FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param), FIELD(activity_step_old), FIELD(mode_difficulty), FIELD(mode_maxscore), FIELD(mode_startnum), FIELD(mode_currentnum), FIELD(mode_maxnum), FIELD(mode_level_error), FIELD(mode_level_skin), FIELD(mode_level_progress), FIELD(mode_level_score))
};
// Has the same fields as game_background, but neither record reads the other, so any time spent
// between the two events must be measured outside them.
class game_foreground : public NewReportJsonPropertiesBase {
public:
    ReportText mode_name;
    int32_t mode_level = 0;
    // Holds a finished length, not a time stamp. For a span from 12 to 57 the caller subtracts and
    // stores 45.
    int32_t _duration = 0;
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    int32_t activity_step_old = 0;
    int32_t mode_difficulty = 0;
    int32_t mode_maxscore = 0;
    int32_t mode_startnum = 0;
    int32_t mode_currentnum = 0;
    int32_t mode_maxnum = 0;
    int32_t mode_level_error = 0;
    ReportText mode_level_skin;
    int32_t mode_level_progress = 0;
    int32_t mode_level_score = 0;
    REFLECT(game_foreground, "PLXSDK.NewReport.JsonProperties.game_foreground", NewReportJsonPropertiesBase, FIELD(mode_name), FIELD(mode_level), FIELD(_duration), FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param), FIELD(activity_step_old), FIELD(mode_difficulty), FIELD(mode_maxscore), FIELD(mode_startnum), FIELD(mode_currentnum), FIELD(mode_maxnum), FIELD(mode_level_error), FIELD(mode_level_skin), FIELD(mode_level_progress), FIELD(mode_level_score))
};
// Equal to game_foreground member for member, yet a separate type: code that serves both has to
// work through the common base and reflection, or fill each one by name.
class game_background : public NewReportJsonPropertiesBase {
public:
    ReportText mode_name;
    int32_t mode_level = 0;
    int32_t _duration = 0;
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    // Belongs to the three texts above it. A step set while those stay null reaches the report
    // without saying which activity it counts.
    int32_t activity_step_old = 0;
    int32_t mode_difficulty = 0;
    int32_t mode_maxscore = 0;
    int32_t mode_startnum = 0;
    int32_t mode_currentnum = 0;
    int32_t mode_maxnum = 0;
    int32_t mode_level_error = 0;
    ReportText mode_level_skin;
    int32_t mode_level_progress = 0;
    int32_t mode_level_score = 0;
    REFLECT(game_background, "PLXSDK.NewReport.JsonProperties.game_background", NewReportJsonPropertiesBase, FIELD(mode_name), FIELD(mode_level), FIELD(_duration), FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param), FIELD(activity_step_old), FIELD(mode_difficulty), FIELD(mode_maxscore), FIELD(mode_startnum), FIELD(mode_currentnum), FIELD(mode_maxnum), FIELD(mode_level_error), FIELD(mode_level_skin), FIELD(mode_level_progress), FIELD(mode_level_score))
};
// A snapshot of the level at one moment. The values are those written into this record and do not
// follow the game afterwards.
class game_pause : public NewReportJsonPropertiesBase {
public:
    ReportText mode_name;
    int32_t mode_level = 0;
    int32_t _duration = 0;
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    int32_t activity_step_old = 0;
    int32_t mode_difficulty = 0;
    int32_t mode_maxscore = 0;
    int32_t mode_startnum = 0;
    int32_t mode_currentnum = 0;
    int32_t mode_maxnum = 0;
    int32_t mode_level_error = 0;
    ReportText mode_level_skin;
    int32_t mode_level_progress = 0;
    int32_t mode_level_score = 0;
    REFLECT(game_pause, "PLXSDK.NewReport.JsonProperties.game_pause", NewReportJsonPropertiesBase, FIELD(mode_name), FIELD(mode_level), FIELD(_duration), FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param), FIELD(activity_step_old), FIELD(mode_difficulty), FIELD(mode_maxscore), FIELD(mode_startnum), FIELD(mode_currentnum), FIELD(mode_maxnum), FIELD(mode_level_error), FIELD(mode_level_skin), FIELD(mode_level_progress), FIELD(mode_level_score))
};
// Takes nothing over from an earlier game_pause. A new record starts from null texts and zeros, so
// the mode, level and activity fields must be filled again.
class game_continue : public NewReportJsonPropertiesBase {
public:
    ReportText mode_name;
    int32_t mode_level = 0;
    int32_t _duration = 0;
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    int32_t activity_step_old = 0;
    int32_t mode_difficulty = 0;
    int32_t mode_maxscore = 0;
    int32_t mode_startnum = 0;
    int32_t mode_currentnum = 0;
    int32_t mode_maxnum = 0;
    int32_t mode_level_error = 0;
    ReportText mode_level_skin;
    // Not derived from the other numbers: with mode_currentnum 4 and mode_maxnum 8 it stays 0
    // until the caller writes a value.
    int32_t mode_level_progress = 0;
    int32_t mode_level_score = 0;
    REFLECT(game_continue, "PLXSDK.NewReport.JsonProperties.game_continue", NewReportJsonPropertiesBase, FIELD(mode_name), FIELD(mode_level), FIELD(_duration), FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param), FIELD(activity_step_old), FIELD(mode_difficulty), FIELD(mode_maxscore), FIELD(mode_startnum), FIELD(mode_currentnum), FIELD(mode_maxnum), FIELD(mode_level_error), FIELD(mode_level_skin), FIELD(mode_level_progress), FIELD(mode_level_score))
};
// The types do not make quit, fail, complete and skip exclude one another. The code that reports
// decides which one to create, and has to see to it that it does not send two where one is meant.
class game_quit : public NewReportJsonPropertiesBase {
public:
    ReportText mode_name;
    int32_t mode_level = 0;
    int32_t _duration = 0;
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    int32_t activity_step_old = 0;
    int32_t mode_difficulty = 0;
    int32_t mode_maxscore = 0;
    int32_t mode_startnum = 0;
    int32_t mode_currentnum = 0;
    int32_t mode_maxnum = 0;
    int32_t mode_level_error = 0;
    ReportText mode_level_skin;
    int32_t mode_level_progress = 0;
    int32_t mode_level_score = 0;
    REFLECT(game_quit, "PLXSDK.NewReport.JsonProperties.game_quit", NewReportJsonPropertiesBase, FIELD(mode_name), FIELD(mode_level), FIELD(_duration), FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param), FIELD(activity_step_old), FIELD(mode_difficulty), FIELD(mode_maxscore), FIELD(mode_startnum), FIELD(mode_currentnum), FIELD(mode_maxnum), FIELD(mode_level_error), FIELD(mode_level_skin), FIELD(mode_level_progress), FIELD(mode_level_score))
};
// Creating this event does not set mode_level_progress. Like its siblings it starts at 0 and
// carries whatever the caller writes.
class game_progress : public NewReportJsonPropertiesBase {
public:
    ReportText mode_name;
    int32_t mode_level = 0;
    int32_t _duration = 0;
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    int32_t activity_step_old = 0;
    int32_t mode_difficulty = 0;
    int32_t mode_maxscore = 0;
    int32_t mode_startnum = 0;
    int32_t mode_currentnum = 0;
    int32_t mode_maxnum = 0;
    int32_t mode_level_error = 0;
    ReportText mode_level_skin;
    int32_t mode_level_progress = 0;
    int32_t mode_level_score = 0;
    REFLECT(game_progress, "PLXSDK.NewReport.JsonProperties.game_progress", NewReportJsonPropertiesBase, FIELD(mode_name), FIELD(mode_level), FIELD(_duration), FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param), FIELD(activity_step_old), FIELD(mode_difficulty), FIELD(mode_maxscore), FIELD(mode_startnum), FIELD(mode_currentnum), FIELD(mode_maxnum), FIELD(mode_level_error), FIELD(mode_level_skin), FIELD(mode_level_progress), FIELD(mode_level_score))
};
// Creating one does not raise mode_level_error. No count is kept from record to record, so the
// current number has to be written into each new one.
class game_foul : public NewReportJsonPropertiesBase {
public:
    ReportText mode_name;
    int32_t mode_level = 0;
    int32_t _duration = 0;
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    int32_t activity_step_old = 0;
    int32_t mode_difficulty = 0;
    int32_t mode_maxscore = 0;
    int32_t mode_startnum = 0;
    int32_t mode_currentnum = 0;
    int32_t mode_maxnum = 0;
    int32_t mode_level_error = 0;
    ReportText mode_level_skin;
    int32_t mode_level_progress = 0;
    int32_t mode_level_score = 0;
    REFLECT(game_foul, "PLXSDK.NewReport.JsonProperties.game_foul", NewReportJsonPropertiesBase, FIELD(mode_name), FIELD(mode_level), FIELD(_duration), FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param), FIELD(activity_step_old), FIELD(mode_difficulty), FIELD(mode_maxscore), FIELD(mode_startnum), FIELD(mode_currentnum), FIELD(mode_maxnum), FIELD(mode_level_error), FIELD(mode_level_skin), FIELD(mode_level_progress), FIELD(mode_level_score))
};
// Has no field for the means or the number of revivals; it describes the mode, level and activity
// in the same terms as the other level records.
class game_revive : public NewReportJsonPropertiesBase {
public:
    ReportText mode_name;
    int32_t mode_level = 0;
    int32_t _duration = 0;
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    int32_t activity_step_old = 0;
    int32_t mode_difficulty = 0;
    int32_t mode_maxscore = 0;
    int32_t mode_startnum = 0;
    int32_t mode_currentnum = 0;
    int32_t mode_maxnum = 0;
    int32_t mode_level_error = 0;
    ReportText mode_level_skin;
    int32_t mode_level_progress = 0;
    int32_t mode_level_score = 0;
    REFLECT(game_revive, "PLXSDK.NewReport.JsonProperties.game_revive", NewReportJsonPropertiesBase, FIELD(mode_name), FIELD(mode_level), FIELD(_duration), FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param), FIELD(activity_step_old), FIELD(mode_difficulty), FIELD(mode_maxscore), FIELD(mode_startnum), FIELD(mode_currentnum), FIELD(mode_maxnum), FIELD(mode_level_error), FIELD(mode_level_skin), FIELD(mode_level_progress), FIELD(mode_level_score))
};
// Holds no reason for the failure, just the state of the level in the shared sixteen fields.
// tools_fail differs in this point, as it has an extra text for the case.
class game_fail : public NewReportJsonPropertiesBase {
public:
    ReportText mode_name;
    int32_t mode_level = 0;
    int32_t _duration = 0;
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    int32_t activity_step_old = 0;
    int32_t mode_difficulty = 0;
    int32_t mode_maxscore = 0;
    int32_t mode_startnum = 0;
    int32_t mode_currentnum = 0;
    int32_t mode_maxnum = 0;
    int32_t mode_level_error = 0;
    ReportText mode_level_skin;
    int32_t mode_level_progress = 0;
    int32_t mode_level_score = 0;
    REFLECT(game_fail, "PLXSDK.NewReport.JsonProperties.game_fail", NewReportJsonPropertiesBase, FIELD(mode_name), FIELD(mode_level), FIELD(_duration), FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param), FIELD(activity_step_old), FIELD(mode_difficulty), FIELD(mode_maxscore), FIELD(mode_startnum), FIELD(mode_currentnum), FIELD(mode_maxnum), FIELD(mode_level_error), FIELD(mode_level_skin), FIELD(mode_level_progress), FIELD(mode_level_score))
};
// Uses the same fields as game_fail, so code that fills the level block can be shared in form,
// with the class chosen last according to the result.
class game_complete : public NewReportJsonPropertiesBase {
public:
    ReportText mode_name;
    int32_t mode_level = 0;
    int32_t _duration = 0;
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    int32_t activity_step_old = 0;
    int32_t mode_difficulty = 0;
    int32_t mode_maxscore = 0;
    int32_t mode_startnum = 0;
    int32_t mode_currentnum = 0;
    int32_t mode_maxnum = 0;
    int32_t mode_level_error = 0;
    ReportText mode_level_skin;
    int32_t mode_level_progress = 0;
    int32_t mode_level_score = 0;
    REFLECT(game_complete, "PLXSDK.NewReport.JsonProperties.game_complete", NewReportJsonPropertiesBase, FIELD(mode_name), FIELD(mode_level), FIELD(_duration), FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param), FIELD(activity_step_old), FIELD(mode_difficulty), FIELD(mode_maxscore), FIELD(mode_startnum), FIELD(mode_currentnum), FIELD(mode_maxnum), FIELD(mode_level_error), FIELD(mode_level_skin), FIELD(mode_level_progress), FIELD(mode_level_score))
};
// Last of the twelve records with the sixteen-field level block. A field added to that block has
// to be added here too, or this event falls out of step with the others.
class game_skip : public NewReportJsonPropertiesBase {
public:
    ReportText mode_name;
    int32_t mode_level = 0;
    int32_t _duration = 0;
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    int32_t activity_step_old = 0;
    int32_t mode_difficulty = 0;
    int32_t mode_maxscore = 0;
    int32_t mode_startnum = 0;
    int32_t mode_currentnum = 0;
    int32_t mode_maxnum = 0;
    int32_t mode_level_error = 0;
    ReportText mode_level_skin;
    int32_t mode_level_progress = 0;
    int32_t mode_level_score = 0;
    REFLECT(game_skip, "PLXSDK.NewReport.JsonProperties.game_skip", NewReportJsonPropertiesBase, FIELD(mode_name), FIELD(mode_level), FIELD(_duration), FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param), FIELD(activity_step_old), FIELD(mode_difficulty), FIELD(mode_maxscore), FIELD(mode_startnum), FIELD(mode_currentnum), FIELD(mode_maxnum), FIELD(mode_level_error), FIELD(mode_level_skin), FIELD(mode_level_progress), FIELD(mode_level_score))
};
// Items.
class item_get : public NewReportJsonPropertiesBase {
public:
    // The item is identified by a number, while tools and skins use a text name. An id of 0 cannot
    // be told from one that was not set.
    int32_t item_id = 0;
    // A member of its own beside the game_name that ends the JSON. Filling one does not fill the
    // other.
    ReportText item_game;
    // Three flat integers instead of a list: an item with a single type leaves the other two at 0.
    int32_t item_type1 = 0;
    int32_t item_type2 = 0;
    int32_t item_type3 = 0;
    // Separate from item_count, and neither is worked out from the other. Setting item_number to 5
    // still sends item_count as 0 unless that is written too.
    int32_t item_number = 0;
    int32_t item_count = 0;
    // The mode fields follow the item's own here, whereas the level records begin with them. A
    // reader of the JSON should therefore go by name, not by position.
    ReportText mode_name;
    int32_t mode_level = 0;
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    int32_t activity_step_old = 0;
    REFLECT(item_get, "PLXSDK.NewReport.JsonProperties.item_get", NewReportJsonPropertiesBase, FIELD(item_id), FIELD(item_game), FIELD(item_type1), FIELD(item_type2), FIELD(item_type3), FIELD(item_number), FIELD(item_count), FIELD(mode_name), FIELD(mode_level), FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param), FIELD(activity_step_old))
};
// Items.
class item_cost : public NewReportJsonPropertiesBase {
public:
    int32_t item_id = 0;
    ReportText item_game;
    int32_t item_type1 = 0;
    int32_t item_type2 = 0;
    int32_t item_type3 = 0;
    // The thirteen fields equal those of item_get, so the class alone separates the two events.
    // The sign of the number is not looked at here, and a negative one is kept as written.
    int32_t item_number = 0;
    int32_t item_count = 0;
    ReportText mode_name;
    int32_t mode_level = 0;
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    int32_t activity_step_old = 0;
    REFLECT(item_cost, "PLXSDK.NewReport.JsonProperties.item_cost", NewReportJsonPropertiesBase, FIELD(item_id), FIELD(item_game), FIELD(item_type1), FIELD(item_type2), FIELD(item_type3), FIELD(item_number), FIELD(item_count), FIELD(mode_name), FIELD(mode_level), FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param), FIELD(activity_step_old))
};
// Drops item_number and item_count and has eleven fields instead of thirteen. Code shared between
// the item records must leave those two out for this one.
class item_use : public NewReportJsonPropertiesBase {
public:
    int32_t item_id = 0;
    ReportText item_game;
    int32_t item_type1 = 0;
    int32_t item_type2 = 0;
    int32_t item_type3 = 0;
    ReportText mode_name;
    int32_t mode_level = 0;
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    int32_t activity_step_old = 0;
    REFLECT(item_use, "PLXSDK.NewReport.JsonProperties.item_use", NewReportJsonPropertiesBase, FIELD(item_id), FIELD(item_game), FIELD(item_type1), FIELD(item_type2), FIELD(item_type3), FIELD(mode_name), FIELD(mode_level), FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param), FIELD(activity_step_old))
};
// Tools, skins and development.
class tools_unlock : public NewReportJsonPropertiesBase {
public:
    ReportText tools_name;
    REFLECT(tools_unlock, "PLXSDK.NewReport.JsonProperties.tools_unlock", NewReportJsonPropertiesBase, FIELD(tools_name))
};
// Differs from tools_use in the third field alone: _case here, tools_cost there.
class tools_fail : public NewReportJsonPropertiesBase {
public:
    ReportText tools_name;
    // The record does not count. The caller keeps the running number and writes its present value.
    int32_t tools_usetimes = 0;
    // The underscore is required, since case is a reserved word in C++ and cannot name a member.
    ReportText _case;
    ReportText mode_name;
    int32_t mode_level = 0;
    REFLECT(tools_fail, "PLXSDK.NewReport.JsonProperties.tools_fail", NewReportJsonPropertiesBase, FIELD(tools_name), FIELD(tools_usetimes), FIELD(_case), FIELD(mode_name), FIELD(mode_level))
};
class tools_use : public NewReportJsonPropertiesBase {
public:
    ReportText tools_name;
    int32_t tools_usetimes = 0;
    // A text, so a numeric cost has to be formatted first: 50 becomes "50". It also leaves room
    // for a cost that one number cannot express.
    ReportText tools_cost;
    ReportText mode_name;
    int32_t mode_level = 0;
    REFLECT(tools_use, "PLXSDK.NewReport.JsonProperties.tools_use", NewReportJsonPropertiesBase, FIELD(tools_name), FIELD(tools_usetimes), FIELD(tools_cost), FIELD(mode_name), FIELD(mode_level))
};
class skin_unlock : public NewReportJsonPropertiesBase {
public:
    ReportText skin_name;
    REFLECT(skin_unlock, "PLXSDK.NewReport.JsonProperties.skin_unlock", NewReportJsonPropertiesBase, FIELD(skin_name))
};
class skin_use : public NewReportJsonPropertiesBase {
public:
    ReportText skin_name;
    REFLECT(skin_use, "PLXSDK.NewReport.JsonProperties.skin_use", NewReportJsonPropertiesBase, FIELD(skin_name))
};
// First of four develop records with the same five fields in the same order. A change to one of
// them belongs in all four.
class develop_trail : public NewReportJsonPropertiesBase {
public:
    // The three types are texts, unlike item_type1 to item_type3, so an unused one stays null
    // instead of 0.
    ReportText develop_type;
    ReportText develop_type2;
    ReportText develop_type3;
    int32_t develop_lv = 0;
    ReportText develop_cost;
    REFLECT(develop_trail, "PLXSDK.NewReport.JsonProperties.develop_trail", NewReportJsonPropertiesBase, FIELD(develop_type), FIELD(develop_type2), FIELD(develop_type3), FIELD(develop_lv), FIELD(develop_cost))
};
class develop_unlock : public NewReportJsonPropertiesBase {
public:
    ReportText develop_type;
    ReportText develop_type2;
    ReportText develop_type3;
    int32_t develop_lv = 0;
    // Free text with no format checked here. Callers should write it the same way in the four
    // develop records, or their costs cannot be compared.
    ReportText develop_cost;
    REFLECT(develop_unlock, "PLXSDK.NewReport.JsonProperties.develop_unlock", NewReportJsonPropertiesBase, FIELD(develop_type), FIELD(develop_type2), FIELD(develop_type3), FIELD(develop_lv), FIELD(develop_cost))
};
class develop_use : public NewReportJsonPropertiesBase {
public:
    ReportText develop_type;
    ReportText develop_type2;
    ReportText develop_type3;
    int32_t develop_lv = 0;
    ReportText develop_cost;
    REFLECT(develop_use, "PLXSDK.NewReport.JsonProperties.develop_use", NewReportJsonPropertiesBase, FIELD(develop_type), FIELD(develop_type2), FIELD(develop_type3), FIELD(develop_lv), FIELD(develop_cost))
};
class develop_levelup : public NewReportJsonPropertiesBase {
public:
    ReportText develop_type;
    ReportText develop_type2;
    ReportText develop_type3;
    // One level, not a pair. A rise from 4 to 5 fits just one of the two numbers, so callers must
    // agree on which one they send.
    int32_t develop_lv = 0;
    ReportText develop_cost;
    REFLECT(develop_levelup, "PLXSDK.NewReport.JsonProperties.develop_levelup", NewReportJsonPropertiesBase, FIELD(develop_type), FIELD(develop_type2), FIELD(develop_type3), FIELD(develop_lv), FIELD(develop_cost))
};
// Windows and elements.
class ui_open : public NewReportJsonPropertiesBase {
public:
    ReportText ui_name;
    // No record remembers the one before it, so the caller has to keep this name and supply it.
    // ui_close has no such field.
    ReportText ui_name_last;
    ReportText mode_name;
    int32_t mode_level = 0;
    REFLECT(ui_open, "PLXSDK.NewReport.JsonProperties.ui_open", NewReportJsonPropertiesBase, FIELD(ui_name), FIELD(ui_name_last), FIELD(mode_name), FIELD(mode_level))
};
class ui_close : public NewReportJsonPropertiesBase {
public:
    ReportText ui_name;
    ReportText mode_name;
    int32_t mode_level = 0;
    REFLECT(ui_close, "PLXSDK.NewReport.JsonProperties.ui_close", NewReportJsonPropertiesBase, FIELD(ui_name), FIELD(mode_name), FIELD(mode_level))
};
// The window, the type and the name together point to the element. One element_name may occur
// under several ui_name values, so fill in all three.
class element_use : public NewReportJsonPropertiesBase {
public:
    ReportText ui_name;
    ReportText element_type;
    ReportText element_name;
    ReportText mode_name;
    int32_t mode_level = 0;
    REFLECT(element_use, "PLXSDK.NewReport.JsonProperties.element_use", NewReportJsonPropertiesBase, FIELD(ui_name), FIELD(element_type), FIELD(element_name), FIELD(mode_name), FIELD(mode_level))
};
// Has the same five fields as element_use and none for an outcome, so the event tells which
// element is concerned but not what came of it.
class element_result : public NewReportJsonPropertiesBase {
public:
    ReportText ui_name;
    ReportText element_type;
    ReportText element_name;
    ReportText mode_name;
    int32_t mode_level = 0;
    REFLECT(element_result, "PLXSDK.NewReport.JsonProperties.element_result", NewReportJsonPropertiesBase, FIELD(ui_name), FIELD(element_type), FIELD(element_name), FIELD(mode_name), FIELD(mode_level))
};
// Activities.
class activity_warmup : public NewReportJsonPropertiesBase {
public:
    // The warmup, unlock and complete records stop at the three texts. Those from activity_start
    // on add a step.
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    REFLECT(activity_warmup, "PLXSDK.NewReport.JsonProperties.activity_warmup", NewReportJsonPropertiesBase, FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param))
};
// Activities.
class activity_unlock : public NewReportJsonPropertiesBase {
public:
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    REFLECT(activity_unlock, "PLXSDK.NewReport.JsonProperties.activity_unlock", NewReportJsonPropertiesBase, FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param))
};
// Activities.
class activity_complete : public NewReportJsonPropertiesBase {
public:
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    // Without a step in the list, a step cannot be sent with this event; activity_success is the
    // record that takes one.
    REFLECT(activity_complete, "PLXSDK.NewReport.JsonProperties.activity_complete", NewReportJsonPropertiesBase, FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param))
};
// Shares its four fields with the fail, reset, giveup and reward records below, so these five
// events differ by class alone.
class activity_start : public NewReportJsonPropertiesBase {
public:
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    int32_t activity_step_old = 0;
    REFLECT(activity_start, "PLXSDK.NewReport.JsonProperties.activity_start", NewReportJsonPropertiesBase, FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param), FIELD(activity_step_old))
};
class activity_fail : public NewReportJsonPropertiesBase {
public:
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    int32_t activity_step_old = 0;
    REFLECT(activity_fail, "PLXSDK.NewReport.JsonProperties.activity_fail", NewReportJsonPropertiesBase, FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param), FIELD(activity_step_old))
};
class activity_reset : public NewReportJsonPropertiesBase {
public:
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    // The reset is not applied here: the field keeps the number the caller wrote and does not fall
    // back to 0 by itself.
    int32_t activity_step_old = 0;
    REFLECT(activity_reset, "PLXSDK.NewReport.JsonProperties.activity_reset", NewReportJsonPropertiesBase, FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param), FIELD(activity_step_old))
};
class activity_giveup : public NewReportJsonPropertiesBase {
public:
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    int32_t activity_step_old = 0;
    REFLECT(activity_giveup, "PLXSDK.NewReport.JsonProperties.activity_giveup", NewReportJsonPropertiesBase, FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param), FIELD(activity_step_old))
};
class activity_reward : public NewReportJsonPropertiesBase {
public:
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    int32_t activity_step_old = 0;
    REFLECT(activity_reward, "PLXSDK.NewReport.JsonProperties.activity_reward", NewReportJsonPropertiesBase, FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param), FIELD(activity_step_old))
};
class activity_success : public NewReportJsonPropertiesBase {
public:
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    int32_t activity_step_old = 0;
    // Written separately from activity_step_old. A move from step 2 to step 3 is sent as old 2 and
    // new 3; if just one is set, the other goes out as 0.
    int32_t activity_step_new = 0;
    REFLECT(activity_success, "PLXSDK.NewReport.JsonProperties.activity_success", NewReportJsonPropertiesBase, FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param), FIELD(activity_step_old), FIELD(activity_step_new))
};
// Tasks.
class task_get : public NewReportJsonPropertiesBase {
public:
    // The task is known by type and name, both texts, with no numeric id. The same two values must
    // be used in task_complete and task_refresh for the events of one task to be matched.
    ReportText task_type;
    ReportText task_name;
    REFLECT(task_get, "PLXSDK.NewReport.JsonProperties.task_get", NewReportJsonPropertiesBase, FIELD(task_type), FIELD(task_name))
};
// Tasks.
class task_complete : public NewReportJsonPropertiesBase {
public:
    ReportText task_type;
    ReportText task_name;
    REFLECT(task_complete, "PLXSDK.NewReport.JsonProperties.task_complete", NewReportJsonPropertiesBase, FIELD(task_type), FIELD(task_name))
};
// Tasks.
class task_refresh : public NewReportJsonPropertiesBase {
public:
    ReportText task_type;
    ReportText task_name;
    REFLECT(task_refresh, "PLXSDK.NewReport.JsonProperties.task_refresh", NewReportJsonPropertiesBase, FIELD(task_type), FIELD(task_name))
};
// Guides.
class guide_start : public NewReportJsonPropertiesBase {
public:
    // A text in spite of being an id, unlike item_id. Letters and leading zeros survive, so "007"
    // and "7" are different guides.
    ReportText guide_id;
    // Supplied by the caller; creating further guide records does not raise it.
    int32_t guide_count = 0;
    ReportText mode_name;
    int32_t mode_level = 0;
    REFLECT(guide_start, "PLXSDK.NewReport.JsonProperties.guide_start", NewReportJsonPropertiesBase, FIELD(guide_id), FIELD(guide_count), FIELD(mode_name), FIELD(mode_level))
};
// Guides.
class guide_skip : public NewReportJsonPropertiesBase {
public:
    ReportText guide_id;
    int32_t guide_count = 0;
    ReportText mode_name;
    int32_t mode_level = 0;
    REFLECT(guide_skip, "PLXSDK.NewReport.JsonProperties.guide_skip", NewReportJsonPropertiesBase, FIELD(guide_id), FIELD(guide_count), FIELD(mode_name), FIELD(mode_level))
};
// Guides.
class guide_complete : public NewReportJsonPropertiesBase {
public:
    // To match this event with its guide_start, write the same guide_id into both, as the records
    // hold no other link.
    ReportText guide_id;
    int32_t guide_count = 0;
    ReportText mode_name;
    int32_t mode_level = 0;
    REFLECT(guide_complete, "PLXSDK.NewReport.JsonProperties.guide_complete", NewReportJsonPropertiesBase, FIELD(guide_id), FIELD(guide_count), FIELD(mode_name), FIELD(mode_level))
};
// Videos.
class video_unable : public NewReportJsonPropertiesBase {
public:
    // The seven video records share these seven fields in the same order, so the class carries the
    // whole difference between the events.
    ReportText video_name;
    ReportText mode_name;
    int32_t mode_level = 0;
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    int32_t activity_step_old = 0;
    REFLECT(video_unable, "PLXSDK.NewReport.JsonProperties.video_unable", NewReportJsonPropertiesBase, FIELD(video_name), FIELD(mode_name), FIELD(mode_level), FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param), FIELD(activity_step_old))
};
// Videos.
class video_noAds : public NewReportJsonPropertiesBase {
public:
    ReportText video_name;
    ReportText mode_name;
    int32_t mode_level = 0;
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    int32_t activity_step_old = 0;
    // The capital A is part of the class name and so of the event id. Changing it to lower case
    // would make it a different id for whoever reads the reports.
    REFLECT(video_noAds, "PLXSDK.NewReport.JsonProperties.video_noAds", NewReportJsonPropertiesBase, FIELD(video_name), FIELD(mode_name), FIELD(mode_level), FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param), FIELD(activity_step_old))
};
// Videos.
class video_show : public NewReportJsonPropertiesBase {
public:
    ReportText video_name;
    ReportText mode_name;
    int32_t mode_level = 0;
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    int32_t activity_step_old = 0;
    REFLECT(video_show, "PLXSDK.NewReport.JsonProperties.video_show", NewReportJsonPropertiesBase, FIELD(video_name), FIELD(mode_name), FIELD(mode_level), FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param), FIELD(activity_step_old))
};
// Videos.
class video_click : public NewReportJsonPropertiesBase {
public:
    // Nothing ties a click to an earlier video_show except equal values, so the video, mode and
    // activity fields have to be filled again here.
    ReportText video_name;
    ReportText mode_name;
    int32_t mode_level = 0;
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    int32_t activity_step_old = 0;
    REFLECT(video_click, "PLXSDK.NewReport.JsonProperties.video_click", NewReportJsonPropertiesBase, FIELD(video_name), FIELD(mode_name), FIELD(mode_level), FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param), FIELD(activity_step_old))
};
// Videos.
class video_play : public NewReportJsonPropertiesBase {
public:
    ReportText video_name;
    ReportText mode_name;
    int32_t mode_level = 0;
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    int32_t activity_step_old = 0;
    REFLECT(video_play, "PLXSDK.NewReport.JsonProperties.video_play", NewReportJsonPropertiesBase, FIELD(video_name), FIELD(mode_name), FIELD(mode_level), FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param), FIELD(activity_step_old))
};
// Videos.
class video_success : public NewReportJsonPropertiesBase {
public:
    // Does not stand in for video_play: each event is a record of its own, and creating this one
    // reports nothing about the others.
    ReportText video_name;
    ReportText mode_name;
    int32_t mode_level = 0;
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    int32_t activity_step_old = 0;
    REFLECT(video_success, "PLXSDK.NewReport.JsonProperties.video_success", NewReportJsonPropertiesBase, FIELD(video_name), FIELD(mode_name), FIELD(mode_level), FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param), FIELD(activity_step_old))
};
// Videos.
class video_fail : public NewReportJsonPropertiesBase {
public:
    // Has no field for an error or a reason: the event says which video failed and in which mode
    // and activity, but not why.
    ReportText video_name;
    ReportText mode_name;
    int32_t mode_level = 0;
    ReportText activity_name;
    ReportText activity_mode;
    ReportText activity_param;
    int32_t activity_step_old = 0;
    REFLECT(video_fail, "PLXSDK.NewReport.JsonProperties.video_fail", NewReportJsonPropertiesBase, FIELD(video_name), FIELD(mode_name), FIELD(mode_level), FIELD(activity_name), FIELD(activity_mode), FIELD(activity_param), FIELD(activity_step_old))
};

}  // namespace PLXSDK::NewReport::JsonProperties
