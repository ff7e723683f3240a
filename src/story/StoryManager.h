#pragma once

#include "story/ChoiceFlow.h"
#include "story/EscapeFlow.h"
#include "story/Narrator.h"
#include "story/ResultStarter.h"

#include <functional>
#include <string>

namespace story {

/// What the interpreter asks of the scene that it plays in.
struct StoryListener {
    /// The prologue has run out, or a story that ends without a result.
    platform::Callback finishStoryFunc;
    std::function<void(const std::string& startName, script::ResultStatus lastResult)> nextRoundFunc;
    /// After a rollback: take the film strips back from the result view.
    platform::Callback resetFilmPosition;
};

/// The interpreter of a stage's script. It decides whether a tap may go on, and runs the rows that follow one
/// from another. Rows that branch go to `ChoiceFlow` and `EscapeFlow`, rows that end something to
/// `ResultStarter`.
///
/// A row that needs no tap runs the next one from its end report, which may come before the row's own call has
/// returned. So whatever starts such a step does nothing after it.
class StoryManager {
public:
    StoryManager(frame::Services& services, const Stagecraft& stagecraft, StoryListener listener);
    StoryManager(const StoryManager&) = delete;
    StoryManager& operator=(const StoryManager&) = delete;

    /// Makes every story a replay: it finds its own way to the ending, and saves nothing.
    void setAlbumMode(int albumNo) { narrator_.cursor.albumNo = albumNo; }

    // Each starts a story and runs its first row. Choices made in earlier ones can still be rolled back to.
    void setNewStory(const std::string& textName, int stageNo);
    void setHiddenStory(const std::string& textName, int stageNo);
    void setNewStoryForProlog(const std::string& textName, int stageNo);

    /// A tap on the talk area. False if it was refused.
    bool shouldNextStory() { return runRow(Cause::Tap); }
    void play_loop();

    /// Between rounds: ends the waits, the characters' moves and the sound effects.
    void resetData();
    /// Ends the running story and everything that it has started.
    void skipStory();

    bool canRollBack() const { return choices_.canRollBack(); }
    bool startRollback() { return choices_.startRollback(); }

    /// The kind of the last result that was started.
    script::ResultStatus _resultStatus() const { return results_.resultStatus(); }
    /// Where the next round starts; empty until a row has named it.
    const std::string& _vsStartText() const { return results_.vsStartText(); }

    /// The row that runs next; empty once the route has run out.
    const std::string& currentStoryName() const { return narrator_.cursor.name(); }

private:
    enum class Cause { Tap, Story };

    void startMainStory(const std::string& rootName, const std::string& textName, int stageNo);
    bool runRow(Cause cause);
    /// False if an item that is held up takes the tap for itself.
    bool passItem(Cause cause);
    void finishRoute();
    void perform();

    void runLine();
    void runWait();
    void runBackground();
    void runBackgroundFrame(bool play);
    void runWipe();
    void runOpenHeadFoot();
    void runAdView();
    void runEnding(script::ResultStatus kind);
    void showItem();
    void showLinkItem();

    void applyBackgroundWord();
    void changeHeroine(const std::string& order);
    void finishBackAnime();

    Narrator narrator_;
    StoryCursor& cursor_ = narrator_.cursor;
    const Stagecraft& stage_ = narrator_.stage;
    ResultStarter results_{narrator_};
    ChoiceFlow choices_{narrator_, results_};
    EscapeFlow escapes_{narrator_};
    platform::Callback finishStoryFunc_;
};

} // namespace story
