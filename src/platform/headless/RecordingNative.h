#pragma once

#include "platform/desktop/StandInNative.h"

namespace platform {

/// The stand-ins for a phone's services, with a note of every extension call and ways to make them misbehave.
class RecordingNative final : public StandInNative {
public:
    struct Call {
        std::string name;
        std::vector<NativeValue> arguments;

        bool operator==(const Call&) const = default;
    };

    using StandInNative::StandInNative;

    std::unique_ptr<ExtensionContext> createExtensionContext(const std::string& id) override;
    VideoClients& videoClients() override {
        return otherVideoClients ? *otherVideoClients : StandInNative::videoClients();
    }

    std::vector<Call> calls;
    bool callsFail = false;
    VideoClients* otherVideoClients = nullptr; ///< If set, these are started in place of the stand-ins.
};

} // namespace platform
