#pragma once

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "sdk/analytics/AnalyticsTestMode.h"
#include "sdk/analytics/Parameter.h"
#include "sdk/analytics/RecordedCall.h"
#include "services/analytics/AnalyticsManager.h"

namespace analyticstest {

using sdk::analytics::AnalyticsTestMode;
using sdk::analytics::Parameter;
using sdk::analytics::RecordedCall;

// Starts the client on a service in test mode (begun by the caller) and waits for its check.
inline void StartClient(Dastrel::Libs::AnalyticsManager& client) {
    client.Init();
    AnalyticsTestMode::WaitForDependencyCheck();
}

inline std::vector<RecordedCall> CallsOf(RecordedCall::EKind kind) {
    std::vector<RecordedCall> found;
    for (const RecordedCall& call : AnalyticsTestMode::Calls())
        if (call.kind == kind) found.push_back(call);
    return found;
}

inline std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const RecordedCall& call : CallsOf(RecordedCall::EKind::Event)) names.push_back(call.name);
    return names;
}

// "name=value" of each parameter, texts as they are, numbers in decimal.
inline std::vector<std::string> ParamTexts(const RecordedCall& call) {
    std::vector<std::string> texts;
    for (const Parameter& p : call.parameters)
        texts.push_back(p.name + "=" +
                        std::visit(
                            [](const auto& v) {
                                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                                    return v;
                                else
                                    return std::to_string(v);
                            },
                            p.value));
    return texts;
}

// Events of that name whose parameters include `param` ("name=value"), or all of them when it is empty.
inline int CountEvents(const std::string& name, const std::string& param = "") {
    int count = 0;
    for (const RecordedCall& call : CallsOf(RecordedCall::EKind::Event)) {
        if (call.name != name) continue;
        const std::vector<std::string> texts = ParamTexts(call);
        if (param.empty() || std::find(texts.begin(), texts.end(), param) != texts.end()) ++count;
    }
    return count;
}

// The last value given to a user property, or "" when it was never set.
inline std::string UserProperty(const std::string& name) {
    std::string value;
    for (const RecordedCall& call : CallsOf(RecordedCall::EKind::UserProperty))
        if (call.name == name) value = call.value;
    return value;
}

}  // namespace analyticstest
