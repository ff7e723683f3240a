#pragma once

#include "script/Status.h"
#include "toolkit/AnimationController.h"

#include <optional>

namespace script {
class Pro;
}

namespace story {

/// Plays the band that announces a clear, a normal clear or a secret clear, in three beats: the stage's name,
/// the title with its sparkle, and the whole band.
class ClearAnimeController {
public:
    ClearAnimeController(const script::Pro& pro, display::Clip& clearAnime, display::Clip& normalClearAnime,
                         display::Clip& secretClearAnime);

    void play_loop();

    // The band that the next run plays.
    void setClearAnime() { kind_ = script::ResultStatus::CLEAR; }
    void setNormalClearAnime() { kind_ = script::ResultStatus::NORMAL; }
    void setReleaseAnime() { kind_ = script::ResultStatus::RELEASE; }
    /// The clear band without its last beat. It stays up until `setVisibleAnimeMC`.
    void setNextStageAnime() { kind_ = script::ResultStatus::NEXT_STAGE; }

    /// Runs the band. It disappears right after `finish`.
    void startPlayAnime(platform::Callback finish, int stageNo) {
        lastStartPlayAnime(std::move(finish), stageNo, 0);
    }
    /// The same for the last stage, whose heroine depends on the ending.
    void lastStartPlayAnime(platform::Callback finish, int stageNo, int endNo);

    /// Hides all bands.
    void setVisibleAnimeMC();
    /// Ends a run without its report.
    void cancel();

private:
    display::Clip& band() const;
    void startBandAnime();
    void finishPlayAnime();

    const script::Pro& pro_;
    display::Clip& clearAnime_;
    display::Clip& normalClearAnime_;
    display::Clip& secretClearAnime_;
    script::ResultStatus kind_ = script::ResultStatus::CLEAR;
    int beatsStarted_ = 0;
    std::optional<toolkit::AnimationController> beat_;
    platform::Once<> finishFunc_;
};

} // namespace story
