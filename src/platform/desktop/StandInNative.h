#pragma once

#include "platform/desktop/StandInVideoClients.h"

namespace platform {

/// Stands in for the services of a phone, so that every flow can run on a computer that says it is one. The
/// advertising id and the push token are fixed texts that identify nobody, a post goes no further than a line
/// on standard error, and the exit job is a timer.
class StandInNative : public Native {
public:
    static constexpr char ADVERTISING_ID[] = "00000000-0000-0000-0000-000000000000";
    static constexpr char PUSH_TOKEN[] = "stand-in-token";

    /// Uses the platform only from the first call on, so it may be a member of it.
    explicit StandInNative(Platform& platform) : platform_(platform), videoClients_(platform) {}

    std::string appDescriptor() const override;
    std::unique_ptr<ExtensionContext> createExtensionContext(const std::string& id) override;
    std::unique_ptr<RemoteNotifier> createRemoteNotifier() override;
    VideoClients& videoClients() override { return videoClients_; }

private:
    Platform& platform_;
    StandInVideoClients videoClients_;
};

} // namespace platform
