/*
 * Stands in for the engine's Android layer: a static call is written to a list and answered from a
 * table that the test fills. A test installs it, sets answers, runs the bridge code and then reads
 * the list.
 */
#pragma once
// FakeNative: a Java layer for the bridge tests: answers by method name and records calls.
#include <map>
#include <string>
#include <vector>

#include "engine/android/AndroidNative.h"

namespace GameFrame::testing {

class FakeNative : public engine::IAndroidNative {
public:
    struct Call {
        std::string className, method, signature;
        engine::BoxArray args;
    };
    bool Construct(const std::string& className) override {
        constructed.push_back(className);
        return true;
    }
    engine::Box CallStatic(const std::string& className, const std::string& method,
                           const std::string& signature, const engine::BoxArray& args) override {
        // Recorded before the lookup, so a call without an answer is counted too. The lookup uses
        // the method name alone, ignoring class and signature; a name that is not in the table
        // gives an empty Box.
        calls.push_back({className, method, signature, args});
        auto it = answers.find(method);
        return it == answers.end() ? engine::Box() : it->second;
    }
    int Count(const std::string& method) const {
        int n = 0;
        for (const Call& c : calls) n += c.method == method;
        return n;
    }
    // The engine and the test share ownership, so answers can be changed and calls read while the
    // fake is in use.
    static std::shared_ptr<FakeNative> Install() {
        auto fake = std::make_shared<FakeNative>();
        engine::AndroidNative::Install(fake);
        return fake;
    }

    std::map<std::string, engine::Box> answers;
    std::vector<Call> calls;
    std::vector<std::string> constructed;
};

}  // namespace GameFrame::testing
