#pragma once

#include "display/Clip.h"
#include "platform/Files.h"
#include "platform/Graphics.h"

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace display {

class ArtLibrary;
class ClipCompiler;

/// Makes clips by name from the JSON files under "clips/" and the SVG pictures under "art/". It must outlive
/// the clips that it made. Every failure is an `Error` that names the file and the clip.
class ClipLibrary {
public:
    ClipLibrary(platform::Files& files, platform::Graphics& graphics);
    ~ClipLibrary();

    /// Reads "clips/" and "art/" in a folder. A later folder's names replace an earlier one's.
    void addFolder(const platform::Path& folder);
    /// Reads clips from a text, as from a file of that name. They replace clips of the same names.
    void addClips(std::string_view json, const std::string& fileName = "inline clips");

    bool has(std::string_view name) const;
    /// The names of all clips that can be made as they are, sorted: templates are left out.
    std::vector<std::string> names() const;

    /// A new clip with its children built and all first-frame scripts run, children first.
    ClipPtr make(std::string_view name);
    /// Throws unless everything on every frame of the clip can be built and every script can run.
    void check(std::string_view name);

    /// Starts to compile a clip and all that it holds, so that making it later only builds nodes. The work is
    /// done by `prepareSome`, a little at a time, so that no frame has to wait for all of it. What an earlier
    /// call left undone is dropped.
    void prepare(std::string_view name);
    /// Compiles up to `count` more of what `prepare` asked for. Answers how many are still to be looked at.
    std::size_t prepareSome(int count);

    platform::Graphics& graphics() const { return graphics_; }

    /// Plays the sound that a frame script cues.
    std::function<void(const std::string& soundName)> onSoundCue;

private:
    friend class Clip;

    /// `frame` is that of the enclosing timeline, for a group that follows it.
    NodePtr makeContent(const ChildDefinition& child, bool still, int frame);
    ClipPtr makeClip(const std::shared_ptr<const ClipDefinition>& definition, bool still, int frame);
    void checkDefinition(const std::shared_ptr<const ClipDefinition>& definition);

    platform::Files& files_;
    platform::Graphics& graphics_;
    std::unique_ptr<ArtLibrary> art_;
    std::unique_ptr<ClipCompiler> compiler_;
    std::set<std::shared_ptr<const ClipDefinition>> checked_;
    /// What `prepare` has still to look at, with the clips that hold it, and those already looked at.
    std::deque<ChildDefinition> preparedNames_;
    std::vector<const ChildDefinition*> toPrepare_;
    std::vector<std::shared_ptr<const ClipDefinition>> preparing_;
    std::set<const ClipDefinition*> prepared_;
    int depth_ = 0;
};

} // namespace display
