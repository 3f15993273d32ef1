#pragma once

#include <vector>

#include "platform/content/scope.h"
#include "platform/core/callback.h"

namespace platform {

// Calls that content binds to a field: one "Path/Component.Action", or a list of them.
class CallList final {
public:
    static CallList FromContent(const Value& written, const Scope& scope) {
        CallList list;
        for (const Value& call : written.OneOrMany()) {
            if (!call.Text().empty()) list.calls.push_back(scope.BindCall(call));
        }
        return list;
    }

    bool IsEmpty() const { return calls.empty(); }

    void operator()() const {
        for (const Callback<>& call : calls) call();
    }

private:
    std::vector<Callback<>> calls;
};

}  // namespace platform
