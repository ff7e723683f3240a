#pragma once

#include "platform/Platform.h"

namespace platform {

/// Stand-ins for the four video networks' clients. They talk to no network: each shows a `VideoCard`, and then
/// sends the reports that its network sends for a video watched to the end.
class StandInVideoClients final : public VideoClients {
public:
    explicit StandInVideoClients(Platform& platform) : platform_(platform) {}

    // Each throws `VideoError` for an empty key.
    std::unique_ptr<VungleClient> startVungle(const std::array<std::string, 2>& keys) override;
    std::unique_ptr<MaioClient> startMaio(const std::string& key) override;
    std::unique_ptr<NendVideo> makeNendVideo(const std::string& zone, const std::string& key) override;
    std::unique_ptr<AdmobClient> startAdmob(const std::string& key) override;

private:
    Platform& platform_;
};

} // namespace platform
