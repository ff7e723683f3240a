#pragma once

#include <string_view>

namespace frame {

/// How a scene is asked for, so that scenes need not know each other.
enum class SceneId { TitleScene, PomriScene, StageSelectScene, CollectionScene };

constexpr std::string_view sceneName(SceneId id) {
    constexpr std::string_view NAMES[] = {"TitleScene", "PomriScene", "StageSelectScene", "CollectionScene"};
    return NAMES[static_cast<int>(id)];
}

} // namespace frame
