#pragma once

#include "display/Clip.h"
#include "platform/Callback.h"
#include "toolkit/AnimationController.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace frame {
struct Services;
}
namespace script {
struct TalkRow;
}

namespace stage {

/// Runs the choice pop-up: lets three or six options appear, takes the player's pick, at once or through the
/// detail confirm, remembers it as read and reports its slot.
class SelectionController {
public:
    /// Takes the slot picked, counted from 1.
    using Report = std::function<void(int slot)>;

    SelectionController(frame::Services& services, display::Clip& selectsPop);

    void play_loop();

    /// Offers the options with these talk names. `finish` may open the next choice.
    void startShowPop(const std::vector<std::string>& selectsText, int stageNo, Report finish);
    /// Hiding the pop-up also abandons an open choice, which then never reports.
    void setVisibleSelectPop(bool visible);
    void resetDetailNo() { detailNos_.clear(); }

    Report finishFunc;

private:
    enum class State { Closed, Appearing, Choosing, OpeningDetail, Confirming, Taken };

    struct Layout {
        display::Clip& clip;
        std::vector<display::Clip*> slots;
    };

    Layout prepareLayout(const std::string& name, int slotCount);
    const script::TalkRow* option(int slotNo) const;
    void fillSlot(int slotNo);
    void stepAppearance();
    /// The state decides which of the buttons take taps.
    void setState(State state);

    void onSlot(int slotNo);
    void openDetail(int slotNo);
    void confirmDetail();
    void cancelDetail();
    void startSelectedAnime(int selectedNo);
    void finishChoice(int selectedNo);
    void close();

    frame::Services& services_;
    display::Clip& pop_;
    display::Clip& detail_;
    platform::Lifetime lifetime_;
    Layout normal_;
    Layout special_;
    Layout* layout_ = &normal_;
    toolkit::AnimationController detailAnime_;
    /// Plays the slot that was picked; empty until then.
    std::optional<toolkit::AnimationController> selectedAnime_;

    int stageNo_ = 0;
    std::vector<std::string> selectsArray_;
    std::set<int> detailNos_;
    int detailNo_ = 0;
    State state_ = State::Closed;
    int animeCount_ = 0;
};

} // namespace stage
