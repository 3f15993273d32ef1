#pragma once

#include <string>
#include <vector>

namespace platform {
class Schema;
}  // namespace platform

namespace zarvo {

// The event names that each check point of one episode fires.
struct CheckPointData {
    struct CPD {
        void Describe(platform::Schema& schema);

        std::string Name;
        int CheckPointIndex = 0;
        std::vector<std::string> Events;
    };

    void Describe(platform::Schema& schema);

    // While recording, notes a name that no check point of the episode has yet. Nothing is stored.
    void AddEvent(int checkPointIndex, const std::string& eventName);

    // The names of the check points before this one, in the record's order.
    std::vector<std::string> GetEvents(int checkPointIndex) const;

    std::string Name;
    bool Recording = false;
    std::vector<CPD> Datas;
};

}  // namespace zarvo
