/*
 * Notes which event names belong to which check point and reads them back as one list. AddEvent
 * fills Datas only while Recording is set; GetEvents reads whatever Datas holds.
 */
#include "storyscene/episodes/check_point_data.h"

#include <algorithm>

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "storyscene/events/event_name.h"

namespace zarvo {

void CheckPointData::CPD::Describe(platform::Schema& schema) {
    schema.Field("Name", Name);
    schema.Field("CheckPointIndex", CheckPointIndex);
    schema.Field("Events", Events);
}

void CheckPointData::Describe(platform::Schema& schema) {
    schema.Field("Name", Name);
    schema.Field("Recording", Recording);
    schema.Field("Datas", Datas);
}

void CheckPointData::AddEvent(int checkPointIndex, const std::string& eventName) {
    const auto holdsName = [&](const CPD& entry) {
        return FindEventName(entry.Events, eventName) != nullptr;
    };
    // The name is looked for under every check point, by its folded form, so it stays with the one
    // that noted it first.
    if (!Recording || std::ranges::any_of(Datas, holdsName)) return;

    const auto entry = std::ranges::find(Datas, checkPointIndex, &CPD::CheckPointIndex);
    if (entry != Datas.end()) {
        entry->Events.push_back(eventName);
    } else {
        // A Name of "E01" and index 3 give the entry name "E01_C_3".
        Datas.push_back({platform::Format("{}_C_{}", Name, checkPointIndex), checkPointIndex, {eventName}});
    }
}

std::vector<std::string> CheckPointData::GetEvents(int checkPointIndex) const {
    std::vector<std::string> names;
    for (const CPD& entry : Datas) {
        // The bound is exclusive: asking for 2 gives the names of check points 0 and 1.
        if (entry.CheckPointIndex < checkPointIndex)
            names.insert(names.end(), entry.Events.begin(), entry.Events.end());
    }
    return names;
}

}  // namespace zarvo
